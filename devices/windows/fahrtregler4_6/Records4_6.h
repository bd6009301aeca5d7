#pragma once
// The records of the speed controller 4_6: those of the 4_5 family
// (Parameter45, S and G unchanged) with its own P: d3 without the
// turn-on-the-spot bit, d7 a byte the window returns as the device sent it,
// d9 a filler that is not read.
#include "devices/designs/family45/Fahrtregler45Saetze.h"

namespace records4_6 {

// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.1503f;

// The firmware identity the window supports.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX56"

using Layout = saetze45::Layout;

const Layout& MotorTelegramm(); // P

// P, S and G in download order; replies carry their data from byte 1 on.
const rec::Satztabelle<Parameter45>& Saetze();

// LiPo 3..8, LiFePO4 3..9, NiCd 10..22, Pb-Gel 6..15 cells, the voltages of
// the shared table.
const Akkutabelle& Akkutabelle4_6();

} // namespace records4_6

// The 4_6's variables: its volts per count; it has no firmware levels.
struct Parameter4_6 : Parameter45 {
    Parameter4_6() : Parameter45(records4_6::VoltProStufe, 1) {}
};
