#pragma once
// The speed controller 4_1 / 4_2 on a pseudo-terminal: the 7-byte family
// (queries without filler, replies without letter), its identity, a firmware
// date per level, the records P, W and G, 40 curve points and the live status
// ("?R", 9 bytes below level 4, 10 from it). Faults per step come from the
// device model: silence, a short frame, a reply in pieces, a lost point, no
// acknowledgement.
#include "sim/Geraetemodell.h"

#include <QByteArray>

class Sim4_1 {
public:
    Sim4_1();

    Geraetemodell& modell() { return m_modell; }
    DeviceSim& sim() { return m_modell.sim(); }
    QString slavePath() const { return m_modell.slavePath(); }

    // STX "?" letter ETX.
    static QByteArray abfrage(char letter);
    static QByteArray kurvenabfrage(int n);

    // A firmware date of the level (1 to 5): the first day of it.
    static QByteArray datumDerStufe(int stufe);
    void setStufe(int stufe);

    // The standard records of the simulated controller (data bytes d1..d7).
    static QByteArray standardDaten(char letter);
    // The status bytes between "R" and ETX: 6 below level 4, 7 from it.
    static QByteArray standardStatus(int stufe);

    // Every query answered the model's way again (no fault, no own reply).
    void zurueck(char letter);

    static Familie familie();

private:
    Geraetemodell m_modell;
};
