#pragma once
// The speed controller 4_3 on a pseudo-terminal: the 7-byte family (queries
// without filler, replies without letter), its identity, a date, the records
// P, W and S, 40 curve points and an acknowledgement per letter. Faults per
// step come from the device model: silence, a short frame, a reply in pieces
// (after a data byte 0x03), a lost point, no acknowledgement.
#include "sim/Geraetemodell.h"

class Sim4_3 {
public:
    Sim4_3() : m_modell(familie()) {}
    Geraetemodell& modell() { return m_modell; }
    DeviceSim& sim() { return m_modell.sim(); }
    QString slavePath() const { return m_modell.slavePath(); }

    static QByteArray abfrage(char letter) { return Familie::Sieben().abfrage(letter); }
    // A configured controller's records (data bytes d1..d7).
    static QByteArray standardDaten(char letter);
    static int standardPunkt(int n) { return (n * 6) & 0xFF; }
    static Familie familie();

private:
    Geraetemodell m_modell;
};
