/*
 * Builds the beetleweight speed controller window's language table once and hands out a reference
 * to it. Each text is a triple with German first and English last; the middle slot is null in
 * every triple. The table has three parts: the window title, the per-control rows, and the
 * numbered status and error messages. The control rows are assembled by sprache::zeilen from three
 * lists in order: this window's frame and connection rows, the shared drive rows from
 * texte44::Antrieb(), then the rows for the motor, battery, remote and monoblock pages.
 */
#include "devices/windows/fahrtregler_beetle1/TexteBeetle1.h"

#include "devices/designs/family44/Texte44.h"

// The window's texts in German and English, set in the order of this list.
// The message table has 24 entries; entry 14 is never written. Label2, Label3
// and Label7 are part of the list, so a language switch shows the firmware
// placeholders again and starts the status window afresh.
const sprache::Sprachtabelle& TexteBeetle1()
{
    using sprache::Art;
    // A function-local static is built on the first call only, and C++ makes that first
    // construction thread-safe. A row's key is the control name, an index and the kind (caption or
    // tool tip). Rows with -1 name a single control; rows with 0 and up name one member of an
    // indexed set, such as Command7 0 to 3. Check3 0 and 1 each carry both a caption and a tool
    // tip under the same index, so the kind keeps those keys apart. The Label21 rows run 0, 4, 3,
    // 2; since each key is distinct, their order does not decide which text a control gets. In the
    // message part, 24 is the message count, so valid numbers run 0 to 23. Messages 5, 6 and 7 are
    // fragments: 5 ends with an opening quote, 6 closes it and opens another, and 7 closes the
    // last. Messages 15 and 17 carry the same text in both languages.
    static const sprache::Sprachtabelle t{
        {"Fahrtregler Beetle 1 parametrieren", nullptr, "Beetleweight speed controller setup"},
        sprache::zeilen({
        {
        // Window frame, connection and status
        {"Label1", -1, Art::Beschriftung, {"Mit diesem Programmteil wird der Fahrtregler für die Beetleweight-Klasse in der Version 1 mit diversen möglichen Einstellungen parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, wenn die PC-Schnittstelle über den Zwischenadapter (USB-Konverter) bereits mit dem Fahrtregler verbunden ist. Dann Spannung an den Fahrtregler geben und die Schnittstellenverbindung öffnen  (Port öffnen).", nullptr, "With this program it ist possible, to set separate parameter to the speedcontroller for the beetleweight class. Before voltage recovery of the device, the USB-Converter has to be conect to the device and the PC. After connecting the plugs, the voltage can set to the device and the port can be opened (Open Port)."}},
        {"Command7", 0, Art::Beschriftung, {"Anzeige/Edit Motorparameter", nullptr, "Display/Edit Motorparameter"}},
        {"Command7", 1, Art::Beschriftung, {"Anzeige/Edit Spannungsüberwachung", nullptr, "Display/Edit Voltage Control"}},
        {"Command7", 2, Art::Beschriftung, {"Remote - Motorenbetrieb", nullptr, "Remote - Motor Using"}},
        // The German column gives back the design caption after English.
        {"Command7", 3, Art::Beschriftung, {"Anzeige/Edit Zusatzfunktionen", nullptr, "RX-Receiverchannel 3"}},
        {"Frame1", -1, Art::Beschriftung, {" Com-Verbindung ", nullptr, " Com-Connection "}},
        {"Command8", -1, Art::Beschriftung, {"Suche Ports", nullptr, "Search ports"}},
        {"Command2", -1, Art::Beschriftung, {"Port öffnen (Connect)", nullptr, "Open port (connect)"}},
        {"Command6", -1, Art::Beschriftung, {"Port schließen (Disconnect)", nullptr, "Close port (disconnect)"}},
        {"Command3", -1, Art::Beschriftung, {"Daten lesen (Upload)", nullptr, "Read data (upload)"}},
        {"Command4", -1, Art::Beschriftung, {"Daten übertragen (Download)", nullptr, "Transmit data (download)"}},
        {"Command1", -1, Art::Beschriftung, {"Abbruch", nullptr, "Stop"}},
        {"Label2", -1, Art::Beschriftung, {"Firmware-Version ???", nullptr, "Firmware version ???"}},
        {"Label3", -1, Art::Beschriftung, {"Firmware-Datum ???", nullptr, "Firmware date ???"}},
        {"Frame2", -1, Art::Beschriftung, {" Controller - Default", nullptr, " Controller - default"}},
        {"Check2", -1, Art::Beschriftung, {"Controller in Auslieferzustand versetzen", nullptr, "Set controller to default"}},
        {"Label5", -1, Art::Beschriftung, {"(bzw Controller ist im Defaultzustand )", nullptr, "(Controler is in default)"}},
        {"Label7", -1, Art::Beschriftung, {"- Statusanzeige -", nullptr, "- Status -"}},
        },

        // Motor page
        texte44::Antrieb(),
        {
        {"Check8", -1, Art::Tooltip, {"Bei Default werden die Standardeinstellungen der Controller-Software verwendet.", nullptr, "With Default the standard configuration of the speedcontroler is set."}},
        {"Text6", -1, Art::Tooltip, {"Drehung des kurvenäusseren Rades. Dieser Wert ist nicht veränderbar und wird durch den Wert für das kurveninnere Rad abgeleitet.", nullptr, "Steering control of the whell outside the turn. This value can not be modified and is calculcated from the value of wheel inside the turn."}},
        {"Text8", -1, Art::Tooltip, {"Geschwindigkeit des kurveninneren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, "Speed of the wheel inside the turn, when crossmixing stick sets maximum speed and maximum steering control"}},
        {"Text9", -1, Art::Tooltip, {"Geschwindigkeit des kurvenäusseren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, "Speed of the wheel outside the turn, when crossmixing stick sets maximum speed and maximum steering control"}},
        {"Text10", -1, Art::Tooltip, {"Drehung des kurveninneren Rades ohne Fahrgeschwindigkeit", nullptr, "Steering control of the the wheel inside the turn at no speed"}},
        {"Frame4", -1, Art::Beschriftung, {" Motorkennlinien ", nullptr, " Curves of the motors "}},
        {"Command5", -1, Art::Beschriftung, {"Kennlinienfile lesen/darstellen", nullptr, "Read file of the motor curve"}},
        {"Label4", -1, Art::Beschriftung, {"File:", nullptr, "File:"}},
        {"Label6", -1, Art::Beschriftung, {"(Aktuell aktivierte Kennlinie)", nullptr, "(Actuell active motor curve)"}},
        {"Label10", -1, Art::Beschriftung, {"Soll:", nullptr, "Must:"}},
        {"Label11", -1, Art::Beschriftung, {"Ist:", nullptr, "Is:"}},
        {"Frame5", -1, Art::Beschriftung, {" Motorparameter ", nullptr, " Parameter motor "}},
        {"Option3", 0, Art::Beschriftung, {"Motorfrequenz 0.25kHz", nullptr, "Motor frequency 0.25kHz"}},
        {"Option3", 1, Art::Beschriftung, {"Motorfrequenz 1kHz", nullptr, "Motor frequency 1kHz"}},
        {"Option3", 2, Art::Beschriftung, {"Motorfrequenz 4kHz", nullptr, "Motor frequency 4kHz"}},
        {"Label9", -1, Art::Beschriftung, {"Stotterbremse : Anzahl Pulse:", nullptr, "Pulsed break : counts pulse:"}},
        {"Label14", -1, Art::Beschriftung, {"Stotterbremse: Pulsdauer", nullptr, "Pulsed break: width pulse"}},
        {"Frame7", -1, Art::Beschriftung, {" Empfänger- / Motorstati", nullptr, " Status receiver- / motors"}},
        {"Command10", -1, Art::Beschriftung, {"Aktualisieren", nullptr, "Update"}},
        {"Label18", 0, Art::Beschriftung, {"Empfänger 1/2/3:", nullptr, "Receiver 1/2/3:"}},
        {"Label18", 1, Art::Beschriftung, {"Empf. 4...8:", nullptr, "Rec. 4...8:"}},
        {"Label19", -1, Art::Beschriftung, {"Motor rechts/links:", nullptr, "Motor right/left:"}},
        {"Label27", -1, Art::Beschriftung, {"V", nullptr, "V"}},
        {"Frame8", -1, Art::Beschriftung, {" Verwendete Fernsteuerung ", nullptr, " Used transmitter "}},
        {"Option5", 0, Art::Beschriftung, {"wie Spectrum", nullptr, "as Spectrum"}},
        {"Option5", 1, Art::Beschriftung, {"wie Futaba", nullptr, "as Futaba"}},

        // Battery page
        {"Frame6", -1, Art::Beschriftung, {" Spannungsüberwachung ", nullptr, " Voltage control "}},
        {"Label12", -1, Art::Beschriftung, {"Messung der aktuellen Akkuspannung und Umsetzen auf eine Reduzierung der Motorleisung oder Motorabschaltung. Es sind zwei Warngrenzen vorzugeben, bei denen die jeweilige Auslösung der Aktion erfolgt. ", nullptr, "Measuring the actual voltage of the accumulator and reduce the power or switch off the motors. There are two voltage-warning-limits to set for activating this functionallity. "}},
        {"Label13", -1, Art::Beschriftung, {"Auswahl des Akkutyps und der Zellenzahl:", nullptr, "Selecting the accu type and numbers of cells:"}},
        {"Label21", 0, Art::Beschriftung, {"Nennspannung:", nullptr, "Nominal voltage:"}},
        {"Label21", 4, Art::Beschriftung, {"Zellenspannung:", nullptr, "Cell voltage:"}},
        {"Label21", 3, Art::Beschriftung, {"Warngrenze 1:", nullptr, "Warning limit 1:"}},
        {"Label21", 2, Art::Beschriftung, {"Warngrenze 2:", nullptr, "Warning limit 2:"}},
        {"Label28", 2, Art::Beschriftung, {"V/Zelle", nullptr, "V/cell"}},
        {"Label28", 3, Art::Beschriftung, {"V/Zelle", nullptr, "V/cell"}},
        {"Option2", 0, Art::Beschriftung, {"keine Spannungsüberwachung und Leistungsreduzierung der Motoren", nullptr, "No voltage control and reduction of motor power"}},
        {"Option2", 1, Art::Beschriftung, {"Spannungsüberwachung und Leistungsreduzierung der Motoren", nullptr, "voltage control and reduction of motor power"}},
        {"Check3", 0, Art::Beschriftung, {"Leistungsreduzierung der Antriebsmotoren:", nullptr, "Reduction of the motor power:"}},
        {"Check3", 1, Art::Beschriftung, {"Leistungsreduzierung der Antriebsmotoren:", nullptr, "Reduction of the motor power:"}},
        {"Check3", 0, Art::Tooltip, {"Anzuwenden, wenn der Schalter an der Fernsteuerung keine Mittelstellung hat und deshalb der Waffenmotor immer laufen würde.", nullptr, "Using, if the switch on the transmitter has no central position and the motor would be always in run-position."}},
        {"Check3", 1, Art::Tooltip, {"Anzuwenden, wenn der Schalter an der Fernsteuerung keine Mittelstellung hat und deshalb der Waffenmotor immer laufen würde.", nullptr, "Using, if the switch on the transmitter has no central position and the motor would be always in run-position."}},

        // Remote page
        {"Frame9", -1, Art::Beschriftung, {" Remote-Motorenbetrieb ", nullptr, " Remote-Mmotor-Using "}},
        {"Option6", 0, Art::Beschriftung, {"Lokalbetrieb des Fahrtreglers / Empfängermode", nullptr, "Local control of the speedcontroller / Receivermode"}},
        {"Option6", 1, Art::Beschriftung, {"Remotebetrieb des Fahrtreglers / Ansteuerung über Parameter-Schnittstelle", nullptr, "Remotecontrol of the speedcontroller / controlling via interface"}},
        {"Frame10", 0, Art::Beschriftung, {" Empf.-Kanal 1 / Lenkung ", nullptr, " RX-channel 1 / steering "}},
        {"Frame10", 1, Art::Beschriftung, {" Empf.-Kanal 2 / Geschwindigkeit ", nullptr, " RX-channe 2 / speed "}},
        {"Frame10", 2, Art::Beschriftung, {" Empf.-Kanal 3 / Lenkung Rückwärts ", nullptr, " RX-channel 3 / steering backward "}},
        {"Option7", 0, Art::Beschriftung, {"Links", nullptr, "left"}},
        {"Option7", 1, Art::Beschriftung, {"Neutral", nullptr, "neutral"}},
        {"Option7", 2, Art::Beschriftung, {"Rechts", nullptr, "right"}},
        {"Option8", 0, Art::Beschriftung, {"Vorwärts", nullptr, "forward"}},
        {"Option8", 1, Art::Beschriftung, {"Neutral", nullptr, "neutral"}},
        {"Option8", 2, Art::Beschriftung, {"Rückwärts", nullptr, "backward"}},
        {"Option9", 0, Art::Beschriftung, {"Links", nullptr, "Left"}},
        {"Option9", 1, Art::Beschriftung, {"Neutral", nullptr, "neutral"}},
        {"Option9", 2, Art::Beschriftung, {"Rechts", nullptr, "rigth"}},
        {"Command9", -1, Art::Beschriftung, {"Werte senden / Motoren triggern", nullptr, "Send values / Trigger motors"}},
        {"Label30", -1, Art::Beschriftung, {"Beide Motoren werden über die Parametrier-Schnittstelle angesteuert. Die drei Kanäle des Empfängers sind deaktiviert. Dieses Fernsteuerkommando über die Parameter-Schnittstelle ist nur für eine kurze Zeit gültig und muss immer wieder erneuert werden. Ansonsten wird die Empfängerschnittstelle am Fahrtregler wieder aktiv bzw. der Fail-Safe stoppt alle Motoren.", nullptr, "Both motors are directly controlled via the connector for parameters. The three input-channels for the receiver are temporaly disabled. This commands via the parameter-connector are only for a short time enabled and must send cyclic. Otherwise the input-channels for the receiver are activ again or the failsafe stopps the motors."}},
        {"Label33", -1, Art::Beschriftung, {"Zeitdauer/Gültigkeit bis zum Einsatz des Failsafe:", nullptr, "Timelimit of running motors until failsafe:"}},
        {"Label34", -1, Art::Beschriftung, {"Sek.", nullptr, "Sec."}},

        // Monoblock page
        {"Frame12", -1, Art::Beschriftung, {"Motorenbeschaltung / Monoblock-Mode ", nullptr, "Connecting motors / Monoblock-Mode "}},
        {"Label39", -1, Art::Beschriftung, {"Hier wird festgelegt, wie die beiden Endstufen-Ausgänge an die Motoren geschaltet werden. Zur Auswahl steht die übliche Anwendung, dass jede Endstufe einen Motor steuert. Alternativ können die beiden Endstufen parallelgeschaltet werden. Dabei steht zur Auswahl, ob sie vom Empfängereingang 1 oder Empfängereingang 2 die Steuersignale erhalten. Dies ermöglich mit zwei dieser Baugruppen weiterhin den den Kreuzmischerbetrieb.", nullptr, "With this parameter, it is possible to set one motor to both power-outputs for higher currents. Standard is the normal usage, every motor has it's own power-output. In other case, the two output-channels can connected parallel. It is selectable, that the input-signal is from input-channel 1 or input-channel 2. Therefore it is possible to use the crossmixing-mode with two units of this device."}},
        {"Label36", 3, Art::Beschriftung, {"Achtung! ", nullptr, "Achtung! "}},
        {"Label38", -1, Art::Beschriftung, {"Bei der Parallelschaltung der beiden Endstufenausgänge unbedingt die Belegung der Schraubklemmen beachten! Ist bei parallelgeschalteten Endstufen die falsche Einstellung gewählt oder der Bügelschalterfür die Aktivierung der Parametrierung geschlossen, so werden die MOSFET-Endstufen zerstört.", nullptr, "When connecting the two output-channels to parallel setting, you have to consider the output pins! Look at the documentation. If the wrong mode is selected or the blue switch for activating the parameter-setup is closed, the MOSFET-Amplifiers will be destroid."}},
        {"Option11", 0, Art::Beschriftung, {"Standard. Jeder Endstufenausgang versorgt einen eigenen Motor", nullptr, "Standard. Every power-out is connected with an own motor"}},
        {"Option11", 1, Art::Beschriftung, {"Monoblock-Mode 1. Steuersignale vom Empfängereingang 1 oder bei Kreuzmischer für rechten Motor ", nullptr, "Monoblock-Mode 1. Controll-signals from input-channel 1 or using crossmixing for right motor "}},
        {"Option11", 2, Art::Beschriftung, {"Monoblock-Mode 2. Steuersignale vom Empfängereingang 2 oder bei Kreuzmischer für linken Motor  ", nullptr, "Monoblock-Mode 2. Controll-signals from input-channel 2 or using crossmixing for left motor  "}},
        {"Label40", -1, Art::Beschriftung, {"Achtung: Endstufen sind als Parallelschaltung parametriert ! Bitte auf korrekte Beschaltung achten.", nullptr, "Attention: power-amplifiers are set to parallel mode! Have a look to the correct connections please!"}},
        },
        }),
        24,
        {
        {0, {"- Statusanzeige -    ", nullptr, "- Status -    "}},
        {1, {"Empfohlen: ", nullptr, "Recommended: "}},
        {2, {"Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.", nullptr, "Please select at first the COM-port of the connection between PC and the speedcontroller"}},
        {3, {"Fehler beim Öffnen der Schnittstelle", nullptr, "Error at opening the COM-port"}},
        {4, {"Fehler bei der Abfrage des Fahrtreglers. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr, "Error at receiving the datas of the speedcontroller. No answer or faulty datas!"}},
        {5, {"Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät angesteckt. Unterstützt wird die Firmware '", nullptr, "You have selected the wrong programm or connected the wrong device. This program is for firmware '"}},
        {6, {"'. Eingelesen wurden Daten von '", nullptr, "'. Datas are received from the connected device '"}},
        {7, {"' !", nullptr, "' !"}},
        {8, {"Fehler beim Einlesen der Kennlinienwerte.", nullptr, "Eeror at reading the datas of the motor curves."}},
        {9, {"Fehler bei der Übertragung der Daten. Störung der Datenstrecke? Falsche Parametersätze? => Eine weitere Bearbeitung und Abspeicherung erscheint nicht sinnvoll.", nullptr, "Error at transmitting the datas. Trouble with the wire? Wrong datasets? => Continous reading or calculating makes no sense."}},
        {10, {"Download Motoren: ", nullptr, "Download motors: "}},
        {11, {"Download Zusatzbaugruppen-konfiguration: ", nullptr, "Download optional device configuration: "}},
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
        },
    };
    // Every caller receives the same object rather than a copy. The object lives until the program
    // ends, so a caller may keep the reference.
    return t;
}
