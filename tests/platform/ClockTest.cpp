// Waiting: at least the time asked for, windows alive meanwhile, no CPU
// burnt while idle, and on time across midnight.
#include "app/core/System.h"
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A clock whose time of day is just before midnight and wraps to 0 while the
// monotonic time runs on as usual.
class MidnightClock : public plat::Clock {
public:
    double secondsSinceMidnight() const override
    {
        const double t = 86399.95 + (monotonicMs() - m_start) / 1000.0;
        return t >= 86400.0 ? t - 86400.0 : t;
    }
    qint64 m_start = Clock::monotonicMs();
};

TEST(Warte, ReturnsAfterAtLeastTheTimeWithEventsProcessed)
{
    int ticks = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] { ++ticks; });
    t.start(10);
    QElapsedTimer e;
    e.start();
    Warte(100);
    const qint64 took = e.elapsed();
    EXPECT_GE(took, 100);
    EXPECT_LT(took, 400);
    EXPECT_GE(ticks, 3) << "window events must be processed while waiting";
}

TEST(Warte, IdleOneSecondWaitCostsAlmostNoCpu)
{
    const double cpu0 = plat::processCpuMs();
    Warte(1000);
    const double cpu = plat::processCpuMs() - cpu0;
    std::printf("[ measure ] CPU time of an idle one-second wait: %.1f ms\n", cpu);
    EXPECT_LT(cpu, 50.0);
}

TEST(Warte, EndsOnTimeAcrossMidnight)
{
    MidnightClock c;
    plat::setClock(&c);
    const double before = c.secondsSinceMidnight();
    QElapsedTimer e;
    e.start();
    Warte(200);
    const qint64 took = e.elapsed();
    const double after = c.secondsSinceMidnight();
    plat::setClock(nullptr);
    EXPECT_GT(before, 86399.0);
    EXPECT_LT(after, 1.0) << "the time of day wrapped during the wait";
    EXPECT_GE(took, 200);
    EXPECT_LT(took, 600);
}

TEST(WaitFor, ReturnsAsSoonAsTheConditionHolds)
{
    bool flag = false;
    QTimer::singleShot(30, [&] { flag = true; });
    QElapsedTimer e;
    e.start();
    EXPECT_TRUE(plat::waitFor([&] { return flag; }, 1000));
    EXPECT_LT(e.elapsed(), 300);
    EXPECT_FALSE(plat::waitFor([] { return false; }, 50));
}

} // namespace
