// Upload and download of the Ant 1 window end to end against the simulated
// Ant 1 on a pseudo-terminal.
#include "support/AmGeraetVerbunden.h"
#include "support/GeraetekurveNachUpload.h"
#include "devices/windows/fahrtregler_ant1/FahrtreglerAnt1.h"
#include "devices/windows/fahrtregler_ant1/SimAnt1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Success suffix the window appends to the status line after an acknowledged download; it starts
// with a space and is joined right after the frame's own trailing space.
const QString Erfolg = QStringLiteral(" Erfolgreicher Versand der Daten !");

// Fixture on AmGeraetVerbunden with the Ant 1 window and SimAnt1; w, modell(), empfangen() and
// scripted() used below all come from that base.
class AustauschAnt1 : public AmGeraetVerbunden<FahrtreglerAnt1, SimAnt1> {};

TEST_F(AustauschAnt1, UploadUndDownloadGebenDenSatzByteGleichZurueck)
{
    // Command3 runs the upload against SimAnt1::familie(), so the checks below compare against
    // standardP and the curve n * 6.
    w->Command3->click();
    // scripted().texts() collects the message texts shown; it must stay empty, and on failure the
    // texts are printed joined by '|'.
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    QList<QByteArray> erwartet = {SimAnt1::abfrage('V'), SimAnt1::abfrage('D'), SimAnt1::abfrage('P')};
    for (int n = 1; n <= 40; ++n)
        erwartet << Familie::kurvenabfrage(n);
    // The whole list is compared, so an extra, missing or reordered request fails: identity V,
    // date D, record P, then the 40 curve points.
    EXPECT_EQ(empfangen(), erwartet);
    // The simulated date gives firmware level 2.
    EXPECT_EQ(w->FirmwareStufe, 2);
    EXPECT_TRUE(w->Command4->isEnabled());
    // standardP's mode byte 0x83: the low bits 3 select Option1(3) and bit 0x80 ticks the steering
    // flag Check6, which is usable because the mode is not 0.
    EXPECT_TRUE(w->Option1(3)->isChecked());
    EXPECT_TRUE(w->Check6->isEnabled() && w->Check6->isChecked());
    // Swap byte 0x03 ticks both swap boxes, Check1 and Check4.
    EXPECT_TRUE(w->Check1->isChecked() && w->Check4->isChecked());
    // Frequency byte 0x01 selects Option4; boost byte 0x0A then ticks Check3 and puts 10 into
    // Text1.
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_TRUE(w->Check3->isChecked());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("10"));
    // Curve point 40 is 40 * 6 = 240 from SimAnt1::familie().
    EXPECT_EQ(w->IstKennlinie[40], 240);
    // "Abfrage" with the P reply, then number byte and value of each curve
    // reply on the same line.
    QString status = QStringLiteral("- Statusanzeige -    Abfrage   0x02 0xFF 0x83 0x03 0x01 0x0A 0xFF 0xFF 0x03 ");
    // Each curve reply adds 0x4B and the point value as two upper-case hex digits, e.g. n = 2
    // gives 12 and "0x4B 0x0C ", n = 40 gives 240 and "0x4B 0xF0 ".
    for (int n = 1; n <= 40; ++n)
        status += QStringLiteral("0x4B 0x%1 ").arg(QString::number(n * 6, 16).rightJustified(2, QLatin1Char('0')).toUpper());
    // The status line thus keeps growing over all 40 curve replies after the P reply instead of
    // showing only the last step.
    EXPECT_EQ(w->Label7->text(), status);

    // Command4 downloads what the upload put into the boxes.
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // Exactly one P record arrived and it equals standardP, so upload then download keeps every
    // byte.
    EXPECT_EQ(modell().empfangen('P'), QList<QByteArray>{SimAnt1::standardP()});
    // The download line shows the sent frame: start byte, the letter P as 0x50, the seven data
    // bytes and the end byte, then the success suffix.
    EXPECT_EQ(w->Label7->text(), QStringLiteral("- Statusanzeige -    Download   0x02 0x50 0xFF 0x83 0x03 0x01 0x0A "
                                                "0xFF 0xFF 0x03 ") + Erfolg);
}

// One row per simulated date: the firmware level the upload derives and the caption Option1(4)
// then carries; the two dates are one day apart and mark the switch from level 1 to level 2.
struct Datumsfall {
    const char* datum;
    short stufe;
    const char* option14;
};

class AustauschAnt1Datum : public AustauschAnt1, public ::testing::WithParamInterface<Datumsfall> {};

TEST_P(AustauschAnt1Datum, StufeUndBeschriftung)
{
    modell().setDatum(GetParam().datum);
    w->Command3->click();
    EXPECT_EQ(w->FirmwareStufe, GetParam().stufe);
    EXPECT_EQ(w->Option1(4)->text(), QString::fromUtf8(GetParam().option14));
}

INSTANTIATE_TEST_SUITE_P(Tabelle, AustauschAnt1Datum,
                         ::testing::Values(Datumsfall{"15.04.2013", 1, "Kreuzknüppel-Steuerung 25%"},
                                           Datumsfall{"16.04.2013", 2, "Kreuzknüppel-Steuerung 33%"}));

// Record P begins ff 03, so the reply's third byte is the data byte 0x03, the same value as the
// end byte; inStuecken({3}, 10) delivers the reply in pieces split after those three bytes, and
// the checks show the reader still takes the whole record.
TEST_F(AustauschAnt1, Modus3MitPauseNachDem03WirdGanzGelesen)
{
    modell().setSatz('P', QByteArray::fromHex("ff030000000000"));
    modell().setFehler('P', Geraetemodell::inStuecken({3}, 10));
    w->Command3->click();
    // Mode 3 is read, frequency byte 0 selects Option3 and boost byte 0 leaves Check3 unticked, so
    // bytes after the early 0x03 were taken too.
    EXPECT_EQ(w->Steuerungsart, 3);
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_FALSE(w->Check3->isChecked());
}

// A drive mode without a button (low bits 5 or more) selects Option1(0).
// The steering flag box stays usable (the mode was not 0) and shows the flag
// as the mode variable holds it afterwards: Option1(0)'s click, when it runs,
// sets the mode to 0 and so clears the flag; with Option1(0) selected before,
// no click runs and the device's flag shows. The next download sends mode 0
// without the flag.
struct Flaggenfall {
    const char* name;
    int vorher; // d2 of the upload before
    int knopfVorher; // the Option1 button that upload selects
    // Mode byte of the second upload; its low bits are 5 or more in every row.
    int d2;
    // Whether Check6 is ticked after the second upload.
    bool haken;
};
// Makes gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const Flaggenfall& f, std::ostream* os) { *os << f.name; }

class AustauschAnt1Flagge : public AustauschAnt1, public ::testing::WithParamInterface<Flaggenfall> {};

TEST_P(AustauschAnt1Flagge, ModusOhneKnopfLaesstDieFlaggeBedienbar)
{
    const Flaggenfall f = GetParam();
    // Seven data bytes: ff, the mode byte, then the fixed tail 03 01 0a ff ff, so only the mode
    // differs between uploads.
    auto satz = [](int d2) { return QByteArray::fromHex("ff") + char(d2) + QByteArray::fromHex("03010affff"); };
    modell().setSatz('P', satz(f.vorher));
    w->Command3->click();
    // The first upload fixes which Option1 button is selected, which decides whether Option1(0)'s
    // click runs on the second.
    ASSERT_TRUE(w->Option1(f.knopfVorher)->isChecked());

    modell().setSatz('P', satz(f.d2));
    w->Command3->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_TRUE(w->Check6->isEnabled());
    // Rows going 0x83 to 0x05 and 0x03 to 0x85 start from Option1(3), so the click clears the
    // flag; rows from 0x00 to 0x85 or 0xFF start at Option1(0), so the device's bit 0x80 shows.
    EXPECT_EQ(w->Check6->isChecked(), f.haken);

    // Clears what the sim received so the check at 115 sees only this download's P record.
    modell().leereEmpfang();
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // Mode 0 goes out with the same tail and without bit 0x80, even in the rows where Check6 is
    // ticked.
    EXPECT_EQ(modell().empfangen('P'), QList<QByteArray>{satz(0x00)});
}

INSTANTIATE_TEST_SUITE_P(Tabelle, AustauschAnt1Flagge,
                         ::testing::Values(Flaggenfall{"Modus5NachGesetzterFlagge", 0x83, 3, 0x05, false},
                                           Flaggenfall{"Modus5MitFlaggeNachModus3", 0x03, 3, 0x85, false},
                                           Flaggenfall{"Modus5MitFlaggeNachModus0", 0x00, 0, 0x85, true},
                                           Flaggenfall{"Modus7FMitFlaggeNachModus0", 0x00, 0, 0xFF, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fixture for the shared check ersterUploadZeichnetErstMitDerKurvendatei on the Ant 1 window and
// SimAnt1.
class KurveAnt1 : public GeraetekurveNachUpload<FahrtreglerAnt1, SimAnt1> {};

TEST_P(KurveAnt1, ErsterUploadZeichnetDieGeraetekurveErstMitDerKurvendatei)
{
    ersterUploadZeichnetErstMitDerKurvendatei(GetParam());
}

// ::testing::Bool() runs the check once with false and once with true; werkszustandName names the
// two cases.
INSTANTIATE_TEST_SUITE_P(Zustand, KurveAnt1, ::testing::Bool(), werkszustandName);

TEST_F(AustauschAnt1, UngueltigeDauerVerweigertAuchImWerkszustand)
{
    // Factory state, but the boost box ticked and empty.
    w->Check2->click();
    // The Check2 click above leaves the factory state so Check3 and Text1 can be set; the click at
    // 140 returns to it with the boost box ticked and Text1 empty.
    w->Check3->setChecked(true);
    w->Text1->clear();
    w->Check2->click();
    ASSERT_TRUE(w->Auslieferzustand);
    // Command4_Click is called directly because Command4 stays disabled without an upload, and Qt
    // ignores click() on a disabled button.
    w->Command4_Click();
    // The empty duration is rejected even in factory state: nothing is sent and the no-dispatch
    // text replaces the status line.
    EXPECT_TRUE(empfangen().isEmpty());
    EXPECT_EQ(w->Label7->text(), QStringLiteral("- Statusfenster -  Kein Versand der Daten !"));
    EXPECT_EQ(scripted().texts(),
              QStringList{QStringLiteral("In der Eingabe ist ein Fehler enthalten. Ein Wert entspricht nicht dem "
                                         "spezifiziertem Bereich! Bitte berichtigen. Die Daten wurden jetzt nicht "
                                         "zum Controller übertragen.")});
    // With a valid duration the same factory state sends the standard record 00 ff ff ff ff ff ff.
    w->Text1->setText(QStringLiteral("4"));
    w->Command4_Click();
    EXPECT_EQ(modell().empfangen('P'), QList<QByteArray>{QByteArray::fromHex("00ffffffffffff")});
}

// ---- Cases that wait for the one-second deadline --------------------------------

TEST_F(AustauschAnt1, OhneKennungMeldungOhneZiffer)
{
    // The V request gets no reply; the upload stops there, so only that request is sent.
    modell().setFehler('V', Geraetemodell::stille());
    w->Command3->click();
    EXPECT_EQ(scripted().texts(), QStringList{QStringLiteral(
                                      "Fehler bei der Abfrage des Fahrtreglers. Keine Rückmeldung oder fehlerhafte Zeichen!")});
    EXPECT_EQ(empfangen(), QList<QByteArray>{SimAnt1::abfrage('V')});
}

TEST_F(AustauschAnt1, UnquittierterSatzMeldetUndSendetKeineKurve)
{
    // The device stays silent instead of acknowledging P.
    modell().setQuittung('P', DeviceSim::Quittung::Stille);
    // Check5 is forced on, as it is disabled without an upload, so a curve would follow P if the
    // acknowledgement came.
    w->Check5->setEnabled(true);
    w->Check5->setChecked(true);
    w->Command4_Click();
    EXPECT_EQ(scripted().texts(),
              QStringList{QStringLiteral("Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist "
                                         "entweder nicht angesteckt oder nicht aktiviert.")});
    // Only the P frame was sent; the missing acknowledgement ends the download before any curve.
    EXPECT_EQ(empfangen().size(), 1);
}

} // namespace
