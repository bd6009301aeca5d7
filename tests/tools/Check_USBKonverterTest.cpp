// The converter self test against a loop-back plug on a pseudo-terminal
// (COM7): bridged lines, noise, short replies, silence, a converter pulled out.
#include "tools/Check_USBKonverter.h"
#include "devices/chassis/StatusWindow.h"

#include "tools/LoopbackPlug.h"
#include "platform/Controls.h"
#include "tools/ToolFixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Label text once the nine test bytes are sent; a failed test leaves it with nothing after
// Empfangen.
const QString kGesendet = QStringLiteral("Gesendet: 1 2 3 4 5 6 7 8 9\n\rEmpfangen: ");
// Appended after the received bytes only when the test passes.
const QString kGut = QString::fromUtf8("\n\r- Das Gerät ist funktionsfähig -");
const QString kFehler = QString::fromUtf8("Fehler bei der Datenübertragung. Keine Rückmeldung oder fehlerhafte Zeichen!");

class Check_USBKonverterTest : public ToolFixture {
protected:
    void SetUp() override
    {
        // Port 7 and an ini entry naming it, so the box preselects COM7; the box lists COM1 and
        // COM7.
        prepare(7, "FAHRTREGLER=7\r\n");
        w = plat::Forms::instance<Check_USBKonverter>();
    }
    void TearDown() override
    {
        plat::Forms::unload<Check_USBKonverter>();
        ToolFixture::TearDown();
    }
    void connectPort()
    {
        w->Command2_Click();
        ASSERT_TRUE(w->portOffen());
    }
    // Runs the test; returns how long it took.
    qint64 runTest()
    {
        // Measures how long Command3_Click blocks, which is how the one-second wait is checked.
        QElapsedTimer t;
        t.start();
        w->Command3_Click();
        return t.elapsed();
    }
    QString enabled() const
    {
        // One 1 or 0 per control, in the order of the column names in the connect test.
        QString s;
        for (QWidget* c : {static_cast<QWidget*>(w->Combo1), static_cast<QWidget*>(w->Command2),
                           static_cast<QWidget*>(w->Command7), static_cast<QWidget*>(w->Command3),
                           static_cast<QWidget*>(w->Command6), static_cast<QWidget*>(w->Command1)})
            s += c->isEnabled() ? '1' : '0';
        return s;
    }

    LoopbackPlug plug{pty};
    Check_USBKonverter* w = nullptr;
};

struct ReplyCase {
    const char* name;
    QByteArray noise;
    QByteArray reply; // null: the plain echo
    QString received;
};

TEST_F(Check_USBKonverterTest, FramedReplyWithinTheSecondPasses)
{
    // Noise before STX is skipped and a framed one-letter reply also passes; each run must finish
    // well under half a second.
    const ReplyCase cases[] = {
        {"bridged lines", {}, {}, "1 2 3 4 5 6 7 8 9"},
        {"noise before the STX", QByteArray("\xFF\x55 ", 3), {}, "1 2 3 4 5 6 7 8 9"},
        {"STX, one letter, ETX", {}, QByteArray("\x02" "A" "\x03"), "A"},
    };
    connectPort();
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        scripted().clear();
        plug.noise = c.noise;
        plug.reply = c.reply;
        const qint64 ms = runTest();
        EXPECT_LT(ms, 500);
        EXPECT_EQ(w->Label7->text(), kGesendet + c.received + kGut);
        EXPECT_TRUE(scripted().texts().isEmpty());
    }
    // The port stays open across the three cases, so the plug received the self test telegram once
    // per run.
    EXPECT_EQ(plug.received(), Check_USBKonverter::SelbsttestTelegramm.repeated(3));
    // kGesendet holds one CR-LF pair and kGut begins with one, so three parts mean the label shows
    // only the last run, not all three.
    EXPECT_EQ(w->Label7->text().split(QStringLiteral("\n\r")).size(), 3);
}

TEST_F(Check_USBKonverterTest, SilenceFailsAfterOneSecond)
{
    connectPort();
    plug.silent = true;
    // With no reply the test waits just over a second, reports the error and keeps the port open.
    const qint64 ms = runTest();
    EXPECT_GT(ms, 1000);
    EXPECT_LT(ms, 1600);
    EXPECT_EQ(scripted().texts(), QStringList{kFehler});
    EXPECT_EQ(w->Label7->text(), kGesendet);
    EXPECT_TRUE(w->portOffen());
}

TEST_F(Check_USBKonverterTest, PortLostDuringTheTestIsAFailureNotAPass)
{
    connectPort();
    plug.silent = true;
    // The port closes 100 ms in; the test must end early as a failure rather than wait out the
    // second or pass.
    QTimer::singleShot(100, w, [this] { w->MSComm1->setPortOpen(false); });
    const qint64 ms = runTest();
    EXPECT_LT(ms, 900);
    EXPECT_EQ(scripted().texts(), QStringList{kFehler});
    EXPECT_EQ(w->Label7->text(), kGesendet);
}

TEST_F(Check_USBKonverterTest, ConnectAndDisconnectFollowTheTableAndStoreThePort)
{
    //                 Combo1 Connect search test Disconnect Abbruch
    EXPECT_EQ(enabled(), "111001");
    EXPECT_EQ(w->Combo1->currentText(), "COM7");
    EXPECT_EQ(w->Combo1->itemText(0), "COM1");
    EXPECT_EQ(w->Combo1->count(), 2); // COM1 unchecked, COM7 found

    connectPort();
    // Connected, only test, Disconnect and Abbruch are enabled; disconnecting restores the first
    // pattern and frees COM7.
    EXPECT_EQ(enabled(), "000111");
    EXPECT_FALSE(portFree(7));
    w->Command6_Click();
    EXPECT_EQ(enabled(), "111001");
    EXPECT_TRUE(portFree(7));

    plat::setComboText(w->Combo1, QStringLiteral("COM9"));
    w->Command6_Click(); // stores the box's number also when nothing was open
    // The box's number goes to the ini file and to Grund::ComPortFahrtregler.
    EXPECT_TRUE(folder.read(Grund::IniDatei).contains("FAHRTREGLER=9"));
    EXPECT_EQ(Grund::ComPortFahrtregler, 9);

    struct {
        const char* box;
        QString message;
    } failures[] = {
        {"", QString::fromUtf8("Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.")},
        {"COM9", QString::fromUtf8("Fehler beim Öffnen der Schnittstelle")},
    };
    // An empty box asks for a port; COM9 has no terminal and fails to open; either way the port
    // stays closed and the buttons unchanged.
    for (const auto& f : failures) {
        scripted().clear();
        plat::setComboText(w->Combo1, QString::fromLatin1(f.box));
        w->Command2_Click();
        EXPECT_EQ(scripted().texts(), QStringList{f.message});
        EXPECT_FALSE(w->portOffen());
        EXPECT_EQ(enabled(), "111001");
    }

    plat::setComboText(w->Combo1, QStringLiteral("COM7"));
    connectPort();
    // Abbruch with the port open unloads the window and frees COM7.
    w->Command1_Click();
    EXPECT_FALSE(plat::Forms::isLoaded<Check_USBKonverter>());
    EXPECT_TRUE(portFree(7));
}

} // namespace
