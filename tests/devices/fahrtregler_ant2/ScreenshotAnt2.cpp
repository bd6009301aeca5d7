// Writes pictures of the Ant 2 window in its four display states: factory
// state and configured device, each below firmware level 3 and at level 3
// (mixer mode with the own mixer in the last one).
//   screenshot_fahrtregler_ant2 <folder>
#include "devices/fahrtregler_ant2/FahrtreglerAnt2.h"
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        FahrtreglerAnt2* w = plat::Forms::show<FahrtreglerAnt2>();
        const struct {
            bool werk;
            short stufe;
            const char* name;
        } zustaende[] = {
            {true, 1, "fahrtregler_ant2_werk_stufe1"},
            {true, 3, "fahrtregler_ant2_werk_stufe3"},
            {false, 2, "fahrtregler_ant2_stufe2"},
            {false, 3, "fahrtregler_ant2_stufe3"},
        };
        w->Steuerungsart = 5;
        w->KreuzmischerAktiv = true;
        w->KreuzInnenStand = 127;
        w->KreuzAussenStand = 127;
        w->KreuzAussenMax = 191;
        w->KreuzKurve = 4;
        w->Stromerhoehung = true;
        w->StromerhoehungDauer = 12;
        for (const auto& z : zustaende) {
            w->FirmwareStufe = z.stufe;
            w->Auslieferzustand = z.werk;
            w->SetzeAnzeige();
            f.speichere(w, QString::fromLatin1(z.name));
        }
        w->Unload();
    });
}
