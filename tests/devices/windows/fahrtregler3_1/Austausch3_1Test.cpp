// Upload and download of the 3_1 window end to end: the window's own serial
// control on a pseudo-terminal, the simulated 3_1 on the other side. The
// cases that need the one-second deadline are grouped in the tables at the
// end.
#include "support/AmGeraet.h"
#include "support/GeraetekurveNachUpload.h"
#include "devices/windows/fahrtregler3_1/Fahrtregler3_1.h"
#include "devices/windows/fahrtregler3_1/Sim3_1.h"

#include "app/core/Grund.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Message texts compared word for word with what the scripted message boxes recorded. The leading
// space in Erfolg is part of the expected text.
const QString KeineQuittung = QStringLiteral(
    "Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist entweder nicht angesteckt oder nicht aktiviert.");
const QString Erfolg = QStringLiteral(" Erfolgreicher Versand der Daten !");
const QString KeineKurve =
    QStringLiteral("Es kann keine Kennlinie versendet werden, weil sie noch nicht definiert bzw. dargestellt ist!");

// A fixture pairing the 3_1 window with its simulator. SetUp connects and then clears the
// simulator log, so each test sees only the traffic it causes.
class Austausch3_1 : public AmGeraet<Fahrtregler3_1, Sim3_1> {
protected:
    void SetUp() override
    {
        AmGeraet::SetUp();
        verbinden();
        geraet.modell().sim().leereLog();
    }
    void TearDown() override
    {
        // DemoModus is global state. Resetting it here keeps the demo test from affecting later
        // tests.
        Grund::DemoModus = false;
        AmGeraet::TearDown();
    }
    Geraetemodell& modell() { return geraet.modell(); }

    // Every frame the device received, in order.
    QList<QByteArray> empfangen() const
    {
        QList<QByteArray> l;
        // The const_cast lets this const helper reach the non-const modell() accessor.
        for (const DeviceSim::Frame& f : const_cast<Sim3_1&>(geraet).modell().sim().frames())
            l << f.bytes;
        return l;
    }
    // The letters of the records (not queries) the device received.
    QString satzbuchstaben() const
    {
        QString s;
        for (const QByteArray& f : empfangen())
            if (f.size() > 2 && f.at(1) != '?')
                s += QLatin1Char(f.at(1));
        return s;
    }
    void hochladen() { w->Command3->click(); }
    void herunterladen() { w->Command4_Click(); }
};

// Builds the expected query list: one query per letter in order, then curve queries 1 to
// kurvenpunkte. For example, ("V", 0) gives just the V query.
QList<QByteArray> abfragen(const char* buchstaben, int kurvenpunkte)
{
    QList<QByteArray> l;
    for (const char* b = buchstaben; *b; ++b)
        l << Sim3_1::abfrage(*b);
    for (int n = 1; n <= kurvenpunkte; ++n)
        l << Familie::kurvenabfrage(n);
    return l;
}

TEST_F(Austausch3_1, UploadZeigtAllesUndDerDownloadGibtDieSaetzeByteGleichZurueck)
{
    // An identity with surrounding spaces and lower case is accepted and shown unchanged.
    modell().setKennung("  zul-firmex44 ");
    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // Expected order: V, D, the records P, W, E and S, then 40 curve queries.
    EXPECT_EQ(empfangen(), abfragen("VDPWES", 40));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("  zul-firmex44 "));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("26.04.2013"));
    EXPECT_EQ(w->FirmwareStufe, 3);
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Check2->isChecked());
    // P: mode 3 with the flag, both swapped, 4 kHz, brake 5 x 3.
    EXPECT_TRUE(w->Option1(3)->isChecked());
    EXPECT_TRUE(w->Check6->isChecked() && w->Check6->isEnabled());
    EXPECT_TRUE(w->Check1->isChecked() && w->Check4->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    // W: time-limited 20, brake 4 x 6, limits motors and Out3, reverse suppressed.
    EXPECT_TRUE(w->Option2(1)->isChecked());
    EXPECT_TRUE(w->Check7->isChecked() && w->Check10->isChecked() && !w->Check8->isChecked());
    EXPECT_TRUE(w->Check12->isChecked() && w->Check12->isEnabled());
    // E: pulse output 1.
    EXPECT_TRUE(w->Option5(1)->isChecked());
    const std::pair<QLineEdit*, const char*> boxen[] = {
        {w->Text3, "5"},     {w->Text4, "3"},     {w->Text1, "20"},    {w->Text11, "4"},   {w->Text12, "6"},
        {w->Text2(0), "7"},  {w->Text2(1), "12"}, {w->Text2(2), "9"},  {w->Text2(3), "11"}, {w->Text10, "1"},
        {w->Text9, "2"},     {w->Text5, "3"},     {w->Text6, "4"},     {w->Text7, "5"},    {w->Text8, "6"}};
    for (const auto& [box, text] : boxen)
        EXPECT_EQ(box->text(), QString::fromLatin1(text)) << box->objectName().toStdString();
    EXPECT_EQ(w->IstAnzahl, 40);
    // Point 40 holds 200, which is 5 x 40 and matches the curve bytes of the status line built
    // below.
    EXPECT_EQ(w->IstKennlinie[40], 200);
    // The last record's reply (S), then number byte and value of each curve
    // reply on the same line.
    QString status = QStringLiteral("- Statusanzeige - 0x02 0xFF 0x01 0x02 0x03 0x04 0x05 0x06 0x03 ");
    for (int n = 1; n <= 40; ++n)
        status += QStringLiteral("0x4B 0x%1 ").arg(QString::number(n * 5, 16).rightJustified(2, QLatin1Char('0')).toUpper());
    EXPECT_EQ(w->Label7->text(), status);

    // Clears the received records so that only the download's are counted.
    modell().leereEmpfang();
    herunterladen();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // The download sends each record back exactly once, byte for byte equal to the simulator's
    // standard data.
    for (const char b : {'P', 'W', 'E', 'S'})
        EXPECT_EQ(modell().empfangen(b), QList<QByteArray>{Sim3_1::standardDaten(b)}) << b;
    EXPECT_EQ(w->Label7->text(),
              QStringLiteral("- Statusanzeige - 0x02 0x53 0xFF 0x01 0x02 0x03 0x04 0x05 0x06 0x03 ") + Erfolg);
}

// Runs the shared curve test from GeraetekurveNachUpload once for each factory-state flag.
class Kurve3_1 : public GeraetekurveNachUpload<Fahrtregler3_1, Sim3_1> {};

TEST_P(Kurve3_1, ErsterUploadZeichnetDieGeraetekurveErstMitDerKurvendatei)
{
    ersterUploadZeichnetErstMitDerKurvendatei(GetParam());
}

// werkszustandName turns the bool parameter into the test name.
INSTANTIATE_TEST_SUITE_P(Zustand, Kurve3_1, ::testing::Bool(), werkszustandName);

TEST_F(Austausch3_1, FalscheKennungNenntBeideUndBeendetDenUpload)
{
    // A wrong identity stops the upload after V and names both identities. It also disables the
    // download that was enabled beforehand.
    modell().setKennung("ZUL-FIRMEX60");
    w->Command4->setEnabled(true);
    hochladen();
    EXPECT_EQ(scripted().texts(),
              QStringList{QStringLiteral("Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät "
                                         "angesteckt. Unterstützt wird die Firmware 'ZUL-FIRMEX44'. Eingelesen "
                                         "wurden Daten von 'ZUL-FIRMEX60' !")});
    EXPECT_EQ(empfangen(), abfragen("V", 0));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("ZUL-FIRMEX60"));
    EXPECT_FALSE(w->Command4->isEnabled());
}

// Firmware dates: the level decides Check12 and so the W record's last byte.
struct Datumsfall {
    const char* datum;
    short stufe;
    // The expected byte at index 6 of the W record sent on download.
    char wD7;
};

class Austausch3_1Datum : public Austausch3_1, public ::testing::WithParamInterface<Datumsfall> {};

TEST_P(Austausch3_1Datum, StufeUndRueckwaertssperre)
{
    modell().setDatum(GetParam().datum);
    hochladen();
    EXPECT_EQ(w->FirmwareStufe, GetParam().stufe);
    // Check12 is enabled only at firmware level 3.
    EXPECT_EQ(w->Check12->isEnabled(), GetParam().stufe == 3);
    herunterladen();
    ASSERT_EQ(modell().empfangen('W').size(), 1);
    EXPECT_EQ(modell().empfangen('W').at(0).at(6), GetParam().wD7);
}

// Only 26.04.2013, with surrounding spaces allowed, gives level 3 and a 1 byte. The day before and
// the ISO form give level 1 and a 0 byte.
INSTANTIATE_TEST_SUITE_P(Tabelle, Austausch3_1Datum,
                         ::testing::Values(Datumsfall{"25.04.2013", 1, 0}, Datumsfall{"26.04.2013", 3, 1},
                                           Datumsfall{" 26.04.2013 ", 3, 1}, Datumsfall{"2013-04-26", 1, 0}));

TEST_F(Austausch3_1, KurzeAntwortWirdGezeigtAberNichtGelesen)
{
    // An 8-byte W reply is shown but not read, and the upload goes on to E without a message.
    modell().setFehler('W', Geraetemodell::kurz(8));
    hochladen();
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(empfangen(), abfragen("VDPWES", 40));
    EXPECT_EQ(w->Waffenmodus, 0);       // W kept
    EXPECT_EQ(w->Effektfunktion, 1);    // E read
    EXPECT_TRUE(w->Command4->isEnabled());
}

TEST_F(Austausch3_1, EinDatenbyte03MitPauseDanachSchneidetDieAntwortNicht)
{
    // Mode 3 without the flag: the reply's third byte is 0x03.
    modell().setSatz('P', QByteArray::fromHex("ff030001020700"));
    // The P reply arrives split after its third byte. A data byte 0x03 before the pause must not
    // end the reply.
    modell().setFehler('P', Geraetemodell::inStuecken({3}, 10));
    hochladen();
    EXPECT_EQ(w->Steuerungsart, 3);
    EXPECT_EQ(w->StotterPulse, 2);
    EXPECT_EQ(w->StotterPulsdauer, 7);
    EXPECT_TRUE(w->Option4->isChecked());
}

TEST_F(Austausch3_1, WerkszustandSendetDieStandardsaetze)
{
    // With these replies the upload shows the factory state, and the download then sends the
    // default records.
    modell().setSatz('P', QByteArray::fromHex("00ffffffffffff"));
    for (const char b : {'W', 'E', 'S'})
        modell().setSatz(b, QByteArray::fromHex("00ffffffffff00"));
    hochladen();
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Auslieferzustand);
    herunterladen();
    EXPECT_EQ(satzbuchstaben(), QStringLiteral("PWES"));
    EXPECT_EQ(modell().empfangen('P').at(0), QByteArray::fromHex("00ffffffffffff"));
    EXPECT_EQ(modell().empfangen('W').at(0), QByteArray::fromHex("00ffffffffff00"));
    // S is expected with the same bytes as P, not the ones set for it above.
    EXPECT_EQ(modell().empfangen('S').at(0), QByteArray::fromHex("00ffffffffffff"));
}

TEST_F(Austausch3_1, VorfuehrungOhneVerkehrDannSendetDerDownloadDieVorgaben)
{
    // In demo mode the upload sends nothing, keeps the status text and fills in the default
    // values.
    Grund::DemoModus = true;
    const QString status = w->Label7->text();
    hochladen();
    EXPECT_TRUE(empfangen().isEmpty());
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(w->Label7->text(), status);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Firmware-Version ???"));
    EXPECT_EQ(w->AnsprechverzoegerungOut23, 3);
    // The tick says factory state, so the download sends the default records.
    herunterladen();
    EXPECT_EQ(satzbuchstaben(), QStringLiteral("PWES"));
    EXPECT_EQ(modell().empfangen('W').at(0), QByteArray::fromHex("00ffffffffff00"));
}

TEST_F(Austausch3_1, ZahlAusserhalbEinesBytesVerweigertDenDownloadVorDemErstenByte)
{
    w->Check2->click();
    // Command7(0) shows the first page. The value 300 does not fit in a byte, so the download is
    // refused before any byte is sent, and the message names the variable.
    w->Command7(0)->click();
    w->Text3->setText(QStringLiteral("300"));
    herunterladen();
    EXPECT_TRUE(empfangen().isEmpty());
    EXPECT_EQ(w->Label7->text(), QStringLiteral("- Statusfenster -  Kein Versand der Daten !"));
    ASSERT_EQ(scripted().texts().size(), 1);
    EXPECT_TRUE(scripted().texts().at(0).contains(QStringLiteral("StotterPulse")));
}

TEST_F(Austausch3_1, KurveMit39WertenWirdNichtGesendetDerDownloadGelingtTrotzdem)
{
    QList<int> werte;
    for (int i = 1; i <= 39; ++i)
        werte << i;
    // 39 values are too few for a curve. The curve is refused with KeineKurve, while the four
    // records are still sent and the download reports success.
    kurvenfile(werte);
    w->Check5->setChecked(true);
    herunterladen();
    EXPECT_EQ(scripted().texts(), QStringList{KeineKurve});
    EXPECT_EQ(satzbuchstaben(), QStringLiteral("PWES"));
    EXPECT_TRUE(w->Label7->text().endsWith(Erfolg));
}

TEST_F(Austausch3_1, KurveMit41WertenSendet41Punkte)
{
    QList<int> werte;
    // 45 values give a SollAnzahl of 41, so 41 K records are sent. The last point is 41 x 2 = 82.
    for (int i = 1; i <= 45; ++i)
        werte << i * 2;
    kurvenfile(werte);
    EXPECT_EQ(w->SollAnzahl, 41);
    w->Check5->setChecked(true);
    herunterladen();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(satzbuchstaben(), QStringLiteral("PWES") + QString(41, QLatin1Char('K')));
    const std::map<int, int> punkte = modell().punkte('K');
    ASSERT_EQ(punkte.size(), 41u);
    EXPECT_EQ(punkte.at(41), 82);
    EXPECT_EQ(w->IstAnzahl, 41);
    EXPECT_TRUE(w->KennlinieGueltig);
    // The status line ends with the last point's number and value, 0x29 (41) and 0x52 (82).
    EXPECT_TRUE(w->Label7->text().endsWith(QStringLiteral("0x29 0x52 ") + Erfolg));
}

// ---- Cases that wait for the one-second deadline --------------------------------

TEST_F(Austausch3_1, SpaeteKennungMeldetUndFragtKeinDatum)
{
    // A V reply whose closing byte arrives after a delay of 1150, late enough to miss the
    // deadline. The window reports the error, asks for no date, and disables the download.
    DeviceSim::Antwort spaet{{0, QByteArray("\x02ZUL-FIRMEX44", 13)}, {1150, QByteArray(1, '\x03')}};
    modell().setAntwort('V', spaet);
    w->Command4->setEnabled(true);
    hochladen();
    EXPECT_EQ(scripted().texts(), QStringList{QStringLiteral(
                                      "Fehler bei der Abfrage des Fahrtreglers3. Keine Rückmeldung oder fehlerhafte Zeichen!")});
    EXPECT_EQ(empfangen(), abfragen("V", 0));
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(Austausch3_1, StummesWBeendetDenUploadOhneMeldung)
{
    // A silent W ends the upload after V, D, P and W with no message. The download is disabled,
    // and since nothing was shown, Check2 stays ticked.
    modell().setFehler('W', Geraetemodell::stille());
    w->Command4->setEnabled(true);
    hochladen();
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(empfangen(), abfragen("VDPW", 0));
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Check2->isChecked()); // nothing shown
}

TEST_F(Austausch3_1, VerlorenePunkteLassenLueckenAnIhrerNummer)
{
    modell().kurvenpunktVerloren(5);
    modell().kurvenpunktVerloren(6);
    // A reply of 3 bytes (STX, a byte, ETX) is no point.
    modell().setKurvenFehler(9, Geraetemodell::kurz(3));
    hochladen();
    // 40 points minus points 5, 6 and 9 leaves 37. The points that arrived stay at their own
    // number.
    EXPECT_EQ(w->IstAnzahl, 37);
    EXPECT_FALSE(w->IstPunktErhalten[5] || w->IstPunktErhalten[6] || w->IstPunktErhalten[9]);
    EXPECT_TRUE(w->IstPunktErhalten[7]);
    EXPECT_EQ(w->IstKennlinie[7], modell().kurvenpunkt(7));
    EXPECT_EQ(w->IstKennlinie[40], modell().kurvenpunkt(40));
}

struct Quittungsfall {
    const char* name;
    char buchstabe;
    DeviceSim::Quittung quittung;
    // Letters of the records expected to have been sent, ending with the one that was not
    // acknowledged.
    const char* gesendet;
};

class Austausch3_1Quittung : public Austausch3_1, public ::testing::WithParamInterface<Quittungsfall> {};

TEST_P(Austausch3_1Quittung, ErsterSatzOhneQuittungBeendetDenDownload)
{
    QList<int> werte;
    for (int i = 1; i <= 40; ++i)
        werte << i;
    kurvenfile(werte);
    w->Check5->setChecked(true);
    // A curve is loaded so that the test also shows that nothing is sent after the unacknowledged
    // record.
    modell().setQuittung(GetParam().buchstabe, GetParam().quittung);
    herunterladen();
    EXPECT_EQ(scripted().texts(), QStringList{KeineQuittung});
    EXPECT_EQ(satzbuchstaben(), QString::fromLatin1(GetParam().gesendet));
    EXPECT_FALSE(w->Label7->text().endsWith(Erfolg));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Austausch3_1Quittung,
    ::testing::Values(Quittungsfall{"P_still", 'P', DeviceSim::Quittung::Stille, "P"},
                      Quittungsfall{"W_still", 'W', DeviceSim::Quittung::Stille, "PW"},
                      Quittungsfall{"P_AckNachRauschen", 'P', DeviceSim::Quittung::AckNachRauschen, "P"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Austausch3_1, KurvensendenHaeltBeimErstenUnquittiertenPunkt)
{
    QList<int> werte;
    for (int i = 1; i <= 40; ++i)
        werte << 100 + i;
    kurvenfile(werte);
    w->Check5->setChecked(true);
    // Point 11 is answered with NAK.
    QByteArray k11("\x02K", 2);
    k11.append(char(11)).append(char(111)).append('\x03');
    // Answers NAK only to the exact frame for point 11 with value 111.
    modell().sim().setAntwort(k11, DeviceSim::Antwort(QByteArray(1, '\x15')));
    herunterladen();
    EXPECT_EQ(scripted().texts(), QStringList{KeineQuittung});
    // Points 1 to 10 were acknowledged and counted. Point 11 was sent, which makes 11 K records,
    // but it was not taken.
    EXPECT_EQ(w->IstAnzahl, 10);
    EXPECT_EQ(w->IstKennlinie[10], 110);
    EXPECT_FALSE(w->IstPunktErhalten[11]);
    EXPECT_EQ(satzbuchstaben(), QStringLiteral("PWES") + QString(11, QLatin1Char('K')));
}

} // namespace
