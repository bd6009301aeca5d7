#pragma once
// Every limit of the benchmark's gates, the pace and latency the time limits
// were set at, and how long a run of fewer windows goes on. docs/BENCHMARK.md
// says how each was set.
#include <cstring>

namespace bench {

// The time limits lie at least 30 % above the worst of the quiet runs they
// were set from: 45 runs of the command as the README types it, 40 offscreen
// and 5 under Xvfb (docs/BENCHMARK.md gives the figures).
constexpr double ZielEigenanteilMs = 0.13; // median of the rows' own shares
constexpr double ZielBodenFaktor = 4.5;    // median of the rows' CPU per byte over the floor's
constexpr double MalabstandMs = 80.0;      // the status view paints at most once this often, plus two
constexpr double ZielWarteCpuMs = 5.0;
constexpr double ZielFlutAnteil = 0.25;
constexpr long ZielHwmKb = 80 * 1024;
constexpr double ZielAnzeigeFaktor = 2.0;  // a showing at 40,000 characters over one at 1,000
constexpr int RundlaufRunden = 100;        // round trips measured after each chain
// The own share of a run in round trips measured right after it (a host on
// which a round trip through a pseudo-terminal costs more bills the tool's
// system calls in a gap more too), per chain: in an upload's gap the tool
// takes a reply and asks for the next, in a download's it builds and writes
// the next record after an acknowledgement of one byte, more work and
// hardly any bytes. The median over every judged run of every row of the
// chain, whatever the number of windows.
constexpr double ZielEigenRundlaeufeUpload = 1.0;
constexpr double ZielEigenRundlaeufeDownload = 1.8;
inline double eigenRundlaeufeZiel(const char* kette)
{
    return std::strcmp(kette, "upload") == 0 ? ZielEigenRundlaeufeUpload : ZielEigenRundlaeufeDownload;
}
// A chain whose own share does not follow the round trip, judged in
// milliseconds when its window runs alone. The power switch V1's upload has
// two gaps, after the identity and after the date, where the tool sets the
// window's labels: work at the CPU's pace. Over ten runs whose round trip
// moved from 76 to 154 us its own share moved from 0.87 to 0.40 round trips,
// and in milliseconds only by its gaps' sampling (0.058 to 0.079 ms). Set
// 36 % above the worst of 50 quiet runs of `--fenster powerswitch_v1`
// (0.070 ms; docs/BENCHMARK.md, "The power switch V1 alone").
struct AlleinZiel {
    const char* fenster;
    const char* kette;
    double eigenanteilMs;
};
constexpr AlleinZiel AlleinZiele[] = {
    {"powerswitch_v1", "upload", 0.095},
};
// Sleeps of the tool's thread beyond one per received byte (see weckerGrenze).
// Counted by kind (--arten) over every latency from 0 to 100 ms and every
// pace from 260 to 4160 us a byte: beyond its bytes a frame costs at most two
// (the look for leftover bytes, the end of the wait, the loop's wake for a
// late reply), a showing of the status view 7 to 13 (its paint hands fills
// of more than about a hundred rows to Qt's thread pool in parts and waits
// for them), the rest of a 50 ms beat four. A poll of 1 ms adds one a
// millisecond, hundreds a chain.
constexpr double WeckerProFrame = 2.0;
constexpr double WeckerProTakt = 4.0;
constexpr double WeckerProZeigen = 10.0;
// The passes of the event loop (see passGrenze).
constexpr double PaesseProFrame = 1.0;
constexpr double PaesseProTakt = 3.0;

// The pace and latency the time limits were set at.
constexpr int StandardLatenzMs = 2;
constexpr int StandardAbstandUs = 1040;
constexpr int StandardLaeufe = 5;

// What the options take: the latencies and paces the count gates' limits
// were checked at (docs/BENCHMARK.md, "The count gates at every latency and
// pace"), and at least one run. An unpaced line (0 us a byte) has no wire
// time to set the wall time against, and its reader's floor is that of a
// flood, not of a line: it is refused.
constexpr int LaeufeMin = 1;
constexpr int LaeufeMax = 1000;
constexpr int LatenzMinMs = 0;
constexpr int LatenzMaxMs = 100;
constexpr int AbstandMinUs = 260;
constexpr int AbstandMaxUs = 4160;

// In a run of fewer windows, a chain with gaps runs again until its runs
// hold this many, up to TeilmengeLaeufeFaktor times the runs asked for: the
// power switch's upload (two a run) 150 times, every other window (its
// upload has 41 to 47 a run) seven or eight times.
constexpr int LueckenZiel = 300;
constexpr int TeilmengeLaeufeFaktor = 30;

} // namespace bench
