// The serial port test against a pseudo-terminal that logs what arrives and
// when; a plain widget stands in for the main window.
#include "tools/RS232Test.h"

#include "tools/SerialLog.h"
#include "platform/Controls.h"
#include "tools/ToolFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Routes COM1 to the pseudo-terminal and shows a plain widget named ZUL_KES_Tools_Main. The tests
// read that widget's enabled state as the main window's.
class RS232TestTest : public ToolFixture {
protected:
    void SetUp() override
    {
        prepare(1, "");
        main.setObjectName(QStringLiteral("ZUL_KES_Tools_Main"));
        main.show();
    }
    // The window is unloaded before the base teardown clears the port routing and flushes deferred
    // deletes.
    void TearDown() override
    {
        plat::Forms::unload<RS232Test>();
        ToolFixture::TearDown();
    }
    RS232Test* load()
    {
        w = plat::Forms::instance<RS232Test>();
        return w;
    }
    // Selects COM1 and opens it; an enabled Command3 is taken as proof that the port opened. The
    // ASSERT leaves only this helper, not the test.
    void openCom1()
    {
        plat::setOption(w->Option1, true);
        w->Command2_Click();
        ASSERT_TRUE(w->Command3->isEnabled());
    }
    // Arrival time of the byte at position n of everything received.
    qint64 arrivalOf(int n) const
    {
        // Adds up piece sizes until they pass n. With pieces of 36 and 72 bytes, n=36 gives 36
        // (not past) and then 108, so the second piece's time is returned. The result is -1 when
        // no more than n bytes arrived.
        int seen = 0;
        for (const SerialLog::Piece& p : log.pieces()) {
            seen += p.bytes.size();
            if (seen > n)
                return p.ms;
        }
        return -1;
    }

    QWidget main;
    SerialLog log{pty};
    RS232Test* w = nullptr;
};

// Three lines make 108 bytes, so TestDatenstream is 36 bytes. Bytes 36 and 72 open the second and
// third line, each at least 95 ms after the one before.
TEST_F(RS232TestTest, ThreeRepetitionsPut108CharactersOnTheLine100msApart)
{
    load();
    openCom1();
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Option2->isEnabled());
    w->Text1->setText(QStringLiteral("3"));
    w->Command4_Click();
    EXPECT_TRUE(w->Command3->isEnabled());
    ASSERT_TRUE(log.waitForBytes(108));
    // The extra 30 ms let any bytes beyond 108 arrive, so the equality below would catch them.
    plat::waitMs(30);
    log.poll();
    EXPECT_EQ(log.all(), RS232Test::TestDatenstream.repeated(3));
    EXPECT_GE(arrivalOf(36) - arrivalOf(0), 95);
    EXPECT_GE(arrivalOf(72) - arrivalOf(36), 95);
    EXPECT_LT(arrivalOf(72) - arrivalOf(0), 400);
}

TEST_F(RS232TestTest, CountsThatAreNoWholeNumberInRangeSendNothing)
{
    load();
    openCom1();
    // Each of these counts is refused; the only 36 bytes expected come from the rounded 0.6 that
    // follows.
    for (const char* n : {"0", "-2", "x", "", "40000"}) {
        w->Text1->setText(QString::fromLatin1(n));
        w->Command4_Click();
    }
    w->Text1->setText(QStringLiteral("0.6")); // rounds to one line
    w->Command4_Click();
    ASSERT_TRUE(log.waitForBytes(36));
    plat::waitMs(20);
    log.poll();
    EXPECT_EQ(log.all(), RS232Test::TestDatenstream);
}

TEST_F(RS232TestTest, PortHeldElsewhereGivesThePlainBox)
{
    // A second control holds COM1, so the window's own open fails.
    plat::SerialControl other;
    other.setCommPort(1);
    ASSERT_TRUE(other.setPortOpen(true));
    load();
    plat::setOption(w->Option1, true);
    w->Command2_Click();
    ASSERT_EQ(scripted().shown.size(), 1);
    EXPECT_EQ(scripted().shown[0].kind, "plain");
    EXPECT_EQ(scripted().shown[0].text, QString::fromUtf8("Fehler beim Öffnen des Com-Ports"));
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Option1->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(RS232TestTest, OptionsChooseThePortAndPortTwoIsTheDefault)
{
    // A null option leaves the default selection, which must be COM2. Each case routes its port to
    // the pseudo-terminal before loading.
    struct {
        QRadioButton* RS232Test::*option;
        int port;
    } cases[] = {{nullptr, 2}, {&RS232Test::Option4, 4}, {&RS232Test::Option3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        routeTo(c.port);
        load();
        if (c.option)
            plat::setOption(w->*c.option, true);
        w->Command2_Click();
        EXPECT_TRUE(scripted().texts().isEmpty());
        EXPECT_FALSE(portFree(c.port));
        w->Command3_Click();
        EXPECT_TRUE(portFree(c.port));
        // Command1 and flushDeletes remove the window, so the next load builds a fresh one.
        w->Command1_Click();
        flushDeletes();
    }
}

TEST_F(RS232TestTest, MainWindowIsOffWhileLoadedAndOnAgainHoweverItCloses)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        load();
        EXPECT_FALSE(main.isEnabled());
        if (closeBox) {
            openCom1();
            w->close();
            EXPECT_TRUE(portFree(1));
        } else {
            w->Command1_Click();
        }
        EXPECT_FALSE(plat::Forms::isLoaded<RS232Test>());
        EXPECT_TRUE(main.isEnabled());
    }
    // Opened again at once: the old window going away afterwards leaves the
    // main window off.
    load();
    flushDeletes();
    EXPECT_FALSE(main.isEnabled());
}

TEST_F(RS232TestTest, ClosingTheWindowEndsARunningStream)
{
    load();
    openCom1();
    w->Text1->setText(QStringLiteral("50"));
    // Command4_Click runs the event loop while it streams 50 lines, so this close arrives
    // mid-stream. At 100 ms per line, only the first few lines can have gone out.
    QTimer::singleShot(250, &main, [this] { w->close(); });
    w->Command4_Click();
    EXPECT_FALSE(plat::Forms::isLoaded<RS232Test>());
    plat::waitMs(150);
    log.poll();
    EXPECT_GE(log.all().size(), 36);
    EXPECT_LE(log.all().size(), 4 * 36);
    EXPECT_TRUE(main.isEnabled());
}

} // namespace
