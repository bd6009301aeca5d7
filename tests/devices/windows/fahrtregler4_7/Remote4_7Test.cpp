// The remote page of the 4_7 window: sliders, direction buttons and percent
// boxes kept in step, the enabled state by operation mode, and the record
// "R" sent to the simulated controller with its acknowledgement.
#include "AmGeraet4_7.h"
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "devices/chassis/StatusWindow.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_7/Sim4_7.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Unlike hex in the records test, this takes unspaced strings. The frames in the send cases are
// written as adjacent literals with no blanks.
QByteArray hexRemote(const char* h)
{
    return QByteArray::fromHex(h);
}

// Fixture for the remote page. SetUp calls Command7_Click(2) and clears the scripted dialogs, so
// each test starts with no recorded message.
class Remote4_7 : public AmGeraet4_7 {
protected:
    void SetUp() override
    {
        AmGeraet4_7::SetUp();
        w->Command7_Click(2);
        scripted().clear();
    }

    // Maps channel 0 to 3 to its three radio buttons. The cases use button 0 as left, 1 as neutral
    // and 2 as right.
    plat::ControlArray<QRadioButton>& knoepfe(int k)
    {
        plat::ControlArray<QRadioButton>* a[] = {&w->Option7, &w->Option8, &w->Option9, &w->Option12};
        return *a[k];
    }
    // The percent box of each channel. Channel 4's box, Text19, reacts to every key, while the
    // boxes of channels 1 to 3 react only when they lose focus.
    QLineEdit* box(int k)
    {
        QLineEdit* b[] = {w->Text2, w->Text5, w->Text11, w->Text19};
        return b[k];
    }
    // Reads the window's stored slider values, so the tests check the variable the record is built
    // from and not only the widget.
    short wert(int k) const
    {
        const short v[] = {w->RemoteWert1, w->RemoteWert2, w->RemoteWert3, w->RemoteWert4};
        return v[k];
    }
    short richtung(int k) const
    {
        const short r[] = {w->RemoteRichtung1, w->RemoteRichtung2, w->RemoteRichtung3, w->RemoteRichtung4};
        return r[k];
    }
    // Returns the index of the checked button, or -1 if none of the three is checked.
    int gewaehlt(int k)
    {
        for (int i = 0; i < 3; ++i)
            if (knoepfe(k)(i)->isChecked())
                return i;
        return -1;
    }

};

// ---- Coupling of slider, buttons and percent box -------------------------------

enum class Aktion { Regler, Knopf, Tippen };

struct Kopplung {
    const char* name;
    int kanal;   // 0..3
    int start;   // slider position before the action
    Aktion aktion;
    int ziel;    // Regler: new slider value; Knopf: button index
    const char* text; // Tippen: what is typed (empty: the box is cleared)
    int regler;  // expected slider (and channel value)
    int knopf;   // expected selected button
    const char* prozent;
    int zone;    // expected direction variable
};

class RemoteKopplung : public Remote4_7, public ::testing::WithParamInterface<Kopplung> {};

TEST_P(RemoteKopplung, HaeltReglerKnoepfeUndProzentInEinklang)
{
    const Kopplung& f = GetParam();
    // The window is shown and made active so that setFocus really moves the focus. Focus leaving
    // the box is what applies the typed text.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // In local operation the channel controls are disabled, so every case switches to remote
    // operation first.
    w->Option6(1)->click(); // remote operation
    ASSERT_TRUE(w->RemoteBetrieb);
    QScrollBar* s = w->HScroll1(f.kanal);
    // The start position matters. From 95, moving to 94 stays at 94, but arriving at 94 from 100
    // ends on 95.
    s->setValue(f.start);

    switch (f.aktion) {
    case Aktion::Regler:
        s->setValue(f.ziel);
        break;
    case Aktion::Knopf:
        knoepfe(f.kanal)(f.ziel)->click();
        break;
    case Aktion::Tippen: {
        QLineEdit* b = box(f.kanal);
        b->setFocus();
        // Selecting all makes the typed keys replace the whole text. Backspace on the selection
        // gives the empty case.
        b->selectAll();
        if (*f.text)
            QTest::keyClicks(b, QString::fromLatin1(f.text));
        else
            QTest::keyClick(b, Qt::Key_Backspace);
        if (f.kanal < 3) {
            // Nothing happens while the box of channels 1 to 3 is being
            // typed in ...
            EXPECT_EQ(s->value(), f.start);
            EXPECT_EQ(b->text(), QString::fromLatin1(f.text));
        }
        // ... only when it is left; channel 4's box has taken every key.
        w->Combo6->setFocus();
        break;
    }
    }

    // Slider, stored value, checked button, box text and direction variable must all agree after
    // any of the three actions.
    EXPECT_EQ(s->value(), f.regler);
    EXPECT_EQ(wert(f.kanal), f.regler);
    EXPECT_EQ(gewaehlt(f.kanal), f.knopf);
    EXPECT_EQ(box(f.kanal)->text(), QString::fromLatin1(f.prozent));
    EXPECT_EQ(richtung(f.kanal), f.zone);
}

// Example: a slider at 97 checks the right button, shows "3" and sets direction 1. Typing 50 from
// neutral goes to 113, and typing it from the left side goes to 77, the mirror of 113 around 95.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RemoteKopplung,
    ::testing::Values(
        Kopplung{"Regler97", 0, 95, Aktion::Regler, 97, "", 97, 2, "3", 1},
        Kopplung{"Regler129", 1, 95, Aktion::Regler, 129, "", 129, 2, "99", 1},
        Kopplung{"Regler61", 2, 95, Aktion::Regler, 61, "", 61, 0, "99", 2},
        Kopplung{"Regler96BleibtNeutral", 3, 95, Aktion::Regler, 96, "", 96, 1, "0", 0},
        Kopplung{"Regler94Neutral", 0, 95, Aktion::Regler, 94, "", 94, 1, "0", 0},
        // Coming from the right, the neutral button puts the slider on 95.
        Kopplung{"Regler94VonRechts", 3, 100, Aktion::Regler, 94, "", 95, 1, "0", 0},
        Kopplung{"LinksSpiegelt", 0, 100, Aktion::Knopf, 0, "", 90, 0, "12", 2},
        Kopplung{"NeutralMittig", 1, 100, Aktion::Knopf, 1, "", 95, 1, "0", 0},
        Kopplung{"RechtsAusNeutral", 2, 95, Aktion::Knopf, 2, "", 97, 2, "3", 1},
        Kopplung{"LinksAusNeutral", 3, 95, Aktion::Knopf, 0, "", 93, 0, "3", 2},
        Kopplung{"RechtsSpiegelt", 0, 90, Aktion::Knopf, 2, "", 100, 2, "12", 1},
        Kopplung{"Tippen50Neutral", 0, 95, Aktion::Tippen, 0, "50", 113, 2, "51", 1},
        Kopplung{"Tippen50Links", 1, 90, Aktion::Tippen, 0, "50", 77, 0, "51", 2},
        Kopplung{"Tippen150Rechts", 2, 95, Aktion::Tippen, 0, "150", 129, 2, "99", 1},
        Kopplung{"Tippen150Links", 2, 80, Aktion::Tippen, 0, "150", 61, 0, "99", 2},
        // 7.5 / 3 = 2.5 rounds to the even 2.
        Kopplung{"Tippen7HalbeZurGeraden", 2, 95, Aktion::Tippen, 0, "7", 98, 2, "6", 1},
        Kopplung{"Tippen1Neutral", 0, 100, Aktion::Tippen, 0, "1", 95, 1, "0", 0},
        Kopplung{"LeerNeutral", 1, 100, Aktion::Tippen, 0, "", 95, 1, "0", 0},
        Kopplung{"NegativNeutral", 2, 100, Aktion::Tippen, 0, "-5", 95, 1, "0", 0},
        Kopplung{"KeineZahlNeutral", 2, 100, Aktion::Tippen, 0, "abc", 95, 1, "0", 0},
        Kopplung{"Kanal4KeineZahlNeutral", 3, 100, Aktion::Tippen, 0, "abc", 95, 1, "0", 0},
        // The slider already stands there: the typed text stays.
        Kopplung{"ReglerStehtSchon", 0, 113, Aktion::Tippen, 0, "50", 113, 2, "50", 1},
        // Channel 4 reacts to every key: "1" gives "0" back at once, the
        // "5" typed after it makes "05", 5 % on the right: 98, shown as 6.
        Kopplung{"Kanal4Tippen15", 3, 95, Aktion::Tippen, 0, "15", 98, 2, "6", 1},
        Kopplung{"Kanal4Tippen5", 3, 95, Aktion::Tippen, 0, "5", 98, 2, "6", 1},
        Kopplung{"Kanal4Leer", 3, 100, Aktion::Tippen, 0, "", 95, 1, "0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Remote4_7, LokalbetriebGrautDieKanaeleAus)
{
    // These are all controls of the four channels, and their enabled state must follow the
    // operation mode.
    QList<QWidget*> kanalsteuerung = {w->Text2, w->Text5, w->Text11, w->Text19, w->Label33, w->Label34, w->Combo6};
    for (int k = 0; k < 4; ++k) {
        kanalsteuerung << w->Frame10(k) << w->HScroll1(k);
        for (int i = 0; i < 3; ++i)
            kanalsteuerung << knoepfe(k)(i);
    }
    auto alle = [&](bool an) {
        for (QWidget* c : kanalsteuerung)
            if (c->isEnabled() != an)
                return false;
        return true;
    };
    // The test connects first, so Command9 is enabled and can be checked to stay enabled in both
    // modes.
    w->Command2->click(); // connect: Command9 on
    ASSERT_TRUE(w->PortOffen);

    EXPECT_TRUE(alle(false)); // after loading: local operation
    w->Option6(1)->click();
    EXPECT_TRUE(alle(true));
    EXPECT_TRUE(w->Command9->isEnabled());
    // A value set in remote operation must survive the switch back to local operation.
    w->HScroll1(2)->setValue(110);
    w->Option6(0)->click();
    EXPECT_FALSE(w->RemoteBetrieb);
    EXPECT_TRUE(alle(false));
    EXPECT_TRUE(w->Command9->isEnabled());
    EXPECT_TRUE(w->Option6(0)->isEnabled() && w->Option6(1)->isEnabled());
    EXPECT_EQ(w->RemoteWert3, 110); // the values are kept
}

// ---- The record "R" -----------------------------------------------------------

struct Sendefall {
    const char* name;
    bool remote;
    const char* gueltigkeit; // Combo6's text
    // Slider positions for channels 1 to 4, set before the mode and Combo6's text.
    int regler[4];
    const char* rahmen;
};

class RemoteSenden : public Remote4_7, public ::testing::WithParamInterface<Sendefall> {
protected:
    void SetUp() override
    {
        Remote4_7::SetUp();
        // Each send case connects and empties the simulator's log, so only the R frame is counted.
        w->Command2->click();
        ASSERT_TRUE(w->PortOffen);
        geraet.sim().leereLog();
    }
};

TEST_P(RemoteSenden, SendetDenSatzUndProtokolliertIhn)
{
    const Sendefall& f = GetParam();
    w->Option6(1)->click();
    for (int k = 0; k < 4; ++k)
        w->HScroll1(k)->setValue(f.regler[k]);
    plat::setComboText(w->Combo6, QString::fromLatin1(f.gueltigkeit));
    // The receiver-mode case sets the sliders in remote operation and then switches back to local
    // operation before sending.
    if (!f.remote)
        w->Option6(0)->click();

    w->Command9->click();

    ASSERT_TRUE(geraet.sim().warteAufFrames(1));
    ASSERT_EQ(geraet.sim().frames().size(), 1);
    // Exactly one frame must arrive, and it must match the expected bytes exactly.
    EXPECT_EQ(geraet.sim().frames().at(0).bytes, hexRemote(f.rahmen));
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // Label7 must show Meldung(0), the label text as split by StatusWindow::teileBeschriftung, and
    // the sent bytes in hex.
    EXPECT_EQ(w->Label7->text(), QStringLiteral(" ") + w->Meldung(0)
                                     + StatusWindow::teileBeschriftung(QStringLiteral("Remote-Kommando: "))
                                     + QStringLiteral("   ") + StatusWindow::hexBytes(hexRemote(f.rahmen)));
}

// " 5" and "10" change the first data byte from the value that " 2" gives. "7", and "5" without
// its leading blank, give the same byte as " 2".
INSTANTIATE_TEST_SUITE_P(
    Faelle, RemoteSenden,
    ::testing::Values(
        // Receiver mode: fixed, whatever the sliders show.
        Sendefall{"Empfaengermodus", false, " 5", {97, 61, 129, 100}, "0252" "00005f5f5fffffffff" "03"},
        Sendefall{"Zwei", true, " 2", {97, 61, 129, 95}, "0252" "0f613d815fffffffff" "03"},
        Sendefall{"Fuenf", true, " 5", {95, 95, 95, 95}, "0252" "2d5f5f5f5fffffffff" "03"},
        Sendefall{"Zehn", true, "10", {94, 96, 100, 90}, "0252" "4b5e60645affffffff" "03"},
        Sendefall{"AndererText", true, "7", {95, 95, 95, 95}, "0252" "0f5f5f5f5fffffffff" "03"},
        Sendefall{"OhneBlank", true, "5", {95, 95, 95, 95}, "0252" "0f5f5f5f5fffffffff" "03"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the acknowledgement as the very first character the device has not
// taken the command (each case waits out the second).
TEST_F(Remote4_7, FehlendeQuittungZeigtMeldung23)
{
    w->Command2->click();
    ASSERT_TRUE(w->PortOffen);
    // Each acknowledgement kind is tried in turn on the same connection. The texts are cleared
    // every round, so each round must show exactly message 23.
    for (DeviceSim::Quittung q : {DeviceSim::Quittung::Stille, DeviceSim::Quittung::AckNachRauschen}) {
        geraet.setRemoteQuittung(q);
        scripted().clear();
        QElapsedTimer t;
        t.start();
        w->Command9->click();
        // The click returns only after the wait for the acknowledgement has run out, at least 1000
        // ms.
        EXPECT_GE(t.elapsed(), 1000);
        EXPECT_EQ(scripted().texts(), QStringList{w->Meldung(23)});
        // The message text is also pinned, so a change in the message table shows here.
        EXPECT_EQ(scripted().texts().value(0), QStringLiteral("Fahrtregler hat das Kommando nicht quittiert!"));
    }
}

TEST_F(Remote4_7, ZweiterDruckWaehrendDesWartensSendetNichts)
{
    w->Command2->click();
    ASSERT_TRUE(w->PortOffen);
    geraet.sim().leereLog();
    // A 200 ms latency keeps the first send waiting when the timer fires its click at 60 ms.
    geraet.sim().setLatenzMs(200);
    QTimer::singleShot(60, w, [this] { w->Command9->click(); });

    // The timer's second click falls inside this click's wait. It must neither send a frame nor
    // raise a message.
    w->Command9->click();

    // Another 100 ms passes, so a second frame, had one been sent, would already be logged.
    plat::waitMs(100);
    EXPECT_EQ(geraet.sim().frames().size(), 1);
    EXPECT_TRUE(scripted().texts().isEmpty());
}

} // namespace
