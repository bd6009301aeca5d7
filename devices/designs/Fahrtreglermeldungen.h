#pragma once
// The message table the 4_7 and antweight 3 windows share word for word:
// status heading, port and exchange messages, download labels, curve and
// acknowledgement messages, in German and English (entry 14 unused); and the
// switch-mode captions these windows and the two-output power switch share.
#include "devices/chassis/Sprachtabelle.h"

#include <vector>

constexpr int FahrtreglerMeldungsanzahl = 26;
const std::vector<sprache::Meldungseintrag>& FahrtreglerMeldungen();

// The captions of the weapon channel's switch modes 7 to 16 (Option11),
// worded alike in the 4_7, antweight 3 and two-output power switch windows.
const std::vector<sprache::Eintrag>& FahrtreglerSchaltmodi();
