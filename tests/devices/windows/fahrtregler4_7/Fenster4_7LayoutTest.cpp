// The 4_7 window as the user sees it: pages, the weapon-mode groups across
// three frames, the small coupling handlers, the language switch and the
// menu entry that opens the window.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/windows/fahrtregler4_7/Texte4_7.h"

#include "app/main/Fenster.h"
#include "app/core/Grund.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "support/Fensterpruefung.h"
#include "support/TempFolder.h"

#include "devices/chassis/StatusWindow.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class Fenster4_7 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        // The language is reset before the window is created, because a window loaded under
        // another language keeps that language's state, as the Dutch design-text test below shows.
        Grund::Sprache = 0;
        w = plat::Forms::instance<Fahrtregler4_7>();
        // With the factory state requested the parameters are greyed; the
        // tests work on a device with its own values.
        w->Check2->setChecked(false);
    }
    void TearDown() override
    {
        // Unloading only schedules the deletion, so the posted DeferredDelete events are flushed
        // next; the window is then really gone before the next test asks for a new instance.
        plat::Forms::unload<Fahrtregler4_7>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The language is restored here as well, because several language tests change the
        // program-wide choice.
        Grund::Sprache = 0;
    }

    // The window active on the H-bridge page, its two shared time limits at 5 and 10.
    void zeitseiteAktiv()
    {
        // The window must be shown and active, otherwise setFocus produces no focus change and the
        // lost-focus handler that copies the time limit never runs.
        w->show();
        w->activateWindow();
        // An ASSERT inside a helper only returns from the helper, so callers wrap the helper in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // Page 4 is the H-bridge page, shown by Frame12 in the page table below.
        w->Command7_Click(4);
        w->Text16(0)->setText("5");
        w->Text16(1)->setText("10");
    }

    QSet<QString> sichtbareSeitenrahmen() const
    {
        // Returns the object names of those of the eleven page frames that are visible, so a whole
        // page can be compared against a set of names in one assertion.
        return fensterpruefung::sichtbareRahmen({w->Frame3, w->Frame4, w->Frame5, w->Frame6, w->Frame7, w->Frame9,
                                                 w->Frame11, w->Frame12, w->Frame13, w->Frame15, w->Frame16});
    }

    std::set<int> gewaehlteModi() const
    {
        // Returns the set of checked Option11 indices. The weapon modes spread over three frames,
        // so more than one element means the frames did not act as one group.
        return fensterpruefung::gewaehlte(w->Option11);
    }

    TempFolder ordner;
    Fahrtregler4_7* w = nullptr;
};

// ---- Pages ------------------------------------------------------------------

using fensterpruefung::Seite;

class Seitenwechsel : public Fenster4_7, public ::testing::WithParamInterface<Seite> {};

TEST_P(Seitenwechsel, ZeigtGenauDieRahmenDerSeite)
{
    // Start from a page that shares no frame with the one under test.
    w->Command7(GetParam().index == 7 ? 4 : 7)->click();
    // The click handler is called directly rather than through a button, so this checks the
    // handler's page table on its own.
    w->Command7_Click(GetParam().index);
    EXPECT_EQ(sichtbareSeitenrahmen(), GetParam().rahmen);
}

// Page 0 is the only page made of several frames. Indices 8 and -1 fall outside 0..7 and land on
// Frame9, the same frame as page 2.
INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_7, Seitenwechsel,
    ::testing::Values(Seite{0, {"Frame3", "Frame4", "Frame5", "Frame7"}}, Seite{1, {"Frame6"}},
                      Seite{2, {"Frame9"}}, Seite{3, {"Frame11"}}, Seite{4, {"Frame12"}},
                      Seite{5, {"Frame13"}}, Seite{6, {"Frame15"}}, Seite{7, {"Frame16"}},
                      // Any other index shows the remote page.
                      Seite{8, {"Frame9"}}, Seite{-1, {"Frame9"}}));

// The page buttons are driven by real mouse clicks, from the last page down to page 0, which
// checks the button wiring rather than the handler table.
TEST_F(Fenster4_7, SeitenknoepfeSchaltenPerKlick)
{
    w->show();
    for (int i = 7; i >= 0; --i) {
        QTest::mouseClick(w->Command7(i), Qt::LeftButton);
        int sichtbar = 0;
        for (QGroupBox* f : {w->Frame6, w->Frame9, w->Frame11, w->Frame12, w->Frame13, w->Frame15, w->Frame16})
            sichtbar += f->isVisible();
        // Of the seven frames that each belong to a single page, exactly one is visible on pages 1
        // to 7 and none on page 0. Page 0's own frames are checked after the loop.
        EXPECT_EQ(sichtbar, i == 0 ? 0 : 1) << "page " << i;
    }
    EXPECT_TRUE(w->Frame3->isVisible() && w->Frame4->isVisible() && w->Frame5->isVisible() &&
                w->Frame7->isVisible());
}

TEST_F(Fenster4_7, StartetAufSeiteNull)
{
    // A freshly loaded window already shows page 0 without any page click.
    EXPECT_EQ(sichtbareSeitenrahmen(), (QSet<QString>{"Frame3", "Frame4", "Frame5", "Frame7"}));
}

// ---- Weapon modes -----------------------------------------------------------

enum class Gruppe { HBruecke, Single, Duo };

// Each case of the weapon-mode test gives the Option11 index and the frame that holds it. The
// instantiation below puts 0..6 and 17 in the H-bridge frame, 7..13 in Single and 14..16 in Duo.
struct Modus {
    int modus;
    Gruppe gruppe;
};

// Lets gtest print a failing parameter as its mode number instead of as raw bytes.
void PrintTo(const Modus& m, std::ostream* os) { *os << "mode " << m.modus; }

using Liste = std::vector<QWidget*>;

class Waffenmodus : public Fenster4_7, public ::testing::WithParamInterface<Modus> {};

TEST_P(Waffenmodus, BleibtAlleinGewaehltUndGibtSeineFelderFrei)
{
    const Modus m = GetParam();
    // First a mode in each of the two other frames, then the one under test.
    const std::map<Gruppe, std::vector<int>> vorher = {
        {Gruppe::HBruecke, {10, 16}}, {Gruppe::Single, {2, 15}}, {Gruppe::Duo, {5, 12}}};
    // The two preselected modes come from the other two frames; for an H-bridge mode these are
    // Single mode 10 and Duo mode 16. Selecting the mode under test must clear both of them.
    for (int v : vorher.at(m.gruppe))
        plat::setOption(w->Option11(v), true);
    plat::setOption(w->Option11(m.modus), true);

    EXPECT_EQ(gewaehlteModi(), std::set<int>{m.modus});

    const bool hb = m.gruppe == Gruppe::HBruecke;
    // Modes 3, 4 and 5 are the parallel ones and all lie in the H-bridge frame. So hb && !parallel
    // holds only for modes 0, 1, 2, 6 and 17.
    const bool parallel = m.modus >= 3 && m.modus <= 5;

    // The switch-mode times are free exactly in the switch frames.
    for (QWidget* f : Liste{w->Text16(2), w->Text16(3), w->Text16(4), w->Text16(5), w->Text16(6), w->Text17(0),
                       w->Text17(1), w->Text17(2)})
        EXPECT_EQ(f->isEnabled(), !hb) << f->objectName().toStdString();
    // The H-bridge boxes and the weapon parameters of page 7.
    for (QWidget* f : Liste{w->Text16(1), w->Label9(1), w->Check4(1),
                       w->Check7, w->Check10,
                       w->Label21(1), w->Label38, w->Text12(0),
                       w->Text14, w->Text15})
        EXPECT_EQ(f->isEnabled(), hb) << f->objectName().toStdString();
    // Soft start and power limit: not with parallel output stages.
    for (QWidget* f : Liste{w->Text13, w->Text18(0), w->Text18(1), w->Label35(0),
                       w->Label35(1), w->Label46(0)})
        EXPECT_EQ(f->isEnabled(), hb && !parallel) << f->objectName().toStdString();
    // The boxes an H-bridge mode uses stay free in every mode.
    for (QWidget* f : Liste{w->Text16(0), w->Text16(11), w->Text16(12), w->Text16(13)})
        EXPECT_TRUE(f->isEnabled()) << f->objectName().toStdString();
    // The warnings about parallel output stages.
    for (QLabel* l : {w->Label52, w->Label53, w->Label54, w->Label55})
        EXPECT_EQ(!l->isHidden(), parallel) << l->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_7, Waffenmodus,
    ::testing::Values(Modus{0, Gruppe::HBruecke}, Modus{1, Gruppe::HBruecke}, Modus{2, Gruppe::HBruecke},
                      Modus{3, Gruppe::HBruecke}, Modus{4, Gruppe::HBruecke}, Modus{5, Gruppe::HBruecke},
                      Modus{6, Gruppe::HBruecke}, Modus{17, Gruppe::HBruecke}, Modus{7, Gruppe::Single},
                      Modus{8, Gruppe::Single}, Modus{9, Gruppe::Single}, Modus{10, Gruppe::Single},
                      Modus{11, Gruppe::Single}, Modus{12, Gruppe::Single}, Modus{13, Gruppe::Single},
                      Modus{14, Gruppe::Duo}, Modus{15, Gruppe::Duo}, Modus{16, Gruppe::Duo}));

TEST_F(Fenster4_7, ModusPerKlickAufDerSeite)
{
    w->show();
    w->Command7_Click(6);
    // A real click on mode 16, which sits on page 6 with the Duo modes, comes before the helper's
    // own sequence of mode changes.
    QTest::mouseClick(w->Option11(16), Qt::LeftButton);
    fensterpruefung::modusVierDannZwei(w);
}

TEST_F(Fenster4_7, HilfeLabelDerModi12Und13SindVertauscht)
{
    // The helper asserts, so its failure is carried into this test. As the test name says, the
    // help labels beside modes 12 and 13 stand swapped.
    ASSERT_NO_FATAL_FAILURE(fensterpruefung::hilfeLinksNebenJedemModus(w));
}

// ---- Small coupling handlers ------------------------------------------------

struct Zeitlimit {
    // Gives the Text16 box typed into and the box expected to receive the copy; only boxes 0 and 1
    // share their value.
    int von, nach;
};

class GemeinsamesZeitlimit : public Fenster4_7, public ::testing::WithParamInterface<Zeitlimit> {};

TEST_P(GemeinsamesZeitlimit, VerlassenDesFeldesKopiertInsAndere)
{
    ASSERT_NO_FATAL_FAILURE(zeitseiteAktiv());
    QLineEdit* von = w->Text16(GetParam().von);
    von->setFocus();
    von->selectAll();
    // Typing alone copies nothing: the other box still shows its value from zeitseiteAktiv, which
    // is 10 when typing into box 0 and 5 when typing into box 1.
    QTest::keyClicks(von, "7");
    EXPECT_EQ(w->Text16(GetParam().nach)->text(), QString::number(GetParam().von == 0 ? 10 : 5));
    // Moving focus to an unrelated box makes the edited box lose focus, and that is when its value
    // is copied across.
    w->Text16(12)->setFocus();
    EXPECT_EQ(w->Text16(GetParam().nach)->text(), "7");
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_7, GemeinsamesZeitlimit,
                         ::testing::Values(Zeitlimit{0, 1}, Zeitlimit{1, 0}));

TEST_F(Fenster4_7, AnderesZeitfeldKopiertNichts)
{
    ASSERT_NO_FATAL_FAILURE(zeitseiteAktiv());
    // Box 11 is also on the H-bridge page but is not one of the two shared limits, so leaving it
    // must leave 5 and 10 untouched.
    w->Text16(11)->setFocus();
    w->Text16(11)->setText("9");
    w->Text16(12)->setFocus();
    EXPECT_EQ(w->Text16(0)->text(), "5");
    EXPECT_EQ(w->Text16(1)->text(), "10");
}

using fensterpruefung::Leistungsreduzierung;

// Each parameter holds the Combo5 and Check3 index, the text set before ticking and the text
// expected afterwards. An empty list gets 50% for index 0 and " 0%" with its leading space for
// index 1; a list that has text keeps it.
class Reduzierungsliste : public Fenster4_7, public ::testing::WithParamInterface<Leistungsreduzierung> {};

TEST_P(Reduzierungsliste, LeereListeBekommtIhrenVorgabewert)
{
    const auto p = GetParam();
    plat::setComboText(w->Combo5(p.index), p.vorher);
    // click() toggles the tick and runs its handler, and the handler fills an empty list with that
    // list's default.
    w->Check3(p.index)->click();
    EXPECT_EQ(w->Combo5(p.index)->currentText(), p.nachher);
    // Clearing the tick again leaves the text alone.
    plat::setComboText(w->Combo5(p.index), p.vorher);
    w->Check3(p.index)->click();
    EXPECT_EQ(w->Combo5(p.index)->currentText(), QString(p.vorher).isEmpty() ? p.nachher : p.vorher);
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_7, Reduzierungsliste,
                         ::testing::Values(Leistungsreduzierung{0, "", "50%"},
                                           Leistungsreduzierung{1, "", " 0%"},
                                           Leistungsreduzierung{0, "25%", "25%"},
                                           Leistungsreduzierung{1, "25%", "25%"}));

TEST_F(Fenster4_7, SteuerungsartUndAuslieferzustandFolgenDenKnoepfen)
{
    // setOption checks the radio button so that its handler runs. Steuerungsart then follows the
    // index of the checked Option1 button.
    plat::setOption(w->Option1(1), true);
    EXPECT_EQ(w->Steuerungsart, 1);
    plat::setOption(w->Option1(0), true);
    EXPECT_EQ(w->Steuerungsart, 0);
    // Check2 is the factory-state tick that SetUp clears, and Auslieferzustand follows it in both
    // directions.
    w->Check2->setChecked(true);
    EXPECT_TRUE(w->Auslieferzustand);
    w->Check2->setChecked(false);
    EXPECT_FALSE(w->Auslieferzustand);
}

TEST_F(Fenster4_7, SichernUndWiederherstellenSindOhneFunktionUndVerborgen)
{
    // Both buttons exist with their German captions but stay hidden.
    EXPECT_TRUE(w->Command11->isHidden());
    EXPECT_TRUE(w->Command12->isHidden());
    EXPECT_EQ(w->Command11->text(), "Sichern");
    EXPECT_EQ(w->Command12->text(), "Wiederherstellen");
}

// ---- Language ---------------------------------------------------------------

// Everything a language switch could change: title, captions, tool tips,
// the message table, and the values it must leave alone.
QMap<QString, QString> alleTexte(Fahrtregler4_7* w)
{
    // The result maps each text's key to its value, so two snapshots can be compared entry by
    // entry.
    return fensterpruefung::alleTexte(w, true);
}

struct Sprachwahl {
    // The value given to SetSprache, which is also expected in Grund::Sprache afterwards.
    short sprache;
    int spalte; // column of the text table
    // The window title expected after the switch.
    const char* titel;
};

class Sprachumschaltung : public Fenster4_7, public ::testing::WithParamInterface<Sprachwahl> {};

TEST_P(Sprachumschaltung, SetztJedenEintragDerTabelle)
{
    const auto p = GetParam();
    // Switching from the other language first makes every table entry actually change, so a switch
    // that did nothing would fail.
    w->SetSprache(p.sprache == 0 ? 2 : 0); // start from the other language
    w->SetSprache(p.sprache);
    EXPECT_EQ(Grund::Sprache, p.sprache);
    EXPECT_EQ(w->windowTitle(), p.titel);
    // Compares every entry of the Texte4_7 table, in the chosen column, with the control that
    // entry names.
    ASSERT_NO_FATAL_FAILURE(fensterpruefung::jederEintrag(w, Texte4_7(), p.spalte));
}

TEST_P(Sprachumschaltung, FlaggeSetztSpracheUndMeldungen)
{
    const auto p = GetParam();
    w->show();
    // The language flags are Image3 pictures. Clicking the other flag first again makes the second
    // click a real change.
    QTest::mouseClick(w->Image3(p.sprache == 0 ? 2 : 0), Qt::LeftButton);
    QTest::mouseClick(w->Image3(p.sprache), Qt::LeftButton);
    EXPECT_EQ(w->windowTitle(), p.titel);
    // The message table holds 26 entries in either language. Some entries, such as 25, read the
    // same in both languages, and entry 15 equals entry 17.
    EXPECT_EQ(w->Meldung.anzahl(), 26);
    const bool de = p.sprache == 0;
    EXPECT_EQ(w->Meldung(0), de ? "- Statusanzeige -    " : "- Status -    ");
    EXPECT_EQ(w->Meldung(4), de ? QString::fromUtf8("Fehler bei der Abfrage des Fahrtreglers4_7. Keine Rückmeldung "
                                                   "oder fehlerhafte Zeichen!")
                                : "Error at receiving the datas of the speedcontroller. No answer or faulty datas!");
    EXPECT_EQ(w->Meldung(18), de ? " Erfolgreicher Versand der Daten !" : "Successfull transmitting of the data!");
    EXPECT_EQ(w->Meldung(25), "Download Feature: ");
    EXPECT_EQ(w->Meldung(14), "");
    EXPECT_EQ(w->Meldung(15), w->Meldung(17));
    // Controls outside the table keep their German design text.
    EXPECT_EQ(w->Command7(6)->text(), "Anzeige/Edit Waffenkanal Duo");
    EXPECT_EQ(w->Check11->text(), "Endlagenschalter vertauschen");
    EXPECT_EQ(w->Frame14->title(), " DOC ");
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_7, Sprachumschaltung,
                         ::testing::Values(Sprachwahl{0, 0, "Fahrtregler4_7"},
                                           Sprachwahl{2, 2, "Speedcontroller4_7"}));

TEST_F(Fenster4_7, UmschaltungSetztFirmwareUndStatusfensterZurueckSonstNichts)
{
    w->Command7_Click(5);
    plat::setOption(w->Option11(9), true);
    w->Text16(3)->setText("7");
    w->Check1(1)->setChecked(true);
    // Switching twice to the same language is included. Each call has the helper check that the
    // firmware shown is forgotten on that switch.
    for (short sprache : {short(2), short(2), short(0)})
        fensterpruefung::firmwareVergessenBeiUmschaltung(w, sprache, "ZUL-FIRMEX60", "20.10.2018");
    // Values, selections and the page stay.
    EXPECT_EQ(gewaehlteModi(), std::set<int>{9});
    // The box and the tick set before the switches keep their values, and page 5's Frame13 stays
    // visible.
    EXPECT_EQ(w->Text16(3)->text(), "7");
    EXPECT_TRUE(w->Check1(1)->isChecked());
    EXPECT_FALSE(w->Frame13->isHidden());
}

// A language this window's table has no texts for, and the program-wide language expected after
// switching to it.
struct OhneTexte {
    short sprache;
    short spracheDanach;
};

class SpracheOhneTexte : public Fenster4_7, public ::testing::WithParamInterface<OhneTexte> {};

TEST_P(SpracheOhneTexte, AendertKeinenText)
{
    w->SetSprache(2);
    // The labels are given content first, so a switch that reset them would show up in the
    // comparison.
    w->Label2->setText("ZUL-FIRMEX60");
    w->Label7->setText(" - Status -    Motoren:    0x02 ");
    const QMap<QString, QString> vorher = alleTexte(w);
    w->SetSprache(GetParam().sprache);
    // Language 1 is accepted as the program-wide choice, while 3 and -1 leave the 2 set at the
    // start of the test.
    EXPECT_EQ(Grund::Sprache, GetParam().spracheDanach);
    const QMap<QString, QString> nachher = alleTexte(w);
    for (auto it = vorher.begin(); it != vorher.end(); ++it)
        EXPECT_EQ(nachher.value(it.key()), it.value()) << it.key().toStdString();
    // The equal size rules out texts added by the switch, which the loop over the old keys would
    // not see.
    EXPECT_EQ(nachher.size(), vorher.size());
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_7, SpracheOhneTexte,
                         ::testing::Values(OhneTexte{1, 1}, OhneTexte{3, 2}, OhneTexte{-1, 2}));

TEST_F(Fenster4_7, SpaeterGeladenesFensterOeffnetInDerGewaehltenSprache)
{
    EXPECT_EQ(w->windowTitle(), "Fahrtregler4_7");
    EXPECT_EQ(w->Command1->text(), "Abbruch");
    // neuGeladenIn replaces the window with a new one loaded under language 2, so the new pointer
    // is used from here on.
    Fahrtregler4_7* neu = fensterpruefung::neuGeladenIn(w, 2);
    EXPECT_EQ(neu->windowTitle(), "Speedcontroller4_7");
    EXPECT_EQ(neu->Command1->text(), "Stop");
    EXPECT_EQ(neu->Meldung(0), "- Status -    ");
    // The status label of a freshly loaded window shows the status heading without trailing
    // spaces, unlike message 0.
    EXPECT_EQ(neu->Label7->text(), "- Status -");
}

TEST_F(Fenster4_7, DesignTextNenntBeimModus8NochEingang3)
{
    // A window loaded while the program-wide language is Dutch keeps its
    // design texts; only the table's German column names input 1.
    plat::Forms::unload<Fahrtregler4_7>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Grund::Sprache = 1;
    // w is reassigned, so TearDown unloads this new window.
    w = plat::Forms::instance<Fahrtregler4_7>();
    EXPECT_TRUE(w->Option11(8)->text().contains("Eingang 3"));
    EXPECT_EQ(w->windowTitle(), "Fahrtregler4_7");
    // No message text is filled in for language 1, so message 0 stays empty.
    EXPECT_EQ(w->Meldung(0), "");
    w->SetSprache(0);
    EXPECT_TRUE(w->Option11(8)->text().contains("Eingang 1"));
    EXPECT_FALSE(w->Option11(8)->text().contains("Eingang 3"));
}

// ---- Menu -------------------------------------------------------------------

TEST(Fahrtregler4_7Menue, OeffnetEinFensterUndZeigtEsWieder)
{
    // This test has no fixture, so it sets up the folder and the language itself and unloads the
    // window at its end.
    TempFolder ordner;
    ordner.useAsProgramFolder();
    Grund::Sprache = 0;
    // The menu entry must be registered before it can be opened; the test stops here if it is not.
    ASSERT_TRUE(HatFenster("Menue102q"));
    ASSERT_TRUE(OeffneFenster("Menue102q"));
    Fahrtregler4_7* erstes = plat::Forms::loaded<Fahrtregler4_7>();
    ASSERT_NE(erstes, nullptr);
    EXPECT_TRUE(erstes->isVisible());
    EXPECT_FALSE(erstes->isModal());
    erstes->hide();
    // Opening the entry again after hiding the window shows the same instance instead of creating
    // a second window.
    ASSERT_TRUE(OeffneFenster("Menue102q"));
    EXPECT_EQ(plat::Forms::loaded<Fahrtregler4_7>(), erstes);
    EXPECT_TRUE(erstes->isVisible());
    plat::Forms::unload<Fahrtregler4_7>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- The shared language mechanism with a Dutch column ----------------------

TEST(Sprachtabelle, SpalteMitTextenWirdAngewandtFehlendeBleibt)
{
    QWidget fenster;
    auto* knopf = new QPushButton("Start", &fenster);
    // The button is named through steuerelementName with index 0, the form that table entries with
    // index 0 refer to. The frame keeps a plain name and has index -1 in the table.
    knopf->setObjectName(sprache::steuerelementName("Command1", 0));
    auto* rahmen = new QGroupBox(" Alt ", &fenster);
    rahmen->setObjectName("Frame1");
    // The columns are languages 0, 1 and 2, and a null pointer means that language has no text for
    // the entry; the third column has none at all. The 3 is the message count, and the last list
    // gives messages 0 and 2.
    const sprache::Sprachtabelle t{
        {"Fenster", "Venster", nullptr},
        {{"Command1", 0, sprache::Art::Beschriftung, {"Start", "Begin", nullptr}},
         {"Command1", 0, sprache::Art::Tooltip, {"Tipp", nullptr, nullptr}},
         {"Frame1", -1, sprache::Art::Beschriftung, {" Neu ", " Nieuw ", nullptr}}},
        3,
        {{0, {"Null", "Nul", nullptr}}, {2, {"Zwei", nullptr, nullptr}}},
    };
    sprache::Meldungstabelle m(t.meldungsanzahl);
    Grund::Sprache = 0;

    // Language 0 applies the first column and reports success.
    EXPECT_TRUE(sprache::SetSprache(&fenster, t, m, 0));
    EXPECT_EQ(knopf->toolTip(), "Tipp");
    EXPECT_EQ(m(2), "Zwei");

    EXPECT_TRUE(sprache::SetSprache(&fenster, t, m, 1));
    EXPECT_EQ(Grund::Sprache, 1);
    EXPECT_EQ(fenster.windowTitle(), "Venster");
    EXPECT_EQ(knopf->text(), "Begin");
    // The tooltip has no text in column 1, so it keeps the text set under language 0.
    EXPECT_EQ(knopf->toolTip(), "Tipp");
    EXPECT_EQ(rahmen->title(), " Nieuw ");
    EXPECT_EQ(m(0), "Nul");
    // Message 1 has no entry in the table and reads empty. An index beyond the count of 3 reads
    // empty as well.
    EXPECT_EQ(m(1), "");
    EXPECT_EQ(m(2), "Zwei");
    EXPECT_EQ(m(7), ""); // outside the table

    // A language the table has no texts for changes only the program-wide choice.
    EXPECT_FALSE(sprache::SetSprache(&fenster, t, m, 2));
    // The call returns false but still records the language program-wide, and it leaves the
    // button's text as it was.
    EXPECT_EQ(Grund::Sprache, 2);
    EXPECT_EQ(knopf->text(), "Begin");
    EXPECT_FALSE(sprache::SetSprache(&fenster, t, m, 5));
    // Language 5 lies outside the table's three columns, so the call returns false and the
    // program-wide choice stays unchanged.
    EXPECT_EQ(Grund::Sprache, 2);
    // Reset by hand, since no fixture does it here.
    Grund::Sprache = 0;
}

// Qt's own texts follow the window's language: the standard buttons of a real
// question box, as the dialog service shows it, read German, English once the
// window switched to English, German again after switching back.
TEST_F(Fenster4_7, DieKnoepfeDerMeldungsfensterSprechenDieSpracheDesFensters)
{
    // Builds a fresh question box and information box on each call, so each call reads the
    // buttons' current translation.
    auto knoepfe = [] {
        const auto frage = plat::QtDialogService::fragebox(QStringLiteral("Programm wirklich beenden ?"),
                                                           QString::fromUtf8("Bitte wählen Sie"));
        const auto info = plat::QtDialogService::informationsbox(QStringLiteral("x"), QStringLiteral("Meldung"));
        return QStringList{frage->button(QMessageBox::Yes)->text(), frage->button(QMessageBox::No)->text(),
                           info->button(QMessageBox::Ok)->text()};
    };
    w->SetSprache(0);
    EXPECT_EQ(knoepfe(), (QStringList{"&Ja", "&Nein", "OK"}));
    // Switching the window to language 2 also switches Qt's standard button texts to English, and
    // switching back restores German.
    w->SetSprache(2);
    EXPECT_EQ(knoepfe(), (QStringList{"&Yes", "&No", "OK"}));
    w->SetSprache(0);
    EXPECT_EQ(knoepfe(), (QStringList{"&Ja", "&Nein", "OK"}));
}

} // namespace
