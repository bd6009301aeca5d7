#pragma once
// The parameter variables of the speed controller 4_4 and the layouts of its
// records: P (drive motors), W (weapon channel), T (weapon times), S (battery
// monitor), G (cross mixer) and the one-point frames K (curve point), I and A
// (wheel tables). The remote record R is built by the window's remote page.
#include "devices/common/Akkutabelle.h"
#include "devices/common/Geraetefenster.h"
#include "devices/common/Record.h"
#include "devices/common/Satztabelle.h"

#include <QString>
#include <array>
#include <vector>

namespace records4_4 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.12854f;
// A remote channel value lies in 61..129; 95 is neutral.
constexpr short Neutralwert = 95;
} // namespace records4_4

// Every variable the records carry, plus what the upload reads besides them
// (Geraetezustand). Integer variables are 16-bit as the device's tool always
// kept them; the warning limits (in Akkudaten) are single precision.
struct Parameter4_4 : Akkudaten, Geraetezustand {
    Parameter4_4() { VoltProStufe = records4_4::VoltProStufe; }

    // P
    bool Auslieferzustand = true; // factory state requested / reported
    short Steuerungsart = 0;      // drive mode (low bits) plus 0x20 / 0x40 for channel 4
    short FunktionZusatzkanal = 0; // 0 none, 1 upside down, 2 gyro steering when reversing
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool EmpfaengerFutaba = false;
    bool FailsafeBeide = false;
    short Motorfrequenz = 0; // PWM index plus 16 for the 10 ms time base
    short StotterPulse = 0;
    short StotterPulsdauer = 0;
    // W
    short Waffenmodus = 0; // mode index 0..13 plus 0x40 (brake delay) / 0x80 (no reverse)
    short WaffeStotterPulse = 0;
    short WaffeStotterPulsdauer = 0;
    short SoftstartLeistung = 0; // percent x 2.55
    short SoftstartZeit = 0;
    short BremsVerzoegerung = 0;
    short Leistungslimit = 0; // percent x 2.55
    short KurzLangZeit = 0;
    short KurzZeitA1 = 0;
    // T; ZeitlimitHBruecke[0] is sent, [1] is the second box's copy
    std::array<short, 2> ZeitlimitHBruecke{};
    short SchaltzeitA1 = 0;
    short SchaltzeitA2 = 0;
    short Ausloesezeit1 = 0;
    short Ausloesezeit2 = 0;
    short Folgezeit = 0;
    short FolgeA1 = 0;
    short FolgePause = 0;
    short FolgeA2 = 0;
    // S (Akkutyp, Zellenzahl, Warngrenze1/2 are in Akkudaten)
    short LedModus = 0; // LED mode index plus 0x40 / 0x80 for the power reductions
    short Leistungsreduzierung1 = 0;
    short Leistungsreduzierung2 = 0;
    // G
    bool KreuzmischerAktiv = false;
    short KreuzInnenStand = 0;
    short KreuzAussenStand = 0;
    short KreuzInnenMax = 0;
    short KreuzAussenMax = 0;
    short KreuzKurve = 0;
    short KreuzIndex = 0;
    // Whether the device, as last known, holds its own mixer values: its last
    // G reply carried a first byte other than 0, or the last G it
    // acknowledged carried the mixer mark. Only then does the default G have
    // anything to undo.
    bool GeraetMischerEigen = false;
    // Remote page (record R)
    bool RemoteBetrieb = false;
    short RemoteWert1 = records4_4::Neutralwert;
    short RemoteWert2 = records4_4::Neutralwert;
    short RemoteWert3 = records4_4::Neutralwert;
    short RemoteWert4 = records4_4::Neutralwert;
};

namespace records4_4 {

constexpr unsigned char KreuzmischerMarke = 0xAC;
constexpr int Kennlinienpunkte = 40;
// The firmware identity the window supports. The window knows one firmware
// level; it has no cut-over date.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX53"
constexpr short Firmwarestufe = 1;

using Layout = rec::Layout<Parameter4_4>;

// The records P (drive motors), W (weapon channel), T (weapon times),
// S (battery monitor) and G (cross mixer) in download order; replies carry
// their data from byte 3 on.
const rec::Satztabelle<Parameter4_4>& Saetze();

// Builds the record of a letter from the variables.
rec::Built baue(char letter, const Parameter4_4& p);
// Parses a whole reply (STX, letter, d1..d9, ETX) into the variables.
bool parse(char letter, Parameter4_4& p, const QByteArray& reply);

// Whether the download sends G: always with own mixer values; the default
// form only while the device holds its own values as last known.
bool GWirdGesendet(const Parameter4_4& p);
// The device acknowledged the G record frame: it now holds own values
// exactly when the record carried the mixer mark.
void GQuittiert(Parameter4_4& p, const QByteArray& frame);

} // namespace records4_4
