#include "devices/pages/Kurvenschritte.h"

#include "app/core/System.h"
#include "devices/chassis/Geraetefenster.h"

#include <QCheckBox>
#include <algorithm>

namespace kette {

// Builds download steps for a device window: one that sends the loaded file curve point by point
// as "K" records, and one that sends the inner and outer wheel tables as "I" and "A" records. Each
// step bundles lambdas that the downloader runs: a condition, a readiness check that shows the
// window's message when it fails, rows with a range, a record builder and acknowledgement
// handlers, and a final action. The lambdas hold f and soll by reference, so both must outlive the
// returned steps.
Downloadschritt Dateikurvenschritt(Geraetefenster& f, Sollkurve& soll, QCheckBox* senden, int meldungNichtGeladen,
                                   int meldungZuKurz)
{
    Downloadschritt kurve;
    kurve.art = Downloadschritt::Art::Punkte;
    // The step runs only while the send box is checked.
    kurve.bedingung = [senden] { return senden->isChecked(); };
    kurve.bereit = [&f, &soll, meldungNichtGeladen, meldungZuKurz] {
        if (!soll.KennlinieGeladen) {
            ZeigeMeldung(f.Meldung(meldungNichtGeladen));
            return false;
        }
        // A negative message number skips the length check.
        if (meldungZuKurz >= 0 && soll.SollAnzahl < kennlinie::MinSendbar) {
            ZeigeMeldung(f.Meldung(meldungZuKurz));
            return false;
        }
        return true;
    };
    Reihe punkte;
    punkte.von = 1;
    // Read when the step runs, not when it is built.
    punkte.bis = [&soll] { return int(soll.SollAnzahl); };
    punkte.baue = [&soll](int n) { return rec::Punkttelegramm('K', n, soll.SollKennlinie[size_t(n)]); };
    punkte.quittiert = [&f, &soll](int n) {
        // The device now holds points 1..n of the file curve.
        Geraetezustand& z = f.Zustand();
        // Each acknowledgement makes n the device's count and clears the flags above n, so points
        // from an earlier curve no longer count as received.
        z.IstAnzahl = short(n);
        z.IstKennlinie[size_t(n)] = soll.SollKennlinie[size_t(n)];
        z.IstPunktErhalten[size_t(n)] = true;
        for (size_t k = size_t(n) + 1; k < z.IstPunktErhalten.size(); ++k)
            z.IstPunktErhalten[k] = false;
        // Set once 40 points are held; it is not cleared here.
        if (z.IstAnzahl >= kennlinie::MinSendbar)
            z.KennlinieGueltig = true;
    };
    kurve.reihen = {punkte};
    kurve.danach = [&f] { f.SetzeAnzeige(); };
    return kurve;
}

Downloadschritt Radtabellenschritt(Geraetefenster& f, Sollkurve& soll, QCheckBox* senden, std::function<bool()> aktiv,
                                   int meldungZuKurz, std::function<void(char, int)> nichtQuittiert)
{
    auto anzahl = [&f, &soll, senden]() -> int {
        // The file curve's length when the curve is being sent as well, otherwise the device's
        // current count.
        return senden->isChecked() ? soll.SollAnzahl : f.Zustand().IstAnzahl;
    };
    Downloadschritt tabellen;
    tabellen.art = Downloadschritt::Art::Punkte;
    tabellen.bedingung = std::move(aktiv);
    tabellen.bereit = [&f, anzahl, meldungZuKurz] {
        if (anzahl() < kennlinie::MinSendbar) {
            ZeigeMeldung(f.Meldung(meldungZuKurz));
            return false;
        }
        return true;
    };
    // Pointers to soll's tables, which are read only when each record is built.
    const std::pair<char, const kreuzmischer::Tabelle*> tabelle[] = {{'I', &soll.Innen}, {'A', &soll.Aussen}};
    for (const auto& [b, t] : tabelle) {
        Reihe r;
        // Capped at entry 45, the last one a table holds.
        r.bis = [anzahl] { return std::min(anzahl(), kreuzmischer::Tabellengroesse - 1); };
        r.baue = [b = b, t = t](int i) { return rec::Punkttelegramm(b, i, (*t)[size_t(i)]); };
        if (nichtQuittiert)
            r.nichtQuittiert = [b = b, nichtQuittiert](int i) { nichtQuittiert(b, i); };
        tabellen.reihen.push_back(r);
    }
    return tabellen;
}

} // namespace kette
