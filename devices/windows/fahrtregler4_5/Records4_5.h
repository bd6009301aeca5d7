#pragma once
// The parameter variables of the speed controller 4_5 (also the Maxi1.1 and
// Mega1.1 models) and the layouts of its records: P (drive motors),
// S (battery monitor), G (cross mixer), and the one-point frames K (curve
// point), I and A (wheel tables).
//
// The device answers "?P", "?S" and "?G" without a letter: STX, d1..d9, one
// byte nobody reads, ETX (12 bytes); the data start right after the STX.
#include "devices/designs/family45/Fahrtregler45Saetze.h"

#include <QByteArray>
#include <array>
#include <vector>

namespace records4_5 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.12854f;
} // namespace records4_5

// The 4_5's variables: its volts per count, no firmware level before the
// first upload.
struct Parameter4_5 : Parameter45 {
    Parameter4_5() : Parameter45(records4_5::VoltProStufe, 0) {}
};

namespace records4_5 {

using saetze45::Datenbeginn;
using saetze45::Kennlinienpunkte;
using saetze45::KreuzmischerMarke;
using saetze45::KuerzesteAntwort;

// The firmware identity the window supports.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX52"
// The dates ("JJJJMMTT") from which the firmware offers levels 2, 3 and 4.
extern const std::array<const char*, 3> Stufengrenzen;
// The level from which the device turns on the spot with the outer wheel only.
constexpr short StufeDrehenAufDerStelle = 4;
// The level from which the monoblock panel and the ramps exist.
constexpr short StufeMonoblock = 3;

using Layout = saetze45::Layout;

const Layout& MotorTelegramm();        // P
const Layout& SpannungsTelegramm();    // S
const Layout& KreuzmischerTelegramm(); // G

// P, S and G in download order; replies carry their data from byte 1 on.
const rec::Satztabelle<Parameter45>& Saetze();

// The one-point frames K (curve point n), I and A (wheel table entry) are
// rec::Punkttelegramm.

// The battery types of this window: LiPo, LiFePO4, NiCd, Pb-Gel.
const Akkutabelle& Akkutabelle4_5();

} // namespace records4_5
