/*
 * Turns box texts into clamped whole numbers and computes the inner and outer wheel tables.
 * Berechne compares a straight reference line for each wheel with the curve point by point; each
 * difference over 31 is scaled by 16, taken as a magnitude and clamped to 0..255 by Eintrag.
 */
#include "devices/pages/Kreuzmischer.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace kreuzmischer {

int Begrenzt(const QString& text, int min, int max)
{
    double x = 0;
    // Text that is no number counts as 0; with min 10, for example, the result is 10.
    if (!plat::parseNumber(text, x))
        x = 0;
    const double r = plat::roundHalfEven(x);
    if (r > max)
        return max;
    if (r < min)
        return min;
    return int(r);
}

int InnenStandProzent(const QString& text)
{
    double x = 0;
    if (!plat::parseNumber(text, x))
        x = 0;
    // Magnitude first: "-50" gives 50, and "-5" gives 10.
    const double r = plat::roundHalfEven(std::fabs(x));
    if (r > 100)
        return 100;
    if (r < 10)
        return 10;
    return int(r);
}

QString Text(int v)
{
    return plat::formatNumber(double(v));
}

namespace {

short Eintrag(float e)
{
    // Example: e = -2.3 gives 36.8, rounded to 37.
    const double v = plat::roundHalfEven(std::fabs(double(e) * 16.0));
    return short(std::clamp(v, 0.0, 255.0));
}

} // namespace

bool Berechne(int innenStand, int innenMax, int aussenStand, int aussenMax, const short* kurve,
              int n, Tabellen& t, const bool* vorhanden)
{
    if (n < 3)
        return false;
    // At most 45 points, the last table entry.
    n = std::min(n, Tabellengroesse - 1);
    if (vorhanden)
        for (int i = 1; i <= n; ++i)
            if (!vorhanden[i])
                return false;

    // Inner wheel: reference line from -a at index 0 to +c at index 31.
    const int a = innenStand;
    const int c = innenMax;
    // Slope of the line from -a to +c over 31 steps; example: a = 128, c = 0 gives about 4.13 per
    // index.
    const float si = float(std::fabs(double(-a - c) / 31.0));
    float e = 0;
    for (int i = 0; i <= n; ++i) {
        // Beyond index 31, e keeps the value from index 31, so the later entries repeat it.
        if (i <= 31) {
            const float t0 = float(i) * si - float(a);
            e = (t0 - float(kurve[i])) / 31.0f;
        }
        t.Innen[size_t(i)] = Eintrag(e);
    }

    // Outer wheel: from b at index 0 to d at index 30, one step beyond at 31.
    t.KreuzIndex = 0;
    const int b = aussenStand;
    const int d = aussenMax;
    // The slope may be negative when d is below b.
    const float so = float(double(d - b) / 30.0);
    e = 0;
    for (int i = 0; i <= n; ++i) {
        if (i <= 31) {
            const float t0 = float(i) * so + float(b);
            e = (t0 - float(kurve[i])) / 31.0f;
        }
        t.Aussen[size_t(i)] = Eintrag(e);
        // Ends as the last index up to n whose outer difference is positive, or 0 when there is
        // none; from index 32 on, e repeats index 31.
        if (e > 0)
            t.KreuzIndex = short(i);
    }
    return true;
}

} // namespace kreuzmischer
