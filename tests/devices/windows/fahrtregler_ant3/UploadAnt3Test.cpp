// The upload end to end: the window's own serial control on a pseudo-terminal,
// the simulated antweight controller 3 on the other side.
#include "AmGeraetAnt3.h"

#include "platform/Clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

using Fehler = Geraetemodell::Fehler;

// Plain fixture; the parameterised suites below derive from it.
class UploadAnt3 : public AmGeraetAnt3 {};

TEST_F(UploadAnt3, LiestAllesInDerReihenfolgeUndZeigtEs)
{
    // Lower case and surrounding blanks in the identity still pass the check: no dialog follows
    // and Label2 shows the text unchanged.
    geraet.modell().setKennung("  zul-firmex57 ");

    w->Command3->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("  zul-firmex57 "));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("14.03.2017"));

    QList<QByteArray> erwartet;
    // Each record query is STX, "?", the letter, 0xFF, ETX, asked in the order V D P W T Z S G.
    for (const char* q : {"023f56ff03", "023f44ff03", "023f50ff03", "023f57ff03", "023f54ff03", "023f5aff03",
                          "023f53ff03", "023f47ff03"})
        erwartet << hex(q);
    // Each curve query carries the point number 1 to 40 where the record queries have 0xFF.
    for (int n = 1; n <= 40; ++n)
        erwartet << (hex("023f4b") + char(n) + hex("03"));
    EXPECT_EQ(gesendet(), erwartet);

    // The variables, with the bytes no control shows kept as they came.
    EXPECT_FALSE(w->Auslieferzustand);
    // These values come from the simulator's records as sent. For example, Motorfrequenz 0x11 is
    // the fourth data byte of P, and LedModus 0xC1 is the fifth of S.
    EXPECT_EQ(w->Steuerungsart, 1);
    EXPECT_EQ(w->FunktionZusatzkanal, 2);
    EXPECT_EQ(w->Motorfrequenz, 0x11);
    EXPECT_EQ(w->Monoblockmodus, 1);
    EXPECT_EQ(w->Waffenmodus, 0x4D);
    EXPECT_EQ(w->ZeitlimitHBruecke[0], 8);
    EXPECT_EQ(w->ZeitlimitHBruecke[1], 8);
    EXPECT_EQ(w->DuoZeiten, (std::array<short, 4>{1, 2, 3, 4}));
    EXPECT_EQ(w->ReverseSperre, 2);
    EXPECT_EQ(w->Akkutyp, 1);
    EXPECT_FLOAT_EQ(w->Warngrenze1, 3.4f);
    EXPECT_EQ(w->LedModus, 0xC1);
    EXPECT_TRUE(w->KreuzmischerAktiv);
    EXPECT_EQ(w->IstAnzahl, 40);
    // The simulator's curve is 6 x n, so point 40 holds 240.
    EXPECT_EQ(w->IstKennlinie[40], 240);

    // The controls.
    EXPECT_TRUE(w->Option1(1)->isChecked());
    EXPECT_TRUE(w->Option10(2)->isChecked());
    EXPECT_TRUE(w->Option3(1)->isChecked());
    EXPECT_TRUE(w->Check6(1)->isChecked());
    EXPECT_TRUE(w->Option5(1)->isChecked());
    EXPECT_TRUE(w->Option11(13)->isChecked());
    EXPECT_TRUE(w->Check7->isChecked());
    EXPECT_EQ(w->Text16(0)->text(), QStringLiteral("8"));
    EXPECT_EQ(w->Text16(1)->text(), QStringLiteral("8"));
    EXPECT_EQ(w->Text18(0)->text(), QStringLiteral("50"));
    EXPECT_EQ(w->Text18(1)->text(), QStringLiteral("20"));
    EXPECT_TRUE(w->Option2(1)->isChecked());
    EXPECT_TRUE(w->Check3(0)->isChecked());
    EXPECT_TRUE(w->Check3(1)->isChecked());
    EXPECT_EQ(w->Combo5(1)->currentText(), QStringLiteral("25%"));
    EXPECT_FALSE(w->Check8->isChecked());
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("75"));

    // Seven entries in order, the curve's 40 values after the last.
    const QString log = w->Label7->text();
    // Each label is searched from just after the previous hit, so a missing entry (indexOf gives
    // -1) or one out of order fails EXPECT_GT.
    int bei = -1;
    for (const char* label : {"Motoren: ", "Waffenkanal: ", "Waffen-Zeiten: ", "Waffen-Zeiten2: ",
                              "Spannungsüberwachung: ", "Kreuzmischer: ", "Kennlinie: "}) {
        const int hier = log.indexOf(QString::fromUtf8(label), bei + 1);
        EXPECT_GT(hier, bei) << label;
        bei = hier;
    }
    // The G reply shows in the log with its letter 0x47 and its first data bytes.
    EXPECT_TRUE(log.contains(QStringLiteral("0x02 0x47 0xAC 0x7F 0x00 0xBF")));
    // The last three values are 6 x 38, 6 x 39 and 6 x 40, that is 228, 234 and 240.
    EXPECT_TRUE(log.endsWith(QStringLiteral("0xE4 0xEA 0xF0 "))) << log.right(40).toStdString();
}

// A different identity ends the upload after its own query. The message is built from Meldung 5, 6
// and 7 around the expected and the received identity, followed by Meldung(9). The download button
// goes off, though it was on before.
TEST_F(UploadAnt3, FremdeKennungWirdAusIhrenTeilenGemeldet)
{
    geraet.modell().setKennung("ZUL-FIRMEX60");
    w->Command4->setEnabled(true);

    w->Command3->click();

    const QString text =
        w->Meldung(5) + QStringLiteral("ZUL-FIRMEX57") + w->Meldung(6) + QStringLiteral("ZUL-FIRMEX60") + w->Meldung(7);
    EXPECT_EQ(scripted().texts(), (QStringList{text, w->Meldung(9)}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("ZUL-FIRMEX60"));
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(gesendet().size(), 1);
}

// A clock that runs ten times as fast as the real one: the identity's ETX,
// sent 150 ms after the rest, comes when the second is already over.
class Zeitraffer : public plat::Clock {
public:
    // The time elapsed since construction is multiplied by ten, so 150 ms of real time reads as
    // 1500 ms and passes the one-second limit.
    qint64 monotonicMs() const override { return m_start + 10 * (plat::Clock::monotonicMs() - m_start); }

private:
    qint64 m_start = plat::Clock::monotonicMs();
};

TEST_F(UploadAnt3, KennungDieErstMitDerSekundeFertigWirdZaehltNicht)
{
    Zeitraffer uhr;
    geraet.modell().setFehler('V', Geraetemodell::inStuecken({13}, 150));
    w->Command4->setEnabled(true);
    // The clock is swapped in only for the click and reset right after, so nothing later reads
    // through a pointer to the local uhr.
    plat::setClock(&uhr);

    w->Command3->click();
    plat::setClock(nullptr);

    // The late identity counts as missing: Meldung 4 and 9 appear, and only the V query went out.
    EXPECT_EQ(scripted().texts(), meldungen({4, 9}));
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(gesendet().size(), 1);
}

// Faults of one record reply and what the upload makes of them.
struct Satzfall {
    const char* name;
    char satz;
    Fehler fehler;
    std::vector<int> meldungen;
    int anfragen; // frames sent in all
    // Runs after the upload to check the variables the case is about.
    std::function<void(FahrtreglerAnt3&)> pruefe;
};

class UploadAnt3Satz : public UploadAnt3, public ::testing::WithParamInterface<Satzfall> {};

TEST_P(UploadAnt3Satz, Antwort)
{
    const Satzfall& f = GetParam();
    // These are the same bytes as the simulator's standard W record.
    if (f.satz == 'W') // d3 = 0x03: a pause after it makes the reply look framed early
        geraet.modell().setSatz('W', hex("4d0203330419" "7f050a"));
    geraet.modell().setFehler(f.satz, f.fehler);

    w->Command3->click();

    QStringList erwartet;
    for (int i : f.meldungen)
        erwartet << w->Meldung(i);
    EXPECT_EQ(scripted().texts(), erwartet);
    // The download button is on exactly when no message came.
    EXPECT_EQ(w->Command4->isEnabled(), f.meldungen.empty());
    EXPECT_EQ(gesendet().size(), f.anfragen);
    f.pruefe(*w);
}

// A reply that carries the letter "X" instead of the one asked for.
const Fehler fremd = Geraetemodell::falscherBuchstabe('X');

// A count of 48 frames means all eight record queries and all 40 curve queries went out; 3 (V, D,
// P) and 4 (up to W) mean the upload stopped at that record. A wrong letter on P leaves the P
// variables at zero, yet reading goes on. On S and G the data is taken anyway, and on W the upload
// fails.
INSTANTIATE_TEST_SUITE_P(
    FahrtreglerAnt3, UploadAnt3Satz,
    ::testing::Values(
        Satzfall{"P_kurz_Auslieferzustand", 'P', Geraetemodell::kurz(11), {9}, 3,
                 [](FahrtreglerAnt3& w) { EXPECT_TRUE(w.Auslieferzustand); }},
        Satzfall{"P_fremd_ungelesen", 'P', fremd, {}, 48,
                 [](FahrtreglerAnt3& w) {
                     EXPECT_EQ(w.Steuerungsart, 0);
                     EXPECT_EQ(w.Monoblockmodus, 0);
                     EXPECT_EQ(w.Waffenmodus, 0x4D);
                 }},
        Satzfall{"W_fremd_scheitert", 'W', fremd, {9}, 4, [](FahrtreglerAnt3& w) { EXPECT_EQ(w.Waffenmodus, 0); }},
        Satzfall{"S_fremd_gelesen", 'S', fremd, {}, 48,
                 [](FahrtreglerAnt3& w) {
                     EXPECT_EQ(w.Akkutyp, 1);
                     EXPECT_EQ(w.LedModus, 0xC1);
                 }},
        Satzfall{"G_fremd_gelesen", 'G', fremd, {}, 48,
                 [](FahrtreglerAnt3& w) {
                     EXPECT_TRUE(w.KreuzmischerAktiv);
                     EXPECT_EQ(w.KreuzAussenMax, 0xBF);
                 }},
        Satzfall{"W_geteilt_nach_0x03_ganz", 'W', Geraetemodell::inStuecken({5}, 10), {}, 48,
                 [](FahrtreglerAnt3& w) {
                     EXPECT_EQ(w.WaffeStotterPulsdauer, 3);
                     EXPECT_EQ(w.KurzZeitA1, 10);
                 }}),
    [](const ::testing::TestParamInfo<Satzfall>& i) { return std::string(i.param.name); });

// Lost curve points: only the last one fails the upload; every point is
// stored at its own number.
struct Kurvenfall {
    const char* name;
    std::vector<int> verloren;
    std::vector<int> meldungen;
    short istAnzahl;
};

class UploadAnt3Kurve : public UploadAnt3, public ::testing::WithParamInterface<Kurvenfall> {};

TEST_P(UploadAnt3Kurve, VerlorenePunkte)
{
    const Kurvenfall& f = GetParam();
    // Each listed point is marked lost in the model.
    for (int n : f.verloren)
        geraet.modell().kurvenpunktVerloren(n);

    w->Command3->click();

    QStringList erwartet;
    for (int i : f.meldungen)
        erwartet << w->Meldung(i);
    EXPECT_EQ(scripted().texts(), erwartet);
    // All 48 queries go out even when points are lost.
    EXPECT_EQ(gesendet().size(), 48);
    // IstAnzahl counts only the points that came back: 40 minus two lost gives 38, and minus one
    // gives 39.
    EXPECT_EQ(w->IstAnzahl, f.istAnzahl);
    // Point 13 holds 6 x 13 = 78 though points 5 and 12 before it were lost, so each point is
    // stored by its number, not by its order of arrival.
    EXPECT_EQ(w->IstKennlinie[13], 78);
    EXPECT_EQ(w->Command4->isEnabled(), f.meldungen.empty());
    // Only a successful upload shows the values.
    EXPECT_EQ(w->Option11(13)->isChecked(), f.meldungen.empty());
}

// Losing point 40 alone brings Meldung 8 and 9.
INSTANTIATE_TEST_SUITE_P(FahrtreglerAnt3, UploadAnt3Kurve,
                         ::testing::Values(Kurvenfall{"Punkte_5_und_12", {5, 12}, {}, 38},
                                           Kurvenfall{"Punkt_40", {40}, {8, 9}, 39}),
                         [](const ::testing::TestParamInfo<Kurvenfall>& i) { return std::string(i.param.name); });

} // namespace
