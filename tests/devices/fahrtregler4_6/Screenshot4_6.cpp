// Writes pictures of the 4_6 window: the five pages in German and English
// with values shown (factory state off).
//   screenshot_fahrtregler4_6 <folder>
#include "devices/fahrtregler4_6/Fahrtregler4_6.h"
#include "support/Bildschirmfoto.h"

#include <QCheckBox>

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        Fahrtregler4_6* w = plat::Forms::show<Fahrtregler4_6>();
        w->Check2->setChecked(false);
        f.alleSeiten(w, 5, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler4_6"));
        w->Unload();
    });
}
