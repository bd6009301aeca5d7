#include "app/main/Fenster.h"

#include "app/main/Einstellungen.h"
#include "app/core/Grund.h"
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "platform/Form.h"
#include "tools/AkkuLaderegler.h"
#include "tools/Check_USBKonverter.h"
#include "tools/RS232Test.h"
#include "tools/Zeitanzeigen.h"

#include <QHash>
#include <functional>

namespace {

using Oeffner = std::function<void()>;

const QHash<QString, Oeffner>& tabelle()
{
    static const QHash<QString, Oeffner> t = {
        {"Menue204", [] { plat::Forms::show<Einstellungen>(); }},
        {"Menue101", [] { plat::Forms::show<AkkuLaderegler>(); }},
        {"Menue101b", [] { plat::Forms::show<Zeitanzeigen>(); }},
        {"Menue201", [] { plat::Forms::show<RS232Test>(); }},
        {"Menue202", [] { plat::Forms::show<Check_USBKonverter>(); }},
        {"Menue102q", [] { plat::Forms::show<Fahrtregler4_7>(); }},
        // Windows are added here as they are built.
    };
    return t;
}

} // namespace

bool HatFenster(const QString& menueEintrag) { return tabelle().contains(menueEintrag); }

bool OeffneFenster(const QString& menueEintrag)
{
    const auto it = tabelle().find(menueEintrag);
    if (it == tabelle().end())
        return false;
    it.value()();
    return true;
}
