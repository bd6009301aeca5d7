// "Daten übertragen (Download)": the controls are read back, then P, W, T,
// S and G, the file curve point by point and the two wheel tables entry by
// entry are written, each acknowledged before the next. After the first
// record without acknowledgement the later records leave their "Fail" lines.
//
// Every record is built before the first byte goes out: a field that cannot
// travel in one byte stops the download with a message naming it.
#include "devices/fahrtregler4_4/Fahrtregler4_4.h"

#include "app/core/System.h"
#include "devices/common/Ketten.h"

#include <algorithm>

namespace {

using kette::Text;

// A record step: its letter, its status label and what it leaves when an
// earlier record went unacknowledged.
struct Satzschritt {
    char buchstabe;
    Text label;
    Text auslassen;
    QByteArray auslassBytes;
};

} // namespace

const kette::Download& Fahrtregler4_4::Downloadkette()
{
    if (m_download)
        return *m_download;
    using kette::Downloadschritt;
    auto d = std::make_unique<kette::Download>();
    d->leseAnzeige = [this] {
        m_gGesendet = false;
        return LeseAnzeige();
    };
    d->pruefe = [this]() -> std::optional<rec::FieldError> {
        if (Lesefehler)
            return Lesefehler;
        return records4_4::Saetze().pruefeAlle(*this);
    };

    const QByteArray blank(" ");
    const Satzschritt saetze[] = {
        {'P', Text::M(10), Text(), QByteArray()},
        {'W', Text::M(11), Text::M(11, " Fail"), blank},
        {'T', Text::M(24), Text::M(24, ": Fail"), QByteArray()},
        {'S', Text::M(12), Text::M(12, ": Fail"), blank},
        {'G', Text::M(13), Text::M(13, ": Fail"), blank},
    };
    for (const Satzschritt& z : saetze) {
        Downloadschritt s;
        s.buchstabe = z.buchstabe;
        s.label = z.label;
        s.loeschen = z.buchstabe == 'P';
        s.baue = [this, b = z.buchstabe] { return records4_4::baue(b, *this); };
        s.auslassLabel = z.auslassen;
        s.auslassBytes = z.auslassBytes;
        d->schritte.push_back(s);
    }
    // G: the mixer boxes as they stand now; the default form goes out only
    // while the device is known to hold its own values.
    Downloadschritt& g = d->schritte.back();
    g.vorher = [this] {
        if (Option1(1)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
    };
    g.bedingung = [this] { return records4_4::GWirdGesendet(*this); };
    g.baue = [this] {
        m_gGesendet = true;
        return records4_4::baue('G', *this);
    };
    // Reached only while every write so far was acknowledged: the G that
    // went out is now what the device holds. Sends nothing.
    Downloadschritt gQuittiert;
    gQuittiert.art = Downloadschritt::Art::Punkte;
    gQuittiert.bedingung = [this] {
        if (m_gGesendet)
            records4_4::GQuittiert(*this, records4_4::baue('G', *this).frame);
        return false;
    };
    d->schritte.push_back(gQuittiert);

    // The file curve.
    Downloadschritt kurve;
    kurve.art = Downloadschritt::Art::Punkte;
    kurve.bedingung = [this] { return Check5->isChecked(); };
    kurve.bereit = [this] {
        if (!KennlinieGeladen) {
            ZeigeMeldung(Meldung(16));
            return false;
        }
        if (SollAnzahl < kennlinie::MinSendbar) {
            ZeigeMeldung(Meldung(15));
            return false;
        }
        return true;
    };
    kette::Reihe punkte;
    punkte.von = 1;
    punkte.bis = [this] { return int(SollAnzahl); };
    punkte.baue = [this](int n) { return rec::Punkttelegramm('K', n, SollKennlinie[size_t(n)]); };
    punkte.quittiert = [this](int n) {
        // The device holds points 1..n of the file curve now.
        IstAnzahl = short(n);
        IstKennlinie[size_t(n)] = SollKennlinie[size_t(n)];
        IstPunktErhalten[size_t(n)] = true;
        std::fill(IstPunktErhalten.begin() + n + 1, IstPunktErhalten.end(), false);
        if (IstAnzahl >= kennlinie::MinSendbar)
            KennlinieGueltig = true;
    };
    kurve.reihen = {punkte};
    kurve.danach = [this] { SetzeAnzeige(); };
    d->schritte.push_back(kurve);

    // The wheel tables of the window's own mixer, up to the point count of
    // the curve in use.
    const auto anzahl = [this] { return int(Check5->isChecked() ? SollAnzahl : IstAnzahl); };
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
    for (const auto& [b, t] : {std::pair<char, const kreuzmischer::Tabelle*>{'I', &Innen}, {'A', &Aussen}}) {
        kette::Reihe r;
        r.bis = [anzahl] { return std::min(anzahl(), kreuzmischer::Tabellengroesse - 1); };
        r.baue = [b = b, t = t](int i) { return rec::Punkttelegramm(b, i, (*t)[size_t(i)]); };
        tabellen.reihen.push_back(r);
    }
    d->schritte.push_back(tabellen);

    m_download = std::move(d);
    return *m_download;
}

void Fahrtregler4_4::Command4_Click()
{
    kette::fuehreAus(*this, Downloadkette());
}
