#pragma once
// Reading the live-status reply "R" of the speed controllers: per receiver
// input its value (94 the stick's neutral, 34 steps full travel), the motor
// output's direction (2 backwards) and magnitude.
#include <QByteArray>

namespace statuswerte {

constexpr int EmpfaengerNeutral = 94;
constexpr int EmpfaengerHub = 34;
constexpr int Rueckwaerts = 2;

// The byte at position nr of a reply, counted from 1 at the STX.
inline int byteAn(const QByteArray& antwort, int nr)
{
    return static_cast<unsigned char>(antwort.at(nr - 1));
}

// A receiver input as percent of full travel, in single precision.
inline float empfaengerProzent(int wert)
{
    return float(wert - EmpfaengerNeutral) / float(EmpfaengerHub) * 100.0f;
}

} // namespace statuswerte
