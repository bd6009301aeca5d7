/*
 * Rebuilds STX...ETX frames from the logged pieces on every call, so frames, shown and
 * waitForFrames read the whole log since the last clear.
 */
#include "tools/TimeDisplaySim.h"

#include "platform/Clock.h"

QString TimeDisplaySim::Frame::shown() const
{
    const QByteArray b = body();
    if (b.size() != 8)
        return QStringLiteral("?");
    // Takes every second body character: body "0 2.3 0 " gives "02.30".
    return QString(QChar(b[0])) + QChar(b[2]) + QChar('.') + QChar(b[4]) + QChar(b[6]);
}

QList<TimeDisplaySim::Frame> TimeDisplaySim::frames()
{
    m_log.poll();
    QList<Frame> out;
    QByteArray current;
    for (const SerialLog::Piece& p : m_log.pieces()) {
        for (char c : p.bytes) {
            // An STX restarts the frame and drops any unfinished one; an ETX closes a frame only
            // when it began with STX.
            if (c == 0x02)
                current.clear();
            current += c;
            if (c == 0x03 && current.startsWith(char(0x02))) {
                out.append({current, p.ms});
                current.clear();
            }
        }
    }
    return out;
}

QStringList TimeDisplaySim::shown()
{
    QStringList s;
    for (const Frame& f : frames())
        s << f.shown();
    return s;
}

bool TimeDisplaySim::waitForFrames(int n, int timeoutMs)
{
    return plat::waitFor([&] { return frames().size() >= n; }, timeoutMs);
}

QByteArray TimeDisplaySim::blankFrame() { return QByteArray("\x02T   .    \x03"); }
