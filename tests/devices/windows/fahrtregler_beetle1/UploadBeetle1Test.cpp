// The upload of the beetleweight window end to end: the window's own serial
// control on a pseudo-terminal, the simulated controller on the other side.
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

class UploadBeetle1 : public AmGeraetBeetle1 {
protected:
    void hochladen() { w->Command3->click(); }

    // The queries of a whole upload; with a weapon module "?O" (filler 0x00)
    // between W and S.
    static QList<QByteArray> abfragen(bool modul)
    {
        QList<QByteArray> l;
        for (char c : {'V', 'D', 'P', 'W'})
            l << SimBeetle1::abfrage(c);
        if (modul)
            l << hex("02 3F 4F 00 03");
        l << SimBeetle1::abfrage('S');
        for (int n = 1; n <= 40; ++n)
            l << Familie::kurvenabfrage(n);
        l << SimBeetle1::abfrage('G');
        return l;
    }
};

// ---- A whole upload -------------------------------------------------------------

struct Modulfall {
    const char* name;
    QByteArray w; // the weapon module's report
};
void PrintTo(const Modulfall& f, std::ostream* os) { *os << f.name; }

class UploadBeetle1Modul : public UploadBeetle1, public ::testing::WithParamInterface<Modulfall> {};

TEST_P(UploadBeetle1Modul, FragtInDerReihenfolgeUndProtokolliertJedeAntwort)
{
    const Modulfall& f = GetParam();
    geraet.modell().setSatz('W', f.w);
    const bool modul = f.w.at(0) != 0;

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(empfangen(), abfragen(modul));
    EXPECT_EQ(w->Waffenbaugruppe, quint8(f.w.at(0)));

    // The status window: the P entry starts afresh, every later one is appended.
    QByteArray kurve;
    for (int n = 1; n <= 40; ++n)
        kurve.append(char(n * 6));
    const auto rahmen = [](char c) { return satzrahmen(c, SimBeetle1::standardDaten(c)); };
    QString log = eintrag(true, "Motoren: ", rahmen('P'))
                  + eintrag(false, "Waffen-Baugruppe: ", satzrahmen('W', f.w));
    if (modul)
        log += eintrag(false, "Waffen-Mode: ", rahmen('O'));
    log += eintrag(false, QString::fromUtf8("Spannungsüberwachung: "), rahmen('S'))
           + eintrag(false, "Kennlinie: ", QByteArray()) + StatusWindow::hexBytes(kurve)
           + eintrag(false, "Kreuzmischer: ", rahmen('G'));
    EXPECT_EQ(w->Label7->text(), log);
}

INSTANTIATE_TEST_SUITE_P(FahrtreglerBeetle1, UploadBeetle1Modul,
                         ::testing::Values(Modulfall{"OhneWaffenbaugruppe", hex("00 01 02 03 04 05 06 07 08")},
                                           Modulfall{"MitWaffenbaugruppe", hex("03 01 02 03 04 05 06 07 08")}),
                         [](const ::testing::TestParamInfo<Modulfall>& i) { return std::string(i.param.name); });

TEST_F(UploadBeetle1, ZeigtDieGelesenenWerteUndGibtDenDownloadFrei)
{
    geraet.modell().setKennung("zul-firmex54 ");
    w->Command4->setEnabled(false);

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_EQ(w->Label2->text(), "zul-firmex54 ");
    EXPECT_EQ(w->Label3->text(), "12.03.2019");

    // The variables ...
    EXPECT_FALSE(w->Auslieferzustand);
    EXPECT_EQ(w->Steuerungsart, 1);
    EXPECT_EQ(w->FunktionZusatzkanal, 1);
    EXPECT_EQ(w->ServoNullpunkt, 97);
    EXPECT_EQ(w->Monoblockmodus, 1);
    EXPECT_EQ(w->Zellenzahl, 4);
    EXPECT_FLOAT_EQ(w->Warngrenze2, 3.2f);
    EXPECT_EQ(w->LedModus, 0x41);
    EXPECT_EQ(w->KreuzIndex, 40);
    EXPECT_EQ(w->IstAnzahl, 40);
    EXPECT_EQ(w->IstKennlinie[40], 240);

    // ... and the controls.
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option1(1)->isChecked());
    EXPECT_TRUE(w->Option10(1)->isChecked());
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check4->isChecked());
    EXPECT_TRUE(w->Check9->isChecked());
    EXPECT_TRUE(w->Option5(1)->isChecked());
    EXPECT_TRUE(w->Option3(2)->isChecked());
    EXPECT_EQ(w->Text3->text(), "5");
    EXPECT_EQ(w->Text4->text(), "6");
    EXPECT_EQ(w->Combo7->currentText(), "2 Faktor 1.25");
    EXPECT_EQ(w->Combo8->currentText(), "+3");
    EXPECT_TRUE(w->Option11(1)->isChecked());
    EXPECT_FALSE(w->Label40->isHidden());
    EXPECT_TRUE(w->Option2(1)->isChecked());
    EXPECT_TRUE(w->Check3(0)->isChecked());
    EXPECT_FALSE(w->Check3(1)->isChecked());
    EXPECT_EQ(w->Combo5(0)->currentText(), "50%");
    EXPECT_EQ(w->Combo5(1)->currentText(), "25%");
    EXPECT_EQ(w->Combo3->currentText(), "LiPo");
    EXPECT_EQ(w->Combo4->currentText(), "4S");
    EXPECT_EQ(w->Text1(0)->text(), plat::formatNumber(3.4, 1));
    EXPECT_EQ(w->Label22->text(), plat::formatNumber(14.8, 1));
    EXPECT_FALSE(w->Check8->isChecked());
    EXPECT_EQ(w->Text10->text(), "-50");
    EXPECT_EQ(w->Text6->text(), "50");
    EXPECT_EQ(w->Text8->text(), "0");
    EXPECT_EQ(w->Text9->text(), "75");
    EXPECT_EQ(w->Text7->text(), "4");
}

TEST_F(UploadBeetle1, AuslieferzustandNimmtDieUebrigenBytesWieSieKommen)
{
    geraet.modell().setSatz('P', hex("00 FF FF FF FF FF FF FF FF"));

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_EQ(w->Steuerungsart, 15);
    EXPECT_EQ(w->FunktionZusatzkanal, 3);
    EXPECT_TRUE(w->LinksRechtsVertauscht && w->VorRueckVertauscht && w->EmpfaengerFutaba && w->FailsafeBeide);
    EXPECT_EQ(w->Monoblockmodus, 0);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_FALSE(w->Text3->isEnabled());
}

TEST_F(UploadBeetle1, AkkutypNullGibtEineZelleOhneGrenzenUndNimmtDieReduzierungen)
{
    geraet.modell().setSatz('S', hex("00 07 AA A0 41 7C 74 02 01"));

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(w->Akkutyp, 0);
    // The record gives one cell; the cell text is then clamped into the range
    // of the type chosen before, and no type was ever chosen in this window.
    EXPECT_EQ(w->Combo4->currentText(), "0S");
    EXPECT_EQ(w->Zellenzahl, 0);
    EXPECT_EQ(w->Warngrenze1, 0.0f);
    EXPECT_EQ(w->Warngrenze2, 0.0f);
    EXPECT_EQ(w->LedModus, 0);
    EXPECT_EQ(w->Leistungsreduzierung1, 2);
    EXPECT_EQ(w->Leistungsreduzierung2, 1);
    EXPECT_EQ(w->Combo3->currentText(), "");
    EXPECT_EQ(w->Combo5(0)->currentText(), "25%");
}

// A G frame of 11 bytes ends its step at once: the upload succeeds and the
// mixer keeps its values.
TEST_F(UploadBeetle1, KurzerKreuzmischersatzGelingtOhneDenMischerZuAendern)
{
    geraet.modell().setAntwort('G', hex("02 47 00 01 02 03 04 05 06 07 03"));
    w->KreuzmischerAktiv = false;
    w->KreuzInnenStand = 100;
    w->KreuzIndex = 7;

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_FALSE(w->KreuzmischerAktiv);
    EXPECT_EQ(w->KreuzInnenStand, 100);
    EXPECT_EQ(w->KreuzIndex, 7);
    EXPECT_TRUE(w->Label7->text().endsWith(
        eintrag(false, "Kreuzmischer: ", hex("02 47 00 01 02 03 04 05 06 07 03"))));
}

// A data byte 0x03 in a reply that comes in two pieces does not cut it short.
TEST_F(UploadBeetle1, DatenbyteDreiImGeteiltenSatzSchneidetNichtAb)
{
    geraet.modell().setSatz('G', hex("AC 7F 03 BF 04 28 FF FF FF"));
    geraet.modell().setFehler('G', Geraetemodell::inStuecken({5}, 30));

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(w->KreuzInnenMax, 3);
    EXPECT_EQ(w->KreuzIndex, 40);
}

TEST_F(UploadBeetle1, FalscheKennungWirdAusIhrenTeilenGemeldet)
{
    geraet.modell().setKennung("ZUL-FIRMEX60");
    w->Command4->setEnabled(true);

    hochladen();

    const QString text = w->Meldung(5) + "ZUL-FIRMEX54" + w->Meldung(6) + "ZUL-FIRMEX60" + w->Meldung(7);
    EXPECT_EQ(scripted().texts(), (QStringList{text, w->Meldung(9)}));
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_EQ(w->Label2->text(), "ZUL-FIRMEX60");
    EXPECT_EQ(empfangen().size(), 1);
}

// ---- Steps that run out of their second --------------------------------------------

struct Fristfall {
    const char* name;
    std::function<void(Geraetemodell&)> fehler;
    std::vector<int> meldungen;
    int anfragen; // queries the device received
};
void PrintTo(const Fristfall& f, std::ostream* os) { *os << f.name; }

class UploadBeetle1Frist : public UploadBeetle1, public ::testing::WithParamInterface<Fristfall> {};

TEST_P(UploadBeetle1Frist, StopptOhneAnzeigeUndSperrtDenDownload)
{
    const Fristfall& f = GetParam();
    f.fehler(geraet.modell());
    w->Command4->setEnabled(true);
    const QString text3 = w->Text3->text();

    hochladen();

    QStringList erwartet;
    for (int m : f.meldungen)
        erwartet << w->Meldung(m);
    EXPECT_EQ(scripted().texts(), erwartet);
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_EQ(empfangen().size(), f.anfragen) << folge().toStdString();
    // SetzeAnzeige did not run.
    EXPECT_EQ(w->Text3->text(), text3);
}

INSTANTIATE_TEST_SUITE_P(
    FahrtreglerBeetle1, UploadBeetle1Frist,
    ::testing::Values(
        Fristfall{"KeineKennung", [](Geraetemodell& g) { g.setFehler('V', Geraetemodell::stille()); }, {4, 9}, 1},
        // V, D, P: nothing after the short P.
        Fristfall{"KurzerMotorsatz", [](Geraetemodell& g) { g.setFehler('P', Geraetemodell::kurz(11)); }, {9}, 3},
        Fristfall{"KeinDatum", [](Geraetemodell& g) { g.setFehler('D', Geraetemodell::stille()); }, {9}, 2},
        // V D P W S K1..40: only the last point decides.
        Fristfall{"Punkt40Verloren", [](Geraetemodell& g) { g.kurvenpunktVerloren(40); }, {8, 9}, 45}),
    [](const ::testing::TestParamInfo<Fristfall>& i) { return std::string(i.param.name); });

// A short framed reply is logged once, however often the wait passes.
TEST_F(UploadBeetle1, KurzerWaffensatzStehtEinmalImStatusfenster)
{
    geraet.modell().setFehler('W', Geraetemodell::kurz(11));

    hochladen();

    EXPECT_EQ(scripted().texts(), meldungen({9}));
    EXPECT_EQ(folge(), "VDPW");
    const QByteArray w11 = satzrahmen('W', SimBeetle1::standardDaten('W')).left(10) + '\x03';
    EXPECT_EQ(w->Label7->text(), eintrag(true, "Motoren: ", satzrahmen('P', SimBeetle1::standardDaten('P')))
                                     + eintrag(false, "Waffen-Baugruppe: ", w11));
}

// Disconnect while the upload waits: the wait ends, the upload fails with its
// message, and no other exchange could start meanwhile.
TEST_F(UploadBeetle1, TrennenWaehrendDesWartensBeendetDenUpload)
{
    geraet.modell().setFehler('S', Geraetemodell::stille());
    w->Command6->setEnabled(true);
    // Once the battery query is out, while its reply is awaited.
    QTimer waechter;
    waechter.setInterval(10);
    QObject::connect(&waechter, &QTimer::timeout, w, [this, &waechter] {
        if (geraet.sim().frames().size() < 5)
            return;
        waechter.stop();
        w->Command9->click();  // refused: the upload holds the port
        w->Command10->click(); // refused
        w->Command6->click();
    });
    waechter.start();

    hochladen();

    EXPECT_EQ(scripted().texts(), meldungen({9}));
    EXPECT_EQ(folge(), "VDPWS");
    EXPECT_FALSE(w->MSComm1->portOpen());
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(UploadBeetle1, VerlorenerPunktLaesstEineLueckeUndDieFolgendenAnIhremPlatz)
{
    geraet.modell().kurvenpunktVerloren(17);

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(w->IstAnzahl, 39);
    EXPECT_FALSE(w->IstPunktErhalten[17]);
    EXPECT_EQ(w->IstKennlinie[16], 96);
    EXPECT_EQ(w->IstKennlinie[18], 108);
    EXPECT_EQ(w->IstKennlinie[40], 240);
    EXPECT_EQ(folge().right(2), "KG");
}

} // namespace
