#pragma once
// The records of the three-channel controller: those of the antweight
// controller 3, except that Z carries the servo travel time in d9 and F the
// downhill brake in d1 and d2.
#include "devices/designs/family_ant3/RecordsAnt3Basis.h"

namespace recordsKandor9 {

// The firmware identity the window supports.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX61"
// Firmware level 2 from this date on, level 3 from the next.
const std::vector<const char*>& StufenAb();

using Layout = recordsAnt3::Layout;

const Layout& Waffenzeiten2Telegramm(); // Z
const Layout& FeatureTelegramm();       // F

// P, W, T, Z, S, G and F in download order, parsed at byte 2.
const rec::Satztabelle<ParameterAnt3>& Saetze();

} // namespace recordsKandor9
