#pragma once
// Captions, tool tips, title and message texts of the power switch window by
// language.
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& TexteUzi1();
