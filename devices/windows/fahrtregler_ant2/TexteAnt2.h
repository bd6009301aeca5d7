#pragma once
// Title, captions, tool tips and message texts of the Ant 2 window. The
// window is German only: choosing another language changes none of its
// texts. Entries 30..33 are the captions that follow the firmware level
// (antweight::Check6Stufe1..).
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& TexteAnt2();

namespace texteAnt2 {
constexpr int Parameter = 12;         // status label of the "?P" reply
constexpr int Kreuzmischer = 13;      // status label of the "?G" reply
constexpr int ParameterSenden = 14;   // status label of the P record
constexpr int Download = 15;          // status label of the G record
constexpr int KeineKurve = 16;        // curve to send not loaded
constexpr int ZuWenigPunkte = 17;     // curve in use too short for the tables
constexpr int Statuszeile = 23;       // status label of the live status
} // namespace texteAnt2
