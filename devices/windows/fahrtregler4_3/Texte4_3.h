#pragma once
#include "devices/chassis/Sprachtabelle.h"

// The window's fixed German texts (title, captions, tool tips) and its
// messages; the window has no other language.
const sprache::Sprachtabelle& Texte4_3();
