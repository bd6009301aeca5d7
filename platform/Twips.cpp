#include "platform/Twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace plat {
namespace {
double dpi()
{
    if (auto* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchX();
    return 96.0;
}
} // namespace

int twipsToPx(int twips) { return int(std::lround(twips * dpi() / 1440.0)); }
int pxToTwips(int px) { return int(std::lround(px * 1440.0 / dpi())); }

void placeTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void sizeTw(QWidget* window, int width, int height)
{
    window->resize(twipsToPx(width), twipsToPx(height));
}

QFont fixedFont(qreal pointSize, bool bold)
{
    QFont f;
    if (QFontDatabase::families().contains(QStringLiteral("Courier New")))
        f = QFont(QStringLiteral("Courier New"));
    else
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont uiFont(qreal pointSize, bool bold)
{
    // The windows' captions were measured for a narrow 8 pt dialog font;
    // where that font is missing a narrow sans of about its height and width
    // keeps them inside their controls, else a condensed one.
    const QStringList families = QFontDatabase::families();
    QFont f = QApplication::font();
    for (const char* name : {"MS Sans Serif", "Liberation Sans Narrow", "DejaVu Sans Condensed"})
        if (families.contains(QLatin1String(name))) {
            f = QFont(QLatin1String(name));
            break;
        }
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace plat
