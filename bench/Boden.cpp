#include "bench/Boden.h"

#include "sim/DeviceSim.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bench {

// What one exchange costs the machine without the tool: a byte from one
// thread through a pseudo-terminal to another and a frame back, two
// wake-ups. Its median is part of every gap; on a virtual machine it moves
// with the host's load, so it is measured right after each chain.
double ptyRundlaufUs(int runden)
{
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return -1;
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    std::thread gegenueber([slave, runden] {
        char b[64];
        for (int i = 0; i < runden; ++i) {
            pollfd p{slave, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0 || ::read(slave, b, sizeof b) <= 0
                || ::write(slave, "\x02K\x01\x02\x03", 5) != 5)
                return;
        }
    });
    std::vector<double> zeiten;
    char b[64];
    for (int i = 0; i < runden; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto t0 = std::chrono::steady_clock::now();
        if (::write(master, "\x06", 1) != 1)
            break;
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            break;
        zeiten.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        (void)::read(master, b, sizeof b);
    }
    gegenueber.join();
    ::close(master);
    ::close(slave);
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten.empty() ? -1 : zeiten[zeiten.size() / 2];
}

// The floor of a chain: what receiving a byte-paced stream as long as the
// chain's traffic costs the machine without the tool. A plain thread (no Qt,
// no window) opens the slave of the chain's pseudo-terminal a second time,
// has the same simulator send as many bytes as the chain put on the line
// (both ways), paced as in the chain, and waits in poll() for each, reading
// it as it comes: one wake a byte, what a wake costs on this host now. The
// tool's thread blocks in join() meanwhile, so its open port reads nothing.
void missBoden(DeviceSim& sim, int bytes, Messung& m)
{
    bool ok = true;
    std::thread leser([&] {
        const int fd = ::open(sim.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            ok = false;
            return;
        }
        const double cpu0 = threadCpuMs();
        const long wecker0 = weckerDesThreads();
        sim.sendeUngefragt(DeviceSim::Antwort(QByteArray(bytes, '\x55')));
        char puffer[4096];
        for (int offen = bytes; offen > 0;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) {
                ok = false;
                break;
            }
            const ssize_t n = ::read(fd, puffer, sizeof puffer);
            if (n > 0) {
                offen -= int(n);
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                ok = false;
                break;
            }
        }
        m.bodenCpuMs = threadCpuMs() - cpu0;
        m.bodenWecker = weckerDesThreads() - wecker0;
        ::close(fd);
    });
    leser.join();
    m.bodenGemessen = ok;
}

} // namespace bench
