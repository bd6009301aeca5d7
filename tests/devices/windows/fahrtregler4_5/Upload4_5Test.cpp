// The 4_5 upload end to end: the window's serial control on a pseudo-terminal,
// the simulated controller on the other side.
#include "AmGeraet4_5.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

namespace {

class Upload4_5 : public AmGeraet4_5 {};

QList<QByteArray> alleAbfragen()
{
    QList<QByteArray> l;
    for (char c : {'V', 'D', 'P', 'S', 'G'})
        l << Sim4_5::abfrage(c);
    for (int n = 1; n <= 40; ++n)
        l << Familie::kurvenabfrage(n);
    return l;
}

TEST_F(Upload4_5, LiestKennungDatumSaetzeUndKurveUndZeigtSie)
{
    geraet.modell().setKennung(" zul-firmex52 ");
    w->Command4->setEnabled(false);

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(geraet.gesendet(), alleAbfragen());
    EXPECT_EQ(alleAbfragen().first(), bytes("02 3F 56 FF 03"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral(" zul-firmex52 "));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("01.05.2018"));
    EXPECT_EQ(w->FirmwareStufe, 4);

    // P: linear, channel 3 swaps, left/right swapped, Futaba, ramps 10 / 20.
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option1(5)->isChecked());
    EXPECT_TRUE(w->Option10(1)->isChecked());
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_TRUE(w->Option5(1)->isChecked());
    EXPECT_TRUE(w->Option3(1)->isChecked());
    EXPECT_EQ(w->Text4->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Text12(0)->text(), QStringLiteral("10"));
    EXPECT_EQ(w->Text12(1)->text(), QStringLiteral("20"));
    // S: LiPo 3S, 3.4 / 3.2 V, LED mode 1 with the reduction at limit 1.
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("LiPo"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("3S"));
    EXPECT_FLOAT_EQ(w->Warngrenze1, 3.4f);
    EXPECT_TRUE(w->Option2(1)->isChecked());
    EXPECT_TRUE(w->Check3(0)->isChecked());
    EXPECT_EQ(w->Combo5(0)->currentText(), QStringLiteral("50%"));
    EXPECT_EQ(w->Combo5(1)->currentText(), QStringLiteral("25%"));
    // G: own values.
    EXPECT_FALSE(w->Check8->isChecked());
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("75"));
    EXPECT_EQ(w->KreuzIndex, 29);
    EXPECT_EQ(w->IstAnzahl, 40);
    EXPECT_EQ(w->IstKennlinie[40], 255);

    // The log: P cleared the window, then S, G and the curve's values.
    const QString log = w->Label7->text();
    const QStringList reihenfolge = {QStringLiteral("Motoren:"), QString::fromUtf8("Spannungsüberwachung:"),
                                     QStringLiteral("Kreuzmischer:"), QStringLiteral("Kennlinie:")};
    qsizetype bei = -1;
    for (const QString& label : reihenfolge) {
        const qsizetype hier = log.indexOf(label);
        EXPECT_GT(hier, bei) << label.toStdString();
        bei = hier;
    }
    EXPECT_EQ(log.count(QStringLiteral("Motoren:")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("0x02 0xFF 0x28 0x05")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("0xFF "))) << log.right(40).toStdString();
}

TEST_F(Upload4_5, FremdeKennungNenntBeideUndStoppt)
{
    geraet.modell().setKennung("ZUL-FIRMEX56");

    hochladen();

    const QString text =
        w->Meldung(5) + QStringLiteral("ZUL-FIRMEX52") + w->Meldung(6) + QStringLiteral("ZUL-FIRMEX56") + w->Meldung(7);
    EXPECT_EQ(scripted().texts(), (QStringList{text, w->Meldung(9)}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("ZUL-FIRMEX56"));
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(geraet.gesendet().size(), 1);
}

struct Datum {
    const char* text;
    short stufe;
};

class Firmwarestufe4_5 : public Upload4_5, public ::testing::WithParamInterface<Datum> {};

TEST_P(Firmwarestufe4_5, NachDatum)
{
    geraet.modell().setDatum(GetParam().text);

    hochladen();

    EXPECT_EQ(w->FirmwareStufe, GetParam().stufe);
    EXPECT_EQ(w->Label3->text(), QString::fromLatin1(GetParam().text));
    // The ramps are offered from level 4 on, the monoblock page from level 3.
    EXPECT_EQ(w->Text12(0)->isEnabled(), GetParam().stufe >= 4);
    EXPECT_EQ(w->Command7(4)->isEnabled(), GetParam().stufe >= 3);
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_5, Firmwarestufe4_5,
                         ::testing::Values(Datum{"07.04.2015", 1}, Datum{"08.04.2015", 2}, Datum{"01.12.2015", 2},
                                           Datum{"02.12.2015", 3}, Datum{"01.05.2018", 4}, Datum{"1.5.2018", 1},
                                           Datum{"2018.05.01", 1}),
                         [](const auto& i) { return "Stufe" + std::to_string(i.param.stufe) + "_" +
                                                    std::to_string(i.index); });

// Replies that are taken although they look odd: each case sets the device
// up, uploads (which succeeds) and checks what arrived in the window.
struct Antwortfall {
    const char* name;
    std::function<void(Sim4_5&, Fahrtregler4_5*)> vorher;
    std::function<void(Fahrtregler4_5*)> pruefe;
};

void PrintTo(const Antwortfall& f, std::ostream* os) { *os << f.name; }

class Antworten4_5 : public Upload4_5, public ::testing::WithParamInterface<Antwortfall> {};

TEST_P(Antworten4_5, WerdenGenommen)
{
    GetParam().vorher(geraet, w);

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
    GetParam().pruefe(w);
}

const Antwortfall antwortfaelle[] = {
    {"NichtGesetzteWerteWerdenNull",
     [](Sim4_5& g, Fahrtregler4_5*) { g.modell().setSatz('P', bytes("FF 28 05 01 00 03 FF 03 FF")); },
     [](Fahrtregler4_5* w) {
         EXPECT_EQ(w->Anfahrrampe, 0);
         EXPECT_EQ(w->Monoblockmodus, 0);
         EXPECT_EQ(w->Bremsrampe, 0);
     }},
    // The fourth data byte is 0x03: the front of the reply looks framed.
    // It waits longer than the quiet time and still the whole reply counts.
    {"MotorsatzGeteiltNachDemDatenbyte03",
     [](Sim4_5& g, Fahrtregler4_5*) {
         g.modell().setSatz('P', bytes("FF 28 05 03 00 03 0A 00 14"));
         g.inStuecken('P', {5}, 150);
     },
     [](Fahrtregler4_5* w) {
         EXPECT_EQ(w->Motorfrequenz, 3);
         EXPECT_EQ(w->Bremsrampe, 20);
         EXPECT_EQ(w->Label7->text().count(QStringLiteral("Motoren:")), 1);
         EXPECT_TRUE(w->Label7->text().contains(QStringLiteral("0x03 0x00 0x03 0x0A 0x00 0x14")));
     }},
    // A G split after its data byte 0x03 within the quiet time is read whole.
    {"MischersatzGeteiltInDerRuhezeit",
     [](Sim4_5& g, Fahrtregler4_5*) {
         g.modell().setSatz('G', bytes("AC 28 00 BF 03 1D FF FF FF"));
         g.inStuecken('G', {6}, 5);
     },
     [](Fahrtregler4_5* w) {
         EXPECT_EQ(w->KreuzKurve, 3);
         EXPECT_EQ(w->KreuzInnenStand, 40);
         EXPECT_EQ(w->KreuzAussenStand, 40);
     }},
    // A framed G of 6 bytes ends the step but is not read.
    {"KurzerMischersatzGehtWeiter",
     [](Sim4_5& g, Fahrtregler4_5* w) {
         g.kurz('G', 6);
         w->KreuzInnenStand = 99;
         w->KreuzmischerAktiv = false;
     },
     [](Fahrtregler4_5* w) {
         EXPECT_EQ(w->KreuzInnenStand, 99);
         EXPECT_FALSE(w->KreuzmischerAktiv);
         EXPECT_TRUE(w->Label7->text().contains(QStringLiteral("Kreuzmischer:")));
     }},
    {"DefaultmischerDesGeraets",
     [](Sim4_5& g, Fahrtregler4_5*) { g.modell().setSatz('G', bytes("00 FF FF FF FF FF FF FF FF")); },
     [](Fahrtregler4_5* w) {
         EXPECT_FALSE(w->KreuzmischerAktiv);
         EXPECT_FALSE(w->GeraetMischerEigen);
         EXPECT_TRUE(w->Check8->isChecked());
     }},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_5, Antworten4_5, ::testing::ValuesIn(antwortfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- The cases that wait out the one-second deadline ----------------------------

struct Fristfall {
    const char* name;
    std::function<void(Sim4_5&)> vorher;
    std::vector<int> meldungen;
    int abfragen; // frames the window sent
    bool gelingt;
};

void PrintTo(const Fristfall& f, std::ostream* os) { *os << f.name; }

class Frist4_5 : public Upload4_5, public ::testing::WithParamInterface<Fristfall> {};

TEST_P(Frist4_5, EndetNachDerFrist)
{
    const Fristfall& f = GetParam();
    f.vorher(geraet);
    w->Label2->setText(QStringLiteral("vorher"));

    hochladen();

    QStringList erwartet;
    for (int m : f.meldungen)
        erwartet << w->Meldung(m);
    EXPECT_EQ(scripted().texts(), erwartet);
    EXPECT_EQ(geraet.gesendet().size(), f.abfragen);
    EXPECT_EQ(w->Command4->isEnabled(), f.gelingt);
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_5, Frist4_5,
    ::testing::Values(
        // The identity is never taken unchecked: silence stops at once.
        Fristfall{"StillesGeraet", [](Sim4_5& g) { g.stumm('V'); }, {4, 9}, 1, false},
        // A framed P of 11 bytes is logged, and the wait goes on to its end.
        Fristfall{"MotorsatzMitElfZeichen", [](Sim4_5& g) { g.kurz('P', 11); }, {9}, 3, false},
        Fristfall{"Punkt40Verloren", [](Sim4_5& g) { g.kurvenpunktVerloren(40); }, {8, 9}, 45, false},
        Fristfall{"Punkt17Verloren", [](Sim4_5& g) { g.kurvenpunktVerloren(17); }, {}, 45, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Upload4_5, VerlorenerPunktBehaeltDieNummernDerAnderen)
{
    geraet.kurvenpunktVerloren(17);

    hochladen();

    EXPECT_EQ(w->IstAnzahl, 39);
    EXPECT_FALSE(w->IstPunktErhalten[17]);
    EXPECT_EQ(w->IstKennlinie[18], Sim4_5::standardPunkt(18));
    EXPECT_EQ(w->IstKennlinie[40], 255);
}

TEST_F(Upload4_5, KurzerMotorsatzStehtImStatusfenster)
{
    geraet.kurz('P', 11);
    w->Text12(0)->setText(QStringLiteral("77"));

    hochladen();

    EXPECT_TRUE(w->Label7->text().contains(QStringLiteral("Motoren:")));
    EXPECT_EQ(w->Text12(0)->text(), QStringLiteral("77")); // no display after a failure
    EXPECT_EQ(w->Label2->text(), QStringLiteral("ZUL-FIRMEX52"));
}

// A second chain while the upload waits is ignored; a port closed during the
// wait ends the upload with its failure message.
TEST_F(Upload4_5, WaehrendDesWartensKeineZweiteKetteUndGeschlossenerPort)
{
    geraet.stumm('D');
    waehrendDesWartens(150, [this] {
        w->Command3->click();
        w->Command10->click();
        w->Command4->click();
        w->Command9->click();
        w->Command6->click(); // Disconnect
    });

    hochladen();

    EXPECT_EQ(geraet.gesendet(), (QList<QByteArray>{Sim4_5::abfrage('V'), Sim4_5::abfrage('D')}));
    EXPECT_EQ(scripted().texts(), meldungen({9}));
    EXPECT_FALSE(w->MSComm1->portOpen());
}

} // namespace
