#pragma once
// The small pictures of the antweight controller 3 window.
#include <QPixmap>

QPixmap BildAnt3FlaggeDeutsch();
QPixmap BildAnt3FlaggeBritisch();
// The stick axes of cross-stick steering (Image1).
QPixmap BildAnt3Knueppel();
// The receiver pulses of the two transmitter types (Image2).
QPixmap BildAnt3Empfaenger();
