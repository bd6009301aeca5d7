/*
 * Reports which CPUs the process may run on as a compact list and, when asked to and more than two
 * are allowed, narrows the process's affinity to the two highest-numbered of them, returning one
 * line that says where it runs and why.
 */
#include "bench/Bindung.h"

#include <cerrno>
#include <cstring>
#include <sched.h>

namespace bench {

namespace {

// The CPUs this process may run on, as "0-7" or "6,7".
std::string cpuListe(const cpu_set_t& satz)
{
    std::string liste;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (!CPU_ISSET(c, &satz))
            continue;
        // Runs of consecutive CPUs collapse: the set 0,1,2,3,6,7 gives "0-3,6,7", since a run of
        // two is written with a comma.
        int bis = c;
        while (bis + 1 < CPU_SETSIZE && CPU_ISSET(bis + 1, &satz))
            ++bis;
        if (!liste.empty())
            liste += ',';
        liste += std::to_string(c);
        if (bis > c)
            liste += (bis == c + 1 ? "," : "-") + std::to_string(bis);
        c = bis;
    }
    return liste;
}

} // namespace

std::string binde(bool binden)
{
    cpu_set_t erlaubt;
    CPU_ZERO(&erlaubt);
    if (::sched_getaffinity(0, sizeof erlaubt, &erlaubt) != 0)
        return "CPUs: not known";
    const int alle = CPU_COUNT(&erlaubt);
    // With two CPUs or fewer, pinning would change nothing, so no "not pinned" note is added.
    if (!binden || alle <= 2)
        return "CPUs " + cpuListe(erlaubt) + (alle <= 2 ? "" : " (not pinned)");
    cpu_set_t zwei;
    CPU_ZERO(&zwei);
    // Scanning down from the top takes the last two allowed CPUs.
    for (int c = CPU_SETSIZE - 1, n = 0; c >= 0 && n < 2; --c)
        if (CPU_ISSET(c, &erlaubt)) {
            CPU_SET(c, &zwei);
            ++n;
        }
    if (::sched_setaffinity(0, sizeof zwei, &zwei) != 0)
        return "CPUs " + cpuListe(erlaubt) + " (pinning failed: " + std::strerror(errno) + ")";
    return "CPUs " + cpuListe(zwei) + " (pinned to two of the " + std::to_string(alle)
           + " it may use; --ungebunden runs on all)";
}

} // namespace bench
