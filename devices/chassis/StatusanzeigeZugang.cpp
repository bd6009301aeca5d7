#include "devices/chassis/StatusanzeigeZugang.h"

#include "devices/chassis/StatusWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// What assistive technology reads of a status view: the log as copying gives
// it. Its offsets are those of the log; a cut of the view is a paragraph
// separator in the document but no character of the log, so a position of the
// document lies as many characters behind its offset as there are cuts before
// it.
class StatusanzeigeZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusanzeigeZugang(Statusanzeige* anzeige) : QAccessibleWidget(anzeige, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = anzeige()->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? text(0, characterCount()) : QAccessibleWidget::text(t);
    }

    QString text(int von, int bis) const override
    {
        const int n = characterCount();
        von = qBound(0, von, n);
        bis = qBound(0, bis, n);
        return von < bis ? anzeige()->protokollZwischen(position(von), position(bis)) : QString();
    }
    int characterCount() const override { return versatz(dokument()->characterCount() - 1); }

    void selection(int nummer, int* von, int* bis) const override
    {
        const QTextCursor c = anzeige()->textCursor();
        const bool da = nummer == 0 && c.hasSelection();
        *von = da ? versatz(c.selectionStart()) : 0;
        *bis = da ? versatz(c.selectionEnd()) : 0;
    }
    int selectionCount() const override { return anzeige()->textCursor().hasSelection() ? 1 : 0; }
    // The view has one selection: a new one replaces it.
    void addSelection(int von, int bis) override { setSelection(0, von, bis); }
    void removeSelection(int nummer) override
    {
        if (nummer != 0)
            return;
        QTextCursor c = anzeige()->textCursor();
        c.clearSelection();
        anzeige()->setTextCursor(c);
    }
    void setSelection(int nummer, int von, int bis) override
    {
        if (nummer != 0)
            return;
        QTextCursor c = cursor(von);
        c.setPosition(position(bis), QTextCursor::KeepAnchor);
        anzeige()->setTextCursor(c);
    }
    int cursorPosition() const override { return versatz(anzeige()->textCursor().position()); }
    void setCursorPosition(int offset) override { anzeige()->setTextCursor(cursor(offset)); }

    // The piece of the log (a character, a word, a sentence, a line of the
    // view, a paragraph or the whole log) that holds the offset, the one
    // before it and the one after it. The pieces of a kind follow each other
    // without a gap: a word runs to the start of the next (its blanks and
    // marks with it), a line or a paragraph to the start of the next (its
    // line end with it). At the end of the log (the caret's place after the
    // last character) lies the last word, sentence and line, no character,
    // and the empty paragraph or line after a line end. Before the first
    // piece and after the last lies an empty piece at the log's start or
    // end; an offset outside the log gets an empty answer at -1.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType art, int* von, int* bis) const override
    {
        const Log log = this->log(art);
        return antwort(log, stueckUm(log, offset, art), von, bis);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType art, int* von, int* bis) const override
    {
        const Log log = this->log(art);
        Stueck s = stueckUm(log, offset, art);
        if (s.von > 0)
            s = stueckUm(log, s.von - 1, art);
        else if (s.von == 0)
            s = {0, 0};
        return antwort(log, s, von, bis);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType art, int* von, int* bis) const override
    {
        const Log log = this->log(art);
        Stueck s = stueckUm(log, offset, art);
        if (s.von >= 0)
            s = s.bis < log.n ? stueckUm(log, s.bis, art) : Stueck{log.n, log.n};
        return antwort(log, s, von, bis);
    }

    // The character's cell on the screen: from the caret before it to the
    // caret after it, or as wide as the font draws it where its line ends.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QTextCursor c = cursor(offset);
        const QRect vor = anzeige()->cursorRect(c);
        QTextCursor n = c;
        n.movePosition(QTextCursor::NextCharacter);
        const QRect nach = anzeige()->cursorRect(n);
        const int breite = nach.top() == vor.top() && nach.left() > vor.left()
                               ? nach.left() - vor.left()
                               : anzeige()->fontMetrics().horizontalAdvance(dokument()->characterAt(c.position()));
        const QPoint oben = anzeige()->viewport()->mapToGlobal(vor.topLeft());
        return QRect(oben.x(), oben.y(), qMax(1, breite), vor.height());
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        const QPoint p = anzeige()->viewport()->mapFromGlobal(punkt);
        if (!anzeige()->viewport()->rect().contains(p))
            return -1;
        // The caret nearest to the point stands after the character when
        // the point lies in its right half.
        const int offset = versatz(anzeige()->cursorForPosition(p).position());
        return offset > 0 && characterRect(offset - 1).contains(punkt) ? offset - 1 : offset;
    }
    // Scrolls the view (not its caret) until the text lies in sight, its
    // start first. The scroll bar counts the view's lines.
    void scrollToSubstring(int von, int bis) override
    {
        QScrollBar* s = anzeige()->verticalScrollBar();
        const int erste = zeile(position(von));
        const int letzte = zeile(position(bis));
        if (erste < s->value())
            s->setValue(erste);
        else if (letzte >= s->value() + s->pageStep())
            s->setValue(qMin(erste, letzte - s->pageStep() + 1));
    }
    // The whole log is one run without attributes.
    QString attributes(int, int* von, int* bis) const override
    {
        *von = 0;
        *bis = characterCount();
        return QString();
    }

private:
    // The log's length, and its text where a question needs it.
    struct Log {
        int n = 0;
        QString text;
    };
    // A piece of the log, [von, bis) as offsets; -1 for none.
    struct Stueck {
        int von = -1;
        int bis = -1;
    };

    Log log(QAccessible::TextBoundaryType art) const
    {
        Log l;
        l.n = characterCount();
        if (art != QAccessible::LineBoundary && art != QAccessible::NoBoundary)
            l.text = text(0, l.n);
        return l;
    }
    QString antwort(const Log& log, Stueck s, int* von, int* bis) const
    {
        *von = s.von;
        *bis = s.bis;
        if (s.von < 0 || s.von >= s.bis)
            return QString();
        return log.text.isNull() ? text(s.von, s.bis) : log.text.mid(s.von, s.bis - s.von);
    }
    Stueck stueckUm(const Log& log, int offset, QAccessible::TextBoundaryType art) const
    {
        if (offset < 0 || offset > log.n)
            return {};
        switch (art) {
        case QAccessible::CharBoundary:
            return stueck(log.text, QTextBoundaryFinder::Grapheme, offset, false);
        case QAccessible::WordBoundary:
            return stueck(log.text, QTextBoundaryFinder::Word, offset, true);
        case QAccessible::SentenceBoundary:
            // At the end: the last sentence, not the empty place after it.
            return stueck(log.text, QTextBoundaryFinder::Sentence, qMax(0, qMin(offset, log.n - 1)), false);
        case QAccessible::LineBoundary:
            return zeileUm(offset);
        case QAccessible::ParagraphBoundary: {
            const int bis = int(log.text.indexOf(QLatin1Char('\n'), offset));
            return {offset > 0 ? int(log.text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1 : 0,
                    bis < 0 ? log.n : bis + 1};
        }
        case QAccessible::NoBoundary:
            return {0, log.n};
        }
        return {};
    }
    // The piece of t around the offset between the boundaries a finder of
    // the kind gives on the log's text, so the view's cuts split nothing;
    // with nurAnfaenge only the boundaries where an item (a word) starts
    // count. Every step of the finder moves, and it stops at either end.
    static Stueck stueck(const QString& t, QTextBoundaryFinder::BoundaryType art, int offset, bool nurAnfaenge)
    {
        if (t.isEmpty())
            return {0, 0};
        QTextBoundaryFinder f(art, t);
        const auto zaehlt = [&] {
            return !nurAnfaenge || f.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
        };
        Stueck s{0, int(t.size())};
        f.setPosition(offset);
        if (f.isAtBoundary() && zaehlt())
            s.von = offset;
        else
            for (int p = int(f.toPreviousBoundary()); p > 0; p = int(f.toPreviousBoundary()))
                if (zaehlt()) {
                    s.von = p;
                    break;
                }
        f.setPosition(offset);
        for (int p = int(f.toNextBoundary()); p > 0 && p < t.size(); p = int(f.toNextBoundary()))
            if (zaehlt()) {
                s.bis = p;
                break;
            }
        return s;
    }
    // The line of the view that holds the offset, as the view wraps and
    // breaks it, to the start of the next line.
    Stueck zeileUm(int offset) const
    {
        const int pos = position(offset);
        const QTextBlock b = dokument()->findBlock(pos);
        if (!b.isValid())
            return {offset, offset};
        // The view lays a paragraph out when it first shows it.
        dokument()->documentLayout()->blockBoundingRect(b);
        const int naechster = b.next().isValid() ? b.next().position() : b.position() + b.length() - 1;
        const QTextLayout* l = b.layout();
        const QTextLine z = l ? l->lineForTextPosition(pos - b.position()) : QTextLine();
        if (!z.isValid())
            return {versatz(b.position()), versatz(naechster)};
        const int bis = z.lineNumber() + 1 < l->lineCount()
                            ? b.position() + l->lineAt(z.lineNumber() + 1).textStart()
                            : naechster;
        return {versatz(b.position() + z.textStart()), versatz(bis)};
    }

    Statusanzeige* anzeige() const { return static_cast<Statusanzeige*>(widget()); }
    const QTextDocument* dokument() const { return anzeige()->document(); }

    // The log's offset of a position of the document.
    int versatz(int pos) const
    {
        int schnitte = 0;
        for (QTextBlock b = dokument()->firstBlock(); b.isValid() && b.position() + b.length() <= pos; b = b.next())
            schnitte += b.userState() == Statusanzeige::Schnitt;
        return pos - schnitte;
    }
    // The position of an offset of the log. At a cut it is the start of the
    // paragraph after it, where the caret stands when it passes the cut.
    int position(int offset) const
    {
        int schnitte = 0;
        for (QTextBlock b = dokument()->firstBlock(); b.next().isValid(); b = b.next()) {
            const int ende = b.position() + b.length() - 1 - schnitte; // as an offset of the log
            const bool schnitt = b.userState() == Statusanzeige::Schnitt;
            if (offset < ende || (offset == ende && !schnitt))
                break;
            schnitte += schnitt;
        }
        return qBound(0, offset + schnitte, dokument()->characterCount() - 1);
    }
    QTextCursor cursor(int offset) const
    {
        QTextCursor c(anzeige()->document());
        c.setPosition(position(offset));
        return c;
    }
    // The line of the view a position lies on, as the scroll bar counts.
    int zeile(int pos) const
    {
        const QTextBlock b = dokument()->findBlock(pos);
        const QTextLine l = b.layout() ? b.layout()->lineForTextPosition(pos - b.position()) : QTextLine();
        return b.firstLineNumber() + (l.isValid() ? l.lineNumber() : 0);
    }
};

QAccessibleInterface* statusanzeigeZugang(const QString& klasse, QObject* objekt)
{
    if (klasse != QLatin1String(Statusanzeige::staticMetaObject.className()))
        return nullptr;
    auto* anzeige = qobject_cast<Statusanzeige*>(objekt);
    return anzeige ? new StatusanzeigeZugang(anzeige) : nullptr;
}

} // namespace

void statusanzeigeZugangAnmelden()
{
    static const bool angemeldet = [] {
        QAccessible::installFactory(statusanzeigeZugang);
        return true;
    }();
    Q_UNUSED(angemeldet);
}
