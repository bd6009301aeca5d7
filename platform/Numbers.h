#pragma once
// The number service of every window: display with the locale's decimal
// separator; parse accepting the locale's separator and also "." (never read
// as a thousands separator); whole numbers rounded halves to even.
#include <QString>

namespace plat {

// Halves to even (2.5 -> 2, 3.5 -> 4), as the devices' tools always did.
double roundHalfEven(double v);
long long roundHalfEvenToInt(double v);

// Parses a decimal number typed by the user. Blanks around it are ignored;
// the locale's decimal separator and "." are accepted; no grouping. Returns
// false for anything else (empty text included).
bool parseNumber(const QString& text, double& out);

// Formats with the locale's decimal separator; decimals < 0: as short as
// possible (up to 15 significant digits), no grouping.
QString formatNumber(double v, int decimals = -1);

// The locale's decimal separator.
QChar decimalSeparator();

} // namespace plat
