// The Ant 1 window without traffic: state after loading, the factory state,
// the boost box, the captions by firmware level, the read-back of the boost
// duration and the (absent) language switch.
#include "support/AmGeraet.h"
#include "devices/windows/fahrtregler_ant1/FahrtreglerAnt1.h"
#include "devices/windows/fahrtregler_ant1/SimAnt1.h"

#include "app/core/Grund.h"
#include "devices/chassis/StatusWindow.h"

#include <QLocale>

namespace {

class FensterAnt1 : public AmGeraet<FahrtreglerAnt1, SimAnt1> {
protected:
    // Clears the factory flag and redraws, so the boxes show the variables rather than the factory
    // defaults.
    void werteZeigen()
    {
        w->Auslieferzustand = false;
        w->SetzeAnzeige();
    }
};

TEST_F(FensterAnt1, NachDemLaden)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler Ant 1 parametrieren"));
    // Freshly loaded, the window is in factory state: Check2 ticked, Option1(0), Option3 and
    // duration 3.
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("3"));
    // Parameter controls and the upload and download buttons start disabled; a failure names the
    // widget.
    for (QWidget* c : {static_cast<QWidget*>(w->Option1(2)), static_cast<QWidget*>(w->Option4),
                       static_cast<QWidget*>(w->Check1), static_cast<QWidget*>(w->Check3),
                       static_cast<QWidget*>(w->Text1), static_cast<QWidget*>(w->Check5),
                       static_cast<QWidget*>(w->Check6), static_cast<QWidget*>(w->Command3),
                       static_cast<QWidget*>(w->Command4), static_cast<QWidget*>(w->Command6)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // Only these four controls start enabled, with Command7 captioned for the port search.
    for (QWidget* c : {static_cast<QWidget*>(w->Command2), static_cast<QWidget*>(w->Command7),
                       static_cast<QWidget*>(w->Command5), static_cast<QWidget*>(w->Combo1)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w->Command7->text(), QStringLiteral("Suche Ports"));
    EXPECT_EQ(w->Label7->text(), QStringLiteral("- Statusanzeige -"));
}

TEST_F(FensterAnt1, Check2AusZeigtDieVariablenUndCheck3SchaltetDieDauer)
{
    // Leaving the factory state shows the variables, which start with Option4 and no boost, so
    // Text1 is disabled and empty.
    w->Check2->click();
    EXPECT_FALSE(w->Auslieferzustand);
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->Check3->isChecked());
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_TRUE(w->Text1->text().isEmpty());
    // Ticking Check3 fills Text1 from StromerhoehungDauer, so 17 set here shows as "17".
    w->StromerhoehungDauer = 17;
    w->Check3->click();
    EXPECT_TRUE(w->Text1->isEnabled());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("17"));
    // Unticking empties Text1 but keeps the variable at 17.
    w->Check3->click();
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(w->StromerhoehungDauer, 17);
}

// Expected captions of Check6 and Option1(4) for a firmware level.
struct Stufenfall {
    short stufe;
    const char* check6;
    const char* option14;
};

class FensterAnt1Stufe : public FensterAnt1, public ::testing::WithParamInterface<Stufenfall> {};

TEST_P(FensterAnt1Stufe, Beschriftungen)
{
    // Level 2 is drawn first, so each row shows the change from level 2: level 1 switches both
    // captions, level 0 keeps the level-2 ones.
    w->FirmwareStufe = 2;
    w->SetzeAnzeige();
    w->FirmwareStufe = GetParam().stufe;
    w->SetzeAnzeige();
    EXPECT_EQ(w->Check6->text(), QString::fromUtf8(GetParam().check6));
    EXPECT_EQ(w->Option1(4)->text(), QString::fromUtf8(GetParam().option14));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, FensterAnt1Stufe,
    ::testing::Values(
        Stufenfall{1, "Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen",
                   "Kreuzknüppel-Steuerung 25%"},
        Stufenfall{2, "Beim Lenken in Abhängigkeit der Geschwindigkeit das kurveninnere Rad abbremsen",
                   "Kreuzknüppel-Steuerung 33%"},
        // Another level leaves the captions as they are.
        Stufenfall{0, "Beim Lenken in Abhängigkeit der Geschwindigkeit das kurveninnere Rad abbremsen",
                   "Kreuzknüppel-Steuerung 33%"}));

// Typed duration, whether LeseAnzeige accepts it, and the duration variable afterwards.
struct Dauerfall {
    const char* eingabe;
    bool gut;
    short dauer;
};

class FensterAnt1Dauer : public FensterAnt1,
                         public ::testing::WithParamInterface<std::tuple<Dauerfall, QLocale::Language>> {};

TEST_P(FensterAnt1Dauer, StromerhoehungsdauerWieGetippt)
{
    const auto& [f, sprache] = GetParam();
    // The default locale is saved before it is changed and restored at 286, so the tests that
    // follow run under it again.
    const QLocale alt;
    QLocale::setDefault(QLocale(sprache));
    werteZeigen();
    w->Check3->setChecked(true);
    // The table's '.' becomes the locale's decimal point, so "2.5" is typed as "2,5" under German.
    w->Text1->setText(QString::fromLatin1(f.eingabe).replace(QLatin1Char('.'), QLocale().decimalPoint()));
    const bool gut = w->LeseAnzeige();
    QLocale::setDefault(alt);
    EXPECT_EQ(gut, f.gut);
    // Stromerhoehung follows the ticked Check3 even when the duration is rejected.
    EXPECT_TRUE(w->Stromerhoehung);
    EXPECT_EQ(w->StromerhoehungDauer, f.dauer);
}

// 254.6 rounds to 255 and 2.5 to 2, while 255.4 is rejected though it would round to 255; every
// rejected row expects duration 0, and each row runs under German and English.
INSTANTIATE_TEST_SUITE_P(Tabelle, FensterAnt1Dauer,
                         ::testing::Combine(::testing::Values(Dauerfall{"255", true, 255}, Dauerfall{"254.6", true, 255},
                                                              Dauerfall{"0", true, 0}, Dauerfall{"2.5", true, 2},
                                                              Dauerfall{"256", false, 0}, Dauerfall{"255.4", false, 0},
                                                              Dauerfall{"-1", false, 0}, Dauerfall{"", false, 0},
                                                              Dauerfall{"abc", false, 0}),
                                            ::testing::Values(QLocale::German, QLocale::English)));

TEST_F(FensterAnt1, LeseAnzeigeUndModus)
{
    werteZeigen();
    // Mode 2 with Check6 and Check1 ticked reads back as 0x82, the mode in the low bits and the
    // flag as bit 0x80.
    w->Option1(2)->click();
    w->Check6->setChecked(true);
    w->Check1->setChecked(true);
    EXPECT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->Steuerungsart, 0x82);
    EXPECT_TRUE(w->LinksRechtsVertauscht);
    // Check3 is not ticked here, so no boost is read.
    EXPECT_FALSE(w->Stromerhoehung);
    // In mode 0 the flag is dropped even with Check6 ticked: the result is 0, not 0x80.
    w->Option1(0)->click();
    w->Check6->setChecked(true);
    EXPECT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->Steuerungsart, 0);
}

TEST_F(FensterAnt1, SprachwahlLaesstDieDeutschenTexte)
{
    // Grund::Sprache is global; it is saved here and written back at 324 so later tests start from
    // the same value.
    const short vorher = Grund::Sprache;
    werteZeigen();
    // Language 2 leaves title, captions and messages in German.
    w->SetSprache(2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler Ant 1 parametrieren"));
    EXPECT_EQ(w->Check3->text(), QStringLiteral("Stromerhöhung beim Anfahren "));
    EXPECT_EQ(w->Meldung(20), QStringLiteral("- Statusfenster -  Kein Versand der Daten !"));
    Grund::Sprache = vorher;
}

TEST_F(FensterAnt1, StatusfensterMitSchrittnamen)
{
    // SetDataStatusfenster writes the prefix, four spaces, the step label, three spaces, then each
    // frame byte as "0xHH ".
    StatusWindow& s = w->Statusfenster();
    const struct {
        const char* label;
        QByteArray rahmen;
        const char* erwartet;
    } faelle[] = {
        {"Abfrage", QByteArray::fromHex("02ff0103"), "- Statusanzeige -    Abfrage   0x02 0xFF 0x01 0x03 "},
        {"Abfrage", {}, "- Statusanzeige -    Abfrage   "},
        {"", {}, "- Statusanzeige -       "},
    };
    // An empty frame leaves only the label, and an empty label still keeps all seven spaces.
    for (const auto& f : faelle) {
        s.SetDataStatusfenster(false, QString::fromLatin1(f.label), f.rahmen);
        EXPECT_EQ(w->Label7->text(), QString::fromLatin1(f.erwartet));
    }
    // AddDataStatusfenster appends bytes to the current line, here after the empty label of the
    // last row.
    s.AddDataStatusfenster(QByteArray::fromHex("0580"));
    EXPECT_EQ(w->Label7->text(), QStringLiteral("- Statusanzeige -       0x05 0x80 "));
}

} // namespace
