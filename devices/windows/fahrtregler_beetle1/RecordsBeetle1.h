#pragma once
// The parameter variables of the beetleweight speed controller and the
// layouts of its records: P (drive motors and servo), W (the weapon module's
// report, read only), O (weapon-module configuration, always the same),
// S (battery monitor), G (cross mixer) and the one-point frames K (curve
// point), I and A (wheel tables). The remote record R is the shared remote
// page's (Fernsteuerung), built from the window's channels.
#include "devices/exchange/Akkutabelle.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kreuzmischer.h"
#include "devices/exchange/Record.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace recordsBeetle1 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.11f;
// Percent boxes become record bytes from the exact product: 10 % gives 25.
constexpr rec::Prozentregel Prozentregel = rec::Prozentregel::Exakt;
} // namespace recordsBeetle1

// Every variable the records carry, plus what the upload reads besides them
// (Geraetezustand). Integer variables are 16-bit; the warning limits (in
// Akkudaten) are single precision.
struct ParameterBeetle1 : Akkudaten, Geraetezustand, kreuzmischer::Variablen {
    ParameterBeetle1() { VoltProStufe = recordsBeetle1::VoltProStufe; }

    // P
    bool Auslieferzustand = true; // factory state requested / reported
    short Steuerungsart = 0;      // 0 tank, 1 cross-stick linear, plus 0x20 / 0x40 of channels 7 and 8
    short FunktionZusatzkanal = 0; // 0 none, 1 channel 7, 2 channel 8, 3 both
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool EmpfaengerFutaba = false;
    bool FailsafeBeide = false;
    short Motorfrequenz = 1; // 0 0.25 kHz, 1 1 kHz, 2 4 kHz
    short StotterPulse = 0;
    short StotterPulsdauer = 3;
    short ServoNullpunkt = 0;  // 94 is the servo's middle
    short ServoVerfahrweg = 0; // travel code 0..4
    short Monoblockmodus = 0;  // 0 standard, 1 and 2 output stages in parallel
    // W: type of the fitted weapon module, 0 none
    short Waffenbaugruppe = 0;
    // S (Akkutyp, Zellenzahl, Warngrenze1/2 are in Akkudaten)
    short LedModus = 0; // 0 or 1 plus 0x40 / 0x80 (power reduction at limit 1 / 2)
    short Leistungsreduzierung1 = 0; // 1 50 %, 2 25 %, 0 none
    short Leistungsreduzierung2 = 0;
    // G: kreuzmischer::Variablen
};

namespace recordsBeetle1 {

constexpr unsigned char KreuzmischerMarke = 0xAC;
constexpr int Kennlinienpunkte = 40;
// Firmware identity the window supports.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX54"

using Layout = rec::Layout<ParameterBeetle1>;

const Layout& MotorTelegramm();             // P
const Layout& WaffenbaugruppenTelegramm();  // W (reply only)
const Layout& ZusatzbaugruppenTelegramm();  // O
const Layout& SpannungsTelegramm();         // S
const Layout& KreuzmischerTelegramm();      // G

// The records P, O, S and G in download order.
const std::vector<const Layout*>& Downloadfolge();
// The layout of a letter (P, W, O, S, G), or nullptr.
const Layout* LayoutVon(char letter);

// Builds the record of a letter from the variables.
rec::Built baue(char letter, const ParameterBeetle1& p);
// Parses a whole reply (STX, letter, d1..d9, ETX) into the variables.
bool parse(char letter, ParameterBeetle1& p, const QByteArray& reply);

// The weapon module's configuration query: STX "?O" 0x00 ETX (the parameter
// byte is 0x00, not the filler).
QByteArray ZusatzbaugruppenAbfrage();
// The live-status query: STX "?R" 0xFF ETX.
QByteArray Statusabfrage();
// Length of the live-status reply: STX "R", eight receiver groups of three
// bytes, the battery count, ETX.
constexpr int Statuslaenge = 28;

// STX "K" n value ETX.
rec::Built KennlinienTelegramm(int n, double wert);
// STX "I"/"A" index value ETX.
rec::Built TabellenTelegramm(char letter, int index, double wert);

// The battery table: LiPo 2..4, LiFePO4 3..4, NiCd 8..11, Pb-Gel 4..7 cells.
const Akkutabelle& AkkutabelleBeetle1();

} // namespace recordsBeetle1
