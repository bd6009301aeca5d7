// The three-channel controller's records: Z with the servo travel time in
// d9, F with the downhill brake, the rest as the antweight controller 3's.
#include "devices/windows/fahrtregler_kandor9/RecordsKandor9.h"

#include <gtest/gtest.h>

namespace {

// Hex strings to bytes; comparisons below go through toHex so a mismatch prints readably.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// One build case: the record letter, a setter for the fields it covers, and the expected frame.
struct Satzfall {
    const char* name;
    char letter;
    // Changes only the fields the case is about, on top of the base values set in the test.
    std::function<void(ParameterAnt3&)> setzen;
    const char* rahmen;
};

class RecordsKandor9 : public ::testing::TestWithParam<Satzfall> {};

TEST_P(RecordsKandor9, Rahmen)
{
    // Battery type, cell count and VoltProStufe are set first so that every letter, S included,
    // can be built; the cases then change the fields they test.
    ParameterAnt3 p;
    p.Akkutyp = 1;
    p.Zellenzahl = 3;
    p.VoltProStufe = recordsAnt3::VoltProStufe;
    GetParam().setzen(p);
    const rec::Built b = recordsKandor9::Saetze().baue(GetParam().letter, p);
    // A failed build carries an error and no usable frame, so the comparison runs only after ok().
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.frame.toHex(), hex(GetParam().rahmen).toHex());
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler_Kandor9_1, RecordsKandor9,
    ::testing::Values(
        Satzfall{"Z_Servo40", 'Z',
                 [](ParameterAnt3& p) {
                     // Travel time 40 lands in the last data byte as 0x28, with the button release
                     // 0x80 just before it; every other Z byte stays 0.
                     p.ServoVerfahrzeit = 40;
                     p.TasterAusloesung = 0x80;
                 },
                 "025a00000000000000802803"},
        Satzfall{"F_Bergab", 'F',
                 [](ParameterAnt3& p) {
                     // Speed 102 and intensity 5 give 0x66 and 0x05 as the first two data bytes of
                     // F.
                     p.BergabBremseGeschw = 102;
                     p.BergabBremseIntensitaet = 5;
                 },
                 "0246660503040506070809" "03"},
        Satzfall{"F_ohneBergab", 'F', [](ParameterAnt3&) {}, "0246000003040506070809" "03"},
        Satzfall{"W_Modus15", 'W', [](ParameterAnt3& p) { p.Waffenmodus = 15 + 0x80; },
                 "02578f0000000000000000" "03"},
        Satzfall{"S_Led6", 'S',
                 [](ParameterAnt3& p) {
                     // LED mode 6 with warning limits 3.4 V and 3.2 V, alongside the base LiPo
                     // with 3 cells.
                     p.LedModus = 6;
                     p.Warngrenze1 = 3.4f;
                     p.Warngrenze2 = 3.2f;
                 },
                 "02530103aaa0064f4b000003"}),
    [](const ::testing::TestParamInfo<Satzfall>& i) { return std::string(i.param.name); });

TEST(RecordsKandor9Parse, ZBringtTasterUndServozeitTGehtUnveraendertZurueck)
{
    ParameterAnt3 p;
    // Parsing takes the whole reply, STX and ETX included, and fills only the fields of Z.
    ASSERT_TRUE(recordsKandor9::Saetze().parse('Z', p, hex("025a01020304021008802803")));
    EXPECT_EQ(p.TasterAusloesung, 128);
    EXPECT_EQ(p.ServoVerfahrzeit, 40);
    // Rebuilding Z from what was parsed gives the same frame byte for byte.
    EXPECT_EQ(recordsKandor9::Saetze().baue('Z', p).frame, hex("025a01020304021008802803"));

    // T's bytes have no controls of their own, so parse and build must pass them through
    // unchanged.
    const QByteArray t = hex("0254080a0b0c0d0e0f101103");
    ASSERT_TRUE(recordsKandor9::Saetze().parse('T', p, t));
    EXPECT_EQ(recordsKandor9::Saetze().baue('T', p).frame, t);
}

TEST(RecordsKandor9Parse, DownloadfolgeUndGemeinsameSaetze)
{
    QString folge;
    // folge() gives the download order; F comes last, after the records shared with the antweight
    // controller.
    for (const auto* l : recordsKandor9::Saetze().folge())
        folge += QLatin1Char(l->letter);
    EXPECT_EQ(folge, QStringLiteral("PWTZSGF"));
    // P, W, T, S and G are the antweight controller's very layouts.
    for (char c : {'P', 'W', 'T', 'S', 'G'})
        EXPECT_EQ(recordsKandor9::Saetze().von(c), recordsAnt3::Saetze().von(c)) << c;
    // Only Z differs, because of the servo travel time in d9.
    EXPECT_NE(recordsKandor9::Saetze().von('Z'), recordsAnt3::Saetze().von('Z'));
    EXPECT_STREQ(recordsKandor9::Firmwarekennung, "ZUL-FIRMEX61");
}

} // namespace
