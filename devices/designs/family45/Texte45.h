#pragma once
// Title, captions, tool tips and message texts of the speed controller 4_5
// window by language (German, English), and the tables of the windows built
// on it: the 4_5 table without the rows of controls a window lacks, with
// some rows worded otherwise.
#include "devices/chassis/Sprachtabelle.h"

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

// A table made from basis: title replaced, the rows of the controls in ohne
// left out, the texts of every row of ersatz put in place of those of the
// row with the same control, index and kind (a null text keeps basis's; a
// row basis lacks is appended), the same for every message of meldungen. The texts stay basis's
// static strings; the result lives as long as the caller keeps it.
sprache::Sprachtabelle abgewandelt(const sprache::Sprachtabelle& basis, const char* const (&titel)[sprache::AnzahlSprachen],
                                   const std::vector<const char*>& ohne, const std::vector<sprache::Eintrag>& ersatz,
                                   const std::vector<sprache::Meldungseintrag>& meldungen);
} // namespace texte4_5
