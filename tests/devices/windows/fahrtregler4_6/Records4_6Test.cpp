// The 4_6 records as bytes: the frames the download builds from the
// variables, what a device reply sets, and the battery table's cell ranges.
#include "devices/windows/fahrtregler4_6/Records4_6.h"
#include "devices/windows/fahrtregler4_6/Texte4_6.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>

using records4_6::Saetze;

namespace {

// Strips the spaces, so frames can be written as spaced hex pairs.
QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

QByteArray antwort(const char* daten9)
{
    // STX d1..d9, one unread byte, ETX.
    return QByteArray(1, rec::STX) + hex(daten9) + QByteArray(1, char(0x5A)) + QByteArray(1, rec::ETX);
}

struct Rahmenfall {
    const char* name;
    std::function<void(Parameter4_6&)> setzen;
    char satz;
    const char* erwartet;
};

// In P_Werte, Steuerungsart 8 + 0x20 = 0x28 goes out as d2. Motorfrequenz, StotterPulse,
// StotterPulsdauer, the pass-through byte and Monoblockmodus go out as d4 to d8.
void linearMitDurchreich(Parameter4_6& p)
{
    p.Auslieferzustand = false;
    p.DurchreichByte = 0xAB;
    p.Steuerungsart = 8 + 0x20; // linear, channel 3 swaps
    p.FunktionZusatzkanal = 1;
    p.LinksRechtsVertauscht = true;
    p.EmpfaengerFutaba = true;
    p.Motorfrequenz = 1;
    p.StotterPulse = 0;
    p.StotterPulsdauer = 3;
    p.Monoblockmodus = 1;
}

class Rahmen4_6 : public ::testing::TestWithParam<Rahmenfall> {};

TEST_P(Rahmen4_6, GebautWieErwartet)
{
    const Rahmenfall& f = GetParam();
    Parameter4_6 p;
    f.setzen(p);
    // The failure message runs only when the assertion fails, so error->field is read only when an
    // error is set.
    const rec::Built b = Saetze().baue(f.satz, p);
    ASSERT_FALSE(b.error) << b.error->field.toStdString();
    EXPECT_EQ(b.frame.toHex(' ').toUpper().toStdString(), std::string(f.erwartet));
}

INSTANTIATE_TEST_SUITE_P(
    Saetze, Rahmen4_6,
    ::testing::Values(
        Rahmenfall{"P_Werte", linearMitDurchreich, 'P', "02 50 FF 28 05 01 00 03 AB 01 FF 03"},
        // The factory form carries no pass-through byte.
        Rahmenfall{"P_Werkszustand",
                   [](Parameter4_6& p) {
                       linearMitDurchreich(p);
                       // With the factory flag set, all nine data bytes are 00, so even the
                       // pass-through byte AB is dropped.
                       p.Auslieferzustand = true;
                   },
                   'P', "02 50 00 00 00 00 00 00 00 00 00 03"},
        // Turning on the spot does not exist here: 0x40 never goes out, whatever the level.
        Rahmenfall{"P_ohne0x40",
                   [](Parameter4_6& p) {
                       linearMitDurchreich(p);
                       p.DrehenAufDerStelle = true;
                       p.FailsafeBeide = true;
                       p.VorRueckVertauscht = true;
                       // Level 9 does not bring bit 0x40 back. The two other flags move d3 from 05
                       // to 87.
                       p.FirmwareStufe = 9;
                   },
                   'P', "02 50 FF 28 87 01 00 03 AB 01 FF 03"},
        Rahmenfall{"S_LiPo3",
                   [](Parameter4_6& p) {
                       p.Akkutyp = 1;
                       p.Zellenzahl = 3;
                       p.Warngrenze1 = 3.4f;
                       p.Warngrenze2 = 3.2f;
                       // LED mode 0x41 goes out unchanged as d5, and the two reductions go out as
                       // d8 and d9.
                       p.LedModus = 0x41;
                       p.Leistungsreduzierung1 = 1;
                       p.Leistungsreduzierung2 = 2;
                   },
                   'S', "02 53 01 03 AA A0 41 44 40 01 02 03"},
        Rahmenfall{"G_Default", [](Parameter4_6& p) { p.KreuzInnenMax = 77; }, 'G',
                   "02 47 00 FF FF FF FF FF FF FF FF 03"}),
    [](const auto& info) { return std::string(info.param.name); });

// C7 sets all four switch flags, while its bit 0x40 leaves DrehenAufDerStelle false.
TEST(Empfang4_6, SchalterbyteSetztVierFlaggenUndUebergehtBit0x40)
{
    Parameter4_6 p;
    ASSERT_TRUE(Saetze().parse('P', p, antwort("FF 08 C7 01 00 03 00 00 FF")));
    EXPECT_TRUE(p.LinksRechtsVertauscht);
    EXPECT_TRUE(p.VorRueckVertauscht);
    EXPECT_TRUE(p.EmpfaengerFutaba);
    EXPECT_TRUE(p.FailsafeBeide);
    EXPECT_FALSE(p.DrehenAufDerStelle);
}

// d7 returns unchanged in the next P, and d9 (12) is ignored, so Bremsrampe keeps 7 and the
// rebuilt d9 is FF. d1 FF clears Auslieferzustand.
TEST(Empfang4_6, DurchreichByteKommtUnveraendertZurueckUndD9WirdNichtGelesen)
{
    const struct {
        const char* antwort;
        int durchreich;
        const char* gesendet;
    } faelle[] = {
        {"FF 08 00 01 00 03 AB 00 12", 0xAB, "02 50 FF 08 00 01 00 03 AB 00 FF 03"},
        {"FF 08 00 01 00 03 FF 00 12", 0xFF, "02 50 FF 08 00 01 00 03 FF 00 FF 03"},
    };
    for (const auto& f : faelle) {
        Parameter4_6 p;
        p.Bremsrampe = 7; // what a 4_5 would read from d9 stays untouched
        ASSERT_TRUE(Saetze().parse('P', p, antwort(f.antwort)));
        EXPECT_EQ(p.DurchreichByte, f.durchreich);
        EXPECT_EQ(p.Bremsrampe, 7);
        EXPECT_FALSE(p.Auslieferzustand);
        EXPECT_EQ(Saetze().baue('P', p).frame.toHex(' ').toUpper().toStdString(), std::string(f.gesendet));
    }
}

// The 4_6 table widens the cell ranges but keeps the type code, nominal cell voltage and both
// recommended limits of the standard table. finde can return null, hence the ASSERT before any
// field is read.
TEST(Akkutabelle4_6, GroessereZellbereicheMitDenSpannungenDerGemeinsamenTabelle)
{
    const struct {
        const char* name;
        int min, max;
    } zeilen[] = {{"LiPo", 3, 8}, {"LiFePO4", 3, 9}, {"NiCd", 10, 22}, {"Pb-Gel", 6, 15}};
    for (const auto& z : zeilen) {
        const Akkuzeile* b = records4_6::Akkutabelle4_6().finde(QString::fromLatin1(z.name));
        const Akkuzeile* a = StandardAkkutabelle().finde(QString::fromLatin1(z.name));
        ASSERT_TRUE(b && a) << z.name;
        EXPECT_EQ(b->MinZellen, z.min) << z.name;
        EXPECT_EQ(b->MaxZellen, z.max) << z.name;
        EXPECT_EQ(b->Akkutyp, a->Akkutyp);
        EXPECT_EQ(b->NennspannungZelle, a->NennspannungZelle);
        EXPECT_EQ(b->Warngrenze1Empfohlen, a->Warngrenze1Empfohlen);
        EXPECT_EQ(b->Warngrenze2Empfohlen, a->Warngrenze2Empfohlen);
    }
}

} // namespace
