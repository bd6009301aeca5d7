// The live status and the remote record of the beetleweight window end to
// end against the simulated controller.
#include "AmGeraetBeetle1.h"
#include "support/Remotefall.h"

#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

class StatusBeetle1 : public AmGeraetBeetle1 {
protected:
    // Collects 13 texts in display order: 8 receivers, 3 motors, then the battery value and its
    // unit label.
    QStringList werte() const
    {
        QStringList l;
        for (int i = 0; i < 8; ++i)
            l << w->Label20(i)->text();
        for (int i = 0; i < 3; ++i)
            l << w->Label36(i)->text();
        return l << w->Label26->text() << w->Label27->text();
    }
};

TEST_F(StatusBeetle1, ZeigtEmpfaengerMotorenUndAkku)
{
    const QString volt = plat::formatNumber(11.0, 1);
    // Runs without and then with Check2. With Check2 checked, the battery reading is wrapped in
    // parentheses across the two labels. The battery count 100 x 0.11 gives the shown 11.0 V.
    for (const bool werkszustand : {false, true}) {
        w->Check2->setChecked(werkszustand);
        w->Command10->click();

        // 128 is +100 %, 60 is -100 %; motor 1 full backwards, motor 3 at 128 / 2.55.
        const QStringList erwartet = {"100", "0",    "-100", "6",    "12",
                                      "18",  "24",   "29",   "-100", "0",
                                      "50",  werkszustand ? "(" + volt : volt,
                                      werkszustand ? "V)" : "V"};
        EXPECT_EQ(werte(), erwartet) << werkszustand;
        EXPECT_EQ(w->Akkurohwert, 100);
        // The last frame the device received is the status query "?R" with FF.
        EXPECT_EQ(empfangen().last(), hex("02 3F 52 FF 03"));
        EXPECT_EQ(w->Label7->text(),
                  eintrag(true, QString::fromUtf8("Eingangskanäle/Motoren"),
                          Familie::statusantwort(SimBeetle1::standardStatus())));
        EXPECT_TRUE(w->Command10->isEnabled());
    }
    EXPECT_TRUE(scripted().texts().isEmpty());
}

// A framed reply one byte short, or with another letter, is logged and not
// shown; the query ends after its second with the first three values empty.
TEST_F(StatusBeetle1, FalscheAntwortWirdNurProtokolliert)
{
    // A first good query fills the labels. Its texts are the reference for what a bad reply must
    // keep.
    w->Command10->click();
    const QStringList vorher = werte();
    const QByteArray kurz = hex("02 52") + QByteArray(24, '\x5e') + hex("03");
    const QByteArray fremd = hex("02 53") + SimBeetle1::standardStatus() + hex("03");
    // A correct status frame is 28 bytes (STX, R, 25 status bytes, ETX), so this one is one byte
    // short.
    ASSERT_EQ(kurz.size(), 27);

    for (const QByteArray& antwort : {kurz, fremd}) {
        geraet.modell().setAntwort('R', DeviceSim::Antwort(antwort));
        w->Command10->click();

        QStringList erwartet = vorher;
        // Receivers 1 to 3 and the three motors are cleared, and the remaining labels keep their
        // earlier text.
        for (int i : {0, 1, 2, 8, 9, 10})
            erwartet[i].clear();
        EXPECT_EQ(werte(), erwartet);
        EXPECT_EQ(w->Label7->text(), eintrag(true, QString::fromUtf8("Eingangskanäle/Motoren"), antwort));
    }
    EXPECT_TRUE(scripted().texts().isEmpty());
}

TEST_F(StatusBeetle1, GeschlossenerPortFragtNicht)
{
    // Closing the port and enabling the button is needed so that the click reaches the handler.
    w->MSComm1->setPortOpen(false);
    w->Command10->setEnabled(true);

    w->Command10->click();

    EXPECT_TRUE(empfangen().isEmpty());
    // The label keeps its initial "0", since no reply was shown.
    EXPECT_EQ(w->Label20(0)->text(), "0");
}

// ---- Remote record ------------------------------------------------------------------

using fernsteuerung::Remotefall;

class RemoteBeetle1 : public AmGeraetBeetle1, public ::testing::WithParamInterface<Remotefall> {};

TEST_P(RemoteBeetle1, SendetDenSatzUndProtokolliertIhn)
{
    const Remotefall& f = GetParam();
    fernsteuerung::sende(w, f);

    // Exactly one frame is sent per remote command, and it is logged as it went out.
    EXPECT_EQ(empfangen(), QList<QByteArray>{hex(f.erwartet)});
    EXPECT_EQ(w->Label7->text(), eintrag(true, "Remote-Kommando: ", hex(f.erwartet)));
    EXPECT_TRUE(scripted().texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    FahrtreglerBeetle1, RemoteBeetle1,
    ::testing::Values(
        Remotefall{"Lokal", false, "10", {129, 95, 61}, "02 52 00 00 5F 5F 5F FF FF FF FF 03"},
        Remotefall{"Remote10Sekunden", true, "10", {129, 95, 61}, "02 52 4B 81 5F 3D FF FF FF FF FF 03"},
        Remotefall{"Remote5Sekunden", true, " 5", {110, 80, 97}, "02 52 2D 6E 50 61 FF FF FF FF FF 03"},
        Remotefall{"RemoteUnbekannteZeit", true, "7", {95, 95, 95}, "02 52 0F 5F 5F 5F FF FF FF FF FF 03"}),
    [](const ::testing::TestParamInfo<Remotefall>& i) { return std::string(i.param.name); });

TEST_F(AmGeraetBeetle1, UnquittierterRemotesatzWirdGemeldet)
{
    // The device receives the remote record but never acknowledges it.
    geraet.sim().setQuittung('R', DeviceSim::Quittung::Stille);

    w->Command9->click();

    EXPECT_EQ(empfangen().size(), 1);
    // The missing acknowledgement raises message 23, and the sent record is still logged.
    EXPECT_EQ(scripted().texts(), meldungen({23}));
    EXPECT_EQ(w->Label7->text(), eintrag(true, "Remote-Kommando: ", hex("02 52 00 00 5F 5F 5F FF FF FF FF 03")));
}

} // namespace

namespace {

TEST_F(AmGeraetBeetle1, RemotesatzBeiGeschlossenemPortSendetNichts)
{
    w->MSComm1->setPortOpen(false);

    w->Command9->click();
    w->Command9->click();

    EXPECT_TRUE(empfangen().isEmpty());
    // Each click on a closed port raises message 23 again and sends nothing.
    EXPECT_EQ(scripted().texts(), meldungen({23, 23}));
}

} // namespace
