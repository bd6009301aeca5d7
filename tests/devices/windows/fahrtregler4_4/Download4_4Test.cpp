// The download of the 4_4 window end to end: what the simulated 4_4
// received byte for byte, the status window and the messages in order.
#include "AmGeraet4_4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// Connects in SetUp; each test then uploads with hochladen() before clicking the download button.
class Download4_4 : public AmGeraet4_4 {
protected:
    void SetUp() override
    {
        AmGeraet4_4::SetUp();
        verbinden();
    }
};

TEST_F(Download4_4, OhneQuittungVierAuslasszeilenUndMeldung)
{
    // The upload must come before the fault, so that only the download meets the missing
    // acknowledgement.
    hochladen();
    geraet.modell().setQuittung('P', DeviceSim::Quittung::Stille);

    w->Command4->click();

    // Only P goes out; the download stops at the first unacknowledged record.
    ASSERT_EQ(buchstaben(), QStringLiteral("P"));
    // The status lists the sent P frame, then one Fail line for each later step; the weapon-times
    // line shows no bytes while the other Fail lines show a single space.
    EXPECT_EQ(w->Label7->text(), zeile(w->Meldung(10), empfangen().first())
                                     + zeile(w->Meldung(11) + " Fail", " ")
                                     + zeile(w->Meldung(24) + ": Fail", QByteArray())
                                     + zeile(w->Meldung(12) + ": Fail", " ")
                                     + zeile(w->Meldung(13) + ": Fail", " "));
    // Exactly one message, number 19, and the download button stays usable.
    EXPECT_EQ(scripted().texts(), meldungen({19}));
    EXPECT_TRUE(w->Command4->isEnabled());
}

TEST_F(Download4_4, RundwegGeraetAnzeigeGeraetIstByteGleich)
{
    // The device reports a stale last positive index; the window computes it
    // anew from the curve (40).
    QByteArray g = Sim4_4::standardDaten('G');
    // Byte 5 of the G record is set to 0x05; the upload takes it over as KreuzIndex 5, which the
    // download later replaces.
    g[5] = 0x05;
    geraet.modell().setSatz('G', g);
    hochladen();
    ASSERT_EQ(w->KreuzIndex, 5);

    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // The wheel tables follow from the device's 40 curve points.
    ASSERT_EQ(buchstaben(), QStringLiteral("PWTSG") + QString(41, 'I') + QString(41, 'A'));
    for (char c : {'P', 'W', 'T', 'S', 'G'})
        EXPECT_EQ(von(c).first(), satz(c, Sim4_4::standardDaten(c))) << c;
    for (int i = 0; i <= 40; ++i) {
        EXPECT_EQ(von('I')[i], Familie::punktrahmen('I', i, w->Innen[size_t(i)])) << i;
        EXPECT_EQ(von('A')[i], Familie::punktrahmen('A', i, w->Aussen[size_t(i)])) << i;
    }
    // The cross-mixer example: 50 % / 30 % / 80 % on the curve 6 x i.
    EXPECT_EQ(w->Innen[0], 66);
    EXPECT_EQ(w->Innen[40], 57);
    EXPECT_EQ(w->Aussen[10], 48);
    // The download replaced the uploaded 5 with 40 computed from the curve.
    EXPECT_EQ(w->KreuzIndex, 40);
    const QString text = w->Label7->text();
    EXPECT_TRUE(text.startsWith(zeile(w->Meldung(10), von('P').first())));
    EXPECT_TRUE(text.endsWith(w->Meldung(18)));
}

TEST_F(Download4_4, Auslieferzustand)
{
    hochladen();
    w->Check2->setChecked(true);

    w->Command4->click();

    // The factory switch changes P only; W goes out exactly as uploaded.
    EXPECT_EQ(von('P').first(), QByteArray::fromHex("025000000000000000000003"));
    EXPECT_EQ(von('W').first(), satz('W', Sim4_4::standardDaten('W')));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(Download4_4, KennlinieOhneDateiMeldetUndGehtWeiter)
{
    hochladen();
    w->Check5->setEnabled(true);
    w->Check5->setChecked(true);

    w->Command4->click();

    // No file curve: neither the curve nor the tables (judged by the file
    // curve's 0 points) go out.
    EXPECT_EQ(scripted().texts(), meldungen({16, 17}));
    // Only the five records go out, yet the label still ends with the success message.
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTSG"));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(Download4_4, DateikurveMit41Punkten)
{
    hochladen();
    // A file curve of 41 points; the values (5n + 3) & 0xFF give 8 for n = 1 and 13 = 0x0D for n =
    // 2.
    dateikurve(41);
    w->Check5->setChecked(true);

    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(buchstaben(),
              QStringLiteral("PWTSG") + QString(41, 'K') + QString(42, 'I') + QString(42, 'A'));
    const QList<QByteArray> k = von('K');
    for (int n = 1; n <= 41; ++n)
        EXPECT_EQ(k[n - 1], Familie::punktrahmen('K', n, (5 * n + 3) & 0xFF)) << n;
    EXPECT_EQ(von('I')[41], Familie::punktrahmen('I', 41, w->Innen[31]));
    EXPECT_EQ(w->IstAnzahl, 41);
    EXPECT_TRUE(w->KennlinieGueltig);
    // The curve's bytes, then the tables' bytes, follow the G entry.
    EXPECT_TRUE(w->Label7->text().contains(zeile(w->Meldung(13), von('G').first()) + "0x01 0x08 0x02 0x0D "));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(Download4_4, DateikurveMit39PunktenWirdNichtGesendet)
{
    hochladen();
    // 39 points is one short of the device's 40, so the curve is refused the same way as a missing
    // file.
    dateikurve(39);
    w->Check5->setChecked(true);

    w->Command4->click();

    EXPECT_EQ(scripted().texts(), meldungen({16, 17}));
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTSG"));
}

TEST_F(Download4_4, VorgabemischerNurSolangeDasGeraetEigeneWerteHat)
{
    hochladen(); // the device holds its own mixer values
    w->Option1(0)->setChecked(true); // tank steering: the device's default mixer

    w->Command4->click();
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTSG"));
    // With tank steering the G record carries the device's default mixer, and the label lists it
    // under message 13.
    EXPECT_EQ(von('G').first(), QByteArray::fromHex("024700ffffffffffffffff03"));
    EXPECT_TRUE(w->Label7->text().contains(zeile(w->Meldung(13), von('G').first())));

    // The default is acknowledged: nothing left to undo.
    geraet.sim().leereLog();
    w->Command4->click();
    // After the default was acknowledged there is nothing left to undo, so G is no longer sent.
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTS"));
    EXPECT_FALSE(w->Label7->text().contains(w->Meldung(13)));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
}

// ---- Refused before anything is sent ----------------------------------------------

using Verweigert = Downloadverweigerung<Fahrtregler4_4>;

class DownloadVerweigert : public Download4_4, public ::testing::WithParamInterface<Verweigert> {};

TEST_P(DownloadVerweigert, NichtsGesendetFeldGenannt)
{
    downloadVerweigert(GetParam());
}

// Each case: the test name, a getter for the box, the text typed into it and the field the message
// must name; the cases cover a value out of range, no number, negatives and a fraction.
const Verweigert verweigert[] = {
    {"Text14_300", [](Fahrtregler4_4* w) { return w->Text14; }, "300", "WaffeStotterPulse"},
    {"Text3_keine_Zahl", [](Fahrtregler4_4* w) { return w->Text3; }, "abc", "StotterPulse"},
    {"Text15_negativ", [](Fahrtregler4_4* w) { return w->Text15; }, "-1", "WaffeStotterPulsdauer"},
    {"Text13_negativ", [](Fahrtregler4_4* w) { return w->Text13; }, "-4", "SoftstartZeit"},
    {"Text18_100_5", [](Fahrtregler4_4* w) { return w->Text18(0); }, "100.5", "Leistungslimit"},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, DownloadVerweigert, ::testing::ValuesIn(verweigert),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
