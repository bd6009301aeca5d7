#include "devices/windows/fahrtregler_beetle1/SimBeetle1.h"

QByteArray SimBeetle1::abfrage(char letter)
{
    return familie().abfrage(letter);
}

QByteArray SimBeetle1::standardDaten(char letter)
{
    switch (letter) {
    case 'P': // values, cross-stick + channel 7, left/right swapped, Futaba,
              // failsafe both, 4 kHz, 5 pulses of 6, servo +3, travel 2, monoblock 1
        return QByteArray::fromHex("ff2185020506610201");
    case 'W': // no weapon module
        return QByteArray::fromHex("00ffffffffffffffff");
    case 'O':
        return QByteArray::fromHex("118182838485868788");
    case 'S': // LiPo 4 cells, 3.4 / 3.2 V, monitoring with reduction at limit 1
        return QByteArray::fromHex("0104aaa0417c740102");
    case 'G': // own values: -50 %, 0 %, 75 %, curve 4, index 40
        return QByteArray::fromHex("ac7f00bf0428ffffff");
    default:
        return QByteArray();
    }
}

QByteArray SimBeetle1::standardStatus()
{
    // Receiver 1 at 128 with motor 1 full backwards, receiver 2 neutral,
    // receiver 3 at 60 with motor 3 half forwards, receivers 4..8 rising;
    // battery count 100 (11.0 V).
    return QByteArray::fromHex("8002ff" "5e0000" "3c0180" "600000" "620000" "640000" "660000" "680000" "64");
}

Familie SimBeetle1::familie()
{
    Familie f = Familie::Neun("ZUL-FIRMEX54");
    f.datum = "12.03.2019";
    f.fuellbyteFuer = {{'O', char(0x00)}};
    for (char c : {'P', 'W', 'O', 'S', 'G'})
        f.saetze[c] = standardDaten(c);
    for (int n = 1; n <= 40; ++n)
        f.kurve[size_t(n)] = (n * 6) & 0xFF;
    f.status = standardStatus();
    return f;
}

SimBeetle1::SimBeetle1() : m_modell(familie())
{
    m_modell.sim().setRueckruf([this](const QByteArray& frame) { return antwortAuf(frame); });
}

void SimBeetle1::ohneQuittungBei(char letter, int index)
{
    std::lock_guard<std::mutex> l(m_mutex);
    if (index < 0)
        m_ohneQuittung.erase(letter);
    else
        m_ohneQuittung[letter] = index;
}

std::optional<DeviceSim::Antwort> SimBeetle1::antwortAuf(const QByteArray& frame)
{
    // The model stores the record first, so the test sees what arrived.
    std::optional<DeviceSim::Antwort> a = m_modell.antwortAuf(frame);
    if (frame.size() == 5 && frame.at(1) != '?') {
        std::lock_guard<std::mutex> l(m_mutex);
        const auto it = m_ohneQuittung.find(frame.at(1));
        if (it != m_ohneQuittung.end() && quint8(frame.at(2)) == it->second)
            return DeviceSim::Antwort{}; // nothing at all
    }
    return a;
}
