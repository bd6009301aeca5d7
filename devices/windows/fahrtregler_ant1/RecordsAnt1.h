#pragma once
// The parameter variables of the antweight speed controller Ant 1 and the
// layout of its one record, P (drive motors), with 7 data bytes. The device's
// reply carries no letter, so d1 is reply byte 2.
#include "devices/designs/first_generation/AntweightBasis.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Record.h"
#include "devices/exchange/Satztabelle.h"

#include <QByteArray>

// The Ant 1 has exactly the shared antweight motor variables.
using ParameterAnt1 = AntweightParameter;

namespace recordsAnt1 {

constexpr const char* Firmwarekennung = "ZUL-FIRMEX43";
constexpr const char* StufeZweiAb = "20130416";
constexpr int Datenbytes = 7;
constexpr int Datenversatz = 1;
constexpr int Antwortlaenge = Datenbytes + 2;

const rec::Layout<ParameterAnt1>& MotorTelegramm();
const rec::Satztabelle<ParameterAnt1>& Saetze();
rec::Built baue(const ParameterAnt1& p);
// A whole reply (STX d1..d7 ETX); false when too short.
bool parse(ParameterAnt1& p, const QByteArray& antwort);

} // namespace recordsAnt1
