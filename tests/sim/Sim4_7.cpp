#include "sim/Sim4_7.h"

namespace {
QByteArray rahmen(char letter, const QByteArray& daten)
{
    QByteArray f;
    f.append('\x02').append(letter).append(daten).append('\x03');
    return f;
}
QByteArray text(const QByteArray& t)
{
    return QByteArray(1, '\x02') + t + QByteArray(1, '\x03');
}
} // namespace

QByteArray Sim4_7::abfrage(char letter)
{
    // Every record query carries the 0xFF filler: STX ? letter 0xFF ETX, 5 bytes.
    return QByteArray::fromRawData("\x02?", 2) + QByteArray(1, letter) + QByteArray("\xFF\x03", 2);
}

QByteArray Sim4_7::kurvenabfrage(int n)
{
    // A curve point query has no filler: STX ? K n ETX, with n held in one byte.
    QByteArray f("\x02?K", 3);
    f.append(char(n)).append('\x03');
    return f;
}

QByteArray Sim4_7::standardDaten(char letter)
{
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

Sim4_7::Sim4_7()
{
    setKennung("ZUL-FIRMEX60");
    setDatum("20.10.2018");
    for (char c : {'P', 'W', 'T', 'Z', 'S', 'G'})
        setSatz(c, standardDaten(c));
    for (int n = 1; n <= 40; ++n)
        setKurvenpunkt(n, (n * 6) & 0xFF);
    for (char c : {'P', 'W', 'T', 'Z', 'S', 'G', 'F', 'K', 'I', 'A'})
        m_sim.setQuittung(c, DeviceSim::Quittung::Ack);
    setStatus(standardStatus());
    m_sim.setQuittung('R', DeviceSim::Quittung::Ack);
    // Point records are STX letter index value ETX, 5 bytes, unlike the full records.
    m_sim.setSatzlaenge('K', 5);
    m_sim.setSatzlaenge('I', 5);
    m_sim.setSatzlaenge('A', 5);
}

void Sim4_7::setKennung(const QByteArray& t)
{
    m_sim.setAntwort(abfrage('V'), text(t));
}

void Sim4_7::setDatum(const QByteArray& t)
{
    m_sim.setAntwort(abfrage('D'), text(t));
}

void Sim4_7::setSatz(char letter, const QByteArray& daten)
{
    // m_daten is updated as well as the table, so falscherBuchstabe can reuse the data.
    m_daten[letter] = daten;
    m_sim.setAntwort(abfrage(letter), rahmen(letter, daten));
}

void Sim4_7::setAntwort(char letter, const DeviceSim::Antwort& antwort)
{
    // Only the table entry changes; m_daten keeps the last setSatz data.
    m_sim.setAntwort(abfrage(letter), antwort);
}

void Sim4_7::stumm(char letter)
{
    m_sim.entferneAntwort(abfrage(letter));
}

void Sim4_7::falscherBuchstabe(char letter, char anderer)
{
    // The stored data is sent under another letter; for a letter never set, the reply is only STX
    // anderer ETX.
    m_sim.setAntwort(abfrage(letter), rahmen(anderer, daten(letter)));
}

void Sim4_7::setKurvenpunkt(int n, int wert)
{
    m_kurve[size_t(n)] = wert;
    QByteArray a("\x02K", 2);
    a.append(char(wert)).append('\x03');
    // The reply is STX K value ETX; char(wert) keeps only the low byte of the value.
    m_sim.setAntwort(kurvenabfrage(n), a);
}

void Sim4_7::kurvenpunktVerloren(int n)
{
    // Only the table entry goes; m_kurve still holds the point's value.
    m_sim.entferneAntwort(kurvenabfrage(n));
}

QByteArray Sim4_7::daten(char letter) const
{
    const auto it = m_daten.find(letter);
    return it == m_daten.end() ? QByteArray() : it->second;
}

QByteArray Sim4_7::standardStatus()
{
    // Steering centred, full speed forwards, weapon half backwards, channel 4
    // at its lowest; 12.9 V; channel 3 values 17 and 200.
    return QByteArray::fromHex("5e0000" "80017f" "6f0280" "3c0000" "64" "11c8");
}

void Sim4_7::setStatus(const QByteArray& daten)
{
    // The status reply is framed like a record, with R as its letter.
    m_sim.setAntwort(abfrage('R'), rahmen('R', daten));
}
