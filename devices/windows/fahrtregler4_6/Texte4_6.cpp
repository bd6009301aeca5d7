/*
 * Derives the 4_6 window's language table from the 4_5's through texte4_5::abgewandelt. That call
 * takes the 4_5 table and applies the titles, drops the rows named in ohne, overrides the rows in
 * eigene and replaces the listed messages. The result is built once, on first call, and returned
 * by reference.
 */
#include "devices/windows/fahrtregler4_6/Texte4_6.h"

#include "devices/designs/family45/Texte45.h"

namespace {

using sprache::Art;
constexpr Art B = Art::Beschriftung;

// The columns run in the same order as in the rows below: German first, English last, and the
// middle one null here too.
const char* const titel[sprache::AnzahlSprachen] = {"Fahrtregler4_6", nullptr, "Speedcontroller4_6"};

// Rows of controls the 4_6 window does not have.
const std::vector<const char*> ohne = {"Check7", "Check10", "Label39", "Label56"};

// Rows the 4_6 words otherwise; a null text keeps the 4_5's.
const std::vector<sprache::Eintrag> eigene = {
    {"Label1", -1, B,
     {"Mit diesem Programmteil wird der Fahrtregler in der Version 4_6 mit diversen möglichen Einstellungen "
      "parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, wenn die PC-Schnittstelle "
      "über den Zwischenadapter (USB-Konverter) bereits mit dem Fahrtregler verbunden ist. Dann Spannung an den "
      "Fahrtregler geben und die Schnittstellenverbindung öffnen  (Port öffnen).",
      nullptr,
      "With this program, various parameters can be set for the drive version 4_6. First connect the USB to "
      "serial converter, then open the port to the converter and then connect the controller to serial "
      "converter and press <Read Data>."}},
    {"Option10", 1, B,
     {"Vertauschung der Fahrt- und Lenkrichtungen (Anwendung bei Fahrt des Bots auf dem Rücken)", nullptr,
      "Invert the steering and movement if bot is on his back"}},
    {"Option10", 2, B,
     {" Lenkungeingang bei Rückwärtsfahrt (Verwendung bei Gyroskop des Lenksignals auf Empfängerkanal 1 für "
      "Vorwärtsfahrt)",
      nullptr, nullptr}},
    {"Option2", 0, B, {nullptr, nullptr, "No LED alarm blinking / no control of undervoltage"}},
    {"Option5", 0, B, {"wie Spectrum", nullptr, nullptr}},
    {"Label37", -1, B,
     {"Bei der Parallelschaltung der beiden Endstufenausgänge unbedingt die Belegung der Schraubklemmen "
      "beachten! Ist bei parallelgeschalteten Endstufen die falsche Einstellung gewählt oder der "
      "Bügelschalterfür die Aktivierung der Parametrierung geschlossen, so werden die MOSFET-Endstufen zerstört.",
      nullptr, nullptr}},
};

// Message number 4 is replaced, and only its German text is given.
const std::vector<sprache::Meldungseintrag> meldungen = {
    {4,
     {"Fehler bei der Abfrage des Fahrtreglers4_6. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr,
      nullptr}},
};

} // namespace

// Built on the first call and kept static, so a caller such as modell4_6 can hold its address for
// the window's whole life.
const sprache::Sprachtabelle& Texte4_6()
{
    static const sprache::Sprachtabelle t =
        texte4_5::abgewandelt(Texte4_5(), titel, ohne, eigene, meldungen);
    return t;
}
