#pragma once
// The download steps every window with a curve has: the file curve sent
// point by point, and the cross mixer's two wheel tables entry by entry.
#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenseite.h"

class QCheckBox;

namespace kette {

// The file curve (STX "K" n value ETX for n = 1..SollAnzahl) while senden is
// ticked. Without a curve read from a file the message meldungNichtGeladen,
// with fewer points than a curve needs meldungZuKurz (-1: no such check),
// and nothing is sent. Each acknowledged point is the device's point n from
// then on; the window's display is refreshed after the series.
Downloadschritt Dateikurvenschritt(Geraetefenster& f, Sollkurve& soll, QCheckBox* senden,
                                   int meldungNichtGeladen = 16, int meldungZuKurz = 15);

// The wheel tables I and A, entries 0..n with n the points of the curve in
// use (the file curve while senden is ticked, else the device's), while
// aktiv() holds. With fewer points than a curve needs the message
// meldungZuKurz, and nothing is sent. nichtQuittiert (may be empty) learns
// the table and index of an entry without acknowledgement.
Downloadschritt Radtabellenschritt(Geraetefenster& f, Sollkurve& soll, QCheckBox* senden,
                                   std::function<bool()> aktiv, int meldungZuKurz = 17,
                                   std::function<void(char, int)> nichtQuittiert = {});

} // namespace kette
