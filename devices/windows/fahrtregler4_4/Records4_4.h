#pragma once
// The parameter variables of the speed controller 4_4 and the layouts of its
// records: P (drive motors), W (weapon channel), T (weapon times), S (battery
// monitor), G (cross mixer) and the one-point frames K (curve point), I and A
// (wheel tables). The remote record R is built by the window's remote page.
#include "devices/designs/family44/Saetze44.h"

#include <QString>
#include <array>
#include <vector>

namespace records4_4 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = rec44::VoltProStufe;
// A remote channel value lies in 61..129; 95 is neutral.
constexpr short Neutralwert = rec44::Neutralwert;
} // namespace records4_4

// Every variable the records carry: the generation's (Variablen44; the drive
// mode's byte also carries 0x20 / 0x40 for channel 4, the weapon mode runs
// 0..13), the fourth receiver channel's function, the battery record's own
// bytes, the cross mixer of G and
// the fourth remote channel.
struct Parameter4_4 : Variablen44 {
    short FunktionZusatzkanal = 0; // 0 none, 1 upside down, 2 gyro steering when reversing
    // S
    short LedModus = 0; // LED mode 0..4 plus 0x40 / 0x80 for the power reductions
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
    // Remote page (record R): channel 4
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
