#pragma once
// A battery charge controller on the master side of a pseudo-terminal: it
// sends records of its charge units, whole, split, two at once, or starting in
// the middle of one (a monitor that opened the port late).
#include "sim/Pty.h"

#include <QByteArray>

struct ChargerRecord {
    // Byte values 2 to 18 of the long form (byte 1 is STX, byte 19 ETX).
    quint8 version = 0x05;
    quint8 unit = 0x02;
    quint8 mode = 0x03;
    quint8 status = 0x07;
    quint8 totalHalfSeconds = 0x06;
    quint8 totalMinutes = 0x02;
    quint8 runHalfSeconds = 0x05;
    quint8 runMinutes = 0x01;
    quint8 poti = 0x80;
    quint8 current = 0x64;
    quint8 senseLo = 0x10;
    quint8 senseHi = 0xC8;
    quint8 chargeVoltage = 0xB4;
    quint8 temperature = 0x2D;
    quint8 supply = 0x6E;
    quint8 reserve = 0x00;
    quint8 crc = 0x00;
    // The short form: LF as the second byte and 17 bytes in all (ETX at 17).
    bool shortForm = false;

    QByteArray bytes() const;
};

class ChargerSim {
public:
    explicit ChargerSim(Pty& pty) : m_pty(pty) {}

    void send(const ChargerRecord& r) { m_pty.write(r.bytes()); }
    void sendRaw(const QByteArray& b) { m_pty.write(b); }
    // The record cut after `at` bytes; the rest comes with sendRest().
    void sendHead(const ChargerRecord& r, int at) { m_pty.write(r.bytes().left(at)); }
    void sendRest(const ChargerRecord& r, int at) { m_pty.write(r.bytes().mid(at)); }
    // Two records in one write.
    void sendTwo(const ChargerRecord& a, const ChargerRecord& b) { m_pty.write(a.bytes() + b.bytes()); }
    // Only the tail of a record from byte `from` (counted from 1).
    void sendTail(const ChargerRecord& r, int from) { m_pty.write(r.bytes().mid(from - 1)); }

private:
    Pty& m_pty;
};
