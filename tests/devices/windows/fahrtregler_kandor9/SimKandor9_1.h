#pragma once
// The three-channel controller on a pseudo-terminal: a configuration of the
// device model of the 9-byte family with the letter in its replies. It holds
// the identity "ZUL-FIRMEX61", a firmware date (by default past both level
// cut-overs), the records P W T Z S G with the servo travel time in Z d9,
// 40 curve points and the 19-byte live status reply with five groups, and
// acknowledges every written record; faults per step come from the model.
#include "sim/Geraetemodell.h"

#include <QByteArray>

class SimKandor9_1 {
public:
    explicit SimKandor9_1(const Familie& f = familie()) : m_modell(f) {}

    Geraetemodell& modell() { return m_modell; }
    DeviceSim& sim() { return m_modell.sim(); }
    QString slavePath() const { return m_modell.slavePath(); }

    // A device with its own values: cross-stick steering, lift mode 6 (servo)
    // with travel time 40, LED mode 6 with LiPo 3 cells, own mixer values
    // over a curve of 6 x n, firmware of 01.03.2020 (level 3).
    static Familie familie();
    // The same device with another firmware date.
    static Familie mitDatum(const QByteArray& datum);
    // The data bytes of that device's record of a letter.
    static QByteArray standardDaten(char letter);
    // Bytes between "R" and the ETX of the live status reply: every receiver
    // at 94, the motors stopped, battery count 96.
    static QByteArray standardStatus();

private:
    Geraetemodell m_modell;
};
