// Writes pictures of the 4_7 window: every page in German and English, and
// the H-bridge page with a parallel-output mode (warnings shown).
//   screenshot_fahrtregler4_7 <folder>
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        Fahrtregler4_7* w = plat::Forms::show<Fahrtregler4_7>();
        w->Check2->setChecked(false);
        f.alleSeiten(w, 8, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler4_7"));
        w->Command7_Click(4);
        plat::setOption(w->Option11(3), true);
        f.speichere(w, QStringLiteral("fahrtregler4_7_de_modus3"));
        w->Command7_Click(0);
        f.speichere(w, QStringLiteral("fahrtregler4_7_de_modus3_seite0"));
        w->Unload();
    });
}
