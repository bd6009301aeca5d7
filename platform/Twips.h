#pragma once
// Placement in twips: 1/1440 inch, 15 twips per pixel at 96 dpi, scaled by
// the screen's logical dpi.
#include <QFont>

class QWidget;

namespace plat {

int twipsToPx(int twips);
int pxToTwips(int px);
// Places a child widget (left, top, width, height in twips, relative to its parent).
void placeTw(QWidget* w, int left, int top, int width, int height);
// Sets the client size of a top-level window in twips.
void sizeTw(QWidget* window, int width, int height);

// "Courier New" where installed, else the system's fixed-pitch font.
QFont fixedFont(qreal pointSize = 8.25, bool bold = false);
// The default dialog font of the windows ("MS Sans Serif" 8.25 pt where
// installed, else "Liberation Sans Narrow", else a condensed sans, else the
// system's general font).
QFont uiFont(qreal pointSize = 8.25, bool bold = false);

} // namespace plat
