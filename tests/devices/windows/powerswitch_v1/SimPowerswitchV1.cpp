/*
 * Builds the simulated power switch's configuration: the 9-byte family without filler, its
 * identity and date, no curve, and P preloaded with standardP.
 */
#include "devices/windows/powerswitch_v1/SimPowerswitchV1.h"

Familie SimPowerswitchV1::familie()
{
    Familie f = Familie::NeunOhneFueller("ZUL-FIRMEX45");
    f.datum = "12.03.2012";
    f.kennlinie = false;
    f.saetze['P'] = standardP();
    return f;
}
