#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QSerialPort>
#include <QTime>
#include <ctime>
#include <limits>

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

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Wait::Wait()
{
    // Named for what counts a pass of the event loop by what it delivered.
    m_deadline.setObjectName(QStringLiteral("Wait deadline"));
    m_extra.setObjectName(QStringLiteral("Wait own moment"));
    for (QTimer* t : {&m_deadline, &m_extra}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, &m_context, [this] { wake(); });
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
        const Device& d = m_devices.at(i);
        if (d.device && (!d.lohnt || d.lohnt(*d.device)))
            wake();
        else if (m_sleeping && m_linieStill) {
            m_zurLinie = true; // the line speaks again: back to it, no check yet
            m_loop.exit(1);
        }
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
    m_woken = true;
    if (m_sleeping)
        m_loop.exit(1);
}

void Wait::wakeAfter(qint64 ms)
{
    if (ms < 0)
        m_extra.stop();
    else
        m_extra.start(int(qMin<qint64>(ms, std::numeric_limits<int>::max())));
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
    m_linieStill = false;
    auto* linie = m_devices.size() == 1 ? qobject_cast<QSerialPort*>(m_devices.front().device.data()) : nullptr;
    if (!linie || !linie->isOpen())
        return false;
    while (!m_woken) {
        if (!m_seitPass.isValid() || m_seitPass.elapsed() >= LinienTaktMs) {
            // The windows' turn: one pass of the event loop that sleeps for nothing.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            m_seitPass.start();
            continue;
        }
        qint64 frist = LinienTaktMs - m_seitPass.elapsed();
        for (const QTimer* t : {&m_deadline, &m_extra})
            if (t->isActive())
                frist = qMin<qint64>(frist, t->remainingTime());
        // The port reads what came and emits readyRead, whose slot wakes the
        // wait when the bytes are worth a check. A timer due, or a line quiet
        // until the windows' turn: to the event loop, which hands the wait
        // back to the line with the next byte that comes.
        if (frist <= 0 || !linie->waitForReadyRead(int(frist))) {
            m_linieStill = true;
            break;
        }
    }
    return m_woken;
}

bool Wait::run(const std::function<bool()>& check, qint64 timeoutMs)
{
    const qint64 start = clock().monotonicMs();
    m_checks = 0;
    for (Device& d : m_devices)
        d.seen = 0;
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
        // early).
        if (!m_deadline.isActive())
            m_deadline.start(int(qMin<qint64>(timeoutMs - elapsed + 1, std::numeric_limits<int>::max())));
        bool geweckt = aufDerLinie();
        while (!geweckt) {
            m_sleeping = true;
            m_zurLinie = false;
            m_loop.exec();
            m_sleeping = false;
            m_seitPass.start();
            if (m_woken || !m_zurLinie)
                break;
            geweckt = aufDerLinie();
        }
        if (geweckt || m_woken)
            continue;
        // The loop ended without a wake: the application is quitting.
        ++m_checks;
        result = check();
        break;
    }
    m_deadline.stop();
    m_extra.stop();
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
