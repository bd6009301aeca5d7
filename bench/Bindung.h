#pragma once
// Pins the benchmark to two CPUs.
#include <string>

namespace bench {

// Pins the process (the tool's thread, and every thread it starts later: the
// simulators, the floor's reader, Qt's pool) to the last two of the CPUs it
// may run on. Unpinned, the scheduler spreads the threads over idle CPUs of
// the machine, and on a virtual machine every wake of an idle CPU is billed
// at a cost that moves from run to run; two CPUs shared by all threads keep
// that cost steady. Returns the line that says where it runs.
std::string binde(bool binden);

} // namespace bench
