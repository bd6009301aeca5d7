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

using Statusfall = Statusantwort<SimUzi1>;

// A parameterised fixture where each Statusfall names a fault for the simulated device and the
// texts the window should show afterwards. SetUp runs verbindenLeer after the base setup, so each
// case starts connected.
class StatusUzi1 : public AmGeraetUzi1, public ::testing::WithParamInterface<Statusfall> {
protected:
    void SetUp() override
    {
        AmGeraetUzi1::SetUp();
        verbindenLeer();
    }
};

TEST_P(StatusUzi1, ZeigtNurDieGueltigeAntwort)
{
    statusZeigt(GetParam());
}

// Each case gives a name, the fault put on the R query, the factory-state flag, then the expected
// receiver, output, battery and unit texts. In the first three the reply is taken; a reply in
// pieces is taken too. In the factory state the battery value and unit are bracketed. In the last
// three the fields stay empty and the battery text reads "alt".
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

// Test names come from each case's name field, so every name must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Uzi1, StatusUzi1, ::testing::ValuesIn(statusfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmGeraetUzi1, StatusantwortImStatusfenster)
{
    verbindenLeer();
    // Command10 sends the status query. The label must then hold one line: the channel caption
    // followed by the standard status reply as Familie::statusantwort formats it.
    w->Command10->click();
    EXPECT_EQ(w->Label7->text(), zeile(QString::fromUtf8("Eingangskanäle/Motoren"),
                                       Familie::statusantwort(SimUzi1::standardStatus())));
}

// ---- Remote record -----------------------------------------------------------------

using Remotefall = Remotesatz<2>;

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
    // Option6(1) selects remote and Option6(0) selects local, and this happens before the record
    // is sent.
    plat::setOption(w->Option6(f.remote ? 1 : 0), true);
    remoteSendet(f);
}

// Each case gives a name, the remote flag, the expected seconds text, two channel values and the
// hex frame expected on the wire. The local case is expected to send the same frame whatever
// values it is given.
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
    // The device gives no acknowledgement after R. The window must send only R and then report
    // message 23.
    geraet.modell().setQuittung('R', DeviceSim::Quittung::Stille);

    w->Command9->click();

    EXPECT_EQ(buchstaben(), QStringLiteral("R"));
    EXPECT_EQ(scripted().texts(), meldungen({23}));
}

} // namespace
