/*
 * Measures one device window. Its control object is kept in g_bedienungen so the window stays
 * loaded after this returns. The window's ini entry is pointed at port 7, the window is connected
 * to its simulator at the run's pace and latency, and upload and download then alternate, run by
 * run, into two Ergebnis rows. Before each download the dialog texts and the simulator's log are
 * cleared, so that download is judged only on what it did.
 */
#include "bench/Fensterlauf.h"

#include "bench/Boden.h"
#include "sim/DeviceSim.h"
#include "support/ScriptedDialogs.h"

#include <QPushButton>

#include <cstdio>

namespace bench {

Geraetefenster* ladeFenster(Fensterbedienung& b, const Einstellung& e, TempFolder& ordner)
{
    // The window's key is written into the program folder's ini before the window is fetched and
    // connected.
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"),
                 "[COMPORT]\r\n" + b.angaben().iniSchluessel.toLatin1() + "=7\r\n");
    // Cleared so that a failure report shows only the dialog texts of this window's own steps.
    scripted().clear();
    Geraetefenster* w = b.fenster();
    if (e.gezeigt)
        w->show();
    return w;
}

bool verbindeGetaktet(Fensterbedienung& b, const Einstellung& e, const std::string& name)
{
    if (!b.verbinden()) {
        std::fprintf(stderr, "%s: cannot connect: %s\n", name.c_str(),
                     qPrintable(scripted().texts().join(QStringLiteral(" | "))));
        return false;
    }
    DeviceSim& sim = b.sim();
    // Pacing and latency are set only after connecting, both ways alike.
    sim.setByteAbstandUs(e.abstandUs);
    sim.setEmpfangsAbstandUs(e.abstandUs);
    sim.setLatenzMs(e.latenzMs);
    return true;
}

void bereiteDownloadVor(Fensterbedienung& b, TempFolder& ordner)
{
    if (b.angaben().vollerDownload)
        b.angaben().vollerDownload(b.fenster(), ordner);
    scripted().clear();
    b.sim().leereLog();
}

void meldeFehlschlag(const std::string& name, const char* kette, const QString& warum)
{
    std::fprintf(stderr, "%s: %s failed%s: %s\n", name.c_str(), kette,
                 warum.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + warum + QLatin1Char(')')),
                 qPrintable(scripted().texts().join(QStringLiteral(" | "))));
}

bool downloadGelungen(Fensterbedienung& b, const std::string& name)
{
    QString warum;
    const Fensterangaben& a = b.angaben();
    // A window without a completeness check counts as complete; otherwise its check on the
    // device's frames decides and fills warum.
    const bool voll = !a.downloadVollstaendig || a.downloadVollstaendig(b.sim().frames(), warum);
    // Any scripted dialog text counts as a failure, even when the frames are complete.
    if (scripted().texts().isEmpty() && voll)
        return true;
    meldeFehlschlag(name, "download", warum);
    return false;
}

void missFenster(const Fenstereintrag& eintrag, const Einstellung& e, TempFolder& ordner,
                 std::vector<Ergebnis>& ergebnisse)
{
    g_bedienungen.push_back(eintrag.mache());
    Fensterbedienung& b = *g_bedienungen.back();

    ergebnisse.push_back({eintrag.name, "upload", {}, {}});
    ergebnisse.push_back({eintrag.name, "download", {}, {}});
    // References are taken only after both push_backs, since a push_back may move the vector's
    // elements.
    Ergebnis& hoch = ergebnisse[ergebnisse.size() - 2];
    Ergebnis& runter = ergebnisse.back();

    Geraetefenster* w = ladeFenster(b, e, ordner);
    if (Statusanzeige* l = w->Statuslabel())
        l->viewport()->installEventFilter(&g_malzaehler);
    if (!verbindeGetaktet(b, e, eintrag.name)) {
        hoch.fehlgeschlagen = runter.fehlgeschlagen = true;
        return;
    }
    DeviceSim& sim = b.sim();

    // Runs 1 to laeufe always happen. With a subset of windows, more runs follow, up to
    // TeilmengeLaeufeFaktor times laeufe, while either row's last counted run had gaps and the
    // row's gaps stay under LueckenZiel.
    const auto nochEinLauf = [&](int lauf) {
        if (lauf <= e.laeufe)
            return true;
        if (!e.teilmenge || lauf > TeilmengeLaeufeFaktor * e.laeufe)
            return false;
        for (const Ergebnis* r : {&hoch, &runter})
            if (!r->laeufe.empty() && r->laeufe.back().luecken > 0 && r->luecken() < LueckenZiel)
                return true;
        return false;
    };
    // A run whose bytes are what its chain carries is measured on (the
    // floor in the first such run, with fewer windows in every one; the
    // round trip where the chain had gaps) and counted; any other is named
    // in its line and left out.
    const auto nimm = [&](Ergebnis& r, int lauf, Messung& m) {
        const bool gezaehlt = m.bytesStimmen();
        if (gezaehlt) {
            // The floor is measured once per row, on its first counted run, unless only a subset
            // runs.
            if (!r.boden() || e.teilmenge)
                missBoden(sim, m.bytes, m);
            if (m.luecken > 0)
                m.rundlaufMs = ptyRundlaufUs(RundlaufRunden) / 1000.0;
        }
        zeile(eintrag.name, r.kette, lauf, m);
        if (gezaehlt)
            r.laeufe.push_back(m);
        else
            r.ausgelassen.push_back({lauf, m.bytesAbweichung()});
    };
    for (int lauf = 1; nochEinLauf(lauf); ++lauf) {
        bool ok = false;
        Messung mh = miss(sim, e.abstandUs, e.latenzMs, [&] { ok = b.hochladen(); });
        // A failed upload fails both rows, since no download follows it.
        if (!ok) {
            meldeFehlschlag(eintrag.name, "upload");
            hoch.fehlgeschlagen = runter.fehlgeschlagen = true;
            break;
        }
        nimm(hoch, lauf, mh);
        if (lauf == 1 && w->Statuslabel())
            std::printf("%-22s status window after the upload: %d characters\n", eintrag.name.c_str(),
                        int(w->Statuslabel()->text().size()));

        bereiteDownloadVor(b, ordner);
        Messung mr = miss(sim, e.abstandUs, e.latenzMs, [&] { b.knopf(Knopf::Download)->click(); });
        if (!downloadGelungen(b, eintrag.name)) {
            runter.fehlgeschlagen = true;
            break;
        }
        nimm(runter, lauf, mr);
    }
    if (Statusanzeige* l = w->Statuslabel())
        std::printf("%-22s status window after the last download: %d characters\n", eintrag.name.c_str(),
                    int(l->text().size()));
    // Disconnects if the window has that button.
    if (QPushButton* trennen = b.knopf(Knopf::Trennen))
        trennen->click();
}

} // namespace bench
