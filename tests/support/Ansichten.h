#pragma once
// The views of a device window: every page, and every firmware level, mode
// and language that changes what the window shows, in the order a row of the
// window table drives them (Fenstereintrag::ansichten). A viewer is told each
// view in turn: the picture programs save it as a picture, the caption test
// measures every caption it shows.
#include <QString>
#include <functional>

class Geraetefenster;
class QWidget;

class Betrachter {
public:
    virtual ~Betrachter() = default;
    // The window shows the view called name (e.g. "fahrtregler4_7_de_seite4").
    virtual void ansicht(QWidget* fenster, const QString& name) = 0;
    // Every page in German and English: zeige(i) shows page i, the views are
    // <kuerzel>_<de|en>_seite<i>. Ends in German.
    void alleSeiten(Geraetefenster* fenster, int seiten, const std::function<void(int)>& zeige,
                    const QString& kuerzel);
};
