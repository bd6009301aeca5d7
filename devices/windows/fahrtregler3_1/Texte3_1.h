#pragma once
// Title, captions, tool tips and message texts of the speed controller 3_1
// window. The window is German only: choosing another language changes none
// of its texts.
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& Texte3_1();

namespace texte3_1 {
// Entries of the message table beyond those the chassis reads by its
// defaults (2, 3: port; 4 to 7: identity; 16, 18 to 20, 22: download and curve).
constexpr int Check6Stufe1 = 30;
constexpr int Option1Stufe1 = 31;
} // namespace texte3_1
