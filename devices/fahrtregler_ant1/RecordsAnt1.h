#pragma once
// The parameter variables of the antweight speed controller Ant 1 and the
// layout of its one record, P (drive motors), with 7 data bytes. The device's
// reply carries no letter, so d1 is reply byte 2.
#include "devices/common/Geraetefenster.h"
#include "devices/common/Record.h"
#include "devices/common/Satztabelle.h"

#include <QByteArray>

struct ParameterAnt1 : Geraetezustand {
    ParameterAnt1() { FirmwareStufe = 0; } // 0 until the first date was read

    bool Auslieferzustand = true;
    short Motorfrequenz = 1;           // 0 = 1 kHz, 1 = 4 kHz (a received byte is kept as it is)
    short Steuerungsart = 0;           // mode 0..4, plus 0x80 for Check6 in modes 1..4
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool Stromerhoehung = false;       // current boost when starting
    short StromerhoehungDauer = 0;     // 1..255; 0 = no boost
};

namespace recordsAnt1 {

constexpr const char* Firmwarekennung = "ZUL-FIRMEX43";
constexpr const char* StufeZweiAb = "20130416";
constexpr int Datenbytes = 7;
constexpr int Datenversatz = 1;
constexpr int Antwortlaenge = Datenbytes + 2;

// The boost byte as received: 0 is no boost, any other value its duration.
void Stromerhoehung(bool& an, short& dauer, int byte);

const rec::Layout<ParameterAnt1>& MotorTelegramm();
const rec::Satztabelle<ParameterAnt1>& Saetze();
rec::Built baue(const ParameterAnt1& p);
// A whole reply (STX d1..d7 ETX); false when too short.
bool parse(ParameterAnt1& p, const QByteArray& antwort);

} // namespace recordsAnt1
