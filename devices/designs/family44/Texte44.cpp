/*
 * Supplies the caption and tooltip rows and the numbered messages that the two 4_4 windows share,
 * and builds a window's language table from them. Each block function returns a function-local
 * static list, built on its first call and kept for the rest of the program, so callers may keep
 * the reference it returns. A row names a control, its array index (-1 for a single control),
 * whether the text is a caption or a tooltip, and one text per language slot; the middle slot is
 * null in every row here. tabelle joins the blocks a window chooses, adds the shared messages and
 * puts the window's own messages after them.
 */
#include "devices/designs/family44/Texte44.h"

namespace texte44 {

using sprache::Art;

// Captions of the fixed band and right-hand column laid out by Festband. Of the page buttons, only
// Command7 indices 0 to 2 get captions in this block, although Festband holds buttons 0 to 5.
const Zeilen& Kopf()
{
    static const Zeilen z{
        {"Label1", -1, Art::Beschriftung, {"Mit diesem Programmteil wird der Fahrtregler in der Version 4_4 mit diversen möglichen Einstellungen parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, wenn die PC-Schnittstelle über den Zwischenadapter (USB-Konverter) bereits mit dem Fahrtregler verbunden ist. Dann Spannung an den Fahrtregler geben und die Schnittstellenverbindung öffnen  (Port öffnen).", nullptr, "With this program it ist possible, to set separate parameter to the speedcontroller in the version 4_4. Before voltage recovery of the device, the USB-Converter has to be conect to the device and the PC. After connecting the plugs, the voltage can set to the device and the port can be opened (Open Port)."}},
        {"Frame1", -1, Art::Beschriftung, {" Com-Verbindung ", nullptr, " Com-Connection "}},
        {"Command8", -1, Art::Beschriftung, {"Suche Ports", nullptr, "Search ports"}},
        {"Label2", -1, Art::Beschriftung, {"Firmware-Version ???", nullptr, "Firmware version ???"}},
        {"Label3", -1, Art::Beschriftung, {"Firmware-Datum ???", nullptr, "Firmware date ???"}},
        {"Command2", -1, Art::Beschriftung, {"Port öffnen (Connect)", nullptr, "Open port (connect)"}},
        {"Command3", -1, Art::Beschriftung, {"Daten lesen (Upload)", nullptr, "Read data (upload)"}},
        {"Command4", -1, Art::Beschriftung, {"Daten übertragen (Download)", nullptr, "Transmit data (download)"}},
        {"Command6", -1, Art::Beschriftung, {"Port schließen (Disconnect)", nullptr, "Close port (disconnect)"}},
        {"Command1", -1, Art::Beschriftung, {"Abbruch", nullptr, "Stop"}},
        {"Frame2", -1, Art::Beschriftung, {" Controller - Default", nullptr, " Controller - default"}},
        {"Check2", -1, Art::Beschriftung, {"Controller in Auslieferzustand versetzen", nullptr, "Set controller to default"}},
        {"Label5", -1, Art::Beschriftung, {"(bzw Controller ist im Defaultzustand )", nullptr, "(Controler is in default)"}},
        {"Frame8", -1, Art::Beschriftung, {" Verwendete Fernsteuerung ", nullptr, " Used transmitter "}},
        {"Option5", 0, Art::Beschriftung, {"wie Spectrum", nullptr, "as Spectrum"}},
        {"Option5", 1, Art::Beschriftung, {"wie Futaba", nullptr, "as Futaba"}},
        {"Label7", -1, Art::Beschriftung, {"- Statusanzeige -", nullptr, "- Status -"}},
        {"Command7", 0, Art::Beschriftung, {"Anzeige/Edit Motorparameter", nullptr, "Display/Edit Motorparameter"}},
        {"Command7", 1, Art::Beschriftung, {"Anzeige/Edit Spannungsüberwachung", nullptr, "Display/Edit Voltage Control"}},
        {"Command7", 2, Art::Beschriftung, {"Remote - Motorenbetrieb", nullptr, "Remote - Motor Using"}},
    };
    return z;
}

// Captions of the drive-mode frame Frame3: the two steering options of Option1 (0 tank steering, 1
// linear cross mixing), the swap and failsafe check boxes, and Check8.
const Zeilen& Antrieb()
{
    static const Zeilen z{
        {"Frame3", -1, Art::Beschriftung, {" Funktion Motorsteuerung ", nullptr, " Control motors "}},
        {"Option1", 0, Art::Beschriftung, {"Panzer-Steuerung", nullptr, "Tank control"}},
        {"Option1", 1, Art::Beschriftung, {"Kreuzknüppel-Steuerung linear", nullptr, "Cross mixing  linear"}},
        {"Check1", -1, Art::Beschriftung, {"Links und Rechts vertauscht", nullptr, "Change left and right"}},
        {"Check4", -1, Art::Beschriftung, {"Vorwärts/Rückwärts  vertauscht", nullptr, "Change forware/backward"}},
        {"Check9", -1, Art::Beschriftung, {"Failsafe eines Motors wirkt auf beide Motoren", nullptr, "Failsafe of one motor sets both motors to failsafe"}},
        {"Check8", -1, Art::Beschriftung, {"Default", nullptr, "Default"}},
    };
    return z;
}

// Captions of the controls that erzeugeKurvenrahmen lays out inside Frame4, plus the frame's own
// title. Label10 heads the file curve (Picture1) and Label11 heads the device curve (Picture2).
const Zeilen& Kurven()
{
    static const Zeilen z{
        {"Frame4", -1, Art::Beschriftung, {" Motorkennlinien ", nullptr, " curves of the motors "}},
        {"Command5", -1, Art::Beschriftung, {"Kennlinienfile lesen/darstellen", nullptr, "Read file of the motor curve"}},
        {"Label4", -1, Art::Beschriftung, {"File:", nullptr, "File:"}},
        {"Label6", -1, Art::Beschriftung, {"(Aktuell aktivierte Kennlinie)", nullptr, "(Actuell active motor curve)"}},
        {"Label10", -1, Art::Beschriftung, {"Soll:", nullptr, "Must:"}},
        {"Label11", -1, Art::Beschriftung, {"Ist:", nullptr, "Is:"}},
    };
    return z;
}

// Label21 index 1 is the battery-page label that Akkuseite leaves to the window. Here it captions
// the pulse count of the pulsing brake, next to Label38's pulse-duration caption.
const Zeilen& Bremse()
{
    static const Zeilen z{
        {"Label38", -1, Art::Beschriftung, {"Stotterbremse: Pulsdauer:", nullptr, "Pulsing break: pulslenght:"}},
        {"Label21", 1, Art::Beschriftung, {"Stotterbremse: Anzahl Pulse", nullptr, "Pulsing break : pulscounts"}},
        {"Label46", 0, Art::Beschriftung, {"Leistungslimit: ", nullptr, "Power limit: "}},
    };
    return z;
}

// Captions of the Statusrahmen group in Frame7. Label27 already gets "V" when it is laid out; this
// row gives it the same text again whenever the language is set.
const Zeilen& Status()
{
    static const Zeilen z{
        {"Frame7", -1, Art::Beschriftung, {" Empfänger- / Motorstati", nullptr, " Status receiver- / motors"}},
        {"Command10", -1, Art::Beschriftung, {"Aktualisieren", nullptr, "Update"}},
        {"Label18", -1, Art::Beschriftung, {"Empfäng.:", nullptr, "Receiver:"}},
        {"Label19", -1, Art::Beschriftung, {"Motor :", nullptr, "Motor :"}},
        {"Label27", -1, Art::Beschriftung, {"V", nullptr, "V"}},
    };
    return z;
}

// Covers Label21 indices 0, 2, 3 and 4, which Akkuseite creates. Check3 indices 0 and 1 each
// appear twice, once as a caption and once as a tooltip. The Art field keeps these apart, so one
// name and index can carry both texts.
const Zeilen& Akku()
{
    static const Zeilen z{
        {"Frame6", -1, Art::Beschriftung, {" Spannungsüberwachung ", nullptr, " Voltage control "}},
        {"Label13", -1, Art::Beschriftung, {"Auswahl des Akkutyps und der Zellenzahl:", nullptr, "Selecting the accu type and numbers of cells:"}},
        {"Label21", 0, Art::Beschriftung, {"Nennspannung:", nullptr, "Nominal voltage:"}},
        {"Label21", 4, Art::Beschriftung, {"Zellenspannung:", nullptr, "Cell voltage:"}},
        {"Label21", 3, Art::Beschriftung, {"Warngrenze 1:", nullptr, "Warning limit 1:"}},
        {"Label21", 2, Art::Beschriftung, {"Warngrenze 2:", nullptr, "Warning limit 2:"}},
        {"Label28", 2, Art::Beschriftung, {"V/Zelle", nullptr, "V/cell"}},
        {"Label28", 3, Art::Beschriftung, {"V/Zelle", nullptr, "V/cell"}},
        {"Check3", 0, Art::Beschriftung, {"Leistungsreduzierung der Antriebsmotoren:", nullptr, "Reduction of the motor power:"}},
        {"Check3", 1, Art::Beschriftung, {"Leistungsreduzierung der Antriebsmotoren:", nullptr, "Reduction of the motor power:"}},
        {"Check3", 0, Art::Tooltip, {"Anzuwenden, wenn der Schalter an der Fernsteuerung keine Mittelstellung hat und deshalb der Waffenmotor immer laufen würde.", nullptr, "Using, if the switch on the transmitter has no central position and the motor would be always in run-position."}},
        {"Check3", 1, Art::Tooltip, {"Anzuwenden, wenn der Schalter an der Fernsteuerung keine Mittelstellung hat und deshalb der Waffenmotor immer laufen würde.", nullptr, "Using, if the switch on the transmitter has no central position and the motor would be always in run-position."}},
    };
    return z;
}

// Option6 index 0 is local operation and index 1 is remote, as in Remoteseite. Label30 has no row
// here because the explanation passed to erzeugeRemoteseite stays its text in every language.
const Zeilen& Remote()
{
    static const Zeilen z{
        {"Frame9", -1, Art::Beschriftung, {" Remote-Motorenbetrieb ", nullptr, " Remote-Mmotor-Using "}},
        {"Option6", 0, Art::Beschriftung, {"Lokalbetrieb des Fahrtreglers / Empfängermode", nullptr, "Local control of the speedcontroller / Receivermode"}},
        {"Option6", 1, Art::Beschriftung, {"Remotebetrieb des Fahrtreglers / Ansteuerung über Parameter-Schnittstelle", nullptr, "Remotecontrol of the speedcontroller / controlling via interface"}},
    };
    return z;
}

// Captions of the failsafe row below the last remote channel: the seconds unit Label34 and the
// send button Command9.
const Zeilen& RemoteSenden()
{
    static const Zeilen z{
        {"Label34", -1, Art::Beschriftung, {"Sek.", nullptr, "Sec."}},
        {"Command9", -1, Art::Beschriftung, {"Werte senden / Motoren triggern", nullptr, "Send values / Trigger motors"}},
    };
    return z;
}

// Direction captions of the first two remote channels, indices 0 to 2. Channel 1 uses left,
// neutral and right; channel 2 uses forward, neutral and backward. Channels beyond the second are
// named through Remoteseite::Kanal, not in this block.
const Zeilen& RemoteRichtungen()
{
    static const Zeilen z{
        {"Option7", 0, Art::Beschriftung, {"Links", nullptr, "left"}},
        {"Option7", 1, Art::Beschriftung, {"Neutral", nullptr, "neutral"}},
        {"Option7", 2, Art::Beschriftung, {"Rechts", nullptr, "right"}},
        {"Option8", 0, Art::Beschriftung, {"Vorwärts", nullptr, "forward"}},
        {"Option8", 1, Art::Beschriftung, {"Neutral", nullptr, "neutral"}},
        {"Option8", 2, Art::Beschriftung, {"Rückwärts", nullptr, "backward"}},
    };
    return z;
}

// Captions of the three boxes in Schaltzeiten's row, in the same order as Text17 0 to 2: output 1
// time, the pause, output 2 time.
const Zeilen& Zeiten()
{
    static const Zeilen z{
        {"Label39", -1, Art::Beschriftung, {"Zeitdauer Ausgang 1:", nullptr, "Active time Output 1:"}},
        {"Label40", -1, Art::Beschriftung, {"Pause zwischen A1 und A2:", nullptr, "Delay between O1 and O2:"}},
        {"Label41", -1, Art::Beschriftung, {"Zeitdauer Ausgang 2:", nullptr, "Active time Output 2:"}},
    };
    return z;
}

// Label50 index 0 captions the short/long threshold box and index 1 captions the short-trigger
// time. These sit beside Text17 3 and 4, at kurzLang and kurzLang + 300.
const Zeilen& KurzLang()
{
    static const Zeilen z{
        {"Label50", 0, Art::Beschriftung, {"Zeitdauer für Unterscheidung kurze / lange Auslösung:", nullptr, "Time for selection short/long trigger:"}},
        {"Label50", 1, Art::Beschriftung, {"Zeitdauer Ausgang 1 für kurze Auslösung:", nullptr, "Timeperiod for output2 when short trigger:"}},
    };
    return z;
}

// Three H-bridge modes on Option11. The caption of index 1 states the same 1..120 range that
// Zeitlimit enforces, in 125 ms steps, so 120 stands for 15 s.
const Zeilen& HBrueckenmodi()
{
    static const Zeilen z{
        {"Option11", 0, Art::Beschriftung, {"Standardbetrieb (geschaltete H-Brücke mit Softstart, Stotterbremse und Leistungslimit)", nullptr, "Defaultmode (H-bridge with softstart, pulsing break and power limit)"}},
        {"Option11", 1, Art::Beschriftung, {"Zeitbegrenzt (geschaltete H-Brücke mit Softstart und Stotterbremse) ; Zeitlimit [je 125ms] (1-120 möglich):", nullptr, "Time limited (switching H-bridge with softstart and pulsing break) ; limit [a 125ms] (1-120 possible):"}},
        {"Option11", 2, Art::Beschriftung, {"Stufenloser Motorantrieb der H-Brücke (Fahrtregler-Wirkung)", nullptr, "Variable power of the H-bridge "}},
    };
    return z;
}

// Covers only Option2 indices 2 and 3 of the LED modes that erzeugeAkkuseite creates.
const Zeilen& LedBetrieb()
{
    static const Zeilen z{
        {"Option2", 2, Art::Beschriftung, {"LED stellt Robot-Betriebsanzeige dar => LED-Dauerbetrieb ; keine Alarmsignalisierung", nullptr, "LED is operation control => continous LED ; no alarm blinking"}},
        {"Option2", 3, Art::Beschriftung, {"LED stellt Robot-Betriebsanzeige dar ;  Alarmsignalisierung bei Unterspannung", nullptr, "LED is operation control ;  alarm blinking at undervoltage"}},
    };
    return z;
}

namespace {

// The messages both windows write; entries 13, 14, 17, 20 and 21 are the
// windows' own or never written.
const std::vector<sprache::Meldungseintrag>& gemeinsameMeldungen()
{
    // Each entry carries its number explicitly, so the gaps need no filler entries. The numbers
    // run in ascending order, 0 to 12, then 15, 16, 18, 19, 22, 23 and 24.
    static const std::vector<sprache::Meldungseintrag> m{
        {0, {"- Statusanzeige -    ", nullptr, "- Status -    "}},
        {1, {"Empfohlen: ", nullptr, "Recommended: "}},
        {2, {"Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.", nullptr, "Please select at first the COM-port of the connection between PC and the speedcontroller"}},
        {3, {"Fehler beim Öffnen der Schnittstelle", nullptr, "Error at opening the COM-port"}},
        {4, {"Fehler bei der Abfrage des Fahrtreglers4_4. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr, "Error at receiving the datas of the speedcontroller. No answer or faulty datas!"}},
        {5, {"Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät angesteckt. Unterstützt wird die Firmware '", nullptr, "You have selected the wrong programm or connected the wrong device. This program is for firmware '"}},
        {6, {"'. Eingelesen wurden Daten von '", nullptr, "'. Datas are received from the connected device '"}},
        {7, {"' !", nullptr, "' !"}},
        {8, {"Fehler beim Einlesen der Kennlinienwerte.", nullptr, "Eeror at reading the datas of the motor curves."}},
        {9, {"Fehler bei der Übertragung der Daten. Störung der Datenstrecke? Falsche Parametersätze? => Eine weitere Bearbeitung und Abspeicherung erscheint nicht sinnvoll.", nullptr, "Error at transmitting the datas. Trouble with the wire? Wrong datasets? => Continous reading or calculating makes no sense."}},
        {10, {"Download Motoren: ", nullptr, "Download motors: "}},
        {11, {"Download Waffenkanal: ", nullptr, "Download weapon: "}},
        {12, {"Download Spannungsueberwachung: ", nullptr, "Download voltage control: "}},
        {15, {"Die hier dargestellte Kennlinie hat weniger als die benötigten 40 Datenpunkte. Eine Übertragung ist nicht zulässig.", nullptr, "The displayed curve has less than 40 necessary datapoints. The transmitting is not enabled."}},
        {16, {"Es kann keine Kennlinie versendet werden, weil sie noch nicht definiert bzw. dargestellt ist!", nullptr, "A motor curve can not be send, because it is not defined and displayed!"}},
        {18, {" Erfolgreicher Versand der Daten !", nullptr, "Successfull transmitting of the data!"}},
        {19, {"Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist entweder nicht angesteckt oder nicht aktiviert.", nullptr, "No successfull acknowledge of the speedcontroller. The device has no power or is not connected."}},
        {22, {"Im aktuellen Arbeitsverzeichnis des Programms ist kein (mögliches) Kennlinienfile vorhanden.", nullptr, "In the actual directory of the program is no file with curves for the motors."}},
        {23, {"Fahrtregler hat das Kommando nicht quittiert!", nullptr, "The speedcontroller has sent no acknowledgement of the sent command!"}},
        {24, {"Download Waffenzeiten: ", nullptr, "Download weapon-times: "}},
    };
    return m;
}

} // namespace

// Builds one window's table. titel gives one window title per language slot. bloecke are the row
// blocks the window chooses, for example Kopf() and Akku(), and eigene holds the window's own
// numbered messages.
sprache::Sprachtabelle tabelle(const char* const (&titel)[sprache::AnzahlSprachen],
                               std::initializer_list<Zeilen> bloecke,
                               const std::vector<sprache::Meldungseintrag>& eigene)
{
    // Value-initialised, so any field not assigned below starts out empty or zero.
    sprache::Sprachtabelle t{};
    for (int i = 0; i < sprache::AnzahlSprachen; ++i)
        t.titel[i] = titel[i];
    // sprache::zeilen turns the chosen blocks into the table's single list of entries.
    t.eintraege = sprache::zeilen(bloecke);
    // 25 is one more than 24, the highest number among the shared messages.
    t.meldungsanzahl = 25;
    t.meldungen = gemeinsameMeldungen();
    // The window's own messages go after the shared ones. Nothing here removes an entry whose
    // number repeats a shared one, so both stay in the vector.
    t.meldungen.insert(t.meldungen.end(), eigene.begin(), eigene.end());
    return t;
}

} // namespace texte44
