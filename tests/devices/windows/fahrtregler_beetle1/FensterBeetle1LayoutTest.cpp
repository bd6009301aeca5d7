// The beetleweight window as the user sees it: pages, the state after
// loading, the factory-state and drive-mode groups, the small coupling
// handlers, the parameter display and the language switch.
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"
#include "devices/windows/fahrtregler_beetle1/TexteBeetle1.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"
#include "support/Fensterpruefung.h"
#include "support/TempFolder.h"

#include "devices/chassis/StatusWindow.h"
#include <QAbstractButton>
#include <QDir>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Liste = std::vector<QWidget*>;

// Fixture for every test. Each test gets a newly created window in German over a temporary program
// folder, and the window is destroyed again afterwards.
class FensterBeetle1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before the window is created, so that while the form loads it looks for its files,
        // such as the curve folder used below, in the temporary folder.
        ordner.useAsProgramFolder();
        // Language 0 is German. It is set before instance() so the window builds its texts in that
        // language.
        Grund::Sprache = 0;
        w = plat::Forms::instance<FahrtreglerBeetle1>();
    }
    void TearDown() override
    {
        // Unloading only schedules the deletion. Flushing the DeferredDelete events destroys the
        // widget now, so the next test's instance() builds a new window instead of finding the old
        // one.
        plat::Forms::unload<FahrtreglerBeetle1>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Several tests change this global, and it would otherwise carry over into the next test.
        Grund::Sprache = 0;
    }

    // Returns the names of the visible page group boxes, which tells which page the window shows.
    QSet<QString> sichtbareSeitenrahmen() const
    {
        return fensterpruefung::sichtbareRahmen({w->Frame3, w->Frame4, w->Frame5, w->Frame6, w->Frame7, w->Frame9,
                                                 w->Frame11, w->Frame12});
    }

    // The window with values of its own (not the factory state).
    void eigeneWerte()
    {
        // Leaving the factory state and redrawing lets SetzeAnzeige free the parameter controls
        // that the factory state keeps greyed. Tests of enabled state or of shown own values call
        // this first.
        w->Auslieferzustand = false;
        w->SetzeAnzeige();
    }

    // Declared before w, so the folder exists for the whole life of the window.
    TempFolder ordner;
    FahrtreglerBeetle1* w = nullptr;
};

// ---- Pages ------------------------------------------------------------------

using fensterpruefung::Seite;

// Each Seite pairs a page index with the exact set of frame names that page must show.
class SeitenBeetle1 : public FensterBeetle1, public ::testing::WithParamInterface<Seite> {};

TEST_P(SeitenBeetle1, ZeigtGenauDieRahmenDerSeite)
{
    // Going to another page first (3, or 4 when page 4 is tested) makes the checked click a real
    // change, so that click must also hide the frames of the previous page.
    w->Command7_Click(GetParam().index == 4 ? 3 : 4);
    w->Command7_Click(GetParam().index);
    EXPECT_EQ(sichtbareSeitenrahmen(), GetParam().rahmen);
}

INSTANTIATE_TEST_SUITE_P(
    FahrtreglerBeetle1, SeitenBeetle1,
    ::testing::Values(Seite{0, {"Frame3", "Frame4", "Frame5", "Frame7"}}, Seite{1, {"Frame6"}},
                      Seite{2, {"Frame9"}}, Seite{3, {"Frame11"}}, Seite{4, {"Frame12"}},
                      // Any other index shows the remote page.
                      Seite{5, {"Frame9"}}, Seite{-1, {"Frame9"}}));

TEST_F(FensterBeetle1, SeitenknoepfeSchaltenPerKlick)
{
    // The window must be shown, because isVisible is false for every child of a hidden window.
    w->show();
    const QGroupBox* einzeln[] = {w->Frame6, w->Frame9, w->Frame11, w->Frame12};
    // Counting down from 4 to 0 reaches each page from a different one. Page i must show
    // einzeln[i-1] alone, and only page 0 shows Frame3.
    for (int i = 4; i >= 0; --i) {
        QTest::mouseClick(w->Command7(i), Qt::LeftButton);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(einzeln[k]->isVisible(), i == k + 1) << "page " << i << " frame " << k;
        EXPECT_EQ(w->Frame3->isVisible(), i == 0);
    }
}

// Every control of a page lies inside its frame and no two page frames
// shown together overlap.
TEST_F(FensterBeetle1, SteuerelementeLiegenInIhremRahmen)
{
    // Every group box, nested ones included, is checked against its direct children.
    for (QGroupBox* f : w->findChildren<QGroupBox*>()) {
        for (QWidget* c : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Unnamed children are skipped, so only controls with an object name count.
            if (c->objectName().isEmpty())
                continue;
            EXPECT_TRUE(f->rect().contains(c->geometry()))
                << c->objectName().toStdString() << " outside " << f->objectName().toStdString();
        }
        // Only frames placed directly on the window are checked against its area. Nested frames
        // are covered when their parent is walked.
        if (f->parentWidget() == w) {
            EXPECT_TRUE(w->rect().contains(f->geometry())) << f->objectName().toStdString();
        }
    }
    // Frames 3, 4, 5 and 7 appear together on page 0, so no pair may overlap. Each pair is tested
    // in both orders.
    const QGroupBox* seite0[] = {w->Frame3, w->Frame4, w->Frame5, w->Frame7};
    for (const QGroupBox* a : seite0)
        for (const QGroupBox* b : seite0) {
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " / " << b->objectName().toStdString();
            }
        }
}

// ---- Loading ------------------------------------------------------------------

TEST_F(FensterBeetle1, NachDemLadenSindListenUndStartwerteGesetzt)
{
    EXPECT_EQ(sichtbareSeitenrahmen(), (QSet<QString>{"Frame3", "Frame4", "Frame5", "Frame7"}));
    // Closed port.
    for (QWidget* c : Liste{w->Combo1, w->Command2, w->Command8})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    // These stay greyed until a port is opened.
    for (QWidget* c : Liste{w->Command3, w->Command4, w->Command6, w->Command9, w->Command10, w->Check5})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();

    EXPECT_EQ(w->Combo3->count(), 4);
    EXPECT_EQ(w->Combo3->currentText(), "LiPo");
    EXPECT_EQ(w->Combo4->currentText(), "3S");
    EXPECT_EQ(w->Zellenzahl, 3); // through Combo4_Change
    EXPECT_EQ(w->Akkutyp, 0);    // the row applies when the type box is left
    EXPECT_EQ(w->Combo7->count(), 5);
    EXPECT_EQ(w->Combo7->itemText(4), "4 Faktor 1.50");
    EXPECT_EQ(w->Combo7->currentText(), "0 Standard");
    // The 21 servo zero offsets run from -10 to +10, with " 0 " as the middle entry at index 10.
    ASSERT_EQ(w->Combo8->count(), 21);
    EXPECT_EQ(w->Combo8->itemText(0), "-10 ");
    EXPECT_EQ(w->Combo8->itemText(10), " 0 ");
    EXPECT_EQ(w->Combo8->itemText(11), "+1 ");
    EXPECT_EQ(w->Combo8->itemText(20), "+10 ");
    EXPECT_EQ(w->Combo8->currentText(), " 0 ");
    EXPECT_EQ(w->Combo6->count(), 3);
    EXPECT_EQ(w->Combo6->currentText(), " 2");
    EXPECT_EQ(w->Combo5(0)->currentText(), "50%");
    EXPECT_EQ(w->Combo5(1)->currentText(), " 0%");
    // All three remote sliders start at 95, inside 61..129. The remote tests below treat 95 as
    // neutral.
    for (const auto& [i, s] : w->HScroll1.items()) {
        EXPECT_EQ(s->value(), 95) << i;
        EXPECT_EQ(s->minimum(), 61);
        EXPECT_EQ(s->maximum(), 129);
    }
    // Index 1 of each channel's direction group is the choice that matches the neutral start of
    // 95.
    for (const plat::ControlArray<QRadioButton>* g : {&w->Option7, &w->Option8, &w->Option9})
        EXPECT_TRUE((*g)(1)->isChecked());
    EXPECT_TRUE(w->Option6(0)->isChecked());
    EXPECT_FALSE(w->RemoteBetrieb);
    EXPECT_EQ(w->VoltProStufe, 0.11f);
    // Sizes are written in twips and converted, so the checks do not depend on the screen's
    // resolution.
    EXPECT_EQ(w->Picture1->width(), plat::twipsToPx(2200));
    EXPECT_EQ(w->Picture2->height(), plat::twipsToPx(1700));
    EXPECT_EQ(w->Picture2->scaleLeft(), -100);
    EXPECT_EQ(w->Picture2->scaleTop(), 1100);
}

TEST_F(FensterBeetle1, AuslieferzustandSperrtDieParameter)
{
    // After loading, the window is in factory state: Check2 is ticked and the first options of
    // both groups are selected.
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option10(0)->isChecked());
    EXPECT_TRUE(w->Option11(0)->isChecked());
    const Liste gesperrt = {w->Option1(0), w->Option1(1), w->Option3(0), w->Option3(1), w->Option3(2),
                            w->Check1,     w->Check4,     w->Check9,     w->Text3,      w->Text4,
                            w->Label9,     w->Label14,    w->Option5(0), w->Option5(1), w->Text6,
                            w->Text7,      w->Text8,      w->Text9,      w->Text10,     w->Check8,
                            w->Image1,     w->Combo7,     w->Combo8,     w->Option10(0), w->Option10(3),
                            w->Option11(0), w->Option11(2), w->Combo3,   w->Option2(0), w->Option2(1),
                            w->Check3(0),  w->Check3(1),  w->Label12,    w->Label13};
    for (QWidget* c : gesperrt)
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // The cell box, the limits and the reduction lists keep their state.
    for (QWidget* c : Liste{w->Combo4, w->Text1(0), w->Text1(1), w->Combo5(0), w->Combo5(1), w->Frame8})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w->Label40->isHidden());
    // Text10 and Text9 already show -50 and 75 while still greyed.
    EXPECT_EQ(w->Text10->text(), "-50");
    EXPECT_EQ(w->Text9->text(), "75");

    // Unticking shows the stored values, editable; ticking again changes no variable.
    w->Check2->click();
    EXPECT_FALSE(w->Auslieferzustand);
    // Tank steering with mode code 0 keeps the mixer and the receiver type greyed.
    const Liste panzerGesperrt = {w->Option5(0), w->Option5(1), w->Text6, w->Text7, w->Text8,
                                  w->Text9,      w->Text10,     w->Check8, w->Image1};
    // After unticking, every control in gesperrt must be enabled unless it is also in
    // panzerGesperrt, so the two lists together fix the state of all of them.
    for (QWidget* c : gesperrt) {
        const bool bleibt = std::find(panzerGesperrt.begin(), panzerGesperrt.end(), c) != panzerGesperrt.end();
        EXPECT_EQ(c->isEnabled(), !bleibt) << c->objectName().toStdString();
    }
    // The servo zero point has no start value: 0 shows as -94.
    EXPECT_EQ(w->Combo8->currentText(), "-94");
    // Ticking again greys the controls again, and Motorfrequenz still holds 1 afterwards.
    w->Check2->click();
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_EQ(w->Motorfrequenz, 1);
    EXPECT_FALSE(w->Option3(0)->isEnabled());
}

// ---- Drive-mode group ---------------------------------------------------------

struct Fahrmodus {
    // Case name, printed by PrintTo below.
    const char* name;
    int option;          // Option1 index selected
    bool standard;       // Check8 ticked
    short steuerungsart; // code held before the display (tank only)
    bool mischer;        // mixer boxes free
    bool check8;         // Check8 free
    bool empfaenger;     // receiver type free
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const Fahrmodus& m, std::ostream* os) { *os << m.name; }

class FahrmodusBeetle1 : public FensterBeetle1, public ::testing::WithParamInterface<Fahrmodus> {};

TEST_P(FahrmodusBeetle1, GibtMischerUndEmpfaengerwahlFrei)
{
    const Fahrmodus m = GetParam();
    eigeneWerte();
    // Check8 ("Default") shows the inverse of KreuzmischerAktiv, so the case's standard flag is
    // stored negated.
    w->KreuzmischerAktiv = !m.standard;
    plat::setOption(w->Option1(m.option), true);
    // The tank code is or'ed with the option index. Panzer_Code_2 with option 0 holds 2, and
    // Kreuzknueppel with option 1 holds 1.
    w->Steuerungsart = short(m.steuerungsart | m.option);
    w->SetzeAnzeige();
    EXPECT_EQ(w->Check8->isChecked(), m.standard);
    for (QWidget* c : Liste{w->Text6, w->Text7, w->Text8, w->Text9, w->Text10, w->Label15, w->Label16,
                            w->Label17, w->Image1})
        EXPECT_EQ(c->isEnabled(), m.mischer) << c->objectName().toStdString();
    EXPECT_EQ(w->Check8->isEnabled(), m.check8);
    for (QWidget* c : Liste{w->Frame8, w->Option5(0), w->Option5(1)})
        EXPECT_EQ(c->isEnabled(), m.empfaenger) << c->objectName().toStdString();
    // Option1(1) stays selectable in every mode, so the user can always switch back to it.
    EXPECT_TRUE(w->Option1(1)->isEnabled());
}

// Cross stick with own values frees everything. Cross stick with Default greys only the mixer
// boxes. Tank with code 0 also greys Check8 and the receiver type, and tank with code 2 frees only
// the receiver type.
INSTANTIATE_TEST_SUITE_P(
    FahrtreglerBeetle1, FahrmodusBeetle1,
    ::testing::Values(Fahrmodus{"Kreuzknueppel_eigene_Werte", 1, false, 0, true, true, true},
                      Fahrmodus{"Kreuzknueppel_Default", 1, true, 0, false, true, true},
                      Fahrmodus{"Panzer_Code_0", 0, false, 0, false, false, false},
                      Fahrmodus{"Panzer_Code_2", 0, false, 2, false, false, true}));

TEST_F(FensterBeetle1, KlicksAufModusUndDefaultZeigenAllesNeu)
{
    eigeneWerte();
    w->StotterPulse = 9;
    w->Text3->setText("42"); // typed, not yet read back
    plat::setOption(w->Option1(1), true);
    EXPECT_EQ(w->Steuerungsart, 1);
    // The option click redrew the page from the variables, so the typed 42 was replaced by
    // StotterPulse instead of being read back.
    EXPECT_EQ(w->Text3->text(), "9");
    ASSERT_TRUE(w->Check8->isChecked()); // "Default": the mixer boxes are greyed
    EXPECT_FALSE(w->Text8->isEnabled());
    // Each click on Check8 flips KreuzmischerAktiv, and the mixer boxes' enabled state follows it.
    w->Check8->click();
    EXPECT_TRUE(w->KreuzmischerAktiv);
    EXPECT_TRUE(w->Text8->isEnabled());
    w->Check8->click();
    EXPECT_FALSE(w->KreuzmischerAktiv);
    EXPECT_FALSE(w->Text8->isEnabled());
    plat::setOption(w->Option1(0), true);
    // Selecting Option1(0) stores its index, 0, as the drive mode.
    EXPECT_EQ(w->Steuerungsart, 0);
}

TEST_F(FensterBeetle1, ZusatzfunktionPerKlickAufDenUmbrochenenText)
{
    eigeneWerte();
    w->show();
    // Page 3 holds the Option10 group.
    w->Command7_Click(3);
    QRadioButton* o = w->Option10(2);
    // A click on the second line of the caption selects the option.
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->width() / 2, o->height() - 3));
    EXPECT_TRUE(o->isChecked());
    EXPECT_FALSE(w->Option10(0)->isChecked());
}

// ---- Output stages ------------------------------------------------------------

TEST_F(FensterBeetle1, MonoblockWarnungFolgtDerAuswahl)
{
    eigeneWerte();
    // The order 1, 0, 2, 0 checks that Label40 appears for any non-zero choice and hides again on
    // 0.
    for (int i : {1, 0, 2, 0}) {
        plat::setOption(w->Option11(i), true);
        EXPECT_EQ(!w->Label40->isHidden(), i > 0) << i;
    }
    // Monoblockmodus 1 and 2 select the option of the same index. Any other value, here 3, selects
    // option 0 and hides the warning.
    const std::pair<short, int> anzeige[] = {{1, 1}, {2, 2}, {0, 0}, {3, 0}};
    for (const auto& [modus, option] : anzeige) {
        w->Monoblockmodus = modus;
        w->SetzeAnzeige();
        EXPECT_TRUE(w->Option11(option)->isChecked()) << modus;
        EXPECT_EQ(!w->Label40->isHidden(), option > 0) << modus;
        EXPECT_EQ(w->Monoblockmodus, modus); // the display keeps the variable
    }
}

// ---- Display ------------------------------------------------------------------

struct Servo {
    short verfahrweg;
    const char* verfahrText;
    // Raw zero point, shown as its offset from 94.
    short nullpunkt;
    const char* nullText;
};

class ServoBeetle1 : public FensterBeetle1, public ::testing::WithParamInterface<Servo> {};

TEST_P(ServoBeetle1, ZeigtWegUndNullpunkt)
{
    eigeneWerte();
    w->ServoVerfahrweg = GetParam().verfahrweg;
    w->ServoNullpunkt = GetParam().nullpunkt;
    w->SetzeAnzeige();
    EXPECT_EQ(w->Combo7->currentText(), GetParam().verfahrText);
    EXPECT_EQ(w->Combo8->currentText(), GetParam().nullText);
    EXPECT_TRUE(w->Combo7->isEnabled());
    EXPECT_TRUE(w->Combo8->isEnabled());
}

// Zero point 84 is 94 - 10 and shows "-10", 104 shows "+10", and 89 and 99 show "-5" and "+5".
// Travel 7 lies past the five list entries and shows "0 Standard".
INSTANTIATE_TEST_SUITE_P(FahrtreglerBeetle1, ServoBeetle1,
                         ::testing::Values(Servo{0, "0 Standard", 94, " 0"}, Servo{3, "3 Faktor 1.37", 84, "-10"},
                                           Servo{4, "4 aktor 1.50", 104, "+10"}, Servo{7, "0 Standard", 89, "-5"},
                                           Servo{1, "1 Faktor 1.12", 99, "+5"}));

// One case of LedModus: the selected Option2, the two Check3 ticks and the texts of both reduction
// lists.
struct Akkuanzeigefall {
    short ledModus;
    int option; // -1: none selected
    bool check0, check1;
    short reduzierung1, reduzierung2;
    const char* combo0;
    const char* combo1;
};

class AkkuanzeigeBeetle1 : public FensterBeetle1, public ::testing::WithParamInterface<Akkuanzeigefall> {};

TEST_P(AkkuanzeigeBeetle1, ZeigtModusUndReduzierungen)
{
    const auto f = GetParam();
    eigeneWerte();
    // The battery, limit and servo values are fixed so the checks at the end can show they are
    // written whatever LedModus holds.
    w->Akkutyp = 1;
    w->Zellenzahl = 4;
    w->Warngrenze1 = 3.4f;
    w->Warngrenze2 = 3.2f;
    w->LedModus = f.ledModus;
    w->Leistungsreduzierung1 = f.reduzierung1;
    w->Leistungsreduzierung2 = f.reduzierung2;
    w->ServoVerfahrweg = 2;
    w->SetzeAnzeige();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w->Option2(i)->isChecked(), i == f.option) << i;
    EXPECT_EQ(w->Check3(0)->isChecked(), f.check0);
    EXPECT_EQ(w->Check3(1)->isChecked(), f.check1);
    EXPECT_EQ(w->Combo5(0)->currentText(), f.combo0);
    EXPECT_EQ(w->Combo5(1)->currentText(), f.combo1);
    // The rest of the page and the servo are written whatever the mode.
    EXPECT_EQ(w->Combo3->currentText(), "LiPo");
    EXPECT_EQ(w->Combo4->currentText(), "4S");
    // The expected text is built with the same number formatter the window uses.
    EXPECT_EQ(w->Text1(0)->text(), plat::formatNumber(3.4, 1));
    EXPECT_EQ(w->Text1(1)->text(), plat::formatNumber(3.2, 1));
    EXPECT_EQ(w->Combo7->currentText(), "2 Faktor 1.25");
    EXPECT_EQ(w->LedModus, f.ledModus);
}

// 0x40 alone ticks only the first box and 0x01 ticks neither, while 0xC1 and 0xFF tick both. So
// 0x40 goes with Check3(0) and 0x80 with Check3(1). Low bits 0 and 1 pick Option2(0) and
// Option2(1). Reduction values 0, 1 and 2 show " 0%", "50%" and "25%", and 7 leaves the list text
// empty.
INSTANTIATE_TEST_SUITE_P(
    FahrtreglerBeetle1, AkkuanzeigeBeetle1,
    ::testing::Values(Akkuanzeigefall{0xC1, 1, true, true, 1, 2, "50%", "25%"},
                      Akkuanzeigefall{0x40, 0, true, false, 0, 0, " 0%", " 0%"},
                      Akkuanzeigefall{0x01, 1, false, false, 2, 7, "25%", ""},
                      // Low bits 2..7 have no option: none is selected.
                      Akkuanzeigefall{0xFF, -1, true, true, 1, 1, "50%", "50%"},
                      Akkuanzeigefall{0x04, -1, false, false, 0, 1, " 0%", "50%"}));

TEST_F(FensterBeetle1, ZusatzfunktionUndMischerwerte)
{
    eigeneWerte();
    // FunktionZusatzkanal 1 to 3 selects the option of that index, and 5 falls back to option 0.
    const std::pair<short, int> faelle[] = {{3, 3}, {1, 1}, {2, 2}, {5, 0}, {0, 0}};
    for (const auto& [funktion, option] : faelle) {
        w->FunktionZusatzkanal = funktion;
        w->SetzeAnzeige();
        EXPECT_TRUE(w->Option10(option)->isChecked()) << funktion;
    }
    // Mixer values run 0..255 and are shown in percent. 25 * 100 / 255 ≈ 9.8 shows 10, 229 gives
    // 89.8 and shows 90, and 255 shows 100. The inner stand appears negated in Text10 and unsigned
    // in Text6.
    w->KreuzInnenStand = 25;  // 10 %
    w->KreuzAussenStand = 25;
    w->KreuzInnenMax = 229;   // 90 %
    w->KreuzAussenMax = 255;  // 100 %
    // The curve value is shown unscaled in Text7.
    w->KreuzKurve = 7;
    w->SetzeAnzeige();
    EXPECT_EQ(w->Text10->text(), "-10");
    EXPECT_EQ(w->Text6->text(), "10");
    EXPECT_EQ(w->Text8->text(), "90");
    EXPECT_EQ(w->Text9->text(), "100");
    EXPECT_EQ(w->Text7->text(), "7");
}

// ---- Small coupling handlers ----------------------------------------------------

struct Innenrad {
    const char* getippt;
    const char* text10;
    const char* text6;
};

class Text10Beetle1 : public FensterBeetle1, public ::testing::WithParamInterface<Innenrad> {};

TEST_P(Text10Beetle1, VerlassenKorrigiertUndSpiegelt)
{
    // The handler is called directly, without any focus event.
    w->Text10->setText(QString::fromUtf8(GetParam().getippt));
    w->Text10_LostFocus();
    EXPECT_EQ(w->Text10->text(), GetParam().text10);
    EXPECT_EQ(w->Text6->text(), GetParam().text6);
}

// The sign is always forced to minus, so "50" and "--50" both become "-50". The amount is held
// within 10..100, so "7" gives -10 and "250" gives -100. Text without a number gives -10, and
// Text6 always gets the amount without the sign.
INSTANTIATE_TEST_SUITE_P(FahrtreglerBeetle1, Text10Beetle1,
                         ::testing::Values(Innenrad{"-50", "-50", "50"}, Innenrad{"--50", "-50", "50"},
                                           Innenrad{"50", "-50", "50"}, Innenrad{"7", "-10", "10"},
                                           Innenrad{"250", "-100", "100"}, Innenrad{"-", "-10", "10"},
                                           Innenrad{"abc", "-10", "10"}));

TEST_F(FensterBeetle1, Text10WirdBeimVerlassenKorrigiert)
{
    eigeneWerte();
    // A greyed box cannot take focus, so the mixer must be freed first.
    w->KreuzmischerAktiv = true; // own mixer values: the boxes are free
    plat::setOption(w->Option1(1), true);
    ASSERT_TRUE(w->Text10->isEnabled());
    // A real focus change needs the window shown and active.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Text10->setFocus();
    w->Text10->setText("--70");
    // Moving focus to Text8 makes Text10 lose it, which runs the same correction as the direct
    // call above.
    w->Text8->setFocus();
    EXPECT_EQ(w->Text10->text(), "-70");
    EXPECT_EQ(w->Text6->text(), "70");
    EXPECT_EQ(w->KreuzInnenStand, 128); // taken at the next computation
}

using fensterpruefung::Leistungsreduzierung;

// Each case gives the list index, the text before the click and the expected text after it.
class ReduzierungBeetle1 : public FensterBeetle1, public ::testing::WithParamInterface<Leistungsreduzierung> {};

TEST_P(ReduzierungBeetle1, LeereListeBekommtIhrenVorgabewert)
{
    const auto p = GetParam();
    eigeneWerte();
    for (int klick = 0; klick < 2; ++klick) { // ticking and unticking
        plat::setComboText(w->Combo5(p.index), p.vorher);
        w->Check3(p.index)->click();
        EXPECT_EQ(w->Combo5(p.index)->currentText(), p.nachher) << klick;
    }
}

// An empty list gets "50%" for the first box and " 0%" for the second. Any text already there,
// even "x", is left alone, whether the box is ticked or unticked.
INSTANTIATE_TEST_SUITE_P(FahrtreglerBeetle1, ReduzierungBeetle1,
                         ::testing::Values(Leistungsreduzierung{0, "", "50%"},
                                           Leistungsreduzierung{1, "", " 0%"},
                                           Leistungsreduzierung{0, "25%", "25%"},
                                           Leistungsreduzierung{1, "x", "x"}));

TEST_F(FensterBeetle1, RemoteModusGibtDieKanaeleFrei)
{
    // Controls of the three remote channels, greyed while remote operation is off.
    const Liste kanal = {w->Frame10(0), w->Frame10(2), w->Option7(0), w->Option8(2), w->Option9(1),
                         w->Text2,      w->Text5,      w->Text11,     w->Label33,    w->Label34,
                         w->Combo6};
    for (QWidget* c : kanal)
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    plat::setOption(w->Option6(1), true);
    EXPECT_TRUE(w->RemoteBetrieb);
    for (QWidget* c : kanal)
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    // The sliders follow the same switch, both on and off.
    EXPECT_TRUE(w->HScroll1(1)->isEnabled());
    plat::setOption(w->Option6(0), true);
    EXPECT_FALSE(w->RemoteBetrieb);
    EXPECT_FALSE(w->Text2->isEnabled());
    EXPECT_FALSE(w->HScroll1(1)->isEnabled());
}

// ---- Remote channels ------------------------------------------------------------

QByteArray hexFenster(const char* h)
{
    // Spaces are removed so the expected bytes can be written in groups, as in a hex dump.
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

TEST_F(FensterBeetle1, ReglerWaehltRichtungUndProzent)
{
    // Turns remote mode on so the sliders and their handlers are live.
    plat::setOption(w->Option6(1), true);
    struct Fall {
        int wert;
        int richtung;
        const char* prozent;
        short remoteWert;
    } const faelle[] = {{110, 2, "42", 110}, {80, 0, "42", 80}, {129, 2, "99", 129},
                        // Back to 96: "Neutral" is selected, whose handler sets 95.
                        {96, 1, "0", 95}, {61, 0, "99", 61}, {94, 1, "0", 95}};
    for (const Fall& f : faelle) {
        w->HScroll1(0)->setValue(f.wert);
        EXPECT_TRUE(w->Option7(f.richtung)->isChecked()) << f.wert;
        EXPECT_EQ(w->Text2->text(), f.prozent) << f.wert;
        EXPECT_EQ(w->RemoteWert1, f.remoteWert) << f.wert;
    }
}

TEST_F(FensterBeetle1, RichtungsknopfSpiegeltOderMachtEinenSchritt)
{
    plat::setOption(w->Option6(1), true);
    w->HScroll1(1)->setValue(110);
    // Clicking the opposite direction mirrors the position across 95: 110 becomes 80, and the
    // percentage stays 42.
    w->Option8(0)->click(); // "Vorwärts"
    EXPECT_EQ(w->HScroll1(1)->value(), 80);
    EXPECT_EQ(w->Text5->text(), "42");
    EXPECT_EQ(w->RemoteWert2, 80);
    w->Option8(1)->click();
    // Neutral puts the slider back at 95.
    EXPECT_EQ(w->HScroll1(1)->value(), 95);
    w->Option8(2)->click(); // "Rückwärts" from neutral: one step
    // One step from 95 in this direction lands on 97, which shows as 3 percent.
    EXPECT_EQ(w->HScroll1(1)->value(), 97);
    EXPECT_EQ(w->Text5->text(), "3");
    w->Option9(0)->click(); // channel 3 from neutral to the left
    EXPECT_EQ(w->HScroll1(2)->value(), 93);
    EXPECT_EQ(w->RemoteWert3, 93);
}

struct Prozentfall {
    int richtungVorher;
    const char* getippt;
    int regler;
    const char* prozent;
    int richtung;
};

class ProzentfeldBeetle1 : public FensterBeetle1, public ::testing::WithParamInterface<Prozentfall> {};

TEST_P(ProzentfeldBeetle1, SetztReglerAufSeinerSeite)
{
    const auto f = GetParam();
    plat::setOption(w->Option6(1), true);
    // The previous direction chooses the side. From neutral (1), a positive amount goes to the
    // upper side, direction 2.
    w->Option7(f.richtungVorher)->click();
    w->Text2->setText(QString::fromUtf8(f.getippt));
    w->Text2_LostFocus();
    EXPECT_EQ(w->HScroll1(0)->value(), f.regler);
    EXPECT_EQ(w->Text2->text(), f.prozent);
    EXPECT_TRUE(w->Option7(f.richtung)->isChecked());
    EXPECT_EQ(w->RemoteWert1, f.regler);
}

// "50" puts the slider at 113 on the upper side or 77 on the lower, 18 from 95 either way. The
// text is then rewritten from the slider as 51. "250" is held at the ends, 129 or 61, and shown as
// 99. "1", "0", negative, empty or non-numeric input returns to neutral 95 with "0".
INSTANTIATE_TEST_SUITE_P(
    FahrtreglerBeetle1, ProzentfeldBeetle1,
    ::testing::Values(Prozentfall{2, "50", 113, "51", 2}, Prozentfall{1, "50", 113, "51", 2},
                      Prozentfall{0, "50", 77, "51", 0}, Prozentfall{2, "250", 129, "99", 2},
                      Prozentfall{0, "250", 61, "99", 0}, Prozentfall{2, "1", 95, "0", 1},
                      Prozentfall{2, "0", 95, "0", 1}, Prozentfall{0, "-7", 95, "0", 1},
                      Prozentfall{2, "", 95, "0", 1}, Prozentfall{2, "abc", 95, "0", 1}));

TEST_F(FensterBeetle1, FernsteuersatzAusDenKanaelen)
{
    // Local operation: the record that hands the channels back to the receiver.
    w->HScroll1(0)->setValue(129);
    // The record is built from the current channel state, and ok() must hold before frame is read.
    rec::Built b = w->Fern().Telegramm();
    ASSERT_TRUE(b.ok());
    // Both sides go through toHex(' '), so a mismatch prints readable byte groups.
    EXPECT_EQ(b.frame.toHex(' '), hexFenster("02 52 00 00 5F 5F 5F FF FF FF FF 03").toHex(' '));

    // In remote mode the record changes with the slider and the Combo6 choice.
    plat::setOption(w->Option6(1), true);
    plat::setComboText(w->Combo6, "10");
    w->HScroll1(2)->setValue(61);
    b = w->Fern().Telegramm();
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.frame.toHex(' '), hexFenster("02 52 4B 81 5F 3D FF FF FF FF FF 03").toHex(' '));

    // Byte 2 follows the Combo6 text. "7" and "2", written without the leading space, give the
    // same byte as " 2".
    const std::pair<const char*, int> codes[] = {{" 2", 0x0F}, {" 5", 0x2D}, {"10", 0x4B}, {"7", 0x0F}, {"2", 0x0F}};
    for (const auto& [text, code] : codes) {
        plat::setComboText(w->Combo6, text);
        EXPECT_EQ(w->Fern().Telegramm().frame.at(2), char(code)) << '"' << text << '"';
    }
}

// ---- Curves -----------------------------------------------------------------------

TEST_F(FensterBeetle1, KennlinienfileWirdGelesenUndGezeichnet)
{
    // A header line and then 45 values 5, 10, ..., 225, each ended by CR LF.
    QByteArray datei = "; 45 Punkte\r\n";
    for (int i = 1; i <= 45; ++i)
        datei += QByteArray::number(5 * i) + "\r\n";
    QDir().mkpath(ordner.file("Motorkennlinien"));
    ordner.write("Motorkennlinien/kurve.txt", datei);
    // Reloading makes the window find the new file while it loads, which lists it in Combo2.
    plat::Forms::unload<FahrtreglerBeetle1>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = plat::Forms::instance<FahrtreglerBeetle1>();

    EXPECT_EQ(w->Combo2->currentText(), "kurve.txt");
    // Check5 stays greyed until a curve has been loaded.
    EXPECT_FALSE(w->Check5->isEnabled());
    w->Command5->click();
    // Only 41 of the 45 values count. SollKennlinie[41] is the 41st value, 5 * 41 = 205, so the
    // array is used from index 1.
    EXPECT_EQ(w->SollAnzahl, 41);
    EXPECT_TRUE(w->KennlinieGeladen);
    EXPECT_EQ(w->SollKennlinie[41], 205);
    EXPECT_TRUE(w->Check5->isEnabled());
    // 41 points are drawn as 40 line segments.
    EXPECT_EQ(w->Picture1->segments().size(), 40);
}

// A device curve of two points or fewer is no curve the device holds: the
// picture is cleared rather than left showing the curve drawn before.
TEST_F(FensterBeetle1, GeraetekurveMitHoechstensZweiPunktenWirdGeloescht)
{
    eigeneWerte();
    w->IstAnzahl = 40;
    // Forty points 6, 12, ..., 240 at indexes 1 to 40, each marked as received.
    for (int i = 1; i <= 40; ++i) {
        w->IstKennlinie[size_t(i)] = short(6 * i);
        w->IstPunktErhalten[size_t(i)] = true;
    }
    w->SetzeKennlinie();
    // 40 points give 39 segments.
    EXPECT_EQ(w->Picture2->segments().size(), 39);
    w->IstAnzahl = 2;
    w->SetzeKennlinie();
    EXPECT_TRUE(w->Picture2->segments().isEmpty());
}

TEST_F(FensterBeetle1, AkkutypBeimVerlassenAngewandt)
{
    eigeneWerte();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Page 1 holds the battery controls.
    w->Command7_Click(1);
    // Greyed by hand so the last check can show that leaving the type box does not free it again.
    w->Option2(1)->setEnabled(false);
    w->Combo3->setFocus();
    plat::setComboText(w->Combo3, "NiCd");
    // The type is applied only when Combo3 loses focus, so focus moves to Text1(0) to trigger it.
    w->Text1(0)->setFocus();
    EXPECT_EQ(w->Akkutyp, 3);
    ASSERT_EQ(w->Combo4->count(), 4);
    // NiCd offers 8S to 11S and starts at 8S. At 1.2 V per cell, 8 × 1.2 = 9.6 V appears in
    // Label22.
    EXPECT_EQ(w->Combo4->itemText(0), "8S");
    EXPECT_EQ(w->Combo4->itemText(3), "11S");
    EXPECT_EQ(w->Combo4->currentText(), "8S");
    EXPECT_EQ(w->Label29->text(), plat::formatNumber(1.2, 1));
    EXPECT_EQ(w->Label22->text(), plat::formatNumber(9.6, 1));
    // The limits are reset for the new type, and the second limit's value also appears in its
    // tooltip.
    EXPECT_EQ(w->Text1(0)->text(), "1");
    EXPECT_EQ(w->Text1(1)->text(), plat::formatNumber(0.9));
    EXPECT_TRUE(w->Text1(1)->toolTip().startsWith("Empfohlen: "));
    EXPECT_TRUE(w->Text1(1)->toolTip().endsWith(plat::formatNumber(0.9) + "V"));
    // Leaving the type box frees no monitor option.
    EXPECT_FALSE(w->Option2(1)->isEnabled());
}

// ---- Language -----------------------------------------------------------------

using fensterpruefung::Sprachwahl;

class SpracheBeetle1 : public FensterBeetle1, public ::testing::WithParamInterface<Sprachwahl> {};

TEST_P(SpracheBeetle1, FlaggeSetztJedenTextUndDieMeldungen)
{
    const auto p = GetParam();
    // Clicks the flag for the language and checks the window title against the case.
    fensterpruefung::klickeFlagge(w, p.sprache, p.titel);
    ASSERT_NO_FATAL_FAILURE(
        fensterpruefung::jederEintrag(w, TexteBeetle1(), p.sprache, QStringLiteral("<no caption>")));
    const bool de = p.sprache == 0;
    // The window holds 24 messages in either language.
    ASSERT_EQ(w->Meldung.anzahl(), 24);
    EXPECT_EQ(w->Meldung(0), de ? "- Statusanzeige -    " : "- Status -    ");
    EXPECT_EQ(w->Meldung(11), de ? "Download Zusatzbaugruppen-konfiguration: " : "Download optional device configuration: ");
    EXPECT_EQ(w->Meldung(23), de ? "Fahrtregler hat das Kommando nicht quittiert!"
                                 : "The speedcontroller has sent no acknowledgement of the sent command!");
    // Entry 14 is empty, and 15 repeats 17.
    EXPECT_EQ(w->Meldung(14), "");
    EXPECT_EQ(w->Meldung(15), w->Meldung(17));
    EXPECT_FALSE(w->Meldung(17).isEmpty());
    // Texts the switch never changes keep their German design text.
    EXPECT_EQ(w->Command7(4)->text(), "Motorenbeschaltung / Monoblock");
    EXPECT_EQ(w->Option10(0)->text(), "keine Zusatzfunktion");
    EXPECT_EQ(w->Label32->text(), "Servo-Verfahrweg:");
    EXPECT_EQ(w->Label35->text(), "Servo-Nullpunkt:");
    // Command7(3) is switched, unlike Command7(4) above.
    EXPECT_EQ(w->Command7(3)->text(), de ? "Anzeige/Edit Zusatzfunktionen" : "RX-Receiverchannel 3");
}

INSTANTIATE_TEST_SUITE_P(FahrtreglerBeetle1, SpracheBeetle1,
                         ::testing::Values(Sprachwahl{0, "Fahrtregler Beetle 1 parametrieren"},
                                           Sprachwahl{2, "Beetleweight speed controller setup"}));

TEST_F(FensterBeetle1, UmschaltungSetztFirmwareUndStatusfensterZurueckSonstNichts)
{
    // Own settings on page 4 are set before switching, so the checks afterwards can show that no
    // switch touched them.
    eigeneWerte();
    w->Command7_Click(4);
    plat::setOption(w->Option11(2), true);
    w->Text3->setText("17");
    w->Check1->setChecked(true);
    // Switching to 2 twice also covers a switch to the language already chosen.
    for (short sprache : {short(2), short(2), short(0)})
        fensterpruefung::firmwareVergessenBeiUmschaltung(w, sprache, "ZUL-FIRMEX54", "01.02.2019");
    EXPECT_TRUE(w->Option11(2)->isChecked());
    EXPECT_EQ(w->Text3->text(), "17");
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Frame12->isHidden());
}

TEST_F(FensterBeetle1, NiederlaendischAendertNurDieSprache)
{
    // Starts in language 2 so the saved texts are that language's.
    w->SetSprache(2);
    w->Label2->setText("ZUL-FIRMEX54");
    const QString titel = w->windowTitle();
    const QString meldung = w->Meldung(4);
    const QString knopf = w->Command3->text();
    // Language 1 is stored globally but changes no text of the window, not even the firmware
    // label.
    w->SetSprache(1);
    EXPECT_EQ(Grund::Sprache, 1);
    EXPECT_EQ(w->windowTitle(), titel);
    EXPECT_EQ(w->Meldung(4), meldung);
    EXPECT_EQ(w->Command3->text(), knopf);
    EXPECT_EQ(w->Label2->text(), "ZUL-FIRMEX54");
    // A code beyond the known ones is ignored, and the global value stays 1.
    w->SetSprache(7);
    EXPECT_EQ(Grund::Sprache, 1);
}

TEST_F(FensterBeetle1, SpaeterGeladenesFensterOeffnetInDerGewaehltenSprache)
{
    // w is replaced because the helper returns a newly loaded window after choosing language 2.
    w = fensterpruefung::neuGeladenIn(w, 2);
    EXPECT_EQ(w->windowTitle(), "Beetleweight speed controller setup");
    EXPECT_EQ(w->Command1->text(), "Stop");
    EXPECT_EQ(w->Meldung(0), "- Status -    ");
}

TEST_F(FensterBeetle1, OhneSprachtexteBleibenDieEntwurfstexte)
{
    plat::Forms::unload<FahrtreglerBeetle1>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Set before loading, so the new window keeps its design texts and its messages stay empty.
    Grund::Sprache = 1;
    w = plat::Forms::instance<FahrtreglerBeetle1>();
    EXPECT_EQ(w->Command7(1)->text(), QString::fromUtf8("Akku-Spannungsüberwachung"));
    EXPECT_EQ(w->Frame3->title(), " Funktion Motorsteuerung / Servoeinstellung ");
    EXPECT_EQ(w->Meldung(0), "");
    // Switching to German afterwards replaces the design texts with German texts that differ from
    // them.
    w->SetSprache(0);
    EXPECT_EQ(w->Command7(1)->text(), QString::fromUtf8("Anzeige/Edit Spannungsüberwachung"));
    EXPECT_EQ(w->Frame3->title(), " Funktion Motorsteuerung ");
}

} // namespace
