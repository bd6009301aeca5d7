// The 4_3 window as the user sees it: opening state, pages, the display of
// the device's values with its nested handlers, and the read-back of the
// controls with the box rules.
#include "devices/windows/fahrtregler4_3/Fahrtregler4_3.h"

#include "devices/designs/first_generation/ErsteGeneration.h"
#include "platform/Form.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets a fresh window in a temporary program folder; m_locale is built with the fixture
// before a test changes the default locale, so TearDown can put it back.
class Fenster4_3 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        // Runs before the form is created, so what it resets is in place when the new window
        // starts up.
        Geraetefenster::VergissFenstervariablen();
        w = plat::Forms::instance<Fahrtregler4_3>();
        // Cleared after the window opens, so scripted().texts() holds only messages caused by the
        // test itself.
        scripted().clear();
    }
    void TearDown() override
    {
        plat::Forms::unload<Fahrtregler4_3>();
        // Sending the posted DeferredDelete events destroys objects queued with deleteLater now,
        // before the next test builds its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Restores the locale that Ruecklesen4_3 changes per case, so number parsing in later
        // tests is not affected.
        QLocale::setDefault(m_locale);
    }

    // The device's values shown (not the factory display).
    void zeigeWerte()
    {
        w->Auslieferzustand = false;
        w->SetzeAnzeige();
    }

    // Uses isHidden rather than isVisible because the window is never shown, and isVisible would
    // be false for every child of a window that is not shown.
    QSet<QString> sichtbareSeitenrahmen() const
    {
        QSet<QString> s;
        for (QGroupBox* f : {w->Frame3, w->Frame4, w->Frame5, w->Frame6, w->Frame7, w->Frame8})
            if (!f->isHidden())
                s.insert(f->objectName());
        return s;
    }

    TempFolder ordner;
    Fahrtregler4_3* w = nullptr;
    QLocale m_locale;
};

// ---- Opening and pages -----------------------------------------------------------

TEST_F(Fenster4_3, OeffnetImWerkszustandAufSeiteNull)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler4_3 parametrieren"));
    EXPECT_EQ(w->Label1->text(), familie7::beschreibung(QStringLiteral("4_3")));
    EXPECT_TRUE(w->Label1->text().contains(QStringLiteral("in der Version 4_3 mit")));
    // Page zero is made of Frame3, Frame4 and Frame5; the other pages use one frame each, as
    // Seitenwechsel4_3 shows.
    EXPECT_EQ(sichtbareSeitenrahmen(), (QSet<QString>{"Frame3", "Frame4", "Frame5"}));
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(w->Command7(i)->isHidden()) << i;
    EXPECT_TRUE(w->Check2->isChecked());
    // In the factory state every parameter control is locked, while the factory switch, one page
    // button, Command5 and Combo2 stay usable.
    for (QWidget* c : w->Parametersteuerung())
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    for (QWidget* c : {static_cast<QWidget*>(w->Check2), static_cast<QWidget*>(w->Command7(2)),
                       static_cast<QWidget*>(w->Command5), static_cast<QWidget*>(w->Combo2)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    // The opening selections and texts.
    for (QRadioButton* o : {w->Option1(3), w->Option3, w->Option2(0), w->Option5(0), w->Option6(0)})
        EXPECT_TRUE(o->isChecked()) << o->objectName().toStdString();
    const std::pair<QLineEdit*, const char*> boxen[] = {
        {w->Text3, "5"},    {w->Text4, "5"},  {w->Text1(0), "30"}, {w->Text1(1), "5"}, {w->Text2(0), "128"},
        {w->Text2(1), "2"}, {w->Text11, "5"}, {w->Text12, "5"},    {w->Text8, "0"},    {w->Text5, "20"},
        {w->Text6, "20"},   {w->Text7, "20"}};
    for (const auto& [box, text] : boxen)
        EXPECT_EQ(box->text(), QString::fromLatin1(text)) << box->objectName().toStdString();
    EXPECT_EQ(w->Motorfrequenz, 1);
    EXPECT_EQ(w->StotterPulsdauer, 3);
    // Without an open port, the commands that need the device are disabled, and connecting
    // (Command2) and the port choice (Combo1) are available.
    EXPECT_FALSE(w->Command3->isEnabled() || w->Command4->isEnabled() || w->Command6->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled() && w->Command8->isEnabled() && w->Combo1->isEnabled());
}

struct Seite {
    int index;
    QSet<QString> rahmen;
};

class Seitenwechsel4_3 : public Fenster4_3, public ::testing::WithParamInterface<Seite> {};

TEST_P(Seitenwechsel4_3, ZeigtGenauDieRahmenDerSeite)
{
    // Clicks another page first (page 2 when the target is 0, else page 0), so the target click is
    // a real change of page and not a repeat of the current one.
    w->Command7(GetParam().index == 0 ? 2 : 0)->click();
    w->Command7(GetParam().index)->click();
    EXPECT_EQ(sichtbareSeitenrahmen(), GetParam().rahmen);
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_3, Seitenwechsel4_3,
                         ::testing::Values(Seite{0, {"Frame3", "Frame4", "Frame5"}}, Seite{1, {"Frame6"}},
                                           Seite{2, {"Frame7"}}, Seite{3, {"Frame8"}}));

TEST_F(Fenster4_3, VerbindenOhnePortNenntDieMeldung)
{
    // An empty port text must stop Command2 before any port is opened; the message comes through
    // the scripted dialogs.
    w->Combo1->setEditText(QString());
    w->Command2->click();
    EXPECT_EQ(scripted().texts(),
              QStringList{QStringLiteral(
                  "Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.")});
    EXPECT_FALSE(w->PortOffen);
}

TEST_F(Fenster4_3, Check2SchaltetZwischenWerkszustandUndWerten)
{
    // Leaving the factory state loads the values: mode option 0 with Check6 locked, Option4, and
    // Text4 showing 3.
    w->Check2->setChecked(false);
    EXPECT_FALSE(w->Auslieferzustand);
    EXPECT_TRUE(w->Text3->isEnabled());
    EXPECT_FALSE(w->Check6->isEnabled()); // tank steering from the loading
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_EQ(w->Text4->text(), QStringLiteral("3"));
    // Ticking Check2 again returns to the factory state and locks the boxes once more.
    w->Check2->setChecked(true);
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_FALSE(w->Text3->isEnabled());
}

// ---- Display -----------------------------------------------------------------------

struct Anzeigefall {
    const char* name;
    std::function<void(Fahrtregler4_3*)> werte;
    std::function<void(Fahrtregler4_3*)> pruefe;
};

class Anzeige4_3 : public Fenster4_3, public ::testing::WithParamInterface<Anzeigefall> {};

TEST_P(Anzeige4_3, ZeigtUndLiestZurueck)
{
    // Variables are set before zeigeWerte, so the display handlers see them, and pruefe runs after
    // LeseAnzeige, so it checks both the controls and the codes read back.
    GetParam().werte(w);
    zeigeWerte();
    ASSERT_TRUE(w->LeseAnzeige());
    GetParam().pruefe(w);
}

// Returns a setup step that stores the switch channel code before the display.
auto schaltkanal(short code)
{
    return [code](Fahrtregler4_3* w) { w->Schaltkanalmodus = code; };
}
// Option index is the code And 3, Check7 stands for bit 4 and Check8 for bit 8; for 5, the checks
// are Option5(1) and Check7, since 5 And 3 is 1.
auto schaltkanalZeigt(int option, bool nurOut2, bool neutral, bool text5, bool text6)
{
    return [=](Fahrtregler4_3* w) {
        EXPECT_TRUE(w->Option5(option)->isChecked());
        EXPECT_EQ(w->Check7->isChecked(), nurOut2);
        EXPECT_EQ(w->Check8->isChecked(), neutral);
        EXPECT_EQ(w->Text5->isEnabled(), text5);
        EXPECT_EQ(w->Text6->isEnabled(), text6);
    };
}
auto steuerung(short code)
{
    return [code](Fahrtregler4_3* w) { w->Steuerungsart = code; };
}
// When Check6 is locked its tick is not checked; zurueck is the Steuerungsart expected after
// read-back, which drops the 0x80 flag when option 0 is shown, so both 0x80 and 0x85 read back as
// 0.
auto steuerungZeigt(int option, bool flagAktiv, bool flag, short zurueck)
{
    return [=](Fahrtregler4_3* w) {
        EXPECT_TRUE(w->Option1(option)->isChecked());
        EXPECT_EQ(w->Check6->isEnabled(), flagAktiv);
        if (flagAktiv) {
            EXPECT_EQ(w->Check6->isChecked(), flag);
        }
        EXPECT_EQ(w->Steuerungsart, zurueck);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_3, Anzeige4_3,
    ::testing::Values(
        // Schaltkanalmodus And 3 selects; 4 and 8 tick their boxes. Option5(0)
        // is already selected, so the boxes stay enabled from the display.
        Anzeigefall{"Schaltkanal4", schaltkanal(4), schaltkanalZeigt(0, true, false, true, true)},
        Anzeigefall{"Schaltkanal8", schaltkanal(8), schaltkanalZeigt(0, false, true, true, true)},
        Anzeigefall{"Schaltkanal12", schaltkanal(12), schaltkanalZeigt(0, true, true, true, true)},
        // Leaving the factory state, the nested display selects Option5(1)
        // first; the outer pass then enables both boxes again.
        Anzeigefall{"Schaltkanal5", schaltkanal(5), schaltkanalZeigt(1, true, false, true, true)},
        Anzeigefall{"Steuerung83", steuerung(0x83), steuerungZeigt(3, true, true, 0x83)},
        Anzeigefall{"Steuerung80", steuerung(0x80), steuerungZeigt(0, false, false, 0)},
        Anzeigefall{"Steuerung85", steuerung(0x85), steuerungZeigt(0, false, false, 0)},
        Anzeigefall{"Waffe41",
                    [](Fahrtregler4_3* w) {
                        // Mode 0x41 is option 1 plus the 0x40 bit of Check3(0); with option 1 only
                        // Text1(0) takes input, and both boxes show the same limit.
                        w->Waffenmodus = 0x41;
                        w->ZeitlimitHBruecke = 77;
                    },
                    [](Fahrtregler4_3* w) {
                        EXPECT_TRUE(w->Option2(1)->isChecked());
                        EXPECT_TRUE(w->Check3(0)->isChecked());
                        EXPECT_FALSE(w->Check3(1)->isChecked());
                        EXPECT_EQ(w->Text1(0)->text(), QStringLiteral("77"));
                        EXPECT_EQ(w->Text1(1)->text(), QStringLiteral("77"));
                        EXPECT_TRUE(w->Text1(0)->isEnabled());
                        EXPECT_FALSE(w->Text1(1)->isEnabled());
                        EXPECT_EQ(w->Waffenmodus, 0x41);
                        EXPECT_EQ(w->ZeitlimitHBruecke, 77);
                    }},
        // A code without an option selects none and goes back unchanged,
        // the tick boxes adding their bits once.
        Anzeigefall{"WaffeOhneOption",
                    [](Fahrtregler4_3* w) { w->Waffenmodus = 0x83; },
                    [](Fahrtregler4_3* w) {
                        // 0x83 has low part 3, which no option stands for, so only Check3(1) (bit
                        // 0x80) is ticked; the second LeseAnzeige proves the bits are not added
                        // twice.
                        for (int i = 0; i <= 5; ++i)
                            EXPECT_FALSE(w->Option2(i)->isChecked()) << i;
                        EXPECT_TRUE(w->Check3(1)->isChecked());
                        EXPECT_EQ(w->Waffenmodus, 0x83);
                        ASSERT_TRUE(w->LeseAnzeige());
                        EXPECT_EQ(w->Waffenmodus, 0x83);
                    }},
        Anzeigefall{"Waffe03", [](Fahrtregler4_3* w) { w->Waffenmodus = 0x03; },
                    [](Fahrtregler4_3* w) {
                        for (int i = 0; i <= 5; ++i)
                            EXPECT_FALSE(w->Option2(i)->isChecked()) << i;
                        EXPECT_EQ(w->Waffenmodus, 0x03);
                    }},
        Anzeigefall{"Parameterkanal20", [](Fahrtregler4_3* w) { w->Parameterkanalfunktion = 0x20; },
                    [](Fahrtregler4_3* w) {
                        // Function 0x20 is shown as Option6(6); Option6(4) stands for 8, as
                        // FlagsUndOptionen shows.
                        EXPECT_TRUE(w->Option6(6)->isChecked());
                        EXPECT_EQ(w->Parameterkanalfunktion, 0x20);
                    }},
        Anzeigefall{"ParameterkanalOhneOption", [](Fahrtregler4_3* w) { w->Parameterkanalfunktion = 3; },
                    [](Fahrtregler4_3* w) {
                        for (int i = 0; i <= 6; ++i)
                            EXPECT_FALSE(w->Option6(i)->isChecked()) << i;
                        EXPECT_EQ(w->Parameterkanalfunktion, 3);
                    }}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Fenster4_3, PanzerKlickNimmtDasFlagDesGespeichertenWerts)
{
    // Shows 0x82, so Check6 is ticked from the 0x80 flag before the user unticks it.
    w->Steuerungsart = 0x82;
    zeigeWerte();
    w->Check6->setChecked(false); // the user's tick, not yet read back
    w->Steuerungsart = 0x80;
    // The option click takes the flag from the stored Steuerungsart (0x80) and not from the user's
    // untick: Check6 comes back ticked, is locked, and the code becomes 0, which read-back keeps.
    w->Option1(0)->click();
    EXPECT_TRUE(w->Check6->isChecked());
    EXPECT_FALSE(w->Check6->isEnabled());
    EXPECT_EQ(w->Steuerungsart, 0);
    ASSERT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->Steuerungsart, 0);
}

TEST_F(Fenster4_3, Option5SchaltetDieZeitboxen)
{
    zeigeWerte();
    const struct {
        int index;
        bool text5, text6;
    } faelle[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
    for (const auto& f : faelle) {
        w->Option5(f.index)->click();
        EXPECT_EQ(w->Text5->isEnabled(), f.text5) << f.index;
        EXPECT_EQ(w->Text6->isEnabled(), f.text6) << f.index;
    }
}

// ---- Read-back -----------------------------------------------------------------------

struct Lesefall {
    const char* name;
    QLocale::Language sprache;
    std::function<void(Fahrtregler4_3*)> eingabe;
    std::function<void(Fahrtregler4_3*)> pruefe;
};

class Ruecklesen4_3 : public Fenster4_3, public ::testing::WithParamInterface<Lesefall> {};

TEST_P(Ruecklesen4_3, LiestUndKorrigiert)
{
    const Lesefall& f = GetParam();
    // Set before the display, so the boxes are written and read with the case's decimal rules.
    QLocale::setDefault(QLocale(f.sprache));
    // Values that none of the inputs produce, so a case can tell a kept variable (SLeer keeps 42)
    // from a corrected one.
    w->SoftstartStartwert = 42;
    w->BremsVerzoegerung = 33;
    w->Out2Zeitlimit = 44;
    w->Waffenmodus = 1;
    zeigeWerte();
    f.eingabe(w);
    EXPECT_TRUE(w->LeseAnzeige());
    f.pruefe(w);
}

// Member pointer to a box of the window, so a case names the box and the lambda finds it on the
// window of each test.
auto setze(QLineEdit* Fahrtregler4_3::*box, const char* ein)
{
    return [=](Fahrtregler4_3* w) { (w->*box)->setText(QString::fromUtf8(ein)); };
}
// The same for an element of a control array such as Text1 or Text2.
auto setzeIn(plat::ControlArray<QLineEdit> Fahrtregler4_3::*feld, int i, const char* ein)
{
    return [=](Fahrtregler4_3* w) { (w->*feld)(i)->setText(QString::fromUtf8(ein)); };
}
auto zeitlimit(const char* ein) { return setzeIn(&Fahrtregler4_3::Text1, 0, ein); }
// Checks the variable, the text left in the box after correction, and that no read error was
// recorded.
auto ergibt(short Parameter4_3::*var, short wert, QLineEdit* Fahrtregler4_3::*box, const char* text)
{
    return [=](Fahrtregler4_3* w) {
        EXPECT_EQ(w->*var, wert);
        EXPECT_EQ((w->*box)->text(), QString::fromUtf8(text));
        EXPECT_FALSE(w->Lesefehler.has_value()) << w->Lesefehler->field.toStdString();
    };
}
auto zeitlimitErgibt(short wert, const char* text)
{
    return [=](Fahrtregler4_3* w) {
        EXPECT_EQ(w->ZeitlimitHBruecke, wert);
        EXPECT_EQ(w->Text1(0)->text(), QString::fromUtf8(text));
        EXPECT_FALSE(w->Lesefehler.has_value());
    };
}
auto softstartErgibt(short wert, const char* text)
{
    return [=](Fahrtregler4_3* w) {
        EXPECT_EQ(w->SoftstartStartwert, wert);
        EXPECT_EQ(w->Text2(0)->text(), QString::fromUtf8(text));
        EXPECT_FALSE(w->Lesefehler.has_value());
    };
}
// For refused input the test only checks that the error names the variable; what happened to the
// other values is not checked.
auto abgelehnt(const char* feld)
{
    return [=](Fahrtregler4_3* w) {
        ASSERT_TRUE(w->Lesefehler.has_value());
        EXPECT_EQ(w->Lesefehler->field, QString::fromLatin1(feld));
    };
}

constexpr auto De = QLocale::German;
constexpr auto En = QLocale::English;
using F = Fahrtregler4_3;
using P = Parameter4_3;

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_3, Ruecklesen4_3,
    ::testing::Values(
        // Rule T (Text1(0), mode 1 selected).
        Lesefall{"TLeer", De, zeitlimit(""), zeitlimitErgibt(1, "1")},
        Lesefall{"T300", En, zeitlimit("300"), zeitlimitErgibt(255, "255")},
        Lesefall{"TNull", De, zeitlimit("0"), zeitlimitErgibt(1, "1")},
        Lesefall{"TNegativ", En, zeitlimit("-2"), zeitlimitErgibt(1, "1")},
        Lesefall{"TKeineZahl", De, zeitlimit("abc"), zeitlimitErgibt(1, "1")},
        Lesefall{"TKommaDeutsch", De, zeitlimit("255,6"), abgelehnt("ZeitlimitHBruecke")},
        Lesefall{"TPunktDeutsch", De, zeitlimit("255.6"), abgelehnt("ZeitlimitHBruecke")},
        Lesefall{"TPunktEnglisch", En, zeitlimit("255.6"), abgelehnt("ZeitlimitHBruecke")},
        // Rule S (Text2(0)).
        Lesefall{"SLeer", De, setzeIn(&F::Text2, 0, ""), softstartErgibt(42, "")},
        Lesefall{"SNull", En, setzeIn(&F::Text2, 0, "0"), softstartErgibt(1, "1")},
        Lesefall{"S256", De, setzeIn(&F::Text2, 0, "256"), softstartErgibt(255, "255")},
        Lesefall{"SKeineZahl", De, setzeIn(&F::Text2, 0, "x"), softstartErgibt(1, "1")},
        Lesefall{"SKommaDrittel", De, setzeIn(&F::Text2, 0, "0,3"), abgelehnt("SoftstartStartwert")},
        // Rule L (Text5).
        Lesefall{"LLeer", De, setze(&F::Text5, ""), ergibt(&P::Out2Zeitlimit, 10, &F::Text5, "10")},
        Lesefall{"L300", En, setze(&F::Text5, "300"), ergibt(&P::Out2Zeitlimit, 255, &F::Text5, "255")},
        Lesefall{"LNull", De, setze(&F::Text5, "0"), ergibt(&P::Out2Zeitlimit, 0, &F::Text5, "0")},
        Lesefall{"LKeineZahl", En, setze(&F::Text5, "?"), ergibt(&P::Out2Zeitlimit, 10, &F::Text5, "10")},
        Lesefall{"LNegativ", De, setze(&F::Text5, "-1"), abgelehnt("Out2Zeitlimit")},
        // Rule B (Text8): the box keeps its text.
        Lesefall{"B300", De, setze(&F::Text8, "300"), ergibt(&P::BremsVerzoegerung, 255, &F::Text8, "300")},
        Lesefall{"BMinus4", En, setze(&F::Text8, "-4"), ergibt(&P::BremsVerzoegerung, 0, &F::Text8, "-4")},
        Lesefall{"BKeineZahl", De, setze(&F::Text8, "--"), ergibt(&P::BremsVerzoegerung, 0, &F::Text8, "0")},
        // Rule P (Text3): no correction; what no byte carries is refused.
        Lesefall{"P300", De, setze(&F::Text3, "300"), abgelehnt("StotterPulse")},
        Lesefall{"PKeineZahl", En, setze(&F::Text3, "fünf"), abgelehnt("StotterPulse")},
        // The time-limit boxes made equal by the mode.
        Lesefall{"Option2ZweiMit300",
                 De,
                 [](F* w) {
                     w->Option2(2)->click();
                     // Option 2 reads the limit from Text1(1): 300 is clamped to 255 and written
                     // into the locked Text1(0), while Text1(1) keeps 300.
                     w->Text1(1)->setText(QStringLiteral("300"));
                 },
                 [](F* w) {
                     EXPECT_EQ(w->ZeitlimitHBruecke, 255);
                     EXPECT_EQ(w->Text1(0)->text(), QStringLiteral("255"));
                     EXPECT_EQ(w->Text1(1)->text(), QStringLiteral("300"));
                     EXPECT_EQ(w->Waffenmodus, 2);
                     EXPECT_FALSE(w->Text1(0)->isEnabled());
                 }},
        Lesefall{"Option2NullKopiertText1Null",
                 En,
                 [](F* w) {
                     w->Option2(0)->click();
                     // Option 0 copies Text1(0) into Text1(1) before rule T corrects it, so
                     // Text1(1) keeps 0 while Text1(0) and the value become 1.
                     w->Text1(0)->setText(QStringLiteral("0"));
                     w->Text1(1)->setText(QStringLiteral("99"));
                 },
                 [](F* w) {
                     EXPECT_EQ(w->Text1(1)->text(), QStringLiteral("0"));
                     EXPECT_EQ(w->Text1(0)->text(), QStringLiteral("1"));
                     EXPECT_EQ(w->ZeitlimitHBruecke, 1);
                     EXPECT_EQ(w->Waffenmodus, 0);
                 }}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Fenster4_3, FlagsUndOptionenWerdenZuCodes)
{
    zeigeWerte();
    w->Option2(5)->click();
    w->Check3(0)->setChecked(true);
    w->Check3(1)->setChecked(true);
    w->Option5(2)->click();
    w->Check7->setChecked(true);
    w->Check8->setChecked(true);
    w->Option6(4)->click();
    w->Option3->click();
    w->Check1->setChecked(true);
    w->Check4->setChecked(true);
    // A second read must give the same codes, so the bits from tick boxes are set rather than
    // added on top of the last result.
    for (int runde = 0; runde < 2; ++runde) { // reading twice gives the same codes
        ASSERT_TRUE(w->LeseAnzeige());
        // Option2(5) stands for 0x10, Check3(0) for 0x40 and Check3(1) for 0x80.
        EXPECT_EQ(w->Waffenmodus, 0x10 + 0x40 + 0x80);
        // Option5(2) gives 2; Check7 and Check8 add 4 and 8.
        EXPECT_EQ(w->Schaltkanalmodus, 2 + 4 + 8);
        EXPECT_EQ(w->Parameterkanalfunktion, 8);
        EXPECT_EQ(w->Motorfrequenz, 0);
        EXPECT_TRUE(w->LinksRechtsVertauscht && w->VorRueckVertauscht);
    }
}

} // namespace
