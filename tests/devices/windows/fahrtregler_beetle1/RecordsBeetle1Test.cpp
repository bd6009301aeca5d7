// The beetleweight records byte for byte: what the device receives for given
// variables, what a received record puts back, and a record refused because
// a variable does not fit a byte.
#include "devices/windows/fahrtregler_beetle1/RecordsBeetle1.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using recordsBeetle1::baue;

// Decodes a spaced hex string into bytes. The tests compare through toHex(' ') so that a failure
// prints readable bytes.
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

// One frame case: the record letter, setters for a fresh parameter set, and the complete expected
// frame.
struct Fall {
    const char* name;
    char letter;
    std::function<void(ParameterBeetle1&)> setzen;
    const char* erwartet; // whole frame in hex
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Values that a fixed form must not show.
void fahrwerte(ParameterBeetle1& p)
{
    p.Steuerungsart = 0x41;
    p.FunktionZusatzkanal = 2;
    p.LinksRechtsVertauscht = true;
    p.Motorfrequenz = 2;
    p.StotterPulse = 7;
    p.ServoNullpunkt = 99;
    p.ServoVerfahrweg = 3;
    p.Monoblockmodus = 1;
}

// Expected in S: 4 x 3.4 / 0.11 = 123.6 gives 0x7C, and 4 x 3.2 / 0.11 = 116.4 gives 0x74. The LED
// byte is 0x41 and the reductions are 01 02.
void lipo4(ParameterBeetle1& p)
{
    p.Akkutyp = 1;
    p.Zellenzahl = 4;
    p.Warngrenze1 = 3.4f;
    p.Warngrenze2 = 3.2f;
    p.LedModus = 1 + 0x40;
    p.Leistungsreduzierung1 = 1;
    p.Leistungsreduzierung2 = 2;
}

void mischer(ParameterBeetle1& p)
{
    p.KreuzInnenStand = 127;
    p.KreuzAussenStand = 127;
    p.KreuzInnenMax = 0;
    p.KreuzAussenMax = 191;
    p.KreuzKurve = 4;
    p.KreuzIndex = 40;
}

class DatensatzBeetle1 : public ::testing::TestWithParam<Fall> {};

// Every expected frame is 12 bytes: 0x02, the letter, nine data bytes, and 0x03.
TEST_P(DatensatzBeetle1, WirdByteGenauGebaut)
{
    const Fall& f = GetParam();
    ParameterBeetle1 p;
    // Each case starts outside the factory state. Only the P factory case sets it back.
    p.Auslieferzustand = false;
    f.setzen(p);
    const rec::Built b = baue(f.letter, p);
    // The error field is streamed, and so dereferenced, only when baue failed.
    ASSERT_TRUE(b.ok()) << b.error->field.toStdString();
    EXPECT_EQ(b.frame.toHex(' '), hex(f.erwartet).toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    FahrtreglerBeetle1, DatensatzBeetle1,
    ::testing::Values(
        Fall{"P_Auslieferzustand", 'P', [](ParameterBeetle1& p) { fahrwerte(p); p.Auslieferzustand = true; },
             "02 50 00 FF FF FF FF FF FF FF FF 03"},
        // Option1(1) with Option10(3), as the read-back combines them.
        Fall{"P_Kreuzknueppel_beide_Zusatzfunktionen", 'P',
             [](ParameterBeetle1& p) { p.Steuerungsart = 0x61; p.FunktionZusatzkanal = 3; },
             "02 50 FF 61 00 01 00 03 00 00 00 03"},
        // The channel functions alone give their bits too.
        Fall{"P_Panzer_Kanal7", 'P', [](ParameterBeetle1& p) { p.FunktionZusatzkanal = 1; },
             "02 50 FF 20 00 01 00 03 00 00 00 03"},
        Fall{"P_Werte", 'P',
             [](ParameterBeetle1& p) {
                 // Expected P bytes after FF: 0x41 Steuerungsart, one byte packing the three flags
                 // set here, then 02 frequency, 07 pulses, 04 pulse duration, 0x63 = 99 servo zero
                 // point, 03 travel and 01 monoblock.
                 fahrwerte(p);
                 p.EmpfaengerFutaba = true;
                 p.FailsafeBeide = true;
                 p.StotterPulsdauer = 4;
             },
             "02 50 FF 41 85 02 07 04 63 03 01 03"},
        Fall{"O_immer_gleich", 'O', [](ParameterBeetle1& p) { fahrwerte(p); },
             "02 4F 11 81 82 83 84 85 86 87 88 03"},
        Fall{"O_auch_im_Auslieferzustand", 'O', [](ParameterBeetle1& p) { p.Auslieferzustand = true; },
             "02 4F 11 81 82 83 84 85 86 87 88 03"},
        Fall{"S_aus", 'S', [](ParameterBeetle1& p) { lipo4(p); p.Akkutyp = 0; },
             "02 53 00 00 FF FF 00 FF FF FF FF 03"},
        Fall{"S_LiPo_4S_3_4_und_3_2", 'S', [](ParameterBeetle1& p) { lipo4(p); },
             "02 53 01 04 AA A0 41 7C 74 01 02 03"},
        Fall{"S_NiCd_8_Zellen", 'S',
             [](ParameterBeetle1& p) {
                 // 72.7 rounds to 73 = 0x49 and 65.45 to 65 = 0x41. The LED and reduction bytes
                 // stay 0.
                 p.Akkutyp = 3;
                 p.Zellenzahl = 8;
                 p.Warngrenze1 = 1.0f;
                 p.Warngrenze2 = 0.9f;
             },
             // 8 x 1.0 / 0.11 = 72.7 and 8 x 0.9 / 0.11 = 65.45 counts
             "02 53 03 08 32 2D 00 49 41 00 00 03"},
        Fall{"G_eigene_Werte", 'G', [](ParameterBeetle1& p) { mischer(p); p.KreuzmischerAktiv = true; },
             "02 47 AC 7F 00 BF 04 28 FF FF FF 03"},
        Fall{"G_Default", 'G', [](ParameterBeetle1& p) { mischer(p); p.KreuzmischerAktiv = false; },
             "02 47 00 FF FF FF FF FF FF FF FF 03"}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// A value that does not fit a byte refuses the whole record and leaves the frame empty.
// StotterPulsdauer is the sixth data byte in P (FF, Steuerungsart, flags, frequency, pulses,
// duration), hence dataByte 6.
TEST(DatensatzBeetle1Fehler, WertAusserhalbEinesBytesWirdAbgelehnt)
{
    ParameterBeetle1 p;
    p.Auslieferzustand = false;
    p.StotterPulsdauer = 300;
    const rec::Built b = baue('P', p);
    ASSERT_FALSE(b.ok());
    EXPECT_TRUE(b.frame.isEmpty());
    EXPECT_EQ(b.error->field, "StotterPulsdauer");
    EXPECT_EQ(b.error->dataByte, 6);
    // In the factory state the fixed form goes out whatever the fields hold.
    p.Auslieferzustand = true;
    // The same out-of-range field passes once the factory state selects the fixed form.
    EXPECT_TRUE(baue('P', p).ok());
}

// ---- Replies ----------------------------------------------------------------

QByteArray antwort(char letter, const char* daten)
{
    // Wraps data bytes into a reply frame: STX, the letter, the bytes and ETX.
    return QByteArray(1, rec::STX) + letter + hex(daten) + QByteArray(1, rec::ETX);
}

TEST(AntwortBeetle1, WerkszustandNimmtDieUebrigenBytesWieSieKommen)
{
    ParameterBeetle1 p;
    p.Auslieferzustand = false;
    // A first data byte of 00 marks the factory state. The FF bytes that follow are taken as they
    // arrive: Steuerungsart 15 and function 3 come from 0xFF, all flags are set, and frequency and
    // zero point are 255. Monoblock 0xFF still gives 0, as in the monoblock test.
    ASSERT_TRUE(recordsBeetle1::parse('P', p, antwort('P', "00 FF FF FF FF FF FF FF FF")));
    EXPECT_TRUE(p.Auslieferzustand);
    EXPECT_EQ(p.Steuerungsart, 15);
    EXPECT_EQ(p.FunktionZusatzkanal, 3);
    EXPECT_TRUE(p.LinksRechtsVertauscht && p.VorRueckVertauscht && p.EmpfaengerFutaba && p.FailsafeBeide);
    EXPECT_EQ(p.Motorfrequenz, 255);
    EXPECT_EQ(p.ServoNullpunkt, 255);
    EXPECT_EQ(p.Monoblockmodus, 0);
}

// The second P data byte together with the split the parser must produce from it.
struct Zusatzkanal {
    int d2;
    short steuerungsart, funktion;
};

class SteuerbyteBeetle1 : public ::testing::TestWithParam<Zusatzkanal> {};

TEST_P(SteuerbyteBeetle1, TrenntModusUndZusatzfunktion)
{
    ParameterBeetle1 p;
    char d[40];
    // The first data byte FF keeps the record out of the factory state, and only the second byte
    // varies.
    std::snprintf(d, sizeof d, "FF %02X 00 01 00 03 5E 00 00", GetParam().d2);
    ASSERT_TRUE(recordsBeetle1::parse('P', p, antwort('P', d)));
    EXPECT_EQ(p.Steuerungsart, GetParam().steuerungsart);
    EXPECT_EQ(p.FunktionZusatzkanal, GetParam().funktion);
    EXPECT_FALSE(p.Auslieferzustand);
}

// The cases show the split: the low nibble gives Steuerungsart, bit 0x20 adds function 1 and bit
// 0x40 adds function 2. For example, 0x61 gives 1 and 3, and 0x0F gives 15 and 0.
INSTANTIATE_TEST_SUITE_P(FahrtreglerBeetle1, SteuerbyteBeetle1,
                         ::testing::Values(Zusatzkanal{0x00, 0, 0}, Zusatzkanal{0x21, 1, 1},
                                           Zusatzkanal{0x40, 0, 2}, Zusatzkanal{0x61, 1, 3},
                                           Zusatzkanal{0x0F, 15, 0}));

TEST(AntwortBeetle1, MonoblockUeberZweiGiltAlsStandard)
{
    // Monoblock byte 02 is kept, while 03 and FF both give 0.
    for (const auto& [d9, erwartet] : {std::pair{"02", 2}, std::pair{"03", 0}, std::pair{"FF", 0}}) {
        ParameterBeetle1 p;
        const QByteArray d = QByteArray("FF 00 00 01 00 03 5E 00 ") + d9;
        ASSERT_TRUE(recordsBeetle1::parse('P', p, antwort('P', d.constData())));
        EXPECT_EQ(p.Monoblockmodus, erwartet) << d9;
    }
}

TEST(AntwortBeetle1, SpannungOhneTypNimmtNurDieReduzierungen)
{
    ParameterBeetle1 p;
    p.Zellenzahl = 4;
    p.Warngrenze1 = 3.4f;
    p.LedModus = 1;
    // Type byte 00 discards the cell count 06, both limit bytes and the LED byte. This gives 1
    // cell, limits 0.0 and LedModus 0, while the reductions 01 02 are still taken.
    ASSERT_TRUE(recordsBeetle1::parse('S', p, antwort('S', "00 06 AA A0 C1 7C 74 01 02")));
    EXPECT_EQ(p.Akkutyp, 0);
    EXPECT_EQ(p.Zellenzahl, 1);
    EXPECT_EQ(p.Warngrenze1, 0.0f);
    EXPECT_EQ(p.Warngrenze2, 0.0f);
    EXPECT_EQ(p.LedModus, 0);
    EXPECT_EQ(p.Leistungsreduzierung1, 1);
    EXPECT_EQ(p.Leistungsreduzierung2, 2);
}

TEST(AntwortBeetle1, WaffenbaugruppeUndKreuzmischer)
{
    ParameterBeetle1 p;
    ASSERT_TRUE(recordsBeetle1::parse('W', p, antwort('W', "03 11 22 33 44 55 66 77 88")));
    EXPECT_EQ(p.Waffenbaugruppe, 3);
    // First byte AC marks the mixer as active, as in G_eigene_Werte, whereas 00 gives the default
    // form. The single byte 0x66 fills both positions.
    ASSERT_TRUE(recordsBeetle1::parse('G', p, antwort('G', "AC 66 0A BF 05 21 FF FF FF")));
    EXPECT_TRUE(p.KreuzmischerAktiv);
    EXPECT_EQ(p.KreuzInnenStand, 0x66);
    EXPECT_EQ(p.KreuzAussenStand, 0x66);
    EXPECT_EQ(p.KreuzInnenMax, 10);
    EXPECT_EQ(p.KreuzAussenMax, 191);
    EXPECT_EQ(p.KreuzKurve, 5);
    EXPECT_EQ(p.KreuzIndex, 0x21);
    // A reply too short for the layout changes nothing.
    EXPECT_FALSE(recordsBeetle1::parse('G', p, antwort('G', "00 01")));
    EXPECT_TRUE(p.KreuzmischerAktiv);
}

// A device's records read and written back unchanged.
class RundreiseBeetle1 : public ::testing::TestWithParam<std::pair<char, const char*>> {};

// Every listed record must survive parse followed by baue unchanged, byte for byte, the frame
// bytes included.
TEST_P(RundreiseBeetle1, ParseUndBauGebenDieBytesZurueck)
{
    const auto [letter, daten] = GetParam();
    ParameterBeetle1 p;
    const QByteArray ein = antwort(letter, daten);
    ASSERT_TRUE(recordsBeetle1::parse(letter, p, ein));
    const rec::Built b = baue(letter, p);
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.frame.toHex(' '), ein.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(FahrtreglerBeetle1, RundreiseBeetle1,
                         ::testing::Values(std::pair{'P', "FF 41 87 00 05 03 5E 04 02"},
                                           std::pair{'P', "FF 00 00 02 FF 00 54 00 00"},
                                           std::pair{'S', "01 04 AA A0 C1 7C 74 01 02"},
                                           std::pair{'S', "04 07 5F 5A 00 79 73 00 00"},
                                           std::pair{'G', "AC 80 00 BF 04 28 FF FF FF"}));

// ---- Conversions and constants ------------------------------------------------

TEST(ProzentBeetle1, ExaktesProdukt)
{
    // 10 x 2.55 rounds to 25.5 in double precision; the exact product lies below.
    const std::pair<double, double> faelle[] = {{10, 25}, {20, 51}, {50, 127}, {90, 229}, {100, 255}, {0, 0}};
    // The products ending in .5 (10, 50 and 90 percent) expect the lower integer, such as 25, 127
    // and 229.
    for (const auto& [prozent, wert] : faelle)
        EXPECT_EQ(rec::ProzentZuWert(prozent, recordsBeetle1::Prozentregel), wert) << prozent;
}

TEST(AbfragenBeetle1, WaffenModeUndStatus)
{
    // The ASCII query "?O" carries the filler 0x00, while the status query "?R" carries 0xFF.
    EXPECT_EQ(recordsBeetle1::ZusatzbaugruppenAbfrage().toHex(' '), hex("02 3F 4F 00 03").toHex(' '));
    EXPECT_EQ(recordsBeetle1::Statusabfrage().toHex(' '), hex("02 3F 52 FF 03").toHex(' '));
    EXPECT_EQ(QString::fromLatin1(recordsBeetle1::Firmwarekennung), "ZUL-FIRMEX54");
    const rec::Built k = recordsBeetle1::KennlinienTelegramm(17, 200);
    ASSERT_TRUE(k.ok());
    // A curve point frame is 'K', the point number 17 = 0x11 and the value 200 = 0xC8.
    EXPECT_EQ(k.frame.toHex(' '), hex("02 4B 11 C8 03").toHex(' '));
    // A table value of 259 does not fit a byte, so the telegram is refused.
    EXPECT_FALSE(recordsBeetle1::TabellenTelegramm('I', 1, 259).ok());
}

TEST(AkkutabelleBeetle1, ZeilenUndZellbereiche)
{
    const Akkutabelle& t = recordsBeetle1::AkkutabelleBeetle1();
    struct Zeile {
        const char* name;
        short typ, min, max;
        float nenn, w1, w2;
    } const zeilen[] = {{"LiPo", 1, 2, 4, 3.7f, 3.4f, 3.2f},
                        {"LiFePO4", 2, 3, 4, 3.3f, 3.1f, 3.0f},
                        {"NiCd", 3, 8, 11, 1.2f, 1.0f, 0.9f},
                        {"Pb-Gel", 4, 4, 7, 2.0f, 1.9f, 1.8f}};
    // There are exactly four battery types. A fifth row would fail here even if the four listed
    // still match.
    ASSERT_EQ(t.zeilen().size(), 4u);
    for (const Zeile& z : zeilen) {
        const Akkuzeile* r = t.finde(QString::fromLatin1(z.name));
        ASSERT_NE(r, nullptr) << z.name;
        EXPECT_EQ(r->Akkutyp, z.typ);
        EXPECT_EQ(r->MinZellen, z.min);
        EXPECT_EQ(r->MaxZellen, z.max);
        EXPECT_EQ(r->NennspannungZelle, z.nenn);
        EXPECT_EQ(r->Warngrenze1Empfohlen, z.w1);
        EXPECT_EQ(r->Warngrenze2Empfohlen, z.w2);
    }
    // The lookup compares names case sensitively.
    EXPECT_EQ(t.finde("lipo"), nullptr);
    // The volts per count that turn cell limits into S record bytes.
    EXPECT_EQ(ParameterBeetle1().VoltProStufe, 0.11f);
}

} // namespace
