// The small pictures of the window, drawn by the program: the two language
// flags, the stick axes of the cross mixer and the receiver pulses of the two
// transmitter types.
#include "devices/fahrtregler_ant3/BilderAnt3.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A w by h pixmap filled with the given colour, ready to paint on.
QPixmap leer(int w, int h, const QColor& grund)
{
    QPixmap p(w, h);
    p.fill(grund);
    return p;
}

} // namespace

// The 36-pixel height splits into three 12-pixel bands. The black fill is the top band, and the
// two fills paint the middle and bottom bands.
QPixmap BildAnt3FlaggeDeutsch()
{
    QPixmap p = leer(60, 36, Qt::black);
    QPainter m(&p);
    m.fillRect(0, 12, 60, 12, QColor(0xDD, 0x00, 0x00));
    m.fillRect(0, 24, 60, 12, QColor(0xFF, 0xCE, 0x00));
    return p;
}

// Paint order matters here, because each fill covers the previous ones. The white diagonals are
// drawn 8 pixels wide under 3-pixel red ones. Next comes a 12-pixel white cross at x 24..36 and y
// 12..24, then a 6-pixel red cross centred in it at x 27..33 and y 15..21.
QPixmap BildAnt3FlaggeBritisch()
{
    QPixmap p = leer(60, 36, QColor(0x01, 0x21, 0x69));
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(Qt::white, 8));
    m.drawLine(0, 0, 60, 36);
    m.drawLine(60, 0, 0, 36);
    m.setPen(QPen(QColor(0xC8, 0x10, 0x2E), 3));
    m.drawLine(0, 0, 60, 36);
    m.drawLine(60, 0, 0, 36);
    m.fillRect(24, 0, 12, 36, Qt::white);
    m.fillRect(0, 12, 60, 12, Qt::white);
    m.fillRect(27, 0, 6, 36, QColor(0xC8, 0x10, 0x2E));
    m.fillRect(0, 15, 60, 6, QColor(0xC8, 0x10, 0x2E));
    return p;
}

// An 82-pixel square with a 1-pixel frame and two axes crossing at 41,41. Each axis ends in filled
// arrowheads, and a blue dot sits at 58,24 in the upper-right quadrant.
QPixmap BildAnt3Knueppel()
{
    QPixmap p = leer(82, 82, Qt::white);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(Qt::darkGray, 1));
    m.drawRect(1, 1, 79, 79);
    m.setPen(QPen(Qt::black, 2));
    m.drawLine(41, 8, 41, 74);
    m.drawLine(8, 41, 74, 41);
    // Each triangle has its tip 2 pixels beyond the axis end and its base 7 pixels back, 8 pixels
    // wide.
    const QPointF pfeile[][3] = {{{41, 6}, {37, 13}, {45, 13}},
                                 {{41, 76}, {37, 69}, {45, 69}},
                                 {{6, 41}, {13, 37}, {13, 45}},
                                 {{76, 41}, {69, 37}, {69, 45}}};
    m.setBrush(Qt::black);
    for (const auto& f : pfeile)
        m.drawPolygon(f, 3);
    m.setBrush(QColor(0x40, 0x70, 0xC0));
    m.drawEllipse(QPointF(58, 24), 6, 6);
    return p;
}

QPixmap BildAnt3Empfaenger()
{
    QPixmap p = leer(144, 59, Qt::white);
    QPainter m(&p);
    m.setPen(QPen(Qt::black, 1));
    // Two pulse trains: channel order 1-2-3-4 above, 3-1-2-4 below.
    const int oben[] = {10, 40, 70, 100};
    // Only the second and third pulses move between the rows, to 34 and 64. The first and last
    // stay at 10 and 100.
    const int unten[] = {10, 34, 64, 100};
    // Runs along the baseline from x 2. Each pulse is 12 pixels wide and 14 pixels tall above the
    // baseline, and the path ends at x 140, 4 pixels short of the right edge.
    auto zug = [&m](const int* starts, int grund) {
        QPainterPath weg;
        weg.moveTo(2, grund);
        for (int i = 0; i < 4; ++i) {
            weg.lineTo(starts[i], grund);
            weg.lineTo(starts[i], grund - 14);
            weg.lineTo(starts[i] + 12, grund - 14);
            weg.lineTo(starts[i] + 12, grund);
        }
        weg.lineTo(140, grund);
        m.drawPath(weg);
    };
    zug(oben, 24);
    zug(unten, 54);
    return p;
}
