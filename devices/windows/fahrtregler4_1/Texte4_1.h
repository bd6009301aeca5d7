#pragma once
#include "devices/chassis/Sprachtabelle.h"

// The window's fixed German texts (title, captions, tool tips) and its
// messages; the window has no other language.
const sprache::Sprachtabelle& Texte4_1();

namespace texte4_1 {
// The title of model 4_2 (ModellVariante 1); the description of Label1 is
// the family's (familie7::beschreibung).
extern const char* const Titel4_2;
// Captions that change with the firmware level: the initial (level 1) and
// the level-2 text of Check6 and Option1(4).
extern const char* const Check6Stufe1;
extern const char* const Check6Stufe2;
extern const char* const Option14Stufe1;
extern const char* const Option14Stufe2;
} // namespace texte4_1
