// The status window's line format on a real label.
#include "devices/common/StatusWindow.h"

#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

// Builds a byte array from ints, cutting each to a char so values like 0xFF fit.
QByteArray B(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

// Gives n letters cycling from a to z; zeichen(26) ends with 'z', so the 26-character case shows
// 'z' alone after the break.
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
    // Each line is " " (clearing) or the old text plus " ", then the heading, then the caption cut
    // into 25-character pieces joined by spaces, then three spaces, then each byte as 0xHH and a
    // space; "Motoren: " plus three spaces gives "Motoren:    ".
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
    // The heading comes from a lambda holding kopf by reference.
    StatusWindow status(&label, [&] { return kopf; });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The earlier text decides what an appending line extends.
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
    // Adding no bytes leaves the label unchanged; bytes are added in the same 0xHH form.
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

// A chain logs a line after every frame; the label is painted at most every
// few dozen milliseconds, and the last state of the log is always painted.
TEST(StatusWindow, ABurstOfLinesIsPaintedSparinglyAndCompletely)
{
    QWidget fenster;
    fenster.resize(400, 400);
    // Both labels get the same geometry and format, so their grabbed images can be compared pixel
    // for pixel.
    auto aufbauen = [&](QLabel* l) {
        l->setGeometry(10, 10, 177, 329);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setTextFormat(Qt::PlainText);
    };
    auto* geprueft = new QLabel(&fenster);
    auto* vorbild = new QLabel(&fenster);
    aufbauen(geprueft);
    aufbauen(vorbild);
    int malen = 0;
    // Counts paint events on the checked label only; returning false lets painting go on.
    struct Zaehler : QObject {
        int* n;
        explicit Zaehler(int* z) : n(z) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*n;
            return false;
        }
    } zaehler(&malen);
    geprueft->installEventFilter(&zaehler);
    StatusWindow status(geprueft, [] { return QStringLiteral("- Statusanzeige -    "); });
    fenster.show();
    // Waits out the paints of the first show, then starts counting from zero.
    plat::waitMs(60);
    malen = 0;

    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 200; ++i) {
        // The first line clears and the next 199 lines append, with a one-byte value each.
        status.SetDataStatusfenster(i == 0, QStringLiteral("Kennlinie: "), QByteArray(1, char(i)));
        plat::waitMs(1);
    }
    const qint64 dauer = t.elapsed();
    // At most one paint per 40 ms plus three spare; a 200 ms burst allows eight.
    EXPECT_LE(malen, dauer / 40 + 3) << malen << " paints in " << dauer << " ms";
    EXPECT_GE(malen, 1);
    // Right after the burst the text is already whole; the picture follows.
    plat::waitMs(60);
    vorbild->setText(geprueft->text());
    EXPECT_EQ(geprueft->grab().toImage(), vorbild->grab().toImage());
}
