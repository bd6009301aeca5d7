#pragma once
// What waiting costs the tool (a reply wait on a silent line, a one-second
// Warte, an upload answered by a flood) and what one showing of the status
// view costs with a short and with a long log.
#include "bench/Grenzen.h"
#include "support/Fenstertafel.h"

#include <string>

class Statusanzeige;

namespace bench {

struct Warten {
    bool gemessen = false;
    double antwortwartenCpuMs = 0;
    bool fristErreicht = false;
    double warteCpuMs = 0;
    bool flutGemessen = false;
    double flutWandMs = 0;
    double flutCpuMs = 0;
    bool flutAbgewiesen = false;
    std::string fenster;
};

// What waiting costs, on the window of b (connected again for it): a reply
// wait on a silent line, a one-second Warte, and an upload whose identity
// query the device answers with a one-second flood of random bytes, as fast
// as the line takes them.
Warten missWarten(Fensterbedienung& b, const std::string& name);

// What one showing of the status view costs the tool's thread (laying out
// the new line, painting), with a log of about 1,000 and of about 40,000
// characters: medians of 25 showings each, Malabstand apart, on the view of a
// window in the run. The view's cost must not grow with its log.
struct Anzeigekosten {
    double kurzMs = 0;
    double langMs = 0;
    bool gehalten() const { return kurzMs > 0 && langMs <= ZielAnzeigeFaktor * kurzMs; }
};

Anzeigekosten missAnzeige(Statusanzeige& anzeige);

} // namespace bench
