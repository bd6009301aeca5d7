/*
 * Opens a pseudo-terminal pair whose master side stands in for the device and whose slave the
 * program opens as its serial port. If openpty fails, the descriptors stay at -1, so ok() is
 * false, writes fail and reads return empty. write() keeps going until every byte is out and gives
 * up after a 2000 ms stall. read() takes the first burst and then waits for the line to go quiet.
 * readExactly() stops at n bytes or at its deadline. closeMaster() makes every later call return
 * at once.
 */
#include "sim/Pty.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QElapsedTimer>

Pty::Pty()
{
    char name[256] = {};
    int master = -1, slave = -1;
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return;
    termios t{};
    tcgetattr(slave, &t);
    // Raw mode turns off line editing, echo and output translation, so frame bytes such as 0x03
    // and 0x0A pass both ways unchanged.
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
    // The master is non-blocking, so a full buffer makes write() return EAGAIN; the loop below
    // then waits in poll instead of hanging.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    // The members are set only after every step has succeeded, so a failed openpty leaves the
    // object closed.
    m_master = master;
    m_slave = slave;
    m_slavePath = QString::fromLocal8Bit(name);
}

Pty::~Pty()
{
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

bool Pty::write(const QByteArray& bytes)
{
    int done = 0;
    QElapsedTimer t;
    t.start();
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += int(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            // The timer is never restarted, so this is 2000 ms from the start of the call, checked
            // only while the line accepts nothing.
            if (t.elapsed() > 2000)
                return false;
            pollfd p{m_master, POLLOUT, 0};
            ::poll(&p, 1, 10);
        }
    }
    return done == bytes.size();
}

QByteArray Pty::read(int timeoutMs, int quietMs)
{
    QByteArray out;
    if (m_master < 0)
        return out;
    int wait = timeoutMs;
    for (;;) {
        pollfd p{m_master, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        if (r <= 0 || !(p.revents & POLLIN))
            break;
        char buf[4096];
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        out.append(buf, int(n));
        // After the first chunk, each wait shrinks to quietMs; with 1000 and 20, the call returns
        // 20 ms after the last byte, or empty after 1000 ms of silence.
        wait = quietMs;
    }
    return out;
}

QByteArray Pty::readExactly(int n, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (m_master >= 0 && out.size() < n && t.elapsed() < timeoutMs) {
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, int(qMax<qint64>(1, timeoutMs - t.elapsed()))) <= 0)
            break;
        char buf[4096];
        // Asking for no more than the bytes still missing leaves any later bytes for the next
        // read.
        const ssize_t got = ::read(m_master, buf, size_t(qMin<int>(n - out.size(), int(sizeof buf))));
        if (got <= 0)
            break;
        out.append(buf, int(got));
    }
    return out;
}

void Pty::closeMaster()
{
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
}
