#pragma once
// --wandler adds, after the chains, each window's upload and full download
// with a model of a USB-to-serial converter between the device and the tool:
// the simulator holds each reply until N ms after its last byte, as a
// converter's driver does with its latency timer at 16 ms (the default) or at
// 1 ms (low latency, what the serial control asks for when it opens a port).
// The same windows, pacing, latency and runs as the rows above; a row per
// window, chain and timer with the medians: wall time, wire, device
// latencies, the converter's timer after each reply, and the bursts it passed
// on. The figures are a model of the converter, not a measurement of
// hardware: a chain that fails there fails the run, no other gate judges them.
#include "bench/Optionen.h"
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

namespace bench {

// The window of the row through a converter with each timer; false when a
// chain failed.
bool missWandler(const Fenstereintrag& eintrag, const Einstellung& e, TempFolder& ordner);

} // namespace bench
