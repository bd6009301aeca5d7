// Writes pictures of the 4_4 window: every page in German and English, and
// the drive and H-bridge pages with a parallel-output mode (warnings shown).
//   screenshot_fahrtregler4_4 <folder>
#include "devices/fahrtregler4_4/Fahrtregler4_4.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        Fahrtregler4_4* w = plat::Forms::show<Fahrtregler4_4>();
        // A device with its own values, so that every page shows its controls free.
        w->Check2->setChecked(false);
        f.alleSeiten(w, 6, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler4_4"));
        plat::setOption(w->Option11(3), true);
        w->Command7_Click(4);
        f.speichere(w, QStringLiteral("fahrtregler4_4_de_modus3"));
        w->Command7_Click(0);
        f.speichere(w, QStringLiteral("fahrtregler4_4_de_modus3_seite0"));
        w->Unload();
    });
}
