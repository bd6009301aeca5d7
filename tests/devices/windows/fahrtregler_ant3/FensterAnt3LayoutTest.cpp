// The antweight controller 3 window as the user sees it: where its fixed
// controls and page frames lie, what loading leaves, the pages, the weapon
// modes across three frames, the small coupling handlers, the display of the
// variables, the remote page's controls and the language switch.
#include "devices/windows/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "devices/windows/fahrtregler_ant3/TexteAnt3.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"
#include "support/Fensterpruefung.h"
#include "support/TempFolder.h"

#include "devices/chassis/StatusWindow.h"
#include <QAbstractButton>
#include <QMap>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

namespace {

// Each test gets a temporary program folder, language 0, cleared window variables and a newly
// created window. Window variables outlive an unload, so without the reset one test's values would
// leak into the next.
class FensterAnt3 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        // Language 0 gives the German texts (see the language tests). TearDown resets it again, so
        // a flag click does not carry over into later tests.
        Grund::Sprache = 0;
        Geraetefenster::VergissFenstervariablen();
        w = plat::Forms::instance<FahrtreglerAnt3>();
    }
    void TearDown() override
    {
        // Unload alone only posts the deletion. Flushing DeferredDelete makes sure the next
        // instance() really builds a new window.
        plat::Forms::unload<FahrtreglerAnt3>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Grund::Sprache = 0;
    }

    // The window with a device's own values shown (not the factory state).
    void mitWerten()
    {
        // Leaving the factory state matters because in that state the parameter options and the
        // battery type combo stay greyed. SetzeAnzeige then redraws the controls from the
        // variables.
        w->Auslieferzustand = false;
        w->SetzeAnzeige();
    }

    // The eleven page frames that share the page area; returns the names of those currently
    // visible.
    QSet<QString> sichtbareSeitenrahmen() const
    {
        return fensterpruefung::sichtbareRahmen({w->Frame3, w->Frame4, w->Frame5, w->Frame6, w->Frame7, w->Frame9,
                                                 w->Frame11, w->Frame12, w->Frame13, w->Frame15, w->Frame16});
    }

    std::set<int> gewaehlte(const plat::ControlArray<QRadioButton>& gruppe) const
    {
        return fensterpruefung::gewaehlte(gruppe);
    }

    TempFolder ordner;
    FahrtreglerAnt3* w = nullptr;
};

// ---- Places -----------------------------------------------------------------

struct Platz {
    const char* name;
    int left, top, width, height;
};

// Names each parameter in gtest output after its control instead of printing raw bytes.
void PrintTo(const Platz& p, std::ostream* os) { *os << p.name; }

class Plaetze : public FensterAnt3, public ::testing::WithParamInterface<Platz> {};

TEST_P(Plaetze, LiegtWoDasDesignSieHinlegt)
{
    const Platz& p = GetParam();
    QWidget* c = w->findChild<QWidget*>(p.name);
    ASSERT_NE(c, nullptr);
    // The design gives twips; each field is converted to pixels separately, and the result is
    // compared with the widget's actual geometry.
    EXPECT_EQ(c->geometry(), QRect(plat::twipsToPx(p.left), plat::twipsToPx(p.top), plat::twipsToPx(p.width),
                                   plat::twipsToPx(p.height)));
}

INSTANTIATE_TEST_SUITE_P(
    FahrtreglerAnt3, Plaetze,
    ::testing::Values(Platz{"Label1", 120, 0, 12255, 615}, Platz{"Command2", 9840, 720, 2655, 375},
                      Platz{"Command3", 9840, 1320, 2655, 375}, Platz{"Command4", 9840, 1920, 2655, 375},
                      Platz{"Command6", 9840, 2520, 2655, 375}, Platz{"Label7", 9840, 3000, 2655, 5055},
                      Platz{"Command1", 9840, 8160, 2655, 375}, Platz{"Frame1", 120, 720, 3015, 1575},
                      Platz{"Frame2", 3240, 1320, 3495, 975}, Platz{"Frame8", 6840, 720, 2775, 1575},
                      Platz{"Frame14", 5760, 720, 735, 615}, Platz{"Frame3", 120, 3480, 9495, 2055},
                      Platz{"Frame4", 120, 5640, 5775, 2895}, Platz{"Frame5", 6120, 5640, 3615, 1815},
                      Platz{"Frame7", 6000, 7440, 3615, 1095}, Platz{"Frame6", 120, 3480, 9495, 4335},
                      Platz{"Frame9", 120, 3480, 9495, 4815}, Platz{"Frame11", 120, 3480, 9495, 3855},
                      Platz{"Frame12", 120, 3480, 9495, 4935}, Platz{"Frame13", 120, 3480, 9495, 5055},
                      Platz{"Frame15", 120, 3480, 9495, 4935}, Platz{"Frame16", 120, 3480, 9495, 4695},
                      Platz{"Command7(0)", 120, 2400, 2895, 615}, Platz{"Command7(1)", 6600, 3120, 2895, 255},
                      Platz{"Command7(2)", 6600, 2400, 2895, 255}, Platz{"Command7(3)", 6600, 2760, 2895, 255},
                      Platz{"Command7(4)", 3360, 2400, 3015, 255}, Platz{"Command7(5)", 3360, 2760, 3015, 255},
                      Platz{"Command7(6)", 3360, 3120, 3015, 255}, Platz{"Command7(7)", 120, 3120, 2895, 255}));

TEST_F(FensterAnt3, FensterGroesseUndStatusschrift)
{
    // The window size is also given in twips. The status label must use the platform's fixed-width
    // font.
    EXPECT_EQ(w->size(), QSize(plat::twipsToPx(12780), plat::twipsToPx(8745)));
    EXPECT_EQ(w->Label7->font().family(), plat::fixedFont().family());
}

TEST_F(FensterAnt3, JedesSteuerelementLiegtInSeinemRahmen)
{
    // Nothing sticks out of its frame or the window.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Skips unnamed helper widgets, parentless widgets and top-level windows, which have no
        // parent rectangle to fit into.
        if (c->objectName().isEmpty() || !c->parentWidget() || c->isWindow())
            continue;
        const QRect innen = c->parentWidget()->rect();
        EXPECT_TRUE(innen.contains(c->geometry())) << c->objectName().toStdString();
    }
}

// ---- Loading ----------------------------------------------------------------

TEST_F(FensterAnt3, LadenStelltDieStartwerteEin)
{
    // After loading, page 0 is shown, and it is the only page made of four frames.
    EXPECT_EQ(sichtbareSeitenrahmen(), (QSet<QString>{"Frame3", "Frame4", "Frame5", "Frame7"}));
    EXPECT_FALSE(w->PortOffen);
    // With the port closed, every button that talks to the device starts greyed. Only the port
    // button and Command8 can be used.
    for (QWidget* b : {static_cast<QWidget*>(w->Command3), static_cast<QWidget*>(w->Command4),
                       static_cast<QWidget*>(w->Command6), static_cast<QWidget*>(w->Command9),
                       static_cast<QWidget*>(w->Command10), static_cast<QWidget*>(w->Check5)})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Command8->isEnabled());

    // Factory state: parameters locked, the receiver type choosable.
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_FALSE(w->Option1(0)->isEnabled());
    EXPECT_FALSE(w->Option11(0)->isEnabled());
    EXPECT_FALSE(w->Combo3->isEnabled());
    EXPECT_TRUE(w->Frame8->isEnabled());
    EXPECT_EQ(w->Motorfrequenz, 1);
    EXPECT_EQ(w->StotterPulsdauer, 3);
    // The variable starts at -128 while the inner-wheel box shows -50, so the box is not a direct
    // copy of this variable.
    EXPECT_EQ(w->KreuzInnenStand, -128);
    EXPECT_EQ(w->Text10->text(), "-50");
    EXPECT_EQ(w->Text6->text(), "50");
    EXPECT_EQ(w->Text9->text(), "75");
    EXPECT_FLOAT_EQ(w->VoltProStufe, 0.12854f);

    EXPECT_EQ(w->Combo3->currentText(), "LiPo");
    EXPECT_EQ(w->Combo3->count(), 4);
    EXPECT_EQ(w->Combo4->currentText(), "3S");
    EXPECT_EQ(w->Combo5(0)->currentText(), "50%");
    EXPECT_EQ(w->Combo5(1)->currentText(), " 0%");
    EXPECT_EQ(w->Combo6->currentText(), " 2");
    EXPECT_EQ(w->Combo6->count(), 3);

    // Remote: local operation, every channel neutral and greyed.
    EXPECT_TRUE(w->Option6(0)->isChecked());
    EXPECT_FALSE(w->RemoteBetrieb);
    for (int k = 0; k < 4; ++k) {
        // 95 is the neutral slider value; the remote steps below rely on it.
        EXPECT_EQ(w->HScroll1(k)->value(), 95) << k;
        EXPECT_FALSE(w->Frame10(k)->isEnabled()) << k;
    }
    EXPECT_EQ(w->RemoteWert4, 95);
    for (auto* g : {&w->Option7, &w->Option8, &w->Option9, &w->Option12})
        EXPECT_EQ(gewaehlte(*g), std::set<int>{1});
    EXPECT_EQ(w->Text19->text(), "0");
    EXPECT_FALSE(w->Combo6->isEnabled());
}

TEST_F(FensterAnt3, SchliessenBehaeltDieVariablenLadenSetztNurSeineWerte)
{
    mitWerten();
    // Mode 5 with the high bit set. After reloading, the high bit shows as Check10 being ticked.
    w->Waffenmodus = 5 + 0x80;
    w->Akkutyp = 2;
    w->Zellenzahl = 4;
    w->Motorfrequenz = 2;
    w->StotterPulsdauer = 9;
    w->IstAnzahl = 40;
    w->FirmwareVersion = "ZUL-FIRMEX57";
    w->SollAnzahl = 41;
    w->RemoteWert2 = 120;
    // Unload and flush, the same as in TearDown, so the next instance() is a new window that can
    // show what survived.
    plat::Forms::unload<FahrtreglerAnt3>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = plat::Forms::instance<FahrtreglerAnt3>();
    // Kept.
    EXPECT_EQ(w->Waffenmodus, 5 + 0x80);
    EXPECT_EQ(w->Akkutyp, 2);
    EXPECT_EQ(w->Zellenzahl, 4);
    EXPECT_EQ(w->IstAnzahl, 40);
    EXPECT_EQ(w->FirmwareVersion, "ZUL-FIRMEX57");
    EXPECT_EQ(w->SollAnzahl, 41);
    // Set again by the loading.
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_EQ(w->Motorfrequenz, 1);
    EXPECT_EQ(w->StotterPulsdauer, 3);
    EXPECT_EQ(w->RemoteWert2, 95);
    // The kept values show once the factory state is left.
    w->Check2->setChecked(false);
    EXPECT_TRUE(w->Option11(5)->isChecked());
    EXPECT_TRUE(w->Check10->isChecked());
    EXPECT_EQ(w->Combo3->currentText(), "LiFePO4");
}

// ---- Pages ------------------------------------------------------------------

using fensterpruefung::Seite;

class Seitenwechsel : public FensterAnt3, public ::testing::WithParamInterface<Seite> {};

TEST_P(Seitenwechsel, ZeigtGenauDieRahmenDerSeite)
{
    // Start from a page that shares no frame with the one under test.
    w->Command7(GetParam().index == 7 ? 4 : 7)->click();
    // Each page shows only its own frames. Page 0 is the one page made of four frames.
    w->Command7(GetParam().index)->click();
    EXPECT_EQ(sichtbareSeitenrahmen(), GetParam().rahmen);
}

INSTANTIATE_TEST_SUITE_P(FahrtreglerAnt3, Seitenwechsel,
                         ::testing::Values(Seite{0, {"Frame3", "Frame4", "Frame5", "Frame7"}},
                                           Seite{1, {"Frame6"}}, Seite{2, {"Frame9"}}, Seite{3, {"Frame11"}},
                                           Seite{4, {"Frame12"}}, Seite{5, {"Frame13"}},
                                           Seite{6, {"Frame15"}}, Seite{7, {"Frame16"}}));

// ---- Weapon modes -----------------------------------------------------------

enum class Gruppe { HBruecke, Schalter, Duo };

struct Modus {
    int modus;
    Gruppe gruppe;
};

void PrintTo(const Modus& m, std::ostream* os) { *os << "mode " << m.modus; }

using Liste = std::vector<QWidget*>;

class Waffenmodus : public FensterAnt3, public ::testing::WithParamInterface<Modus> {};

TEST_P(Waffenmodus, BleibtAlleinGewaehltUndGibtSeineFelderFrei)
{
    mitWerten();
    const Modus m = GetParam();
    // First a mode in each of the two other frames, then the one under test.
    const std::map<Gruppe, std::vector<int>> vorher = {
        {Gruppe::HBruecke, {10, 16}}, {Gruppe::Schalter, {2, 15}}, {Gruppe::Duo, {5, 12}}};
    for (int v : vorher.at(m.gruppe))
        plat::setOption(w->Option11(v), true);
    plat::setOption(w->Option11(m.modus), true);

    EXPECT_EQ(gewaehlte(w->Option11), std::set<int>{m.modus});

    // The H-bridge modes are 0 to 6, and modes 3 to 5 are the parallel modes within them.
    const bool hb = m.gruppe == Gruppe::HBruecke;
    const bool parallel = m.modus >= 3 && m.modus <= 5;
    // These boxes are enabled only for the switch and duo modes.
    for (QWidget* f : Liste{w->Text16(2), w->Text16(3), w->Text16(4), w->Text16(5), w->Text16(6), w->Text17(0),
                            w->Text17(1), w->Text17(2)})
        EXPECT_EQ(f->isEnabled(), !hb) << f->objectName().toStdString();
    for (QWidget* f : Liste{w->Text16(1), w->Label9(1), w->Check4(1), w->Check7, w->Check10, w->Label21(1),
                            w->Label38, w->Text12(0), w->Text14, w->Text15})
        EXPECT_EQ(f->isEnabled(), hb) << f->objectName().toStdString();
    // The power-limit boxes need an H-bridge mode that is not parallel: they are enabled for modes
    // 0–2 and 6.
    for (QWidget* f : Liste{w->Text13, w->Text18(0), w->Text18(1), w->Label35(0), w->Label35(1), w->Label46(0),
                            w->Label46(1), w->Label46(2)})
        EXPECT_EQ(f->isEnabled(), hb && !parallel) << f->objectName().toStdString();
    // Boxes no mode touches, and those a switch mode leaves as they were.
    for (QWidget* f : Liste{w->Text16(0), w->Text16(11), w->Text16(12), w->Text17(3), w->Text17(4), w->Check11,
                            w->Check6(1)})
        EXPECT_TRUE(f->isEnabled()) << f->objectName().toStdString();
    // The four extra labels appear only for the parallel modes 3 to 5.
    for (QLabel* l : {w->Label52, w->Label53, w->Label54, w->Label55})
        EXPECT_EQ(!l->isHidden(), parallel) << l->objectName().toStdString();
    // The two-input page's boxes reach no variable: greyed, design texts kept.
    for (QWidget* f : Liste{w->Text16(7), w->Text16(8), w->Text16(9), w->Text16(10), w->Check1(1), w->Check1(2)})
        EXPECT_FALSE(f->isEnabled()) << f->objectName().toStdString();
    EXPECT_EQ(QStringList({w->Text16(7)->text(), w->Text16(8)->text(), w->Text16(9)->text(), w->Text16(10)->text()}),
              QStringList({"10", "100", "20", "200"}));
}

INSTANTIATE_TEST_SUITE_P(
    FahrtreglerAnt3, Waffenmodus,
    ::testing::Values(Modus{0, Gruppe::HBruecke}, Modus{1, Gruppe::HBruecke}, Modus{2, Gruppe::HBruecke},
                      Modus{3, Gruppe::HBruecke}, Modus{4, Gruppe::HBruecke}, Modus{5, Gruppe::HBruecke},
                      Modus{6, Gruppe::HBruecke}, Modus{7, Gruppe::Schalter}, Modus{8, Gruppe::Schalter},
                      Modus{9, Gruppe::Schalter}, Modus{10, Gruppe::Schalter}, Modus{11, Gruppe::Schalter},
                      Modus{12, Gruppe::Schalter}, Modus{13, Gruppe::Schalter}, Modus{14, Gruppe::Duo},
                      Modus{15, Gruppe::Duo}, Modus{16, Gruppe::Duo}));

TEST_F(FensterAnt3, ModusPerKlickAufDerSeite)
{
    mitWerten();
    w->show();
    // Opens page 6, where the duo modes live, and clicks mode 16 with a real mouse click. The
    // helper then checks the further mode changes.
    w->Command7_Click(6);
    QTest::mouseClick(w->Option11(16), Qt::LeftButton);
    fensterpruefung::modusVierDannZwei(w);
}

TEST_F(FensterAnt3, HilfeLabelDerModi12Und13SindVertauscht)
{
    ASSERT_NO_FATAL_FAILURE(fensterpruefung::hilfeLinksNebenJedemModus(w));
    // The upper bound of 16 means 17 mode options, numbered 0 to 16.
    EXPECT_EQ(w->Option11.ubound(), 16);
}

// ---- Small coupling handlers ------------------------------------------------

TEST_F(FensterAnt3, GemeinsamesZeitlimitWirdBeimVerlassenKopiert)
{
    mitWerten();
    // The window must be shown and active, because the copy happens on focus loss and hidden
    // windows get no focus events.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Command7_Click(4);
    // Both directions are checked: typing 7 in either shared time-limit box reaches the other box
    // only after focus moves away (here to Text16(12)).
    for (auto [von, nach] : {std::pair{0, 1}, std::pair{1, 0}}) {
        w->Text16(0)->setText("5");
        w->Text16(1)->setText("10");
        QLineEdit* box = w->Text16(von);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "7");
        EXPECT_EQ(w->Text16(nach)->text(), von == 0 ? "10" : "5") << "typing copies nothing yet";
        w->Text16(12)->setFocus();
        EXPECT_EQ(w->Text16(nach)->text(), "7") << von;
    }
}

TEST_F(FensterAnt3, SteuerungsartAuslieferzustandUndDefaultFolgenDenKnoepfen)
{
    mitWerten();
    // Option 1 stores Steuerungsart 1. While Default (Check8) stays ticked, the mixer boxes remain
    // greyed even though cross-stick steering is selected.
    plat::setOption(w->Option1(1), true);
    EXPECT_EQ(w->Steuerungsart, 1);
    // Cross-stick steering frees the mixer boxes once "Default" is unticked.
    EXPECT_TRUE(w->Check8->isChecked());
    EXPECT_FALSE(w->Text8->isEnabled());
    // Unticking Default turns the mixer on. Going back to option 0 greys the boxes again without
    // re-ticking the box.
    w->Check8->setChecked(false);
    EXPECT_TRUE(w->KreuzmischerAktiv);
    EXPECT_TRUE(w->Text8->isEnabled());
    plat::setOption(w->Option1(0), true);
    EXPECT_EQ(w->Steuerungsart, 0);
    EXPECT_FALSE(w->Text8->isEnabled());
    // Check2 drives Auslieferzustand directly, and the mode options follow it: they are greyed in
    // the factory state and enabled outside it.
    w->Check2->setChecked(true);
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_FALSE(w->Option11(0)->isEnabled());
    w->Check2->setChecked(false);
    EXPECT_FALSE(w->Auslieferzustand);
    EXPECT_TRUE(w->Option11(0)->isEnabled());
}

struct Innenrad {
    const char* eingabe;
    const char* text10;
    const char* text6;
};

class InnenradFeld : public FensterAnt3, public ::testing::WithParamInterface<Innenrad> {};

// The box is always rewritten as a negative number, and Text6 shows its size. Worked examples: 5 →
// -10 (minimum 10); -150 → -100 (maximum 100); "" → -50; "abc" → -10; "--50" → -50.
TEST_P(InnenradFeld, WirdBeimVerlassenNormiert)
{
    w->Text10->setText(QString::fromUtf8(GetParam().eingabe));
    w->Text10_LostFocus();
    EXPECT_EQ(w->Text10->text(), GetParam().text10);
    EXPECT_EQ(w->Text6->text(), GetParam().text6);
}

INSTANTIATE_TEST_SUITE_P(FahrtreglerAnt3, InnenradFeld,
                         ::testing::Values(Innenrad{"50", "-50", "50"}, Innenrad{"-50", "-50", "50"},
                                           Innenrad{"", "-50", "50"}, Innenrad{"5", "-10", "10"},
                                           Innenrad{"-150", "-100", "100"}, Innenrad{"--50", "-50", "50"},
                                           Innenrad{"-5", "-10", "10"}, Innenrad{"abc", "-10", "10"}));

TEST_F(FensterAnt3, AkkutypUndZellenzahlFolgenDerTabelle)
{
    mitWerten();
    // LiPo lists four cell counts, so 8 cells are cut to 6S. The nominal voltage per cell, 3.7, is
    // formatted with one decimal.
    w->Zellenzahl = 8;
    plat::setComboText(w->Combo3, "LiPo");
    w->Akku().Combo3_LostFocus();
    EXPECT_EQ(w->Zellenzahl, 6);
    EXPECT_EQ(w->Combo4->currentText(), "6S");
    EXPECT_EQ(w->Combo4->count(), 4);
    EXPECT_EQ(w->Label29->text(), plat::formatNumber(3.7, 1));
    EXPECT_TRUE(w->Option2(4)->isEnabled());

    w->Zellenzahl = 4;
    plat::setComboText(w->Combo3, "NiCd");
    w->Akku().Combo3_LostFocus();
    // Switching to NiCd turns 4 cells into 10. The per-cell box shows 0.9, and the other box gets
    // a "Recommended" tooltip.
    EXPECT_EQ(w->Zellenzahl, 10);
    EXPECT_EQ(w->Text1(1)->text(), plat::formatNumber(0.9));
    EXPECT_TRUE(w->Text1(0)->toolTip().startsWith("Empfohlen: "));

    // An empty type keeps Akkutyp at 3 (NiCd) but greys LED options 1–4, leaving only option 0.
    plat::setComboText(w->Combo3, "");
    w->Akku().Combo3_LostFocus();
    EXPECT_EQ(w->Akkutyp, 3);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(w->Option2(i)->isEnabled()) << i;
    EXPECT_TRUE(w->Option2(0)->isEnabled());
}

TEST_F(FensterAnt3, LeistungsreduzierungFuelltEineLeereListe)
{
    mitWerten();
    // Clicking Check3 fills an empty list with its default: "50%" for the first and " 0%" (with a
    // leading space) for the second. An existing "25%" stays.
    for (auto [index, leer, vorgabe] : {std::tuple{0, "", "50%"}, std::tuple{1, "", " 0%"},
                                        std::tuple{0, "25%", "25%"}, std::tuple{1, "25%", "25%"}}) {
        plat::setComboText(w->Combo5(index), leer);
        w->Check3(index)->click();
        EXPECT_EQ(w->Combo5(index)->currentText(), vorgabe) << index << leer;
    }
}

// ---- Display ------------------------------------------------------------------

struct Anzeige {
    const char* name;
    std::function<void(FahrtreglerAnt3&)> setzen;
    std::function<void(FahrtreglerAnt3&)> pruefen;
};

void PrintTo(const Anzeige& a, std::ostream* os) { *os << a.name; }

class Anzeigefall : public FensterAnt3, public ::testing::WithParamInterface<Anzeige> {};

TEST_P(Anzeigefall, ZeigtDieVariablen)
{
    // The factory state would lock the controls under test, so it is left first. Then the
    // variables are set, SetzeAnzeige draws them, and the check runs.
    w->Auslieferzustand = false;
    GetParam().setzen(*w);
    w->SetzeAnzeige();
    GetParam().pruefen(*w);
}

std::set<int> gewaehlt(const plat::ControlArray<QRadioButton>& g)
{
    return fensterpruefung::gewaehlte(g);
}

INSTANTIATE_TEST_SUITE_P(
    FahrtreglerAnt3, Anzeigefall,
    ::testing::Values(
        Anzeige{"Leistung_und_Softstart_in_Prozent",
                [](FahrtreglerAnt3& w) { w.Leistungslimit = 51; w.SoftstartLeistung = 26; },
                [](FahrtreglerAnt3& w) {
                    // Stored bytes 51 and 26 show as the percentages 20 and 10.
                    EXPECT_EQ(w.Text18(0)->text(), "20");
                    EXPECT_EQ(w.Text18(1)->text(), "10");
                }},
        Anzeige{"Leistung_252_und_253", [](FahrtreglerAnt3& w) { w.Leistungslimit = 252; w.SoftstartLeistung = 253; },
                [](FahrtreglerAnt3& w) {
                    // At the top of the range the two boxes differ: a limit of 252 shows 99, while
                    // a soft-start of 253 already shows 100.
                    EXPECT_EQ(w.Text18(0)->text(), "99");
                    EXPECT_EQ(w.Text18(1)->text(), "100");
                }},
        Anzeige{"Modus_0x85", [](FahrtreglerAnt3& w) { w.Waffenmodus = 0x85; },
                [](FahrtreglerAnt3& w) {
                    // 0x85 splits into mode 5 and the high bit. The bit ticks Check10, and mode 5,
                    // being a parallel mode, reveals Label53.
                    EXPECT_EQ(gewaehlt(w.Option11), std::set<int>{5});
                    EXPECT_TRUE(w.Check10->isChecked());
                    EXPECT_FALSE(w.Label53->isHidden());
                }},
        Anzeige{"Modus_17_zeigt_0", [](FahrtreglerAnt3& w) { w.Waffenmodus = 17; },
                [](FahrtreglerAnt3& w) { EXPECT_EQ(gewaehlt(w.Option11), std::set<int>{0}); }},
        Anzeige{"Modus_0x20_zeigt_0_mit_Endlagen", [](FahrtreglerAnt3& w) { w.Waffenmodus = 0x20; },
                [](FahrtreglerAnt3& w) {
                    // 0x20 is read as a flag and not as a mode: mode 0 is shown with the
                    // limit-switch box ticked.
                    EXPECT_EQ(gewaehlt(w.Option11), std::set<int>{0});
                    EXPECT_TRUE(w.Check11->isChecked());
                }},
        Anzeige{"Bremsverzoegerung_30_wird_25",
                [](FahrtreglerAnt3& w) { w.BremsVerzoegerung = 30; w.SeilzugZeitlimit = 255; },
                [](FahrtreglerAnt3& w) {
                    // The display also corrects the variables: a brake delay of 30 is cut to 25,
                    // and a rope-pull time limit of 255 becomes 0.
                    EXPECT_EQ(w.BremsVerzoegerung, 25);
                    EXPECT_EQ(w.Text12(0)->text(), "25");
                    EXPECT_EQ(w.SeilzugZeitlimit, 0);
                }},
        Anzeige{"LED_0x44", [](FahrtreglerAnt3& w) { w.LedModus = 0x44; w.Akkutyp = 1; },
                [](FahrtreglerAnt3& w) {
                    // 0x44 = 0x40 + 4: option 4 is selected, and bit 0x40 ticks the first
                    // reduction box only.
                    EXPECT_EQ(gewaehlt(w.Option2), std::set<int>{4});
                    EXPECT_TRUE(w.Check3(0)->isChecked());
                    EXPECT_FALSE(w.Check3(1)->isChecked());
                }},
        // An LED index without option: none selected, the rest written, the
        // value kept.
        Anzeige{"LED_5_waehlt_keine", [](FahrtreglerAnt3& w) { w.LedModus = 5 + 0x80; w.Akkutyp = 3; w.Zellenzahl = 12; },
                [](FahrtreglerAnt3& w) {
                    // 5 + 0x80: index 5 has no option (0–4), so nothing is selected, but bit 0x80
                    // still ticks the second reduction box.
                    EXPECT_EQ(gewaehlt(w.Option2), std::set<int>{});
                    EXPECT_TRUE(w.Check3(1)->isChecked());
                    EXPECT_EQ(w.Combo3->currentText(), "NiCd");
                    EXPECT_EQ(w.Combo4->currentText(), "12S");
                    EXPECT_EQ(w.LedModus, 5 + 0x80);
                }},
        Anzeige{"Ohne_Akkutyp_nur_LED_aus",
                [](FahrtreglerAnt3& w) { w.Akkutyp = 0; w.Leistungsreduzierung1 = 2; w.Leistungsreduzierung2 = 7; },
                [](FahrtreglerAnt3& w) {
                    // Akkutyp 0 leaves the type combo empty. A reduction of 2 shows as "25%",
                    // while 7 has no entry and shows empty.
                    EXPECT_EQ(w.Combo3->currentText(), "");
                    EXPECT_TRUE(w.Option2(0)->isEnabled());
                    for (int i = 1; i <= 4; ++i)
                        EXPECT_FALSE(w.Option2(i)->isEnabled()) << i;
                    EXPECT_EQ(w.Combo5(0)->currentText(), "25%");
                    EXPECT_EQ(w.Combo5(1)->currentText(), "");
                }},
        Anzeige{"Frequenz_0x12_und_3",
                [](FahrtreglerAnt3& w) { w.Motorfrequenz = 0x12; },
                [](FahrtreglerAnt3& w) {
                    // 0x12 shows as frequency option 2, with bit 0x10 ticking Check6(1). A plain 3
                    // shows option 1 and unticks it.
                    EXPECT_EQ(gewaehlt(w.Option3), std::set<int>{2});
                    EXPECT_TRUE(w.Check6(1)->isChecked());
                    w.Motorfrequenz = 3;
                    w.SetzeAnzeige();
                    EXPECT_EQ(gewaehlt(w.Option3), std::set<int>{1});
                    EXPECT_FALSE(w.Check6(1)->isChecked());
                }},
        Anzeige{"Steuerungsart_9_Kreuzknueppel",
                [](FahrtreglerAnt3& w) { w.Steuerungsart = 9; w.KreuzmischerAktiv = true; },
                [](FahrtreglerAnt3& w) {
                    // Steuerungsart 9 selects cross-stick steering. An active mixer unticks
                    // Default, which frees the inner-wheel box.
                    EXPECT_TRUE(w.Option1(1)->isChecked());
                    EXPECT_FALSE(w.Check8->isChecked());
                    EXPECT_TRUE(w.Text10->isEnabled());
                }},
        // With tank steering already selected the stored 8 stays and frees
        // the receiver type; coming from cross-stick steering the selection's
        // handler stores the bare index 0, which greys it.
        Anzeige{"Steuerungsart_8_Panzer_gibt_Empfaengerwahl_frei",
                [](FahrtreglerAnt3& w) {
                    plat::setOption(w.Option1(0), true);
                    w.Steuerungsart = 8;
                },
                [](FahrtreglerAnt3& w) {
                    EXPECT_TRUE(w.Option1(0)->isChecked());
                    EXPECT_EQ(w.Steuerungsart, 8);
                    EXPECT_TRUE(w.Frame8->isEnabled());
                    EXPECT_FALSE(w.Text10->isEnabled());
                }},
        Anzeige{"Steuerungsart_8_nach_Kreuzknueppel",
                [](FahrtreglerAnt3& w) {
                    plat::setOption(w.Option1(1), true);
                    w.Steuerungsart = 8;
                },
                [](FahrtreglerAnt3& w) {
                    EXPECT_TRUE(w.Option1(0)->isChecked());
                    EXPECT_EQ(w.Steuerungsart, 0);
                    EXPECT_FALSE(w.Frame8->isEnabled());
                }},
        Anzeige{"Kanal4_und_Schalter",
                [](FahrtreglerAnt3& w) {
                    // Auxiliary function 2 selects option 2, and Futaba selects receiver option 1.
                    // A start ramp of 255 shows 0. Only the first H-bridge time limit (7) is
                    // shown, in both shared boxes.
                    w.FunktionZusatzkanal = 2;
                    w.EmpfaengerFutaba = true;
                    w.FailsafeBeide = true;
                    w.Anfahrrampe = 255;
                    w.ZeitlimitHBruecke = {7, 9};
                },
                [](FahrtreglerAnt3& w) {
                    EXPECT_EQ(gewaehlt(w.Option10), std::set<int>{2});
                    EXPECT_EQ(gewaehlt(w.Option5), std::set<int>{1});
                    EXPECT_TRUE(w.Check9->isChecked());
                    EXPECT_EQ(w.Text12(1)->text(), "0");
                    EXPECT_EQ(w.Text16(0)->text(), "7");
                    EXPECT_EQ(w.Text16(1)->text(), "7");
                }}),
    [](const ::testing::TestParamInfo<Anzeige>& i) { return std::string(i.param.name); });

// ---- Remote page --------------------------------------------------------------

TEST_F(FensterAnt3, FernsteuerKanalFolgtReglerKnoepfenUndProzentfeld)
{
    // Option6(1) switches to remote operation, which enables the channel frames.
    plat::setOption(w->Option6(1), true);
    EXPECT_TRUE(w->RemoteBetrieb);
    EXPECT_TRUE(w->Frame10(0)->isEnabled());

    struct Schritt {
        const char* was;
        std::function<void()> tun;
        int regler;
        int richtung; // selected button
        const char* prozent;
    };
    // Slider 95 is neutral, and 96 snaps back to it. Direction buttons mirror the offset around
    // 95: 61 is 34 below, so Rechts gives 129; 110 is 15 above, so Links gives 80. A typed percent
    // keeps the side already chosen (right when neutral), so 50 on the left gives 77, and 1 or an
    // empty box goes back to neutral.
    const Schritt schritte[] = {
        {"slider 97", [&] { w->HScroll1(0)->setValue(97); }, 97, 2, "3"},
        {"slider 96", [&] { w->HScroll1(0)->setValue(96); }, 95, 1, "0"},
        {"slider 61", [&] { w->HScroll1(0)->setValue(61); }, 61, 0, "99"},
        {"Rechts at 61", [&] { plat::setOption(w->Option7(2), true); }, 129, 2, "99"},
        {"slider 110", [&] { w->HScroll1(0)->setValue(110); }, 110, 2, "42"},
        {"Links at 110", [&] { plat::setOption(w->Option7(0), true); }, 80, 0, "42"},
        {"50 typed on the left", [&] { w->Text2->setText("50"); w->Text2_LostFocus(); }, 77, 0, "51"},
        {"neutral", [&] { plat::setOption(w->Option7(1), true); }, 95, 1, "0"},
        {"50 typed while neutral", [&] { w->Text2->setText("50"); w->Text2_LostFocus(); }, 113, 2, "51"},
        {"7 typed", [&] { w->Text2->setText("7"); w->Text2_LostFocus(); }, 98, 2, "6"},
        {"1 typed", [&] { w->Text2->setText("1"); w->Text2_LostFocus(); }, 95, 1, "0"},
        {"150 typed", [&] { w->Text2->setText("150"); w->Text2_LostFocus(); }, 129, 2, "99"},
        {"box emptied", [&] { w->Text2->setText(""); w->Text2_LostFocus(); }, 95, 1, "0"},
    };
    // Each step checks the slider, the stored channel value, the single selected direction and the
    // percent box.
    for (const Schritt& s : schritte) {
        s.tun();
        EXPECT_EQ(w->HScroll1(0)->value(), s.regler) << s.was;
        EXPECT_EQ(w->RemoteWert1, s.regler) << s.was;
        EXPECT_EQ(gewaehlt(w->Option7), std::set<int>{s.richtung}) << s.was;
        EXPECT_EQ(w->Text2->text(), s.prozent) << s.was;
    }
    // The other channels stayed neutral.
    EXPECT_EQ(w->RemoteWert2, 95);
    // Back in local operation the channel frames and the channel-4 box are greyed again.
    plat::setOption(w->Option6(0), true);
    EXPECT_FALSE(w->Frame10(0)->isEnabled());
    EXPECT_FALSE(w->Text19->isEnabled());
}

TEST_F(FensterAnt3, Kanal4ReagiertAufJedeAenderung)
{
    plat::setOption(w->Option6(1), true);
    // Unlike channels 1 to 3, the channel-4 box acts on every text change: 5 moves the slider to
    // 98 and the box is rewritten as 6.
    w->Text19->setText("5");
    EXPECT_EQ(w->HScroll1(3)->value(), 98);
    EXPECT_EQ(w->Text19->text(), "6");
    EXPECT_EQ(w->RemoteWert4, 98);
    // Channels 1 to 3 still wait until their box is left.
    w->Text2->setText("5");
    EXPECT_EQ(w->HScroll1(0)->value(), 95);
    w->Text2_LostFocus();
    EXPECT_EQ(w->HScroll1(0)->value(), 98);
}

// ---- Language ---------------------------------------------------------------

QMap<QString, QString> alleTexte(FahrtreglerAnt3* w)
{
    return fensterpruefung::alleTexte(w, false);
}

TEST(TexteAnt3Tabelle, HundertSiebenundvierzigZeilenDavonSiebenTooltips)
{
    const sprache::Sprachtabelle& t = TexteAnt3();
    // The title is one row of the 147.
    EXPECT_EQ(t.eintraege.size() + 1, 147u);
    int tips = 0;
    for (const sprache::Eintrag& e : t.eintraege) {
        tips += e.art == sprache::Art::Tooltip;
        EXPECT_NE(e.text[0], nullptr) << e.steuerelement;
        EXPECT_NE(e.text[2], nullptr) << e.steuerelement;
        EXPECT_EQ(e.text[1], nullptr) << e.steuerelement;
    }
    EXPECT_EQ(tips, 7);
    EXPECT_EQ(t.meldungsanzahl, 26);
    EXPECT_EQ(t.meldungen.size(), 25u);
}

using fensterpruefung::Sprachwahl;

class Sprachumschaltung : public FensterAnt3, public ::testing::WithParamInterface<Sprachwahl> {};

TEST_P(Sprachumschaltung, FlaggeSetztJedenEintragUndBehaeltWerte)
{
    const auto p = GetParam();
    mitWerten();
    // Puts the window into a recognisable state before the flag click: page 5, mode 9, a typed
    // value, and firmware, date and status labels.
    w->Command7_Click(5);
    plat::setOption(w->Option11(9), true);
    w->Text16(3)->setText("7");
    w->Label2->setText("ZUL-FIRMEX57");
    w->Label3->setText("01.02.2019");
    w->Label7->setText(" - Statusanzeige -    Motoren:    0x02 0x50 0x03 ");
    fensterpruefung::klickeFlagge(w, p.sprache, p.titel);
    ASSERT_NO_FATAL_FAILURE(fensterpruefung::jederEintrag(w, TexteAnt3(), p.sprache));
    const bool de = p.sprache == 0;
    EXPECT_EQ(w->Meldung(0), de ? "- Statusanzeige -    " : "- Status -    ");
    EXPECT_EQ(w->Meldung(1), de ? "Empfohlen: " : "Recommended: ");
    EXPECT_TRUE(w->Meldung(4).contains(de ? "Fahrtreglers4_7" : "speedcontroller"));
    // Message 14 is empty and 15 equals 17. Message 25 is identical in both languages.
    EXPECT_EQ(w->Meldung(14), "");
    EXPECT_EQ(w->Meldung(15), w->Meldung(17));
    EXPECT_EQ(w->Meldung(25), "Download Feature: ");
    // Firmware labels and the status window start again.
    EXPECT_EQ(w->Label2->text(), de ? "Firmware-Version ???" : "Firmware version ???");
    EXPECT_EQ(w->Label7->text(), de ? "- Statusanzeige -" : "- Status -");
    // Controls outside the table keep their German design text.
    EXPECT_EQ(w->Command7(6)->text(), "Anzeige/Edit Waffenkanal Duo");
    EXPECT_EQ(w->Command7(7)->text(), "Anzeige/Edit Waffenparameter");
    EXPECT_EQ(w->Check11->text(), "Endlagenschalter vertauschen");
    EXPECT_EQ(w->Frame14->title(), " DOC ");
    EXPECT_EQ(w->Option11(6)->text(), QString::fromUtf8("Seilzug-/Kranfunktion mit automatischer Umkehr bei "
                                                        "Auslösung Endlagenschalter; zusätzliches Zeitlimit [je 125ms]:"));
    // Values, selections and the page stay.
    EXPECT_EQ(gewaehlte(w->Option11), std::set<int>{9});
    EXPECT_EQ(w->Text16(3)->text(), "7");
    EXPECT_FALSE(w->Frame13->isHidden());
}

INSTANTIATE_TEST_SUITE_P(FahrtreglerAnt3, Sprachumschaltung,
                         ::testing::Values(Sprachwahl{0, "Fahrtregler Ant3"},
                                           Sprachwahl{2, "Speedcontroller_Ant3"}));

class SpracheOhneTexte : public FensterAnt3, public ::testing::WithParamInterface<std::pair<short, short>> {};

TEST_P(SpracheOhneTexte, AendertKeinenText)
{
    w->SetSprache(2);
    w->Label2->setText("ZUL-FIRMEX57");
    const QMap<QString, QString> vorher = alleTexte(w);
    // No language has texts for 1, 3 or -1. Language 1 is still stored, while 3 and -1 keep the
    // previous 2; in every case no control text changes.
    w->SetSprache(GetParam().first);
    EXPECT_EQ(Grund::Sprache, GetParam().second);
    EXPECT_EQ(alleTexte(w), vorher);
}

INSTANTIATE_TEST_SUITE_P(FahrtreglerAnt3, SpracheOhneTexte,
                         ::testing::Values(std::pair<short, short>{1, 1}, std::pair<short, short>{3, 2},
                                           std::pair<short, short>{-1, 2}));

TEST_F(FensterAnt3, SpaeterGeladenesFensterOeffnetInDerGewaehltenSprache)
{
    // A window loaded after language 2 was chosen starts in English right away, without a flag
    // click.
    FahrtreglerAnt3* neu = fensterpruefung::neuGeladenIn(w, 2);
    EXPECT_EQ(neu->windowTitle(), "Speedcontroller_Ant3");
    EXPECT_EQ(neu->Command3->text(), "Read data (upload)");
    EXPECT_EQ(neu->Meldung(0), "- Status -    ");
}

} // namespace
