#pragma once
// Captions, tool tips, title and message texts of the beetleweight speed
// controller window by language.
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& TexteBeetle1();
