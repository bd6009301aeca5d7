#pragma once
// The antweight speed controller Ant 1 on a pseudo-terminal: identity, date,
// the record P and the 40 points of its motor curve, with faults per step.
// A configuration of the device model of the 7-byte family.
#include "sim/Geraetemodell.h"

class SimAnt1 {
public:
    SimAnt1() : m_modell(familie()) {}
    Geraetemodell& modell() { return m_modell; }
    QString slavePath() const { return m_modell.slavePath(); }

    static QByteArray abfrage(char letter) { return Familie::Sieben().abfrage(letter); }
    // Cross-stick 50 % with the flag, both swapped, 4 kHz, boost 10.
    static QByteArray standardP() { return QByteArray::fromHex("ff8303010affff"); }
    static Familie familie();

private:
    Geraetemodell m_modell;
};
