#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QMetaMethod>
#include <QPointer>
#include <QTime>
#include <QTimer>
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

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool waitFor(const std::function<bool()>& done, qint64 timeoutMs,
             const QList<QObject*>& wakeSources, int pollMs)
{
    const qint64 start = clock().monotonicMs();
    QEventLoop loop;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&loop] { loop.exit(0); });
    QList<QMetaObject::Connection> links;
    for (QObject* src : wakeSources) {
        if (!src)
            continue;
        if (auto* dev = qobject_cast<QIODevice*>(src)) {
            links << QObject::connect(dev, &QIODevice::readyRead, &loop, [&loop] { loop.exit(0); });
            links << QObject::connect(dev, &QIODevice::aboutToClose, &loop, [&loop] { loop.exit(0); });
        }
        links << QObject::connect(src, &QObject::destroyed, &loop, [&loop] { loop.exit(0); });
    }
    bool result = false;
    for (;;) {
        result = done();
        if (result)
            break;
        const qint64 elapsed = clock().monotonicMs() - start;
        if (elapsed > timeoutMs)
            break;
        const qint64 left = timeoutMs - elapsed + 1;
        tick.start(int(qMin<qint64>(pollMs, left)));
        if (loop.exec(QEventLoop::AllEvents) != 0) {
            // The application is quitting: nested loops return at once now.
            result = done();
            break;
        }
    }
    for (const auto& c : links)
        QObject::disconnect(c);
    return result;
}

void waitMs(qint64 ms)
{
    const qint64 start = clock().monotonicMs();
    waitFor([&] { return clock().monotonicMs() - start > ms; }, ms + 1, {}, int(qBound<qint64>(qint64(1), ms, qint64(10))));
    while (clock().monotonicMs() - start <= ms)
        waitFor([&] { return clock().monotonicMs() - start > ms; }, 1, {}, 1);
}

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1.0e6;
}

} // namespace plat
