/*
 * Rounds halves to even, and parses and formats numbers with the current locale's decimal
 * separator. Parsing first checks the characters, then reads the text with the C locale.
 */
#include "platform/Numbers.h"

#include <QLocale>
#include <cfenv>
#include <cmath>

namespace plat {

double roundHalfEven(double v)
{
    const int old = std::fegetround();
    // nearbyint rounds ties to even only in FE_TONEAREST. The caller's mode is put back
    // afterwards.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(old);
    return r;
}

long long roundHalfEvenToInt(double v) { return static_cast<long long>(roundHalfEven(v)); }

QChar decimalSeparator()
{
    const QString d = QLocale().decimalPoint();
    // Only the first character of the locale's decimal point is used, with '.' when it is empty.
    return d.isEmpty() ? QChar('.') : d.at(0);
}

bool parseNumber(const QString& text, double& out)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QChar dec = decimalSeparator();
    // In a locale with ',', "3,5" becomes "3.5", and "." is accepted as well.
    if (dec != '.')
        t.replace(dec, '.');
    // Only sign, digits, one point and an exponent are accepted.
    int points = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == '.') {
            if (++points > 1)
                return false;
        } else if (!(c.isDigit() || ((c == '+' || c == '-') && (i == 0 || t[i - 1].toLower() == 'e'))
                     || c.toLower() == 'e')) {
            return false;
        }
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // Overflow to infinity and NaN are refused.
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

QString formatNumber(double v, int decimals)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    if (decimals >= 0)
        return l.toString(v, 'f', decimals);
    // 15 significant digits, so 0.1 shows as 0.1 rather than its full binary expansion.
    return l.toString(v, 'g', 15);
}

} // namespace plat
