// The charger monitor against a simulated charge controller on a
// pseudo-terminal (COM3): records whole, split, doubled, short, from the
// middle; the displays, the status log, stop and start failures.
#include "tools/AkkuLaderegler.h"

#include "tools/ChargerSim.h"
#include "tools/ToolFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QPointer>
#include <QTimer>

namespace {

// Text of a display field with no value: every label of a column before a record for its unit,
// after a stop, and the whole column when the unit is out of range.
const QString kLeer = QStringLiteral("  -.-");
// Status log text before the first record; a stop puts it back, and a record whose unit is outside
// 1 to 3 leaves it standing.
const QString kWarten = QStringLiteral("Warten auf Auswahl der RS232-Schnittstelle und Start");

class AkkuLadereglerTest : public ToolFixture {
protected:
    // Port 3 and an ini entry naming it, so the port box of a loaded window preselects COM3.
    void SetUp() override { prepare(3, "AKKULADEREGLER=3\r\n"); }
    void TearDown() override
    {
        // Unloads the window a test leaves loaded before the fixture's own tear-down runs.
        plat::Forms::unload<AkkuLaderegler>();
        ToolFixture::TearDown();
    }

    AkkuLaderegler* load()
    {
        // Loops call this again after Unload and flushDeletes, so each case works on a window
        // built under the locale it has just set.
        w = plat::Forms::instance<AkkuLaderegler>();
        return w;
    }
    // Starts the display; the ticks are then run by the test itself.
    void start()
    {
        // Command2 toggles: the first click opens the port and starts the display, a second one
        // stops it, its caption going from Start Anzeige to Ende Anzeige and back.
        w->Command2_Click();
        ASSERT_TRUE(w->anzeigeAktiv());
        // Stopped so that only tick() runs the handler, one collection at a time.
        w->Timer1.stop();
    }
    void tick()
    {
        // One collection as the timer would run it; the timer is stopped again in case the handler
        // restarted it.
        w->Timer1_Timer();
        w->Timer1.stop();
    }
    void receive(const ChargerRecord& r)
    {
        // The bytes are written before the tick, so they already wait on the port when its
        // collection starts.
        sim.send(r);
        tick();
    }
    QStringList column(int k) const
    {
        // Seven labels of column k, which shows unit k+1: current, charge voltage, supply,
        // battery, temperature, mode with status, and the two times.
        return {w->Label4(k)->text(), w->Label7(k)->text(), w->Label17(k)->text(), w->Label8(k)->text(),
                w->Label11(k)->text(), w->Label13(k)->text(), w->Label12(k)->text()};
    }
    QStringList emptyColumn() const { return QStringList(7, kLeer); }

    ChargerSim sim{pty};
    AkkuLaderegler* w = nullptr;
};

// Expected texts of the four voltage and current fields under one locale.
struct LocaleCase {
    QLocale locale;
    QString current, charge, supply, battery;
};

TEST_F(AkkuLadereglerTest, ExampleRecordFillsColumnTwoInTheRegionalFormat)
{
    // The default record has unit 2 and must land in column 1 with the locale's decimal separator;
    // temperature 0x2D shows as 45, half seconds 6 and 5 as 03 and 02.
    const LocaleCase cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "12,00", "17,05", "12,25", "15,46"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12.00", "17.05", "12.25", "15.46"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        load();
        EXPECT_EQ(w->Combo1->currentText(), "COM3");
        start();
        receive(ChargerRecord{});

        EXPECT_EQ(column(1), QStringList({c.current, c.charge, c.supply, c.battery, "45", "Mode: 03 / Stat.: 07",
                                          "Zeiten: 2:03 / 1:02"}));
        EXPECT_EQ(column(0), emptyColumn());
        EXPECT_EQ(column(2), emptyColumn());
        EXPECT_EQ(w->Label14(1)->text(), kLeer);
        // Log entry unit:status with the status in two digits.
        EXPECT_EQ(w->Label3->text(), "2:07 ");
        const QString raw = w->Label1->text();
        // Four characters per byte: 19 bytes give 76; STX 2, version 5, unit 2 and mode 3 open the
        // raw line, ETX 3 closes it.
        EXPECT_EQ(raw.size(), 76);
        EXPECT_TRUE(raw.startsWith("  2   5   2   3 ")) << raw.toStdString();
        EXPECT_TRUE(raw.endsWith("  3 ")) << raw.toStdString();
        w->Unload();
        // Lets the unloaded window be deleted, so the next load builds a new one.
        flushDeletes();
    }
}

TEST_F(AkkuLadereglerTest, ShortFormShowsNoSupplyVoltage)
{
    QLocale::setDefault(QLocale(QLocale::English));
    load();
    start();
    ChargerRecord r;
    r.shortForm = true;
    receive(r);
    // The short form has 17 bytes, so the raw line is 68 characters and its second byte reads 10;
    // the missing supply shows -.- without the leading blanks of kLeer.
    EXPECT_EQ(w->satzlaenge(), 17);
    EXPECT_EQ(column(1), QStringList({"12.00", "17.05", "-.-", "15.46", "45", "Mode: 03 / Stat.: 07",
                                      "Zeiten: 2:03 / 1:02"}));
    EXPECT_EQ(w->Label1->text().size(), 68);
    EXPECT_TRUE(w->Label1->text().startsWith("  2  10   2   3 "));
}

TEST_F(AkkuLadereglerTest, TwoRecordsInOneCollectionShowOnlyTheLast)
{
    QLocale::setDefault(QLocale(QLocale::English));
    load();
    start();
    ChargerRecord first;
    first.unit = 1;
    ChargerRecord second;
    second.unit = 3;
    second.current = 10;
    // Both records come in one write and one tick: only the second (unit 3, current 10 shown as
    // 1.20) is displayed and logged, column 0 stays empty and the buffer ends empty.
    sim.sendTwo(first, second);
    tick();
    EXPECT_EQ(column(0), emptyColumn());
    EXPECT_EQ(w->Label4(2)->text(), "1.20");
    EXPECT_EQ(w->Label3->text(), "3:07 ");
    EXPECT_TRUE(w->puffer().isEmpty());
}

// The collection wait of a tick takes a record as soon as it is whole: a
// second record that comes later in the same 0.2 s is left for the next tick.
TEST_F(AkkuLadereglerTest, RecordIsTakenAsSoonAsItIsWhole)
{
    QLocale::setDefault(QLocale(QLocale::English));
    load();
    start();
    ChargerRecord first;
    first.unit = 1;
    ChargerRecord second;
    second.unit = 3;
    // First record 30 ms and second 150 ms into the first tick's 0.2 s wait; the wait ends with
    // the first, so the second shows only after the next tick.
    QTimer::singleShot(30, w, [&] { sim.send(first); });
    QTimer::singleShot(150, w, [&] { sim.send(second); });
    tick();
    EXPECT_NE(w->Label4(0)->text(), kLeer);
    EXPECT_EQ(w->Label4(2)->text(), kLeer);
    tick();
    EXPECT_NE(w->Label4(2)->text(), kLeer);
}

// A stop or an Abbruch while a tick collects ends the collection with it; the
// port is released and nothing is read after.
TEST_F(AkkuLadereglerTest, StopOrAbbruchDuringTheCollectionEndsIt)
{
    struct Fall {
        const char* name;
        // The handler clicked during the collection; geladen tells whether the window is still
        // loaded afterwards.
        void (AkkuLaderegler::*klick)();
        bool geladen;
    };
    const Fall faelle[] = {
        {"stop", &AkkuLaderegler::Command2_Click, true},
        {"Abbruch", &AkkuLaderegler::Command1_Click, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        load();
        start();
        // Becomes null when Abbruch deletes the window, so the checks below run only for stop.
        QPointer<AkkuLaderegler> fenster(w);
        // The click comes 30 ms into the collection, so the tick's wait has to process events for
        // it to happen.
        QTimer::singleShot(30, w, [&] { (w->*f.klick)(); });
        // Set only if the collection ran on to its own end of 0.2 s.
        bool ausgesessen = false;
        QTimer spaet;
        spaet.setSingleShot(true);
        QObject::connect(&spaet, &QTimer::timeout, [&] { ausgesessen = true; });
        // Fires at 150 ms; its flag can only be set if Timer1_Timer is still waiting then.
        spaet.start(150);
        w->Timer1_Timer();
        EXPECT_FALSE(ausgesessen);
        EXPECT_EQ(plat::Forms::isLoaded<AkkuLaderegler>(), f.geladen);
        if (fenster) {
            w->Timer1.stop();
            EXPECT_FALSE(w->anzeigeAktiv());
            EXPECT_TRUE(w->puffer().isEmpty());
            w->Unload();
        }
        flushDeletes();
        // Both ways must release COM3.
        EXPECT_TRUE(portFree(3));
    }
}

TEST_F(AkkuLadereglerTest, BatteryVoltageKeepsItsMinusSign)
{
    QLocale::setDefault(QLocale(QLocale::German));
    load();
    start();
    ChargerRecord r;
    r.senseHi = 0;
    r.senseLo = 50;
    receive(r);
    // senseHi 0 with senseLo 50 gives a negative battery voltage, shown with the German comma.
    EXPECT_EQ(w->Label8(1)->text(), "-0,98");
}

TEST_F(AkkuLadereglerTest, UnitOutsideOneToThreeShowsOnlyTheRawLine)
{
    for (quint8 unit : {quint8(0), quint8(4)}) {
        SCOPED_TRACE(unit);
        load();
        start();
        ChargerRecord r;
        r.unit = unit;
        receive(r);
        // Characters 8 to 11 of the raw line are the third byte, the unit, at four characters per
        // byte.
        EXPECT_EQ(w->Label1->text().mid(8, 4), QStringLiteral("  %1 ").arg(unit));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(column(k), emptyColumn());
        EXPECT_EQ(w->Label3->text(), kWarten);
        w->Unload();
        flushDeletes();
    }
}

struct LogCase {
    const char* name;
    std::vector<std::pair<quint8, quint8>> records; // unit, status
    QString log;
};

TEST_F(AkkuLadereglerTest, StatusLogRules)
{
    // Thirteen records with units 1 and 2 alternating and statuses 10 to 22, each entry five
    // characters: twelve make 60, the thirteenth makes 65 and passes 64, so the first entry is
    // dropped and "..." put in front.
    std::vector<std::pair<quint8, quint8>> long13;
    QString tail;
    for (int i = 0; i < 13; ++i) {
        const quint8 unit = quint8(i % 2 + 1), status = quint8(10 + i);
        long13.push_back({unit, status});
        if (i > 0)
            tail += QStringLiteral("%1:%2 ").arg(unit).arg(status);
    }
    const LogCase cases[] = {
        {"first record replaces the waiting text", {{2, 7}}, "2:07 "},
        {"a repeated status adds nothing", {{2, 7}, {2, 7}, {2, 7}}, "2:07 "},
        {"a changed status is added", {{2, 7}, {2, 8}}, "2:07 2:08 "},
        {"alternating units add an entry each", {{1, 5}, {2, 5}, {1, 5}, {2, 5}}, "1:05 2:05 1:05 2:05 "},
        {"the 64th character cuts to the last 60", long13, "..." + tail},
        {"a status of 100 or more is added every time", {{1, 100}, {1, 100}}, "1:100 1:100 "},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        start();
        for (const auto& [unit, status] : c.records) {
            ChargerRecord r;
            r.unit = unit;
            r.status = status;
            receive(r);
        }
        EXPECT_EQ(w->Label3->text(), c.log);
        w->Unload();
        flushDeletes();
    }
}

TEST_F(AkkuLadereglerTest, StopPutsEveryFieldBackAndDemoValuesDoNotReturn)
{
    // In demo mode a loaded window shows fixed values and an empty log; after start, a record and
    // stop every field returns to kLeer and the demo values stay away.
    Grund::DemoModus = true;
    load();
    EXPECT_EQ(w->Label3->text(), "");
    EXPECT_EQ(column(0), QStringList({"13.0", "17.25", "21.10", "14.92", "45", "Mode: 5 / Stat: 1",
                                      "Zeiten: 2:19 / 1:36"}));
    EXPECT_EQ(w->Label14(2)->text(), "-.-");
    EXPECT_EQ(w->Label13(2)->text(), "Mode: 9 / Stat: 1");

    start();
    EXPECT_EQ(w->Command2->text(), "Ende Anzeige");
    receive(ChargerRecord{});
    EXPECT_EQ(w->Label3->text(), "2:07 ");

    w->Command2_Click();
    EXPECT_FALSE(w->anzeigeAktiv());
    EXPECT_EQ(w->Command2->text(), "Start Anzeige");
    EXPECT_EQ(w->Label3->text(), kWarten);
    EXPECT_EQ(w->Label1->text(), "");
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(column(k), emptyColumn());
        EXPECT_EQ(w->Label14(k)->text(), kLeer);
    }
    // The stop alone released COM3.
    EXPECT_TRUE(portFree(3));
}

TEST_F(AkkuLadereglerTest, StartInTheMiddleOfARecordRecoversWithTheNextRecord)
{
    QLocale::setDefault(QLocale(QLocale::English));
    // From byte 4 the tail holds a data byte 0x02 (byte 7) that looks like a start.
    for (int from : {2, 4, 8, 18, 19}) {
        SCOPED_TRACE(from);
        load();
        start();
        ChargerRecord r;
        sim.sendTail(r, from);
        tick();
        EXPECT_EQ(w->Label4(1)->text(), kLeer);
        receive(r);
        EXPECT_EQ(w->Label4(1)->text(), "12.00");
        EXPECT_EQ(w->Label3->text(), "2:07 ");
        EXPECT_TRUE(w->puffer().isEmpty());
        w->Unload();
        flushDeletes();
    }
}

TEST_F(AkkuLadereglerTest, SplitRecordIsJoinedAcrossTicksAndNoiseStaysBounded)
{
    QLocale::setDefault(QLocale(QLocale::English));
    load();
    start();
    ChargerRecord r;
    // 500 noise bytes then the first 9 of a record: the buffer stays within PufferGrenze and keeps
    // only the head from STX, which the rest completes on the next tick.
    sim.sendRaw(QByteArray(500, char(0x55)));
    sim.sendHead(r, 9);
    tick();
    EXPECT_LE(w->puffer().size(), AkkuLaderegler::PufferGrenze);
    EXPECT_EQ(w->puffer(), r.bytes().left(9));
    sim.sendRest(r, 9);
    tick();
    EXPECT_EQ(w->Label4(1)->text(), "12.00");
}

TEST_F(AkkuLadereglerTest, StartFailuresReportAndStayStopped)
{
    const char* boxes[] = {"COMX", "COM4"}; // no digit at the end; a port that does not exist
    for (const char* box : boxes) {
        SCOPED_TRACE(box);
        scripted().clear();
        load();
        plat::setComboText(w->Combo1, QString::fromLatin1(box));
        // Each box fails on open with the same message; the display stays off, the timer idle and
        // the caption at Start Anzeige.
        w->Command2_Click();
        EXPECT_EQ(scripted().texts(), QStringList{QString::fromUtf8("Fehler beim Öffnen der Schnittstelle")});
        EXPECT_FALSE(w->anzeigeAktiv());
        EXPECT_FALSE(w->Timer1.isActive());
        EXPECT_EQ(w->Command2->text(), "Start Anzeige");
        w->Unload();
        flushDeletes();
    }
}

TEST_F(AkkuLadereglerTest, AbbruchWhileRunningReleasesThePort)
{
    load();
    start();
    EXPECT_FALSE(portFree(3));
    // Abbruch while the display runs unloads the window and releases COM3.
    w->Command1_Click();
    EXPECT_FALSE(plat::Forms::isLoaded<AkkuLaderegler>());
    EXPECT_TRUE(portFree(3));
}

} // namespace
