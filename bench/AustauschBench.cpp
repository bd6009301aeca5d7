// How long the upload and the full download of every device window take
// against its simulated device on a pseudo-terminal that paces its bytes like
// a 9600-baud line in both directions and answers after a set latency.
//
//   bench_austausch [--fenster NAME] [--laeufe N] [--latenz MS] [--abstand US] [--verborgen] [--x11]
//
// --fenster picks one window (its folder name, e.g. fahrtregler4_7); without
// it every window of the table runs, one after the other, and each stays
// loaded until the end, so the peak memory is that of every window opened.
// --verborgen leaves the windows hidden (nothing is painted), to tell the
// painting's share from the exchange's own. --x11 shows the windows on the X
// server DISPLAY names (platform xcb) instead of offscreen.
//
// Prints, per window, chain and run: wall time, the time the bytes need on
// the wire, the device's latencies, wall / (wire + latencies), and the CPU
// time the tool used during the chain (the simulators' threads are not
// counted) with its share of the wall time; the floor: the share of its wall
// time that a plain reader thread (no Qt, no window: poll() then read() on
// the pseudo-terminal's slave) needs to receive from the same simulator a
// stream of as many bytes as the chain put on the line, paced alike,
// measured right after the chain; the tool's share over the floor's; the
// gaps from the last byte of an answer to the first byte of the next frame
// (median, sum, largest); how often the status label was painted; the bytes
// the device sent (what the tool received), how often the tool's thread
// slept and was woken during the chain, and how often the floor's reader
// was (both voluntary context switches). Then the
// CPU time the tool uses while it waits: a reply wait on a silent line that
// runs into its one-second deadline, a one-second Warte, and an upload
// answered by a one-second flood of random bytes. Then the peak resident
// memory (VmHWM) and a summary table of medians per window and chain, with
// the tool's own share of a gap: the median gap less the pseudo-terminal
// round trip measured in the same run (before and after the windows), which
// is all the host adds to a gap and moves with its load.
// Exits with 1 when a chain fails or a target is missed:
//   the tool's own share <= 0.1 ms and CPU <= 3 x the floor for every window
//   and chain (medians over the runs), an idle one-second wait under 5 ms CPU,
//   the flood under 25 % of wall, VmHWM < 80 MB. What a wake costs moves
//   with the host (a virtual machine's load above all), so the CPU target is
//   the floor measured in the same run, not a fixed share. The ratio wall /
//   (wire + latencies) is printed, not enforced: its room is a few round
//   trips, so it follows the host's load. Exits with 2 when it cannot run at
//   all (no X server for --x11, no window of that name).
#include "app/core/System.h"
#include "devices/exchange/DeviceLink.h"
#include "devices/chassis/Geraetefenster.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "support/Fenstertafel.h"
#include "support/Malzaehler.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double ZielEigenanteilMs = 0.1;
constexpr double ZielBodenFaktor = 3.0; // the tool's CPU share at most this many times the floor's
constexpr double ZielWarteCpuMs = 5.0;
constexpr double ZielFlutAnteil = 0.25;
constexpr long ZielHwmKb = 80 * 1024;
constexpr int RundlaufRunden = 100; // round trips measured after each chain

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
    int geraetBytes = 0; // bytes the device sent, what the tool receives
    long wecker = 0;     // times the tool's thread slept and was woken
    long bodenWecker = 0;
    // The floor: the plain reader's CPU and wall time for a stream as long.
    double bodenCpuMs = 0;
    double bodenWandMs = 0;
    bool bodenGemessen = false;
    // The host's part of every gap: the median round trip of a pseudo-terminal
    // between two plain threads, measured right after the floor.
    double rundlaufMs = 0;
    double verhaeltnis() const { return wandMs / (leitungMs + latenzMs); }
    double cpuAnteil() const { return cpuMs / wandMs; }
    double bodenAnteil() const { return bodenWandMs > 0 ? bodenCpuMs / bodenWandMs : 0.0; }
    // The tool's share of its wall time over the floor's.
    double ueberBoden() const { return bodenAnteil() > 0 ? cpuAnteil() / bodenAnteil() : 0.0; }
    // The tool's own share of a gap: the median gap less the round trip.
    double eigenanteilMs() const { return reaktionMedianMs - rundlaufMs; }
};

Malzaehler g_malzaehler; // paints of the status label

// Every window loaded so far, with its device.
std::vector<std::unique_ptr<Fensterbedienung>> g_bedienungen;

// CPU time of this process without the simulators' threads.
double programmCpuMs()
{
    double sims = 0;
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

long weckerDesThreads()
{
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_nvcsw;
}

Messung miss(DeviceSim& sim, int abstandUs, int latenzMs, const std::function<void()>& kette)
{
    sim.leereLog();
    const long wecker0 = weckerDesThreads();
    const DeviceSim::Verkehr v0 = sim.verkehr();
    const double cpu0 = programmCpuMs();
    const int malen0 = g_malzaehler.n;
    QElapsedTimer uhr;
    uhr.start();
    kette();
    Messung m;
    m.malen = g_malzaehler.n - malen0;
    m.wecker = weckerDesThreads() - wecker0;
    m.wandMs = uhr.nsecsElapsed() / 1.0e6;
    m.cpuMs = programmCpuMs() - cpu0;
    const DeviceSim::Verkehr v1 = sim.verkehr();
    m.bytes = int(v1.empfangen - v0.empfangen + v1.gesendet - v0.gesendet);
    m.geraetBytes = int(v1.gesendet - v0.gesendet);
    m.leitungMs = double(m.bytes) * abstandUs / 1000.0;
    m.latenzMs = double(v1.antworten - v0.antworten) * latenzMs;
    const QList<DeviceSim::Frame> frames = sim.frames();
    std::vector<double> reaktion;
    for (int i = 1; i < frames.size(); ++i)
        if (frames[i - 1].antwortEndeUs > 0)
            reaktion.push_back((frames[i].gelesenUs - frames[i - 1].antwortEndeUs) / 1000.0);
    for (double r : reaktion)
        m.reaktionSummeMs += r;
    std::sort(reaktion.begin(), reaktion.end());
    if (!reaktion.empty()) {
        m.reaktionMedianMs = reaktion[reaktion.size() / 2];
        m.reaktionMaxMs = reaktion.back();
    }
    return m;
}

// What one exchange costs the machine without the tool: a byte from one
// thread through a pseudo-terminal to another and a frame back, two
// wake-ups. Its median is part of every gap; on a virtual machine it moves
// with the host's load, so it is measured right after each chain.
double ptyRundlaufUs(int runden)
{
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return -1;
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    std::thread gegenueber([slave, runden] {
        char b[64];
        for (int i = 0; i < runden; ++i) {
            pollfd p{slave, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0 || ::read(slave, b, sizeof b) <= 0
                || ::write(slave, "\x02K\x01\x02\x03", 5) != 5)
                return;
        }
    });
    std::vector<double> zeiten;
    char b[64];
    for (int i = 0; i < runden; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto t0 = std::chrono::steady_clock::now();
        if (::write(master, "\x06", 1) != 1)
            break;
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            break;
        zeiten.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        (void)::read(master, b, sizeof b);
    }
    gegenueber.join();
    ::close(master);
    ::close(slave);
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten.empty() ? -1 : zeiten[zeiten.size() / 2];
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1.0e6;
}

// The floor of a chain: what receiving a byte-paced stream as long as the
// chain's traffic costs the machine without the tool. A plain thread (no Qt,
// no window) opens the slave of the chain's pseudo-terminal a second time,
// has the same simulator send as many bytes as the chain put on the line
// (both ways), paced as in the chain, and waits in poll() for each, reading
// it as it comes: one wake a byte, what a wake costs on this host now. The
// tool's thread blocks in join() meanwhile, so its open port reads nothing.
void missBoden(DeviceSim& sim, int bytes, Messung& m)
{
    bool ok = true;
    std::thread leser([&] {
        const int fd = ::open(sim.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            ok = false;
            return;
        }
        const double cpu0 = threadCpuMs();
        const long wecker0 = weckerDesThreads();
        const auto t0 = std::chrono::steady_clock::now();
        sim.sendeUngefragt(DeviceSim::Antwort(QByteArray(bytes, '\x55')));
        char puffer[4096];
        for (int offen = bytes; offen > 0;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) {
                ok = false;
                break;
            }
            const ssize_t n = ::read(fd, puffer, sizeof puffer);
            if (n > 0) {
                offen -= int(n);
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                ok = false;
                break;
            }
        }
        m.bodenWandMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        m.bodenCpuMs = threadCpuMs() - cpu0;
        m.bodenWecker = weckerDesThreads() - wecker0;
        ::close(fd);
    });
    leser.join();
    m.bodenGemessen = ok && m.bodenWandMs > 0;
}

long vmHwmKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// "lo .. hi unit (median m unit)" of the values, each times faktor.
std::string spanne(const std::vector<double>& v, double faktor, int stellen, const char* einheit)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.*f .. %.*f %s (median %.*f %s)", stellen,
                  faktor * *std::min_element(v.begin(), v.end()), stellen,
                  faktor * *std::max_element(v.begin(), v.end()), einheit, stellen, faktor * median(v), einheit);
    return text;
}

const char* KopfFormat = "%-22s %-8s %4s %9s %9s %9s %7s %8s %8s %7s %7s %7s %7s %8s %8s %6s %6s %6s %6s\n";

void zeile(const std::string& fenster, const char* kette, int lauf, const Messung& m)
{
    std::printf("%-22s %-8s %4d %9.1f %9.1f %9.1f %7.3f %8.1f %6.2f %% %5.2f %% %7.2f %7.3f %7.3f %8.1f %8.1f %6d %6d %6ld %6ld\n",
                fenster.c_str(), kette, lauf, m.wandMs, m.leitungMs, m.latenzMs, m.verhaeltnis(), m.cpuMs,
                100.0 * m.cpuAnteil(), 100.0 * m.bodenAnteil(), m.ueberBoden(), m.reaktionMedianMs, m.rundlaufMs,
                m.reaktionSummeMs, m.reaktionMaxMs, m.malen, m.geraetBytes, m.wecker, m.bodenWecker);
    std::fflush(stdout);
}

// The medians of one window and chain.
struct Ergebnis {
    std::string fenster;
    const char* kette;
    std::vector<Messung> laeufe;
    bool fehlgeschlagen = false;

    double med(double (*f)(const Messung&)) const
    {
        std::vector<double> v;
        for (const Messung& m : laeufe)
            v.push_back(f(m));
        return median(v);
    }
    double verhaeltnis() const { return med([](const Messung& m) { return m.verhaeltnis(); }); }
    double cpuAnteil() const { return med([](const Messung& m) { return m.cpuAnteil(); }); }
    double bodenAnteil() const { return med([](const Messung& m) { return m.bodenAnteil(); }); }
    // The median of the runs' ratios: each run's floor was measured right
    // after its chain, under the same load.
    double ueberBoden() const { return med([](const Messung& m) { return m.ueberBoden(); }); }
    bool bodenGemessen() const
    {
        return std::all_of(laeufe.begin(), laeufe.end(), [](const Messung& m) { return m.bodenGemessen; });
    }
    double lueckeMs() const { return med([](const Messung& m) { return m.reaktionMedianMs; }); }
    double rundlaufMs() const { return med([](const Messung& m) { return m.rundlaufMs; }); }
    // The median of the runs' own shares: each run's gaps less the round trip
    // measured right after them, under the same load.
    double eigenanteilMs() const { return med([](const Messung& m) { return m.eigenanteilMs(); }); }
    bool erfuellt() const
    {
        return !fehlgeschlagen && !laeufe.empty() && bodenGemessen() && eigenanteilMs() <= ZielEigenanteilMs
               && ueberBoden() <= ZielBodenFaktor;
    }
};

struct Einstellung {
    int latenzMs = 2;
    int laeufe = 5;
    int abstandUs = 1040;
    bool gezeigt = true;
};

// Loads the window of the row, connects, paces its device and runs the upload
// and the full download. The window stays loaded (its port closed).
void missFenster(const Fenstereintrag& eintrag, const Einstellung& e, TempFolder& ordner,
                 std::vector<Ergebnis>& ergebnisse)
{
    g_bedienungen.push_back(eintrag.mache());
    Fensterbedienung& b = *g_bedienungen.back();
    const Fensterangaben& a = b.angaben();
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\n" + a.iniSchluessel.toLatin1() + "=7\r\n");
    scripted().clear();

    ergebnisse.push_back({eintrag.name, "upload", {}});
    ergebnisse.push_back({eintrag.name, "download", {}});
    Ergebnis& hoch = ergebnisse[ergebnisse.size() - 2];
    Ergebnis& runter = ergebnisse.back();

    Geraetefenster* w = b.fenster();
    if (e.gezeigt)
        w->show();
    if (Statusanzeige* l = w->Statuslabel())
        l->viewport()->installEventFilter(&g_malzaehler);
    if (!b.verbinden()) {
        std::fprintf(stderr, "%s: cannot connect: %s\n", eintrag.name.c_str(),
                     qPrintable(scripted().texts().join(QStringLiteral(" | "))));
        hoch.fehlgeschlagen = runter.fehlgeschlagen = true;
        return;
    }
    DeviceSim& sim = b.sim();
    sim.setByteAbstandUs(e.abstandUs);
    sim.setEmpfangsAbstandUs(e.abstandUs);
    sim.setLatenzMs(e.latenzMs);

    for (int lauf = 1; lauf <= e.laeufe; ++lauf) {
        bool ok = false;
        Messung mh = miss(sim, e.abstandUs, e.latenzMs, [&] { ok = b.hochladen(); });
        if (!ok) {
            std::fprintf(stderr, "%s: upload failed: %s\n", eintrag.name.c_str(),
                         qPrintable(scripted().texts().join(QStringLiteral(" | "))));
            hoch.fehlgeschlagen = runter.fehlgeschlagen = true;
            break;
        }
        missBoden(sim, mh.bytes, mh);
        mh.rundlaufMs = ptyRundlaufUs(RundlaufRunden) / 1000.0;
        zeile(eintrag.name, "upload", lauf, mh);
        if (lauf == 1 && w->Statuslabel())
            std::printf("%-22s status window after the upload: %d characters\n", eintrag.name.c_str(),
                        int(w->Statuslabel()->text().size()));
        hoch.laeufe.push_back(mh);

        if (a.vollerDownload)
            a.vollerDownload(w, ordner);
        scripted().clear();
        Messung mr = miss(sim, e.abstandUs, e.latenzMs, [&] { b.knopf(Knopf::Download)->click(); });
        QString warum;
        const bool voll = !a.downloadVollstaendig || a.downloadVollstaendig(sim.frames(), warum);
        if (!scripted().texts().isEmpty() || !voll) {
            std::fprintf(stderr, "%s: download failed (%s): %s\n", eintrag.name.c_str(), qPrintable(warum),
                         qPrintable(scripted().texts().join(QStringLiteral(" | "))));
            runter.fehlgeschlagen = true;
            break;
        }
        missBoden(sim, mr.bytes, mr);
        mr.rundlaufMs = ptyRundlaufUs(RundlaufRunden) / 1000.0;
        zeile(eintrag.name, "download", lauf, mr);
        runter.laeufe.push_back(mr);
    }
    if (Statusanzeige* l = w->Statuslabel())
        std::printf("%-22s status window after the last download: %d characters\n", eintrag.name.c_str(),
                    int(l->text().size()));
    if (QPushButton* trennen = b.knopf(Knopf::Trennen))
        trennen->click();
}

struct Warten {
    bool gemessen = false;
    double antwortwartenCpuMs = 0;
    bool fristErreicht = false;
    double warteCpuMs = 0;
    bool flutGemessen = false;
    double flutWandMs = 0;
    double flutCpuMs = 0;
    bool flutAbgewiesen = false;
    std::string fenster;
};

// What waiting costs, on the window of b (connected again for it): a reply
// wait on a silent line, a one-second Warte, and an upload whose identity
// query the device answers with a one-second flood of random bytes, as fast
// as the line takes them.
Warten missWarten(Fensterbedienung& b, const std::string& name)
{
    Warten r;
    r.fenster = name;
    if (!b.verbinden()) {
        std::fprintf(stderr, "%s: cannot connect for the waits\n", name.c_str());
        return r;
    }
    Geraetefenster* w = b.fenster();
    DeviceLink& link = w->Link();
    Warte(100); // the window's pending paints after the chains
    link.EingangLeeren();
    Austausch a;
    r.antwortwartenCpuMs = cpuVon([&] { a = link.Empfangsschleife({}, {}, 12); });
    r.fristErreicht = a.fristAbgelaufen && !a.komplett;
    r.warteCpuMs = cpuVon([] { Warte(1000); });
    r.gemessen = true;

    Geraetemodell& modell = b.modell();
    const QByteArray kennungsfrage = modell.abfrage('V');
    modell.setAntwort('V', DeviceSim::Antwort::zufallsflut(1000, 32));
    b.sim().leereLog();
    scripted().clear();
    QElapsedTimer uhr;
    uhr.start();
    bool beantwortet = false;
    r.flutCpuMs = cpuVon([&] {
        b.knopf(Knopf::Upload)->click();
        beantwortet = plat::waitFor(
            [&] {
                for (const DeviceSim::Frame& f : b.sim().frames())
                    if (f.bytes == kennungsfrage && f.antwortEndeUs > 0)
                        return true;
                return false;
            },
            10000);
    });
    r.flutWandMs = uhr.nsecsElapsed() / 1.0e6;
    r.flutGemessen = beantwortet;
    r.flutAbgewiesen = !scripted().texts().isEmpty();
    modell.keinFehler('V');
    scripted().clear();
    return r;
}

} // namespace



// ---- A USB-to-serial converter, modelled -------------------------------------------
//
// --wandler adds, at the end, the 4_7 window's upload and full download with
// a model of a USB-to-serial converter between the device and the tool: the
// simulator holds each reply until N ms after its last byte, as a converter's
// driver does with its latency timer at 16 ms (the default) or at 1 ms (low
// latency, what the serial control asks for when it opens a port). The same
// pacing, latency and runs as the rows above; a row per chain and timer with
// the medians: wall time, wire, device latencies, the converter's timer after
// each reply, and the bursts it passed on. The figures are a model of the
// converter, not a measurement of hardware, and carry no target; a chain that
// fails makes the exit code 1.
struct WandlerMessung {
    double wandMs = 0;
    double leitungMs = 0;
    double latenzMs = 0;
    double gehaltenMs = 0; // what the converter adds: its timer after each reply's last byte
    double buendel = 0;    // bursts passed on (at 1 ms and 9600 baud nearly every byte on its own)
};

bool missWandler(const Einstellung& e, TempFolder& ordner)
{
    std::printf("\nUSB-to-serial converter, MODELLED (the simulator holds each reply until N ms after its last "
                "byte; not a measurement of hardware): fahrtregler4_7, medians over %d runs\n",
                e.laeufe);
    std::printf("%-22s %-8s %8s %9s %9s %9s %9s %7s\n", "window", "chain", "timer ms", "wall ms", "wire ms",
                "lat ms", "held ms", "bursts");
    bool ok = true;
    for (const int timerMs : {16, 1}) {
        std::unique_ptr<Fensterbedienung> b = bedienungFuer("fahrtregler4_7");
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"),
                     "[COMPORT]\r\n" + b->angaben().iniSchluessel.toLatin1() + "=7\r\n");
        scripted().clear();
        Geraetefenster* w = b->fenster();
        if (e.gezeigt)
            w->show();
        DeviceSim& sim = b->sim();
        sim.setByteAbstandUs(e.abstandUs);
        sim.setEmpfangsAbstandUs(e.abstandUs);
        sim.setLatenzMs(e.latenzMs);
        sim.setWandlerMs(timerMs);
        const auto kette = [&](const std::function<bool()>& lauf, WandlerMessung& m) {
            const DeviceSim::Verkehr v0 = sim.verkehr();
            const qint64 f0 = sim.wandlerFreigaben();
            QElapsedTimer uhr;
            uhr.start();
            const bool gut = lauf();
            m.wandMs = uhr.nsecsElapsed() / 1.0e6;
            const DeviceSim::Verkehr v1 = sim.verkehr();
            m.leitungMs = double(v1.empfangen - v0.empfangen + v1.gesendet - v0.gesendet) * e.abstandUs / 1000.0;
            m.latenzMs = double(v1.antworten - v0.antworten) * e.latenzMs;
            m.gehaltenMs = double(v1.antworten - v0.antworten) * timerMs;
            m.buendel = double(sim.wandlerFreigaben() - f0);
            return gut;
        };
        std::vector<WandlerMessung> hoch, runter;
        bool gut = b->verbinden();
        for (int lauf = 1; gut && lauf <= e.laeufe; ++lauf) {
            WandlerMessung mh, mr;
            gut = kette([&] { return b->hochladen(); }, mh);
            if (!gut)
                break;
            hoch.push_back(mh);
            b->angaben().vollerDownload(w, ordner);
            scripted().clear();
            sim.leereLog();
            QString warum;
            gut = kette(
                [&] {
                    b->knopf(Knopf::Download)->click();
                    return scripted().texts().isEmpty() && b->angaben().downloadVollstaendig(sim.frames(), warum);
                },
                mr);
            if (gut)
                runter.push_back(mr);
        }
        if (!gut) {
            std::fprintf(stderr, "fahrtregler4_7 through a %d ms converter: a chain failed: %s\n", timerMs,
                         qPrintable(scripted().texts().join(QStringLiteral(" | "))));
            ok = false;
        }
        for (const auto& [name, laeufe] : {std::pair{"upload", &hoch}, std::pair{"download", &runter}}) {
            if (laeufe->empty())
                continue;
            const auto mitte = [&](double WandlerMessung::*feld) {
                std::vector<double> v;
                for (const WandlerMessung& m : *laeufe)
                    v.push_back(m.*feld);
                return median(v);
            };
            std::printf("%-22s %-8s %8d %9.1f %9.1f %9.1f %9.1f %7.0f\n", "fahrtregler4_7", name, timerMs,
                        mitte(&WandlerMessung::wandMs), mitte(&WandlerMessung::leitungMs),
                        mitte(&WandlerMessung::latenzMs), mitte(&WandlerMessung::gehaltenMs),
                        mitte(&WandlerMessung::buendel));
        }
        std::fflush(stdout);
        if (QPushButton* trennen = b->knopf(Knopf::Trennen))
            trennen->click();
        b->entladen();
    }
    return ok;
}

int main(int argc, char** argv)
{
    Einstellung e;
    bool x11 = false;
    bool wandler = false;
    std::string nurFenster;
    for (int i = 1; i < argc; ++i) {
        const bool wert = i + 1 < argc;
        if (!std::strcmp(argv[i], "--verborgen"))
            e.gezeigt = false;
        else if (!std::strcmp(argv[i], "--x11"))
            x11 = true;
        else if (!std::strcmp(argv[i], "--wandler"))
            wandler = true;
        else if (wert && !std::strcmp(argv[i], "--fenster"))
            nurFenster = argv[++i];
        else if (wert && !std::strcmp(argv[i], "--latenz"))
            e.latenzMs = std::atoi(argv[++i]);
        else if (wert && !std::strcmp(argv[i], "--laeufe"))
            e.laeufe = std::max(1, std::atoi(argv[++i]));
        else if (wert && !std::strcmp(argv[i], "--abstand"))
            e.abstandUs = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr,
                         "usage: %s [--fenster NAME] [--laeufe N] [--latenz MS] [--abstand US] [--verborgen] "
                         "[--x11] [--wandler]\n",
                         argv[0]);
            return 2;
        }
    }
    if (x11) {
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
        if (nurFenster.empty() || f.name == nurFenster)
            auswahl.push_back(&f);
    if (auswahl.empty()) {
        std::fprintf(stderr, "no device window %s; the table has:", nurFenster.c_str());
        for (const std::string& n : fensternamen())
            std::fprintf(stderr, " %s", n.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    plat::richteOberflaecheEin();
    plat::setDialogService(&scripted());

    TempFolder ordner;
    ordner.useAsProgramFolder();

    std::printf("9600 baud pacing %d us per byte both ways, device latency %d ms, %d runs, platform %s, "
                "windows %s, %d of %d device windows\n",
                e.abstandUs, e.latenzMs, e.laeufe, qPrintable(QApplication::platformName()),
                e.gezeigt ? "shown" : "hidden", int(auswahl.size()), int(fenstertafel().size()));
    std::printf(KopfFormat, "window", "chain", "run", "wall ms", "wire ms", "lat ms", "ratio", "cpu ms", "cpu/wall",
                "floor", "x floor", "gap ms", "rtt ms", "gaps ms", "max gap", "paints", "recv", "wakes", "fwakes");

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

    std::printf("\nsummary (medians over %d runs)\n", e.laeufe);
    std::printf("%-22s %-8s %9s %9s %9s %7s %8s %7s %7s %7s %7s %7s  %s\n", "window", "chain", "wall ms", "wire ms",
                "lat ms", "ratio", "cpu/wall", "floor", "x floor", "gap ms", "rtt ms", "own ms", "target");
    bool ziele = true;
    std::vector<double> boeden;
    std::vector<double> rundlaeufe;
    for (const Ergebnis& r : ergebnisse) {
        const bool ok = r.erfuellt();
        ziele = ziele && ok;
        if (r.laeufe.empty()) {
            std::printf("%-22s %-8s %9s %9s %9s %7s %8s %7s %7s %7s %7s %7s  FAILED\n", r.fenster.c_str(), r.kette,
                        "-", "-", "-", "-", "-", "-", "-", "-", "-", "-");
            continue;
        }
        boeden.push_back(r.bodenAnteil());
        rundlaeufe.push_back(r.rundlaufMs());
        std::printf("%-22s %-8s %9.1f %9.1f %9.1f %7.3f %6.2f %% %5.2f %% %7.2f %7.3f %7.3f %7.3f  %s\n", r.fenster.c_str(),
                    r.kette, r.med([](const Messung& m) { return m.wandMs; }),
                    r.med([](const Messung& m) { return m.leitungMs; }),
                    r.med([](const Messung& m) { return m.latenzMs; }), r.verhaeltnis(), 100.0 * r.cpuAnteil(),
                    100.0 * r.bodenAnteil(), r.ueberBoden(), r.lueckeMs(), r.rundlaufMs(), r.eigenanteilMs(),
                    ok                     ? "met"
                    : r.fehlgeschlagen     ? "FAILED"
                    : !r.bodenGemessen()   ? "NO FLOOR"
                                           : "MISSED");
    }
    if (!rundlaeufe.empty())
        std::printf("\nrtt: the round trip of a pseudo-terminal between two plain threads (part of every gap), "
                    "measured right after each chain's floor: %s; own ms = the median over the runs of each run's "
                    "gap less its round trip\n",
                    spanne(rundlaeufe, 1000.0, 0, "us").c_str());
    if (!boeden.empty())
        std::printf("floor: a plain reader thread (poll, then read, on the slave; no Qt) receiving from the same "
                    "simulator a paced stream as long as each chain's traffic: %s of wall; x floor = cpu/wall over "
                    "it, median of the runs\n",
                    spanne(boeden, 100.0, 2, "%").c_str());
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
    ziele = ziele && warteOk && flutOk && hwmOk;
    std::printf("targets (own share <= %.1f ms, cpu <= %.0f x floor per window and chain; idle waits < %.0f ms "
                "cpu; flood <= %.0f %% cpu; VmHWM < %ld MB): %s\n",
                ZielEigenanteilMs, ZielBodenFaktor, ZielWarteCpuMs, 100 * ZielFlutAnteil, ZielHwmKb / 1024,
                ziele ? "met" : "MISSED");
    std::fflush(stdout);

    for (auto& b : g_bedienungen)
        b->entladen();
    g_bedienungen.clear();
    const bool wandlerOk = !wandler || missWandler(e, ordner);
    return ziele && wandlerOk ? 0 : 1;
}
