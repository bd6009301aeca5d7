#pragma once
// The parameter variables of the antweight controller 3 and the layouts of its
// records: P (drive motors), W (weapon channel), T and Z (weapon times),
// S (battery monitor), G (cross mixer), F (feature) and the one-point frames
// K (curve point), I and A (wheel tables). The three-channel controller is
// built on the same records: it takes P, W, T, S and G as they are and has
// its own Z and F (its variables are the last block of ParameterAnt3).
#include "devices/common/Akkutabelle.h"
#include "devices/common/Geraetefenster.h"
#include "devices/common/Record.h"
#include "devices/common/Satztabelle.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace recordsAnt3 {
// Volts per raw count of the device's battery measurement.
constexpr float VoltProStufe = 0.12854f;
} // namespace recordsAnt3

// Every variable the records carry, plus what the upload reads besides them
// (Geraetezustand). Integers are 16-bit, the warning limits (in Akkudaten)
// single precision. Everything starts at 0 / false: the window's loading sets
// the values it owns (FahrtreglerAnt3::Form_Load).
struct ParameterAnt3 : Akkudaten, Geraetezustand {
    // P
    bool Auslieferzustand = false; // factory state requested / reported
    short Steuerungsart = 0;       // drive mode (bits 0..3) plus 0x20 / 0x40 for channel 4
    short FunktionZusatzkanal = 0; // 0 none, 1 directions swapped, 2 steering input reversing
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool EmpfaengerFutaba = false;
    bool FailsafeBeide = false;
    short Motorfrequenz = 0; // PWM index plus 0x10 for the 10 ms time unit
    short StotterPulse = 0;
    short StotterPulsdauer = 0;
    short Anfahrrampe = 0;
    short Monoblockmodus = 0; // no control changes it: back as it came
    short Bremsrampe = 0;
    // W
    short Waffenmodus = 0; // mode 0..16 plus 0x20 / 0x40 / 0x80 flags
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
    // Z; the two-input times and the reverse blocks have no control in this
    // window: they go back as the last upload read them.
    std::array<short, 4> DuoZeiten{};
    short ReverseSperre = 0;
    short SeilzugZeitlimit = 0;
    short Richtungswechselpause = 0;
    short TasterAusloesung = 0;
    // S (Akkutyp, Zellenzahl, Warngrenze1/2 are in Akkudaten)
    short LedModus = 0; // mode 0..4 plus 0x40 / 0x80 flags
    short Leistungsreduzierung1 = 0;
    short Leistungsreduzierung2 = 0;
    // G
    bool KreuzmischerAktiv = false; // own mixer values are to be sent
    short KreuzInnenStand = 0;
    short KreuzAussenStand = 0;
    short KreuzInnenMax = 0;
    short KreuzAussenMax = 0;
    short KreuzKurve = 0;
    short KreuzIndex = 0;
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

constexpr unsigned char KreuzmischerMarke = 0xAC;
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

// STX "K" n value ETX.
rec::Built KennlinienTelegramm(int n, double wert);
// STX "I"/"A" index value ETX.
rec::Built TabellenTelegramm(char letter, int index, double wert);

// The window's battery table: LiPo, LiFePO4, NiCd, Pb-Gel.
const Akkutabelle& AkkutabelleAnt3();

} // namespace recordsAnt3
