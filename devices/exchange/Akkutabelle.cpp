/*
 * Looks up battery rows by type text or type number, turns raw counts into volts and limits into
 * pack thresholds, and formats single-precision volts as short decimal text. Both lookups scan the
 * rows in order, so the first matching row wins.
 */
#include "devices/exchange/Akkutabelle.h"

#include "platform/Numbers.h"

#include <cmath>

const Akkuzeile* Akkutabelle::finde(const QString& text) const
{
    for (const Akkuzeile& z : m_zeilen)
        if (z.name == text)
            return &z;
    return nullptr;
}

QString Akkutabelle::name(int akkutyp) const
{
    for (const Akkuzeile& z : m_zeilen)
        if (z.Akkutyp == akkutyp)
            return z.name;
    return QString();
}

double Packschwelle(short zellenzahl, float warngrenze, float voltProStufe)
{
    return double(float(zellenzahl)) * double(warngrenze) / double(voltProStufe);
}

float Akkuspannung(short akkurohwert, float voltProStufe)
{
    return float(akkurohwert) * voltProStufe;
}

QString ZahlText(float v)
{
    // The fewest significant digits that read back as the same single.
    for (int p = 1; p <= 9; ++p) {
        const QString s = QString::number(double(v), 'g', p);
        // For 3.4f, p=1 gives "3", which reads back as a different single; p=2 gives "3.4", which
        // reads back equal and is returned.
        if (s.toFloat() == v)
            return plat::formatNumber(s.toDouble());
    }
    return plat::formatNumber(double(v));
}

const Akkutabelle& StandardAkkutabelle()
{
    // Built once on the first call and shared afterwards; each brace lists the Akkuzeile fields in
    // declaration order.
    static const Akkutabelle t({
        {QStringLiteral("LiPo"), 1, 3, 6, 3.7f, 3.4f, 3.2f},
        {QStringLiteral("LiFePO4"), 2, 3, 6, 3.3f, 3.1f, 3.0f},
        {QStringLiteral("NiCd"), 3, 10, 20, 1.2f, 1.0f, 0.9f},
        {QStringLiteral("Pb-Gel"), 4, 6, 12, 2.0f, 1.9f, 1.8f},
    });
    return t;
}
