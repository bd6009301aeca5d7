// The records of the 3_1 window as byte tables: what the download builds from
// the variables and what the upload takes from a reply.
#include "devices/windows/fahrtregler3_1/Records3_1.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using P = Parameter3_1;

// Wraps hex data as a device reply: 0x02, the data bytes, then 0x03. Unlike rahmen, there is no
// record letter. parse receives the letter as its own argument, so d1 follows the 0x02 directly.
QByteArray antwort(const char* hex) { return QByteArray(1, '\x02') + QByteArray::fromHex(hex) + QByteArray(1, '\x03'); }
// Builds the frame baue is expected to produce: 0x02, the record letter, the data bytes, then
// 0x03. For example, rahmen('P', "00ff") gives 02 'P' 00 ff 03.
QByteArray rahmen(char b, const char* hex) { return QByteArray(1, '\x02') + b + QByteArray::fromHex(hex) + '\x03'; }

// Clears Auslieferzustand so that baue encodes the field values instead of the fixed factory
// records shown in the first test.
P mitWerten()
{
    P p;
    p.Auslieferzustand = false;
    return p;
}

// In the factory form every record has d1 00 followed by ff bytes; only W ends in 00. The
// Steuerungsart and StotterPulse set here appear nowhere in the frames.
TEST(Records3_1, WerkszustandSendetDieVierStandardsaetze)
{
    P p;
    p.Auslieferzustand = true;
    p.Steuerungsart = 0x83;
    p.StotterPulse = 999; // not sent in the factory form
    EXPECT_EQ(records3_1::baue('P', p).frame, rahmen('P', "00ffffffffffff"));
    EXPECT_EQ(records3_1::baue('W', p).frame, rahmen('W', "00ffffffffff00"));
    EXPECT_EQ(records3_1::baue('E', p).frame, rahmen('E', "00ffffffffffff"));
    EXPECT_EQ(records3_1::baue('S', p).frame, rahmen('S', "00ffffffffffff"));
}

// One row of the build table. name becomes the gtest suffix, setze changes fields on top of
// mitWerten, and daten is the expected hex between the letter and ETX.
struct Bauen {
    const char* name;
    char buchstabe;
    std::function<void(P&)> setze;
    const char* daten;
};

class Records3_1Bauen : public ::testing::TestWithParam<Bauen> {};

TEST_P(Records3_1Bauen, Bytes)
{
    P p = mitWerten();
    GetParam().setze(p);
    const rec::Built b = records3_1::baue(GetParam().buchstabe, p);
    // Asserting ok() first means a refused record fails here, not as a confusing frame mismatch.
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.frame, rahmen(GetParam().buchstabe, GetParam().daten));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Records3_1Bauen,
    ::testing::Values(
        Bauen{"P_Werte", 'P',
              [](P& p) {
                  // Traced against "ff820100070900": d1 ff for a record with values, d2
                  // Steuerungsart 0x82, d3 01 for LinksRechtsVertauscht alone, d4 Motorfrequenz 0,
                  // d5 StotterPulse 7, d6 StotterPulsdauer 9, d7 00. P_NurVorRueck shows
                  // VorRueckVertauscht as d3 02 and the untouched defaults as d4 01 and d6 03.
                  p.Steuerungsart = 0x82;
                  p.LinksRechtsVertauscht = true;
                  p.Motorfrequenz = 0;
                  p.StotterPulse = 7;
                  p.StotterPulsdauer = 9;
              },
              "ff820100070900"},
        Bauen{"P_NurVorRueck", 'P', [](P& p) { p.VorRueckVertauscht = true; }, "ff000201000300"},
        Bauen{"W_BegrenzungMotorenUndOut3", 'W',
              [](P& p) {
                  // In "ff017800000900", d2 is Waffenmodus 1 and d3 is ZeitlimitHBruecke 120 =
                  // 0x78. d6 = 0x09 packs BegrenzungMotoren as bit 0 and BegrenzungOut3 as bit 3
                  // (1 + 8). The W_Rueckwaertssperre row puts that flag alone into d7 as 01.
                  p.BegrenzungMotoren = true;
                  p.BegrenzungOut3 = true;
                  p.Waffenmodus = 1;
                  p.ZeitlimitHBruecke = 120;
              },
              "ff017800000900"},
        Bauen{"W_Rueckwaertssperre", 'W', [](P& p) { p.Rueckwaertssperre = true; }, "ff000000000001"},
        Bauen{"E_Zeiten", 'E',
              [](P& p) {
                  // The times are not stored in name order. In "ff0401040203ff", d3 holds
                  // Effektzeit1, d4 Effektzeit4, d5 Effektzeit2 and d6 Effektzeit3.
                  p.Effektfunktion = 4;
                  p.Effektzeit1 = 1;
                  p.Effektzeit2 = 2;
                  p.Effektzeit3 = 3;
                  p.Effektzeit4 = 4;
              },
              "ff0401040203ff"},
        Bauen{"S_Reihenfolge", 'S',
              [](P& p) {
                  // Distinct values 1 to 5 and 15 make each byte identify its field, which fixes
                  // the order d2 to d7 as listed here.
                  p.AusschaltverlaengerungMotoren = 1;
                  p.AnsprechverzoegerungMotoren = 2;
                  p.AnsprechverzoegerungOut1 = 3;
                  p.AusschaltverlaengerungOut1 = 4;
                  p.AnsprechverzoegerungOut23 = 5;
                  p.AusschaltverlaengerungOut23 = 15;
              },
              "ff01020304050f"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Records3_1, WertAusserhalbEinesBytesVerweigertDenSatzUndNenntDasFeld)
{
    P p = mitWerten();
    // 300 does not fit in a byte. baue then refuses the whole record, names the field and its data
    // byte d4, and leaves the frame empty, so no partial record exists to send.
    p.WaffeStotterPulse = 300;
    const rec::Built b = records3_1::baue('W', p);
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error->field, QStringLiteral("WaffeStotterPulse"));
    EXPECT_EQ(b.error->dataByte, 4);
    EXPECT_TRUE(b.frame.isEmpty());
}

struct Lesen {
    const char* name;
    char buchstabe;
    const char* daten;
    std::function<void(const P&)> pruefe;
};

class Records3_1Lesen : public ::testing::TestWithParam<Lesen> {};

TEST_P(Records3_1Lesen, Variablen)
{
    P p = mitWerten();
    // The reply is parsed into mitWerten's parameters, so each row checks only the fields its data
    // can change.
    ASSERT_TRUE(records3_1::parse(GetParam().buchstabe, p, antwort(GetParam().daten)));
    GetParam().pruefe(p);
}

// The P_d3 rows show d3 bit 0 setting LinksRechtsVertauscht and bit 1 setting VorRueckVertauscht.
// A d3 of 07 reads the same as 03, so higher bits are ignored.
auto vertauscht(bool lr, bool vr)
{
    return [lr, vr](const P& p) {
        EXPECT_EQ(p.LinksRechtsVertauscht, lr);
        EXPECT_EQ(p.VorRueckVertauscht, vr);
    };
}
auto sperre(bool an)
{
    return [an](const P& p) { EXPECT_EQ(p.Rueckwaertssperre, an); };
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Records3_1Lesen,
    ::testing::Values(
        Lesen{"P_d3_0", 'P', "ff000001000000", vertauscht(false, false)},
        Lesen{"P_d3_1", 'P', "ff000101000000", vertauscht(true, false)},
        Lesen{"P_d3_2", 'P', "ff000201000000", vertauscht(false, true)},
        Lesen{"P_d3_3", 'P', "ff000301000000", vertauscht(true, true)},
        Lesen{"P_d3_7", 'P', "ff000701000000", vertauscht(true, true)},
        Lesen{"W_d6_1F", 'W', "ff000000001f00",
              [](const P& p) {
                  // d6 0x1F sets all four limits. W_d6_05 shows bit 0 for the motors and bit 2 for
                  // Out2, so bit 1 is Out1, matching the build side's bit 3 for Out3.
                  EXPECT_TRUE(p.BegrenzungMotoren && p.BegrenzungOut1 && p.BegrenzungOut2 && p.BegrenzungOut3);
              }},
        Lesen{"W_d6_05", 'W', "ff000000000500",
              [](const P& p) {
                  EXPECT_TRUE(p.BegrenzungMotoren);
                  EXPECT_FALSE(p.BegrenzungOut1);
                  EXPECT_TRUE(p.BegrenzungOut2);
                  EXPECT_FALSE(p.BegrenzungOut3);
              }},
        Lesen{"W_d7_01", 'W', "ff000000000001", sperre(true)},
        Lesen{"W_d7_05", 'W', "ff000000000005", sperre(true)},
        Lesen{"W_d7_00", 'W', "ff000000000000", sperre(false)},
        Lesen{"W_d7_03", 'W', "ff000000000003", sperre(false)},
        Lesen{"W_d7_FF", 'W', "ff0000000000ff", sperre(false)},
        Lesen{"E_Zeiten", 'E', "ff030102030400",
              [](const P& p) {
                  // Reading uses the same interleaving as building: d3 Effektzeit1, d4
                  // Effektzeit4, d5 Effektzeit2, d6 Effektzeit3.
                  EXPECT_EQ(p.Effektfunktion, 3);
                  EXPECT_EQ(p.Effektzeit1, 1);
                  EXPECT_EQ(p.Effektzeit4, 2);
                  EXPECT_EQ(p.Effektzeit2, 3);
                  EXPECT_EQ(p.Effektzeit3, 4);
              }}),
    [](const auto& info) { return std::string(info.param.name); });

// Auslieferzustand after P, W, E, S: set by P's d1, afterwards only cleared
// by a record with values.
struct Werkszustand {
    // Each string is only the hex of d1 for that record. The test appends six zero bytes to it.
    const char* p;
    const char* w;
    const char* e;
    const char* s;
    bool erwartet;
};

class Records3_1Werkszustand : public ::testing::TestWithParam<Werkszustand> {};

TEST_P(Records3_1Werkszustand, NachDenVierAntworten)
{
    P v = mitWerten();
    const Werkszustand& c = GetParam();
    const std::pair<char, const char*> folge[] = {{'P', c.p}, {'W', c.w}, {'E', c.e}, {'S', c.s}};
    for (const auto& [b, d1] : folge)
        records3_1::parse(b, v, antwort((std::string(d1) + "000000000000").c_str()));
    EXPECT_EQ(v.Auslieferzustand, c.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Records3_1Werkszustand,
                         ::testing::Values(Werkszustand{"00", "00", "00", "00", true},
                                           Werkszustand{"00", "ff", "00", "00", false},
                                           Werkszustand{"00", "00", "00", "ff", false},
                                           Werkszustand{"ff", "00", "00", "00", false},
                                           Werkszustand{"ff", "ff", "ff", "ff", false}));

TEST(Records3_1, KurzeAntwortAendertNichts)
{
    P p = mitWerten();
    p.Steuerungsart = 4;
    // STX d1..d6 ETX: 8 characters.
    EXPECT_FALSE(records3_1::parse('P', p, antwort("000203010503")));
    EXPECT_FALSE(p.Auslieferzustand);
    EXPECT_EQ(p.Steuerungsart, 4);
    EXPECT_FALSE(records3_1::parse('P', p, QByteArray::fromHex("02000203010503")));
}

TEST(Records3_1, GelesenUndWiederGebautGleichenSichByteFuerByte)
{
    const std::pair<char, const char*> saetze[] = {
        {'P', "ff830301050300"}, {'W', "ff011404060901"}, {'E', "ff01070b0c09ff"}, {'S', "ff010203040506"}};
    // Uses the same four records as Sim3_1::standardDaten. All four are parsed into one object
    // before any is rebuilt, so each record must survive the others' parsing byte for byte.
    P p = mitWerten();
    for (const auto& [b, d] : saetze)
        ASSERT_TRUE(records3_1::parse(b, p, antwort(d)));
    for (const auto& [b, d] : saetze)
        EXPECT_EQ(records3_1::baue(b, p).frame, rahmen(b, d)) << b;
}

} // namespace
