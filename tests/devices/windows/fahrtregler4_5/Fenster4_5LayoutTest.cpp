// The 4_5 window as the user sees it: pages, the display with its mode groups
// (drive mode, LED mode, firmware level, monoblock lock), the small coupling
// handlers, the remote page's sliders and boxes, and the language switch.
#include "devices/windows/fahrtregler4_5/Fahrtregler4_5.h"
#include "devices/windows/fahrtregler4_5/Texte4_5.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"
#include "support/ScriptedDialogs.h"
#include "support/Fensterpruefung.h"
#include "support/TempFolder.h"

#include "devices/chassis/StatusWindow.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the 4_5 speed-controller window through its public handlers and checks what it shows. The
// fixture gives each test a freshly loaded window in a temporary program folder, with the shared
// Grund settings reset, and tears it down afterwards so no state leaks between tests. Helpers set
// a firmware level and leave the factory display, collect the visible page frames, and read which
// radio button of a group is selected. Parameterised suites run tables of raw values through
// SetzeAnzeige and compare the resulting options, ticks and enabled states. Other tests fill boxes
// and sliders and call their LostFocus or click handlers directly, while scripted dialogs record
// every message; gesperrt holds the monoblock-lock text those tests count.
const QString gesperrt = QString::fromUtf8(texte4_5::MonoblockGesperrt);

// Every test gets its own window: SetUp loads it after pointing the program folder at a fresh
// temporary folder, and TearDown unloads it, so values set by one test never reach the next.
class Fenster4_5 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is put in place before the window is loaded, so the window is built against
        // an empty, test-owned folder.
        ordner.useAsProgramFolder();
        // Language, model variant and password flag are globals, so they are set before instance()
        // and the window is built under these defaults.
        Grund::Sprache = 0;
        Grund::ModellVariante = 0;
        Grund::PasswortOK = false;
        w = plat::Forms::instance<Fahrtregler4_5>();
        scripted().clear(); // the port search's message about the missing INI key
    }
    void TearDown() override
    {
        plat::Forms::unload<Fahrtregler4_5>();
        // Unloading only schedules deletion; flushing the posted DeferredDelete events destroys
        // the old window here, so the next instance() call builds a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Grund::Sprache = 0;
        Grund::ModellVariante = 0;
        Grund::PasswortOK = false;
        // The edition is reset to "ZUL" and applied, because the monoblock and title tests switch
        // the program folder to another edition.
        Grund::EditionKonstante = QStringLiteral("ZUL");
        Grund::SetzeEdition();
    }

    // A device with its own values at the given firmware level.
    void werte(short stufe)
    {
        w->FirmwareStufe = stufe;
        // Clearing Auslieferzustand makes SetzeAnzeige show the device values instead of the
        // factory display; the level is set first because the same display run reads it.
        w->Auslieferzustand = false;
        w->SetzeAnzeige();
    }

    // Names of the page frames that are currently visible; page tests compare this set, so a frame
    // left visible by an earlier page shows up as an extra name.
    QSet<QString> sichtbareSeitenrahmen() const
    {
        return fensterpruefung::sichtbareRahmen({w->Frame3, w->Frame4, w->Frame5, w->Frame6, w->Frame7, w->Frame9,
                                                 w->Frame11, w->Frame12});
    }

    // Returns the array index of the only checked button, -1 when none is checked and -2 when more
    // than one is, so a test can tell "nothing selected" apart from a broken exclusive group.
    static int gewaehlt(const plat::ControlArray<QRadioButton>& g)
    {
        int n = -1;
        for (const auto& [i, o] : g.items())
            if (o->isChecked()) {
                if (n != -1)
                    return -2; // two selected
                n = i;
            }
        return n;
    }

    TempFolder ordner;
    Fahrtregler4_5* w = nullptr;
};

// ---- Pages ------------------------------------------------------------------

using fensterpruefung::Seite;

// Switches to each listed page and expects exactly the frames in its rahmen set to be visible.
class Seitenwechsel4_5 : public Fenster4_5, public ::testing::WithParamInterface<Seite> {};

TEST_P(Seitenwechsel4_5, ZeigtGenauDieRahmenDerSeite)
{
    // First goes to a different page (1, or 2 when page 1 is not a change from the target), so the
    // second call is a real switch and cannot pass just because the page was already showing.
    w->Command7_Click(GetParam().index == 2 ? 1 : 2);
    w->Command7_Click(GetParam().index);
    EXPECT_EQ(sichtbareSeitenrahmen(), GetParam().rahmen);
}

// Indices 0 to 4 each map to their own frames, and page 0 shows four frames together.
INSTANTIATE_TEST_SUITE_P(Fahrtregler4_5, Seitenwechsel4_5,
                         ::testing::Values(Seite{0, {"Frame3", "Frame4", "Frame5", "Frame7"}}, Seite{1, {"Frame6"}},
                                           Seite{2, {"Frame9"}}, Seite{3, {"Frame11"}}, Seite{4, {"Frame12"}},
                                           // Any other index shows the remote page.
                                           Seite{5, {"Frame9"}}, Seite{-1, {"Frame9"}}));

TEST_F(Fenster4_5, SeitenknoepfePerKlick)
{
    werte(4); // the monoblock button is enabled in "ZUL"
    // Shown so the mouse clicks travel through real widget events rather than direct handler
    // calls.
    w->show();
    const std::pair<int, const char*> klicks[] = {{1, "Frame6"}, {2, "Frame9"}, {3, "Frame11"}, {4, "Frame12"}};
    for (const auto& [i, rahmen] : klicks) {
        QTest::mouseClick(w->Command7(i), Qt::LeftButton);
        EXPECT_EQ(sichtbareSeitenrahmen(), QSet<QString>{rahmen}) << i;
    }
    // Going back to page 0 last checks that its four frames return together after the other pages
    // hid them.
    QTest::mouseClick(w->Command7(0), Qt::LeftButton);
    EXPECT_EQ(sichtbareSeitenrahmen(), (QSet<QString>{"Frame3", "Frame4", "Frame5", "Frame7"}));
}

TEST_F(Fenster4_5, LaedtInDerWerksanzeige)
{
    // Checks the state straight after loading, before any device values: the start page, the
    // window size given in twips, the default box values, and the controls greyed while Check2
    // keeps the factory display.
    EXPECT_EQ(sichtbareSeitenrahmen(), (QSet<QString>{"Frame3", "Frame4", "Frame5", "Frame7"}));
    EXPECT_EQ(w->size(), QSize(plat::twipsToPx(12690), plat::twipsToPx(8565)));
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(w->Text12(0)->text(), "0");
    EXPECT_EQ(w->Text12(1)->text(), "0");
    EXPECT_EQ(w->Text6->text(), "50");
    EXPECT_EQ(w->Text9->text(), "75");
    EXPECT_EQ(w->Text8->text(), "0");
    EXPECT_EQ(w->Text7->text(), "0");
    EXPECT_EQ(w->Text10->text(), "-50");
    // Each of these is expected to be greyed; the object name in the failure message tells which
    // one was not.
    for (QWidget* c : std::initializer_list<QWidget*>{w->Option1(0), w->Option1(5), w->Option3(1), w->Check1,
                                                      w->Check6, w->Text3, w->Combo3, w->Option2(3),
                                                      w->Check3(0), w->Option11(0), w->Command7(4), w->Text10,
                                                      w->Check5, w->Command4, w->Command3, w->Command10})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w->Option2(4)->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    // The monoblock page button is greyed here but still visible.
    EXPECT_TRUE(w->Command7(4)->isVisibleTo(w));
    EXPECT_EQ(gewaehlt(w->Option1), -1); // no drive mode before the value display
    EXPECT_TRUE(w->Label38->isHidden());
    EXPECT_EQ(w->Combo3->currentText(), "LiPo");
    EXPECT_EQ(w->Combo3->count(), 4);
    EXPECT_EQ(w->Combo4->currentText(), "3S");
    EXPECT_EQ(w->Combo5(0)->currentText(), "50%");
    EXPECT_EQ(w->Combo5(1)->currentText(), " 0%");
    EXPECT_EQ(w->Combo6->currentText(), " 2");
    EXPECT_FLOAT_EQ(w->VoltProStufe, 0.12854f);
    // Loading must not bring up the lock message.
    EXPECT_TRUE(scripted().texts().filter(gesperrt).isEmpty());
}

// ---- Drive modes ------------------------------------------------------------

struct Fahrmodus {
    // Raw steering mode written to the window before the display runs; the table shows both 8 and
    // 5 selecting Option1(5).
    short steuerungsart;
    bool kreuzmischerAktiv;
    int option;       // selected Option1
    bool check6;      // enabled
    bool check7;      // enabled (level 4)
    bool empfaenger;  // Frame8 enabled
    bool check8;      // enabled
    bool mischer;     // mixer boxes enabled
};

// Lets gtest print a failing row by its steering mode instead of as raw bytes.
void PrintTo(const Fahrmodus& f, std::ostream* os) { *os << "Steuerungsart " << f.steuerungsart; }

class Fahrmodi4_5 : public Fenster4_5, public ::testing::WithParamInterface<Fahrmodus> {};

TEST_P(Fahrmodi4_5, WaehltOptionUndGibtFrei)
{
    const Fahrmodus f = GetParam();
    // Mode and mixer flag are set before werte, so the single display run at level 4 picks them
    // up.
    w->Steuerungsart = f.steuerungsart;
    w->KreuzmischerAktiv = f.kreuzmischerAktiv;
    werte(4);
    EXPECT_EQ(gewaehlt(w->Option1), f.option);
    EXPECT_EQ(w->Check6->isEnabled(), f.check6);
    EXPECT_EQ(w->Check7->isEnabled(), f.check7);
    EXPECT_EQ(w->Frame8->isEnabled(), f.empfaenger);
    EXPECT_EQ(w->Check8->isEnabled(), f.check8);
    // Check8 is expected ticked exactly when the cross mixer is off.
    EXPECT_EQ(w->Check8->isChecked(), !f.kreuzmischerAktiv);
    for (QWidget* c : {static_cast<QWidget*>(w->Text8), static_cast<QWidget*>(w->Text9),
                       static_cast<QWidget*>(w->Text10), static_cast<QWidget*>(w->Text7)})
        EXPECT_EQ(c->isEnabled(), f.mischer) << c->objectName().toStdString();
}

// Example row {8, true, 5, ...}: mode 8 with the mixer on selects Option1(5), greys Check6,
// enables Check7, Frame8 and Check8, and, because the mixer is on, the four mixer boxes; the same
// mode with the mixer off leaves those boxes greyed.
INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_5, Fahrmodi4_5,
    ::testing::Values(Fahrmodus{0, false, 0, false, false, false, false, false},
                      Fahrmodus{1, false, 1, true, true, true, false, false},
                      Fahrmodus{4, true, 4, true, true, true, false, false},
                      Fahrmodus{8, true, 5, false, true, true, true, true},
                      Fahrmodus{8, false, 5, false, true, true, true, false},
                      Fahrmodus{5, true, 5, false, true, true, true, true},
                      // Low bits 6 and 7 have no option: tank steering is shown.
                      Fahrmodus{6, false, 0, false, false, false, false, false}));

TEST_F(Fenster4_5, KreuzknueppelKlickFuehrtCheck6NachDemGespeichertenWert)
{
    // With AussenradBeschleunigen false, a tick set by hand in Check6 is not kept once the
    // steering option changes.
    w->AussenradBeschleunigen = false;
    w->Steuerungsart = 1;
    werte(4);
    w->Check6->setChecked(true);
    plat::setOption(w->Option1(2), true);
    EXPECT_EQ(w->Steuerungsart, 2); // the tick is not kept: bit 0x80 was clear
    EXPECT_FALSE(w->Check6->isChecked());
    EXPECT_TRUE(w->Check6->isEnabled());

    // Even with AussenradBeschleunigen true, Option1(5) stores mode 8, and for that mode Check6 is
    // both greyed and cleared.
    w->AussenradBeschleunigen = true;
    plat::setOption(w->Option1(5), true);
    EXPECT_EQ(w->Steuerungsart, 8);
    EXPECT_FALSE(w->Check6->isEnabled());
    EXPECT_FALSE(w->Check6->isChecked());
}

TEST_F(Fenster4_5, Check2UndCheck8SchaltenAnzeigeUm)
{
    w->Steuerungsart = 8;
    w->FirmwareStufe = 4;
    // Unticking Check2 alone must leave the factory state and run the value display, which selects
    // Option1(5) for mode 8 without werte being called.
    w->Check2->setChecked(false);
    EXPECT_FALSE(w->Auslieferzustand);
    EXPECT_TRUE(w->Option1(5)->isChecked());
    EXPECT_TRUE(w->Check8->isChecked());
    EXPECT_FALSE(w->Text8->isEnabled());
    // Unticking Check8 turns the cross mixer on and frees its boxes at once.
    w->Check8->setChecked(false);
    EXPECT_TRUE(w->KreuzmischerAktiv);
    EXPECT_TRUE(w->Text8->isEnabled());
    // Ticking Check2 again returns to the factory display, which greys the mode option and the
    // mixer boxes.
    w->Check2->setChecked(true);
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_FALSE(w->Option1(5)->isEnabled());
    EXPECT_FALSE(w->Text8->isEnabled());
}

TEST_F(Fenster4_5, WertanzeigeSchreibtWerte)
{
    w->Motorfrequenz = 7;
    w->StotterPulse = 12;
    w->StotterPulsdauer = 4;
    w->Anfahrrampe = 255;
    w->Bremsrampe = 40;
    w->FunktionZusatzkanal = 5;
    w->EmpfaengerFutaba = true;
    w->LinksRechtsVertauscht = true;
    w->Akkutyp = 0;
    w->Zellenzahl = 1;
    w->Warngrenze1 = 3.4f;
    w->KreuzInnenStand = 255;
    w->KreuzKurve = 4;
    // All values are set first and then one display run happens at level 2; the checks below read
    // both the boxes and the variables that run may correct.
    werte(2);
    EXPECT_EQ(gewaehlt(w->Option3), 2); // above 1: 4 kHz
    EXPECT_EQ(w->Text3->text(), "12");
    EXPECT_EQ(w->Text4->text(), "4");
    // An Anfahrrampe of 255 does not survive the display run: it is expected back as 0 and shown
    // as "0".
    EXPECT_EQ(w->Anfahrrampe, 0);
    EXPECT_EQ(w->Text12(0)->text(), "0");
    EXPECT_EQ(w->Text12(1)->text(), "40");
    // At level 2 the brake-ramp box shows its value but stays greyed.
    EXPECT_FALSE(w->Text12(1)->isEnabled());
    EXPECT_EQ(gewaehlt(w->Option10), 2);
    EXPECT_EQ(gewaehlt(w->Option5), 1);
    EXPECT_TRUE(w->Check1->isChecked());
    // Akkutyp 0 is expected to leave the type box empty, while the cell count still shows as "1S".
    EXPECT_EQ(w->Combo3->currentText(), "");
    EXPECT_EQ(w->Combo4->currentText(), "1S");
    EXPECT_FALSE(w->Option2(1)->isEnabled());
    EXPECT_TRUE(w->Option2(0)->isEnabled());
    EXPECT_EQ(w->Text1(0)->text(), plat::formatNumber(3.4, 1));
    // KreuzInnenStand 255 is expected to show as -100, the same clamped value the Text10 handler
    // below produces for -120.
    EXPECT_EQ(w->Text10->text(), "-100");
    EXPECT_EQ(w->Text7->text(), "4");
}

// ---- LED modes --------------------------------------------------------------

struct Ledfall {
    // Raw LED mode and firmware level go in; the remaining fields are the expected Option2 index,
    // the four flag ticks and whether the Check10 pair is enabled.
    short ledModus;
    short stufe;
    int option;
    bool check3_0, check3_1, check10_0, check10_1, check10Frei;
};

void PrintTo(const Ledfall& f, std::ostream* os) { *os << "LedModus " << f.ledModus << " level " << f.stufe; }

class Ledmodi4_5 : public Fenster4_5, public ::testing::WithParamInterface<Ledfall> {};

TEST_P(Ledmodi4_5, ZeigtModusUndFlaggen)
{
    const Ledfall f = GetParam();
    // Battery type and cell count are fixed, so only the LED mode differs between rows.
    w->Akkutyp = 1;
    w->Zellenzahl = 3;
    w->LedModus = f.ledModus;
    werte(f.stufe);
    EXPECT_EQ(gewaehlt(w->Option2), f.option);
    EXPECT_EQ(w->Check3(0)->isChecked(), f.check3_0);
    EXPECT_EQ(w->Check3(1)->isChecked(), f.check3_1);
    EXPECT_EQ(w->Check10(0)->isChecked(), f.check10_0);
    EXPECT_EQ(w->Check10(1)->isChecked(), f.check10_1);
    EXPECT_EQ(w->Check10(0)->isEnabled(), f.check10Frei);
    EXPECT_EQ(w->Check10(1)->isEnabled(), f.check10Frei);
}

// Example: 0x14 at level 4 selects Option2(4), ticks Check10(0) only and enables the Check10 pair.
INSTANTIATE_TEST_SUITE_P(Fahrtregler4_5, Ledmodi4_5,
                         ::testing::Values(Ledfall{0x52, 4, 2, true, false, false, false, false},
                                           Ledfall{0x14, 4, 4, false, false, true, false, true},
                                           Ledfall{0xB1, 4, 1, false, true, true, true, true},
                                           Ledfall{0x61, 4, 1, true, false, false, true, true},
                                           // Below level 4 the flags are greyed, but still shown.
                                           Ledfall{0x30, 3, 0, false, false, true, true, false}));

TEST_F(Fenster4_5, LedModusOhneOptionWaehltKeineZeigtAberDieAkkuwerte)
{
    werte(4);
    // The boxes are first set to other values, so the checks below prove that the display
    // overwrote them from the variables.
    plat::setComboText(w->Combo3, "NiCd");
    plat::setOption(w->Option2(3), true);
    w->Akkutyp = 1;
    w->Zellenzahl = 4;
    w->Warngrenze1 = 3.3f;
    // This mode value matches no Option2 button, so the group is expected to end with nothing
    // selected.
    w->LedModus = 6 + 0x40 + 0x10;
    w->SetzeAnzeige();
    EXPECT_EQ(gewaehlt(w->Option2), -1);
    EXPECT_EQ(w->LedModus, 6 + 0x40 + 0x10); // kept as received
    EXPECT_EQ(w->Combo3->currentText(), "LiPo");
    EXPECT_EQ(w->Combo4->currentText(), "4S");
    EXPECT_EQ(w->Text1(0)->text(), plat::formatNumber(3.3, 1));
    EXPECT_TRUE(w->Check3(0)->isChecked());
    EXPECT_FALSE(w->Check10(0)->isChecked());
    EXPECT_FALSE(w->Check10(0)->isEnabled());
}

TEST_F(Fenster4_5, LedOptionSchaltetBremsanzeige)
{
    werte(4);
    // Check10(0) is ticked first, so the test can see Option2(2) clear it and not just grey it.
    w->Check10(0)->setChecked(true);
    plat::setOption(w->Option2(2), true);
    EXPECT_FALSE(w->Check10(0)->isChecked());
    EXPECT_FALSE(w->Check10(0)->isEnabled());
    EXPECT_FALSE(w->Check10(1)->isEnabled());
    // Option2(4) frees the brake flags again but does not restore the tick that was cleared.
    plat::setOption(w->Option2(4), true);
    EXPECT_TRUE(w->Check10(0)->isEnabled());
    EXPECT_FALSE(w->Check10(0)->isChecked());
}

TEST_F(Fenster4_5, LeistungsreduzierungFuelltLeeresFeld)
{
    werte(4);
    // Each Combo5 box is emptied and its Check3 toggled. An empty box is refilled with its
    // default, 50% for 0 and " 0%" for 1, while a value such as 25% is kept when toggled again.
    for (int i : {0, 1}) {
        plat::setComboText(w->Combo5(i), "");
        w->Check3(i)->setChecked(!w->Check3(i)->isChecked());
        EXPECT_EQ(w->Combo5(i)->currentText(), i == 0 ? "50%" : " 0%");
        plat::setComboText(w->Combo5(i), "25%");
        w->Check3(i)->setChecked(!w->Check3(i)->isChecked());
        EXPECT_EQ(w->Combo5(i)->currentText(), "25%");
    }
}

// ---- Monoblock lock -----------------------------------------------------------

struct Zugang {
    // Edition, model variant, password flag, firmware level and stored monoblock mode go in; the
    // rest is the expected state of the monoblock button and options, the selected option, the
    // warning label and the lock messages per display run.
    const char* edition;
    short modell;
    bool passwort;
    short stufe;
    short monoblock;
    bool knopfSichtbar, knopfFrei, optionenFrei;
    int option;
    bool warnung;
    int meldungen; // lock messages of one display run
};

void PrintTo(const Zugang& z, std::ostream* os)
{
    *os << z.edition << " model " << z.modell << (z.passwort ? " password" : "") << " level " << z.stufe
        << " mode " << z.monoblock;
}

class Monoblock4_5 : public Fenster4_5, public ::testing::WithParamInterface<Zugang> {};

TEST_P(Monoblock4_5, ZugangNachEditionModellPasswortUndStufe)
{
    const Zugang z = GetParam();
    // The window is reloaded after edition, model and password are set, so it is built under them
    // rather than under the fixture's defaults.
    plat::Forms::unload<Fahrtregler4_5>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ordner.useAsProgramFolder(QString::fromLatin1(z.edition));
    Grund::ModellVariante = z.modell;
    Grund::PasswortOK = z.passwort;
    w = plat::Forms::instance<Fahrtregler4_5>();
    // Settle the value display at level 1 (nothing locked there), with the
    // panel's options enabled as a level below 3 leaves them.
    for (const auto& [i, o] : w->Option11.items())
        o->setEnabled(true);
    w->Steuerungsart = 1;
    werte(1);
    // The level-1 display may itself bring up messages; clearing afterwards leaves only the run
    // under test counted.
    scripted().clear();

    w->Monoblockmodus = z.monoblock;
    w->FirmwareStufe = z.stufe;
    // Mode and level change together, and one SetzeAnzeige applies them, so each row is exactly
    // one display run.
    w->SetzeAnzeige();

    EXPECT_EQ(w->Command7(4)->isVisibleTo(w), z.knopfSichtbar);
    EXPECT_EQ(w->Command7(4)->isEnabled(), z.knopfFrei);
    EXPECT_EQ(w->Option11(2)->isEnabled(), z.optionenFrei);
    EXPECT_EQ(gewaehlt(w->Option11), z.option);
    EXPECT_EQ(!w->Label38->isHidden(), z.warnung);
    EXPECT_EQ(scripted().texts().count(gesperrt), z.meldungen);
    // A drive-mode click runs the display once more.
    plat::setOption(w->Option1(2), true);
    // Only lock messages may appear: a second run doubles their count and adds nothing else, so a
    // locked row with one message per run ends with two.
    EXPECT_EQ(scripted().texts().count(gesperrt), 2 * z.meldungen);
    EXPECT_EQ(scripted().texts().size(), 2 * z.meldungen);
    EXPECT_EQ(w->Monoblockmodus, z.monoblock); // the lock never changes the variable
}

// Example row {"Tavren", 1, false, 3, 2, ...}: without the password the button shows but is
// greyed, the options are greyed yet still select Option11(2), the warning shows, and each display
// run brings up one lock message. No "ZUL" row brings up a message.
INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_5, Monoblock4_5,
    ::testing::Values(
        Zugang{"ZUL", 0, false, 3, 2, true, true, true, 2, true, 0},
        Zugang{"ZUL", 1, false, 4, 0, true, true, true, 0, false, 0},
        Zugang{"ZUL", 0, false, 2, 2, true, false, true, 0, false, 0},
        Zugang{"Tavren", 1, true, 4, 1, true, true, true, 1, true, 0},
        // Locked: options greyed but showing the mode, the message once per run.
        Zugang{"Tavren", 1, false, 3, 2, true, false, false, 2, true, 1},
        Zugang{"Tavren", 1, false, 4, 0, true, false, false, 0, false, 1},
        Zugang{"Tavren", 0, true, 4, 1, false, false, false, 1, true, 1},
        Zugang{"Tavren", 0, false, 2, 1, false, false, true, 0, false, 0}));

TEST_F(Fenster4_5, MonoblockOptionZeigtWarnung)
{
    // Option11(1) shows the warning label and Option11(0) hides it again, leaving Monoblockmodus
    // at 0.
    werte(4);
    plat::setOption(w->Option11(1), true);
    EXPECT_FALSE(w->Label38->isHidden());
    plat::setOption(w->Option11(0), true);
    EXPECT_TRUE(w->Label38->isHidden());
    EXPECT_EQ(w->Monoblockmodus, 0);
}

// ---- Cross mixer box ----------------------------------------------------------

TEST_F(Fenster4_5, InnenradBeimVerlassen)
{
    const struct {
        const char* eingabe;
        const char* text10;
        const char* text6;
    } faelle[] = {{"-120", "-100", "100"}, {"50", "-50", "50"}, {"-3", "-10", "10"},
                  {"--40", "-40", "40"},   {"abc", "abc", "77"}};
    // Each input goes into Text10 while Text6 holds 77. Leaving the box is expected to make the
    // value negative, keep its size between 10 and 100 and copy that size into Text6, so "-3"
    // becomes -10 and 10. Non-numeric input stays as typed and Text6 keeps 77.
    for (const auto& f : faelle) {
        w->Text6->setText("77");
        w->Text10->setText(f.eingabe);
        w->Text10_LostFocus();
        EXPECT_EQ(w->Text10->text(), f.text10) << f.eingabe;
        EXPECT_EQ(w->Text6->text(), f.text6) << f.eingabe;
    }
}

// ---- Battery page -------------------------------------------------------------

TEST_F(Fenster4_5, AkkutypUndZellenzahl)
{
    plat::setComboText(w->Combo3, "LiPo");
    plat::setComboText(w->Combo4, "4S");
    // Leaving the type box with LiPo and 4S stores 4 cells.
    w->Combo3_LostFocus();
    EXPECT_EQ(w->Zellenzahl, 4);

    // Switching to NiCd refills the cell list with 11 entries starting at 10S and selects that
    // entry; Label22 is expected as 10 × 1.2 = 12.0, the cell count times the value in Label29.
    plat::setComboText(w->Combo3, "NiCd");
    w->Combo3_LostFocus();
    EXPECT_EQ(w->Combo4->count(), 11);
    EXPECT_EQ(w->Combo4->itemText(0), "10S");
    EXPECT_EQ(w->Combo4->currentText(), "10S");
    EXPECT_EQ(w->Zellenzahl, 10);
    EXPECT_EQ(w->Label29->text(), plat::formatNumber(1.2, 1));
    EXPECT_EQ(w->Label22->text(), plat::formatNumber(12.0, 1));
    EXPECT_EQ(w->Text1(0)->text(), "1");
    EXPECT_EQ(w->Text1(1)->text(), plat::formatNumber(0.9));
    EXPECT_EQ(w->Text1(1)->toolTip(), "Empfohlen: " + plat::formatNumber(0.9) + "V");

    // The upload's path: the boxes from the variables, the count clamped.
    w->Akkutyp = 1;
    w->Zellenzahl = 8;
    // UeberfuehreAkkudaten copies the variables into the boxes as they are (8S), and
    // SelektAkkuspannungen then limits LiPo to 6S and writes that back to Zellenzahl.
    w->UeberfuehreAkkudaten();
    EXPECT_EQ(w->Combo3->currentText(), "LiPo");
    EXPECT_EQ(w->Combo4->currentText(), "8S");
    w->SelektAkkuspannungen();
    EXPECT_EQ(w->Combo4->currentText(), "6S");
    EXPECT_EQ(w->Zellenzahl, 6);

    // Input that matches no list entry: "12" is expected to store 1 and an empty box 0, with the
    // voltage label then showing 0.0.
    plat::setComboText(w->Combo4, "12");
    w->Combo4_LostFocus();
    EXPECT_EQ(w->Zellenzahl, 1);
    plat::setComboText(w->Combo4, "");
    w->Combo4_LostFocus();
    EXPECT_EQ(w->Zellenzahl, 0);
    EXPECT_EQ(w->Label22->text(), plat::formatNumber(0.0, 1));
}

TEST_F(Fenster4_5, AkkutypVerlassenGibtKeineLedOptionFrei)
{
    // The factory display greys Option2(1..3); leaving the type box changes nothing.
    plat::setComboText(w->Combo3, "LiFePO4");
    w->Combo3_LostFocus();
    EXPECT_FALSE(w->Option2(1)->isEnabled());
    // The type is still stored even though no LED option is freed: LiFePO4 becomes type 2.
    EXPECT_EQ(w->Akkutyp, 2);
}

// ---- Remote page ----------------------------------------------------------------

TEST_F(Fenster4_5, RemoteBetriebGibtKanaeleFrei)
{
    // Until remote operation is chosen, the channel frame and Combo6 are greyed.
    EXPECT_FALSE(w->Frame10(0)->isEnabled());
    EXPECT_FALSE(w->Combo6->isEnabled());
    plat::setOption(w->Option6(1), true);
    EXPECT_TRUE(w->RemoteBetrieb);
    for (QWidget* c : std::initializer_list<QWidget*>{w->Frame10(2), w->Option9(0), w->Text11, w->Label33,
                                                      w->Label34, w->Combo6})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    // Back on Option6(0), Text2 is expected greyed, while Option6(1) stays available to switch
    // back.
    plat::setOption(w->Option6(0), true);
    EXPECT_FALSE(w->Text2->isEnabled());
    EXPECT_TRUE(w->Option6(1)->isEnabled());
}

// Slider position to set; the other fields give the value expected in both slider and RemoteWert2,
// the percentage text and the selected Option8 index.
struct Regler {
    int position;
    int wert;     // slider and value afterwards
    const char* prozent;
    int knopf;
};

TEST_F(Fenster4_5, ReglerSetztProzentUndRichtung)
{
    // Moving into the neutral band from a side selects the neutral button,
    // which puts the slider to 95.
    const Regler faelle[] = {{97, 97, "3", 2},    {129, 129, "99", 2}, {94, 95, "0", 1}, {61, 61, "99", 0},
                             {113, 113, "51", 2}, {77, 77, "51", 0},   {96, 95, "0", 1}};
    // Positions equally far from 95 give equal percentages on both sides: 113 and 77 both give 51,
    // and 129 and 61 both give 99. 94 and 96 fall in the neutral band and snap to 95 with 0%.
    // Option8(2) marks above neutral, 0 below and 1 neutral.
    for (const Regler& f : faelle) {
        w->HScroll1(1)->setValue(f.position);
        EXPECT_EQ(w->HScroll1(1)->value(), f.wert) << f.position;
        EXPECT_EQ(w->RemoteWert2, f.wert) << f.position;
        EXPECT_EQ(w->Text5->text(), f.prozent) << f.position;
        EXPECT_EQ(gewaehlt(w->Option8), f.knopf) << f.position;
    }
}

TEST_F(Fenster4_5, RichtungsknopfSpiegeltRegler)
{
    const struct {
        int von, knopf, nach;
    } faelle[] = {{113, 0, 77}, {95, 2, 97}, {61, 2, 129}, {95, 0, 93}, {113, 1, 95}};
    // With the slider set, choosing a direction button mirrors the position about 95 when the side
    // changes (113 to 77 is 190 − 113). From the centre it moves to 97 or 93, and the neutral
    // button returns it to 95.
    for (const auto& f : faelle) {
        w->HScroll1(0)->setValue(f.von);
        plat::setOption(w->Option7(f.knopf), true);
        EXPECT_EQ(w->HScroll1(0)->value(), f.nach) << f.von << " -> " << f.knopf;
        EXPECT_EQ(w->RemoteWert1, f.nach);
    }
}

TEST_F(Fenster4_5, ProzentfeldSetztRegler)
{
    const struct {
        int start;
        const char* eingabe;
        int regler;
        const char* text;
    } faelle[] = {{95, "1", 95, "0"},   {95, "2", 97, "3"},   {95, "7", 98, "6"},   {95, "150", 129, "99"},
                  {95, "0", 95, "0"},   {95, "-5", 95, "0"},  {95, "", 95, "0"},    {95, "abc", 95, "0"},
                  {70, "50", 77, "51"}, {120, "10", 100, "12"}};
    // Typed percentages go onto the slider on the side where it already stands, and the text is
    // rewritten from the new position. From 95, "2" gives 97 shown as 3 and "150" the end at 129
    // shown as 99. From 70, "50" gives 77, and from 120, "10" gives 100. Zero, negative, empty or
    // non-numeric input returns to 95 and 0.
    for (const auto& f : faelle) {
        w->HScroll1(2)->setValue(f.start);
        w->Text11->setText(f.eingabe);
        w->Text11_LostFocus();
        EXPECT_EQ(w->HScroll1(2)->value(), f.regler) << f.eingabe;
        EXPECT_EQ(w->RemoteWert3, f.regler) << f.eingabe;
        EXPECT_EQ(w->Text11->text(), f.text) << f.eingabe;
    }
}

// ---- Curve file and help ----------------------------------------------------------

TEST_F(Fenster4_5, KennlinienfileLesenUndZeichnen)
{
    const struct {
        const char* datei;
        int werte;
        short anzahl;
        bool geladen;
    } faelle[] = {{"k40.txt", 40, 40, true}, {"k39.txt", 39, 39, false}, {"k50.txt", 50, 41, true}};
    QDir().mkpath(ordner.file("Motorkennlinien"));
    for (const auto& f : faelle) {
        // Each curve file has a comment line, a quoted first value, a blank line, 256 and then
        // multiples of 5, so the files differ only in how many values they hold.
        QByteArray inhalt = "; Kommentar\r\n\"7\"\r\n\r\n256\r\n";
        for (int i = 2; i <= f.werte; ++i)
            inhalt += QByteArray::number(i * 5) + "\r\n";
        ordner.write(QStringLiteral("Motorkennlinien/") + f.datei, inhalt);
    }
    // The window is reloaded so Combo2 lists the three new files; Check5 stays greyed until a
    // curve is read.
    plat::Forms::unload<Fahrtregler4_5>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = plat::Forms::instance<Fahrtregler4_5>();
    scripted().clear();
    EXPECT_EQ(w->Combo2->count(), 3);
    EXPECT_FALSE(w->Check5->isEnabled());
    // Each file is read and drawn as SollAnzahl − 1 line segments: 40 values load, 39 are read but
    // not accepted, and 50 are cut to 41 yet accepted. The first value is read as 7 every time.
    for (const auto& f : faelle) {
        plat::setComboText(w->Combo2, f.datei);
        w->Command5_Click();
        EXPECT_EQ(w->SollAnzahl, f.anzahl) << f.datei;
        EXPECT_EQ(w->KennlinieGeladen, f.geladen) << f.datei;
        EXPECT_EQ(w->SollKennlinie[1], 7);
        EXPECT_EQ(w->Picture1->segments().size(), f.anzahl - 1) << f.datei;
        EXPECT_TRUE(w->Check5->isEnabled());
    }
    // An empty file name clears the curve and its picture and brings up message 22 as the only
    // message of the test.
    plat::setComboText(w->Combo2, "");
    w->Command5_Click();
    EXPECT_EQ(w->SollAnzahl, 0);
    EXPECT_FALSE(w->KennlinieGeladen);
    EXPECT_TRUE(w->Picture1->segments().isEmpty());
    EXPECT_EQ(scripted().texts(), QStringList{w->Meldung(22)});
}

TEST_F(Fenster4_5, GeraetekennlinieMitVerlorenemPunktUndNeuZeichnen)
{
    // The device curve holds 40 points with point 17 marked lost and a count of 39, so the picture
    // must leave out the segments that touch the lost point.
    for (int i = 1; i <= 40; ++i) {
        w->IstKennlinie[size_t(i)] = short(i * 6);
        w->IstPunktErhalten[size_t(i)] = i != 17;
    }
    w->IstAnzahl = 39;
    werte(4);
    EXPECT_EQ(w->Picture2->segments().size(), 37); // no segment to or from point 17
    // A count of 2 is expected to draw nothing at all.
    w->IstAnzahl = 2;
    w->SetzeAnzeige();
    EXPECT_TRUE(w->Picture2->segments().isEmpty());
}

TEST_F(Fenster4_5, HilfeOhneBrowserZeigtNurDieUeberschrift)
{
    // The heading label is given other text first; with no browser, the click only brings back the
    // status heading.
    w->Label7->setText(" alt");
    w->Label51_Click();
    EXPECT_EQ(scripted().texts().size(), 1); // the support file's own message
    EXPECT_EQ(w->Label7->text().trimmed(), QStringLiteral("- Statusanzeige -"));
}

// ---- Languages --------------------------------------------------------------------

using fensterpruefung::Sprachwahl;

class Sprache4_5 : public Fenster4_5, public ::testing::WithParamInterface<Sprachwahl> {};

TEST_P(Sprache4_5, FlaggeSetztJedenTextUndBehaeltWerte)
{
    const Sprachwahl p = GetParam();
    // A value, an LED selection, page 1 and two labels with runtime content are set before the
    // flag click, so the checks can show that switching the language keeps them.
    werte(4);
    w->Text3->setText("17");
    plat::setOption(w->Option2(3), true);
    w->Command7_Click(1);
    w->Label2->setText("ZUL-FIRMEX52");
    w->Label7->setText(" - Statusanzeige -    Motoren:    0x02 ");
    fensterpruefung::klickeFlagge(w, p.sprache, p.titel);
    ASSERT_NO_FATAL_FAILURE(fensterpruefung::jederEintrag(w, Texte4_5(), p.sprache));
    // The message table must have 24 entries, each equal to the translation for the chosen
    // language; 11 and 14 are empty and 15 repeats 17.
    ASSERT_EQ(w->Meldung.anzahl(), 24);
    for (const sprache::Meldungseintrag& m : Texte4_5().meldungen)
        EXPECT_EQ(w->Meldung(m.index), QString::fromUtf8(m.text[p.sprache])) << m.index;
    EXPECT_EQ(w->Meldung(11), "");
    EXPECT_EQ(w->Meldung(14), "");
    EXPECT_EQ(w->Meldung(15), w->Meldung(17));
    // Texts no language sets.
    EXPECT_EQ(w->Option2(4)->text(), QString::fromUtf8(texte4_5::LedKanal3));
    EXPECT_EQ(w->Check7->toolTip(), QString::fromUtf8(texte4_5::TippDrehen));
    EXPECT_EQ(w->Text7->toolTip(), QString::fromUtf8(texte4_5::TippKreuzIndex));
    EXPECT_EQ(w->Frame14->title(), " DOC ");
    EXPECT_EQ(w->Label51->text(), "?");
    // Values, selections and the page stay.
    EXPECT_EQ(w->Text3->text(), "17");
    EXPECT_EQ(gewaehlt(w->Option2), 3);
    EXPECT_EQ(sichtbareSeitenrahmen(), QSet<QString>{"Frame6"});
}

// Languages 0 and 2, each with the window title the flag click expects.
INSTANTIATE_TEST_SUITE_P(Fahrtregler4_5, Sprache4_5,
                         ::testing::Values(Sprachwahl{0, "Fahrtregler4_5"}, Sprachwahl{2, "Speedcontroller4_5"}));

struct Modelltitel {
    // Edition and model variant go in with a language; the expected window title and a phrase that
    // Label1 must contain come out.
    const char* edition;
    short modell;
    short sprache;
    const char* titel;
    const char* version; // in Label1
};

class Titel4_5 : public Fenster4_5, public ::testing::WithParamInterface<Modelltitel> {};

TEST_P(Titel4_5, TitelUndBeschreibungNachEditionUndModell)
{
    const Modelltitel t = GetParam();
    ordner.useAsProgramFolder(QString::fromLatin1(t.edition));
    Grund::ModellVariante = t.modell;
    // SetSprache is expected to rebuild title and description from the current edition and model
    // without the window being reloaded.
    w->SetSprache(t.sprache);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(t.titel));
    EXPECT_TRUE(w->Label1->text().contains(QString::fromUtf8(t.version))) << w->Label1->text().toStdString();
}

// Only in language 0 does the Tavren title name the model, Maxi1.1 for 0 and Mega1.1 for 1;
// language 2 and the "ZUL" edition give the plain 4_5 title.
INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_5, Titel4_5,
    ::testing::Values(Modelltitel{"Tavren", 0, 0, "Fahrtregler Tavren Maxi1.1",
                                  "der Tavren-Fahrtregler in der Version Maxi1.1 mit"},
                      Modelltitel{"Tavren", 1, 0, "Fahrtregler Tavren Mega1.1",
                                  "der Tavren-Fahrtregler in der Version Mega1.1 mit"},
                      Modelltitel{"Tavren", 1, 2, "Speedcontroller4_5", "drive version 4_5."},
                      Modelltitel{"ZUL", 1, 0, "Fahrtregler4_5", "der Fahrtregler in der Version 4_5 mit"}));

TEST_F(Fenster4_5, UnbekannteSpracheAendertNichts)
{
    // After the switch to language 2, the codes 3 and -1 must leave Grund::Sprache, the title and
    // the button texts as they were.
    w->SetSprache(2);
    for (short code : {short(3), short(-1)}) {
        w->SetSprache(code);
        EXPECT_EQ(Grund::Sprache, 2);
        EXPECT_EQ(w->windowTitle(), "Speedcontroller4_5");
        EXPECT_EQ(w->Command1->text(), "Stop");
    }
}

TEST_F(Fenster4_5, SpaeterGeladenesFensterOeffnetInDerGewaehltenSprache)
{
    // The window neuGeladenIn returns must open in language 2: title, status label and message 0
    // all in that language.
    Fahrtregler4_5* neu = fensterpruefung::neuGeladenIn(w, 2);
    EXPECT_EQ(neu->windowTitle(), "Speedcontroller4_5");
    EXPECT_EQ(neu->Label7->text(), "- Status -");
    EXPECT_EQ(neu->Meldung(0), "- Status -    ");
}

} // namespace
