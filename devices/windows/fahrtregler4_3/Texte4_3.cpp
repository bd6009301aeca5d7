/*
 * Defines the fixed German text table of the Fahrtregler4_3 window: its title, the caption and
 * tool-tip rows of the controls on the fixed area and the four pages, and the status messages.
 * Rows shared with other windows of the family come from familie7 helpers and are spliced between
 * the window's own rows. Three long hints are kept as constants because more than one control
 * shows each of them. The table is built once and handed out by reference.
 */
#include "devices/windows/fahrtregler4_3/Texte4_3.h"

#include "devices/designs/first_generation/ErsteGeneration.h"

namespace {
// Shared by Label19 on page 1 and Label18 on page 2, so any change to this text shows on both
// pages at once.
const char* const Zeitlimithinweis =
    "(diese Werte können bei Bedarf durch einen variablen Wert des Parameterkanal überschrieben werden)";
// Used as the tool tip of both elements of Check3, the delayed-braking box Check3(0) and the
// no-reverse box Check3(1).
const char* const Bremshinweis = "Anzuwenden, wenn der Schalter an der Fernsteuerung keine Mittelstellung hat und "
                                 "deshalb der Waffenmotor immer laufen würde.";
// Used as the tool tip of both soft-start boxes, Text2(0) and Text2(1), so they always show the
// same hint.
const char* const Softstarthinweis = "Anzahl von 0 bis 4000 möglich. Empfohlen werden 500 Pulse  (=1 Sekunde "
                                     "Anlaufzeit für einen schweren Spinnermotor)";
} // namespace

// German only: every other language column is empty, so a language switch
// never changes a text of this window. The controls are set in this order.
const sprache::Sprachtabelle& Texte4_3()
{
    using sprache::Art;
    // A function-local static, built on the first call, with its initialisation thread-safe by the
    // language rules; later calls reuse it. Each row names a control, an index (-1 for a single
    // control, otherwise an element of a control array, such as Option2 0..5), the kind of text,
    // and three language columns. One control may have two rows: Check3(0) has both a caption and
    // a tool tip. portzeilen is given Command8 by name. After the rows come message 0, the
    // status-window heading, and message 4, the error text, followed by the family's common
    // messages.
    static const sprache::Sprachtabelle t = familie7::tabelle(
        "Fahrtregler4_3 parametrieren",
        {
            familie7::portzeilen("Command8"),
            familie7::werkszeilen(),
            familie7::knopfzeilen(),
            {{"Command7", 0, Art::Beschriftung, {"Edit Motorparameter", nullptr, nullptr}},
             {"Command7", 1, Art::Beschriftung, {"Edit Waffenkanal", nullptr, nullptr}},
             {"Command7", 2, Art::Beschriftung, {"Edit Schaltkanäle", nullptr, nullptr}},
             {"Command7", 3, Art::Beschriftung, {"Edit Parameterkanal", nullptr, nullptr}},
             // Page 0: drive control, curves, motor parameters.
             {"Frame3", -1, Art::Beschriftung, {" Funktion Motorsteuerung  / Motorparameter", nullptr, nullptr}}},
            familie7::fahrmoduszeilen(),
            familie7::lenkzeilen(),
            familie7::kurvenzeilen(),
            familie7::frequenzzeilen(),
            {{"Label9", -1, Art::Beschriftung,
             {"Stotterbremse : Anzahl Pulse:                          [0-255] ", nullptr, nullptr}},
            {"Label14", -1, Art::Beschriftung,
             {"Stotterbremse: Pulsdauer                             [1-255] je 2ms", nullptr, nullptr}},
            // Page 1: weapon output Out1.
            {"Frame6", -1, Art::Beschriftung, {" Funktion Eingang 3 / Waffenkanal ", nullptr, nullptr}},
            {"Label12", -1, Art::Beschriftung,
             {"Empfängereingang 3 wirkt auf Out1 (Schaltbare H-Brücke, z.B. Hammer, Spinner,..)", nullptr, nullptr}},
            {"Option2", 0, Art::Beschriftung, {"Standardbetrieb (Schaltend vorwärts/rückwärts)", nullptr, nullptr}},
            {"Option2", 1, Art::Beschriftung,
             {"Schaltend zeitbegrenzt; Zeitlimit [je 2ms] (1-255 möglich):", nullptr, nullptr}},
            {"Option2", 2, Art::Beschriftung,
             {"Schaltend zeitbegrenzt; Zeitlimit [je 130ms] (1-255 möglich):", nullptr, nullptr}},
            {"Option2", 3, Art::Beschriftung,
             {"Variable Geschwindigkeit (PWM); Aus bei mittiger Knüppelstellung", nullptr, nullptr}},
            {"Option2", 4, Art::Beschriftung,
             {"Variable Geschwindigkeit (PWM); Aus bei unterer Knüppelstellung", nullptr, nullptr}},
            {"Option2", 5, Art::Beschriftung,
             {"Variable Geschwindigkeit (PWM); Aus bei oberer Knüppelstellung", nullptr, nullptr}},
            {"Label19", -1, Art::Beschriftung, {Zeitlimithinweis, nullptr, nullptr}},
            {"Check3", 0, Art::Beschriftung,
             {"Schaltbetrieb: Verzögertes Bremsen bei Aus oder Ende des Zeitlimits [je 130ms] (0 - 255 möglich):",
              nullptr, nullptr}},
            {"Check3", 0, Art::Tooltip, {Bremshinweis, nullptr, nullptr}},
            {"Check3", 1, Art::Beschriftung, {"Rückwärts-Fahrtrichtung unterbinden", nullptr, nullptr}},
            {"Check3", 1, Art::Tooltip, {Bremshinweis, nullptr, nullptr}},
            {"Label13", 0, Art::Beschriftung,
             {"Bei Schaltfunktion: Softstart : Startwert (1-255 möglich):", nullptr, nullptr}},
            {"Label13", 1, Art::Beschriftung, {"Anzahl 2ms-Zeit pro Werterhöhung (1-255):", nullptr, nullptr}},
            {"Text2", 0, Art::Tooltip, {Softstarthinweis, nullptr, nullptr}},
            {"Text2", 1, Art::Tooltip, {Softstarthinweis, nullptr, nullptr}},
            {"Label21", -1, Art::Beschriftung,
             {"Bei Schaltfunktion: Stotterbremse: : Anzahl 4ms-Bremspulse:", nullptr, nullptr}},
            {"Label22", -1, Art::Beschriftung, {"Anzahl 2ms-Pulspause:", nullptr, nullptr}},
            // Page 2: switched outputs Out2 and Out3.
            {"Frame7", -1, Art::Beschriftung, {" Schaltkanäle Out2 und Out3 ", nullptr, nullptr}},
            {"Label15", -1, Art::Beschriftung,
             {"Empfängereingang 4 wirkt auf die beiden Schaltkanäle Out2 und Out3", nullptr, nullptr}},
            {"Option5", 0, Art::Beschriftung,
             {"Standard: RX4 schaltet wechselweise Out2 oder Out3 ohne Zeitbegrenzung", nullptr, nullptr}},
            {"Option5", 1, Art::Beschriftung,
             {"RX4 schaltet wechselweise Out2 oder Out3.  Out2 ist zeitbegrenzt", nullptr, nullptr}},
            {"Option5", 2, Art::Beschriftung,
             {"RX4 schaltet wechselweise Out2 oder Out3.  Out3 ist zeitbegrenzt", nullptr, nullptr}},
            {"Option5", 3, Art::Beschriftung,
             {"RX4 schaltet wechselweise Out2 oder Out3.  Out2 und  Out3 sind zeitbegrenzt", nullptr, nullptr}},
            {"Check7", -1, Art::Beschriftung,
             {"RX4 schaltet nur Out2 (beide Auslöserichtungen des Kreuzknüppels schalten Out2, dabei werden aber "
              "eventuelle Zeitlimitierungen der Einstellung berücksichtigt. Zeitlimit für Out3 gilt dann für Out2.)",
              nullptr, nullptr}},
            {"Check8", -1, Art::Beschriftung,
             {"In Neutralstellung des Kreuzknüppels ist Out3 eingeschaltet. Zeitlimit ist nicht wirksam.", nullptr,
              nullptr}},
            {"Label16", -1, Art::Beschriftung,
             {"Zeitbegrenzung Out2 (falls aktiviert); Faktor für 2ms [1-255]:", nullptr, nullptr}},
            {"Label17", -1, Art::Beschriftung,
             {"Zeitbegrenzung Out3 (falls aktiviert); Faktor für 2ms [1-255]:", nullptr, nullptr}},
            {"Label18", -1, Art::Beschriftung, {Zeitlimithinweis, nullptr, nullptr}},
            // Page 3: parameter channel RX5.
            {"Frame8", -1, Art::Beschriftung,
             {" Parameterkanal - Steuerung von Motor-/Waffen- und Schaltkanälen ", nullptr, nullptr}},
            {"Label20", -1, Art::Beschriftung,
             {"Mit dem Eingangskanal RX5 können Parameter und Kanaleigenschaften der anderen vier Eingänge bzw. "
              "Endstufen beeinflusst werden.",
              nullptr, nullptr}},
            {"Option6", 0, Art::Beschriftung, {"Keinen Einfluss / keine Aktion /", nullptr, nullptr}},
            {"Option6", 1, Art::Beschriftung,
             {"DC-Betrieb des RX5-Eingangs, z.B. durch Neigungssensor. Betätigung verursacht Fahrtrichtungswechsel "
              "der beiden Antriebsmotoren",
              nullptr, nullptr}},
            {"Option6", 2, Art::Beschriftung,
             {"Bei nach vorne gedrücktem Kreuzknüppel: Fahrtrichtungswechsel bei den beiden Antriebsmotoren",
              nullptr, nullptr}},
            {"Option6", 3, Art::Beschriftung,
             {"Bei nach hinten gezogenem Kreuzknüppel: Fahrtrichtungswechsel bei den beiden Antriebsmotoren",
              nullptr, nullptr}},
            {"Option6", 4, Art::Beschriftung,
             {"gesendeter RX5-Wert (1 - 255) wird als Zeitlimit für den Waffenkanal (H-Brücke) verwendet (falls "
              "Zeitlimit bei Out1 parametriert ist)",
              nullptr, nullptr}},
            {"Option6", 5, Art::Beschriftung,
             {"gesendeter RX5-Wert (1 - 255) wird als Zeitlimit für den Schaltausgang Out2 verwendet (falls "
              "Zeitlimit bei Out2 parametriert ist)",
              nullptr, nullptr}},
            {"Option6", 6, Art::Beschriftung,
             {"gesendeter RX5-Wert (1 - 255) wird als Zeitlimit für den Schaltausgang Out3 verwendet (falls "
              "Zeitlimit bei Out3 parametriert ist)",
              nullptr, nullptr}},
            {"Label23", -1, Art::Beschriftung, {"Ansprechverzögerung:", nullptr, nullptr}}},
        },
        23,
        {
            {{0, {"- Statusanzeige - ", nullptr, nullptr}},
             {4, {"Fehler bei der Abfrage des Fahrtreglers4_3. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr,
                  nullptr}},
             // The status window when the read-back refuses an entry: nothing was sent.
             familie7::keinVersand(),
             familie7::eingabefehler()},
            familie7::grundmeldungen(),
        });
    // Returns the one static table, so every caller sees the same object and may keep the
    // reference for the life of the program.
    return t;
}
