#pragma once
// The two-output power switch on a pseudo-terminal, as a configuration of the
// shared device model (9 data bytes, the letter repeated in its replies):
// identity "ZUL-FIRMEX58", a firmware date, the records P, W, T, Z and S,
// 40 curve points and the 16-byte live status reply. Faults, own replies and
// what the window wrote are the model's.
#include "sim/Modellsim.h"

#include <QByteArray>

class SimUzi1 : public Modellsim<SimUzi1> {
public:
    // The data bytes of the device's standard records:
    //   P  control type 0x0B, all four switch bits (left/right, forward/back,
    //      receiver like Futaba, failsafe on both), 1 kHz with the 10 ms
    //      clock, pulsed brake 5 x 3;
    //   W  mode 9 with brake delay 25, soft start 20 % for 4, power limit
    //      50 %, pulsed brake 2 x 3, short/long 5 and 10;
    //   T  the nine times 8, 10 .. 17;
    //   Z  Duo times 10, 100, 20, 120, reverse lock on input 1, rope limit
    //      30, direction pause 4, push button on;
    //   S  LiPo 3 cells, limits 3.4 V / 3.2 V, LED mode 1 with the first
    //      reduction.
    static QByteArray standardDaten(char letter);
    // Curve point n of the standard device: 6 x n.
    static int standardPunkt(int n) { return 6 * n; }
    // Receiver 0, 100, 3, 6 %; outputs 50, 0, 100 %, output 4 backwards;
    // battery count 100 (12.9 V).
    static QByteArray standardStatus();

    static Familie familie();
};
