/*
 * Fills the 7-byte family for the Ant 2 simulator: identity, date, records P and G, curve points
 * 6·n, status.
 */
#include "devices/windows/fahrtregler_ant2/SimAnt2.h"

Familie SimAnt2::familie()
{
    Familie f = Familie::Sieben("ZUL-FIRMEX50");
    f.datum = "07.06.2014";
    f.saetze['P'] = standardP();
    f.saetze['G'] = standardG();
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = (n * 6) & 0xFF;
    f.status = QByteArray::fromHex("5e5e00000000");
    return f;
}
