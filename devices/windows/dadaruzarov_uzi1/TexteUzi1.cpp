/*
 * Gives the power switch window one language table, built on the first call from the shared 4_4
 * text groups and this window's own caption rows. Every later call gets that same object. The
 * title and each text pass as a triple whose first and third entries are the German and English
 * text.
 */
#include "devices/windows/dadaruzarov_uzi1/TexteUzi1.h"

#include "devices/designs/Fahrtreglermeldungen.h"
#include "devices/designs/family44/Texte44.h"

// The window's texts in German and English: the rows the 4_4 generation
// shares and the window's own, set in this order. Its message table holds
// only the shared messages; 13, 14, 17, 20 and 21 are never written.
const sprache::Sprachtabelle& TexteUzi1()
{
    using sprache::Art;
    using namespace texte44;
    // A function-local static: it is built once, on the first call, and C++ runs that
    // initialization only once even if two threads call together. Each own row holds a control
    // name, then the element index for a control array or -1 for a single control,
    // Art::Beschriftung for a caption, then the text triple. Because the rows are set in list
    // order, a control named both in a shared group and in a later own block ends with the later
    // row's text; Command7 3..5 and Option11 3..6 are written here after the shared groups Kopf()
    // and HBrueckenmodi().
    static const sprache::Sprachtabelle t = tabelle({"Vadiduzerid-Edi", nullptr, "Vadiduzerid-Edi"},
        {
            Kopf(),
            {
                {"Command7", 3, Art::Beschriftung, {"Anzeige/Edit Waffenkanal Duo", nullptr, "Display/Edit Weapon Duo"}},
                {"Command7", 4, Art::Beschriftung, {"Anzeige/Edit Waffenkanal H-Brücke", nullptr, "Display/Edit Weapon H-bridge"}},
                {"Command7", 5, Art::Beschriftung, {"Anzeige/Edit Waffenkanal Single", nullptr, "Display/Edit Weapon Single"}},
            },
            Kurven(),
            {
                {"Frame5", -1, Art::Beschriftung, {" Motorparameter / H-Brücke ", nullptr, " Parameter motor "}},
                {"Option3", 0, Art::Beschriftung, {"Motorfrequenz 250Hz", nullptr, "Motor frequency 250Hz"}},
                {"Option3", 1, Art::Beschriftung, {"Motorfrequenz 1KHz", nullptr, "Motor frequency 1KHz"}},
                {"Option3", 2, Art::Beschriftung, {"Motorfrequenz 4KHz", nullptr, "Motor frequency 4KHz"}},
                {"Check9", -1, Art::Beschriftung, {"Failsafe von Empfängerkanal 2 wirkt auch auf Empfängerkanal 1", nullptr, "Failsafe of receiverchannel 2 sets receiverchannel 1 too"}},
                {"Label35", 0, Art::Beschriftung, {"Softstart : Anlaufzeit [in 125ms; 0 = keine Softstart]", nullptr, "Softstart : Starttime [a 125ms; 0 = no softstart]"}},
            },
            Bremse(),
            {
                {"Check7", -1, Art::Beschriftung, {"Verzögerungszeit zwischen Abschalten und Bremse/Blockade [je 125ms] (1 - 255 möglich):", nullptr, "Delay between switching off and setting the brake [a 125ms] (1 - 255 possible):"}},
                {"Check10", -1, Art::Beschriftung, {"Rückwärts-Fahrtrichtung unterbinden", nullptr, "Disable backward movement"}},
                {"Frame11", -1, Art::Beschriftung, {"  Einstellungen Schaltkanäle A1/A2  ", nullptr, " Parameter for switch O1/O2 "}},
                {"Check6", -1, Art::Beschriftung, {"Statt den voreingestellten Zeiteinheit von 50ms: 10ms verwenden", nullptr, "Instead of the timerticks of 50ms: use 10ms "}},
            },
            Status(),
            Akku(),
            Remote(),
            {
                {"Label33", -1, Art::Beschriftung, {"Zeitdauer/Gültigkeit bis zum Einsatz des Failsafe:", nullptr, "Timelimit of running motors until failsafe:"}},
            },
            RemoteSenden(),
            {
                {"Frame10", 0, Art::Beschriftung, {" Empf.-Kanal 1 ", nullptr, " RX-channel 1 / controlling "}},
                {"Frame10", 1, Art::Beschriftung, {" Empf.-Kanal 2 ", nullptr, " RX-channe 2 / speed "}},
            },
            RemoteRichtungen(),
            {
                {"Frame12", -1, Art::Beschriftung, {" Funktion Eingang 1 / Konfiguration Waffenkanal H-Brücke ", nullptr, " Function Input 1 / Configuration of the weapon H-bridge"}},
                {"Label37", -1, Art::Beschriftung, {"Empfängereingang 1 wirkt auf beide Ausgänge (H-Brücke oder Endstufen parallelgeschaltet für höhere Ströme)", nullptr, "Channel 1 of the receiver activates both outputs (H-bridge or two separate Outputs A1 + A2, for hammer, spinner, valves,..)"}},
                {"Label9", -1, Art::Beschriftung, {"Pausenzeit bei Richtungswechsel [je 125ms]:", nullptr, "Delaytime between changing direction [a 125ms]:"}},
                {"Check4", -1, Art::Beschriftung, {"Auslösung nicht über RC-Empfänger sondern über Tasterfunktion auf Eingang 1", nullptr, "Trigger not via RC-receiver but via button on input channel 1"}},
                {"Frame13", -1, Art::Beschriftung, {" Funktion Eingang 1 / Konfiguration Waffenkanal / Einzelnen Auslösung (Schaltfunktion) ", nullptr, " Function Input 1 / Configuration of the weapon switch"}},
                {"Label57", -1, Art::Beschriftung, {"Empfängereingang 1 wirkt auf die beiden Einzeikanäle A1 + A2 ( z.B.für  Hammer, Spinner, Ventile,..)", nullptr, "Input 1 controls the outputs A1 + A2 ( i.e. motors for hammer, valves, loading springs, ...)"}},
            },
            Zeiten(),
            KurzLang(),
            {
                {"Frame3", -1, Art::Beschriftung, {"  Funktion Eingang 1 und 2 (Duo) / Erweiterte Schaltfunktionen    ", nullptr, "Funktion Input 1 and 2 (Duo) / Expanded configuration of the weapon switch"}},
                {"Label15", -1, Art::Beschriftung, {"Erweiterungen: Empfängereingang 1 und 2  wirken auf die beiden Einzeikanäle A1 + A2 ( z.B.für  Hammer, Spinner, Ventile,..)", nullptr, "Expanded: Input 1 and 2  controls the outputs A1 + A2 ( i.e. motors for loading springs, valves, ...)"}},
                {"Label17", 2, Art::Beschriftung, {"Zeitdauer A1 bei Eingang1/Kreuzknüppel oben:", nullptr, "Timeperiod for A1 via input1/crossstick top:"}},
                {"Label17", 3, Art::Beschriftung, {"Zeitdauer A2 bei Eingang2/Kreuzknüppel oben:", nullptr, "Timeperiod for A2 via input2/crossstick top:"}},
                {"Label17", 4, Art::Beschriftung, {"Zeitdauer A1 bei Eingang1/Kreuzknüppel unten:", nullptr, "Timeperiod for A1 via input1/crossstick bottom:"}},
                {"Label17", 5, Art::Beschriftung, {"Zeitdauer A2 bei Eingang2/Kreuzknüppel unten:", nullptr, "Timeperiod for A2 via input2/crossstick bottom:"}},
                {"Check1", 0, Art::Beschriftung, {"Reverse-Auslösung von Eingang1 unterbinden", nullptr, "Reverse-trigger via input1 disabled"}},
                {"Check1", 1, Art::Beschriftung, {"Reverse-Auslösung von Eingang2 unterbinden", nullptr, "Reverse-trigger via input2 disabled"}},
            },
            HBrueckenmodi(),
            {
                {"Option11", 3, Art::Beschriftung, {"Stufenloser Motorantrieb 1fach-Ausgang (keine H-Brücke; Endstufen parallelgeschaltet für höhere Ströme)", nullptr, "Variable power 1-fold (no H-bridge; Power-Amps can set parallel for higher current)"}},
                {"Option11", 4, Art::Beschriftung, {"1fach-Schalter (keine H-Brücke; Endstufen parallelgeschaltet für höhere Ströme)", nullptr, "1-fold switch (no H-bridge; Power-Amps can set parallel for higher current)"}},
                {"Option11", 5, Art::Beschriftung, {"Zeitbegrenzter 1fach-Schalter (keine H-Brücke; Endstufen parallelgeschaltet für höhere Ströme) Zeitlimit [je 125ms]:", nullptr, "Time limited 1-fold switch (no H-bridge; Power-Outputs are parallel for higher current) [a 125ms]:"}},
                {"Option11", 6, Art::Beschriftung, {"Seilzug-/Kranfunktion mit automatischer Umkehr bei Auslösung Endlagenschalter; zusätzliches Zeitlimit [je 125ms]:", nullptr, "Seilzug-/Kranfunktion mit automatischer Umkehr bei Auslösung Endlagenschalter; zusätzliches Zeitlimit [je 125ms]:"}},
            },
            FahrtreglerSchaltmodi(),
            {
                {"Option2", 0, Art::Beschriftung, {"keine LED-Alarmsignalisierung / keine Überwachung der Unterspannung", nullptr, "No LED alarm blinking / no control of undervoltage"}},
                {"Option2", 1, Art::Beschriftung, {"Alarmsignalisierung an der LED bei Unrterspannung", nullptr, "Alarm blinking via LED at untervoltage"}},
            },
            LedBetrieb(),
        });
    // The table is const and lives until the program ends, so callers may keep the returned
    // reference.
    return t;
}
