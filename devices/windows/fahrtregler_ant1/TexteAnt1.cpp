/*
 * Builds the Ant 1 window's language table once through antweight::tabelle: the window title, four
 * control captions, and the two message texts numbered 10 and 11.
 */
#include "devices/windows/fahrtregler_ant1/TexteAnt1.h"

#include "devices/designs/first_generation/AntweightBasis.h"

// German only: the English and Dutch columns are empty.
const sprache::Sprachtabelle& TexteAnt1()
{
    using sprache::Art;
    // An index of -1 addresses a control that is not part of a control array, and
    // Art::Beschriftung sets its caption; the message list maps a number to its text triple.
    static const sprache::Sprachtabelle t = antweight::tabelle(
        "Fahrtregler Ant 1 parametrieren",
        {
            {"Label1", -1, Art::Beschriftung, {"Mit diesem Programmteil wird der Ant-Fahrtregler in der Version V1.3 mit diversen möglichen Einstellungen parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, wenn die PC-Schnittstelle über den Zwischenadapter (USB-Konverter) bereits mit dem Fahrtregler verbunden ist. Dann Spannung an den Fahrtregler geben, den Com-Port des USB-Konverters auswählen und die Schnittstellenverbindung öffnen  (Port öffnen).", nullptr, nullptr}},
            {"Check2", -1, Art::Beschriftung, {"Controller in Auslieferzustand versetzen", nullptr, nullptr}},
            {"Label5", -1, Art::Beschriftung, {"(bzw Controller befindet sich im Auslieferzustand / Default )", nullptr, nullptr}},
            {"Label8", -1, Art::Beschriftung, {"Dauer der Stromerhöhung (1-255):", nullptr, nullptr}},
        },
        {
            {10, {"Abfrage", nullptr, nullptr}},
            {11, {"Download", nullptr, nullptr}},
        });
    // The table is a function-local static, so it is built on the first call and every later
    // caller shares the same object.
    return t;
}
