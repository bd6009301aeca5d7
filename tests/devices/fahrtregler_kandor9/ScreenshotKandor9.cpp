// Writes pictures of the three-channel controller window: every page in
// German and English, and the lift page with the servo mode at firmware
// level 3.
//   screenshot_fahrtreglerkandor9 <folder>
#include "devices/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"

#include "platform/Form.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        Fahrtregler_Kandor9_1* w = plat::Forms::show<Fahrtregler_Kandor9_1>();
        // A device with its own values at level 3, so that nothing is greyed.
        w->FirmwareStufe = 3;
        w->Check2->setChecked(false);
        f.alleSeiten(w, 8, [w](int i) { w->Command7_Click(i); }, QStringLiteral("kandor9"));
        w->Command7_Click(4);
        plat::setOption(w->Option11(6), true);
        f.speichere(w, QStringLiteral("kandor9_de_servo"));
        w->Unload();
    });
}
