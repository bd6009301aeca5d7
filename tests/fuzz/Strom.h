#pragma once
// What the fuzz targets read from an input, and the reply stream they feed
// through the framing rule of a reply collection.
#include "devices/exchange/DeviceLink.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace fuzz {

// An input read from the front: bytes (0 once it is used up), runs of bytes,
// texts.
struct Leser {
    const uint8_t* p;
    size_t n;
    bool leer() const { return n == 0; }
    uint8_t byte()
    {
        if (!n)
            return 0;
        --n;
        return *p++;
    }
    QByteArray bytes(size_t k)
    {
        k = std::min(k, n);
        QByteArray b(reinterpret_cast<const char*>(p), int(k));
        p += k;
        n -= k;
        return b;
    }
    // Text up to the next 0xFF, as Latin-1 or UTF-8 by its first byte.
    QString text()
    {
        size_t i = 0;
        while (i < n && p[i] != 0xFF)
            ++i;
        const QByteArray b(reinterpret_cast<const char*>(p), int(i));
        const size_t weiter = i < n ? i + 1 : i;
        p += weiter;
        n -= weiter;
        if (b.isEmpty())
            return QString();
        return (b.at(0) & 1) ? QString::fromUtf8(b.mid(1)) : QString::fromLatin1(b.mid(1));
    }
};

inline void pruefeStrom(bool ok)
{
    if (!ok)
        std::abort();
}

// An arbitrary stream: pieces of arbitrary bytes after arbitrary pauses,
// with passes on the waits' tick in between, collected by the framing rule
// for a reply of volleLaenge bytes (0: unknown); each buffer ripe for
// judging goes to beurteile, until it takes one (anything but Ablehnen) or
// the deadline has passed. Checked on every pass:
//   - the buffer is the tail of what arrived, from an STX on (or everything,
//     while no STX has come);
//   - a judged buffer begins with STX, ends with ETX, and is judged once per
//     size; a buffer shorter than the reply only after the line has been
//     quiet for the quiet interval, or on the last pass.
// Returns the buffer taken (empty: none).
inline QByteArray strom(int volleLaenge, Leser& in, const std::function<Annahme(const QByteArray&)>& beurteile)
{
    const qint64 tick = 1 + in.byte() % 8;
    Antwortsammler sammler(volleLaenge, 0, DeviceLink::RuheMs);
    QByteArray alles, genommen;
    qint64 t = 0, letzteAenderung = 0;
    int beurteilt = -1;
    bool komplett = false;

    auto pass = [&](const QByteArray& neu) {
        const bool letzterPass = t > DeviceLink::AntwortfristMs;
        alles += neu;
        if (!neu.isEmpty())
            letzteAenderung = t;
        sammler.empfange(neu, t);
        const QByteArray& b = sammler.puffer();
        pruefeStrom(alles.endsWith(b));
        pruefeStrom(b.startsWith(DeviceLink::STX) || (b == alles && !alles.contains(DeviceLink::STX)));
        if (sammler.reif(t, letzterPass)) {
            pruefeStrom(b.size() >= 2 && b.startsWith(DeviceLink::STX) && b.endsWith(DeviceLink::ETX));
            pruefeStrom(b.size() != beurteilt);
            if (volleLaenge > 0 && b.size() < volleLaenge)
                pruefeStrom(letzterPass || t - letzteAenderung >= DeviceLink::RuheMs);
            beurteilt = b.size();
            komplett = beurteile(b) != Annahme::Ablehnen;
            if (komplett)
                genommen = b;
        }
        return komplett || letzterPass;
    };

    while (!in.leer()) {
        const qint64 pause = in.byte() % 64;
        const QByteArray stueck = in.bytes(in.byte() % 32);
        const qint64 ende = t + pause;
        while (t + tick < ende) {
            t += tick;
            if (pass(QByteArray()))
                return genommen;
        }
        t = ende;
        if (pass(stueck))
            return genommen;
    }
    while (t <= DeviceLink::AntwortfristMs + tick) {
        t += tick;
        if (pass(QByteArray()))
            return genommen;
    }
    return genommen;
}

} // namespace fuzz
