// The download of the beetleweight window end to end: the window first reads
// the simulated controller (so its controls hold the device's values), then
// writes; the simulator checks every byte it receives.
#include "AmGeraetBeetle1.h"

#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Each test starts after a full upload, so the controls hold the simulator's values. The frame log
// and the received records are then cleared, so only the download is counted.
class DownloadBeetle1 : public AmGeraetBeetle1 {
protected:
    void SetUp() override
    {
        AmGeraetBeetle1::SetUp();
        w->Command3->click();
        // The ASSERT stops the test here if the upload failed, because every check below needs the
        // device's values in the controls.
        ASSERT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        ASSERT_TRUE(w->Command4->isEnabled());
        geraet.sim().leereLog();
        geraet.modell().leereEmpfang();
    }

    void herunterladen() { w->Command4->click(); }

    // A curve file of n points (value 5 * i + 3) read into the window.
    void dateikurve(int n)
    {
        // The file holds a comment line, then one value per line; the & 0xFF keeps each value in a
        // byte, and for n up to 45 the largest is 5 x 45 + 3 = 228.
        QByteArray b = "; Testkurve\r\n";
        for (int i = 1; i <= n; ++i)
            b += QByteArray::number((5 * i + 3) & 0xFF) + "\r\n";
        ordner.write(QStringLiteral("Motorkennlinien/test.txt"), b);
        plat::setComboText(w->Combo2, QStringLiteral("test.txt"));
        w->Command5->click();
        // The window takes at most 41 points, so dateikurve(45) leaves SollAnzahl at 41.
        ASSERT_EQ(w->SollAnzahl, std::min(n, 41));
        // Only with Check5 ticked does the download send the file curve as K frames; without it no
        // K frame goes out.
        w->Check5->setChecked(true);
    }

    // Counts the written frames of a letter; queries are left out because their second byte is
    // "?".
    int anzahl(char letter) { return int(von(letter).size()); }
};

// Device -> controls -> records: what comes back is byte for byte what the
// device holds; the wheel tables follow for the 40 device points.
TEST_F(DownloadBeetle1, RundreiseGibtDieSaetzeByteGleichZurueck)
{
    herunterladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    for (char c : {'P', 'O', 'S', 'G'})
        EXPECT_EQ(geraet.modell().empfangen(c), QList<QByteArray>{SimBeetle1::standardDaten(c)}) << c;
    // The records go out in the order P O S G, before any point.
    EXPECT_EQ(folge().left(4), "POSG");
    EXPECT_EQ(anzahl('K'), 0);
    // Each wheel table has 41 entries, index 0 to 40, and the last one carries Innen[40].
    EXPECT_EQ(anzahl('I'), 41);
    EXPECT_EQ(anzahl('A'), 41);
    EXPECT_EQ(von('I').last(), punktrahmen('I', 40, w->Innen[40]));
    // The worked example: curve 6 x i, -50 %, 0 %, 75 %.
    EXPECT_EQ(geraet.modell().punkte('I').at(0), 66);
    EXPECT_EQ(geraet.modell().punkte('A').at(31), 4);

    // P starts the status window afresh; the points follow the G entry.
    const QString anfang = eintrag(true, w->Meldung(10), von('P').first())
                           + eintrag(false, w->Meldung(11), von('O').first())
                           + eintrag(false, w->Meldung(12), von('S').first())
                           + eintrag(false, w->Meldung(13), von('G').first())
                           + StatusWindow::hexBytes(von('I').first().mid(2, 2));
    EXPECT_TRUE(w->Label7->text().startsWith(anfang)) << w->Label7->text().toStdString();
    // The log ends with the last A point's two bytes and Meldung(18).
    EXPECT_TRUE(w->Label7->text().endsWith(StatusWindow::hexBytes(von('A').last().mid(2, 2)) + w->Meldung(18)));
    EXPECT_TRUE(w->Command4->isEnabled());
}

TEST_F(DownloadBeetle1, ModusZusatzfunktionUndZehnProzentAusDenKnoepfen)
{
    // Option10(3) gives 0x61 in P's second data byte and sets FunktionZusatzkanal to 3.
    plat::setOption(w->Option10(3), true);
    w->Text10->setText("-10");
    w->Text8->setText("10");

    herunterladen();

    // value(0) returns an empty array when nothing was received, so the size checks stop the test
    // before at() reads past the end.
    const QByteArray p = geraet.modell().empfangen('P').value(0);
    const QByteArray g = geraet.modell().empfangen('G').value(0);
    ASSERT_EQ(p.size(), 9);
    ASSERT_EQ(g.size(), 9);
    EXPECT_EQ(quint8(p.at(1)), 0x61);
    EXPECT_EQ(w->FunktionZusatzkanal, 3);
    // 10 % is 25, not 26.
    EXPECT_EQ(quint8(g.at(1)), 25);
    // Both bytes are 25 though one field holds -10 and the other 10.
    EXPECT_EQ(quint8(g.at(2)), 25);
}

TEST_F(DownloadBeetle1, AuslieferzustandSendetDenFestenMotorsatzUndDenRest)
{
    // With Check2 ticked, P and O go out as fixed byte sequences instead of the control values,
    // and S and G follow as usual.
    w->Check2->setChecked(true);

    herunterladen();

    EXPECT_EQ(geraet.modell().empfangen('P'), QList<QByteArray>{hex("00 FF FF FF FF FF FF FF FF")});
    EXPECT_EQ(geraet.modell().empfangen('O'), QList<QByteArray>{hex("11 81 82 83 84 85 86 87 88")});
    EXPECT_EQ(folge().left(4), "POSG");
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(DownloadBeetle1, DateikurveMit41PunktenGibt41KUnd42TabelleneintraegeJeRad)
{
    dateikurve(45);

    herunterladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    ASSERT_EQ(anzahl('K'), 41);
    for (int n = 1; n <= 41; ++n)
        EXPECT_EQ(von('K').at(n - 1), punktrahmen('K', n, (5 * n + 3) & 0xFF)) << n;
    // With 41 curve points each wheel table has 42 entries, one more than the 41 written for the
    // device's 40 points.
    EXPECT_EQ(anzahl('I'), 42);
    EXPECT_EQ(anzahl('A'), 42);
    EXPECT_EQ(w->IstAnzahl, 41);
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(DownloadBeetle1, DateikurveOhneDateiMeldetUndGehtWeiter)
{
    plat::setComboText(w->Combo2, QStringLiteral("fehlt.txt"));
    w->Command5->click();
    w->Check5->setChecked(true);

    herunterladen();

    EXPECT_EQ(scripted().texts(), meldungen({16, 17}));
    EXPECT_EQ(folge(), "POSG");
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

// ---- Records without acknowledgement ---------------------------------------------

TEST_F(DownloadBeetle1, UnquittierterMotorsatzBeendetAllesMitNurSeinemEintrag)
{
    geraet.sim().setQuittung('P', DeviceSim::Quittung::Stille);
    // While P waits for its acknowledgement the button is off.
    bool knopfWaehrenddessen = true;
    // Polls every 10 ms while the download waits; the first poll that sees a received frame
    // records the button state once and stops the timer.
    QTimer waechter;
    waechter.setInterval(10);
    QObject::connect(&waechter, &QTimer::timeout, w, [&] {
        if (geraet.sim().frames().isEmpty())
            return;
        waechter.stop();
        knopfWaehrenddessen = w->Command4->isEnabled();
    });
    waechter.start();

    herunterladen();

    EXPECT_FALSE(knopfWaehrenddessen);
    EXPECT_EQ(folge(), "P");
    // The status window holds only the P entry, started afresh.
    EXPECT_EQ(w->Label7->text(), eintrag(true, w->Meldung(10), von('P').first()));
    EXPECT_EQ(scripted().texts(), meldungen({19}));
    // The button is on again after the failure.
    EXPECT_TRUE(w->Command4->isEnabled());
}

TEST_F(DownloadBeetle1, UnquittierterInnenIndexNenntIhnUndSendetKeinAussen)
{
    geraet.ohneQuittungBei('I', 5);

    herunterladen();

    // Frames 0 to 5 went out, six in all, and no A frame follows the unacknowledged index.
    EXPECT_EQ(anzahl('I'), 6);
    EXPECT_EQ(anzahl('A'), 0);
    const QStringList t = scripted().texts();
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t.at(0).contains(QString::fromUtf8("kurveninnere Rad bei Index ")));
    EXPECT_TRUE(t.at(0).endsWith("Index 5"));
    EXPECT_EQ(t.at(1), w->Meldung(19));
}

TEST_F(DownloadBeetle1, UnquittierterKurvenpunktHinterlaesstDieGeschriebenen)
{
    dateikurve(41);
    geraet.ohneQuittungBei('K', 17);

    herunterladen();

    EXPECT_EQ(scripted().texts(), meldungen({19}));
    // 17 K frames went out and the wheel tables were skipped; IstAnzahl is 16, and points 1 to 16
    // hold the file's values.
    EXPECT_EQ(anzahl('K'), 17);
    EXPECT_EQ(anzahl('I'), 0);
    EXPECT_EQ(w->IstAnzahl, 16);
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(w->IstKennlinie[size_t(n)], (5 * n + 3) & 0xFF) << n;
}

// ---- Refused before anything is sent ----------------------------------------------

struct Verweigerung {
    const char* name;
    std::function<void(FahrtreglerBeetle1*)> eingabe;
    const char* feld;
};
// Gives gtest the case name to print, because the std::function member has no printable form.
void PrintTo(const Verweigerung& f, std::ostream* os) { *os << f.name; }

class DownloadBeetle1Verweigert : public DownloadBeetle1, public ::testing::WithParamInterface<Verweigerung> {};

// Invalid input stops the download before any byte goes out. Nothing is received, Label7 is
// replaced by Meldung(20), and one message names the field in quotes.
TEST_P(DownloadBeetle1Verweigert, SendetNichtsUndNenntDasFeld)
{
    const Verweigerung& f = GetParam();
    f.eingabe(w);

    herunterladen();

    EXPECT_TRUE(empfangen().isEmpty()) << folge().toStdString();
    EXPECT_EQ(w->Label7->text(), w->Meldung(20));
    const QStringList t = scripted().texts();
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t.first().contains(QStringLiteral("\"%1\"").arg(f.feld))) << t.first().toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    FahrtreglerBeetle1, DownloadBeetle1Verweigert,
    ::testing::Values(
        Verweigerung{"PulseUeber255", [](FahrtreglerBeetle1* w) { w->Text3->setText("300"); }, "StotterPulse"},
        Verweigerung{"PulsdauerKeineZahl", [](FahrtreglerBeetle1* w) { w->Text4->setText("abc"); },
                     "StotterPulsdauer"},
        Verweigerung{"VerfahrwegKeineZahl", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo7, "x"); },
                     "ServoVerfahrweg"},
        Verweigerung{"NullpunktUeber255", [](FahrtreglerBeetle1* w) { plat::setComboText(w->Combo8, "+200"); },
                     "ServoNullpunkt"},
        Verweigerung{"NegativeWarngrenze", [](FahrtreglerBeetle1* w) { w->Text1(1)->setText("-1"); },
                     "Warngrenze2"}),
    [](const ::testing::TestParamInfo<Verweigerung>& i) { return std::string(i.param.name); });

} // namespace
