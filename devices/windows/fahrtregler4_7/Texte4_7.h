#pragma once
// Captions, tool tips, title and message texts of the speed controller 4_7
// window by language.
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& Texte4_7();
