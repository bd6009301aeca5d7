#pragma once
// A 4_7 window loaded in a fresh working folder, with its port number 7
// leading to a simulated 4_7 device on a pseudo-terminal (every other port
// number to a missing device).
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_7/Sim4_7.h"
#include "support/PortSieben.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

// The enabled state of the port frame's controls and the chain buttons, one
// digit each: Combo1, Connect, Search, Upload, Disconnect, Status, Remote,
// Download, Abbruch.
inline QString knopfzustand(Fahrtregler4_7* w)
{
    QString s;
    for (QWidget* c : {static_cast<QWidget*>(w->Combo1), static_cast<QWidget*>(w->Command2),
                       static_cast<QWidget*>(w->Command8), static_cast<QWidget*>(w->Command3),
                       static_cast<QWidget*>(w->Command6), static_cast<QWidget*>(w->Command10),
                       static_cast<QWidget*>(w->Command9), static_cast<QWidget*>(w->Command4),
                       static_cast<QWidget*>(w->Command1)})
        s += c->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Closes the window's port and unloads it (when loaded), then forgets the
// test's port table.
inline void fensterSchliessen(Fahrtregler4_7* w)
{
    if (plat::Forms::isLoaded<Fahrtregler4_7>()) {
        w->MSComm1->setPortOpen(false);
        plat::Forms::unload<Fahrtregler4_7>();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    plat::SerialControl::setResolver({});
}

class AmGeraet4_7 : public ::testing::Test {
protected:
    void SetUp() override
    {
        portsieben::fuehrtZu(ordner, geraet.slavePath());
        w = plat::Forms::instance<Fahrtregler4_7>();
        scripted().clear();
    }

    void TearDown() override { fensterSchliessen(w); }

    // Opens the window's serial control on the device without the connect
    // button (its buttons stay as they are).
    bool portOeffnen()
    {
        w->MSComm1->setCommPort(7);
        return w->MSComm1->setPortOpen(true);
    }

    TempFolder ordner;
    Sim4_7 geraet;
    Fahrtregler4_7* w = nullptr;
};
