#pragma once
// Checks the record tests of several controller windows share: a record the
// builder refuses, and the variables of records that controllers of one family
// build and read alike.
#include "devices/exchange/Record.h"

#include <QString>
#include <gtest/gtest.h>

namespace satzpruefung {

// The builder refused the record: no frame, and the error names the field
// and its data byte, also in the message shown to the user.
inline void abgelehnt(const rec::Built& b, const QString& feld, int datenbyte)
{
    ASSERT_FALSE(b.ok());
    EXPECT_TRUE(b.frame.isEmpty());
    EXPECT_EQ(b.error->field, feld);
    EXPECT_EQ(b.error->dataByte, datenbyte);
    EXPECT_TRUE(rec::Meldungstext(*b.error).contains(feld));
}

// Drive settings that must not show in a factory-form record.
template <class P>
void fahrwerte(P& p)
{
    p.Steuerungsart = 0x41;
    p.LinksRechtsVertauscht = true;
    p.Motorfrequenz = 2;
    p.StotterPulse = 7;
    p.Anfahrrampe = 50;
    p.Bremsrampe = 60;
}

// Weapon mode 12 with both flag bits, 50 % power, 20 % soft start and the
// delays: the W record WaffeModus12Satz.
template <class P>
void waffeModus12(P& p)
{
    p.Waffenmodus = 12 + 0x40 + 0x80;
    p.Leistungslimit = short(rec::ProzentZuWert(50));
    p.SoftstartLeistung = short(rec::ProzentZuWert(20));
    p.BremsVerzoegerung = 25;
    p.KurzLangZeit = 5;
    p.KurzZeitA1 = 10;
}
inline constexpr const char* WaffeModus12Satz = "02 57 CC 00 00 33 00 19 7F 05 0A 03";

// The cross mixer on with values of its own: the G record KreuzmischerSatz.
template <class P>
void kreuzmischerEigeneWerte(P& p)
{
    p.KreuzmischerAktiv = true;
    p.KreuzInnenStand = 127;
    p.KreuzInnenMax = 0;
    p.KreuzAussenMax = 191;
    p.KreuzKurve = 2;
    p.KreuzIndex = 40;
}
inline constexpr const char* KreuzmischerSatz = "02 47 AC 7F 00 BF 02 28 FF FF FF 03";

// A read S record without battery type takes only the two power reductions
// (2 and 1) and leaves the battery variables at their defaults.
template <class P>
void nurReduzierungenGelesen(const P& p)
{
    EXPECT_EQ(p.Akkutyp, 0);
    EXPECT_EQ(p.Zellenzahl, 1);
    EXPECT_EQ(p.Warngrenze1, 0.0f);
    EXPECT_EQ(p.Warngrenze2, 0.0f);
    EXPECT_EQ(p.LedModus, 0);
    EXPECT_EQ(p.Leistungsreduzierung1, 2);
    EXPECT_EQ(p.Leistungsreduzierung2, 1);
}

} // namespace satzpruefung
