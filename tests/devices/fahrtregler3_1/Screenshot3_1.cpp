// Writes pictures of the 3_1 window: its three pages with values shown, the
// factory state at firmware level 3 (mixer group visible), in German and in
// English (the window keeps its German texts).
//   screenshot_fahrtregler3_1 <folder>
#include "devices/fahrtregler3_1/Fahrtregler3_1.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        Fahrtregler3_1* w = plat::Forms::show<Fahrtregler3_1>();
        w->FirmwareStufe = 3;
        w->SetzeAnzeige();
        f.speichere(w, QStringLiteral("fahrtregler3_1_werkszustand_stufe3"));
        w->Check2->setChecked(false);
        f.alleSeiten(w, 3, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler3_1"));
        w->Unload();
    });
}
