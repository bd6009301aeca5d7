// Reading the controls back: each box's correction (what was typed, the
// value stored, the text written back) under German and English number
// formats, the packed option bytes, and the cross mixer's worked example.
#include "devices/windows/fahrtregler_ant3/FahrtreglerAnt3.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

class LeseAnzeigeAnt3 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program folder is switched before the window is created, and the window variables
        // are forgotten first, so each test builds a fresh FahrtreglerAnt3 whose boxes
        // SetzeAnzeige then fills from the variables.
        ordner.useAsProgramFolder();
        Grund::Sprache = 0;
        Geraetefenster::VergissFenstervariablen();
        w = plat::Forms::instance<FahrtreglerAnt3>();
        w->Auslieferzustand = false;
        w->SetzeAnzeige();
    }
    void TearDown() override
    {
        // The window is unloaded and the posted deferred deletes are delivered at once, so the
        // next test's instance cannot meet a half-deleted one; the default locale goes back to C
        // because the parameterised test changes it.
        plat::Forms::unload<FahrtreglerAnt3>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    TempFolder ordner;
    FahrtreglerAnt3* w = nullptr;
};

struct Korrektur {
    const char* name;
    std::function<QLineEdit*(FahrtreglerAnt3&)> box;
    std::function<short&(FahrtreglerAnt3&)> variable;
    const char* eingabe; // "." stands for the locale's decimal separator
    short wert;          // 7: the variable kept its value
    const char* text;    // the box afterwards, "." as above
};

// Turns the table's locale-neutral notation into what a user types; under de_DE "55.6" becomes
// "55,6", under en_GB it stays "55.6".
QString lokal(const char* s)
{
    return QString::fromLatin1(s).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

class LeseAnzeigeAnt3Korrektur : public LeseAnzeigeAnt3,
                                 public ::testing::WithParamInterface<std::tuple<Korrektur, const char*>> {};

TEST_P(LeseAnzeigeAnt3Korrektur, EingabeWertUndText)
{
    const auto& [k, locale] = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    QLineEdit* box = k.box(*w);
    // Presetting 7 makes a case that leaves the variable untouched visible, as with the empty
    // Bremsverzoegerung and Softstartzeit boxes, which keep 7 and stay empty.
    k.variable(*w) = 7;
    box->setText(lokal(k.eingabe));

    // LeseAnzeige is expected to succeed even when it had to correct the box, so a correction is
    // never reported as a failure.
    EXPECT_TRUE(w->LeseAnzeige());

    EXPECT_EQ(k.variable(*w), k.wert);
    EXPECT_EQ(box->text(), lokal(k.text));
}

// Each macro wraps a member access in a lambda so one table row can name its box and variable; VAR
// returns a reference so the test can both preset and read the variable.
#define BOX(b) [](FahrtreglerAnt3& w) { return w.b; }
#define VAR(v) [](FahrtreglerAnt3& w) -> short& { return w.v; }

// Worked rows: Anfahrrampe clamps 250 to 100 and rounds 55.6 up to 56; Zeitlimit turns 0 and -3
// into 1 and 200 into 120; for Leistungslimit 50 gives 127, 55.5 gives 142, and 150 or empty give
// 255 shown as "100", which fits percent times 2.55 rounded, while 15 is raised to 20, stored as
// 51.
const Korrektur Korrekturen[] = {
    {"Anfahrrampe_leer", BOX(Text12(1)), VAR(Anfahrrampe), "", 1, "1"},
    {"Anfahrrampe_250", BOX(Text12(1)), VAR(Anfahrrampe), "250", 100, "100"},
    {"Anfahrrampe_100_4", BOX(Text12(1)), VAR(Anfahrrampe), "100.4", 100, "100"},
    {"Anfahrrampe_55_6", BOX(Text12(1)), VAR(Anfahrrampe), "55.6", 56, "56"},
    {"Bremsrampe_leer", BOX(Text12(2)), VAR(Bremsrampe), "", 0, "0"},
    {"Limit_leer", BOX(Text18(0)), VAR(Leistungslimit), "", 255, "100"},
    {"Limit_150", BOX(Text18(0)), VAR(Leistungslimit), "150", 255, "100"},
    {"Limit_15", BOX(Text18(0)), VAR(Leistungslimit), "15", 51, "20"},
    {"Limit_50", BOX(Text18(0)), VAR(Leistungslimit), "50", 127, "50"},
    {"Limit_55_5", BOX(Text18(0)), VAR(Leistungslimit), "55.5", 142, "55.5"},
    {"Softstart_15", BOX(Text18(1)), VAR(SoftstartLeistung), "15", 51, "20"},
    {"Zeitlimit_0", BOX(Text16(0)), VAR(ZeitlimitHBruecke[0]), "0", 1, "1"},
    {"Zeitlimit_minus3", BOX(Text16(0)), VAR(ZeitlimitHBruecke[0]), "-3", 1, "1"},
    {"Zeitlimit_200", BOX(Text16(0)), VAR(ZeitlimitHBruecke[0]), "200", 120, "120"},
    {"Zeitlimit_leer", BOX(Text16(0)), VAR(ZeitlimitHBruecke[0]), "", 1, "1"},
    {"Seilzug_300", BOX(Text16(11)), VAR(SeilzugZeitlimit), "300", 254, "254"},
    {"Seilzug_leer", BOX(Text16(11)), VAR(SeilzugZeitlimit), "", 0, "0"},
    {"Schaltzeit_leer", BOX(Text16(2)), VAR(SchaltzeitA1), "", 10, "10"},
    {"Schaltzeit_130", BOX(Text16(2)), VAR(SchaltzeitA1), "130", 120, "120"},
    {"Schaltzeit_minus4", BOX(Text16(2)), VAR(SchaltzeitA1), "-4", 0, "0"},
    {"FolgeA1_0", BOX(Text17(0)), VAR(FolgeA1), "0", 1, "1"},
    {"Bremsverzoegerung_0", BOX(Text12(0)), VAR(BremsVerzoegerung), "0", 25, "25"},
    {"Bremsverzoegerung_30", BOX(Text12(0)), VAR(BremsVerzoegerung), "30", 25, "25"},
    {"Bremsverzoegerung_12", BOX(Text12(0)), VAR(BremsVerzoegerung), "12", 12, "12"},
    {"Bremsverzoegerung_leer", BOX(Text12(0)), VAR(BremsVerzoegerung), "", 7, ""},
    {"Softstartzeit_150", BOX(Text13), VAR(SoftstartZeit), "150", 100, "100"},
    {"Softstartzeit_leer", BOX(Text13), VAR(SoftstartZeit), "", 7, ""},
};

// Every row runs under both locales, so the decimal comma and the decimal point are each read and
// written back.
INSTANTIATE_TEST_SUITE_P(
    FahrtreglerAnt3, LeseAnzeigeAnt3Korrektur,
    ::testing::Combine(::testing::ValuesIn(Korrekturen), ::testing::Values("de_DE", "en_GB")),
    [](const ::testing::TestParamInfo<std::tuple<Korrektur, const char*>>& i) {
        // Names come out as row name plus locale, for example "Limit_55_5_de_DE".
        return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param);
    });

TEST_F(LeseAnzeigeAnt3, OptionenUndIhreFlags)
{
    // The drive mode first: its handler shows the variables again.
    plat::setOption(w->Option1(1), true);
    plat::setOption(w->Option11(10), true);
    w->Check7->setChecked(true);
    w->Check10->setChecked(false);
    w->Check11->setChecked(true);
    plat::setOption(w->Option10(2), true);
    plat::setOption(w->Option3(1), true);
    w->Check6(1)->setChecked(true);

    // Twice: the flags never add up over repeated readings.
    w->LeseAnzeige();
    w->LeseAnzeige();

    EXPECT_EQ(w->Waffenmodus, 106);
    EXPECT_EQ(w->Steuerungsart, 0x41);
    EXPECT_EQ(w->FunktionZusatzkanal, 2);
    EXPECT_EQ(w->Motorfrequenz, 17);
}

TEST_F(LeseAnzeigeAnt3, KreuzmischerRechenbeispiel)
{
    // Forty recorded points with IstKennlinie rising by 6 per point, from 6 up to 240; KreuzIndex
    // is expected to end at this count.
    w->IstAnzahl = 40;
    for (int i = 1; i <= 40; ++i) {
        w->IstKennlinie[size_t(i)] = short(6 * i);
        w->IstPunktErhalten[size_t(i)] = true;
    }
    w->Check5->setChecked(false);
    // The "50" typed into Text10 is expected back as "-50", with Text6 showing "50", so the
    // calculation rewrites these boxes as well as filling the arrays.
    w->Text10->setText(QStringLiteral("50"));
    w->Text8->setText(QStringLiteral("0"));
    w->Text9->setText(QStringLiteral("75"));

    w->BerechneKreuzmischer();

    EXPECT_EQ(w->KreuzInnenStand, 127);
    EXPECT_EQ(w->KreuzAussenStand, 127);
    EXPECT_EQ(w->KreuzInnenMax, 0);
    EXPECT_EQ(w->KreuzAussenMax, 191);
    EXPECT_EQ(w->KreuzIndex, 40);
    const std::pair<int, std::pair<int, int>> punkte[] = {{0, {66, 66}}, {1, {67, 64}}, {10, {75, 46}}, {30, {95, 6}}};
    for (const auto& [i, werte] : punkte) {
        EXPECT_EQ(w->Innen[size_t(i)], werte.first) << i;
        EXPECT_EQ(w->Aussen[size_t(i)], werte.second) << i;
    }
    // From point 31 up to 40 the expected values no longer change: every Innen is 96 and every
    // Aussen is 4.
    for (int i = 31; i <= 40; ++i) {
        EXPECT_EQ(w->Innen[size_t(i)], 96) << i;
        EXPECT_EQ(w->Aussen[size_t(i)], 4) << i;
    }
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("50"));
}

} // namespace
