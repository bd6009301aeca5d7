// The Ant 2 window without traffic: the four display states, the mode
// buttons with their steering flag, the read-back and the cross mixer.
#include "support/AmGeraet.h"
#include "devices/windows/fahrtregler_ant2/FahrtreglerAnt2.h"
#include "devices/windows/fahrtregler_ant2/SimAnt2.h"

#include <QLocale>

namespace {

class FensterAnt2 : public AmGeraet<FahrtreglerAnt2, SimAnt2> {
protected:
    // Sets level and factory flag, then redraws the window from them.
    void zeige(bool werk, short stufe)
    {
        w->FirmwareStufe = stufe;
        w->Auslieferzustand = werk;
        w->SetzeAnzeige();
    }
    // A device curve of 40 points, point i = 6 i.
    void geraetekurve()
    {
        w->IstAnzahl = 40;
        for (int i = 1; i <= 40; ++i) {
            w->IstKennlinie[size_t(i)] = short(6 * i);
            w->IstPunktErhalten[size_t(i)] = true;
        }
    }
    // The cross mixer's widgets, which are hidden and shown together.
    QList<QWidget*> mischer() const
    {
        return {w->Text6, w->Text7, w->Text8, w->Text9, w->Text10, w->Label15, w->Label16, w->Label17, w->Image1};
    }
};

TEST_F(FensterAnt2, NachDemLaden)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler Ant 2 parametrieren"));
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("3"));
    // Frame7, mode button 5, Check8 and every mixer widget start hidden.
    for (QWidget* c : QList<QWidget*>{w->Frame7, w->Option1(5), w->Check8} + mischer())
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    for (QWidget* c : {static_cast<QWidget*>(w->Option1(2)), static_cast<QWidget*>(w->Option4),
                       static_cast<QWidget*>(w->Check1), static_cast<QWidget*>(w->Check3),
                       static_cast<QWidget*>(w->Text1), static_cast<QWidget*>(w->Check5),
                       static_cast<QWidget*>(w->Check6), static_cast<QWidget*>(w->Check7),
                       static_cast<QWidget*>(w->Command3), static_cast<QWidget*>(w->Command4),
                       static_cast<QWidget*>(w->Command6), static_cast<QWidget*>(w->Command10)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w->Text8->toolTip(), QStringLiteral("Geschwindigkeit des kurveninneren Rades bei Kreuzknüppel mit "
                                                  "maximaler Geschwindigkeit und maximalem Lenkeinschlag"));
    // Text7 takes one character; the mixer test widens it to type longer inputs.
    EXPECT_EQ(w->Text7->maxLength(), 1);
    // The live status label starts at 0.
    EXPECT_EQ(w->Label20(3)->text(), QStringLiteral("0"));
}

// The four states of the display: factory or configured, below level 3 or at it.
struct Zustandsfall {
    bool werk;
    short stufe;
    // Expected visibility and enabled state of Frame7, of the mixer group, of Option1(5) with
    // Text10, and of the parameter controls checked through Option1(1) and Check7.
    bool frame7Sichtbar, frame7Aktiv, mischerSichtbar, option15Aktiv, parameterAktiv;
};

class FensterAnt2Zustand : public FensterAnt2, public ::testing::WithParamInterface<Zustandsfall> {};

TEST_P(FensterAnt2Zustand, SichtbarUndAktiv)
{
    const Zustandsfall& f = GetParam();
    // Mode 5 with the mixer on and known mixer variables, so the boxes' texts can be checked where
    // the mixer shows.
    w->Steuerungsart = 5;
    w->KreuzmischerAktiv = true;
    w->KreuzInnenStand = 128;
    w->KreuzAussenStand = 128;
    w->KreuzAussenMax = 191;
    w->KreuzKurve = 4;
    zeige(f.werk, f.stufe);
    EXPECT_EQ(w->Check2->isChecked(), f.werk);
    EXPECT_EQ(!w->Frame7->isHidden(), f.frame7Sichtbar);
    EXPECT_EQ(w->Frame7->isEnabled(), f.frame7Aktiv);
    for (QWidget* c : QList<QWidget*>{w->Option1(5), w->Check8} + mischer())
        EXPECT_EQ(!c->isHidden(), f.mischerSichtbar) << c->objectName().toStdString();
    if (f.mischerSichtbar) {
        EXPECT_EQ(w->Option1(5)->isEnabled(), f.option15Aktiv);
        EXPECT_EQ(w->Text10->isEnabled(), f.option15Aktiv);
    }
    EXPECT_EQ(w->Option1(1)->isEnabled(), f.parameterAktiv);
    EXPECT_EQ(w->Check7->isEnabled(), f.parameterAktiv);
    if (f.mischerSichtbar) {
        // KreuzInnenStand 128 shows as -50 in Text10 and 50 in Text6, KreuzAussenMax 191 as 75,
        // KreuzKurve 4 as 4.
        EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
        EXPECT_EQ(w->Text6->text(), QStringLiteral("50"));
        EXPECT_EQ(w->Text9->text(), QStringLiteral("75"));
        EXPECT_EQ(w->Text7->text(), QStringLiteral("4"));
    }
}

// Factory at level 1 hides Frame7 and the mixer; factory at 3 shows both disabled; configured at 2
// shows Frame7 disabled; only configured at 3 enables everything.
INSTANTIATE_TEST_SUITE_P(Tabelle, FensterAnt2Zustand,
                         ::testing::Values(Zustandsfall{true, 1, false, false, false, false, false},
                                           Zustandsfall{true, 3, true, false, true, false, false},
                                           Zustandsfall{false, 2, true, false, false, false, true},
                                           Zustandsfall{false, 3, true, true, true, true, true}));

TEST_F(FensterAnt2, Check2AusNachDemLaden)
{
    // Leaving the factory state after loading shows Frame7 disabled, Option2(0) and Option4, with
    // the flag box and the duration off.
    w->Check2->click();
    EXPECT_FALSE(w->Auslieferzustand);
    EXPECT_FALSE(w->Frame7->isHidden());
    EXPECT_FALSE(w->Frame7->isEnabled());
    EXPECT_TRUE(w->Option2(0)->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->Check6->isEnabled());
    EXPECT_FALSE(w->Text1->isEnabled());
    EXPECT_TRUE(w->Text1->text().isEmpty());
}

TEST_F(FensterAnt2, Check2AnLoeschtDieEndlagen)
{
    zeige(false, 1);
    // Clicking Check7 sets EndlagenVertauscht at once.
    w->Check7->click();
    EXPECT_TRUE(w->EndlagenVertauscht);
    // Returning to factory state clears Check7 and the variable; leaving it again does not bring
    // the tick back.
    w->Check2->click();
    EXPECT_FALSE(w->Check7->isChecked());
    EXPECT_FALSE(w->EndlagenVertauscht);
    w->Check2->click();
    EXPECT_FALSE(w->Check7->isChecked());
}

TEST_F(FensterAnt2, ModusklicksUndLenkflagge)
{
    w->Steuerungsart = 0x83;
    zeige(false, 3);
    EXPECT_TRUE(w->Option1(3)->isChecked());
    EXPECT_TRUE(w->Check6->isEnabled() && w->Check6->isChecked());
    const struct {
        int klick;
        short art;
        bool aktiv, haken;
    } schritte[] = {{1, 0x81, true, true}, {5, 5, false, false}, {2, 2, true, false}, {0, 0, false, false}};
    for (const auto& s : schritte) {
        w->Option1(s.klick)->click();
        EXPECT_EQ(w->Steuerungsart, s.art) << s.klick;
        EXPECT_EQ(w->Check6->isEnabled(), s.aktiv) << s.klick;
        EXPECT_EQ(w->Check6->isChecked(), s.haken) << s.klick;
    }
    // A tick given in mode 2 is replaced by the stored bit at the next mode click.
    w->Option1(2)->click();
    w->Check6->setChecked(true);
    w->Option1(3)->click();
    EXPECT_FALSE(w->Check6->isChecked());
    EXPECT_EQ(w->Steuerungsart, 3);
    w->Check6->setChecked(true);
    // At read-back the tick adds 0x80 to mode 3.
    EXPECT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->Steuerungsart, 0x83);
}

TEST_F(FensterAnt2, Modus6WirdPanzerUndModus5AufStufe2BleibtVersteckt)
{
    // Mode 6 has no button, so Option1(0) is selected and reads back as 0.
    w->Steuerungsart = 6;
    zeige(false, 3);
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->Steuerungsart, 0);
    w->Steuerungsart = 5;
    w->KreuzmischerAktiv = false;
    zeige(false, 2);
    // At level 2 mode 5 stays selected on its hidden button; read-back keeps mode 5 and sets
    // KreuzmischerAktiv although Check8 is unticked.
    EXPECT_TRUE(w->Option1(5)->isChecked());
    EXPECT_TRUE(w->Option1(5)->isHidden());
    w->Check8->setChecked(false);
    EXPECT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->Steuerungsart, 5);
    EXPECT_TRUE(w->KreuzmischerAktiv);
}

TEST_F(FensterAnt2, Check8SchaltetDenMischer)
{
    w->Steuerungsart = 5;
    w->KreuzmischerAktiv = true;
    zeige(false, 3);
    // Check8 is unticked while the mixer is active; clicking it turns the mixer off and disables
    // Text9, and read-back keeps that.
    EXPECT_FALSE(w->Check8->isChecked());
    EXPECT_TRUE(w->Check8->isEnabled());
    EXPECT_TRUE(w->Text9->isEnabled());
    w->Check8->click();
    EXPECT_FALSE(w->KreuzmischerAktiv);
    EXPECT_FALSE(w->Text9->isEnabled());
    EXPECT_TRUE(w->LeseAnzeige());
    EXPECT_FALSE(w->KreuzmischerAktiv);
    // Leaving mode 5 disables Check8.
    w->Option1(1)->click();
    EXPECT_FALSE(w->Check8->isEnabled());
}

TEST_F(FensterAnt2, KlickAufCheck7MachtEingabenRueckgaengig)
{
    zeige(false, 3);
    w->Check1->setChecked(true);
    plat::setOption(w->Option2(1), true);
    // Clicking Check7 resets Check1 and the Option2 group to their first state.
    w->Check7->click();
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(w->Option2(0)->isChecked());
    plat::setOption(w->Option2(1), true);
    w->Check3->setChecked(true);
    w->Text1->setText(QStringLiteral("20"));
    // Entries made after the reset are read back, so Option2(1) sets its flag and the duration is
    // 20.
    EXPECT_TRUE(w->LeseAnzeige());
    EXPECT_TRUE(w->EmpfaengerFutaba);
    EXPECT_EQ(w->StromerhoehungDauer, 20);
}

struct Dauerfall {
    const char* eingabe;
    bool gut;
    short dauer;
};

class FensterAnt2Dauer : public FensterAnt2,
                         public ::testing::WithParamInterface<std::tuple<Dauerfall, QLocale::Language>> {};

TEST_P(FensterAnt2Dauer, StromerhoehungsdauerWieGetippt)
{
    const auto& [f, sprache] = GetParam();
    const QLocale alt;
    QLocale::setDefault(QLocale(sprache));
    zeige(false, 3);
    w->Check3->setChecked(true);
    w->Text1->setText(QString::fromLatin1(f.eingabe).replace(QLatin1Char('.'), QLocale().decimalPoint()));
    const bool gut = w->LeseAnzeige();
    QLocale::setDefault(alt);
    EXPECT_EQ(gut, f.gut);
    EXPECT_EQ(w->StromerhoehungDauer, f.dauer);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, FensterAnt2Dauer,
                         ::testing::Combine(::testing::Values(Dauerfall{"255", true, 255}, Dauerfall{"0", true, 0},
                                                              Dauerfall{"2.5", true, 2}, Dauerfall{"256", false, 0},
                                                              Dauerfall{"-1", false, 0}, Dauerfall{"", false, 0},
                                                              Dauerfall{"abc", false, 0}),
                                            ::testing::Values(QLocale::German, QLocale::English)));

// The mixer computation on the boxes, with the design curve 6 i of 40 points.
struct Mischerfall {
    // Texts typed into Text10, Text8, Text9 and Text7.
    const char *text10, *text8, *text9, *text7;
    // Expected box texts after the computation, Text6 included.
    const char *zeigt10, *zeigt6, *zeigt8, *zeigt9, *zeigt7;
    // Expected mixer variables.
    short innenStand, innenMax, aussenMax, kurve, index;
    // Expected samples of the tables Innen and Aussen.
    short innen0, innen31, aussen0, aussen18, aussen31;
};

class FensterAnt2Mischer : public FensterAnt2, public ::testing::WithParamInterface<Mischerfall> {};

TEST_P(FensterAnt2Mischer, BoxenKlammernUndTabellen)
{
    const Mischerfall& f = GetParam();
    // Device curve of 40 points at 6 i, the base of the tables.
    geraetekurve();
    w->Text10->setText(QString::fromLatin1(f.text10));
    w->Text8->setText(QString::fromLatin1(f.text8));
    w->Text9->setText(QString::fromLatin1(f.text9));
    // Widens Text7 from one character so "abc" can be typed.
    w->Text7->setMaxLength(10);
    w->Text7->setText(QString::fromLatin1(f.text7));
    w->BerechneKreuzmischer();
    EXPECT_EQ(w->Text10->text(), QString::fromLatin1(f.zeigt10));
    EXPECT_EQ(w->Text6->text(), QString::fromLatin1(f.zeigt6));
    EXPECT_EQ(w->Text8->text(), QString::fromLatin1(f.zeigt8));
    EXPECT_EQ(w->Text9->text(), QString::fromLatin1(f.zeigt9));
    EXPECT_EQ(w->Text7->text(), QString::fromLatin1(f.zeigt7));
    EXPECT_EQ(w->KreuzInnenStand, f.innenStand);
    // KreuzAussenStand must equal the inner value in every row.
    EXPECT_EQ(w->KreuzAussenStand, f.innenStand);
    EXPECT_EQ(w->KreuzInnenMax, f.innenMax);
    EXPECT_EQ(w->KreuzAussenMax, f.aussenMax);
    EXPECT_EQ(w->KreuzKurve, f.kurve);
    EXPECT_EQ(w->KreuzIndex, f.index);
    EXPECT_EQ(w->Innen[0], f.innen0);
    EXPECT_EQ(w->Innen[31], f.innen31);
    // Points 31 to 40 of each table are equal in every row, so checking 40 against 31 covers the
    // flat end.
    EXPECT_EQ(w->Innen[40], f.innen31);
    EXPECT_EQ(w->Aussen[0], f.aussen0);
    EXPECT_EQ(w->Aussen[18], f.aussen18);
    EXPECT_EQ(w->Aussen[31], f.aussen31);
    EXPECT_EQ(w->Aussen[40], f.aussen31);
}

// Text9 75 gives KreuzAussenMax 191, 40 gives 102 and 10 gives 26; Text10 always comes back
// negative, so 50 shows as -50; Text7 text counts as 0 and is then raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, FensterAnt2Mischer,
    ::testing::Values(
        // The design values and the same with 40 in Text9.
        Mischerfall{"-50", "0", "75", "4", "-50", "50", "0", "75", "4", 127, 0, 191, 4, 40, 66, 96, 66, 30, 4},
        Mischerfall{"50", "0", "40", "4", "-50", "50", "0", "40", "4", 127, 0, 102, 4, 18, 66, 96, 66, 2, 44},
        // Clamps: 5 -> 10, 95 -> 90, 5 -> 10, 0 -> 1; -250 -> 100; text counts as 0.
        Mischerfall{"5", "95", "5", "0", "-10", "10", "90", "10", "1", 26, 229, 26, 1, 4, 13, 22, 13, 42, 83},
        Mischerfall{"-250", "abc", "abc", "abc", "-100", "100", "0", "10", "1", 255, 0, 26, 1, 18, 132, 96,
                    132, 5, 87}));

} // namespace
