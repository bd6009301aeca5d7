// Fuzzes the INI reader and writer: after any write into any file, a read
// returns what was written, and other keys keep their values.
#include "platform/Ini.h"

#include <QTemporaryDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Input {
    const uint8_t* p;
    size_t n;
    // Takes bytes up to the next 0xFF (or all that is left).
    QByteArray next()
    {
        size_t i = 0;
        while (i < n && p[i] != 0xFF)
            ++i;
        QByteArray out(reinterpret_cast<const char*>(p), int(i));
        const size_t used = i < n ? i + 1 : i;
        p += used;
        n -= used;
        return out;
    }
};

QByteArray clean(QByteArray b, const char* forbidden)
{
    QByteArray out;
    for (const char c : b)
        if (c != '\r' && c != '\n' && !std::strchr(forbidden, c))
            out += c;
    return out.trimmed();
}

bool usableName(const QByteArray& s) { return !s.isEmpty() && !s.startsWith(';') && !s.startsWith('['); }

QByteArray cleanValue(const QByteArray& b)
{
    QByteArray v = clean(b, "").left(511);
    v = v.trimmed();
    // A value enclosed in quotes reads without them: take the closing ones
    // off until it is not enclosed any more.
    while (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.left(v.size() - 1).trimmed();
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/f.ini");
    Input in{data, size};
    const QByteArray content = in.next();
    const QByteArray section = clean(in.next(), "]");
    const QByteArray key = clean(in.next(), "=");
    const QByteArray value = cleanValue(in.next());
    if (!usableName(section) || !usableName(key))
        return 0;
    std::vector<std::pair<QByteArray, QByteArray>> probes;
    for (int i = 0; i < 4 && in.n > 0; ++i) {
        const QByteArray s = clean(in.next(), "]");
        const QByteArray k = clean(in.next(), "=");
        if (usableName(s) && usableName(k))
            probes.emplace_back(s, k);
    }
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
    }
    std::vector<QByteArray> before;
    for (const auto& [s, k] : probes) {
        QByteArray v;
        plat::iniRead(file, s, k, v);
        before.push_back(v);
    }
    if (!plat::iniWrite(file, section, key, value))
        std::abort();
    QByteArray got;
    plat::iniRead(file, section, key, got);
    if (got != value)
        std::abort();
    for (size_t i = 0; i < probes.size(); ++i) {
        const auto& [s, k] = probes[i];
        if (s.compare(section, Qt::CaseInsensitive) == 0 && k.compare(key, Qt::CaseInsensitive) == 0)
            continue;
        QByteArray v;
        plat::iniRead(file, s, k, v);
        if (v != before[i])
            std::abort();
    }
    return 0;
}
