#pragma once
// A power switch window loaded in a fresh working folder; its port number 7
// leads to a simulated power switch on a pseudo-terminal, every other number
// to no device.
#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "devices/windows/dadaruzarov_uzi1/SimUzi1.h"
#include "support/AmGeraetLog.h"

class AmGeraetUzi1 : public AmGeraetLog<Dadaruzarov_Uzi1, SimUzi1> {
protected:
    // Connects and forgets what was shown so far.
    void verbindenLeer()
    {
        verbinden();
        scripted().clear();
    }
};
