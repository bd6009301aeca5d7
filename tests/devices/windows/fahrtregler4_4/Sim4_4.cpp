/*
 * Supplies the contents the simulated 4_4 starts from: each record letter maps to a fixed
 * nine-byte data block and the live status to thirteen data bytes. familie() gathers these, with
 * an identity, a firmware date and forty curve points, into the one Familie the simulator serves.
 */
#include "devices/windows/fahrtregler4_4/Sim4_4.h"

QByteArray Sim4_4::standardDaten(char letter)
{
    switch (letter) {
    case 'P':
        return QByteArray::fromHex("ff2185120503ffffff");
    case 'W':
        return QByteArray::fromHex("4d02033304197f050a");
    case 'T':
        return QByteArray::fromHex("080a0b0c0d0e0f1011");
    case 'S':
        return QByteArray::fromHex("0103aaa0414f4b0100");
    case 'G':
        return QByteArray::fromHex("ac7f4ccc0328ffffff");
    default:
        // Any other letter gets an empty array, so the caller must ask only for the five record
        // letters.
        return QByteArray();
    }
}

QByteArray Sim4_4::standardStatus()
{
    // The five pieces join into thirteen data bytes; the framing bytes around them are not part of
    // this array.
    return QByteArray::fromHex("5e0180" "800000" "5f01ff" "600280" "64");
}

Familie Sim4_4::familie()
{
    Familie f = Familie::Neun("ZUL-FIRMEX53");
    f.datum = "14.03.2016";
    for (char c : {'P', 'W', 'T', 'S', 'G'})
        f.saetze[c] = standardDaten(c);
    // The curve is keyed 1 to 40, not from 0, so point n holds 6 x n, e.g. point 40 holds 240.
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = standardPunkt(n);
    f.status = standardStatus();
    return f;
}
