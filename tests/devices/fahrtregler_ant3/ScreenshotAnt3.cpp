// Writes pictures of the antweight controller 3 window: every page in German
// and English, and the H-bridge page with a parallel-output mode (warnings
// shown).
//   screenshot_fahrtreglerant3 <folder>
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        FahrtreglerAnt3* w = plat::Forms::show<FahrtreglerAnt3>();
        // A device with its own values, so that the pages are not greyed.
        w->Check2->setChecked(false);
        f.alleSeiten(w, 8, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtreglerant3"));
        w->Command7_Click(4);
        plat::setOption(w->Option11(3), true);
        f.speichere(w, QStringLiteral("fahrtreglerant3_de_modus3"));
        w->Command7_Click(0);
        f.speichere(w, QStringLiteral("fahrtreglerant3_de_modus3_seite0"));
        w->Unload();
    });
}
