// The exchanges of the window: upload, download, live status, remote record
// and the help calls, as tables on the chains the 4_4 generation shares.
#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"

#include "devices/designs/family44/Fahrtregler44Basis.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenschritte.h"

namespace {

// A P reply too short to hold the record is the device's factory state and
// no answer; one with another letter is taken unread. W, T and Z must carry
// their letter; short ones are taken unread. The battery is read whatever
// its letter.
const std::vector<basis44::Satzregel> Satzregeln = {
    {'P', "Motoren: ", true, Annahme::Ablehnen, Annahme::Behalten},
    {'W', "Waffenkanal: ", true, Annahme::Behalten, Annahme::Ablehnen},
    {'T', "Waffen-Zeiten1: ", true, Annahme::Behalten, Annahme::Ablehnen},
    {'Z', "Waffen-Zeiten2: ", true, Annahme::Behalten, Annahme::Ablehnen},
    {'S', "Spannungsüberwachung: ", false, Annahme::Behalten, Annahme::Parsen},
};

} // namespace

const kette::Upload& Dadaruzarov_Uzi1::Uploadkette()
{
    if (m_upload)
        return *m_upload;
    m_upload = basis44::Upload(
        recordsUzi1::Firmwarekennung, Satzregeln,
        [this](char b, const QByteArray& antwort) {
            recordsUzi1::parse(b, *this, antwort);
            if (b == 'S') {
                UeberfuehreAkkudaten();
                Akku().SelektAkkuspannungen();
            }
        },
        [this] { Auslieferzustand = true; });
    return *m_upload;
}

void Dadaruzarov_Uzi1::Command3_Click()
{
    kette::fuehreAus(*this, Uploadkette());
}

const kette::Download& Dadaruzarov_Uzi1::Downloadkette()
{
    if (m_download)
        return *m_download;
    auto d = std::make_unique<kette::Download>();
    d->leseAnzeige = [this] { return LeseAnzeige(); };
    d->pruefe = [this]() -> std::optional<rec::FieldError> {
        if (Lesefehler)
            return Lesefehler;
        return recordsUzi1::Saetze().pruefeAlle(*this);
    };
    d->schritte = basis44::Satzschritte("PWTZS", [this](char b) { return recordsUzi1::baue(b, *this); });
    d->schritte.push_back(kette::Dateikurvenschritt(*this, *this, Check5));
    m_download = std::move(d);
    return *m_download;
}

void Dadaruzarov_Uzi1::Command4_Click()
{
    kette::fuehreAus(*this, Downloadkette());
}

kette::Statusabfrage Dadaruzarov_Uzi1::Statuskette() { return statuskette(Check2, this); }

void Dadaruzarov_Uzi1::Command10_Click()
{
    kette::fuehreAus(*this, Statuskette());
}

// ---- Remote ------------------------------------------------------------------

Fernsteuerung& Dadaruzarov_Uzi1::Fern()
{
    if (m_fern)
        return *m_fern;
    Fernsteuerung::Steuerung s;
    s.kanaele.push_back({HScroll1(0), &Option7, Text2, &RemoteWert1, &RemoteRichtung[0]});
    s.kanaele.push_back({HScroll1(1), &Option8, Text5, &RemoteWert2, &RemoteRichtung[1]});
    s.betrieb = &Option6;
    s.gueltigkeit = Combo6;
    for (const auto& [k, rahmen] : Frame10.items())
        s.nurImRemotebetrieb << rahmen;
    s.nurImRemotebetrieb << Text2 << Text5 << Label33 << Label34 << Combo6;
    s.senden = Command9;
    s.remoteBetrieb = &RemoteBetrieb;
    m_fern = std::make_unique<Fernsteuerung>(s);
    return *m_fern;
}

void Dadaruzarov_Uzi1::AnzeigeRemoteSetzen() { Fern().AnzeigeRemoteSetzen(); }

rec::Built Dadaruzarov_Uzi1::RemoteTelegramm()
{
    rec::Built b = Fern().Telegramm();
    // Behind the two channels: the fixed 0x5F and channel 3, which has no
    // control and stays where the set-up put it.
    constexpr int NachKanaelen = 5; // STX, "R", code, channel 1, channel 2
    if (RemoteBetrieb && b.ok() && b.frame.size() > NachKanaelen + 1) {
        b.frame[NachKanaelen] = char(0x5F);
        b.frame[NachKanaelen + 1] = char(RemoteWert3 & 0xFF);
    }
    return b;
}

void Dadaruzarov_Uzi1::Command9_Click()
{
    kette::Remotesenden senden;
    senden.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, senden);
}

// ---- Help ----------------------------------------------------------------------

void Dadaruzarov_Uzi1::Label49_Click(int Index)
{
    const QString datei = QStringLiteral("Support_DE_PS_D1_W%1.jpg").arg(Index);
    if (!Grund::WebAktiv) {
        ZeigeSupportbild(datei);
        return;
    }
    // This window logs its web calls with the bare address, no quotes; the
    // browser still gets the address as its one argument.
    QString aufruf;
    if (!ZeigeSupportDatei(datei, 0, aufruf))
        return;
    Statusfenster().SetDataStatusfenster(
        true, QStringLiteral("Web-Call: ") + Grund::Browserpfad + QLatin1Char(' ') + SupportWebAdresse(datei),
        QByteArray());
}

void Dadaruzarov_Uzi1::Label51_Click()
{
    ZeigeHandbuch(QStringLiteral("Dadaruzarov_Uzi1.pdf"));
}
