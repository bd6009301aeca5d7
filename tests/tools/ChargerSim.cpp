/*
 * Lays out a record: STX, 0x0A or version, thirteen value fields, supply and reserve in the long
 * form only, crc, ETX; 19 bytes long, 17 short.
 */
#include "tools/ChargerSim.h"

QByteArray ChargerRecord::bytes() const
{
    QByteArray b;
    b.append(char(0x02));
    b.append(char(shortForm ? 0x0A : version));
    for (quint8 v : {unit, mode, status, totalHalfSeconds, totalMinutes, runHalfSeconds, runMinutes, poti,
                     current, senseLo, senseHi, chargeVoltage, temperature})
        b.append(char(v));
    if (shortForm) {
        b.append(char(crc));
    } else {
        b.append(char(supply));
        b.append(char(reserve));
        b.append(char(crc));
    }
    b.append(char(0x03));
    return b;
}
