#pragma once
// An antweight controller 3 window loaded in a fresh working folder with its
// port open on a simulated device (port number 7 leads to it). The window
// starts from the variables of a program start.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "sim/SimAnt3.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

class AmGeraetAnt3 : public ::testing::Test {
protected:
    explicit AmGeraetAnt3(const Familie& f = SimAnt3::familie()) : geraet(f) {}

    void SetUp() override
    {
        ordner.useAsProgramFolder();
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=7\r\n");
        const QString pfad = geraet.slavePath();
        plat::SerialControl::setResolver(
            [pfad](int n) { return n == 7 ? pfad : QStringLiteral("/nonexistent/zul-test-port"); });
        FahrtreglerAnt3::VergissVariablen();
        w = plat::Forms::instance<FahrtreglerAnt3>();
        w->MSComm1->setCommPort(7);
        ASSERT_TRUE(w->MSComm1->setPortOpen(true));
        for (QWidget* k : {w->Command3, w->Command10, w->Command9})
            k->setEnabled(true);
        scripted().clear();
    }

    void TearDown() override
    {
        if (plat::Forms::isLoaded<FahrtreglerAnt3>()) {
            w->MSComm1->setPortOpen(false);
            plat::Forms::unload<FahrtreglerAnt3>();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SerialControl::setResolver({});
    }

    // What the window sent, frame by frame.
    QList<QByteArray> gesendet() const
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : const_cast<SimAnt3&>(geraet).sim().frames())
            l << f.bytes;
        return l;
    }

    // A successful upload: the device's values in the window, download on.
    void hochladen()
    {
        w->Command3->click();
        ASSERT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        ASSERT_TRUE(w->Command4->isEnabled());
        scripted().clear();
        geraet.sim().leereLog();
        geraet.modell().leereEmpfang();
    }

    QStringList meldungen(std::initializer_list<int> indizes) const
    {
        QStringList l;
        for (int i : indizes)
            l << w->Meldung(i);
        return l;
    }

    TempFolder ordner;
    SimAnt3 geraet;
    FahrtreglerAnt3* w = nullptr;
};

inline QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}
