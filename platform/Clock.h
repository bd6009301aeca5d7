#pragma once
// Time and waiting. Deadlines are measured on a monotonic clock, so a wait that
// spans midnight ends on time; the seconds-since-midnight reading is kept for
// what the windows show.
//
// Waiting never spins and never polls. A wait (plat::Wait) runs a local event
// loop (QEventLoop::exec), so the windows stay responsive, and the loop
// sleeps until something wakes the wait: a signal of one of its sources (a
// port's readyRead or aboutToClose, a port closing, a window unloading ...),
// its one single-shot deadline timer, or one more single-shot timer the
// waiting code arms for a moment of its own (the end of a quiet interval).
// A wake leaves the loop, the wait checks, and enters it again unless the
// check is done. An idle wait costs next to no CPU.
//
// While a reply streams in, its bytes come about a millisecond apart, and a
// pass of the event loop for each (its sources prepared and checked, the
// port's notifier dispatched as an event) costs the tool's thread more than
// the byte's wake-up. So a wait whose one source is a serial port first
// waits for the bytes on that line itself (QSerialPort::waitForReadyRead,
// which reads them and emits readyRead as a pass would), for at most
// LinienTaktMs since the wait's last pass of the event loop and never past
// its own timers; then a pass runs (QCoreApplication::processEvents, which
// sleeps for nothing), so the windows are handled at least that often. A
// line still quiet when the windows' turn comes sends the wait to sleep in
// the event loop; the next bytes that come there, worth a check or not, hand
// it back to the line, so a reply whose first byte comes late (a device that
// answers after its latency) is still taken on the line, not a pass a byte.
//
// A wait shares nothing with other waits or with the windows: a wait that
// runs inside another (a click handled while another window or a tool
// waits, or inside DoEvents) sleeps and wakes exactly as one alone, and the
// outer one goes on when the inner has returned. Quitting the application
// ends every running loop, so it ends a wait too (after one more check).
//
// Two facts of Qt shape it:
//   - QEventLoop::exit() before exec() is lost: a wake that comes while the
//     wait's own check runs (the check may let the window system run, and a
//     slot may read the port) is noted, and the wait checks again at once
//     instead of entering the loop; so do bytes that came into a source
//     device's buffer since the last check.
//   - Qt does not emit readyRead again while a slot connected to it still
//     runs. A wait must therefore never run inside a readyRead slot; only
//     the waits connect to a port's readyRead, and their slot only wakes.
#include <QtGlobal>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QIODevice;

namespace plat {

class Clock {
public:
    virtual ~Clock();
    // Milliseconds on a clock that never jumps back.
    virtual qint64 monotonicMs() const;
    // Time of day in seconds since midnight, with fractions (0 .. 86400).
    virtual double secondsSinceMidnight() const;
};

// The clock in use; tests may install their own (nullptr restores the real one).
Clock& clock();
void setClock(Clock* c);

// Lets the window system process its pending events once.
void DoEvents();

// One event-driven wait. Set up its wake sources, then run() it:
//
//     plat::Wait wait;
//     wait.wakeOn(port->device());                    // readyRead, aboutToClose
//     wait.wakeOn(port, &SerialControl::portClosed);  // any signal
//     wait.run([&] { ...read, decide...; return fertig; }, 1000);
//
// The connections end with the Wait object.
class Wait {
public:
    Wait();
    ~Wait();
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    // An I/O device wakes the wait on readyRead and aboutToClose (and its
    // buffered bytes are looked at before every sleep); any other object
    // wakes it when destroyed. Null is ignored.
    void wakeOn(QObject* source);
    // The same for a device whose new bytes matter to the check only when
    // lohnt(device) says so (the check would do nothing with the others yet):
    // readyRead and buffered bytes wake the wait only then; closing always.
    void wakeOnBytes(QIODevice* device, std::function<bool(QIODevice&)> lohnt);
    // Replaces which of a source device's new bytes wake the wait (empty:
    // every byte), for a wait that is run again for another reply.
    void lohntFuer(QIODevice* device, std::function<bool(QIODevice&)> lohnt);
    // Any signal of any object wakes the wait. Null is ignored.
    template <class Sender, class Signal>
    void wakeOn(const Sender* sender, Signal signal)
    {
        if (sender)
            m_links << QObject::connect(sender, signal, &m_context, [this] { wake(); });
    }

    // Ends the present sleep. Called while the check runs, it makes the next
    // check come at once.
    void wake();
    // Wakes the wait once after ms milliseconds; a new call replaces the
    // moment, a negative ms disarms it.
    void wakeAfter(qint64 ms);

    // Runs check() at once and again after every wake until it returns true
    // or more than timeoutMs have passed since run() began (the check that
    // follows the deadline is the last one). Returns the last value of
    // check(). Window events are processed all the time. Ends early, after
    // one more check, when the application quits.
    bool run(const std::function<bool()>& check, qint64 timeoutMs);

    // How many checks the last run() made.
    int checks() const { return m_checks; }

    // At most this long a wait on a serial port waits on its line before
    // the windows get a pass of the event loop.
    static constexpr int LinienTaktMs = 50;

private:
    bool bytesCameIn();
    // Waits on the line of the one serial port among the sources until a
    // wake or a timer of the wait is due, with a pass of the event loop
    // whenever LinienTaktMs have gone by since the last; false when the
    // line fell quiet first.
    bool aufDerLinie();

    QObject m_context;
    QEventLoop m_loop;
    QTimer m_deadline;
    QTimer m_extra;
    QElapsedTimer m_seitPass; // since this wait's last pass of the event loop
    bool m_woken = false;
    bool m_sleeping = false; // in the loop, not in the check
    bool m_linieStill = false; // in the loop because the line fell quiet
    bool m_zurLinie = false;   // the loop was left for the line's next bytes
    int m_checks = 0;
    struct Device {
        QPointer<QIODevice> device;
        qint64 seen = 0; // bytes buffered at the last look
        std::function<bool(QIODevice&)> lohnt; // empty: every byte matters
    };
    QList<Device> m_devices;
    QList<QMetaObject::Connection> m_links;
};

// Waits until done() is true or more than timeoutMs have passed, with a Wait
// woken by wakeSources (see Wait::wakeOn). done() is evaluated at once and on
// every wake. pollMs > 0 adds a wake every pollMs, for a condition that no
// signal announces (the state of another thread, as in the test harness);
// the program's own waits do not poll. Returns the last value of done().
bool waitFor(const std::function<bool()>& done, qint64 timeoutMs,
             const QList<QObject*>& wakeSources = {}, int pollMs = 2);

// Returns after strictly more than ms milliseconds, processing events
// meanwhile; one deadline timer, nothing else.
void waitMs(qint64 ms);

// Process CPU time (user + system) in milliseconds; used by the benchmark.
double processCpuMs();

} // namespace plat
