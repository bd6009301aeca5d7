// The 4_4 window as the user sees it: its set-up, pages, the two weapon-mode
// groups, the small coupling handlers, the display of the parameter set and
// the language switch.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/windows/fahrtregler4_4/Texte4_4.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "support/Fensterpruefung.h"
#include "support/TempFolder.h"

#include "devices/chassis/StatusWindow.h"
#include <QAbstractButton>
#include <QDir>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Each test gets a fresh temporary program folder, German (language 0) and a newly loaded window.
class Fenster4_4 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets the program folder before the window loads, so the curve list further down is read
        // from this folder.
        ordner.useAsProgramFolder();
        Grund::Sprache = 0;
        w = plat::Forms::instance<Fahrtregler4_4>();
    }
    // Unloading and flushing deferred deletes makes the next instance a new window; the language
    // is reset because several tests switch it.
    void TearDown() override
    {
        plat::Forms::unload<Fahrtregler4_4>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Grund::Sprache = 0;
    }

    // The parameter display of a device with its own values.
    void eigeneWerte() { w->Check2->setChecked(false); }

    // Names of the page frames that are currently visible, used to compare whole pages at once.
    QSet<QString> sichtbareSeitenrahmen() const
    {
        return fensterpruefung::sichtbareRahmen({w->Frame3, w->Frame4, w->Frame5, w->Frame6, w->Frame7, w->Frame9,
                                                 w->Frame11, w->Frame12, w->Frame13});
    }

    // Indexes of every checked weapon-mode button, so the test can see that exactly one stays
    // chosen.
    std::set<int> gewaehlteModi() const
    {
        return fensterpruefung::gewaehlte(w->Option11);
    }

    TempFolder ordner;
    Fahrtregler4_4* w = nullptr;
};

// ---- Set-up -------------------------------------------------------------------

TEST_F(Fenster4_4, EinrichtungZeigtAuslieferzustandUndStartwerte)
{
    // The window opens on page 0 with its four frames.
    EXPECT_EQ(sichtbareSeitenrahmen(), (QSet<QString>{"Frame3", "Frame4", "Frame5", "Frame7"}));
    EXPECT_EQ(w->windowTitle(), "Fahrtregler4_4");

    // Closed port.
    EXPECT_FALSE(w->PortOffen);
    // With the port closed the connection controls are usable, while upload, download and the
    // other device actions are locked.
    for (QWidget* c : std::initializer_list<QWidget*>{w->Command2, w->Command8, w->Combo1, w->Command1, w->Command5})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    for (QWidget* c : std::initializer_list<QWidget*>{w->Command3, w->Command4, w->Command6, w->Command9,
                                                      w->Command10, w->Check5})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();

    // Factory display: the parameters are locked, no drive mode is chosen.
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_TRUE(w->Check2->isChecked());
    for (QWidget* c : std::initializer_list<QWidget*>{w->Option1(0), w->Option1(1), w->Option3(1), w->Check1,
                                                      w->Text3, w->Option2(0), w->Combo3, w->Option11(0),
                                                      w->Option11(13), w->Text16(0), w->Text17(4), w->Check7,
                                                      w->Text18(0), w->Option5(0), w->Text10, w->Check8})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_FALSE(w->Option1(0)->isChecked() || w->Option1(1)->isChecked());
    EXPECT_TRUE(gewaehlteModi().empty());

    // The mixer boxes show the set-up's values (the inner wheel's -128 shows
    // one minus sign).
    EXPECT_EQ(w->Text10->text(), "-50");
    EXPECT_EQ(w->Text6->text(), "50");
    EXPECT_EQ(w->Text8->text(), "0");
    EXPECT_EQ(w->Text9->text(), "75");

    // Lists and their texts.
    EXPECT_EQ(w->Combo3->count(), 4);
    // Four battery types with LiPo preselected.
    EXPECT_EQ(w->Combo3->currentText(), "LiPo");
    EXPECT_EQ(w->Combo4->currentText(), "3S");
    EXPECT_EQ(w->Combo5(0)->currentText(), "50%");
    EXPECT_EQ(w->Combo5(1)->currentText(), " 0%");
    EXPECT_EQ(w->Combo5(1)->count(), 3);
    EXPECT_EQ(w->Combo6->currentText(), " 2");
    EXPECT_EQ(w->Combo6->count(), 3);

    // The remote page: local operation, every channel neutral and locked.
    EXPECT_TRUE(w->Option6(0)->isChecked());
    for (const auto& [k, s] : w->HScroll1.items())
        EXPECT_EQ(s->value(), 95) << k;
    for (auto* gruppe : {&w->Option7, &w->Option8, &w->Option9, &w->Option12})
        EXPECT_TRUE((*gruppe)(1)->isChecked());
    EXPECT_TRUE(w->Option10(0)->isChecked());
    for (QWidget* c : std::initializer_list<QWidget*>{w->Frame10(0), w->Option7(0), w->Text19, w->Combo6,
                                                      w->Label33})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w->RemoteWert4, 95);
    EXPECT_FLOAT_EQ(w->VoltProStufe, 0.12854f);
}

// Every named control must lie fully inside its parent's client area; unnamed widgets, widgets
// without a parent and windows are skipped.
TEST_F(Fenster4_4, JedesSteuerelementLiegtInSeinemRahmen)
{
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || !c->parentWidget() || c->isWindow())
            continue;
        const QRect innen = QRect(QPoint(0, 0), c->parentWidget()->size());
        EXPECT_TRUE(innen.contains(c->geometry())) << c->objectName().toStdString();
    }
}

TEST_F(Fenster4_4, SeitenrahmenTeilenSichDenSeitenbereich)
{
    // The page area lies below the page buttons and left of the right column.
    const QRect knoepfe = w->Command7(1)->geometry().united(w->Command7(3)->geometry());
    // The area spans from just below page buttons 1 to 3 down to the window's bottom edge, and
    // from the left edge to just left of Command2's column.
    const QRect bereich(QPoint(0, knoepfe.bottom() + 1), QPoint(w->Command2->x() - 1, w->height() - 1));
    // Frames grouped by page: each must fit inside the area, and frames on the same page must not
    // overlap.
    const std::vector<std::vector<QGroupBox*>> seiten = {{w->Frame3, w->Frame4, w->Frame5, w->Frame7},
                                                         {w->Frame6}, {w->Frame9}, {w->Frame11},
                                                         {w->Frame12}, {w->Frame13}};
    for (const auto& seite : seiten) {
        for (size_t i = 0; i < seite.size(); ++i) {
            EXPECT_TRUE(bereich.contains(seite[i]->geometry())) << seite[i]->objectName().toStdString();
            for (size_t j = i + 1; j < seite.size(); ++j)
                EXPECT_FALSE(seite[i]->geometry().intersects(seite[j]->geometry()))
                    << seite[i]->objectName().toStdString() << " " << seite[j]->objectName().toStdString();
        }
    }
}

TEST_F(Fenster4_4, KennlinienlisteNenntDieDateienDesOrdners)
{
    // The window is unloaded and reloaded after the files are written, so the list is filled when
    // the window loads.
    plat::Forms::unload<Fahrtregler4_4>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir().mkpath(ordner.file("Motorkennlinien"));
    ordner.write("Motorkennlinien/b_weich.txt", "1\r\n");
    ordner.write("Motorkennlinien/a_linear.txt", "1\r\n");
    ordner.write("Motorkennlinien/notiz.doc", "x");
    w = plat::Forms::instance<Fahrtregler4_4>();
    // The .doc file is left out, and a_linear.txt comes first although it was written second.
    EXPECT_EQ(w->Combo2->count(), 2);
    EXPECT_EQ(w->Combo2->currentText(), "a_linear.txt");
}

// ---- Pages --------------------------------------------------------------------

using fensterpruefung::Seite;

class Seitenwechsel : public Fenster4_4, public ::testing::WithParamInterface<Seite> {};

TEST_P(Seitenwechsel, ZeigtGenauDieRahmenDerSeite)
{
    // Start from a page that shares no frame with the one under test.
    w->Command7_Click(GetParam().index == 1 ? 4 : 1);
    // Command7_Click is called directly, without any mouse event, so this works on a hidden
    // window.
    w->Command7_Click(GetParam().index);
    EXPECT_EQ(sichtbareSeitenrahmen(), GetParam().rahmen);
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, Seitenwechsel,
                         ::testing::Values(Seite{0, {"Frame3", "Frame4", "Frame5", "Frame7"}},
                                           Seite{1, {"Frame6"}}, Seite{2, {"Frame9"}}, Seite{3, {"Frame11"}},
                                           Seite{4, {"Frame12"}}, Seite{5, {"Frame13"}},
                                           // Any other index shows the remote page.
                                           Seite{6, {"Frame9"}}, Seite{-1, {"Frame9"}}));

// Real mouse clicks need a shown window; the fixed parts must stay visible on every page.
TEST_F(Fenster4_4, SeitenknoepfeSchaltenPerKlickFesteTeileBleiben)
{
    w->show();
    const std::pair<int, QGroupBox*> seiten[] = {{5, w->Frame13}, {4, w->Frame12}, {3, w->Frame11},
                                                 {2, w->Frame9},  {1, w->Frame6},  {0, w->Frame3}};
    for (const auto& [i, rahmen] : seiten) {
        QTest::mouseClick(w->Command7(i), Qt::LeftButton);
        EXPECT_TRUE(rahmen->isVisible()) << "page " << i;
        for (QWidget* fest : std::initializer_list<QWidget*>{w->Label1, w->Frame1, w->Frame2, w->Frame8,
                                                             w->Frame14, w->Image3(0), w->Image3(2),
                                                             w->Command2, w->Label7, w->Command1})
            EXPECT_TRUE(fest->isVisible()) << fest->objectName().toStdString() << " page " << i;
    }
    // After returning to page 0, all four of its frames are visible again.
    EXPECT_TRUE(w->Frame4->isVisible() && w->Frame5->isVisible() && w->Frame7->isVisible());
}

// ---- Weapon modes ---------------------------------------------------------------

using Liste = std::vector<QWidget*>;

class Waffenmodus : public Fenster4_4, public ::testing::WithParamInterface<int> {};

TEST_P(Waffenmodus, BleibtAlleinGewaehltUndGibtSeineFelderFrei)
{
    eigeneWerte();
    const int modus = GetParam();
    // Modes 0 to 4 form the H-bridge group (on Frame12), modes 5 to 13 the switch group; 3 and 4
    // are the parallel modes.
    const bool hb = modus < 5;
    const bool parallel = modus == 3 || modus == 4;
    // First a mode of the other group, then the one under test.
    plat::setOption(w->Option11(hb ? 9 : 2), true);
    plat::setOption(w->Option11(modus), true);

    EXPECT_EQ(gewaehlteModi(), std::set<int>{modus});
    // These boxes are free only in the switch group.
    for (QWidget* f : Liste{w->Text16(2), w->Text16(3), w->Text16(4), w->Text16(5), w->Text16(6), w->Text17(0),
                            w->Text17(1), w->Text17(2)})
        EXPECT_EQ(f->isEnabled(), !hb) << f->objectName().toStdString();
    // These are free only in the H-bridge group.
    for (QWidget* f : Liste{w->Check7, w->Check10, w->Text12, w->Text14, w->Text15, w->Label21(1), w->Label38,
                            w->Text16(1)})
        EXPECT_EQ(f->isEnabled(), hb) << f->objectName().toStdString();
    // These are free in the H-bridge group except in the parallel modes 3 and 4.
    for (QWidget* f : Liste{w->Text13, w->Text18(0), w->Text18(1), w->Label35(0), w->Label35(1), w->Label46(0),
                            w->Label46(1), w->Label46(2)})
        EXPECT_EQ(f->isEnabled(), hb && !parallel) << f->objectName().toStdString();
    // Boxes the mode groups leave alone.
    for (QWidget* f : Liste{w->Text16(0), w->Text17(3), w->Text17(4), w->Check6})
        EXPECT_TRUE(f->isEnabled()) << f->objectName().toStdString();
    // isHidden is used because the window is not shown; these labels appear only in the parallel
    // modes.
    for (QLabel* l : {w->Label52, w->Label53, w->Label54, w->Label55})
        EXPECT_EQ(!l->isHidden(), parallel) << l->objectName().toStdString();
}

// Range(0, 14) covers the modes 0 to 13.
INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, Waffenmodus, ::testing::Range(0, 14));

TEST_F(Fenster4_4, ModusPerKlickAufDenSeiten)
{
    eigeneWerte();
    w->show();
    w->Command7_Click(5);
    QTest::mouseClick(w->Option11(10), Qt::LeftButton);
    fensterpruefung::modusVierDannZwei(w);
}

TEST_F(Fenster4_4, HilfezeichenNebenJedemModus)
{
    ASSERT_EQ(w->Option11.items().size(), 14u);
    for (const auto& [i, o] : w->Option11.items()) {
        // Every mode has a help label in the same frame and row, placed to its left.
        plat::ClickLabel* hilfe = w->Label49(i);
        ASSERT_NE(hilfe, nullptr) << i;
        EXPECT_EQ(hilfe->parentWidget(), o->parentWidget()) << i;
        EXPECT_EQ(hilfe->y(), o->y()) << i;
        EXPECT_LT(hilfe->x(), o->x()) << i;
        EXPECT_EQ(o->parentWidget(), i < 5 ? w->Frame12 : w->Frame13) << i;
    }
}

// ---- Small coupling handlers --------------------------------------------------

struct Zeitlimit {
    // Index of the Text16 box that receives the typed text.
    int von;   // the box typed into and left
    // A mode whose group has that box enabled.
    int modus; // a mode whose group has that box free
    const char* text0;
    const char* text1;
};

class GemeinsamesZeitlimit : public Fenster4_4, public ::testing::WithParamInterface<Zeitlimit> {};

// The leave handler needs real focus changes, so the window must be active; typing 7 and then
// focusing Combo1 triggers it.
TEST_P(GemeinsamesZeitlimit, VerlassenHaeltBeideFelderGleich)
{
    const Zeitlimit z = GetParam();
    eigeneWerte();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    plat::setOption(w->Option11(z.modus), true);
    // Page 4 holds the H-bridge boxes and page 5 the switch boxes, so the box under test is on the
    // visible page.
    w->Command7_Click(z.modus < 5 ? 4 : 5);
    // Start values 5 and 10, so the results show which box was copied into which.
    w->Text16(0)->setText("5");
    w->Text16(1)->setText("10");
    QLineEdit* box = w->Text16(z.von);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "7");
    w->Combo1->setFocus();
    EXPECT_EQ(w->Text16(0)->text(), z.text0);
    EXPECT_EQ(w->Text16(1)->text(), z.text1);
}

// Leaving box 0 or 1 copies the typed 7 into the other box.
INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, GemeinsamesZeitlimit,
                         ::testing::Values(Zeitlimit{0, 1, "7", "7"}, Zeitlimit{1, 4, "7", "7"},
                                           // Any switch-page time copies the second box into the first.
                                           Zeitlimit{2, 5, "10", "10"}, Zeitlimit{6, 9, "10", "10"}));

using fensterpruefung::Leistungsreduzierung;

class Reduzierungsliste : public Fenster4_4, public ::testing::WithParamInterface<Leistungsreduzierung> {};

// Clicking the check box fills an empty list with its default, 50% for index 0 and " 0%" for index
// 1; a list that already has a value keeps it.
TEST_P(Reduzierungsliste, LeereListeBekommtIhrenVorgabewert)
{
    const auto p = GetParam();
    eigeneWerte();
    plat::setComboText(w->Combo5(p.index), p.vorher);
    w->Check3(p.index)->click();
    EXPECT_EQ(w->Combo5(p.index)->currentText(), p.nachher);
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, Reduzierungsliste,
                         ::testing::Values(Leistungsreduzierung{0, "", "50%"}, Leistungsreduzierung{1, "", " 0%"},
                                           Leistungsreduzierung{0, "25%", "25%"},
                                           Leistungsreduzierung{1, "25%", "25%"}));

// Choosing cross-stick sets Steuerungsart to 1 and refills every box from the variables, so the 99
// typed into Text3 gives way to 0.
TEST_F(Fenster4_4, SteuerungsartSchaltetEmpfaengerwahlUndMischer)
{
    eigeneWerte();
    w->KreuzmischerAktiv = true;
    w->Text3->setText("99");
    plat::setOption(w->Option1(1), true);
    EXPECT_EQ(w->Steuerungsart, 1);
    // Every box is refilled from the variables.
    EXPECT_EQ(w->Text3->text(), "0");
    EXPECT_TRUE(w->Frame8->isEnabled() && w->Option5(1)->isEnabled());
    EXPECT_TRUE(w->Check8->isEnabled());
    // Check8 is unchecked because the cross mixer is active.
    EXPECT_FALSE(w->Check8->isChecked());
    EXPECT_TRUE(w->Text10->isEnabled() && w->Text9->isEnabled() && w->Image1->isEnabled());

    // "Default" locks the mixer boxes.
    w->Check8->setChecked(true);
    EXPECT_FALSE(w->KreuzmischerAktiv);
    EXPECT_FALSE(w->Text10->isEnabled());

    // Tank steering locks receiver type and mixer.
    plat::setOption(w->Option1(0), true);
    EXPECT_EQ(w->Steuerungsart, 0);
    EXPECT_FALSE(w->Option5(0)->isEnabled());
    EXPECT_FALSE(w->Check8->isEnabled());
    EXPECT_FALSE(w->Text8->isEnabled());

    // The factory switch locks everything again.
    w->Check2->setChecked(true);
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_FALSE(w->Option1(0)->isEnabled());
}

// The inner-wheel box always shows a minus sign; on leaving, its value is corrected and mirrored
// in Text6: -150 becomes 100 and 5 becomes 10, while 50 stays 50.
TEST_F(Fenster4_4, InnenradfeldWirdBeimVerlassenKorrigiert)
{
    eigeneWerte();
    w->KreuzmischerAktiv = true;
    plat::setOption(w->Option1(1), true);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const std::pair<const char*, const char*> faelle[] = {{"50", "50"}, {"-150", "100"}, {"5", "10"}};
    for (const auto& [eingabe, betrag] : faelle) {
        w->Text10->setFocus();
        w->Text10->setText(eingabe);
        w->Text9->setFocus();
        EXPECT_EQ(w->Text10->text(), QString("-") + betrag) << eingabe;
        EXPECT_EQ(w->Text6->text(), betrag) << eingabe;
    }
}

// Remote operation unlocks the channel frames and their controls; going back to local operation
// locks them again.
TEST_F(Fenster4_4, FernbetriebGibtDieKanaeleFrei)
{
    plat::setOption(w->Option6(1), true);
    EXPECT_TRUE(w->RemoteBetrieb);
    for (QWidget* c : std::initializer_list<QWidget*>{w->Frame10(3), w->Option8(2), w->Text2, w->Combo6,
                                                      w->Label34})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    plat::setOption(w->Option6(0), true);
    EXPECT_FALSE(w->RemoteBetrieb);
    EXPECT_FALSE(w->Text11->isEnabled());
}

// ---- Display of the parameter set --------------------------------------------

struct Anzeigefall {
    const char* name;
    // Sets the variables before the display is drawn.
    std::function<void(Fahrtregler4_4&)> setzen;
    // Checks the controls after the display is drawn.
    std::function<void(Fahrtregler4_4&)> pruefen;
};

// Lets gtest print a case by its name instead of dumping the bytes of the two std::function
// members.
void PrintTo(const Anzeigefall& f, std::ostream* os) { *os << f.name; }

class Anzeige : public Fenster4_4, public ::testing::WithParamInterface<Anzeigefall> {};

TEST_P(Anzeige, ZeigtDieVariablen)
{
    // Set false so SetzeAnzeige draws every value; in factory state it writes only the mixer and
    // the receiver, as tested further down.
    w->Auslieferzustand = false;
    GetParam().setzen(*w);
    w->SetzeAnzeige();
    GetParam().pruefen(*w);
}

// Each case sets a few variables, runs SetzeAnzeige and checks the controls that show them.
const Anzeigefall anzeigefaelle[] = {
    {"Waffenmodus_0xC5_Schaltergruppe_mit_Flags",
     [](Fahrtregler4_4& f) { f.Waffenmodus = 0xC5; },
     [](Fahrtregler4_4& f) {
         // 0xC5 shows mode 5, its value without 0xC0, and both flag boxes are checked but locked,
         // since mode 5 belongs to the switch group.
         EXPECT_TRUE(f.Option11(5)->isChecked());
         EXPECT_TRUE(f.Check7->isChecked() && f.Check10->isChecked());
         EXPECT_FALSE(f.Check7->isEnabled() || f.Check10->isEnabled());
     }},
    {"Waffenmodus_14_zeigt_Modus_0",
     [](Fahrtregler4_4& f) { f.Waffenmodus = 14; },
     [](Fahrtregler4_4& f) { EXPECT_TRUE(f.Option11(0)->isChecked()); }},
    {"Motorfrequenz_17_1kHz_und_10ms",
     [](Fahrtregler4_4& f) { f.Motorfrequenz = 17; },
     [](Fahrtregler4_4& f) {
         EXPECT_TRUE(f.Option3(1)->isChecked());
         EXPECT_TRUE(f.Check6->isChecked());
     }},
    {"Motorfrequenz_3_zeigt_1kHz",
     [](Fahrtregler4_4& f) { f.Motorfrequenz = 3; },
     [](Fahrtregler4_4& f) { EXPECT_TRUE(f.Option3(1)->isChecked()); }},
    {"Prozente_und_Bremsverzoegerung",
     [](Fahrtregler4_4& f) {
         f.Leistungslimit = 0;
         f.SoftstartLeistung = 38;
         f.BremsVerzoegerung = 40;
     },
     [](Fahrtregler4_4& f) {
         EXPECT_EQ(f.Text18(0)->text(), "20");
         EXPECT_EQ(f.Text18(1)->text(), "15");
         EXPECT_EQ(f.Text12->text(), "25");
         // The display also rewrites the variable: a brake delay of 40 becomes 25.
         EXPECT_EQ(f.BremsVerzoegerung, 25);
     }},
    {"Zeiten_in_ihren_Feldern",
     [](Fahrtregler4_4& f) {
         f.ZeitlimitHBruecke = {7, 7};
         f.SchaltzeitA2 = 3;
         f.Folgezeit = 6;
         f.FolgePause = 2;
         f.KurzZeitA1 = 9;
     },
     [](Fahrtregler4_4& f) {
         EXPECT_EQ(f.Text16(0)->text(), "7");
         EXPECT_EQ(f.Text16(1)->text(), "7");
         EXPECT_EQ(f.Text16(3)->text(), "3");
         EXPECT_EQ(f.Text16(6)->text(), "6");
         EXPECT_EQ(f.Text17(1)->text(), "2");
         EXPECT_EQ(f.Text17(4)->text(), "9");
     }},
    {"Akku_LiPo_4S",
     [](Fahrtregler4_4& f) {
         f.Akkutyp = 1;
         f.Zellenzahl = 4;
         f.Warngrenze1 = 3.4f;
         f.Warngrenze2 = 3.2f;
         f.LedModus = 0x82;
         f.Leistungsreduzierung1 = 2;
         f.Leistungsreduzierung2 = 3;
     },
     [](Fahrtregler4_4& f) {
         EXPECT_TRUE(f.Option2(2)->isChecked());
         EXPECT_FALSE(f.Check3(0)->isChecked());
         EXPECT_TRUE(f.Check3(1)->isChecked());
         EXPECT_EQ(f.Combo3->currentText(), "LiPo");
         EXPECT_EQ(f.Combo4->currentText(), "4S");
         // Reduction 2 shows 25%; reduction 3 has no entry in the three-entry list, so the second
         // list shows empty text.
         EXPECT_EQ(f.Combo5(0)->currentText(), "25%");
         EXPECT_EQ(f.Combo5(1)->currentText(), "");
         // The decimal separator depends on the locale, so both forms are accepted.
         EXPECT_TRUE(f.Text1(0)->text() == "3.4" || f.Text1(0)->text() == "3,4");
     }},
    {"LED_Modus_5_waehlt_keine_Option_fuellt_den_Rest",
     [](Fahrtregler4_4& f) {
         f.Akkutyp = 3;
         f.Zellenzahl = 10;
         f.LedModus = 0x45;
     },
     [](Fahrtregler4_4& f) {
         for (const auto& [i, o] : f.Option2.items())
             EXPECT_FALSE(o->isChecked()) << i;
         EXPECT_TRUE(f.Check3(0)->isChecked());
         EXPECT_EQ(f.Combo3->currentText(), "NiCd");
         EXPECT_EQ(f.Combo4->currentText(), "10S");
         // An LED mode that no option matches checks no option and leaves the variable as it was.
         EXPECT_EQ(f.LedModus, 0x45);
     }},
    {"Kanal4_und_Schalter",
     [](Fahrtregler4_4& f) {
         f.FunktionZusatzkanal = 2;
         f.EmpfaengerFutaba = true;
         f.VorRueckVertauscht = true;
         f.Steuerungsart = 1;
     },
     [](Fahrtregler4_4& f) {
         EXPECT_TRUE(f.Option10(2)->isChecked());
         EXPECT_TRUE(f.Option5(1)->isChecked());
         EXPECT_TRUE(f.Check4->isChecked());
         EXPECT_FALSE(f.Check1->isChecked());
         EXPECT_TRUE(f.Option1(1)->isChecked());
     }},
    {"Mischerwerte_Prozent",
     [](Fahrtregler4_4& f) {
         f.KreuzmischerAktiv = true;
         f.Steuerungsart = 1;
         // The shown percentages match each byte as a share of 255, rounded: 127 gives 49.8, shown
         // as 50; 76 gives 29.8, shown as 30; 204 gives 80.
         f.KreuzInnenStand = f.KreuzAussenStand = 127;
         f.KreuzInnenMax = 76;
         f.KreuzAussenMax = 204;
         f.KreuzKurve = 3;
     },
     [](Fahrtregler4_4& f) {
         EXPECT_EQ(f.Text10->text(), "-50");
         EXPECT_EQ(f.Text6->text(), "50");
         EXPECT_EQ(f.Text8->text(), "30");
         EXPECT_EQ(f.Text9->text(), "80");
         EXPECT_EQ(f.Text7->text(), "3");
         EXPECT_FALSE(f.Check8->isChecked());
         EXPECT_TRUE(f.Text10->isEnabled());
     }},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, Anzeige, ::testing::ValuesIn(anzeigefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// In factory state only the mixer and receiver controls are rewritten; the texts typed into Text3
// and Text14 stay, and the boxes are locked.
TEST_F(Fenster4_4, AuslieferzustandSchreibtNurMischerUndEmpfaenger)
{
    eigeneWerte();
    w->Text3->setText("42");
    w->Text14->setText("43");
    w->Auslieferzustand = true;
    w->EmpfaengerFutaba = true;
    w->KreuzInnenStand = 255;
    w->SetzeAnzeige();
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(w->Text3->text(), "42");
    EXPECT_EQ(w->Text14->text(), "43");
    // An inner value of 255 is shown as -100.
    EXPECT_EQ(w->Text10->text(), "-100");
    EXPECT_TRUE(w->Option5(1)->isChecked());
    EXPECT_FALSE(w->Option5(1)->isEnabled());
    EXPECT_FALSE(w->Text14->isEnabled());
}

// ---- Language -----------------------------------------------------------------

using fensterpruefung::Sprachwahl;

class Sprachumschaltung : public Fenster4_4, public ::testing::WithParamInterface<Sprachwahl> {};

TEST_P(Sprachumschaltung, FlaggeSetztJedenEintragUndDieMeldungen)
{
    // Clicking the flag switches the language; then every entry of the Texte4_4 table must show
    // its text for that language, seven of them with a tooltip.
    const auto p = GetParam();
    fensterpruefung::klickeFlagge(w, p.sprache, p.titel);
    int tooltips = 0;
    ASSERT_NO_FATAL_FAILURE(
        fensterpruefung::jederEintrag(w, Texte4_4(), p.sprache, QStringLiteral("<kein Text>"), &tooltips));
    EXPECT_EQ(tooltips, 7);

    const bool de = p.sprache == 0;
    EXPECT_EQ(w->Meldung.anzahl(), 25);
    EXPECT_EQ(w->Meldung(0), de ? "- Statusanzeige -    " : "- Status -    ");
    EXPECT_EQ(w->Meldung(1), de ? "Empfohlen: " : "Recommended: ");
    EXPECT_EQ(w->Meldung(4), de ? QString::fromUtf8("Fehler bei der Abfrage des Fahrtreglers4_4. Keine Rückmeldung "
                                                   "oder fehlerhafte Zeichen!")
                                : "Error at receiving the datas of the speedcontroller. No answer or faulty datas!");
    EXPECT_EQ(w->Meldung(18), de ? " Erfolgreicher Versand der Daten !" : "Successfull transmitting of the data!");
    EXPECT_EQ(w->Meldung(24), de ? "Download Waffenzeiten: " : "Download weapon-times: ");
    // Messages 14, 20 and 21 are empty in both languages, and message 15 has the same text as
    // message 17.
    for (int leer : {14, 20, 21})
        EXPECT_EQ(w->Meldung(leer), "") << leer;
    EXPECT_EQ(w->Meldung(15), w->Meldung(17));
    // Controls outside the table keep their design text.
    EXPECT_EQ(w->Frame14->title(), " DOC ");
    EXPECT_TRUE(w->Label12->text().startsWith("Der Fahrtregler misst"));
    EXPECT_EQ(w->Check5->text(), " =>");
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, Sprachumschaltung,
                         ::testing::Values(Sprachwahl{0, "Fahrtregler4_4"}, Sprachwahl{2, "Speedcontroller4_4"}));

// The language is switched three times (2, 2, 0): each switch resets Label27 to "V" and forgets
// the firmware, while the chosen mode, the typed time, Check6, the cell count and the open page
// stay.
TEST_F(Fenster4_4, UmschaltungSetztKennungUndStatusfensterZurueckSonstNichts)
{
    eigeneWerte();
    w->Command7_Click(5);
    plat::setOption(w->Option11(9), true);
    w->Text16(3)->setText("7");
    w->Check6->setChecked(true);
    plat::setComboText(w->Combo4, "5S");
    for (short sprache : {short(2), short(2), short(0)}) {
        w->Label27->setText("V)");
        fensterpruefung::firmwareVergessenBeiUmschaltung(w, sprache, "ZUL-FIRMEX53", "01.02.2019");
        EXPECT_EQ(w->Label27->text(), "V");
    }
    EXPECT_EQ(gewaehlteModi(), std::set<int>{9});
    EXPECT_EQ(w->Text16(3)->text(), "7");
    EXPECT_TRUE(w->Check6->isChecked());
    EXPECT_EQ(w->Combo4->currentText(), "5S");
    EXPECT_FALSE(w->Frame13->isHidden());
    EXPECT_TRUE(w->Frame12->isHidden());
}

TEST_F(Fenster4_4, UnbekannteSpracheAendertKeinenText)
{
    // Switch to English first so that an unchanged text is clearly English.
    w->SetSprache(2);
    for (short code : {short(1), short(3), short(-1)}) {
        w->SetSprache(code);
        EXPECT_EQ(w->windowTitle(), "Speedcontroller4_4") << code;
        EXPECT_EQ(w->Command1->text(), "Stop") << code;
        EXPECT_EQ(w->Meldung(0), "- Status -    ") << code;
    }
    // After the three unknown codes the shared language value reads 1.
    EXPECT_EQ(Grund::Sprache, 1);
}

TEST_F(Fenster4_4, SpaeterGeladenesFensterOeffnetInDerGewaehltenSprache)
{
    // A window loaded after the switch to language 2 opens directly with the English texts and
    // messages.
    Fahrtregler4_4* neu = fensterpruefung::neuGeladenIn(w, 2);
    EXPECT_EQ(neu->windowTitle(), "Speedcontroller4_4");
    EXPECT_EQ(neu->Command7(3)->text(), "RX-Receiverchannel 4");
    EXPECT_EQ(neu->Check7->text(), "Delay between switching off and setting the brake [a 125ms] (1 - 25 possible):");
    EXPECT_EQ(neu->Meldung(23), "The speedcontroller has sent no acknowledgement of the sent command!");
}

} // namespace
