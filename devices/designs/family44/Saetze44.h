#pragma once
// The variables and records the windows of the 4_4 generation (the speed
// controller 4_4 and the two-output power switch) carry alike: P (drive
// motors or outputs) but for its factory form and the drive-mode byte, and
// W (weapon channel), T (weapon times) and S (battery monitor), which go
// byte for byte as in the 4_7 design. Each window adds its own records
// (G, Z) and variables. Header only: both windows build it into their own
// libraries.
#include "devices/designs/Saetze47.h"

#include <array>

namespace rec44 {
// Volts per raw count of the devices' battery measurement.
constexpr float VoltProStufe = 0.12854f;
// A remote channel value lies in 61..129; 95 is neutral.
constexpr short Neutralwert = 95;
// Data bytes of every record.
constexpr int Datenbytes = 9;
} // namespace rec44

// The variables of P, W and T and of the remote page's first three
// channels, plus what the upload reads besides them (Geraetezustand).
// Integer variables are 16-bit as the device's tool always kept them; the
// warning limits (in Akkudaten) are single precision.
struct Variablen44 : Akkudaten, Geraetezustand, Waffenvariablen {
    Variablen44() { VoltProStufe = rec44::VoltProStufe; }

    // What a loading starts from in both windows: factory state requested,
    // 1 kHz, pulse duration 3, tank steering, nothing swapped, failsafe on
    // its own motor, the remote page off and neutral.
    void standardwerte44()
    {
        Auslieferzustand = true;
        Motorfrequenz = 1;
        StotterPulsdauer = 3;
        Steuerungsart = 0;
        LinksRechtsVertauscht = false;
        VorRueckVertauscht = false;
        FailsafeBeide = false;
        RemoteBetrieb = false;
        RemoteWert1 = RemoteWert2 = RemoteWert3 = rec44::Neutralwert;
        VoltProStufe = rec44::VoltProStufe;
    }

    // P
    bool Auslieferzustand = true; // factory state requested / reported
    short Steuerungsart = 0;      // drive mode (low four bits of the device's byte)
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool EmpfaengerFutaba = false;
    bool FailsafeBeide = false;
    short Motorfrequenz = 0; // PWM index plus 16 for the 10 ms time unit
    short StotterPulse = 0;
    short StotterPulsdauer = 0;
    // S: Akkutyp, Zellenzahl, Warngrenze1/2 are in Akkudaten; LedModus and
    // the two power reductions are the window's own (the battery record
    // takes them from the window's struct itself).
    // Remote page (record R)
    bool RemoteBetrieb = false;
    short RemoteWert1 = rec44::Neutralwert;
    short RemoteWert2 = rec44::Neutralwert;
    short RemoteWert3 = rec44::Neutralwert;
};

namespace rec44 {

// P: the factory form werksform while Auslieferzustand holds; otherwise the
// marker, the drive-mode byte (read by steuerungsart), the switch bits, the
// motor frequency and the pulsing brake, filled up to nine data bytes.
template <class P>
rec::Layout<P> Motorsatz(const QByteArray& werksform, void (*steuerungsart)(P&, int))
{
    rec::Layout<P> l;
    l.letter = 'P';
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; }, werksform}};
    l.fields = {
        rec::fixed<P>(QStringLiteral("Marke"), rec::Fuellbyte, [](P& p, int v) { p.Auslieferzustand = (v == 0); }),
        rec::Field<P>{QStringLiteral("Steuerungsart"), [](const P& p) { return double(p.Steuerungsart); },
                      steuerungsart},
        rec47::flagbyte<P>(QStringLiteral("Schalterbits"), {{&P::LinksRechtsVertauscht, 0x01},
                                                            {&P::VorRueckVertauscht, 0x02},
                                                            {&P::EmpfaengerFutaba, 0x04},
                                                            {&P::FailsafeBeide, 0x80}}),
        rec47::feld<P>(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        rec47::feld<P>(QStringLiteral("StotterPulse"), &P::StotterPulse),
        rec47::feld<P>(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
    };
    rec::fuelleAuf(l, Datenbytes);
    return l;
}

} // namespace rec44
