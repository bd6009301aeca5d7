#pragma once
// The parameter variables of the two-output power switch and the layouts of
// its records: P (outputs), W (switch channel), T (switch times), Z (Duo
// times), S (battery monitor) and the curve point K. The remote record R is
// built by the window's remote page.
#include "devices/designs/family44/Saetze44.h"

#include <QString>
#include <array>

namespace recordsUzi1 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = rec44::VoltProStufe;
// A remote channel value lies in 61..129; 95 is neutral.
constexpr short Neutralwert = rec44::Neutralwert;
} // namespace recordsUzi1

// Every variable the records carry: the generation's (Variablen44; of P the
// drive mode, the swap bits and the pulsing brake have no control here, the
// weapon mode runs 0..16, the LED mode 0..3, remote channel 3 has no control
// and stays neutral) the Duo times of Z and the battery record's own bytes.
struct ParameterUzi1 : Variablen44 {
    // Z
    std::array<short, 4> DuoZeiten{}; // A1 up, A1 down, A2 up, A2 down
    short ReverseSperre = 0;          // 1 input 1, 2 input 2
    short SeilzugZeitlimit = 0;
    short Richtungswechselpause = 0;
    short TasterAusloesung = 0; // 0 or 128
    // S
    short LedModus = 0; // LED mode 0..3 plus 0x40 / 0x80 for the power reductions
    short Leistungsreduzierung1 = 0;
    short Leistungsreduzierung2 = 0;
};

namespace recordsUzi1 {

constexpr int Kennlinienpunkte = 40;
extern const char* const Firmwarekennung; // "ZUL-FIRMEX58"

using Layout = rec::Layout<ParameterUzi1>;

// P, W, T, Z, S in download order; replies carry their data from byte 3 on.
const rec::Satztabelle<ParameterUzi1>& Saetze();
rec::Built baue(char letter, const ParameterUzi1& p);
bool parse(char letter, ParameterUzi1& p, const QByteArray& reply);

} // namespace recordsUzi1
