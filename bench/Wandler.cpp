/*
 * For each window entry, runs the upload and the download chain with the simulator's converter
 * timer first at 16 ms and then at 1 ms, each time on a newly made, loaded and connected window.
 * Each timed chain runs inside a lambda that reads the simulator's traffic and release counters
 * before and after, and turns the differences into wall, wire, latency and held milliseconds. One
 * row per chain and timer then prints the per-column medians. A failed chain ends that timer's
 * runs and makes the result false, but the rows already gathered still print and the window is
 * disconnected and unloaded.
 */
#include "bench/Wandler.h"

#include "bench/Fensterlauf.h"
#include "bench/Messhilfen.h"
#include "sim/DeviceSim.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bench {

namespace {

// Figures for one chain call, all derived from counter differences across that call.
struct WandlerMessung {
    double wandMs = 0;
    double leitungMs = 0;
    double latenzMs = 0;
    double gehaltenMs = 0; // what the converter adds: its timer after each reply's last byte
    double buendel = 0;    // bursts passed on (at 1 ms and 9600 baud nearly every byte on its own)
};

} // namespace

bool missWandler(const Fenstereintrag& eintrag, const Einstellung& e, TempFolder& ordner)
{
    bool ok = true;
    for (const int timerMs : {16, 1}) {
        std::unique_ptr<Fensterbedienung> b = eintrag.mache();
        DeviceSim& sim = b->sim();
        // Set before the window is loaded and connected, so every byte of the run passes the
        // converter model.
        sim.setWandlerMs(timerMs);
        ladeFenster(*b, e, ordner);
        const auto kette = [&](const std::function<bool()>& lauf, WandlerMessung& m) {
            const DeviceSim::Verkehr v0 = sim.verkehr();
            const qint64 f0 = sim.wandlerFreigaben();
            QElapsedTimer uhr;
            uhr.start();
            const bool gut = lauf();
            m.wandMs = uhr.nsecsElapsed() / 1.0e6;
            const DeviceSim::Verkehr v1 = sim.verkehr();
            // Bytes in both directions times the per-byte spacing: 200 bytes at abstandUs 1000
            // give 200 ms.
            m.leitungMs = double(v1.empfangen - v0.empfangen + v1.gesendet - v0.gesendet) * e.abstandUs / 1000.0;
            m.latenzMs = double(v1.antworten - v0.antworten) * e.latenzMs;
            // Every reply is held one full timer period: 10 replies at 16 ms give 160 ms.
            m.gehaltenMs = double(v1.antworten - v0.antworten) * timerMs;
            m.buendel = double(sim.wandlerFreigaben() - f0);
            return gut;
        };
        std::vector<WandlerMessung> hoch, runter;
        bool gut = verbindeGetaktet(*b, e, eintrag.name);
        // The runs stop at the first failure, because gut stays false.
        for (int lauf = 1; gut && lauf <= e.laeufe; ++lauf) {
            WandlerMessung mh, mr;
            gut = kette([&] { return b->hochladen(); }, mh);
            if (!gut) {
                meldeFehlschlag(eintrag.name, "upload");
                break;
            }
            hoch.push_back(mh);
            // Prepared outside the timed lambda, so the preparation is not counted in the
            // download's wall time.
            bereiteDownloadVor(*b, ordner);
            gut = kette(
                [&] {
                    b->knopf(Knopf::Download)->click();
                    return downloadGelungen(*b, eintrag.name);
                },
                mr);
            // A failed download is not kept; the loop then ends because gut is false.
            if (gut)
                runter.push_back(mr);
        }
        if (!gut) {
            std::fprintf(stderr, "%s through a %d ms converter: a chain failed\n", eintrag.name.c_str(), timerMs);
            ok = false;
        }
        for (const auto& [name, laeufe] : {std::pair{"upload", &hoch}, std::pair{"download", &runter}}) {
            // Skipped when no run succeeded, so no median is taken over an empty list.
            if (laeufe->empty())
                continue;
            // The member pointer selects one column, and each column's median is taken on its own,
            // so one row's figures can come from different runs.
            const auto mitte = [&](double WandlerMessung::*feld) {
                std::vector<double> v;
                for (const WandlerMessung& m : *laeufe)
                    v.push_back(m.*feld);
                return median(v);
            };
            std::printf("%-22s %-8s %8d %9.1f %9.1f %9.1f %9.1f %7.0f\n", eintrag.name.c_str(), name, timerMs,
                        mitte(&WandlerMessung::wandMs), mitte(&WandlerMessung::leitungMs),
                        mitte(&WandlerMessung::latenzMs), mitte(&WandlerMessung::gehaltenMs),
                        mitte(&WandlerMessung::buendel));
        }
        std::fflush(stdout);
        // Disconnects only when the window has that button.
        if (QPushButton* trennen = b->knopf(Knopf::Trennen))
            trennen->click();
        b->entladen();
    }
    return ok;
}

} // namespace bench
