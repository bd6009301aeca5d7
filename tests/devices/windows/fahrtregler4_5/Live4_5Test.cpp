// The 4_5 live status ("?R") and remote record ("R") end to end against the
// simulated controller.
#include "AmGeraet4_5.h"
#include "support/Remotefall.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Adds nothing to the AmGeraet4_5 fixture; it gives the live tests their own suite and serves as
// the base for Remote4_5.
class Live4_5 : public AmGeraet4_5 {};

TEST_F(Live4_5, StatusZeigtEmpfaengerMotorenUndAkku)
{
    // The German locale makes the battery label use a comma, as in "12,9".
    QLocale::setDefault(QLocale(QLocale::German));
    // 94, 94, left motor 1/255, right motor 2/128, 94, battery 100.
    geraet.modell().setStatus(bytes("5E 5E 01 FF 02 80 5E 64"));

    w->Command10->click();

    // Pressing the status button sends exactly one request frame and nothing else.
    EXPECT_EQ(geraet.gesendet(), QList<QByteArray>{bytes("02 3F 52 FF 03")});
    const QString werte[] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-50"), QStringLiteral("100"),
                             QStringLiteral("0")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w->Label20(i)->text(), werte[i]) << i;
    EXPECT_EQ(w->Label26->text(), QStringLiteral("12,9"));
    // Akkuspannung is the battery byte 100 times 0.12854, which is 12.854; the label rounds this
    // to one decimal, giving 12,9.
    EXPECT_FLOAT_EQ(w->Akkuspannung, 100 * 0.12854f);
    EXPECT_TRUE(w->Label7->text().contains(QString::fromUtf8("Eingangskanäle/Motoren")));
    EXPECT_TRUE(w->Command10->isEnabled());
    EXPECT_TRUE(scripted().texts().isEmpty());
}

// Silence, a short reply and a port closed during the wait show no message;
// the four value labels stay empty, the third receiver and the battery keep
// their text.
TEST_F(Live4_5, OhneGueltigeAntwortBleibtEsStill)
{
    // These labels are filled beforehand so the loop can show that a failed reply leaves them
    // alone instead of clearing them.
    w->Label20(4)->setText(QStringLiteral("7"));
    w->Label26->setText(QStringLiteral("9.9"));
    const std::function<void()> faelle[] = {
        [this] { geraet.stumm('R'); },
        [this] { geraet.kurz('R', 10); },
        [this] {
            geraet.stumm('R');
            // Command6 is clicked 150 into the wait for the reply; the last check expects the port
            // to be closed afterwards.
            waehrendDesWartens(150, [this] { w->Command6->click(); });
        },
    };
    // All three cases run in turn on the same window, so the labels must stay empty after an
    // earlier failure as well.
    for (const auto& fall : faelle) {
        fall();
        w->Command10->click();
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(w->Label20(i)->text().isEmpty()) << i;
        EXPECT_EQ(w->Label20(4)->text(), QStringLiteral("7"));
        EXPECT_EQ(w->Label26->text(), QStringLiteral("9.9"));
    }
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_FALSE(w->MSComm1->portOpen());
}

using fernsteuerung::Remotefall;

class Remote4_5 : public Live4_5, public ::testing::WithParamInterface<Remotefall> {};

TEST_P(Remote4_5, SendetDenSatzDerBetriebsart)
{
    const Remotefall& f = GetParam();
    // sende sets the window up from the case and sends the remote record.
    fernsteuerung::sende(w, f);

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // Exactly one R record reaches the device, and it matches the case's expected bytes.
    EXPECT_EQ(geraet.modell().empfangen('R'), QList<QByteArray>{bytes(f.erwartet)});
    EXPECT_TRUE(w->Label7->text().contains(QStringLiteral("Remote-Kommando: ")));
    EXPECT_TRUE(w->Label7->text().contains(QStringLiteral("0x02 0x52")));
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_5, Remote4_5,
    ::testing::Values(Remotefall{"Remote", true, " 5", {113, 61, 95}, "2D 71 3D 5F FF FF FF FF FF"},
                      Remotefall{"RemoteOhneLeerzeichen", true, "5", {97, 95, 129}, "0F 61 5F 81 FF FF FF FF FF"},
                      Remotefall{"Lokal", false, "10", {113, 61, 70}, "00 00 5F 5F 5F FF FF FF FF"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Live4_5, UnquittierterRemotesatzMeldet23)
{
    // The device never acknowledges the R record.
    geraet.setQuittung('R', DeviceSim::Quittung::Stille);

    w->Command9->click();

    // Message 23 is the only one shown, but the record was still sent once and the status text
    // still logs it.
    EXPECT_EQ(scripted().texts(), meldungen({23}));
    EXPECT_EQ(geraet.modell().empfangen('R').size(), 1);
    EXPECT_TRUE(w->Label7->text().contains(QStringLiteral("Remote-Kommando: ")));
}

} // namespace
