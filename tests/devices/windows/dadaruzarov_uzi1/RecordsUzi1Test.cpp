// The power switch records byte for byte: what the device receives for given
// variables and what a received reply puts back.
#include "devices/windows/dadaruzarov_uzi1/RecordsUzi1.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Turns a spaced hex string such as "02 50 03" into its bytes.
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

// Case name used in the test name.
struct Baufall {
    const char* name;
    // Record letter passed to baue.
    char letter;
    // Sets the variables the record is built from; the rest keep ParameterUzi1's defaults.
    std::function<void(ParameterUzi1&)> setzen;
    // Expected frame as spaced hex.
    const char* erwartet;
};
void PrintTo(const Baufall& f, std::ostream* os) { *os << f.name; }

class DatensatzUzi1 : public ::testing::TestWithParam<Baufall> {};

TEST_P(DatensatzUzi1, WirdByteGenauGebaut)
{
    ParameterUzi1 p;
    GetParam().setzen(p);
    // Builds STX, letter, nine data bytes and ETX from the variables. ok() must hold before the
    // bytes are compared.
    const rec::Built b = recordsUzi1::baue(GetParam().letter, p);
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.frame.toHex(' '), hex(GetParam().erwartet).toHex(' '));
}

// Factory state sends 00 and eight FF, whatever the other variables hold. Otherwise P starts with
// FF. The S voltages are volts × 50, so 3.4 gives 170 (0xAA) and 3.2 gives 160 (0xA0). Battery
// type 0 sends zero cells and zero LED bytes. Z always ends in FF.
INSTANTIATE_TEST_SUITE_P(
    Saetze, DatensatzUzi1,
    ::testing::Values(
        Baufall{"P_Werkszustand", 'P',
                [](ParameterUzi1& p) {
                    p.Auslieferzustand = true;
                    p.Motorfrequenz = 2;
                    p.StotterPulse = 9;
                },
                "02 50 00 FF FF FF FF FF FF FF FF 03"},
        Baufall{"P_Werte", 'P',
                [](ParameterUzi1& p) {
                    p.Auslieferzustand = false;
                    p.Steuerungsart = 0x0B;
                    p.EmpfaengerFutaba = true;
                    p.FailsafeBeide = true;
                    p.LinksRechtsVertauscht = true;
                    p.Motorfrequenz = 17;
                    p.StotterPulse = 5;
                    p.StotterPulsdauer = 3;
                },
                "02 50 FF 0B 85 11 05 03 FF FF FF 03"},
        Baufall{"S_aus", 'S',
                [](ParameterUzi1& p) {
                    p.Akkutyp = 0;
                    p.Zellenzahl = 4;
                    p.LedModus = 3;
                },
                "02 53 00 00 FF FF 00 00 FF FF FF 03"},
        Baufall{"S_LiPo3S", 'S',
                [](ParameterUzi1& p) {
                    p.Akkutyp = 1;
                    p.Zellenzahl = 3;
                    p.Warngrenze1 = 3.4f;
                    p.Warngrenze2 = 3.2f;
                    p.LedModus = 0x41;
                    p.Leistungsreduzierung1 = 1;
                },
                "02 53 01 03 AA A0 41 4F 4B 01 00 03"},
        Baufall{"Z_NeunterImmerFF", 'Z',
                [](ParameterUzi1& p) {
                    p.DuoZeiten = {10, 100, 20, 200};
                    p.ReverseSperre = 3;
                    p.SeilzugZeitlimit = 7;
                    p.Richtungswechselpause = 2;
                    p.TasterAusloesung = 128;
                },
                "02 5A 0A 64 14 C8 03 07 02 80 FF 03"},
        Baufall{"W_Modus", 'W',
                [](ParameterUzi1& p) {
                    p.Waffenmodus = 0xC9;
                    p.WaffeStotterPulse = 2;
                    p.WaffeStotterPulsdauer = 3;
                    p.SoftstartLeistung = 51;
                    p.SoftstartZeit = 4;
                    p.BremsVerzoegerung = 200;
                    p.Leistungslimit = 255;
                    p.KurzLangZeit = 5;
                    p.KurzZeitA1 = 10;
                },
                "02 57 C9 02 03 33 04 C8 FF 05 0A 03"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Parsing ------------------------------------------------------------------

QByteArray antwort(char letter, const char* daten)
{
    // Wraps data bytes as a device reply: STX, the letter, the bytes, ETX.
    return QByteArray(1, '\x02') + letter + hex(daten) + QByteArray(1, '\x03');
}

// From 0x6B only 0x0B is kept. FF in the first byte clears the factory flag. Byte 3 of a rebuilt
// frame, after STX, the letter and the flag byte, carries the control type.
TEST(AntwortUzi1, PBehaeltNurDieUnterenVierBitsDerSteuerungsart)
{
    ParameterUzi1 p;
    ASSERT_TRUE(recordsUzi1::parse('P', p, antwort('P', "FF 6B 84 11 05 03 FF FF FF")));
    EXPECT_EQ(p.Steuerungsart, 0x0B);
    EXPECT_FALSE(p.Auslieferzustand);
    EXPECT_TRUE(p.EmpfaengerFutaba);
    EXPECT_TRUE(p.FailsafeBeide);
    EXPECT_FALSE(p.LinksRechtsVertauscht);
    p.Auslieferzustand = false;
    EXPECT_EQ(recordsUzi1::baue('P', p).frame.at(3), char(0x0B));
}

// KurzLangZeit 0x15 is replaced by 5 and KurzZeitA1 0xFF by 10, while the mode byte is taken as it
// came.
TEST(AntwortUzi1, WKorrigiertKurzLangUndKurzZeit)
{
    ParameterUzi1 p;
    ASSERT_TRUE(recordsUzi1::parse('W', p, antwort('W', "C9 02 03 33 04 C8 FF 15 FF")));
    EXPECT_EQ(p.Waffenmodus, 0xC9);
    EXPECT_EQ(p.KurzLangZeit, 5);
    EXPECT_EQ(p.KurzZeitA1, 10);
}

// The received ninth byte 0x42 is dropped, and the rebuilt Z record sends FF in its place.
TEST(AntwortUzi1, ZIgnoriertDasNeunteByte)
{
    ParameterUzi1 p;
    ASSERT_TRUE(recordsUzi1::parse('Z', p, antwort('Z', "0A 64 14 C8 03 07 02 80 42")));
    EXPECT_EQ(recordsUzi1::baue('Z', p).frame, antwort('Z', "0A 64 14 C8 03 07 02 80 FF"));
}

// With battery type 00, cells, limit and LED mode fall to 1, 0 and 0. Only the two reductions, 2
// and 1, come from the last bytes.
TEST(AntwortUzi1, SOhneTypNimmtNurDieReduzierungen)
{
    ParameterUzi1 p;
    ASSERT_TRUE(recordsUzi1::parse('S', p, antwort('S', "00 04 AA A0 43 4F 4B 02 01")));
    EXPECT_EQ(p.Zellenzahl, 1);
    EXPECT_EQ(p.Warngrenze1, 0.0f);
    EXPECT_EQ(p.LedModus, 0);
    EXPECT_EQ(p.Leistungsreduzierung1, 2);
    EXPECT_EQ(p.Leistungsreduzierung2, 1);
}

// Device bytes in, the same bytes out, the bytes without a control included.
TEST(AntwortUzi1, RundlaufIstByteGleich)
{
    const struct {
        char letter;
        const char* daten;
    } saetze[] = {{'P', "FF 0B 87 12 09 04 FF FF FF"}, {'W', "4D 02 03 33 04 19 7F 05 0A"},
                  {'T', "08 0A 0B 0C 0D 0E 0F 10 11"}, {'Z', "0A 64 14 C8 01 07 02 00 FF"},
                  {'S', "01 03 AA A0 41 4F 4B 01 00"}};
    // One parameter set takes all five records before any is rebuilt, so this also shows that
    // parsing one record leaves the other records' bytes intact.
    ParameterUzi1 p;
    for (const auto& s : saetze)
        ASSERT_TRUE(recordsUzi1::parse(s.letter, p, antwort(s.letter, s.daten)));
    for (const auto& s : saetze)
        EXPECT_EQ(recordsUzi1::baue(s.letter, p).frame.toHex(' '), antwort(s.letter, s.daten).toHex(' '))
            << s.letter;
}

} // namespace
