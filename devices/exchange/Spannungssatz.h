#pragma once
// The battery record "S" of the windows with a battery page: type, cell
// count, the two warning limits per cell (volts x 50), the LED mode, the two
// pack thresholds and the two power reductions. With no battery type the
// window's "off" form is sent; the device's cell count, limits and LED mode
// are then not taken (one cell, no limits, LED mode 0), the reductions are.
//
// The parameter variables P carry Akkudaten (type, cells, limits, volts per
// step) and LedModus, Leistungsreduzierung1, Leistungsreduzierung2.
#include "devices/exchange/Akkutabelle.h"
#include "devices/exchange/Satztabelle.h"

namespace rec {

template <class P>
Layout<P> Spannungssatz(const QByteArray& aus)
{
    Layout<P> l;
    l.letter = 'S';
    l.fixedForms = {{[](const P& p) { return p.Akkutyp == 0; }, aus}};
    l.fields = {
        plain(QStringLiteral("Akkutyp"), static_cast<short P::*>(&P::Akkutyp)),
        Field<P>{QStringLiteral("Zellenzahl"), [](const P& p) { return double(p.Zellenzahl); },
                 [](P& p, int v) { p.Zellenzahl = short(p.Akkutyp > 0 ? v : 1); }},
        Field<P>{QStringLiteral("Warngrenze1"), [](const P& p) { return VoltZuWert(p.Warngrenze1); },
                 [](P& p, int v) { p.Warngrenze1 = p.Akkutyp > 0 ? WertZuVolt(v) : 0.0f; }},
        Field<P>{QStringLiteral("Warngrenze2"), [](const P& p) { return VoltZuWert(p.Warngrenze2); },
                 [](P& p, int v) { p.Warngrenze2 = p.Akkutyp > 0 ? WertZuVolt(v) : 0.0f; }},
        Field<P>{QStringLiteral("LedModus"), [](const P& p) { return double(p.LedModus); },
                 [](P& p, int v) { p.LedModus = short(p.Akkutyp > 0 ? v : 0); }},
        Field<P>{QStringLiteral("Packschwelle1"),
                 [](const P& p) { return Packschwelle(p.Zellenzahl, p.Warngrenze1, p.VoltProStufe); }, {}},
        Field<P>{QStringLiteral("Packschwelle2"),
                 [](const P& p) { return Packschwelle(p.Zellenzahl, p.Warngrenze2, p.VoltProStufe); }, {}},
        plain(QStringLiteral("Leistungsreduzierung1"), &P::Leistungsreduzierung1),
        plain(QStringLiteral("Leistungsreduzierung2"), &P::Leistungsreduzierung2),
    };
    return l;
}

} // namespace rec
