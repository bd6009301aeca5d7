#pragma once
// Listens on the master side of a pseudo-terminal while the program runs its
// event loop, and keeps what the program sent with the arrival time of every
// piece (plat::clock() milliseconds). Optionally answers each piece.
#include "sim/Pty.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>

class QSocketNotifier;

class SerialLog : public QObject {
public:
    struct Piece {
        QByteArray bytes;
        qint64 ms;
    };

    explicit SerialLog(Pty& pty);
    ~SerialLog() override;

    // Called with every piece received; what it returns is written back.
    std::function<QByteArray(const QByteArray&)> answer;

    QByteArray all() const;
    const QList<Piece>& pieces() const { return m_pieces; }
    void clear() { m_pieces.clear(); }
    // Waits (running the event loop) until at least n bytes have arrived.
    bool waitForBytes(int n, int timeoutMs = 2000);
    // Reads what is waiting now.
    void poll();

private:
    Pty& m_pty;
    QSocketNotifier* m_notifier = nullptr;
    QList<Piece> m_pieces;
};
