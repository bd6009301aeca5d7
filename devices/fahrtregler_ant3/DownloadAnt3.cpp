// "Daten übertragen (Download)": the controls are read back, then the records
// P, W, T, Z, S and G, the file curve point by point, the two wheel tables
// entry by entry and the F record are written, each acknowledged before the
// next. After the first write without acknowledgement the later records
// leave their "Fail" lines in the status window and nothing more is sent.
//
// Every record is built from the variables before the first byte goes out:
// a field that does not fit its byte (or a box that could not be read) stops
// the download with a message naming it, and nothing is sent.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"

#include "app/core/System.h"
#include "devices/common/Ketten.h"

#include <memory>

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

const kette::Download& FahrtreglerAnt3::Downloadkette()
{
    if (m_download)
        return *m_download;
    auto d = std::make_unique<kette::Download>();
    d->leseAnzeige = [this] { return LeseAnzeige(); };
    d->pruefe = [this]() -> std::optional<rec::FieldError> {
        if (Lesefehler)
            return Lesefehler;
        return recordsAnt3::Saetze().pruefeAlle(*this);
    };

    auto satz = [this](const Satzzeile& z) {
        Downloadschritt s;
        s.buchstabe = z.buchstabe;
        s.label = z.label;
        s.loeschen = z.buchstabe == 'P';
        s.baue = [this, b = z.buchstabe] { return recordsAnt3::baue(b, *this); };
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
        rec::Built b = recordsAnt3::baue('G', *this);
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

void FahrtreglerAnt3::Command4_Click()
{
    kette::fuehreAus(*this, Downloadkette());
}
