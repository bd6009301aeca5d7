#pragma once
// The message table the 4_7 and antweight 3 windows share word for word:
// status heading, port and exchange messages, download labels, curve and
// acknowledgement messages, in German and English (entry 14 unused).
#include "devices/chassis/Sprachtabelle.h"

#include <vector>

constexpr int FahrtreglerMeldungsanzahl = 26;
const std::vector<sprache::Meldungseintrag>& FahrtreglerMeldungen();
