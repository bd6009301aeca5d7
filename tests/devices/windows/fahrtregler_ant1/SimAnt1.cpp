/*
 * Configures the simulated Ant 1: the seven-byte family with its identity and date, record P from
 * standardP, and curve point n set to n * 6 masked to a byte for n from 1 to 40, so the largest,
 * 240 at n = 40, never needs the mask.
 */
#include "devices/windows/fahrtregler_ant1/SimAnt1.h"

Familie SimAnt1::familie()
{
    Familie f = Familie::Sieben("ZUL-FIRMEX43");
    f.datum = "16.04.2013";
    f.saetze['P'] = standardP();
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = (n * 6) & 0xFF;
    return f;
}
