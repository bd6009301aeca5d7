// The 3_1 window without traffic: layout, pages, the enabling by factory
// state and firmware level, the drive-mode buttons, the read-back rules and
// the (absent) language switch.
#include "support/AmGeraet.h"
#include "devices/windows/fahrtregler3_1/Fahrtregler3_1.h"
#include "devices/windows/fahrtregler3_1/Sim3_1.h"

#include "app/core/Grund.h"
#include "devices/chassis/StatusWindow.h"

#include "platform/Twips.h"

#include <QLocale>
#include <set>

namespace {

// A fixture for the window without traffic. werteZeigen leaves the factory state, so SetzeAnzeige
// shows the variables instead of the design texts.
class Fenster3_1 : public AmGeraet<Fahrtregler3_1, Sim3_1> {
protected:
    // Leaves the factory state with the variables as they are.
    void werteZeigen()
    {
        w->Auslieferzustand = false;
        w->SetzeAnzeige();
    }
};

TEST_F(Fenster3_1, NachDemLadenWerkszustandMitEntwurfstexten)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler3_1/3_2 parametrieren"));
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_FALSE(w->Check5->isEnabled());
    EXPECT_FALSE(w->Check6->isEnabled());
    // In the factory state these controls stay disabled until Check2 is cleared.
    for (QWidget* c : {static_cast<QWidget*>(w->Option1(0)), static_cast<QWidget*>(w->Option4),
                       static_cast<QWidget*>(w->Text3), static_cast<QWidget*>(w->Text2(3)),
                       static_cast<QWidget*>(w->Check12), static_cast<QWidget*>(w->Text8)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w->Text17->isHidden());
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_TRUE(w->Option1(3)->isChecked());
    EXPECT_TRUE(w->Option3->isChecked());
    // The design texts shown before any upload.
    const std::pair<QLineEdit*, const char*> entwurf[] = {
        {w->Text3, "5"},  {w->Text4, "5"},     {w->Text1, "5"},     {w->Text11, "5"},    {w->Text12, "5"},
        {w->Text2(0), "10"}, {w->Text2(1), "10"}, {w->Text2(2), "2"}, {w->Text2(3), "2"}, {w->Text5, "0"},
        {w->Text10, "0"}};
    for (const auto& [box, text] : entwurf)
        EXPECT_EQ(box->text(), QString::fromLatin1(text)) << box->objectName().toStdString();
    EXPECT_EQ(w->Label7->text(), QStringLiteral("- Statusanzeige -"));
    // The window's width, converted back to twips, must be exactly 12075.
    EXPECT_EQ(plat::pxToTwips(w->width()), 12075);
}

TEST_F(Fenster3_1, JederSeitenknopfZeigtGenauSeineRahmen)
{
    // Page i must show exactly its own frames: page 0 shows Frame3 to Frame5, page 1 shows Frame6
    // and Frame7, and page 2 shows Frame8.
    const std::vector<std::set<QWidget*>> seiten = {
        {w->Frame3, w->Frame4, w->Frame5}, {w->Frame6, w->Frame7}, {w->Frame8}};
    const QList<QWidget*> alle = {w->Frame3, w->Frame4, w->Frame5, w->Frame6, w->Frame7, w->Frame8};
    w->Text5->setText(QStringLiteral("9"));
    // The order revisits pages to check that switching back hides the others again.
    for (int i : {2, 0, 1, 2, 0}) {
        w->Command7(i)->click();
        for (QWidget* f : alle)
            EXPECT_EQ(!f->isHidden(), seiten[size_t(i)].count(f) == 1) << i << f->objectName().toStdString();
    }
    // Changing pages leaves typed text alone.
    EXPECT_EQ(w->Text5->text(), QStringLiteral("9"));
}

TEST_F(Fenster3_1, Check2AusVorDemUploadZeigtDieVariablen)
{
    // Clearing Check2 leaves the factory state and shows the variables' starting values with the
    // dependent boxes disabled.
    w->Check2->click();
    EXPECT_FALSE(w->Auslieferzustand);
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_FALSE(w->Check6->isEnabled());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("3"));
    EXPECT_TRUE(w->Option2(0)->isChecked());
    EXPECT_TRUE(w->Option5(0)->isChecked());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("0"));
    for (QLineEdit* t : {w->Text5, w->Text6, w->Text7, w->Text8, w->Text9, w->Text10}) {
        EXPECT_EQ(t->text(), QStringLiteral("0"));
        EXPECT_FALSE(t->isEnabled()) << t->objectName().toStdString();
    }
    EXPECT_FALSE(w->Check12->isEnabled());
    EXPECT_FALSE(w->Check12->isChecked());
    EXPECT_TRUE(w->Text3->isEnabled());

    // LeseAnzeige succeeds and writes Text1 and the four Text2 boxes back as 1.
    EXPECT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(w->Text2(i)->text(), QStringLiteral("1"));
    // Ticking Check2 again returns to the factory state and disables the boxes.
    w->Check2->click();
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_FALSE(w->Text3->isEnabled());
}

struct Modus {
    short steuerungsart;
    // Index of the Option1 button expected to be checked; every other button from 0 to 4 must be
    // unchecked.
    int option;
    bool check6Aktiv;
    bool check6;
};

class Fenster3_1Modus : public Fenster3_1, public ::testing::WithParamInterface<Modus> {};

TEST_P(Fenster3_1Modus, AnzeigeDerSteuerungsart)
{
    w->Steuerungsart = GetParam().steuerungsart;
    werteZeigen();
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(w->Option1(i)->isChecked(), i == GetParam().option) << i;
    EXPECT_EQ(w->Check6->isEnabled(), GetParam().check6Aktiv);
    EXPECT_EQ(w->Check6->isChecked(), GetParam().check6);
}

// 0x83 and 0x82 show modes 3 and 2 with Check6 ticked, and 0x03 shows mode 3 with it cleared. Both
// 5 and 0 select button 0 with Check6 disabled.
INSTANTIATE_TEST_SUITE_P(Tabelle, Fenster3_1Modus,
                         ::testing::Values(Modus{0x83, 3, true, true}, Modus{0x03, 3, true, false},
                                           Modus{0x82, 2, true, true}, Modus{5, 0, false, false},
                                           Modus{0, 0, false, false}));

TEST_F(Fenster3_1, LeseAnzeigeSetztDasLenkflagNurAusserhalbVonModus0)
{
    werteZeigen();
    const struct {
        int option;
        bool flagge;
        short erwartet;
    } faelle[] = {{2, true, 0x82}, {0, true, 0}, {4, false, 4}};
    for (const auto& f : faelle) {
        w->Option1(f.option)->click();
        w->Check6->setChecked(f.flagge);
        w->LeseAnzeige();
        EXPECT_EQ(w->Steuerungsart, f.erwartet) << f.option;
        // Reading twice adds no flag.
        w->LeseAnzeige();
        EXPECT_EQ(w->Steuerungsart, f.erwartet) << f.option;
    }
}

TEST_F(Fenster3_1, HandgesetztesLenkflagWeichtBeimModuswechselDemGespeicherten)
{
    w->Steuerungsart = 2;
    werteZeigen();
    w->Check6->setChecked(true);
    // Changing the mode shows the stored flag, so the tick set by hand is cleared and
    // Steuerungsart becomes 3.
    w->Option1(3)->click();
    EXPECT_FALSE(w->Check6->isChecked());
    EXPECT_EQ(w->Steuerungsart, 3);
}

TEST_F(Fenster3_1, BegrenzungsboxenFolgenIhrenHaken)
{
    werteZeigen();
    // Page 2 holds the limit boxes. Text7 stays enabled while Check9 or Check10 is ticked, and it
    // is disabled together with Label18 once both are cleared.
    w->Command7(2)->click();
    w->Check10->click();
    EXPECT_TRUE(w->Text7->isEnabled());
    w->Check9->click();
    EXPECT_TRUE(w->Text7->isEnabled());
    w->Check10->click();
    EXPECT_TRUE(w->Text8->isEnabled());
    w->Check9->click();
    EXPECT_FALSE(w->Text7->isEnabled());
    EXPECT_FALSE(w->Label18->isEnabled());
    w->Check7->click();
    EXPECT_TRUE(w->Text9->isEnabled());
    EXPECT_TRUE(w->Label19->isEnabled());
    w->Check8->click();
    EXPECT_TRUE(w->Text6->isEnabled());
}

TEST_F(Fenster3_1, StufeEntscheidetMischergruppeUndRueckwaertssperre)
{
    // At level 3 in the factory state, the mixer group is shown but disabled, with -0 and 0 as its
    // texts.
    w->FirmwareStufe = 3;
    w->SetzeAnzeige();
    for (QWidget* c : {static_cast<QWidget*>(w->Text13), static_cast<QWidget*>(w->Text15),
                       static_cast<QWidget*>(w->Option1(5)), static_cast<QWidget*>(w->Image1)}) {
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    EXPECT_EQ(w->Text15->text(), QStringLiteral("-0"));
    EXPECT_EQ(w->Text17->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->Check12->isEnabled());

    // Outside the factory state, level 3 enables Check12 and ticks it from Rueckwaertssperre.
    w->Rueckwaertssperre = true;
    werteZeigen();
    EXPECT_TRUE(w->Check12->isEnabled());
    EXPECT_TRUE(w->Check12->isChecked());
    EXPECT_FALSE(w->Text15->isHidden()); // outside the factory state the group stays as it is

    // Level 1 disables and clears Check12 and resets Rueckwaertssperre. The group is hidden only
    // when the factory state is shown again.
    w->FirmwareStufe = 1;
    w->SetzeAnzeige();
    EXPECT_FALSE(w->Check12->isEnabled());
    EXPECT_FALSE(w->Check12->isChecked());
    EXPECT_FALSE(w->Rueckwaertssperre);
    w->Check2->click();
    EXPECT_TRUE(w->Text15->isHidden());
}

TEST_F(Fenster3_1, ModusOhneKnopfWaehltNichtsUndGehtUnveraendertZurueck)
{
    // Values with no matching button leave every button unchecked and come back unchanged from
    // LeseAnzeige, so the W frame still carries 2 at index 3.
    w->Waffenmodus = 2;
    w->Effektfunktion = 7;
    werteZeigen();
    EXPECT_FALSE(w->Option2(0)->isChecked() || w->Option2(1)->isChecked());
    for (int i = 0; i <= 4; ++i)
        EXPECT_FALSE(w->Option5(i)->isChecked());
    w->LeseAnzeige();
    EXPECT_EQ(w->Waffenmodus, 2);
    EXPECT_EQ(w->Effektfunktion, 7);
    EXPECT_EQ(records3_1::baue('W', *w).frame.at(3), 2);
}

// The read-back rules, each box with its cases, in German and English number
// formats ("," or "." as typed decimal point).
struct Lesefall {
    // The objectName of the box under test, found with findChild.
    const char* box;
    const char* eingabe;
    short erwartet;      // the variable afterwards (when not refused)
    const char* danach;  // the box's text afterwards
    // Whether LeseAnzeige should record a Lesefehler for this box.
    bool verweigert;
};

class Fenster3_1Lesen : public Fenster3_1,
                        public ::testing::WithParamInterface<std::tuple<Lesefall, QLocale::Language>> {};

TEST_P(Fenster3_1Lesen, Box)
{
    const auto& [f, sprache] = GetParam();
    // The default locale is global. It is restored right after reading, before the checks.
    const QLocale alt;
    QLocale::setDefault(QLocale(sprache));
    werteZeigen();
    const QString komma = QLocale().decimalPoint();
    auto imFormat = [&](const char* t) { return QString::fromLatin1(t).replace(QLatin1Char('.'), komma); };
    QLineEdit* box = w->findChild<QLineEdit*>(QString::fromLatin1(f.box));
    ASSERT_TRUE(box);
    // Starting values show whether a refused read leaves the variable alone; for example, 42 stays
    // after "300" in Text3.
    w->StotterPulse = 42;
    w->AusschaltverlaengerungMotoren = 9;
    w->ZeitlimitHBruecke = 9;
    box->setText(imFormat(f.eingabe));
    // LeseAnzeige returns true even when a box is refused, and the refusal appears only in
    // Lesefehler.
    EXPECT_TRUE(w->LeseAnzeige());
    QLocale::setDefault(alt);
    EXPECT_EQ(w->Lesefehler.has_value(), f.verweigert);
    if (f.verweigert) {
        EXPECT_FALSE(w->Lesefehler->field.isEmpty());
    }
    // Text10 feeds AusschaltverlaengerungMotoren, Text1 feeds ZeitlimitHBruecke, and any other box
    // feeds StotterPulse.
    const short wert = QString::fromLatin1(f.box) == QLatin1String("Text10") ? w->AusschaltverlaengerungMotoren
                       : QString::fromLatin1(f.box) == QLatin1String("Text1") ? w->ZeitlimitHBruecke
                                                                                 : w->StotterPulse;
    EXPECT_EQ(wert, f.erwartet);
    EXPECT_EQ(box->text(), imFormat(f.danach));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Fenster3_1Lesen,
    ::testing::Combine(::testing::Values(Lesefall{"Text10", "", 0, "0", false},
                                         Lesefall{"Text10", "20", 15, "15", false},
                                         Lesefall{"Text10", "15.6", 16, "15.6", false},
                                         Lesefall{"Text10", "7", 7, "7", false},
                                         Lesefall{"Text10", "-3", 9, "-3", true},
                                         Lesefall{"Text10", "abc", 0, "0", false},
                                         Lesefall{"Text1", "0", 1, "1", false},
                                         Lesefall{"Text1", "0.4", 1, "1", false},
                                         Lesefall{"Text1", "150", 120, "120", false},
                                         Lesefall{"Text1", "60", 60, "60", false},
                                         Lesefall{"Text1", "", 1, "1", false},
                                         Lesefall{"Text3", "", 42, "", false},
                                         Lesefall{"Text3", "2.5", 2, "2.5", false},
                                         Lesefall{"Text3", "300", 42, "300", true},
                                         Lesefall{"Text3", "abc", 42, "abc", true}),
                       ::testing::Values(QLocale::German, QLocale::English)));

TEST_F(Fenster3_1, SprachwahlLaesstDieDeutschenTexteUndDieWerte)
{
    const short vorher = Grund::Sprache;
    werteZeigen();
    w->Text3->setText(QStringLiteral("77"));
    // Message 19 is captured before switching so it can be compared afterwards.
    const QString meldung = w->Meldung(19);
    // SetSprache(2) leaves the captions, tooltips, messages and typed values unchanged.
    w->SetSprache(2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler3_1/3_2 parametrieren"));
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Daten lesen (Upload)"));
    EXPECT_EQ(w->Option2(0)->text(), QStringLiteral("Standardbetrieb "));
    EXPECT_EQ(w->Text13->toolTip().left(5), QStringLiteral("Index"));
    EXPECT_EQ(w->Meldung(19), meldung);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("77"));
    // Grund::Sprache is global and is restored for later tests.
    Grund::Sprache = vorher;
}

// The status window: one frame at a time after the fixed heading, bytes
// appended directly, also to the design caption.
TEST_F(Fenster3_1, StatusfensterErsetztUndHaengtAn)
{
    StatusWindow& s = w->Statusfenster();
    const QByteArray rahmen = QByteArray::fromHex("02ff0103");
    const QByteArray zwei = QByteArray::fromHex("0580");
    // AddDataStatusfenster appends straight after the heading with no space, giving "-0x05 0x80 ".
    s.AddDataStatusfenster(zwei);
    EXPECT_EQ(w->Label7->text(), QStringLiteral("- Statusanzeige -0x05 0x80 "));
    const struct {
        QByteArray setzen;
        QByteArray anhaengen;
        const char* erwartet;
    } faelle[] = {
        {rahmen, {}, "- Statusanzeige - 0x02 0xFF 0x01 0x03 "},
        {rahmen, zwei, "- Statusanzeige - 0x02 0xFF 0x01 0x03 0x05 0x80 "},
        {{}, {}, "- Statusanzeige - "},
        {QByteArray::fromHex("000aff"), {}, "- Statusanzeige - 0x00 0x0A 0xFF "},
    };
    for (const auto& f : faelle) {
        // SetDataStatusfenster replaces everything after the heading with a space and the frame's
        // bytes, each followed by a space. An empty frame leaves just the heading and a space, and
        // the add that follows appends its bytes.
        s.SetDataStatusfenster(false, QStringLiteral("egal"), f.setzen);
        s.AddDataStatusfenster(f.anhaengen);
        EXPECT_EQ(w->Label7->text(), QString::fromLatin1(f.erwartet));
    }
}

// The stored port: a number is shown as stored when that port opens; a value
// without a number leaves the text empty (no message, nothing written); a
// missing key shows COM2 and stores 2.
struct Portfall {
    const char* ini;
    const char* text;
    int meldungen;
    bool gespeichert2;
};

class Fenster3_1Port : public Fenster3_1, public ::testing::WithParamInterface<Portfall> {};

TEST_P(Fenster3_1Port, Vorauswahl)
{
    // Each case writes the ini file, clears the recorded messages, and then Command8 preselects
    // the port.
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), GetParam().ini);
    scripted().clear();
    w->Command8->click();
    EXPECT_EQ(w->Combo1->currentText(), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(scripted().texts().size(), GetParam().meldungen) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(ordner.read(QStringLiteral("ZUL_KES_Tools.Ini")).contains("FAHRTREGLER=2"), GetParam().gespeichert2);
}

// 7 and 07 are shown as stored, while abc and 5 leave the text empty without a message. A missing
// key shows COM2, gives one message and writes 2.
INSTANTIATE_TEST_SUITE_P(Tabelle, Fenster3_1Port,
                         ::testing::Values(Portfall{"[COMPORT]\r\nFAHRTREGLER=7\r\n", "COM7", 0, false},
                                           Portfall{"[COMPORT]\r\nFAHRTREGLER=07\r\n", "COM07", 0, false},
                                           Portfall{"[COMPORT]\r\nFAHRTREGLER=abc\r\n", "", 0, false},
                                           Portfall{"[COMPORT]\r\nFAHRTREGLER=5\r\n", "", 0, false},
                                           Portfall{"[COMPORT]\r\n", "COM2", 1, true}));

TEST_F(Fenster3_1, GetippteZifferOeffnetDiesenPortUndTrennenSpeichertIhn)
{
    // A bare digit typed into the combo opens that port. Disconnecting then stores it as
    // FAHRTREGLER=7.
    w->Combo1->setEditText(QStringLiteral("7"));
    w->Command2->click();
    EXPECT_TRUE(w->PortOffen);
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command8->isEnabled());
    w->Command6->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(ordner.read(QStringLiteral("ZUL_KES_Tools.Ini")).contains("FAHRTREGLER=7"));
    // With an empty combo, connecting is refused with a message asking for a COM port.
    w->Combo1->setEditText(QString());
    w->Command2->click();
    EXPECT_EQ(scripted().texts(), QStringList{QStringLiteral(
                                      "Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.")});
}

} // namespace
