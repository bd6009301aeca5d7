// Writes pictures of the 4_1 window: both pages at firmware levels 2 and 5,
// the factory display, and the window opened as model 4_2.
//   screenshot_fahrtregler4_1 <folder>
#include "devices/fahrtregler4_1/Fahrtregler4_1.h"
#include "support/Bildschirmfoto.h"

#include "app/core/Grund.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        Grund::ModellVariante = 0;
        Fahrtregler4_1* w = plat::Forms::show<Fahrtregler4_1>();
        f.speichere(w, QStringLiteral("fahrtregler4_1_fabrik"));
        for (short stufe : {2, 5}) {
            w->FirmwareStufe = stufe;
            w->Auslieferzustand = false;
            w->Steuerungsart = stufe >= 3 ? 8 : 2;
            w->KreuzmischerAktiv = true;
            w->SetzeAnzeige();
            for (int seite = 0; seite < 2; ++seite) {
                w->Command7_Click(seite);
                f.speichere(w, QStringLiteral("fahrtregler4_1_stufe%1_seite%2").arg(stufe).arg(seite));
            }
        }
        w->Unload();

        Grund::ModellVariante = 1;
        w = plat::Forms::show<Fahrtregler4_1>();
        f.speichere(w, QStringLiteral("fahrtregler4_2"));
        w->Unload();
    });
}
