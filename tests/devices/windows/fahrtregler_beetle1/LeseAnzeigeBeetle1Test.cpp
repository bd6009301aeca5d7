// Reading the beetleweight window's controls back into its variables: the
// corrections of the limit boxes, the servo lists, the power reductions and
// the battery page, in a German and an English number format.
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"

#include "app/core/Grund.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Numbers.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>
#include <functional>
#include <tuple>

namespace {

// Numbers typed and shown in the user's format: "3.4" becomes "3,4" in German.
QString z(const char* s)
{
    // Replaces every '.' with the decimal point of the default locale, which SetUp sets per run:
    // "3.3" becomes "3,3" in the German run and stays "3.3" in the English one.
    return QString::fromLatin1(s).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// One read-back case. eintrag changes controls of the prepared window, and pruefe checks the
// variables and controls after LeseAnzeige has run.
struct Lesefall {
    const char* name;
    std::function<void(FahrtreglerBeetle1*)> eingabe;
    std::function<void(FahrtreglerBeetle1*)> pruefe;
};
// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const Lesefall& f, std::ostream* os) { *os << f.name; }

// The parameter pairs a case with a language, so every case runs once with German and once with
// English number formatting.
class LeseAnzeigeBeetle1 : public ::testing::TestWithParam<std::tuple<Lesefall, QLocale::Language>> {
protected:
    void SetUp() override
    {
        // The default locale is set before the window is created, so the window's formatting and
        // z() use the same decimal point.
        QLocale::setDefault(QLocale(std::get<1>(GetParam())));
        ordner.useAsProgramFolder();
        Grund::Sprache = 0;
        // A single window instance per test. TearDown unloads it again.
        w = plat::Forms::instance<FahrtreglerBeetle1>();
        // A configured device: LiPo 3 cells, both limits recommended, own values.
        w->Auslieferzustand = false;
        w->Akkutyp = 1;
        w->Zellenzahl = 3;
        w->Warngrenze1 = 3.4f;
        w->Warngrenze2 = 3.2f;
        w->LedModus = 1;
        w->ServoNullpunkt = 94;
        // Writes the variables above into the controls and reads them straight back. The assertion
        // ensures the starting state reads without error, so any Lesefehler later comes from the
        // case's own input.
        w->SetzeAnzeige();
        w->LeseAnzeige();
        ASSERT_FALSE(w->Lesefehler);
    }
    void TearDown() override
    {
        plat::Forms::unload<FahrtreglerBeetle1>();
        // Runs the deferred deletions so the unloaded window is really gone before the next
        // parameter creates a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Resets the default locale so later tests do not inherit a German decimal comma.
        QLocale::setDefault(QLocale(QLocale::English));
    }

    TempFolder ordner;
    FahrtreglerBeetle1* w = nullptr;
};

TEST_P(LeseAnzeigeBeetle1, LiestUndKorrigiert)
{
    const Lesefall& f = std::get<0>(GetParam());
    f.eingabe(w);
    // LeseAnzeige must report success even where it corrected a box.
    EXPECT_TRUE(w->LeseAnzeige());
    f.pruefe(w);
    // gtest evaluates the streamed message only when the expectation fails, so Lesefehler is
    // dereferenced only when it is set.
    EXPECT_FALSE(w->Lesefehler) << w->Lesefehler->field.toStdString();
}

const Lesefall faelle[] = {
    {"GrenzeImFormatDesNutzers", [](FahrtreglerBeetle1* w) { w->Text1(0)->setText(z("3.3")); },
     [](FahrtreglerBeetle1* w) {
         // A value typed with the user's decimal sign is read as 3.3, and the box keeps its text
         // unchanged.
         EXPECT_FLOAT_EQ(w->Warngrenze1, 3.3f);
         EXPECT_EQ(w->Text1(0)->text(), z("3.3"));
     }},
    {"GrenzeMitPunktGiltImmer", [](FahrtreglerBeetle1* w) { w->Text1(1)->setText("3.1"); },
     [](FahrtreglerBeetle1* w) { EXPECT_FLOAT_EQ(w->Warngrenze2, 3.1f); }},
    // "0": the box keeps it, the variable takes the recommended limit.
    {"GrenzeNull", [](FahrtreglerBeetle1* w) { w->Text1(0)->setText("0"); },
     [](FahrtreglerBeetle1* w) {
         // A limit of 0 is replaced by the LiPo recommendation 3.4 in the variable, but the box
         // keeps showing "0".
         EXPECT_FLOAT_EQ(w->Warngrenze1, 3.4f);
         EXPECT_EQ(w->Text1(0)->text(), "0");
     }},
    {"GrenzeUeberNennspannung", [](FahrtreglerBeetle1* w) { w->Text1(0)->setText(z("3.8")); },
     [](FahrtreglerBeetle1* w) {
         // 3.8 lies above the LiPo nominal cell voltage of 3.7, so the variable and the box both
         // fall back to the recommended 3.4.
         EXPECT_FLOAT_EQ(w->Warngrenze1, 3.4f);
         EXPECT_EQ(w->Text1(0)->text(), z("3.4"));
     }},
    {"GrenzeLeerOderText", [](FahrtreglerBeetle1* w) { w->Text1(0)->clear(); w->Text1(1)->setText("abc"); },
     [](FahrtreglerBeetle1* w) {
         // Both an empty box and an unreadable text are rewritten with the recommendations 3.4 and
         // 3.2, and the variable takes the recommendation too.
         EXPECT_EQ(w->Text1(0)->text(), z("3.4"));
         EXPECT_EQ(w->Text1(1)->text(), z("3.2"));
         EXPECT_FLOAT_EQ(w->Warngrenze2, 3.2f);
     }},
    {"VerfahrwegNachErstemZeichen", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo7, "4 aktor 1.50"); },
     [](FahrtreglerBeetle1* w) { EXPECT_EQ(w->ServoVerfahrweg, 4); }},
    {"VerfahrwegLeer", [](FahrtreglerBeetle1* w) { w->ServoVerfahrweg = 3; plat::setComboText(w->Combo7, ""); },
     [](FahrtreglerBeetle1* w) { EXPECT_EQ(w->ServoVerfahrweg, 0); }},
    {"NullpunktMinus", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo8, "-10 "); },
     [](FahrtreglerBeetle1* w) { EXPECT_EQ(w->ServoNullpunkt, 84); }},
    {"NullpunktPlus", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo8, "+3 "); },
     [](FahrtreglerBeetle1* w) { EXPECT_EQ(w->ServoNullpunkt, 97); }},
    {"NullpunktMitte", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo8, " 0 "); },
     [](FahrtreglerBeetle1* w) { EXPECT_EQ(w->ServoNullpunkt, 94); }},
    {"NullpunktLeerBleibt", [](FahrtreglerBeetle1* w) { w->ServoNullpunkt = 99; plat::setComboText(w->Combo8, ""); },
     [](FahrtreglerBeetle1* w) { EXPECT_EQ(w->ServoNullpunkt, 99); }},
    {"Reduzierungen",
     [](FahrtreglerBeetle1* w) {
         // "50" is read as reduction step 1. In the upload test, step 1 shows as "50%" and step 2
         // as "25%".
         plat::setComboText(w->Combo5(0), "50");
         // Text that is not a number gives step 0.
         plat::setComboText(w->Combo5(1), "xyz");
     },
     [](FahrtreglerBeetle1* w) {
         EXPECT_EQ(w->Leistungsreduzierung1, 1);
         EXPECT_EQ(w->Leistungsreduzierung2, 0);
     }},
    {"NeuerAkkutypSetztZellenUndGrenzen", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo3, "NiCd"); },
     [](FahrtreglerBeetle1* w) {
         // Choosing NiCd sets type 3 and moves the cell list to the type's minimum of 8S. The
         // nominal voltage shows 1.2 and the pack voltage 8 x 1.2 = 9.6. The limit box shows the
         // recommendation 1.0 as "1".
         EXPECT_EQ(w->Akkutyp, 3);
         EXPECT_EQ(w->Combo4->currentText(), "8S");
         EXPECT_EQ(w->Zellenzahl, 8);
         EXPECT_EQ(w->Label29->text(), z("1.2"));
         EXPECT_EQ(w->Label22->text(), z("9.6"));
         EXPECT_EQ(w->Text1(0)->text(), "1");
         EXPECT_FLOAT_EQ(w->Warngrenze2, 0.9f);
     }},
    {"ZuVieleZellen", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo4, "12S"); },
     [](FahrtreglerBeetle1* w) {
         // 12 cells exceed the LiPo range of 2 to 4, so the list is clamped to 4S and the pack
         // shows 4 x 3.7 = 14.8.
         EXPECT_EQ(w->Combo4->currentText(), "4S");
         EXPECT_EQ(w->Label22->text(), z("14.8"));
     }},
    {"ZellenOhneS", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo4, "3"); },
     [](FahrtreglerBeetle1* w) { EXPECT_EQ(w->Zellenzahl, 2); }},
    {"UnbekannterTypBehaeltDenAlten", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo3, "lipo"); },
     [](FahrtreglerBeetle1* w) {
         // The type table's lookup is case sensitive, so "lipo" matches no row. The type and the
         // limits stay as they were.
         EXPECT_EQ(w->Akkutyp, 1);
         EXPECT_EQ(w->Text1(0)->text(), z("3.4"));
     }},
    // Read twice, a packed value stays: no flags add up.
    {"ModusUndFlagsZweimalGelesen",
     [](FahrtreglerBeetle1* w) {
         // Check3(1) contributes 0x80 to LedModus on top of the 1 from SetUp.
         w->Check3(1)->setChecked(true);
         // Option10(2) gives FunktionZusatzkanal 2, which is packed into Steuerungsart as 0x40.
         plat::setOption(w->Option10(2), true);
         // A first read inside the input. The test body reads a second time, and the values must
         // not change.
         w->LeseAnzeige();
     },
     [](FahrtreglerBeetle1* w) {
         // Both reads must give exactly 0x81 and 0x40, not bits added twice.
         EXPECT_EQ(w->LedModus, 0x81);
         EXPECT_EQ(w->Steuerungsart, 0x40);
         EXPECT_EQ(w->FunktionZusatzkanal, 2);
     }},
};

// Every case is crossed with both languages. Test names get "_DE" or "_EN" appended.
INSTANTIATE_TEST_SUITE_P(FahrtreglerBeetle1, LeseAnzeigeBeetle1,
                         ::testing::Combine(::testing::ValuesIn(faelle),
                                            ::testing::Values(QLocale::German, QLocale::English)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name)
                                    + (std::get<1>(i.param) == QLocale::German ? "_DE" : "_EN");
                         });

} // namespace
