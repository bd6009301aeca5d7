#include "devices/windows/fahrtregler_kandor9/SimKandor9_1.h"

QByteArray SimKandor9_1::standardDaten(char letter)
{
    switch (letter) {
    case 'P': // values; cross-stick; L/R swapped, Futaba; 1 kHz; pulses 3 x 4; ramps 50 / 60
        return QByteArray::fromHex("ff010511030432003c");
    case 'W': // lift mode 6 with brake delay flag; soft start 20 %, power limit 50 %
        return QByteArray::fromHex("4602033304197f050a");
    case 'T': // d4..d6 have no control: they must come back unchanged
        return QByteArray::fromHex("080a0b0c0d0e0f1011");
    case 'Z': // two-input times 1..4, reverse block 2, rope 16, pause 8, button, servo 40
        return QByteArray::fromHex("010203040210088028");
    case 'S': // LiPo 3 cells, 3.4 V / 3.2 V, LED mode 6 with both reductions, 50 % / 25 %
        return QByteArray::fromHex("0103aaa0c64f4b0102");
    case 'G': // own values: inner wheel 50 %, 0 %, outer 75 %, from index 2, last index 40
        return QByteArray::fromHex("ac7f00bf0228ffffff");
    default:
        return QByteArray();
    }
}

QByteArray SimKandor9_1::standardStatus()
{
    return QByteArray::fromHex("5e0100" "5e0100" "5e0100" "5e0100" "5e0100" "60");
}

Familie SimKandor9_1::familie()
{
    Familie f = Familie::Neun("ZUL-FIRMEX61");
    f.datum = "01.03.2020";
    for (char c : {'P', 'W', 'T', 'Z', 'S', 'G'})
        f.saetze[c] = standardDaten(c);
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = 6 * n;
    f.status = standardStatus();
    return f;
}

Familie SimKandor9_1::mitDatum(const QByteArray& datum)
{
    Familie f = familie();
    f.datum = datum;
    return f;
}
