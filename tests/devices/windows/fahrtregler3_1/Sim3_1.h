#pragma once
// The speed controller 3_1 on a pseudo-terminal: its identity, date, the
// records P, W, E and S and the 40 points of its motor curve, with faults per
// step. A configuration of the device model of the 7-byte family.
#include "sim/Geraetemodell.h"

class Sim3_1 {
public:
    Sim3_1() : m_modell(familie()) {}
    Geraetemodell& modell() { return m_modell; }
    QString slavePath() const { return m_modell.slavePath(); }

    static QByteArray abfrage(char letter) { return Familie::Sieben().abfrage(letter); }
    // A configured device of firmware level 3 with values in every record.
    static QByteArray standardDaten(char letter);
    static Familie familie();

private:
    Geraetemodell m_modell;
};
