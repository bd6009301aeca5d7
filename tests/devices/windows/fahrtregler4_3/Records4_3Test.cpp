// The three records of the 4_3 window, byte for byte both ways.
#include "devices/windows/fahrtregler4_3/Records4_3.h"

#include <gtest/gtest.h>

namespace {

// A sent record: STX, the letter, the data bytes from hex, ETX; ('P', "ff820101050300") gives 10
// bytes.
QByteArray rahmen(char letter, const char* hex)
{
    return QByteArray(1, '\x02') + letter + QByteArray::fromHex(hex) + QByteArray(1, '\x03');
}

// A reply as the device sends it: STX d1..d7 ETX, no letter.
QByteArray antwort(const char* hex)
{
    // Seven data bytes give 9 bytes; index 1 is d1, so the tests below patch r[1] and r[3] by
    // position.
    return QByteArray(1, '\x02') + QByteArray::fromHex(hex) + QByteArray(1, '\x03');
}

// The configured values whose encoding the Satzfall data strings give, byte for byte.
Parameter4_3 werte()
{
    Parameter4_3 p;
    p.Auslieferzustand = false;
    p.Steuerungsart = 0x82;
    p.LinksRechtsVertauscht = true;
    p.Motorfrequenz = 1;
    p.StotterPulse = 5;
    p.StotterPulsdauer = 3;
    p.Waffenmodus = 0x42;
    p.ZeitlimitHBruecke = 12;
    p.WaffeStotterPulse = 4;
    p.WaffeStotterPulsdauer = 6;
    p.SoftstartStartwert = 100;
    p.SoftstartSchrittzeit = 3;
    p.Schaltkanalmodus = 5;
    p.Out2Zeitlimit = 20;
    p.Out3Zeitlimit = 40;
    p.Parameterkanalfunktion = 0x10;
    p.Ansprechverzoegerung = 7;
    p.BremsVerzoegerung = 9;
    return p;
}

struct Satzfall {
    char letter;
    const char* daten;
};

class Saetze4_3 : public ::testing::TestWithParam<Satzfall> {};

// Three steps per record: the factory flag replaces all data with 00 and six ff, the configured
// values give f.daten, and parsing f.daten into fresh variables builds the same frame again.
TEST_P(Saetze4_3, WerkszustandUndWerteByteGenauUndZurueck)
{
    const Satzfall& f = GetParam();
    Parameter4_3 p = werte();
    p.Auslieferzustand = true;
    EXPECT_EQ(records4_3::baue(f.letter, p).frame, rahmen(f.letter, "00ffffffffffff"));

    p = werte();
    EXPECT_EQ(records4_3::baue(f.letter, p).frame, rahmen(f.letter, f.daten));
    // The same bytes into fresh variables give the same record.
    Parameter4_3 q;
    // Set false so that the rebuild encodes the parsed values rather than the factory form.
    q.Auslieferzustand = false;
    ASSERT_TRUE(records4_3::parse(f.letter, q, antwort(f.daten)));
    EXPECT_EQ(records4_3::baue(f.letter, q).frame, rahmen(f.letter, f.daten));
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_3, Saetze4_3,
                         ::testing::Values(Satzfall{'P', "ff820101050300"}, // the values of the example
                                           Satzfall{'W', "ff420c04066403"},
                                           Satzfall{'S', "ff051428100709"})); // Out2 20 = 0x14, Out3 40 = 0x28

TEST(Records4_3, ZeitlimitsOut2UndOut3)
{
    Parameter4_3 p;
    p.Auslieferzustand = false;
    // Only d3 and d4 are non-zero here, and they land in Out2 and Out3: 0x14 = 20 and 0x28 = 40.
    ASSERT_TRUE(records4_3::parse('S', p, antwort("ff001428000000")));
    EXPECT_EQ(p.Out2Zeitlimit, 20);
    EXPECT_EQ(p.Out3Zeitlimit, 40);
}

struct Vertauschfall {
    int d3;
    bool linksRechts, vorRueck;
};

class Vertauschung4_3 : public ::testing::TestWithParam<Vertauschfall> {};

TEST_P(Vertauschung4_3, D3AlsCode)
{
    // Both flags start opposite to the expected result, so each one must actually be written by
    // parse.
    Parameter4_3 p;
    p.LinksRechtsVertauscht = !GetParam().linksRechts;
    p.VorRueckVertauscht = !GetParam().vorRueck;
    QByteArray r = antwort("ff000000000000");
    r[3] = char(GetParam().d3); // after STX, d1 and d2
    ASSERT_TRUE(records4_3::parse('P', p, r));
    EXPECT_EQ(p.LinksRechtsVertauscht, GetParam().linksRechts);
    EXPECT_EQ(p.VorRueckVertauscht, GetParam().vorRueck);
}

// The cases match bit 0 for left/right and bit 1 for forward/backward: 3 and 0xFF set both.
INSTANTIATE_TEST_SUITE_P(Fahrtregler4_3, Vertauschung4_3,
                         ::testing::Values(Vertauschfall{0, false, false}, Vertauschfall{1, true, false},
                                           Vertauschfall{2, false, true}, Vertauschfall{3, true, true},
                                           Vertauschfall{0xFF, true, true}));

// d1: P decides the factory state, W and S only confirm it.
struct Markenfall {
    const char* name;
    int p, w, s;
    bool werkszustand;
};

class Marken4_3 : public ::testing::TestWithParam<Markenfall> {};

TEST_P(Marken4_3, WerkszustandNurWennAlleDreiNull)
{
    const Markenfall& f = GetParam();
    Parameter4_3 p;
    // All three records are parsed into the same p in the order P, W, S, so the factory state
    // comes from their combination.
    for (const auto& [letter, d1] : {std::pair{'P', f.p}, std::pair{'W', f.w}, std::pair{'S', f.s}}) {
        QByteArray r = antwort("00000000000000");
        // r[1] is d1, the byte that follows STX.
        r[1] = char(d1);
        ASSERT_TRUE(records4_3::parse(letter, p, r));
    }
    EXPECT_EQ(p.Auslieferzustand, f.werkszustand);
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_3, Marken4_3,
                         ::testing::Values(Markenfall{"AlleNull", 0, 0, 0, true},
                                           Markenfall{"WaffeMitWerten", 0, 0xFF, 0, false},
                                           Markenfall{"SchaltkanalMitWerten", 0, 0, 0xFF, false},
                                           Markenfall{"MotorMitWerten", 0xFF, 0, 0, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Records4_3, KurzeAntwortBleibtUngelesenUndUnsendbaresWirdBenannt)
{
    Parameter4_3 p = werte();
    // left(8) drops the ETX of the 9-byte frame; parse fails and leaves Steuerungsart at its
    // earlier 0x82.
    EXPECT_FALSE(records4_3::parse('P', p, QByteArray::fromHex("02ff00000000000003").left(8)));
    EXPECT_EQ(p.Steuerungsart, 0x82);

    // 300 does not fit a data byte; baue reports the field name and its data byte position 5
    // instead of building a frame.
    p.StotterPulse = 300;
    const rec::Built b = records4_3::baue('P', p);
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error->field, QStringLiteral("StotterPulse"));
    EXPECT_EQ(b.error->dataByte, 5);
}

} // namespace
