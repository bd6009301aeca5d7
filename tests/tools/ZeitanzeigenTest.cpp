// The arena time display driver against a simulated display on a
// pseudo-terminal (COM5) that logs every frame with its arrival time.
#include "tools/Zeitanzeigen.h"

#include "tools/TimeDisplaySim.h"
#include "tools/ToolFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// What Frame::shown gives for TimeDisplaySim::blankFrame, whose four digit positions are blanks.
const QString kBlank = QStringLiteral("  .  ");

class ZeitanzeigenTest : public ToolFixture {
protected:
    // The INI names COM5 for the display and COM5 is routed to the pseudo-terminal, so the combo
    // must start on COM5.
    void SetUp() override
    {
        prepare(5, "ZEITANZEIGEN=5\r\n");
        w = plat::Forms::instance<Zeitanzeigen>();
        ASSERT_EQ(w->Combo1->currentText(), "COM5");
    }
    void TearDown() override
    {
        plat::Forms::unload<Zeitanzeigen>();
        ToolFixture::TearDown();
    }
    void open()
    {
        w->Command2_Click();
        ASSERT_TRUE(w->portOffen());
    }
    void setStart(const char* digits)
    {
        QLineEdit* boxes[4] = {w->Text5, w->Text6, w->Text7, w->Text8};
        for (int i = 0; i < 4; ++i)
            boxes[i]->setText(QString(QChar(digits[i])));
    }
    // Sends a start time, starts the count-down and runs n ticks by hand.
    void countDown(const char* start, int ticks)
    {
        setStart(start);
        w->Command7_Click();
        ASSERT_TRUE(display.waitForFrames(1));
        display.clear();
        w->Command8_Click();
        w->Timer1.stop();
        for (int i = 0; i < ticks; ++i)
            w->Timer1_Timer();
    }
    // The frames received since the last call: a marker frame is sent last,
    // so everything before it has arrived too.
    QList<TimeDisplaySim::Frame> framesSoFar()
    {
        w->SendeZeit("8", " ", "8", ".", "8", " ", "8", " ");
        plat::waitFor([&] {
            const QList<TimeDisplaySim::Frame> f = display.frames();
            return !f.isEmpty() && f.back().shown() == "88.88";
        }, 2000);
        QList<TimeDisplaySim::Frame> f = display.frames();
        display.clear();
        // The marker is dropped only if it arrived; after a timeout the list is returned as it is.
        if (!f.isEmpty() && f.back().shown() == "88.88")
            f.removeLast();
        return f;
    }
    QStringList shownUpTo()
    {
        QStringList s;
        for (const TimeDisplaySim::Frame& f : framesSoFar())
            s << f.shown();
        return s;
    }
    QStringList labels() const
    {
        return {w->Label7->text(), w->Label8->text(), w->Label9->text(), w->Label10->text()};
    }

    TimeDisplaySim display{pty};
    Zeitanzeigen* w = nullptr;
};

TEST_F(ZeitanzeigenTest, FixedRowAndStartTimeGoOutByteExact)
{
    open();
    // Row 1's preset goes out, and the labels then show the four digits that were sent.
    w->Command4_Click(1);
    ASSERT_TRUE(display.waitForFrames(1));
    EXPECT_EQ(display.raw(), QByteArray::fromHex("0254302032 2E3320302003"));
    EXPECT_EQ(labels(), QStringList({"0", "2", "3", "0"}));

    display.clear();
    // The count-down start stays off until a start time has been sent.
    EXPECT_FALSE(w->Command8->isEnabled());
    setStart("1234");
    w->Command7_Click();
    ASSERT_TRUE(display.waitForFrames(1));
    EXPECT_EQ(display.raw(), QByteArray::fromHex("0254312032 2E3320342003"));
    // ziffern holds the accepted start digits, which Command8 counts down from.
    EXPECT_EQ(w->ziffern(), QVector<short>({1, 2, 3, 4}));
    EXPECT_TRUE(w->Command8->isEnabled());
}

struct CountCase {
    const char* start;
    int ticks;
    QStringList firstFrames;
    QStringList lastFrames;
};

TEST_F(ZeitanzeigenTest, CountDownBorrowsAndBlinksInTheLastTenSeconds)
{
    // One tick from 01.00 borrows a minute and gives 00.59, and 01.90 is taken as given and steps
    // to 01.89. A start at ten seconds or less sends a blank frame before the digits, and 00.00
    // stays 00.00.
    const CountCase cases[] = {
        {"0100", 1, {"00.59"}, {"00.59"}},
        {"0190", 91, {"01.89", "01.88"}, {"01.00", "00.59"}},
        {"0010", 1, {kBlank, "00.09"}, {kBlank, "00.09"}},
        {"0000", 1, {kBlank, "00.00"}, {kBlank, "00.00"}},
    };
    open();
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.start);
        countDown(c.start, c.ticks);
        const QList<TimeDisplaySim::Frame> f = framesSoFar();
        QStringList s;
        for (const TimeDisplaySim::Frame& frame : f)
            s << frame.shown();
        EXPECT_EQ(s.mid(0, c.firstFrames.size()), c.firstFrames);
        EXPECT_EQ(s.mid(s.size() - c.lastFrames.size()), c.lastFrames);
        if (c.firstFrames.front() == kBlank) {
            ASSERT_GE(f.size(), 2);
            EXPECT_EQ(f[0].bytes, TimeDisplaySim::blankFrame());
            EXPECT_GE(f[1].ms - f[0].ms, 450); // dark for half a second
        }
        // 91 ticks from 01.90 give exactly one frame per tick, with no blank frames.
        if (c.ticks == 91) {
            EXPECT_EQ(s.size(), 91);
        }
        // Command9 ends the count-down before the next case.
        w->Command9_Click();
        display.clear();
    }
}

TEST_F(ZeitanzeigenTest, ClockDigitsForBothOptionsOnceAndContinuously)
{
    // 14:05:09.7 shows as 14.05 under Option1 and 05.09 under Option2; the seconds are cut, not
    // rounded.
    FixedTimeOfDay clock(14 * 3600 + 5 * 60 + 9.7);
    plat::setClock(&clock);
    open();
    struct {
        QRadioButton* option;
        const char* shown;
    } cases[] = {{w->Option1, "14.05"}, {w->Option2, "05.09"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        plat::setOption(c.option, true);
        w->Command5_Click();
        w->Command6_Click(); // continuous: the first frame comes with the first tick
        EXPECT_EQ(w->Command6->text(), QString::fromUtf8("PC-Zeitübertragung stoppen"));
        w->Timer1.stop();
        w->Timer1_Timer();
        // The first frame is Command5's single send and the second comes from the manual tick.
        EXPECT_EQ(shownUpTo(), QStringList({c.shown, c.shown}));
        w->Command6_Click();
        EXPECT_EQ(w->Command6->text(), QString::fromUtf8("PC-Zeit kontinuierlich übertragen"));
        display.clear();
    }
}

TEST_F(ZeitanzeigenTest, InvalidBoxesSendNothingAndKeepThePreviousStartTime)
{
    open();
    setStart("1234");
    w->Command7_Click();
    ASSERT_TRUE(display.waitForFrames(1));
    display.clear();

    struct {
        int row;
        QLineEdit* box;
        const char* text;
    } fixed[] = {{0, w->Text1(0), ""}, {1, w->Text2(1), "a"}, {3, w->Text4(3), " "}};
    for (const auto& c : fixed) {
        const QString old = c.box->text();
        c.box->setText(QString::fromLatin1(c.text));
        w->Command4_Click(c.row);
        c.box->setText(old);
    }
    // The boxes before the failing one are fine; their digits must not be
    // taken when a later box fails.
    const QStringList starts[] = {{"5", "x", "0", "0"}, {"5", "6", "1", "10"}, {"5", "6", "7", "a"},
                                  {"5", "", "6", "7"}, {"5", "6", "-1", "0"}};
    // Every set has one bad box (letter, two digits, empty or negative), so ziffern must keep
    // 1234.
    for (const QStringList& s : starts) {
        QLineEdit* boxes[4] = {w->Text5, w->Text6, w->Text7, w->Text8};
        for (int i = 0; i < 4; ++i)
            boxes[i]->setText(s[i]);
        w->Command7_Click();
        EXPECT_EQ(w->ziffern(), QVector<short>({1, 2, 3, 4})) << s.join(' ').toStdString();
    }
    EXPECT_EQ(shownUpTo(), QStringList());
    EXPECT_TRUE(scripted().texts().isEmpty());

    // The count-down runs from the kept 1234, so one tick shows 12.33.
    w->Command8_Click();
    w->Timer1.stop();
    w->Timer1_Timer();
    EXPECT_EQ(shownUpTo(), QStringList({"12.33"}));
}

TEST_F(ZeitanzeigenTest, ButtonStatesFollowTheModes)
{
    // One character per button, in the order of the table below, with 1 for enabled.
    auto enabled = [this] {
        QString s;
        for (QPushButton* b : {w->Command2, w->Command3, w->Command5, w->Command6, w->Command7, w->Command8,
                               w->Command9, w->Command4(0), w->Command4(3)})
            s += b->isEnabled() ? '1' : '0';
        return s;
    };
    //                    2  3  5  6  7  8  9  4(0) 4(3)
    EXPECT_EQ(enabled(), "100000000");
    open();
    EXPECT_EQ(enabled(), "011110011");
    // Once the port is open, Command6 starts the continuous clock: mode 1 on a one-second timer,
    // with most buttons off.
    w->Command6_Click();
    EXPECT_EQ(w->zeitmodus(), 1);
    EXPECT_TRUE(w->Timer1.isActive());
    EXPECT_EQ(w->Timer1.interval(), 1000);
    EXPECT_EQ(enabled(), "010100000");
    w->Command6_Click();
    EXPECT_EQ(w->zeitmodus(), 0);
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_EQ(enabled(), "011111111");
    // Command7 followed by Command8 starts a count-down, mode 2.
    w->Command7_Click();
    w->Command8_Click();
    EXPECT_EQ(w->zeitmodus(), 2);
    EXPECT_EQ(enabled(), "010000111");
    w->Command9_Click();
    EXPECT_EQ(enabled(), "011111011");
    // Closing the port returns every button to the closed state.
    w->Command3_Click();
    EXPECT_EQ(enabled(), "100000000");
}

TEST_F(ZeitanzeigenTest, ClosingThePortDuringACountDownKeepsCountingSilently)
{
    open();
    countDown("0130", 1); // 01.29
    w->Command3_Click();
    EXPECT_TRUE(portFree(5));
    w->Timer1_Timer(); // 01.28, not sent
    w->Timer1_Timer(); // 01.27, not sent
    // The labels still show 01.29, the last digits sent, because the ticks after closing sent
    // nothing.
    EXPECT_EQ(labels(), QStringList({"0", "1", "2", "9"}));
    open();
    // After reopening, Command9 stays off although the count-down still runs.
    EXPECT_FALSE(w->Command9->isEnabled());
    w->Timer1_Timer();
    EXPECT_EQ(shownUpTo(), QStringList({"01.29", "01.26"}));
    // The labels follow the last frame sent, here the 88.88 marker.
    EXPECT_EQ(labels(), QStringList({"8", "8", "8", "8"}));
    w->Command6_Click(); // takes its stop branch: the count-down ends
    EXPECT_EQ(w->zeitmodus(), 0);
    EXPECT_FALSE(w->Timer1.isActive());
}

TEST_F(ZeitanzeigenTest, FailedOpenReportsAndKeepsTheButtons)
{
    // COM6 is not routed, so it names a device that does not exist.
    plat::setComboText(w->Combo1, QStringLiteral("COM6"));
    w->Command2_Click();
    EXPECT_FALSE(w->portOffen());
    EXPECT_EQ(scripted().texts(), QStringList{QString::fromUtf8("Fehler beim Öffnen der Schnittstelle")});
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());
}

} // namespace
