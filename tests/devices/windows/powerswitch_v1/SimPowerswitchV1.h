#pragma once
// The power switch V1 on a pseudo-terminal: identity, date and the record P
// (9 data bytes, replies without the letter), with faults per step. A
// configuration of the device model of the 9-byte family without filler.
#include "sim/Geraetemodell.h"

class SimPowerswitchV1 {
public:
    SimPowerswitchV1() : m_modell(familie()) {}
    Geraetemodell& modell() { return m_modell; }
    QString slavePath() const { return m_modell.slavePath(); }

    static QByteArray abfrage(char letter) { return Familie::NeunOhneFueller().abfrage(letter); }
    // 4 kHz; channel 1 start 20, ramp 10, run-on 100; channel 2 start 255,
    // ramp 40, run-on 128; trigger lock on.
    static QByteArray standardP() { return QByteArray::fromHex("01140a64ff2880ffff"); }
    static Familie familie();

private:
    Geraetemodell m_modell;
};
