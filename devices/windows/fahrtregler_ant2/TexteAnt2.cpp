/*
 * Builds the Ant 2 window's German-only language table once through antweight::tabelle: the window
 * title, then captions and tooltips addressed by control name and array index, then message texts
 * by number. A control may appear twice with different kinds, as Check8 does for its caption and
 * for its tooltip.
 */
#include "devices/windows/fahrtregler_ant2/TexteAnt2.h"

#include "devices/designs/first_generation/AntweightBasis.h"

// German only: the English and Dutch columns are empty.
const sprache::Sprachtabelle& TexteAnt2()
{
    using sprache::Art;
    // An index of -1 means a single control; any other index picks an element of a control array,
    // such as Option2 0 and 1, Option1 5 or Label20 0..3. The four Label20 captions start the live
    // values at 0 until a status query fills them, and the slash captions of Label16, Label17,
    // Label23 and Label24 separate the paired values. Art::Tooltip entries set hover texts on the
    // mixer boxes instead of captions.
    static const sprache::Sprachtabelle t = antweight::tabelle(
        "Fahrtregler Ant 2 parametrieren",
        {
            {"Label1", -1, Art::Beschriftung, {"Mit diesem Programmteil wird der Ant-Fahrtregler 2 mit diversen möglichen Einstellungen parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, wenn die PC-Schnittstelle über den Zwischenadapter (USB-Konverter) bereits mit dem Fahrtregler verbunden ist. Dann Spannung an den Fahrtregler geben, den Com-Port des USB-Konverters auswählen und die Schnittstellenverbindung öffnen  (Port öffnen).", nullptr, nullptr}},
            {"Check2", -1, Art::Beschriftung, {"Controller im Auslieferzustand", nullptr, nullptr}},
            {"Frame6", -1, Art::Beschriftung, {" Waffenkanal ", nullptr, nullptr}},
            {"Check7", -1, Art::Beschriftung, {"Endlagenschalter vertauschen", nullptr, nullptr}},
            {"Frame7", -1, Art::Beschriftung, {" Verwendete Fernsteuerung ", nullptr, nullptr}},
            {"Option2", 0, Art::Beschriftung, {"wie Spectrum", nullptr, nullptr}},
            {"Option2", 1, Art::Beschriftung, {"wie Futaba", nullptr, nullptr}},
            {"Option1", 5, Art::Beschriftung, {"Kreuzknüppel-Steuerung linear", nullptr, nullptr}},
            {"Label16", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Label15", -1, Art::Beschriftung, {"100/100", nullptr, nullptr}},
            {"Check8", -1, Art::Beschriftung, {"Default", nullptr, nullptr}},
            {"Label17", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Text8", -1, Art::Tooltip, {"Geschwindigkeit des kurveninneren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, nullptr}},
            {"Text9", -1, Art::Tooltip, {"Geschwindigkeit des kurvenäusseren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, nullptr}},
            {"Text10", -1, Art::Tooltip, {"Drehung des kurveninneren Rades ohne Fahrgeschwindigkeit", nullptr, nullptr}},
            {"Text6", -1, Art::Tooltip, {"Drehung des kurvenäusseren Rades. Dieser Wert ist nicht veränderbar und wird durch den Wert für das kurveninnere Rad abgeleitet.", nullptr, nullptr}},
            {"Text7", -1, Art::Tooltip, {"Index ab wann der Lenkeinschlag zu einer Reaktion führen darf. Verhindert das \"Kriechen\" der Motoren, wenn der Kreuzknüppel nicht genau im Nullpunkt getrimmt ist.", nullptr, nullptr}},
            {"Check8", -1, Art::Tooltip, {"Mit \"Default\" werden die Standard-Einstellungen in der Fahrtregler-Software verwendet.", nullptr, nullptr}},
            {"Label8", -1, Art::Beschriftung, {"Dauer Stromerhöhung (1-255):", nullptr, nullptr}},
            {"Frame8", -1, Art::Beschriftung, {" Empfänger- / Motorstati ", nullptr, nullptr}},
            {"Label18", -1, Art::Beschriftung, {"Empfäng. 1/2:", nullptr, nullptr}},
            {"Label20", 0, Art::Beschriftung, {"0", nullptr, nullptr}},
            {"Label23", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Label20", 1, Art::Beschriftung, {"0", nullptr, nullptr}},
            {"Label19", -1, Art::Beschriftung, {"Motor li./re.:", nullptr, nullptr}},
            {"Label20", 2, Art::Beschriftung, {"0", nullptr, nullptr}},
            {"Label24", -1, Art::Beschriftung, {"/", nullptr, nullptr}},
            {"Label20", 3, Art::Beschriftung, {"0", nullptr, nullptr}},
            {"Command10", -1, Art::Beschriftung, {"Aktualisieren", nullptr, nullptr}},
        },
        {
            {12, {"- Parameter - ", nullptr, nullptr}},
            {13, {"Kreuzmischer", nullptr, nullptr}},
            {14, {"- Paramter senden - ", nullptr, nullptr}},
            {15, {"Download", nullptr, nullptr}},
            {17, {"Die hier dargestellte Kennlinie hat weniger als die benötigten 40 Datenpunkte. Eine Übertragung ist nicht zulässig.", nullptr, nullptr}},
            {23, {"Eingangskanäle/Motoren", nullptr, nullptr}},
        });
    // Returned by reference to a function-local static, so the table is built on the first call
    // and every later caller shares the same object.
    return t;
}
