#pragma once
// Time and waiting. Deadlines are measured on a monotonic clock, so a wait that
// spans midnight ends on time; the seconds-since-midnight reading is kept for
// what the windows show.
//
// Waiting never spins and never polls. A wait (plat::Wait) runs the event
// loop, so the windows stay responsive, and sleeps until something wakes it:
// a signal of one of its sources (a port's readyRead or aboutToClose, a
// port closing, a window unloading ...), its one single-shot deadline timer,
// or one more single-shot timer the waiting code arms for a moment of its
// own (the end of a quiet interval). An idle wait costs next to no CPU.
//
// It runs the event loop a pass at a time (each pass sleeps until there is
// something to do), not a loop of its own: a loop of its own would have to be
// left at every wake, and leaving a loop writes to the event loop's wake-up
// descriptor, which the next pass then has to poll and read again, three
// system calls more for every frame. A wake only notes that the wait is
// woken; the pass it came in ends, and the wait checks.
//
// While a reply streams in, the bytes come one at a time about a millisecond
// apart, and a pass of the event loop for each (its sources prepared and
// checked, the port's notifier dispatched as an event) costs several times
// what the byte's wake-up costs the system. So a wait whose source is a
// serial port waits for the reply's bytes on that line itself (the port reads
// them into its buffer and signals readyRead as in a pass) when it begins and
// after every pass that brought bytes, for at most LinienTaktMs since the
// last pass of the event loop and never past one of its own timers; then a
// pass runs again. The windows are handled at least every LinienTaktMs
// meanwhile, twenty times a second, below what a user notices as a delay;
// a line that stays quiet that long goes back to the passes, so an idle wait
// sleeps in the event loop.
//
// Two facts of Qt shape it:
//   - A wake that comes while the wait's own check runs (the check may let
//     the window system run, and a slot may read the port) is noted, and the
//     wait checks again at once instead of going to sleep; so do bytes that
//     came into a source device's buffer since the last check.
//   - Qt does not emit readyRead again while a slot connected to it still
//     runs. A wait must therefore never run inside a readyRead slot; only
//     the waits connect to a port's readyRead, and their slot only wakes.
#include <QtGlobal>
#include <QDeadlineTimer>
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

// True while the event loop runs with nothing else going on: in a wait that
// nothing has woken yet, or in the program's own loop. False inside DoEvents
// (a handler in the middle of its work) and from the moment a wait is woken
// until it has returned: the events handled in the same pass as the byte
// that completes a reply run before the wait's caller goes on, often with
// the next frame to send. Work that can be put off (laying out a log) waits
// for the next quiet moment.
bool ruhig();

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
    // one more check, when the application is quitting.
    bool run(const std::function<bool()>& check, qint64 timeoutMs);

    // How many checks the last run() made.
    int checks() const { return m_checks; }

    // At most this long the windows wait for a pass while bytes stream in.
    static constexpr int LinienTaktMs = 50;

private:
    bool bytesCameIn();
    // Waits on the line of the one serial port among the sources until
    // bytes come, LinienTaktMs have passed since the last pass of the event
    // loop or one of the wait's timers is due. False when there is nothing
    // to wait on that way (no such port, or its line fell quiet).
    bool aufDerLinie();

    QObject m_context;
    QTimer m_deadline;
    QTimer m_extra;
    // When each is due (forever while it is not armed): the line waits end
    // there, and asking the timers costs more than the wait on a byte.
    QDeadlineTimer m_deadlineBis{QDeadlineTimer::Forever};
    QDeadlineTimer m_extraBis{QDeadlineTimer::Forever};
    bool m_woken = false;
    bool m_sleeping = false; // in the event loop, not in the check
    bool m_strom = false;    // bytes are expected: the run began, or the last pass or line wait brought some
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
