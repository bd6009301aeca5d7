#pragma once
// The small pictures of the 4_4 window, drawn by the program itself.
#include <QPixmap>

// The language flags: German (60 x 36) and British (60 x 34).
QPixmap Flagge4_4Deutsch();
QPixmap Flagge4_4Britisch();
// The cross mixer: a robot seen from above turning, inner and outer wheel.
QPixmap Kreuzmischerbild4_4();
// A receiver with its four channel pins.
QPixmap Empfaengerbild4_4();
