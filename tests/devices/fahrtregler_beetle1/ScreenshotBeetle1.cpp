// Writes pictures of the beetleweight window: every page in German and
// English, and the motor page with a monoblock mode (warning shown).
//   screenshot_fahrtregler_beetle1 <folder>
#include "devices/fahrtregler_beetle1/FahrtreglerBeetle1.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        auto* w = plat::Forms::show<FahrtreglerBeetle1>();
        // A device with values of its own: cross-stick steering, a LiPo pack.
        w->Auslieferzustand = false;
        w->Steuerungsart = 1;
        w->KreuzmischerAktiv = true;
        w->Akkutyp = 1;
        w->Zellenzahl = 3;
        w->Warngrenze1 = 3.4f;
        w->Warngrenze2 = 3.2f;
        w->LedModus = 1 + 0x40;
        w->ServoNullpunkt = 94;
        w->SetzeAnzeige();
        f.alleSeiten(w, 5, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler_beetle1"));
        w->Monoblockmodus = 1;
        w->SetzeAnzeige();
        w->Command7_Click(0);
        f.speichere(w, QStringLiteral("fahrtregler_beetle1_de_monoblock_seite0"));
        w->Unload();
    });
}
