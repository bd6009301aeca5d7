#pragma once
// The speed controller 4_7 on a pseudo-terminal: its identity, its firmware
// date, the six parameter records and the 40 points of its motor curve, with
// faults per step (silence, a short reply, a wrong letter, a lost curve
// point) and acknowledgement of every written record. A configuration of
// the device model of the 9-byte family with the letter in its replies.
#include "sim/Geraetemodell.h"

#include <QByteArray>

class Sim4_7 {
public:
    Sim4_7();

    DeviceSim& sim() { return m_modell.sim(); }
    Geraetemodell& modell() { return m_modell; }
    QString slavePath() const { return m_modell.slavePath(); }

    // The query the window sends for a letter (STX "?" letter 0xFF ETX).
    static QByteArray abfrage(char letter);
    static QByteArray kurvenabfrage(int n);

    void setKennung(const QByteArray& text);
    void setDatum(const QByteArray& text);
    // The reply STX letter data ETX to the query of letter.
    void setSatz(char letter, const QByteArray& daten);
    // Any reply to the query of letter (pieces, noise, a short frame ...).
    void setAntwort(char letter, const DeviceSim::Antwort& antwort);
    // No reply at all to the query of letter.
    void stumm(char letter);
    // A reply with another letter at byte 2.
    void falscherBuchstabe(char letter, char anderer);

    void setKurvenpunkt(int n, int wert);
    void kurvenpunktVerloren(int n);
    int kurvenpunkt(int n) const { return m_modell.kurvenpunkt(n); }

    // The live state the device reports to "?R": the bytes between the
    // letter "R" and the ETX (15 at firmware level 2, 13 before).
    void setStatus(const QByteArray& daten);
    static QByteArray standardStatus();
    // How the device answers the remote record "R" (ACK by default).
    void setRemoteQuittung(DeviceSim::Quittung q) { m_modell.setQuittung('R', q); }

    // The records the simulator answers with (data bytes only).
    QByteArray daten(char letter) const { return m_modell.daten(letter); }

    // Standard records of a configured device.
    static QByteArray standardDaten(char letter);

    // The standard configuration of the simulated 4_7.
    static Familie familie();

private:
    // A setter of the device's own reply ends any fault or table entry of
    // that query (a test restores a step by setting it again).
    void zurueck(const QByteArray& anfrage, char letter);

    Geraetemodell m_modell;
};
