#pragma once
// The antweight speed controller Ant 2 on a pseudo-terminal: identity, date,
// the records P and G, the 40 points of its motor curve and the live status,
// with faults per step. A configuration of the device model of the 7-byte
// family.
#include "sim/Geraetemodell.h"

class SimAnt2 {
public:
    SimAnt2() : m_modell(familie()) {}
    Geraetemodell& modell() { return m_modell; }
    QString slavePath() const { return m_modell.slavePath(); }

    static QByteArray abfrage(char letter) { return Familie::Sieben().abfrage(letter); }
    // Linear cross-stick (mode 5), both swapped and the receiver like
    // Futaba, 4 kHz, boost 10, limit switches swapped.
    static QByteArray standardP() { return QByteArray::fromHex("ff0507010affff"); }
    // Own mixer: 50 % / 0 % / 75 %, index from 4, last index 40.
    static QByteArray standardG() { return QByteArray::fromHex("ac7f00bf0428ff"); }
    static Familie familie();

private:
    Geraetemodell m_modell;
};
