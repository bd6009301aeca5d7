// The Ant 2 records as bytes: P and G built from the variables and read from
// replies.
#include "devices/windows/fahrtregler_ant2/RecordsAnt2.h"

#include <gtest/gtest.h>

namespace {

using P = ParameterAnt2;

// Wraps the hex payload between 0x02 and 0x03 with no letter, as a reply comes back from the
// device; rahmen below also puts the record letter after the 0x02, as a sent frame.
QByteArray antwort(const char* hex) { return QByteArray(1, '\x02') + QByteArray::fromHex(hex) + QByteArray(1, '\x03'); }
QByteArray rahmen(char b, const char* hex) { return QByteArray(1, '\x02') + b + QByteArray::fromHex(hex) + '\x03'; }

// A P record with every field set away from the factory state, so each byte of the built frame can
// be traced. For example, in "ff8301010affff" the 83 is Steuerungsart, the third byte holds the
// swap and receiver flags, then Motorfrequenz 1, boost duration 10 (0a), and ff for swapped limit
// switches.
P konfiguriert(short stufe)
{
    P p;
    p.FirmwareStufe = stufe;
    p.Auslieferzustand = false;
    p.Steuerungsart = 0x83;
    p.LinksRechtsVertauscht = true;
    p.EmpfaengerFutaba = true;
    p.Motorfrequenz = 1;
    p.StromerhoehungDauer = 10;
    p.EndlagenVertauscht = true;
    return p;
}

// The receiver flag 0x04 goes out from level 3 on only.
struct Stufenfall {
    // Firmware level passed to konfiguriert.
    short stufe;
    // Expected payload in hex, without 0x02, letter or 0x03.
    const char* p;
};

class RecordsAnt2Stufe : public ::testing::TestWithParam<Stufenfall> {};

TEST_P(RecordsAnt2Stufe, EmpfaengerflaggeNurAbStufe3)
{
    // Only the third byte differs between the levels: at levels 1 and 2 it is 01 (left/right
    // swapped alone), and at level 3 it becomes 05 because the Futaba bit 0x04 is added.
    EXPECT_EQ(recordsAnt2::baue('P', konfiguriert(GetParam().stufe)).frame, rahmen('P', GetParam().p));
}

INSTANTIATE_TEST_SUITE_P(Tabelle, RecordsAnt2Stufe,
                         ::testing::Values(Stufenfall{1, "ff8301010affff"}, Stufenfall{2, "ff8301010affff"},
                                           Stufenfall{3, "ff8305010affff"}));

TEST(RecordsAnt2, WerkszustandUndStandardmischer)
{
    P p = konfiguriert(3);
    p.Auslieferzustand = true;
    // In the factory state the first byte is 00 and every other byte is ff, whatever the other
    // fields hold.
    EXPECT_EQ(recordsAnt2::baue('P', p).frame, rahmen('P', "00ffffffffffff"));
    p.EndlagenVertauscht = false;
    p.Auslieferzustand = false;
    // Unswapped limit switches turn the sixth byte from ff to 00.
    EXPECT_EQ(recordsAnt2::baue('P', p).frame, rahmen('P', "ff8305010a00ff"));

    p.KreuzInnenStand = 127;
    p.KreuzAussenStand = 99; // never sent
    p.KreuzInnenMax = 0;
    p.KreuzAussenMax = 191;
    p.KreuzKurve = 4;
    p.KreuzIndex = 40;
    p.KreuzmischerAktiv = true;
    // Active mixer: marker ac, then 7f inner position, 00 inner maximum, bf outer maximum, 04
    // curve, 28 (= 40) index and a closing ff. KreuzAussenStand has no byte of its own.
    EXPECT_EQ(recordsAnt2::baue('G', p).frame, rahmen('G', "ac7f00bf0428ff"));
    p.KreuzmischerAktiv = false;
    // An inactive mixer sends 00 followed by ff padding, like the factory P record.
    EXPECT_EQ(recordsAnt2::baue('G', p).frame, rahmen('G', "00ffffffffffff"));
}

struct Flaggenfall {
    // Value placed in the third data byte of the reply.
    int d3;
    bool lr, vr, futaba;
};

class RecordsAnt2Flaggen : public ::testing::TestWithParam<Flaggenfall> {};

// All three flags start true, so the false cases prove that parse clears them and does not only
// set them.
TEST_P(RecordsAnt2Flaggen, D3NachTabelle)
{
    P p;
    p.LinksRechtsVertauscht = p.VorRueckVertauscht = p.EmpfaengerFutaba = true;
    QByteArray a = antwort("ff000000000000");
    // Index 3 is the third data byte, because index 0 holds the 0x02.
    a[3] = char(GetParam().d3);
    ASSERT_TRUE(recordsAnt2::parse('P', p, a));
    EXPECT_EQ(p.LinksRechtsVertauscht, GetParam().lr);
    EXPECT_EQ(p.VorRueckVertauscht, GetParam().vr);
    EXPECT_EQ(p.EmpfaengerFutaba, GetParam().futaba);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, RecordsAnt2Flaggen,
                         ::testing::Values(Flaggenfall{0, false, false, false}, Flaggenfall{1, true, false, false},
                                           Flaggenfall{2, false, true, false}, Flaggenfall{3, true, true, false},
                                           Flaggenfall{4, false, false, true}, Flaggenfall{5, true, false, true},
                                           Flaggenfall{6, false, true, true}, Flaggenfall{7, true, true, true},
                                           Flaggenfall{8, true, true, true}, Flaggenfall{0x80, true, true, true}));

// In the factory reply every byte after the leading 00 is read as ff, so all flags come out true
// and the counts come out 255.
TEST(RecordsAnt2, WerksantwortSetztAllesUndJedesByteWirdGelesen)
{
    P p;
    p.Auslieferzustand = false;
    ASSERT_TRUE(recordsAnt2::parse('P', p, antwort("00ffffffffffff")));
    EXPECT_TRUE(p.Auslieferzustand);
    EXPECT_EQ(p.Steuerungsart, 255);
    EXPECT_TRUE(p.LinksRechtsVertauscht && p.VorRueckVertauscht && p.EmpfaengerFutaba);
    EXPECT_EQ(p.Motorfrequenz, 255);
    EXPECT_TRUE(p.Stromerhoehung);
    EXPECT_EQ(p.StromerhoehungDauer, 255);
    EXPECT_TRUE(p.EndlagenVertauscht);

    // "ff020000000100" leaves the factory state. A 00 in the fifth byte gives no boost and a
    // duration of 0, and a 01 in the sixth byte still counts as swapped limit switches.
    ASSERT_TRUE(recordsAnt2::parse('P', p, antwort("ff020000000100")));
    EXPECT_FALSE(p.Auslieferzustand);
    EXPECT_FALSE(p.Stromerhoehung);
    EXPECT_EQ(p.StromerhoehungDauer, 0);
    EXPECT_TRUE(p.EndlagenVertauscht);
}

TEST(RecordsAnt2, KreuzmischerantwortJedesD1AusserNullIstAktiv)
{
    P p;
    // One byte, 4c, fills both the inner and the outer position, which matches the builder sending
    // only one of them.
    ASSERT_TRUE(recordsAnt2::parse('G', p, antwort("014c1a660509ff")));
    EXPECT_TRUE(p.KreuzmischerAktiv);
    EXPECT_EQ(p.KreuzInnenStand, 0x4c);
    EXPECT_EQ(p.KreuzAussenStand, 0x4c);
    EXPECT_EQ(p.KreuzInnenMax, 0x1a);
    EXPECT_EQ(p.KreuzAussenMax, 0x66);
    EXPECT_EQ(p.KreuzKurve, 5);
    EXPECT_EQ(p.KreuzIndex, 9);
    // Even the inactive reply is read in full: the index takes the ff padding as 255.
    ASSERT_TRUE(recordsAnt2::parse('G', p, antwort("00ffffffffffff")));
    EXPECT_FALSE(p.KreuzmischerAktiv);
    EXPECT_EQ(p.KreuzIndex, 255);
    // A short reply changes nothing.
    EXPECT_FALSE(recordsAnt2::parse('G', p, antwort("01000000").left(8)));
    EXPECT_FALSE(p.KreuzmischerAktiv);
}

TEST(RecordsAnt2, TabelleneintragUndZuGrosserWert)
{
    // A table entry is the letter, the point index and the value, each as one byte: 'I' (0x49),
    // index 3 and 68 (0x44).
    EXPECT_EQ(recordsAnt2::TabellenTelegramm('I', 3, 68).frame, QByteArray::fromHex("02490344") + '\x03');
    // 256 does not fit in the one value byte, so the telegram is not ok.
    EXPECT_FALSE(recordsAnt2::TabellenTelegramm('A', 3, 256).ok());
}

} // namespace
