#pragma once
// The speed controller 4_5 on a pseudo-terminal: identity "ZUL-FIRMEX52", a
// firmware date per level, the records P, S and G answered without a letter
// (STX d1..d9, one byte nobody reads, ETX), the 40 points of its curve and
// its live state "?R"; faults per step (silence, a short frame, a reply in
// pieces, a lost curve point) and per written record (no acknowledgement,
// noise before it, silence from an index of a point series on). A
// configuration of the device model of the letterless 9-byte family.
#include "sim/Geraetemodell.h"

#include <QByteArray>
#include <QList>
#include <map>
#include <mutex>

class Sim4_5 {
public:
    Sim4_5();
    // The same device with another family description (the 4_6's).
    explicit Sim4_5(Familie familie);

    Geraetemodell& modell() { return m_modell; }
    DeviceSim& sim() { return m_modell.sim(); }
    QString slavePath() const { return m_modell.slavePath(); }

    // What the window sends.
    static QByteArray abfrage(char letter);
    // The whole reply the device gives to the query of a record.
    static QByteArray antwort(const QByteArray& daten);

    // A firmware date of each level 1..4.
    static QByteArray datumDerStufe(int stufe);
    // The records of the standard device (data bytes d1..d9).
    static QByteArray standardDaten(char letter);
    // Point n of the standard curve: 255 x n / 40, rounded.
    static int standardPunkt(int n);
    // The standard live state: the bytes between "R" and the ETX.
    static QByteArray standardStatus();
    static Familie familie();

    // Faults of the query of a letter ("V", "D", "P", "S", "G", "R") and of
    // curve point n; each setter replaces the letter's earlier fault.
    void stumm(char letter) { m_modell.setFehler(letter, Geraetemodell::stille()); }
    void kurz(char letter, int laenge) { m_modell.setFehler(letter, Geraetemodell::kurz(laenge)); }
    void inStuecken(char letter, const QList<int>& schnitte, int pauseMs)
    {
        m_modell.setFehler(letter, Geraetemodell::inStuecken(schnitte, pauseMs));
    }
    void kurvenpunktVerloren(int n) { m_modell.kurvenpunktVerloren(n); }

    // How the device answers a written record of a letter (ACK by default);
    // from index `ab` of a point series on (K, I, A) it stays silent.
    void setQuittung(char letter, DeviceSim::Quittung q) { m_modell.setQuittung(letter, q); }
    void keineQuittungAb(char letter, int ab);

    // Every frame the window sent, in order.
    QList<QByteArray> gesendet();

private:
    // Before the model, whose thread reads them until it stops.
    std::mutex m_mutex;
    std::map<char, int> m_stummAb;
    Geraetemodell m_modell;
};
