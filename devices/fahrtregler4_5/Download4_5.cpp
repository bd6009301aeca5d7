// "Daten übertragen (Download)" as a chain table: the records P, S and G, the
// file curve point by point, the two wheel tables entry by entry, each
// acknowledged before the next. The first write without acknowledgement ends
// the download at once: no later record, no skip entry.
//
// The device's default mixer (G with d1 = 0) is sent only while the device is
// known to hold own values, so "Default" really takes them back; a device
// that already runs its default gets no G.
#include "devices/fahrtregler4_5/Fahrtregler4_5.h"

#include "app/core/System.h"
#include "devices/common/DeviceLink.h"
#include "devices/common/Ketten.h"

#include <QCheckBox>
#include <QRadioButton>

const kette::Download& Fahrtregler4_5::Downloadkette()
{
    if (m_download)
        return *m_download;
    using kette::Downloadschritt;
    auto d = std::make_unique<kette::Download>();
    d->nachFehler = kette::Nachfehler::Stop;
    d->leseAnzeige = [this] { return LeseAnzeige(); };
    d->pruefe = [this]() -> std::optional<rec::FieldError> {
        if (Lesefehler)
            return Lesefehler;
        return records4_5::Saetze().pruefeAlle(*this);
    };

    // P (clears the status window), S, G.
    const std::pair<char, int> saetze[] = {{'P', 10}, {'S', 12}, {'G', 13}};
    for (const auto& [b, meldung] : saetze) {
        Downloadschritt s;
        s.buchstabe = b;
        s.label = kette::Text::M(meldung);
        s.loeschen = b == 'P';
        s.baue = [this, b = b] { return records4_5::Saetze().baue(b, *this); };
        d->schritte.push_back(std::move(s));
    }
    Downloadschritt& g = d->schritte.back();
    g.bedingung = [this] { return KreuzmischerAktiv || GeraetMischerEigen; };
    // The mixer as the boxes stand now.
    g.vorher = [this] {
        if (Option1(5)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
    };
    g.baue = [this] {
        m_gMitEigenenWerten = KreuzmischerAktiv;
        return records4_5::Saetze().baue('G', *this);
    };

    // The file curve, when it is the one in use.
    Downloadschritt kurve;
    kurve.art = Downloadschritt::Art::Punkte;
    kurve.bedingung = [this] { return Check5->isChecked(); };
    kurve.bereit = [this] {
        const int fehlt = !KennlinieGeladen ? 16 : SollAnzahl < kennlinie::MinSendbar ? 15 : 0;
        if (fehlt)
            ZeigeMeldung(Meldung(fehlt));
        return fehlt == 0;
    };
    kette::Reihe punkte;
    punkte.von = 1;
    punkte.bis = [this] { return int(SollAnzahl); };
    punkte.baue = [this](int n) { return rec::Punkttelegramm('K', n, SollKennlinie[size_t(n)]); };
    punkte.quittiert = [this](int n) {
        // Points 1..n of the file curve are now the device's.
        IstAnzahl = short(n);
        IstKennlinie[size_t(n)] = SollKennlinie[size_t(n)];
        IstPunktErhalten[size_t(n)] = true;
    };
    kurve.reihen = {punkte};
    kurve.danach = [this] { SetzeAnzeige(); };
    d->schritte.push_back(std::move(kurve));

    // The wheel tables of the window's own mixer, over the curve in use.
    auto anzahl = [this] { return int(Check5->isChecked() ? SollAnzahl : IstAnzahl); };
    Downloadschritt tabellen;
    tabellen.art = Downloadschritt::Art::Punkte;
    tabellen.bedingung = [this] { return KreuzmischerAktiv; };
    tabellen.bereit = [this, anzahl] {
        if (anzahl() >= kennlinie::MinSendbar)
            return true;
        ZeigeMeldung(Meldung(17));
        return false;
    };
    for (const auto& [b, t] : {std::pair{'I', &Innen}, std::pair{'A', &Aussen}}) {
        kette::Reihe r;
        r.bis = [anzahl] { return std::min(anzahl(), kreuzmischer::Tabellengroesse - 1); };
        r.baue = [b = b, t = t](int i) { return rec::Punkttelegramm(b, i, (*t)[size_t(i)]); };
        tabellen.reihen.push_back(std::move(r));
    }
    d->schritte.push_back(std::move(tabellen));

    m_download = std::move(d);
    return *m_download;
}

void Fahrtregler4_5::Command4_Click()
{
    // The chain's phases run here so an acknowledged G updates what the
    // window knows of the device's mixer.
    DeviceLink::Kette kette(Link());
    if (!kette)
        return; // another exchange of this window is waiting
    plat::Form::Halt halten(this);
    const kette::Download& d = Downloadkette();
    kette::Downloadlauf lauf(*this, d);
    if (!lauf.vorpruefung())
        return;
    for (const kette::Downloadschritt& s : d.schritte) {
        m_gMitEigenenWerten.reset();
        if (!lauf.schritt(s))
            return;
        if (!lauf.quittiert())
            break;
        if (m_gMitEigenenWerten)
            GeraetMischerEigen = *m_gMitEigenenWerten;
    }
    lauf.ende();
}
