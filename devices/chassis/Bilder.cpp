#include "devices/chassis/Bilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

QPixmap BildFlaggeDeutsch()
{
    QPixmap p(90, 54);
    QPainter g(&p);
    g.fillRect(0, 0, 90, 18, QColor(0, 0, 0));
    g.fillRect(0, 18, 90, 18, QColor(221, 0, 0));
    g.fillRect(0, 36, 90, 18, QColor(255, 206, 0));
    return p;
}

QPixmap BildFlaggeBritisch()
{
    const int w = 120, h = 60;
    QPixmap p(w, h);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor blau(1, 33, 105), rot(200, 16, 46);
    g.fillRect(0, 0, w, h, blau);
    // White diagonals with the thinner red diagonals on them.
    g.setPen(QPen(Qt::white, 12));
    g.drawLine(0, 0, w, h);
    g.drawLine(0, h, w, 0);
    g.setPen(QPen(rot, 4));
    g.drawLine(0, 0, w, h);
    g.drawLine(0, h, w, 0);
    // White cross with the red cross on it.
    g.setPen(Qt::NoPen);
    g.fillRect(w / 2 - 10, 0, 20, h, Qt::white);
    g.fillRect(0, h / 2 - 10, w, 20, Qt::white);
    g.fillRect(w / 2 - 6, 0, 12, h, rot);
    g.fillRect(0, h / 2 - 6, w, 12, rot);
    return p;
}

namespace {

void pfeil(QPainter& g, QPointF von, QPointF nach)
{
    g.drawLine(von, nach);
    const QPointF d = nach - von;
    const double len = std::sqrt(d.x() * d.x() + d.y() * d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF spitze;
    spitze << nach << nach - u * 7 + n * 4 << nach - u * 7 - n * 4;
    g.setBrush(g.pen().color());
    g.drawPolygon(spitze);
}

} // namespace

QPixmap BildKreuzmischer()
{
    QPixmap p(82, 82);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Robot body seen from above with its two wheels.
    g.setPen(QPen(Qt::darkGray, 1));
    g.setBrush(QColor(220, 220, 220));
    g.drawRect(24, 28, 34, 38);
    g.setBrush(Qt::black);
    g.drawRect(14, 34, 8, 24);
    g.drawRect(60, 34, 8, 24);
    // The outer wheel runs faster than the inner one: a long and a short arrow.
    g.setPen(QPen(QColor(0, 90, 200), 2));
    pfeil(g, QPointF(18, 30), QPointF(18, 14));
    pfeil(g, QPointF(64, 30), QPointF(64, 4));
    // The turn itself.
    g.setPen(QPen(QColor(200, 60, 0), 1.5, Qt::DashLine));
    g.setBrush(Qt::NoBrush);
    g.drawArc(QRectF(-30, 8, 84, 110), 30 * 16, 60 * 16);
    return p;
}

QPixmap BildEmpfaenger()
{
    QPixmap p(144, 59);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Two receivers, one of each type, with antenna and channel pins.
    const QColor gehaeuse[2] = {QColor(60, 60, 70), QColor(40, 90, 160)};
    for (int r = 0; r < 2; ++r) {
        const double x = 8 + r * 70;
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(gehaeuse[r]);
        g.drawRoundedRect(QRectF(x, 16, 46, 34), 4, 4);
        g.setPen(QPen(Qt::black, 1.5));
        g.drawLine(QPointF(x + 4, 16), QPointF(x - 2, 3));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(230, 190, 40));
        for (int i = 0; i < 4; ++i)
            g.drawRect(QRectF(x + 48, 19 + i * 8, 7, 5));
    }
    return p;
}
