#include "devices/windows/fahrtregler_ant3/SimAnt3.h"

QByteArray SimAnt3::standardDaten(char letter)
{
    switch (letter) {
    case 'P': // values; cross-stick + 0x40; L/R swapped, Futaba, failsafe both; 1 kHz + 10 ms;
              // pulses 3 x 4; ramps 50 / 60; output stages in parallel (1)
        return QByteArray::fromHex("ff41851103043201" "3c");
    case 'W': // mode 13 with brake delay; soft start 20 %, power limit 50 %
        return QByteArray::fromHex("4d02033304197f050a");
    case 'T':
        return QByteArray::fromHex("080a0b0c0d0e0f1011");
    case 'Z': // two-input times 1..4 and reverse block 2 (no control), rope 16, pause 8, button
        return QByteArray::fromHex("0102030402100880ff");
    case 'S': // LiPo 3 cells, 3.4 V / 3.2 V, LED mode 1 with both reductions, 50 % / 25 %
        return QByteArray::fromHex("0103aaa0c14f4b0102");
    case 'G': // own values: inner wheel 50 %, 0 %, outer 75 %, from index 2, last index 40
        return QByteArray::fromHex("ac7f00bf0228ffffff");
    default:
        return QByteArray();
    }
}

QByteArray SimAnt3::standardStatus()
{
    return QByteArray::fromHex("5e0100" "5e0100" "5e0100" "5e0100" "60");
}

Familie SimAnt3::familie()
{
    Familie f = Familie::Neun("ZUL-FIRMEX57");
    f.datum = "14.03.2017";
    for (char c : {'P', 'W', 'T', 'Z', 'S', 'G'})
        f.saetze[c] = standardDaten(c);
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = 6 * n;
    f.status = standardStatus();
    return f;
}

Familie SimAnt3::schlicht()
{
    Familie f = familie();
    f.saetze['P'] = QByteArray::fromHex("ff2002000000000000");
    f.saetze['W'] = QByteArray::fromHex("010000330505ff0101");
    f.saetze['T'] = QByteArray::fromHex("010000000000010101");
    f.saetze['Z'] = QByteArray::fromHex("0000000000000000ff");
    f.saetze['S'] = QByteArray::fromHex("0000ffff0000ffffff");
    f.saetze['G'] = QByteArray::fromHex("00ffffffffffffffff");
    return f;
}
