/*
 * Simulates a serial device on the master side of a pseudo-terminal, for tests. The constructor
 * starts a thread in lauf(), which polls a wake-up pipe and the master. Bytes read go to
 * verarbeite(), which cuts them into STX-started frames, logs them and passes each to antworte().
 * antworte() picks a reply, and schreibe() paces its bytes by latency, per-byte spacing and a
 * converter model. Setters and the log share m_mutex, counters are atomics, and m_cv signals a
 * logged frame, a disconnect or the thread's end.
 */
#include "sim/DeviceSim.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

namespace {
constexpr char STX = 0x02;
constexpr char ACK = 0x06;
constexpr qint64 RuheFuerRestUs = 50000; // an unfinished frame is taken after 50 ms of quiet
} // namespace

// Counts from the steady clock's epoch, the same basis as the time_point(microseconds(...))
// conversions in schreibe() and lauf(), so values convert back exactly.
qint64 DeviceSim::jetztUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

DeviceSim::DeviceSim()
{
    // If pipe() fails, both ends stay -1. wecke() then writes nothing, and poll() ignores an entry
    // with a negative descriptor.
    int p[2] = {-1, -1};
    if (::pipe(p) == 0) {
        // Non-blocking, so wecke() never stalls on a full pipe and the drain loop in lauf() ends
        // at EAGAIN.
        for (int fd : p) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        m_weckLesen = p[0];
        m_weckSchreiben = p[1];
    }
    // Started last, because lauf() reads the pipe descriptors set above.
    m_thread = std::thread([this] { lauf(); });
}

DeviceSim::~DeviceSim()
{
    // m_stop is set before the wake-up so the woken thread sees it at its loop top. The join comes
    // before closing the pipe, so the thread never polls a closed descriptor.
    m_stop = true;
    wecke();
    if (m_thread.joinable())
        m_thread.join();
    if (m_weckLesen >= 0)
        ::close(m_weckLesen);
    if (m_weckSchreiben >= 0)
        ::close(m_weckSchreiben);
}

void DeviceSim::wecke()
{
    // A full pipe already holds a wake-up; nothing is lost when this fails.
    const char c = 1;
    if (m_weckSchreiben >= 0) {
        const ssize_t n = ::write(m_weckSchreiben, &c, 1);
        (void)n;
    }
}

void DeviceSim::setAntwort(const QByteArray& anfrage, const Antwort& antwort)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_antworten[anfrage] = antwort;
}

void DeviceSim::entferneAntwort(const QByteArray& anfrage)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_antworten.erase(anfrage);
}

void DeviceSim::setRueckruf(std::function<std::optional<Antwort>(const QByteArray&)> f)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_rueckruf = std::move(f);
}

void DeviceSim::setQuittung(char buchstabe, Quittung q)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_quittungen[buchstabe] = q;
}

void DeviceSim::setSatzlaenge(char buchstabe, int laenge)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_satzlaengen[buchstabe] = laenge;
}

void DeviceSim::setStandardSatzlaenge(int laenge)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_standardSatzlaenge = laenge;
}

void DeviceSim::setAbfragelaenge(int laenge)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_abfragelaenge = laenge;
}

void DeviceSim::setLatenzMs(int ms)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_latenzMs = ms;
}

void DeviceSim::setByteAbstandUs(int us)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_byteAbstandUs = us;
}

void DeviceSim::setEmpfangsAbstandUs(int us)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_empfangsAbstandUs = us;
}

void DeviceSim::setWandlerMs(int ms)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_wandlerMs = ms;
}

void DeviceSim::setSchreibpauseMs(int ms)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_schreibpauseMs = ms;
}

DeviceSim::Verkehr DeviceSim::verkehr() const
{
    return Verkehr{m_empfangen.load(), m_gesendet.load(), m_antwortenGeschrieben.load()};
}

double DeviceSim::cpuMs() const
{
    clockid_t id;
    timespec ts{};
    if (pthread_getcpuclockid(const_cast<std::thread&>(m_thread).native_handle(), &id) != 0
        || clock_gettime(id, &ts) != 0)
        return 0.0;
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1.0e6;
}

void DeviceSim::sendeUngefragt(const Antwort& a)
{
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_ungefragt << a;
    }
    wecke();
}

QList<DeviceSim::Frame> DeviceSim::frames() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_frames;
}

void DeviceSim::leereLog()
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_frames.clear();
}

bool DeviceSim::warteAufFrames(int n, int timeoutMs) const
{
    std::unique_lock<std::mutex> l(m_mutex);
    // The predicate is checked under m_mutex. This returns false if fewer than n frames are logged
    // when the timeout ends.
    return m_cv.wait_for(l, std::chrono::milliseconds(timeoutMs), [&] { return m_frames.size() >= n; });
}

QByteArray DeviceSim::offen() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_puffer;
}

void DeviceSim::trennen()
{
    m_trennen = true;
    wecke();
    // The thread closes the master as soon as it is out of a reply.
    std::unique_lock<std::mutex> l(m_mutex);
    // Returns once the master is closed, once the thread has ended for any reason, or after 2 s.
    m_cv.wait_for(l, std::chrono::milliseconds(2000), [&] { return m_getrennt.load() || m_beendet.load(); });
}

// Called with m_mutex held. It returns 0 while too few bytes are there to decide, for example
// "\x02?" alone. "\x02?K" gives 5, any other query gives m_abfragelaenge, and a record letter
// without a table entry gives m_standardSatzlaenge.
int DeviceSim::erwarteteLaenge(const QByteArray& b) const
{
    if (b.size() < 2)
        return 0;
    if (b.at(1) == '?') {
        if (b.size() < 3)
            return 0;
        return b.at(2) == 'K' ? 5 : m_abfragelaenge;
    }
    const auto it = m_satzlaengen.find(b.at(1));
    return it == m_satzlaengen.end() ? m_standardSatzlaenge : it->second;
}

// Works on a local copy of the buffer so that antworte(), which sleeps, never runs with m_mutex
// held. m_puffer is rewritten after each frame so offen() stays current.
void DeviceSim::verarbeite(const QByteArray& neu, qint64 gelesenUs, qint64 ankunftUs)
{
    QByteArray puffer;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        // Only a fresh buffer records its read time, which becomes the pending frame's gelesenUs.
        if (m_puffer.isEmpty())
            m_beginnUs = gelesenUs;
        m_puffer += neu;
        puffer = m_puffer;
    }
    for (;;) {
        const int stx = puffer.indexOf(STX);
        // Bytes without any STX cannot start a frame and are dropped. Bytes before the first STX
        // are dropped below.
        if (stx < 0) {
            puffer.clear();
            break;
        }
        puffer.remove(0, stx);
        int laenge = 0;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            laenge = erwarteteLaenge(puffer);
        }
        // Waits for more bytes when the length is still unknown or the frame is incomplete.
        if (laenge == 0 || puffer.size() < laenge)
            break;
        const QByteArray frame = puffer.left(laenge);
        puffer.remove(0, laenge);
        int index = 0;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_frames << Frame{frame, ankunftUs, m_beginnUs, 0, 0};
            index = m_frames.size() - 1;
            m_puffer = puffer;
            // Whatever remains came from this same read, so the next frame starts at this read
            // time.
            m_beginnUs = gelesenUs;
        }
        m_cv.notify_all();
        // A change in m_antwortEnde shows that schreibe() put bytes on the line. Only then is the
        // end time noted on the logged frame.
        const qint64 vorher = m_antwortEnde.load();
        antworte(frame, ankunftUs, index);
        if (m_antwortEnde.load() != vorher) {
            std::lock_guard<std::mutex> l(m_mutex);
            if (Frame* f = geloggt(index, frame))
                f->antwortEndeUs = m_antwortEnde.load();
        }
    }
    std::lock_guard<std::mutex> l(m_mutex);
    m_puffer = puffer;
}

DeviceSim::Frame* DeviceSim::geloggt(int index, const QByteArray& frame)
{
    // Checks the bytes as well as the index, so a log emptied and refilled meanwhile never has a
    // different frame updated.
    return index >= 0 && index < m_frames.size() && m_frames[index].bytes == frame ? &m_frames[index] : nullptr;
}

// The exact-match table wins, then the callback. For records only, the per-letter acknowledgement
// policy applies, defaulting to Ack. A query that neither the table nor the callback answers gets
// no reply.
void DeviceSim::antworte(const QByteArray& frame, qint64 ankunftUs, int index)
{
    std::optional<Antwort> a;
    std::function<std::optional<Antwort>(const QByteArray&)> rueckruf;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        const auto it = m_antworten.find(frame);
        if (it != m_antworten.end())
            a = it->second;
        // The callback is copied out and called without the lock, so it may call the setters,
        // which lock m_mutex themselves.
        rueckruf = m_rueckruf;
    }
    if (!a && rueckruf)
        a = rueckruf(frame);
    // A rest frame may be a single byte; such frames get no acknowledgement.
    if (!a && frame.size() >= 2 && frame.at(1) != '?') {
        Quittung q = Quittung::Ack;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            const auto it = m_quittungen.find(frame.at(1));
            if (it != m_quittungen.end())
                q = it->second;
        }
        switch (q) {
        case Quittung::Ack: a = Antwort(QByteArray(1, ACK)); break;
        case Quittung::Stille: break;
        case Quittung::FalschesErstes: a = Antwort(QByteArray(1, char(0x15))); break;
        case Quittung::AckNachRauschen: a = Antwort(QByteArray("\x55\x06", 2)); break;
        }
    }
    if (!a)
        return;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        // antwortBytes is summed before any byte is written, so a test woken by the last byte
        // already sees it.
        if (Frame* f = geloggt(index, frame))
            for (const Stueck& s : a->stuecke)
                f->antwortBytes += int(s.bytes.size());
    }
    schreibe(*a, ankunftUs);
}

void DeviceSim::schreibe(const Antwort& a, qint64 ankunftUs)
{
    int latenz = 0, abstand = 0, wandler = 0, pause = 0;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        latenz = m_latenzMs;
        abstand = m_byteAbstandUs;
        wandler = m_wandlerMs;
        pause = m_schreibpauseMs;
    }
    using namespace std::chrono;
    // Every time is reckoned from the frame's arrival, so the thread's own
    // wake-up delays do not add up over the latency and the bytes.
    auto t = std::max(steady_clock::time_point(microseconds(ankunftUs)) + milliseconds(latenz), steady_clock::now());
    std::this_thread::sleep_until(t);
    ++m_antwortenGeschrieben;

    // Through a converter the bytes collect in its buffer; they go on once
    // its timer has run out, wandler ms after the last of them.
    QByteArray gehalten;
    steady_clock::time_point letztesByte;
    qint64 offen = 0; // bytes of the answer not yet put on the line
    for (const Stueck& s : a.stuecke)
        offen += s.bytes.size();
    // The pause follows only the write that brings offen to 0, which is the answer's last bytes.
    const auto schreibeAufLeitung = [&](const QByteArray& bytes) {
        m_pty.write(bytes);
        if (offen == 0 && pause > 0)
            std::this_thread::sleep_for(milliseconds(pause));
    };
    const auto freigeben = [&] {
        if (gehalten.isEmpty())
            return;
        // Sleeps until wandler ms after the last held byte, then puts all held bytes out together
        // and stamps the answer end just before.
        std::this_thread::sleep_until(letztesByte + milliseconds(wandler));
        // Counted before the bytes go: the tool may finish its chain on them
        // before this thread runs again.
        ++m_wandlerFreigaben;
        m_antwortEnde = jetztUs();
        schreibeAufLeitung(gehalten);
        gehalten.clear();
    };
    // Bytes the device puts on its line at time t. They are counted before
    // they go (through a converter, before it holds them), for the same
    // reason.
    const auto sende = [&](const QByteArray& bytes) {
        // Without a converter, each chunk waits for its own time t.
        if (wandler <= 0) {
            std::this_thread::sleep_until(t);
            offen -= bytes.size();
            m_gesendet += bytes.size();
            schreibeAufLeitung(bytes);
            return;
        }
        // With a converter, nothing sleeps here. If this byte comes at least wandler ms after the
        // last held one, the converter's timer has already run out, so the held bytes go first.
        // With 16 ms and 1040 us spacing, bytes keep collecting; a 20 ms piece pause releases
        // them.
        if (!gehalten.isEmpty() && letztesByte + milliseconds(wandler) <= t)
            freigeben();
        offen -= bytes.size();
        m_gesendet += bytes.size();
        gehalten += bytes;
        letztesByte = t;
    };
    for (const Stueck& s : a.stuecke) {
        // On stop or disconnect, the rest of the answer, held bytes included, is not written.
        if (m_stop || m_trennen)
            return;
        if (s.pauseVorherMs > 0)
            t = std::max(t, steady_clock::now()) + milliseconds(s.pauseVorherMs);
        if (abstand <= 0) {
            sende(s.bytes);
        } else {
            for (const char c : s.bytes) {
                // t advances before each byte. At 1040 us spacing, three bytes from t0 fall at
                // t0+1040, t0+2080 and t0+3120.
                t += microseconds(abstand);
                sende(QByteArray(1, c));
            }
        }
        // With a converter, the answer end is stamped only in freigeben().
        if (wandler <= 0)
            m_antwortEnde = jetztUs();
    }
    freigeben();
}

int DeviceSim::restTimeoutMs() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    // -1 makes poll() wait with no timeout while no frame is pending.
    if (m_puffer.isEmpty())
        return -1;
    const qint64 bleibtUs = m_letzterEmpfangUs + RuheFuerRestUs - jetztUs();
    // Rounds the remaining quiet time up. For example, 12,300 us left gives 13 ms, and an expired
    // wait gives 0.
    return bleibtUs < 0 ? 0 : int(bleibtUs / 1000) + 1;
}

void DeviceSim::lauf()
{
    // Sleep as exactly as the system can, so the pacing of the bytes and the
    // latency are what was set (the default slack adds 50 us to each sleep).
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // Every return from lauf() runs this destructor, so m_beendet is set and trennen() or other
    // waiters are woken.
    struct Ende {
        DeviceSim* s;
        ~Ende()
        {
            {
                std::lock_guard<std::mutex> l(s->m_mutex);
                s->m_beendet = true;
            }
            s->m_cv.notify_all();
        }
    } ende{this};
    bool leitungTot = false; // the line hung up: wait on the wake-up pipe only
    while (!m_stop) {
        if (m_trennen) {
            // The master is closed on this thread, between answers, never in the middle of a
            // write.
            m_pty.closeMaster();
            {
                std::lock_guard<std::mutex> l(m_mutex);
                m_getrennt = true;
            }
            m_cv.notify_all();
            return;
        }
        QList<Antwort> ungefragt;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            // Takes the queued answers out under the lock and writes them without it, each timed
            // from now.
            ungefragt.swap(m_ungefragt);
        }
        for (const Antwort& a : ungefragt)
            schreibe(a, jetztUs());
        if (!m_pty.ok())
            return;
        pollfd p[2] = {{m_weckLesen, POLLIN, 0}, {m_pty.masterFd(), POLLIN, 0}};
        // Once the line is dead, only the wake-up pipe is polled.
        const int r = ::poll(p, leitungTot ? 1 : 2, restTimeoutMs());
        if (r < 0 && errno != EINTR)
            return;
        if (p[0].revents & POLLIN) {
            char leer[64];
            // Drains every wake-up byte, so several wecke() calls lead to a single pass.
            while (::read(m_weckLesen, leer, sizeof leer) > 0) {
            }
        }
        if (!leitungTot && (p[1].revents & POLLIN)) {
            char buf[4096];
            const ssize_t n = ::read(m_pty.masterFd(), buf, sizeof buf);
            if (n > 0) {
                const qint64 gelesen = jetztUs();
                m_empfangen += n;
                int abstand = 0;
                {
                    std::lock_guard<std::mutex> l(m_mutex);
                    abstand = m_empfangsAbstandUs;
                }
                if (abstand > 0) {
                    // The bytes are on the wire from now (or from when the
                    // bytes before them were through) for their byte times.
                    m_eingangFreiUs = std::max(gelesen, m_eingangFreiUs) + qint64(n) * abstand;
                    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
                        std::chrono::microseconds(m_eingangFreiUs)));
                }
                {
                    std::lock_guard<std::mutex> l(m_mutex);
                    // Set after the pacing sleep, so the quiet time for a rest frame counts from
                    // the simulated arrival.
                    m_letzterEmpfangUs = jetztUs();
                }
                verarbeite(QByteArray(buf, int(n)), gelesen, abstand > 0 ? m_eingangFreiUs : gelesen);
                continue;
            }
            // n == 0 is end of file. Any error other than EAGAIN or EINTR is treated the same way.
            if (n == 0 || (errno != EAGAIN && errno != EINTR))
                leitungTot = true; // never spin on a line that only reports errors
            continue;
        }
        if (!leitungTot && (p[1].revents & (POLLHUP | POLLERR | POLLNVAL)))
            leitungTot = true; // never spin on a hung-up line
        // A frame that never reaches its length (a free-form command) is
        // taken once the line has been quiet for a while.
        QByteArray rest;
        int restIndex = -1;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            // An unfinished frame is logged after more than 50 ms of quiet, with its arrival taken
            // as the last receive time.
            if (!m_puffer.isEmpty() && jetztUs() - m_letzterEmpfangUs > RuheFuerRestUs) {
                rest = m_puffer;
                m_puffer.clear();
                m_frames << Frame{rest, m_letzterEmpfangUs, m_beginnUs, 0, 0};
                restIndex = int(m_frames.size()) - 1;
            }
        }
        if (!rest.isEmpty()) {
            m_cv.notify_all();
            // Answered with now as its arrival, so the latency runs from when the rest is taken.
            antworte(rest, jetztUs(), restIndex);
        }
    }
}

DeviceSim::Antwort DeviceSim::Antwort::zufallsflut(int ms, int bytesProMs)
{
    Antwort a;
    // The fixed seed makes every call produce the same bytes.
    QRandomGenerator zufall(4711);
    for (int i = 0; i < ms; ++i) {
        QByteArray b(bytesProMs, '\0');
        for (char& c : b)
            c = char(zufall.bounded(256));
        // Each piece waits 1 ms before it goes, so ms pieces span about ms milliseconds.
        a.stuecke << Stueck{1, b};
    }
    return a;
}
