/*
 * Builds the 4_4 window's bilingual text table once and hands out the same object on every later
 * call. Each row names a control by its object name and array index, with -1 for controls that are
 * not in an array. It also gives the kind of text (caption or tooltip) and a German/English pair
 * with an empty middle slot. Shared row groups from texte44 alternate with the window's own rows.
 * A final list maps message numbers to their texts.
 */
#include "devices/windows/fahrtregler4_4/Texte4_4.h"

#include "devices/designs/family44/Texte44.h"

// The window's texts in German and English: the rows the 4_4 generation
// shares and the window's own, set in this order. Its message table holds
// the shared messages and 13 and 17; 14, 20 and 21 are never written.
const sprache::Sprachtabelle& Texte4_4()
{
    using sprache::Art;
    using namespace texte44;
    // tabelle takes three arguments: the window's German and English name, the row groups in
    // order, and the numbered messages. For example, {"Option12", 2, Art::Beschriftung, ...} sets
    // the caption of element 2 of the Option12 array to "Rechts" in German and "right" in English.
    // Message 17 is keyed by number alone and is stated for the device's 40-point curve.
    static const sprache::Sprachtabelle t = tabelle({"Fahrtregler4_4", nullptr, "Speedcontroller4_4"},
        {
            Kopf(),
            {
                {"Command7", 3, Art::Beschriftung, {"Zusatz-Empfängerkanal 4", nullptr, "RX-Receiverchannel 4"}},
                {"Command7", 4, Art::Beschriftung, {"Anzeige/Edit Waffenkanal H-Brücke", nullptr, "Display/Edit weapon H-bridge"}},
                {"Command7", 5, Art::Beschriftung, {"Anzeige/Edit Waffenkanal Schalter", nullptr, "Display/Edit weapon switch"}},
            },
            Antrieb(),
            {
                {"Check8", -1, Art::Tooltip, {"Mit \"Default\" werden die Standard-Einstellungen in der Fahrtregler-Software verwendet.", nullptr, "Using \"Default\" , the standard configuration of the speedcontroler is set."}},
                {"Text8", -1, Art::Tooltip, {"Geschwindigkeit des kurveninneren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, "Speed of the wheel inside the turn, when crossmixing stick sets maximum speed and maximum steering control"}},
                {"Text9", -1, Art::Tooltip, {"Geschwindigkeit des kurvenäusseren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, "Speed of the wheel outside the turn, when crossmixing stick sets maximum speed and maximum steering control"}},
                {"Text10", -1, Art::Tooltip, {"Drehung des kurveninneren Rades ohne Fahrgeschwindigkeit", nullptr, "Steering control of the the wheel inside the turn at no speed"}},
                {"Text6", -1, Art::Tooltip, {"Drehung des kurvenäusseren Rades. Dieser Wert ist nicht veränderbar und wird durch den Wert für das kurveninnere Rad abgeleitet.", nullptr, "Steering control of the whell outside the turn. This value can not be modified and is calculcated from the value of wheel inside the turn."}},
                {"Label54", -1, Art::Beschriftung, {"Achtung! ", nullptr, "Attention! "}},
                {"Label55", -1, Art::Beschriftung, {"Der Ausgang des Waffenkanals ist so parametriert, dass die Endstufen für höhere Ströme parallelgeschaltet sind. Der blaue Brückenschalter darf nicht geschlossen werden!", nullptr, "The output of the weapon channel are set to parallel for higher currents. The blue switch has to be not to close now!"}},
            },
            Kurven(),
            {
                {"Frame5", -1, Art::Beschriftung, {" Motorparameter ", nullptr, " Parameter motor "}},
                {"Option3", 0, Art::Beschriftung, {"Motorfrequenz 250Hz", nullptr, "Motor frequency 250Hz"}},
                {"Option3", 1, Art::Beschriftung, {"Motorfrequenz 1kHz", nullptr, "Motor frequency 1kHz"}},
                {"Option3", 2, Art::Beschriftung, {"Motorfrequenz 4kHz", nullptr, "Motor frequency 4kHz"}},
                {"Label14", -1, Art::Beschriftung, {"Stotterbremse: Pulsdauer", nullptr, "Pulsed break: width pulse"}},
                {"Label9", -1, Art::Beschriftung, {"Stotterbremse : Anzahl Pulse:", nullptr, "Pulsed break : counts pulse:"}},
            },
            Status(),
            Akku(),
            Remote(),
            {
                {"Label30", -1, Art::Beschriftung, {"Drei Motoren/Ventile über die Parametrier-Schnittstelle ansteuern. Die vier Kanäle des Empfängers werden bei jedem Werteempfang  kurzzeitig für die vorgegebene Zeit deaktiviert und übernehmen die vorgegebenen Werte.", nullptr, "The three motors/valves are controlled via the parameter connecotor. The four channels of the receiver are disabled at every receiving of the remote values and are overwrite for a short time ."}},
                {"Label33", -1, Art::Beschriftung, {"Zeitdauer/Gültigkeit bis zum Einsatz des Failsafe oder der Werte vom Empfänger:", nullptr, "Timelimit of running motors until failsafe or activating the receive values:"}},
            },
            RemoteSenden(),
            {
                {"Frame10", 0, Art::Beschriftung, {" Empf.-Kanal 1 / Lenkung ", nullptr, " RX-channel 1 / controlling "}},
                {"Frame10", 1, Art::Beschriftung, {" Empf.-Kanal 2 / Geschwindigkeit ", nullptr, " RX-channe 2 / speed "}},
                {"Frame10", 2, Art::Beschriftung, {" Empf.-Kanal 3 / Waffenkanal ", nullptr, " RX-channel 3 / weapon control "}},
                {"Frame10", 3, Art::Beschriftung, {" Empf.-Kanal 4 / Lenkung bei Rückwärts mit Gyro  ", nullptr, " RX-channel 4 / controlling backward with gyroscope "}},
            },
            RemoteRichtungen(),
            {
                {"Option9", 0, Art::Beschriftung, {"Links", nullptr, "Left"}},
                {"Option9", 1, Art::Beschriftung, {"Neutral", nullptr, "neutral"}},
                {"Option9", 2, Art::Beschriftung, {"Rechts", nullptr, "rigth"}},
                {"Option12", 0, Art::Beschriftung, {"Links", nullptr, "left"}},
                {"Option12", 1, Art::Beschriftung, {"Neutral", nullptr, "neutral"}},
                {"Option12", 2, Art::Beschriftung, {"Rechts", nullptr, "right"}},
                {"Frame11", -1, Art::Beschriftung, {" Funktion Empfängerkanal 4 ", nullptr, " Function Receiverchannel 4 "}},
                {"Option10", 0, Art::Beschriftung, {"keine Funktion", nullptr, "no function"}},
                {"Option10", 1, Art::Beschriftung, {"Vertauschung der Fahrt- und Lenkrichtungen (Anwendung bei Fahrt des Bots auf dem Rücken)", nullptr, "Inverting the steering and movement (Using if bot is supine position)"}},
                {"Option10", 2, Art::Beschriftung, {" Lenkungeingang bei Rückwärtsfahrt (Verwendung bei Gyroskop des Lenksignals auf Empfängerkanal 1 für Vorwärtsfahrt)", nullptr, " Control for backward (Using a gyroscope and the control of steering ist channel 1 for forward)"}},
                {"Label56", -1, Art::Beschriftung, {"Hinweis: Im Menü für die Unterspannungsüberwachung besteht die Möglichkeit, dass der Schaltzustand von Empfängerkanal 4 zusätzlich an der Alarm-/Warn-LED ausgegeben werden kann.", nullptr, "Tipp: In the menue for undervoltage detection is the possibility to set the switching status of the input 4 to the alarm-/warning-LED."}},
                {"Frame12", -1, Art::Beschriftung, {" Funktion Eingang 3 / Konfiguration Waffenkanal H-Brücke", nullptr, " Function Input 3 / Configuration of the weapon H-bridge"}},
                {"Label37", -1, Art::Beschriftung, {"Empfängereingang 3 wirkt auf Out1 (Schaltbare H-Brücke oder Endstufen parallelgeschaltet für höhere Ströme)", nullptr, "Channel 3 of the receiver activates Out1 (switchable H-bridge or two separate Outputs A1 + A2, for hammer, spinner, valves,..)"}},
                {"Label35", 0, Art::Beschriftung, {"Softstart : Anlaufzeit [in 125ms; 0 = keine Softstart]", nullptr, "Softstart : Starttime [a 125ms; 0 = no softstart]"}},
                {"Label35", 1, Art::Beschriftung, {"Softstart : Leistungsanteil", nullptr, "Softstart : Part of power"}},
            },
            Bremse(),
            {
                {"Check7", -1, Art::Beschriftung, {"Verzögerungszeit zwischen Abschalten und Bremse/Blockade [je 125ms] (1 - 25 möglich):", nullptr, "Delay between switching off and setting the brake [a 125ms] (1 - 25 possible):"}},
                {"Check10", -1, Art::Beschriftung, {"Rückwärts-Fahrtrichtung unterbinden", nullptr, "Disable backward movement"}},
                {"Label53", -1, Art::Beschriftung, {"Achtung! ", nullptr, "Attention! "}},
                {"Label52", -1, Art::Beschriftung, {"Bei der Parallelschaltung der beiden Endstufenausgänge unbedingt die Belegung der Schraubklemmen beachten! Ist bei parallelgeschalteten Endstufen die falsche Einstellung gewählt oder der Bügelschalter für die Aktivierung der Parametrierung geschlossen, so werden die MOSFET-Endstufen zerstört.", nullptr, "When connecting the two output-channels to parallel setting, you have to consider the output pins! Look at the documentation. If the wrong mode is selected or the blue switch for activating the parameter-setup is closed, the MOSFET-Amplifiers will be destroid."}},
                {"Frame13", -1, Art::Beschriftung, {" Funktion Eingang 3 / Konfiguration Waffenkanal / Einzelne Auslösung (Single-Funktion)", nullptr, " Function Input 3 / Configuration of the weapon switches (single function)"}},
                {"Label57", -1, Art::Beschriftung, {"Empfängereingang 3 wirkt auf die beiden Einzeikanäle A1 + A2 ( z.B.für  Hammer, Spinner, Ventile, Kompressormotoren, ...)", nullptr, "Inputchannel 3 controls outputs A1 + A2 ( used for hammer, spinner, valves, compressors,...)"}},
                {"Check6", -1, Art::Beschriftung, {"Voreinstellung: Statt der voreingestellten Zeiteinheit von je 50ms: je 10ms Taktzeit anwenden", nullptr, "Preselection: In place of the clock a 50ms: use 10ms clock for timefunctions"}},
            },
            Zeiten(),
            {
                {"Label47", -1, Art::Beschriftung, {"Zeitdauer Ausgang 1 bei Auslösung 1:", nullptr, "Active time output 1 with control 1:"}},
                {"Label48", -1, Art::Beschriftung, {"Zeitdauer Ausgang 1 bei Auslösung 2:", nullptr, "Active time output 1 with control 2:"}},
            },
            KurzLang(),
            HBrueckenmodi(),
            {
                {"Option11", 3, Art::Beschriftung, {"1fach-Schalter (keine H-Brücke; Endstufen parallelgeschaltet für höhere Ströme)", nullptr, "1-fold switch (no H-bridge; Power-Amps can set parallel for higher current)"}},
                {"Option11", 4, Art::Beschriftung, {"Zeitbegrenzter 1fach-Schalter (keine H-Brücke; Endstufen parallelgeschaltet für höhere Ströme) Zeitlimit [je 125ms]:", nullptr, "Time limited 1-fold switch (no H-bridge; Power-Outputs are parallel for higher current) [a 125ms]:"}},
                {"Option11", 5, Art::Beschriftung, {"2fach-Schalter (Ausgang 1 und 2 einzeln jeweils zeitbegrenzt); [je 50ms; 0=keine Begrenzung]: ", nullptr, "2-fold switch (O1 and O2 are separated time limited); [a 50ms; 0= no limit]:"}},
                {"Option11", 6, Art::Beschriftung, {"2fach-Schalter (über Togglefunktion von Eingang 3 => beide Ausgänge gleichzeitig über Toggle kontinuierlich aktivierbar)", nullptr, "2-fold switch (via toggle push/release from input 3 => both outputs to continued active via toggle)"}},
                {"Option11", 7, Art::Beschriftung, {"2fach-Schalter (A1 direkt auslösbar; nur A2 über Togglefunktion von Eingang 3)", nullptr, "2-fold switch (O1 directly; only O2 via toggle from input 3"}},
                {"Option11", 8, Art::Beschriftung, {"1fach-Schalter, nur Ausgang 1 mit zweifacher Auslösemöglichkeit; jeweils zeitbegrenzt [je 50ms; 0 = keine Begrenzung]:", nullptr, "1-fold switch, only O1 active but triggered double; separate time limited [a 50ms; 0 = no limit] :"}},
                {"Option11", 9, Art::Beschriftung, {"2fach-Folgeschalter; zweiter Ausgang zeitbegrenzt  (nach Ausschalten von Ausgang 1 löst Ausgang 2 zeitbegrenzt aus):", nullptr, "2-fold automatic switch (after switch off Output 1: Output 2 is set on time limited) [a 50ms]:"}},
                {"Option11", 10, Art::Beschriftung, {"2fach-Folgeschalter (nach zeitbegrenztem Ausschalten von Ausgang 1 erfolgt eine Pause, dann  löst Ausgang 2 zeitbegrenzt aus)  [je 50ms]:", nullptr, "2-fold sequencer switch (after time limited switching off from Output1: Output 2 is triggered on time limited):"}},
                {"Option11", 11, Art::Beschriftung, {"Unterscheidung kurze und lange Auslösung für zeitbegrenztes Einschalten oder Dauerauslösung von Ausgang A1 (Zeitdauer bei kurzer Auslösung [je 50ms):", nullptr, "Selection between short an long triggering. Short trigger is time limited for O1 [a 50ms]:"}},
                {"Option11", 12, Art::Beschriftung, {"2fach-Schalter A1 und A2. Togglefunktion für Dauerbetrieb A2 (mit Stopp durch Endlagenschalter). Überbrückung von ausgelöstem Endlagenschalter und gleichzeitige Auslösung von A1.", nullptr, "2-fold switch O1 and O2. Togglefunction for continous output of A2 (with stopp via limit-switch). Manual trigger ignores limit-switch for O2 and set O1 to on at same time."}},
                {"Option11", 13, Art::Beschriftung, {"1-fach-Schalter A1 mit zweifacher Auslösemöglichkeit. (Zeitbegrenzt mit Einstellung über Eingang 4 oder dauerhaft.)", nullptr, "1-fach-Schalter O1 with two possibilities. (time limited with time control via input 4 or continous)."}},
                {"Option2", 0, Art::Beschriftung, {"LED deaktiviert / keine Spannungsüberwachung", nullptr, "LED not active / no control of undervoltage"}},
                {"Option2", 1, Art::Beschriftung, {"Alarmsignalisierung an der LED bei Unterspannung", nullptr, "Alarm blinking via LED at undervoltage"}},
            },
            LedBetrieb(),
            {
                {"Option2", 4, Art::Beschriftung, {"Schaltzustand von Empfängerkanal 4 an LED ausgeben / keine Spannungsüberwachung", nullptr, "Switch-status of input 4 is set to LED / no control of undervoltage"}},
            },
        },
        {
            {13, {"Download Kreuzmischer: ", nullptr, "Download cross mixing: "}},
            {17, {"Die hier dargestellte Kennlinie hat weniger als die benötigten 40 Datenpunkte. Eine Übertragung ist nicht zulässig.", nullptr, "The displayed curve has less than 40 necessary datapoints. The transmitting is not enabled."}},
        });
    // t is a function-local static, so the returned reference stays valid for the rest of the
    // program and a caller may keep its address.
    return t;
}
