/*
 * Supplies the German and English texts of the 4_5 speed controller window and a way to derive
 * variant tables from them. Texte4_5 builds, once, a table of control texts keyed by control name,
 * index and kind, plus the message list that meldungstabelle derives from meldungstexte.
 * abgewandelt copies such a table and then, in a fixed order, replaces the titles, removes named
 * controls, merges or appends control entries, and merges or appends messages. The Tavren helpers
 * produce the title and description for that device variant from a model number.
 */
#include "devices/designs/family45/Texte45.h"

#include <QByteArray>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Serves both as the German caption of Label1 in Texte4_5 and as the text BeschreibungTavren
// edits. Rewording the phrase that function searches for would make the Tavren description come
// back as this text unchanged.
const char* const beschreibungDeutsch =
    "Mit diesem Programmteil wird der Fahrtregler in der Version 4_5 mit diversen möglichen Einstellungen "
    "parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, wenn die PC-Schnittstelle "
    "über den Zwischenadapter (USB-Konverter) bereits mit dem Fahrtregler verbunden ist. Dann Spannung an den "
    "Fahrtregler geben und die Schnittstellenverbindung öffnen  (Port öffnen).";

// The message table by index: German, English.
struct Meldungstext {
    // A nullptr here marks an index with no message; meldungstabelle skips such rows.
    const char* deutsch;
    // Only read for rows whose deutsch is set, since meldungstabelle tests deutsch alone.
    const char* englisch;
};
// The array position is the message index, so rows must stay in place. Deleting the two empty rows
// would shift every later index down and change which text each index shows.
const Meldungstext meldungstexte[] = {
    /*  0 */ {"- Statusanzeige -    ", "- Status -    "},
    /*  1 */ {"Empfohlen: ", "Recommended: "},
    /*  2 */ {"Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.", "Please select at first the COM-port of the connection between PC and the speedcontroller"},
    /*  3 */ {"Fehler beim Öffnen der Schnittstelle", "Error at opening the COM-port"},
    /*  4 */ {"Fehler bei der Abfrage des Fahrtreglers4_5. Keine Rückmeldung oder fehlerhafte Zeichen!", "Error at receiving the datas of the speedcontroller. No answer or faulty datas!"},
    /*  5 */ {"Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät angesteckt. Unterstützt wird die Firmware '", "You have selected the wrong programm or connected the wrong device. This program is for firmware '"},
    /*  6 */ {"'. Eingelesen wurden Daten von '", "'. Datas are received from the connected device '"},
    /*  7 */ {"' !", "' !"},
    /*  8 */ {"Fehler beim Einlesen der Kennlinienwerte.", "Error at reading the datas of the motor curves."},
    /*  9 */ {"Fehler bei der Übertragung der Daten. Störung der Datenstrecke? Falsche Parametersätze? => Eine weitere Bearbeitung und Abspeicherung erscheint nicht sinnvoll.", "Error at transmitting the datas. Trouble with the wire? Wrong datasets? => Continous reading or calculating makes no sense."},
    /* 10 */ {"Download Motoren: ", "Download motors: "},
    /* 11 */ {nullptr, nullptr}, // never written
    /* 12 */ {"Download Spannungsueberwachung: ", "Download voltage control: "},
    /* 13 */ {"Download Kreuzmischer: ", "Download cross mixing: "},
    /* 14 */ {nullptr, nullptr}, // never written
    /* 15 */ {"Die hier dargestellte Kennlinie hat weniger als die benötigten 40 Datenpunkte. Eine Übertragung ist nicht zulässig.", "The displayed curve has less than 40 necessary datapoints. The transmitting is not enabled."},
    /* 16 */ {"Es kann keine Kennlinie versendet werden, weil sie noch nicht definiert bzw. dargestellt ist!", "A motor curve can not be send, because it is not defined and displayed!"},
    /* 17 */ {"Die hier dargestellte Kennlinie hat weniger als die benötigten 40 Datenpunkte. Eine Übertragung ist nicht zulässig.", "The displayed curve has less than 40 necessary datapoints. The transmitting is not enabled."},
    /* 18 */ {" Erfolgreicher Versand der Daten !", "Successfull transmitting of the data!"},
    /* 19 */ {"Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist entweder nicht angesteckt oder nicht aktiviert.", "No successfull acknowledge of the speedcontroller. The device has no power or is not connected."},
    /* 20 */ {"- Statusfenster -  Kein Versand der Daten !", "- Status -  No transmitted data !"},
    /* 21 */ {"In der Eingabe ist ein Fehler enthalten. Ein Wert entspricht nicht dem spezifiziertem Bereich! Bitte berichtigen. Die Daten wurden jetzt nicht zum Controller übertragen.", "There ist a failure in the input of the data. One value ist out of the specified range! Please modify. The actual datas were not transmitted to the devise."},
    /* 22 */ {"Im aktuellen Arbeitsverzeichnis des Programms ist kein (mögliches) Kennlinienfile vorhanden.", "In the actual directory of the program is no file with curves for the motors."},
    /* 23 */ {"Fahrtregler hat das Kommando nicht quittiert!", "The speedcontroller has sent no acknowledgement of the sent command!"},
};

// Keeps each row that has a German text and uses the array position as its index. Rows 0 to 10 and
// 12 to 23 give 22 entries; row 12 sits at vector position 11 but still carries index 12.
std::vector<sprache::Meldungseintrag> meldungstabelle()
{
    // Filled in array order, so the entries come out sorted by index.
    std::vector<sprache::Meldungseintrag> m;
    // std::size is unsigned; the cast keeps the comparison with the int counter signed.
    for (int i = 0; i < int(std::size(meldungstexte)); ++i)
        if (meldungstexte[i].deutsch)
            m.push_back({i, {meldungstexte[i].deutsch, nullptr, meldungstexte[i].englisch}});
    // Returned by value and taken over by the table in Texte4_5 at its one-time construction.
    return m;
}

} // namespace

namespace texte4_5 {

// Standalone German strings outside the Sprachtabelle: abgewandelt cannot reach them, and they
// carry no English text in this file.
const char* const LedKanal3 = "Schaltzustand von Empfängerkanal 3 an LED ausgeben / keine Spannungsüberwachung";
// Adjacent string literals are joined by the compiler, so each of these constants is a single C
// string.
const char* const TippDrehen =
    "Anwendung für Kettenantriebe: Alte Panzer können nicht auf der Strelle drehen, sondern das kurveninnere "
    "Rad bleibt stehen. Das kurvenäussere Rad fährt um das kurveninnere Rad herum.";
// The escaped quotes put literal double quotes around Kriechen in the shown text.
const char* const TippKreuzIndex =
    "Index ab wann der Lenkeinschlag zu einer Reaktion führen darf. Verhindert das \"Kriechen\" der Motoren, "
    "wenn der Kreuzknüppel nicht genau im Nullpunkt getrimmt ist.";
const char* const MonoblockGesperrt = "Zugang nicht möglich. Für den Aufruf von diesem Programmteil muss ein "
                                      "Passwort eingegeben worden sein.";

// Maps the model number to a name: 0 gives Maxi1.1, and any other value, 1 or -3 alike, gives
// Mega1.1. Being static, it is visible only in this file.
static QString modell(short modellVariante)
{
    return modellVariante == 0 ? QStringLiteral("Maxi1.1") : QStringLiteral("Mega1.1");
}

// With modellVariante 0 the result is Fahrtregler Tavren Maxi1.1; only the model part varies.
QString TitelTavren(short modellVariante)
{
    return QStringLiteral("Fahrtregler Tavren ") + modell(modellVariante);
}

// Swaps the device phrase in the German description for the Tavren name. With model 0 the text
// reads "wird der Tavren-Fahrtregler in der Version Maxi1.1 mit diversen", and the rest is kept.
QString BeschreibungTavren(short modellVariante)
{
    // replace works on the temporary QString decoded from the UTF-8 text and returns a reference
    // to it, which is copied into the result. It changes every occurrence, and returns the text
    // unchanged if the phrase is absent.
    return QString::fromUtf8(beschreibungDeutsch)
        .replace(QString::fromUtf8("der Fahrtregler in der Version 4_5"),
                 QStringLiteral("der Tavren-Fahrtregler in der Version ") + modell(modellVariante));
}


// Derives a variant table from basis in a fixed order: titles, removal, entry merge, message
// merge. Because removal comes first, a control named in both ohne and ersatz is dropped. It is
// then re-added from ersatz at the end of the list, carrying only the texts that ersatz gives.
sprache::Sprachtabelle abgewandelt(const sprache::Sprachtabelle& basis, const char* const (&titel)[sprache::AnzahlSprachen],
                                   const std::vector<const char*>& ohne, const std::vector<sprache::Eintrag>& ersatz,
                                   const std::vector<sprache::Meldungseintrag>& meldungen)
{
    // A full copy, so the static table from Texte4_5 stays as it is when passed as basis.
    sprache::Sprachtabelle t = basis;
    // Every title slot is overwritten, even with a nullptr from titel. Entries and messages below
    // instead keep the base text wherever the replacement slot is null.
    for (int s = 0; s < sprache::AnzahlSprachen; ++s)
        t.titel[s] = titel[s];
    // Matches by control name only, so every entry of a listed control goes, whatever its index or
    // kind. Listing Check3 removes both its captions and both its tooltips.
    auto fehlt = [&ohne](const sprache::Eintrag& e) {
        // qstrcmp compares characters, not pointers, so a name stored elsewhere matches as long as
        // its text is equal.
        return std::any_of(ohne.begin(), ohne.end(), [&e](const char* n) { return qstrcmp(n, e.steuerelement) == 0; });
    };
    // Erase-remove idiom: remove_if moves the kept entries forward in their original order and
    // erase cuts off the tail. The order of the remaining controls, which is the order they are
    // set in, is therefore preserved.
    t.eintraege.erase(std::remove_if(t.eintraege.begin(), t.eintraege.end(), fehlt), t.eintraege.end());
    // Each replacement is looked up in the table as it grows. Two ersatz entries with the same key
    // that basis lacks end up as one: the first is appended and the second merges into it.
    for (const sprache::Eintrag& neu : ersatz) {
        auto gleich = [&neu](const sprache::Eintrag& e) {
            // The key is name, index and kind together, so a tooltip in ersatz never overwrites a
            // caption of the same control and index.
            return qstrcmp(e.steuerelement, neu.steuerelement) == 0 && e.index == neu.index && e.art == neu.art;
        };
        // find_if stops at the first match, so if the table held one key twice, only the first
        // copy would change.
        auto it = std::find_if(t.eintraege.begin(), t.eintraege.end(), gleich);
        // A key not found is appended after all remaining entries, so its control is set last.
        if (it != t.eintraege.end()) {
            // Merges slot by slot: a null slot in neu keeps the old text. An ersatz row with
            // German set and English null changes only the German.
            for (int s = 0; s < sprache::AnzahlSprachen; ++s)
                if (neu.text[s])
                    it->text[s] = neu.text[s];
        } else
            t.eintraege.push_back(neu);
    }
    // Messages are matched on index alone, with the same merge and append rules as entries. An
    // appended message lands after the base ones, so a new index 11 would come after index 23 and
    // the list would no longer be sorted.
    for (const sprache::Meldungseintrag& neu : meldungen) {
        auto it = std::find_if(t.meldungen.begin(), t.meldungen.end(),
                               [&neu](const sprache::Meldungseintrag& m) { return m.index == neu.index; });
        if (it != t.meldungen.end()) {
            // As with entries, only non-null slots replace the base text.
            for (int s = 0; s < sprache::AnzahlSprachen; ++s)
                if (neu.text[s])
                    it->text[s] = neu.text[s];
        } else
            t.meldungen.push_back(neu);
    }
    // Returned by value; the caller owns the new table and basis is unchanged.
    return t;
}

} // namespace texte4_5

// Controls are set in the order of this list. The message table has 24
// entries; 11 and 14 are never written.
const sprache::Sprachtabelle& Texte4_5()
{
    using sprache::Art;
    // Short aliases for the two kinds used in the rows below. A control may carry one of each, as
    // Check8 does at index -1, and the two stay distinct because kind is part of the key
    // abgewandelt matches on.
    constexpr Art B = Art::Beschriftung;
    constexpr Art T = Art::Tooltip;
    // Built on the first call and kept for the rest of the program. The integer after the entry
    // list comes from the array length, so it counts the empty indices too, unlike the vector
    // built by meldungstabelle beside it.
    static const sprache::Sprachtabelle t{
        {"Fahrtregler4_5", nullptr, "Speedcontroller4_5"},
        {
            {"Label1", -1, B, {beschreibungDeutsch, nullptr, "With this program, various parameters can be set for the drive version 4_5. First connect the USB to serial converter, then open the port to the converter and then connect the controller to serial converter and press <Read Data>."}},
            // Connection, firmware, main buttons, factory state, transmitter, status window
            {"Frame1", -1, B, {" Com-Verbindung ", nullptr, " Serial connection "}},
            {"Command8", -1, B, {"Suche Ports", nullptr, "Search ports"}},
            {"Label2", -1, B, {"Firmware-Version ???", nullptr, "Firmware version ???"}},
            {"Label3", -1, B, {"Firmware-Datum ???", nullptr, "Firmware date ???"}},
            {"Command2", -1, B, {"Port öffnen (Connect)", nullptr, "Open port (connect)"}},
            {"Command6", -1, B, {"Port schließen (Disconnect)", nullptr, "Close port (disconnect)"}},
            {"Command3", -1, B, {"Daten lesen (Upload)", nullptr, "Read data (upload)"}},
            {"Command4", -1, B, {"Daten übertragen (Download)", nullptr, "Send data (download)"}},
            {"Command1", -1, B, {"Abbruch", nullptr, "Stop"}},
            {"Frame2", -1, B, {" Controller - Default", nullptr, " Controller - default"}},
            {"Check2", -1, B, {"Controller in Auslieferzustand versetzen", nullptr, "Put controller to factory settings"}},
            {"Label5", -1, B, {"(bzw Controller ist im Defaultzustand )", nullptr, "(=controller is in default state)"}},
            {"Frame8", -1, B, {" Verwendete Fernsteuerung ", nullptr, " Used transmitter "}},
            {"Option5", 0, B, {"wie Spektrum", nullptr, "as Spectrum"}},
            {"Option5", 1, B, {"wie Futaba", nullptr, "as Futaba"}},
            {"Label7", -1, B, {"- Statusanzeige -", nullptr, "- Status -"}},
            // Page buttons
            {"Command7", 0, B, {"Anzeige/Edit Motorparameter", nullptr, "Display/Edit Motorparameters"}},
            {"Command7", 1, B, {"Anzeige/Edit Spannungsüberwachung", nullptr, "Display/Edit Voltage Control"}},
            {"Command7", 2, B, {"Remote - Motorenbetrieb", nullptr, "Remote - motor operation"}},
            {"Command7", 3, B, {"Zusatz-Empfängerkanal 3", nullptr, "RX-Receiver channel 3"}},
            {"Command7", 4, B, {"Motorenbeschaltung / Monoblock", nullptr, "Motor circuit / Monoblock"}},
            // Drive functions
            {"Frame3", -1, B, {" Funktion Motorsteuerung ", nullptr, " Control motors "}},
            {"Option1", 0, B, {"Panzer-Steuerung", nullptr, "Tank control"}},
            {"Option1", 1, B, {"Kreuzknüppel-Steuerung 100%", nullptr, "Cross mixing 100%"}},
            {"Option1", 2, B, {"Kreuzknüppel-Steuerung 75%", nullptr, "Cross mixing  75%"}},
            {"Option1", 3, B, {"Kreuzknüppel-Steuerung 50%", nullptr, "Cross mixing  50%"}},
            {"Option1", 4, B, {"Kreuzknüppel-Steuerung 33%", nullptr, "Cross mixing  33%"}},
            {"Option1", 5, B, {"Kreuzknüppel-Steuerung linear", nullptr, "Cross mixing  linear"}},
            {"Check1", -1, B, {"Links und Rechts vertauscht", nullptr, "Change left and right"}},
            {"Check4", -1, B, {"Vorwärts/Rückwärts  vertauscht", nullptr, "Change forware/backward"}},
            {"Check6", -1, B, {"Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen", nullptr, "During steering the wheel outside of the turn gets additiv speed"}},
            {"Check7", -1, B, {"Drehen auf der Stelle: nur kurvenäusseres Rad", nullptr, "Turning on the place: only outside wheel"}},
            {"Check9", -1, B, {"Failsafe eines Motors wirkt auf beide Motoren", nullptr, "Failsafe of one motor sets both motors to failsafe"}},
            {"Check8", -1, B, {"Default", nullptr, "Default"}},
            {"Check8", -1, T, {"Mit \"Default\" werden die Standard-Einstellungen in der Fahrtregler-Software verwendet.", nullptr, "Using \"Default\" , the standard configuration of the speedcontroler is set."}},
            {"Text10", -1, T, {"Drehung des kurveninneren Rades ohne Fahrgeschwindigkeit", nullptr, "Steering control of the the wheel inside the turn at no speed"}},
            {"Text8", -1, T, {"Geschwindigkeit des kurveninneren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, "Speed of the wheel inside the turn, when crossmixing stick sets maximum speed and maximum steering control"}},
            {"Text9", -1, T, {"Geschwindigkeit des kurvenäusseren Rades bei Kreuzknüppel mit maximaler Geschwindigkeit und maximalem Lenkeinschlag", nullptr, "Speed of the wheel outside the turn, when crossmixing stick sets maximum speed and maximum steering control"}},
            {"Text6", -1, T, {"Drehung des kurvenäusseren Rades. Dieser Wert ist nicht veränderbar und wird durch den Wert für das kurveninnere Rad abgeleitet.", nullptr, "Steering control of the wheel outside the turn. This value can not be modified and is calculcated from the value of wheel inside the turn."}},
            {"Label38", -1, B, {"Achtung: Endstufen sind als Parallelschaltung parametriert ! Bitte auf korrekte Beschaltung achten.", nullptr, "Attention: power-amplifiers are set to parallel mode! Have a look to the correct connections please!"}},
            // Motor curves
            {"Frame4", -1, B, {" Motorkennlinien ", nullptr, " Curves of the motors "}},
            {"Command5", -1, B, {"Kennlinienfile lesen/darstellen", nullptr, "Read file of the motor curve"}},
            {"Label4", -1, B, {"File:", nullptr, "File:"}},
            {"Label6", -1, B, {"(Aktuell aktivierte Kennlinie)", nullptr, "(Actuell active motor curve)"}},
            {"Label10", -1, B, {"Soll:", nullptr, "Must:"}},
            {"Label11", -1, B, {"Ist:", nullptr, "Is:"}},
            // Motor parameters
            {"Frame5", -1, B, {" Motorparameter ", nullptr, " Motorparameters "}},
            {"Option3", 0, B, {"Motorfrequenz 0.25kHz", nullptr, "Motor frequency 0.25kHz"}},
            {"Option3", 1, B, {"Motorfrequenz 1kHz", nullptr, "Motor frequency 1kHz"}},
            {"Option3", 2, B, {"Motorfrequenz 4kHz", nullptr, "Motor frequency 4kHz"}},
            {"Label14", -1, B, {"Stotterbremse: Pulsdauer", nullptr, "Pulsed break: width pulse"}},
            {"Label9", -1, B, {"Stotterbremse : Anzahl Pulse:", nullptr, "Pulsed break : counts pulse:"}},
            {"Label39", -1, B, {"Anfahr-/Bremsrampe (pro 125ms):", nullptr, "Ramp for speed/brake (a 125ms):"}},
            {"Label39", -1, T, {"Einheiten für eine verzögerte Übernahme der Geschwindigkeiten beim Anfahren oder Bremsen. Pro eingetragener Einheit wird die Geschwindigkeit alle 125ms geändert. 0 = keine Rampe. Bereich: 0 ... 100", nullptr, "Units for delayed setting of speed and brake. Every 125ms the speed changes with this unit. 0 = no rampe. Range: 0 ... 100"}},
            // Receiver and motor status
            {"Frame7", -1, B, {" Empfänger- / Motorstati", nullptr, " Status receiver- / motors"}},
            {"Command10", -1, B, {"Aktualisieren", nullptr, "Update"}},
            {"Label27", -1, B, {"V", nullptr, "V"}},
            {"Label18", -1, B, {"Empfänger 1/2/3:", nullptr, "Receiver 1/2/3:"}},
            {"Label19", -1, B, {"Motor rechts/links:", nullptr, "Motor right/left:"}},
            // Voltage monitor
            {"Frame6", -1, B, {" Spannungsüberwachung ", nullptr, " Voltage control "}},
            {"Label13", -1, B, {"Auswahl des Akkutyps und der Zellenzahl:", nullptr, "Selecting the accu type and numbers of cells:"}},
            {"Option2", 0, B, {"LED deaktiviert / keine Spannungsüberwachung", nullptr, "LED not activ / no control of undervoltage"}},
            {"Option2", 1, B, {"Alarmsignalisierung an der LED bei Unrterspannung", nullptr, "Alarm blinking via LED at untervoltage"}},
            {"Option2", 2, B, {"LED stellt Robot-Betriebsanzeige dar => LED-Dauerbetrieb ; keine Alarmsignalisierung", nullptr, "LED is operation control => continous LED ; no alarm blinking"}},
            {"Option2", 3, B, {"LED stellt Robot-Betriebsanzeige dar ;  Alarmsignalisierung bei Unterspannung", nullptr, "LED is operation control ;  alarm blinking at undervoltage"}},
            {"Check3", 0, B, {"Leistungsreduzierung der Antriebsmotoren:", nullptr, "Reduction of the motor power:"}},
            {"Check3", 1, B, {"Leistungsreduzierung der Antriebsmotoren:", nullptr, "Reduction of the motor power:"}},
            {"Check10", 0, B, {"Zusätzliche Ausgabe des Brems- bzw. Stop-Zustands von Motor1 an LED (Brems-/Haltesignal)", nullptr, "Added signal for brake and stop from motor 1 to LED (brake- and haltsignal)"}},
            {"Check10", 1, B, {"Zusätzliche Ausgabe des Brems- bzw. Stop-Zustands von Motor2 an LED (Brems-/Haltesignal)", nullptr, "Added signal for brake and stop from motor 2 to LED (brake- and haltsignal)"}},
            {"Combo5", 0, T, {"Leistungsreduzierung zwischen Vorgabe und Motorleistung. 0% = Abschalten des Motors.", nullptr, "Reduction of the motorpower. 0% = switch off the motor."}},
            {"Combo5", 1, T, {"Leistungsreduzierung zwischen Vorgabe und Motorleistung. 0% = Abschalten des Motors.", nullptr, "Reduction of the motorpower. 0% = switch off the motor."}},
            {"Label21", 0, B, {"Nennspannung:", nullptr, "Nominal voltage:"}},
            {"Label21", 2, B, {"Warngrenze 2:", nullptr, "Warning limit 2:"}},
            {"Label21", 3, B, {"Warngrenze 1:", nullptr, "Warning limit 1:"}},
            {"Label21", 4, B, {"Zellenspannung:", nullptr, "Cell voltage:"}},
            {"Label28", 2, B, {"V/Zelle", nullptr, "V/cell"}},
            {"Label28", 3, B, {"V/Zelle", nullptr, "V/cell"}},
            {"Label12", -1, B, {"Messung der aktuellen Akkuspannung und Umsetzen auf Blinksignale der externen LED bzw. Reduzierung der Motorleisung oder  Motorabschaltung. Es sind zwei Warngrenzen vorzugeben, bei denen die jeweilige Auslösung der Aktion erfolgt. Bei Warngrenzen 1 erfolgt langsames Blinken, bei Warngrenze 2 ein schnelles Blinken.", nullptr, "Measuring the actual voltage of the accumulator and setting the signal of the external LED. It is possible to reduce the power or switch off the motors. There are two voltage-warning-limits to set for activating this functionallity. At warning limit 1, a slow blinking on the external LED is given. At warning-limit 2, a fast blinking is emitted."}},
            {"Check3", 0, T, {"Anzuwenden, wenn der Schalter an der Fernsteuerung keine Mittelstellung hat und deshalb der Waffenmotor immer laufen würde.", nullptr, "Using, if the switch on the transmitter has no central position and the motor would be always in run-position."}},
            {"Check3", 1, T, {"Anzuwenden, wenn der Schalter an der Fernsteuerung keine Mittelstellung hat und deshalb der Waffenmotor immer laufen würde.", nullptr, "Using, if the switch on the transmitter has no central position and the motor would be always in run-position."}},
            // Remote drive
            {"Frame9", -1, B, {" Remote-Motorenbetrieb ", nullptr, " Remote-Motor-Operation "}},
            {"Command9", -1, B, {"Werte senden / Motoren triggern", nullptr, "Send values / trigger motors"}},
            {"Option6", 0, B, {"Lokalbetrieb des Fahrtreglers / Empfängermode", nullptr, "Local operation of the cruise control / receiver mode"}},
            {"Option6", 1, B, {"Remotebetrieb des Fahrtreglers / Ansteuerung über Parameter-Schnittstelle", nullptr, "Remote operation of the cruise control / control via interface parameters"}},
            {"Frame10", 0, B, {" Empf.-Kanal 1 / Lenkung ", nullptr, " RX-channel 1 / steering "}},
            {"Frame10", 1, B, {" Empf.-Kanal 2 / Geschwindigkeit ", nullptr, " RX-channel 2 / speed "}},
            {"Frame10", 2, B, {" Empf.-Kanal 3 / Lenkung Rückwärts ", nullptr, " RX-channel 3 / steering backward "}},
            {"Option7", 0, B, {"Links", nullptr, "left"}},
            {"Option7", 1, B, {"Neutral", nullptr, "neutral"}},
            {"Option7", 2, B, {"Rechts", nullptr, "right"}},
            {"Option8", 0, B, {"Vorwärts", nullptr, "forward"}},
            {"Option8", 1, B, {"Neutral", nullptr, "neutral"}},
            {"Option8", 2, B, {"Rückwärts", nullptr, "backward"}},
            {"Option9", 0, B, {"Links", nullptr, "Left"}},
            {"Option9", 1, B, {"Neutral", nullptr, "neutral"}},
            {"Option9", 2, B, {"Rechts", nullptr, "rigth"}},
            {"Label33", -1, B, {"Zeitdauer/Gültigkeit bis zum Einsatz des Failsafe:", nullptr, "Maturity until the failsafe:"}},
            {"Label34", -1, B, {"Sek.", nullptr, "Sec."}},
            {"Label30", -1, B, {"Beide Motoren werden über die Parametrier-Schnittstelle angesteuert. Die drei Kanäle des Empfängers sind deaktiviert. Dieses Fernsteuerkommando über die Parameter-Schnittstelle ist nur für eine kurze Zeit gültig und muss immer wieder erneuert werden. Ansonsten wird die Empfängerschnittstelle am Fahrtregler wieder aktiv bzw. der Fail-Safe stoppt alle Motoren.", nullptr, "Both motors are controlled via the interface parameters. The 3 channels of the receiver are disabled. This remote control command via the interface parameter is valid only for a short time and must be renewed repeatedly. Otherwise, the receiver interface is on cruise control active again or the fail-safe stop all engines."}},
            // Receiver channel 3
            {"Frame11", -1, B, {" Funktion Empfängerkanal 3 ", nullptr, " Receiver channel 3 function"}},
            {"Option10", 0, B, {"keine Funktion", nullptr, "No function"}},
            {"Option10", 1, B, {"Vertauschung der Fahrt- und Lenkrichtungen (Anwendung bei Fahrt der Maschine auf dem Rücken)", nullptr, "Invert the steering and movement if on it's back"}},
            {"Option10", 2, B, {" Lenkungseingang bei Rückwärtsfahrt (Verwendung bei Gyroskop des Lenksignals auf Empfängerkanal 1 für Vorwärtsfahrt)", nullptr, "Steering input with reverse drive (use the gyroscope of the radio signal on the receiver channel 1 for forward travel)"}},
            {"Label32", -1, B, {"Auf dem Fahrtregler befindet sich ein dritter Eingangskanal, der wahlweise für eine komfortablere Steuerung des Bots eingesetzt werden kann.", nullptr, "The speed controller has a third input channel which can be used for a comfortable control of the bot."}},
            {"Label56", -1, B, {"Hinweis: Im Menü für die Spannungsüberwachung besteht die Möglichkeit, dass der Schaltzustand von Empfängerkanal 3 zusätzlich an der Alarm-/Warn-LED ausgegeben werden kann.", nullptr, "Tipp: In the menue for undervoltage detection is the possibility to set the switching status of the input 4 to the alarm-/warning-LED."}},
            // Output stages
            {"Frame12", -1, B, {"Motorenbeschaltung / Monoblock-Mode ", nullptr, "Connecting motors / Monoblock-Mode "}},
            {"Label36", -1, B, {"Achtung! ", nullptr, "Attention! "}},
            {"Option11", 0, B, {"Standard. Jeder Endstufenausgang versorgt einen eigenen Motor", nullptr, "Standard. Every power-out is connected with an own motor"}},
            {"Label35", -1, B, {"Hier wird festgelegt, wie die beiden Endstufen-Ausgänge an die Motoren geschaltet werden. Zur Auswahl steht die übliche Anwendung, dass jede Endstufe einen Motor steuert. Alternativ können die beiden Endstufen parallelgeschaltet werden. Dabei steht zur Auswahl, ob sie vom Empfängereingang 1 oder Empfängereingang 2 die Steuersignale erhalten. Dies ermöglich mit zwei dieser Baugruppen weiterhin den den Kreuzmischerbetrieb.", nullptr, "With this parameter, it is possible to set one motor to both power-outputs for higher currents. Standard is the normal usage, every motor has it's own power-output. In other case, the two output-channels can connected parallel. It is selectable, that the input-signal is from input-channel 1 or input-channel 2. Therefore it is possible to use the crossmixing-mode with two units of this device."}},
            {"Label37", -1, B, {"Bei der Parallelschaltung der beiden Endstufenausgänge unbedingt die Belegung der Schraubklemmen beachten! Ist bei parallelgeschalteten Endstufen die falsche Einstellung gewählt oder der Bügelschalter für die Aktivierung der Parametrierung geschlossen, so werden die MOSFET-Endstufen zerstört.", nullptr, "When connecting the two output-channels to parallel setting, you have to consider the output pins! Look at the documentation. If the wrong mode is selected or the blue switch for activating the parameter-setup is closed, the MOSFET-Amplifiers will be destroid."}},
            {"Option11", 1, B, {"Monoblock-Mode 1. Steuersignale vom Empfängereingang 1 oder bei Kreuzmischer für rechten Motor ", nullptr, "Monoblock-Mode 1. Controll-signals from input-channel 1 or using crossmixing for right motor "}},
            {"Option11", 2, B, {"Monoblock-Mode 2. Steuersignale vom Empfängereingang 2 oder bei Kreuzmischer für linken Motor  ", nullptr, "Monoblock-Mode 2. Controll-signals from input-channel 2 or using crossmixing for left motor  "}},
        },
        int(std::size(meldungstexte)),
        meldungstabelle(),
    };
    // A reference to the function-local static, valid for the rest of the program. abgewandelt
    // takes it as basis and copies it rather than changing it.
    return t;
}
