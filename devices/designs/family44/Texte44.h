#pragma once
// The caption, tool-tip and message rows the windows of the 4_4 generation
// (the speed controller 4_4 and the two-output power switch) word alike, in
// blocks, and the table a window makes of its blocks and its own rows.
#include "devices/chassis/Sprachtabelle.h"

#include <initializer_list>
#include <vector>

namespace texte44 {

using Zeilen = std::vector<sprache::Eintrag>;

// The fixed band, the right-hand column and the page buttons 0 to 2.
const Zeilen& Kopf();
// The drive frame: its caption, tank and cross-stick steering, the swapped
// directions, failsafe on both motors and "Default" (the 4_4 and the
// Beetle 1).
const Zeilen& Antrieb();
// The motor curve frame.
const Zeilen& Kurven();
// The pulsing brake and the power limit of the H-bridge.
const Zeilen& Bremse();
// The live status frame.
const Zeilen& Status();
// The battery page but for its LED options.
const Zeilen& Akku();
// The remote page: its frame and the local/remote switch.
const Zeilen& Remote();
// The remote page: the failsafe unit and the send button.
const Zeilen& RemoteSenden();
// The direction options of receiver channels 1 and 2.
const Zeilen& RemoteRichtungen();
// The time boxes of the single outputs.
const Zeilen& Zeiten();
// The short/long trigger times.
const Zeilen& KurzLang();
// The first three H-bridge modes.
const Zeilen& HBrueckenmodi();
// The LED as operation display.
const Zeilen& LedBetrieb();

// The window's table: title, the rows of bloecke in order, a message table of
// 25 entries holding the shared messages and the window's own (eigene).
sprache::Sprachtabelle tabelle(const char* const (&titel)[sprache::AnzahlSprachen],
                               std::initializer_list<Zeilen> bloecke,
                               const std::vector<sprache::Meldungseintrag>& eigene = {});

} // namespace texte44
