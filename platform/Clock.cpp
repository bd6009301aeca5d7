#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QEvent>
#include <QIODevice>
#include <QPointer>
#include <QSerialPort>
#include <QTime>
#include <ctime>

namespace plat {

Clock::~Clock() = default;

qint64 Clock::monotonicMs() const
{
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t.elapsed();
}

double Clock::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

namespace {
Clock g_realClock;
Clock* g_clock = &g_realClock;
}

Clock& clock() { return *g_clock; }
void setClock(Clock* c) { g_clock = c ? c : &g_realClock; }

namespace {
int g_doEvents = 0;     // DoEvents calls running
int g_wokenWaits = 0;   // waits woken in their event loop that have not returned yet
QElapsedTimer g_seitPass; // since the last pass of the event loop in a wait or DoEvents

// The application quitting: once it has, every wait returns after one more
// check. Qt tells no one but its running event loops (a loop entered after
// the quit returns at once), and a wait runs none of its own; it notes the
// Quit event the application handles (closing the last window, quit()) and
// asks a loop then whether the quit went through. The program's own end
// closes every port before it quits, which ends the waits on its own.
bool g_quitGesehen = false;
bool g_beendet = false;

class Quitwaechter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Quit && o == QCoreApplication::instance())
            g_quitGesehen = true;
        return false;
    }
};

void quitBeobachten()
{
    static QPointer<QCoreApplication> beobachtet;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || beobachtet == app)
        return;
    beobachtet = app;
    g_quitGesehen = g_beendet = false;
    app->installEventFilter(new Quitwaechter(app));
}

bool anwendungEndet()
{
    if (!g_beendet && !g_quitGesehen)
        return false;
    g_quitGesehen = false;
    // A loop entered after the quit returns -1 at once; otherwise (the quit
    // was refused) the event posted here ends it after one pass.
    QEventLoop probe;
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::Quit));
    g_beendet = probe.exec() != 0;
    return g_beendet;
}
} // namespace

void DoEvents()
{
    ++g_doEvents;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    g_seitPass.start();
    --g_doEvents;
}

bool ruhig() { return g_doEvents == 0 && g_wokenWaits == 0; }

Wait::Wait()
{
    for (auto [t, bis] : {std::pair{&m_deadline, &m_deadlineBis}, std::pair{&m_extra, &m_extraBis}}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, &m_context, [this, bis = bis] {
            *bis = QDeadlineTimer(QDeadlineTimer::Forever);
            wake();
        });
    }
}

Wait::~Wait()
{
    for (const auto& c : m_links)
        QObject::disconnect(c);
}

void Wait::wakeOn(QObject* source)
{
    if (auto* dev = qobject_cast<QIODevice*>(source))
        wakeOnBytes(dev, {});
    else if (source)
        wakeOn(source, &QObject::destroyed);
}

void Wait::wakeOnBytes(QIODevice* dev, std::function<bool(QIODevice&)> lohnt)
{
    if (!dev)
        return;
    const qsizetype i = m_devices.size();
    m_links << QObject::connect(dev, &QIODevice::readyRead, &m_context, [this, i] {
        m_strom = true;
        const Device& d = m_devices.at(i);
        if (d.device && (!d.lohnt || d.lohnt(*d.device)))
            wake();
    });
    wakeOn(dev, &QIODevice::aboutToClose);
    wakeOn(dev, &QObject::destroyed);
    m_devices << Device{dev, 0, std::move(lohnt)};
}

void Wait::lohntFuer(QIODevice* device, std::function<bool(QIODevice&)> lohnt)
{
    if (!device)
        return;
    for (Device& d : m_devices)
        if (d.device == device)
            d.lohnt = lohnt;
}

void Wait::wake()
{
    if (m_sleeping && !m_woken)
        ++g_wokenWaits;
    m_woken = true; // the pass ends, and run() checks
}

void Wait::wakeAfter(qint64 ms)
{
    if (ms < 0) {
        m_extra.stop();
        m_extraBis = QDeadlineTimer(QDeadlineTimer::Forever);
    } else {
        m_extra.start(int(qMin<qint64>(ms, std::numeric_limits<int>::max())));
        m_extraBis = QDeadlineTimer(m_extra.interval());
    }
}

bool Wait::bytesCameIn()
{
    bool neu = false;
    for (Device& d : m_devices) {
        const qint64 n = d.device && d.device->isOpen() ? d.device->bytesAvailable() : 0;
        neu = neu || (n > d.seen && (!d.lohnt || d.lohnt(*d.device)));
        d.seen = n;
    }
    return neu;
}

bool Wait::aufDerLinie()
{
    if (!m_strom || m_devices.size() != 1 || !g_seitPass.isValid())
        return false;
    auto* linie = qobject_cast<QSerialPort*>(m_devices.front().device.data());
    if (!linie || !linie->isOpen())
        return false;
    qint64 frist = LinienTaktMs - g_seitPass.elapsed();
    for (const QDeadlineTimer* bis : {&m_deadlineBis, &m_extraBis})
        if (!bis->isForever())
            frist = qMin<qint64>(frist, bis->remainingTime());
    if (frist <= 0)
        return false;
    m_strom = false;
    // Bytes go into the port's buffer and readyRead is emitted as in a pass
    // (the slot above sets m_strom and wakes); a look at the buffer catches
    // bytes whose readyRead Qt held back. A quiet line ends with the port's
    // timeout error, which nothing acts on.
    if (!linie->waitForReadyRead(int(frist)))
        return false;
    if (!m_strom && !m_woken && bytesCameIn())
        wake();
    m_strom = true;
    return true;
}

bool Wait::run(const std::function<bool()>& check, qint64 timeoutMs)
{
    quitBeobachten();
    const qint64 start = clock().monotonicMs();
    m_checks = 0;
    for (Device& d : m_devices)
        d.seen = 0;
    // A wait on a port mostly waits for a reply to a frame just sent.
    m_strom = true;
    bool result = false;
    for (;;) {
        m_woken = false;
        ++m_checks;
        result = check();
        if (result)
            break;
        const qint64 elapsed = clock().monotonicMs() - start;
        if (elapsed > timeoutMs)
            break;
        // A wake during the check, or bytes the check has not seen: once more.
        if (bytesCameIn() || m_woken)
            continue;
        // One deadline timer for the whole run (armed again only if it came
        // early): restarting it on every wake would cost more than the wake.
        if (!m_deadline.isActive()) {
            m_deadline.start(int(qMin<qint64>(timeoutMs - elapsed + 1, std::numeric_limits<int>::max())));
            m_deadlineBis = QDeadlineTimer(m_deadline.interval());
        }
        m_sleeping = true;
        // Passes as a loop of its own would run them (timers at idle
        // priority included), each sleeping until there is something to do;
        // between them, while bytes stream in, waits on the line (see above).
        while (!m_woken && !anwendungEndet()) {
            if (aufDerLinie())
                continue;
            m_strom = false;
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents
                                            | QEventLoop::EventLoopExec);
            g_seitPass.start();
        }
        m_sleeping = false;
        if (m_woken)
            --g_wokenWaits;
        if (!m_woken) {
            // The application is quitting.
            ++m_checks;
            result = check();
            break;
        }
    }
    m_deadline.stop();
    m_extra.stop();
    m_deadlineBis = m_extraBis = QDeadlineTimer(QDeadlineTimer::Forever);
    return result;
}

bool waitFor(const std::function<bool()>& done, qint64 timeoutMs, const QList<QObject*>& wakeSources, int pollMs)
{
    Wait wait;
    for (QObject* src : wakeSources)
        wait.wakeOn(src);
    return wait.run(
        [&] {
            if (done())
                return true;
            if (pollMs > 0)
                wait.wakeAfter(pollMs);
            return false;
        },
        timeoutMs);
}

void waitMs(qint64 ms)
{
    Wait wait;
    wait.run([] { return false; }, ms < 0 ? 0 : ms);
}

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1.0e6;
}

} // namespace plat
