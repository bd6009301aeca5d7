// Writes pictures of the 4_5 window into a folder: the five pages in German
// and English with a device's own values shown, and the customer edition's
// two models (their German titles are printed, as a picture of the client
// area carries no title bar).
//   screenshot_fahrtregler4_5 <folder>
#include "devices/fahrtregler4_5/Fahrtregler4_5.h"
#include "support/Bildschirmfoto.h"

#include "app/core/Grund.h"

#include <QCheckBox>
#include <cstdio>

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Fotograf& f) {
        const QString ordner = Grund::Programmpfad;
        auto edition = [&](const char* name) {
            Grund::EditionKonstante = QString::fromLatin1(name);
            Grund::SetzeEdition();
            Grund::Programmpfad = ordner;
        };
        edition("ZUL");
        Fahrtregler4_5* w = plat::Forms::show<Fahrtregler4_5>();
        w->FirmwareStufe = 4;
        w->Steuerungsart = 8;
        w->Monoblockmodus = 1;
        w->Check2->setChecked(false);
        f.alleSeiten(w, 5, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler4_5"));
        w->Unload();

        edition("Tavren");
        Grund::Sprache = 0;
        for (short modell = 0; modell <= 1; ++modell) {
            Grund::ModellVariante = modell;
            Fahrtregler4_5* t = plat::Forms::show<Fahrtregler4_5>();
            f.speichere(t, QStringLiteral("fahrtregler4_5_tavren_modell%1").arg(modell));
            std::printf("model %d: %s\n", modell, qPrintable(t->windowTitle()));
            t->Unload();
        }
    });
}
