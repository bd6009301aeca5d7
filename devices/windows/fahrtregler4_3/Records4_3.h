#pragma once
// The parameter variables of the speed controller 4_3 and the layouts of its
// three records in the 7-byte form: P (drive motors), W (weapon output Out1)
// and S (switched outputs Out2/Out3 and the parameter channel RX5). Replies
// carry no letter: d1 is byte 2 of the reply.
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Record.h"
#include "devices/exchange/Satztabelle.h"

// Every variable the records carry, plus what the upload reads besides them.
struct Parameter4_3 : Geraetezustand {
    // P
    bool Auslieferzustand = true; // factory state requested / reported
    short Steuerungsart = 0;      // drive mode 0..4 plus 0x80 (outer wheel accelerated)
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    short Motorfrequenz = 1; // 0 = 1 kHz, 1 = 4 kHz
    short StotterPulse = 0;
    short StotterPulsdauer = 3;
    // W
    short Waffenmodus = 0; // one bit per Out1 mode plus 0x40 (delayed braking) and 0x80 (no reverse)
    short ZeitlimitHBruecke = 0;
    short WaffeStotterPulse = 0;
    short WaffeStotterPulsdauer = 0;
    short SoftstartStartwert = 0;
    short SoftstartSchrittzeit = 0;
    // S
    short Schaltkanalmodus = 0; // mode 0..3 plus 4 (RX4 switches Out2 only) plus 8 (Out3 on in neutral)
    short Out2Zeitlimit = 0;
    short Out3Zeitlimit = 0;
    short Parameterkanalfunktion = 0; // one bit per RX5 function
    short Ansprechverzoegerung = 0;
    short BremsVerzoegerung = 0; // Out1 delayed braking, 130 ms steps
};

namespace records4_3 {

// Firmware identity the window supports.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX51"

using Layout = rec::Layout<Parameter4_3>;

const Layout& MotorTelegramm();         // P
const Layout& WaffenTelegramm();        // W
const Layout& SchaltkanalTelegramm();   // S

// The records P, W and S in download order, parsed at byte 1.
const rec::Satztabelle<Parameter4_3>& Saetze();

rec::Built baue(char letter, const Parameter4_3& p);
// A whole reply (STX d1..d7 ETX) into the variables; a reply of 8 bytes or
// fewer touches nothing.
bool parse(char letter, Parameter4_3& p, const QByteArray& reply);

} // namespace records4_3
