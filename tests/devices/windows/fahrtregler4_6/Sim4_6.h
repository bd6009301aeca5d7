#pragma once
// The speed controller 4_6 on a pseudo-terminal: the 4_5's letterless 9-byte
// family with identity "ZUL-FIRMEX56", any date text, P with a pass-through
// byte at d7, S, G, 40 curve points and its live state "?R"; the same
// faults per step and per written record as the 4_5.
#include "devices/windows/fahrtregler4_5/Sim4_5.h"

class Sim4_6 : public Sim4_5 {
public:
    Sim4_6();

    // The records of the standard device (data bytes d1..d9).
    static QByteArray standardDaten(char letter);
    static Familie familie();
};
