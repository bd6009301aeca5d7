// Writes pictures of the Ant 1 window: the factory state after loading and
// the values shown, in German and in English (the window keeps its German
// texts).
//   screenshot_fahrtregler_ant1 <folder>
#include "devices/fahrtregler_ant1/FahrtreglerAnt1.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        FahrtreglerAnt1* w = plat::Forms::show<FahrtreglerAnt1>();
        f.speichere(w, QStringLiteral("fahrtregler_ant1_werkszustand"));
        w->Stromerhoehung = true;
        w->StromerhoehungDauer = 12;
        w->Steuerungsart = 0x82;
        w->Check2->setChecked(false);
        f.alleSeiten(w, 1, [](int) {}, QStringLiteral("fahrtregler_ant1"));
        w->Unload();
    });
}
