// The status window's line format on a real label.
#include "devices/common/StatusWindow.h"

#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QByteArray B(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

QString zeichen(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar('a' + i % 26);
    return s;
}

TEST(StatusWindow, Lines)
{
    const QString kopf = QStringLiteral("- Statusanzeige -    ");
    const QString c130 = zeichen(130);
    struct Fall {
        const char* name;
        QString vorher;
        bool loeschen;
        QString label;
        QByteArray bytes;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"example", "x", true, "Motoren: ", B({0x02, 0x41, 0x03}),
         " " + kopf + "Motoren:    0x02 0x41 0x03 "},
        {"25 characters", "", true, zeichen(25), {}, " " + kopf + zeichen(25) + "   "},
        {"26 characters", "", true, zeichen(26), {}, " " + kopf + zeichen(25) + " z   "},
        {"50 characters", "", true, zeichen(50), {}, " " + kopf + zeichen(25) + " " + zeichen(50).mid(25) + "   "},
        {"130 characters", "", true, c130, {},
         " " + kopf + c130.left(25) + " " + c130.mid(25, 25) + " " + c130.mid(50, 25) + " " + c130.mid(75, 25) + " "
             + c130.mid(100) + "   "},
        {"skipped record", "", true, "Download Waffenkanal:  Fail", {},
         " " + kopf + "Download Waffenkanal:  Fa il   "},
        {"bytes 0, 10, 255", "", true, "", B({0x00, 0x0A, 0xFF}), " " + kopf + "   0x00 0x0A 0xFF "},
        {"empty caption and bytes", "", true, "", {}, " " + kopf + "   "},
        {"appended", "- Statusanzeige -", false, "Waffenkanal: ", B({0x06}),
         "- Statusanzeige - " + kopf + "Waffenkanal:    0x06 "},
        {"appended after the English heading", "- Status -", false, "", {}, "- Status - " + kopf + "   "},
        {"appended to an empty window", "", false, "", {}, " " + kopf + "   "},
    };
    QLabel label;
    StatusWindow status(&label, [&] { return kopf; });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        label.setText(f.vorher);
        status.SetDataStatusfenster(f.loeschen, f.label, f.bytes);
        EXPECT_EQ(label.text(), f.erwartet);
    }
}

TEST(StatusWindow, AddAndReplaceForms)
{
    QLabel label;
    QString kopf = QStringLiteral("- Statusanzeige -    ");
    StatusWindow status(&label, [&] { return kopf; });
    status.SetDataStatusfenster(true, QStringLiteral("Kennlinie: "), {});
    const QString nachKopf = label.text();
    status.AddDataStatusfenster({});
    EXPECT_EQ(label.text(), nachKopf);
    status.AddDataStatusfenster(B({0x7F, 0x03}));
    EXPECT_EQ(label.text(), nachKopf + "0x7F 0x03 ");

    // The heading is read at each call (language switch).
    kopf = QStringLiteral("- Status -    ");
    status.SetDataStatusfenster(false, QStringLiteral("A"), {});
    EXPECT_EQ(label.text(), nachKopf + "0x7F 0x03  - Status -    A   ");

    // The replace form of older windows: every line starts afresh.
    StatusWindow ersetzen(&label, [&] { return kopf; }, StatusWindow::Form::Ersetzen);
    ersetzen.SetDataStatusfenster(false, QStringLiteral("B"), B({1}));
    EXPECT_EQ(label.text(), " - Status -    B   0x01 ");
}

} // namespace

// A long log is painted from its visible beginning only; what the user sees
// must be what the label itself would paint, whatever the log holds.
TEST(StatusWindow, ALongLogLooksAsTheLabelWouldPaintIt)
{
    QWidget fenster;
    fenster.resize(400, 400);
    auto aufbauen = [&](QLabel* l) {
        l->setGeometry(10, 10, 177, 329);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont f(QStringLiteral("Courier New"));
        f.setStyleHint(QFont::TypeWriter);
        f.setPointSizeF(8.25);
        l->setFont(f);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setTextFormat(Qt::PlainText);
    };
    auto* geprueft = new QLabel(&fenster);
    auto* vorbild = new QLabel(&fenster);
    aufbauen(geprueft);
    aufbauen(vorbild);
    StatusWindow status(geprueft, [] { return QStringLiteral("- Statusanzeige -    "); });
    fenster.show();

    auto gleich = [&](const char* fall) {
        SCOPED_TRACE(fall);
        vorbild->setText(geprueft->text());
        // The same picture; a kept picture laid over the background may
        // round an antialiased edge by one level.
        const QImage a = geprueft->grab().toImage(), b = vorbild->grab().toImage();
        ASSERT_EQ(a.size(), b.size());
        int abweichung = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                abweichung = std::max({abweichung, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        EXPECT_LE(abweichung, 1);
    };
    status.SetDataStatusfenster(true, QStringLiteral("Motoren: "), QByteArray(12, '\x41'));
    gleich("short");
    for (int i = 0; i < 300; ++i)
        status.AddDataStatusfenster(QByteArray(1, char(i)));
    gleich("appended bytes");
    geprueft->setText(geprueft->text().left(500) + QString(600, QLatin1Char('w')) + geprueft->text().mid(500));
    gleich("a word longer than a line");
    geprueft->setText(QString(3000, QLatin1Char('x')));
    gleich("one endless word");
    QString woerter;
    for (int i = 0; woerter.size() < 5000; ++i)
        woerter += QString(1 + i % 23, QChar(0xE4 + i % 3)) + (i % 7 ? QStringLiteral(" ") : QStringLiteral("   "));
    geprueft->setText(woerter);
    gleich("words of every length");
    status.SetDataStatusfenster(false, QStringLiteral("Kennlinie: "), QByteArray());
    gleich("appended line");
    geprueft->resize(300, 200);
    vorbild->resize(300, 200);
    gleich("resized");
    geprueft->setEnabled(false);
    vorbild->setEnabled(false);
    gleich("disabled");
}
