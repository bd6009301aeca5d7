// The 4_1 window as the user sees it: models 4_1 and 4_2, pages, texts, the
// status line, the display at every firmware level with its nested handlers,
// and the read-back of the controls.
#include "devices/windows/fahrtregler4_1/Fahrtregler4_1.h"
#include "devices/windows/fahrtregler4_1/Texte4_1.h"

#include "app/core/Grund.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Form.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every test gets a fresh program folder, a model variant chosen by modell(), cleared window
// variables and a newly loaded window. TearDown destroys it and restores the global
// language-independent state.
class Fenster4_1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        // Set before the instance is created because the model is taken at load. Modell4_2 shows
        // that a later change has no effect on a loaded window.
        Grund::ModellVariante = modell();
        // Variables survive an unload (see VariablenBleibenBisZumNaechstenOeffnen). Without this
        // call, values from an earlier test would reach the new window.
        Geraetefenster::VergissFenstervariablen();
        w = plat::Forms::instance<Fahrtregler4_1>();
    }
    void TearDown() override
    {
        plat::Forms::unload<Fahrtregler4_1>();
        // Processes posted DeferredDelete events so that any deleteLater from unloading runs now,
        // and the next instance is a new object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Grund::ModellVariante = 0;
        // Restores the default locale saved at construction, because Ruecklesen rows change it to
        // test decimal separators.
        QLocale::setDefault(m_locale);
    }
    virtual short modell() const { return 0; }

    // The device's values shown at a level (not the factory display).
    void zeige(short stufe, short steuerungsart, short zusatzkanal = 0, bool mischer = false)
    {
        // Writes the device state first and then calls SetzeAnzeige once, so the controls reflect
        // all five values together.
        w->FirmwareStufe = stufe;
        w->Auslieferzustand = false;
        w->Steuerungsart = steuerungsart;
        w->FunktionZusatzkanal = zusatzkanal;
        w->KreuzmischerAktiv = mischer;
        w->SetzeAnzeige();
    }

    // Uses isHidden, not isVisible, because the window is never shown. isHidden reports each
    // frame's own hide state, while isVisible would be false for all four.
    QSet<QString> sichtbareSeitenrahmen() const
    {
        QSet<QString> s;
        for (QGroupBox* f : {w->Frame3, w->Frame4, w->Frame5, w->Frame6})
            if (!f->isHidden())
                s.insert(f->objectName());
        return s;
    }

    TempFolder ordner;
    Fahrtregler4_1* w = nullptr;
    QLocale m_locale;
};

// ---- Models and pages ----------------------------------------------------------

TEST_F(Fenster4_1, Modell4_1StartetAufSeiteNullMitSeitenknoepfen)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler4_1 parametrieren"));
    EXPECT_TRUE(w->Label1->text().contains(QStringLiteral("in der Version 4_1 mit")));
    // Model 0 shows both page buttons and starts on page 0 with frames 3, 4 and 5.
    EXPECT_FALSE(w->Command7(0)->isHidden());
    EXPECT_FALSE(w->Command7(1)->isHidden());
    EXPECT_EQ(sichtbareSeitenrahmen(), (QSet<QString>{"Frame3", "Frame4", "Frame5"}));
}

struct Seite {
    int index;
    QSet<QString> rahmen;
};

class Seitenwechsel : public Fenster4_1, public ::testing::WithParamInterface<Seite> {};

TEST_P(Seitenwechsel, ZeigtGenauDieRahmenDerSeite)
{
    // Clicking the other page first makes the next call a real page change. Calling Command7_Click
    // directly also allows indexes with no button.
    w->Command7(GetParam().index == 0 ? 1 : 0)->click();
    w->Command7_Click(GetParam().index);
    EXPECT_EQ(sichtbareSeitenrahmen(), GetParam().rahmen);
    // The fixed frames are never touched.
    for (QGroupBox* f : {w->Frame1, w->Frame2, w->Frame7, w->Frame8, w->Frame14})
        EXPECT_FALSE(f->isHidden()) << f->objectName().toStdString();
}

// Indexes 2 and -1 have no button and behave like page 1, showing only Frame6.
INSTANTIATE_TEST_SUITE_P(Fahrtregler4_1, Seitenwechsel,
                         ::testing::Values(Seite{0, {"Frame3", "Frame4", "Frame5"}}, Seite{1, {"Frame6"}},
                                           Seite{2, {"Frame6"}}, Seite{-1, {"Frame6"}}));

class Modell4_2 : public Fenster4_1 {
protected:
    // Variant 1 selects the 4_2 model.
    short modell() const override { return 1; }
};

TEST_F(Modell4_2, OhneSeitenknoepfeUndWirdNichtNeuGeladen)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler4_2 parametrieren"));
    EXPECT_TRUE(w->Label1->text().contains(QStringLiteral("in der Version 4_2 mit")));
    EXPECT_TRUE(w->Label1->text().endsWith(QStringLiteral("öffnen  (Port öffnen).")));
    EXPECT_TRUE(w->Command7(0)->isHidden());
    EXPECT_TRUE(w->Command7(1)->isHidden());
    EXPECT_EQ(sichtbareSeitenrahmen(), (QSet<QString>{"Frame3", "Frame4", "Frame5"}));

    // Opened again through the 4_1 entry while loaded: nothing changes.
    Grund::ModellVariante = 0;
    // show returns the already loaded instance instead of loading a new one, so the 4_2 title and
    // hidden page buttons stay.
    EXPECT_EQ(plat::Forms::show<Fahrtregler4_1>(), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler4_2 parametrieren"));
    EXPECT_TRUE(w->Command7(1)->isHidden());
}

// Closed and opened again: Form_Load resets only the variables it names.
TEST_F(Fenster4_1, VariablenBleibenBisZumNaechstenOeffnen)
{
    w->StotterPulse = 42;
    w->SoftstartPulse = 40000;
    w->Steuerungsart = 3;
    w->StotterPulsdauer = 9;
    w->SollAnzahl = 12;
    w->FirmwareVersion = QStringLiteral("ZUL-FIRMEX48");
    // Unloaded without VergissFenstervariablen, so the variables that Form_Load does not reset
    // keep their values.
    plat::Forms::unload<Fahrtregler4_1>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = plat::Forms::instance<Fahrtregler4_1>();
    EXPECT_EQ(w->StotterPulse, 42);
    EXPECT_EQ(w->SoftstartPulse, 40000);
    EXPECT_EQ(w->SollAnzahl, 12);
    EXPECT_EQ(w->FirmwareVersion, QStringLiteral("ZUL-FIRMEX48"));
    // Steuerungsart, StotterPulsdauer and FirmwareStufe are among those Form_Load resets, to 0, 3
    // and 3.
    EXPECT_EQ(w->Steuerungsart, 0);
    EXPECT_EQ(w->StotterPulsdauer, 3);
    EXPECT_EQ(w->FirmwareStufe, 3);
}

// ---- Texts -----------------------------------------------------------------------

TEST_F(Fenster4_1, JedeBeschriftungUndJederTooltipUndJedeMeldung)
{
    const sprache::Sprachtabelle& t = Texte4_1();
    int geprueft = 0;
    // Each language entry is found by control name and index and compared according to its kind. A
    // tooltip is compared with toolTip(); otherwise the button, label, status or group box text is
    // used. An unmatched type leaves ist empty, so the comparison fails.
    for (const sprache::Eintrag& e : t.eintraege) {
        QWidget* c = sprache::findeSteuerelement(w, e);
        ASSERT_NE(c, nullptr) << e.steuerelement << "(" << e.index << ")";
        const QString soll = QString::fromUtf8(e.text[sprache::Deutsch]);
        QString ist;
        if (e.art == sprache::Art::Tooltip)
            ist = c->toolTip();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            ist = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            ist = l->text();
        else if (auto* l = qobject_cast<Statusanzeige*>(c))
            ist = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            ist = g->title();
        EXPECT_EQ(ist, soll) << e.steuerelement << "(" << e.index << ")";
        ++geprueft;
    }
    // The count keeps an empty or truncated table from passing unnoticed.
    EXPECT_GT(geprueft, 70);
    for (const sprache::Meldungseintrag& m : t.meldungen)
        EXPECT_EQ(w->Meldung(m.index), QString::fromUtf8(m.text[sprache::Deutsch])) << m.index;
    // Every Label20 element starts at "0".
    for (const auto& [i, l] : w->Label20.items())
        EXPECT_EQ(l->text(), QStringLiteral("0")) << i;

    // A language switch changes no text of this German-only window.
    w->SetSprache(sprache::Englisch);
    EXPECT_EQ(w->Command4->text(), QStringLiteral("Daten übertragen (Download)"));
    EXPECT_EQ(w->Meldung(19).left(20), QStringLiteral("Der Datenversand wur"));
    // Resets the global language so that later tests start from language 0.
    Grund::Sprache = 0;
}

TEST_F(Fenster4_1, StatuszeileMitFestemKopfInStuecken)
{
    w->Label7->setText(QStringLiteral("alt"));
    const QString l60 = QString(25, 'a') + QString(25, 'b') + QString(10, 'c');
    // The status text is appended to the existing label after a fixed header, cut into
    // 25-character pieces joined by spaces. The bytes follow as upper-case "0x.." groups. Here the
    // 60 characters become 25 + 25 + 10.
    w->Statusfenster().SetDataStatusfenster(false, l60, QByteArray("\x02\x0f", 2));
    EXPECT_EQ(w->Label7->text(), QStringLiteral("alt  - Statusmeldung - ") + QString(25, 'a') + " " +
                                     QString(25, 'b') + " " + QString(10, 'c') + "   0x02 0x0F ");
}

// ---- Display ------------------------------------------------------------------------

// The enabled and shown states that depend on level and drive mode, one
// letter each: selected Option1 (digit, "-" none), Check6 enabled/ticked,
// Check10 enabled/ticked, Command7(1) enabled, Frame8 shown/enabled,
// Option5 enabled, mixer shown/enabled, Check8 enabled, Label20(4) shown,
// Check11 enabled.
struct Anzeigefall {
    // zustand is the letter string the zustand() helper below builds, with spaces between the
    // groups.
    const char* name;
    short stufe;
    short code;
    short zusatzkanal;
    bool mischer;
    const char* zustand;
};

class Anzeige : public Fenster4_1, public ::testing::WithParamInterface<Anzeigefall> {
protected:
    QString zustand() const
    {
        auto z = [](bool b) { return b ? QLatin1Char('1') : QLatin1Char('0'); };
        QString s;
        // Finds the first checked Option1 button, or none.
        const std::optional<int> o = [&]() -> std::optional<int> {
            for (const auto& [i, b] : w->Option1.items())
                if (b->isChecked())
                    return i;
            return std::nullopt;
        }();
        s += o ? QString::number(*o) : QStringLiteral("-");
        s += QLatin1Char(' ');
        s += z(w->Check6->isEnabled());
        s += z(w->Check6->isChecked());
        s += QLatin1Char(' ');
        s += z(w->Check10->isEnabled());
        s += z(w->Check10->isChecked());
        s += QLatin1Char(' ');
        s += z(w->Command7(1)->isEnabled());
        s += QLatin1Char(' ');
        s += z(!w->Frame8->isHidden());
        s += z(w->Frame8->isEnabled());
        s += z(w->Option5(0)->isEnabled());
        s += QLatin1Char(' ');
        s += z(!w->Text8->isHidden());
        s += z(w->Text8->isEnabled());
        s += z(w->Check8->isEnabled());
        s += QLatin1Char(' ');
        s += z(!w->Label20(4)->isHidden());
        s += z(w->Check11->isEnabled());
        return s;
    }
};

TEST_P(Anzeige, ZeigtUndGibtFrei)
{
    const Anzeigefall& f = GetParam();
    zeige(f.stufe, f.code, f.zusatzkanal, f.mischer);
    EXPECT_EQ(zustand(), QString::fromLatin1(f.zustand));
}

// For example, Stufe4LinearKanal3 with code 8 and channel 1 gives "5 00 11 0 111 101 10". Code 8
// selects option 5, and Check10 is enabled and ticked, which disables the page button. Text8 is
// shown but disabled without the mixer. Label20(4) is shown from level 4 on, while Check11 is
// enabled only at level 5. The 0x80 flag in 0x82 ticks Check6 and the low bits pick option 2.
INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_1, Anzeige,
    ::testing::Values(
        Anzeigefall{"Stufe3Panzer", 3, 0, 0, false, "0 00 00 1 100 100 00"},
        Anzeigefall{"Stufe3KreuzMitFlag", 3, 0x82, 0, false, "2 11 00 1 111 100 00"},
        Anzeigefall{"Stufe3LinearEigenerMischer", 3, 5, 0, true, "5 00 00 1 110 111 00"},
        Anzeigefall{"Stufe3LinearDefault", 3, 5, 0, false, "5 00 00 1 110 101 00"},
        // Code 8 selects tank steering; the stored code still counts as steering.
        Anzeigefall{"Stufe3Code8ZeigtPanzer", 3, 8, 0, false, "0 00 00 1 111 100 00"},
        Anzeigefall{"Stufe4LinearKanal3", 4, 8, 1, false, "5 00 11 0 111 101 10"},
        Anzeigefall{"Stufe4LinearOhneKanal3", 4, 8, 0, false, "5 00 10 1 111 101 10"},
        Anzeigefall{"Stufe4Kreuz", 4, 1, 1, false, "1 10 00 1 111 100 10"},
        // Low bits 6: no option; the code stays.
        Anzeigefall{"Stufe4Code6", 4, 6, 0, false, "- 10 00 1 111 100 10"},
        Anzeigefall{"Stufe5DualCurrent", 5, 3, 0, false, "3 10 00 1 111 100 11"},
        Anzeigefall{"Stufe1OhneMischer", 1, 3, 0, false, "3 10 00 1 010 000 00"},
        // The linear option is hidden below level 3 but still selected by code 5.
        Anzeigefall{"Stufe2Linear", 2, 5, 0, false, "5 00 00 1 010 000 00"}),
    [](const ::testing::TestParamInfo<Anzeigefall>& i) { return std::string(i.param.name); });

TEST_F(Fenster4_1, StufenBeschriftungenBleibenBisStufeEins)
{
    // A freshly loaded window already carries the level-1 Check6 text.
    const QString c6Stufe1 = QString::fromUtf8(texte4_1::Check6Stufe1);
    EXPECT_EQ(w->Check6->text(), c6Stufe1);
    zeige(2, 1);
    EXPECT_EQ(w->Option1(4)->text(), QStringLiteral("Kreuzknüppel-Steuerung 33%"));
    EXPECT_EQ(w->Check6->text(), QString::fromUtf8(texte4_1::Check6Stufe2));
    // Levels 3 to 5 keep the 33% text and level-2 Check6 text set at level 2. Only level 1
    // restores the 25% and level-1 texts.
    for (short stufe : {3, 4, 5}) {
        zeige(stufe, 1);
        EXPECT_EQ(w->Option1(4)->text(), QStringLiteral("Kreuzknüppel-Steuerung 33%")) << stufe;
    }
    zeige(1, 1);
    EXPECT_EQ(w->Option1(4)->text(), QStringLiteral("Kreuzknüppel-Steuerung 25%"));
    EXPECT_EQ(w->Check6->text(), c6Stufe1);
}

TEST_F(Fenster4_1, Kanal3GehtMitDemModusWeg)
{
    zeige(4, 8, 1);
    ASSERT_TRUE(w->Check10->isChecked());
    ASSERT_FALSE(w->Command7(1)->isEnabled());
    // Choosing a cross-stick mode stores code 1 and unticks and disables Check10, so the page
    // button comes back. Read-back then stores channel function 0 from the unticked box.
    plat::setOption(w->Option1(1), true); // the user picks a cross-stick mode
    EXPECT_EQ(w->Steuerungsart, 1);
    EXPECT_FALSE(w->Check10->isEnabled());
    EXPECT_FALSE(w->Check10->isChecked());
    EXPECT_TRUE(w->Command7(1)->isEnabled());
    w->LeseAnzeige();
    EXPECT_EQ(w->FunktionZusatzkanal, 0);
}

TEST_F(Fenster4_1, ModusklickTraegtDasFlagMit)
{
    zeige(3, 0x81);
    // The handler takes the flag from the stored Steuerungsart, not from the box. 0x81 with option
    // 3 becomes 0x83 and re-ticks Check6, while the linear option 5 drops the flag to 5.
    w->Check6->setChecked(false); // not yet read back: replaced by the stored flag
    plat::setOption(w->Option1(3), true);
    EXPECT_EQ(w->Steuerungsart, 0x83);
    EXPECT_TRUE(w->Check6->isChecked());
    plat::setOption(w->Option1(5), true);
    EXPECT_EQ(w->Steuerungsart, 5);
    EXPECT_FALSE(w->Check6->isChecked());
}

TEST_F(Fenster4_1, FabrikanzeigeAufStufeEinsVersteckt)
{
    // The factory display at level 1 hides Check9, Frame8 and Text8 and disables Text3 and
    // Option2(1).
    w->FirmwareStufe = 1;
    w->Auslieferzustand = true;
    w->SetzeAnzeige();
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Check9->isHidden());
    EXPECT_TRUE(w->Frame8->isHidden());
    EXPECT_TRUE(w->Text8->isHidden());
    EXPECT_FALSE(w->Text3->isEnabled());
    EXPECT_FALSE(w->Option2(1)->isEnabled());
    // Leaving the factory display enables the inputs again, but the level-1 hidden controls stay
    // hidden.
    w->Check2->setChecked(false); // the user asks for the device's values
    EXPECT_FALSE(w->Auslieferzustand);
    EXPECT_TRUE(w->Check9->isHidden());
    EXPECT_TRUE(w->Text8->isHidden());
    EXPECT_TRUE(w->Text3->isEnabled());
}

TEST_F(Fenster4_1, FabrikanzeigeBeimLaden)
{
    // Right after load the window shows the factory display at level 3. Check9 and Text8 are
    // visible but disabled, the inner and outer boxes hold -50 and 75, and all four command
    // buttons are disabled.
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(w->FirmwareStufe, 3);
    EXPECT_FALSE(w->Check9->isHidden());
    EXPECT_FALSE(w->Check9->isEnabled());
    EXPECT_FALSE(w->Text8->isHidden());
    EXPECT_FALSE(w->Check8->isEnabled());
    EXPECT_FALSE(w->Check5->isEnabled());
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("75"));
    for (QWidget* c : std::initializer_list<QWidget*>{w->Command3, w->Command4, w->Command6, w->Command10})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
}

TEST_F(Fenster4_1, InnenradboxVerlassen)
{
    // Leaving Text10 rewrites it as a negative value and puts the magnitude in Text6. 150 is
    // clamped to 100 and 5 is raised to 10, while -60 stays 60. 12.5 becomes 12, and unreadable
    // "--20" becomes 10.
    const std::pair<const char*, const char*> faelle[] = {
        {"150", "100"}, {"5", "10"}, {"-60", "60"}, {"12.5", "12"}, {"--20", "10"}};
    for (const auto& [ein, aussen] : faelle) {
        w->Text10->setText(QString::fromLatin1(ein));
        w->Text10_LostFocus();
        EXPECT_EQ(w->Text10->text(), QStringLiteral("-") + aussen) << ein;
        EXPECT_EQ(w->Text6->text(), QString::fromLatin1(aussen)) << ein;
    }
}

// ---- Read-back ------------------------------------------------------------------------

struct Fensterlesefall {
    const char* name;
    QLocale::Language sprache;
    short stufe;
    std::function<void(Fahrtregler4_1*)> eingabe;
    std::function<void(Fahrtregler4_1*)> pruefe;
};

class Ruecklesen : public Fenster4_1, public ::testing::WithParamInterface<Fensterlesefall> {};

TEST_P(Ruecklesen, LiestUndKorrigiert)
{
    // The locale decides which decimal separator counts. BremsVerzoegerung 33 and StotterPulse 7
    // are seeded so rows can tell a kept value from a corrected one. LeseAnzeige returns true even
    // when a value is refused; the refusal is reported only through Lesefehler.
    const Fensterlesefall& f = GetParam();
    QLocale::setDefault(QLocale(f.sprache));
    w->BremsVerzoegerung = 33;
    w->StotterPulse = 7;
    zeige(f.stufe, 1);
    f.eingabe(w);
    EXPECT_TRUE(w->LeseAnzeige());
    f.pruefe(w);
}

auto text1(const char* ein) { return [ein](Fahrtregler4_1* w) { w->Text1->setText(QString::fromUtf8(ein)); }; }
auto text5(const char* ein) { return [ein](Fahrtregler4_1* w) { w->Text5->setText(QString::fromUtf8(ein)); }; }
// Checks the stored value, the text left in the box and that nothing was refused.
auto zeitlimit(short wert, const char* box)
{
    return [=](Fahrtregler4_1* w) {
        EXPECT_EQ(w->ZeitlimitHBruecke, wert);
        EXPECT_EQ(w->Text1->text(), QString::fromUtf8(box));
        EXPECT_FALSE(w->Lesefehler.has_value());
    };
}
auto verzoegerung(short wert, const char* box)
{
    return [=](Fahrtregler4_1* w) {
        EXPECT_EQ(w->BremsVerzoegerung, wert);
        EXPECT_EQ(w->Text5->text(), QString::fromUtf8(box));
    };
}
// Checks that the read named this field as refused.
auto abgelehnt(const char* feld)
{
    return [=](Fahrtregler4_1* w) {
        ASSERT_TRUE(w->Lesefehler.has_value());
        EXPECT_EQ(w->Lesefehler->field, QString::fromLatin1(feld));
    };
}
auto modus(int index)
{
    return [index](Fahrtregler4_1* w) { plat::setOption(w->Option1(index), true); };
}
auto steuerungsart(short code)
{
    return [code](Fahrtregler4_1* w) { EXPECT_EQ(w->Steuerungsart, code); };
}

constexpr auto De = QLocale::German;
constexpr auto En = QLocale::English;

// Text1 below 1 or empty becomes 1 and above 120 becomes 120, with the box rewritten. 120.6 rounds
// to 121 but the box keeps the typed text. German accepts both comma and point, while English
// reads "120,6" as no number. For Text5, 0, 300 and "x" become 10 and empty keeps 33. 255.6 and
// 0,3, which round to 256 and 0, are refused rather than corrected.
INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_1, Ruecklesen,
    ::testing::Values(
        Fensterlesefall{"Text1Leer", De, 3, text1(""), zeitlimit(1, "1")},
        Fensterlesefall{"Text1Zuviel", De, 3, text1("150"), zeitlimit(120, "120")},
        Fensterlesefall{"Text1Null", En, 3, text1("0"), zeitlimit(1, "1")},
        Fensterlesefall{"Text1Negativ", De, 3, text1("-3"), zeitlimit(1, "1")},
        Fensterlesefall{"Text1KommaDeutsch", De, 3, text1("120,6"), zeitlimit(121, "120,6")},
        Fensterlesefall{"Text1PunktDeutsch", De, 3, text1("120.6"), zeitlimit(121, "120.6")},
        Fensterlesefall{"Text1PunktEnglisch", En, 3, text1("120.6"), zeitlimit(121, "120.6")},
        Fensterlesefall{"Text1KommaEnglischIstKeineZahl", En, 3, text1("120,6"), zeitlimit(1, "1")},
        Fensterlesefall{"Text5Null", De, 3, text5("0"), verzoegerung(10, "10")},
        Fensterlesefall{"Text5Zuviel", En, 3, text5("300"), verzoegerung(10, "10")},
        Fensterlesefall{"Text5Leer", De, 3, text5(""), verzoegerung(33, "")},
        Fensterlesefall{"Text5KeineZahl", De, 3, text5("x"), verzoegerung(10, "10")},
        Fensterlesefall{"Text5Rundet256", En, 3, text5("255.6"), abgelehnt("BremsVerzoegerung")},
        Fensterlesefall{"Text5RundetNull", De, 3, text5("0,3"), abgelehnt("BremsVerzoegerung")},
        Fensterlesefall{"Text3KeineZahl", De, 3, [](Fahrtregler4_1* w) { w->Text3->setText("abc"); },
                 [](Fahrtregler4_1* w) {
                     // An unreadable Text3 is refused and the stored value is left at 7.
                     abgelehnt("StotterPulse")(w);
                     EXPECT_EQ(w->StotterPulse, 7);
                 }},
        Fensterlesefall{"Text3Leer", De, 3, [](Fahrtregler4_1* w) { w->Text3->clear(); },
                 [](Fahrtregler4_1* w) {
                     // An empty Text3 keeps 7, and the next SetzeAnzeige writes 7 back into the
                     // box.
                     EXPECT_EQ(w->StotterPulse, 7);
                     w->SetzeAnzeige();
                     EXPECT_EQ(w->Text3->text(), QStringLiteral("7"));
                 }},
        Fensterlesefall{"Text2Zweibytig", En, 3, [](Fahrtregler4_1* w) { w->Text2->setText("40000"); },
                 [](Fahrtregler4_1* w) { EXPECT_EQ(w->SoftstartPulse, 40000); }},
        Fensterlesefall{"Text2ZuGross", En, 3, [](Fahrtregler4_1* w) { w->Text2->setText("65536"); },
                 abgelehnt("SoftstartPulse")},
        Fensterlesefall{"LinearStufe3", De, 3, modus(5), steuerungsart(5)},
        Fensterlesefall{"LinearStufe4", De, 4, modus(5), steuerungsart(8)},
        Fensterlesefall{"KreuzMitFlag", De, 3,
                 [](Fahrtregler4_1* w) {
                     // Option 2 with Check6 ticked reads back as 0x82: the low bits come from the
                     // option and 0x80 from the box.
                     modus(2)(w);
                     w->Check6->setChecked(true);
                 },
                 steuerungsart(0x82)},
        Fensterlesefall{"Check10Stufe4", De, 4,
                 [](Fahrtregler4_1* w) {
                     // At level 4 the linear option reads as code 8, not the 5 used at level 3,
                     // and the ticked Check10 gives channel function 1.
                     modus(5)(w);
                     w->Check10->setChecked(true);
                 },
                 [](Fahrtregler4_1* w) { EXPECT_EQ(w->FunktionZusatzkanal, 1); }},
        // Disabled below level 4, a tick is still read.
        Fensterlesefall{"Check10Stufe3", De, 3, [](Fahrtregler4_1* w) { w->Check10->setChecked(true); },
                 [](Fahrtregler4_1* w) {
                     // Check10 is disabled at level 3, yet its tick is still read.
                     EXPECT_FALSE(w->Check10->isEnabled());
                     EXPECT_EQ(w->FunktionZusatzkanal, 1);
                 }},
        Fensterlesefall{"Innenrad10ProzentIst25", De, 4,
                 [](Fahrtregler4_1* w) {
                     // With Check8 unticked, the mixer counts as active. An inner value of -10
                     // ends up as 25 for both the inner and outer stand.
                     modus(5)(w);
                     w->Check8->setChecked(false);
                     w->Text10->setText("-10");
                 },
                 [](Fahrtregler4_1* w) {
                     EXPECT_TRUE(w->KreuzmischerAktiv);
                     EXPECT_EQ(w->KreuzInnenStand, 25);
                     EXPECT_EQ(w->KreuzAussenStand, 25);
                 }},
        // Hidden by a factory display at level 1, the box is still read.
        Fensterlesefall{"Check9VersteckGelesen", De, 1,
                 [](Fahrtregler4_1* w) {
                     // Ticking and unticking Check2 leaves the factory display, but at level 1
                     // Check9 stays hidden while its tick is still read.
                     w->Check2->setChecked(true);
                     w->Check2->setChecked(false);
                     w->Check9->setChecked(true);
                 },
                 [](Fahrtregler4_1* w) {
                     EXPECT_TRUE(w->Check9->isHidden());
                     EXPECT_TRUE(w->FailsafeBeide);
                 }},
        Fensterlesefall{"Code6Stufe4BleibtUnveraendert", De, 4,
                 [](Fahrtregler4_1* w) {
                     // Low bits 6 select no option, so read-back keeps 0x86 unchanged.
                     w->Steuerungsart = 0x86;
                     w->SetzeAnzeige();
                 },
                 steuerungsart(0x86)},
        Fensterlesefall{"Code8Stufe3WirdPanzer", De, 3,
                 [](Fahrtregler4_1* w) {
                     // At level 3, code 8 shows tank steering, so read-back stores 0.
                     w->Steuerungsart = 8;
                     w->SetzeAnzeige();
                 },
                 steuerungsart(0)},
        Fensterlesefall{"WaffenflagsSammelnSichNicht", De, 5,
                 [](Fahrtregler4_1* w) {
                     // Reading twice, once here and once by the test, still ends at 0xE1. A second
                     // LeseAnzeige does not add to the flags the first one set.
                     w->Waffenmodus = 0xE1;
                     w->SetzeAnzeige();
                     plat::setOption(w->Option2(1), false);
                     w->LeseAnzeige();
                 },
                 [](Fahrtregler4_1* w) { EXPECT_EQ(w->Waffenmodus, 0xE1); }}),
    [](const ::testing::TestParamInfo<Fensterlesefall>& i) { return std::string(i.param.name); });

} // namespace
