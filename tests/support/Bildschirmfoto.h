#pragma once
// Pictures of a device window for looking at its layout (a program, not a
// test): runs without a display, in an empty working folder, with messages on
// the console, and writes PNG files into the folder named on the command line.
//   screenshot_<window> <folder>
#include "devices/common/Geraetefenster.h"

#include <QString>
#include <functional>

class QWidget;

class Fotograf {
public:
    // Saves a picture of the window as <name>.png.
    void speichere(QWidget* fenster, const QString& name);
    // Every page in German and English: zeige(i) shows page i, the pictures
    // are <kuerzel>_<de|en>_seite<i>.png. Ends in German.
    void alleSeiten(Geraetefenster* fenster, int seiten, const std::function<void(int)>& zeige,
                    const QString& kuerzel);
    int fehler() const { return m_fehler; }

private:
    friend int fotografiere(int, char**, const std::function<void(Fotograf&)>&);
    QString m_ordner;
    int m_fehler = 0;
};

// Sets up the application and runs bilder; the program's exit code.
int fotografiere(int argc, char** argv, const std::function<void(Fotograf&)>& bilder);
