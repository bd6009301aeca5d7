// The live status query and the remote record of the power switch window
// against the simulated device.
#include "AmGeraetUzi1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>

namespace {

// ---- Live status ---------------------------------------------------------------

struct Statusfall {
    const char* name;
    std::function<void(SimUzi1&)> antwort;
    bool werkszustand;
    const char* empfaenger; // Label20(0..3), joined by "|"; empty: nothing shown
    const char* ausgaenge;  // Label45(0..2)
    const char* volt;       // Label26, "." as decimal point
    const char* einheit;    // Label27
};
void PrintTo(const Statusfall& f, std::ostream* os) { *os << f.name; }

class StatusUzi1 : public AmGeraetUzi1, public ::testing::WithParamInterface<Statusfall> {
protected:
    void SetUp() override
    {
        AmGeraetUzi1::SetUp();
        verbindenLeer();
    }
    static QString reihe(const plat::ControlArray<QLabel>& labels)
    {
        QStringList l;
        for (const auto& [i, label] : labels.items())
            l << label->text();
        return l.join('|');
    }
};

TEST_P(StatusUzi1, ZeigtNurDieGueltigeAntwort)
{
    const Statusfall& f = GetParam();
    f.antwort(geraet);
    w->Check2->setChecked(f.werkszustand);
    w->Label26->setText(QStringLiteral("alt"));

    w->Command10->click();

    EXPECT_EQ(empfangen(), QList<QByteArray>{QByteArray::fromHex("023f52ff03")});
    EXPECT_EQ(reihe(w->Label20), QString::fromLatin1(f.empfaenger));
    EXPECT_EQ(reihe(w->Label45), QString::fromLatin1(f.ausgaenge));
    EXPECT_EQ(w->Label26->text(), QString::fromLatin1(f.volt).replace('.', QLocale().decimalPoint()));
    EXPECT_EQ(w->Label27->text(), QString::fromLatin1(f.einheit));
    EXPECT_TRUE(w->Command10->isEnabled());
    EXPECT_TRUE(scripted().texts().isEmpty());
}

const Statusfall statusfaelle[] = {
    {"Sechzehn_Bytes_Akku_100", [](SimUzi1&) {}, false, "0|100|3|6", "50|0|100", "12.9", "V"},
    {"Werkszustand_klammert", [](SimUzi1&) {}, true, "0|100|3|6", "50|0|100", "(12.9", "V)"},
    {"In_Stuecken", [](SimUzi1& g) { g.modell().setFehler('R', Geraetemodell::inStuecken({1, 7}, 120)); }, false,
     "0|100|3|6", "50|0|100", "12.9", "V"},
    // Each of these waits out its second and shows nothing.
    {"Fremder_Buchstabe", [](SimUzi1& g) { g.modell().setFehler('R', Geraetemodell::falscherBuchstabe('S')); },
     false, "|||", "||", "alt", "V"},
    {"Zehn_Bytes", [](SimUzi1& g) { g.modell().setFehler('R', Geraetemodell::kurz(10)); }, false, "|||", "||",
     "alt", "V"},
    {"Keine_Antwort", [](SimUzi1& g) { g.modell().setFehler('R', Geraetemodell::stille()); }, false, "|||", "||",
     "alt", "V"},
};

INSTANTIATE_TEST_SUITE_P(Uzi1, StatusUzi1, ::testing::ValuesIn(statusfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmGeraetUzi1, StatusantwortImStatusfenster)
{
    verbindenLeer();
    w->Command10->click();
    EXPECT_EQ(w->Label7->text(), zeile(QString::fromUtf8("Eingangskanäle/Motoren"),
                                       Familie::statusantwort(SimUzi1::standardStatus())));
}

// ---- Remote record -----------------------------------------------------------------

struct Remotefall {
    const char* name;
    bool remote;
    const char* gueltigkeit;
    int werte[2];
    const char* erwartet;
};
void PrintTo(const Remotefall& f, std::ostream* os) { *os << f.name; }

class RemoteUzi1 : public AmGeraetUzi1, public ::testing::WithParamInterface<Remotefall> {
protected:
    void SetUp() override
    {
        AmGeraetUzi1::SetUp();
        verbindenLeer();
    }
};

TEST_P(RemoteUzi1, SendetDenSatzUndWartetAufDieQuittung)
{
    const Remotefall& f = GetParam();
    plat::setOption(w->Option6(f.remote ? 1 : 0), true);
    plat::setComboText(w->Combo6, QString::fromLatin1(f.gueltigkeit));
    for (int k = 0; k < 2; ++k)
        w->HScroll1(k)->setValue(f.werte[k]);

    w->Command9->click();

    const QByteArray satz = QByteArray::fromHex(f.erwartet);
    EXPECT_EQ(empfangen(), QList<QByteArray>{satz});
    EXPECT_EQ(w->Label7->text(), zeile(QStringLiteral("Remote-Kommando: "), satz));
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
}

const Remotefall remotefaelle[] = {
    {"Lokal_immer_gleich", false, "10", {129, 61}, "0252 00005f5f5f ffffffff 03"},
    {"Kanal_129_und_61_10_Sekunden", true, "10", {129, 61}, "0252 4b813d5f5f ffffffff 03"},
    {"Neutral_5_Sekunden", true, " 5", {95, 95}, "0252 2d5f5f5f5f ffffffff 03"},
};

INSTANTIATE_TEST_SUITE_P(Uzi1, RemoteUzi1, ::testing::ValuesIn(remotefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmGeraetUzi1, RemoteOhneQuittungMeldet)
{
    verbindenLeer();
    geraet.modell().setQuittung('R', DeviceSim::Quittung::Stille);

    w->Command9->click();

    EXPECT_EQ(buchstaben(), QStringLiteral("R"));
    EXPECT_EQ(scripted().texts(), meldungen({23}));
}

} // namespace
