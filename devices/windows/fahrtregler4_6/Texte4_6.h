#pragma once
// Title, captions, tool tips and message texts of the speed controller 4_6
// window: the 4_5 window's table without the controls the 4_6 lacks, with
// the rows the 4_6 words otherwise.
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& Texte4_6();
