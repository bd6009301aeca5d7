#pragma once
// An arena time display on the master side of a pseudo-terminal: it cuts the
// program's output into frames (STX ... ETX) and logs each with its arrival
// time.
#include "tools/SerialLog.h"

#include <QStringList>

class TimeDisplaySim {
public:
    struct Frame {
        QByteArray bytes; // STX and ETX included
        qint64 ms;        // arrival of its last byte
        // The 8 characters between "T" and ETX, e.g. "0 2.3 0 " .
        QByteArray body() const { return bytes.mid(2, bytes.size() - 3); }
        // What the four digits show, as "d1d2.d3d4" with blanks for dark digits.
        QString shown() const;
    };

    explicit TimeDisplaySim(Pty& pty) : m_log(pty) {}

    // Frames received so far (a frame still open at the end is left out).
    QList<Frame> frames();
    QStringList shown();
    bool waitForFrames(int n, int timeoutMs = 2000);
    void clear() { m_log.clear(); }
    QByteArray raw() { m_log.poll(); return m_log.all(); }

    static QByteArray blankFrame();

private:
    SerialLog m_log;
};
