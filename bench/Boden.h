#pragma once
// What the machine itself needs, without the tool: the floor (a plain reader
// thread receiving a paced stream as long as a chain's traffic) and the
// round trip of a byte and a frame through a pseudo-terminal.
#include "bench/Kette.h"

class DeviceSim;

namespace bench {

// What one exchange costs the machine without the tool, in microseconds
// (the median of runden round trips; -1 when none could be measured).
double ptyRundlaufUs(int runden);

// The floor of a chain of bytes bytes on sim's line, into m (bodenGemessen,
// bodenCpuMs, bodenWecker).
void missBoden(DeviceSim& sim, int bytes, Messung& m);

} // namespace bench
