// The status window's line format, and its view.
#include "devices/chassis/StatusWindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QList>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include "platform/Twips.h"
#include <algorithm>
#include <cstdlib>
#include "platform/Clock.h"

#include <QElapsedTimer>
#include "support/Bytes.h"
#include "support/Malzaehler.h"
#include "Statusansichten.h"

#include <gtest/gtest.h>

namespace {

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
    Statusanzeige label;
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
    Statusanzeige label;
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

// Every line form the device windows use: the text after a clearing line,
// after a following line and after appended bytes.
TEST(StatusWindow, EveryLineForm)
{
    using G = StatusWindow::Gestalt;
    using K = G::Kopf;
    using F = StatusWindow::Form;
    auto gestalt = [](F form, K kopf, const QString& fest, bool blank, bool teilen, bool beschriftung) {
        G g;
        g.form = form;
        g.kopf = kopf;
        g.festerKopf = fest;
        g.fuehrendesLeerzeichen = blank;
        g.teilen = teilen;
        g.beschriftung = beschriftung;
        return g;
    };
    const QString M = QStringLiteral("- Statusanzeige -    "); // the window's heading
    const QString L = QStringLiteral("Download Waffenkanal:  Fail");
    const QString Lt = QStringLiteral("Download Waffenkanal:  Fa il"); // split after 25 characters
    const QString K2 = QStringLiteral("Kennlinie: ");
    const QString H1 = QStringLiteral("0x02 0x41 0x03 ");
    const QString H2 = QStringLiteral("0x06 ");
    const QString S = QStringLiteral(" - Statusmeldung - ");
    const QString A = QStringLiteral("- Statusanzeige - ");
    struct Fall {
        const char* name;
        G gestalt;
        QString erste;  // after the clearing line (L, H1)
        QString zweite; // after the following line (K2, H2)
    };
    const QString usual1 = " " + M + Lt + "   " + H1;
    const QString whole1 = " " + M + L + "   " + H1;
    const Fall faelle[] = {
        {"usual: heading in every line, caption split, appended", G{}, usual1,
         usual1 + " " + M + K2 + "   " + H2},
        {"heading only in clearing lines, caption whole", gestalt(F::Anhaengen, K::NurBeimLoeschen, {}, true, false, true),
         whole1, whole1 + " " + K2 + "   " + H2},
        {"heading in every line, caption whole", gestalt(F::Anhaengen, K::JedeZeile, {}, true, false, true), whole1,
         whole1 + " " + M + K2 + "   " + H2},
        {"fixed heading in every line, caption split", gestalt(F::Anhaengen, K::Fest, S, true, true, true),
         " " + S + Lt + "   " + H1, " " + S + Lt + "   " + H1 + " " + S + K2 + "   " + H2},
        {"usual line, replacing", gestalt(F::Ersetzen, K::JedeZeile, {}, true, true, true), usual1,
         " " + M + K2 + "   " + H2},
        {"latest frame behind a fixed heading, no caption", gestalt(F::Ersetzen, K::Fest, A, false, true, false),
         A + H1, A + H2},
        {"latest line with its caption whole", gestalt(F::Ersetzen, K::Fest, M, false, false, true),
         M + L + "   " + H1, M + K2 + "   " + H2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Statusanzeige label;
        label.setText(QStringLiteral("- Statusanzeige -"));
        StatusWindow status(&label, [&] { return M; }, f.gestalt);
        status.SetDataStatusfenster(true, L, B({0x02, 0x41, 0x03}));
        EXPECT_EQ(label.text(), f.erste);
        status.SetDataStatusfenster(false, K2, B({0x06}));
        EXPECT_EQ(label.text(), f.zweite);
        status.AddDataStatusfenster(B({0x7F}));
        EXPECT_EQ(label.text(), f.zweite + "0x7F ");
    }
}

} // namespace

// A chain logs a line after every frame; the view is painted at most every
// few dozen milliseconds, and the last state of the log is always painted.
TEST(StatusWindow, ABurstOfLinesIsPaintedSparinglyAndCompletely)
{
    QWidget fenster;
    fenster.resize(400, 400);
    auto* geprueft = new Statusanzeige(&fenster);
    auto* vorbild = new Statusanzeige(&fenster);
    for (Statusanzeige* a : {geprueft, vorbild}) {
        a->setGeometry(10, 10, 177, 329);
        a->setFont(plat::fixedFont());
    }
    Malzaehler zaehler;
    int& malen = zaehler.n;
    geprueft->viewport()->installEventFilter(&zaehler);
    StatusWindow status(geprueft, [] { return QStringLiteral("- Statusanzeige -    "); });
    fenster.show();
    plat::waitMs(60);
    malen = 0;

    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 200; ++i) {
        status.SetDataStatusfenster(i == 0, QStringLiteral("Kennlinie: "), QByteArray(1, char(i)));
        plat::waitMs(1);
    }
    const qint64 dauer = t.elapsed();
    EXPECT_LE(malen, dauer / 40 + 3) << malen << " paints in " << dauer << " ms";
    EXPECT_GE(malen, 1);
    // Right after the burst the text is already whole; the picture follows.
    plat::waitMs(Statusanzeige::Malabstand + 40);
    EXPECT_EQ(geprueft->gezeigterText(), geprueft->text());
    vorbild->setText(geprueft->text());
    plat::waitMs(20);
    EXPECT_TRUE(geprueft->endeSichtbar());
    EXPECT_EQ(geprueft->grab().toImage(), vorbild->grab().toImage());
}

// A log longer than its view shows its newest line at the bottom after every
// change; it can be scrolled back, and its text selected and copied as it is.
TEST(StatusWindow, TheViewFollowsItsNewestLineAndCanBeScrolledBackAndCopied)
{
    QWidget fenster;
    Statusanzeige* anzeige = anzeigeIn(fenster, 160);
    fenster.show();
    StatusWindow status(anzeige, [] { return QStringLiteral("- Statusanzeige -    "); });
    EXPECT_TRUE(anzeige->isReadOnly());
    EXPECT_TRUE(anzeige->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(anzeige->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    for (int i = 0; i < 30; ++i) {
        status.SetDataStatusfenster(i == 0, QStringLiteral("Motoren: "), B({0x02, 0x4D, i, 0x03}));
        plat::waitMs(Statusanzeige::Malabstand + 20);
        ASSERT_EQ(anzeige->gezeigterText(), anzeige->text()) << i;
        ASSERT_TRUE(anzeige->endeSichtbar()) << i;
    }
    // Wrapped within the width: nothing to scroll sideways, much to scroll back.
    EXPECT_EQ(anzeige->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(anzeige->verticalScrollBar()->maximum(), 5);
    EXPECT_EQ(anzeige->verticalScrollBar()->value(), anzeige->verticalScrollBar()->maximum());

    anzeige->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(anzeige->endeSichtbar());
    const QString fest = anzeige->text() + QString::fromUtf8(" Erfolgreicher Versand der Daten !");
    anzeige->setText(fest);
    plat::waitMs(Statusanzeige::Malabstand + 20);
    EXPECT_TRUE(anzeige->endeSichtbar());

    anzeige->selectAll();
    anzeige->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), fest);
}

// Line ends in a log (the converter test writes LF CR) end one line each.
TEST(StatusWindow, LineEndsOfTheLogEndOneLineEach)
{
    Statusanzeige anzeige;
    const QString text = QStringLiteral("Gesendet: 1 2 3\n\rEmpfangen: 123");
    anzeige.setText(text);
    EXPECT_EQ(anzeige.text(), text);
    EXPECT_EQ(anzeige.toPlainText(), QStringLiteral("Gesendet: 1 2 3\nEmpfangen: 123"));
    anzeige.setText(text + QStringLiteral("\n\r- fertig -"));
    plat::waitMs(Statusanzeige::Malabstand + 20);
    EXPECT_EQ(anzeige.toPlainText(), QStringLiteral("Gesendet: 1 2 3\nEmpfangen: 123\n- fertig -"));
}

// A long log as the chains build it, a line every few milliseconds and the
// view showing at its pace: at the end it looks as a plain text view with
// the same font shows the whole text at once (the same lines, wrapped at the
// same places, the newest at the bottom edge, the picture on the screen, not
// one drawn afresh); a selection across its lines copies as the log's text,
// the caret walks it one character a step and a third click selects the
// whole log.
TEST(StatusWindow, ALongLogLooksCopiesAndWalksLikeOnePlainParagraph)
{
    MitLangemProtokoll p;
    Statusanzeige* anzeige = p.anzeige;
    const QString text = anzeige->text();
    ASSERT_EQ(anzeige->gezeigterText(), text);
    ASSERT_GT(anzeige->verticalScrollBar()->maximum(), 100);
    EXPECT_TRUE(siehtAusWie(p.fenster, anzeige, p.vorbild));

    // A selection from the middle of the first line to the middle of the last.
    QTextCursor auswahl(anzeige->document());
    auswahl.setPosition(5);
    auswahl.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    auswahl.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 5);
    anzeige->setTextCursor(auswahl);
    anzeige->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text.mid(5, text.size() - 10));

    // One step a character, from the start to the end of the log.
    anzeige->setFocusPolicy(Qt::StrongFocus);
    anzeige->setFocus();
    anzeige->moveCursor(QTextCursor::Start);
    int schritte = 0;
    while (!anzeige->textCursor().atEnd() && schritte <= text.size()) {
        QTest::keyClick(anzeige, Qt::Key_Right);
        ++schritte;
    }
    EXPECT_EQ(schritte, text.size());

    const QPoint mitte = anzeige->viewport()->rect().center();
    QTest::mouseDClick(anzeige->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseClick(anzeige->viewport(), Qt::LeftButton, {}, mitte);
    anzeige->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

// A line that starts the log afresh after a long log (its view cut into
// paragraphs) looks as a fresh view of the new text does, whether the new
// text fills the view or not.
TEST(StatusWindow, ALogStartedAfreshLooksLikeAFreshView)
{
    for (const int zeilen : {2, 40}) {
        SCOPED_TRACE(zeilen);
        MitLangemProtokoll p;
        QByteArray bytes;
        for (int i = 0; i < zeilen * 6; ++i)
            bytes.append(char(i));
        p.status.SetDataStatusfenster(true, QStringLiteral("Motoren: "), bytes);
        plat::waitMs(Statusanzeige::Malabstand + 40);
        ASSERT_EQ(p.anzeige->gezeigterText(), p.anzeige->text());
        EXPECT_TRUE(siehtAusWie(p.fenster, p.anzeige, p.vorbild));
    }
}
