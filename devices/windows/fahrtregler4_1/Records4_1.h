#pragma once
// The parameter variables of the speed controllers 4_1 and 4_2 and the
// layouts of their records in the 7-byte form: P (drive motors), W (weapon
// channel), G (cross mixer) and the one-point frames K (curve point), I and A
// (wheel tables). Replies carry no letter: d1 is byte 2 of the reply.
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kreuzmischer.h"
#include "devices/exchange/Record.h"
#include "devices/exchange/Satztabelle.h"

#include <QString>
#include <vector>

// Every variable the records carry, plus what the upload reads besides them
// (Geraetezustand). Integer variables are 16-bit as the device's tool kept
// them, except SoftstartPulse: a reply may carry 256 x d6 + d7 up to 65023,
// which is kept and written back unchanged.
struct Parameter4_1 : Geraetezustand, kreuzmischer::Variablen {
    // P
    bool Auslieferzustand = true; // factory state requested / reported
    short Steuerungsart = 0;      // drive mode (low bits) plus 0x80 (Check6)
    short FunktionZusatzkanal = 0; // 1: receiver channel 3 steers when reversing
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool EmpfaengerFutaba = false;
    bool FailsafeBeide = false;
    short Motorfrequenz = 1; // 0 = 1 kHz, 1 = 4 kHz
    short StotterPulse = 0;
    short StotterPulsdauer = 3;
    short BremsVerzoegerung = 0; // 1..255 in steps of 130 ms
    // W
    short Waffenmodus = 0; // mode index plus 0x20 / 0x40 / 0x80 flags
    short ZeitlimitHBruecke = 0; // 1..120 in steps of 100 ms
    short WaffeStotterPulse = 0;
    short WaffeStotterPulsdauer = 0;
    int SoftstartPulse = 0; // 0: no soft start
    // G: kreuzmischer::Variablen
};

namespace records4_1 {

constexpr unsigned char KreuzmischerMarke = 0xAC;
constexpr int Kennlinienpunkte = 40;
constexpr int Datenbytes = 7;
// A parameter reply (STX d1..d7 ETX) is decoded only when longer than this.
constexpr int KurzeAntwort = 8;
// d1 stands at reply index 1 (no letter in the reply).
constexpr int Datenversatz = 1;

// Firmware identity the window supports.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX48"
// Cut-over dates of the firmware levels 2 to 5 (yyyymmdd).
const std::vector<const char*>& StufenAb();

using Layout = rec::Layout<Parameter4_1>;

const Layout& MotorTelegramm();        // P
const Layout& WaffenTelegramm();       // W
const Layout& KreuzmischerTelegramm(); // G

// The records P, W and G by letter, parsed at byte 1.
const rec::Satztabelle<Parameter4_1>& Saetze();
// The records the download writes at the variables' firmware level: P, W,
// and G from level 3.
std::vector<const Layout*> Downloadfolge(const Parameter4_1& p);

// Builds the record of a letter from the variables.
rec::Built baue(char letter, const Parameter4_1& p);
// Parses a whole reply (STX d1..d7 ETX) into the variables; a reply of 8
// bytes or fewer touches nothing.
bool parse(char letter, Parameter4_1& p, const QByteArray& reply);

// STX "K" n value ETX.
rec::Built KennlinienTelegramm(int n, double wert);

} // namespace records4_1
