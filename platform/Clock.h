#pragma once
// Time and waiting. Deadlines are measured on a monotonic clock, so a wait that
// spans midnight ends on time; the seconds-since-midnight reading is kept for
// what the windows show. Waiting never spins: it runs a local event loop that
// wakes on arriving bytes, on window events, on a short tick or on its deadline.
#include <QtGlobal>
#include <QList>
#include <functional>

class QObject;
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

// Waits until done() is true or more than timeoutMs have passed. done() is
// evaluated on every wake: at once, when one of the wake sources signals, and
// on a tick of pollMs. Returns the last value of done(). Window events are
// processed all the time. A wait ends early (returning done()) when the
// application is quitting.
bool waitFor(const std::function<bool()>& done, qint64 timeoutMs,
             const QList<QObject*>& wakeSources = {}, int pollMs = 2);

// Returns after strictly more than ms milliseconds, processing events meanwhile.
void waitMs(qint64 ms);

// Process CPU time (user + system) in milliseconds; used by tests and the benchmark.
double processCpuMs();

} // namespace plat
