#pragma once
// A power switch window loaded in a fresh working folder; its port number 7
// leads to a simulated power switch on a pseudo-terminal, every other number
// to no device.
#include "devices/chassis/StatusWindow.h"
#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "devices/windows/dadaruzarov_uzi1/SimUzi1.h"
#include "support/AmGeraet.h"

class AmGeraetUzi1 : public AmGeraet<Dadaruzarov_Uzi1, SimUzi1> {
protected:
    // Connects and forgets what was shown so far.
    void verbindenLeer()
    {
        verbinden();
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
    QList<QByteArray> von(char letter)
    {
        QList<QByteArray> l;
        for (const QByteArray& f : empfangen())
            if (f.size() > 1 && f.at(1) == letter)
                l << f;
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
};
