#pragma once
// A 4_1 window loaded in a fresh working folder, its serial control open on
// a simulated 4_1 controller (port number 7) on a pseudo-terminal.
#include "devices/windows/fahrtregler4_1/Fahrtregler4_1.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_1/Sim4_1.h"
#include "support/PortSieben.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

class AmGeraet4_1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        portsieben::fuehrtZu(ordner, geraet.slavePath());
        Geraetefenster::VergissFenstervariablen();
        w = plat::Forms::instance<Fahrtregler4_1>();
        w->MSComm1->setCommPort(7);
        ASSERT_TRUE(w->MSComm1->setPortOpen(true));
        for (QPushButton* b : {w->Command3, w->Command4, w->Command10})
            b->setEnabled(true);
        scripted().clear();
        geraet.sim().leereLog();
    }

    void TearDown() override
    {
        portsieben::aufraeumen(w);
    }

    // Every frame the device received, in order.
    QList<QByteArray> empfangen()
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : geraet.sim().frames())
            l << f.bytes;
        return l;
    }

    TempFolder ordner;
    Sim4_1 geraet;
    Fahrtregler4_1* w = nullptr;
};
