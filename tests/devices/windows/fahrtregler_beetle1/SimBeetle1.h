#pragma once
// The beetleweight speed controller, version 1, on a pseudo-terminal: its
// identity and date, the records P, W, O, S and G (letter in the reply), the
// 40 points of its motor curve, the 28-byte live status and the
// acknowledgement of every written record, the remote record R included.
// The weapon module's query "?O" carries 0x00 instead of the filler.
// A configuration of the device model of the 9-byte family; on top of the
// model's faults per step, the device can leave one written record of a
// letter (a curve point, a table entry) without its acknowledgement.
#include "sim/Geraetemodell.h"

#include <QByteArray>
#include <map>
#include <mutex>

class SimBeetle1 {
public:
    SimBeetle1();

    DeviceSim& sim() { return m_modell.sim(); }
    Geraetemodell& modell() { return m_modell; }
    QString slavePath() const { return m_modell.slavePath(); }

    // The query the window sends for a letter (0x00 as the filler of "O").
    static QByteArray abfrage(char letter);

    // Standard records of a configured device (data bytes only): cross-stick
    // with channel 7, no weapon module, LiPo 4S, own mixer values.
    static QByteArray standardDaten(char letter);
    // The live status bytes between "R" and ETX (25 bytes).
    static QByteArray standardStatus();
    static Familie familie();

    // The written record of letter with index (curve point number, table
    // index) stays without acknowledgement; -1: no such fault.
    void ohneQuittungBei(char letter, int index);

private:
    std::optional<DeviceSim::Antwort> antwortAuf(const QByteArray& frame);

    std::mutex m_mutex;
    std::map<char, int> m_ohneQuittung;
    // Last, so the device's thread stops before the state it reads goes away.
    Geraetemodell m_modell;
};
