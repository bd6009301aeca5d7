/*
 * Holds the two fixed text tables of the speed-controller windows, each kept as a function-local
 * static. The first is a message list keyed by number. The second holds the captions of switch
 * modes 7 to 16 for the control Option11. Every entry gives a German text in the first slot,
 * nullptr in the second and English in the third. Each function builds its vector on the first
 * call and returns a const reference to it, so callers may keep that reference for the rest of the
 * program.
 */
#include "devices/designs/Fahrtreglermeldungen.h"

// Keys run from 0 to 25 with no entry 14, so past that gap an entry's position in the vector is
// not its key: key 15 sits at index 14. A lookup must therefore match the number stored in each
// entry rather than index the vector directly.
const std::vector<sprache::Meldungseintrag>& FahrtreglerMeldungen()
{
    // Built once, under the language's thread-safe initialisation of local statics; entries 15 and
    // 17 carry the same texts word for word in both languages.
    static const std::vector<sprache::Meldungseintrag> t = {
        {0, {"- Statusanzeige -    ", nullptr, "- Status -    "}},
        {1, {"Empfohlen: ", nullptr, "Recommended: "}},
        {2, {"Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.", nullptr, "Please select at first the COM-port of the connection between PC and the speedcontroller"}},
        {3, {"Fehler beim Öffnen der Schnittstelle", nullptr, "Error at opening the COM-port"}},
        {4, {"Fehler bei der Abfrage des Fahrtreglers4_7. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr, "Error at receiving the datas of the speedcontroller. No answer or faulty datas!"}},
        {5, {"Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät angesteckt. Unterstützt wird die Firmware '", nullptr, "You have selected the wrong programm or connected the wrong device. This program is for firmware '"}},
        {6, {"'. Eingelesen wurden Daten von '", nullptr, "'. Datas are received from the connected device '"}},
        {7, {"' !", nullptr, "' !"}},
        {8, {"Fehler beim Einlesen der Kennlinienwerte.", nullptr, "Eeror at reading the datas of the motor curves."}},
        {9, {"Fehler bei der Übertragung der Daten. Störung der Datenstrecke? Falsche Parametersätze? => Eine weitere Bearbeitung und Abspeicherung erscheint nicht sinnvoll.", nullptr, "Error at transmitting the datas. Trouble with the wire? Wrong datasets? => Continous reading or calculating makes no sense."}},
        {10, {"Download Motoren: ", nullptr, "Download motors: "}},
        {11, {"Download Waffenkanal: ", nullptr, "Download weapon: "}},
        {12, {"Download Spannungsueberwachung: ", nullptr, "Download voltage control: "}},
        {13, {"Download Kreuzmischer: ", nullptr, "Download cross mixing: "}},
        {15, {"Die hier dargestellte Kennlinie hat weniger als die benötigten 40 Datenpunkte. Eine Übertragung ist nicht zulässig.", nullptr, "The displayed curve has less than 40 necessary datapoints. The transmitting is not enabled."}},
        {16, {"Es kann keine Kennlinie versendet werden, weil sie noch nicht definiert bzw. dargestellt ist!", nullptr, "A motor curve can not be send, because it is not defined and displayed!"}},
        {17, {"Die hier dargestellte Kennlinie hat weniger als die benötigten 40 Datenpunkte. Eine Übertragung ist nicht zulässig.", nullptr, "The displayed curve has less than 40 necessary datapoints. The transmitting is not enabled."}},
        {18, {" Erfolgreicher Versand der Daten !", nullptr, "Successfull transmitting of the data!"}},
        {19, {"Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist entweder nicht angesteckt oder nicht aktiviert.", nullptr, "No successfull acknowledge of the speedcontroller. The device has no power or is not connected."}},
        {20, {"- Statusfenster -  Kein Versand der Daten !", nullptr, "- Status -  No transmitted data !"}},
        {21, {"In der Eingabe ist ein Fehler enthalten. Ein Wert entspricht nicht dem spezifiziertem Bereich! Bitte berichtigen. Die Daten wurden jetzt nicht zum Controller übertragen.", nullptr, "There ist a failure in the input of the data. One value ist out of the specified range! Please modify. The actual datas were not transmitted to the devise."}},
        {22, {"Im aktuellen Arbeitsverzeichnis des Programms ist kein (mögliches) Kennlinienfile vorhanden.", nullptr, "In the actual directory of the program is no file with curves for the motors."}},
        {23, {"Fahrtregler hat das Kommando nicht quittiert!", nullptr, "The speedcontroller has sent no acknowledgement of the sent command!"}},
        {24, {"Download Waffenzeiten: ", nullptr, "Download weapon-times: "}},
        {25, {"Download Feature: ", nullptr, "Download Feature: "}},
    };
    // Returns the static itself, so the reference stays valid after the call and every caller sees
    // the same vector.
    return t;
}

// Each entry names its control and index (here Option11 at indices 7 to 16, in order) and marks
// the text as a caption with Art::Beschriftung. The language slots follow the same order as in the
// message table.
const std::vector<sprache::Eintrag>& FahrtreglerSchaltmodi()
{
    using sprache::Art;
    // Several captions state times in steps of 50 ms, with 0 meaning no limit, so by their own
    // wording a box value of 4 stands for 200 ms. The table only carries these words and converts
    // nothing.
    static const std::vector<sprache::Eintrag> t = {
        {"Option11", 7, Art::Beschriftung, {"2fach-Schalter (Ausgang 1 und 2 einzeln jeweils zeitbegrenzt); [je 50ms; 0=keine Begrenzung]: ", nullptr, "2-fold switch (O1 and O2 are separated time limited); [a 50ms; 0= no limit]:"}},
        {"Option11", 8, Art::Beschriftung, {"2fach-Schalter (über Togglefunktion von Eingang 1 => beide Ausgänge gleichzeitig über Toggle kontinuierlich aktivierbar)", nullptr, "2-fold switch (via toggle push/release from input 1 => both outputs to continued active via toggle)"}},
        {"Option11", 9, Art::Beschriftung, {"2fach-Schalter (A1 direkt auslösbar; nur A2 über Togglefunktion von Eingang 1)", nullptr, "2-fold switch (O1 directly; only O2 via toggle from input 1"}},
        {"Option11", 10, Art::Beschriftung, {"1fach-Schalter, nur Ausgang 1 mit zweifacher Auslösemöglichkeit; jeweils zeitbegrenzt [je 50ms; 0 = keine Begrenzung]:", nullptr, "1-fold switch, only O1 active but triggered double; separate time limited [a 50ms; 0 = no limit]:"}},
        {"Option11", 11, Art::Beschriftung, {"2fach-Folgeschalter; zweiter Ausgang zeitbegrenzt  (nach Ausschalten von Ausgang 1 löst Ausgang 2 zeitbegrenzt aus):", nullptr, "2-fold automatic switch (after switch off Output 1: Output 2 is set on time limited) [a 50ms]:"}},
        {"Option11", 12, Art::Beschriftung, {"2fach-Folgeschalter (nach zeitbegrenztem Ausschalten von Ausgang 1 erfolgt eine Pause, dann  löst Ausgang 2 zeitbegrenzt aus)  [je 50ms]:", nullptr, "2-fold sequencer switch (after time limited switching off from Output1: Output 2 ist triggered on time limited):"}},
        {"Option11", 13, Art::Beschriftung, {"Unterscheidung kurze und lange Auslösung für zeitbegrenztes Einschalten oder Dauerauslösung von Ausgang A1 (Zeitdauer bei kurzer Auslösung [je 50ms):", nullptr, "Selection between short an long triggering. Short trigger is time limited for A1 [a 50ms]:"}},
        {"Option11", 14, Art::Beschriftung, {"2fach-Schalter A1 und A2. Togglefunktion für Dauerbetrieb A2 (mit Stopp durch Endlagenschalter). Überbrückung von ausgelöstem Endlagenschalter und gleichzeitige Auslösung von A1.", nullptr, "2-fold switch O1 and O2. Togglefunction for current output A2(with stopp of the limit switch). Bridging the aktive limit switch and added switch of A1."}},
        {"Option11", 15, Art::Beschriftung, {"1-fach-Schalter A1 mit zweifacher Auslösemöglichkeit. (Zeitbegrenzt mit variabler Einstellung über Eingang 4 oder dauerhaft.)", nullptr, "1-fold switch O1 with two different trigger. (Time limited with variable seting via Input2 or continous.)"}},
        {"Option11", 16, Art::Beschriftung, {"2 x 1fach-Schalter, Eingang 1 steuert A1, Eingang 2 steuert A2; jeweils zeitbegrenzt [je 50ms; 0 = keine Begrenzung]:", nullptr, "2 x 1-fold switch; Input 1 for O1, Input 2 for O2; Every output time limited [a 50ms; 0 = no limit]:"}},
    };
    return t;
}
