/*
 * Builds the text table of the 3_1/3_2 window once and hands out the same table to every caller.
 * It starts with the window title. Each row then names a control by its object name and array
 * index, with -1 for a single control and 0..n for an element such as Command7 0..2 or Option5
 * 0..4. The row says whether its text is the caption or the tooltip and gives one text per
 * language column. Shared row groups from familie7 are spliced between the window's own rows,
 * following the page layout, and numbered status messages follow.
 */
#include "devices/windows/fahrtregler3_1/Texte3_1.h"

#include "devices/designs/first_generation/ErsteGeneration.h"

// German only: the English and Dutch columns are empty, so the window keeps
// its German texts whatever language the program uses.
const sprache::Sprachtabelle& Texte3_1()
{
    using sprache::Art;
    // Row names and indices must match the object names the header gives the controls, so renaming
    // or re-indexing a control there means changing its row here too. A control can have several
    // rows of different kinds: Check11 has both a caption and a tooltip, while the edit boxes
    // Text13 to Text17 get tooltips only. The page-2 labels repeat the same two captions because
    // each limit pair (Label20/19, Label15/16, Label17/18) has its own labels.
    static const sprache::Sprachtabelle t = familie7::tabelle(
        "Fahrtregler3_1/3_2 parametrieren",
        {
            {{"Label1", -1, Art::Beschriftung, {"Mit diesem Programmteil wird der Fahrtregler in der Version 3_1 oder 3_2 mit diversen möglichen Einstellungen parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, wenn die PC-Schnittstelle über den Zwischenadapter (USB-Konverter) bereits mit dem Fahrtregler verbunden ist. Dann Spannung an den Fahrtregler geben und die Schnittstellenverbindung öffnen  (Port öffnen).", nullptr, nullptr}}},
            familie7::portzeilen("Command8", "Neue Ports suchen"),
            familie7::werkszeilen(),
            familie7::knopfzeilen(),
            {{"Command7", 0, Art::Beschriftung, {"Anzeige/Edit Motorparameter", nullptr, nullptr}},
             {"Command7", 1, Art::Beschriftung, {"Anzeige/Edit Waffen- und Effektkanäle", nullptr, nullptr}},
             {"Command7", 2, Art::Beschriftung, {"Anzeige/Edit Strombegrenzungen", nullptr, nullptr}},
             // Page 0
             {"Frame3", -1, Art::Beschriftung, {" Funktion Motorsteuerung ", nullptr, nullptr}}},
            familie7::fahrmoduszeilen(),
            {{"Option1", 5, Art::Beschriftung, {"Kreuzknüppel-Steuerung linear", nullptr, nullptr}}},
            familie7::lenkzeilen(),
            {{"Label25", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Label26", -1, Art::Beschriftung, {"100/100", nullptr, nullptr}},
            {"Check11", -1, Art::Beschriftung, {"Default", nullptr, nullptr}},
            {"Label24", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Text17", -1, Art::Tooltip, {"Geschwindigkeit des kurveninneren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, nullptr}},
            {"Text16", -1, Art::Tooltip, {"Geschwindigkeit des kurvenäusseren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, nullptr}},
            {"Text15", -1, Art::Tooltip, {"Drehung des kurveninneren Rades ohne Fahrgeschwindigkeit", nullptr, nullptr}},
            {"Text14", -1, Art::Tooltip, {"Drehung des kurvenäusseren Rades. Dieser Wert ist nicht veränderbar und wird durch den Wert für das kurveninnere Rad abgeleitet.", nullptr, nullptr}},
            {"Text13", -1, Art::Tooltip, {"Index ab wann der Lenkeinschlag zu einer Reaktion führen darf. Verhindert das \"Kriechen\" der Motoren, wenn der Kreuzknüppel nicht genau im Nullpunkt getrimmt ist.", nullptr, nullptr}},
            {"Check11", -1, Art::Tooltip, {"Mit \"Default\" werden die Standard-Einstellungen in der Fahrtregler-Software verwendet.", nullptr, nullptr}}},
            familie7::kurvenzeilen(),
            familie7::frequenzzeilen(),
            {{"Label9", -1, Art::Beschriftung, {"Stotterbremse : Anzahl Pulse:", nullptr, nullptr}},
            {"Label14", -1, Art::Beschriftung, {"Stotterbremse: Pulsdauer", nullptr, nullptr}},
            // Page 1
            {"Frame6", -1, Art::Beschriftung, {" Funktion Eingang 3 ", nullptr, nullptr}},
            {"Label12", -1, Art::Beschriftung, {"Empfängereingang 3 wirkt auf Out1 (Schaltbare H-Brücke, z.B. Hammer, Spinner,..)", nullptr, nullptr}},
            {"Option2", 0, Art::Beschriftung, {"Standardbetrieb ", nullptr, nullptr}},
            {"Option2", 1, Art::Beschriftung, {"Zeitbegrenzt; Zeitlimit [je 100ms] (1-120 möglich):", nullptr, nullptr}},
            {"Check12", -1, Art::Beschriftung, {"Unterdrückung Rückwärts-Drehrichtung (Nur eine aktive Schaltrichtung)", nullptr, nullptr}},
            {"Label21", -1, Art::Beschriftung, {"Stotterbremse : Anzahl Pulse", nullptr, nullptr}},
            {"Label22", -1, Art::Beschriftung, {"Stotterbremse: Pulsdauer:", nullptr, nullptr}},
            {"Frame7", -1, Art::Beschriftung, {" Funktion Eingang 4", nullptr, nullptr}},
            {"Label13", -1, Art::Beschriftung, {"Empfängereingang 4 wirkt auf Out2 und Out3 (Effektkanäle; Auslösung Flip-Up;...", nullptr, nullptr}},
            {"Option5", 0, Art::Beschriftung, {"Standard (Up = Out2 / Down = Out3)", nullptr, nullptr}},
            {"Option5", 1, Art::Beschriftung, {"Pulsausgang (CO2-FlipUp): Out2Up=Continuierlich / Down=Puls ; Pulszeit [je 4ms]:", nullptr, nullptr}},
            {"Option5", 2, Art::Beschriftung, {"Pulsausgang (CO2-FlipUp): Out2Up=Puls / Down=Continuierlich ; Pulszeit [je 4ms]:", nullptr, nullptr}},
            {"Option5", 3, Art::Beschriftung, {"Effekt (Einschaltverzögerung) Up=Out2 / Down = Delay Out3; Delayzeit [je 500ms]:", nullptr, nullptr}},
            {"Option5", 4, Art::Beschriftung, {"Effekt (Einschaltverzögerung) Up=Delay Out2 / Down = Out3; Delayzeit [je 500ms]:", nullptr, nullptr}},
            // Page 2
            {"Frame8", -1, Art::Beschriftung, {" Strombegrenzungen ", nullptr, nullptr}},
            {"Label23", -1, Art::Beschriftung, {"Sowohl für die beiden Fahrmotoren als auch für die Waffen-/Effekt-kanäle gibt es jeweils eine Erfassung des aktuellen Strombedarfs. Über drei Trimmpotis auf dem Fahrtregler wird die Ansprechschwelle eingestellt. Während die Auslösung von den beiden Strombegrenzungen für die Motoren direkt auf den jeweiligen Motorkanal wirkt, kann die Auslösung des Waffen-/Effektkanals einzeln in der Software festgelegt werden.", nullptr, nullptr}},
            {"Label27", -1, Art::Beschriftung, {"Achtung! In der aktuellen Firmware ist die Strombegrenzung nicht mehr aktiv geschaltet, da sie bei den Roboteers nicht benutzt wurde.", nullptr, nullptr}},
            {"Check7", -1, Art::Beschriftung, {"Strombegrenzung Motoren aktiv", nullptr, nullptr}},
            {"Label20", -1, Art::Beschriftung, {"Ansprechverzögerung:", nullptr, nullptr}},
            {"Label19", -1, Art::Beschriftung, {"Ausschaltverlängerung:", nullptr, nullptr}},
            {"Check8", -1, Art::Beschriftung, {"Strombegrenzung des Waffen- und Effektkanals wirkt auf Out1 (Schaltbare H-Brücke)", nullptr, nullptr}},
            {"Label15", -1, Art::Beschriftung, {"Ansprechverzögerung:", nullptr, nullptr}},
            {"Label16", -1, Art::Beschriftung, {"Ausschaltverlängerung:", nullptr, nullptr}},
            {"Check9", -1, Art::Beschriftung, {"Strombegrenzung des Waffen- und Effektkanals wirkt auf Out2", nullptr, nullptr}},
            {"Check10", -1, Art::Beschriftung, {"Strombegrenzung des Waffen- und Effektkanals wirkt auf Out3", nullptr, nullptr}},
            {"Label17", -1, Art::Beschriftung, {"Ansprechverzögerung:", nullptr, nullptr}},
            {"Label18", -1, Art::Beschriftung, {"Ausschaltverlängerung:", nullptr, nullptr}}},
        },
        34,
        {
            {{0, {"- Statusanzeige - ", nullptr, nullptr}},
             {4, {"Fehler bei der Abfrage des Fahrtreglers3. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr, nullptr}},
             familie7::keinVersand(),
             {30, {"Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen", nullptr, nullptr}},
             {31, {"Kreuzknüppel-Steuerung 25%", nullptr, nullptr}}},
            familie7::grundmeldungen(),
        });
    // The reference points at the function-local static, so it stays valid for the rest of the
    // program. Its message part holds the window's own numbers 0, 4, 30 and 31 next to the shared
    // groups from familie7::keinVersand and familie7::grundmeldungen.
    return t;
}
