#include "devices/windows/fahrtregler3_1/Sim3_1.h"

QByteArray Sim3_1::standardDaten(char letter)
{
    switch (letter) {
    case 'P': // cross-stick 50 % with the flag, both swapped, 4 kHz, pulsed brake 5 x 3
        return QByteArray::fromHex("ff830301050300");
    case 'W': // time-limited 2 s, pulsed brake 4 x 6, limits on motors and Out3, reverse suppressed
        return QByteArray::fromHex("ff011404060901");
    case 'E': // pulse output 1: pulse 7, delays 9 and 11, pulse 12
        return QByteArray::fromHex("ff01070b0c09ff");
    case 'S':
        return QByteArray::fromHex("ff010203040506");
    default:
        return QByteArray();
    }
}

Familie Sim3_1::familie()
{
    Familie f = Familie::Sieben("ZUL-FIRMEX44");
    f.datum = "26.04.2013";
    for (char c : {'P', 'W', 'E', 'S'})
        f.saetze[c] = standardDaten(c);
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = (n * 5) & 0xFF;
    return f;
}
