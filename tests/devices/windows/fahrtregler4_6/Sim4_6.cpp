#include "devices/windows/fahrtregler4_6/Sim4_6.h"

QByteArray Sim4_6::standardDaten(char letter)
{
    switch (letter) {
    case 'P': // linear, channel 3 swaps, left/right swapped, Futaba, 1 kHz, 3 ms pulses, pass-through 0x5A, monoblock 0
        return QByteArray::fromHex("ff2805010003" "5a00ff");
    case 'S': // LiPo 3 cells, 3.4 / 3.2 V, LED mode 1 with reduction at limit 1, 50 % / 25 %
        return QByteArray::fromHex("0103aaa041444001" "02");
    case 'G': // own mixer: 50 % at standstill, 0 % / 75 % at full speed, index 1, last positive 29
        return Sim4_5::standardDaten('G');
    default:
        return QByteArray();
    }
}

Familie Sim4_6::familie()
{
    Familie f = Sim4_5::familie();
    f.kennung = "ZUL-FIRMEX56";
    f.datum = "12.03.2019";
    for (char c : {'P', 'S'})
        f.saetze[c] = standardDaten(c);
    return f;
}

Sim4_6::Sim4_6() : Sim4_5(familie()) {}
