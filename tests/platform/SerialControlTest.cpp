// The serial control against pseudo-terminals: bytes pass unchanged, missing
// and held devices fail to open, COM numbers resolve through the INI file,
// opening asks the driver for low latency and a refusal changes nothing.
// A wait on a port whose line streams bytes keeps them in order and lets
// the windows, their timers and its own deadline run meanwhile.
#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "platform/Clock.h"
#include "platform/SerialControl.h"
#include "sim/DeviceSim.h"
#include "sim/Pty.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

class SerialControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
        const QString path = pty.slavePath();
        plat::SerialControl::setResolver([path](int n) { return n == 7 ? path : QStringLiteral("/nonexistent/tty"); });
    }
    void TearDown() override
    {
        plat::SerialControl::setResolver(nullptr);
        plat::SerialControl::setLowLatencyRequest(nullptr);
    }

    bool open(plat::SerialControl& c, int n = 7)
    {
        c.setCommPort(n);
        c.setSettings(QStringLiteral("9600,n,8,1"));
        c.setInputLen(0);
        return c.setPortOpen(true);
    }

    QByteArray collect(plat::SerialControl& c, int n)
    {
        QByteArray got;
        plat::waitFor([&] { got += c.input(); return got.size() >= n; }, 3000, {c.device()});
        return got;
    }

    Pty pty;
};

QByteArray allBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

TEST_F(SerialControlTest, EveryByteValuePassesBothWaysUnchanged)
{
    plat::SerialControl c;
    ASSERT_TRUE(open(c)) << c.errorString().toStdString();
    const QByteArray bytes = allBytes() + allBytes(); // twice, so CR/LF/XON/XOFF pairs follow each other

    ASSERT_TRUE(c.output(bytes));
    EXPECT_EQ(pty.readExactly(bytes.size(), 3000), bytes);

    ASSERT_TRUE(pty.write(bytes));
    EXPECT_EQ(collect(c, bytes.size()), bytes);
}

TEST_F(SerialControlTest, InputLenLimitsARead)
{
    plat::SerialControl c;
    ASSERT_TRUE(open(c));
    ASSERT_TRUE(pty.write("abcdef"));
    plat::waitFor([&] { return c.inBufferCount() >= 6; }, 2000, {c.device()});
    c.setInputLen(2);
    EXPECT_EQ(c.input(), QByteArray("ab"));
    c.setInputLen(0);
    EXPECT_EQ(c.input(), QByteArray("cdef"));
    EXPECT_EQ(c.input(), QByteArray());
}

TEST_F(SerialControlTest, MissingDeviceFailsToOpen)
{
    plat::SerialControl c;
    EXPECT_FALSE(open(c, 3));
    EXPECT_FALSE(c.portOpen());
    EXPECT_FALSE(c.output("x"));
}

TEST_F(SerialControlTest, DeviceHeldByAnotherControlFailsToOpen)
{
    plat::SerialControl first, second;
    ASSERT_TRUE(open(first));
    EXPECT_FALSE(open(second));
    first.setPortOpen(false);
    EXPECT_TRUE(open(second));
}

TEST_F(SerialControlTest, DeviceLockedByAnotherProgramFailsToOpen)
{
    const int fd = ::open(pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    plat::SerialControl c;
    EXPECT_FALSE(open(c));
    ::close(fd);
    EXPECT_TRUE(open(c));
}

TEST_F(SerialControlTest, DeviceGoneClosesThePort)
{
    plat::SerialControl c;
    ASSERT_TRUE(open(c));
    bool closed = false;
    QObject::connect(&c, &plat::SerialControl::portClosed, [&] { closed = true; });
    pty.closeMaster();
    plat::waitFor([&] { c.input(); return !c.portOpen(); }, 2000, {c.device()});
    EXPECT_FALSE(c.portOpen());
    EXPECT_TRUE(closed);
    EXPECT_EQ(c.input(), QByteArray());
}

// A simulated device that sends bytes unasked, paced like a 9600-baud line;
// port 7 is its line (the fixture restores the table).
class Geber {
public:
    Geber()
    {
        const QString pfad = m_sim.slavePath();
        plat::SerialControl::setResolver([pfad](int) { return pfad; });
        m_sim.setByteAbstandUs(1040);
    }
    void sende(const DeviceSim::Antwort& antwort) { m_sim.sendeUngefragt(antwort); }

private:
    DeviceSim m_sim;
};

// The wait takes a stream's bytes partly on the line itself and partly in
// passes of the event loop: none may be lost or come out of order.
TEST_F(SerialControlTest, AWaitOnAStreamingLineKeepsEveryByteInOrder)
{
    Geber geber;
    plat::SerialControl c;
    ASSERT_TRUE(open(c));
    QByteArray gesendet;
    for (int i = 0; i < 300; ++i)
        gesendet.append(char(i * 7 + 1));
    QByteArray erhalten;
    plat::Wait wait;
    wait.wakeOn(c.device());
    geber.sende(gesendet);
    EXPECT_TRUE(wait.run(
        [&] {
            erhalten += c.inputReceived();
            return erhalten.size() >= gesendet.size();
        },
        5000));
    EXPECT_EQ(erhalten, gesendet);
}

// While bytes stream in that never complete what the wait waits for, the
// windows' timers still run in time and the wait still ends at its deadline.
TEST_F(SerialControlTest, AWaitOnAStreamingLineLetsTimersAndItsDeadlineRun)
{
    Geber geber;
    plat::SerialControl c;
    ASSERT_TRUE(open(c));
    plat::Wait wait;
    wait.wakeOnBytes(c.device(), [](QIODevice&) { return false; });
    QElapsedTimer uhr;
    qint64 timerLief = -1;
    geber.sende(QByteArray(600, 'x'));
    ASSERT_TRUE(plat::waitFor([&] { return c.device()->bytesAvailable() > 0; }, 2000, {c.device()}));
    uhr.start();
    QTimer::singleShot(20, [&] { timerLief = uhr.elapsed(); });
    EXPECT_FALSE(wait.run([] { return false; }, 300));
    const qint64 dauer = uhr.elapsed();
    EXPECT_GE(timerLief, 0);
    EXPECT_LT(timerLief, 250);
    EXPECT_GE(dauer, 300);
    EXPECT_LT(dauer, 1000);
    EXPECT_GT(c.inBufferCount(), 100);
}

// A device that answers late: the line has fallen quiet and the wait sleeps
// in the event loop when the reply's first byte comes. Its bytes are still
// taken on the line, a pass of the event loop at most every beat of the line
// wait, not one a byte; and the wait wakes only for the whole reply.
TEST_F(SerialControlTest, AReplyThatBeginsAfterTheLineFellQuietIsTakenOnTheLine)
{
    Geber geber;
    plat::SerialControl c;
    ASSERT_TRUE(open(c));
    plat::Wait wait;
    wait.wakeOnBytes(c.device(), [](QIODevice& d) { return d.peek(d.bytesAvailable()).endsWith('\x03'); });
    QByteArray antwort(40, 'a');
    antwort.append('\x03');
    int paesse = 0;
    const QMetaObject::Connection zaehler = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&paesse] { ++paesse; });
    // The first byte comes well after a beat of the line wait.
    geber.sende(DeviceSim::Antwort{{3 * plat::Wait::LinienTaktMs, antwort}});
    QByteArray erhalten;
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_TRUE(wait.run(
        [&] {
            erhalten += c.inputReceived();
            return erhalten.endsWith('\x03');
        },
        3000));
    const qint64 dauer = uhr.elapsed();
    QObject::disconnect(zaehler);
    EXPECT_EQ(erhalten, antwort);
    // A pass a beat, the passes that hand the wait to the line and back, and
    // one for its end; a pass a byte would be more than 40.
    EXPECT_LE(paesse, 4 + 2 * int(dauer / plat::Wait::LinienTaktMs)) << dauer << " ms";
    EXPECT_LE(wait.checks(), 3);
}

TEST_F(SerialControlTest, SettingsTextIsChecked)
{
    plat::SerialControl c;
    EXPECT_TRUE(c.setSettings("4800,n,8,1"));
    EXPECT_FALSE(c.setSettings("fast"));
    EXPECT_EQ(c.settings(), QStringLiteral("4800,n,8,1"));
}

// ---- Low latency on open ---------------------------------------------------------

TEST_F(SerialControlTest, OpeningAsksTheDriverOfThePortItOpenedForLowLatency)
{
    std::vector<int> gefragt;
    std::vector<int> antworten;
    plat::SerialControl::setLowLatencyRequest([&](int fd) {
        gefragt.push_back(fd);
        antworten.push_back(plat::SerialControl::askDriverForLowLatency(fd));
        return antworten.back();
    });
    plat::SerialControl c;
    ASSERT_TRUE(open(c)) << c.errorString().toStdString();
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0], int(c.device()->handle()));
    // The descriptor is the device that was opened.
    struct stat geoeffnet {}, geraet {};
    ASSERT_EQ(::fstat(gefragt[0], &geoeffnet), 0);
    ASSERT_EQ(::stat(pty.slavePath().toLocal8Bit().constData(), &geraet), 0);
    EXPECT_EQ(geoeffnet.st_rdev, geraet.st_rdev);
    // A pseudo-terminal has no such setting and refuses; the port is open.
    EXPECT_TRUE(antworten[0] == ENOTTY || antworten[0] == EINVAL) << antworten[0];
    EXPECT_TRUE(c.portOpen());
    EXPECT_TRUE(c.errorString().isEmpty());

    c.setPortOpen(false);
    EXPECT_EQ(gefragt.size(), 1u); // closing asks nothing
    ASSERT_TRUE(open(c));
    EXPECT_EQ(gefragt.size(), 2u); // every open asks again
}

// What a serial control's open port is set to, field by field.
std::vector<unsigned long> leitung(plat::SerialControl& c)
{
    termios t{};
    if (!c.device() || ::tcgetattr(int(c.device()->handle()), &t) != 0)
        return {};
    return {t.c_iflag, t.c_oflag, t.c_cflag, t.c_lflag, t.c_cc[VMIN], t.c_cc[VTIME], ::cfgetispeed(&t),
            ::cfgetospeed(&t)};
}

// Everything Qt logs while a test runs.
QStringList& geloggt()
{
    static QStringList l;
    return l;
}
void sammle(QtMsgType, const QMessageLogContext&, const QString& text) { geloggt() << text; }

struct Weigerung {
    const char* name;
    int fehler; // the errno the driver answers with; 0: the system's own request
};

class LowLatencyRefused : public SerialControlTest, public ::testing::WithParamInterface<Weigerung> {};

TEST_P(LowLatencyRefused, ThePortOpensExactlyAsWithoutTheRequest)
{
    // The port as it opens when the driver takes the request without a word.
    plat::SerialControl c;
    plat::SerialControl::setLowLatencyRequest([](int) { return 0; });
    ASSERT_TRUE(open(c));
    const std::vector<unsigned long> ohne = leitung(c);
    c.setPortOpen(false);

    const Weigerung w = GetParam();
    int gefragt = 0;
    plat::SerialControl::setLowLatencyRequest([&](int fd) {
        ++gefragt;
        return w.fehler ? w.fehler : plat::SerialControl::askDriverForLowLatency(fd);
    });
    geloggt().clear();
    const QtMessageHandler vorher = qInstallMessageHandler(sammle);
    const bool offen = open(c);
    qInstallMessageHandler(vorher);

    ASSERT_TRUE(offen) << c.errorString().toStdString();
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(c.portOpen());
    EXPECT_TRUE(c.errorString().isEmpty()) << c.errorString().toStdString();
    EXPECT_EQ(leitung(c), ohne);
    EXPECT_EQ(leitung(c).at(6), (unsigned long)B9600);
    EXPECT_TRUE(geloggt().isEmpty()) << geloggt().join('|').toStdString();
    EXPECT_TRUE(scripted().texts().isEmpty());

    // Raw 8-bit bytes both ways, as always.
    const QByteArray bytes = allBytes();
    ASSERT_TRUE(c.output(bytes));
    EXPECT_EQ(pty.readExactly(bytes.size(), 3000), bytes);
    ASSERT_TRUE(pty.write(bytes));
    EXPECT_EQ(collect(c, bytes.size()), bytes);
}

INSTANTIATE_TEST_SUITE_P(Driver, LowLatencyRefused,
                         ::testing::Values(Weigerung{"ENOTTY", ENOTTY}, Weigerung{"EINVAL", EINVAL},
                                           Weigerung{"EPERM", EPERM}, Weigerung{"PseudoTerminal", 0}),
                         [](const ::testing::TestParamInfo<Weigerung>& i) { return std::string(i.param.name); });

TEST(SerialPortTable, ComNumbersResolveThroughTheIniFileElseTheFixedTable)
{
    TempFolder dir;
    dir.useAsProgramFolder();
    dir.write(Grund::IniDatei, "[SCHNITTSTELLEN]\nCOM3=/dev/pts/77\nCOM12 = /dev/my port ; Kommentar\n");
    InstalliereSchnittstellen();
    EXPECT_EQ(plat::SerialControl::devicePath(3), QStringLiteral("/dev/pts/77"));
    EXPECT_EQ(plat::SerialControl::devicePath(12), QStringLiteral("/dev/my port"));
    EXPECT_EQ(plat::SerialControl::devicePath(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(plat::SerialControl::devicePath(4), QStringLiteral("/dev/ttyS3"));
    EXPECT_EQ(plat::SerialControl::devicePath(5), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(plat::SerialControl::devicePath(8), QStringLiteral("/dev/ttyUSB3"));
    EXPECT_EQ(plat::SerialControl::devicePath(9), QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(plat::SerialControl::devicePath(13), QString());
    plat::SerialControl::setResolver(nullptr);
}

TEST(SerialPortTable, MissingSectionShowsNoMessage)
{
    TempFolder dir;
    dir.useAsProgramFolder();
    InstalliereSchnittstellen();
    EXPECT_EQ(plat::SerialControl::devicePath(2), QStringLiteral("/dev/ttyS1"));
    plat::SerialControl::setResolver(nullptr);
}

} // namespace
