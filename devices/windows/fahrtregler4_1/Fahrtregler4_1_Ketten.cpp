// The exchanges of the window with its device, on the shared chain runners:
//
//   Upload    "?V" identity, "?D" date and firmware level, "?P", "?W" and,
//             from level 3, "?G"; then the display and the download button,
//             and only then the 40 points of the device's curve;
//   Download  P, W and, from level 3, G; the file curve point by point; from
//             level 3 with own mixer values the wheel tables I and A. The
//             first record without acknowledgement stops every later one;
//   Status    "?R" once per click: receivers and motors.
//
// Queries carry no filler (STX "?" letter ETX); replies carry no letter.
#include "devices/windows/fahrtregler4_1/Fahrtregler4_1.h"

#include "app/core/System.h"
#include "devices/exchange/DeviceLink.h"
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenschritte.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Numbers.h"


namespace {

constexpr int OhneFueller = -1;

} // namespace

// ---------------------------------------------------------------------------
// Upload
// ---------------------------------------------------------------------------

const kette::Upload& Fahrtregler4_1::Uploadkette()
{
    if (!m_upload) {
        auto u = std::make_unique<kette::Upload>();
        u->fuellbyte = OhneFueller;
        u->kennung.text = records4_1::Firmwarekennung;
        u->stufenAb = records4_1::StufenAb();
        // Any framed reply ends a record step; one of 8 bytes or fewer is
        // logged but not decoded.
        const struct {
            char b;
            const char* label;
        } zeilen[] = {{'P', "Motoren"}, {'W', "Waffenkanal"}, {'G', "Kreuzmischer"}};
        for (const auto& z : zeilen) {
            kette::Satzlesen s;
            s.buchstabe = z.b;
            s.label = QString::fromUtf8(z.label);
            s.regel = Laengenregel{records4_1::KurzeAntwort + 1, 0, Annahme::Behalten, Annahme::Parsen};
            s.parse = [this, b = z.b](const QByteArray& p) { records4_1::parse(b, *this, p); };
            u->saetze.push_back(s);
        }
        u->saetze[2].bedingung = [this] { return FirmwareStufe >= 3; };
        m_upload = std::move(u);
    }
    return *m_upload;
}

void Fahrtregler4_1::Command3_Click()
{
    const kette::Eigenkette kette(*this);
    if (!kette)
        return; // another exchange of this window is waiting
    const kette::Upload& u = Uploadkette();
    kette::Uploadlauf lauf(*this, u);

    bool ok = lauf.kennung() && lauf.datum();
    for (size_t i = 0; ok && i < u.saetze.size(); ++i)
        ok = lauf.satz(u.saetze[i]);
    if (!ok) {
        lauf.fehlschlag();
        return;
    }
    // The records are shown and the download allowed before the curve is
    // read; a lost point never takes the download back.
    lauf.erfolg();

    // The device curve: every reply stored at its own point number, its
    // second and third byte logged.
    if (!familie7::kurvenpunkte(*this, records4_1::Kennlinienpunkte))
        ZeigeMeldung(Meldung(8));
}

// ---------------------------------------------------------------------------
// Download
// ---------------------------------------------------------------------------

const kette::Download& Fahrtregler4_1::Downloadkette()
{
    if (m_download)
        return *m_download;
    using kette::Downloadschritt;
    auto d = kette::Stoppdownload(
        [this] { return LeseAnzeige(); },
        [this] { return rec::buildAll(records4_1::Downloadfolge(*this), static_cast<const Parameter4_1&>(*this)); },
        &Lesefehler);

    auto satz = [this](char b) {
        Downloadschritt s;
        s.buchstabe = b;
        s.label = kette::Text::M(10);
        s.baue = [this, b] { return records4_1::baue(b, *this); };
        return s;
    };
    d->schritte.push_back(satz('P'));
    d->schritte.push_back(satz('W'));
    Downloadschritt g = satz('G');
    g.bedingung = [this] { return FirmwareStufe >= 3; };
    g.vorher = [this] {
        if (Option1(5)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
    };
    d->schritte.push_back(g);

    // The file curve, point by point; then both curves are drawn anew.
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
    punkte.baue = [this](int n) { return records4_1::KennlinienTelegramm(n, SollKennlinie[size_t(n)]); };
    punkte.quittiert = [this](int n) {
        // The device now holds points 1..n of the file curve.
        IstAnzahl = short(n);
        IstKennlinie[size_t(n)] = SollKennlinie[size_t(n)];
        IstPunktErhalten[size_t(n)] = true;
        for (size_t k = size_t(n) + 1; k < IstPunktErhalten.size(); ++k)
            IstPunktErhalten[k] = false;
        KennlinieGueltig = IstAnzahl >= kennlinie::MinSendbar;
    };
    kurve.reihen = {punkte};
    kurve.danach = [this] { SetzeAnzeige(); };
    d->schritte.push_back(kurve);

    // The wheel tables of the window's own mixer, indices 0..N of the curve
    // in use.
    d->schritte.push_back(
        kette::Radtabellenschritt(*this, *this, Check5, [this] { return FirmwareStufe >= 3 && KreuzmischerAktiv; }, 17));
    m_download = std::move(d);
    return *m_download;
}

void Fahrtregler4_1::Command4_Click()
{
    kette::fuehreAus(*this, Downloadkette());
}

// ---------------------------------------------------------------------------
// Live status
// ---------------------------------------------------------------------------

kette::Statusabfrage Fahrtregler4_1::Statuskette()
{
    // The layout is chosen once: from level 4 the reply carries receiver 3
    // at byte 9 and is 10 bytes long.
    const bool dritterEmpfaenger = FirmwareStufe >= 4;
    kette::Statusabfrage a;
    a.fuellbyte = OhneFueller;
    a.loeschen = false;
    a.knopf = Command10;
    a.mindestlaenge = dritterEmpfaenger ? 10 : 9;
    a.leeren = kette::Labels(Label20, 0, 3);
    kette::StatusZweiMotoren(a, Label20);
    if (dritterEmpfaenger)
        a.felder.push_back({kette::Statusfeld::Art::Empfaenger, Label20(4), 9});
    return a;
}

void Fahrtregler4_1::Command10_Click()
{
    kette::fuehreAus(*this, Statuskette());
}
