#pragma once
// The parameter variables of the speed controller 4_7 and the layouts of its
// records: P (drive motors), W (weapon channel), T and Z (weapon times),
// S (battery monitor), G (cross mixer), F (feature) and the one-point frames
// K (curve point), I and A (wheel tables).
#include "devices/common/Akkutabelle.h"
#include "devices/common/Geraetefenster.h"
#include "devices/common/Record.h"
#include "devices/common/Satztabelle.h"

#include <QString>
#include <array>

namespace records4_7 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.12854f;
} // namespace records4_7

// Every variable the records carry, plus what the upload reads besides them
// (Geraetezustand).
// Integer variables are 16-bit like the device's tool always kept them; the
// warning limits (in Akkudaten) are single precision.
struct Parameter4_7 : Akkudaten, Geraetezustand {
    Parameter4_7() { VoltProStufe = records4_7::VoltProStufe; }

    // P
    bool Auslieferzustand = true; // factory state requested / reported
    short Steuerungsart = 0;      // drive mode (low bits) plus 0x20 / 0x40 for channel 4
    short FunktionZusatzkanal = 0;
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool EmpfaengerFutaba = false;
    bool FailsafeBeide = false;
    short Motorfrequenz = 0; // index plus 0x10 for the 10 ms time unit
    short StotterPulse = 0;
    short StotterPulsdauer = 0;
    short Anfahrrampe = 0;
    short Monoblockmodus = 0;
    short Bremsrampe = 0;
    // W
    short Waffenmodus = 0; // mode index plus 0x20 / 0x40 / 0x80 flags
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
    // Z; DuoZeiten[1] .. [4] are used
    std::array<short, 5> DuoZeiten{};
    short ReverseSperre = 0;
    short SeilzugZeitlimit = 0;
    short Richtungswechselpause = 0;
    short TasterAusloesung = 0;
    short ServoVerfahrzeit = 0;
    // S (Akkutyp, Zellenzahl, Warngrenze1/2 are in Akkudaten)
    short LedModus = 0; // mode index plus 0x40 / 0x80 flags
    short Leistungsreduzierung1 = 0;
    short Leistungsreduzierung2 = 0;
    // G
    bool KreuzmischerAktiv = false;
    short KreuzInnenStand = 0;
    short KreuzAussenStand = 0;
    short KreuzInnenMax = 0;
    short KreuzAussenMax = 0;
    short KreuzKurve = 0;
    short KreuzIndex = 0;
};

namespace records4_7 {

constexpr unsigned char KreuzmischerMarke = 0xAC;
constexpr int Kennlinienpunkte = 40;
// Firmware identity the window supports and the date from which the firmware
// offers its second level.
extern const char* const Firmwarekennung; // "ZUL-FIRMEX60"
extern const char* const StufeZweiAb;     // "20181020"

using Layout = rec::Layout<Parameter4_7>;

const Layout& MotorTelegramm();         // P
const Layout& WaffenTelegramm();        // W
const Layout& WaffenzeitenTelegramm();  // T
const Layout& Waffenzeiten2Telegramm(); // Z
const Layout& SpannungsTelegramm();     // S
const Layout& KreuzmischerTelegramm();  // G
const Layout& FeatureTelegramm();       // F

// The records P, W, T, Z, S, G and F in download order, parsed at byte 2.
const rec::Satztabelle<Parameter4_7>& Saetze();
// The records P, W, T, Z, S, G and F in download order.
const std::vector<const Layout*>& Downloadfolge();
// The layout of a letter (P, W, T, Z, S, G, F), or nullptr.
const Layout* LayoutVon(char letter);

// Builds the record of a letter from the variables.
rec::Built baue(char letter, const Parameter4_7& p);
// Parses a whole reply (STX, letter, d1..d9, ETX) into the variables.
bool parse(char letter, Parameter4_7& p, const QByteArray& reply);

// STX "K" n value ETX.
rec::Built KennlinienTelegramm(int n, double wert);
// STX "I"/"A" index value ETX.
rec::Built TabellenTelegramm(char letter, int index, double wert);

// The 4_7 battery table: LiPo, LiFePO4, NiCd, Pb-Gel.
const Akkutabelle& Akkutabelle4_7();

} // namespace records4_7
