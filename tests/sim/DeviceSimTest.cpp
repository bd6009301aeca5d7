// The simulated device's bookkeeping against what the program on the other
// end of the line receives: once the program has the last byte of an answer,
// the device's counts and its log of frames already hold that answer, even
// when the device's thread stands still right after writing it. The
// benchmark and the tests read them the moment a chain ends.
#include "platform/Clock.h"
#include "platform/SerialControl.h"
#include "sim/DeviceSim.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Fall {
    const char* name;
    int abstandUs;  // pacing a byte (0: as fast as the line takes them)
    int wandlerMs;  // converter timer (0: none)
    int pieces;     // the answer in this many pieces
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

class DeviceSimZaehlt : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        const QString pfad = sim.slavePath();
        plat::SerialControl::setResolver([pfad](int n) { return n == 7 ? pfad : QStringLiteral("/nonexistent/tty"); });
        port.setCommPort(7);
        port.setSettings(QStringLiteral("9600,n,8,1"));
        port.setInputLen(0);
        ASSERT_TRUE(port.setPortOpen(true)) << port.errorString().toStdString();
        sim.setByteAbstandUs(GetParam().abstandUs);
        sim.setWandlerMs(GetParam().wandlerMs);
        // Long enough that a count made after it is seen to lag.
        sim.setSchreibpauseMs(400);
    }
    void TearDown() override { plat::SerialControl::setResolver(nullptr); }

    // Sends frame and returns as soon as n bytes have come back.
    QByteArray frage(const QByteArray& frame, int n)
    {
        EXPECT_TRUE(port.output(frame));
        QByteArray got;
        plat::waitFor([&] { got += port.input(); return got.size() >= n; }, 5000, {port.device()});
        return got;
    }

    DeviceSim sim;
    plat::SerialControl port;
};

TEST_P(DeviceSimZaehlt, AnAnswerIsCountedWhenItsLastByteArrives)
{
    const QByteArray anfrage("\x02?V\xFF\x03", 5);
    const QByteArray antwort("\x02VZUL-FIRMEX45\x03", 15);
    DeviceSim::Antwort a;
    const int n = GetParam().pieces;
    for (int i = 0; i < n; ++i) {
        const int von = i * antwort.size() / n;
        a.stuecke << DeviceSim::Stueck{i == 0 ? 0 : 5, antwort.mid(von, (i + 1) * antwort.size() / n - von)};
    }
    sim.setAntwort(anfrage, a);

    ASSERT_EQ(frage(anfrage, antwort.size()), antwort);
    const DeviceSim::Verkehr v = sim.verkehr();
    EXPECT_EQ(v.gesendet, antwort.size());
    EXPECT_EQ(v.empfangen, anfrage.size());
    EXPECT_EQ(v.antworten, 1);
    const QList<DeviceSim::Frame> frames = sim.frames();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].bytes, anfrage);
    EXPECT_EQ(frames[0].antwortBytes, antwort.size());
}

TEST_P(DeviceSimZaehlt, AnAcknowledgementIsCountedAndASilentRecordNoted)
{
    const QByteArray satz("\x02P\x01\x02\x03\x04\x05\x06\x07\x08\x09\x03", 12);
    ASSERT_EQ(frage(satz, 1), QByteArray(1, '\x06'));
    EXPECT_EQ(sim.verkehr().gesendet, 1);
    EXPECT_EQ(sim.verkehr().empfangen, satz.size());

    QByteArray still = satz;
    still[1] = 'Q';
    sim.setQuittung('Q', DeviceSim::Quittung::Stille);
    ASSERT_TRUE(port.output(still));
    ASSERT_TRUE(sim.warteAufFrames(2, 3000));
    const QList<DeviceSim::Frame> frames = sim.frames();
    EXPECT_EQ(frames[0].antwortBytes, 1);
    EXPECT_EQ(frames[1].antwortBytes, 0);
    EXPECT_EQ(sim.verkehr().gesendet, 1);
}

INSTANTIATE_TEST_SUITE_P(Leitung, DeviceSimZaehlt,
                         ::testing::Values(Fall{"unpaced", 0, 0, 1}, Fall{"unpacedInPieces", 0, 0, 3},
                                           Fall{"paced", 1040, 0, 1}, Fall{"pacedInPieces", 1040, 0, 3},
                                           Fall{"converter", 1040, 16, 1}, Fall{"converterInPieces", 0, 1, 3}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
