// The 4_4 records byte for byte: what the device receives for given
// variables, what a received reply puts back, records refused because a
// variable does not fit a byte, and when the default mixer record is sent.
#include "devices/windows/fahrtregler4_4/Records4_4.h"

#include "support/Satzpruefung.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using records4_4::baue;

// Frames are written as spaced hex; the spaces are removed before decoding.
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

// Shared LiPo setting; only the cell count varies between tests.
void lipo(Parameter4_4& p, short zellen)
{
    p.Akkutyp = 1;
    p.Zellenzahl = zellen;
    p.Warngrenze1 = 3.4f;
    p.Warngrenze2 = 3.2f;
    p.LedModus = 1;
}

// ---- Building ---------------------------------------------------------------

struct Baufall {
    const char* name;
    char letter;
    std::function<void(Parameter4_4&)> setzen;
    const char* erwartet; // whole frame in hex
};

void PrintTo(const Baufall& f, std::ostream* os) { *os << f.name; }

class Datensatz4_4 : public ::testing::TestWithParam<Baufall> {};

TEST_P(Datensatz4_4, WirdByteGenauGebaut)
{
    const Baufall& f = GetParam();
    Parameter4_4 p;
    // Cleared before setzen so only the row that sets it builds the factory-state frame.
    p.Auslieferzustand = false;
    f.setzen(p);
    // Every expected frame is 12 bytes: 02, the record letter, nine data bytes and 03.
    const rec::Built b = baue(f.letter, p);
    ASSERT_TRUE(b.ok()) << b.error->field.toStdString();
    EXPECT_EQ(b.frame.toHex(' '), hex(f.erwartet).toHex(' '));
}

const Baufall baufaelle[] = {
    {"P_Auslieferzustand",
     'P',
     [](Parameter4_4& p) {
         // With Auslieferzustand set, all nine data bytes are 00 whatever the other fields hold.
         p.Auslieferzustand = true;
         p.Steuerungsart = 0x41;
         p.LinksRechtsVertauscht = true;
         p.Motorfrequenz = 2;
         p.StotterPulse = 7;
     },
     "02 50 00 00 00 00 00 00 00 00 00 03"},
    {"P_Werte_und_Schalterbits",
     'P',
     [](Parameter4_4& p) {
         p.Steuerungsart = 0x21;
         // The first data byte is FF outside factory state; the four switches together give the
         // third byte 0x87, while Steuerungsart 0x21 and Motorfrequenz 0x11 go out as they are.
         p.LinksRechtsVertauscht = p.VorRueckVertauscht = p.EmpfaengerFutaba = p.FailsafeBeide = true;
         p.Motorfrequenz = 0x11;
         p.StotterPulse = 5;
         p.StotterPulsdauer = 3;
     },
     "02 50 FF 21 87 11 05 03 FF FF FF 03"},
    {"W_Modus5_mit_Flags_Prozente",
     'W',
     [](Parameter4_4& p) {
         // 0xC5 goes into the first data byte; 20 % becomes 0x33 (51), SoftstartZeit 100 is 0x64
         // and the delay 25 is 0x19.
         p.Waffenmodus = 5 + 0x40 + 0x80;
         p.WaffeStotterPulse = 2;
         p.WaffeStotterPulsdauer = 9;
         p.SoftstartLeistung = short(rec::ProzentZuWert(20));
         p.SoftstartZeit = 100;
         p.BremsVerzoegerung = 25;
         p.Leistungslimit = short(rec::ProzentZuWert(100));
         p.KurzLangZeit = 5;
         p.KurzZeitA1 = 10;
     },
     "02 57 C5 02 09 33 64 19 FF 05 0A 03"},
    {"T_sendet_die_erste_Kopie",
     'T',
     [](Parameter4_4& p) {
         // Only 8 is sent; the 99 in the second copy never reaches the frame.
         p.ZeitlimitHBruecke = {8, 99};
         p.SchaltzeitA1 = 1;
         p.Folgezeit = 6;
         p.FolgeA2 = 120;
     },
     "02 54 08 01 00 00 00 06 00 00 78 03"},
    {"S_aus", 'S',
     [](Parameter4_4& p) {
         lipo(p, 3);
         // With Akkutyp 0 none of lipo's values reach the frame: cell count, LED byte and sixth
         // byte go out as 00, the warning limits and the last three bytes as FF.
         p.Akkutyp = 0;
         p.Leistungsreduzierung1 = 1;
     },
     "02 53 00 00 FF FF 00 00 FF FF FF 03"},
    {"S_LiPo_3S", 'S',
     [](Parameter4_4& p) {
         lipo(p, 3);
         // 3.4 and 3.2 go out as 0xAA and 0xA0 (170 and 160, the limits times 50), 0x41 is the LED
         // mode as set, and the reduction 1 is the eighth data byte.
         p.LedModus = 1 + 0x40;
         p.Leistungsreduzierung1 = 1;
     },
     "02 53 01 03 AA A0 41 4F 4B 01 00 03"},
    {"S_LiPo_6S_Packschwelle_159", 'S', [](Parameter4_4& p) { lipo(p, 6); },
     "02 53 01 06 AA A0 01 9F 95 00 00 03"},
    {"G_eigene_Werte", 'G',
     [](Parameter4_4& p) {
         // With the mixer active, inner stand 127 (0x7F), 76, 204, curve 3 and index 40 go out as
         // set.
         p.KreuzmischerAktiv = true;
         p.KreuzInnenStand = 127;
         p.KreuzInnenMax = 76;
         p.KreuzAussenMax = 204;
         p.KreuzKurve = 3;
         p.KreuzIndex = 40;
     },
     "02 47 AC 7F 4C CC 03 28 FF FF FF 03"},
    {"G_Vorgabe_des_Geraets", 'G', [](Parameter4_4& p) { p.KreuzInnenStand = 127; },
     "02 47 00 FF FF FF FF FF FF FF FF 03"},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, Datensatz4_4, ::testing::ValuesIn(baufaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Refusing a byte that does not fit --------------------------------------

struct Verweigerung {
    const char* name;
    char letter;
    std::function<void(Parameter4_4&)> setzen;
    const char* feld;
    // Position of the offending byte, counted from 1 after the letter: Leistungslimit is the
    // seventh data byte of W.
    int datenbyte;
};

void PrintTo(const Verweigerung& f, std::ostream* os) { *os << f.name; }

class NichtBaubar4_4 : public ::testing::TestWithParam<Verweigerung> {};

TEST_P(NichtBaubar4_4, NenntDasFeldUndBautNichts)
{
    const Verweigerung& f = GetParam();
    Parameter4_4 p;
    p.Auslieferzustand = false;
    // A LiPo 3S setting that builds, so only the row's change can make the record fail.
    lipo(p, 3);
    f.setzen(p);
    // ASSERT_NO_FATAL_FAILURE makes a fatal failure inside the helper stop this test too.
    ASSERT_NO_FATAL_FAILURE(satzpruefung::abgelehnt(baue(f.letter, p), f.feld, f.datenbyte));
}

// Each row pushes one value outside 0 to 255; for Zellenzahl 25 the error names the derived
// Packschwelle1, not the cell count.
const Verweigerung verweigerungen[] = {
    // 100.5 % in a percent box gives 256.
    {"Leistungslimit_256", 'W', [](Parameter4_4& p) { p.Leistungslimit = short(rec::ProzentZuWert(100.5)); },
     "Leistungslimit", 7},
    {"WaffeStotterPulse_300", 'W', [](Parameter4_4& p) { p.WaffeStotterPulse = 300; }, "WaffeStotterPulse", 2},
    {"StotterPulse_negativ", 'P', [](Parameter4_4& p) { p.StotterPulse = -1; }, "StotterPulse", 5},
    {"Warngrenze_negativ", 'S', [](Parameter4_4& p) { p.Warngrenze2 = -0.5f; }, "Warngrenze2", 4},
    {"Packschwelle_zu_gross", 'S', [](Parameter4_4& p) { p.Zellenzahl = 25; }, "Packschwelle1", 6},
    {"KreuzInnenStand_negativ", 'G',
     [](Parameter4_4& p) {
         p.KreuzmischerAktiv = true;
         p.KreuzInnenStand = -128;
     },
     "KreuzInnenStand", 2},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, NichtBaubar4_4, ::testing::ValuesIn(verweigerungen),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Parsing ------------------------------------------------------------------

struct Lesefall {
    const char* name;
    char letter;
    const char* antwort;
    std::function<void(const Parameter4_4&)> pruefen;
};

void PrintTo(const Lesefall& f, std::ostream* os) { *os << f.name; }

class Antwort4_4 : public ::testing::TestWithParam<Lesefall> {};

TEST_P(Antwort4_4, FuelltDieVariablen)
{
    const Lesefall& f = GetParam();
    Parameter4_4 p;
    // Starting true shows that a P reply with FF in its first data byte clears it.
    p.Auslieferzustand = true;
    ASSERT_TRUE(records4_4::parse(f.letter, p, hex(f.antwort)));
    f.pruefen(p);
}

// P's second byte: 0x60 holds both 0x20 and 0x40 and yields channel function 1 with Steuerungsart
// 0; 0x49 holds only 0x40 and yields 2 with Steuerungsart 9 from the lower bits; 0x02 in the third
// byte is VorRueckVertauscht, and a 00 first byte still fills every field.
const Lesefall lesefaelle[] = {
    {"P_Kanal4_beide_Bits_0x20_gewinnt", 'P', "02 50 FF 60 00 01 05 03 FF FF FF 03",
     [](const Parameter4_4& p) {
         EXPECT_FALSE(p.Auslieferzustand);
         EXPECT_EQ(p.FunktionZusatzkanal, 1);
         EXPECT_EQ(p.Steuerungsart, 0);
     }},
    {"P_nur_0x40_Steuerungsart_untere_Bits", 'P', "02 50 FF 49 85 12 05 03 00 00 00 03",
     [](const Parameter4_4& p) {
         EXPECT_EQ(p.FunktionZusatzkanal, 2);
         EXPECT_EQ(p.Steuerungsart, 9);
         EXPECT_TRUE(p.LinksRechtsVertauscht);
         EXPECT_FALSE(p.VorRueckVertauscht);
         EXPECT_TRUE(p.EmpfaengerFutaba);
         EXPECT_TRUE(p.FailsafeBeide);
         EXPECT_EQ(p.Motorfrequenz, 0x12);
     }},
    {"P_Auslieferzustand_fuellt_trotzdem", 'P', "02 50 00 01 02 02 07 08 00 00 00 03",
     [](const Parameter4_4& p) {
         EXPECT_TRUE(p.Auslieferzustand);
         EXPECT_EQ(p.Steuerungsart, 1);
         EXPECT_TRUE(p.VorRueckVertauscht);
         EXPECT_EQ(p.Motorfrequenz, 2);
         EXPECT_EQ(p.StotterPulse, 7);
         EXPECT_EQ(p.StotterPulsdauer, 8);
     }},
    {"W_KurzLang_21_wird_5_KurzZeit_255_wird_10", 'W', "02 57 03 01 02 33 04 05 FF 15 FF 03",
     [](const Parameter4_4& p) {
         EXPECT_EQ(p.Waffenmodus, 3);
         EXPECT_EQ(p.SoftstartLeistung, 51);
         EXPECT_EQ(p.Leistungslimit, 255);
         // 21 in the reply is replaced by 5 and 255 by 10; the next row shows that 20 and 254 are
         // kept.
         EXPECT_EQ(p.KurzLangZeit, 5);
         EXPECT_EQ(p.KurzZeitA1, 10);
     }},
    {"W_Grenzwerte_20_und_254_bleiben", 'W', "02 57 00 00 00 00 00 00 00 14 FE 03",
     [](const Parameter4_4& p) {
         EXPECT_EQ(p.KurzLangZeit, 20);
         EXPECT_EQ(p.KurzZeitA1, 254);
     }},
    {"T_fuellt_beide_Zeitlimits", 'T', "02 54 0C 01 02 03 04 05 06 07 08 03",
     [](const Parameter4_4& p) {
         // The one time-limit byte fills both copies.
         EXPECT_EQ(p.ZeitlimitHBruecke[0], 12);
         EXPECT_EQ(p.ZeitlimitHBruecke[1], 12);
         EXPECT_EQ(p.FolgeA2, 8);
     }},
    {"S_ohne_Akkutyp", 'S', "02 53 00 05 AA A0 41 4F 4B 02 01 03",
     satzpruefung::nurReduzierungenGelesen<Parameter4_4>},
    {"S_LiPo", 'S', "02 53 01 04 AA A0 81 00 00 01 02 03",
     [](const Parameter4_4& p) {
         EXPECT_EQ(p.Zellenzahl, 4);
         EXPECT_FLOAT_EQ(p.Warngrenze1, 3.4f);
         EXPECT_FLOAT_EQ(p.Warngrenze2, 3.2f);
         EXPECT_EQ(p.LedModus, 0x81);
     }},
    {"G_0x90_in_beide_Stand_Werte", 'G', "02 47 AC 90 4C CC 03 28 00 00 00 03",
     [](const Parameter4_4& p) {
         EXPECT_TRUE(p.KreuzmischerAktiv);
         // One stand byte, 0x90, fills both the inner and the outer stand.
         EXPECT_EQ(p.KreuzInnenStand, 144);
         EXPECT_EQ(p.KreuzAussenStand, 144);
         EXPECT_EQ(p.KreuzInnenMax, 76);
         EXPECT_EQ(p.KreuzAussenMax, 204);
         EXPECT_EQ(p.KreuzKurve, 3);
         EXPECT_EQ(p.KreuzIndex, 40);
     }},
    {"G_Vorgabe_des_Geraets", 'G', "02 47 00 90 00 00 00 00 00 00 00 03",
     [](const Parameter4_4& p) {
         // A 00 first data byte leaves the mixer off and GeraetMischerEigen false, yet the stand
         // byte is still read.
         EXPECT_FALSE(p.KreuzmischerAktiv);
         EXPECT_FALSE(p.GeraetMischerEigen);
         EXPECT_EQ(p.KreuzInnenStand, 144);
     }},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, Antwort4_4, ::testing::ValuesIn(lesefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Antwort4_4Kurz, ZuKurzeAntwortAendertNichts)
{
    Parameter4_4 p;
    p.StotterPulse = 9;
    // A reply that lacks a data byte.
    EXPECT_FALSE(records4_4::parse('P', p, hex("02 50 FF 00 00 01 05 03 FF 03")));
    // A refused reply leaves the variables untouched.
    EXPECT_EQ(p.StotterPulse, 9);
    // A letter outside P, W, T, S and G is refused even with a full-length frame.
    EXPECT_FALSE(records4_4::parse('X', p, hex("02 58 00 00 00 00 00 00 00 00 00 03")));
}

// A reply the device sends back unchanged becomes, once parsed, the same
// record again. (The channel-4 bits of P's second byte come back through the
// controls' read-back, not through the record alone.)
class Rundreise4_4 : public ::testing::TestWithParam<std::pair<char, const char*>> {};

TEST_P(Rundreise4_4, LesenUndBauenErgibtDenSatzWieder)
{
    // Each frame is parsed into a fresh Parameter4_4 and rebuilt; both must match byte for byte.
    const auto [letter, antwort] = GetParam();
    Parameter4_4 p;
    ASSERT_TRUE(records4_4::parse(letter, p, hex(antwort)));
    const rec::Built b = baue(letter, p);
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.frame.toHex(' '), hex(antwort).toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_4, Rundreise4_4,
    ::testing::Values(std::make_pair('P', "02 50 FF 01 87 11 05 03 FF FF FF 03"),
                      std::make_pair('P', "02 50 00 00 00 00 00 00 00 00 00 03"),
                      std::make_pair('W', "02 57 C5 02 09 33 64 19 FF 05 0A 03"),
                      std::make_pair('T', "02 54 08 01 02 03 04 06 07 08 78 03"),
                      std::make_pair('S', "02 53 01 03 AA A0 41 4F 4B 01 00 03"),
                      std::make_pair('S', "02 53 00 00 FF FF 00 00 FF FF FF 03"),
                      std::make_pair('G', "02 47 AC 7F 4C CC 03 28 FF FF FF 03"),
                      std::make_pair('G', "02 47 00 FF FF FF FF FF FF FF FF 03")));

// ---- The default mixer record -------------------------------------------------

struct GRegel {
    const char* name;
    bool kreuzmischerAktiv;
    const char* letzteGAntwort;   // parsed first when given
    const char* letzteQuittierteG; // acknowledged afterwards when given
    bool gesendet;
};

void PrintTo(const GRegel& f, std::ostream* os) { *os << f.name; }

class VorgabeG4_4 : public ::testing::TestWithParam<GRegel> {};

TEST_P(VorgabeG4_4, WirdNurGesendetWennDasGeraetEigeneWerteHat)
{
    const GRegel& f = GetParam();
    Parameter4_4 p;
    // A parsed reply sets what the device last reported; a later acknowledgement overrides it, as
    // the quittiert rows show.
    if (f.letzteGAntwort) {
        ASSERT_TRUE(records4_4::parse('G', p, hex(f.letzteGAntwort)));
    }
    if (f.letzteQuittierteG)
        records4_4::GQuittiert(p, hex(f.letzteQuittierteG));
    // Set after parse, which also sets it from the reply, so the row's value is the one under
    // test.
    p.KreuzmischerAktiv = f.kreuzmischerAktiv;
    EXPECT_EQ(records4_4::GWirdGesendet(p), f.gesendet);
}

const char* const eigenerG = "02 47 AC 7F 4C CC 03 28 FF FF FF 03";
const char* const vorgabeG = "02 47 00 FF FF FF FF FF FF FF FF 03";

// An active mixer always sends G; otherwise G is sent only when the last known G carried own
// values, and with nothing known no G is sent.
INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_4, VorgabeG4_4,
    ::testing::Values(GRegel{"eigene_Werte_immer", true, vorgabeG, nullptr, true},
                      GRegel{"nichts_bekannt", false, nullptr, nullptr, false},
                      GRegel{"Geraet_meldete_eigene_Werte", false, eigenerG, nullptr, true},
                      GRegel{"Geraet_meldete_Vorgabe", false, vorgabeG, nullptr, false},
                      GRegel{"eigene_Werte_quittiert", false, vorgabeG, eigenerG, true},
                      GRegel{"Vorgabe_quittiert", false, eigenerG, vorgabeG, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kennung4_4, FirmwareUndStufe)
{
    EXPECT_STREQ(records4_4::Firmwarekennung, "ZUL-FIRMEX53");
    EXPECT_EQ(records4_4::Firmwarestufe, 1);
    EXPECT_EQ(records4_4::Kennlinienpunkte, 40);
    // Five records, sent in the order P, W, T, S, G.
    ASSERT_EQ(records4_4::Saetze().folge().size(), 5u);
    QByteArray folge;
    for (const auto* l : records4_4::Saetze().folge())
        folge.append(l->letter);
    EXPECT_EQ(folge, "PWTSG");
}

} // namespace
