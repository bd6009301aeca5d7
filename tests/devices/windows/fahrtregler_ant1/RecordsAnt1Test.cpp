// The Ant 1 motor record as bytes: built from the variables, read from a reply.
#include "devices/windows/fahrtregler_ant1/RecordsAnt1.h"

#include <gtest/gtest.h>

namespace {

using P = ParameterAnt1;

// A device reply: the data between start byte 0x02 and end byte 0x03.
QByteArray antwort(const char* hex) { return QByteArray(1, '\x02') + QByteArray::fromHex(hex) + QByteArray(1, '\x03'); }
// A sent frame: 0x02, the letter P, the data, then 0x03.
QByteArray rahmen(const char* hex) { return QByteArray("\x02P", 2) + QByteArray::fromHex(hex) + '\x03'; }

TEST(RecordsAnt1, BeideRichtungenDesWertesatzes)
{
    P p;
    // Data bytes in order: ff for not factory, mode 0x83, swap 0x03, frequency 1, boost 10, then
    // ff ff.
    ASSERT_TRUE(recordsAnt1::parse(p, antwort("ff8303010affff")));
    EXPECT_FALSE(p.Auslieferzustand);
    EXPECT_EQ(p.Steuerungsart, 0x83);
    EXPECT_TRUE(p.LinksRechtsVertauscht && p.VorRueckVertauscht);
    EXPECT_EQ(p.Motorfrequenz, 1);
    EXPECT_TRUE(p.Stromerhoehung);
    EXPECT_EQ(p.StromerhoehungDauer, 10);
    // baue rebuilds the same seven bytes, so for a configured record parse and build undo each
    // other.
    EXPECT_EQ(recordsAnt1::baue(p).frame, rahmen("ff8303010affff"));
}

TEST(RecordsAnt1, WerkszustandSendetDenStandardsatzUndLiestTrotzdemJedesByte)
{
    P p;
    // First byte 00 marks the factory state; parse still reads mode 2 and duration 0x14 = 20.
    ASSERT_TRUE(recordsAnt1::parse(p, antwort("00020100140000")));
    EXPECT_TRUE(p.Auslieferzustand);
    EXPECT_EQ(p.Steuerungsart, 2);
    EXPECT_EQ(p.StromerhoehungDauer, 20);
    // In factory state baue sends 00 and six ff, whatever values were read.
    EXPECT_EQ(recordsAnt1::baue(p).frame, rahmen("00ffffffffffff"));
}

struct Fall {
    const char* daten;
    bool lr, vr, boost;
    short dauer;
};

class RecordsAnt1Lesen : public ::testing::TestWithParam<Fall> {};

TEST_P(RecordsAnt1Lesen, VertauschungUndStromerhoehung)
{
    P p;
    // Preset values each row must overwrite, so a field that parse leaves untouched fails.
    p.Stromerhoehung = true;
    p.StromerhoehungDauer = 99;
    ASSERT_TRUE(recordsAnt1::parse(p, antwort(GetParam().daten)));
    EXPECT_EQ(p.LinksRechtsVertauscht, GetParam().lr);
    EXPECT_EQ(p.VorRueckVertauscht, GetParam().vr);
    EXPECT_EQ(p.Stromerhoehung, GetParam().boost);
    EXPECT_EQ(p.StromerhoehungDauer, GetParam().dauer);
}

// Swap byte 1 sets left-right, 2 forward-back and 4 both; in every row boost is true exactly where
// the fifth byte, the duration, is nonzero.
INSTANTIATE_TEST_SUITE_P(Tabelle, RecordsAnt1Lesen,
                         ::testing::Values(Fall{"ff000000000000", false, false, false, 0},
                                           Fall{"ff000100ff0000", true, false, true, 255},
                                           Fall{"ff000200010000", false, true, true, 1},
                                           Fall{"ff000400000000", true, true, false, 0}));

TEST(RecordsAnt1, KurzeAntwortAendertNichtsUndCode4GehtAlsDreiZurueck)
{
    P p;
    // left(8) cuts the nine-byte reply to eight; parse fails and changes nothing, so
    // Auslieferzustand keeps its default.
    EXPECT_FALSE(recordsAnt1::parse(p, antwort("ff030001020700").left(8)));
    EXPECT_TRUE(p.Auslieferzustand);
    ASSERT_TRUE(recordsAnt1::parse(p, antwort("ff000400000000")));
    // Frame index 4 is the swap byte, after 0x02, P and two data bytes: a code 4 read in goes out
    // as 3.
    EXPECT_EQ(recordsAnt1::baue(p).frame.at(4), 3);
}

} // namespace
