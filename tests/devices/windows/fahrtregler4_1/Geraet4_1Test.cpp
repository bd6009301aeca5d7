// The exchanges of the 4_1 window end to end: the window's own serial
// control on a pseudo-terminal, the simulated controller on the other side
// checking every byte it receives. Cases that must wait out the one-second
// deadline are few and grouped at the end.
#include "AmGeraet4_1.h"

#include "app/Testbrowser.h"
#include "app/core/Grund.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"

#include <QTimer>
#include <QtTest/QTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Turns a hex string into raw bytes; every expected frame and record in these tests is written
// this way.
QByteArray hexGeraet(const char* h)
{
    return QByteArray::fromHex(h);
}

// Builds the expected write frame for one record: byte 0x02, the record letter, the data bytes,
// then byte 0x03.
QByteArray satz(char letter, const QByteArray& daten)
{
    return QByteArray(1, '\x02') + letter + daten + QByteArray(1, '\x03');
}

// Builds the query list an upload is expected to send: one query per letter in the given order,
// then curve-point queries numbered 1 through kurvenpunkte. With the default of 40,
// abfragen("VDPWG") has 5 + 40 = 45 frames.
QList<QByteArray> abfragen(const QByteArray& buchstaben, int kurvenpunkte = 40)
{
    QList<QByteArray> l;
    for (char c : buchstaben)
        l << Sim4_1::abfrage(c);
    for (int n = 1; n <= kurvenpunkte; ++n)
        l << Sim4_1::kurvenabfrage(n);
    return l;
}

// Shared by every failed upload and shown last, after any more specific message.
const QString Fehlschlag = QStringLiteral(
    "Fehler bei der Übertragung der Daten. Störung der Datenstrecke? Falsche Parametersätze? => Eine weitere "
    "Bearbeitung und Abspeicherung erscheint nicht sinnvoll.");
const QString KeineQuittung = QStringLiteral(
    "Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist entweder nicht angesteckt oder nicht "
    "aktiviert.");
// The leading space matters: the tests check that the log ends with exactly this text.
const QString Erfolg = QStringLiteral(" Erfolgreicher Versand der Daten !");

// ---- Upload ----------------------------------------------------------------------

using Upload4_1 = AmGeraet4_1;

TEST_F(Upload4_1, LiestAllesUndZeigtEs)
{
    // The trailing space is kept, and Label2 shows it unchanged.
    geraet.modell().setKennung("zul-firmex48 ");
    // Gives the log a known start, so the test can see that the upload appends to the log rather
    // than replacing it.
    w->Label7->setText(QStringLiteral("vorher"));
    w->Command3->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // Comparing the whole list also checks the order: V, D, P, W, G, then the 40 curve points.
    EXPECT_EQ(empfangen(), abfragen("VDPWG"));
    EXPECT_EQ(empfangen().first(), hexGeraet("023f5603"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("zul-firmex48 "));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("09.08.2015"));
    EXPECT_EQ(w->FirmwareStufe, 5);
    EXPECT_TRUE(w->Command4->isEnabled());

    // P: linear (8) with channel 3, swapped left/right, Futaba, failsafe both.
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option1(5)->isChecked());
    EXPECT_TRUE(w->Check10->isChecked());
    EXPECT_FALSE(w->Command7(1)->isEnabled());
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check4->isChecked());
    EXPECT_TRUE(w->Check9->isChecked());
    EXPECT_TRUE(w->Option5(1)->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("20"));
    // W: time-limited, brake delay, dual current; soft start 500.
    EXPECT_TRUE(w->Option2(1)->isChecked());
    EXPECT_TRUE(w->Check7->isChecked());
    EXPECT_TRUE(w->Check11->isChecked());
    EXPECT_TRUE(w->Check11->isEnabled());
    EXPECT_FALSE(w->Check3->isChecked());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("30"));
    EXPECT_EQ(w->Text11->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Text12->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("500"));
    // G: own mixer values.
    EXPECT_FALSE(w->Check8->isChecked());
    EXPECT_TRUE(w->Text9->isEnabled());
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("50"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("75"));
    EXPECT_EQ(w->Text7->text(), QStringLiteral("4"));
    // The simulated device's curve has 40 points; point 40 reads 240, which fits the 6 * i values
    // checked in the Kurvenpunkt cases.
    EXPECT_EQ(w->IstAnzahl, 40);
    EXPECT_EQ(w->IstKennlinie[40], 240);

    // Appended with the fixed heading; the curve's second and third bytes.
    const QString log = w->Label7->text();
    // The log joins "vorher" and the first heading with two spaces, and each byte is written as 0x
    // followed by two capital hex digits.
    EXPECT_TRUE(log.startsWith(QStringLiteral("vorher  - Statusmeldung - Motoren   0x02 0xFF 0x48 0x85 0x01 0x05 "
                                              "0x03 0x14 0x03   - Statusmeldung - Waffenkanal   0x02 0xFF ")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(" - Statusmeldung - Kreuzmischer   0x02 0xAC 0x80 ")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("0x4B 0xEA 0x4B 0xF0 ")));
}

TEST_F(Upload4_1, Stufe1FragtKeinenKreuzmischer)
{
    geraet.setStufe(1);
    // A known value that only a G reply could overwrite; it stays 77 because no G query is sent at
    // this level.
    w->KreuzInnenMax = 77;
    w->Command3->click();
    EXPECT_TRUE(scripted().texts().isEmpty());
    // At level 1 the query list has no G, yet all 40 curve points are still asked for.
    EXPECT_EQ(empfangen(), abfragen("VDPW"));
    EXPECT_EQ(w->FirmwareStufe, 1);
    EXPECT_EQ(w->KreuzInnenMax, 77);
    EXPECT_TRUE(w->Text8->isHidden());
    EXPECT_TRUE(w->Frame8->isHidden());
}

TEST_F(Upload4_1, FalscheKennungZweiMeldungenUndKeinDownload)
{
    // Only the identifier differs from the default; the upload stops right after the V query, so
    // no curve points are asked for.
    geraet.modell().setKennung("ZUL-FIRMEX60");
    w->Command3->click();
    EXPECT_EQ(scripted().texts(),
              (QStringList{QStringLiteral("Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät "
                                          "angesteckt. Unterstützt wird die Firmware 'ZUL-FIRMEX48'. Eingelesen "
                                          "wurden Daten von 'ZUL-FIRMEX60' !"),
                           Fehlschlag}));
    EXPECT_EQ(empfangen(), abfragen("V", 0));
    EXPECT_FALSE(w->Command4->isEnabled());
}

// A short frame ends the step without decoding; a reply cut after a data
// 0x03 is taken whole; the factory records mark the factory state.
struct Antwortfall {
    // Used as the generated test name.
    const char* name;
    char letter;
    // The fault the simulated device applies to the reply for the record with this letter.
    Geraetemodell::Fehler fehler;
    // Runs the case's own checks on the window after the upload.
    std::function<void(Fahrtregler4_1*)> pruefe;
};

class Antworten : public AmGeraet4_1, public ::testing::WithParamInterface<Antwortfall> {};

TEST_P(Antworten, WerdenGenommen)
{
    // A marker that only a decoded P record replaces: if it is still 99 afterwards, the reply was
    // logged but not decoded.
    w->StotterPulse = 99;
    geraet.modell().setFehler(GetParam().letter, GetParam().fehler);
    w->Command3->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // None of these replies fails the upload, so the download stays enabled.
    EXPECT_TRUE(w->Command4->isEnabled());
    GetParam().pruefe(w);
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_1, Antworten,
    ::testing::Values(
        Antwortfall{"AchtBytesNurGeloggt", 'P', Geraetemodell::kurz(8),
                    [](Fahrtregler4_1* w) {
                        // The eight bytes end in 0x03 0x03, so the early 0x03 closes the short
                        // frame and no value is taken from it.
                        EXPECT_EQ(w->StotterPulse, 99);
                        EXPECT_TRUE(w->Label7->text().contains(
                            QStringLiteral("Motoren   0x02 0xFF 0x48 0x85 0x01 0x05 0x03 0x03 ")));
                    }},
        Antwortfall{"GeteiltNachDatenbyte03", 'P', Geraetemodell::inStuecken({7}, 30),
                    [](Fahrtregler4_1* w) {
                        // The reply is split after its seventh byte, and it still decodes to the
                        // same values as a whole reply.
                        EXPECT_EQ(w->StotterPulse, 5);
                        EXPECT_EQ(w->BremsVerzoegerung, 20);
                    }},
        Antwortfall{"RauschenVorDemSTX", 'W', Geraetemodell::rauschenVorher(hexGeraet("ff0355")),
                    [](Fahrtregler4_1* w) { EXPECT_EQ(w->SoftstartPulse, 500); }}),
    [](const ::testing::TestParamInfo<Antwortfall>& i) { return std::string(i.param.name); });

// P and W are the record data the device returns; fabrik is the factory state the window is
// expected to detect.
struct Fabrikfall {
    const char* p;
    const char* w;
    bool fabrik;
};

class Fabrikzustand : public AmGeraet4_1, public ::testing::WithParamInterface<Fabrikfall> {};

TEST_P(Fabrikzustand, NurNachFabrikmotorsatzZaehltW)
{
    geraet.modell().setSatz('P', hexGeraet(GetParam().p));
    geraet.modell().setSatz('W', hexGeraet(GetParam().w));
    w->Command3->click();
    // Only the first case counts as factory state, where P is all zero and W starts with 0x00.
    // Changing either one, as the other two cases do, clears the state.
    EXPECT_EQ(w->Auslieferzustand, GetParam().fabrik);
    EXPECT_EQ(w->Check2->isChecked(), GetParam().fabrik);
    // In factory state, Check2 is ticked and Text3 is disabled.
    EXPECT_EQ(w->Text3->isEnabled(), !GetParam().fabrik);
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_1, Fabrikzustand,
                         ::testing::Values(Fabrikfall{"00000000000000", "00ffffffffffff", true},
                                           Fabrikfall{"00000000000000", "ff000000000000", false},
                                           Fabrikfall{"ff000000000000", "00000000000000", false}));

// ---- Download ---------------------------------------------------------------------

class Download4_1 : public AmGeraet4_1 {
protected:
    // The device's standard values shown at a level, as an upload leaves them.
    void geladen(short stufe)
    {
        // Sets the window's fields directly and then pushes them to the controls with
        // SetzeAnzeige, so a download can run without an upload first.
        w->FirmwareStufe = stufe;
        w->Auslieferzustand = false;
        w->Steuerungsart = 3;
        w->StotterPulse = 5;
        w->StotterPulsdauer = 3;
        w->BremsVerzoegerung = 20;
        w->ZeitlimitHBruecke = 30;
        w->SoftstartPulse = 500;
        w->WaffeStotterPulse = 5;
        w->WaffeStotterPulsdauer = 5;
        w->KreuzmischerAktiv = false;
        w->SetzeAnzeige();
    }
    void geraetekurve(int n)
    {
        // Fills points 1 through n with 6 * i and marks each one as received; index 0 is left
        // untouched.
        w->IstAnzahl = short(n);
        for (int i = 1; i <= n; ++i) {
            w->IstKennlinie[size_t(i)] = short(6 * i);
            w->IstPunktErhalten[size_t(i)] = true;
        }
    }
    void dateikurve(int n)
    {
        // A comment line followed by n values 5 * i + 3, one per line. For n = 45 the last value
        // is 228.
        QByteArray b = "; Testkurve\r\n";
        for (int i = 1; i <= n; ++i)
            b += QByteArray::number(5 * i + 3) + "\r\n";
        ordner.write(QStringLiteral("Motorkennlinien/test.txt"), b);
        // Selecting the file and clicking Command5 loads it; the window keeps at most 41 points,
        // so 45 written points give SollAnzahl 41.
        plat::setComboText(w->Combo2, QStringLiteral("test.txt"));
        w->Command5->click();
        ASSERT_EQ(w->SollAnzahl, std::min(n, 41));
        // Ticking Check5 makes the download send the loaded file curve.
        w->Check5->setChecked(true);
    }
    void eigenerMischer()
    {
        // Option1(5) together with an unticked Check8 switches the own mixer on, and the assert
        // checks that the window took it over.
        plat::setOption(w->Option1(5), true);
        w->Check8->setChecked(false);
        ASSERT_TRUE(w->KreuzmischerAktiv);
    }
    QByteArray buchstaben()
    {
        QByteArray b;
        // Index 1 of every frame is the record letter after 0x02, so the result lists the frames
        // sent, in order.
        for (const QByteArray& f : empfangen())
            b.append(f.at(1));
        return b;
    }
};

TEST_F(Download4_1, Stufe3EigenerMischerMitGeraetekurve)
{
    geladen(3);
    geraetekurve(40);
    eigenerMischer();
    w->Label7->setText(QStringLiteral("vorher"));
    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(buchstaben(), "PWG" + QByteArray(41, 'I') + QByteArray(41, 'A'));
    const QList<QByteArray> f = empfangen();
    // Only the first 10 bytes are compared: 0x02, the letter and the first eight data bytes.
    EXPECT_EQ(f[0], satz('P', hexGeraet("ff05000105031403")).left(10)); // linear sent as 5 at level 3
    EXPECT_EQ(f[1], satz('W', hexGeraet("ff001e050501f4")));
    EXPECT_EQ(f[2].left(3), hexGeraet("0247ac"));
    EXPECT_EQ(f[3].left(3), hexGeraet("024900"));
    EXPECT_EQ(f[44].left(3), hexGeraet("024100"));
    // The last A frame carries 0x28, which is index 40, so the indices run from 0 to 40.
    EXPECT_EQ(f.last().left(3), hexGeraet("024128")); // index 40
    EXPECT_EQ(geraet.modell().punkte('I').size(), 41u);
    const QString log = w->Label7->text();
    EXPECT_TRUE(log.startsWith(QStringLiteral("vorher  - Statusmeldung - Download   0x02 0x50 0xFF 0x05 ")));
    EXPECT_TRUE(log.endsWith(Erfolg)) << log.toStdString();
}

TEST_F(Download4_1, DateikurveMit41Punkten)
{
    geladen(4);
    dateikurve(45);
    eigenerMischer();
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(buchstaben(), "PWG" + QByteArray(41, 'K') + QByteArray(42, 'I') + QByteArray(42, 'A'));
    EXPECT_EQ(empfangen()[0], satz('P', hexGeraet("ff080001050314"))); // linear sent as 8 at level 4
    // Point 41 in the file is 5 * 41 + 3 = 208, and after the download the window holds it as its
    // own curve point.
    EXPECT_EQ(geraet.modell().punkte('K').at(41), 5 * 41 + 3);
    EXPECT_EQ(w->IstAnzahl, 41);
    EXPECT_EQ(w->IstKennlinie[41], 5 * 41 + 3);
}

TEST_F(Download4_1, KurveAngehaktOhneDateiBeideMeldungenUndErfolg)
{
    geladen(3);
    geraetekurve(40);
    eigenerMischer();
    // Ticked without loading a file first; both curve messages appear, but P, W and G are still
    // sent and the log ends with success.
    w->Check5->setChecked(true);
    w->Command4->click();
    EXPECT_EQ(scripted().texts(),
              (QStringList{QStringLiteral("Es kann keine Kennlinie versendet werden, weil sie noch nicht definiert "
                                          "bzw. dargestellt ist!"),
                           QStringLiteral("Die hier dargestellte Kennlinie hat weniger als die benötigten 40 "
                                          "Datenpunkte. Eine Übertragung ist nicht zulässig.")}));
    EXPECT_EQ(buchstaben(), "PWG");
    EXPECT_TRUE(w->Label7->text().endsWith(Erfolg));
}

struct Stufenfall {
    short stufe;
    bool fabrik;
    QList<QByteArray> saetze;
};

class DownloadStufe : public Download4_1, public ::testing::WithParamInterface<Stufenfall> {};

TEST_P(DownloadStufe, SchreibtGenauDieseSaetze)
{
    geladen(GetParam().stufe);
    // Set after geladen, so SetzeAnzeige is called again to bring both flags onto the controls.
    w->EmpfaengerFutaba = true;
    w->LinksRechtsVertauscht = true;
    w->SetzeAnzeige();
    // Check2 forces the factory records: in the third case, P and W are written as the factory
    // data, regardless of the loaded values.
    w->Check2->setChecked(GetParam().fabrik);
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(empfangen(), GetParam().saetze);
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_1, DownloadStufe,
    ::testing::Values(
        Stufenfall{1, false, {satz('P', hexGeraet("ff030101050314")), satz('W', hexGeraet("ff001e050501f4"))}},
        Stufenfall{3, false,
                   {satz('P', hexGeraet("ff030501050314")), satz('W', hexGeraet("ff001e050501f4")),
                    satz('G', hexGeraet("00ffffffffffff"))}},
        Stufenfall{3, true,
                   {satz('P', hexGeraet("00000000000000")), satz('W', hexGeraet("00ffffffffffff")),
                    satz('G', hexGeraet("00ffffffffffff"))}}));

TEST_F(Download4_1, EingabeZuGrossNichtsGesendet)
{
    geladen(3);
    // 300 is rejected. Exactly one message appears, naming StotterPulse, nothing is sent, and the
    // log is replaced by Meldung(20).
    w->Text3->setText(QStringLiteral("300"));
    w->Command4->click();
    ASSERT_EQ(scripted().texts().size(), 1);
    EXPECT_TRUE(scripted().texts().first().contains(QStringLiteral("StotterPulse")));
    EXPECT_TRUE(empfangen().isEmpty());
    EXPECT_EQ(w->Label7->text(), w->Meldung(20));
}

// Device records read, shown, read back and written unchanged at level 5.
struct Rundfall {
    const char* p;
    const char* w;
};

class Rundreise : public Download4_1, public ::testing::WithParamInterface<Rundfall> {};

TEST_P(Rundreise, ByteGleich)
{
    geraet.modell().setSatz('P', hexGeraet(GetParam().p));
    geraet.modell().setSatz('W', hexGeraet(GetParam().w));
    // With G set as well, the upload reaches level 5 and reads every record the download writes
    // back.
    geraet.modell().setSatz('G', hexGeraet("00ffffffffffff"));
    w->Command3->click();
    ASSERT_EQ(w->FirmwareStufe, 5);
    // Clears the simulator's log, so that empfangen() afterwards holds only the download frames.
    geraet.sim().leereLog();
    w->Command4->click();
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(empfangen(), (QList<QByteArray>{satz('P', hexGeraet(GetParam().p)), satz('W', hexGeraet(GetParam().w)),
                                              satz('G', hexGeraet("00ffffffffffff"))}));
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_1, Rundreise,
                         ::testing::Values(Rundfall{"ff830700050314", "ffe11e020401f4"},
                                           Rundfall{"ff488501050301", "ff0078000080fd"}));

// ---- Port and help -------------------------------------------------------------------

using Anschluss4_1 = AmGeraet4_1;

TEST_F(Anschluss4_1, VerbindenTrennenUndStatusknopf)
{
    // The fixture's port is already open. PortOffen is set so that Command6_Click goes through the
    // disconnect path.
    w->PortOffen = true; // the fixture's open port, disconnected as the button does
    w->Command6_Click();
    EXPECT_FALSE(w->MSComm1->portOpen());
    auto zustand = [this] {
        QString s;
        // One character per control, in this fixed order: Combo1, Command2, Command8, Command3,
        // Command6, Command10, Command4. So "1110000" means only the first three are enabled.
        for (QWidget* c : std::initializer_list<QWidget*>{w->Combo1, w->Command2, w->Command8, w->Command3,
                                                          w->Command6, w->Command10, w->Command4})
            s += c->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    EXPECT_EQ(zustand(), QStringLiteral("1110000"));

    // With an empty port name the connect click only shows the message and leaves the port closed.
    plat::setComboText(w->Combo1, QString());
    w->Command2->click();
    EXPECT_EQ(scripted().texts(), QStringList{QStringLiteral(
                                      "Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler "
                                      "einstellen.")});
    EXPECT_FALSE(w->PortOffen);

    plat::setComboText(w->Combo1, QStringLiteral("COM7"));
    w->Command2->click();
    EXPECT_TRUE(w->PortOffen);
    EXPECT_EQ(zustand(), QStringLiteral("0001110")); // the download waits for an upload
    w->Command3->click();
    // Only a successful upload enables Command4, the last character.
    EXPECT_EQ(zustand(), QStringLiteral("0001111"));

    w->Command6->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_EQ(zustand(), QStringLiteral("1110000"));
    // Disconnecting stores the port number from "COM7" in the ini file under FAHRTREGLER.
    EXPECT_TRUE(ordner.read(QStringLiteral("ZUL_KES_Tools.Ini")).contains("FAHRTREGLER=7"));
}

TEST_F(Anschluss4_1, HandbuchUeberDenBrowser)
{
    // The test browser records the arguments it is started with.
    Testbrowser browser(ordner.file(QStringLiteral("browser")));
    Grund::Browserpfad = browser.programm();
    Grund::Webseite = QStringLiteral("http://seite.example/service");
    Grund::WebAktiv = true;
    w->show();
    w->Label7->setText(QStringLiteral("vorher"));
    // A real mouse click on the label, so the window has to be shown first.
    QTest::mouseClick(w->Label51, Qt::LeftButton);
    // The target is Grund::Webseite followed by "/Support_DE/Fahrtregler4_1.pdf".
    const QString ziel = QStringLiteral("http://seite.example/service/Support_DE/Fahrtregler4_1.pdf");
    EXPECT_EQ(browser.argumente(), QStringList{ziel});
    // The expected log does not contain "vorher", so the web call replaces Label7 instead of
    // appending to it.
    EXPECT_EQ(w->Label7->text(),
              QStringLiteral("  - Statusmeldung - ") +
                  StatusWindow::teileBeschriftung(QStringLiteral("Web-Call: ") + browser.programm() + " \"" + ziel +
                                                  "\"") +
                  QStringLiteral("   "));

    // No browser: its message, then the heading alone.
    Grund::Browserpfad = ordner.file(QStringLiteral("fehlt"));
    w->Label51_Click();
    EXPECT_EQ(scripted().texts().size(), 1);
    EXPECT_EQ(w->Label7->text(), QStringLiteral("  - Statusmeldung -    "));
    // Resets the globals, so that later tests do not start a browser.
    Grund::Browserpfad.clear();
    Grund::WebAktiv = false;
}

// ---- Live status ---------------------------------------------------------------------

struct Statusfall {
    const char* name;
    short stufe;
    // The full status reply the device sends, including 0x02 and 0x03.
    const char* antwort;
    const char* werte; // Label20(0) .. (4)
};

class Status4_1 : public AmGeraet4_1, public ::testing::WithParamInterface<Statusfall> {};

TEST_P(Status4_1, ZeigtDieWerte)
{
    w->FirmwareStufe = GetParam().stufe;
    // A marker: if "x" is still there after the click, the fifth value was not shown.
    w->Label20(4)->setText(QStringLiteral("x"));
    w->Label7->clear();
    // The R reply is fixed here, and the window sends one status query for it.
    geraet.modell().setAntwort('R', DeviceSim::Antwort(hexGeraet(GetParam().antwort)));
    w->Command10->click();
    EXPECT_EQ(empfangen(), QList<QByteArray>{hexGeraet("023f5203")});
    QStringList werte;
    for (int i = 0; i <= 4; ++i)
        werte << w->Label20(i)->text();
    EXPECT_EQ(werte.join(' '), QString::fromUtf8(GetParam().werte));
    // The log is replaced by the heading and the reply's bytes in hex.
    EXPECT_EQ(w->Label7->text(), QStringLiteral("  - Statusmeldung - Eingangskanäle/Motoren   ") +
                                     StatusWindow::hexBytes(hexGeraet(GetParam().antwort)));
    EXPECT_TRUE(w->Command10->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_1, Status4_1,
    ::testing::Values(Statusfall{"Stufe3", 3, "0252803c02ff018003", "100 -100 50 -100 x"},
                      Statusfall{"Stufe3ZehnBytes", 3, "0252803c02ff01805e03", "100 -100 50 -100 x"},
                      Statusfall{"Stufe4", 4, "02525e5e000000005e03", "0 0 0 0 0"},
                      Statusfall{"Stufe4Empfaenger3", 4, "02525e5e000000008003", "0 0 0 0 100"}),
    [](const ::testing::TestParamInfo<Statusfall>& i) { return std::string(i.param.name); });

// ---- The one-second deadline ------------------------------------------------------------

// A lost point leaves a gap at its number; only a lost point 40 shows a
// message, and the download stays enabled.
struct Punktfall {
    int verloren;
    QStringList meldungen;
};

class Kurvenpunkt : public AmGeraet4_1, public ::testing::WithParamInterface<Punktfall> {};

TEST_P(Kurvenpunkt, BleibtAnSeinerStelle)
{
    const int n = GetParam().verloren;
    // The device does not answer the query for point n, so the window waits out the deadline for
    // it.
    geraet.modell().kurvenpunktVerloren(n);
    w->Command3->click();
    EXPECT_EQ(scripted().texts(), GetParam().meldungen);
    EXPECT_TRUE(w->Command4->isEnabled());
    // One lost point out of 40 leaves 39 received points.
    EXPECT_EQ(w->IstAnzahl, 39);
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(w->IstPunktErhalten[size_t(i)], i != n) << i;
        // A lost point is left at 0 and not marked received. The others keep their numbers, so
        // nothing moves up into the gap.
        EXPECT_EQ(w->IstKennlinie[size_t(i)], i == n ? 0 : 6 * i) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_1, Kurvenpunkt,
    ::testing::Values(Punktfall{7, {}},
                      Punktfall{40, {QStringLiteral("Fehler bei der Übertragung der Kennlinienwerte")}}));

// Disconnect while the upload waits: the wait ends, the upload fails with its
// message; a second upload click meanwhile is ignored.
TEST_F(Upload4_1, TrennenBeendetDasWarten)
{
    w->PortOffen = true;
    // The device stays silent on the P query, so the window waits there.
    geraet.modell().setFehler('P', Geraetemodell::stille());
    bool getrennt = false;
    // Once the device has the "?P" query (third frame), while the window waits.
    QTimer beobachter;
    // Polls every 10 ms. It can only act while the first upload click is still running, so the
    // window's wait must keep handling events.
    QObject::connect(&beobachter, &QTimer::timeout, w, [&] {
        // Acts only once, and only after the device has seen three frames: the V, D and P queries.
        if (getrennt || geraet.sim().frames().size() < 3)
            return;
        getrennt = true;
        // A second upload click during the wait; the test expects no extra queries or messages
        // from it.
        w->Command3->click();
        w->Command6_Click();
    });
    beobachter.start(10);
    w->Command3->click();
    EXPECT_TRUE(getrennt);
    EXPECT_EQ(scripted().texts(), QStringList{Fehlschlag});
    // Nothing after P is asked for, and the download stays disabled.
    EXPECT_EQ(empfangen(), abfragen("VDP", 0));
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(Upload4_1, KeineKennungZweiMeldungen)
{
    // Without a V reply the upload stops after its first query, and both messages are shown.
    geraet.modell().setFehler('V', Geraetemodell::stille());
    w->Command3->click();
    EXPECT_EQ(scripted().texts(),
              (QStringList{QStringLiteral("Fehler bei der Abfrage des Fahrtreglers4_1. Keine Rückmeldung oder "
                                          "fehlerhafte Zeichen!"),
                           Fehlschlag}));
    EXPECT_EQ(empfangen(), abfragen("V", 0));
}

TEST_F(Download4_1, MotorsatzOhneQuittungEineMeldungSonstNichts)
{
    geladen(3);
    // The P frame gets no acknowledgement, so the download stops before W. Only the one message
    // appears, and the log does not end with success.
    geraet.modell().setQuittung('P', DeviceSim::Quittung::Stille);
    w->Command4->click();
    EXPECT_EQ(scripted().texts(), QStringList{KeineQuittung});
    EXPECT_EQ(buchstaben(), "P");
    EXPECT_TRUE(w->Label7->text().contains(QStringLiteral("Download   0x02 0x50 ")));
    EXPECT_FALSE(w->Label7->text().endsWith(Erfolg));
}

TEST_F(Status4_1, NeunBytesAufStufe4EinmalGeloggtNichtGezeigt)
{
    // Level 4 with the nine-byte reply that level 3 accepts: no label is filled.
    w->FirmwareStufe = 4;
    w->Label7->clear();
    geraet.modell().setAntwort('R', DeviceSim::Antwort(hexGeraet("0252803c02ff018003")));
    w->Command10->click();
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(w->Label20(i)->text().isEmpty()) << i;
    // The reply is logged once, not once per wait or per attempt.
    EXPECT_EQ(w->Label7->text().count(QStringLiteral("Eingangskanäle/Motoren")), 1);
    EXPECT_TRUE(w->Command10->isEnabled());
}

} // namespace
