/*
 * Shows each page of a device window in German and then English, naming every view for the viewer.
 */
#include "support/Ansichten.h"

#include "devices/chassis/Geraetefenster.h"

void Betrachter::alleSeiten(Geraetefenster* fenster, int seiten, const std::function<void(int)>& zeige,
                            const QString& kuerzel)
{
    const struct {
        short code;
        const char* name;
    } sprachen[] = {{0, "de"}, {2, "en"}};
    for (const auto& s : sprachen) {
        fenster->SetSprache(s.code);
        for (int seite = 0; seite < seiten; ++seite) {
            zeige(seite);
            // For example, kuerzel "fahrtregler4_7" in English on page 4 gives the view
            // "fahrtregler4_7_en_seite4".
            ansicht(fenster, QStringLiteral("%1_%2_seite%3").arg(kuerzel, QLatin1String(s.name)).arg(seite));
        }
    }
    fenster->SetSprache(0);
}
