#pragma once
// Title, captions and message texts of the Ant 1 window. The window is German
// only: choosing another language changes none of its texts.
#include "devices/common/Sprachtabelle.h"

const sprache::Sprachtabelle& TexteAnt1();

namespace texteAnt1 {
// Captions that follow the firmware level (message table entries).
constexpr int Check6Stufe1 = 30;
constexpr int Option1Stufe1 = 31;
constexpr int Check6Stufe2 = 32;
constexpr int Option1Stufe2 = 33;
} // namespace texteAnt1
