#pragma once
// The parameter variables of the speed controller 3_1 (the same device
// window serves 3_2) and the layouts of its four records: P (drive motors),
// W (weapon output Out1), E (effect outputs Out2/Out3) and S (current
// limits). Every record carries 7 data bytes; the device's replies carry no
// letter, so d1 is reply byte 2.
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Record.h"
#include "devices/exchange/Satztabelle.h"

#include <QByteArray>

// Every variable the records carry, plus what the upload reads besides them.
// Integers are 16-bit as the device's tool always kept them.
struct Parameter3_1 : Geraetezustand {
    Parameter3_1() { FirmwareStufe = 0; } // 0 until the first date was read

    bool Auslieferzustand = true; // factory state requested / reported
    // P
    short Motorfrequenz = 1;      // 0 = 1 kHz, 1 = 4 kHz
    short Steuerungsart = 0;      // Option1 index, plus 0x80 for Check6
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    short StotterPulse = 0;
    short StotterPulsdauer = 3;
    // W
    short Waffenmodus = 0;        // 0 standard, 1 time-limited
    short ZeitlimitHBruecke = 0;  // x 100 ms, 1..120
    short WaffeStotterPulse = 0;
    short WaffeStotterPulsdauer = 0;
    bool BegrenzungMotoren = false;
    bool BegrenzungOut1 = false;
    bool BegrenzungOut2 = false;
    bool BegrenzungOut3 = false;
    bool Rueckwaertssperre = false;
    // E
    short Effektfunktion = 0;     // Option5 index 0..4
    short Effektzeit1 = 0;        // pulse of function 1, x 4 ms
    short Effektzeit2 = 0;        // pulse of function 2, x 4 ms
    short Effektzeit3 = 0;        // delay of function 3, x 500 ms
    short Effektzeit4 = 0;        // delay of function 4, x 500 ms
    // S
    short AusschaltverlaengerungMotoren = 0;
    short AnsprechverzoegerungMotoren = 0;
    short AnsprechverzoegerungOut1 = 0;
    short AusschaltverlaengerungOut1 = 0;
    short AnsprechverzoegerungOut23 = 0;
    short AusschaltverlaengerungOut23 = 0;
    // The cross mixer's boxes are shown only; no record carries them.
    short KreuzInnenStand = 0;
    short KreuzAussenStand = 0;
    short KreuzInnenMax = 0;
    short KreuzAussenMax = 0;
    short KreuzKurve = 0;
};

namespace records3_1 {

constexpr const char* Firmwarekennung = "ZUL-FIRMEX44";
// Firmware from this date on is level 3; there is no level 2.
constexpr const char* StufeDreiAb = "20130426";
constexpr int Datenbytes = 7;
constexpr int Datenversatz = 1; // d1 at reply index 1 (no letter)
constexpr int Antwortlaenge = Datenbytes + 2;

const rec::Layout<Parameter3_1>& MotorTelegramm();
const rec::Layout<Parameter3_1>& WaffenTelegramm();
const rec::Layout<Parameter3_1>& EffektkanalTelegramm();
const rec::Layout<Parameter3_1>& StrombegrenzungsTelegramm();
// P, W, E, S in download order.
const rec::Satztabelle<Parameter3_1>& Saetze();

// The record of a letter from the variables (factory form while
// Auslieferzustand holds).
rec::Built baue(char letter, const Parameter3_1& p);
// A whole reply (STX d1..d7 ETX) into the variables; false when too short.
bool parse(char letter, Parameter3_1& p, const QByteArray& antwort);

// The values a demonstration upload shows (no device involved).
void Vorfuehrwerte(Parameter3_1& p);

} // namespace records3_1
