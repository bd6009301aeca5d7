// The download end to end: what the simulated antweight controller 3 received,
// byte for byte, what the status window logged and which messages came.
#include "AmGeraetAnt3.h"

#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QByteArray rahmen(char letter, const QByteArray& daten)
{
    return QByteArray(1, '\x02') + letter + daten + QByteArray(1, '\x03');
}

class DownloadAnt3 : public AmGeraetAnt3 {
protected:
    explicit DownloadAnt3(const Familie& f = SimAnt3::familie()) : AmGeraetAnt3(f) {}

    void SetUp() override
    {
        AmGeraetAnt3::SetUp();
        hochladen();
    }
};

// The failure table (nothing acknowledged, T lost, curve point 12 lost) runs
// over both windows of this design: tests/devices/windows/fahrtregler_kandor9/DownloadBeideTest.cpp.

TEST_F(DownloadAnt3, EigeneWerteGehenZurueckWieGelesenMitTabellenUndFeature)
{
    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSG") + QString(41, QLatin1Char('I')) + QString(41, QLatin1Char('A')) +
                                QStringLiteral("F"));
    // The records as the device holds them: pass-through bytes, Z's 0xFF,
    // the mixer with its marker.
    for (char c : {'P', 'W', 'T', 'Z', 'S', 'G'})
        EXPECT_EQ(von(c).value(0), rahmen(c, SimAnt3::standardDaten(c))) << c;
    EXPECT_EQ(von('F').value(0), hex("0246010203040506070809" "03"));
    // The wheel tables over the device's 40 points, indices 0 to 40.
    const auto innen = geraet.modell().punkte('I');
    const auto aussen = geraet.modell().punkte('A');
    ASSERT_EQ(innen.size(), 41u);
    ASSERT_EQ(aussen.size(), 41u);
    EXPECT_EQ(innen.begin()->first, 0);
    EXPECT_EQ(innen.rbegin()->first, 40);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_EQ(innen.at(i), w->Innen[size_t(i)]) << i;
        EXPECT_EQ(aussen.at(i), w->Aussen[size_t(i)]) << i;
    }
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(DownloadAnt3, DefaultSetztDenMischerDesGeraetsEinmalZurueck)
{
    w->Check8->setChecked(true);

    w->Command4->click();
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSGF"));
    EXPECT_EQ(von('G').value(0), hex("0247" "00ffffffffffffffff" "03"));
    EXPECT_TRUE(w->Label7->text().contains(zeile(w->Meldung(13), von('G').value(0))));

    // The device now uses its own mixer: nothing more to revert.
    geraet.sim().leereLog();
    w->Command4->click();
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSF"));
    EXPECT_TRUE(scripted().texts().isEmpty());
}

TEST_F(DownloadAnt3, ZuKurzeDateikurveMeldetSichZweimalUndFeatureGehtDoch)
{
    dateikurveSenden(39);

    w->Command4->click();

    EXPECT_EQ(scripted().texts(), meldungen({16, 17}));
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSGF"));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

// Entries that no data byte can carry: nothing is sent, the message names
// the field.
struct Unsendbar {
    const char* name;
    std::function<QLineEdit*(FahrtreglerAnt3&)> box;
    const char* eingabe;
    const char* feld;
};

class DownloadAnt3Unsendbar : public DownloadAnt3, public ::testing::WithParamInterface<Unsendbar> {};

TEST_P(DownloadAnt3Unsendbar, SendetNichtsUndNenntDasFeld)
{
    GetParam().box(*w)->setText(QString::fromLatin1(GetParam().eingabe));

    w->Command4->click();

    EXPECT_TRUE(gesendet().isEmpty());
    ASSERT_EQ(scripted().texts().size(), 1);
    EXPECT_TRUE(scripted().texts().first().contains(QString::fromLatin1(GetParam().feld)))
        << scripted().texts().first().toStdString();
    EXPECT_EQ(w->Label7->text(), w->Meldung(20));
}

INSTANTIATE_TEST_SUITE_P(
    FahrtreglerAnt3, DownloadAnt3Unsendbar,
    ::testing::Values(Unsendbar{"Pulse300", [](FahrtreglerAnt3& w) { return w.Text14; }, "300", "WaffeStotterPulse"},
                      Unsendbar{"Limit100_5", [](FahrtreglerAnt3& w) { return w.Text18(0); }, "100.5",
                                "Leistungslimit"},
                      Unsendbar{"RampeNegativ", [](FahrtreglerAnt3& w) { return w.Text12(1); }, "-3", "Anfahrrampe"},
                      Unsendbar{"KeineZahl", [](FahrtreglerAnt3& w) { return w.Text3; }, "x", "StotterPulse"}),
    [](const ::testing::TestParamInfo<Unsendbar>& i) { return std::string(i.param.name); });

// A plain device: no battery type, the device's own mixer.
class DownloadAnt3Schlicht : public DownloadAnt3 {
protected:
    DownloadAnt3Schlicht() : DownloadAnt3(SimAnt3::schlicht()) {}
};

TEST_F(DownloadAnt3Schlicht, OhneTypUndEigeneWerteSechsSaetzeWieGelesen)
{
    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSF"));
    const Familie f = SimAnt3::schlicht();
    for (char c : {'P', 'W', 'T', 'Z', 'S'})
        EXPECT_EQ(von(c).value(0), rahmen(c, f.saetze.at(c))) << c;
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

} // namespace
