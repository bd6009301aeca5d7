#pragma once
// Title, captions and message texts of the Ant 1 window. The window is German
// only: choosing another language changes none of its texts. Entries 30..33
// are the captions that follow the firmware level (antweight::Check6Stufe1..).
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& TexteAnt1();
