// The three-channel controller window without a device: its frame, what
// loading leaves, its texts, the lift-mode groups, the display by firmware
// level, the focus rule of the Text12 boxes with the read-back, and the
// fifth remote channel.
#include "devices/windows/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"
#include "devices/windows/fahrtregler_kandor9/RecordsKandor9.h"
#include "devices/windows/fahrtregler_kandor9/TexteKandor9.h"
#include "devices/designs/family_ant3/TexteAnt3Basis.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLocale>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <tuple>

namespace {

// Each test gets a fresh three-channel window, built with language 0 inside a temporary program
// folder and unloaded afterwards.
class FensterKandor9 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        Grund::Sprache = 0;
        // Called before the window is built, so the new window starts without values from an
        // earlier test.
        Geraetefenster::VergissFenstervariablen();
        w = plat::Forms::instance<Fahrtregler_Kandor9_1>();
    }
    void TearDown() override
    {
        plat::Forms::unload<Fahrtregler_Kandor9_1>();
        // Processes the deleteLater requests left by unloading, so the window is destroyed before
        // the next test builds its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Grund::Sprache = 0;
        // The focus tests change the default locale, so it is reset to C for the tests that
        // follow.
        QLocale::setDefault(QLocale::c());
    }

    // The window with a device's own values shown at a firmware level.
    void mitWerten(short stufe = 3)
    {
        // Clearing the factory-state flag before SetzeAnzeige makes the window show the device's
        // own values for the given level.
        w->FirmwareStufe = stufe;
        w->Auslieferzustand = false;
        w->SetzeAnzeige();
    }

    // Returns the indices of the checked buttons, which is empty when none is checked; comparing
    // against a one-element set checks that exactly that button is on.
    static std::set<int> gewaehlt(const plat::ControlArray<QRadioButton>& gruppe)
    {
        std::set<int> s;
        for (const auto& [i, o] : gruppe.items())
            if (o->isChecked())
                s.insert(i);
        return s;
    }

    static void verlassen(QWidget* box)
    {
        // Sends the focus-out event directly to the box, which runs its leave handling without
        // moving real focus.
        QFocusEvent ev(QEvent::FocusOut);
        QApplication::sendEvent(box, &ev);
    }

    // A place in twips as the window's pixels.
    static QRect tw(int l, int t, int b, int h)
    {
        // Converts each of left, top, width and height from twips on its own, matching how QRect
        // takes its four values.
        return QRect(plat::twipsToPx(l), plat::twipsToPx(t), plat::twipsToPx(b), plat::twipsToPx(h));
    }

    TempFolder ordner;
    Fahrtregler_Kandor9_1* w = nullptr;
};

// ---- Frame and loading ----------------------------------------------------------

TEST_F(FensterKandor9, RahmenUndEigeneSteuerelemente)
{
    EXPECT_EQ(w->size(), QSize(plat::twipsToPx(13365), plat::twipsToPx(8790)));
    const struct {
        QWidget* c;
        QRect r;
    } plaetze[] = {
        {w->Frame3, tw(240, 3600, 9495, 2055)},     {w->Frame4, tw(240, 5760, 5775, 2895)},
        {w->Frame5, tw(6120, 5760, 3615, 1815)},    {w->Frame7, tw(6120, 7560, 3615, 1095)},
        {w->Frame6, tw(240, 3600, 9495, 4695)},     {w->Frame9, tw(240, 3600, 9495, 4935)},
        {w->Frame11, tw(240, 3600, 9495, 3855)},    {w->Frame12, tw(240, 3600, 9495, 5055)},
        {w->Frame13, tw(240, 3600, 9495, 5055)},    {w->Frame15, tw(240, 3600, 9495, 4935)},
        {w->Frame16, tw(240, 3600, 9495, 4695)},    {w->Command7(0), tw(240, 2520, 2895, 615)},
        {w->Command7(1), tw(6840, 3240, 2895, 255)}, {w->Command7(2), tw(6840, 2520, 2895, 255)},
        {w->Command7(3), tw(6840, 2880, 2895, 255)}, {w->Command7(4), tw(3600, 2520, 3015, 255)},
        {w->Command7(5), tw(3600, 2880, 3015, 255)}, {w->Command7(6), tw(3600, 3240, 3015, 255)},
        {w->Command7(7), tw(240, 3240, 2895, 255)}, {w->Frame1, tw(240, 840, 3015, 1575)},
        {w->Frame2, tw(3360, 1440, 3495, 975)},     {w->Frame8, tw(6960, 840, 2775, 1575)},
        {w->Frame14, tw(5880, 840, 735, 615)},      {w->Label7, tw(9960, 3600, 3255, 4575)},
        {w->Command11, tw(9960, 2640, 1575, 375)},  {w->Command12, tw(11640, 2640, 1575, 375)},
        {w->Label20(4), tw(3120, 480, 435, 255)},   {w->Label63, tw(2880, 480, 180, 255)},
    };
    // The object name in the failure message shows which control is out of place.
    for (const auto& p : plaetze)
        EXPECT_EQ(p.c->geometry(), p.r) << p.c->objectName().toStdString();
    EXPECT_EQ(w->Label63->parentWidget(), w->Frame7);
    EXPECT_EQ(w->Label47->parentWidget(), w->Frame5);
    EXPECT_EQ(w->Text12(3)->parentWidget(), w->Frame5);
    EXPECT_EQ(w->Text16(13)->parentWidget(), w->Frame12);
    EXPECT_EQ(w->Check12->parentWidget(), w->Frame15);
    // No release-time boxes, no Label48, sixteen lift modes.
    EXPECT_EQ(w->Label48, nullptr);
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Label48")), nullptr);
    for (int i : {4, 5, 6})
        EXPECT_EQ(w->Text16(i), nullptr) << i;
    EXPECT_EQ(w->Option11(16), nullptr);
    EXPECT_EQ(w->Option11(15)->parentWidget(), w->Frame15);
    EXPECT_EQ(w->Option11(13)->parentWidget(), w->Frame13);
    EXPECT_EQ(w->Option11(7)->parentWidget(), w->Frame12);
    // The help labels of modes 12 and 13 carry each other's index.
    EXPECT_EQ(w->Label49(12)->geometry().top(), w->Option11(13)->geometry().top());
    EXPECT_EQ(w->Label49(13)->geometry().top(), w->Option11(12)->geometry().top());
    EXPECT_EQ(w->Option2(6)->parentWidget(), w->Frame6);
}

TEST_F(FensterKandor9, LadenStelltFuenfKanaeleNeutralKanalFuenfOhneKnopf)
{
    w->Form_Load();

    // All five remote values load as 95, and the five sliders match.
    for (short v : {w->RemoteWert1, w->RemoteWert2, w->RemoteWert3, w->RemoteWert4, w->RemoteWert5})
        EXPECT_EQ(v, 95);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(w->HScroll1(k)->value(), 95) << k;
    // These four groups load with their index 1 option chosen, while the channel 5 direction group
    // has none chosen.
    for (const auto* g : {&w->Option7, &w->Option8, &w->Option9, &w->Option12})
        EXPECT_EQ(gewaehlt(*g), std::set<int>{1});
    EXPECT_TRUE(gewaehlt(w->Option4).empty());
    EXPECT_EQ(w->Text20->text(), QStringLiteral("0"));
    // Local operation greys all five channels.
    EXPECT_FALSE(w->Frame10(4)->isEnabled());
    EXPECT_FALSE(w->Text20->isEnabled());
    // The buttons without handler are not shown, the unread check box stays greyed.
    EXPECT_TRUE(w->Command11->isHidden());
    EXPECT_TRUE(w->Command12->isHidden());
    EXPECT_FALSE(w->Check12->isEnabled());
    // Below firmware level 2 the LED options 5 and 6 are not offered.
    EXPECT_FALSE(w->Option2(5)->isEnabled());
    EXPECT_FALSE(w->Option2(6)->isEnabled());
}

// ---- Texts ------------------------------------------------------------------------

TEST_F(FensterKandor9, TabelleHatHundertfuenfzigZeilenUndDieMeldungenDerAnt3)
{
    const sprache::Sprachtabelle& t = TexteKandor9();
    // Rows besides the title row.
    EXPECT_EQ(TexteAnt3().eintraege.size(), 146u);
    // Three rows more than the antweight controller 3 table.
    EXPECT_EQ(t.eintraege.size(), 149u);
    int option11 = 0;
    for (const auto& e : t.eintraege)
        option11 += std::strcmp(e.steuerelement, "Option11") == 0;
    EXPECT_EQ(option11, 16);
    // The message lists must match entry by entry, in languages 0 and 2.
    ASSERT_EQ(t.meldungen.size(), TexteAnt3().meldungen.size());
    for (size_t i = 0; i < t.meldungen.size(); ++i)
        for (int s : {0, 2})
            EXPECT_STREQ(t.meldungen[i].text[s], TexteAnt3().meldungen[i].text[s]) << i;
}

// One language's expected texts, as UTF-8 so that umlauts compare correctly.
struct Sprachfall {
    short sprache;
    const char* titel;
    const char* frame11;
    const char* label47;
    const char* command7_7;
};

class FensterKandor9Sprache : public FensterKandor9, public ::testing::WithParamInterface<Sprachfall> {};

TEST_P(FensterKandor9Sprache, EigeneTexteUndDeutscheReste)
{
    const Sprachfall& f = GetParam();
    w->SetSprache(f.sprache);

    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(f.titel));
    EXPECT_EQ(w->Frame11->title(), QString::fromUtf8(f.frame11));
    EXPECT_EQ(w->Label47->text(), QString::fromUtf8(f.label47));
    EXPECT_EQ(w->Command7(7)->text(), QString::fromUtf8(f.command7_7));
    // The frequency labels are the same in both languages.
    EXPECT_EQ(w->Option3(0)->text(), QStringLiteral("250Hz"));
    EXPECT_EQ(w->Option3(2)->text(), QStringLiteral("4kHz"));
    // The frames of the mode pages keep the weapon-channel texts.
    EXPECT_TRUE(w->Frame12->title().contains(QStringLiteral("Waffenkanal")) ||
                w->Frame12->title().contains(QStringLiteral("weapon")));
    // German in every language: channel 5, Check12, the two buttons.
    EXPECT_EQ(w->Frame10(4)->title(), QString::fromUtf8(" Empf.-Kanal 5 / Zündrelais "));
    // Channel 5, Check12 and the two buttons have no translated rows and stay German after an
    // English SetSprache.
    EXPECT_EQ(w->Option4(2)->text(), QStringLiteral("Rechts"));
    EXPECT_EQ(w->Check12->text(), QStringLiteral("Eingang2 aktiv"));
    EXPECT_EQ(w->Command11->text(), QStringLiteral("Sichern"));
    EXPECT_EQ(w->Command12->text(), QStringLiteral("Wiederherstellen"));
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler_Kandor9_1, FensterKandor9Sprache,
    ::testing::Values(Sprachfall{0, "Fahrtregler_Kandor9_1  /  Fahrtregler _Kandor9_2", " Funktion Empfängerkanal 4 ",
                                 "Motorfrequenz", "Anzeige/Edit Hub-Kanal-Parameter"},
                      Sprachfall{2, "Speedcontroller Kandor9_1  /  Speedcontroller Kandor9_2",
                                 " Function Receiverchannel 4 ", "Motor frequency",
                                 "Display/Edit Heigh-Move parameter"}),
    [](const ::testing::TestParamInfo<Sprachfall>& i) { return i.param.sprache == 0 ? "Deutsch" : "Englisch"; });

TEST_F(FensterKandor9, LiftmodiTragenDieTexteDerAnt3NachNummer)
{
    w->SetSprache(2);
    // In English, mode 7 must carry the antweight controller 3's text for the same number in full.
    EXPECT_EQ(w->Option11(7)->text(), QStringLiteral("cable pull with automatic reverse at reaching the limit "
                                                     "switch; separate timelimit [a 125ms]:"));
    EXPECT_TRUE(w->Option11(6)->text().startsWith(QStringLiteral("Servo-function")));
    w->SetSprache(0);
    EXPECT_TRUE(w->Option11(7)->text().startsWith(QStringLiteral("Seilzug-/Kranfunktion")));
    EXPECT_TRUE(w->Option11(11)->text().startsWith(QStringLiteral("2fach-Folgeschalter (nach zeitbegrenztem")));
    EXPECT_TRUE(w->Option11(15)->text().startsWith(QStringLiteral("2 x 1fach-Schalter")));
    EXPECT_TRUE(w->Option2(5)->text().startsWith(QStringLiteral("Kontinuierliches LED-Warnblinken")));
}

// ---- Lift-mode groups -------------------------------------------------------------

class FensterKandor9Modus : public FensterKandor9, public ::testing::WithParamInterface<int> {};

TEST_P(FensterKandor9Modus, EinModusGewaehltUndSeineGruppeFrei)
{
    // Runs once for each lift mode, 0 to 15.
    const int m = GetParam();
    mitWerten();
    // First a mode of another group, then the mode.
    plat::setOption(w->Option11(m < 8 ? 14 : 0), true);
    plat::setOption(w->Option11(m), true);

    EXPECT_EQ(gewaehlt(w->Option11), std::set<int>{m});
    // Modes below 8 form one group and 8 to 15 the other: Text16(2) and Text17(0) are enabled only
    // for the upper group, and Check4(1) only for the lower one.
    const bool hBruecke = m < 8;
    EXPECT_EQ(w->Text16(2)->isEnabled(), !hBruecke);
    EXPECT_EQ(w->Text17(0)->isEnabled(), !hBruecke);
    EXPECT_EQ(w->Check4(1)->isEnabled(), hBruecke);
    // Text13 needs a lower-group mode outside 3 to 5: mode 4 leaves it disabled, while modes 2 and
    // 6 enable it.
    EXPECT_EQ(w->Text13->isEnabled(), hBruecke && (m < 3 || m > 5));
    if (hBruecke) {
        EXPECT_TRUE(w->Text16(13)->isEnabled());
    }
    // The four warning labels are visible for modes 3, 4 and 5 and hidden for every other mode.
    const bool warnung = m >= 3 && m <= 5;
    for (QLabel* l : {w->Label52, w->Label53, w->Label54, w->Label55})
        EXPECT_EQ(!l->isHidden(), warnung) << l->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler_Kandor9_1, FensterKandor9Modus, ::testing::Range(0, 16));

TEST_F(FensterKandor9, Modus13GehoertZumSchaltern)
{
    mitWerten();
    // Choosing 14 clears 13 and choosing 13 clears 14, so the two behave as one exclusive group.
    plat::setOption(w->Option11(13), true);
    plat::setOption(w->Option11(14), true);
    EXPECT_EQ(gewaehlt(w->Option11), std::set<int>{14});
    plat::setOption(w->Option11(13), true);
    EXPECT_EQ(gewaehlt(w->Option11), std::set<int>{13});
    // Mode 6 after a switch mode gives the servo time back.
    w->Text16(13)->setEnabled(false);
    plat::setOption(w->Option11(6), true);
    EXPECT_TRUE(w->Text16(13)->isEnabled());
}

// ---- Display by firmware level --------------------------------------------------

struct Bergabfall {
    // Case name, firmware level, the two values before display, the values expected afterwards,
    // the two box texts and whether the boxes are enabled.
    const char* name;
    short stufe;
    short geschw, intensitaet;
    short geschwDanach, intensitaetDanach;
    const char* text3;
    const char* text4;
    bool frei;
};

class FensterKandor9Bergab : public FensterKandor9, public ::testing::WithParamInterface<Bergabfall> {};

TEST_P(FensterKandor9Bergab, BoxenUndVariablen)
{
    const Bergabfall& f = GetParam();
    // The values are set before mitWerten, so the display step is what may limit them.
    w->BergabBremseGeschw = f.geschw;
    w->BergabBremseIntensitaet = f.intensitaet;
    mitWerten(f.stufe);

    // At level 3 speed is capped at 127 and intensity at 10, so 128 and 255 both become 127 and
    // show 50, and 102 stays and shows 40; at levels 2 and 0 both values stay and the boxes show
    // 0, disabled.
    EXPECT_EQ(w->BergabBremseGeschw, f.geschwDanach);
    EXPECT_EQ(w->BergabBremseIntensitaet, f.intensitaetDanach);
    EXPECT_EQ(w->Text12(3)->text(), QString::fromLatin1(f.text3));
    EXPECT_EQ(w->Text12(4)->text(), QString::fromLatin1(f.text4));
    EXPECT_EQ(w->Text12(3)->isEnabled(), f.frei);
    EXPECT_EQ(w->Text12(4)->isEnabled(), f.frei);
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler_Kandor9_1, FensterKandor9Bergab,
    ::testing::Values(Bergabfall{"Stufe3_128_12", 3, 128, 12, 127, 10, "50", "10", true},
                      Bergabfall{"Stufe3_255", 3, 255, 5, 127, 5, "50", "5", true},
                      Bergabfall{"Stufe3_102", 3, 102, 5, 102, 5, "40", "5", true},
                      Bergabfall{"Stufe2_behaelt", 2, 200, 12, 200, 12, "0", "0", false},
                      Bergabfall{"Stufe0_behaelt", 0, 100, 5, 100, 5, "0", "0", false}),
    [](const ::testing::TestParamInfo<Bergabfall>& i) { return std::string(i.param.name); });

// One case for LED options 5 and 6: firmware level, battery type set or not, factory state, their
// enabled state before display and the state expected after it.
struct Ledfall {
    const char* name;
    short stufe;
    bool mitTyp;
    bool auslieferzustand;
    bool vorher; // enabled before the display
    bool frei;   // Option2(5) and (6) afterwards
};

class FensterKandor9Led : public FensterKandor9, public ::testing::WithParamInterface<Ledfall> {};

TEST_P(FensterKandor9Led, Option5Und6NachStufeTypUndAuslieferzustand)
{
    const Ledfall& f = GetParam();
    w->FirmwareStufe = f.stufe;
    // Only whether the battery type is 0 or 1 matters here; the cell count is fixed at 3.
    w->Akkutyp = f.mitTyp ? 1 : 0;
    w->Zellenzahl = 3;
    w->Auslieferzustand = f.auslieferzustand;
    // Set by hand so the factory-state cases can show that the display leaves the earlier state
    // alone.
    w->Option2(5)->setEnabled(f.vorher);
    w->Option2(6)->setEnabled(f.vorher);

    w->SetzeAnzeige();

    EXPECT_EQ(w->Option2(5)->isEnabled(), f.frei);
    EXPECT_EQ(w->Option2(6)->isEnabled(), f.frei);
    // Options 1 to 4 follow the type alone, and the factory state greys them.
    EXPECT_EQ(w->Option2(4)->isEnabled(), f.mitTyp && !f.auslieferzustand);
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler_Kandor9_1, FensterKandor9Led,
                         ::testing::Values(Ledfall{"Stufe1_Typ", 1, true, false, true, false},
                                           Ledfall{"Stufe2_Typ", 2, true, false, false, true},
                                           Ledfall{"Stufe3_Typ", 3, true, false, false, true},
                                           Ledfall{"Stufe3_ohneTyp", 3, false, false, true, false},
                                           Ledfall{"Stufe0_ohneTyp", 0, false, false, true, false},
                                           Ledfall{"Werk_Stufe1", 1, true, true, true, false},
                                           Ledfall{"Werk_Stufe3_behaeltAn", 3, true, true, true, true},
                                           Ledfall{"Werk_Stufe3_behaeltAus", 3, true, true, false, false}),
                         [](const ::testing::TestParamInfo<Ledfall>& i) { return std::string(i.param.name); });

TEST_F(FensterKandor9, ServozeitModusUndLedWerdenBegrenztGezeigt)
{
    const struct {
        short vorher, nachher;
    } servo[] = {{0, 28}, {250, 200}, {40, 40}};
    for (const auto& s : servo) {
        w->ServoVerfahrzeit = s.vorher;
        mitWerten();
        EXPECT_EQ(w->ServoVerfahrzeit, s.nachher);
        EXPECT_EQ(w->Text16(13)->text(), QString::number(s.nachher));
    }
    w->Waffenmodus = 15;
    w->Akkutyp = 1;
    w->LedModus = 6;
    mitWerten();
    EXPECT_EQ(gewaehlt(w->Option11), std::set<int>{15});
    EXPECT_EQ(gewaehlt(w->Option2), std::set<int>{6});
    // Mode 16 has no button, so the display falls back to mode 0.
    w->Waffenmodus = 16;
    mitWerten();
    EXPECT_EQ(gewaehlt(w->Option11), std::set<int>{0});

    // The read-back takes the mode and LED number with their flags.
    plat::setOption(w->Option11(15), true);
    w->Check7->setChecked(true);
    plat::setOption(w->Option2(6), true);
    w->Check3(0)->setChecked(true);
    ASSERT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->Waffenmodus, 15 + 0x40);
    EXPECT_EQ(w->LedModus, 6 + 0x40);
    // Byte 2 of the 'W' frame carries the mode value including the flag, 0x4F.
    EXPECT_EQ(w->Saetze().baue('W', *w).frame.at(2), char(0x4F));
}

// ---- Leaving a Text12 box, then the read-back -------------------------------------

struct Fokusfall {
    const char* name;
    // The box and the variable are reached through functions, so one table row can name any
    // control and any short field of the window.
    std::function<QLineEdit*(Fahrtregler_Kandor9_1&)> box;
    std::function<short&(Fahrtregler_Kandor9_1&)> variable;
    const char* eingabe;      // "." stands for the locale's decimal separator
    // When not null, a focus-out is sent and the box must show this text before the read-back.
    const char* nachVerlassen; // nullptr: the box is not left (no focus rule)
    short wert;
    const char* nachLesen;
};

QString lokal(const char* s)
{
    // With de_DE, "12.5" becomes "12,5", so one table row works in both locales.
    return QString::fromLatin1(s).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

class FensterKandor9Fokus : public FensterKandor9,
                            public ::testing::WithParamInterface<std::tuple<Fokusfall, const char*>> {};

TEST_P(FensterKandor9Fokus, VerlassenUndLesen)
{
    const auto& [f, locale] = GetParam();
    // Set before the display, so both SetzeAnzeige and the parsing in LeseAnzeige use this locale.
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    mitWerten(3);
    QLineEdit* box = f.box(*w);
    box->setText(lokal(f.eingabe));
    // Rows without an after-leave text skip the focus-out, so they show what LeseAnzeige does with
    // the raw entry.
    if (f.nachVerlassen) {
        verlassen(box);
        EXPECT_EQ(box->text(), lokal(f.nachVerlassen));
    }

    // The read-back succeeds for every row, including empty boxes and "abc".
    EXPECT_TRUE(w->LeseAnzeige());

    EXPECT_EQ(f.variable(*w), f.wert);
    EXPECT_EQ(box->text(), lokal(f.nachLesen));
}

// BOX gives the box and VAR gives a reference to the field, so the test reads the field after the
// read-back.
#define BOX(b) [](Fahrtregler_Kandor9_1& w) { return w.b; }
#define VAR(v) [](Fahrtregler_Kandor9_1& w) -> short& { return w.v; }

// For example, speed 60 becomes 50 on leaving and reads back as 127, the same as when the box is
// not left; 300 shows 255 after leaving yet reads back as 100; an emptied delay box shows 0 but
// reads back as 25; servo 10 reads back as 28 and 500 as 200.
const Fokusfall Fokusfaelle[] = {
    {"Bergab_60", BOX(Text12(3)), VAR(BergabBremseGeschw), "60", "50", 127, "50"},
    {"Bergab_60_ungelassen", BOX(Text12(3)), VAR(BergabBremseGeschw), "60", nullptr, 127, "50"},
    {"Bergab_30", BOX(Text12(3)), VAR(BergabBremseGeschw), "30", "30", 76, "30"},
    {"Bergab_20", BOX(Text12(3)), VAR(BergabBremseGeschw), "20", "20", 51, "20"},
    {"Bergab_leer", BOX(Text12(3)), VAR(BergabBremseGeschw), "", nullptr, 0, "0"},
    {"Intensitaet_15", BOX(Text12(4)), VAR(BergabBremseIntensitaet), "15", "10", 10, "10"},
    {"Anfahrrampe_1000", BOX(Text12(1)), VAR(Anfahrrampe), "1000", "100", 100, "100"},
    {"Anfahrrampe_300", BOX(Text12(1)), VAR(Anfahrrampe), "300", "255", 100, "100"},
    {"Anfahrrampe_minus20", BOX(Text12(1)), VAR(Anfahrrampe), "-20", "20", 20, "20"},
    {"Anfahrrampe_geleert", BOX(Text12(1)), VAR(Anfahrrampe), "", "0", 0, "0"},
    {"Bremsrampe_12_5", BOX(Text12(2)), VAR(Bremsrampe), "12.5", "12", 12, "12"},
    {"Bremsrampe_Text", BOX(Text12(2)), VAR(Bremsrampe), "abc", "0", 0, "0"},
    {"Verzoegerung_geleert", BOX(Text12(0)), VAR(BremsVerzoegerung), "", "0", 25, "25"},
    {"Verzoegerung_1234", BOX(Text12(0)), VAR(BremsVerzoegerung), "1234", "123", 25, "25"},
    {"Servo_leer", BOX(Text16(13)), VAR(ServoVerfahrzeit), "", nullptr, 40, "40"},
    {"Servo_10", BOX(Text16(13)), VAR(ServoVerfahrzeit), "10", nullptr, 28, "28"},
    {"Servo_500", BOX(Text16(13)), VAR(ServoVerfahrzeit), "500", nullptr, 200, "200"},
    {"Servo_100", BOX(Text16(13)), VAR(ServoVerfahrzeit), "100", nullptr, 100, "100"},
};

// Every row runs once with a comma decimal separator (de_DE) and once with a point (en_GB); the
// test name joins the row name and the locale.
INSTANTIATE_TEST_SUITE_P(
    Fahrtregler_Kandor9_1, FensterKandor9Fokus,
    ::testing::Combine(::testing::ValuesIn(Fokusfaelle), ::testing::Values("de_DE", "en_GB")),
    [](const ::testing::TestParamInfo<std::tuple<Fokusfall, const char*>>& i) {
        return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param);
    });

// ---- The fifth remote channel -------------------------------------------------------

TEST_F(FensterKandor9, ReglerFuenfStelltNurKanalFuenf)
{
    w->Form_Load();
    // Moves only the fifth slider.
    w->HScroll1(4)->setValue(110);

    // 110 sets channel 5's direction to 1, selects its option 2 and shows 42 percent; channel 4
    // keeps 95, its option 1 and 0 percent.
    EXPECT_EQ(w->RemoteWert5, 110);
    EXPECT_EQ(w->RemoteRichtung5, 1);
    EXPECT_EQ(gewaehlt(w->Option4), std::set<int>{2});
    EXPECT_EQ(w->Text20->text(), QStringLiteral("42"));
    EXPECT_EQ(w->RemoteWert4, 95);
    EXPECT_EQ(w->HScroll1(3)->value(), 95);
    EXPECT_EQ(gewaehlt(w->Option12), std::set<int>{1});
    EXPECT_EQ(w->Text19->text(), QStringLiteral("0"));
}

TEST_F(FensterKandor9, ProzentZuerstOhneRichtungZaehltAlsNeutral)
{
    w->Form_Load();
    // Option6(1) is chosen, but no direction is chosen for channel 5 before the percent is typed.
    plat::setOption(w->Option6(1), true);
    w->Text20->setText(QStringLiteral("50"));
    verlassen(w->Text20);

    // Entering 50 without a direction is taken as above neutral: the slider and value become 113,
    // the box shows 51 once left, and option 2 becomes the chosen direction.
    EXPECT_EQ(w->HScroll1(4)->value(), 113);
    EXPECT_EQ(w->Text20->text(), QStringLiteral("51"));
    EXPECT_EQ(w->RemoteWert5, 113);
    EXPECT_EQ(gewaehlt(w->Option4), std::set<int>{2});
}

TEST_F(FensterKandor9, RemotesatzMitFuenfKanaelen)
{
    w->Form_Load();
    // Frame after loading; the two later frames show how choosing Option6(1) with combo text " 2",
    // and then slider 5 at 110, change it.
    EXPECT_EQ(w->RemoteTelegramm().frame, QByteArray::fromHex("025200005f5f5fffffffff03"));
    plat::setOption(w->Option6(1), true);
    plat::setComboText(w->Combo6, QStringLiteral(" 2"));
    EXPECT_EQ(w->RemoteTelegramm().frame, QByteArray::fromHex("02520f5f5f5f5f5fffffff03"));
    w->HScroll1(4)->setValue(110);
    // Moving slider 5 changes a single byte compared with the frame before it.
    EXPECT_EQ(w->RemoteTelegramm().frame, QByteArray::fromHex("02520f5f5f5f5f6effffff03"));
}

TEST_F(FensterKandor9, Check12AendertNichtsWasGesendetWird)
{
    mitWerten();
    ASSERT_TRUE(w->LeseAnzeige());
    std::vector<QByteArray> vorher;
    // buildAll reports a failure as a value, so an empty result means every record in the order
    // from Saetze() was built.
    ASSERT_FALSE(rec::buildAll<ParameterAnt3>(w->Saetze().folge(), *w, &vorher).has_value());
    w->Check12->setChecked(true);
    ASSERT_TRUE(w->LeseAnzeige());
    std::vector<QByteArray> nachher;
    ASSERT_FALSE(rec::buildAll<ParameterAnt3>(w->Saetze().folge(), *w, &nachher).has_value());
    // Byte-for-byte equal records before and after checking Check12 show that the box adds nothing
    // to any sent frame.
    EXPECT_EQ(vorher, nachher);
}

} // namespace
