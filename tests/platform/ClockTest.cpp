// Waiting: at least the time asked for, windows alive meanwhile, on time
// across midnight, and woken only by what it waits for: no tick, and no wake
// lost when it comes while the wait's own check runs.
#include "app/core/System.h"
#include "platform/Clock.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <QTimer>
#include <functional>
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

// Set when a timer far beyond the expected end has run: the thing under test
// waited for it instead of ending by itself.
class ZuSpaet {
public:
    explicit ZuSpaet(int ms, std::function<void()> retten = {})
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this, retten] {
            m_gelaufen = true;
            if (retten)
                retten();
        });
        m_timer.start(ms);
    }
    bool operator()() const { return m_gelaufen; }

private:
    QTimer m_timer;
    bool m_gelaufen = false;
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
    EXPECT_GE(e.elapsed(), 100);
    EXPECT_GE(ticks, 3) << "window events must be processed while waiting";
}

TEST(Warte, EndsOnTimeAcrossMidnight)
{
    MidnightClock c;
    plat::setClock(&c);
    const double before = c.secondsSinceMidnight();
    const ZuSpaet zuSpaet(3000);
    QElapsedTimer e;
    e.start();
    Warte(200);
    const qint64 took = e.elapsed();
    const double after = c.secondsSinceMidnight();
    plat::setClock(nullptr);
    EXPECT_GT(before, 86399.0);
    EXPECT_LT(after, 1.0) << "the time of day wrapped during the wait";
    EXPECT_GE(took, 200);
    EXPECT_FALSE(zuSpaet()) << "the wait did not end by itself";
}

// With nothing to wake it, a wait checks at once and once after its deadline.
TEST(Wait, AnIdleWaitChecksOnlyAtTheStartAndAfterTheDeadline)
{
    QObject quelle;
    plat::Wait wait;
    wait.wakeOn(&quelle, &QObject::objectNameChanged);
    QElapsedTimer e;
    e.start();
    qint64 letzterCheck = -1;
    EXPECT_FALSE(wait.run(
        [&] {
            letzterCheck = e.elapsed();
            return false;
        },
        300));
    EXPECT_EQ(wait.checks(), 2);
    EXPECT_GT(letzterCheck, 300);
}

// A wake that comes while the check runs (from a slot the check lets run, or
// from the check itself) must not be lost: the wait checks again at once
// rather than sleeping until something else happens.
TEST(Wait, AWakeDuringTheCheckMakesItCheckAgainAtOnce)
{
    struct Fall {
        const char* name;
        std::function<void(plat::Wait&, QObject&)> wecken;
    };
    const Fall faelle[] = {
        {"a signal of a source", [](plat::Wait&, QObject& q) { q.setObjectName(q.objectName() + "x"); }},
        {"wake()", [](plat::Wait& w, QObject&) { w.wake(); }},
        {"a short extra timer", [](plat::Wait& w, QObject&) { w.wakeAfter(5); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QObject quelle;
        plat::Wait wait;
        wait.wakeOn(&quelle, &QObject::objectNameChanged);
        // Should the wake be lost, this timer ends the sleep and says so.
        const ZuSpaet gerettet(2000, [&wait] { wait.wake(); });
        int checks = 0;
        EXPECT_TRUE(wait.run(
            [&] {
                if (++checks == 1) {
                    f.wecken(wait, quelle);
                    return false;
                }
                return true;
            },
            60000));
        EXPECT_EQ(checks, 2);
        EXPECT_FALSE(gerettet());
    }
}

// An extra timer armed in one check and disarmed in the next wakes nothing.
TEST(Wait, ADisarmedExtraTimerDoesNotWake)
{
    plat::Wait wait;
    QObject quelle;
    wait.wakeOn(&quelle, &QObject::objectNameChanged);
    QTimer::singleShot(20, &quelle, [&quelle] { quelle.setObjectName("a"); });
    int checks = 0;
    EXPECT_FALSE(wait.run(
        [&] {
            ++checks;
            wait.wakeAfter(checks == 1 ? 100 : -1);
            return false;
        },
        400));
    // At once, on the source's signal, after the deadline.
    EXPECT_EQ(checks, 3);
}

// Quitting the application (the last window closed, quit()) ends a wait
// that runs inside the application's loop at once, after one more check;
// a quit a window refuses ends nothing.
TEST(Wait, EndsWhenTheApplicationQuits)
{
    struct Fall {
        const char* name;
        bool fensterWeigertSich;
    };
    class Weigerer : public QWidget {
    protected:
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
    };
    for (const Fall f : {Fall{"quit", false}, Fall{"quit refused by a window", true}}) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<Weigerer> fenster;
        if (f.fensterWeigertSich) {
            fenster = std::make_unique<Weigerer>();
            fenster->show();
        }
        bool ergebnis = true;
        int checks = 0;
        qint64 dauer = -1;
        QTimer::singleShot(0, [&] {
            QElapsedTimer uhr;
            uhr.start();
            QObject quelle;
            plat::Wait wait;
            wait.wakeOn(&quelle, &QObject::objectNameChanged);
            QTimer::singleShot(20, [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
            // Ends a wait the quit did not end.
            QTimer::singleShot(600, &quelle, [&quelle] { quelle.setObjectName("x"); });
            ergebnis = wait.run(
                [&] {
                    ++checks;
                    return quelle.objectName() == QLatin1String("x");
                },
                5000);
            dauer = uhr.elapsed();
            if (f.fensterWeigertSich)
                QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
        if (f.fensterWeigertSich) {
            EXPECT_TRUE(ergebnis);
            EXPECT_GE(dauer, 550);
        } else {
            EXPECT_FALSE(ergebnis);
            EXPECT_LT(dauer, 550);
        }
        EXPECT_EQ(checks, 2);
    }
}

TEST(WaitFor, ReturnsAsSoonAsTheConditionHolds)
{
    bool flag = false;
    QTimer::singleShot(30, [&] { flag = true; });
    const ZuSpaet zuSpaet(3000);
    EXPECT_TRUE(plat::waitFor([&] { return flag; }, 60000));
    EXPECT_FALSE(zuSpaet());
    EXPECT_FALSE(plat::waitFor([] { return false; }, 50));
}

} // namespace
