// Writes pictures of the power switch V1 window: after loading, and after an
// upload from the simulated device on a pseudo-terminal.
//   screenshot_powerswitch_v1 <folder>
#include "devices/powerswitch_v1/Powerswitch_V1.h"
#include "platform/SerialControl.h"
#include "sim/SimPowerswitchV1.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        SimPowerswitchV1 geraet;
        const QString pfad = geraet.slavePath();
        plat::SerialControl::setResolver(
            [pfad](int n) { return n == 7 ? pfad : QStringLiteral("/nonexistent/zul-port"); });
        Powerswitch_V1* w = plat::Forms::show<Powerswitch_V1>();
        f.speichere(w, QStringLiteral("powerswitch_v1_geladen"));
        w->Combo1->setEditText(QStringLiteral("COM7"));
        w->Command1->click();
        w->Command4->click();
        f.speichere(w, QStringLiteral("powerswitch_v1_nach_upload"));
        w->MSComm1->setPortOpen(false);
        w->Unload();
        plat::SerialControl::setResolver({});
    });
}
