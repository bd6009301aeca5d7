#pragma once
// The variables of the power switch V1 and the layout of its one record, P,
// with 9 data bytes. The device's reply carries no letter: STX d1..d9 ETX,
// 11 bytes, d1 at reply byte 2; d9 is not read. Unlike the speed
// controllers' records, d1 is no values-or-factory marker but the motor
// frequency.
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Record.h"
#include "devices/exchange/Satztabelle.h"

#include <QByteArray>
#include <array>

struct ParameterPowerswitchV1 : Geraetezustand {
    // Per channel: index 0 channel 1, index 1 channel 2.
    std::array<short, 2> Startpunkt{};
    std::array<short, 2> Hochlaufverzoegerung{};
    std::array<short, 2> Ueberstromnachlauf{};
    short Motorfrequenz = 0; // 0 = 1 kHz, 1 = 4 kHz
    short Ausloesesperre = 0; // 0xFF: channel 1's trigger lock on
};

namespace recordsPowerswitchV1 {

constexpr const char* Firmwarekennung = "ZUL-FIRMEX45";
constexpr int Datenbytes = 9;
constexpr int Datenversatz = 1;
constexpr int Antwortlaenge = Datenbytes + 2; // STX d1..d9 ETX

const rec::Layout<ParameterPowerswitchV1>& PowerswitchTelegramm();
const rec::Satztabelle<ParameterPowerswitchV1>& Saetze();
rec::Built baue(const ParameterPowerswitchV1& p);
// A whole reply; false (nothing changed) when it is 10 characters or fewer.
bool parse(ParameterPowerswitchV1& p, const QByteArray& antwort);

} // namespace recordsPowerswitchV1
