#pragma once
// A 4_4 window loaded in a fresh working folder; its port number 7 leads to
// a simulated 4_4 on a pseudo-terminal, every other number to no device.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/windows/fahrtregler4_4/Sim4_4.h"
#include "platform/Form.h"
#include "support/AmGeraetLog.h"

class AmGeraet4_4 : public AmGeraetLog<Fahrtregler4_4, Sim4_4> {
protected:
    // Connects through the window's own button.
    void verbinden()
    {
        plat::setComboText(w->Combo1, QStringLiteral("COM7"));
        w->Command2->click();
        ASSERT_TRUE(w->PortOffen);
        scripted().clear();
    }
};
