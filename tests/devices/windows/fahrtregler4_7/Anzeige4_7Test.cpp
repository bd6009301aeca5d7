// The parameter display of the 4_7 window and its battery page, on the real
// window.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Fixture for the display tests. Each test gets a fresh window in a temporary program folder whose
// ini file sets FAHRTREGLER under COMPORT to 2. Delivery state is off, firmware level is 1 and
// control mode is 1, and each case starts from this baseline.
class Anzeige4_7 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder and ini are in place before instance() creates the window, so the window is
        // built with them present.
        ordner.useAsProgramFolder();
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=2\r\n");
        w = plat::Forms::instance<Fahrtregler4_7>();
        // Empties the recorded dialog texts so that checks see only what the test's own steps
        // show.
        scripted().clear();
        w->Auslieferzustand = false;
        w->FirmwareStufe = 1;
        w->Steuerungsart = 1;
    }
    void TearDown() override
    {
        // The unload queues widgets for deferred deletion; flushing DeferredDelete destroys them
        // now, so the next test's instance() builds a new window.
        plat::Forms::unload<Fahrtregler4_7>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TempFolder ordner;
    Fahrtregler4_7* w = nullptr;
};

// One display case: a name that becomes the test name's suffix, a step that sets window variables,
// and the checks to run after SetzeAnzeige.
struct Anzeigefall {
    const char* name;
    std::function<void(Fahrtregler4_7&)> setzen;
    std::function<void(Fahrtregler4_7&)> pruefen;
};

class Anzeige4_7Faelle : public Anzeige4_7, public ::testing::WithParamInterface<Anzeigefall> {};

// The order is set, render, check. Several checks read the variables back, because SetzeAnzeige
// may write clamped or corrected values into them.
TEST_P(Anzeige4_7Faelle, Zeigt)
{
    GetParam().setzen(*w);
    w->SetzeAnzeige();
    GetParam().pruefen(*w);
}

const Anzeigefall anzeigefaelle[] = {
    {"Waffenmodus_0x41", [](Fahrtregler4_7& w) { w.Waffenmodus = 0x41; },
     [](Fahrtregler4_7& w) {
         // 0x41 is 0x40 + 1. The expected result is option 1 selected, with only Check7 ticked of
         // the three boxes.
         EXPECT_TRUE(w.Option11(1)->isChecked());
         EXPECT_TRUE(w.Check7->isChecked());
         EXPECT_FALSE(w.Check10->isChecked());
         EXPECT_FALSE(w.Check11->isChecked());
     }},
    {"Waffenmodus_18_zeigt_0", [](Fahrtregler4_7& w) { w.Waffenmodus = 0x12; },
     [](Fahrtregler4_7& w) { EXPECT_TRUE(w.Option11(0)->isChecked()); }},
    {"Waffenmodus_17_gesperrt", [](Fahrtregler4_7& w) { w.Waffenmodus = 17; },
     [](Fahrtregler4_7& w) {
         // Mode 17 is shown as selected, but its own button is disabled while Text16(13) stays
         // editable.
         EXPECT_TRUE(w.Option11(17)->isChecked());
         EXPECT_FALSE(w.Option11(17)->isEnabled());
         EXPECT_TRUE(w.Text16(13)->isEnabled());
     }},
    {"Prozente",
     [](Fahrtregler4_7& w) {
         // A power limit of 51 is expected to show as "20" and a soft start of 26 as "10".
         w.Leistungslimit = 51;
         w.SoftstartLeistung = 26;
     },
     [](Fahrtregler4_7& w) {
         EXPECT_EQ(w.Text18(0)->text(), QStringLiteral("20"));
         EXPECT_EQ(w.Text18(1)->text(), QStringLiteral("10"));
     }},
    {"Prozente_128_253",
     [](Fahrtregler4_7& w) {
         w.Leistungslimit = 128;
         w.SoftstartLeistung = 253;
     },
     [](Fahrtregler4_7& w) {
         // 128 is expected to show as "50" and 253 as "100".
         EXPECT_EQ(w.Text18(0)->text(), QStringLiteral("50"));
         EXPECT_EQ(w.Text18(1)->text(), QStringLiteral("100"));
     }},
    {"Prozente_0_zeigen_die_Untergrenzen",
     [](Fahrtregler4_7& w) {
         w.Leistungslimit = 0;
         w.SoftstartLeistung = 0;
     },
     [](Fahrtregler4_7& w) {
         EXPECT_EQ(w.Text18(0)->text(), QStringLiteral("20"));
         EXPECT_EQ(w.Text18(1)->text(), QStringLiteral("10"));
         // Showing the lower bounds does not write them back; the variable keeps 0, unlike the
         // clamped values in the brackets case.
         EXPECT_EQ(w.Leistungslimit, 0);
     }},
    {"Zeitlimit_beide_Boxen_zeigen_die_erste_Kopie",
     [](Fahrtregler4_7& w) {
         w.ZeitlimitHBruecke[0] = 30;
         w.ZeitlimitHBruecke[1] = 99;
     },
     [](Fahrtregler4_7& w) {
         // Both time-limit boxes show element 0; element 1 (99) has no effect on the display.
         EXPECT_EQ(w.Text16(0)->text(), QStringLiteral("30"));
         EXPECT_EQ(w.Text16(1)->text(), QStringLiteral("30"));
     }},
    {"Reduzierungen",
     [](Fahrtregler4_7& w) {
         w.Akkutyp = 1;
         w.Leistungsreduzierung1 = 2;
         w.Leistungsreduzierung2 = 1;
     },
     [](Fahrtregler4_7& w) {
         // For battery type 1, reduction values 2 and 1 are expected to select the rows "25%" and
         // "50%".
         EXPECT_EQ(w.Combo5(0)->currentText(), QStringLiteral("25%"));
         EXPECT_EQ(w.Combo5(1)->currentText(), QStringLiteral("50%"));
     }},
    {"Klammern_aendern_die_Variablen",
     [](Fahrtregler4_7& w) {
         w.BremsVerzoegerung = 30;
         w.ServoVerfahrzeit = 0;
         w.SeilzugZeitlimit = 255;
         w.Anfahrrampe = 255;
     },
     [](Fahrtregler4_7& w) {
         // Each out-of-range value is clamped for display and written back: 30 becomes 25, 0
         // becomes 28, and 255 becomes 0 for both the cable-pull limit and the start ramp.
         EXPECT_EQ(w.Text12(0)->text(), QStringLiteral("25"));
         EXPECT_EQ(w.BremsVerzoegerung, 25);
         EXPECT_EQ(w.Text16(13)->text(), QStringLiteral("28"));
         EXPECT_EQ(w.ServoVerfahrzeit, 28);
         EXPECT_EQ(w.Text16(11)->text(), QStringLiteral("0"));
         EXPECT_EQ(w.SeilzugZeitlimit, 0);
         EXPECT_EQ(w.Anfahrrampe, 0);
     }},
    {"Motorfrequenz_0x12", [](Fahrtregler4_7& w) { w.Motorfrequenz = 0x12; },
     [](Fahrtregler4_7& w) {
         // 0x12 is expected to select Option3(2) and tick Check6(1).
         EXPECT_TRUE(w.Option3(2)->isChecked());
         EXPECT_TRUE(w.Check6(1)->isChecked());
     }},
    {"Motorfrequenz_5_zeigt_1kHz", [](Fahrtregler4_7& w) { w.Motorfrequenz = 5; },
     [](Fahrtregler4_7& w) {
         EXPECT_TRUE(w.Option3(1)->isChecked());
         // A frequency value of 5 shows the 1 kHz option, but the variable itself stays 5.
         EXPECT_EQ(w.Motorfrequenz, 5);
     }},
    {"LedModus_0x85", [](Fahrtregler4_7& w) { w.LedModus = 0x85; w.Akkutyp = 1; },
     [](Fahrtregler4_7& w) {
         // 0x85 selects LED option 5 and ticks only Check3(1). At firmware level 1, option 5 is
         // disabled while option 4 stays enabled.
         EXPECT_TRUE(w.Option2(5)->isChecked());
         EXPECT_TRUE(w.Check3(1)->isChecked());
         EXPECT_FALSE(w.Check3(0)->isChecked());
         EXPECT_TRUE(w.Option2(4)->isEnabled());
         EXPECT_FALSE(w.Option2(5)->isEnabled()); // firmware level 1
     }},
    {"LedModus_7_ohne_Option_schreibt_Seite_1",
     [](Fahrtregler4_7& w) {
         w.LedModus = 0x47;
         w.Akkutyp = 3;
         w.Zellenzahl = 12;
     },
     [](Fahrtregler4_7& w) {
         // NiCd with 12 cells shows in the battery combos. LED mode 0x47 checks none of the LED
         // options and ticks Check3(0).
         EXPECT_EQ(w.Combo3->currentText(), QStringLiteral("NiCd"));
         EXPECT_EQ(w.Combo4->currentText(), QStringLiteral("12S"));
         for (const auto& [i, o] : w.Option2.items())
             EXPECT_FALSE(o->isChecked()) << i;
         EXPECT_TRUE(w.Check3(0)->isChecked());
         // The display is read back twice, so a second read round must still give the mode exactly
         // as it was received.
         w.LeseAnzeige();
         w.LeseAnzeige();
         EXPECT_EQ(w.LedModus, 0x47) << "the mode goes back as received";
     }},
    {"Unbekannte_Werte_zeigen_nichts_und_bleiben",
     [](Fahrtregler4_7& w) {
         w.Akkutyp = 9;
         w.Leistungsreduzierung1 = 3;
     },
     [](Fahrtregler4_7& w) {
         // A battery type of 9 and a reduction of 3 match no combo row. The combos show empty
         // text, the variables keep their values, and LED options 1 to 6 are disabled.
         EXPECT_EQ(w.Combo3->currentText(), QString());
         EXPECT_EQ(w.Combo5(0)->currentText(), QString());
         EXPECT_EQ(w.Akkutyp, 9);
         EXPECT_EQ(w.Leistungsreduzierung1, 3);
         for (int i = 1; i <= 6; ++i)
             EXPECT_FALSE(w.Option2(i)->isEnabled()) << i;
     }},
    {"FunktionZusatzkanal_3", [](Fahrtregler4_7& w) { w.FunktionZusatzkanal = 3; },
     [](Fahrtregler4_7& w) { EXPECT_TRUE(w.Option10(2)->isChecked()); }},
    {"Panzersteuerung_sperrt_Empfaenger_und_Mischer", [](Fahrtregler4_7& w) { w.Steuerungsart = 0; },
     [](Fahrtregler4_7& w) {
         // Control mode 0 selects Option1(0) and disables the receiver frame, Text9 and Check8.
         EXPECT_TRUE(w.Option1(0)->isChecked());
         EXPECT_FALSE(w.Frame8->isEnabled());
         EXPECT_FALSE(w.Text9->isEnabled());
         EXPECT_FALSE(w.Check8->isEnabled());
     }},
    {"Kreuzknueppel_mit_Default", [](Fahrtregler4_7& w) { w.KreuzmischerAktiv = false; },
     [](Fahrtregler4_7& w) {
         // With the cross mixer off, Check8 is ticked and still enabled, and Text8 is disabled.
         EXPECT_TRUE(w.Check8->isChecked());
         EXPECT_TRUE(w.Check8->isEnabled());
         EXPECT_FALSE(w.Text8->isEnabled());
     }},
    {"Fahrmodus_2_wird_1",
     [](Fahrtregler4_7& w) {
         // Option1(0) is checked first, so the case shows that mode 2 moves the selection to
         // Option1(1) and writes 1 back into the variable.
         plat::setOption(w.Option1(0), true);
         w.Steuerungsart = 2;
     },
     [](Fahrtregler4_7& w) {
         EXPECT_TRUE(w.Option1(1)->isChecked());
         EXPECT_EQ(w.Steuerungsart, 1);
     }},
    {"Warngrenzen_eine_Stelle",
     [](Fahrtregler4_7& w) {
         w.Akkutyp = 1;
         w.Zellenzahl = 4;
         w.Warngrenze1 = 3.42f;
         w.Warngrenze2 = 3.0f;
     },
     [](Fahrtregler4_7& w) {
         // The decimal point comes from the current locale, so the expected text holds under any
         // locale.
         const QString d = QLocale().decimalPoint();
         // One decimal place is shown: 3.42 becomes "3.4" and 3.0 becomes "3.0", each with the
         // locale's decimal point.
         EXPECT_EQ(w.Text1(0)->text(), QStringLiteral("3") + d + QStringLiteral("4"));
         EXPECT_EQ(w.Text1(1)->text(), QStringLiteral("3") + d + QStringLiteral("0"));
         EXPECT_EQ(w.Combo4->currentText(), QStringLiteral("4S"));
     }},
    {"Auslieferzustand_graut",
     [](Fahrtregler4_7& w) {
         w.Auslieferzustand = true;
         w.KreuzInnenStand = 128;
         w.KreuzAussenStand = 128;
         w.KreuzAussenMax = 191;
         w.EmpfaengerFutaba = true;
     },
     [](Fahrtregler4_7& w) {
         // In delivery state the controls are disabled but still filled: inner and outer 128 with
         // maximum 191 are expected as -50, 50 and 75, and Futaba as Option5(1).
         EXPECT_TRUE(w.Check2->isChecked());
         EXPECT_FALSE(w.Text3->isEnabled());
         EXPECT_FALSE(w.Option11(3)->isEnabled());
         EXPECT_FALSE(w.Combo3->isEnabled());
         EXPECT_FALSE(w.Text10->isEnabled());
         EXPECT_EQ(w.Text10->text(), QStringLiteral("-50"));
         EXPECT_EQ(w.Text6->text(), QStringLiteral("50"));
         EXPECT_EQ(w.Text9->text(), QStringLiteral("75"));
         EXPECT_TRUE(w.Option5(1)->isChecked());
         EXPECT_FALSE(w.Option5(1)->isEnabled());
     }},
};

// Each case's name becomes the test name, so names must be unique and usable as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Faelle, Anzeige4_7Faelle, ::testing::ValuesIn(anzeigefaelle),
                         [](const ::testing::TestParamInfo<Anzeigefall>& i) { return std::string(i.param.name); });

// The battery page's procedures.
TEST_F(Anzeige4_7, NiCdHebtDieZellenzahlUndSetztDieEmpfohlenenGrenzen)
{
    // LiPo is loaded first and the cell count set to 4, so the switch to NiCd shows the count
    // raised into the NiCd row. The expected row: 10 cells, 11 list entries starting at "10S",
    // pack voltage 12.0 and limits 1 and 0.9.
    plat::setComboText(w->Combo3, QStringLiteral("LiPo"));
    w->Akku().SelektAkkuspannungen();
    w->Zellenzahl = 4;
    plat::setComboText(w->Combo3, QStringLiteral("NiCd"));

    w->Akku().Combo3_LostFocus();

    const QString d = QLocale().decimalPoint();
    EXPECT_EQ(w->Akkutyp, 3);
    EXPECT_EQ(w->Zellenzahl, 10);
    EXPECT_EQ(w->Combo4->count(), 11);
    EXPECT_EQ(w->Combo4->itemText(0), QStringLiteral("10S"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("10S"));
    EXPECT_EQ(w->Label22->text(), QStringLiteral("12") + d + QStringLiteral("0"));
    EXPECT_EQ(w->Text1(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text1(1)->text(), QStringLiteral("0") + d + QStringLiteral("9"));
    // The tooltip is Meldung(1) followed by the limit and "V".
    EXPECT_EQ(w->Text1(1)->toolTip(), w->Meldung(1) + QStringLiteral("0") + d + QStringLiteral("9V"));
    EXPECT_TRUE(w->Option2(1)->isEnabled());
}

TEST_F(Anzeige4_7, GleicheZeileBehaeltDieGetipptenGrenzen)
{
    plat::setComboText(w->Combo3, QStringLiteral("LiPo"));
    w->Akku().SelektAkkuspannungen();
    w->Text1(0)->setText(QStringLiteral("3.5"));
    plat::setComboText(w->Combo3, QStringLiteral("lipo")); // other case: no row

    // The repeated selection matches no row, so the battery type stays 1 and the typed 3.5 is not
    // replaced by the row's recommended limit.
    w->Akku().SelektAkkuspannungen();

    EXPECT_EQ(w->Akkutyp, 1);
    EXPECT_EQ(w->Text1(0)->text(), QStringLiteral("3.5"));
}

// Starting cell count, text typed into Combo4, and the text expected after SelektAkkuspannungen.
struct Zellfall {
    short zellenzahl;
    const char* getippt;
    const char* gezeigt;
};

class Anzeige4_7Zellen : public Anzeige4_7, public ::testing::WithParamInterface<Zellfall> {};

TEST_P(Anzeige4_7Zellen, ZellenzahlImBereichDerZeile)
{
    plat::setComboText(w->Combo3, QStringLiteral("LiPo"));
    w->Zellenzahl = GetParam().zellenzahl;
    plat::setComboText(w->Combo4, QString::fromLatin1(GetParam().getippt));

    w->Akku().SelektAkkuspannungen();

    EXPECT_EQ(w->Combo4->currentText(), QString::fromLatin1(GetParam().gezeigt));
}

// With LiPo, 12 is expected to show as "6S", and "2S", "5" (no S) and "xS" as "3S". "5S" is kept.
INSTANTIATE_TEST_SUITE_P(Faelle, Anzeige4_7Zellen,
                         ::testing::Values(Zellfall{12, "12S", "6S"}, Zellfall{0, "2S", "3S"},
                                           Zellfall{0, "5", "3S"}, Zellfall{0, "5S", "5S"},
                                           Zellfall{0, "xS", "3S"}));

TEST_F(Anzeige4_7, LeereZellenzahlGibtNull)
{
    // Blank text is expected to give 0 cells and a pack voltage of 0.0.
    plat::setComboText(w->Combo4, QStringLiteral("  "));
    w->Akku().Combo4_LostFocus();
    EXPECT_EQ(w->Zellenzahl, 0);
    EXPECT_EQ(w->Label22->text(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("0"));
}

TEST(Akkutabelle4_7, SpannungAusRohwert)
{
    // A raw value of 100 at 0.12854 V per count gives 12.854 V.
    EXPECT_FLOAT_EQ(Akkuspannung(100, records4_7::VoltProStufe), 12.854f);
}

} // namespace
