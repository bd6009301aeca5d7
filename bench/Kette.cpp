/*
 * Measures one chain of a window against its simulated device and prints it as a line of the runs'
 * table. miss takes a snapshot of the thread's sleeps, the device's traffic, the program's CPU
 * time and the paint count, and counts the event loop's wakes over a connection held only for the
 * chain. It then runs the chain and takes the differences. The gaps come from the device's frame
 * log, which miss empties first. The CPU figures leave out the simulators' threads. zeile and
 * bytesZeile turn a Messung and an Ergebnis into text.
 */
#include "bench/Kette.h"

#include "sim/DeviceSim.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QList>

#include <cstdio>
#include <map>
#include <utility>

namespace bench {

Malzaehler g_malzaehler;
std::vector<std::unique_ptr<Fensterbedienung>> g_bedienungen;

double programmCpuMs()
{
    double sims = 0;
    // Sums the devices of every loaded window, not only the one being measured.
    for (const auto& b : g_bedienungen)
        sims += b->sim().cpuMs();
    return plat::processCpuMs() - sims;
}

double cpuVon(const std::function<void()>& warten)
{
    const double cpu0 = programmCpuMs();
    warten();
    return programmCpuMs() - cpu0;
}

Messung miss(DeviceSim& sim, int abstandUs, int latenzMs, const std::function<void()>& kette)
{
    const bool arten = g_artenZaehlen;
    // Empties the log first, so the frames read afterwards are this chain's alone.
    sim.leereLog();
    const long wecker0 = weckerDesThreads();
    const DeviceSim::Verkehr v0 = sim.verkehr();
    const double cpu0 = programmCpuMs();
    const int malen0 = g_malzaehler.n;
    int paesse = 0;
    // The lambda holds paesse by reference on this stack frame, so the connection is cut before
    // the counts are read and before miss returns.
    const QMetaObject::Connection pass = QObject::connect(QAbstractEventDispatcher::instance(),
                                                          &QAbstractEventDispatcher::awake, [&paesse] { ++paesse; });
    QElapsedTimer uhr;
    uhr.start();
    if (arten)
        g_arten.beginne();
    kette();
    Messung m;
    if (arten)
        m.arten = g_arten.ende();
    QObject::disconnect(pass);
    m.malen = g_malzaehler.n - malen0;
    m.paesse = paesse;
    m.wecker = weckerDesThreads() - wecker0;
    m.wandMs = uhr.nsecsElapsed() / 1.0e6;
    m.cpuMs = programmCpuMs() - cpu0;
    const DeviceSim::Verkehr v1 = sim.verkehr();
    m.bytes = int(v1.empfangen - v0.empfangen + v1.gesendet - v0.gesendet);
    m.geraetBytes = int(v1.gesendet - v0.gesendet);
    // 50 bytes at 1040 us a byte give 52 ms of wire time; latenzMs is the device's answers times
    // the latency, so 10 answers at 2 ms give 20 ms.
    m.leitungMs = double(m.bytes) * abstandUs / 1000.0;
    m.latenzMs = double(v1.antworten - v0.antworten) * latenzMs;
    const QList<DeviceSim::Frame> frames = sim.frames();
    m.frames = int(frames.size());
    for (const DeviceSim::Frame& f : frames) {
        // The expected counts come from the log itself: the frames' own bytes and the sizes of the
        // answers the device chose, set against bytes and geraetBytes by bytesStimmen.
        m.sollEmpfangen += int(f.bytes.size());
        m.sollGesendet += f.antwortBytes;
    }
    std::vector<double> reaktion;
    // A gap runs from the end of one answer to the reading of the next frame, in microseconds in
    // the log. A frame whose answer has no end time (antwortEndeUs 0) starts no gap, so n frames
    // give at most n - 1 gaps.
    for (int i = 1; i < frames.size(); ++i)
        if (frames[i - 1].antwortEndeUs > 0)
            reaktion.push_back((frames[i].gelesenUs - frames[i - 1].antwortEndeUs) / 1000.0);
    m.luecken = int(reaktion.size());
    for (double r : reaktion)
        m.reaktionSummeMs += r;
    std::sort(reaktion.begin(), reaktion.end());
    if (!reaktion.empty()) {
        // Upper middle for an even count, as in median(): gaps of 1, 2, 3 and 4 ms give 3.
        m.reaktionMedianMs = reaktion[reaktion.size() / 2];
        m.reaktionMaxMs = reaktion.back();
    }
    return m;
}

const char* KopfFormat = "%-22s %-8s %4s %9s %9s %9s %7s %8s %8s %7s %7s %7s %8s %8s %6s %6s %6s %6s %6s %6s %7s\n";

void zeile(const std::string& fenster, const char* kette, int lauf, const Messung& m)
{
    // A run without a floor shows dashes in the floor's two columns.
    char boden[32] = "     -       -";
    if (m.bodenGemessen)
        std::snprintf(boden, sizeof boden, "%7.2f %7ld", m.bodenProByteUs(), m.bodenWecker);
    std::printf("%-22s %-8s %4d %9.1f %9.1f %9.1f %7.3f %8.1f %6.2f %% %7.2f %7.3f %7.3f %8.1f %8.1f %6d %6d %6d %6d %6ld %s\n",
                fenster.c_str(), kette, lauf, m.wandMs, m.leitungMs, m.latenzMs, m.verhaeltnis(), m.cpuMs,
                100.0 * m.cpuAnteil(), m.cpuProByteUs(), m.reaktionMedianMs, m.rundlaufMs, m.reaktionSummeMs,
                m.reaktionMaxMs, m.malen, m.paesse, m.frames, m.geraetBytes, m.wecker, boden);
    // A run whose counts differ from its log is still printed, then flagged on a line of its own.
    if (!m.bytesStimmen())
        std::printf("%-22s %-8s %4d BYTES OFF, left out: %s\n", fenster.c_str(), kette, lauf,
                    m.bytesAbweichung().c_str());
    std::fflush(stdout);
}

std::string Messung::bytesAbweichung() const
{
    if (bytesStimmen())
        return {};
    return "the device received " + std::to_string(bytes - geraetBytes) + " of " + std::to_string(sollEmpfangen)
           + " bytes and sent " + std::to_string(geraetBytes) + " of " + std::to_string(sollGesendet);
}

std::string bytesZeile(const Ergebnis& r)
{
    // Runs are grouped by what their logs carried, ordered by the pair. One group reads "in each
    // of"; several list each count, as "13 + 37 bytes in 4 runs, 13 + 38 bytes in 1 run".
    std::map<std::pair<int, int>, int> je; // (the tool's bytes, the device's) -> runs
    for (const Messung& m : r.laeufe)
        ++je[{m.sollEmpfangen, m.sollGesendet}];
    std::string text;
    for (const auto& [bytes, n] : je)
        text += (text.empty() ? "" : ", ") + std::to_string(bytes.first) + " + " + std::to_string(bytes.second)
                + " bytes in " + (je.size() == 1 ? "each of " : "") + std::to_string(n) + " run" + (n == 1 ? "" : "s");
    if (text.empty())
        text = "no run counted";
    // Runs left out follow the groups, each with how its bytes were off.
    for (const Ergebnis::Ausgelassen& a : r.ausgelassen)
        text += "; LEFT OUT run " + std::to_string(a.lauf) + ": " + a.wie;
    return text;
}

} // namespace bench
