#pragma once
// The parameter variables of the antweight controller 3 and the layouts of its
// records: P (drive motors), W (weapon channel), T and Z (weapon times),
// S (battery monitor), G (cross mixer), F (feature) and the one-point frames
// K (curve point), I and A (wheel tables). The three-channel controller is
// built on the same records: it takes P, W, T, S and G as they are and has
// its own Z and F (its variables are the last block of ParameterAnt3).
#include "devices/exchange/Akkutabelle.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Record.h"
#include "devices/designs/Saetze47.h"
#include "devices/exchange/Satztabelle.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace recordsAnt3 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.12854f;
} // namespace recordsAnt3

// Every variable the records carry: the design's (Variablen47) and the
// window's own in Z, S, G and F. Everything starts at 0 / false: the window's
// loading sets the values it owns (FahrtreglerAnt3::Form_Load).
struct ParameterAnt3 : Variablen47 {
    // Z; the two-input times and the reverse blocks have no control in this
    // window: they go back as the last upload read them.
    std::array<short, 4> DuoZeiten{};
    // S (Akkutyp, Zellenzahl, Warngrenze1/2 are in Akkudaten)
    short LedModus = 0; // mode 0..4 plus 0x40 / 0x80 flags
    short Leistungsreduzierung1 = 0;
    short Leistungsreduzierung2 = 0;
    // Whether the device holds own mixer values as far as this window knows:
    // its last G reply carried a marker other than 0, or the last G record
    // it acknowledged carried the marker 0xAC.
    bool GeraetMischerEigen = false;

    // Three-channel controller only: the servo mode's travel time (Z d9, in
    // 125 ms) and the downhill brake (F d1 percent x 2.55, F d2 intensity).
    short ServoVerfahrzeit = 0;
    short BergabBremseGeschw = 0;
    short BergabBremseIntensitaet = 0;
};

namespace recordsAnt3 {

using rec47::KreuzmischerMarke;
constexpr int Kennlinienpunkte = 40;
// The firmware identity the window supports. The device's date is only
// shown: this firmware has no levels.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX57"

using Layout = rec::Layout<ParameterAnt3>;

const Layout& MotorTelegramm();         // P
const Layout& WaffenTelegramm();        // W
const Layout& WaffenzeitenTelegramm();  // T
const Layout& Waffenzeiten2Telegramm(); // Z
const Layout& SpannungsTelegramm();     // S
const Layout& KreuzmischerTelegramm();  // G
const Layout& FeatureTelegramm();       // F

// The Z record's data bytes d1..d8 (two-input times, reverse block, rope
// pull, direction pause, button trigger); d9 is the controller's own.
std::vector<rec::Field<ParameterAnt3>> Waffenzeiten2Felder();

// The records P, W, T, Z, S, G and F in download order, parsed at byte 2.
const rec::Satztabelle<ParameterAnt3>& Saetze();
// The records P, W, T, Z, S, G and F in download order.
const std::vector<const Layout*>& Downloadfolge();
// The layout of a letter (P, W, T, Z, S, G, F), or nullptr.
const Layout* LayoutVon(char letter);

// Builds the record of a letter from the variables.
rec::Built baue(char letter, const ParameterAnt3& p);
// Parses a whole reply (STX, letter, d1..d9, ETX) into the variables; the
// letter names the layout, the reply's own letter is not looked at.
bool parse(char letter, ParameterAnt3& p, const QByteArray& reply);

// Whether a download writes a G record: always with own values; the default
// record (marker 0) only while the device holds own values as last known,
// so that "Default" really reverts it. Otherwise the device keeps what it has.
bool GSenden(const ParameterAnt3& p);
// After the device acknowledged a G record: what it now holds.
void GQuittiert(ParameterAnt3& p, const QByteArray& gesendet);

using rec47::KennlinienTelegramm;
using rec47::TabellenTelegramm;

// The window's battery table: LiPo, LiFePO4, NiCd, Pb-Gel.
const Akkutabelle& AkkutabelleAnt3();

} // namespace recordsAnt3
