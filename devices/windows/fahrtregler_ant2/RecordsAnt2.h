#pragma once
// The parameter variables of the antweight speed controller Ant 2 and the
// layouts of its records with 7 data bytes: P (drive motors, receiver and
// weapon channel) and G (cross mixer); the wheel tables go out as one-point
// records I and A. The device's replies carry no letter, so d1 is reply
// byte 2.
#include "devices/designs/first_generation/AntweightBasis.h"
#include "devices/exchange/Record.h"
#include "devices/exchange/Satztabelle.h"

#include <QByteArray>

struct ParameterAnt2 : AntweightParameter {
    bool EmpfaengerFutaba = false;     // receiver channel order like Futaba
    bool EndlagenVertauscht = false;   // weapon channel's limit switches swapped
    bool KreuzmischerAktiv = false;    // own cross-mixer values in force
    short KreuzInnenStand = 0;
    short KreuzAussenStand = 0;        // follows KreuzInnenStand; never sent
    short KreuzInnenMax = 0;
    short KreuzAussenMax = 0;
    short KreuzKurve = 0;
    short KreuzIndex = 0;
};

namespace recordsAnt2 {

constexpr const char* Firmwarekennung = "ZUL-FIRMEX50";
constexpr const char* StufeZweiAb = "20130423";
constexpr const char* StufeDreiAb = "20140607";
constexpr int Datenversatz = 1;
constexpr int Antwortlaenge = 9;
constexpr unsigned char KreuzmischerMarke = 0xAC;
// The receiver flag of P d3 goes out from this firmware level on.
constexpr short StufeEmpfaenger = 3;

const rec::Layout<ParameterAnt2>& MotorTelegramm();
const rec::Layout<ParameterAnt2>& KreuzmischerTelegramm();
const rec::Satztabelle<ParameterAnt2>& Saetze();
rec::Built baue(char letter, const ParameterAnt2& p);
// A whole reply (STX d1..d7 ETX) of record letter; false when too short.
bool parse(char letter, ParameterAnt2& p, const QByteArray& antwort);
// One entry of a wheel table: STX letter index value ETX.
rec::Built TabellenTelegramm(char letter, int index, int wert);

} // namespace recordsAnt2
