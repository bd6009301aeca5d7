// Upload, download and live status of the Ant 2 window end to end against
// the simulated Ant 2 on a pseudo-terminal.
#include "support/AmGeraetVerbunden.h"
#include "support/GeraetekurveNachUpload.h"
#include "devices/windows/fahrtregler_ant2/FahrtreglerAnt2.h"
#include "devices/windows/fahrtregler_ant2/SimAnt2.h"

namespace {

// Success suffix at the end of the status line after an acknowledged download.
const QString Erfolg = QStringLiteral(" Erfolgreicher Versand der Daten !");
// Message when the device does not acknowledge a record.
const QString KeineQuittung = QStringLiteral(
    "Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist entweder nicht angesteckt oder nicht "
    "aktiviert.");
const QString ZuWenig = QStringLiteral("Die hier dargestellte Kennlinie hat weniger als die benötigten 40 "
                                       "Datenpunkte. Eine Übertragung ist nicht zulässig.");

// Fixture on AmGeraetVerbunden with the Ant 2 window and SimAnt2.
class AustauschAnt2 : public AmGeraetVerbunden<FahrtreglerAnt2, SimAnt2> {
protected:
    // Letters of the records sent, in order: byte 1 of each received frame, skipping frames whose
    // byte 1 is '?', the requests such as 02 3f 52 03.
    QList<char> buchstaben()
    {
        QList<char> l;
        for (const QByteArray& f : empfangen())
            if (f.size() > 1 && f.at(1) != '?')
                l << f.at(1);
        return l;
    }
    // Uploads, requires no message, then clears the sim's log and the received list so later
    // checks see only what follows.
    void hochladen()
    {
        w->Command3->click();
        ASSERT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        geraet.modell().sim().leereLog();
        modell().leereEmpfang();
    }
    // Every integer from von to bis, both included.
    static QList<int> folge(int von, int bis)
    {
        QList<int> l;
        for (int i = von; i <= bis; ++i)
            l << i;
        return l;
    }
    // Keys of a point map in ascending order, the order std::map keeps them in.
    static QList<int> indizes(const std::map<int, int>& m)
    {
        QList<int> l;
        for (const auto& [i, v] : m)
            l << i;
        return l;
    }
};

TEST_F(AustauschAnt2, RundreiseStufe3MitEigenemMischerByteGleich)
{
    w->Command3->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // Level 3 adds the G request after P; the 40 curve requests follow.
    QList<QByteArray> erwartet = {SimAnt2::abfrage('V'), SimAnt2::abfrage('D'), SimAnt2::abfrage('P'),
                                  SimAnt2::abfrage('G')};
    for (int n = 1; n <= 40; ++n)
        erwartet << Familie::kurvenabfrage(n);
    EXPECT_EQ(empfangen(), erwartet);
    // The simulated date gives level 3, so Option1(5) and the mixer are in use.
    EXPECT_EQ(w->FirmwareStufe, 3);
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Option1(5)->isChecked());
    EXPECT_TRUE(w->Option2(1)->isChecked());
    EXPECT_TRUE(w->Check7->isChecked());
    EXPECT_FALSE(w->Check8->isChecked());
    // Text10 -50 and Text9 75 equal the design row of the mixer table in the window test.
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("75"));
    EXPECT_EQ(w->IstKennlinie[40], 240);

    // Clears the log so buchstaben() sees only the download.
    geraet.modell().sim().leereLog();
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(modell().empfangen('P'), QList<QByteArray>{SimAnt2::standardP()});
    EXPECT_EQ(modell().empfangen('G'), QList<QByteArray>{SimAnt2::standardG()});
    // P, G, then the tables I 0..40 and A 0..40, nothing else.
    QList<char> reihe = {'P', 'G'};
    for (const char b : {'I', 'A'})
        for (int i = 0; i <= 40; ++i)
            reihe << b;
    EXPECT_EQ(buchstaben(), reihe);
    const std::map<int, int> innen = modell().punkte('I');
    EXPECT_EQ(indizes(innen), folge(0, 40));
    // Inner point 0 is 66 and 31 is 96, outer point 31 is 4, the same as the design row of the
    // mixer table.
    EXPECT_EQ(innen.at(0), 66);
    EXPECT_EQ(innen.at(31), 96);
    EXPECT_EQ(modell().punkte('A').at(31), 4);
    EXPECT_TRUE(w->Label7->text().endsWith(Erfolg));
}

class KurveAnt2 : public GeraetekurveNachUpload<FahrtreglerAnt2, SimAnt2> {};

TEST_P(KurveAnt2, ErsterUploadZeichnetDieGeraetekurveErstMitDerKurvendatei)
{
    ersterUploadZeichnetErstMitDerKurvendatei(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Zustand, KurveAnt2, ::testing::Bool(), werkszustandName);

// Simulated date, the level it gives, whether G is requested, and Option1(4)'s caption.
struct Datumsfall {
    const char* datum;
    short stufe;
    bool mitG;
    const char* option14;
};

class AustauschAnt2Datum : public AustauschAnt2, public ::testing::WithParamInterface<Datumsfall> {};

TEST_P(AustauschAnt2Datum, StufeFragtGNurAufStufe3)
{
    modell().setDatum(GetParam().datum);
    w->Command3->click();
    EXPECT_EQ(w->FirmwareStufe, GetParam().stufe);
    EXPECT_EQ(empfangen().contains(SimAnt2::abfrage('G')), GetParam().mitG);
    EXPECT_EQ(w->Option1(4)->text(), QString::fromUtf8(GetParam().option14));
    // Option1(5) is hidden exactly when G is not requested, that is below level 3.
    EXPECT_EQ(w->Option1(5)->isHidden(), !GetParam().mitG);
    EXPECT_TRUE(w->Command4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Tabelle, AustauschAnt2Datum,
                         ::testing::Values(Datumsfall{"22.04.2013", 1, false, "Kreuzknüppel-Steuerung 25%"},
                                           Datumsfall{"23.04.2013", 2, false, "Kreuzknüppel-Steuerung 33%"},
                                           Datumsfall{"07.06.2014", 3, true, "Kreuzknüppel-Steuerung 25%"}));

TEST_F(AustauschAnt2, KennungInKleinbuchstabenGiltFremdeWirdZitiert)
{
    // An identity in lower case with a trailing space is accepted and shown unchanged in Label2.
    modell().setKennung("zul-firmex50 ");
    w->Command3->click();
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("zul-firmex50 "));
    EXPECT_TRUE(w->Command4->isEnabled());

    // Another identity is rejected: the message quotes the supported and the read identity, and
    // the download is disabled.
    modell().setKennung("ZUL-FIRMEX43");
    w->Command3->click();
    EXPECT_EQ(scripted().texts(),
              QStringList{QStringLiteral("Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät "
                                         "angesteckt. Unterstützt wird die Firmware 'ZUL-FIRMEX50'. Eingelesen "
                                         "wurden Daten von 'ZUL-FIRMEX43' !")});
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(AustauschAnt2, EinDatenbyte03MitPauseDanachWirdGanzGelesen)
{
    // G data begins ac 03, so the reply's third byte is the data 0x03; with the reply split after
    // it, the whole record is still read.
    modell().setSatz('G', QByteArray::fromHex("ac03001a0509ff"));
    modell().setFehler('G', Geraetemodell::inStuecken({3}, 10));
    hochladen();
    // Second, fourth and sixth data bytes give KreuzInnenStand 3, KreuzAussenMax 0x1a and
    // KreuzIndex 9.
    EXPECT_EQ(w->KreuzInnenStand, 3);
    EXPECT_EQ(w->KreuzAussenMax, 0x1a);
    EXPECT_EQ(w->KreuzIndex, 9);
}

TEST_F(AustauschAnt2, EinVerlorenerPunktMeldetUndSendetKeineTabellen)
{
    // The reply to curve point 5 is lost, leaving 39 points.
    modell().kurvenpunktVerloren(5);
    hochladen();
    ASSERT_EQ(w->IstAnzahl, 39);
    w->Command4->click();
    EXPECT_EQ(scripted().texts(), QStringList{ZuWenig});
    EXPECT_EQ(buchstaben(), (QList<char>{'P', 'G'}));
    EXPECT_TRUE(w->Label7->text().endsWith(Erfolg));
}

TEST_F(AustauschAnt2, DateikurveMit41PunktenTabellenBis41)
{
    hochladen();
    // A curve file of 45 values 5, 10, ..., 225 is used once Check5 is ticked.
    QList<int> werte;
    for (int i = 1; i <= 45; ++i)
        werte << 5 * i;
    kurvenfile(werte);
    w->Check5->setChecked(true);
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(indizes(modell().punkte('K')), folge(1, 41));
    EXPECT_EQ(indizes(modell().punkte('I')), folge(0, 41));
    EXPECT_EQ(indizes(modell().punkte('A')), folge(0, 41));
    EXPECT_EQ(w->IstAnzahl, 41);
}

TEST_F(AustauschAnt2, DauerNullMitHakenSendetD5Null)
{
    // A level-1 date, so the upload asks for no G.
    modell().setDatum("22.04.2013");
    hochladen();
    w->Check3->setChecked(true);
    w->Text1->setText(QStringLiteral("0"));
    w->Command4->click();
    ASSERT_EQ(modell().empfangen('P').size(), 1);
    // With Check3 ticked and duration 0, the boost byte goes out as 00.
    EXPECT_EQ(modell().empfangen('P').at(0), QByteArray::fromHex("ff05030100ffff"));
}

// ---- Live status -----------------------------------------------------------------

TEST_F(AustauschAnt2, StatusNeutralMitStatuszeile)
{
    // Command10 asks for the live status once.
    w->Command10->click();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->Label20(i)->text(), QStringLiteral("0")) << i;
    // The neutral reply's data 5E 5E 00 00 00 00 shows 0 in every label.
    EXPECT_EQ(w->Label7->text(), QStringLiteral("- Statusanzeige -    Eingangskanäle/Motoren   0x02 0x52 0x5E 0x5E "
                                                "0x00 0x00 0x00 0x00 0x03 "));
    EXPECT_EQ(empfangen(), QList<QByteArray>{QByteArray::fromHex("023f5203")});
    // The button is usable again after the reply.
    EXPECT_TRUE(w->Command10->isEnabled());
}

TEST_F(AustauschAnt2, StatusWerteRechtsIstDieErsteGruppe)
{
    // This status data gives 100, -100, 50 and -100 in labels 0 to 3.
    modell().setStatus(QByteArray::fromHex("803c02ff0180"));
    w->Command10->click();
    EXPECT_EQ(w->Label20(0)->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Label20(1)->text(), QStringLiteral("-100"));
    EXPECT_EQ(w->Label20(3)->text(), QStringLiteral("-100"));
    EXPECT_EQ(w->Label20(2)->text(), QStringLiteral("50"));
}

// ---- Cases that wait for the one-second deadline --------------------------------

TEST_F(AustauschAnt2, StummesGSperrtDenDownload)
{
    // Enabled first, so the check at 671 shows that the silent G disables it.
    w->Command4->setEnabled(true);
    modell().setFehler('G', Geraetemodell::stille());
    w->Command3->click();
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_FALSE(w->Command4->isEnabled());
    // Without G the upload stops before the curve requests.
    EXPECT_FALSE(empfangen().contains(Familie::kurvenabfrage(1)));
}

// A named fault for the R status reply; the name labels the case.
struct Statusfehler {
    const char* name;
    Geraetemodell::Fehler fehler;
};

class AustauschAnt2Statusfehler : public AustauschAnt2, public ::testing::WithParamInterface<Statusfehler> {};

TEST_P(AustauschAnt2Statusfehler, LabelsBleibenLeer)
{
    // A status that would fill the labels, so empty labels show the faulty reply was discarded.
    modell().setStatus(QByteArray::fromHex("803c02ff0180"));
    modell().setFehler('R', GetParam().fehler);
    w->Command10->click();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(w->Label20(i)->text().isEmpty()) << i;
    EXPECT_TRUE(w->Command10->isEnabled());
}

// A reply cut to eight bytes and one carrying letter S instead of R are both discarded.
INSTANTIATE_TEST_SUITE_P(Tabelle, AustauschAnt2Statusfehler,
                         ::testing::Values(Statusfehler{"AchtBytes", Geraetemodell::kurz(8)},
                                           Statusfehler{"OhneR", Geraetemodell::falscherBuchstabe('S')}),
                         [](const auto& i) { return std::string(i.param.name); });

// Letter whose acknowledgement stays silent, and how many records were sent by then.
struct Quittungsfall {
    char ohne;
    int gesendet;
};

class AustauschAnt2Quittung : public AustauschAnt2, public ::testing::WithParamInterface<Quittungsfall> {};

TEST_P(AustauschAnt2Quittung, UnquittiertMeldetUndSendetNichtsMehr)
{
    hochladen();
    modell().setQuittung(GetParam().ohne, DeviceSim::Quittung::Stille);
    w->Command4->click();
    // The first unacknowledged record ends the download: with P silent only P was sent, with G
    // silent P and G.
    EXPECT_EQ(scripted().texts(), QStringList{KeineQuittung});
    EXPECT_EQ(buchstaben().size(), GetParam().gesendet);
    EXPECT_FALSE(w->Label7->text().endsWith(Erfolg));
}

INSTANTIATE_TEST_SUITE_P(Tabelle, AustauschAnt2Quittung,
                         ::testing::Values(Quittungsfall{'P', 1}, Quittungsfall{'G', 2}));

} // namespace
