// The exchange benchmark: how long the upload and the fullest download of
// every device window take against its simulated device on a pseudo-terminal
// that paces its bytes like a 9600-baud line in both directions and answers
// after a set latency, what they cost the tool's thread, and whether that
// holds. `bench_austausch --help` names the options and the values each
// takes; docs/BENCHMARK.md says what it measures and how each limit was set.
//
// This file is the run: it reads the options, runs the windows one after the
// other (each stays loaded to the end, so the peak memory is that of every
// window opened), then the waits, the status view and the converter model,
// and prints the rows' medians, what each chain carried and the verdict, the
// last line. One file a job beside it:
//   Grenzen.h          every limit, and the values the options take
//   Optionen           the command line; which gates a setting leaves to judge
//   Kette              one chain measured, its count gates, a row's medians
//   Fensterlauf        a window loaded, connected and its chains run again
//   Boden              the floor's plain reader and the pseudo-terminal's round trip
//   Arten              --arten: the event loop's passes and the sleeps by kind
//   WartenUndAnzeige   idle waits, the flood, one showing of the status view
//   Wandler            --wandler: the chains through a converter model
//   Bindung            pinned to two CPUs
//   Messhilfen         a thread's sleeps and CPU time, peak memory, medians
//
// Per window, chain and run a line: wall time, the bytes' time on the wire,
// the device's latencies, wall / (wire + latencies), the tool's CPU time (the
// simulators' threads not counted), per byte on the line, the gaps from an
// answer's last byte to the next frame, the round trip measured right after
// the chain, the status view's paints, the event loop's passes, the frames,
// the bytes the device sent, the thread's sleeps and, where measured, the
// floor. A run whose bytes differ from what the device's log says its chain
// carries measured something else: its line says so, and it is left out.
//
// The exit code holds what the code decides, not what the host's load does:
//   per window and chain (medians over the runs): the chain completes and the
//   device holds what was sent, every run carries the bytes of its chain; the
//   tool's thread sleeps at most once per byte the device sent, plus two per
//   frame, four per 50 ms beat of the chain's wall time (and two beats more)
//   and ten per showing of the status view beyond the chain's first two; the
//   status view paints at most once per 80 ms of the chain's wall time, plus
//   two; the event loop runs at most once per frame and three times per 50 ms
//   (the line waits' beat);
//   over every run of every row judged on time (a chain of one frame has no
//   gap and is not): the floor is the median CPU per byte of every floor
//   measured in the run; the median CPU per byte over it (x floor) <= 4.5;
//   the median own share of a gap (a run's median gap less the round trip
//   measured right after it) in round trips <= 1.0 over the uploads' runs
//   and <= 1.8 over the downloads' (where a window runs alone with a limit
//   of its own, in milliseconds against that: the power switch V1's upload,
//   Grenzen.h); with every window also <= 0.13 ms over all runs;
//   idle one-second waits under 5 ms CPU, an upload answered by a one-second
//   flood under 25 % of its wall time, peak memory under 80 MB, and one
//   showing of a status log of 40,000 characters at most twice one of 1,000.
// A row above a figure that counts over the runs of many rows is marked, not
// failed. The last line names every gate that failed, or says that all held,
// then the gates the run judged and what it cannot judge (the time gates at
// another latency or pace, under X or with --arten, the paints with hidden
// windows, the converter's rows but for completing). Exits with 1 when a gate
// failed; with 2, before anything runs, when a value is not one its option
// takes, and when --x11 finds no X server.
#include "bench/Arten.h"
#include "bench/Bindung.h"
#include "bench/Fensterlauf.h"
#include "bench/Grenzen.h"
#include "bench/Kette.h"
#include "bench/Messhilfen.h"
#include "bench/Optionen.h"
#include "bench/Wandler.h"
#include "bench/WartenUndAnzeige.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace bench;

int main(int argc, char** argv)
{
    // Read before anything runs: a value the benchmark cannot use stops it here.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Aufruf aufruf = liesOptionen(argumente);
    if (aufruf.art == Aufruf::Art::Hilfe) {
        std::fputs(aufruf.text.c_str(), stdout);
        return 0;
    }
    if (aufruf.art == Aufruf::Art::Fehler) {
        std::fprintf(stderr, "%s\n", aufruf.text.c_str());
        return 2;
    }
    Einstellung e = aufruf.einstellung;
    g_artenZaehlen = e.arten;
    if (e.x11) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr, "--x11: DISPLAY names no X server\n");
            return 2;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    std::vector<const Fenstereintrag*> auswahl;
    for (const Fenstereintrag& f : fenstertafel())
        if (e.fenster.empty() || f.name == e.fenster)
            auswahl.push_back(&f);
    e.teilmenge = auswahl.size() < fenstertafel().size();

    // Before any thread starts, so that every thread inherits it.
    const std::string cpus = binde(e.binden);

    BenchApp app(argc, argv);
    if (g_artenZaehlen)
        verbindeArten();
    QApplication::setQuitOnLastWindowClosed(false);
    plat::richteOberflaecheEin();
    plat::setDialogService(&scripted());

    TempFolder ordner;
    ordner.useAsProgramFolder();

    std::printf("9600 baud pacing %d us per byte both ways, device latency %d ms, %d runs, platform %s, "
                "windows %s, %d of %d device windows\n%s\n",
                e.abstandUs, e.latenzMs, e.laeufe, qPrintable(QApplication::platformName()),
                e.gezeigt ? "shown" : "hidden", int(auswahl.size()), int(fenstertafel().size()), cpus.c_str());
    std::printf(KopfFormat, "window", "chain", "run", "wall ms", "wire ms", "lat ms", "ratio", "cpu ms", "cpu/wall",
                "us/byte", "gap ms", "rtt ms", "gaps ms", "max gap", "paints", "passes", "frames", "recv", "wakes", "f us/b",
                "fwakes");

    std::vector<Ergebnis> ergebnisse;
    for (const Fenstereintrag* f : auswahl)
        missFenster(*f, e, ordner, ergebnisse);

    // The waits on the 4_7 window when it ran, else on the first.
    size_t wartFenster = 0;
    for (size_t i = 0; i < auswahl.size(); ++i)
        if (auswahl[i]->name == "fahrtregler4_7")
            wartFenster = i;
    // Its device was the last to point port 7 at itself only if it ran last.
    g_bedienungen[wartFenster]->neuesGeraet();
    const Warten warten = missWarten(*g_bedienungen[wartFenster], auswahl[wartFenster]->name);

    // Every window of the run is still loaded.
    const long hwm = vmHwmKb();
    int geladen = 0;
    for (const auto& b : g_bedienungen)
        geladen += b->geladen();
    Anzeigekosten anzeige;
    if (Statusanzeige* l = g_bedienungen[wartFenster]->fenster()->Statuslabel())
        anzeige = missAnzeige(*l);
    for (auto& b : g_bedienungen)
        b->entladen();
    g_bedienungen.clear();

    // The converter model, before the summary: the verdict is the last line.
    std::vector<std::string> wandlerFehler;
    if (e.wandler) {
        std::printf("\nUSB-to-serial converter, MODELLED (the simulator holds each reply until N ms after its last "
                    "byte; not a measurement of hardware; judged only on completing): medians over %d runs\n",
                    e.laeufe);
        std::printf("%-22s %-8s %8s %9s %9s %9s %9s %7s\n", "window", "chain", "timer ms", "wall ms", "wire ms",
                    "lat ms", "held ms", "bursts");
        for (const Fenstereintrag* f : auswahl)
            if (!missWandler(*f, e, ordner))
                wandlerFehler.push_back(f->name);
    }

    // The floor of the run: the median CPU per byte of every floor measured.
    std::vector<double> boeden, rundlaeufe;
    for (const Ergebnis& r : ergebnisse)
        for (const Messung& m : r.laeufe) {
            if (m.bodenGemessen && m.bytes > 0)
                boeden.push_back(m.bodenProByteUs());
            if (m.rundlaufMs > 0)
                rundlaeufe.push_back(1000.0 * m.rundlaufMs);
        }
    const double boden = median(boeden);

    const std::string mehr = e.teilmenge ? ", a chain with fewer gaps than " + std::to_string(LueckenZiel) + " more" : "";
    std::printf("\nsummary (medians over each row's runs: %d%s; x floor = us/byte over the run's floor)\n", e.laeufe,
                mehr.c_str());
    const char* SummenFormat = "%-22s %-8s %9s %9s %9s %7s %8s %7s %7s %7s %7s %7s %9s %9s %9s  %s\n";
    std::printf(SummenFormat, "window", "chain", "wall ms", "wire ms", "lat ms", "ratio", "cpu/wall", "us/byte",
                "x floor", "gap ms", "rtt ms", "own ms", "paints", "passes", "wakes", "marks");
    // The time gates take every run of every row judged on time (with every
    // window 27 rows of five runs), not the rows' medians: over one window's
    // two rows the median of two figures would be the larger.
    std::vector<double> faktoren, eigenanteile;
    std::map<std::string, std::vector<double>> rundlaeufeJeKette; // own shares in round trips
    std::map<std::string, std::vector<double>> msJeKette;         // and in milliseconds
    std::vector<std::string> fehler; // rows where what the code decides failed
    std::string ohneZeit;            // rows not judged on time
    int zeitZeilen = 0;
    for (const Ergebnis& r : ergebnisse) {
        if (!r.gelaufen()) {
            // Every run that completed may have been left out for its bytes.
            const char* warum = !r.fehlgeschlagen && r.laeufe.empty() && !r.ausgelassen.empty()
                                    ? "no run counted (bytes off)" : "failed";
            fehler.push_back(r.fenster + " " + r.kette + " " + warum);
            std::printf("%-22s %-8s  FAILED: %s\n", r.fenster.c_str(), r.kette, warum);
            continue;
        }
        const double faktor = boden > 0 ? r.cpuProByteUs() / boden : 0.0;
        const bool zeit = r.zeitGerichtet() && boden > 0;
        zeitZeilen += zeit;
        if (zeit)
            for (const Messung& m : r.laeufe) {
                faktoren.push_back(m.cpuProByteUs() / boden);
                eigenanteile.push_back(m.eigenanteilMs());
                rundlaeufeJeKette[r.kette].push_back(m.eigenRundlaeufe());
                msJeKette[r.kette].push_back(m.eigenanteilMs());
            }
        else
            ohneZeit += (ohneZeit.empty() ? "" : ", ") + r.fenster + " " + r.kette;
        std::string marken;
        const auto marke = [&marken](bool gut, const char* text) {
            if (!gut)
                marken += marken.empty() ? text : std::string(", ") + text;
        };
        if (!zeit)
            marke(false, "no time figures (one frame, no gap)");
        marke(!zeit || !e.zeitGates() || faktor <= ZielBodenFaktor, "x floor");
        const Einstellung::EigenZiel eigen = e.eigenanteilZiel(r.kette);
        marke(!zeit || !e.zeitGates() || eigen.figur(r.eigenanteilMs(), r.eigenRundlaeufe()) <= eigen.grenze, "own");
        marke(r.weckerGehalten(), "WAKES");
        marke(!e.gezeigt || r.malenGehalten(), "PAINTS");
        marke(r.paesseGehalten(), "PASSES");
        marke(r.ausgelassen.empty(), "BYTES (runs left out)");
        if (!r.weckerGehalten())
            fehler.push_back(r.fenster + " " + r.kette + " wakes");
        if (e.gezeigt && !r.malenGehalten())
            fehler.push_back(r.fenster + " " + r.kette + " paints");
        if (!r.paesseGehalten())
            fehler.push_back(r.fenster + " " + r.kette + " passes");
        char malen[24], paesse[24], wecker[24];
        std::snprintf(malen, sizeof malen, "%.0f/%.0f", r.malen(), r.malGrenze());
        std::snprintf(paesse, sizeof paesse, "%.0f/%.0f", r.paesse(), r.passGrenze());
        std::snprintf(wecker, sizeof wecker, "%.0f/%.0f", r.wecker(), r.weckerGrenze());
        std::printf("%-22s %-8s %9.1f %9.1f %9.1f %7.3f %6.2f %% %7.2f %7.2f %7.3f %7.3f %7.3f %9s %9s %9s  %s\n",
                    r.fenster.c_str(), r.kette, r.med([](const Messung& m) { return m.wandMs; }),
                    r.med([](const Messung& m) { return m.leitungMs; }),
                    r.med([](const Messung& m) { return m.latenzMs; }),
                    r.med([](const Messung& m) { return m.verhaeltnis(); }),
                    100.0 * r.med([](const Messung& m) { return m.cpuAnteil(); }), r.cpuProByteUs(), faktor,
                    r.med([](const Messung& m) { return m.reaktionMedianMs; }),
                    r.med([](const Messung& m) { return m.rundlaufMs; }), r.eigenanteilMs(), malen, paesse, wecker,
                    marken.c_str());
    }
    const double faktor = median(faktoren);
    const double eigenanteil = median(eigenanteile);
    if (g_artenZaehlen) {
        std::printf("\npasses and sleeps by kind, per run (means over each row's runs):\n");
        for (const Ergebnis& r : ergebnisse) {
            if (r.laeufe.empty())
                continue;
            Arten::Tafel summe;
            for (const Messung& m : r.laeufe)
                for (const auto& [art, z] : m.arten) {
                    summe[art].paesse += z.paesse / double(r.laeufe.size());
                    summe[art].schlaefe += z.schlaefe / double(r.laeufe.size());
                }
            std::printf("%s %s: passes %.1f, sleeps %.1f; frames %.0f, bytes received %.0f, beats %.1f, paints %.1f\n",
                        r.fenster.c_str(), r.kette, r.paesse(), r.wecker(),
                        r.med([](const Messung& m) { return double(m.frames); }),
                        r.med([](const Messung& m) { return double(m.geraetBytes); }),
                        r.med([](const Messung& m) { return m.takte(); }), r.malen());
            for (const auto& [art, z] : summe)
                std::printf("  %7.2f  %s\n", z.paesse > 0 ? z.paesse : z.schlaefe, art.c_str());
        }
    }

    if (!boeden.empty())
        std::printf("\nfloor: %.2f us CPU per byte (a plain reader thread receiving a paced stream as long as "
                    "each chain's traffic, after each chain of %s: %s)\n",
                    boden, e.teilmenge ? "every run" : "the first run", spanne(boeden, 1.0, 2, "us").c_str());
    if (!rundlaeufe.empty())
        std::printf("rtt: the round trip of a pseudo-terminal between two plain threads, after each chain: %s\n",
                    spanne(rundlaeufe, 1.0, 0, "us").c_str());
    // Medians over every run of every row judged on time.
    if (!e.zeitGates())
        std::printf("x floor and own share NOT JUDGED: %s; the count gates judge the rows\n",
                    e.ohneZeitGates().c_str());
    // Each figure with its limit and its share of it.
    std::printf("over every run of the %d rows judged on time: x floor median %.2f (target <= %.1f, %.2f of it)",
                zeitZeilen, faktor, ZielBodenFaktor, faktor / ZielBodenFaktor);
    if (!e.teilmenge)
        std::printf(", own share median %.3f ms (target <= %.2f ms, every window, %.2f of it)", eigenanteil,
                    ZielEigenanteilMs, eigenanteil / ZielEigenanteilMs);
    std::printf("%s\n", e.zeitGates() ? "" : " (shown, NOT JUDGED)");
    std::vector<std::string> kettenGates;
    for (const char* kette : {"upload", "download"}) {
        const auto k = rundlaeufeJeKette.find(kette);
        if (k == rundlaeufeJeKette.end()) {
            std::printf("  own share, %s: no row judged\n", kette);
            continue;
        }
        const double rt = median(k->second);
        const double ms = median(msJeKette[kette]);
        const Einstellung::EigenZiel ziel = e.eigenanteilZiel(kette);
        const double m = ziel.figur(ms, rt);
        if (ziel.inMs)
            std::printf("  own share, %s: median %.3f ms over %d runs (target <= %.3f ms, the limit of %s, %.2f of it; "
                        "in round trips %.2f, shown)\n",
                        kette, ms, int(k->second.size()), ziel.grenze, (e.fenster + " alone").c_str(), m / ziel.grenze,
                        rt);
        else
            std::printf("  own share, %s: median %.2f round trips over %d runs (target <= %.1f, %.2f of it)\n", kette,
                        rt, int(k->second.size()), ziel.grenze, m / ziel.grenze);
        if (e.zeitGates() && m > ziel.grenze)
            kettenGates.push_back(std::string("own share ") + kette + "s");
    }
    if (!ohneZeit.empty())
        std::printf("not judged on time (one frame, no gap): %s\n", ohneZeit.c_str());

    // What each chain carried in each run, against the device's log of the
    // frames it received and the answers it chose for them.
    std::printf("\nbytes, the tool's + the device's, as the device's log says each chain carries them:\n");
    std::vector<std::string> bytesFehler;
    for (const Ergebnis& r : ergebnisse) {
        std::printf("  %-22s %-8s %s\n", r.fenster.c_str(), r.kette, bytesZeile(r).c_str());
        for (const Ergebnis::Ausgelassen& a : r.ausgelassen)
            bytesFehler.push_back(r.fenster + " " + r.kette + " run " + std::to_string(a.lauf));
    }

    std::printf("\nwaits on %s:\n", warten.fenster.c_str());
    const bool warteOk = warten.gemessen && warten.fristErreicht && warten.antwortwartenCpuMs < ZielWarteCpuMs
                         && warten.warteCpuMs < ZielWarteCpuMs;
    std::printf("  idle one-second reply wait: %.2f ms cpu%s\n", warten.antwortwartenCpuMs,
                warten.fristErreicht ? "" : " (did not run into its deadline)");
    std::printf("  idle one-second Warte:      %.2f ms cpu\n", warten.warteCpuMs);
    const bool flutOk = warten.flutGemessen && warten.flutAbgewiesen
                        && warten.flutCpuMs <= ZielFlutAnteil * warten.flutWandMs;
    std::printf("  flood of 1 s during an upload: %.1f ms wall, %.1f ms cpu (%.2f %% of wall)%s\n",
                warten.flutWandMs, warten.flutCpuMs, 100.0 * warten.flutCpuMs / warten.flutWandMs,
                !warten.flutGemessen ? " (the identity query was not answered)"
                : !warten.flutAbgewiesen ? " (the upload read an identity from the flood)"
                                         : "");
    const bool hwmOk = hwm >= 0 && hwm < ZielHwmKb;
    std::printf("peak memory VmHWM with %d device windows opened: %.1f MB\n", geladen, hwm / 1024.0);
    std::printf("status view, one showing (new line laid out and painted): %.3f ms at 1,000 characters, %.3f ms at "
                "40,000 (%.2f x)%s\n",
                anzeige.kurzMs, anzeige.langMs, anzeige.kurzMs > 0 ? anzeige.langMs / anzeige.kurzMs : 0.0,
                e.gezeigt ? "" : " (hidden: nothing painted, not judged)");

    std::vector<std::string> gates;
    if (!fehler.empty()) {
        std::string welche;
        for (const std::string& f : fehler)
            welche += (welche.empty() ? "" : "; ") + f;
        gates.push_back("rows (" + welche + ")");
    }
    if (!bytesFehler.empty()) {
        std::string welche;
        for (const std::string& f : bytesFehler)
            welche += (welche.empty() ? "" : "; ") + f;
        gates.push_back("byte counts (" + welche + ")");
    }
    if (e.zeitGates() && (faktoren.empty() || faktor > ZielBodenFaktor))
        gates.push_back("x floor");
    if (e.zeitGates() && (eigenanteile.empty() || (!e.teilmenge && eigenanteil > ZielEigenanteilMs)))
        gates.push_back("own share");
    gates.insert(gates.end(), kettenGates.begin(), kettenGates.end());
    if (!warteOk)
        gates.push_back("idle waits");
    if (!flutOk)
        gates.push_back("flood");
    if (!hwmOk)
        gates.push_back("memory");
    if (e.gezeigt && !anzeige.gehalten())
        gates.push_back("status view");
    for (const std::string& f : wandlerFehler)
        gates.push_back("converter (" + f + ")");
    // What this run judged and what it cannot judge, said where the verdict is.
    std::string rows = "rows (completing, bytes, sleeps, passes";
    rows += e.gezeigt ? ", paints)" : ")";
    std::vector<std::string> gerichtet{rows};
    if (e.zeitGates())
        gerichtet.insert(gerichtet.end(), {"x floor", "own share"});
    gerichtet.insert(gerichtet.end(), {"idle waits", "flood", "memory"});
    if (e.gezeigt)
        gerichtet.push_back("status view");
    if (e.wandler)
        gerichtet.push_back("converter (completing)");
    std::vector<std::string> ungerichtet;
    if (!e.zeitGates())
        ungerichtet.push_back("x floor and own share (" + e.ohneZeitGates() + ")");
    if (!e.gezeigt)
        ungerichtet.push_back("paints and status view (the windows are hidden, nothing is painted)");
    if (e.wandler)
        ungerichtet.push_back("the converter's rows but for completing (a model, not hardware)");
    std::string zeile = gates.empty() ? "all held" : "FAILED:";
    for (const std::string& g : gates)
        zeile += " " + g + (&g == &gates.back() ? "" : ",");
    for (const std::string& g : gerichtet)
        zeile += (&g == &gerichtet.front() ? "; JUDGED: " : ", ") + g;
    for (const std::string& u : ungerichtet)
        zeile += (&u == &ungerichtet.front() ? "; NOT JUDGED: " : "; ") + u;
    std::printf("gates: %s\n", zeile.c_str());
    std::fflush(stdout);
    return gates.empty() ? 0 : 1;
}

