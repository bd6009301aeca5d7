#include "devices/windows/fahrtregler4_3/Sim4_3.h"

QByteArray Sim4_3::standardDaten(char letter)
{
    switch (letter) {
    case 'P': // cross-stick 75 % with the outer wheel, left/right swapped, 4 kHz, pulsed brake 5 x 3
        return QByteArray::fromHex("ff820101050300");
    case 'W': // time-limited in 130 ms steps with delayed braking, 12; brake 4 x 6; soft start 100, 3
        return QByteArray::fromHex("ff420c04066403");
    case 'S': // Out2 limited, RX4 switches Out2 only; 20 and 40; RX5 limits Out2; delay 7; braking 9
        return QByteArray::fromHex("ff051428100709");
    default:
        return QByteArray();
    }
}

Familie Sim4_3::familie()
{
    Familie f = Familie::Sieben("ZUL-FIRMEX51");
    f.datum = "12.03.2014";
    for (char c : {'P', 'W', 'S'})
        f.saetze[c] = standardDaten(c);
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = standardPunkt(n);
    return f;
}
