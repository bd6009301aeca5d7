// The device model of every protocol family, seen from the program's side of
// the pseudo-terminal: the exact bytes of its replies, the records it keeps,
// its faults, and a simulator thread that wakes for everything it must do.
#include "sim/Geraetemodell.h"

#include <QList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}
QByteArray textrahmen(const char* t)
{
    return QByteArray(1, '\x02') + QByteArray(t) + QByteArray(1, '\x03');
}

// The program's end of the line: the slave opened raw, like a serial port.
class Leitung {
public:
    explicit Leitung(const QString& pfad)
    {
        m_fd = ::open(pfad.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd >= 0) {
            termios t{};
            ::tcgetattr(m_fd, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(m_fd, TCSANOW, &t);
        }
    }
    ~Leitung()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }

    void sende(const QByteArray& b)
    {
        ASSERT_EQ(::write(m_fd, b.constData(), size_t(b.size())), b.size());
    }
    // Reads until n bytes have arrived or timeoutMs have passed.
    QByteArray lies(int n, int timeoutMs = 3000)
    {
        QByteArray out;
        const qint64 ende = DeviceSim::jetztUs() + qint64(timeoutMs) * 1000;
        for (qint64 jetzt = DeviceSim::jetztUs(); out.size() < n && jetzt < ende; jetzt = DeviceSim::jetztUs()) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int((ende - jetzt) / 1000) + 1) > 0 && (p.revents & POLLIN)) {
                char buf[256];
                const ssize_t k = ::read(m_fd, buf, size_t(std::min<int>(n - out.size(), int(sizeof buf))));
                if (k > 0)
                    out.append(buf, int(k));
            }
        }
        return out;
    }
    // Whether the device side has gone (the line hangs up).
    bool aufgelegt(int timeoutMs = 3000)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        if (p.revents & POLLHUP)
            return true;
        char c;
        return ::read(m_fd, &c, 1) <= 0 && errno != EAGAIN;
    }

private:
    int m_fd = -1;
};

// A device of a family with records, curve and status filled in. Its record
// data hold a 0x03 at d3, its curve point n is n * 3 (point 1 is 0x03).
Familie ausgestattet(Familie f)
{
    const QByteArray daten = hex("ff0103040506070809").left(f.datenlaenge);
    f.saetze['P'] = daten;
    f.saetze['W'] = QByteArray(f.datenlaenge, '\x00');
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = n * 3;
    f.status = hex("5e00008001");
    return f;
}
Familie beetle()
{
    Familie f = Familie::Neun("ZUL-FIRMEX54");
    f.fuellbyteFuer['O'] = 0x00;
    f.saetze['O'] = hex("000102030405060708");
    return f;
}

struct Familienfall {
    const char* name;
    std::function<Familie()> familie;
};
const Familienfall Neun{"Neun", [] { return ausgestattet(Familie::Neun()); }};
const Familienfall OhneBuchstabe{"NeunOhneBuchstabe", [] { return ausgestattet(Familie::NeunOhneBuchstabe()); }};
const Familienfall Sieben{"Sieben", [] { return ausgestattet(Familie::Sieben()); }};
const Familienfall OhneFueller{"NeunOhneFueller", [] { return ausgestattet(Familie::NeunOhneFueller()); }};
const Familienfall Beetle{"Beetle", [] { return ausgestattet(beetle()); }};

// Proves that the device stayed silent to everything sent before: once the
// model has taken the frames so far, the identity query is answered, and a
// reply to anything earlier would have come first.
void erwarteStille(Geraetemodell& m, Leitung& l, int frames)
{
    ASSERT_TRUE(m.sim().warteAufFrames(frames));
    const QByteArray kennung = Familie::textantwort(m.familie().kennung);
    l.sende(m.abfrage('V'));
    EXPECT_EQ(l.lies(kennung.size()), kennung);
}

// ---- Queries and their exact replies -----------------------------------------

struct Abfragefall {
    const char* name;
    Familienfall familie;
    const char* anfrage;  // hex
    QByteArray antwort;   // empty: no reply
};

class ModellAbfrage : public ::testing::TestWithParam<Abfragefall> {};

TEST_P(ModellAbfrage, AnswersWithTheFamilysExactBytes)
{
    const Abfragefall& f = GetParam();
    Geraetemodell m(f.familie.familie());
    Leitung l(m.slavePath());
    ASSERT_TRUE(l.ok());

    l.sende(hex(f.anfrage));

    if (f.antwort.isEmpty()) {
        erwarteStille(m, l, 1);
    } else {
        EXPECT_EQ(l.lies(f.antwort.size()), f.antwort);
        erwarteStille(m, l, 1); // and nothing after it
        EXPECT_EQ(m.sim().frames().at(0).bytes, hex(f.anfrage));
    }
}

const Abfragefall abfragefaelle[] = {
    {"NeunIdentity", Neun, "023f56ff03", textrahmen("ZUL-FIRMEX60")},
    {"NeunDate", Neun, "023f44ff03", textrahmen("20.10.2018")},
    {"NeunRecord", Neun, "023f50ff03", hex("0250ff010304050607080903")},
    {"NeunCurvePointSeven", Neun, "023f4b0703", hex("024b1503")},
    {"NeunStatus", Neun, "023f52ff03", hex("02525e0000800103")},
    {"NeunUnknownRecordSilent", Neun, "023f54ff03", {}},
    {"NeunQueryWithoutFillerSilent", Neun, "023f5003", {}},
    {"NeunCurvePointZeroSilent", Neun, "023f4b0003", {}},
    {"OhneBuchstabeIdentity", OhneBuchstabe, "023f56ff03", textrahmen("ZUL-FIRMEX52")},
    {"OhneBuchstabeDate", OhneBuchstabe, "023f44ff03", textrahmen("20.10.2018")},
    {"OhneBuchstabeRecordWithUnreadByte", OhneBuchstabe, "023f50ff03", hex("02ff01030405060708090003")},
    {"OhneBuchstabeCurvePointForty", OhneBuchstabe, "023f4b2803", hex("024b7803")},
    {"OhneBuchstabeStatus", OhneBuchstabe, "023f52ff03", hex("02525e0000800103")},
    {"SiebenIdentity", Sieben, "023f5603", textrahmen("ZUL-FIRMEX48")},
    {"SiebenDate", Sieben, "023f4403", textrahmen("20.10.2018")},
    {"SiebenRecord", Sieben, "023f5003", hex("02ff0103040506" "0703")},
    {"SiebenCurvePointOneIsEtx", Sieben, "023f4b0103", hex("024b0303")},
    {"SiebenStatus", Sieben, "023f5203", hex("02525e0000800103")},
    {"SiebenQueryWithFillerSilent", Sieben, "023f50ff03", {}},
    {"OhneFuellerIdentity", OhneFueller, "023f5603", textrahmen("ZUL-FIRMEX45")},
    {"OhneFuellerDate", OhneFueller, "023f4403", textrahmen("20.10.2018")},
    {"OhneFuellerRecord", OhneFueller, "023f5003", hex("02ff010304050607080903")},
    {"OhneFuellerCurvePoint", OhneFueller, "023f4b0203", hex("024b0603")},
    {"OhneFuellerStatus", OhneFueller, "023f5203", hex("02525e0000800103")},
    {"BeetleWeaponModuleZeroFiller", Beetle, "023f4f0003", hex("024f00010203040506070803")},
    {"BeetleWeaponModuleStandardFillerSilent", Beetle, "023f4fff03", {}},
    {"BeetleOtherLettersKeepFiller", Beetle, "023f50ff03", hex("0250ff010304050607080903")},
};

INSTANTIATE_TEST_SUITE_P(Familien, ModellAbfrage, ::testing::ValuesIn(abfragefaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Written records ---------------------------------------------------------

struct Satzfall {
    const char* name;
    Familienfall familie;
    const char* rahmen; // hex, as the program writes it
    char letter;
    const char* daten;  // what the model keeps (hex)
    int index = -1;     // a point record: its index and value
    int wert = 0;
};

class ModellSatz : public ::testing::TestWithParam<Satzfall> {};

TEST_P(ModellSatz, IsAcknowledgedAndKept)
{
    const Satzfall& f = GetParam();
    Geraetemodell m(f.familie.familie());
    Leitung l(m.slavePath());
    ASSERT_TRUE(l.ok());

    l.sende(hex(f.rahmen));

    EXPECT_EQ(l.lies(1), hex("06"));
    ASSERT_TRUE(m.warteAufSaetze(f.letter, 1));
    EXPECT_EQ(m.empfangen(f.letter), QList<QByteArray>{hex(f.daten)});
    if (f.index >= 0) {
        EXPECT_EQ(m.punkte(f.letter), (std::map<int, int>{{f.index, f.wert}}));
    }
    erwarteStille(m, l, 1); // one ACK, nothing more
}

const Satzfall satzfaelle[] = {
    {"NeunRecord", Neun, "0250ff0203040506070809" "03", 'P', "ff0203040506070809"},
    {"NeunRecordWithEtxInside", Neun, "025703030303030303030303", 'W', "030303030303030303"},
    {"NeunCurvePoint", Neun, "024b110303", 'K', "1103", 17, 3},
    {"NeunInnerWheelEntry", Neun, "02492d8003", 'I', "2d80", 45, 128},
    {"NeunOuterWheelEntry", Neun, "024100ff03", 'A', "00ff", 0, 255},
    {"OhneBuchstabeRecord", OhneBuchstabe, "0253ff0102030405060708" "03", 'S', "ff0102030405060708"},
    {"SiebenRecord", Sieben, "0250ff010203040506" "03", 'P', "ff010203040506"},
    {"SiebenCurvePoint", Sieben, "024b28fe03", 'K', "28fe", 40, 254},
    {"OhneFuellerRecord", OhneFueller, "025001020304050607080903", 'P', "010203040506070809"},
};

INSTANTIATE_TEST_SUITE_P(Familien, ModellSatz, ::testing::ValuesIn(satzfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(ModellSatzPolitik, SilentLetterKeepsTheRecordWithoutAck)
{
    Familie f = ausgestattet(Familie::Sieben());
    f.quittungen['W'] = DeviceSim::Quittung::Stille;
    Geraetemodell m(f);
    Leitung l(m.slavePath());
    ASSERT_TRUE(l.ok());

    l.sende(hex("025701020304050607" "03"));

    ASSERT_TRUE(m.warteAufSaetze('W', 1));
    EXPECT_EQ(m.empfangen('W'), QList<QByteArray>{hex("01020304050607")});
    erwarteStille(m, l, 1);
    l.sende(hex("025001020304050607" "03")); // other letters still acknowledged
    EXPECT_EQ(l.lies(1), hex("06"));
}

TEST(ModellSatzPolitik, RememberingDeviceAnswersWithWhatWasWritten)
{
    Familie f = ausgestattet(Familie::NeunOhneBuchstabe());
    f.merktSaetze = true;
    Geraetemodell m(f);
    Leitung l(m.slavePath());
    ASSERT_TRUE(l.ok());

    l.sende(hex("0250aabbccddeeff112233" "03") + hex("024b05a003"));
    EXPECT_EQ(l.lies(2), hex("0606"));
    l.sende(m.abfrage('P'));
    EXPECT_EQ(l.lies(12), hex("02aabbccddeeff1122330003"));
    l.sende(Familie::kurvenabfrage(5));
    EXPECT_EQ(l.lies(4), hex("024ba003"));
}

// ---- Faults --------------------------------------------------------------------

struct Fehlerfall {
    const char* name;
    Familienfall familie;
    char letter;
    Geraetemodell::Fehler fehler;
    QByteArray antwort; // everything that comes over the line; empty: nothing
    QList<QByteArray> stuecke; // the pieces the model writes (empty: one)
    int pauseMs = 0;
};

class ModellFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(ModellFehler, PlaysTheFaultOnItsStepOnly)
{
    const Fehlerfall& f = GetParam();
    Geraetemodell m(f.familie.familie());
    Leitung l(m.slavePath());
    ASSERT_TRUE(l.ok());
    m.setFehler(f.letter, f.fehler);

    // The pieces and their pauses, as the model hands them to the line.
    const auto a = m.antwortAuf(m.abfrage(f.letter));
    if (f.antwort.isEmpty()) {
        EXPECT_FALSE(a.has_value());
    } else {
        ASSERT_TRUE(a.has_value());
        const QList<QByteArray> stuecke = f.stuecke.isEmpty() ? QList<QByteArray>{f.antwort} : f.stuecke;
        ASSERT_EQ(a->stuecke.size(), stuecke.size());
        for (int i = 0; i < stuecke.size(); ++i) {
            EXPECT_EQ(a->stuecke[i].bytes, stuecke[i]) << "piece " << i;
            EXPECT_EQ(a->stuecke[i].pauseVorherMs, i == 0 ? 0 : f.pauseMs) << "piece " << i;
        }
    }

    // Over the line.
    l.sende(m.abfrage(f.letter));
    if (f.antwort.isEmpty())
        erwarteStille(m, l, 1);
    else
        EXPECT_EQ(l.lies(f.antwort.size()), f.antwort);

    // The other steps answer as before, and the fault ends when cleared.
    l.sende(m.abfrage('D'));
    EXPECT_EQ(l.lies(12), textrahmen("20.10.2018"));
    m.keinFehler(f.letter);
    const QByteArray ganz = m.antwortAuf(m.abfrage(f.letter))->stuecke.at(0).bytes;
    l.sende(m.abfrage(f.letter));
    EXPECT_EQ(l.lies(ganz.size()), ganz);
}

const Fehlerfall fehlerfaelle[] = {
    {"NeunSilentRecord", Neun, 'P', Geraetemodell::stille(), {}, {}},
    {"SiebenSilentStatus", Sieben, 'R', Geraetemodell::stille(), {}, {}},
    {"NeunShortRecord", Neun, 'P', Geraetemodell::kurz(6), hex("0250ff010303"), {}},
    {"OhneBuchstabeShortRecord", OhneBuchstabe, 'P', Geraetemodell::kurz(11), hex("02ff01030405060708" "0903"), {}},
    {"NeunWrongLetter", Neun, 'P', Geraetemodell::falscherBuchstabe('W'), hex("0257ff010304050607080903"), {}},
    {"SiebenStatusWrongLetter", Sieben, 'R', Geraetemodell::falscherBuchstabe('X'), hex("02585e0000800103"), {}},
    {"NeunPauseAfterDataByteEtx", Neun, 'P', Geraetemodell::inStuecken({5}, 150),
     hex("0250ff010304050607080903"), {hex("0250ff0103"), hex("04050607080903")}, 150},
    {"SiebenThreePieces", Sieben, 'P', Geraetemodell::inStuecken({1, 4}, 60),
     hex("02ff01030405060703"), {hex("02"), hex("ff0103"), hex("0405060703")}, 60},
    {"OhneFuellerNoiseBeforeStx", OhneFueller, 'V', Geraetemodell::rauschenVorher(hex("5503aa")),
     hex("5503aa") + textrahmen("ZUL-FIRMEX45"), {}},
};

INSTANTIATE_TEST_SUITE_P(Familien, ModellFehler, ::testing::ValuesIn(fehlerfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(ModellKurve, LostPointIsSilentAndTheOthersKeepTheirNumbers)
{
    Geraetemodell m(ausgestattet(Familie::Neun()));
    Leitung l(m.slavePath());
    ASSERT_TRUE(l.ok());
    m.kurvenpunktVerloren(17);

    for (int n : {16, 17, 18})
        l.sende(Familie::kurvenabfrage(n));

    EXPECT_EQ(l.lies(8), hex("024b3003") + hex("024b3603")); // 16 * 3, 18 * 3
    erwarteStille(m, l, 3);
}

// ---- The simulator thread ------------------------------------------------------

// Nothing on the line: the thread sleeps until something wakes it. Each of
// these must still get through.
TEST(ModellThread, UnaskedBytesAreWrittenWhileTheLineIsIdle)
{
    Geraetemodell m(ausgestattet(Familie::Neun()));
    Leitung l(m.slavePath());
    ASSERT_TRUE(l.ok());

    // One exchange first, so the thread is back asleep on the line.
    l.sende(m.abfrage('D'));
    ASSERT_EQ(l.lies(12), textrahmen("20.10.2018"));

    m.sim().sendeUngefragt(DeviceSim::Antwort(hex("55aa")));

    EXPECT_EQ(l.lies(2), hex("55aa"));
}

TEST(ModellThread, UnfinishedFrameIsTakenOnceTheLineIsQuiet)
{
    Geraetemodell m(ausgestattet(Familie::Neun()));
    Leitung l(m.slavePath());
    ASSERT_TRUE(l.ok());

    l.sende(hex("023f50"));

    ASSERT_TRUE(m.sim().warteAufFrames(1, 3000));
    EXPECT_EQ(m.sim().frames().at(0).bytes, hex("023f50"));
    EXPECT_TRUE(m.sim().offen().isEmpty());
}

TEST(ModellThread, DeviceGoneHangsUpTheLine)
{
    auto m = std::make_unique<Geraetemodell>(ausgestattet(Familie::Neun()));
    Leitung l(m->slavePath());
    ASSERT_TRUE(l.ok());

    m->sim().trennen();

    EXPECT_TRUE(l.aufgelegt());
    m.reset(); // and the thread has ended: the destructor returns
}

} // namespace
