#pragma once
// The parameter variables of the two-output power switch and the layouts of
// its records: P (outputs), W (switch channel), T (switch times), Z (Duo
// times), S (battery monitor) and the curve point K. The remote record R is
// built by the window's remote page.
#include "devices/common/Akkutabelle.h"
#include "devices/common/Geraetefenster.h"
#include "devices/common/Record.h"
#include "devices/common/Satztabelle.h"

#include <QString>
#include <array>

namespace recordsUzi1 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.12854f;
// A remote channel value lies in 61..129; 95 is neutral.
constexpr short Neutralwert = 95;
} // namespace recordsUzi1

// Every variable the records carry, plus what the upload reads besides them.
struct ParameterUzi1 : Akkudaten, Geraetezustand {
    ParameterUzi1() { VoltProStufe = recordsUzi1::VoltProStufe; }

    // P
    bool Auslieferzustand = true;
    short Steuerungsart = 0; // low four bits of the device's byte; no control
    bool LinksRechtsVertauscht = false; // no control
    bool VorRueckVertauscht = false;    // no control
    bool EmpfaengerFutaba = false;
    bool FailsafeBeide = false;
    short Motorfrequenz = 0; // 0..2 plus 16 for the 10 ms time unit
    short StotterPulse = 0;     // no control
    short StotterPulsdauer = 0; // no control
    // W
    short Waffenmodus = 0; // mode 0..16 plus 0x40 (brake delay) / 0x80 (no reverse)
    short WaffeStotterPulse = 0;
    short WaffeStotterPulsdauer = 0;
    short SoftstartLeistung = 0; // percent x 2.55
    short SoftstartZeit = 0;
    short BremsVerzoegerung = 0;
    short Leistungslimit = 0; // percent x 2.55
    short KurzLangZeit = 0;
    short KurzZeitA1 = 0;
    // T; ZeitlimitHBruecke[0] is sent, [1] is the second box's copy
    std::array<short, 2> ZeitlimitHBruecke{};
    short SchaltzeitA1 = 0;
    short SchaltzeitA2 = 0;
    short Ausloesezeit1 = 0;
    short Ausloesezeit2 = 0;
    short Folgezeit = 0;
    short FolgeA1 = 0;
    short FolgePause = 0;
    short FolgeA2 = 0;
    // Z
    std::array<short, 4> DuoZeiten{}; // A1 up, A1 down, A2 up, A2 down
    short ReverseSperre = 0;          // 1 input 1, 2 input 2
    short SeilzugZeitlimit = 0;
    short Richtungswechselpause = 0;
    short TasterAusloesung = 0; // 0 or 128
    // S (Akkutyp, Zellenzahl, Warngrenze1/2 are in Akkudaten)
    short LedModus = 0; // 0..3 plus 0x40 / 0x80 for the power reductions
    short Leistungsreduzierung1 = 0;
    short Leistungsreduzierung2 = 0;
    // Remote page (record R); channel 3 has no control and stays neutral
    bool RemoteBetrieb = false;
    short RemoteWert1 = recordsUzi1::Neutralwert;
    short RemoteWert2 = recordsUzi1::Neutralwert;
    short RemoteWert3 = recordsUzi1::Neutralwert;
};

namespace recordsUzi1 {

constexpr int Kennlinienpunkte = 40;
extern const char* const Firmwarekennung; // "ZUL-FIRMEX58"

using Layout = rec::Layout<ParameterUzi1>;

// P, W, T, Z, S in download order; replies carry their data from byte 3 on.
const rec::Satztabelle<ParameterUzi1>& Saetze();
rec::Built baue(char letter, const ParameterUzi1& p);
bool parse(char letter, ParameterUzi1& p, const QByteArray& reply);

} // namespace recordsUzi1
