#pragma once
// A pseudo-terminal for serial tests: the program under test opens the slave
// through its normal serial control; the test (or a device simulator) talks on
// the master side.
#include <QByteArray>
#include <QString>

class Pty {
public:
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    int masterFd() const { return m_master; }

    // Writes bytes to the program (all of them).
    bool write(const QByteArray& bytes);
    // Reads what the program sent, waiting up to timeoutMs for the first byte
    // and then until the line has been quiet for quietMs.
    QByteArray read(int timeoutMs = 1000, int quietMs = 20);
    // Reads exactly n bytes or until timeoutMs have passed.
    QByteArray readExactly(int n, int timeoutMs = 1000);
    // Closes the master: the device is gone.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1; // kept open so the line never hangs up by itself
    QString m_slavePath;
};
