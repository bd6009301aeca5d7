// A chain started from inside another wait: the upload button clicked while
// a handler lets the window system run (plat::DoEvents), or while another
// wait sleeps on an object of its own (a monitor's tick waiting on its port,
// whose bytes come while the chain runs). The chain runs as it runs alone:
// it completes with the same frames and the same log, the status view shows
// its lines as they come, and the event loop sleeps between the device's
// bytes: its passes stay bounded by what the device sent. The 4_7 window,
// and the 4_1 window with its own line form and a log that grows from chain
// to chain; the case "Allein" holds the chain alone to the same checks.
//
// Each case prints the chain's CPU time (the tool's, without the simulator's
// thread), its wall time, the passes of the event loop and the showings of
// the status view, for the chain alone and for the case; only passes and
// showings are checked.
#include "Tafelzeile.h"

#include "devices/chassis/StatusWindow.h"
#include "platform/Clock.h"
#include "support/Malzaehler.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// How the click on the upload button reaches the window.
enum class Start {
    Allein,     // the user's click, nothing else running
    InDoEvents, // pending while a handler calls plat::DoEvents
    InWarten,   // pending while another wait sleeps; that wait is woken meanwhile
};

const char* startname(Start s)
{
    switch (s) {
    case Start::Allein:
        return "Allein";
    case Start::InDoEvents:
        return "InDoEvents";
    case Start::InWarten:
        return "InWarten";
    }
    return "?";
}

// One upload as seen from outside.
struct Lauf {
    bool ok = false;
    QString log;             // what the chain logged
    QList<QByteArray> rahmen; // the frames the device received
    qint64 geraetBytes = 0;  // bytes the device sent
    int durchlaeufe = 0;     // passes of the event loop that could have slept
    int zeigen = 0;          // paints of the status view
    double cpuMs = 0;        // the tool's, without the simulator's thread
    double wandMs = 0;
};

class VerschachtelteKette : public Zeile, public ::testing::WithParamInterface<std::tuple<std::string, Start>> {
protected:
    void SetUp() override
    {
        lade(std::get<0>(GetParam()));
        // As slow as a real line: 9600 baud both ways, a short latency.
        DeviceSim& sim = b->sim();
        sim.setByteAbstandUs(1040);
        sim.setEmpfangsAbstandUs(1040);
        sim.setLatenzMs(2);
        Geraetefenster* w = b->fenster();
        w->show();
        ASSERT_NE(w->Statuslabel(), nullptr);
        w->Statuslabel()->viewport()->installEventFilter(&maler);
        ASSERT_TRUE(b->verbinden()) << texte().toStdString();
    }

    static QString texte() { return scripted().texts().join(QLatin1Char('|')); }

    // The click reaches the button as `start` says; returns when the chain has.
    void klicke(Start start)
    {
        QPushButton* knopf = b->knopf(Knopf::Upload);
        switch (start) {
        case Start::Allein:
            knopf->click();
            return;
        case Start::InDoEvents:
            QMetaObject::invokeMethod(knopf, &QAbstractButton::click, Qt::QueuedConnection);
            plat::DoEvents();
            return;
        case Start::InWarten: {
            // The other object signals right after the click, as the
            // monitor's port would with its next record: that wait is woken
            // while the chain still runs in its pass.
            QTimer anderesGeraet;
            anderesGeraet.setSingleShot(true);
            bool geklickt = false;
            bool imLauf = false;
            QObject::connect(&anderesGeraet, &QTimer::timeout, [&] { imLauf = !geklickt; });
            plat::Wait wait;
            wait.wakeOn(&anderesGeraet, &QTimer::timeout);
            QTimer::singleShot(0, knopf, [&] {
                anderesGeraet.start(0);
                knopf->click();
                geklickt = true;
            });
            wait.run([&] { return geklickt; }, 30000);
            EXPECT_TRUE(imLauf) << "the other object did not signal while the chain ran";
            return;
        }
        }
    }

    Lauf hochladen(Start start)
    {
        DeviceSim& sim = b->sim();
        Statusanzeige* s = b->fenster()->Statuslabel();
        // An empty log, shown, and nothing of it left to paint in this chain
        // (some windows start their log afresh with every upload, others
        // append to it).
        s->clear();
        plat::waitMs(Statusanzeige::Malabstand + 40);
        sim.leereLog();
        scripted().clear();

        Lauf l;
        const QMetaObject::Connection zaehlen = QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
            [&l] { ++l.durchlaeufe; });
        const qint64 gesendet0 = sim.verkehr().gesendet;
        const int malen0 = maler.n;
        const double cpu0 = plat::processCpuMs() - sim.cpuMs();
        QElapsedTimer uhr;
        uhr.start();
        klicke(start);
        l.wandMs = uhr.nsecsElapsed() / 1.0e6;
        l.cpuMs = plat::processCpuMs() - sim.cpuMs() - cpu0;
        l.zeigen = maler.n - malen0;
        QObject::disconnect(zaehlen);
        l.geraetBytes = sim.verkehr().gesendet - gesendet0;
        l.ok = scripted().texts().isEmpty() && b->knopf(Knopf::Download)->isEnabled();
        l.log = s->text();
        for (const DeviceSim::Frame& f : sim.frames())
            l.rahmen << f.bytes;
        std::printf("%-16s %-10s cpu %7.1f ms  wall %7.1f ms  passes %6d  showings %3d  device bytes %lld  frames %lld\n",
                    std::get<0>(GetParam()).c_str(), startname(start), l.cpuMs, l.wandMs, l.durchlaeufe, l.zeigen,
                    static_cast<long long>(l.geraetBytes), static_cast<long long>(l.rahmen.size()));
        std::fflush(stdout);
        return l;
    }

    Malzaehler maler;
};

TEST_P(VerschachtelteKette, LaeuftUndZeigtWieAllein)
{
    const Start start = std::get<1>(GetParam());
    const Lauf allein = hochladen(Start::Allein);
    ASSERT_TRUE(allein.ok) << texte().toStdString();
    ASSERT_GT(allein.zeigen, 2) << "the chain alone is too short to show its lines as they come";

    const Lauf fall = hochladen(start);
    EXPECT_TRUE(fall.ok) << texte().toStdString();
    EXPECT_EQ(fall.rahmen, allein.rahmen);
    EXPECT_EQ(fall.log, allein.log);
    // The view shows the lines while the chain runs, not only at its end.
    EXPECT_GT(fall.zeigen, 2);
    EXPECT_GE(2 * fall.zeigen, allein.zeigen) << "alone: " << allein.zeigen;
    // A pass for every byte at most (each may come on its own), a few for
    // each frame (its reply, the quiet moment after it, the view): a wait
    // that keeps going round without sleeping makes many more.
    const qint64 grenze = 3 * (fall.geraetBytes + fall.rahmen.size()) + 50;
    EXPECT_LE(fall.durchlaeufe, grenze) << "alone: " << allein.durchlaeufe;
}

INSTANTIATE_TEST_SUITE_P(
    Upload, VerschachtelteKette,
    ::testing::Combine(::testing::Values(std::string("fahrtregler4_7"), std::string("fahrtregler4_1")),
                       ::testing::Values(Start::Allein, Start::InDoEvents, Start::InWarten)),
    [](const ::testing::TestParamInfo<std::tuple<std::string, Start>>& i) {
        return std::get<0>(i.param) + "_" + startname(std::get<1>(i.param));
    });

} // namespace
