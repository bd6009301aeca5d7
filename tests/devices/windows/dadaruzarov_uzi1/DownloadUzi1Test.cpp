// The download of the power switch window end to end: what the simulated
// device received byte for byte, the status window and the messages in order.
#include "AmGeraetUzi1.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

class DownloadUzi1 : public AmGeraetUzi1 {
protected:
    void SetUp() override
    {
        AmGeraetUzi1::SetUp();
        verbindenLeer();
    }
};

TEST_F(DownloadUzi1, RundwegGeraetAnzeigeGeraetIstByteGleich)
{
    hochladen();

    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    ASSERT_EQ(buchstaben(), QStringLiteral("PWTZS"));
    // The P bytes without a control (control type, the two swap bits, the
    // pulsed brake) go back as they came.
    for (char c : {'P', 'W', 'T', 'Z', 'S'})
        EXPECT_EQ(von(c).first(), satz(c, SimUzi1::standardDaten(c))) << c;
    const QString text = w->Label7->text();
    EXPECT_TRUE(text.startsWith(zeile(w->Meldung(10), von('P').first()))) << text.toStdString();
    EXPECT_TRUE(text.contains(zeile(w->Meldung(24), von('T').first()) + zeile(w->Meldung(24), von('Z').first())));
    EXPECT_TRUE(text.endsWith(w->Meldung(18)));
}

// An LED mode without an option (low bits 4..7), uploaded after another
// device: the battery page shows this device's values, no LED option is
// selected, and the download sends the device's S record back as it came
// (the mode kept, the reduction flags as the Check3 boxes stand).
TEST_F(DownloadUzi1, LedModusOhneOptionZeigtUndSendetDieAkkuwerteDesGeraets)
{
    hochladen(); // LiPo 3S, 3.4 V / 3.2 V, LED mode 1 with the first reduction, " 0%" / "50%"
    ASSERT_TRUE(w->Option2(1)->isChecked());
    ASSERT_TRUE(w->Check3(0)->isChecked());
    // LiFePO4 4S, 3.0 V / 2.9 V, LED mode 5 with the second reduction, "25%" / "50%".
    const QByteArray s = QByteArray::fromHex("0204969185" "5d5a" "0201");
    geraet.modell().setSatz('S', s);
    hochladen();

    for (const auto& [i, o] : w->Option2.items())
        EXPECT_FALSE(o->isChecked()) << i;
    EXPECT_TRUE(w->Option2(3)->isEnabled());
    EXPECT_FALSE(w->Check3(0)->isChecked());
    EXPECT_TRUE(w->Check3(1)->isChecked());
    EXPECT_EQ(w->Combo5(0)->currentText(), QStringLiteral("25%"));
    EXPECT_EQ(w->Combo5(1)->currentText(), QStringLiteral("50%"));
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("LiFePO4"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("4S"));
    EXPECT_EQ(w->Text1(0)->text(), plat::formatNumber(3.0, 1));
    EXPECT_EQ(w->Text1(1)->text(), plat::formatNumber(2.9, 1));

    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    ASSERT_EQ(buchstaben(), QStringLiteral("PWTZS"));
    EXPECT_EQ(von('S').first(), satz('S', s));
    EXPECT_EQ(w->LedModus, 0x85);
}

TEST_F(DownloadUzi1, POhneQuittungHinterlaesstAuslasszeilen)
{
    hochladen();
    geraet.modell().setQuittung('P', DeviceSim::Quittung::Stille);

    w->Command4->click();

    ASSERT_EQ(buchstaben(), QStringLiteral("P"));
    EXPECT_EQ(w->Label7->text(), zeile(w->Meldung(10), empfangen().first())
                                     + zeile(w->Meldung(11) + " Fail", " ")
                                     + zeile(w->Meldung(24) + ": Fail", QByteArray())
                                     + zeile(w->Meldung(24) + ": Fail", QByteArray())
                                     + zeile(w->Meldung(12) + ": Fail", " "));
    EXPECT_EQ(scripted().texts(), meldungen({19}));
    EXPECT_TRUE(w->Command4->isEnabled());
}

// A later record without acknowledgement: the records up to it went out,
// the rest leave their lines, and the download ends with message 19.
struct Ohnequittung {
    char letter;
    const char* gesendet;
};
void PrintTo(const Ohnequittung& f, std::ostream* os) { *os << f.letter; }

class DownloadOhneQuittung : public DownloadUzi1, public ::testing::WithParamInterface<Ohnequittung> {};

TEST_P(DownloadOhneQuittung, MeldetNeunzehn)
{
    hochladen();
    geraet.modell().setQuittung(GetParam().letter, DeviceSim::Quittung::Stille);

    w->Command4->click();

    EXPECT_EQ(buchstaben(), QString::fromLatin1(GetParam().gesendet));
    EXPECT_EQ(scripted().texts(), meldungen({19}));
    EXPECT_FALSE(w->Label7->text().endsWith(w->Meldung(18)));
}

INSTANTIATE_TEST_SUITE_P(Uzi1, DownloadOhneQuittung,
                         ::testing::Values(Ohnequittung{'W', "PW"}, Ohnequittung{'Z', "PWTZ"},
                                           Ohnequittung{'S', "PWTZS"}),
                         [](const auto& info) { return std::string(1, info.param.letter); });

TEST_F(DownloadUzi1, WerkszustandDannWTZS)
{
    hochladen();
    w->Check2->setChecked(true);

    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    ASSERT_EQ(buchstaben(), QStringLiteral("PWTZS"));
    EXPECT_EQ(von('P').first(), QByteArray::fromHex("025000ffffffffffffffff03"));
    for (char c : {'W', 'T', 'Z', 'S'})
        EXPECT_EQ(von(c).first(), satz(c, SimUzi1::standardDaten(c))) << c;
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(DownloadUzi1, DateikurveMit41Punkten)
{
    hochladen();
    dateikurve(41);
    w->Check5->setChecked(true);

    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    ASSERT_EQ(buchstaben(), QStringLiteral("PWTZS") + QString(41, 'K'));
    const QList<QByteArray> k = von('K');
    for (int n = 1; n <= 41; ++n)
        EXPECT_EQ(k[n - 1], Familie::punktrahmen('K', n, (5 * n + 3) & 0xFF)) << n;
    EXPECT_EQ(w->IstAnzahl, 41);
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(DownloadUzi1, PunktOhneQuittungHaeltBeiDenQuittierten)
{
    hochladen();
    dateikurve(41);
    w->Check5->setChecked(true);
    // Point 18 is answered with NAK instead of ACK.
    geraet.sim().setAntwort(Familie::punktrahmen('K', 18, 5 * 18 + 3), DeviceSim::Antwort(QByteArray(1, '\x15')));

    w->Command4->click();

    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZS") + QString(18, 'K'));
    EXPECT_EQ(scripted().texts(), meldungen({19}));
    EXPECT_EQ(w->IstAnzahl, 17);
    EXPECT_EQ(w->IstKennlinie[17], 5 * 17 + 3);
}

// The curve box ticked without a usable file curve: the message, the records
// go out all the same, no point does.
struct Kurvenfall {
    const char* name;
    int punkte; // 0: no file read
    int meldung;
};
void PrintTo(const Kurvenfall& f, std::ostream* os) { *os << f.name; }

class DownloadOhneKurve : public DownloadUzi1, public ::testing::WithParamInterface<Kurvenfall> {};

TEST_P(DownloadOhneKurve, MeldetUndSendetNurDieSaetze)
{
    hochladen();
    if (GetParam().punkte > 0)
        dateikurve(GetParam().punkte);
    w->Check5->setEnabled(true);
    w->Check5->setChecked(true);

    w->Command4->click();

    EXPECT_EQ(scripted().texts(), meldungen({GetParam().meldung}));
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZS"));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

INSTANTIATE_TEST_SUITE_P(Uzi1, DownloadOhneKurve,
                         ::testing::Values(Kurvenfall{"Keine_Datei", 0, 16}, Kurvenfall{"Nur_39_Punkte_gelten_als_nicht_geladen", 39, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Refused before anything is sent ----------------------------------------------

using Verweigert = Downloadverweigerung<Dadaruzarov_Uzi1>;

class DownloadVerweigert : public DownloadUzi1, public ::testing::WithParamInterface<Verweigert> {};

TEST_P(DownloadVerweigert, NichtsGesendetFeldGenannt)
{
    downloadVerweigert(GetParam());
}

const Verweigert verweigert[] = {
    {"Text14_300", [](Dadaruzarov_Uzi1* w) { return w->Text14; }, "300", "WaffeStotterPulse"},
    {"Text15_negativ", [](Dadaruzarov_Uzi1* w) { return w->Text15; }, "-1", "WaffeStotterPulsdauer"},
    {"Text14_keine_Zahl", [](Dadaruzarov_Uzi1* w) { return w->Text14; }, "abc", "WaffeStotterPulse"},
    {"Text18_0_100_5", [](Dadaruzarov_Uzi1* w) { return w->Text18(0); }, "100.5", "Leistungslimit"},
    {"Text13_1_100_5", [](Dadaruzarov_Uzi1* w) { return w->Text13(1); }, "100.5", "SoftstartLeistung"},
    {"Text12_255_5", [](Dadaruzarov_Uzi1* w) { return w->Text12; }, "255.5", "BremsVerzoegerung"},
};

INSTANTIATE_TEST_SUITE_P(Uzi1, DownloadVerweigert, ::testing::ValuesIn(verweigert),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
