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

// A status view in a window, in the fixed-pitch font the device windows give it.
static Statusanzeige* anzeigeIn(QWidget& fenster, int hoehe)
{
    fenster.resize(400, 400);
    auto* anzeige = new Statusanzeige(&fenster);
    anzeige->setGeometry(10, 10, 177, hoehe);
    anzeige->setFont(plat::fixedFont());
    return anzeige;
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

// A plain text view beside the status view, as the status view sets itself
// up, with the same font and size; neither shows a caret.
static QPlainTextEdit* vorbildNeben(QWidget& fenster, Statusanzeige* anzeige)
{
    auto* vorbild = new QPlainTextEdit(&fenster);
    vorbild->setGeometry(200, 10, 177, anzeige->height());
    vorbild->setFont(plat::fixedFont());
    vorbild->setReadOnly(true);
    vorbild->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    vorbild->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    vorbild->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vorbild->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    vorbild->setFocusPolicy(Qt::NoFocus);
    anzeige->setFocusPolicy(Qt::NoFocus);
    return vorbild;
}

// Logs lines as the chains do, a line every few milliseconds and the view
// showing at its pace, starting afresh with the first.
static void langesProtokoll(StatusWindow& status, int zeilen)
{
    const QStringList beschriftungen = {QString::fromUtf8("Übertragung Kennlinie: "),
                                        QStringLiteral("Download Waffenkanal:  Fail"), QStringLiteral("Motoren: "),
                                        QString::fromUtf8("Größe äöü fi fl ffi -> <= != ")};
    for (int i = 0; i < zeilen; ++i) {
        QByteArray bytes;
        for (int k = 0; k <= i % 12; ++k)
            bytes.append(char((i * 37 + k * 11) & 0xFF));
        if (i % 5 == 4)
            status.AddDataStatusfenster(bytes);
        else
            status.SetDataStatusfenster(i == 0, beschriftungen[i % beschriftungen.size()], bytes);
        plat::waitMs(i % 4 == 0 ? Statusanzeige::Malabstand : 2);
    }
    plat::waitMs(Statusanzeige::Malabstand + 40);
}

// The plain view shows the status view's text, at its end; true when both
// look alike on the screen and scroll alike.
static ::testing::AssertionResult siehtAusWie(QWidget& fenster, Statusanzeige* anzeige, QPlainTextEdit* vorbild)
{
    vorbild->setPlainText(anzeige->text());
    plat::waitMs(20);
    vorbild->verticalScrollBar()->setValue(vorbild->verticalScrollBar()->maximum());
    plat::waitMs(20);
    if (anzeige->verticalScrollBar()->value() != anzeige->verticalScrollBar()->maximum())
        return ::testing::AssertionFailure() << "the status view is not at its end";
    if (anzeige->verticalScrollBar()->maximum() != vorbild->verticalScrollBar()->maximum())
        return ::testing::AssertionFailure() << "the status view scrolls to " << anzeige->verticalScrollBar()->maximum()
                                             << ", a plain view to " << vorbild->verticalScrollBar()->maximum();
    const QImage bildschirm = fenster.screen()->grabWindow(fenster.winId()).toImage();
    if (bildschirm.copy(anzeige->geometry()) != bildschirm.copy(vorbild->geometry()))
        return ::testing::AssertionFailure() << "the status view looks other than a plain view of its text";
    return ::testing::AssertionSuccess();
}

// A shown status view with a long log, a plain view beside it.
struct MitLangemProtokoll {
    QWidget fenster;
    Statusanzeige* anzeige = anzeigeIn(fenster, 305);
    QPlainTextEdit* vorbild = vorbildNeben(fenster, anzeige);
    StatusWindow status{anzeige, [] { return QStringLiteral("- Statusanzeige -    "); }};
    MitLangemProtokoll()
    {
        fenster.show();
        langesProtokoll(status, 120);
    }
};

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

// What assistive technology reads of a status view is the log as copying
// gives it, its offsets those of the log. Around the start of every
// paragraph of the view (after a cut or a line end of the log) a selection
// made in the view reads as the log's offsets, an offset of the log puts the
// caret where the view puts it, and a character brought into sight has a
// cell on the screen that leads back to its offset.
TEST(StatusWindow, AssistiveTechnologyReadsTheLogAsCopyingGivesIt)
{
    const QString hex = StatusWindow::hexBytes(QByteArray(40, 0x55));
    struct Fall {
        const char* name;
        int zeilen;          // lines logged first, as the chains do
        QString dazu;        // then appended to the log
        QString dazuKopiert; // as copying gives it
        bool geschnitten;    // the view then holds cuts
    };
    const Fall faelle[] = {
        {"a log of one line", 0, QStringLiteral(" Motoren: 0x02 "), QStringLiteral(" Motoren: 0x02 "), false},
        {"a long log", 120, {}, {}, true},
        {"a long log with line ends of every kind", 120,
         "\r\n- Kennlinie -\n\r" + hex + "\rGesendet: " + hex + "\nEmpfangen: " + hex,
         "\n- Kennlinie -\n" + hex + "\nGesendet: " + hex + "\nEmpfangen: " + hex, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QWidget fenster;
        Statusanzeige* anzeige = anzeigeIn(fenster, 305);
        fenster.show();
        StatusWindow status(anzeige, [] { return QStringLiteral("- Statusanzeige -    "); });
        if (f.zeilen > 0)
            langesProtokoll(status, f.zeilen);
        const QString erwartet = anzeige->text() + f.dazuKopiert;
        anzeige->setText(anzeige->text() + f.dazu);
        plat::waitMs(Statusanzeige::Malabstand + 40);
        ASSERT_EQ(anzeige->gezeigterText(), anzeige->text());
        const QTextDocument* d = anzeige->document();
        const int ende = d->characterCount() - 1;
        ASSERT_EQ(ende > erwartet.size(), f.geschnitten);

        // The view's text between two positions of its document, as copying gives it.
        const auto kopiert = [&](int von, int bis) {
            if (von == bis)
                return QString();
            QTextCursor c(anzeige->document());
            c.setPosition(von);
            c.setPosition(bis, QTextCursor::KeepAnchor);
            anzeige->setTextCursor(c);
            anzeige->copy();
            return QGuiApplication::clipboard()->text();
        };
        ASSERT_EQ(kopiert(0, ende), erwartet);

        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(anzeige);
        ASSERT_NE(zugang, nullptr);
        EXPECT_EQ(zugang->role(), QAccessible::EditableText);
        EXPECT_TRUE(zugang->state().readOnly);
        EXPECT_TRUE(zugang->state().multiLine);
        EXPECT_EQ(zugang->text(QAccessible::Value), erwartet);
        QAccessibleTextInterface* text = zugang->textInterface();
        ASSERT_NE(text, nullptr);
        const int n = text->characterCount();
        ASSERT_EQ(n, erwartet.size());
        EXPECT_EQ(text->text(0, n), erwartet);

        QList<int> orte; // the starts of the view's paragraphs but the first, or the middle of one
        for (QTextBlock b = d->firstBlock().next(); b.isValid(); b = b.next())
            orte << b.position();
        if (orte.isEmpty())
            orte << ende / 2;
        const QRect sichtbar(anzeige->viewport()->mapToGlobal(QPoint(0, 0)), anzeige->viewport()->size());
        for (const int ort : orte) {
            SCOPED_TRACE(ort);
            const int von = qMax(0, ort - 3);
            const int bis = qMin(ende, ort + 3);
            const int offset = kopiert(0, ort).size();
            const int offsetVon = kopiert(0, von).size();
            const int offsetBis = kopiert(0, bis).size();
            const QString auswahl = kopiert(von, bis); // stays selected in the view
            int a = -1;
            int e = -1;
            text->selection(0, &a, &e);
            EXPECT_EQ(text->selectionCount(), 1);
            EXPECT_EQ(a, offsetVon);
            EXPECT_EQ(e, offsetBis);
            EXPECT_EQ(text->cursorPosition(), offsetBis);
            EXPECT_EQ(text->text(a, e), auswahl);

            text->setCursorPosition(offset);
            EXPECT_EQ(anzeige->textCursor().position(), ort);
            EXPECT_FALSE(anzeige->textCursor().hasSelection());
            text->setSelection(0, offsetBis, offsetVon);
            EXPECT_EQ(anzeige->textCursor().anchor(), bis);
            EXPECT_EQ(anzeige->textCursor().position(), von);

            QScrollBar* rollbalken = anzeige->verticalScrollBar();
            rollbalken->setValue(ort < ende / 2 ? rollbalken->maximum() : 0);
            text->scrollToSubstring(qMax(0, offset - 2), qMin(n, offset + 2));
            // The letters on either side; blanks where the view wraps may hang past its edge.
            for (int k = offset - 2; k <= offset + 1; ++k) {
                if (k < 0 || k >= n || erwartet.at(k).isSpace())
                    continue;
                const QRect zelle = text->characterRect(k);
                EXPECT_TRUE(sichtbar.contains(zelle)) << k;
                for (const int x : {zelle.left(), zelle.right()})
                    EXPECT_EQ(text->offsetAtPoint(QPoint(x, zelle.center().y())), k) << x - zelle.left();
            }
        }
    }
}
