// Writes pictures of the power switch window: every page in German and
// English.
//   screenshot_dadaruzarov_uzi1 <folder>
#include "devices/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        Dadaruzarov_Uzi1* w = plat::Forms::show<Dadaruzarov_Uzi1>();
        w->Check2->setChecked(false);
        f.alleSeiten(w, 6, [w](int i) { w->Command7_Click(i); }, QStringLiteral("dadaruzarov_uzi1"));
        w->Unload();
    });
}
