// The port frame of the 4_7 window: search at loading, Connect, Disconnect
// and Abbruch with the window's own buttons.
#include "AmGeraet4_7.h"
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "platform/SerialControl.h"
#include "sim/DeviceSim.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

TEST(Port4_7, SearchConnectDisconnectAndAbbruch)
{
    TempFolder ordner;
    ordner.useAsProgramFolder();
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=5\r\n");
    DeviceSim com3, com5;
    const QString p3 = com3.slavePath(), p5 = com5.slavePath();
    // Ports 3 and 5 lead to the simulated devices and every other number to a path that does not
    // exist, yet the list expected below still holds COM1.
    plat::SerialControl::setResolver([p3, p5](int n) {
        return n == 3 ? p3 : n == 5 ? p5 : QStringLiteral("/nonexistent/zul-test-port");
    });

    QPointer<Fahrtregler4_7> w = plat::Forms::instance<Fahrtregler4_7>();
    QStringList liste;
    for (int i = 0; i < w->Combo1->count(); ++i)
        liste << w->Combo1->itemText(i);
    EXPECT_EQ(liste, (QStringList{"COM1", "COM3", "COM5"}));
    // The port read from the ini file, 5, is the one preselected, and the search at loading shows
    // no message.
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("COM5"));
    EXPECT_TRUE(scripted().texts().isEmpty());

    auto zustand = [&] { return knopfzustand(w); };
    // Connect changes the button pattern, and Disconnect brings back exactly the pattern of the
    // freshly loaded window.
    EXPECT_EQ(zustand(), QStringLiteral("111000001"));
    w->Command2->click();
    EXPECT_TRUE(w->PortOffen);
    EXPECT_EQ(Grund::ComPortFahrtregler, 5);
    EXPECT_EQ(zustand(), QStringLiteral("000111101"));
    w->Command6->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_EQ(zustand(), QStringLiteral("111000001"));
    QString gespeichert;
    LeseIniWertStill(QStringLiteral("COMPORT"), QStringLiteral("FAHRTREGLER"), gespeichert);
    EXPECT_EQ(gespeichert, QStringLiteral("5"));

    w->Command2->click();
    ASSERT_TRUE(w->PortOffen);
    w->Command1->click(); // Abbruch
    EXPECT_FALSE(plat::Forms::isLoaded<Fahrtregler4_7>());
    // Abbruch unloads the window at once, but the object is deleted only when deferred deletions
    // are processed, so the guarded pointer turns null only after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // A second control that can open port 5 shows that cancelling while connected closed the
    // window's port.
    plat::SerialControl andere;
    andere.setCommPort(5);
    EXPECT_TRUE(andere.setPortOpen(true)); // the port was released
    andere.setPortOpen(false);
    plat::SerialControl::setResolver({});
}

} // namespace
