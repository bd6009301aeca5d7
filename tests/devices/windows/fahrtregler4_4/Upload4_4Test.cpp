// The upload of the 4_4 window end to end: the window's own serial control
// on a pseudo-terminal, the simulated 4_4 on the other side.
#include "AmGeraet4_4.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// Every upload test starts with the port connected.
class Upload4_4 : public AmGeraet4_4 {
protected:
    void SetUp() override
    {
        AmGeraet4_4::SetUp();
        verbinden();
    }
};

TEST_F(Upload4_4, LiestAllesUndZeigtEs)
{
    // The identity comes back in lower case with spaces around it, yet the upload succeeds, and
    // the label shows it exactly as received.
    geraet.modell().setKennung("  zul-firmex53 ");

    w->Command3->click();

    // Any message text is printed on failure, so an unexpected message box is visible in the test
    // output.
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // The download button is enabled only after a successful upload; the failure cases below
    // expect it disabled.
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("  zul-firmex53 "));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("14.03.2016"));
    // The firmware date of the standard family leads to firmware level 1.
    EXPECT_EQ(w->FirmwareStufe, 1);

    // What the device was asked, in order.
    QList<QByteArray> gefragt;
    // The expected queries run V, D, the five records in order, then points 1 to 40 one by one,
    // and all of them must match what the device received, in that order.
    for (char c : {'V', 'D', 'P', 'W', 'T', 'S', 'G'})
        gefragt << geraet.modell().abfrage(c);
    for (int n = 1; n <= 40; ++n)
        gefragt << Familie::kurvenabfrage(n);
    EXPECT_EQ(empfangen(), gefragt);

    // The status window: P clears it, then W, T, S, G, the curve's bytes.
    const Familie f = Sim4_4::familie();
    // The curve's bytes are the forty point values 6, 12 .. 240, shown as hex after the Kennlinie
    // line.
    QByteArray punkte;
    for (int n = 1; n <= 40; ++n)
        punkte.append(char(Sim4_4::standardPunkt(n)));
    // Each record adds one line with its framed reply, and the curve line carries an empty reply
    // followed by the points. Any change in order or framing breaks this equality.
    const QString erwartet = zeile(QStringLiteral("Motoren: "), f.satzantwort('P', Sim4_4::standardDaten('P')))
                             + zeile(QStringLiteral("Waffenkanal: "), f.satzantwort('W', Sim4_4::standardDaten('W')))
                             + zeile(QStringLiteral("Waffen-Zeiten: "), f.satzantwort('T', Sim4_4::standardDaten('T')))
                             + zeile(QString::fromUtf8("Spannungsüberwachung: "),
                                     f.satzantwort('S', Sim4_4::standardDaten('S')))
                             + zeile(QStringLiteral("Kreuzmischer: "), f.satzantwort('G', Sim4_4::standardDaten('G')))
                             + zeile(QStringLiteral("Kennlinie: "), QByteArray()) + StatusWindow::hexBytes(punkte);
    EXPECT_EQ(w->Label7->text(), erwartet);

    // The parameter display.
    EXPECT_FALSE(w->Check2->isChecked());
    // These controls must reflect the records P, W, S and G and the forty points as uploaded from
    // the standard device.
    EXPECT_TRUE(w->Option1(1)->isChecked());
    EXPECT_TRUE(w->Option10(1)->isChecked());
    EXPECT_TRUE(w->Option3(2)->isChecked());
    EXPECT_TRUE(w->Check6->isChecked());
    EXPECT_TRUE(w->Option11(13)->isChecked());
    EXPECT_EQ(w->Text18(0)->text(), QStringLiteral("50"));
    EXPECT_EQ(w->Text18(1)->text(), QStringLiteral("20"));
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Text8->text(), QStringLiteral("30"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("80"));
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("LiPo"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("3S"));
    EXPECT_EQ(w->IstAnzahl, 40);
    EXPECT_TRUE(w->KreuzmischerAktiv);
}

// ---- Failing uploads: each waits out its one second ---------------------------

struct Fehlschlag {
    const char* name;
    std::function<void(Sim4_4&)> stoerung;
    std::function<QStringList(Fahrtregler4_4*)> meldungen;
    std::function<void(Fahrtregler4_4*)> danach;
};
// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const Fehlschlag& f, std::ostream* os) { *os << f.name; }

class UploadFehlschlag : public Upload4_4, public ::testing::WithParamInterface<Fehlschlag> {};

TEST_P(UploadFehlschlag, MeldetUndSperrtDenDownload)
{
    const Fehlschlag& f = GetParam();
    f.stoerung(geraet);
    // The download button is enabled by hand first, so a disabled button afterwards shows that the
    // failure turned it off.
    w->Command4->setEnabled(true);
    // The first text field is recorded so the test can show the controls kept their old values
    // after the failure.
    const QString textVorher = w->Text18(0)->text();

    w->Command3->click();

    EXPECT_EQ(scripted().texts(), f.meldungen(w));
    EXPECT_FALSE(w->Command4->isEnabled());
    // The controls keep what they showed.
    EXPECT_EQ(w->Text18(0)->text(), textVorher);
    if (f.danach)
        f.danach(w);
}

// Across these cases, a missing or wrong identity, a P reply of 11 bytes, and a foreign letter on
// W or T all end with message 9. A lost point 40 adds message 8 first. Records parsed before the
// failure keep their values, as the W case shows with P's StotterPulse of 5.
const Fehlschlag fehlschlaege[] = {
    {"Kennung_fehlt", [](Sim4_4& g) { g.modell().setFehler('V', Geraetemodell::stille()); },
     [](Fahrtregler4_4* w) { return QStringList{w->Meldung(4), w->Meldung(9)}; }, nullptr},
    {"Kennung_falsch", [](Sim4_4& g) { g.modell().setKennung(" ZUL-FIRMEX60"); },
     [](Fahrtregler4_4* w) {
         // The expected text is built from messages 5, 6 and 7 around the expected and received
         // identities, with the leading blank kept.
         return QStringList{w->Meldung(5) + "ZUL-FIRMEX53" + w->Meldung(6) + " ZUL-FIRMEX60" + w->Meldung(7),
                            w->Meldung(9)};
     },
     [](Fahrtregler4_4* w) { EXPECT_EQ(w->Label2->text(), QStringLiteral(" ZUL-FIRMEX60")); }},
    {"P_mit_11_Bytes", [](Sim4_4& g) { g.modell().setFehler('P', Geraetemodell::kurz(11)); },
     [](Fahrtregler4_4* w) { return QStringList{w->Meldung(9)}; },
     [](Fahrtregler4_4* w) {
         // With P cut short, the window keeps its factory state and no P value is taken.
         EXPECT_TRUE(w->Auslieferzustand);
         EXPECT_EQ(w->StotterPulse, 0);
     }},
    {"W_fremder_Buchstabe", [](Sim4_4& g) { g.modell().setFehler('W', Geraetemodell::falscherBuchstabe('X')); },
     [](Fahrtregler4_4* w) { return QStringList{w->Meldung(9)}; },
     [](Fahrtregler4_4* w) {
         EXPECT_EQ(w->StotterPulse, 5); // P was taken
         EXPECT_EQ(w->Waffenmodus, 0);
     }},
    {"T_fremder_Buchstabe", [](Sim4_4& g) { g.modell().setFehler('T', Geraetemodell::falscherBuchstabe('W')); },
     [](Fahrtregler4_4* w) { return QStringList{w->Meldung(9)}; }, nullptr},
    {"Punkt_40_fehlt", [](Sim4_4& g) { g.modell().kurvenpunktVerloren(40); },
     [](Fahrtregler4_4* w) { return QStringList{w->Meldung(8), w->Meldung(9)}; },
     [](Fahrtregler4_4* w) { EXPECT_EQ(w->IstAnzahl, 39); }},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, UploadFehlschlag, ::testing::ValuesIn(fehlschlaege),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Replies taken, kept unparsed or completed in time -------------------------

using Annahmefall = Uploadannahme<Fahrtregler4_4, Sim4_4>;

// Cases where the upload must still succeed even though a reply is odd.
class UploadAnnahme : public Upload4_4, public ::testing::WithParamInterface<Annahmefall> {};

TEST_P(UploadAnnahme, UploadGelingt)
{
    uploadGelingt(GetParam());
}

// A foreign letter on P or a five-byte W leaves that record unread while the rest is taken. A
// delayed tail, noise before the reply, and any letter on S and G are read normally. A lost point
// 17 costs only that point, unlike point 40 in the failing cases.
const Annahmefall annahmefaelle[] = {
    {"P_fremder_Buchstabe_bleibt_ungelesen",
     [](Sim4_4& g) { g.modell().setFehler('P', Geraetemodell::falscherBuchstabe('Q')); },
     [](Fahrtregler4_4* w) {
         // P stays unread (StotterPulse 0), but W is parsed, its first data byte giving 0x4D.
         EXPECT_EQ(w->StotterPulse, 0);
         EXPECT_EQ(w->Waffenmodus, 0x4D);
     }},
    {"P_zwoelftes_Byte_kommt_rechtzeitig",
     [](Sim4_4& g) {
         // d9 is 0x03, so the first 11 bytes look framed; the ETX follows.
         g.modell().setSatz('P', QByteArray::fromHex("ff2185120503ffff03"));
         // The reply arrives in pieces after its first 11 bytes, so the window must wait for the
         // real end rather than stop at the early byte 0x03. StotterPulse 5 proves that P was
         // read.
         g.modell().setFehler('P', Geraetemodell::inStuecken({11}, 300));
     },
     [](Fahrtregler4_4* w) {
         EXPECT_FALSE(w->Auslieferzustand);
         EXPECT_EQ(w->StotterPulse, 5);
     }},
    {"W_mit_5_Bytes_bleibt_ungelesen", [](Sim4_4& g) { g.modell().setFehler('W', Geraetemodell::kurz(5)); },
     [](Fahrtregler4_4* w) {
         EXPECT_EQ(w->Waffenmodus, 0);
         EXPECT_EQ(w->ZeitlimitHBruecke[0], 8); // T after it was read
     }},
    {"S_und_G_mit_beliebigem_Buchstaben",
     [](Sim4_4& g) {
         // S and G replies carry letters other than their own, yet their data is taken: the
         // battery type and cell count match the S record's first two bytes.
         g.modell().setFehler('S', Geraetemodell::falscherBuchstabe('x'));
         g.modell().setFehler('G', Geraetemodell::falscherBuchstabe('P'));
     },
     [](Fahrtregler4_4* w) {
         EXPECT_EQ(w->Akkutyp, 1);
         EXPECT_EQ(w->Zellenzahl, 3);
         EXPECT_EQ(w->KreuzAussenMax, 204);
     }},
    {"Rauschen_vor_der_Antwort",
     [](Sim4_4& g) { g.modell().setFehler('W', Geraetemodell::rauschenVorher(QByteArray("\x03W\x06", 3))); },
     [](Fahrtregler4_4* w) { EXPECT_EQ(w->Waffenmodus, 0x4D); }},
    {"Punkt_17_fehlt_Punkt_18_bleibt_an_seiner_Stelle",
     [](Sim4_4& g) { g.modell().kurvenpunktVerloren(17); },
     [](Fahrtregler4_4* w) {
         // Point 17 is marked as not received and left at 0, while the later points keep their own
         // indices rather than moving down.
         EXPECT_EQ(w->IstAnzahl, 39);
         EXPECT_FALSE(w->IstPunktErhalten[17]);
         EXPECT_EQ(w->IstKennlinie[17], 0);
         EXPECT_EQ(w->IstKennlinie[18], Sim4_4::standardPunkt(18));
         EXPECT_EQ(w->IstKennlinie[40], Sim4_4::standardPunkt(40));
     }},
    {"Werkszustand_vom_Geraet",
     [](Sim4_4& g) { g.modell().setSatz('P', QByteArray::fromHex("002185120503ffffff")); },
     [](Fahrtregler4_4* w) {
         EXPECT_TRUE(w->Auslieferzustand);
         EXPECT_TRUE(w->Check2->isChecked());
         EXPECT_EQ(w->StotterPulse, 5); // the values are taken all the same
         // In the factory state, the W mode option 13 is disabled even though P's values are
         // taken.
         EXPECT_FALSE(w->Option11(13)->isEnabled());
     }},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, UploadAnnahme, ::testing::ValuesIn(annahmefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
