#pragma once
// One chain of a window measured against its simulated device: what it cost
// (wall time, CPU, the gaps before each frame, the event loop's passes, the
// thread's sleeps, the status view's paints), the limits of its count gates,
// and the medians of a window's chain over its runs.
#include "bench/Arten.h"
#include "bench/Grenzen.h"
#include "bench/Messhilfen.h"
#include "platform/Clock.h"
#include "support/Fenstertafel.h"
#include "support/Malzaehler.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DeviceSim;

namespace bench {

struct Messung {
    int bytes = 0; // on the line, both ways
    double wandMs = 0;
    double leitungMs = 0;
    double latenzMs = 0;
    double cpuMs = 0;
    // From the last byte of an answer to the first byte of the next frame:
    // what the tool spends between two exchanges.
    double reaktionMedianMs = 0;
    double reaktionSummeMs = 0;
    double reaktionMaxMs = 0;
    int malen = 0; // paints of the status view
    int paesse = 0; // passes of the event loop
    int frames = 0; // frames the device received
    int geraetBytes = 0; // bytes the device sent, what the tool receives
    // What the chain carries by the device's log: the bytes of the frames it
    // received and of the answers it chose for them (each noted before its
    // first byte went). A run whose counts differ measured something else.
    int sollEmpfangen = 0;
    int sollGesendet = 0;
    int luecken = 0;     // gaps measured: answers followed by another frame
    long wecker = 0;     // times the tool's thread slept and was woken
    // The floor (the first run; with fewer windows every run): the plain
    // reader's CPU time and sleeps for a stream as long.
    bool bodenGemessen = false;
    double bodenCpuMs = 0;
    long bodenWecker = 0;
    // The host's part of every gap: the median round trip of a pseudo-terminal
    // between two plain threads, measured right after a chain with gaps (0
    // after one without).
    double rundlaufMs = 0;
    // With --arten: the passes and sleeps by kind.
    Arten::Tafel arten;
    bool bytesStimmen() const { return bytes - geraetBytes == sollEmpfangen && geraetBytes == sollGesendet; }
    // How the counts differ from what the chain carries ("" when they do not).
    std::string bytesAbweichung() const;
    double verhaeltnis() const { return wandMs / (leitungMs + latenzMs); }
    double cpuAnteil() const { return cpuMs / wandMs; }
    double cpuProByteUs() const { return bytes > 0 ? 1000.0 * cpuMs / bytes : 0.0; }
    double bodenProByteUs() const { return bytes > 0 ? 1000.0 * bodenCpuMs / bytes : 0.0; }
    // The tool's own share of a gap: the median gap less the round trip.
    double eigenanteilMs() const { return reaktionMedianMs - rundlaufMs; }
    // The same in round trips.
    double eigenRundlaeufe() const { return rundlaufMs > 0 ? eigenanteilMs() / rundlaufMs : 0.0; }
    double malGrenze() const { return wandMs / MalabstandMs + 2; }
    double takte() const { return wandMs / plat::Wait::LinienTaktMs; }
    // The showings of the status view the row is allowed for: those it
    // painted, at most what its wall time allows.
    double zeigen() const { return std::min<double>(malen, malGrenze()); }
    // The event loop runs at most once per frame (the end of its wait, when
    // the reply's first byte came in the loop) and three times per beat of
    // the line waits: the windows' turn (a pass on the line, or the loop's
    // first round when the line was quiet) and the status view's showing
    // that the time allows, one per Malabstand, which takes a pass for its
    // timer and one for what it left for the loop (the window's paint, the
    // scroll area's layout, the scroll bar's flash timer) when the loop
    // sleeps meanwhile: 2 x 50 / 80 rounded up. Not once per byte.
    double passGrenze() const { return PaesseProFrame * frames + PaesseProTakt * takte(); }
    // The tool's thread sleeps at most once per byte the device sent, plus
    // WeckerProFrame per frame, WeckerProTakt per beat of the line waits (the
    // beats of the chain's wall time and two more, as for the paints) and
    // WeckerProZeigen per showing beyond a chain's first and last, which
    // those two beats hold: what the chain itself fixes, not a second
    // measurement that can drop.
    double weckerGrenze() const
    {
        return geraetBytes + WeckerProFrame * frames + WeckerProTakt * (takte() + 2)
               + WeckerProZeigen * std::max(0.0, zeigen() - 2);
    }
};

extern Malzaehler g_malzaehler; // paints of the status label

// Every window loaded so far, with its device.
extern std::vector<std::unique_ptr<Fensterbedienung>> g_bedienungen;

// CPU time of this process without the simulators' threads.
double programmCpuMs();
// The CPU time of this process (less the simulators') that warten takes.
double cpuVon(const std::function<void()>& warten);

// Runs the chain and measures it: the device's traffic over the chain, paced
// abstandUs a byte and answered after latenzMs.
Messung miss(DeviceSim& sim, int abstandUs, int latenzMs, const std::function<void()>& kette);

// The heading of the runs' table and a run's line of it.
extern const char* KopfFormat;
void zeile(const std::string& fenster, const char* kette, int lauf, const Messung& m);

// The medians of one window and chain.
struct Ergebnis {
    std::string fenster;
    const char* kette;
    std::vector<Messung> laeufe;   // the runs counted
    struct Ausgelassen {
        int lauf;
        std::string wie; // how its bytes were off
    };
    std::vector<Ausgelassen> ausgelassen; // runs left out
    bool fehlgeschlagen = false;

    double med(double (*f)(const Messung&)) const
    {
        std::vector<double> v;
        for (const Messung& m : laeufe)
            v.push_back(f(m));
        return median(v);
    }
    const Messung* boden() const
    {
        for (const Messung& m : laeufe)
            if (m.bodenGemessen)
                return &m;
        return nullptr;
    }
    double cpuProByteUs() const { return med([](const Messung& m) { return m.cpuProByteUs(); }); }
    // The median of the runs' own shares: each run's gaps less the round trip
    // measured right after them, under the same load.
    double eigenanteilMs() const { return med([](const Messung& m) { return m.eigenanteilMs(); }); }
    double eigenRundlaeufe() const { return med([](const Messung& m) { return m.eigenRundlaeufe(); }); }
    double wecker() const { return med([](const Messung& m) { return double(m.wecker); }); }
    double malen() const { return med([](const Messung& m) { return double(m.malen); }); }
    double malGrenze() const { return med([](const Messung& m) { return m.malGrenze(); }); }
    double paesse() const { return med([](const Messung& m) { return double(m.paesse); }); }
    double passGrenze() const { return med([](const Messung& m) { return m.passGrenze(); }); }
    // What the code decides: the chain ran and the device holds what was
    // sent, no more sleeps than the floor's reader, no more paints than the
    // view's interval allows, no more passes of the event loop than the
    // frames and the line waits' beat call for.
    bool gelaufen() const { return !fehlgeschlagen && !laeufe.empty() && boden(); }
    // A chain of one frame (the power switch's download: one record, its
    // acknowledgement) has no gap, and its CPU per byte is that of the click
    // over a dozen bytes: it is not judged on time, only on what the code
    // decides.
    bool zeitGerichtet() const
    {
        return gelaufen() && std::all_of(laeufe.begin(), laeufe.end(), [](const Messung& m) { return m.luecken > 0; });
    }
    int luecken() const
    {
        int n = 0;
        for (const Messung& m : laeufe)
            n += m.luecken;
        return n;
    }
    double weckerGrenze() const { return med([](const Messung& m) { return m.weckerGrenze(); }); }
    bool weckerGehalten() const { return gelaufen() && wecker() <= weckerGrenze(); }
    bool malenGehalten() const { return gelaufen() && malen() <= malGrenze(); }
    bool paesseGehalten() const { return gelaufen() && paesse() <= passGrenze(); }
};

// What the runs of a row carried, as "13 + 37 bytes in each of 50 runs"
// (the tool's + the device's), and the runs left out.
std::string bytesZeile(const Ergebnis& r);

} // namespace bench
