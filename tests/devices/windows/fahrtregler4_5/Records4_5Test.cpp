// The 4_5 records byte for byte: what the device receives for given
// variables, what a received reply (no letter, data after the STX) puts back,
// and that a parsed reply builds the same record again.
#include "devices/windows/fahrtregler4_5/Records4_5.h"

#include <gtest/gtest.h>
#include <functional>
#include <tuple>

namespace {

using records4_5::Saetze;
using Bauer = std::function<rec::Built(const Parameter4_5&)>;

// "02 50 FF" -> the three bytes.
QByteArray hex(const char* h)
{
    QByteArray b;
    for (const QByteArray& t : QByteArray(h).split(' '))
        if (!t.isEmpty())
            b.append(char(t.toInt(nullptr, 16)));
    return b;
}

// ---- Building ---------------------------------------------------------------

// A record case: its name, the variables set on a device with own values at
// firmware level 3, how the frame is made and the whole frame expected.
struct Baufall {
    const char* name;
    std::function<void(Parameter4_5&)> setzen;
    Bauer bauen;
    const char* erwartet;
};

void PrintTo(const Baufall& f, std::ostream* os) { *os << f.name; }

Bauer satz(char letter)
{
    return [letter](const Parameter4_5& p) { return Saetze().baue(letter, p); };
}

void lipo3(Parameter4_5& p)
{
    // LiPo, 3 cells, 3.4 / 3.2 V per cell, LED mode 1 with reduction at limit 1.
    std::tie(p.Akkutyp, p.Zellenzahl, p.LedModus, p.Leistungsreduzierung1, p.Leistungsreduzierung2) =
        std::make_tuple(short(1), short(3), short(0x41), short(1), short(2));
    std::tie(p.Warngrenze1, p.Warngrenze2) = std::make_pair(3.4f, 3.2f);
}

class Datensatz4_5 : public ::testing::TestWithParam<Baufall> {};

TEST_P(Datensatz4_5, WirdByteGenauGebaut)
{
    const Baufall& f = GetParam();
    Parameter4_5 p;
    p.Auslieferzustand = false;
    p.FirmwareStufe = 3;
    f.setzen(p);
    const rec::Built b = f.bauen(p);
    ASSERT_TRUE(b.ok()) << b.error->field.toStdString();
    EXPECT_EQ(b.frame.toHex(' '), hex(f.erwartet).toHex(' '));
}

const Baufall baufaelle[] = {
    {"S_aus", [](Parameter4_5& p) { lipo3(p); p.Akkutyp = 0; }, satz('S'), "02 53 00 00 FF FF 00 FF FF FF FF 03"},
    {"S_LiPo_3S", lipo3, satz('S'), "02 53 01 03 AA A0 41 4F 4B 01 02 03"},
    // 3.45 V is held as slightly more than 3.45: 173; 3.35 slightly less: 167.
    {"S_Grenzen_auf_halben_Schritten",
     [](Parameter4_5& p) {
         lipo3(p);
         p.Warngrenze1 = 3.45f;
         p.Warngrenze2 = 3.35f;
     },
     satz('S'), "02 53 01 03 AD A7 41 51 4E 01 02 03"},
    {"G_Default", [](Parameter4_5& p) { p.KreuzInnenMax = 77; }, satz('G'), "02 47 00 FF FF FF FF FF FF FF FF 03"},
    {"G_eigene_Werte",
     [](Parameter4_5& p) {
         p.KreuzmischerAktiv = true;
         p.KreuzInnenStand = 127;
         p.KreuzAussenStand = 99; // not sent
         p.KreuzInnenMax = 0;
         p.KreuzAussenMax = 191;
         p.KreuzKurve = 4;
         p.KreuzIndex = 29;
     },
     satz('G'), "02 47 AC 7F 00 BF 04 1D FF FF FF 03"},
    {"K_Punkt40", [](Parameter4_5&) {}, [](const Parameter4_5&) { return rec::Punkttelegramm('K', 40, 255); },
     "02 4B 28 FF 03"},
    {"I_Index0", [](Parameter4_5&) {}, [](const Parameter4_5&) { return rec::Punkttelegramm('I', 0, 0); },
     "02 49 00 00 03"},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_5, Datensatz4_5, ::testing::ValuesIn(baufaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// P from the drive variables: one row per case, the expected frame last.
struct Motor {
    const char* name;
    bool werksform;
    short stufe, steuerungsart;
    bool lr, vr, futaba, failsafe, drehen;
    short frequenz, pulse, dauer, anfahr, mono, brems;
    const char* erwartet;
};

TEST(Motortelegramm4_5, BytesAusDenFahrvariablen)
{
    const Motor faelle[] = {
        // The factory form ignores every drive value.
        {"Werksform", true, 4, 0xC1, true, true, true, true, true, 2, 5, 6, 50, 2, 60,
         "02 50 00 00 00 00 00 00 00 00 00 03"},
        // Linear, channel 3 swaps directions (0x20), left/right and Futaba.
        {"linear", false, 3, 0x28, true, false, true, false, false, 1, 0, 3, 10, 0, 20,
         "02 50 FF 28 05 01 00 03 0A 00 14 03"},
        {"drehen_stufe4", false, 4, 0, false, false, false, false, true, 0, 0, 0, 0, 0, 0,
         "02 50 FF 00 40 00 00 00 00 00 00 03"},
        {"drehen_stufe3", false, 3, 0, false, false, false, true, true, 0, 0, 0, 0, 0, 0,
         "02 50 FF 00 80 00 00 00 00 00 00 03"},
        // Tank, channel 3 steers when reversing; cross-stick 100 % with the outer wheel.
        {"panzer_kanal3", false, 3, 0x40, false, false, false, false, false, 0, 0, 0, 0, 0, 0,
         "02 50 FF 40 00 00 00 00 00 00 00 03"},
        {"kreuz100_aussenrad", false, 3, 0x81, false, true, false, false, false, 2, 0, 0, 0, 2, 0,
         "02 50 FF 81 02 02 00 00 00 02 00 03"},
    };
    for (const Motor& m : faelle) {
        Parameter4_5 p;
        p.Auslieferzustand = m.werksform;
        p.FirmwareStufe = m.stufe;
        p.Steuerungsart = m.steuerungsart;
        std::tie(p.LinksRechtsVertauscht, p.VorRueckVertauscht, p.EmpfaengerFutaba, p.FailsafeBeide,
                 p.DrehenAufDerStelle) = std::make_tuple(m.lr, m.vr, m.futaba, m.failsafe, m.drehen);
        std::tie(p.Motorfrequenz, p.StotterPulse, p.StotterPulsdauer, p.Anfahrrampe, p.Monoblockmodus,
                 p.Bremsrampe) = std::make_tuple(m.frequenz, m.pulse, m.dauer, m.anfahr, m.mono, m.brems);
        const rec::Built b = Saetze().baue('P', p);
        ASSERT_TRUE(b.ok()) << m.name;
        EXPECT_EQ(b.frame.toHex(' '), hex(m.erwartet).toHex(' ')) << m.name;
    }
}

// A value that does not fit a byte refuses the whole record and names the field.
TEST(Datensatz4_5Grenzen, BytAusserhalbWirdVerweigertMitFeldname)
{
    struct Fall {
        char letter;
        std::function<void(Parameter4_5&)> setzen;
        const char* feld;
        int datenbyte;
    };
    const Fall faelle[] = {
        {'P', [](Parameter4_5& p) { p.StotterPulse = 300; }, "StotterPulse", 5},
        {'P', [](Parameter4_5& p) { p.Anfahrrampe = -1; }, "Anfahrrampe", 7},
        {'S', [](Parameter4_5& p) { lipo3(p); p.Zellenzahl = 20; p.Warngrenze1 = 3.4f; }, "Packschwelle1", 6},
        {'S', [](Parameter4_5& p) { lipo3(p); p.Warngrenze2 = 6.0f; }, "Warngrenze2", 4},
    };
    for (const Fall& f : faelle) {
        Parameter4_5 p;
        p.Auslieferzustand = false;
        f.setzen(p);
        const rec::Built b = Saetze().baue(f.letter, p);
        ASSERT_FALSE(b.ok()) << f.feld;
        EXPECT_TRUE(b.frame.isEmpty());
        EXPECT_EQ(b.error->field.toStdString(), f.feld);
        EXPECT_EQ(b.error->dataByte, f.datenbyte);
    }
}

// ---- Parsing ----------------------------------------------------------------

// A reply as the device sends it: STX, d1..d9, one byte nobody reads, ETX.
QByteArray antwort(const char* daten9)
{
    return QByteArray(1, rec::STX) + hex(daten9) + QByteArray(1, char(0x5A)) + QByteArray(1, rec::ETX);
}

TEST(Antwort4_5, MotorenAusDemBeispiel)
{
    Parameter4_5 p;
    p.VorRueckVertauscht = p.FailsafeBeide = p.DrehenAufDerStelle = true;
    ASSERT_TRUE(Saetze().parse('P', p, antwort("FF 28 05 01 00 03 0A 00 14")));
    EXPECT_FALSE(p.Auslieferzustand);
    EXPECT_EQ(p.Steuerungsart, 8);
    EXPECT_EQ(p.FunktionZusatzkanal, 1);
    EXPECT_FALSE(p.AussenradBeschleunigen);
    EXPECT_TRUE(p.LinksRechtsVertauscht);
    EXPECT_TRUE(p.EmpfaengerFutaba);
    EXPECT_FALSE(p.VorRueckVertauscht);
    EXPECT_FALSE(p.FailsafeBeide);
    EXPECT_FALSE(p.DrehenAufDerStelle);
    EXPECT_EQ(p.Motorfrequenz, 1);
    EXPECT_EQ(p.StotterPulse, 0);
    EXPECT_EQ(p.StotterPulsdauer, 3);
    EXPECT_EQ(p.Anfahrrampe, 10);
    EXPECT_EQ(p.Monoblockmodus, 0);
    EXPECT_EQ(p.Bremsrampe, 20);
}

struct Motorfall {
    const char* daten;
    bool ausliefer;
    short steuerungsart, zusatz, anfahr, mono, brems;
    bool aussenrad, drehen;
};

TEST(Antwort4_5, MotorbytesUndIhreKorrekturen)
{
    const Motorfall faelle[] = {
        // d1 0 reports the factory state and the rest is still read.
        {"00 01 40 00 00 00 05 01 06", true, 1, 0, 5, 1, 6, false, true},
        // Not-set ramps and an unknown monoblock mode read as 0.
        {"FF 00 00 00 00 00 FF 03 FF", false, 0, 0, 0, 0, 0, false, false},
        {"FF 00 00 00 00 00 FE 02 FE", false, 0, 0, 254, 2, 254, false, false},
        // Both channel-3 bits: the swap wins; bit 0x10 is ignored.
        {"FF 68 00 00 00 00 00 00 00", false, 8, 1, 0, 0, 0, false, false},
        {"FF C1 00 00 00 00 00 00 00", false, 1, 2, 0, 0, 0, true, false},
        {"FF 1F 00 00 00 00 00 00 00", false, 15, 0, 0, 0, 0, false, false},
    };
    for (const Motorfall& f : faelle) {
        Parameter4_5 p;
        ASSERT_TRUE(Saetze().parse('P', p, antwort(f.daten))) << f.daten;
        EXPECT_EQ(p.Auslieferzustand, f.ausliefer) << f.daten;
        EXPECT_EQ(p.Steuerungsart, f.steuerungsart) << f.daten;
        EXPECT_EQ(p.FunktionZusatzkanal, f.zusatz) << f.daten;
        EXPECT_EQ(p.AussenradBeschleunigen, f.aussenrad) << f.daten;
        EXPECT_EQ(p.DrehenAufDerStelle, f.drehen) << f.daten;
        EXPECT_EQ(p.Anfahrrampe, f.anfahr) << f.daten;
        EXPECT_EQ(p.Monoblockmodus, f.mono) << f.daten;
        EXPECT_EQ(p.Bremsrampe, f.brems) << f.daten;
    }
}

TEST(Antwort4_5, SpannungMitUndOhneAkkutyp)
{
    // Without a battery type the cells read as 1, limits and LED mode as 0;
    // the power reductions are taken either way. d6, d7 are not read.
    const struct {
        const char* daten;
        short typ, zellen;
        float grenze1, grenze2;
        short led, reduzierung1, reduzierung2;
    } faelle[] = {{"01 03 AA A0 41 4F 4B 01 02", 1, 3, 3.4f, 3.2f, 0x41, 1, 2},
                  {"00 05 AA A0 41 4F 4B 02 01", 0, 1, 0.0f, 0.0f, 0, 2, 1}};
    for (const auto& f : faelle) {
        Parameter4_5 p;
        p.Zellenzahl = 9;
        ASSERT_TRUE(Saetze().parse('S', p, antwort(f.daten)));
        const auto ist = std::make_tuple(p.Akkutyp, p.Zellenzahl, p.LedModus, p.Leistungsreduzierung1,
                                         p.Leistungsreduzierung2);
        EXPECT_EQ(ist, std::make_tuple(f.typ, f.zellen, f.led, f.reduzierung1, f.reduzierung2)) << f.daten;
        EXPECT_FLOAT_EQ(p.Warngrenze1, f.grenze1) << f.daten;
        EXPECT_FLOAT_EQ(p.Warngrenze2, f.grenze2) << f.daten;
    }
}

TEST(Antwort4_5, KreuzmischerJedeMarkeAusserNull)
{
    Parameter4_5 p;
    ASSERT_TRUE(Saetze().parse('G', p, antwort("01 28 00 BF 04 1D 00 00 00")));
    EXPECT_TRUE(p.KreuzmischerAktiv);
    EXPECT_EQ(p.KreuzInnenStand, 40);
    EXPECT_EQ(p.KreuzAussenStand, 40);
    EXPECT_EQ(p.KreuzAussenMax, 191);
    EXPECT_EQ(p.KreuzKurve, 4);
    EXPECT_EQ(p.KreuzIndex, 29);
    ASSERT_TRUE(Saetze().parse('G', p, antwort("00 FF FF FF FF FF FF FF FF")));
    EXPECT_FALSE(p.KreuzmischerAktiv);
}

TEST(Antwort4_5, ZuKurzeAntwortAendertNichts)
{
    Parameter4_5 p;
    p.Steuerungsart = 3;
    // STX and eight data bytes only.
    EXPECT_FALSE(Saetze().parse('P', p, QByteArray(1, rec::STX) + hex("FF 28 05 01 00 03 0A 00")));
    EXPECT_EQ(p.Steuerungsart, 3);
    EXPECT_TRUE(p.Auslieferzustand);
}

// Device -> variables -> record gives the device's own bytes again. (The
// channel-3 and outer-wheel bits of P d2 come back through the controls, which
// compose Steuerungsart anew; the variable keeps the mode alone.)
TEST(Antwort4_5, GelesenUndWiederGebautIstByteGleich)
{
    const struct {
        char letter;
        const char* daten;
        short stufe;
    } faelle[] = {
        {'P', "FF 08 05 01 00 03 0A 00 14", 3},
        {'P', "FF 04 47 02 05 07 64 02 32", 4}, // 0x40 of d3 only at level 4
        {'P', "00 00 00 00 00 00 00 00 00", 3},
        {'S', "01 03 AA A0 41 4F 4B 01 02", 3},
        {'S', "03 0A 32 2D 94 4E 46 00 02", 4},
        {'S', "00 00 FF FF 00 FF FF FF FF", 4},
        {'G', "AC 7F 00 BF 04 1D FF FF FF", 3},
        {'G', "00 FF FF FF FF FF FF FF FF", 3},
    };
    for (const auto& f : faelle) {
        Parameter4_5 p;
        p.FirmwareStufe = f.stufe;
        ASSERT_TRUE(Saetze().parse(f.letter, p, antwort(f.daten)));
        const rec::Built b = Saetze().baue(f.letter, p);
        ASSERT_TRUE(b.ok()) << f.daten;
        const QByteArray erwartet = QByteArray(1, rec::STX) + QByteArray(1, f.letter) + hex(f.daten) +
                                    QByteArray(1, rec::ETX);
        EXPECT_EQ(b.frame.toHex(' '), erwartet.toHex(' ')) << f.letter << " " << f.daten;
    }
}

TEST(Akkutabelle4_5, ZeilenDerTypen)
{
    const Akkutabelle& t = records4_5::Akkutabelle4_5();
    ASSERT_EQ(t.zeilen().size(), 4u);
    const Akkuzeile* nicd = t.finde(QStringLiteral("NiCd"));
    ASSERT_NE(nicd, nullptr);
    EXPECT_EQ(nicd->Akkutyp, 3);
    EXPECT_EQ(nicd->MinZellen, 10);
    EXPECT_EQ(nicd->MaxZellen, 20);
    EXPECT_EQ(t.finde(QStringLiteral("lipo")), nullptr);
    EXPECT_EQ(t.name(4), QStringLiteral("Pb-Gel"));
    EXPECT_TRUE(t.name(0).isEmpty());
}

} // namespace
