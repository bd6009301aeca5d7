#pragma once
// The remote record of the status page: how a case sets the mode, the
// validity box and the three sliders, and the send button that follows.
#include "platform/Controls.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>

#include <ostream>

namespace fernsteuerung {

struct Remotefall {
    const char* name;
    bool remote;
    const char* gueltigkeit;
    int regler[3];
    const char* erwartet; // the record the device receives, in hex
};

inline void PrintTo(const Remotefall& f, std::ostream* os) { *os << f.name; }

// Sets remote or local mode, the validity and the sliders of case f on the
// window and clicks send.
template <class Fenster>
void sende(Fenster* w, const Remotefall& f)
{
    plat::setOption(w->Option6(f.remote ? 1 : 0), true);
    plat::setComboText(w->Combo6, QString::fromLatin1(f.gueltigkeit));
    for (int k = 0; k < 3; ++k)
        w->HScroll1(k)->setValue(f.regler[k]);
    w->Command9->click();
}

} // namespace fernsteuerung
