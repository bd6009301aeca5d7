#pragma once
// Title, captions, tool tips and message texts of the speed controller 4_5
// window by language (German, English).
#include "devices/common/Sprachtabelle.h"

const sprache::Sprachtabelle& Texte4_5();

namespace texte4_5 {
// The German title and description of the customer edition's models
// (ModellVariante 0: Maxi1.1, otherwise Mega1.1).
QString TitelTavren(short modellVariante);
QString BeschreibungTavren(short modellVariante);
// Texts of the design that no language changes.
extern const char* const LedKanal3;        // Option2(4)
extern const char* const TippDrehen;       // tool tip of Check7
extern const char* const TippKreuzIndex;   // tool tip of Text7
// The lock message of the monoblock panel, German in every language.
extern const char* const MonoblockGesperrt;
} // namespace texte4_5
