#include "devices/windows/fahrtregler4_5/Sim4_5.h"

#include <algorithm>
#include <cmath>

QByteArray Sim4_5::abfrage(char letter)
{
    return Familie::NeunOhneBuchstabe().abfrage(letter);
}

QByteArray Sim4_5::antwort(const QByteArray& daten)
{
    return Familie::NeunOhneBuchstabe().satzantwort('P', daten);
}

QByteArray Sim4_5::datumDerStufe(int stufe)
{
    static const char* const daten[] = {"07.04.2015", "08.04.2015", "02.12.2015", "01.05.2018"};
    return daten[std::clamp(stufe, 1, 4) - 1];
}

QByteArray Sim4_5::standardDaten(char letter)
{
    switch (letter) {
    case 'P': // linear, channel 3 swaps, left/right swapped, Futaba, 1 kHz, 3 ms pulses, ramps 10 / 20
        return QByteArray::fromHex("ff2805010003" "0a0014");
    case 'S': // LiPo 3 cells, 3.4 / 3.2 V, LED mode 1 with reduction at limit 1, 50 % / 25 %
        return QByteArray::fromHex("0103aaa0414f4b0102");
    case 'G': // own mixer: 50 % at standstill, 0 % / 75 % at full speed, index 1, last positive 29
        return QByteArray::fromHex("ac7f00bf011dffffff");
    default:
        return QByteArray();
    }
}

int Sim4_5::standardPunkt(int n)
{
    return int(std::nearbyint(255.0 * n / 40.0));
}

QByteArray Sim4_5::standardStatus()
{
    // Receivers neutral, left motor full forwards, right motor half backwards, 12.9 V.
    return QByteArray::fromHex("5e5e01ff02805e64");
}

Familie Sim4_5::familie()
{
    Familie f = Familie::NeunOhneBuchstabe("ZUL-FIRMEX52");
    f.datum = datumDerStufe(4);
    for (char c : {'P', 'S', 'G'})
        f.saetze[c] = standardDaten(c);
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = standardPunkt(n);
    f.status = standardStatus();
    return f;
}

Sim4_5::Sim4_5() : Sim4_5(familie()) {}

Sim4_5::Sim4_5(Familie f) : m_modell(std::move(f))
{
    // The model answers first (and keeps what was written); a point record
    // from the silent index on then gets no acknowledgement.
    m_modell.sim().setRueckruf([this](const QByteArray& frame) -> std::optional<DeviceSim::Antwort> {
        if (std::optional<DeviceSim::Antwort> a = m_modell.antwortAuf(frame))
            return a;
        if (frame.size() == 5 && frame.at(1) != '?') {
            std::lock_guard<std::mutex> l(m_mutex);
            const auto it = m_stummAb.find(frame.at(1));
            if (it != m_stummAb.end() && quint8(frame.at(2)) >= it->second)
                return DeviceSim::Antwort(); // nothing at all
        }
        return std::nullopt;
    });
}

void Sim4_5::keineQuittungAb(char letter, int ab)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_stummAb[letter] = ab;
}

QList<QByteArray> Sim4_5::gesendet()
{
    QList<QByteArray> l;
    for (const DeviceSim::Frame& f : m_modell.sim().frames())
        l << f.bytes;
    return l;
}
