/*
 * Reads the pseudo-terminal's master side whenever it becomes readable and stores each read as a
 * timestamped piece. When an answer function is set, its reply to each piece is written back.
 */
#include "tools/SerialLog.h"

#include "platform/Clock.h"

#include <QSocketNotifier>
#include <unistd.h>

SerialLog::SerialLog(Pty& pty) : m_pty(pty)
{
    // Without a valid master descriptor no notifier is made, and poll returns at once.
    if (pty.masterFd() >= 0) {
        m_notifier = new QSocketNotifier(pty.masterFd(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { poll(); });
    }
}

SerialLog::~SerialLog() = default;

void SerialLog::poll()
{
    if (m_pty.masterFd() < 0)
        return;
    for (;;) {
        char buf[4096];
        // Reads until read returns zero or less, so one poll takes everything waiting; each read
        // becomes one piece.
        const ssize_t n = ::read(m_pty.masterFd(), buf, sizeof buf);
        if (n <= 0)
            break;
        const QByteArray got(buf, int(n));
        m_pieces.append({got, plat::clock().monotonicMs()});
        if (answer) {
            const QByteArray back = answer(got);
            if (!back.isEmpty())
                m_pty.write(back);
        }
    }
}

QByteArray SerialLog::all() const
{
    QByteArray b;
    for (const Piece& p : m_pieces)
        b += p.bytes;
    return b;
}

bool SerialLog::waitForBytes(int n, int timeoutMs)
{
    return plat::waitFor([&] { poll(); return all().size() >= n; }, timeoutMs);
}
