/*
 * Derives the Kandor9 window's text table from a copy of the antweight controller 3 table. mache
 * sets new titles and overwrites the texts listed in Geaendert. It removes two page-5 captions and
 * inserts the Zusatz rows after their anchor rows. Finally it rebuilds every Option11 row as
 * sixteen lift-mode rows mapped from the antweight weapon modes. finde asserts that each anchor
 * row exists, so an antweight table that lacks one trips the assertion in debug builds.
 * TexteKandor9 runs mache once and keeps the result.
 */
#include "devices/windows/fahrtregler_kandor9/TexteKandor9.h"

#include "devices/designs/family_ant3/TexteAnt3Basis.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

using sprache::Art;
using sprache::Eintrag;
constexpr Art B = Art::Beschriftung;

// The kind defaults to caption, so finde only ever matches caption rows, never tool tips or other
// kinds.
bool ist(const Eintrag& e, const char* name, int index, Art art = B)
{
    return std::strcmp(e.steuerelement, name) == 0 && e.index == index && e.art == art;
}

std::vector<Eintrag>::iterator finde(std::vector<Eintrag>& v, const char* name, int index)
{
    // Only the first matching row is returned; any later duplicates stay untouched.
    auto it = std::find_if(v.begin(), v.end(), [&](const Eintrag& e) { return ist(e, name, index); });
    Q_ASSERT(it != v.end());
    return it;
}

// Rows whose texts differ; a null text keeps the antweight window's.
struct Aenderung {
    const char* name;
    int index;
    const char* deutsch;
    const char* englisch;
};

// Each entry must name an existing caption row, or finde's assertion fails.
const Aenderung Geaendert[] = {
    {"Label1", -1,
     "Mit diesem Programmteil wird der Dreikanal-Fahrtregler in der Version Kandor9_1 oder Kandor9_2 mit diversen "
     "möglichen Einstellungen parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, wenn die "
     "PC-Schnittstelle über den Zwischenadapter (USB-Konverter) bereits mit dem Fahrtregler verbunden ist. Dann "
     "Spannung an den Fahrtregler geben und die Schnittstellenverbindung öffnen  (Port öffnen).",
     "With this program it ist possible, to set separate parameter to the speedcontroller in the version Kandor9_1 "
     "or Kandor9_2. Before voltage recovery of the device, the USB-Converter has to be conect to the device and the "
     "PC. After connecting the plugs, the voltage can set to the device and the port can be opened (Open Port)."},
    {"Command7", 4, "Anzeige/Edit Hub-Kanal H-Brücke", "Display/Edit Heigh-Move H-bridge"},
    {"Command7", 5, "Anzeige/Edit Hub-Kanal Schalter", "Display/Edit Heigh-Move Switch"},
    {"Option2", 1, "Spannungsüberwachung aktiv / Alarmsignalisierung an der LED bei Unterspannung",
     "Voltage control active / alarm blinking via LED at undervoltage"},
    {"Option2", 2,
     "LED stellt Robot-Betriebsanzeige dar => LED-Dauerbetrieb ; keine Spannungsüberwachung; keine "
     "Alarmsignalisierung",
     "LED is operation control => continous LED ; no control of undervoltage"},
    {"Option2", 3, nullptr, "LED is operation control => continous LED ; alarm blinking at undervoltage"},
    {"Option2", 4,
     "Schaltzustand von Empfängerkanal 4 an LED ausgeben / keine Spannungsüberwachung; keine Alarmsignalisierung",
     nullptr},
    {"Option3", 0, "250Hz", "250Hz"},
    {"Option3", 1, "1kHz", "1kHz"},
    {"Option3", 2, "4kHz", "4kHz"},
};

// Rows that follow an existing row.
struct Zusatz {
    const char* nach;
    int nachIndex;
    std::vector<Eintrag> zeilen;
};

const Zusatz& zusatz(int i)
{
    // Each group is inserted directly after its anchor row, in the order listed; for example the
    // Option2 group puts rows 5 and 6 after row 4.
    static const Zusatz z[] = {
        {"Command7", 5,
         {{"Command7", 6, B, {"Anzeige/Edit Hub-Kanal Duo", nullptr, "Display/Edit Heigh-Move Duo"}},
          {"Command7", 7, B, {"Anzeige/Edit Hub-Kanal-Parameter", nullptr, "Display/Edit Heigh-Move parameter"}}}},
        {"Option2", 4,
         {{"Option2", 5, B,
           {"Kontinuierliches LED-Warnblinken / mit Spannungsüberwachung und Alarmsignalisierung", nullptr,
            "Continous LED-blinking / alarm blinking at undervoltage"}},
          {"Option2", 6, B,
           {"Kontinuierliches LED-Warnblinken / keine Spannungsüberwachung ; keine Alarmsignalisierung", nullptr,
            "Continous LED-blinking / no control of undervoltage"}}}},
        {"Frame5", -1, {{"Label47", -1, B, {"Motorfrequenz", nullptr, "Motor frequency"}}}},
        {"Label39", 1,
         {{"Label39", 2, B, {"Bergab-Bremse: bis Geschw./Int.:", nullptr, "Downhill-brake: up.lim./Int.:"}}}},
    };
    // Valid for i from 0 to 3, the four groups that mache walks through.
    return z[i];
}

// The lift modes by this window's number: the antweight mode whose texts it
// takes (-1: its own).
constexpr int LiftVonAnt3[16] = {0, 1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 12, 13, 14, 15, 16};

sprache::Sprachtabelle mache()
{
    const sprache::Sprachtabelle& ant3 = TexteAnt3();
    // Only the copy is edited; ant3 stays as it was and is read again below for the original
    // weapon-mode rows.
    sprache::Sprachtabelle t = ant3;
    t.titel[sprache::Deutsch] = "Fahrtregler_Kandor9_1  /  Fahrtregler _Kandor9_2";
    t.titel[sprache::Englisch] = "Speedcontroller Kandor9_1  /  Speedcontroller Kandor9_2";
    std::vector<Eintrag>& v = t.eintraege;

    for (const Aenderung& a : Geaendert) {
        Eintrag& e = *finde(v, a.name, a.index);
        if (a.deutsch)
            e.text[sprache::Deutsch] = a.deutsch;
        if (a.englisch)
            e.text[sprache::Englisch] = a.englisch;
    }
    // The time captions of page 5 have no boxes here; Label47 is the motor
    // frequency's caption.
    v.erase(finde(v, "Label48", -1));
    // Label47 is erased here and comes back through the third Zusatz group, placed right after
    // Frame5 with the motor frequency text.
    v.erase(finde(v, "Label47", -1));
    // The anchor is looked up afresh for each group, so earlier insertions cannot shift it to a
    // wrong position.
    for (int i = 0; i < 4; ++i) {
        const Zusatz& z = zusatz(i);
        auto it = finde(v, z.nach, z.nachIndex);
        v.insert(it + 1, z.zeilen.begin(), z.zeilen.end());
    }

    // The lift modes take the places of the weapon modes' rows.
    std::map<int, Eintrag> waffe;
    // Keyed by index; if two rows share an index, emplace keeps the first.
    for (const Eintrag& e : ant3.eintraege)
        if (std::strcmp(e.steuerelement, "Option11") == 0)
            waffe.emplace(e.index, e);
    std::vector<Eintrag> lift;
    // LiftVonAnt3 maps this window's mode numbers to antweight modes. Modes 0 to 5 take the same
    // numbers, and mode 6 gets its own servo text. Mode 10 takes antweight mode 9 and mode 11
    // takes mode 12, so antweight modes 10 and 11 are not used. waffe.at throws if a mapped index
    // has no row.
    for (int m = 0; m < 16; ++m) {
        Eintrag e{"Option11", m, B, {}};
        if (LiftVonAnt3[m] >= 0) {
            // The whole row is copied, so every language's text comes along; only the index is set
            // to this window's number.
            e = waffe.at(LiftVonAnt3[m]);
            e.index = m;
        } else {
            e.text[sprache::Deutsch] = "Servo-Funktion mit zeitgesteuerten Zielposition (z.B. elektr. Hubzylinder) ; "
                                       "Komplette Verfahrzeit [je125ms]:";
            e.text[sprache::Englisch] = "Servo-function with time controlled destintion position (e.g. lift "
                                        "cylinder) ; Time for complete lift [a 125ms]:";
        }
        // Mode 7, taken from antweight mode 6, keeps its German text but gets its own English one.
        if (m == 7)
            e.text[sprache::Englisch] =
                "cable pull with automatic reverse at reaching the limit switch; separate timelimit [a 125ms]:";
        lift.push_back(e);
    }
    // The position is kept as an offset because erasing invalidates iterators; remove_if moves no
    // row in front of the first Option11 row, so pos still marks where the group began.
    auto erster = finde(v, "Option11", 0);
    const auto pos = erster - v.begin();
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const Eintrag& e) { return std::strcmp(e.steuerelement, "Option11") == 0; }),
            v.end());
    v.insert(v.begin() + pos, lift.begin(), lift.end());
    return t;
}

} // namespace

const sprache::Sprachtabelle& TexteKandor9()
{
    // Built on the first call only; later calls return the same table.
    static const sprache::Sprachtabelle t = mache();
    return t;
}
