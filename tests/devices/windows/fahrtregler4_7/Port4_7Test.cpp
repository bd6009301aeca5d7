// The port frame of the 4_7 window: search at loading, Connect, Disconnect
// and Abbruch with the window's own buttons.
#include "AmGeraet4_7.h"
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "platform/SerialControl.h"
#include "sim/DeviceSim.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include "devices/exchange/DeviceLink.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Connecting and disconnecting must not lose the port chosen at load. Abbruch while the port is
// open must both unload the window and free the port for others.
TEST(Port4_7, SearchConnectDisconnectAndAbbruch)
{
    TempFolder ordner;
    ordner.useAsProgramFolder();
    // The INI file is written before the window is created, because loading reads the FAHRTREGLER
    // entry, and that entry makes COM5 the preselected port.
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=5\r\n");
    DeviceSim com3, com5;
    const QString p3 = com3.slavePath(), p5 = com5.slavePath();
    // Only ports 3 and 5 resolve to simulated devices. Every other number goes to a path that does
    // not exist, so any attempt to open it fails.
    plat::SerialControl::setResolver([p3, p5](int n) {
        return n == 3 ? p3 : n == 5 ? p5 : QStringLiteral("/nonexistent/zul-test-port");
    });

    QPointer<Fahrtregler4_7> w = plat::Forms::instance<Fahrtregler4_7>();
    QStringList liste;
    for (int i = 0; i < w->Combo1->count(); ++i)
        liste << w->Combo1->itemText(i);
    EXPECT_EQ(liste, (QStringList{"COM1", "COM3", "COM5"}));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("COM5"));
    // The search at loading must not raise any dialog.
    EXPECT_TRUE(scripted().texts().isEmpty());

    // knopfzustand returns the window's button states as one string. Connecting switches it to the
    // second pattern, and disconnecting must restore the pattern seen after loading.
    auto zustand = [&] { return knopfzustand(w); };
    EXPECT_EQ(zustand(), QStringLiteral("111000001"));
    w->Command2->click();
    EXPECT_TRUE(w->PortOffen);
    // Connecting also stores the chosen number in the shared Grund::ComPortFahrtregler, which
    // other code reads without asking the window.
    EXPECT_EQ(Grund::ComPortFahrtregler, 5);
    EXPECT_EQ(zustand(), QStringLiteral("000111101"));
    w->Command6->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_EQ(zustand(), QStringLiteral("111000001"));
    QString gespeichert;
    // Disconnecting writes the port back to the INI file. The file is read here without any
    // dialog, so a missing entry would fail the comparison instead of stopping the test.
    LeseIniWertStill(QStringLiteral("COMPORT"), QStringLiteral("FAHRTREGLER"), gespeichert);
    EXPECT_EQ(gespeichert, QStringLiteral("5"));

    w->Command2->click();
    ASSERT_TRUE(w->PortOffen);
    // The port is still open at this point, so unloading the window has to close it on the way.
    w->Command1->click(); // Abbruch
    EXPECT_FALSE(plat::Forms::isLoaded<Fahrtregler4_7>());
    // The window is destroyed through a deferred delete. The posted deletes must run before the
    // QPointer can become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // A second, independent control can open COM5 only if the window gave up its handle.
    plat::SerialControl andere;
    andere.setCommPort(5);
    EXPECT_TRUE(andere.setPortOpen(true)); // the port was released
    andere.setPortOpen(false);
    // An empty resolver restores the default mapping, so later tests do not reach these
    // simulators.
    plat::SerialControl::setResolver({});
}

// A port number typed into the window's list opens that port, through the
// program's own port table in the INI file.
TEST(Port4_7, TypedPortNumberOpensThatPort)
{
    TempFolder ordner;
    ordner.useAsProgramFolder();
    // There is one simulator per port, keyed by number. The port that was opened can be looked up,
    // and the other one checked for silence.
    std::map<int, std::unique_ptr<DeviceSim>> sims;
    // The SCHNITTSTELLEN section maps COM2 and COM12 to the simulators' paths.
    // InstalliereSchnittstellen reads it, so this test needs no resolver.
    QByteArray ini = "[COMPORT]\r\nFAHRTREGLER=2\r\n[SCHNITTSTELLEN]\r\n";
    for (int n : {2, 12}) {
        sims[n] = std::make_unique<DeviceSim>();
        ini += "COM" + QByteArray::number(n) + "=" + sims[n]->slavePath().toUtf8() + "\r\n";
    }
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), ini);
    InstalliereSchnittstellen();
    // Texts from installing the ports are dropped, so the check at the end covers only the window.
    scripted().clear();

    QPointer<Fahrtregler4_7> w = plat::Forms::instance<Fahrtregler4_7>();
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("COM2"));
    // Each pair holds the typed text and the port it must open. A bare number and a COM-prefixed
    // name must both work, and "2" must work after "12".
    const std::pair<QString, int> faelle[] = {{"12", 12}, {"2", 2}, {"COM12", 12}};
    for (const auto& [text, port] : faelle) {
        SCOPED_TRACE(text.toStdString());
        w->Combo1->lineEdit()->clear();
        QTest::keyClicks(w->Combo1->lineEdit(), text);
        w->Command2->click();
        ASSERT_TRUE(w->PortOffen);
        EXPECT_EQ(Grund::ComPortFahrtregler, port);
        // All logs are emptied before sending, so a frame seen afterwards belongs to this case
        // alone.
        for (auto& [n, sim] : sims)
            sim->leereLog();
        // A query record is sent through the window's own link. It must arrive at exactly the
        // simulator of the chosen port, within 5000 ms.
        ASSERT_TRUE(w->Link().senden(DeviceLink::Abfrage('V')));
        ASSERT_TRUE(sims[port]->warteAufFrames(1, 5000));
        w->Command6->click();
        // The simulator that was not chosen must have received nothing.
        EXPECT_TRUE(sims[port == 2 ? 12 : 2]->frames().isEmpty());
        QString gespeichert;
        LeseIniWertStill(QStringLiteral("COMPORT"), QStringLiteral("FAHRTREGLER"), gespeichert);
        EXPECT_EQ(gespeichert, QString::number(port));
    }
    EXPECT_TRUE(scripted().texts().isEmpty());
    // The window is unloaded and the deferred deletes are run, so this window does not outlive the
    // test.
    plat::Forms::unload<Fahrtregler4_7>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    plat::SerialControl::setResolver({});
}

} // namespace
