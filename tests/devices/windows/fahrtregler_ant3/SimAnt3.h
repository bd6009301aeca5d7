#pragma once
// The antweight controller 3 on a pseudo-terminal: a configuration of the
// device model of the 9-byte family with the letter in its replies. It holds
// the identity "ZUL-FIRMEX57", a date, the records P W T Z S G, 40 curve
// points and the 16-byte live status reply, and acknowledges every written
// record; faults per step come from the model (Geraetemodell).
#include "sim/Geraetemodell.h"

#include <QByteArray>

class SimAnt3 {
public:
    explicit SimAnt3(const Familie& f = familie()) : m_modell(f) {}

    Geraetemodell& modell() { return m_modell; }
    DeviceSim& sim() { return m_modell.sim(); }
    QString slavePath() const { return m_modell.slavePath(); }

    // A device with its own values: cross-stick steering with the gyro input
    // on channel 4, 1 kHz with the 10 ms time base, weapon mode 13, LiPo 3
    // cells, own mixer values over a curve of 6 x n.
    static Familie familie();
    // The data bytes of that device's record of a letter.
    static QByteArray standardDaten(char letter);
    // A plain device: tank steering, no battery type, the device's own mixer.
    static Familie schlicht();
    // Bytes between "R" and the ETX of the live status reply: every receiver
    // at 94, the motors stopped, battery count 96.
    static QByteArray standardStatus();

private:
    Geraetemodell m_modell;
};
