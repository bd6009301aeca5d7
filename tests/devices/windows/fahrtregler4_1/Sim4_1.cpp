#include "devices/windows/fahrtregler4_1/Sim4_1.h"

QByteArray Sim4_1::abfrage(char letter)
{
    return Familie::Sieben().abfrage(letter);
}

QByteArray Sim4_1::kurvenabfrage(int n)
{
    return Familie::kurvenabfrage(n);
}

QByteArray Sim4_1::datumDerStufe(int stufe)
{
    static const char* const daten[] = {"01.01.2012", "23.04.2013", "06.06.2014", "15.02.2015", "09.08.2015"};
    return daten[qBound(1, stufe, 5) - 1];
}

void Sim4_1::setStufe(int stufe)
{
    m_modell.setDatum(datumDerStufe(stufe));
}

QByteArray Sim4_1::standardDaten(char letter)
{
    switch (letter) {
    case 'P': // values; linear at level 4 (8) with channel 3 steering; swapped left/right, Futaba,
              // failsafe both; 4 kHz; pulsed brake 5 x 3; brake delay 20
        return QByteArray::fromHex("ff488501050314");
    case 'W': // time-limited, brake delay and dual current; 30 x 100 ms; 2 x 4 pulses; soft start 500
        return QByteArray::fromHex("ff611e020401f4");
    case 'G': // own mixer: inner 50 %, inner max 0, outer max 75 %, curve 4, index 38
        return QByteArray::fromHex("ac8000bf0426ff");
    default:
        return QByteArray();
    }
}

QByteArray Sim4_1::standardStatus(int stufe)
{
    // Receivers: full forward, full back; motor right full backwards, left half forwards.
    QByteArray s = QByteArray::fromHex("803c02ff0180");
    if (stufe >= 4)
        s.append(char(0x5E)); // receiver 3 neutral
    return s;
}

Familie Sim4_1::familie()
{
    Familie f = Familie::Sieben("ZUL-FIRMEX48");
    f.datum = datumDerStufe(5);
    for (char c : {'P', 'W', 'G'})
        f.saetze[c] = standardDaten(c);
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = (n * 6) & 0xFF;
    f.status = standardStatus(5);
    return f;
}

Sim4_1::Sim4_1() : m_modell(familie()) {}

void Sim4_1::zurueck(char letter)
{
    m_modell.sim().entferneAntwort(abfrage(letter));
    m_modell.keinFehler(letter);
}
