#pragma once
// The variables a device window keeps between two openings in one program
// run: a new window starts with those the last one was closed with (its
// Form_Load resets only the ones it names). P is the window's parameter
// variables; the file curve is kept with them.
#include "devices/common/Kurvenseite.h"

template <class P>
struct Formvariablen {
    P parameter;
    Sollkurve kurve;

    static Formvariablen& behalten()
    {
        static Formvariablen v;
        return v;
    }
    // As at program start.
    static void vergessen() { behalten() = Formvariablen{}; }
    // At unloading.
    static void merke(const P& p, const Sollkurve& k) { behalten() = Formvariablen{p, k}; }
};
