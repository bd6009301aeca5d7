#pragma once
// A 4_4 window loaded in a fresh working folder; its port number 7 leads to
// a simulated 4_4 on a pseudo-terminal, every other number to no device.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_4/Sim4_4.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

class AmGeraet4_4 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=7\r\n");
        const QString pfad = geraet.slavePath();
        plat::SerialControl::setResolver(
            [pfad](int n) { return n == 7 ? pfad : QStringLiteral("/nonexistent/zul-test-port"); });
        w = plat::Forms::instance<Fahrtregler4_4>();
        scripted().clear();
    }

    void TearDown() override
    {
        if (plat::Forms::isLoaded<Fahrtregler4_4>()) {
            w->MSComm1->setPortOpen(false);
            plat::Forms::unload<Fahrtregler4_4>();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SerialControl::setResolver({});
    }

    // Connects through the window's own button.
    void verbinden()
    {
        plat::setComboText(w->Combo1, QStringLiteral("COM7"));
        w->Command2->click();
        ASSERT_TRUE(w->PortOffen);
        scripted().clear();
    }

    // Uploads the simulated device and forgets what was sent so far.
    void hochladen()
    {
        w->Command3->click();
        ASSERT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        ASSERT_TRUE(w->Command4->isEnabled());
        geraet.sim().leereLog();
        geraet.modell().leereEmpfang();
    }

    // One status line as the window writes it.
    QString zeile(const QString& label, const QByteArray& bytes) const
    {
        return QLatin1Char(' ') + w->Meldung(0) + StatusWindow::teileBeschriftung(label) + QStringLiteral("   ")
               + StatusWindow::hexBytes(bytes);
    }

    // The frames the device received, in order, and their letters.
    QList<QByteArray> empfangen()
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : geraet.sim().frames())
            l << f.bytes;
        return l;
    }
    QString buchstaben()
    {
        QString s;
        for (const QByteArray& f : empfangen())
            s += QLatin1Char(f.size() > 1 ? f.at(1) : '-');
        return s;
    }

    QStringList meldungen(std::initializer_list<int> indizes) const
    {
        QStringList l;
        for (int i : indizes)
            l << w->Meldung(i);
        return l;
    }

    TempFolder ordner;
    Sim4_4 geraet;
    Fahrtregler4_4* w = nullptr;
};
