/*
 * Paints the small pictures of the 4_4 window with QPainter into new pixmaps of fixed sizes. Each
 * function stands alone: it fills or covers its whole pixmap, paints every part itself and returns
 * the pixmap, so the functions share no state and can be called in any order.
 */
#include "devices/fahrtregler4_4/Bilder4_4.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

QPixmap Flagge4_4Deutsch()
{
    // A new QPixmap's contents are undefined; the three 12-row stripes cover all 36 rows, so no
    // fill is needed.
    QPixmap bild(60, 36);
    QPainter p(&bild);
    p.fillRect(0, 0, 60, 12, QColor(0, 0, 0));
    p.fillRect(0, 12, 60, 12, QColor(221, 0, 0));
    p.fillRect(0, 24, 60, 12, QColor(255, 206, 0));
    return bild;
}

QPixmap Flagge4_4Britisch()
{
    const int b = 60, h = 34;
    QPixmap bild(b, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blau(1, 33, 105), rot(200, 16, 46);
    p.fillRect(0, 0, b, h, blau);
    // The diagonals, white under red.
    p.setPen(QPen(Qt::white, 7));
    // The white pen is 7 wide and the red one 2.5, so after the red pass a white edge of (7 - 2.5)
    // / 2 = 2.25 px remains on each side.
    p.drawLine(0, 0, b, h);
    p.drawLine(0, h, b, 0);
    p.setPen(QPen(rot, 2.5));
    p.drawLine(0, 0, b, h);
    p.drawLine(0, h, b, 0);
    // The upright cross, white under red.
    p.setPen(Qt::NoPen);
    // White bars 12 wide, then red bars 6 wide over them on the same centre: across, x 24..36
    // white and 27..33 red, leaving 3 px of white on each side.
    p.fillRect(b / 2 - 6, 0, 12, h, Qt::white);
    p.fillRect(0, h / 2 - 6, b, 12, Qt::white);
    p.fillRect(b / 2 - 3, 0, 6, h, rot);
    p.fillRect(0, h / 2 - 3, b, 6, rot);
    return bild;
}

QPixmap Kreuzmischerbild4_4()
{
    QPixmap bild(82, 82);
    // Filled white because the new pixmap's contents are undefined.
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The body with its two wheels.
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(28, 26, 26, 36);
    p.setBrush(Qt::black);
    p.drawRect(20, 34, 8, 20);
    p.drawRect(54, 34, 8, 20);
    // The turn: a short arrow on the inner wheel, a long one on the outer.
    auto pfeil = [&p](QPointF von, QPointF nach, const QColor& farbe) {
        p.setPen(QPen(farbe, 2));
        p.drawLine(von, nach);
        const QPointF d = nach - von;
        // The lower bound of 1 keeps the division away from zero when both points coincide. For
        // (24,32) to (24,20): d = (0,-12), l = 12, e = (0,-6), n = (3,0), giving a head with its
        // tip at (24,20) and its base corners at (27,26) and (21,26).
        const double l = std::max(1.0, std::hypot(d.x(), d.y()));
        const QPointF e(d.x() / l * 6, d.y() / l * 6), n(-e.y() / 2, e.x() / 2);
        p.setBrush(farbe);
        p.drawPolygon(QPolygonF({nach, nach - e + n, nach - e - n}));
    };
    pfeil(QPointF(24, 32), QPointF(24, 20), QColor(0, 90, 200));
    pfeil(QPointF(58, 32), QPointF(58, 6), QColor(200, 60, 0));
    // The path of the turn.
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath bogen;
    bogen.moveTo(41, 24);
    bogen.quadTo(41, 8, 14, 6);
    p.drawPath(bogen);
    return bild;
}

QPixmap Empfaengerbild4_4()
{
    QPixmap bild(144, 59);
    // Transparent, so only the body and the antenna show.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(4, 10, 96, 44, 4, 4);
    // The antenna.
    p.setPen(QPen(Qt::darkGray, 2));
    p.drawLine(100, 20, 140, 4);
    // Four channel pins with their numbers.
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    for (int k = 0; k < 4; ++k) {
        // Pins at x = 12, 34, 56 and 78; the last one ends at 88, inside the body, which spans
        // 4..100.
        const int x = 12 + 22 * k;
        p.setBrush(QColor(230, 190, 40));
        p.drawRect(x, 16, 10, 8);
        // The number box starts 2 px left of the pin and is 14 wide, so it is centred under the
        // 10-px pin.
        p.drawText(QRect(x - 2, 28, 14, 12), Qt::AlignCenter, QString::number(k + 1));
    }
    return bild;
}
