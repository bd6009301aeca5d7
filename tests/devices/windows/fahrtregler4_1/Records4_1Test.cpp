// The records of the 4_1 window, byte by byte both ways, and the firmware
// levels its dates give.
#include "devices/chassis/Ketten.h"
#include "devices/windows/fahrtregler4_1/Records4_1.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Turns the hex strings of the tables into raw bytes, so the expected frames can be written as
// readable text.
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

// A reply as the device sends it: STX d1..d7 ETX.
QByteArray antwort(const char* daten)
{
    // Seven data bytes give the nine-byte frame that parse accepts; six give the eight-byte frame
    // that AchtByteAntwortBleibtUngelesen shows is left unread.
    return QByteArray(1, '\x02') + hex(daten) + QByteArray(1, '\x03');
}

// ---- Building -------------------------------------------------------------------

struct Baufall {
    // Used as the gtest case name through the name generator at the end of the instantiation.
    const char* name;
    // Record letter handed to records4_1::baue; the cases use 'P', 'W' and 'G'.
    char letter;
    // Applied after mitWerten, so each case changes only the fields it sets.
    std::function<void(Parameter4_1&)> setze;
    const char* frame; // empty: refused
    const char* feld;  // the field named when refused
};

// Starts every building case at level 5 with the factory state off, so a case that wants the
// factory frame must set Auslieferzustand itself, as FabrikP and FabrikW do.
Parameter4_1 mitWerten()
{
    Parameter4_1 p;
    p.Auslieferzustand = false;
    p.FirmwareStufe = 5;
    return p;
}

class Bauen : public ::testing::TestWithParam<Baufall> {};

TEST_P(Bauen, GibtGenauDieseBytesOderNenntDasFeld)
{
    Parameter4_1 p = mitWerten();
    GetParam().setze(p);
    const rec::Built b = records4_1::baue(GetParam().letter, p);
    // The first character of frame decides the branch: a non-empty frame string means baue must
    // succeed.
    if (*GetParam().frame) {
        ASSERT_TRUE(b.ok()) << b.error->field.toStdString();
        // Both sides are compared as hex, so a mismatch prints readable bytes instead of control
        // characters.
        EXPECT_EQ(b.frame.toHex(), hex(GetParam().frame).toHex());
    } else {
        ASSERT_FALSE(b.ok());
        // A refused build must name the offending field and give no frame, so a caller cannot send
        // half a record.
        EXPECT_EQ(b.error->field, QString::fromLatin1(GetParam().feld));
        EXPECT_TRUE(b.frame.isEmpty());
    }
}

// Drive settings used by the level cases: linear, channel 3 steering, every switch.
void alleSchalter(Parameter4_1& p)
{
    // Every switch on gives d3 = 0x83 below level 3 and 0x87 from level 3, where the Futaba bit
    // 0x04 is added; channel 3 appears only from level 4, as 0x40 in the mode byte (0x48 for mode
    // 8).
    p.FunktionZusatzkanal = 1;
    p.LinksRechtsVertauscht = p.VorRueckVertauscht = p.EmpfaengerFutaba = p.FailsafeBeide = true;
    p.Motorfrequenz = 1;
    p.StotterPulse = 5;
    p.StotterPulsdauer = 3;
    p.BremsVerzoegerung = 20;
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_1, Bauen,
    ::testing::Values(
        Baufall{"FabrikP", 'P', [](Parameter4_1& p) { p.Auslieferzustand = true; p.StotterPulse = 9; },
                "02500000000000000003", ""},
        Baufall{"FabrikW", 'W', [](Parameter4_1& p) { p.Auslieferzustand = true; p.Waffenmodus = 1; },
                "025700ffffffffffff03", ""},
        Baufall{"StandardG", 'G', [](Parameter4_1& p) { p.KreuzmischerAktiv = false; p.KreuzKurve = 4; },
                "024700ffffffffffff03", ""},
        Baufall{"StandardGAuchImFabrikzustand", 'G',
                [](Parameter4_1& p) { p.Auslieferzustand = true; p.KreuzmischerAktiv = false; },
                "024700ffffffffffff03", ""},
        // Level 1: neither Futaba bit nor channel 3; the linear mode as stored (5).
        Baufall{"PStufe1", 'P', [](Parameter4_1& p) { alleSchalter(p); p.FirmwareStufe = 1; p.Steuerungsart = 5; },
                "0250ff05830105031403", ""},
        // Level 3: the Futaba bit travels, channel 3 does not.
        Baufall{"PStufe3", 'P', [](Parameter4_1& p) { alleSchalter(p); p.FirmwareStufe = 3; p.Steuerungsart = 5; },
                "0250ff05870105031403", ""},
        // Level 4: the linear mode stored as 8, channel 3 as 0x40.
        Baufall{"PStufe4", 'P', [](Parameter4_1& p) { alleSchalter(p); p.FirmwareStufe = 4; p.Steuerungsart = 8; },
                "0250ff48870105031403", ""},
        Baufall{"PModusMitFlag", 'P', [](Parameter4_1& p) { p.Steuerungsart = 0x82; p.Motorfrequenz = 0; },
                "0250ff82000000030003", ""},
        Baufall{"WSoftstart500", 'W',
                [](Parameter4_1& p) { p.Waffenmodus = 0x61; p.ZeitlimitHBruecke = 30; p.WaffeStotterPulse = 2;
                                      p.WaffeStotterPulsdauer = 4; p.SoftstartPulse = 500; },
                "0257ff611e020401f403", ""},
        Baufall{"WSoftstartBreiterAls16Bit", 'W', [](Parameter4_1& p) { p.SoftstartPulse = 0x8000; },
                "0257ff00000000800003", ""},
        Baufall{"GEigeneWerte", 'G',
                [](Parameter4_1& p) { p.KreuzmischerAktiv = true; p.KreuzInnenStand = 128; p.KreuzInnenMax = 0;
                                      p.KreuzAussenMax = 191; p.KreuzKurve = 4; p.KreuzIndex = 38; },
                "0247ac8000bf0426ff03", ""},
        Baufall{"StotterPulse300", 'P', [](Parameter4_1& p) { p.StotterPulse = 300; }, "", "StotterPulse"},
        Baufall{"SoftstartZuGross", 'W', [](Parameter4_1& p) { p.SoftstartPulse = 65536; }, "", "SoftstartPulse"},
        Baufall{"SoftstartNegativ", 'W', [](Parameter4_1& p) { p.SoftstartPulse = -1; }, "", "SoftstartPulse"},
        Baufall{"BremsVerzoegerung256", 'P', [](Parameter4_1& p) { p.BremsVerzoegerung = 256; }, "",
                "BremsVerzoegerung"}),
    [](const ::testing::TestParamInfo<Baufall>& i) { return std::string(i.param.name); });

// ---- Parsing ----------------------------------------------------------------------

struct Lesefall {
    const char* name;
    std::vector<std::pair<char, const char*>> antworten; // in upload order
    std::function<void(const Parameter4_1&)> pruefe;
};

class Parsen : public ::testing::TestWithParam<Lesefall> {};

TEST_P(Parsen, SetztDieVariablen)
{
    Parameter4_1 p;
    // All replies go into one Parameter4_1 in order, so a later record can change what an earlier
    // one decided; in the Fabrik cases, a record whose first data byte is ff clears
    // Auslieferzustand whichever record comes first.
    for (const auto& [letter, daten] : GetParam().antworten)
        records4_1::parse(letter, p, antwort(daten));
    // Runs after every reply is parsed, so each case checks the combined state.
    GetParam().pruefe(p);
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_1, Parsen,
    ::testing::Values(
        Lesefall{"ModusC3", {{'P', "ffc30000000000"}},
                 [](const Parameter4_1& p) {
                     EXPECT_EQ(p.Steuerungsart, 0x83);
                     EXPECT_EQ(p.FunktionZusatzkanal, 1);
                     EXPECT_FALSE(p.Auslieferzustand);
                 }},
        Lesefall{"Modus08", {{'P', "ff080000000000"}},
                 [](const Parameter4_1& p) {
                     EXPECT_EQ(p.Steuerungsart, 8);
                     EXPECT_EQ(p.FunktionZusatzkanal, 0);
                 }},
        // A factory motor reply is still decoded; the switch bits read at every level.
        Lesefall{"FabrikPMitWerten", {{'P', "00018500070214"}},
                 [](const Parameter4_1& p) {
                     EXPECT_TRUE(p.Auslieferzustand);
                     EXPECT_EQ(p.Steuerungsart, 1);
                     // Switch byte 0x85 sets LinksRechtsVertauscht, EmpfaengerFutaba and
                     // FailsafeBeide but not VorRueckVertauscht; together with 0x83 in the
                     // building cases, this puts VorRueckVertauscht at 0x02 and Futaba at 0x04.
                     EXPECT_TRUE(p.LinksRechtsVertauscht && p.EmpfaengerFutaba && p.FailsafeBeide);
                     EXPECT_FALSE(p.VorRueckVertauscht);
                     EXPECT_EQ(p.Motorfrequenz, 0);
                     EXPECT_EQ(p.StotterPulse, 7);
                     EXPECT_EQ(p.StotterPulsdauer, 2);
                     EXPECT_EQ(p.BremsVerzoegerung, 0x14);
                 }},
        Lesefall{"FabrikPundFabrikW", {{'P', "00000000000000"}, {'W', "00ffffffffffff"}},
                 [](const Parameter4_1& p) { EXPECT_TRUE(p.Auslieferzustand); }},
        Lesefall{"FabrikPundWMitWerten", {{'P', "00000000000000"}, {'W', "ff000000000000"}},
                 [](const Parameter4_1& p) { EXPECT_FALSE(p.Auslieferzustand); }},
        Lesefall{"PMitWertenUndFabrikW", {{'P', "ff000000000000"}, {'W', "00000000000000"}},
                 [](const Parameter4_1& p) { EXPECT_FALSE(p.Auslieferzustand); }},
        Lesefall{"Softstart500", {{'W', "ff0000000001f4"}},
                 [](const Parameter4_1& p) { EXPECT_EQ(p.SoftstartPulse, 500); }},
        Lesefall{"SoftstartFFFF", {{'W', "ff00000000ffff"}},
                 [](const Parameter4_1& p) { EXPECT_EQ(p.SoftstartPulse, 4351); }},
        Lesefall{"SoftstartFE00", {{'W', "ff00000000fe00"}},
                 [](const Parameter4_1& p) { EXPECT_EQ(p.SoftstartPulse, 4096); }},
        Lesefall{"Softstart8000", {{'W', "ff000000008000"}},
                 [](const Parameter4_1& p) { EXPECT_EQ(p.SoftstartPulse, 0x8000); }},
        Lesefall{"WaffenWerte", {{'W', "ff611e02040000"}},
                 [](const Parameter4_1& p) {
                     EXPECT_EQ(p.Waffenmodus, 0x61);
                     EXPECT_EQ(p.ZeitlimitHBruecke, 30);
                     EXPECT_EQ(p.WaffeStotterPulse, 2);
                     EXPECT_EQ(p.WaffeStotterPulsdauer, 4);
                 }},
        Lesefall{"GMarke01", {{'G', "01406080020aff"}},
                 [](const Parameter4_1& p) {
                     EXPECT_TRUE(p.KreuzmischerAktiv);
                     EXPECT_EQ(p.KreuzInnenStand, 0x40);
                     // One stand byte (0x40) fills both the inner and the outer stand.
                     EXPECT_EQ(p.KreuzAussenStand, 0x40);
                     EXPECT_EQ(p.KreuzInnenMax, 0x60);
                     EXPECT_EQ(p.KreuzAussenMax, 0x80);
                     EXPECT_EQ(p.KreuzKurve, 2);
                     EXPECT_EQ(p.KreuzIndex, 10);
                 }},
        Lesefall{"GStandard", {{'G', "00ffffffffffff"}},
                 [](const Parameter4_1& p) { EXPECT_FALSE(p.KreuzmischerAktiv); }}),
    [](const ::testing::TestParamInfo<Lesefall>& i) { return std::string(i.param.name); });

// A frame of 8 bytes is not decoded; one of 9 is.
TEST(Records4_1, AchtByteAntwortBleibtUngelesen)
{
    Parameter4_1 p;
    EXPECT_FALSE(records4_1::parse('P', p, antwort("ffc3000000ff")));
    // A refused frame leaves the defaults of a fresh Parameter4_1: factory state on and mode 0.
    EXPECT_TRUE(p.Auslieferzustand);
    EXPECT_EQ(p.Steuerungsart, 0);
    EXPECT_TRUE(records4_1::parse('P', p, antwort("ffc30000000000")));
}

// Device records read and written back unchanged at level 5.
TEST(Records4_1, GelesenGleichGeschrieben)
{
    // Each record is parsed into a fresh Parameter4_1 at level 5, so the channel-3 bit 0x40 and
    // the Futaba bit are written back, for example mode byte c8 from 0x88 with channel 3.
    const std::pair<char, const char*> saetze[] = {
        {'P', "ffc88701050314"}, {'P', "ff830200000a01"}, {'W', "ffe11e020401f4"},
        {'W', "ff0078000080fd"}, {'G', "ac8000bf0426ff"},
    };
    for (const auto& [letter, daten] : saetze) {
        Parameter4_1 p;
        p.FirmwareStufe = 5;
        ASSERT_TRUE(records4_1::parse(letter, p, antwort(daten)));
        // Cleared so that baue writes the values and not the factory frame shown by FabrikP and
        // FabrikW.
        p.Auslieferzustand = false;
        const rec::Built b = records4_1::baue(letter, p);
        ASSERT_TRUE(b.ok());
        // The frame is STX, letter, d1..d7, ETX, so mid(2, 7) holds exactly the seven data bytes,
        // and they are compared with the input hex.
        EXPECT_EQ(b.frame.mid(2, 7).toHex(), QByteArray(daten)) << letter;
    }
}

TEST(Records4_1, DownloadfolgeNachStufe)
{
    Parameter4_1 p;
    // One Parameter4_1 is reused, since only FirmwareStufe drives the order.
    for (short stufe = 1; stufe <= 5; ++stufe) {
        p.FirmwareStufe = stufe;
        QByteArray buchstaben;
        for (const auto* l : records4_1::Downloadfolge(p))
            buchstaben.append(l->letter);
        // Record G is added only from level 3; levels 1 and 2 upload P and W only.
        EXPECT_EQ(buchstaben, stufe >= 3 ? QByteArray("PWG") : QByteArray("PW")) << stufe;
    }
}

// ---- Firmware levels ------------------------------------------------------------------

struct Datumsfall {
    const char* datum;
    short stufe;
};

class Stufen : public ::testing::TestWithParam<Datumsfall> {};

TEST_P(Stufen, AusDemFirmwaredatum)
{
    // Each level starts on the date given: 23.04.2013 is level 2, 06.06.2014 is 3, 15.02.2015 is 4
    // and 09.08.2015 is 5; an empty date or one without leading zeros falls back to level 1.
    EXPECT_EQ(kette::Firmwarestufe(QString::fromLatin1(GetParam().datum), records4_1::StufenAb()), GetParam().stufe);
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_1, Stufen,
                         ::testing::Values(Datumsfall{"22.04.2013", 1}, Datumsfall{"23.04.2013", 2},
                                           Datumsfall{"05.06.2014", 2}, Datumsfall{"06.06.2014", 3},
                                           Datumsfall{"15.02.2015", 4}, Datumsfall{"08.08.2015", 4},
                                           Datumsfall{"09.08.2015", 5}, Datumsfall{"01.01.2020", 5},
                                           Datumsfall{"9.8.2015", 1}, Datumsfall{"", 1}));

} // namespace
