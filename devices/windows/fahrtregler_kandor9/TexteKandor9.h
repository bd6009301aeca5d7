#pragma once
// Captions, tool tips, title and message texts of the three-channel
// controller window: the antweight controller 3 window's table with the rows
// of the lift channel, the LED options 5 and 6, the motor frequency and the
// downhill brake changed or added.
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& TexteKandor9();
