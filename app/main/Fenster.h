#pragma once
// Opens the window behind a menu entry of the main window (by the entry's
// name, e.g. "Menue102q"). Returns false when the entry opens no window in
// this build.
#include <QString>

bool OeffneFenster(const QString& menueEintrag);
// True when a window exists for the entry in this build.
bool HatFenster(const QString& menueEintrag);
