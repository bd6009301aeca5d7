/*
 * Holds the fixed German texts of the 4_1 window: a few captions exported for model 4_2 and for
 * changing firmware levels, and the window's language table. familie7::tabelle builds the table
 * once from a title, a list of row groups, the number 23 and a list of message groups. Each row
 * names a control, an array element (-1 for a single control), a kind (caption or tool tip) and
 * three language columns, of which only the first is filled. The family's shared groups for port,
 * factory state, buttons, drive modes, steering, curves and frequency are spliced between the
 * window's own groups, so the order of the list decides the order in which the controls are set.
 */
#include "devices/windows/fahrtregler4_1/Texte4_1.h"

#include "devices/designs/first_generation/ErsteGeneration.h"

namespace texte4_1 {
// Title used instead of the table's title "Fahrtregler4_1 parametrieren" when the window serves
// model 4_2, as the header states.
const char* const Titel4_2 = "Fahrtregler4_2 parametrieren";
// Level-1 caption of Check6, with Check6Stufe2 as its level-2 caption. No row of the window's own
// groups names Check6, so its caption is chosen by level outside the table.
const char* const Check6Stufe1 =
    "Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen";
const char* const Check6Stufe2 = "Beim Lenken in Abhängigkeit der Geschwindigkeit das kurveninnere Rad abbremsen";
// Captions of Option1 element 4 at levels 1 and 2. The window's own rows set element 5 (linear
// cross stick) but not element 4.
const char* const Option14Stufe1 = "Kreuzknüppel-Steuerung 25%";
const char* const Option14Stufe2 = "Kreuzknüppel-Steuerung 33%";
} // namespace texte4_1

// German only: every other language column is empty, so a language switch
// never changes a text of this window. The controls are set in this order.
const sprache::Sprachtabelle& Texte4_1()
{
    using sprache::Art;
    // Built on the first call and const from then on, so every later call returns the same table.
    // Rows with the same control name and index are told apart by kind, as Check8 carries both a
    // caption and a tool tip. Array controls get one row per element, as Option5 0 and 1 or
    // Command7 0 and 1. The messages are keyed by number, and the window's own list comes before
    // the family's grundmeldungen. Message 17 names the 40 curve points that Kennlinienpunkte
    // holds, and 20 and 21 report a refused entry.
    static const sprache::Sprachtabelle t = familie7::tabelle(
        "Fahrtregler4_1 parametrieren",
        {
            familie7::portzeilen("Command8"),
            familie7::werkszeilen(),
            {{"Frame14", -1, Art::Beschriftung, {" DOC ", nullptr, nullptr}},
            {"Label51", -1, Art::Beschriftung, {"?", nullptr, nullptr}},
            {"Frame8", -1, Art::Beschriftung, {" Verwendete Fernsteuerung ", nullptr, nullptr}},
            {"Option5", 0, Art::Beschriftung, {"wie Spectrum", nullptr, nullptr}},
            {"Option5", 1, Art::Beschriftung, {"wie Futaba", nullptr, nullptr}},
            {"Command7", 0, Art::Beschriftung, {"Anzeige/Edit Motorparameter", nullptr, nullptr}},
            {"Command7", 1, Art::Beschriftung, {"Anzeige/Edit Waffenkanal", nullptr, nullptr}},
            // Page 0: drive control.
            {"Frame3", -1, Art::Beschriftung, {" Funktion Motorsteuerung ", nullptr, nullptr}}},
            familie7::knopfzeilen(),
            familie7::fahrmoduszeilen(),
            familie7::lenkzeilen(),
            {{"Option1", 5, Art::Beschriftung, {"Kreuzknüppel-Steuerung linear", nullptr, nullptr}},
            {"Check9", -1, Art::Beschriftung, {"Failsafe eines Motors wirkt auf beide Motoren", nullptr, nullptr}},
            {"Check10", -1, Art::Beschriftung, {"Empfängerkanal 3 ist Lenkung bei Rückwärtsfahrt", nullptr, nullptr}},
            {"Check8", -1, Art::Beschriftung, {"Default", nullptr, nullptr}},
            {"Check8", -1, Art::Tooltip,
             {"Mit \"Default\" werden die Standard-Einstellungen in der Fahrtregler-Software verwendet.", nullptr,
              nullptr}},
            {"Label15", -1, Art::Beschriftung, {"100/100", nullptr, nullptr}},
            {"Label16", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Label17", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Text10", -1, Art::Tooltip, {"Drehung des kurveninneren Rades ohne Fahrgeschwindigkeit", nullptr, nullptr}},
            {"Text6", -1, Art::Tooltip,
             {"Drehung des kurvenäusseren Rades. Dieser Wert ist nicht veränderbar und wird durch den Wert für das "
              "kurveninnere Rad abgeleitet.",
              nullptr, nullptr}},
            {"Text8", -1, Art::Tooltip,
             {"Geschwindigkeit des kurveninneren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem "
              "Lenkeinschlag",
              nullptr, nullptr}},
            {"Text9", -1, Art::Tooltip,
             {"Geschwindigkeit des kurvenäusseren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem "
              "Lenkeinschlag",
              nullptr, nullptr}},
            {"Text7", -1, Art::Tooltip,
             {"Index ab wann der Lenkeinschlag zu einer Reaktion führen darf. Verhindert das \"Kriechen\" der "
              "Motoren, wenn der Kreuzknüppel nicht genau im Nullpunkt getrimmt ist.",
              nullptr, nullptr}}},
            familie7::kurvenzeilen(),
            familie7::frequenzzeilen(),
            {{"Label9", -1, Art::Beschriftung, {"Stotterbremse : Anzahl Pulse:", nullptr, nullptr}},
            {"Label14", -1, Art::Beschriftung, {"Stotterbremse: Pulsdauer", nullptr, nullptr}},
            // Page 1: weapon channel.
            {"Frame6", -1, Art::Beschriftung, {" Funktion Eingang 3 ", nullptr, nullptr}},
            {"Option2", 0, Art::Beschriftung, {"Standardbetrieb ", nullptr, nullptr}},
            {"Option2", 1, Art::Beschriftung,
             {"Zeitbegrenzt; Zeitlimit [je 100ms] (1-120 möglich):", nullptr, nullptr}},
            {"Check7", -1, Art::Beschriftung,
             {"Verzögerungszeit zwischen Abschalten und Bremse/Blockade [je 130ms] (1 - 255 möglich):", nullptr,
              nullptr}},
            {"Check3", -1, Art::Beschriftung, {"Rückwärts-Fahrtrichtung unterbinden", nullptr, nullptr}},
            {"Check11", -1, Art::Beschriftung,
             {"Dual-Current: Umstellung der H-Brücke auf zwei parallelgeschaltet Ein-Schalter (höherer Strom, z.B. "
              "für Spinnermot.)",
              nullptr, nullptr}},
            {"Label13", -1, Art::Beschriftung, {"Softstart : Anzahl Pulse (0=kein Softstart):", nullptr, nullptr}},
            {"Text2", -1, Art::Tooltip,
             {"Anzahl von 0 bis 4000 möglich. Empfohlen werden 500 Pulse  (=1 Sekunde Anlaufzeit für einen schweren "
              "Spinnermotor)",
              nullptr, nullptr}},
            {"Label21", -1, Art::Beschriftung, {"Stotterbremse: : Anzahl Pulse", nullptr, nullptr}},
            {"Label22", -1, Art::Beschriftung, {"Stotterbremse: Pulsdauer:", nullptr, nullptr}},
            // Live status.
            {"Frame7", -1, Art::Beschriftung, {" Empfänger- / Motorstati", nullptr, nullptr}},
            {"Command10", -1, Art::Beschriftung, {"Aktualisieren", nullptr, nullptr}},
            {"Label18", -1, Art::Beschriftung, {"Empfänger 1 / 2:", nullptr, nullptr}},
            {"Label19", -1, Art::Beschriftung, {"Motor links/rechts:", nullptr, nullptr}},
            {"Label23", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Label24", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Label25", -1, Art::Beschriftung, {"/", nullptr, nullptr}}},
        },
        23,
        {
            {{0, {" - Statusmeldung - ", nullptr, nullptr}},
             {4, {"Fehler bei der Abfrage des Fahrtreglers4_1. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr,
                  nullptr}},
             {8, {"Fehler bei der Übertragung der Kennlinienwerte", nullptr, nullptr}},
             {9, {"Fehler bei der Übertragung der Daten. Störung der Datenstrecke? Falsche Parametersätze? => Eine "
                  "weitere Bearbeitung und Abspeicherung erscheint nicht sinnvoll.",
                  nullptr, nullptr}},
             {10, {"Download", nullptr, nullptr}},
             {17, {"Die hier dargestellte Kennlinie hat weniger als die benötigten 40 Datenpunkte. Eine Übertragung "
                   "ist nicht zulässig.",
                   nullptr, nullptr}},
             // The status window when a box refuses its entry: nothing was sent.
             {20, {" - Statusmeldung -  Kein Versand der Daten !", nullptr, nullptr}},
             {21, {"In der Eingabe ist ein Fehler enthalten. Die Daten wurden nicht zum Fahrtregler übertragen.",
                   nullptr, nullptr}}},
            familie7::grundmeldungen(),
        });
    // Callers receive a reference to the one static table, valid for the rest of the program.
    return t;
}
