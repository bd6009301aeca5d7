/*
 * Holds the fixed texts of the Fahrtregler4_1 window: a few standalone texts as named constants,
 * and one table, built on the first call, that gives the window title, the texts of its controls
 * and its numbered status messages. A control row names the control, its element index (-1 for a
 * control without one, 0 upward for the elements of Option1, Option5, Option2 and Command7),
 * whether the text is a caption or a tooltip, and a triple of language columns. Messages are keyed
 * by number, not by position. All texts are literals, so nothing here is built or changed at run
 * time.
 */
#include "devices/fahrtregler4_1/Texte4_1.h"

namespace texte4_1 {
// A window title kept as a named constant outside the table; the title at the head of the table
// below is a separate literal, so changing one does not change the other.
const char* const Titel4_2 = "Fahrtregler4_2 parametrieren";
// The Check6 caption the table uses: the outer wheel is also accelerated when steering while
// driving. The second-step text next to it instead describes braking the inner wheel depending on
// speed.
const char* const Check6Stufe1 =
    "Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen";
// The alternative Check6 text; the table itself puts only Check6Stufe1 on Check6.
const char* const Check6Stufe2 = "Beim Lenken in Abhängigkeit der Geschwindigkeit das kurveninnere Rad abbremsen";
// The caption of Option1 element 4. Elements 1 to 3 carry 100%, 75% and 50% inline and element 5
// is linear, so this 25% text sits between 50% and linear.
const char* const Option14Stufe1 = "Kreuzknüppel-Steuerung 25%";
// A second percentage text for the same option row; the table places Option14Stufe1, not this one,
// on element 4.
const char* const Option14Stufe2 = "Kreuzknüppel-Steuerung 33%";
} // namespace texte4_1

// German only: every other language column is empty, so a language switch
// never changes a text of this window. The controls are set in this order.
const sprache::Sprachtabelle& Texte4_1()
{
    using sprache::Art;
    // A function-local static: it is initialised once, on the first call, and the language guards
    // that initialisation, so concurrent first calls still see a single object; later calls skip
    // it. A control may take several rows: Check8 has both a caption and a tooltip, while the Text
    // fields have only tooltips. Leading and trailing spaces, as in the frame captions and
    // messages 18 and 20, are part of the texts. Messages 5, 6 and 7 are pieces of one sentence: 5
    // ends by opening a quote, 6 closes it and opens another, and 7 closes the second.
    static const sprache::Sprachtabelle t{
        {"Fahrtregler4_1 parametrieren", nullptr, nullptr},
        {
            {"Frame1", -1, Art::Beschriftung, {" Com-Verbindung ", nullptr, nullptr}},
            {"Command8", -1, Art::Beschriftung, {"Suche Ports", nullptr, nullptr}},
            {"Label2", -1, Art::Beschriftung, {"Firmware-Version ???", nullptr, nullptr}},
            {"Label3", -1, Art::Beschriftung, {"Firmware-Datum ???", nullptr, nullptr}},
            {"Frame2", -1, Art::Beschriftung, {" Controller - Default", nullptr, nullptr}},
            {"Check2", -1, Art::Beschriftung, {"Controller in Auslieferzustand versetzen", nullptr, nullptr}},
            {"Label5", -1, Art::Beschriftung,
             {"(bzw Controller befindet sich im Auslieferzustand / Default )", nullptr, nullptr}},
            {"Frame14", -1, Art::Beschriftung, {" DOC ", nullptr, nullptr}},
            {"Label51", -1, Art::Beschriftung, {"?", nullptr, nullptr}},
            {"Frame8", -1, Art::Beschriftung, {" Verwendete Fernsteuerung ", nullptr, nullptr}},
            {"Option5", 0, Art::Beschriftung, {"wie Spectrum", nullptr, nullptr}},
            {"Option5", 1, Art::Beschriftung, {"wie Futaba", nullptr, nullptr}},
            {"Command2", -1, Art::Beschriftung, {"Port öffnen (Connect)", nullptr, nullptr}},
            {"Command3", -1, Art::Beschriftung, {"Daten lesen (Upload)", nullptr, nullptr}},
            {"Command4", -1, Art::Beschriftung, {"Daten übertragen (Download)", nullptr, nullptr}},
            {"Command6", -1, Art::Beschriftung, {"Port schließen (Disconnect)", nullptr, nullptr}},
            {"Command1", -1, Art::Beschriftung, {"Abbruch", nullptr, nullptr}},
            {"Command7", 0, Art::Beschriftung, {"Anzeige/Edit Motorparameter", nullptr, nullptr}},
            {"Command7", 1, Art::Beschriftung, {"Anzeige/Edit Waffenkanal", nullptr, nullptr}},
            {"Label7", -1, Art::Beschriftung, {"- Statusanzeige -", nullptr, nullptr}},
            // Page 0: drive control.
            {"Frame3", -1, Art::Beschriftung, {" Funktion Motorsteuerung ", nullptr, nullptr}},
            {"Option1", 0, Art::Beschriftung, {"Panzer-Steuerung", nullptr, nullptr}},
            {"Option1", 1, Art::Beschriftung, {"Kreuzknüppel-Steuerung 100%", nullptr, nullptr}},
            {"Option1", 2, Art::Beschriftung, {"Kreuzknüppel-Steuerung 75%", nullptr, nullptr}},
            {"Option1", 3, Art::Beschriftung, {"Kreuzknüppel-Steuerung 50%", nullptr, nullptr}},
            {"Option1", 4, Art::Beschriftung, {texte4_1::Option14Stufe1, nullptr, nullptr}},
            {"Option1", 5, Art::Beschriftung, {"Kreuzknüppel-Steuerung linear", nullptr, nullptr}},
            {"Check1", -1, Art::Beschriftung, {"Links und Rechts vertauscht", nullptr, nullptr}},
            {"Check4", -1, Art::Beschriftung, {"Vorwärts/Rückwärts  vertauscht", nullptr, nullptr}},
            {"Check9", -1, Art::Beschriftung, {"Failsafe eines Motors wirkt auf beide Motoren", nullptr, nullptr}},
            {"Check6", -1, Art::Beschriftung, {texte4_1::Check6Stufe1, nullptr, nullptr}},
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
              nullptr, nullptr}},
            // Page 0: motor curves.
            {"Frame4", -1, Art::Beschriftung, {" Motorkennlinien ", nullptr, nullptr}},
            {"Label4", -1, Art::Beschriftung, {"File:", nullptr, nullptr}},
            {"Command5", -1, Art::Beschriftung, {"Kennlinienfile lesen/darstellen", nullptr, nullptr}},
            {"Label10", -1, Art::Beschriftung, {"Soll:", nullptr, nullptr}},
            {"Label11", -1, Art::Beschriftung, {"Ist:", nullptr, nullptr}},
            {"Check5", -1, Art::Beschriftung, {" =>", nullptr, nullptr}},
            {"Label6", -1, Art::Beschriftung, {"(Aktuell aktivierte Kennlinie)", nullptr, nullptr}},
            // Page 0: motor parameters.
            {"Frame5", -1, Art::Beschriftung, {" Motorparameter ", nullptr, nullptr}},
            {"Option3", -1, Art::Beschriftung, {"Motorfrequenz 1KHz", nullptr, nullptr}},
            {"Option4", -1, Art::Beschriftung, {"Motorfrequenz 4KHz", nullptr, nullptr}},
            {"Label9", -1, Art::Beschriftung, {"Stotterbremse : Anzahl Pulse:", nullptr, nullptr}},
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
            {"Label25", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
        },
        23,
        {
            {0, {" - Statusmeldung - ", nullptr, nullptr}},
            {2, {"Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.", nullptr,
                 nullptr}},
            {3, {"Fehler beim Öffnen der Schnittstelle", nullptr, nullptr}},
            {4, {"Fehler bei der Abfrage des Fahrtreglers4_1. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr,
                 nullptr}},
            {5, {"Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät angesteckt. Unterstützt "
                 "wird die Firmware '",
                 nullptr, nullptr}},
            {6, {"'. Eingelesen wurden Daten von '", nullptr, nullptr}},
            {7, {"' !", nullptr, nullptr}},
            {8, {"Fehler bei der Übertragung der Kennlinienwerte", nullptr, nullptr}},
            {9, {"Fehler bei der Übertragung der Daten. Störung der Datenstrecke? Falsche Parametersätze? => Eine "
                 "weitere Bearbeitung und Abspeicherung erscheint nicht sinnvoll.",
                 nullptr, nullptr}},
            {10, {"Download", nullptr, nullptr}},
            {16, {"Es kann keine Kennlinie versendet werden, weil sie noch nicht definiert bzw. dargestellt ist!",
                  nullptr, nullptr}},
            {17, {"Die hier dargestellte Kennlinie hat weniger als die benötigten 40 Datenpunkte. Eine Übertragung "
                  "ist nicht zulässig.",
                  nullptr, nullptr}},
            {18, {" Erfolgreicher Versand der Daten !", nullptr, nullptr}},
            {19, {"Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist entweder nicht angesteckt "
                  "oder nicht aktiviert.",
                  nullptr, nullptr}},
            // The status window when a box refuses its entry: nothing was sent.
            {20, {" - Statusmeldung -  Kein Versand der Daten !", nullptr, nullptr}},
            {21, {"In der Eingabe ist ein Fehler enthalten. Die Daten wurden nicht zum Fahrtregler übertragen.",
                  nullptr, nullptr}},
            {22, {"Im aktuellen Arbeitsverzeichnis des Programms ist kein (mögliches) Kennlinienfile vorhanden.",
                  nullptr, nullptr}},
        },
    };
    // Returns a reference to the static table, which lives until the program ends, so a caller may
    // keep the reference across calls; it is const, so no caller can change the texts another one
    // sees.
    return t;
}
