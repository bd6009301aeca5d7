// Writes pictures of the 4_3 window: its four pages in the factory state and
// with a configured controller's values.
//   screenshot_fahrtregler4_3 <folder>
#include "devices/fahrtregler4_3/Fahrtregler4_3.h"
#include "support/Bildschirmfoto.h"

#include "platform/Form.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        Fahrtregler4_3* w = plat::Forms::show<Fahrtregler4_3>();
        for (int seite = 0; seite <= 3; ++seite) {
            w->Command7_Click(seite);
            f.speichere(w, QStringLiteral("fahrtregler4_3_werkszustand_seite%1").arg(seite));
        }
        // A configured controller: every group with a selection and its boxes.
        w->Steuerungsart = 0x82;
        w->LinksRechtsVertauscht = true;
        w->Waffenmodus = 0x42;
        w->ZeitlimitHBruecke = 12;
        w->Schaltkanalmodus = 0x05;
        w->Out2Zeitlimit = 20;
        w->Out3Zeitlimit = 40;
        w->Parameterkanalfunktion = 0x10;
        w->Check2->setChecked(false);
        for (int seite = 0; seite <= 3; ++seite) {
            w->Command7_Click(seite);
            f.speichere(w, QStringLiteral("fahrtregler4_3_seite%1").arg(seite));
        }
        w->Unload();
    });
}
