#pragma once
// The parameter variables of the speed controller 4_7 and the layouts of its
// records: P (drive motors), W (weapon channel), T and Z (weapon times),
// S (battery monitor), G (cross mixer), F (feature) and the one-point frames
// K (curve point), I and A (wheel tables).
#include "devices/designs/Saetze47.h"

#include <array>
#include <vector>

namespace records4_7 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.12854f;
} // namespace records4_7

// Every variable the records carry: the design's (Variablen47) and the
// window's own in Z and S.
struct Parameter4_7 : Variablen47 {
    Parameter4_7()
    {
        VoltProStufe = records4_7::VoltProStufe;
        Auslieferzustand = true;
    }

    // Z; DuoZeiten[1] .. [4] are used
    std::array<short, 5> DuoZeiten{};
    short ServoVerfahrzeit = 0;
    // S (Akkutyp, Zellenzahl, Warngrenze1/2 are in Akkudaten)
    short LedModus = 0; // mode index plus 0x40 / 0x80 flags
    short Leistungsreduzierung1 = 0;
    short Leistungsreduzierung2 = 0;
};

namespace records4_7 {

using rec47::KreuzmischerMarke;
constexpr int Kennlinienpunkte = 40;
// Firmware identity the window supports and the date from which the firmware
// offers its second level.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX60"
extern const char* const StufeZweiAb;     // "20181020"

using Layout = rec::Layout<Parameter4_7>;

// The records P, W, T, Z, S, G and F (devices/designs/Saetze47.h, with the
// window's own Z) in download order, parsed at byte 2.
const rec::Satztabelle<Parameter4_7>& Saetze();
const std::vector<const Layout*>& Downloadfolge();
// Builds the record of a letter from the variables / parses a whole reply
// (STX, letter, d1..d9, ETX) into them.
rec::Built baue(char letter, const Parameter4_7& p);
bool parse(char letter, Parameter4_7& p, const QByteArray& reply);

using rec47::KennlinienTelegramm;
using rec47::TabellenTelegramm;

// The 4_7 battery table: LiPo, LiFePO4, NiCd, Pb-Gel.
const Akkutabelle& Akkutabelle4_7();

} // namespace records4_7
