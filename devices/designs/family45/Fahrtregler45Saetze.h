#pragma once
// The parameter variables of the speed controllers 4_5 and 4_6 and the
// layouts of their records: P (drive motors), S (battery monitor), G (cross
// mixer); K (curve point), I and A (wheel tables) are rec::Punkttelegramm.
//
// Both devices answer "?P", "?S" and "?G" without a letter: STX, d1..d9, one
// byte nobody reads, ETX (12 bytes); the data start right after the STX.
// S and G are the same on both; P differs in the flags of d3 and in what
// d7 and d9 carry, which each window's record table names.
#include "devices/exchange/Akkutabelle.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Record.h"
#include "devices/exchange/Satztabelle.h"

#include <vector>

// Every variable the records carry, plus what the upload reads besides them
// (Geraetezustand) and the battery variables (Akkudaten). Integers are 16-bit
// as the device's tool always kept them.
struct Parameter45 : Akkudaten, Geraetezustand {
    Parameter45(float voltProStufe, short firmwareStufe)
    {
        VoltProStufe = voltProStufe;
        FirmwareStufe = firmwareStufe;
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
    bool DrehenAufDerStelle = false; // 4_5: sent from firmware level 4 on
    short Motorfrequenz = 1;         // 0 = 0.25 kHz, 1 = 1 kHz, 2 = 4 kHz
    short StotterPulse = 0;
    short StotterPulsdauer = 3;
    short Anfahrrampe = 0;           // 4_5: d7
    short Monoblockmodus = 0;
    short Bremsrampe = 0;            // 4_5: d9
    short DurchreichByte = 0;        // 4_6: d7 as the device sent it, returned unchanged
    // S (type, cells and limits are in Akkudaten)
    short LedModus = 0; // LED mode + 0x10/0x20 brake state (4_5) + 0x40/0x80 power reduction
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

namespace saetze45 {

using P = Parameter45;
using Layout = rec::Layout<P>;
using Field = rec::Field<P>;

constexpr unsigned char KreuzmischerMarke = 0xAC;
constexpr int Kennlinienpunkte = 40;
// Data of a "?P", "?S", "?G" reply start at this index (after the STX).
constexpr int Datenbeginn = 1;
// A "?P"/"?S"/"?G" reply counts only when longer than this.
constexpr int KuerzesteAntwort = 11;

// One bit of the switch byte d3 and the variable it stands for; gesendet,
// when given, decides whether a set flag goes out. A received byte sets
// every flag of the list.
struct Flagge {
    int bit;
    bool P::*wert;
    bool (*gesendet)(const P&) = nullptr;
};

// A byte whose value above grenze stands for "not set" and reads as 0.
Field gekappt(const char* name, short P::*m, int grenze);

// P: d1 the factory marker (the factory form is nine 0x00), d2 the drive
// mode with its flags, d3 the switch flags, d4..d6 frequency and pulsed
// brake, then d7, d8 and d9 as the device names them.
Layout motorTelegramm(std::vector<Flagge> schalter, Field d7, Field d8, Field d9);

const Layout& SpannungsTelegramm();    // S
const Layout& KreuzmischerTelegramm(); // G

} // namespace saetze45
