/*
 * Supplies the power switch window's text table, built once as a function-local static. The table
 * holds the title, then captions keyed by control name and index, with -1 marking a control that
 * is not part of an array. Message texts keyed by number follow. Only the German column is filled;
 * every English and Dutch entry is null. The message numbers must match those the window asks for,
 * for example 0 for the status heading, 20 when nothing is sent, and 24 and 25 for the channel
 * errors named in textePowerswitchV1.
 */
#include "devices/windows/powerswitch_v1/TextePowerswitchV1.h"

// German only: the English and Dutch columns are empty.
const sprache::Sprachtabelle& TextePowerswitchV1()
{
    using sprache::Art;
    // Option1 index 1 is captioned 4 KHz and index 0 1 KHz, matching the window's buttons and a
    // Motorfrequenz of 1 meaning 4 kHz. Both channels' labels show a start-point range of 1 - 255
    // and the same ranges for delay and overcurrent time. The messages are listed by number with
    // gaps: only the numbers given here have a text.
    static const sprache::Sprachtabelle t{
        {"Leistungsschalter Powerswitch V1", nullptr, nullptr},
        {
            {"Label8", -1, Art::Beschriftung, {"Mit diesem Programmteil kann der MOSFET-Schalter \"Powerswitch_V1\" parametriert werden. Vor dem Einschalten des Powerswitch muss die Verbindung zum PC hergestellt werden. Es genügt, wenn die Steckverbindungen vorhanden sind. Der USB-Konverter wird vom PC erkannt und in der u.g. Auswahl der möglichen seriellen Schnittstellen 'Com-Verbindung' eingebunden. Nach der Auswahll der zutreffenden Schnittstelle kann der Powerswitch eingeschaltet werden. Der Powerswitch erkennt den aktiven Modus von einem USB-Konverter und ist bereit, serielle Daten zu empfangen. Nachdem der Powerswitch eingeschaltet wurde, kann der Port geöffnet werden. Anschließend können die aktuellen Daten des Powerswitch abgefragt und hier dargestellt werden. Nach dem manuellen Modifizieren der Daten können sie wieder zum Controller übertragen werden. Hier werden sie dauerhaft abgespeichert.", nullptr, nullptr}},
            {"Frame1", -1, Art::Beschriftung, {" Com-Verbindung ", nullptr, nullptr}},
            {"Label2", -1, Art::Beschriftung, {"Firmware-Version ???", nullptr, nullptr}},
            {"Label3", -1, Art::Beschriftung, {"Firmware-Datum ???", nullptr, nullptr}},
            {"Frame4", -1, Art::Beschriftung, {" Einstellungen Motorfrequenz ", nullptr, nullptr}},
            {"Option1", 1, Art::Beschriftung, {"4 KHz", nullptr, nullptr}},
            {"Option1", 0, Art::Beschriftung, {"1 KHz", nullptr, nullptr}},
            {"Frame2", -1, Art::Beschriftung, {" Einstellungen Kanal 1 ", nullptr, nullptr}},
            {"Check1", -1, Art::Beschriftung, {"Auslösung Kanal 1 (1.0ms - 1.5ms) unterbinden", nullptr, nullptr}},
            {"Label4", -1, Art::Beschriftung, {"Startpunkt (1 - 255):", nullptr, nullptr}},
            {"Label5", -1, Art::Beschriftung, {"Hochlaufverzögerung (0 - 40):", nullptr, nullptr}},
            {"Label9", -1, Art::Beschriftung, {"Überstrom-Nachlaufzeit (0-128):", nullptr, nullptr}},
            {"Frame3", -1, Art::Beschriftung, {" Einstellungen Kanal 2 ", nullptr, nullptr}},
            {"Label7", -1, Art::Beschriftung, {"Startpunkt (1 - 255):", nullptr, nullptr}},
            {"Label6", -1, Art::Beschriftung, {"Hochlaufverzögerung (0 - 40):", nullptr, nullptr}},
            {"Label10", -1, Art::Beschriftung, {"Überstrom-Nachlaufzeit (0-128):", nullptr, nullptr}},
            {"Command1", -1, Art::Beschriftung, {"Port Öffnen", nullptr, nullptr}},
            {"Command4", -1, Art::Beschriftung, {"Daten abfragen", nullptr, nullptr}},
            {"Command5", -1, Art::Beschriftung, {"Daten übertragen", nullptr, nullptr}},
            {"Command3", -1, Art::Beschriftung, {"Port Schließen", nullptr, nullptr}},
            {"Label1", -1, Art::Beschriftung, {"- Statusanzeige -", nullptr, nullptr}},
            {"Command2", -1, Art::Beschriftung, {"Abbruch", nullptr, nullptr}},
        },
        26,
        {
            {0, {"- Statusanzeige - ", nullptr, nullptr}},
            {2, {"Sie müssen erst einen COM-Port für die Verbindung vom PC zum Powerswitch einstellen.", nullptr, nullptr}},
            {3, {"Fehler beim Öffnen der Schnittstelle", nullptr, nullptr}},
            {4, {"Fehler bei der Abfrage des Powerswitch. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr, nullptr}},
            {5, {"Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät angesteckt. Unterstützt wird die Firmware '", nullptr, nullptr}},
            {6, {"'. Eingelesen wurden Daten von '", nullptr, nullptr}},
            {7, {"' !", nullptr, nullptr}},
            {18, {" Erfolgreicher Versand der Daten !", nullptr, nullptr}},
            {19, {"Der Datenversand wurde vom Powerswitch nicht quittiert. Das Gerät ist entweder nicht angesteckt oder nicht aktiviert.", nullptr, nullptr}},
            {20, {"- Statusfenster -  Kein Versand der Daten !", nullptr, nullptr}},
            {24, {"In der Eingabe für Kanal 1 ist ein Fehler enthalten. Ein Wert entspricht nicht dem spezifiziertem Bereich!", nullptr, nullptr}},
            {25, {"In der Eingabe für Kanal 2 ist ein Fehler enthalten. Ein Wert entspricht nicht dem spezifiziertem Bereich!", nullptr, nullptr}},
        },
    };
    // Every call returns a reference to the same static table, which lives until the program ends.
    return t;
}
