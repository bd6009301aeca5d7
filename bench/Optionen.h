#pragma once
// The settings of a run as the command line gives them: the pace, the
// latency, the runs, the windows and how they are shown, and which gates
// they leave the benchmark to judge.
#include "bench/Grenzen.h"

#include <QStringList>

#include <string>

namespace bench {

struct Einstellung {
    int latenzMs = StandardLatenzMs;
    int laeufe = StandardLaeufe;
    int abstandUs = StandardAbstandUs;
    std::string fenster; // --fenster: the one window; empty: every window
    bool gezeigt = true; // not --verborgen
    bool x11 = false;
    bool wandler = false;
    bool binden = true; // not --ungebunden
    bool arten = false;
    // Fewer windows than the table: the floor is measured after every chain
    // of every run, and a short chain runs again until it has enough gaps.
    bool teilmenge = false;
    // The time gates (x floor, own share) judge only where their limits were
    // set: offscreen, at the pace and latency the limits were set at. A
    // device that answers later makes every chain longer for the same bytes,
    // and the work the tool does by the clock (a showing of the status view
    // at most every 80 ms, a pass of the event loop every 50 ms on the line)
    // then weighs on every byte and falls into gaps; the count gates judge
    // that work at any pace. Under X every paint is a round trip to the X
    // server. Counting by kind costs a system call for every event. Empty:
    // they judge.
    std::string ohneZeitGates() const;
    bool zeitGates() const { return ohneZeitGates().empty(); }
    // What the own share of the chain is judged against in this run: the
    // chain's limit in round trips, or, where the window runs alone and has
    // a limit of its own (AlleinZiele), that limit in milliseconds.
    struct EigenZiel {
        bool inMs = false;
        double grenze = 0;
        // The figure judged: the own share in milliseconds or in round trips.
        double figur(double ms, double rundlaeufe) const { return inMs ? ms : rundlaeufe; }
    };
    EigenZiel eigenanteilZiel(const char* kette) const;
};

// What the command line asks for.
struct Aufruf {
    enum class Art { Laufen, Hilfe, Fehler };
    Art art = Art::Laufen;
    Einstellung einstellung; // Laufen
    std::string text;        // Hilfe: the help; Fehler: what is wrong, naming the option and its value
};

// Reads the arguments (the program's name first). Every value is a whole
// number within its range (Grenzen.h), --fenster a window of the table;
// anything else, an unknown option or a missing value is a Fehler.
Aufruf liesOptionen(const QStringList& argumente);

} // namespace bench
