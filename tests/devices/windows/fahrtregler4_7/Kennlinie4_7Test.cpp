// The 4_7 window's curve file, curve pictures, loading defaults, cross-mixer
// boxes and the read-back of its controls, on the real window.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/Grund.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds curve file content: anzahl lines, each a decimal value followed by CRLF, counting up from
// start and wrapping past 255. For example, werte(3, 254) gives 254, 255, 0.
QByteArray werte(int anzahl, int start = 1)
{
    QByteArray b;
    for (int i = 0; i < anzahl; ++i)
        b += QByteArray::number((start + i) % 256) + "\r\n";
    return b;
}

class Fenster4_7Kennlinie : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        // Every test starts with a COMPORT setting in the ini file of the temporary program
        // folder.
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=2\r\n");
    }
    void TearDown() override
    {
        plat::Forms::unload<Fahrtregler4_7>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Restores the locale captured at construction, since the read-back tests switch the
        // default locale.
        QLocale::setDefault(alteSprache);
    }
    Fahrtregler4_7* laden()
    {
        // The window is loaded only on request, so a test can first place the curve files that the
        // window lists when it loads.
        w = plat::Forms::instance<Fahrtregler4_7>();
        return w;
    }
    void kurve(const QString& name, const QByteArray& inhalt)
    {
        // Curve files live in the Motorkennlinien subfolder of the program folder.
        ordner.write(QStringLiteral("Motorkennlinien/") + name, inhalt);
    }
    void lies(const QString& name)
    {
        // Puts the name into the curve list and presses the read button.
        plat::setComboText(w->Combo2, name);
        w->Command5->click();
    }

    TempFolder ordner;
    Fahrtregler4_7* w = nullptr;
    const QLocale alteSprache;
};

// ---- Loading ------------------------------------------------------------------

TEST_F(Fenster4_7Kennlinie, LoadingListsTheCurveFilesAndSetsTheDefaults)
{
    kurve(QStringLiteral("b.txt"), werte(40));
    // Only .txt files are listed, case-insensitively and sorted by name, and the first one is
    // selected; c.dat is left out.
    kurve(QStringLiteral("a.TXT"), werte(40));
    kurve(QStringLiteral("c.dat"), werte(40));
    laden();

    // join puts any unexpected messages into the failure output.
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    ASSERT_EQ(w->Combo2->count(), 2);
    EXPECT_EQ(w->Combo2->itemText(0), QStringLiteral("a.TXT"));
    EXPECT_EQ(w->Combo2->itemText(1), QStringLiteral("b.txt"));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("a.TXT"));

    // (0, 0) lies 100 units in from the left and bottom edges, (1000, 1000)
    // 100 units in from the right and top edges.
    for (plat::PictureBox* p : {w->Picture1, w->Picture2}) {
        EXPECT_EQ(p->scaleLeft(), -100);
        EXPECT_EQ(p->scaleTop(), 1100);
        EXPECT_EQ(p->scaleWidth(), 1200);
        EXPECT_EQ(p->scaleHeight(), -1200);
        // With left -100 and width 1200, x = 0 lies 100/1200 = 1/12 of the width from the left.
        // With top 1100 and height -1200, y = 0 lies 1100/1200 = 11/12 of the way down, so y grows
        // upward.
        const QPointF null = p->toPixels({0, 0});
        const QPointF tausend = p->toPixels({1000, 1000});
        EXPECT_NEAR(null.x(), p->width() / 12.0, 1e-9);
        EXPECT_NEAR(null.y(), p->height() * 11 / 12.0, 1e-9);
        EXPECT_NEAR(tausend.x(), p->width() * 11 / 12.0, 1e-9);
        EXPECT_NEAR(tausend.y(), p->height() / 12.0, 1e-9);
    }

    // These defaults are set by loading alone, before any device data arrives.
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_EQ(w->Motorfrequenz, 1);
    EXPECT_EQ(w->Steuerungsart, 0);
    EXPECT_EQ(w->StotterPulsdauer, 3);
    EXPECT_FALSE(w->KreuzmischerAktiv);
    EXPECT_EQ(w->KreuzInnenStand, 128);
    EXPECT_EQ(w->KreuzAussenStand, 128);
    EXPECT_EQ(w->KreuzInnenMax, 0);
    EXPECT_EQ(w->KreuzAussenMax, 191);
    EXPECT_FLOAT_EQ(w->VoltProStufe, 0.12854f);
    // The curve-file tick stays disabled until a file has been read.
    EXPECT_FALSE(w->Check5->isEnabled());
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("50"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("75"));
}

TEST_F(Fenster4_7Kennlinie, WithoutACurveFolderTheListStaysEmptyAndSilent)
{
    laden();
    // Without a curve folder there are no files to list, and no message is shown about it.
    EXPECT_EQ(w->Combo2->count(), 0);
    EXPECT_TRUE(w->Combo2->currentText().isEmpty());
    EXPECT_TRUE(scripted().texts().isEmpty());
}

// ---- Reading a curve file -------------------------------------------------------

struct Kurvenfall {
    const char* name;
    QByteArray inhalt;
    // The number of values accepted from the file.
    int sollAnzahl;
    // KennlinieGeladen needs at least 40 accepted values, as the 39 case shows.
    bool geladen;
};

class Kurvendatei : public Fenster4_7Kennlinie, public ::testing::WithParamInterface<Kurvenfall> {};

TEST_P(Kurvendatei, CountsDrawsAndEnablesTheTick)
{
    kurve(QStringLiteral("k.txt"), GetParam().inhalt);
    laden();
    lies(QStringLiteral("k.txt"));

    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(w->SollAnzahl, GetParam().sollAnzahl);
    EXPECT_EQ(w->KennlinieGeladen, GetParam().geladen);
    // A drawing joins consecutive points, so n points give n - 1 segments; with two points or
    // fewer nothing is drawn.
    EXPECT_EQ(w->Picture1->segments().size(), GetParam().sollAnzahl > 2 ? GetParam().sollAnzahl - 1 : 0);
    // The tick is enabled after any read that found the file, even one with too few values.
    EXPECT_TRUE(w->Check5->isEnabled());
}

// The cases trace the counting rules. A comment line, a blank line, the 300 and a line with
// letters are skipped, while a quoted number counts. Longer files give at most 41 values. Nothing
// from the NUL byte on is counted, not even the 8 after it.
INSTANTIATE_TEST_SUITE_P(
    Dateien, Kurvendatei,
    ::testing::Values(
        Kurvenfall{"FortyWithCommentBlankAnd300", "; Kurve\r\n\r\n" + werte(20) + "300\r\n" + werte(20, 21), 40,
                   true},
        Kurvenfall{"QuotedValueCounts", "\"12\"\r\n" + werte(39), 40, true},
        Kurvenfall{"LineWithLettersSkipped", "12abc\r\n" + werte(40), 40, true},
        Kurvenfall{"ThirtyNine", werte(39), 39, false},
        Kurvenfall{"FortyOne", werte(41), 41, true},
        Kurvenfall{"FortyFiveGiveFortyOne", werte(45), 41, true},
        Kurvenfall{"TwoHundredGiveFortyOne", werte(200), 41, true},
        Kurvenfall{"TwoValuesDrawNothing", "100\r\n200\r\n", 2, false},
        Kurvenfall{"BinaryFile", QByteArray("5\r\n6\r\n7\r\n") + QByteArray(1, '\0') + "\x01\xff\r\n8\r\n", 3,
                   false}),
    [](const ::testing::TestParamInfo<Kurvenfall>& i) { return std::string(i.param.name); });

TEST_F(Fenster4_7Kennlinie, FortyOnePointsSpanToXOf1025)
{
    kurve(QStringLiteral("k.txt"), werte(41));
    laden();
    lies(QStringLiteral("k.txt"));
    ASSERT_EQ(w->Picture1->segments().size(), 40);
    // Point i is drawn at x = 25 * i, so values 1 and 2 give a first segment from x 25 to 50, and
    // the 41st point ends at x 1025. The y position comes from kennlinie::Y of the value.
    EXPECT_EQ(w->Picture1->segments().first().line, QLineF(25, kennlinie::Y(1), 50, kennlinie::Y(2)));
    EXPECT_EQ(w->Picture1->segments().last().line.p2(), QPointF(1025, kennlinie::Y(41)));
}

TEST_F(Fenster4_7Kennlinie, EmptyNameShowsTheMessageAndDrawsNothing)
{
    kurve(QStringLiteral("k.txt"), werte(40));
    laden();
    lies(QStringLiteral("k.txt"));
    ASSERT_EQ(w->SollAnzahl, 40);
    // Disabled by hand, so the check below shows that an empty name does not enable the tick
    // again, unlike a missing file.
    w->Check5->setEnabled(false);

    lies(QString());
    // An empty name brings up message 22 and clears the count and the drawing from the earlier
    // read.
    EXPECT_EQ(scripted().texts(), QStringList{w->Meldung(22)});
    EXPECT_EQ(w->Meldung(22),
              QString::fromUtf8("Im aktuellen Arbeitsverzeichnis des Programms ist kein (mögliches) "
                                "Kennlinienfile vorhanden."));
    EXPECT_EQ(w->SollAnzahl, 0);
    EXPECT_FALSE(w->KennlinieGeladen);
    EXPECT_TRUE(w->Picture1->segments().isEmpty());
    EXPECT_FALSE(w->Check5->isEnabled());
}

TEST_F(Fenster4_7Kennlinie, MissingFileIsSilentAndEnablesTheTick)
{
    laden();
    // A name with no file behind it gives no message, yet it resets the count and enables the
    // tick.
    lies(QStringLiteral("fehlt.txt"));
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(w->SollAnzahl, 0);
    EXPECT_TRUE(w->Picture1->segments().isEmpty());
    EXPECT_TRUE(w->Check5->isEnabled());
}

TEST_F(Fenster4_7Kennlinie, ASecondFileReplacesTheFirstDrawing)
{
    kurve(QStringLiteral("a.txt"), werte(40));
    kurve(QStringLiteral("b.txt"), werte(10, 100));
    laden();
    lies(QStringLiteral("a.txt"));
    lies(QStringLiteral("b.txt"));
    EXPECT_EQ(w->SollAnzahl, 10);
    ASSERT_EQ(w->Picture1->segments().size(), 9);
    // werte(10, 100) starts at 100, so the first segment begins at Y(100) and nothing of the
    // 40-point drawing remains.
    EXPECT_EQ(w->Picture1->segments().first().line.y1(), kennlinie::Y(100));
}

TEST_F(Fenster4_7Kennlinie, ATypedNameNeverLeavesTheCurveFolder)
{
    ordner.write(QStringLiteral("draussen.txt"), werte(40));
    ordner.write(QStringLiteral("Motorkennlinien/unter/drinnen.txt"), werte(40));
    laden();
    // Names that climb out with a forward or back slash, or that point into a subfolder, all read
    // nothing.
    for (const char* name : {"../draussen.txt", "..\\draussen.txt", "unter/drinnen.txt"}) {
        lies(QString::fromLatin1(name));
        EXPECT_EQ(w->SollAnzahl, 0) << name;
    }
}

TEST_F(Fenster4_7Kennlinie, DeviceCurvePictureIsClearedOnEveryRedraw)
{
    laden();
    for (int i = 1; i <= 40; ++i) {
        // The device curve gets points i*6 for indices 1..40, each marked as received; index 0 is
        // not used.
        w->IstKennlinie[size_t(i)] = short(i * 6);
        w->IstPunktErhalten[size_t(i)] = true;
    }
    w->IstAnzahl = 40;
    w->SetzeKennlinie();
    // 40 received points give 39 segments.
    EXPECT_EQ(w->Picture2->segments().size(), 39);

    // A point lost on the way leaves a gap, not a shifted curve.
    w->IstPunktErhalten[17] = false;
    // With point 17 missing, the segments 16-17 and 17-18 are dropped, which leaves 37; IstAnzahl
    // is lowered by one to match.
    w->IstAnzahl = 39;
    w->SetzeKennlinie();
    EXPECT_EQ(w->Picture2->segments().size(), 37);

    // A curve of two points shows nothing, not the curve before it.
    w->IstPunktErhalten.fill(false);
    w->IstPunktErhalten[1] = w->IstPunktErhalten[2] = true;
    w->IstAnzahl = 2;
    // Two received points are too few to draw, and the earlier drawing must not remain.
    w->SetzeKennlinie();
    EXPECT_TRUE(w->Picture2->segments().isEmpty());
}

// ---- Cross mixer boxes -------------------------------------------------------

TEST_F(Fenster4_7Kennlinie, InnerWheelBoxIsNormalisedOnLeaving)
{
    laden();
    // Text10 is clamped to a magnitude of 10..100 and made negative, and Text6 gets the same
    // magnitude as a positive number; an empty box counts as 10. For example, 5 gives -10 and 10,
    // and -120 gives -100 and 100.
    const struct {
        const char* getippt;
        const char* text10;
        const char* text6;
    } faelle[] = {{"-120", "-100", "100"}, {"5", "-10", "10"}, {"37", "-37", "37"}, {"", "-10", "10"}};
    for (const auto& f : faelle) {
        w->Text10->setText(QString::fromLatin1(f.getippt));
        // The lost-focus handler is called directly here; the next test reaches it through a real
        // focus change.
        w->Text10_LostFocus();
        EXPECT_EQ(w->Text10->text(), QString::fromLatin1(f.text10)) << f.getippt;
        EXPECT_EQ(w->Text6->text(), QString::fromLatin1(f.text6)) << f.getippt;
    }
}

TEST_F(Fenster4_7Kennlinie, LeavingTheInnerWheelBoxNormalisesIt)
{
    laden();
    // Own values, cross-stick mode and a cleared default tick enable the inner-wheel box. The
    // window is then shown and activated so that setFocus produces real focus events.
    w->Check2->setChecked(false);
    w->Option1(1)->setChecked(true);
    w->Check8->setChecked(false);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Text10->setFocus(Qt::OtherFocusReason);
    w->Text10->setText(QStringLiteral("-120"));
    // Tabbing to Text8 makes Text10 lose focus, which runs the same normalising as above.
    w->Text8->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-100"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("100"));
}

TEST_F(Fenster4_7Kennlinie, DefaultTickSwitchesTheOwnMixerAndTheBoxes)
{
    laden();
    w->Check2->setChecked(false);
    w->Option1(1)->setChecked(true);
    w->Check8->setChecked(false);
    // Clearing the default tick turns the own cross mixer on and enables its boxes; ticking it
    // again turns both off.
    EXPECT_TRUE(w->KreuzmischerAktiv);
    EXPECT_TRUE(w->Text8->isEnabled());
    w->Check8->setChecked(true);
    EXPECT_FALSE(w->KreuzmischerAktiv);
    EXPECT_FALSE(w->Text8->isEnabled());
}

TEST_F(Fenster4_7Kennlinie, ReadBackComputesTheMixerOnlyWithOwnValuesInCrossStickMode)
{
    laden();
    w->Check2->setChecked(false);
    for (int i = 1; i <= 40; ++i) {
        w->IstKennlinie[size_t(i)] = short(i * 6);
        w->IstPunktErhalten[size_t(i)] = true;
    }
    w->IstAnzahl = 40;

    // Tank steering: the mixer boxes are not read.
    w->Text8->setText(QStringLiteral("95"));
    w->LeseAnzeige();
    // With Steuerungsart still 0 from loading, the read-back leaves the mixer off and Text8 as
    // typed.
    EXPECT_FALSE(w->KreuzmischerAktiv);
    EXPECT_EQ(w->Text8->text(), QStringLiteral("95"));

    w->Option1(1)->setChecked(true);
    w->Check8->setChecked(false);
    w->Text10->setText(QStringLiteral("-50"));
    w->Text8->setText(QStringLiteral("95"));
    w->Text9->setText(QStringLiteral("75"));
    w->Text7->setText(QStringLiteral("0"));
    // In cross-stick mode with own mixer values, the boxes are read, corrected and written back:
    // Text8 goes from 95 to 90 and Text7 from 0 to 1.
    w->LeseAnzeige();
    EXPECT_TRUE(w->KreuzmischerAktiv);
    EXPECT_EQ(w->Text8->text(), QStringLiteral("90"));
    // The remaining numbers are what the read-back derives from these boxes and the 40-point
    // device curve of i*6.
    EXPECT_EQ(w->KreuzInnenMax, 229);
    EXPECT_EQ(w->Text7->text(), QStringLiteral("1"));
    EXPECT_EQ(w->KreuzKurve, 1);
    EXPECT_EQ(w->KreuzInnenStand, 127);
    EXPECT_EQ(w->KreuzAussenStand, 127);
    EXPECT_EQ(w->KreuzAussenMax, 191);
    EXPECT_EQ(w->Aussen[0], 66);
    EXPECT_EQ(w->KreuzIndex, 40);

    // A device curve with a lost point builds no tables.
    const auto innen = w->Innen;
    w->IstPunktErhalten[17] = false;
    w->IstAnzahl = 39;
    w->Text8->setText(QStringLiteral("0"));
    w->LeseAnzeige();
    // With point 17 lost, no mixer tables are built: KreuzInnenMax ends at 0 and Innen keeps its
    // previous contents.
    EXPECT_EQ(w->KreuzInnenMax, 0);
    EXPECT_EQ(w->Innen, innen);

    // Ticking the file curve takes the file's points.
    kurve(QStringLiteral("k.txt"), werte(41));
    lies(QStringLiteral("k.txt"));
    // With the 41-value file read, ticking Check5 makes the read-back use the file's points
    // instead of the device curve.
    w->Check5->setChecked(true);
    w->LeseAnzeige();
    EXPECT_EQ(w->Innen[41], w->Innen[31]);
}

// ---- Read-back of the boxes ----------------------------------------------------

struct Lesefall {
    const char* name;
    // Picks the box under test from the window.
    std::function<QLineEdit*(Fahrtregler4_7&)> box;
    const char* getippt; // "," stands for the locale's decimal separator
    // Reads the stored variable after the read-back, as a double, so every field type compares the
    // same way.
    std::function<double(Fahrtregler4_7&)> wert;
    double erwartet;
    const char* geschrieben; // "," as above
};

QString mitTrenner(const char* t)
{
    // Turns a test string written with "," into the default locale's form, so one table serves
    // both German and English.
    QString s = QString::fromUtf8(t);
    s.replace(QLatin1Char(','), QLocale().decimalPoint());
    return s;
}

class Rueckleseregel : public Fenster4_7Kennlinie,
                       public ::testing::WithParamInterface<std::tuple<Lesefall, QLocale::Language>> {};

TEST_P(Rueckleseregel, StoresAndWritesBack)
{
    const Lesefall& f = std::get<0>(GetParam());
    // Set before the window loads, so the window reads and writes numbers in this locale.
    QLocale::setDefault(QLocale(std::get<1>(GetParam())));
    laden();
    w->Check2->setChecked(false);
    plat::setComboText(w->Combo3, QStringLiteral("LiPo"));
    plat::setComboText(w->Combo4, QStringLiteral("3S"));
    w->LeseAnzeige(); // settles the battery page
    // Set to values that no rule would produce. The empty-box cases can then show that an empty
    // box keeps the variable: 7 and 9 remain and the box stays empty.
    w->BremsVerzoegerung = 7;
    w->SoftstartZeit = 9;

    QLineEdit* box = f.box(*w);
    box->setText(mitTrenner(f.getippt));
    // A read-back that accepts every box returns true and leaves Lesefehler empty.
    EXPECT_TRUE(w->LeseAnzeige());

    EXPECT_DOUBLE_EQ(f.wert(*w), f.erwartet);
    // The box shows the value written back, which may differ from what was typed; for example,
    // Leistungslimit 19 becomes 20.
    EXPECT_EQ(box->text(), mitTrenner(f.geschrieben));
    EXPECT_FALSE(w->Lesefehler.has_value());
}

using W = Fahrtregler4_7;
// Each case gives the typed text, the stored value and the text written back. Leistungslimit
// limits the percentage to 20..100 and stores 255 for 100 and for empty or non-numeric text. Servo
// 10 is raised to 28 and 500 lowered to 200. Warngrenze1 4 becomes 3.4, while 0 stores 3.4 but
// leaves "0" in the box. The input 12,5 stores 12 and rewrites "12" in Bremsrampe, but stores 14
// and keeps "13,5" in Richtungswechsel.
const Lesefall lesefaelle[] = {
    {"Leistungslimit_leer", [](W& w) { return w.Text18(0); }, "", [](W& w) { return w.Leistungslimit; }, 255, "100"},
    {"Leistungslimit_19", [](W& w) { return w.Text18(0); }, "19", [](W& w) { return w.Leistungslimit; }, 51, "20"},
    {"Leistungslimit_minus5", [](W& w) { return w.Text18(0); }, "-5", [](W& w) { return w.Leistungslimit; }, 51, "20"},
    {"Leistungslimit_50", [](W& w) { return w.Text18(0); }, "50", [](W& w) { return w.Leistungslimit; }, 127, "50"},
    {"Leistungslimit_150", [](W& w) { return w.Text18(0); }, "150", [](W& w) { return w.Leistungslimit; }, 255, "100"},
    {"Leistungslimit_Text", [](W& w) { return w.Text18(0); }, "viel", [](W& w) { return w.Leistungslimit; }, 255, "100"},
    {"Softstartleistung_100", [](W& w) { return w.Text18(1); }, "100", [](W& w) { return w.SoftstartLeistung; }, 255, "100"},
    {"Anfahrrampe_leer", [](W& w) { return w.Text12(1); }, "", [](W& w) { return w.Anfahrrampe; }, 0, "0"},
    {"Anfahrrampe_250", [](W& w) { return w.Text12(1); }, "250", [](W& w) { return w.Anfahrrampe; }, 100, "100"},
    {"Bremsrampe_12_5", [](W& w) { return w.Text12(2); }, "12,5", [](W& w) { return w.Bremsrampe; }, 12, "12"},
    {"Bremsrampe_Text", [](W& w) { return w.Text12(2); }, "x", [](W& w) { return w.Bremsrampe; }, 0, "0"},
    {"ZeitlimitHBruecke_0", [](W& w) { return w.Text16(0); }, "0", [](W& w) { return w.ZeitlimitHBruecke[0]; }, 1, "1"},
    {"ZeitlimitHBruecke_200", [](W& w) { return w.Text16(0); }, "200", [](W& w) { return w.ZeitlimitHBruecke[0]; }, 120, "120"},
    {"ZeitlimitHBruecke_leer", [](W& w) { return w.Text16(1); }, "", [](W& w) { return w.ZeitlimitHBruecke[1]; }, 1, "1"},
    {"Seilzug_300", [](W& w) { return w.Text16(11); }, "300", [](W& w) { return w.SeilzugZeitlimit; }, 254, "254"},
    {"Seilzug_leer", [](W& w) { return w.Text16(11); }, "", [](W& w) { return w.SeilzugZeitlimit; }, 0, "0"},
    {"Richtungswechsel_13_5", [](W& w) { return w.Text16(12); }, "13,5", [](W& w) { return w.Richtungswechselpause; }, 14, "13,5"},
    {"Servo_10", [](W& w) { return w.Text16(13); }, "10", [](W& w) { return w.ServoVerfahrzeit; }, 28, "28"},
    {"Servo_500", [](W& w) { return w.Text16(13); }, "500", [](W& w) { return w.ServoVerfahrzeit; }, 200, "200"},
    {"Servo_leer", [](W& w) { return w.Text16(13); }, "", [](W& w) { return w.ServoVerfahrzeit; }, 40, "40"},
    {"SchaltzeitA2_0", [](W& w) { return w.Text16(3); }, "0", [](W& w) { return w.SchaltzeitA2; }, 0, "0"},
    {"Folgezeit_130", [](W& w) { return w.Text16(6); }, "130", [](W& w) { return w.Folgezeit; }, 120, "120"},
    {"Duo4_minus3", [](W& w) { return w.Text16(10); }, "-3", [](W& w) { return w.DuoZeiten[4]; }, 0, "0"},
    {"Duo1_leer", [](W& w) { return w.Text16(7); }, "", [](W& w) { return w.DuoZeiten[1]; }, 10, "10"},
    {"FolgePause_0", [](W& w) { return w.Text17(1); }, "0", [](W& w) { return w.FolgePause; }, 1, "1"},
    {"KurzZeitA1_Text", [](W& w) { return w.Text17(4); }, "kurz", [](W& w) { return w.KurzZeitA1; }, 10, "10"},
    {"Bremsverzoegerung_0", [](W& w) { return w.Text12(0); }, "0", [](W& w) { return w.BremsVerzoegerung; }, 25, "25"},
    {"Bremsverzoegerung_26", [](W& w) { return w.Text12(0); }, "26", [](W& w) { return w.BremsVerzoegerung; }, 25, "25"},
    {"Bremsverzoegerung_25", [](W& w) { return w.Text12(0); }, "25", [](W& w) { return w.BremsVerzoegerung; }, 25, "25"},
    {"Bremsverzoegerung_leer", [](W& w) { return w.Text12(0); }, "", [](W& w) { return w.BremsVerzoegerung; }, 7, ""},
    {"Softstartzeit_150", [](W& w) { return w.Text13; }, "150", [](W& w) { return w.SoftstartZeit; }, 100, "100"},
    {"Softstartzeit_leer", [](W& w) { return w.Text13; }, "", [](W& w) { return w.SoftstartZeit; }, 9, ""},
    {"Stotterpulse_12_5", [](W& w) { return w.Text3; }, "12,5", [](W& w) { return w.StotterPulse; }, 12, "12,5"},
    {"Warngrenze1_4", [](W& w) { return w.Text1(0); }, "4", [](W& w) { return w.Warngrenze1; }, double(3.4f), "3,4"},
    {"Warngrenze1_0", [](W& w) { return w.Text1(0); }, "0", [](W& w) { return w.Warngrenze1; }, double(3.4f), "0"},
    {"Warngrenze1_3_3", [](W& w) { return w.Text1(0); }, "3,3", [](W& w) { return w.Warngrenze1; }, double(3.3f), "3,3"},
    {"Warngrenze2_leer", [](W& w) { return w.Text1(1); }, "", [](W& w) { return w.Warngrenze2; }, double(3.2f), "3,2"},
    // Text that is no number in a corrected box: taken as empty, or, where
    // empty keeps the variable, as out of range.
    {"ZeitlimitHBruecke_Text", [](W& w) { return w.Text16(0); }, "lang", [](W& w) { return w.ZeitlimitHBruecke[0]; }, 1, "1"},
    {"ZeitlimitHBruecke_minus3", [](W& w) { return w.Text16(0); }, "-3", [](W& w) { return w.ZeitlimitHBruecke[0]; }, 1, "1"},
    {"ZeitlimitHBruecke_12_5", [](W& w) { return w.Text16(1); }, "12,5", [](W& w) { return w.ZeitlimitHBruecke[1]; }, 12, "12,5"},
    {"Seilzug_Text", [](W& w) { return w.Text16(11); }, "x", [](W& w) { return w.SeilzugZeitlimit; }, 0, "0"},
    {"Servo_Text", [](W& w) { return w.Text16(13); }, "x", [](W& w) { return w.ServoVerfahrzeit; }, 40, "40"},
    {"Softstartzeit_Text", [](W& w) { return w.Text13; }, "x", [](W& w) { return w.SoftstartZeit; }, 100, "100"},
    {"Bremsverzoegerung_Text", [](W& w) { return w.Text12(0); }, "x", [](W& w) { return w.BremsVerzoegerung; }, 25, "25"},
    {"Bremsverzoegerung_12_5", [](W& w) { return w.Text12(0); }, "12,5", [](W& w) { return w.BremsVerzoegerung; }, 12, "12,5"},
    {"Bremsverzoegerung_minus1", [](W& w) { return w.Text12(0); }, "-1", [](W& w) { return w.BremsVerzoegerung; }, 25, "25"},
    {"Leistungslimit_55_5", [](W& w) { return w.Text18(0); }, "55,5", [](W& w) { return w.Leistungslimit; }, 142, "55,5"},
    {"Softstartleistung_10", [](W& w) { return w.Text18(1); }, "10", [](W& w) { return w.SoftstartLeistung; }, 51, "20"},
    {"Anfahrrampe_55_6", [](W& w) { return w.Text12(1); }, "55,6", [](W& w) { return w.Anfahrrampe; }, 56, "56"},
    {"Folgezeit_Text", [](W& w) { return w.Text16(6); }, "x", [](W& w) { return w.Folgezeit; }, 10, "10"},
};

INSTANTIATE_TEST_SUITE_P(
    Boxen, Rueckleseregel,
    ::testing::Combine(::testing::ValuesIn(lesefaelle), ::testing::Values(QLocale::German, QLocale::English)),
    [](const ::testing::TestParamInfo<std::tuple<Lesefall, QLocale::Language>>& i) {
        // Each test name gets the locale as a suffix, for example Bremsrampe_12_5_de.
        return std::string(std::get<0>(i.param).name)
               + (std::get<1>(i.param) == QLocale::German ? "_de" : "_en");
    });

TEST_F(Fenster4_7Kennlinie, ReadBackPacksOptionsAndFlags)
{
    laden();
    w->Check2->setChecked(false);
    // The drive mode first: its click shows all variables again.
    w->Option1(1)->setChecked(true);

    // The expectations below trace the bits. Waffenmodus 0xCD is mode 13 (0x0D) plus 0x40 and
    // 0x80, Motorfrequenz 0x12 is option 2 plus 0x10, and LedModus 0x83 is option 3 plus 0x80.
    w->Option11(13)->setChecked(true);
    w->Check7->setChecked(true);
    w->Check10->setChecked(true);
    w->Option10(1)->setChecked(true);
    w->Option3(2)->setChecked(true);
    w->Check6(1)->setChecked(true);
    w->Option2(3)->setChecked(true);
    w->Check3(1)->setChecked(true);
    w->Check1(1)->setChecked(true);
    w->Check1(2)->setChecked(true);
    w->Check4(1)->setChecked(true);
    const struct {
        const char* text;
        short erwartet;
    } reduzierungen[] = {{"50%", 1}, {"25%", 2}, {" 0%", 0}, {"75%", 0}};
    for (const auto& r : reduzierungen) {
        plat::setComboText(w->Combo5(0), QString::fromLatin1(r.text));
        w->LeseAnzeige();
        EXPECT_EQ(w->Leistungsreduzierung1, r.erwartet) << r.text;
    }
    EXPECT_EQ(w->Waffenmodus, 0xCD);
    EXPECT_EQ(w->Steuerungsart, 0x21);
    EXPECT_EQ(w->FunktionZusatzkanal, 1);
    EXPECT_EQ(w->Motorfrequenz, 0x12);
    EXPECT_EQ(w->LedModus, 0x83);
    EXPECT_EQ(w->ReverseSperre, 3);
    EXPECT_EQ(w->TasterAusloesung, 0x80);
}

TEST_F(Fenster4_7Kennlinie, ReadingTwiceWithoutASelectedOptionGivesTheSameValues)
{
    laden();
    w->Check2->setChecked(false);
    w->Check6(1)->setChecked(true);
    w->Check7->setChecked(true);
    w->Check3(0)->setChecked(true);
    // All options of the three groups are cleared, so the read-back has no selected option to take
    // the low bits from.
    for (auto* gruppe : {&w->Option3, &w->Option11, &w->Option2})
        for (const auto& [i, o] : gruppe->items())
            plat::setOption(o, false);
    w->Motorfrequenz = 2;
    w->Waffenmodus = 5;
    w->LedModus = 7; // a mode without an option stays as it came

    w->LeseAnzeige();
    w->LeseAnzeige();
    // Each incoming value keeps its low part and gains one flag bit, and the second read leaves it
    // at that.
    EXPECT_EQ(w->Motorfrequenz, 2 + 0x10);
    EXPECT_EQ(w->Waffenmodus, 5 + 0x40);
    EXPECT_EQ(w->LedModus, 7 + 0x40);
}

TEST_F(Fenster4_7Kennlinie, BoxesWithoutACorrectionRefuseWhatCannotBeStored)
{
    laden();
    w->Check2->setChecked(false);
    w->Text3->setText(QStringLiteral("4"));
    // A valid read comes first, so the loop starts from a state without errors.
    w->LeseAnzeige();
    // Text and numbers beyond 16 bits are refused by the read-back; a number
    // no rule brings into 0..255 is refused by the record. Either way the
    // download sends nothing and names the field.
    const struct {
        std::function<QLineEdit*(W&)> box;
        const char* getippt;
        const char* feld;
        // True where the read-back itself sets Lesefehler; false where only building the download
        // records fails.
        bool beimLesen;
    } faelle[] = {
        {[](W& w) { return w.Text3; }, "drei", "StotterPulse", true},
        {[](W& w) { return w.Text3; }, " ", "StotterPulse", true},
        {[](W& w) { return w.Text15; }, "70000", "WaffeStotterPulsdauer", true},
        {[](W& w) { return w.Text16(12); }, "-40000", "Richtungswechselpause", true},
        {[](W& w) { return w.Text3; }, "-1", "StotterPulse", false},
        {[](W& w) { return w.Text14; }, "256", "WaffeStotterPulse", false},
        {[](W& w) { return w.Text13; }, "-5", "SoftstartZeit", false},
        {[](W& w) { return w.Text16(11); }, "-3", "SeilzugZeitlimit", false},
        {[](W& w) { return w.Text12(1); }, "-2", "Anfahrrampe", false},
    };
    for (const auto& f : faelle) {
        QLineEdit* box = f.box(*w);
        const QString vorher = box->text();
        box->setText(QString::fromLatin1(f.getippt));
        w->LeseAnzeige();
        EXPECT_EQ(w->Lesefehler.has_value(), f.beimLesen) << f.getippt;
        // Whichever step refuses the value, the error must name the field and the box must keep
        // the typed text.
        const std::optional<rec::FieldError> fehler =
            w->Lesefehler ? w->Lesefehler
                          : rec::buildAll(records4_7::Downloadfolge(), static_cast<const Parameter4_7&>(*w));
        ASSERT_TRUE(fehler.has_value()) << f.getippt;
        EXPECT_EQ(fehler->field, QString::fromLatin1(f.feld));
        EXPECT_EQ(box->text(), QString::fromLatin1(f.getippt));
        // The box is restored at once, so each case has only its own box wrong and the next read
        // sees the earlier boxes valid again.
        box->setText(vorher);
    }
    // The last read in the loop stored the restored "4" again.
    EXPECT_EQ(w->StotterPulse, 4);
    w->LeseAnzeige();
    EXPECT_FALSE(w->Lesefehler.has_value());
    // With every box restored, neither the read-back nor the download records report an error.
    EXPECT_FALSE(rec::buildAll(records4_7::Downloadfolge(), static_cast<const Parameter4_7&>(*w)).has_value());
}

} // namespace
