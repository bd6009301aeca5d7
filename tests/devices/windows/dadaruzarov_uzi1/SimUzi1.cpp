/*
 * Supplies the simulated power switch's standard replies: fixed data bytes for each record letter,
 * the bytes of the live status reply, and a Familie that gathers the identity, the firmware date,
 * those records, the 40 curve points and the status. Tests compare what the window shows against
 * these same values.
 */
#include "devices/windows/dadaruzarov_uzi1/SimUzi1.h"

QByteArray SimUzi1::standardDaten(char letter)
{
    switch (letter) {
    case 'P':
        return QByteArray::fromHex("ff0b87110503ffffff");
    case 'W':
        return QByteArray::fromHex("4902033304197f050a");
    case 'T':
        return QByteArray::fromHex("080a0b0c0d0e0f1011");
    case 'Z':
        return QByteArray::fromHex("0a641478011e0480ff");
    case 'S':
        return QByteArray::fromHex("0103aaa0414f4b0100");
    default:
        // Any other letter gives an empty array. familie() only asks for P, W, T, Z and S, so it
        // never stores an empty record.
        return QByteArray();
    }
}

QByteArray SimUzi1::standardStatus()
{
    return QByteArray::fromHex("5e0180" "800000" "5f01ff" "600280" "64");
}

Familie SimUzi1::familie()
{
    Familie f = Familie::Neun("ZUL-FIRMEX58");
    f.datum = "02.11.2017";
    for (char c : {'P', 'W', 'T', 'Z', 'S'})
        f.saetze[c] = standardDaten(c);
    // Curve keys run from 1 to 40, and point n holds 6 x n, so point 40 holds 240.
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = standardPunkt(n);
    f.status = standardStatus();
    return f;
}
