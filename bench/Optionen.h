#pragma once
// The settings of a run: the pace, the latency, the runs, shown or hidden
// windows, and which gates they leave the benchmark to judge.
#include "bench/Arten.h"
#include "bench/Grenzen.h"

#include <string>

namespace bench {

struct Einstellung {
    int latenzMs = StandardLatenzMs;
    int laeufe = 5;
    int abstandUs = StandardAbstandUs;
    bool gezeigt = true;
    // Fewer windows than the table: the floor is measured after every chain
    // of every run, and a short chain runs again until it has enough gaps.
    bool teilmenge = false;
    // The time gates (x floor, own share) judge only at the pace and latency
    // their limits were set at. A device that answers later makes every
    // chain longer for the same bytes, and the work the tool does by the
    // clock (a showing of the status view at most every 80 ms, a pass of the
    // event loop every 50 ms on the line) then weighs on every byte and
    // falls into gaps; the count gates judge that work at any pace. Counting
    // by kind costs a system call for every event. Empty: they judge.
    std::string ohneZeitGates() const
    {
        if (g_artenZaehlen)
            return "--arten costs a system call for every event";
        if (latenzMs != StandardLatenzMs || abstandUs != StandardAbstandUs)
            return "their limits hold at a latency of " + std::to_string(StandardLatenzMs) + " ms and "
                   + std::to_string(StandardAbstandUs) + " us a byte";
        return {};
    }
    bool zeitGates() const { return ohneZeitGates().empty(); }
};

} // namespace bench
