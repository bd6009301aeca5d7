// How long the upload and the full download of every device window take
// against its simulated device on a pseudo-terminal that paces its bytes like
// a 9600-baud line in both directions and answers after a set latency, what
// they cost the tool's thread, and whether that holds.
//
//   bench_austausch [--fenster NAME] [--laeufe N] [--latenz MS] [--abstand US] [--verborgen] [--x11] [--wandler]
//                   [--ungebunden] [--arten]
//
// --fenster picks one window (its folder name, e.g. fahrtregler4_7); without
// it every window of the table runs, one after the other, and each stays
// loaded until the end, so the peak memory is that of every window opened.
// --verborgen leaves the windows hidden (nothing is painted). --x11 shows the
// windows on the X server DISPLAY names (platform xcb) instead of offscreen.
// The benchmark pins itself to the last two CPUs it may use (it says which);
// --ungebunden leaves it on all of them. --wandler adds the windows' chains
// through a model of a USB-to-serial converter; --arten counts the passes of
// the event loop and the sleeps of the tool's thread by kind.
//
// Per window, chain and run it prints: wall time, the bytes' time on the
// wire, the device's latencies, wall / (wire + latencies), the CPU time of
// the tool (the simulators' threads not counted), per byte on the line, the
// gaps from an answer's last byte to the next frame, the round trip of a
// pseudo-terminal measured right after the chain, the status view's paints,
// the bytes the device sent and how often the tool's thread slept (voluntary
// context switches). In the first run (with fewer windows than the table:
// every run), right after each chain, the floor: a plain reader thread (no
// Qt: poll(), then read()) receives from the same simulator a stream as long
// as the chain's traffic, paced alike; its CPU time per byte and how often
// it slept (shown, not judged). With fewer windows than the table, a chain
// with gaps runs again until its runs hold 100 gaps (the power switch's
// upload has two a run), at most ten times the runs asked for.
// docs/BENCHMARK.md says more.
//
// The exit code holds what the code decides, not what the host's load does:
//   per window and chain (medians over the runs): the chain completes and the
//   device holds what was sent; the tool's thread sleeps at most once per
//   byte the device sent, plus two per frame, four per 50 ms beat of the
//   chain's wall time (and two beats more) and ten per showing of the status
//   view beyond the chain's first two; the status view paints at most once
//   per 80 ms of the chain's wall time, plus two; the event loop runs at most
//   once per frame and three times per 50 ms (the line waits' beat);
//   over every run of every row judged on time (a chain of one frame has no
//   gap and is not): the floor is the median CPU per byte of every floor
//   measured in the run; the median CPU per byte over it (x floor) <= 4.5;
//   the median own share of a gap (a run's median gap less the round trip
//   measured right after it) in round trips <= 1.0 over the uploads' runs
//   and <= 1.8 over the downloads'; with every window also <= 0.13 ms over
//   all runs;
//   idle one-second waits under 5 ms CPU, an upload answered by a one-second
//   flood under 25 % of its wall time, peak memory under 80 MB, and one
//   showing of a status log of 40,000 characters at most twice one of 1,000.
// A row above a figure that counts over the runs of many rows is marked, not
// failed. The last line names every gate that failed, or says that all held,
// and names what the run cannot judge (the time gates at another latency or
// pace or with --arten, the paints with hidden windows, the converter's rows
// but for completing).
// Exits with 1 then, with 2 when it cannot run at all (no X server for --x11,
// no window of that name).
#include "app/core/System.h"
#include "devices/exchange/DeviceLink.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "support/Fenstertafel.h"
#include "support/Malzaehler.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMetaEnum>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QPushButton>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <sys/resource.h>
#include <termios.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace {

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
double eigenRundlaeufeZiel(const char* kette)
{
    return std::strcmp(kette, "upload") == 0 ? ZielEigenRundlaeufeUpload : ZielEigenRundlaeufeDownload;
}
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

long weckerDesThreads();

// --arten: the passes of the event loop and the sleeps of the tool's thread
// of a chain, by kind. A pass is named by what it delivered (the port's read
// or write notifier, a timer by its object name, a posted event by its type,
// "nothing"); the sleeps in the loop before a pass by what woke it; the
// sleeps inside an event's handler by the event; the rest (the line waits
// between passes, the writes) as "outside the loop". Measuring costs a
// system call for every event, so the time gates are not judged with it.
// The event dispatcher of Qt on Linux (glib's) tells a pass that may sleep
// by aboutToBlock before it and awake after what it delivered, and a pass
// that may not by awake before.
class Arten {
public:
    struct Zahl {
        double paesse = 0;
        double schlaefe = 0;
    };
    using Tafel = std::map<std::string, Zahl>;

    bool an() const { return m_an; }
    void beginne()
    {
        m_tafel.clear();
        m_an = true;
        m_blockiert = m_passOffen = false;
        m_tiefe = 0;
        m_wecker0 = weckerDesThreads();
        m_zugeordnet = 0;
    }
    Tafel ende()
    {
        schliesseOffenenPass();
        m_tafel["sleeps outside the loop (line waits, writes)"].schlaefe
            += double(weckerDesThreads() - m_wecker0 - m_zugeordnet);
        m_an = false;
        return m_tafel;
    }
    void wachAuf()
    {
        if (!m_an)
            return;
        if (m_blockiert) {
            const long imLoop = weckerDesThreads() - m_weckerBlock - m_imHandlerBlock;
            const std::string name = passName();
            m_tafel["pass: " + name].paesse += 1;
            m_tafel["sleeps in the loop, woken for: " + name].schlaefe += double(imLoop);
            m_zugeordnet += imLoop;
            m_blockiert = false;
            return;
        }
        schliesseOffenenPass();
        m_passOffen = true;
        m_inhalt.clear();
    }
    void schlafEin()
    {
        if (!m_an)
            return;
        schliesseOffenenPass();
        m_blockiert = true;
        m_inhalt.clear();
        m_weckerBlock = weckerDesThreads();
        m_imHandlerBlock = 0;
    }
    // Around the delivery of an event; only the outermost counts.
    struct Zustellung {
        bool innen = false;  // counted in the depth
        bool aussen = false; // the outermost delivery
        long wecker = 0;
    };
    Zustellung vorEvent(QObject* o, QEvent* e)
    {
        Zustellung z;
        if (!m_an)
            return z;
        z.innen = true;
        if (m_tiefe++ > 0)
            return z;
        z.aussen = true;
        m_ereignis = name(o, e);
        if (m_blockiert || m_passOffen)
            m_inhalt.insert(m_ereignis);
        z.wecker = weckerDesThreads();
        return z;
    }
    void nachEvent(const Zustellung& z)
    {
        if (z.innen)
            --m_tiefe;
        if (!z.aussen || !m_an)
            return;
        const long n = weckerDesThreads() - z.wecker;
        if (n == 0)
            return;
        m_tafel["sleeps in the handler of: " + m_ereignis].schlaefe += double(n);
        m_zugeordnet += n;
        if (m_blockiert)
            m_imHandlerBlock += n;
    }

private:
    static std::string name(QObject* o, QEvent* e)
    {
        if (e->type() == QEvent::SockAct) {
            auto* n = qobject_cast<QSocketNotifier*>(o);
            const char* art = n && n->type() == QSocketNotifier::Read ? "read" : n && n->type() == QSocketNotifier::Write ? "write" : "exception";
            QObject* eltern = o->parent();
            if (qobject_cast<QSerialPort*>(eltern))
                return std::string("port ") + art + " notifier";
            return std::string(art) + " notifier of " + (eltern ? eltern->metaObject()->className() : "nothing");
        }
        if (e->type() == QEvent::Timer) {
            const QString n = o->objectName();
            return "timer " + (n.isEmpty() ? std::string(o->metaObject()->className()) : n.toStdString());
        }
        if (e->type() == QEvent::MetaCall)
            return "queued call";
        const char* typ = QMetaEnum::fromType<QEvent::Type>().valueToKey(e->type());
        return typ ? typ : "event " + std::to_string(int(e->type()));
    }
    std::string passName() const
    {
        if (m_inhalt.empty())
            return "nothing";
        std::string n;
        for (const std::string& s : m_inhalt)
            n += (n.empty() ? "" : " + ") + s;
        return n;
    }
    void schliesseOffenenPass()
    {
        if (!m_passOffen)
            return;
        m_tafel["pass: " + passName()].paesse += 1;
        m_passOffen = false;
    }

    bool m_an = false;
    bool m_blockiert = false; // between aboutToBlock and awake
    bool m_passOffen = false; // after the awake of a pass that does not sleep
    int m_tiefe = 0;
    long m_wecker0 = 0;
    long m_weckerBlock = 0;
    long m_imHandlerBlock = 0;
    long m_zugeordnet = 0;
    std::string m_ereignis;
    std::set<std::string> m_inhalt;
    Tafel m_tafel;
};
Arten g_arten;
bool g_artenZaehlen = false; // --arten

// The application, with every delivery of an event seen by the count by kind.
class BenchApp : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* o, QEvent* e) override
    {
        const Arten::Zustellung z = g_arten.vorEvent(o, e);
        const bool r = QApplication::notify(o, e);
        g_arten.nachEvent(z);
        return r;
    }
};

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
    int luecken = 0;     // gaps measured: answers followed by another frame
    long wecker = 0;     // times the tool's thread slept and was woken
    // The floor (the first run; with fewer windows every run): the plain
    // reader's CPU time and sleeps for a stream as long.
    bool bodenGemessen = false;
    double bodenCpuMs = 0;
    long bodenWecker = 0;
    // The host's part of every gap: the median round trip of a pseudo-terminal
    // between two plain threads, measured right after the chain.
    double rundlaufMs = 0;
    // With --arten: the passes and sleeps by kind.
    Arten::Tafel arten;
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
    const bool arten = g_artenZaehlen;
    sim.leereLog();
    const long wecker0 = weckerDesThreads();
    const DeviceSim::Verkehr v0 = sim.verkehr();
    const double cpu0 = programmCpuMs();
    const int malen0 = g_malzaehler.n;
    int paesse = 0;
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
    m.leitungMs = double(m.bytes) * abstandUs / 1000.0;
    m.latenzMs = double(v1.antworten - v0.antworten) * latenzMs;
    const QList<DeviceSim::Frame> frames = sim.frames();
    m.frames = int(frames.size());
    std::vector<double> reaktion;
    for (int i = 1; i < frames.size(); ++i)
        if (frames[i - 1].antwortEndeUs > 0)
            reaktion.push_back((frames[i].gelesenUs - frames[i - 1].antwortEndeUs) / 1000.0);
    m.luecken = int(reaktion.size());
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
        m.bodenCpuMs = threadCpuMs() - cpu0;
        m.bodenWecker = weckerDesThreads() - wecker0;
        ::close(fd);
    });
    leser.join();
    m.bodenGemessen = ok;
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

const char* KopfFormat = "%-22s %-8s %4s %9s %9s %9s %7s %8s %8s %7s %7s %7s %8s %8s %6s %6s %6s %6s %6s %6s %7s\n";

void zeile(const std::string& fenster, const char* kette, int lauf, const Messung& m)
{
    char boden[32] = "     -       -";
    if (m.bodenGemessen)
        std::snprintf(boden, sizeof boden, "%7.2f %7ld", m.bodenProByteUs(), m.bodenWecker);
    std::printf("%-22s %-8s %4d %9.1f %9.1f %9.1f %7.3f %8.1f %6.2f %% %7.2f %7.3f %7.3f %8.1f %8.1f %6d %6d %6d %6d %6ld %s\n",
                fenster.c_str(), kette, lauf, m.wandMs, m.leitungMs, m.latenzMs, m.verhaeltnis(), m.cpuMs,
                100.0 * m.cpuAnteil(), m.cpuProByteUs(), m.reaktionMedianMs, m.rundlaufMs, m.reaktionSummeMs,
                m.reaktionMaxMs, m.malen, m.paesse, m.frames, m.geraetBytes, m.wecker, boden);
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

// The pace and latency the time limits were set at.
constexpr int StandardLatenzMs = 2;
constexpr int StandardAbstandUs = 1040;

struct Einstellung {
    int latenzMs = StandardLatenzMs;
    int laeufe = 5;
    int abstandUs = StandardAbstandUs;
    bool gezeigt = true;
    // Fewer windows than the table: the floor is measured after every chain
    // of every run, and a short chain runs again until it has enough gaps.
    bool teilmenge = false;
    // The time gates (x floor, own share) judge only at the pace and latency
    // their limits were set at. A device that answers later makes every
    // chain longer for the same bytes, and the work the tool does by the
    // clock (a showing of the status view at most every 80 ms, a pass of the
    // event loop every 50 ms on the line) then weighs on every byte and
    // falls into gaps; the count gates judge that work at any pace. Counting
    // by kind costs a system call for every event. Empty: they judge.
    std::string ohneZeitGates() const
    {
        if (g_artenZaehlen)
            return "--arten costs a system call for every event";
        if (latenzMs != StandardLatenzMs || abstandUs != StandardAbstandUs)
            return "their limits hold at a latency of " + std::to_string(StandardLatenzMs) + " ms and "
                   + std::to_string(StandardAbstandUs) + " us a byte";
        return {};
    }
    bool zeitGates() const { return ohneZeitGates().empty(); }
};

// In a run of fewer windows, a chain with gaps runs again until its runs
// hold this many (the power switch's upload has two a run), up to
// TeilmengeLaeufeFaktor times the runs asked for.
constexpr int LueckenZiel = 100;
constexpr int TeilmengeLaeufeFaktor = 10;

// Loads the window of b and points its port number at b's device (port 7);
// shown unless the run leaves the windows hidden.
Geraetefenster* ladeFenster(Fensterbedienung& b, const Einstellung& e, TempFolder& ordner)
{
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"),
                 "[COMPORT]\r\n" + b.angaben().iniSchluessel.toLatin1() + "=7\r\n");
    scripted().clear();
    Geraetefenster* w = b.fenster();
    if (e.gezeigt)
        w->show();
    return w;
}

// Connects the window to its device and paces the device as the run asks;
// false, with what the window said, when the port does not open.
bool verbindeGetaktet(Fensterbedienung& b, const Einstellung& e, const std::string& name)
{
    if (!b.verbinden()) {
        std::fprintf(stderr, "%s: cannot connect: %s\n", name.c_str(),
                     qPrintable(scripted().texts().join(QStringLiteral(" | "))));
        return false;
    }
    DeviceSim& sim = b.sim();
    sim.setByteAbstandUs(e.abstandUs);
    sim.setEmpfangsAbstandUs(e.abstandUs);
    sim.setLatenzMs(e.latenzMs);
    return true;
}

// Sets the window up for its fullest download (after an upload).
void bereiteDownloadVor(Fensterbedienung& b, TempFolder& ordner)
{
    if (b.angaben().vollerDownload)
        b.angaben().vollerDownload(b.fenster(), ordner);
    scripted().clear();
    b.sim().leereLog();
}

// Says on stderr that a chain of the window failed, with why and what the
// window said.
void meldeFehlschlag(const std::string& name, const char* kette, const QString& warum = {})
{
    std::fprintf(stderr, "%s: %s failed%s: %s\n", name.c_str(), kette,
                 warum.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + warum + QLatin1Char(')')),
                 qPrintable(scripted().texts().join(QStringLiteral(" | "))));
}

// After the download button: true when the download ended without a message
// and the device holds what was sent; else says why on stderr.
bool downloadGelungen(Fensterbedienung& b, const std::string& name)
{
    QString warum;
    const Fensterangaben& a = b.angaben();
    const bool voll = !a.downloadVollstaendig || a.downloadVollstaendig(b.sim().frames(), warum);
    if (scripted().texts().isEmpty() && voll)
        return true;
    meldeFehlschlag(name, "download", warum);
    return false;
}

// Loads the window of the row, connects, paces its device and runs the upload
// and the full download. The window stays loaded (its port closed).
void missFenster(const Fenstereintrag& eintrag, const Einstellung& e, TempFolder& ordner,
                 std::vector<Ergebnis>& ergebnisse)
{
    g_bedienungen.push_back(eintrag.mache());
    Fensterbedienung& b = *g_bedienungen.back();

    ergebnisse.push_back({eintrag.name, "upload", {}});
    ergebnisse.push_back({eintrag.name, "download", {}});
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
    for (int lauf = 1; nochEinLauf(lauf); ++lauf) {
        bool ok = false;
        Messung mh = miss(sim, e.abstandUs, e.latenzMs, [&] { ok = b.hochladen(); });
        if (!ok) {
            meldeFehlschlag(eintrag.name, "upload");
            hoch.fehlgeschlagen = runter.fehlgeschlagen = true;
            break;
        }
        if (lauf == 1 || e.teilmenge)
            missBoden(sim, mh.bytes, mh);
        mh.rundlaufMs = ptyRundlaufUs(RundlaufRunden) / 1000.0;
        zeile(eintrag.name, "upload", lauf, mh);
        if (lauf == 1 && w->Statuslabel())
            std::printf("%-22s status window after the upload: %d characters\n", eintrag.name.c_str(),
                        int(w->Statuslabel()->text().size()));
        hoch.laeufe.push_back(mh);

        bereiteDownloadVor(b, ordner);
        Messung mr = miss(sim, e.abstandUs, e.latenzMs, [&] { b.knopf(Knopf::Download)->click(); });
        if (!downloadGelungen(b, eintrag.name)) {
            runter.fehlgeschlagen = true;
            break;
        }
        if (lauf == 1 || e.teilmenge)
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

// What one showing of the status view costs the tool's thread (laying out
// the new line, painting), with a log of about 1,000 and of about 40,000
// characters: medians of 25 showings each, Malabstand apart, on the view of a
// window in the run. The view's cost must not grow with its log.
struct Anzeigekosten {
    double kurzMs = 0;
    double langMs = 0;
    bool gehalten() const { return kurzMs > 0 && langMs <= ZielAnzeigeFaktor * kurzMs; }
};

Anzeigekosten missAnzeige(Statusanzeige& anzeige)
{
    const QString vorher = anzeige.text();
    // A status line as the windows log one: heading, caption, a reply's bytes.
    const auto zeile = [](int i) {
        QByteArray antwort("\x02P", 2);
        for (int k = 0; k < 9; ++k)
            antwort.append(char((i * 7 + k) & 0xFF));
        antwort.append('\x03');
        return QStringLiteral(" Fahrtregler-Setup Parameter empfangen   ") + StatusWindow::hexBytes(antwort);
    };
    const auto kosten = [&](int zeichen) {
        QString log;
        int i = 0;
        while (log.size() < zeichen)
            log += zeile(i++);
        anzeige.setText(log);
        plat::waitMs(qint64(MalabstandMs) + 5);
        std::vector<double> ms;
        for (int k = 0; k < 25; ++k) {
            log += zeile(i++);
            const double t0 = threadCpuMs();
            anzeige.setText(log); // shown at once: the last showing is Malabstand ago
            QEvent malen(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(anzeige.window(), &malen);
            ms.push_back(threadCpuMs() - t0);
            plat::waitMs(qint64(MalabstandMs) + 5);
        }
        return median(ms);
    };
    Anzeigekosten k;
    k.kurzMs = kosten(1000);
    k.langMs = kosten(40000);
    anzeige.setText(vorher);
    return k;
}

// The CPUs this process may run on, as "0-7" or "6,7".
std::string cpuListe(const cpu_set_t& satz)
{
    std::string liste;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (!CPU_ISSET(c, &satz))
            continue;
        int bis = c;
        while (bis + 1 < CPU_SETSIZE && CPU_ISSET(bis + 1, &satz))
            ++bis;
        if (!liste.empty())
            liste += ',';
        liste += std::to_string(c);
        if (bis > c)
            liste += (bis == c + 1 ? "," : "-") + std::to_string(bis);
        c = bis;
    }
    return liste;
}

// Pins the process (the tool's thread, and every thread it starts later: the
// simulators, the floor's reader, Qt's pool) to the last two of the CPUs it
// may run on. Unpinned, the scheduler spreads the threads over idle CPUs of
// the machine, and on a virtual machine every wake of an idle CPU is billed
// at a cost that moves from run to run; two CPUs shared by all threads keep
// that cost steady. Returns the line that says where it runs.
std::string binde(bool binden)
{
    cpu_set_t erlaubt;
    CPU_ZERO(&erlaubt);
    if (::sched_getaffinity(0, sizeof erlaubt, &erlaubt) != 0)
        return "CPUs: not known";
    const int alle = CPU_COUNT(&erlaubt);
    if (!binden || alle <= 2)
        return "CPUs " + cpuListe(erlaubt) + (alle <= 2 ? "" : " (not pinned)");
    cpu_set_t zwei;
    CPU_ZERO(&zwei);
    for (int c = CPU_SETSIZE - 1, n = 0; c >= 0 && n < 2; --c)
        if (CPU_ISSET(c, &erlaubt)) {
            CPU_SET(c, &zwei);
            ++n;
        }
    if (::sched_setaffinity(0, sizeof zwei, &zwei) != 0)
        return "CPUs " + cpuListe(erlaubt) + " (pinning failed: " + std::strerror(errno) + ")";
    return "CPUs " + cpuListe(zwei) + " (pinned to two of the " + std::to_string(alle)
           + " it may use; --ungebunden runs on all)";
}

} // namespace



// ---- A USB-to-serial converter, modelled -------------------------------------------
//
// --wandler adds, after the chains, each window's upload and full download
// with a model of a USB-to-serial converter between the device and the tool:
// the simulator holds each reply until N ms after its last byte, as a
// converter's driver does with its latency timer at 16 ms (the default) or at
// 1 ms (low latency, what the serial control asks for when it opens a port).
// The same windows, pacing, latency and runs as the rows above; a row per
// window, chain and timer with the medians: wall time, wire, device
// latencies, the converter's timer after each reply, and the bursts it passed
// on. The figures are a model of the converter, not a measurement of
// hardware: a chain that fails there fails the run, no other gate judges them.
struct WandlerMessung {
    double wandMs = 0;
    double leitungMs = 0;
    double latenzMs = 0;
    double gehaltenMs = 0; // what the converter adds: its timer after each reply's last byte
    double buendel = 0;    // bursts passed on (at 1 ms and 9600 baud nearly every byte on its own)
};

// The window of the row through a converter with each timer; false when a
// chain failed.
bool missWandler(const Fenstereintrag& eintrag, const Einstellung& e, TempFolder& ordner)
{
    bool ok = true;
    for (const int timerMs : {16, 1}) {
        std::unique_ptr<Fensterbedienung> b = eintrag.mache();
        DeviceSim& sim = b->sim();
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
            m.leitungMs = double(v1.empfangen - v0.empfangen + v1.gesendet - v0.gesendet) * e.abstandUs / 1000.0;
            m.latenzMs = double(v1.antworten - v0.antworten) * e.latenzMs;
            m.gehaltenMs = double(v1.antworten - v0.antworten) * timerMs;
            m.buendel = double(sim.wandlerFreigaben() - f0);
            return gut;
        };
        std::vector<WandlerMessung> hoch, runter;
        bool gut = verbindeGetaktet(*b, e, eintrag.name);
        for (int lauf = 1; gut && lauf <= e.laeufe; ++lauf) {
            WandlerMessung mh, mr;
            gut = kette([&] { return b->hochladen(); }, mh);
            if (!gut) {
                meldeFehlschlag(eintrag.name, "upload");
                break;
            }
            hoch.push_back(mh);
            bereiteDownloadVor(*b, ordner);
            gut = kette(
                [&] {
                    b->knopf(Knopf::Download)->click();
                    return downloadGelungen(*b, eintrag.name);
                },
                mr);
            if (gut)
                runter.push_back(mr);
        }
        if (!gut) {
            std::fprintf(stderr, "%s through a %d ms converter: a chain failed\n", eintrag.name.c_str(), timerMs);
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
            std::printf("%-22s %-8s %8d %9.1f %9.1f %9.1f %9.1f %7.0f\n", eintrag.name.c_str(), name, timerMs,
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
    bool binden = true;
    std::string nurFenster;
    for (int i = 1; i < argc; ++i) {
        const bool wert = i + 1 < argc;
        if (!std::strcmp(argv[i], "--verborgen"))
            e.gezeigt = false;
        else if (!std::strcmp(argv[i], "--x11"))
            x11 = true;
        else if (!std::strcmp(argv[i], "--wandler"))
            wandler = true;
        else if (!std::strcmp(argv[i], "--ungebunden"))
            binden = false;
        else if (!std::strcmp(argv[i], "--arten"))
            g_artenZaehlen = true;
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
                         "[--x11] [--wandler] [--ungebunden] [--arten]\n",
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
    e.teilmenge = auswahl.size() < fenstertafel().size();
    if (auswahl.empty()) {
        std::fprintf(stderr, "no device window %s; the table has:", nurFenster.c_str());
        for (const std::string& n : fensternamen())
            std::fprintf(stderr, " %s", n.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }

    // Before any thread starts, so that every thread inherits it.
    const std::string cpus = binde(binden);

    BenchApp app(argc, argv);
    if (g_artenZaehlen) {
        QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
        QObject::connect(d, &QAbstractEventDispatcher::awake, [] { g_arten.wachAuf(); });
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [] { g_arten.schlafEin(); });
    }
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
    if (wandler) {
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
    std::vector<std::string> fehler; // rows where what the code decides failed
    std::string ohneZeit;            // rows not judged on time
    int zeitZeilen = 0;
    for (const Ergebnis& r : ergebnisse) {
        if (!r.gelaufen()) {
            fehler.push_back(r.fenster + " " + r.kette + " failed");
            std::printf("%-22s %-8s  FAILED\n", r.fenster.c_str(), r.kette);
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
        marke(!zeit || !e.zeitGates() || r.eigenRundlaeufe() <= eigenRundlaeufeZiel(r.kette), "own");
        marke(r.weckerGehalten(), "WAKES");
        marke(!e.gezeigt || r.malenGehalten(), "PAINTS");
        marke(r.paesseGehalten(), "PASSES");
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
    std::printf("over every run of the %d rows judged on time: x floor median %.2f (target <= %.1f)", zeitZeilen, faktor,
                ZielBodenFaktor);
    if (!e.teilmenge)
        std::printf(", own share median %.3f ms (target <= %.2f ms, every window)", eigenanteil, ZielEigenanteilMs);
    std::printf("\n");
    std::vector<std::string> kettenGates;
    for (const char* kette : {"upload", "download"}) {
        const auto k = rundlaeufeJeKette.find(kette);
        if (k == rundlaeufeJeKette.end()) {
            std::printf("  own share, %s: no row judged\n", kette);
            continue;
        }
        const double m = median(k->second);
        std::printf("  own share, %s: median %.2f round trips over %d runs (target <= %.1f)\n", kette, m,
                    int(k->second.size()), eigenRundlaeufeZiel(kette));
        if (e.zeitGates() && m > eigenRundlaeufeZiel(kette))
            kettenGates.push_back(std::string("own share ") + kette + "s");
    }
    if (!ohneZeit.empty())
        std::printf("not judged on time (one frame, no gap): %s\n", ohneZeit.c_str());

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
    // What this run cannot judge, said where the verdict is.
    std::vector<std::string> ungerichtet;
    if (!e.zeitGates())
        ungerichtet.push_back("x floor and own share (" + e.ohneZeitGates() + ")");
    if (!e.gezeigt)
        ungerichtet.push_back("paints and status view (the windows are hidden, nothing is painted)");
    if (wandler)
        ungerichtet.push_back("the converter's rows but for completing (a model, not hardware)");
    std::string zeile = gates.empty() ? "all held" : "FAILED:";
    for (const std::string& g : gates)
        zeile += " " + g + (&g == &gates.back() ? "" : ",");
    for (const std::string& u : ungerichtet)
        zeile += (&u == &ungerichtet.front() ? "; NOT JUDGED: " : "; ") + u;
    std::printf("gates: %s\n", zeile.c_str());
    std::fflush(stdout);
    return gates.empty() ? 0 : 1;
}
