#pragma once
// The cross mixer of the speed controllers with linear cross-stick steering:
// the box rules of its four percentages and the two wheel tables (inner and
// outer wheel of a turn) computed from them and from a motor curve.
//
// Percentages are stored as percent x 2.55 (double precision, halves to
// even); the table arithmetic runs in single precision like the device's
// tool always did it.
#include <QString>
#include <array>

namespace kreuzmischer {

constexpr int Tabellengroesse = 46; // entries 0..45
using Tabelle = std::array<short, Tabellengroesse>;

// A box's number brought to a whole number (halves to even) and clamped to
// min..max. Text that is no number counts as 0 and is clamped like any other
// entry.
int Begrenzt(const QString& text, int min, int max);
// The inner-wheel box at standstill: the magnitude of its number (the box
// shows it with a minus sign), 10..100.
int InnenStandProzent(const QString& text);
// Text of a whole number in the user's number format.
QString Text(int v);

// The mixer's variables as its G record carries them, from the values of the
// device's own mixer: both wheels 50 % at standstill, inner maximum 0, outer
// maximum 75 %. A parameter set derives from it.
struct Variablen {
    bool KreuzmischerAktiv = false; // own mixer values are to be sent
    short KreuzInnenStand = 128;
    short KreuzAussenStand = 128;
    short KreuzInnenMax = 0;
    short KreuzAussenMax = 191;
    short KreuzKurve = 0;
    short KreuzIndex = 0;
};

struct Tabellen {
    Tabelle Innen{};
    Tabelle Aussen{};
    short KreuzIndex = 0; // last index with a positive outer difference
};

// Computes the tables for a curve of n points (kurve[1..n], kurve[0] is the
// point 0 the reference lines start from, normally 0). innenStand, innenMax,
// aussenStand, aussenMax are the stored values (0..255).
//
// Nothing changes and false is returned when n < 3, and also when vorhanden
// is given and one of the points 1..n is missing (a point lost in transfer
// must not shift the curve under the tables). Entries above n keep their
// values. Every entry is clamped to 0..255, the range a table record carries.
bool Berechne(int innenStand, int innenMax, int aussenStand, int aussenMax, const short* kurve,
              int n, Tabellen& t, const bool* vorhanden = nullptr);

} // namespace kreuzmischer
