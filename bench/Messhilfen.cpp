/*
 * Reads figures of the process from Linux (the calling thread's voluntary context switches and CPU
 * time, and the peak resident memory from /proc), along with the median and the span used over
 * runs.
 */
#include "bench/Messhilfen.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <time.h>

namespace bench {

long weckerDesThreads()
{
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    // Only voluntary switches count, when the thread blocked and was woken, not when it was
    // preempted.
    return r.ru_nvcsw;
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1.0e6;
}

long vmHwmKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

std::string spanne(const std::vector<double>& v, double faktor, int stellen, const char* einheit)
{
    char text[128];
    // v must hold at least one value, because the results of min_element and max_element are
    // dereferenced.
    std::snprintf(text, sizeof text, "%.*f .. %.*f %s (median %.*f %s)", stellen,
                  faktor * *std::min_element(v.begin(), v.end()), stellen,
                  faktor * *std::max_element(v.begin(), v.end()), einheit, stellen, faktor * median(v), einheit);
    return text;
}

} // namespace bench
