/*
 * Maps menu entry names to functions that open windows, through a static lookup table. HatFenster
 * asks whether an entry is in the table and OeffneFenster runs its function. The table here is
 * empty, so both give false for every entry.
 */
#include "app/Fenster.h"

#include "app/Grund.h"
#include "platform/Form.h"

#include <QHash>
#include <functional>

namespace {

using Oeffner = std::function<void()>;

const QHash<QString, Oeffner>& tabelle()
{
    static const QHash<QString, Oeffner> t = {
        // Windows are added here as they are built, e.g.
        // {"Menue102q", [] { plat::Forms::show<Fahrtregler4_7>(); }},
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
