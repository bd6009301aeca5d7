// The upload of the power switch window end to end: the window's own serial
// control on a pseudo-terminal, the simulated power switch on the other side.
#include "AmGeraetUzi1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// A fixture shared by all upload tests below. Each test starts connected through verbindenLeer
// after the base setup.
class UploadUzi1 : public AmGeraetUzi1 {
protected:
    void SetUp() override
    {
        AmGeraetUzi1::SetUp();
        verbindenLeer();
    }
};

TEST_F(UploadUzi1, LiestAllesUndZeigtEs)
{
    // Command3 starts the upload.
    w->Command3->click();

    // No message box may appear. If one does, the failure output lists the recorded texts joined
    // by '|'.
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("ZUL-FIRMEX58"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("02.11.2017"));

    // What the device was asked, in order.
    QList<QByteArray> gefragt;
    // The expected queries, in order: V and D, then the five records, then curve points 1 to 40.
    // They are built the same way the model and Familie build them.
    for (char c : {'V', 'D', 'P', 'W', 'T', 'Z', 'S'})
        gefragt << geraet.modell().abfrage(c);
    for (int n = 1; n <= 40; ++n)
        gefragt << Familie::kurvenabfrage(n);
    EXPECT_EQ(empfangen(), gefragt);

    // The status window: P clears it, then W, T, Z, S and the curve's bytes.
    const Familie f = SimUzi1::familie();
    QByteArray punkte;
    for (int n = 1; n <= 40; ++n)
        punkte.append(char(SimUzi1::standardPunkt(n)));
    // There is one line per record reply. The curve line has an empty reply part, followed by the
    // 40 point bytes in hex.
    const QString erwartet =
        zeile(QStringLiteral("Motoren: "), f.satzantwort('P', SimUzi1::standardDaten('P')))
        + zeile(QStringLiteral("Waffenkanal: "), f.satzantwort('W', SimUzi1::standardDaten('W')))
        + zeile(QStringLiteral("Waffen-Zeiten1: "), f.satzantwort('T', SimUzi1::standardDaten('T')))
        + zeile(QStringLiteral("Waffen-Zeiten2: "), f.satzantwort('Z', SimUzi1::standardDaten('Z')))
        + zeile(QString::fromUtf8("Spannungsüberwachung: "), f.satzantwort('S', SimUzi1::standardDaten('S')))
        + zeile(QStringLiteral("Kennlinie: "), QByteArray()) + StatusWindow::hexBytes(punkte);
    EXPECT_EQ(w->Label7->text(), erwartet);

    // The parameter display.
    EXPECT_FALSE(w->Check2->isChecked());
    // These controls show the standard records; for example Text18(0) shows 50 and Combo4 shows
    // the cell count 3S.
    EXPECT_TRUE(w->Option5(1)->isChecked());
    EXPECT_TRUE(w->Option3(1)->isChecked());
    EXPECT_TRUE(w->Check6->isChecked());
    EXPECT_TRUE(w->Check9->isChecked());
    EXPECT_TRUE(w->Option11(9)->isChecked());
    EXPECT_TRUE(w->Check7->isChecked());
    EXPECT_EQ(w->Text18(0)->text(), QStringLiteral("50"));
    EXPECT_EQ(w->Text13(1)->text(), QStringLiteral("20"));
    EXPECT_EQ(w->Text16(10)->text(), QStringLiteral("120"));
    EXPECT_EQ(w->Text16(11)->text(), QStringLiteral("30"));
    EXPECT_TRUE(w->Check1(0)->isChecked());
    EXPECT_FALSE(w->Check1(1)->isChecked());
    EXPECT_TRUE(w->Check4->isChecked());
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("LiPo"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("3S"));
    // A count of 40 means every curve point arrived.
    EXPECT_EQ(w->IstAnzahl, 40);
}

// ---- Failing uploads: each waits out its one second -----------------------------

struct Fehlschlag {
    const char* name;
    // The fault put on the simulated device before the upload.
    std::function<void(SimUzi1&)> stoerung;
    // Checks on the window's variables after the upload has failed.
    std::function<void(Dadaruzarov_Uzi1*)> danach;
};
// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const Fehlschlag& f, std::ostream* os) { *os << f.name; }

class UploadFehlschlag : public UploadUzi1, public ::testing::WithParamInterface<Fehlschlag> {};

TEST_P(UploadFehlschlag, MeldetUndSperrtDenDownload)
{
    const Fehlschlag& f = GetParam();
    f.stoerung(geraet);
    // The test starts outside the factory state with download enabled, so it can see the failure
    // change both.
    w->Auslieferzustand = false;
    w->Command4->setEnabled(true);
    const QString textVorher = w->Text18(0)->text();

    w->Command3->click();

    // Every failure reports message 9 exactly once and disables the download.
    EXPECT_EQ(scripted().texts(), meldungen({9}));
    EXPECT_FALSE(w->Command4->isEnabled());
    // The controls keep what they showed.
    EXPECT_EQ(w->Text18(0)->text(), textVorher);
    f.danach(w);
}

// The cases fail at successive records. Each check shows that the record before the failure was
// taken while the failed one kept its zero: StotterPulse is 5 once P was read, and Waffenmodus is
// 0x49 once W was read.
const Fehlschlag fehlschlaege[] = {
    {"P_mit_11_Zeichen_ist_Werkszustand", [](SimUzi1& g) { g.modell().setFehler('P', Geraetemodell::kurz(11)); },
     [](Dadaruzarov_Uzi1* w) {
         // A P reply of 11 characters makes the window take the factory state instead of reading
         // P.
         EXPECT_TRUE(w->Auslieferzustand);
         EXPECT_EQ(w->StotterPulse, 0);
     }},
    {"W_fremder_Buchstabe", [](SimUzi1& g) { g.modell().setFehler('W', Geraetemodell::falscherBuchstabe('X')); },
     [](Dadaruzarov_Uzi1* w) {
         EXPECT_EQ(w->StotterPulse, 5); // P was taken
         EXPECT_EQ(w->Waffenmodus, 0);
     }},
    {"T_fremder_Buchstabe", [](SimUzi1& g) { g.modell().setFehler('T', Geraetemodell::falscherBuchstabe('W')); },
     [](Dadaruzarov_Uzi1* w) {
         EXPECT_EQ(w->Waffenmodus, 0x49);
         EXPECT_EQ(w->SchaltzeitA1, 0);
     }},
    {"Z_fremder_Buchstabe", [](SimUzi1& g) { g.modell().setFehler('Z', Geraetemodell::falscherBuchstabe('T')); },
     [](Dadaruzarov_Uzi1* w) {
         EXPECT_EQ(w->SchaltzeitA1, 10);
         EXPECT_EQ(w->DuoZeiten[0], 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Uzi1, UploadFehlschlag, ::testing::ValuesIn(fehlschlaege),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Replies taken, kept unparsed, or a point missing ----------------------------

using Annahmefall = Uploadannahme<Dadaruzarov_Uzi1, SimUzi1>;

// Here the upload succeeds despite the fault, and the check looks at what was read and what was
// left alone.
class UploadAnnahme : public UploadUzi1, public ::testing::WithParamInterface<Annahmefall> {};

TEST_P(UploadAnnahme, UploadGelingt)
{
    uploadGelingt(GetParam());
}

const Annahmefall annahmefaelle[] = {
    {"P_12_Zeichen_fremder_Buchstabe_bleibt_ungelesen",
     [](SimUzi1& g) { g.modell().setFehler('P', Geraetemodell::falscherBuchstabe('Q')); },
     [](Dadaruzarov_Uzi1* w) {
         // A P reply with a foreign letter is left unread, but the upload goes on, so W is still
         // read as 0x49.
         EXPECT_EQ(w->StotterPulse, 0);
         EXPECT_EQ(w->Steuerungsart, 0);
         EXPECT_EQ(w->Waffenmodus, 0x49);
     }},
    {"W_mit_10_Zeichen_bleibt_ungelesen", [](SimUzi1& g) { g.modell().setFehler('W', Geraetemodell::kurz(10)); },
     [](Dadaruzarov_Uzi1* w) {
         EXPECT_EQ(w->Waffenmodus, 0);
         EXPECT_EQ(w->ZeitlimitHBruecke[0], 8); // T after it was read
     }},
    {"S_mit_fremdem_Buchstaben", [](SimUzi1& g) { g.modell().setFehler('S', Geraetemodell::falscherBuchstabe('x')); },
     [](Dadaruzarov_Uzi1* w) {
         EXPECT_EQ(w->Akkutyp, 1);
         EXPECT_EQ(w->Zellenzahl, 3);
     }},
    {"Z_d9_der_Antwort_zaehlt_nicht",
     [](SimUzi1& g) { g.modell().setSatz('Z', QByteArray::fromHex("0a641478011e048007")); },
     [](Dadaruzarov_Uzi1* w) {
         // Only the last data byte differs from the standard Z. The Z frame built from the window
         // still equals the one built from the standard data, so that reply byte has no effect.
         EXPECT_EQ(recordsUzi1::baue('Z', *w).frame, Familie::satzrahmen('Z', SimUzi1::standardDaten('Z')));
     }},
    {"Punkt_17_fehlt_Punkt_18_bleibt_an_seiner_Stelle",
     [](SimUzi1& g) { g.modell().kurvenpunktVerloren(17); },
     [](Dadaruzarov_Uzi1* w) {
         // With point 17 lost, the count drops to 39. Later points stay at their own index instead
         // of shifting down, so point 18 is still at 18 and point 40 still at 40.
         EXPECT_EQ(w->IstAnzahl, 39);
         EXPECT_FALSE(w->IstPunktErhalten[17]);
         EXPECT_EQ(w->IstKennlinie[17], 0);
         EXPECT_EQ(w->IstKennlinie[18], SimUzi1::standardPunkt(18));
         EXPECT_EQ(w->IstKennlinie[40], SimUzi1::standardPunkt(40));
     }},
};

INSTANTIATE_TEST_SUITE_P(Uzi1, UploadAnnahme, ::testing::ValuesIn(annahmefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The device's cell count wins over what the battery page showed -------------

struct Akkufall {
    const char* name;
    // Hex data bytes of the S record that the device returns on the second upload.
    const char* sDaten;
    // The expected Combo3 text.
    const char* typ;
    // The expected Combo4 text, for example "5S".
    const char* zellen;
    const char* nennPack; // Label22, "." as decimal point
};
void PrintTo(const Akkufall& f, std::ostream* os) { *os << f.name; }

class UploadAkku : public UploadUzi1, public ::testing::WithParamInterface<Akkufall> {};

TEST_P(UploadAkku, ZellenzahlDesGeraets)
{
    const Akkufall& f = GetParam();
    // A first upload with the standard S shows 3S. The second upload, with the changed S, must
    // then replace it with the device's cell count.
    hochladen();
    ASSERT_EQ(w->Combo4->currentText(), QStringLiteral("3S"));
    geraet.modell().setSatz('S', QByteArray::fromHex(f.sDaten));

    w->Command3->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(w->Combo3->currentText(), QString::fromLatin1(f.typ));
    EXPECT_EQ(w->Combo4->currentText(), QString::fromLatin1(f.zellen));
    // Zellenzahl is the combo text without its trailing S, so "12S" gives 12.
    EXPECT_EQ(w->Zellenzahl, QString::fromLatin1(f.zellen).chopped(1).toInt());
    if (f.nennPack) {
        // Label22 is compared using the current locale's decimal point in place of ".".
        EXPECT_EQ(w->Label22->text(), QString::fromLatin1(f.nennPack).replace('.', QLocale().decimalPoint()));
    }
}

const Akkufall akkufaelle[] = {
    {"LiFePO4_5_Zellen", "0205aaa0014f4b0000", "LiFePO4", "5S", "16.5"},
    {"NiCd_12_Zellen", "030cc8b4014f4b0000", "NiCd", "12S", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Uzi1, UploadAkku, ::testing::ValuesIn(akkufaelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
