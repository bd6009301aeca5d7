/*
 * Converts between percent, volt and raw byte values of device records and builds point frames. A
 * value becomes a byte by round-half-even and must land in 0 to 255. Otherwise the field is
 * reported as a FieldError, which Meldungstext turns into a message, and no frame is built.
 */
#include "devices/exchange/Record.h"

#include "platform/Numbers.h"

#include <cmath>

namespace rec {

double ProzentZuWert(double prozent, Prozentregel regel)
{
    const double p = prozent * 2.55;
    const double r = plat::roundHalfEven(p);
    // 50 % gives p = 127.5. Doppelt rounds it half to even, to 128. Otherwise the double 2.55 lies
    // just below 2.55, so the rest is negative and 127 is returned.
    if (regel == Prozentregel::Doppelt || !std::isfinite(p) || std::fabs(p - r) != 0.5)
        return r;
    // A half in double precision: the part the product lost decides the side;
    // fma gives it exactly.
    const double rest = std::fma(prozent, 2.55, -p);
    if (rest > 0)
        return std::floor(p) + 1;
    if (rest < 0)
        return std::floor(p);
    return r;
}

double WertZuProzent(double wert)
{
    return wert / 2.55;
}

double VoltZuWert(float volt)
{
    return double(volt) * 50.0;
}

float WertZuVolt(int wert)
{
    return float(wert) / 50.0f;
}

std::optional<unsigned char> toByte(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = plat::roundHalfEven(v);
    if (r < 0.0 || r > 255.0)
        return std::nullopt;
    // -0.4 rounds to -0.0, which passes the r < 0 test and becomes byte 0. 255.5 rounds to 256 and
    // is refused.
    return static_cast<unsigned char>(int(r));
}

QByteArray frame(char letter, const QByteArray& data)
{
    QByteArray f;
    f.reserve(data.size() + 3);
    f.append(STX);
    f.append(letter);
    f.append(data);
    f.append(ETX);
    return f;
}

QString Meldungstext(const FieldError& e)
{
    const QString wert = std::isfinite(e.value) ? plat::formatNumber(e.value)
                                                : QStringLiteral("(keine Zahl)");
    return QStringLiteral("Der Wert %1 von \"%2\" (Datensatz \"%3\", Datenbyte %4) liegt "
                          "außerhalb von 0 bis 255 und kann nicht übertragen werden. "
                          "Es wurden keine Daten gesendet.")
        .arg(wert, e.field, QString(QChar::fromLatin1(e.letter)))
        .arg(e.dataByte);
}

Built Punkttelegramm(char letter, int index, double value)
{
    Built b;
    const std::optional<unsigned char> i = toByte(index);
    // The index is data byte 1 and the value data byte 2. Only the first field that fails is
    // reported.
    if (!i) {
        b.error = FieldError{letter, 1, QStringLiteral("Index"), double(index)};
        return b;
    }
    const std::optional<unsigned char> v = toByte(value);
    if (!v) {
        b.error = FieldError{letter, 2, QStringLiteral("Wert(%1)").arg(index), value};
        return b;
    }
    QByteArray data;
    data.append(char(*i));
    data.append(char(*v));
    b.frame = frame(letter, data);
    return b;
}

} // namespace rec
