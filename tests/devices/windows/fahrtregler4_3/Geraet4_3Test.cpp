// Upload and download of the 4_3 window end to end: the window's own serial
// control on a pseudo-terminal, the simulated 4_3 controller on the other side.
#include "support/AmGeraet.h"
#include "support/GeraetekurveNachUpload.h"
#include "devices/windows/fahrtregler4_3/Fahrtregler4_3.h"
#include "devices/windows/fahrtregler4_3/Sim4_3.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Exact text the window shows when a record goes unacknowledged;
// UnquittierterMotorsatzEineMeldungNichtsDanach compares the whole message list against this one
// entry.
const QString KeineQuittung = QStringLiteral("Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist "
                                             "entweder nicht angesteckt oder nicht aktiviert.");
// Suffix of the status label after a successful download; the leading space is part of the
// compared text, so the label must end with exactly these characters.
const QString Erfolg = QStringLiteral(" Erfolgreicher Versand der Daten !");
// Prefix of the status label before the hex bytes of an upload or download; the refused download
// further down shows a different header and does not use this constant.
const QString Kopf = QStringLiteral("- Statusanzeige - ");

// Fixture for the 4_3 window connected to its simulated controller; each test drives the window's
// buttons and checks what the simulator logged and what the window shows.
class Geraet4_3 : public AmGeraet<Fahrtregler4_3, Sim4_3> {
protected:
    // Order matters: the window variables are forgotten before the base SetUp loads the window,
    // and the log is cleared only after connecting, so frames sent while connecting never show up
    // in empfangen().
    void SetUp() override
    {
        Geraetefenster::VergissFenstervariablen();
        AmGeraet::SetUp();
        verbinden();
        // Download tests click Command4 without uploading first; the failing-upload tests rely on
        // the upload disabling it again, which they could not observe if it started disabled.
        w->Command4->setEnabled(true); // as after a complete upload
        // Clearing the log here makes empfangen() and satzbuchstaben() hold only the frames caused
        // by the test's own clicks.
        geraet.sim().leereLog();
    }
    Geraetemodell& modell() { return geraet.modell(); }

    // Raw bytes of every frame the simulator logged, in arrival order, so whole query sequences
    // can be compared with one EXPECT_EQ.
    QList<QByteArray> empfangen()
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : geraet.sim().frames())
            l << f.bytes;
        return l;
    }
    // The letters of the records (not queries) the device received.
    QString satzbuchstaben()
    {
        QString s;
        // Byte 1 follows STX, so it holds the letter; frames of two bytes or fewer and frames with
        // '?' in that position are skipped, so a record P adds "P" and a query adds nothing.
        for (const QByteArray& f : empfangen())
            if (f.size() > 2 && f.at(1) != '?')
                s += QLatin1Char(f.at(1));
        return s;
    }
    // Builds the expected query sequence: one query per letter in the given order, then one curve
    // query per point from 1 up; ("VDPWS", 40) gives 45 frames and ("V", 0) just one.
    static QList<QByteArray> abfragen(const char* buchstaben, int kurvenpunkte)
    {
        QList<QByteArray> l;
        for (const char* b = buchstaben; *b; ++b)
            l << Sim4_3::abfrage(*b);
        for (int n = 1; n <= kurvenpunkte; ++n)
            l << Familie::kurvenabfrage(n);
        return l;
    }
    // Joins all scripted message texts with '|' so a failing expectation prints every message at
    // once.
    QString fehler() { return scripted().texts().join('|'); }
};

// Full round trip: Command3 uploads and fills the window, then Command4 sends the records back
// unchanged.
TEST_F(Geraet4_3, UploadZeigtAllesUndDerDownloadGibtDieSaetzeByteGleichZurueck)
{
    // Lower case and surrounding spaces still pass the check against the family identity
    // "ZUL-FIRMEX51", while Label2 shows the identity exactly as received.
    modell().setKennung("  zul-firmex51 ");
    w->Command3->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << fehler().toStdString();
    // The upload asks for V, D, P, W and S in this order, then all 40 curve points.
    EXPECT_EQ(empfangen(), abfragen("VDPWS", 40));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("  zul-firmex51 "));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("12.03.2014"));
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option1(2)->isChecked());
    EXPECT_TRUE(w->Check6->isChecked() && w->Check6->isEnabled());
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check4->isChecked());
    EXPECT_TRUE(w->Option2(2)->isChecked() && w->Check3(0)->isChecked());
    EXPECT_TRUE(w->Option5(1)->isChecked() && w->Check7->isChecked());
    EXPECT_TRUE(w->Option6(5)->isChecked());
    // Each box paired with the text expected from the standard records, so a failure names the box
    // through its objectName.
    const std::pair<QLineEdit*, const char*> boxen[] = {
        {w->Text3, "5"},     {w->Text4, "3"},    {w->Text1(0), "12"}, {w->Text1(1), "12"}, {w->Text11, "4"},
        {w->Text12, "6"},    {w->Text2(0), "100"}, {w->Text2(1), "3"}, {w->Text5, "20"},  {w->Text6, "40"},
        {w->Text7, "7"},     {w->Text8, "9"}};
    for (const auto& [box, text] : boxen)
        EXPECT_EQ(box->text(), QString::fromLatin1(text)) << box->objectName().toStdString();
    // IstKennlinie is indexed by point number, so [40] is the last point; standardPunkt(40) = 240.
    EXPECT_EQ(w->IstAnzahl, 40);
    EXPECT_EQ(w->IstKennlinie[40], Sim4_3::standardPunkt(40));
    // Only the last record reply, then "K" and the value of every point.
    QString status = Kopf + QStringLiteral("0x02 0xFF 0x05 0x14 0x28 0x10 0x07 0x09 0x03 ");
    // Each point adds 0x4B and its value; n = 1 gives "0x4B 0x06 " because standardPunkt(1) = 6.
    for (int n = 1; n <= 40; ++n)
        status += QString::asprintf("0x4B 0x%02X ", Sim4_3::standardPunkt(n));
    EXPECT_EQ(w->Label7->text(), status);

    // Empties the model's record of received data so empfangen(b) below counts only the download.
    modell().leereEmpfang();
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << fehler().toStdString();
    // Each of P, W and S must arrive exactly once and byte-equal to what the upload read.
    for (const char b : {'P', 'W', 'S'})
        EXPECT_EQ(modell().empfangen(b), QList<QByteArray>{Sim4_3::standardDaten(b)}) << b;
    // Unlike the upload line, the download line carries the letter 0x53 after STX, because sent
    // records include their letter.
    EXPECT_EQ(w->Label7->text(), Kopf + QStringLiteral("0x02 0x53 0xFF 0x05 0x14 0x28 0x10 0x07 0x09 0x03 ") + Erfolg);
}

TEST_F(Geraet4_3, FalscheKennungNenntBeide)
{
    // An identity that differs from the supported firmware; the message must name both.
    modell().setKennung("ZUL-FIRMEX48");
    // Enabled again here so that the disabling by the failed upload is observable.
    w->Command4->setEnabled(true);
    w->Command3->click();
    EXPECT_EQ(scripted().texts(),
              QStringList{QStringLiteral("Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät "
                                         "angesteckt. Unterstützt wird die Firmware 'ZUL-FIRMEX51'. Eingelesen "
                                         "wurden Daten von 'ZUL-FIRMEX48' !")});
    // Only the identity query goes out; the upload stops right after the check.
    EXPECT_EQ(empfangen(), abfragen("V", 0));
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(Geraet4_3, SchaltkanalStummEndetOhneMeldung)
{
    // The device stays silent on the S query.
    modell().setFehler('S', Geraetemodell::stille());
    w->Command4->setEnabled(true);
    w->Command3->click();
    // Silence on S ends the upload without any message.
    EXPECT_TRUE(scripted().texts().isEmpty()) << fehler().toStdString();
    // All five record queries went out but no curve query, so the upload stops at S.
    EXPECT_EQ(empfangen(), abfragen("VDPWS", 0));
    EXPECT_FALSE(w->Command4->isEnabled());
    // P and W already decoded keep their values; the display was not run.
    EXPECT_EQ(w->Steuerungsart, 0x82);
    EXPECT_EQ(w->Waffenmodus, 0x42);
    EXPECT_EQ(w->ZeitlimitHBruecke, 12);
    EXPECT_TRUE(w->Check2->isChecked());
}

TEST_F(Geraet4_3, KurzeAntwortWirdGezeigtAberNichtGelesen)
{
    // The W reply comes back cut short.
    modell().setFehler('W', Geraetemodell::kurz(8));
    w->Command3->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << fehler().toStdString();
    // Only W is skipped: S after it is still decoded and the download stays enabled.
    EXPECT_EQ(w->Waffenmodus, 0); // not decoded
    EXPECT_EQ(w->Schaltkanalmodus, 5);
    EXPECT_TRUE(w->Command4->isEnabled());
}

TEST_F(Geraet4_3, MotorsatzNachDatenbyte03InStueckenWirdGanzGelesen)
{
    // STX FF 82 01 01 05 03, a pause, then 00 ETX.
    modell().setFehler('P', Geraetemodell::inStuecken({7}, 20));
    // The seventh byte is the data byte 0x03, the same value as ETX, so a reader that stopped at
    // the first 0x03 would cut the frame; the test checks the fields before the pause and the W
    // record read after it.
    w->Command3->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << fehler().toStdString();
    EXPECT_EQ(w->Steuerungsart, 0x82);
    EXPECT_EQ(w->StotterPulsdauer, 3);
    EXPECT_TRUE(w->LinksRechtsVertauscht);
    EXPECT_EQ(w->Waffenmodus, 0x42);
}

TEST_F(Geraet4_3, VerlorenerPunktBleibtAnSeinerNummer)
{
    modell().kurvenpunktVerloren(17);
    w->Command3->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << fehler().toStdString();
    // 39 of 40 points counted; point 17 is flagged missing while 18 and 40 keep their own indexes
    // instead of moving down.
    EXPECT_EQ(w->IstAnzahl, 39);
    EXPECT_FALSE(w->IstPunktErhalten[17]);
    EXPECT_EQ(w->IstKennlinie[18], Sim4_3::standardPunkt(18));
    EXPECT_EQ(w->IstKennlinie[40], Sim4_3::standardPunkt(40));
    EXPECT_TRUE(w->Command4->isEnabled());
}

// Reuses the shared curve-after-upload checks for the 4_3 window and simulator pair.
class Kurve4_3 : public GeraetekurveNachUpload<Fahrtregler4_3, Sim4_3> {};

TEST_P(Kurve4_3, ErsterUploadZeichnetDieGeraetekurveErstMitDerKurvendatei)
{
    ersterUploadZeichnetErstMitDerKurvendatei(GetParam());
}

// Runs once with each bool; werkszustandName turns the bool into the test name.
INSTANTIATE_TEST_SUITE_P(Zustand, Kurve4_3, ::testing::Bool(), werkszustandName);

// Hex data bytes d1..d7 for the records P, W and S, with the factory state the upload should
// derive from them.
struct Werkszustandsfall {
    const char* name;
    const char* p;
    const char* w;
    const char* s;
    bool werkszustand;
};

class Werkszustand4_3 : public Geraet4_3, public ::testing::WithParamInterface<Werkszustandsfall> {};

// The three records are set before the upload; the factory state must show in the variable, in
// Check2 and in the locked Text3.
TEST_P(Werkszustand4_3, NachDemUpload)
{
    const Werkszustandsfall& f = GetParam();
    modell().setSatz('P', QByteArray::fromHex(f.p));
    modell().setSatz('W', QByteArray::fromHex(f.w));
    modell().setSatz('S', QByteArray::fromHex(f.s));
    w->Command3->click();
    EXPECT_EQ(w->Auslieferzustand, f.werkszustand);
    EXPECT_EQ(w->Check2->isChecked(), f.werkszustand);
    EXPECT_EQ(w->Text3->isEnabled(), !f.werkszustand);
}

// The first case sends 00 then six ff in all three records and gives factory state; ff in the
// first W byte alone is enough to cancel it.
INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_3, Werkszustand4_3,
    ::testing::Values(Werkszustandsfall{"AlleDreiNull", "00ffffffffffff", "00ffffffffffff", "00ffffffffffff", true},
                      Werkszustandsfall{"WaffeMitWerten", "00ffffffffffff", "ff000000000000", "00ffffffffffff",
                                        false}),
    [](const auto& i) { return std::string(i.param.name); });

// With Check2 checked, each of P, W and S goes out once in the factory form, in the order P, W, S.
TEST_F(Geraet4_3, WerkszustandSchreibtDieDreiWerksformen)
{
    w->Check2->setChecked(true);
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << fehler().toStdString();
    for (const char b : {'P', 'W', 'S'})
        EXPECT_EQ(modell().empfangen(b), QList<QByteArray>{QByteArray::fromHex("00ffffffffffff")}) << b;
    EXPECT_EQ(satzbuchstaben(), QStringLiteral("PWS"));
}

// No acknowledgement for P gives exactly one message, and neither W nor S is sent after it.
TEST_F(Geraet4_3, UnquittierterMotorsatzEineMeldungNichtsDanach)
{
    modell().setQuittung('P', DeviceSim::Quittung::Stille);
    w->Check2->setChecked(false);
    w->Command4->click();
    EXPECT_EQ(scripted().texts(), QStringList{KeineQuittung});
    EXPECT_EQ(satzbuchstaben(), QStringLiteral("P"));
}

TEST_F(Geraet4_3, KurveMit41PunktenWirdGanzGesendet)
{
    QList<int> werte;
    // Values 5, 10, … 205, one more point than the 40 the device holds.
    for (int i = 1; i <= 41; ++i)
        werte << i * 5;
    kurvenfile(werte);
    ASSERT_TRUE(w->KennlinieGeladen);
    // Check5 is enabled and checked by hand so the download includes the file curve.
    w->Check5->setEnabled(true);
    w->Check5->setChecked(true);
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << fehler().toStdString();
    EXPECT_EQ(modell().punkte('K').size(), 41u);
    // punkte('K') is looked up by point number, so at(41) is the last point: 41 × 5 = 205.
    EXPECT_EQ(modell().punkte('K').at(41), 205);
    EXPECT_EQ(w->IstAnzahl, 41);
    // Each point shows its number, then its value: point 40 is 0x28 with 200 = 0xC8, point 41 is
    // 0x29 with 205 = 0xCD.
    EXPECT_TRUE(w->Label7->text().endsWith(QStringLiteral(" 0x28 0xC8 0x29 0xCD ") + Erfolg)) << w->Label7->text().right(80).toStdString();
}

// 300 in Text3 does not fit the record, so nothing reaches the device, the label reports no
// transfer and the only message names StotterPulse.
TEST_F(Geraet4_3, UnsendbareEingabeSendetNichtsUndNenntDasFeld)
{
    w->Check2->setChecked(false);
    w->Text3->setText(QStringLiteral("300"));
    w->Command4->click();
    EXPECT_TRUE(empfangen().isEmpty());
    EXPECT_EQ(w->Label7->text(), QStringLiteral("- Statusfenster -  Kein Versand der Daten !"));
    ASSERT_EQ(scripted().texts().size(), 1);
    EXPECT_TRUE(scripted().texts().at(0).contains(QStringLiteral("StotterPulse")));
}

} // namespace
