#pragma once
// The speed controller 4_4 on a pseudo-terminal, as a configuration of the
// shared device model (9 data bytes, the letter repeated in its replies):
// identity "ZUL-FIRMEX53", a firmware date, the records P, W, T, S and G,
// 40 curve points and the 16-byte live status reply. Faults, own replies and
// what the window wrote are the model's.
#include "sim/Modellsim.h"

#include <QByteArray>

class Sim4_4 : public Modellsim<Sim4_4> {
public:
    // The data bytes of the device's standard records:
    //   P  cross-stick steering, channel 4 turns upside down, left/right
    //      swapped, receiver like Futaba, failsafe on both, 4 kHz with the
    //      10 ms clock, pulsed brake 5 x 3;
    //   W  mode 13 with brake delay 25, soft start 20 % for 4, power limit
    //      50 %, weapon brake 2 x 3, short/long 5 and 10;
    //   T  the nine times 8, 10 .. 17;
    //   S  LiPo 3 cells, limits 3.4 V / 3.2 V, LED mode 1 with the first
    //      reduction at 50 %;
    //   G  own mixer: 50 % on the spot, 30 % / 80 % at full speed, index 3,
    //      last positive outer index 40 (with the curve below).
    static QByteArray standardDaten(char letter);
    // Curve point n of the standard device: 6 x n.
    static int standardPunkt(int n) { return 6 * n; }
    // Receiver 0, 100, 3, 6 %; motors 50, 0, 100 %, output 4 backwards;
    // battery count 100 (12.9 V).
    static QByteArray standardStatus();

    static Familie familie();
};
