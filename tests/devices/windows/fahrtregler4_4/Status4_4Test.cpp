// The live status query, the remote record and the port's connect button of
// the 4_4 window against the simulated device.
#include "AmGeraet4_4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>

namespace {

// ---- Live status ---------------------------------------------------------------

using Statusfall = Statusantwort<Sim4_4>;

// Each status case starts with the port already connected, so only the status query itself is
// exercised.
class Status4_4 : public AmGeraet4_4, public ::testing::WithParamInterface<Statusfall> {
protected:
    void SetUp() override
    {
        AmGeraet4_4::SetUp();
        verbinden();
    }
};

TEST_P(Status4_4, ZeigtDieGueltigeAntwort)
{
    statusZeigt(GetParam());
}

// Returns the standard status with one byte replaced, where nr is the position in the framed
// reply. Because the frame's first two bytes come before the data, nr 3 is data index 0, so nr 15
// lands on index 12, the last of the thirteen data bytes, and nr 4 on index 1.
QByteArray mitByte(int nr, int wert)
{
    QByteArray b = Sim4_4::standardStatus();
    b[nr - 3] = char(wert); // nr counts from the STX
    return b;
}

// Each case gives a name, how the device is set up, a flag that in the Werkszustand case puts the
// voltage in parentheses, and the expected receiver, motor, voltage and unit texts. The four
// failing cases expect empty fields and the text "alt".
const Statusfall statusfaelle[] = {
    {"Standard", [](Sim4_4&) {}, false, "0|100|3|6", "50|0|100", "12.9", "V"},
    {"Werkszustand_klammert", [](Sim4_4&) {}, true, "0|100|3|6", "50|0|100", "(12.9", "V)"},
    {"Rueckwaerts_255", [](Sim4_4& g) {
         // Data index 1 becomes 2, and the next line also sets index 2 to 255; the expectation is
         // that the first motor then reads -100.
         QByteArray b = mitByte(4, 2);
         b[2] = char(255);
         g.modell().setStatus(b);
     },
     false, "0|100|3|6", "-100|0|100", "12.9", "V"},
    {"Akku_0_und_Empfaenger_0", [](Sim4_4& g) {
         // Data index 12 and index 0 are both set to zero, and the first receiver value and the
         // voltage move together in the expected texts.
         QByteArray b = mitByte(15, 0);
         b[0] = 0;
         g.modell().setStatus(b);
     },
     false, "-276|100|3|6", "50|0|100", "0.0", "V"},
    {"Akku_255", [](Sim4_4& g) { g.modell().setStatus(mitByte(15, 255)); }, false, "0|100|3|6", "50|0|100",
     "32.8", "V"},
    {"Rauschen_und_Stuecke",
     [](Sim4_4& g) { g.modell().setFehler('R', Geraetemodell::inStuecken({1, 7}, 120)); },
     false, "0|100|3|6", "50|0|100", "12.9", "V"},
    // Each of these waits out its second and shows nothing.
    {"Fremder_Buchstabe", [](Sim4_4& g) { g.modell().setFehler('R', Geraetemodell::falscherBuchstabe('S')); },
     false, "|||", "||", "alt", "V"},
    {"Zehn_Bytes", [](Sim4_4& g) { g.modell().setFehler('R', Geraetemodell::kurz(10)); }, false, "|||", "||",
     "alt", "V"},
    {"Vierzehn_Bytes_reichen_nicht", [](Sim4_4& g) { g.modell().setFehler('R', Geraetemodell::kurz(14)); }, false,
     "|||", "||", "alt", "V"},
    {"Keine_Antwort", [](Sim4_4& g) { g.modell().setFehler('R', Geraetemodell::stille()); }, false, "|||", "||",
     "alt", "V"},
};

// The case names become the test names, so each case shows up on its own in the test output.
INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, Status4_4, ::testing::ValuesIn(statusfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The label is first filled with "vorher" and the device replies with the letter S. The expected
// text is a single line built from the framed reply, which shows that the window replaces what it
// held with only the last framed answer.
TEST_F(AmGeraet4_4, StatusfensterHaeltNurDieLetzteGerahmteAntwort)
{
    verbinden();
    w->Label7->setText(QStringLiteral("vorher"));
    geraet.modell().setFehler('R', Geraetemodell::falscherBuchstabe('S'));

    w->Command10->click();

    // Index 1 of the framed reply holds the letter, so writing 'S' there rebuilds exactly what the
    // device sent back.
    QByteArray gerahmt = Familie::statusantwort(Sim4_4::standardStatus());
    gerahmt[1] = 'S';
    EXPECT_EQ(w->Label7->text(), zeile(QString::fromUtf8("Eingangskanäle/Motoren"), gerahmt));
}

// ---- Remote record -----------------------------------------------------------------

using Remotefall = Remotesatz<4>;

// Each remote case starts connected, as the status cases do.
class Remote4_4 : public AmGeraet4_4, public ::testing::WithParamInterface<Remotefall> {
protected:
    void SetUp() override
    {
        AmGeraet4_4::SetUp();
        verbinden();
    }
};

TEST_P(Remote4_4, SendetDenSatzUndWartetAufDieQuittung)
{
    const Remotefall& f = GetParam();
    // Option6 index 1 selects remote and index 0 local before the record is sent.
    w->Option6(f.remote ? 1 : 0)->setChecked(true);
    remoteSendet(f);
}

// Each case gives a name, the remote flag, the time text as typed (a leading blank counts), four
// channel values and the expected frame in hex. The local case expects the same bytes whatever its
// channel values.
const Remotefall remotefaelle[] = {
    {"Lokal_immer_gleich", false, "10", {129, 61, 97, 93}, "0252 00005f5f5f ffffffff 03"},
    {"Neutral_5_Sekunden", true, " 5", {95, 95, 95, 95}, "0252 2d5f5f5f5f ffffffff 03"},
    {"Kanalwerte_10_Sekunden", true, "10", {61, 129, 97, 93}, "0252 4b3d81615d ffffffff 03"},
    {"Fuenf_ohne_Blank_sind_2_Sekunden", true, "5", {95, 95, 95, 95}, "0252 0f5f5f5f5f ffffffff 03"},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_4, Remote4_4, ::testing::ValuesIn(remotefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmGeraet4_4, RemoteOhneQuittungMeldet)
{
    verbinden();
    // The device stays silent after R, so the window must give up on its own.
    geraet.modell().setQuittung('R', DeviceSim::Quittung::Stille);

    w->Command9->click();

    // Only R was sent, and the only message is number 23.
    EXPECT_EQ(buchstaben(), QStringLiteral("R"));
    EXPECT_EQ(scripted().texts(), meldungen({23}));
}

// ---- Connect ---------------------------------------------------------------------

TEST_F(AmGeraet4_4, ZweiVerbindenKlicksOeffnenEinmalOhneFehlermeldung)
{
    // Port COM7 is chosen first, so the window opens the simulated port.
    plat::setComboText(w->Combo1, QStringLiteral("COM7"));
    // The second click waits in the queue while the first one opens the port.
    QMetaObject::invokeMethod(w->Command2, "click", Qt::QueuedConnection);
    w->Command2->click();
    QCoreApplication::processEvents();

    // After one successful open, both the window's flag and the serial control report the port
    // open, upload is enabled and connect is disabled.
    EXPECT_TRUE(w->PortOffen);
    EXPECT_TRUE(w->MSComm1->portOpen());
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());
}

} // namespace
