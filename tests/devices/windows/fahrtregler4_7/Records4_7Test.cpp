// The 4_7 records byte for byte: what the device receives for given
// variables, what a received record puts back, and records that cannot be
// built because a variable does not fit a byte.
#include "devices/windows/fahrtregler4_7/Records4_7.h"
#include "platform/Numbers.h"

#include "support/Satzpruefung.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using records4_7::baue;

// Turns a spaced hex string such as "02 50 03" into bytes. The blanks are removed first, because
// the frames below are written with them.
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

// One build case. setzen changes a fresh parameter set, bauen turns it into a record, and erwartet
// is the expected frame.
struct Fall {
    const char* name;
    std::function<void(Parameter4_7&)> setzen;
    std::function<rec::Built(const Parameter4_7&)> bauen;
    const char* erwartet; // whole frame in hex
};

// Wraps baue for one record letter, so lettered records share a signature with the curve-point and
// table builders used in the last cases.
std::function<rec::Built(const Parameter4_7&)> satz(char letter)
{
    return [letter](const Parameter4_7& p) { return baue(letter, p); };
}

// Drive settings that must not show in a factory-form record.
void fahrwerte(Parameter4_7& p)
{
    satzpruefung::fahrwerte(p);
}

// Sets up a LiPo pack with the given cell count and warning limits of 3.4 V and 3.2 V. The S cases
// and every refusal case start from it.
void lipo(Parameter4_7& p, short zellen)
{
    p.Akkutyp = 1;
    p.Zellenzahl = zellen;
    p.Warngrenze1 = 3.4f;
    p.Warngrenze2 = 3.2f;
    p.LedModus = 1;
}

class Datensatz4_7 : public ::testing::TestWithParam<Fall> {};

TEST_P(Datensatz4_7, WirdByteGenauGebaut)
{
    const Fall& f = GetParam();
    Parameter4_7 p;
    // Auslieferzustand is cleared first, so only the case that sets it gets the factory form of P.
    p.Auslieferzustand = false;
    f.setzen(p);
    const rec::Built b = f.bauen(p);
    // If the build is refused, the name of the refused field is printed.
    ASSERT_TRUE(b.ok()) << b.error->field.toStdString();
    // Both sides are compared as spaced hex, so a failure shows which byte differs.
    EXPECT_EQ(b.frame.toHex(' '), hex(f.erwartet).toHex(' '));
}

// Every expected frame here begins with 02 and ends with 03, and its second byte is the record
// letter; Empfang4_7 reads the letter from that position.
const Fall faelle[] = {
    {"P_Auslieferzustand",
     [](Parameter4_7& p) { fahrwerte(p); p.Auslieferzustand = true; }, satz('P'),
     "02 50 00 00 00 00 00 00 00 00 00 03"},
    {"P_Panzer_Kanal4_tauscht",
     [](Parameter4_7& p) { p.Steuerungsart = 0x20; p.FunktionZusatzkanal = 1; }, satz('P'),
     "02 50 FF 20 00 00 00 00 00 00 00 03"},
    {"P_Kreuzknueppel_Lenkeingang_rueckwaerts",
     [](Parameter4_7& p) { p.Steuerungsart = 0x41; p.FunktionZusatzkanal = 2; }, satz('P'),
     "02 50 FF 41 00 00 00 00 00 00 00 03"},
    {"P_Futaba_LinksRechts_FailsafeBeide",
     [](Parameter4_7& p) {
         p.EmpfaengerFutaba = true;
         p.LinksRechtsVertauscht = true;
         p.FailsafeBeide = true;
     },
     satz('P'), "02 50 FF 00 85 00 00 00 00 00 00 03"},
    {"P_4kHz_10ms_und_Werte",
     [](Parameter4_7& p) {
         p.Motorfrequenz = 0x12;
         p.StotterPulse = 3;
         p.StotterPulsdauer = 4;
         p.Anfahrrampe = 100;
         p.Monoblockmodus = 2;
         p.Bremsrampe = 20;
     },
     satz('P'), "02 50 FF 00 00 12 03 04 64 02 14 03"},
    {"W_Leistung_50_Softstart_20_Modus12",
     satzpruefung::waffeModus12<Parameter4_7>, satz('W'), satzpruefung::WaffeModus12Satz},
    {"W_Leistung_100", [](Parameter4_7& p) { p.Leistungslimit = short(rec::ProzentZuWert(100)); },
     satz('W'), "02 57 00 00 00 00 00 00 FF 00 00 03"},
    {"T_erste_Kopie_des_Zeitlimits",
     [](Parameter4_7& p) {
         // Only the first value of ZeitlimitHBruecke, 8, shows in the T frame. The second value,
         // 99, appears nowhere in it.
         p.ZeitlimitHBruecke = {8, 99};
         p.SchaltzeitA1 = 1;
         p.FolgeA2 = 9;
     },
     satz('T'), "02 54 08 01 00 00 00 00 00 00 09 03"},
    {"Z_Reversesperren_und_Taster",
     [](Parameter4_7& p) {
         // Only DuoZeiten elements 1 to 4 show in the Z frame, as 01 to 04. Element 0 does not
         // appear.
         p.DuoZeiten = {0, 1, 2, 3, 4};
         p.ReverseSperre = 3;
         p.TasterAusloesung = 0x80;
         p.ServoVerfahrzeit = 40;
     },
     satz('Z'), "02 5A 01 02 03 04 03 00 00 80 28 03"},
    {"S_aus",
     [](Parameter4_7& p) { lipo(p, 3); p.Akkutyp = 0; p.Leistungsreduzierung1 = 1; }, satz('S'),
     "02 53 00 00 FF FF 00 00 FF FF FF 03"},
    {"S_LiPo_3_Zellen", [](Parameter4_7& p) { lipo(p, 3); }, satz('S'),
     "02 53 01 03 AA A0 01 4F 4B 00 00 03"},
    {"S_LiPo_6_Zellen_Reduzierungen",
     [](Parameter4_7& p) {
         lipo(p, 6);
         p.LedModus = 1 + 0x40 + 0x80;
         p.Leistungsreduzierung1 = 1;
         p.Leistungsreduzierung2 = 2;
     },
     satz('S'), "02 53 01 06 AA A0 C1 9F 95 01 02 03"},
    // 3.41 V kept in single precision is 3.4100000858..., x 50 = 170.50000429
    // gives 171; in double precision it would be 170.5 and so 170.
    {"S_Grenze_3_41_in_einfacher_Genauigkeit",
     [](Parameter4_7& p) { lipo(p, 3); p.Warngrenze1 = 3.41f; }, satz('S'),
     "02 53 01 03 AB A0 01 50 4B 00 00 03"},
    {"G_Default", [](Parameter4_7& p) { p.KreuzmischerAktiv = false; p.KreuzKurve = 5; },
     satz('G'), "02 47 00 FF FF FF FF FF FF FF FF 03"},
    {"G_eigene_Werte",
     satzpruefung::kreuzmischerEigeneWerte<Parameter4_7>, satz('G'), satzpruefung::KreuzmischerSatz},
    {"F_fest", [](Parameter4_7&) {}, satz('F'), "02 46 01 02 03 04 05 06 07 08 09 03"},
    {"K_Punkt_40", [](Parameter4_7&) {},
     [](const Parameter4_7&) { return records4_7::KennlinienTelegramm(40, 200); },
     "02 4B 28 C8 03"},
    {"A_Eintrag_0", [](Parameter4_7&) {},
     [](const Parameter4_7&) { return records4_7::TabellenTelegramm('A', 0, 66); },
     "02 41 00 42 03"},
};

// The name field becomes the test name, so every case name must be a valid identifier with no
// blanks or dashes.
INSTANTIATE_TEST_SUITE_P(Faelle, Datensatz4_7, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(Datensatz4_7Zahlen, EinfacheGenauigkeitMachtBeiDreiKommaVierEinsDenUnterschied)
{
    // The case above only pins the single precision if double gives another byte.
    EXPECT_EQ(plat::roundHalfEven(3.41 * 50.0), 170.0);
    // VoltZuWert works on the single-precision value, so it rounds to 171. The double product
    // above rounds half to even down to 170.
    EXPECT_EQ(plat::roundHalfEven(rec::VoltZuWert(3.41f)), 171.0);
    // These pin two percent conversions: 50 % gives 127 and 20 % gives 51.
    EXPECT_EQ(rec::ProzentZuWert(50), 127.0);
    EXPECT_EQ(rec::ProzentZuWert(20), 51.0);
}

// One refusal case. setzen puts a single value out of its byte's range, letter names the record to
// build, and feld and datenbyte are passed to satzpruefung::abgelehnt.
struct Ablehnung {
    const char* name;
    std::function<void(Parameter4_7&)> setzen;
    char letter;
    const char* feld;
    int datenbyte;
};

class Ablehnung4_7 : public ::testing::TestWithParam<Ablehnung> {};

TEST_P(Ablehnung4_7, NenntDasFeldUndBautNichts)
{
    const Ablehnung& a = GetParam();
    Parameter4_7 p;
    p.Auslieferzustand = false;
    // Every refusal starts from a valid 3-cell LiPo, so the S record is not in its off form. The
    // off form never reads the values (see FixedFormsNeverLookAtTheValues below).
    lipo(p, 3);
    a.setzen(p);

    const rec::Built b = baue(a.letter, p);
    ASSERT_NO_FATAL_FAILURE(satzpruefung::abgelehnt(b, QString::fromLatin1(a.feld), a.datenbyte));
    // The error must also name the record that refused.
    EXPECT_EQ(b.error->letter, a.letter);

    // Checking the whole download first stops at the same field, with no frame
    // of any record handed out.
    std::vector<QByteArray> frames;
    const auto fehler = rec::buildAll(records4_7::Downloadfolge(), p, &frames);
    // buildAll reports the first refusal it meets over the whole download sequence. That refusal
    // has to be the same field that the single build named.
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->field, QString::fromLatin1(a.feld));
}

const Ablehnung ablehnungen[] = {
    {"StotterPulse_300", [](Parameter4_7& p) { p.StotterPulse = 300; }, 'P', "StotterPulse", 5},
    {"Anfahrrampe_negativ", [](Parameter4_7& p) { p.Anfahrrampe = -1; }, 'P', "Anfahrrampe", 7},
    {"WaffeStotterPulsdauer_256", [](Parameter4_7& p) { p.WaffeStotterPulsdauer = 256; }, 'W',
     "WaffeStotterPulsdauer", 3},
    {"SeilzugZeitlimit_negativ", [](Parameter4_7& p) { p.SeilzugZeitlimit = -3; }, 'Z',
     "SeilzugZeitlimit", 6},
    {"Warngrenze1_negativ", [](Parameter4_7& p) { p.Warngrenze1 = -0.5f; }, 'S', "Warngrenze1", 3},
    {"Warngrenze2_zu_gross", [](Parameter4_7& p) { p.Warngrenze2 = 5.2f; }, 'S', "Warngrenze2", 4},
    {"Packschwelle_zu_gross", [](Parameter4_7& p) { p.Zellenzahl = 12; }, 'S', "Packschwelle1", 6},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Ablehnung4_7, ::testing::ValuesIn(ablehnungen),
                         [](const ::testing::TestParamInfo<Ablehnung>& i) {
                             return std::string(i.param.name);
                         });

TEST(Ablehnung4_7Punkte, KurvenpunktAusserhalbEinesBytesWirdNichtGebaut)
{
    // 256 is one past a byte's range. The build must fail and leave the frame empty.
    const rec::Built b = records4_7::KennlinienTelegramm(40, 256);
    ASSERT_FALSE(b.ok());
    EXPECT_TRUE(b.frame.isEmpty());
}

TEST(Ablehnung4_7Punkte, FixedFormsNeverLookAtTheValues)
{
    // Factory, off and default forms carry no variable, so nothing in them is
    // refused.
    Parameter4_7 p;
    // Each value is out of range for its record. Even so, the factory form of P, the off form of S
    // (Akkutyp 0) and the default form of G (KreuzmischerAktiv false) build without reading them.
    p.Auslieferzustand = true;
    p.StotterPulse = 999;
    p.Akkutyp = 0;
    p.Warngrenze1 = -9;
    p.KreuzmischerAktiv = false;
    p.KreuzInnenMax = 1000;
    EXPECT_TRUE(baue('P', p).ok());
    EXPECT_TRUE(baue('S', p).ok());
    EXPECT_TRUE(baue('G', p).ok());
}

TEST(Empfang4_7, EinEmpfangenerSatzErgibtGebautWiederDieselbenBytes)
{
    // These are frames as received. Parsing each one and building it again must give back the same
    // bytes, so every byte that parse reads must also be written by baue.
    const QByteArray saetze[] = {
        hex("02 50 FF 01 85 12 03 04 64 02 14 03"), hex("02 57 CC 02 03 33 04 19 7F 05 0A 03"),
        hex("02 54 08 01 02 03 04 05 06 07 09 03"), hex("02 5A 01 02 03 04 03 10 08 80 28 03"),
        hex("02 53 01 03 AA A0 C1 4F 4B 01 02 03"), hex("02 53 03 0C 32 2D 02 5D 54 00 01 03"),
        hex("02 47 AC 7F 00 BF 02 28 FF FF FF 03"),
    };
    for (const QByteArray& s : saetze) {
        Parameter4_7 p;
        // The record letter is taken from the frame's second byte.
        ASSERT_TRUE(records4_7::parse(s.at(1), p, s));
        EXPECT_EQ(baue(s.at(1), p).frame.toHex(' '), s.toHex(' '));
    }
}

TEST(Empfang4_7, SatzOhneAkkutypNimmtNurDieReduzierungen)
{
    Parameter4_7 p;
    // With battery type 00, the parse keeps only part of the record.
    // satzpruefung::nurReduzierungenGelesen checks which fields were taken.
    ASSERT_TRUE(records4_7::parse('S', p, hex("02 53 00 07 AA A0 05 11 22 02 01 03")));
    satzpruefung::nurReduzierungenGelesen(p);
}

TEST(Empfang4_7, KurzerSatzAendertNichts)
{
    Parameter4_7 p;
    p.StotterPulse = 9;
    // A P frame shorter than the record is refused, and StotterPulse keeps its earlier value 9.
    EXPECT_FALSE(records4_7::parse('P', p, hex("02 50 FF 00 00 00 03")));
    EXPECT_EQ(p.StotterPulse, 9);
}

} // namespace
