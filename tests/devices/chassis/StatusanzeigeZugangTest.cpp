// What assistive technology reads of a status view: the log, its offsets and
// the pieces of it a screen reader asks for.
#include "devices/chassis/StatusWindow.h"

#include <QAbstractTextDocumentLayout>
#include <algorithm>
#include <QAccessible>
#include <QList>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <chrono>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "support/Wachhund.h"
#include "Statusansichten.h"

#include <gtest/gtest.h>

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

        ASSERT_EQ(kopiert(anzeige, 0, ende), erwartet);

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
            const int offset = kopiert(anzeige, 0, ort).size();
            const int offsetVon = kopiert(anzeige, 0, von).size();
            const int offsetBis = kopiert(anzeige, 0, bis).size();
            const QString auswahl = kopiert(anzeige, von, bis); // stays selected in the view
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

namespace {

// An answer of the text interface: the text and the offsets it lies between.
struct Stueck {
    QString text;
    int von = -2;
    int bis = -2;
    bool operator==(const Stueck& o) const { return text == o.text && von == o.von && bis == o.bis; }
};

// Short enough to read in a failure or a table: line ends shown as "\n".
std::string kurz(QString t)
{
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    if (t.size() > 44)
        t = t.left(20) + QString::fromUtf8("…") + t.right(20);
    return t.toStdString();
}

std::ostream& operator<<(std::ostream& os, const Stueck& s)
{
    return os << "[" << s.von << ", " << s.bis << ") \"" << kurz(s.text) << "\"";
}

enum class Frage { Bei, Vor, Nach };

const char* name(QAccessible::TextBoundaryType art)
{
    switch (art) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::NoBoundary:
        return "none";
    }
    return "?";
}

// Asks a text interface as a screen reader does; a question that does not
// come back ends the test program, naming the question.
struct Fragesteller {
    QAccessibleTextInterface* text;
    Wachhund* hund;

    Stueck operator()(Frage f, QAccessible::TextBoundaryType art, int offset) const
    {
        const char* frage = f == Frage::Bei ? "textAtOffset" : f == Frage::Vor ? "textBeforeOffset" : "textAfterOffset";
        const std::string was = std::string(frage) + "(" + std::to_string(offset) + ", " + name(art) + ")";
        const auto fragen = [&] {
            Stueck s;
            if (f == Frage::Bei)
                s.text = text->textAtOffset(offset, art, &s.von, &s.bis);
            else if (f == Frage::Vor)
                s.text = text->textBeforeOffset(offset, art, &s.von, &s.bis);
            else
                s.text = text->textAfterOffset(offset, art, &s.von, &s.bis);
            return s;
        };
        return hund ? hund->pruefe(was, fragen) : fragen();
    }
};

bool istWort(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The pieces a walk from the start gives, each the one after the last.
std::vector<Stueck> gang(const Fragesteller& frage, QAccessible::TextBoundaryType art, int n)
{
    std::vector<Stueck> stuecke{frage(Frage::Bei, art, 0)};
    while (stuecke.back().bis < n && int(stuecke.size()) <= n)
        stuecke.push_back(frage(Frage::Nach, art, stuecke.back().von));
    return stuecke;
}

} // namespace

// A screen reader asks for the character, word, sentence, line or paragraph
// at, before and after an offset, the caret's mostly. A long log with cuts
// answers every such question at once (a question that loops fails within
// seconds), at every kind of offset: outside the log, at its ends, on either
// side of every cut and line end, inside a word the view breaks.
//
// Each answer is the text between the offsets it gives. A piece holds its
// offset (at the end: the last piece, or the empty place of a character),
// the piece before ends where it starts and the one after starts where it
// ends; before the first piece and after the last lies an empty one at the
// log's start or end, and an offset outside the log gets an empty answer at
// -1. Characters, words and sentences are those of the log's text: a word
// runs to the next word with the blanks and marks after it, and a cut never
// splits a word or a sentence. Lines are those the view shows, the same as a
// plain text view of the log shows, each to the start of the next; a
// paragraph runs to the start of the next.
TEST(StatusWindow, AssistiveTechnologyGetsEveryPieceOfTheLogAtOnceAndInOrder)
{
    MitLangemProtokoll p;
    Statusanzeige* anzeige = p.anzeige;
    const QString hex = StatusWindow::hexBytes(QByteArray(40, 0x55));
    // A word wider than the view, which the view breaks inside; shown while
    // the log ends inside it, so the view cuts it there.
    QString wort;
    for (int i = 0; i < 90; ++i)
        wort += QChar('A' + i % 26);
    const QString vorher = anzeige->text() + "\r\n- Kennlinie -\n\r" + hex + "\rGesendet: " + hex + "\nEmpfangen: " + hex;
    anzeige->setText(vorher + wort.left(60));
    plat::waitMs(Statusanzeige::Malabstand + 40);
    anzeige->setText(vorher + wort + QStringLiteral(" Erfolgreicher Versand der Daten! Fertig. ") + hex);
    plat::waitMs(Statusanzeige::Malabstand + 40);
    ASSERT_EQ(anzeige->gezeigterText(), anzeige->text());

    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(anzeige);
    ASSERT_NE(zugang, nullptr);
    QAccessibleTextInterface* text = zugang->textInterface();
    ASSERT_NE(text, nullptr);
    const int n = text->characterCount();
    const QString log = text->text(0, n);
    ASSERT_GE(n, 1500);

    // The offsets where the view's paragraphs start: after a line end of the
    // log, or at a cut, where copying shows none.
    const QTextDocument* d = anzeige->document();
    std::set<int> orte = {-1, 0, 1, n / 3, n / 2, n - 1, n, n + 1};
    std::vector<int> schnitte;
    for (QTextBlock b = d->firstBlock().next(); b.isValid(); b = b.next()) {
        const int offset = kopiert(anzeige, 0, b.position()).size();
        if (log.at(offset - 1) != QLatin1Char('\n'))
            schnitte.push_back(offset);
        orte.insert({offset - 1, offset, offset + 1});
    }
    const int wortAnfang = log.indexOf(wort);
    ASSERT_GT(wortAnfang, 0);
    ASSERT_GE(schnitte.size(), 10u);
    ASSERT_TRUE(std::any_of(schnitte.begin(), schnitte.end(),
                            [&](int s) { return s > wortAnfang && s < wortAnfang + wort.size(); }))
        << "the view did not cut the long word";
    for (int k = 0; k < wort.size(); k += 7)
        orte.insert(wortAnfang + k);

    // The lines of a plain text view of the log, as wide as the status view.
    QPlainTextEdit* vorbild = p.vorbild;
    vorbild->setPlainText(log);
    plat::waitMs(20);
    ASSERT_EQ(vorbild->viewport()->width(), anzeige->viewport()->width());
    std::vector<std::pair<int, int>> zeilen;
    const QTextDocument* vd = vorbild->document();
    for (QTextBlock b = vd->firstBlock(); b.isValid(); b = b.next()) {
        vd->documentLayout()->blockBoundingRect(b);
        const QTextLayout* l = b.layout();
        const int naechster = b.next().isValid() ? b.next().position() : n;
        for (int i = 0; i < l->lineCount(); ++i)
            zeilen.emplace_back(b.position() + l->lineAt(i).textStart(),
                                i + 1 < l->lineCount() ? b.position() + l->lineAt(i + 1).textStart() : naechster);
    }
    ASSERT_GT(zeilen.size(), 100u);

    Wachhund hund(std::chrono::seconds(5));
    const Fragesteller frage{text, &hund};
    // The two questions a screen reader asked first, and that once never came back.
    const int kopfEnde = log.indexOf(QLatin1String("Statusanzeige"));
    EXPECT_EQ(frage(Frage::Bei, QAccessible::WordBoundary, 0), (Stueck{log.left(kopfEnde), 0, kopfEnde}));
    const int fertig = log.indexOf(QLatin1String("Fertig."));
    EXPECT_EQ(frage(Frage::Bei, QAccessible::SentenceBoundary, n), (Stueck{log.mid(fertig), fertig, n}));
    // The broken word is one word, wherever it is asked for.
    const Stueck ganzesWort{wort + " ", wortAnfang, wortAnfang + int(wort.size()) + 1};
    for (int k = 0; k < wort.size(); ++k)
        ASSERT_EQ(frage(Frage::Bei, QAccessible::WordBoundary, wortAnfang + k), ganzesWort) << k;

    const QTextBoundaryFinder::BoundaryType finderArt[] = {QTextBoundaryFinder::Word, QTextBoundaryFinder::Sentence};
    const QAccessible::TextBoundaryType arten[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                                   QAccessible::SentenceBoundary, QAccessible::LineBoundary,
                                                   QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
    const Stueck keins{QString(), -1, -1};
    for (const QAccessible::TextBoundaryType art : arten) {
        SCOPED_TRACE(name(art));
        for (const int o : orte) {
            SCOPED_TRACE(o);
            const Stueck um = frage(Frage::Bei, art, o);
            const Stueck vor = frage(Frage::Vor, art, o);
            const Stueck nach = frage(Frage::Nach, art, o);
            if (o < 0 || o > n) {
                EXPECT_EQ(um, keins);
                EXPECT_EQ(vor, keins);
                EXPECT_EQ(nach, keins);
                continue;
            }
            for (const Stueck& s : {um, vor, nach}) {
                ASSERT_TRUE(0 <= s.von && s.von <= s.bis && s.bis <= n) << s;
                EXPECT_EQ(s.text, text->text(s.von, s.bis));
            }
            if (o < n)
                EXPECT_TRUE(um.von <= o && o < um.bis) << um;
            else
                EXPECT_EQ(um.bis, n) << um;
            if (um.von > 0) {
                EXPECT_EQ(vor.bis, um.von) << vor;
                EXPECT_EQ(frage(Frage::Bei, art, vor.von), vor);
            } else {
                EXPECT_EQ(vor, (Stueck{QString(), 0, 0}));
            }
            if (um.bis < n) {
                EXPECT_EQ(nach.von, um.bis) << nach;
                EXPECT_EQ(frage(Frage::Bei, art, nach.von), nach);
            } else {
                EXPECT_EQ(nach, (Stueck{QString(), n, n}));
            }

            switch (art) {
            case QAccessible::CharBoundary:
                EXPECT_EQ(um.bis - um.von, o < n ? 1 : 0) << um;
                break;
            case QAccessible::WordBoundary: {
                int k = 0;
                while (k < um.text.size() && istWort(um.text.at(k)))
                    ++k;
                EXPECT_TRUE(k > 0 || um.von == 0) << "no word: " << um;
                while (k < um.text.size() && !istWort(um.text.at(k)))
                    ++k;
                EXPECT_EQ(k, um.text.size()) << "more than one word: " << um;
                EXPECT_TRUE(um.von == 0 || !istWort(log.at(um.von - 1))) << "starts inside a word: " << um;
                EXPECT_TRUE(um.bis == n || !istWort(log.at(um.bis - 1)) || !istWort(log.at(um.bis)))
                    << "ends inside a word: " << um;
                break;
            }
            case QAccessible::LineBoundary: {
                const auto z = std::find_if(zeilen.begin(), zeilen.end(),
                                            [&](const auto& z) { return z.first <= o && o < z.second; });
                const std::pair<int, int> erwartet = z != zeilen.end() ? *z : zeilen.back();
                EXPECT_EQ(std::make_pair(um.von, um.bis), erwartet) << um;
                break;
            }
            case QAccessible::ParagraphBoundary:
                EXPECT_TRUE(um.von == 0 || log.at(um.von - 1) == QLatin1Char('\n')) << um;
                EXPECT_TRUE(um.bis == n || log.at(um.bis - 1) == QLatin1Char('\n')) << um;
                EXPECT_FALSE(um.text.chopped(um.text.endsWith(QLatin1Char('\n')) ? 1 : 0).contains(QLatin1Char('\n')))
                    << um;
                break;
            case QAccessible::NoBoundary:
                EXPECT_EQ(um, (Stueck{log, 0, n}));
                break;
            case QAccessible::SentenceBoundary:
                break;
            }
        }
    }

    // A cut of the view splits no word or sentence: where the log's text has
    // no boundary, the pieces on either side of a cut are one.
    for (int i = 0; i < 2; ++i) {
        const QAccessible::TextBoundaryType art = i == 0 ? QAccessible::WordBoundary : QAccessible::SentenceBoundary;
        QTextBoundaryFinder grenzen(finderArt[i], log);
        for (const int s : schnitte) {
            grenzen.setPosition(s);
            if (!grenzen.isAtBoundary()) {
                EXPECT_EQ(frage(Frage::Bei, art, s - 1), frage(Frage::Bei, art, s)) << name(art) << " at " << s;
            }
        }
    }

    // Walked from the start, line by line, the lines are the plain view's;
    // sentences and paragraphs walked so give the log again.
    std::vector<std::pair<int, int>> gelesen;
    for (const Stueck& z : gang(frage, QAccessible::LineBoundary, n))
        gelesen.emplace_back(z.von, z.bis);
    EXPECT_EQ(gelesen, zeilen);
    for (const QAccessible::TextBoundaryType art : {QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary}) {
        QString ganz;
        for (const Stueck& s : gang(frage, art, n))
            ganz += s.text;
        EXPECT_EQ(ganz, log) << name(art);
    }

    // With ZUL_ZUGANG_ZEIGEN set: the answers at 0, n-1 and n beside those
    // of Qt's own interface for a plain text view of the same text.
    if (qEnvironmentVariableIsSet("ZUL_ZUGANG_ZEIGEN")) {
        const Fragesteller qt{QAccessible::queryAccessibleInterface(vorbild)->textInterface(), nullptr};
        std::printf("log of %d characters, %zu cuts\n", n, schnitte.size());
        for (const QAccessible::TextBoundaryType art : arten)
            for (const int o : {0, n - 1, n})
                for (const Frage f : {Frage::Bei, Frage::Vor, Frage::Nach}) {
                    std::ostringstream a;
                    std::ostringstream b;
                    a << frage(f, art, o);
                    b << qt(f, art, o);
                    std::printf("| %s | %d | %s | %s | %s |\n", name(art), o,
                                f == Frage::Bei ? "at" : f == Frage::Vor ? "before" : "after", a.str().c_str(),
                                b.str().c_str());
                }
    }
}
