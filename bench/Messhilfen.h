#pragma once
// Small measurements of this process and figures over runs: how often the
// calling thread slept, its CPU time, the peak memory, medians and spans.
#include <string>
#include <vector>

namespace bench {

// Times the calling thread slept and was woken (voluntary context switches).
long weckerDesThreads();
// CPU time of the calling thread, in milliseconds.
double threadCpuMs();
// Peak resident memory of the process (VmHWM), in kB; -1 when not known.
long vmHwmKb();
// The median (of an even count the upper middle figure); 0 for none.
double median(std::vector<double> v);
// "lo .. hi unit (median m unit)" of the values, each times faktor.
std::string spanne(const std::vector<double>& v, double faktor, int stellen, const char* einheit);

} // namespace bench
