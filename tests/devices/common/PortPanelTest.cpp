// Port search, choice, Connect, Disconnect and Abbruch of a device window,
// with port numbers mapped to pseudo-terminals.
#include "Anschlussfenster.h"

#include "sim/DeviceSim.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include "app/core/Disk.h"
#include "platform/Clock.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

const QString KeinPort =
    QStringLiteral("Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.");
const QString OeffnenFehler = QStringLiteral("Fehler beim Öffnen der Schnittstelle");

class PortPanelTest : public ::testing::Test {
protected:
    // Points INI reads and writes at the temporary folder, maps the port numbers of this test to
    // pseudo-terminals, and resets ComPortFahrtregler to 0 so each test starts with no chosen
    // port; the search test relies on it staying 0.
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        testPorts().clear();
        installiereTestPorts();
        Grund::ComPortFahrtregler = 0;
    }
    void TearDown() override
    {
        // Unloads the window, runs pending events and deletes deferred objects, so the window and
        // any port it holds are gone before the next test; the empty resolver drops the
        // pseudo-terminal mapping.
        plat::Forms::unload<Anschlussfenster>();
        plat::DoEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SerialControl::setResolver({});
    }
    // Simulated devices on the given port numbers.
    void geraete(std::initializer_list<int> nummern)
    {
        // Each number gets its own DeviceSim, and its slave path is registered under that number;
        // sims owns the simulators, so their pseudo-terminals exist as long as the test needs
        // them.
        for (int n : nummern) {
            sims[n] = std::make_unique<DeviceSim>();
            testPorts()[n] = sims[n]->slavePath();
        }
    }
    void ini(const QByteArray& comport)
    {
        // Writes an INI file whose only content is the COMPORT section with the given line, using
        // CRLF line ends.
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\n" + comport + "\r\n");
    }
    QString gespeichert()
    {
        QString w;
        // Reads FAHRTREGLER from COMPORT, so a test can see what the window stored.
        LeseIniWertStill(QStringLiteral("COMPORT"), QStringLiteral("FAHRTREGLER"), w);
        return w;
    }
    // After an unload, this gives a new window that searches the ports again, as the Abbruch test
    // shows.
    Anschlussfenster* laden() { return plat::Forms::instance<Anschlussfenster>(); }
    void tippen(Anschlussfenster* w, const QString& text)
    {
        // Clearing first makes the typed text replace the old text rather than append to it.
        w->Combo1->lineEdit()->clear();
        QTest::keyClicks(w->Combo1->lineEdit(), text);
    }
    // Which buttons are enabled: Combo1, Command1 .. Command10.
    static QString zustand(Anschlussfenster* w)
    {
        // Builds 'C' or '-' for Combo1, then one character for each of Command1 to Command10
        // except 5 and 7, using digit i%10 so Command10 shows '0'; "C12---8--" means only Combo1,
        // Command1, Command2 and Command8 are enabled.
        QString s = w->Combo1->isEnabled() ? QStringLiteral("C") : QStringLiteral("-");
        for (int i = 1; i <= 10; ++i)
            if (i != 5 && i != 7)
                s += w->Command[i]->isEnabled() ? QString::number(i % 10) : QStringLiteral("-");
        return s;
    }

    TempFolder ordner;
    std::map<int, std::unique_ptr<DeviceSim>> sims;
};

TEST_F(PortPanelTest, SearchFillsTheListAndPreselectsTheStoredPort)
{
    struct Fall {
        const char* name;
        std::initializer_list<int> vorhanden;
        QByteArray eintrag;    // the COMPORT line of the INI file
        int belegt;            // a port held by another opener (0: none)
        QStringList liste;
        QString text;
        QString nachher;       // stored value after the search
        int meldungen;         // messages shown by the search
    };
    // Each case sets up devices, an INI line and maybe a busy port, then checks the list, the
    // preselected text, the stored value and the message count; a busy stored port ("held
    // elsewhere") is left out of the list, and a missing or empty key ends up stored as 2 with one
    // message.
    const Fall faelle[] = {
        {"no port at all", {}, "FAHRTREGLER=5", 0, {"COM1"}, "", "5", 0},
        {"stored port present", {3, 5, 12}, "FAHRTREGLER=5", 0, {"COM1", "COM3", "COM5", "COM12"}, "COM5", "5", 0},
        {"stored port held elsewhere", {3, 5}, "FAHRTREGLER=5", 5, {"COM1", "COM3"}, "", "5", 0},
        {"stored port above 12", {15}, "FAHRTREGLER=15", 0, {"COM1"}, "COM15", "15", 0},
        {"key missing", {2}, "ANDERES=1", 0, {"COM1", "COM2"}, "COM2", "2", 1},
        {"key empty", {}, "FAHRTREGLER=", 0, {"COM1"}, "COM2", "2", 1},
        {"not a number", {2}, "FAHRTREGLER=abc", 0, {"COM1", "COM2"}, "COM2", "2", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Resets the simulators and the port map for each case, so only this case's ports exist.
        sims.clear();
        testPorts().clear();
        geraete(f.vorhanden);
        ini(f.eintrag);
        // Holding port f.belegt open makes the search find it busy.
        plat::SerialControl andere;
        if (f.belegt) {
            andere.setCommPort(f.belegt);
            ASSERT_TRUE(andere.setPortOpen(true));
        }
        scripted().clear();
        Anschlussfenster* w = laden();
        EXPECT_EQ(w->listItems(), f.liste);
        EXPECT_EQ(w->Combo1->currentText(), f.text);
        // The text is always set without selecting a list entry, so the current index stays
        // negative.
        EXPECT_EQ(w->Combo1->currentIndex() >= 0, false);
        EXPECT_EQ(gespeichert(), f.nachher);
        EXPECT_EQ(scripted().texts().size(), f.meldungen);
        EXPECT_EQ(Grund::ComPortFahrtregler, 0); // the search never chooses a port
        EXPECT_FALSE(w->MSComm1->portOpen());
        // With nothing preselected, Connect must show KeinPort and stay disconnected.
        if (f.text.isEmpty()) {
            scripted().clear();
            w->Command[2]->click();
            EXPECT_EQ(scripted().texts(), QStringList{KeinPort});
            EXPECT_FALSE(w->PortOffen);
        }
        // Unloading and flushing deletions lets the next case load a new window that searches
        // again.
        w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PortPanelTest, TypedPortNamesConnectToTheirPort)
{
    geraete({7, 15});
    ini("FAHRTREGLER=7");
    struct Fall {
        QString text;
        int port; // 0: the open fails
    };
    // A bare number is accepted like COMn; COMX and COM9, which has no device, give the open error
    // (port 0); an empty text (port -1) gives KeinPort.
    const Fall faelle[] = {{"COM15", 15}, {"COM7", 7}, {"7", 7}, {"COMX", 0}, {"COM9", 0}, {"", -1}};
    Anschlussfenster* w = laden();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        scripted().clear();
        tippen(w, f.text);
        // Recorded so a failed Connect can be shown to leave every button state as it was.
        const QString vorher = zustand(w);
        w->Command[2]->click();
        if (f.port > 0) {
            EXPECT_TRUE(w->PortOffen);
            EXPECT_TRUE(scripted().texts().isEmpty());
            EXPECT_EQ(Grund::ComPortFahrtregler, f.port);
            EXPECT_EQ(w->MSComm1->settings(), QStringLiteral("9600,n,8,1"));
            // The bytes reach the device on that port.
            sims[f.port]->leereLog();
            // Proves the open port is the typed one: a query frame sent on the link must arrive
            // unchanged at that port's simulator.
            ASSERT_TRUE(w->link.senden(DeviceLink::Abfrage('V')));
            ASSERT_TRUE(sims[f.port]->warteAufFrames(1));
            EXPECT_EQ(sims[f.port]->frames().at(0).bytes, DeviceLink::Abfrage('V'));
            // A second Connect while connected does nothing.
            w->panel.Command2_Click();
            EXPECT_TRUE(scripted().texts().isEmpty());
            // Disconnect stores the connected port and frees the window for the next case.
            w->Command[6]->click();
            EXPECT_EQ(gespeichert(), QString::number(f.port));
        } else {
            EXPECT_FALSE(w->PortOffen);
            EXPECT_EQ(scripted().texts(), QStringList{f.port == 0 ? OeffnenFehler : KeinPort});
            EXPECT_EQ(zustand(w), vorher);
        }
    }
    EXPECT_EQ(gespeichert(), QStringLiteral("7")); // Connect itself never stores
}

TEST_F(PortPanelTest, ButtonStatesPickingAndDisconnect)
{
    geraete({3, 10});
    ini("FAHRTREGLER=3");
    Anschlussfenster* w = laden();
    // Disconnected: Combo1, Command1, Command2 and Command8 are enabled; connected: Command1, 3,
    // 6, 9 and 10 are enabled.
    const QString getrennt = QStringLiteral("C12---8--");
    const QString verbunden = QStringLiteral("-1-3-6-90");
    EXPECT_EQ(zustand(w), getrennt);

    // Picking COM10 stores it at once.
    const int i = w->Combo1->findText(QStringLiteral("COM10"));
    ASSERT_GE(i, 0);
    w->Combo1->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, so the signal is sent here as a user pick would
    // send it.
    emit w->Combo1->activated(i);
    EXPECT_EQ(Grund::ComPortFahrtregler, 10);
    EXPECT_EQ(gespeichert(), QStringLiteral("10"));

    w->Command[2]->click();
    ASSERT_TRUE(w->PortOffen);
    EXPECT_EQ(zustand(w), verbunden);
    // Enabled here so the test can check that Disconnect turns it off again.
    w->Command[4]->setEnabled(true); // as a successful upload leaves it
    // Resetting both the INI and the global to other values shows that Disconnect rewrites them
    // from the connected port 10.
    ini("FAHRTREGLER=3");
    Grund::ComPortFahrtregler = 0;
    w->Command[6]->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_FALSE(w->MSComm1->portOpen());
    EXPECT_EQ(zustand(w), getrennt);
    EXPECT_EQ(Grund::ComPortFahrtregler, 10);
    EXPECT_EQ(gespeichert(), QStringLiteral("10"));

    // The port is free again.
    plat::SerialControl andere;
    andere.setCommPort(10);
    EXPECT_TRUE(andere.setPortOpen(true));
}

TEST_F(PortPanelTest, AbbruchWhileConnectedClosesPortAndWindow)
{
    geraete({4});
    ini("FAHRTREGLER=4");
    // A QPointer turns null once the window is deleted, which the test checks after the deferred
    // delete.
    QPointer<Anschlussfenster> w = laden();
    w->Command[2]->click();
    ASSERT_TRUE(w->PortOffen);
    // Command1 is Abbruch; it must unload the window and release port 4.
    w->Command[1]->click();
    EXPECT_FALSE(plat::Forms::isLoaded<Anschlussfenster>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    plat::SerialControl andere;
    andere.setCommPort(4);
    EXPECT_TRUE(andere.setPortOpen(true)); // released
    // Closed again so the new window can open port 4.
    andere.setPortOpen(false);

    // Opened again: disconnected, after a fresh search.
    Anschlussfenster* neu = laden();
    EXPECT_FALSE(neu->PortOffen);
    EXPECT_EQ(neu->listItems(), (QStringList{"COM1", "COM4"}));
    EXPECT_EQ(neu->Combo1->currentText(), QStringLiteral("COM4"));
    EXPECT_EQ(zustand(neu), QStringLiteral("C12---8--"));

    // Closing the window while connected also frees the port.
    neu->Command[2]->click();
    ASSERT_TRUE(neu->PortOffen);
    // Closing the window with the port open must release it, so another opener can take it.
    neu->close();
    EXPECT_TRUE(andere.setPortOpen(true));
}

TEST(Portnummer, FromThePortName)
{
    // Names are COM with digits or bare digits; as the table sets, COM123 yields 23, and an empty
    // name, COMX or a trailing non-digit yields no number.
    const std::pair<QString, std::optional<int>> faelle[] = {
        {"COM1", 1}, {"COM12", 12}, {"COM7", 7}, {"7", 7}, {"COM15", 15}, {"COM123", 23},
        {"", std::nullopt}, {"COMX", std::nullopt}, {"COM1X", std::nullopt},
    };
    for (const auto& [name, nummer] : faelle)
        EXPECT_EQ(PortPanel::Portnummer(name), nummer) << name.toStdString();
}

} // namespace
