// The power switch V1 window end to end against the simulated device on a
// pseudo-terminal: port frame, upload, the channel checks and the download.
#include "support/AmGeraet.h"
#include "devices/windows/powerswitch_v1/Powerswitch_V1.h"
#include "devices/windows/powerswitch_v1/SimPowerswitchV1.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"

#include <QLocale>

namespace {

// Success text the status label ends with after an acknowledged download.
const QString Erfolg = QStringLiteral(" Erfolgreicher Versand der Daten !");
// Status label text after a download is refused for a bad box.
const QString KeinVersand = QStringLiteral("- Statusfenster -  Kein Versand der Daten !");
// Range messages for channel 1 and channel 2, compared word for word with the message boxes.
const QString Kanal1 = QStringLiteral("In der Eingabe für Kanal 1 ist ein Fehler enthalten. Ein Wert entspricht "
                                      "nicht dem spezifiziertem Bereich!");
const QString Kanal2 = QStringLiteral("In der Eingabe für Kanal 2 ist ein Fehler enthalten. Ein Wert entspricht "
                                      "nicht dem spezifiziertem Bereich!");

// Runs the window against SimPowerswitchV1 on a pseudo-terminal through AmGeraet.
class PowerswitchV1 : public AmGeraet<Powerswitch_V1, SimPowerswitchV1> {
protected:
    void SetUp() override
    {
        // Grund::ComPortPowerswitch is global and a test below sets it to 5, so it is cleared
        // before the base setup to start every test from port 0.
        Grund::ComPortPowerswitch = 0;
        AmGeraet::SetUp();
    }
    // Connects on COM7 and clears the simulator's log, so empfangen() sees only frames sent after
    // connecting.
    void oeffnen()
    {
        w->Combo1->setEditText(QStringLiteral("COM7"));
        w->Command1->click();
        ASSERT_TRUE(w->PortOffen) << scripted().texts().join('|').toStdString();
        modell().sim().leereLog();
    }
    Geraetemodell& modell() { return geraet.modell(); }
    // Raw bytes of every frame the simulator received since its log was last cleared.
    QList<QByteArray> empfangen()
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : modell().sim().frames())
            l << f.bytes;
        return l;
    }
    // Upload with no message box, then both logs are cleared so a test sees only what the download
    // sends.
    void abfragen()
    {
        w->Command4->click();
        ASSERT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        modell().sim().leereLog();
        modell().leereEmpfang();
    }
    // Port number stored under COMPORT / POWERSWITCHV1 in the ini file.
    QString gespeichert()
    {
        QString wert;
        LeseIniWertStill(QStringLiteral("COMPORT"), QStringLiteral("POWERSWITCHV1"), wert);
        return wert;
    }
};

TEST_F(PowerswitchV1, NachDemLadenUndPortzustaende)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Leistungsschalter Powerswitch V1"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("- Statusanzeige -"));
    EXPECT_EQ(w->Text1->maxLength(), 3);
    // Before connecting, disconnect, upload and download, the channel frame and Text6 are all
    // disabled.
    for (QWidget* c : {static_cast<QWidget*>(w->Command3), static_cast<QWidget*>(w->Command4),
                       static_cast<QWidget*>(w->Command5), static_cast<QWidget*>(w->Frame2),
                       static_cast<QWidget*>(w->Text6)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    oeffnen();
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Combo1->isEnabled());
    // The download becomes possible only after a successful upload.
    abfragen();
    EXPECT_TRUE(w->Command5->isEnabled());
    w->Command3->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Command5->isEnabled());
    EXPECT_TRUE(w->Text1->isEnabled());
    // A second disconnect on a closed port must send nothing.
    w->Command3->click(); // does nothing
    EXPECT_TRUE(empfangen().isEmpty());
}

TEST_F(PowerswitchV1, RundreiseByteGleich)
{
    oeffnen();
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty());
    // An upload queries V, D and P in that order.
    EXPECT_EQ(empfangen(), (QList<QByteArray>{SimPowerswitchV1::abfrage('V'), SimPowerswitchV1::abfrage('D'),
                                              SimPowerswitchV1::abfrage('P')}));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("12.03.2012"));
    // Label1 shows the P reply byte by byte in hex, from STX to ETX.
    EXPECT_EQ(w->Label1->text(), QStringLiteral("- Statusanzeige - 0x02 0x01 0x14 0x0A 0x64 0xFF 0x28 0x80 0xFF "
                                                "0xFF 0x03 "));
    EXPECT_TRUE(w->Option1(1)->isChecked());
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("255"));
    // The download sends back what was read: standardP, framed with the letter P.
    w->Command5->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(modell().empfangen('P'), QList<QByteArray>{SimPowerswitchV1::standardP()});
    EXPECT_EQ(w->Label1->text(), QStringLiteral("- Statusanzeige - 0x02 0x50 0x01 0x14 0x0A 0x64 0xFF 0x28 0x80 "
                                                "0xFF 0xFF 0x03 ") + Erfolg);
}

// The frequency from the option buttons, the trigger lock from Check1.
TEST_F(PowerswitchV1, FrequenzUndAusloesesperreImSatz)
{
    oeffnen();
    abfragen();
    // Each case sets the frequency option and the trigger lock, then checks the P data bytes sent.
    const struct {
        int option;
        bool sperre;
        const char* daten;
    } faelle[] = {
        {0, false, "00140a64ff288000ff"},
        {1, false, "01140a64ff288000ff"},
        {0, true, "00140a64ff2880ffff"},
    };
    // The received records are cleared per case, so each case checks exactly one P.
    for (const auto& f : faelle) {
        modell().leereEmpfang();
        plat::setOption(w->Option1(f.option), true);
        w->Check1->setChecked(f.sperre);
        w->Command5->click();
        EXPECT_EQ(modell().empfangen('P'), QList<QByteArray>{QByteArray::fromHex(f.daten)}) << f.daten;
        // The buttons change only the record sent; Motorfrequenz keeps the uploaded 1.
        EXPECT_EQ(w->Motorfrequenz, 1); // left as the upload set it
    }
}

TEST_F(PowerswitchV1, FrequenzbyteZweiZeigtVierKHz)
{
    // Frequency byte 2 is not one of the option values.
    modell().setSatz('P', QByteArray::fromHex("02140a64ff28800500"));
    oeffnen();
    abfragen();
    // It shows the same option as 1 and sets Motorfrequenz to 1; the nonzero lock byte 05 checks
    // Check1.
    EXPECT_TRUE(w->Option1(1)->isChecked());
    EXPECT_EQ(w->Motorfrequenz, 1);
    EXPECT_TRUE(w->Check1->isChecked());
}

TEST_F(PowerswitchV1, EinDatenbyte03MitPauseDanachWirdGanzGelesen)
{
    // The second data byte is 0x03, the same value as ETX, and the reply comes in pieces with a
    // pause.
    modell().setSatz('P', QByteArray::fromHex("000305060708090a0b"));
    modell().setFehler('P', Geraetemodell::inStuecken({3}, 10));
    oeffnen();
    // The reader must not stop at that 0x03: the boxes after it are filled, and the lock takes
    // byte d8 (0x0a).
    abfragen();
    EXPECT_EQ(w->Text1->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("9"));
    EXPECT_EQ(w->Ausloesesperre, 0x0a);
}

// A box, the text typed into it and the channel whose message is expected.
struct Kanalfall {
    const char* box;
    const char* eingabe;
    // 1 or 2 picks Kanal1 or Kanal2.
    int kanal; // 0: accepted
};

class PowerswitchV1Kanal : public PowerswitchV1,
                           public ::testing::WithParamInterface<std::tuple<Kanalfall, QLocale::Language>> {};

TEST_P(PowerswitchV1Kanal, PruefungDerBoxen)
{
    // Each case runs with German and with English as the default locale.
    const auto& [f, sprache] = GetParam();
    const QLocale alt;
    QLocale::setDefault(QLocale(sprache));
    oeffnen();
    abfragen();
    w->findChild<QLineEdit*>(QString::fromLatin1(f.box))->setText(QString::fromLatin1(f.eingabe));
    w->Command5->click();
    // The default locale is restored right after the click, before the expectations.
    QLocale::setDefault(alt);
    if (f.kanal == 0) {
        EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        EXPECT_EQ(modell().empfangen('P').size(), 1);
    } else {
        // A refused box shows one message, puts KeinVersand in the status label and sends no frame
        // at all.
        EXPECT_EQ(scripted().texts(), QStringList{f.kanal == 1 ? Kanal1 : Kanal2});
        EXPECT_EQ(w->Label1->text(), KeinVersand);
        EXPECT_TRUE(empfangen().isEmpty());
    }
}

// Text1, Text2 and Text5 are channel 1's boxes, Text3, Text4 and Text6 channel 2's. Ramps allow up
// to 40 and run-on up to 128; 0 and empty are refused, and channel 1's start also refuses 255
// while channel 2's accepts it.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, PowerswitchV1Kanal,
    ::testing::Combine(::testing::Values(Kanalfall{"Text1", "255", 1}, Kanalfall{"Text3", "255", 0},
                                         Kanalfall{"Text1", "0", 1}, Kanalfall{"Text3", "0", 2},
                                         Kanalfall{"Text1", "", 1}, Kanalfall{"Text4", "", 2},
                                         Kanalfall{"Text2", "-1", 1}, Kanalfall{"Text6", "abc", 2},
                                         Kanalfall{"Text2", "40", 0}, Kanalfall{"Text4", "41", 2},
                                         Kanalfall{"Text5", "128", 0}, Kanalfall{"Text5", "129", 1},
                                         Kanalfall{"Text6", "129", 2}),
                       ::testing::Values(QLocale::German, QLocale::English)));

TEST_F(PowerswitchV1, BeideKanaeleFalschNurKanal1)
{
    oeffnen();
    abfragen();
    w->Text2->setText(QStringLiteral("41"));
    w->Text6->setText(QStringLiteral("200"));
    w->Command5->click();
    // With both channels wrong only the channel 1 message appears: the check stops at the first
    // channel that fails.
    EXPECT_EQ(scripted().texts(), QStringList{Kanal1});
}

TEST_F(PowerswitchV1, KennungInKleinbuchstabenGiltFremdeWirdZitiert)
{
    // The identity is compared without regard to case and leading spaces, and shown in Label2 as
    // it came.
    modell().setKennung(" zul-firmex45");
    oeffnen();
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(w->Label2->text(), QStringLiteral(" zul-firmex45"));
    EXPECT_TRUE(w->Command5->isEnabled());
    // A different identity is quoted in the message, after the supported one.
    modell().setKennung("ZUL-FIRMEX50");
    w->Command4->click();
    EXPECT_EQ(scripted().texts(),
              QStringList{QStringLiteral("Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät "
                                         "angesteckt. Unterstützt wird die Firmware 'ZUL-FIRMEX45'. Eingelesen "
                                         "wurden Daten von 'ZUL-FIRMEX50' !")});
}

TEST_F(PowerswitchV1, AbbruchSpeichertDenLetztenVersuch)
{
    // Before any connect: the stored port stays.
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nPOWERSWITCHV1=3\r\n");
    // Cancel without any connect attempt keeps the port already stored in the ini file.
    w->Command2->click();
    EXPECT_EQ(gespeichert(), QStringLiteral("3"));

    // Cancel closes the window, so a new instance is fetched for the second part.
    w = plat::Forms::instance<Powerswitch_V1>();
    scripted().clear();
    w->Combo1->setEditText(QStringLiteral("COM5"));
    w->Command1->click();
    // Opening COM5 fails on the test machine, yet the number is kept as the last attempt.
    EXPECT_EQ(scripted().texts(), QStringList{QStringLiteral("Fehler beim Öffnen der Schnittstelle")});
    EXPECT_EQ(Grund::ComPortPowerswitch, 5);
    w->Command2->click();
    // Cancel then stores that attempted port, 5, not the old 3.
    EXPECT_EQ(gespeichert(), QStringLiteral("5"));
}

// ---- Cases that wait for the one-second deadline --------------------------------

TEST_F(PowerswitchV1, SpaeteKennungMeldetOhneDatum)
{
    // The V reply is held back 1300 ms, past the one-second deadline.
    modell().setFehler('V', Geraetemodell::inStuecken({3}, 1300));
    oeffnen();
    w->Command4->click();
    EXPECT_EQ(scripted().texts(), QStringList{QStringLiteral("Fehler bei der Abfrage des Powerswitch. Keine "
                                                             "Rückmeldung oder fehlerhafte Zeichen!")});
    // The upload stops after V: D and P are never queried, and the download stays disabled.
    EXPECT_EQ(empfangen(), QList<QByteArray>{SimPowerswitchV1::abfrage('V')});
    EXPECT_FALSE(w->Command5->isEnabled());
}

TEST_F(PowerswitchV1, OhneQuittungMeldungStatusBleibt)
{
    oeffnen();
    abfragen();
    // The simulator now leaves the written P unacknowledged.
    modell().setQuittung('P', DeviceSim::Quittung::Stille);
    w->Command5->click();
    EXPECT_EQ(scripted().texts(), QStringList{QStringLiteral("Der Datenversand wurde vom Powerswitch nicht "
                                                             "quittiert. Das Gerät ist entweder nicht angesteckt "
                                                             "oder nicht aktiviert.")});
    // The status label already shows the frame sent, but not the success text.
    EXPECT_TRUE(w->Label1->text().startsWith(QStringLiteral("- Statusanzeige - 0x02 0x50 ")));
    EXPECT_FALSE(w->Label1->text().endsWith(Erfolg));
}

} // namespace
