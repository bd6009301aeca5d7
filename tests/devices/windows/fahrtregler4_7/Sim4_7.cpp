/*
 * Builds the simulated 4_7 controller on the model of the nine-byte family, seeded with fixed
 * records, a live status and a 40-point curve. The family builds the queries, so the simulator
 * recognises the bytes the window sends. Every setter of the device's own reply first clears any
 * fault or scripted reply of that query, then stores the new value.
 */
#include "devices/windows/fahrtregler4_7/Sim4_7.h"

QByteArray Sim4_7::abfrage(char letter)
{
    return Familie::Neun().abfrage(letter);
}

QByteArray Sim4_7::kurvenabfrage(int n)
{
    return Familie::kurvenabfrage(n);
}

QByteArray Sim4_7::standardDaten(char letter)
{
    // Only the six letters that familie() loads have a standard record; any other letter gets an
    // empty array.
    switch (letter) {
    case 'P': // cross-stick, left/right swapped, Futaba, failsafe both, 4 kHz + 10 ms
        return QByteArray::fromHex("ff018512030432013c");
    case 'W': // mode 13 with brake delay, soft start 20 %, power limit 50 %
        return QByteArray::fromHex("4d02033304197f050a");
    case 'T':
        return QByteArray::fromHex("080a0b0c0d0e0f1011");
    case 'Z':
        return QByteArray::fromHex("010203040310088028");
    case 'S': // LiPo 3 cells, 3.4 V / 3.2 V, LED mode 1 with both reductions
        return QByteArray::fromHex("0103aaa0c14f4b0102");
    case 'G':
        return QByteArray::fromHex("ac8000bf0228ffffff");
    default:
        return QByteArray();
    }
}

QByteArray Sim4_7::standardStatus()
{
    // Steering centred, full speed forwards, weapon half backwards, channel 4
    // at its lowest; 12.9 V; channel 3 values 17 and 200.
    return QByteArray::fromHex("5e0000" "80017f" "6f0280" "3c0000" "64" "11c8");
}

Familie Sim4_7::familie()
{
    Familie f = Familie::Neun("ZUL-FIRMEX60");
    // The upload test reads this date as firmware level 2, so LED modes 5 and 6 are enabled.
    f.datum = "20.10.2018";
    for (char c : {'P', 'W', 'T', 'Z', 'S', 'G'})
        f.saetze[c] = standardDaten(c);
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = (n * 6) & 0xFF;
    f.status = standardStatus();
    return f;
}

Sim4_7::Sim4_7() : m_modell(familie()) {}

void Sim4_7::zurueck(const QByteArray& anfrage, char letter)
{
    // Without removing the scripted reply, it would keep answering in place of the record set
    // next.
    m_modell.sim().entferneAntwort(anfrage);
    m_modell.keinFehler(letter);
}

void Sim4_7::setKennung(const QByteArray& t)
{
    zurueck(abfrage('V'), 'V');
    m_modell.setKennung(t);
}

void Sim4_7::setDatum(const QByteArray& t)
{
    zurueck(abfrage('D'), 'D');
    m_modell.setDatum(t);
}

void Sim4_7::setSatz(char letter, const QByteArray& daten)
{
    zurueck(abfrage(letter), letter);
    m_modell.setSatz(letter, daten);
}

void Sim4_7::setAntwort(char letter, const DeviceSim::Antwort& antwort)
{
    m_modell.setAntwort(letter, antwort);
}

void Sim4_7::stumm(char letter)
{
    m_modell.setFehler(letter, Geraetemodell::stille());
}

void Sim4_7::falscherBuchstabe(char letter, char anderer)
{
    m_modell.setFehler(letter, Geraetemodell::falscherBuchstabe(anderer));
}

void Sim4_7::setKurvenpunkt(int n, int wert)
{
    // The curve step follows the same order as zurueck(), but with the curve's own query and fault
    // table.
    m_modell.sim().entferneAntwort(kurvenabfrage(n));
    m_modell.keinKurvenFehler(n);
    m_modell.setKurvenpunkt(n, wert);
}

void Sim4_7::kurvenpunktVerloren(int n)
{
    m_modell.kurvenpunktVerloren(n);
}

void Sim4_7::setStatus(const QByteArray& daten)
{
    zurueck(abfrage('R'), 'R');
    m_modell.setStatus(daten);
}
