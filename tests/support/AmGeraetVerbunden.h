#pragma once
// A device window already connected to its simulated device through the
// connect button, the simulator's log emptied: every frame the device
// receives from then on is the test's.
#include "sim/Geraetemodell.h"
#include "support/AmGeraet.h"

#include <QByteArray>
#include <QList>

template <class Fenster, class Sim>
class AmGeraetVerbunden : public AmGeraet<Fenster, Sim> {
protected:
    void SetUp() override
    {
        AmGeraet<Fenster, Sim>::SetUp();
        this->verbinden();
        this->geraet.modell().sim().leereLog();
    }

    Geraetemodell& modell() { return this->geraet.modell(); }

    // Every frame the device received, in order.
    QList<QByteArray> empfangen()
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : this->geraet.modell().sim().frames())
            l << f.bytes;
        return l;
    }
};
