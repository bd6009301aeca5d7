#pragma once
// A converter whose two data lines are bridged, on the master side of a
// pseudo-terminal: everything the program sends comes straight back. It can
// also stay silent, put noise in front of the echo, or give another reply
// once the program's frame (up to its ETX) is in.
#include "tools/SerialLog.h"

class LoopbackPlug {
public:
    explicit LoopbackPlug(Pty& pty) : m_log(pty)
    {
        m_log.answer = [this](const QByteArray& got) {
            if (silent)
                return QByteArray();
            if (reply.isNull() && noise.isEmpty())
                return got; // plain echo, piece by piece
            m_frame += got;
            if (!m_frame.contains(char(0x03)))
                return QByteArray();
            const QByteArray back = noise + (reply.isNull() ? m_frame : reply);
            m_frame.clear();
            return back;
        };
    }

    bool silent = false; // open lines: nothing comes back
    QByteArray noise;    // sent in front of the answer
    QByteArray reply;    // sent instead of the echo when set

    QByteArray received() { m_log.poll(); return m_log.all(); }

private:
    SerialLog m_log;
    QByteArray m_frame;
};
