#pragma once
// Counts the paints of a widget it filters the events of: how often a view
// was shown (install it on a scroll area's viewport, where the text is drawn).
#include <QEvent>
#include <QObject>

class Malzaehler : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        n += e->type() == QEvent::Paint;
        return QObject::eventFilter(o, e);
    }
};
