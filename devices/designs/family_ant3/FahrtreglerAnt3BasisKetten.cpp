// The exchanges of a window of the antweight controller 3 design with its
// device, its curve page, remote page and help files.
#include "devices/designs/family_ant3/FahrtreglerAnt3Basis.h"

#include "app/core/System.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"
#include "platform/Numbers.h"
#include <memory>

// ---------------------------------------------------------------------------
// "Daten lesen (Upload)": the firmware identity, the firmware date (and the
// firmware level from it where the window has levels), the six parameter
// records and the 40 points of the device's motor curve, as one table run by
// the shared upload chain.
// ---------------------------------------------------------------------------


namespace {

// How a framed reply of each record is taken: by its length (12 bytes make a
// whole record) and by the letter at byte 2.
struct Satzregel {
    char buchstabe;
    const char* label;
    Annahme kurz;  // 11 bytes or fewer
    Annahme fremd; // a whole record with another letter
};

constexpr int Satzlaenge = 12;

const Satzregel Satzregeln[] = {
    // A short motor record reports the factory state and keeps the step
    // waiting; a whole one with another letter is kept unparsed.
    {'P', "Motoren: ", Annahme::Ablehnen, Annahme::Behalten},
    {'W', "Waffenkanal: ", Annahme::Behalten, Annahme::Ablehnen},
    {'T', "Waffen-Zeiten: ", Annahme::Behalten, Annahme::Ablehnen},
    {'Z', "Waffen-Zeiten2: ", Annahme::Behalten, Annahme::Ablehnen},
    // Battery and mixer records are parsed whatever their letter.
    {'S', "Spannungsüberwachung: ", Annahme::Behalten, Annahme::Parsen},
    {'G', "Kreuzmischer: ", Annahme::Behalten, Annahme::Parsen},
};

} // namespace

std::unique_ptr<kette::Upload> Uploadkette47(const char* kennung, std::vector<const char*> stufenAb,
                                             std::function<void(char, const QByteArray&)> parse,
                                             std::function<void()> werkszustand, std::function<void()> akkuGelesen)
{
    auto u = std::make_unique<kette::Upload>();
    u->kennung.text = kennung;
    u->stufenAb = std::move(stufenAb);
    for (const Satzregel& r : Satzregeln) {
        kette::Satzlesen s;
        s.buchstabe = r.buchstabe;
        s.label = QString::fromUtf8(r.label);
        s.loeschen = r.buchstabe == 'P';
        s.regel = Laengenregel{Satzlaenge, r.buchstabe, r.kurz, r.fremd};
        s.parse = [parse, b = r.buchstabe](const QByteArray& antwort) { parse(b, antwort); };
        if (r.buchstabe == 'P')
            s.jederRahmen = [werkszustand](const QByteArray& antwort) {
                if (antwort.size() < Satzlaenge)
                    werkszustand();
            };
        if (r.buchstabe == 'S')
            s.parse = [parse, akkuGelesen](const QByteArray& antwort) {
                parse('S', antwort);
                akkuGelesen();
            };
        u->saetze.push_back(std::move(s));
    }
    u->kurve = kette::Kurvelesen{};
    u->kurve->punkte = recordsAnt3::Kennlinienpunkte;
    return u;
}

const kette::Upload& FahrtreglerAnt3Basis::Uploadkette()
{
    if (!m_upload)
        m_upload = Uploadkette47(
            m_bauart.kennung, m_bauart.stufenAb,
            [this](char b, const QByteArray& antwort) { Saetze().parse(b, *this, antwort); },
            [this] { Auslieferzustand = true; },
            [this] {
                Akku().UeberfuehreAkkudaten();
                Akku().SelektAkkuspannungen();
            });
    return *m_upload;
}

void FahrtreglerAnt3Basis::Command3_Click()
{
    kette::fuehreAus(*this, Uploadkette());
}

// ---------------------------------------------------------------------------
// "Daten übertragen (Download)": the controls are read back, then the records
// P, W, T, Z, S and G, the file curve point by point, the two wheel tables
// entry by entry and the F record are written, each acknowledged before the
// next. After the first write without acknowledgement the later records
// leave their "Fail" lines in the status window and nothing more is sent.
//
// Every record is built from the variables before the first byte goes out:
// a field that does not fit its byte (or a box that could not be read) stops
// the download with a message naming it, and nothing is sent.
// ---------------------------------------------------------------------------

namespace {

using kette::Downloadschritt;
using kette::Text;

// One record of the download: its letter, its status label and its skip
// entry (label and data) after an earlier failure.
struct Satzzeile {
    char buchstabe;
    Text label;
    Text auslassen;
    const char* auslassBytes; // nullptr: no data
};

const Satzzeile Satzzeilen[] = {
    {'P', Text::M(10), Text(), nullptr},
    {'W', Text::M(11), Text::M(11, " Fail"), " "},
    {'T', Text::M(24), Text::M(24, ": Fail"), nullptr},
    {'Z', Text::M(24), Text::M(24, ": Fail"), nullptr},
    {'S', Text::M(12), Text::M(12, ": Fail"), " "},
    {'G', Text::M(13), Text::M(13, ": Fail"), " "},
};

} // namespace

const kette::Download& FahrtreglerAnt3Basis::Downloadkette()
{
    if (m_download)
        return *m_download;
    auto d = std::make_unique<kette::Download>();
    d->leseAnzeige = [this] { return LeseAnzeige(); };
    d->pruefe = [this]() -> std::optional<rec::FieldError> {
        if (Lesefehler)
            return Lesefehler;
        return Saetze().pruefeAlle(*this);
    };

    auto satz = [this](const Satzzeile& z) {
        Downloadschritt s;
        s.buchstabe = z.buchstabe;
        s.label = z.label;
        s.loeschen = z.buchstabe == 'P';
        s.baue = [this, b = z.buchstabe] { return Saetze().baue(b, *this); };
        s.auslassLabel = z.auslassen;
        if (z.auslassBytes)
            s.auslassBytes = QByteArray(z.auslassBytes);
        return s;
    };
    for (const Satzzeile& z : Satzzeilen)
        d->schritte.push_back(satz(z));

    // G: own values with the boxes as they stand now; the default record
    // only while the device holds own values. What the device acknowledged
    // is noted in the step after it (reached only when G was acknowledged).
    auto gesendet = std::make_shared<QByteArray>();
    Downloadschritt& g = d->schritte.back();
    g.bedingung = [this, gesendet] {
        gesendet->clear();
        return recordsAnt3::GSenden(*this);
    };
    g.vorher = [this] {
        if (Option1(1)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
    };
    g.baue = [this, gesendet] {
        rec::Built b = Saetze().baue('G', *this);
        *gesendet = b.frame;
        return b;
    };
    Downloadschritt gQuittiert;
    gQuittiert.art = Downloadschritt::Art::Punkte;
    gQuittiert.bedingung = [gesendet] { return !gesendet->isEmpty(); };
    gQuittiert.bereit = [this, gesendet] {
        recordsAnt3::GQuittiert(*this, *gesendet);
        gesendet->clear();
        return false;
    };
    d->schritte.push_back(gQuittiert);

    // The file curve, point by point (40 or 41 points).
    Downloadschritt kurve;
    kurve.art = Downloadschritt::Art::Punkte;
    kurve.bedingung = [this] { return Check5->isChecked(); };
    kurve.bereit = [this] {
        if (!KennlinieGeladen) {
            ZeigeMeldung(Meldung(16));
            return false;
        }
        return true;
    };
    kette::Reihe punkte;
    punkte.von = 1;
    punkte.bis = [this] { return int(SollAnzahl); };
    punkte.baue = [this](int n) { return recordsAnt3::KennlinienTelegramm(n, SollKennlinie[size_t(n)]); };
    punkte.quittiert = [this](int n) {
        // The device now holds points 1..n of the file curve.
        IstAnzahl = short(n);
        IstKennlinie[size_t(n)] = SollKennlinie[size_t(n)];
        IstPunktErhalten[size_t(n)] = true;
        for (size_t k = size_t(n) + 1; k < IstPunktErhalten.size(); ++k)
            IstPunktErhalten[k] = false;
    };
    kurve.reihen = {punkte};
    kurve.danach = [this] { SetzeAnzeige(); };
    d->schritte.push_back(kurve);

    // The wheel tables of the window's own mixer, over the curve in use.
    auto anzahl = [this]() -> int { return Check5->isChecked() ? SollAnzahl : IstAnzahl; };
    Downloadschritt tabellen;
    tabellen.art = Downloadschritt::Art::Punkte;
    tabellen.bedingung = [this] { return KreuzmischerAktiv; };
    tabellen.bereit = [this, anzahl] {
        if (anzahl() < kennlinie::MinSendbar) {
            ZeigeMeldung(Meldung(17));
            return false;
        }
        return true;
    };
    const std::pair<char, const kreuzmischer::Tabelle*> tabelle[] = {{'I', &Innen}, {'A', &Aussen}};
    for (const auto& [b, t] : tabelle) {
        kette::Reihe r;
        r.bis = [anzahl] { return std::min(anzahl(), kreuzmischer::Tabellengroesse - 1); };
        r.baue = [b = b, t = t](int i) { return recordsAnt3::TabellenTelegramm(b, i, (*t)[size_t(i)]); };
        tabellen.reihen.push_back(r);
    }
    d->schritte.push_back(tabellen);

    d->schritte.push_back(satz({'F', Text::M(25), Text::M(25, ": Fail"), nullptr}));
    m_download = std::move(d);
    return *m_download;
}

void FahrtreglerAnt3Basis::Command4_Click()
{
    kette::fuehreAus(*this, Downloadkette());
}

// ---------------------------------------------------------------------------
// The motor curves (file curve and device curve on page 0) and the cross
// mixer's boxes and wheel tables, on the shared curve page.
// ---------------------------------------------------------------------------

Kurvenseite& FahrtreglerAnt3Basis::Kurven()
{
    if (!m_kurven) {
        m_kurven = Standardkurvenseite(*this);
    }
    return *m_kurven;
}

namespace {

// This window's reading of the inner-wheel box before the shared bounds: an
// empty box stands for 50 %; a leading minus sign is dropped from a text of
// three characters or more, a shorter such text counts as 0.
void innenradText(QLineEdit* box)
{
    const QString t = box->text();
    if (t.isEmpty())
        box->setText(QStringLiteral("50"));
    else if (t.startsWith(QLatin1Char('-')))
        box->setText(t.size() > 2 ? t.mid(1) : QStringLiteral("0"));
}

} // namespace

void FahrtreglerAnt3Basis::Command5_Click() { Kurven().Command5_Click(); }
void FahrtreglerAnt3Basis::SetzeKennlinie() { Kurven().SetzeKennlinie(); }

void FahrtreglerAnt3Basis::Text10_LostFocus()
{
    innenradText(Text10);
    Kurven().Text10_LostFocus();
}

void FahrtreglerAnt3Basis::BerechneKreuzmischer()
{
    innenradText(Text10);
    Kurven().BerechneKreuzmischer();
}

void FahrtreglerAnt3Basis::Check8_Click()
{
    KreuzmischerAktiv = !Check8->isChecked();
    SetzeAnzeige();
}

// ---------------------------------------------------------------------------
// "Aktualisieren": one query "?R" for the device's live state. The reply
// carries per receiver input its value and the direction and magnitude of the
// motor output behind it, then the raw battery count:
//
//   STX "R" (E1 R1 M1) (E2 R2 M2) (E3 R3 M3) (E4 R4 M4) Akku ETX
//
// Anything framed is logged; only an "R" frame that holds every byte read is
// evaluated. A query without such a reply leaves the readings empty and
// says nothing.
// ---------------------------------------------------------------------------

namespace {

// Per group three bytes from byte 3 on (byte numbers count from 1 at the
// STX), then the battery byte and the ETX.
constexpr int Gruppenbytes = 3;

} // namespace

kette::Statusabfrage FahrtreglerAnt3Basis::Statuskette()
{
    kette::Statusabfrage a;
    a.knopf = Command10;
    const int gruppen = m_bauart.kanaele;
    const int akkubyte = Gruppenbytes * gruppen + 3;
    a.mindestlaenge = akkubyte + 1; // through the ETX
    a.leeren = kette::Labels({&Label20, &Label45});
    kette::Statusgruppen(a, kette::Labels(Label20, 0, gruppen - 1), kette::Labels(Label45, 0, gruppen - 1));
    a.akku = kette::Statusakku{akkubyte, this, Label26, Label27, Check2};
    return a;
}

void FahrtreglerAnt3Basis::Command10_Click()
{
    kette::fuehreAus(*this, Statuskette());
}

// ---------------------------------------------------------------------------
// The remote page: the device's four receiver channels on the shared remote
// page; "Werte senden" sends the record "R" once and awaits its ACK.
// ---------------------------------------------------------------------------

Elemente47::Elemente47() = default;
Elemente47::~Elemente47() = default;

Fernsteuerung& Elemente47::Fern()
{
    if (!m_fern) {
        Fernsteuerung::Steuerung s;
        s.kanaele = {
            {HScroll1(0), &Option7, Text2, &RemoteWert1, &RemoteRichtung1},
            {HScroll1(1), &Option8, Text5, &RemoteWert2, &RemoteRichtung2},
            {HScroll1(2), &Option9, Text11, &RemoteWert3, &RemoteRichtung3},
            // Channel 4's box reacts to every change of its text.
            {HScroll1(3), &Option12, Text19, &RemoteWert4, &RemoteRichtung4,
             Fernsteuerung::Prozentregel::BeiJederAenderung},
            {HScroll1(4), &Option4, Text20, &RemoteWert5, &RemoteRichtung5},
        };
        s.kanaele.resize(size_t(m_kanaele));
        s.betrieb = &Option6;
        s.gueltigkeit = Combo6;
        for (const auto& [k, rahmen] : Frame10.items())
            s.nurImRemotebetrieb << rahmen;
        for (QWidget* w : std::initializer_list<QWidget*>{Text2, Text5, Text11, Text19, Text20})
            if (w)
                s.nurImRemotebetrieb << w;
        s.nurImRemotebetrieb << Label33 << Label34 << Combo6;
        s.senden = Command9;
        s.remoteBetrieb = &RemoteBetrieb;
        m_fern = std::make_unique<Fernsteuerung>(s);
    }
    return *m_fern;
}

void Elemente47::AnzeigeRemoteSetzen() { Fern().AnzeigeRemoteSetzen(); }
void Elemente47::Option6_Click(int Index) { Fern().betriebGewaehlt(Index); }
void Elemente47::HScroll1_Change(int Index) { Fern().reglerGeaendert(Index); }
void Elemente47::Option7_Click(int Index) { Fern().richtungGewaehlt(0, Index); }
void Elemente47::Option8_Click(int Index) { Fern().richtungGewaehlt(1, Index); }
void Elemente47::Option9_Click(int Index) { Fern().richtungGewaehlt(2, Index); }
void Elemente47::Option12_Click(int Index) { Fern().richtungGewaehlt(3, Index); }
void Elemente47::Option4_Click(int Index) { Fern().richtungGewaehlt(4, Index); }
void Elemente47::Text2_LostFocus() { Fern().prozentVerlassen(0); }
void Elemente47::Text5_LostFocus() { Fern().prozentVerlassen(1); }
void Elemente47::Text11_LostFocus() { Fern().prozentVerlassen(2); }
void Elemente47::Text19_Change() { Fern().prozentVerlassen(3); }
void Elemente47::Text20_LostFocus() { Fern().prozentVerlassen(4); }
rec::Built Elemente47::RemoteTelegramm() const
{
    return const_cast<Elemente47*>(this)->Fern().Telegramm();
}

void FahrtreglerAnt3Basis::Command9_Click()
{
    kette::Remotesenden r;
    r.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, r);
}

// ---------------------------------------------------------------------------
// The help labels: the "?" beside each weapon mode opens the picture that
// explains the mode (named by the label's index), the "?" in the frame
// " DOC " the window's manual.
// ---------------------------------------------------------------------------

void FahrtreglerAnt3Basis::Label49_Click(int Index)
{
    ZeigeSupportbild(QString::fromLatin1(m_bauart.supportbild) + QString::number(Index) + QStringLiteral(".jpg"));
}

void FahrtreglerAnt3Basis::Label51_Click()
{
    ZeigeHandbuch(QString::fromLatin1(m_bauart.handbuch));
}
