#pragma once
// The parameter variables of the speed controller 4_5 (also the Maxi1.1 and
// Mega1.1 models) and the layouts of its records: P (drive motors),
// S (battery monitor), G (cross mixer), and the one-point frames K (curve
// point), I and A (wheel tables).
//
// The device answers "?P", "?S" and "?G" without a letter: STX, d1..d9, one
// byte nobody reads, ETX (12 bytes); the data start right after the STX.
#include "devices/common/Akkutabelle.h"
#include "devices/common/Geraetefenster.h"
#include "devices/common/Record.h"
#include "devices/common/Satztabelle.h"

#include <QByteArray>
#include <array>
#include <vector>

namespace records4_5 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.12854f;
} // namespace records4_5

// Every variable the records carry, plus what the upload reads besides them
// (Geraetezustand) and the battery variables (Akkudaten). Integers are 16-bit
// as the device's tool always kept them.
struct Parameter4_5 : Akkudaten, Geraetezustand {
    Parameter4_5()
    {
        VoltProStufe = records4_5::VoltProStufe;
        FirmwareStufe = 0; // no upload yet
    }

    // P
    bool Auslieferzustand = true;   // factory state requested / reported
    short Steuerungsart = 0;        // drive mode (8 = linear) + 0x20/0x40 channel 3 + 0x80 outer wheel
    short FunktionZusatzkanal = 0;  // 0 none, 1 swap directions, 2 steering when reversing
    bool AussenradBeschleunigen = false;
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool EmpfaengerFutaba = false;
    bool FailsafeBeide = false;
    bool DrehenAufDerStelle = false; // sent from firmware level 4 on
    short Motorfrequenz = 1;         // 0 = 0.25 kHz, 1 = 1 kHz, 2 = 4 kHz
    short StotterPulse = 0;
    short StotterPulsdauer = 3;
    short Anfahrrampe = 0;
    short Monoblockmodus = 0;
    short Bremsrampe = 0;
    // S (type, cells and limits are in Akkudaten)
    short LedModus = 0; // LED mode 0..4 + 0x10/0x20 brake state + 0x40/0x80 power reduction
    short Leistungsreduzierung1 = 0;
    short Leistungsreduzierung2 = 0;
    // G: percentages as percent x 2.55; the outer wheel's standstill value
    // follows the inner one and is not sent.
    bool KreuzmischerAktiv = false;
    short KreuzInnenStand = 128, KreuzAussenStand = 128;
    short KreuzInnenMax = 0, KreuzAussenMax = 191;
    short KreuzKurve = 0; // steering index 1..9 from which steering acts
    short KreuzIndex = 0; // last table index with a positive outer value
    // What the device holds as far as the window knows: own mixer values
    // (a G reply with d1 other than 0, or an acknowledged G with own values).
    bool GeraetMischerEigen = false;
};

namespace records4_5 {

constexpr unsigned char KreuzmischerMarke = 0xAC;
constexpr int Kennlinienpunkte = 40;
// Data of a "?P", "?S", "?G" reply start at this index (after the STX).
constexpr int Datenbeginn = 1;
// A "?P"/"?S"/"?G" reply counts only when longer than this.
constexpr int KuerzesteAntwort = 11;

// The firmware identity the window supports.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX52"
// The dates ("JJJJMMTT") from which the firmware offers levels 2, 3 and 4.
extern const std::array<const char*, 3> Stufengrenzen;
// The level from which the device turns on the spot with the outer wheel only.
constexpr short StufeDrehenAufDerStelle = 4;
// The level from which the monoblock panel and the ramps exist.
constexpr short StufeMonoblock = 3;

using Layout = rec::Layout<Parameter4_5>;

const Layout& MotorTelegramm();        // P
const Layout& SpannungsTelegramm();    // S
const Layout& KreuzmischerTelegramm(); // G

// P, S and G in download order; replies carry their data from byte 1 on.
const rec::Satztabelle<Parameter4_5>& Saetze();

// The one-point frames K (curve point n), I and A (wheel table entry) are
// rec::Punkttelegramm.

// The battery types of this window: LiPo, LiFePO4, NiCd, Pb-Gel.
const Akkutabelle& Akkutabelle4_5();

} // namespace records4_5
