// Reading the 4_4 window's boxes back (LeseAnzeige): what each box stores,
// what the box shows afterwards and which entries are refused, in a German
// and an English number format.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// A number as the user's format writes it ("." stands for the separator).
QString anzeigeort(const char* text)
{
    // Rows write numbers with "."; under de_DE "0.4" becomes "0,4" and under en_US it stays, so
    // one table serves both locales.
    return QString::fromUtf8(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// One row: eingabe prepares the window before LeseAnzeige runs, pruefe checks variables and boxes
// afterwards.
struct Anzeigelesefall {
    const char* name;
    std::function<void(Fahrtregler4_4*)> eingabe;
    std::function<void(Fahrtregler4_4*)> pruefe;
};

// Makes gtest print a row by its name.
void PrintTo(const Anzeigelesefall& f, std::ostream* os) { *os << f.name; }

// LiPo with 3 cells chosen on the battery page and read once (a new
// battery type puts its recommended limits into the boxes).
void lipo(Fahrtregler4_4* w)
{
    plat::setComboText(w->Combo3, QStringLiteral("LiPo"));
    plat::setComboText(w->Combo4, QStringLiteral("3S"));
    // The test body reads a second time, so a warning box typed after this call is read against
    // the LiPo 3S values instead of being overwritten by the type change.
    w->LeseAnzeige();
}

// A box typed, then what the variable and the box hold after the read-back.
Anzeigelesefall box(const char* name, std::function<QLineEdit*(Fahrtregler4_4*)> b, const char* getippt,
             short Parameter4_4::*ziel, short gespeichert, const char* gezeigt)
{
    // The accessor b is captured by both lambdas so typing and checking hit the same box; ziel is
    // a member pointer of Parameter4_4 applied to the window with ->*.
    return {name, [b, getippt](Fahrtregler4_4* w) { b(w)->setText(anzeigeort(getippt)); },
            [b, ziel, gespeichert, gezeigt](Fahrtregler4_4* w) {
                // The streamed field name is only evaluated when the expectation fails, that is
                // when Lesefehler holds a value.
                EXPECT_FALSE(w->Lesefehler.has_value()) << w->Lesefehler->field.toStdString();
                EXPECT_EQ(w->*ziel, gespeichert);
                EXPECT_EQ(b(w)->text(), anzeigeort(gezeigt));
            }};
}

// The first time-limit box and the copy the record sends.
Anzeigelesefall zeit(const char* name, const char* getippt, short gespeichert, const char* gezeigt)
{
    // Only element 0 is checked, the copy the T record sends.
    return {name, [getippt](Fahrtregler4_4* w) { w->Text16(0)->setText(anzeigeort(getippt)); },
            [gespeichert, gezeigt](Fahrtregler4_4* w) {
                EXPECT_EQ(w->ZeitlimitHBruecke[0], gespeichert);
                EXPECT_EQ(w->Text16(0)->text(), anzeigeort(gezeigt));
            }};
}

QLineEdit* leistung(Fahrtregler4_4* w) { return w->Text18(0); }
QLineEdit* softstart(Fahrtregler4_4* w) { return w->Text18(1); }
QLineEdit* bremse(Fahrtregler4_4* w) { return w->Text12; }
QLineEdit* softzeit(Fahrtregler4_4* w) { return w->Text13; }
QLineEdit* schaltA1(Fahrtregler4_4* w) { return w->Text16(2); }
QLineEdit* pause(Fahrtregler4_4* w) { return w->Text17(1); }
QLineEdit* innen(Fahrtregler4_4* w) { return w->Text10; }
QLineEdit* innenMax(Fahrtregler4_4* w) { return w->Text8; }
QLineEdit* aussenMax(Fahrtregler4_4* w) { return w->Text9; }
QLineEdit* lenkindex(Fahrtregler4_4* w) { return w->Text7; }

using P = Parameter4_4;

// Percent rows: 15 is raised to 20 and stored as 51, 55 is stored as 140, and both an empty box
// and 150 end as 100 and 255.
const Anzeigelesefall anzeigelesefaelle[] = {
    box("Prozent_leer", leistung, "", &P::Leistungslimit, 255, "100"),
    box("Prozent_15", leistung, "15", &P::Leistungslimit, 51, "20"),
    box("Prozent_55", leistung, "55", &P::Leistungslimit, 140, "55"),
    box("Prozent_150", leistung, "150", &P::Leistungslimit, 255, "100"),
    box("Softstart_30", softstart, "30", &P::SoftstartLeistung, 76, "30"),
    {"Prozent_100_5_verweigert", [](Fahrtregler4_4* w) { w->Text18(1)->setText(anzeigeort("100.5")); },
     [](Fahrtregler4_4* w) {
         // ASSERT stops the row before field is read from an empty optional; the test body still
         // expects LeseAnzeige to return true for this row.
         ASSERT_TRUE(w->Lesefehler.has_value());
         EXPECT_EQ(w->Lesefehler->field, QStringLiteral("SoftstartLeistung"));
     }},
    {"Softstart_38_zeigt_15_und_wird_51",
     [](Fahrtregler4_4* w) {
         // Set directly, 38 is shown as 15 by SetzeAnzeige; reading that 15 back raises it to 20,
         // so the variable ends at 51, not 38.
         w->SoftstartLeistung = 38;
         w->SetzeAnzeige();
         EXPECT_EQ(w->Text18(1)->text(), QStringLiteral("15"));
     },
     [](Fahrtregler4_4* w) {
         EXPECT_EQ(w->SoftstartLeistung, 51);
         EXPECT_EQ(w->Text18(1)->text(), QStringLiteral("20"));
     }},
    box("Bremse_0", bremse, "0", &P::BremsVerzoegerung, 25, "25"),
    box("Bremse_30", bremse, "30", &P::BremsVerzoegerung, 25, "25"),
    box("Bremse_10", bremse, "10", &P::BremsVerzoegerung, 10, "10"),
    box("Softstartzeit_150", softzeit, "150", &P::SoftstartZeit, 100, "100"),
    {"Softstartzeit_leer_behaelt",
     [](Fahrtregler4_4* w) {
         // An empty Softstartzeit box keeps the old value 7 and stays empty, whereas empty
         // percent, time-limit and Schaltzeit boxes are filled with a value.
         w->SoftstartZeit = 7;
         w->Text13->clear();
     },
     [](Fahrtregler4_4* w) {
         EXPECT_EQ(w->SoftstartZeit, 7);
         EXPECT_TRUE(w->Text13->text().isEmpty());
     }},
    zeit("Zeitlimit_0_4", "0.4", 1, "1"),
    zeit("Zeitlimit_150", "150", 120, "120"),
    zeit("Zeitlimit_leer", "", 1, "1"),
    box("Schaltzeit_leer", schaltA1, "", &P::SchaltzeitA1, 10, "10"),
    box("Schaltzeit_130", schaltA1, "130", &P::SchaltzeitA1, 120, "120"),
    box("Schaltzeit_minus_5", schaltA1, "-5", &P::SchaltzeitA1, 0, "0"),
    box("Pause_0", pause, "0", &P::FolgePause, 1, "1"),
    box("Innenrad_150", innen, "150", &P::KreuzInnenStand, 255, "-100"),
    box("Innenrad_5", innen, "5", &P::KreuzAussenStand, 26, "-10"),
    box("Innenrad_minus_50", innen, "-50", &P::KreuzInnenStand, 127, "-50"),
    box("Innen_max_minus_5", innenMax, "-5", &P::KreuzInnenMax, 0, "0"),
    box("Innen_max_95", innenMax, "95", &P::KreuzInnenMax, 229, "90"),
    box("Aussen_max_5", aussenMax, "5", &P::KreuzAussenMax, 26, "10"),
    box("Lenkindex_0", lenkindex, "0", &P::KreuzKurve, 1, "1"),
    box("Lenkindex_12", lenkindex, "12", &P::KreuzKurve, 9, "9"),
    {"Warngrenze_4_0_wird_empfohlen", [](Fahrtregler4_4* w) {
         lipo(w);
         // A typed 4.0 after LiPo 3S is replaced by 3.4 in both variable and box, and Label29 is
         // expected to read 3.7.
         w->Text1(0)->setText(anzeigeort("4.0"));
     },
     [](Fahrtregler4_4* w) {
         EXPECT_FLOAT_EQ(w->Warngrenze1, 3.4f);
         EXPECT_EQ(w->Text1(0)->text(), anzeigeort("3.4"));
         EXPECT_EQ(w->Label29->text(), anzeigeort("3.7"));
     }},
    {"Warngrenze_0_speichert_empfohlen", [](Fahrtregler4_4* w) {
         lipo(w);
         // No separator, so no anzeigeort; a 0 stores the recommended 3.2 while the box keeps
         // showing 0.
         w->Text1(1)->setText(QStringLiteral("0"));
     },
     [](Fahrtregler4_4* w) {
         EXPECT_FLOAT_EQ(w->Warngrenze2, 3.2f);
         EXPECT_EQ(w->Text1(1)->text(), QStringLiteral("0"));
     }},
    {"Kreuzmischer_Rechenbeispiel",
     [](Fahrtregler4_4* w) {
         // Points 1 to 40 of the measured curve are set to 6, 12, ... 240 and marked as received.
         for (int i = 1; i <= 40; ++i) {
             w->IstKennlinie[size_t(i)] = short(6 * i);
             w->IstPunktErhalten[size_t(i)] = true;
         }
         // 40 matches the Kennlinienpunkte count the record test checks.
         w->IstAnzahl = 40;
         w->Text10->setText(QStringLiteral("-50"));
         w->Text8->setText(QStringLiteral("30"));
         w->Text9->setText(QStringLiteral("80"));
         w->Text7->setText(QStringLiteral("3"));
     },
     [](Fahrtregler4_4* w) {
         // The boxes typed above give 127 for -50, 76 for 30 and 204 for 80.
         EXPECT_EQ(w->KreuzInnenStand, 127);
         EXPECT_EQ(w->KreuzInnenMax, 76);
         EXPECT_EQ(w->KreuzAussenMax, 204);
         // Both computed curves are checked at indices 0, 10, 31 and 40; both start at 66 and are
         // flat from 31 on, and KreuzIndex ends at the point count 40.
         const std::pair<int, int> innenWerte[] = {{0, 66}, {10, 63}, {31, 57}, {40, 57}};
         const std::pair<int, int> aussenWerte[] = {{0, 66}, {10, 48}, {31, 11}, {40, 11}};
         for (const auto& [i, v] : innenWerte)
             EXPECT_EQ(w->Innen[size_t(i)], v) << i;
         for (const auto& [i, v] : aussenWerte)
             EXPECT_EQ(w->Aussen[size_t(i)], v) << i;
         EXPECT_EQ(w->KreuzIndex, 40);
     }},
};

// The parameter pairs a row with a locale name; SetUp makes that locale the default so anzeigeort
// and the window use the same decimal separator.
class LeseAnzeige4_4 : public ::testing::TestWithParam<std::tuple<Anzeigelesefall, const char*>> {
protected:
    void SetUp() override
    {
        // QLocale::setDefault is process-wide, so the previous default is kept and put back in
        // TearDown.
        vorher = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(std::get<1>(GetParam()))));
        // Done before the window is created.
        ordner.useAsProgramFolder();
        Grund::Sprache = 0;
        // A window is created for each test and unloaded in TearDown.
        w = plat::Forms::instance<Fahrtregler4_4>();
        // The parameter display with cross-stick steering and own mixer values.
        w->Check2->setChecked(false);
        w->Option1(1)->setChecked(true);
        w->Check8->setChecked(false);
    }
    void TearDown() override
    {
        plat::Forms::unload<Fahrtregler4_4>();
        // Runs pending deleteLater deletions now, so the unloaded window is destroyed before the
        // locale is restored.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(vorher);
    }

    QLocale vorher;
    TempFolder ordner;
    Fahrtregler4_4* w = nullptr;
};

TEST_P(LeseAnzeige4_4, SpeichertUndKorrigiert)
{
    const Anzeigelesefall& f = std::get<0>(GetParam());
    f.eingabe(w);
    // Every row expects LeseAnzeige to return true, including the one whose entry is refused.
    EXPECT_TRUE(w->LeseAnzeige());
    f.pruefe(w);
}

// Each row runs once per locale.
INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, LeseAnzeige4_4,
                         ::testing::Combine(::testing::ValuesIn(anzeigelesefaelle),
                                            ::testing::Values("de_DE", "en_US")),
                         [](const auto& info) {
                             // Names like Prozent_15_de_DE; row names must be unique for the
                             // generated names to be.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

// The time limit's two boxes are read into their own copies; the record
// sends the first.
TEST(LeseAnzeige4_4Zwilling, JedeBoxInIhreKopie)
{
    // No fixture: the folder, window setup and cleanup are repeated here by hand.
    TempFolder ordner;
    ordner.useAsProgramFolder();
    auto* w = plat::Forms::instance<Fahrtregler4_4>();
    w->Check2->setChecked(false);
    w->Text16(0)->setText(QStringLiteral("7"));
    w->Text16(1)->setText(QStringLiteral("9"));
    w->LeseAnzeige();
    // 7 and 9 end in separate elements rather than one value for both.
    EXPECT_EQ(w->ZeitlimitHBruecke[0], 7);
    EXPECT_EQ(w->ZeitlimitHBruecke[1], 9);
    plat::Forms::unload<Fahrtregler4_4>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
