/*
 * Maps each menu entry name of the main window to a function that shows its window, so the menu
 * needs no knowledge of the window classes. HatFenster asks whether an entry is in the table.
 * OeffneFenster runs the entry's function and gives false for names the table does not hold. The
 * table is built on first use and does not change afterwards.
 */
#include "app/main/Fenster.h"

#include "app/main/Einstellungen.h"
#include "app/core/Grund.h"
#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "devices/windows/fahrtregler3_1/Fahrtregler3_1.h"
#include "devices/windows/fahrtregler4_1/Fahrtregler4_1.h"
#include "devices/windows/fahrtregler4_3/Fahrtregler4_3.h"
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/windows/fahrtregler4_5/Fahrtregler4_5.h"
#include "devices/windows/fahrtregler4_6/Fahrtregler4_6.h"
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/windows/fahrtregler_ant1/FahrtreglerAnt1.h"
#include "devices/windows/fahrtregler_ant2/FahrtreglerAnt2.h"
#include "devices/windows/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "devices/windows/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"
#include "devices/windows/powerswitch_v1/Powerswitch_V1.h"
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"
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
    // Several entries share one window. Some set Grund::ModellVariante first, so that window knows
    // which model to serve. Others open the same window without setting a variant, which leaves
    // whatever value an earlier entry stored.
    static const QHash<QString, Oeffner> t = {
        {"Menue204", [] { plat::Forms::show<Einstellungen>(); }},
        {"Menue101", [] { plat::Forms::show<AkkuLaderegler>(); }},
        {"Menue101b", [] { plat::Forms::show<Zeitanzeigen>(); }},
        {"Menue201", [] { plat::Forms::show<RS232Test>(); }},
        {"Menue202", [] { plat::Forms::show<Check_USBKonverter>(); }},
        {"Menue102q", [] { plat::Forms::show<Fahrtregler4_7>(); }},
        {"Menue10x", [] { plat::Forms::show<FahrtreglerAnt3>(); }},
        {"Menue102z", [] { plat::Forms::show<Fahrtregler_Kandor9_1>(); }},
        {"Menue102k", [] { plat::Forms::show<Fahrtregler4_4>(); }},
        {"Menue102l", [] { plat::Forms::show<FahrtreglerBeetle1>(); }},
        // One window for two models: the entry chooses the model.
        {"Menue102j", [] { Grund::ModellVariante = 0; plat::Forms::show<Fahrtregler4_5>(); }},
        {"Menue102o", [] { Grund::ModellVariante = 1; plat::Forms::show<Fahrtregler4_5>(); }},
        {"Menue102m", [] { plat::Forms::show<Fahrtregler4_6>(); }},
        {"Menue102f", [] { Grund::ModellVariante = 0; plat::Forms::show<Fahrtregler4_1>(); }},
        {"Menue102g", [] { Grund::ModellVariante = 1; plat::Forms::show<Fahrtregler4_1>(); }},
        {"Menue102c", [] { plat::Forms::show<Fahrtregler3_1>(); }},
        {"Menue102e", [] { plat::Forms::show<Fahrtregler3_1>(); }},
        {"Menue102b", [] { plat::Forms::show<FahrtreglerAnt1>(); }},
        {"Menue102h", [] { plat::Forms::show<FahrtreglerAnt2>(); }},
        {"Menue102d", [] { plat::Forms::show<Powerswitch_V1>(); }},
        {"Menue102i", [] { plat::Forms::show<Fahrtregler4_3>(); }},
        {"Menue102n", [] { plat::Forms::show<Dadaruzarov_Uzi1>(); }},
        // Windows are added here as they are built.
    };
    return t;
}

} // namespace

// Only membership is tested; no window is created or loaded.
bool HatFenster(const QString& menueEintrag) { return tabelle().contains(menueEintrag); }

bool OeffneFenster(const QString& menueEintrag)
{
    // The lookup is case sensitive on the full name. For example, 'menue204' finds nothing and
    // gives false.
    const auto it = tabelle().find(menueEintrag);
    if (it == tabelle().end())
        return false;
    it.value()();
    return true;
}
