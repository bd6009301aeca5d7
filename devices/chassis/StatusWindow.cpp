#include "devices/chassis/StatusWindow.h"

#include "platform/Clock.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QAbstractTextDocumentLayout>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// Lets assistive technology read status views as their logs (see
// StatusanzeigeZugang below).
void zugangAnmelden();
} // namespace

Statusanzeige::Statusanzeige(QWidget* parent) : QPlainTextEdit(parent)
{
    zugangAnmelden();
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ohneFormung();
    m_zeitgeber.setSingleShot(true);
    connect(&m_zeitgeber, &QTimer::timeout, this, &Statusanzeige::zeigen);
}

void Statusanzeige::setText(const QString& text)
{
    m_text = text;
    nachAbstand(true);
}

void Statusanzeige::vormerken(const QString& text)
{
    m_text = text;
    nachAbstand(false);
}

void Statusanzeige::nachAbstand(bool sofortErlaubt)
{
    if (m_text == m_gezeigt) {
        m_zeitgeber.stop();
        return;
    }
    const qint64 jetzt = plat::clock().monotonicMs();
    const qint64 frei = m_letztesZeigen + Malabstand;
    if (sofortErlaubt && jetzt >= frei)
        zeigen();
    else if (!m_zeitgeber.isActive())
        m_zeitgeber.start(int(qMax<qint64>(0, frei - jetzt)));
}

namespace {
// The state of a paragraph that ends at a cut of the view, not at a line end
// of the log.
constexpr int Schnitt = 1;
// A last paragraph is cut when it has more lines than this: only its last
// line stays open.
constexpr int OffeneZeilen = 1;

// Line ends as the view shows them: "\r\n", "\n\r" and a lone "\r" or "\n"
// end one line.
QString zeilenenden(QString t)
{
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
} // namespace

void Statusanzeige::zeigen()
{
    // A scroll bar that comes or goes while the text changes resizes the
    // view from inside the change; the cuts are renewed after it.
    const QScopedValueRollback<bool> imZeigen(m_imZeigen, true);
    m_zeitgeber.stop();
    m_letztesZeigen = plat::clock().monotonicMs();
    const bool angehaengt = !m_gezeigt.isEmpty() && m_text.startsWith(m_gezeigt)
                            && !m_gezeigt.endsWith(QLatin1Char('\r')) && !m_gezeigt.endsWith(QLatin1Char('\n'))
                            && !schnitteVeraltet();
    if (angehaengt) {
        // The new end, in one edit: the block is laid out once, when the
        // edit ends (a cursor outside an edit would lay it out again for
        // its own position after moving and after inserting).
        QTextCursor c(document());
        c.beginEditBlock();
        c.movePosition(QTextCursor::End);
        c.insertText(zeilenenden(m_text.mid(m_gezeigt.size())));
        c.endEditBlock();
    } else {
        setPlainText(zeilenenden(m_text));
        m_geschnitten = false;
    }
    m_gezeigt = m_text;
    // A scroll bar that came with the new lines narrowed the view.
    if (schnitteVeraltet())
        neuAufbauen();
    schliessen();
    zumEnde();
}

bool Statusanzeige::schnitteVeraltet() const
{
    return m_geschnitten && viewport()->width() != m_schnittBreite;
}

void Statusanzeige::neuAufbauen()
{
    setPlainText(zeilenenden(m_gezeigt));
    m_geschnitten = false;
}

void Statusanzeige::schliessen()
{
    const QTextBlock letzter = document()->lastBlock();
    const QTextLayout* l = letzter.layout();
    if (!l || l->lineCount() <= OffeneZeilen)
        return;
    // The last line stays open: text appended to it may still move its
    // words. Every line before it ends where the view wraps it, whatever
    // follows.
    const int schnitt = letzter.position() + l->lineAt(l->lineCount() - 1).textStart();
    // The cut changes nothing in sight: the lines stay where they are.
    const QSignalBlocker stumm(document()->documentLayout());
    QTextCursor c(document());
    c.setPosition(schnitt);
    c.beginEditBlock();
    c.insertBlock();
    c.endEditBlock();
    document()->lastBlock().previous().setUserState(Schnitt);
    document()->lastBlock().setUserState(-1);
    m_geschnitten = true;
    m_schnittBreite = viewport()->width();
}

namespace {
// The text of the view between two positions of its document as the log
// holds it: the cuts left out, every other paragraph end one line end.
QString ohneSchnitte(const QTextDocument* d, int von, int bis)
{
    QString t;
    for (QTextBlock b = d->findBlock(von); b.isValid() && b.position() <= bis; b = b.next()) {
        const int ende = b.position() + b.length() - 1; // the paragraph's end, before its separator
        t += b.text().mid(qMax(von, b.position()) - b.position(), qMin(bis, ende) - qMax(von, b.position()));
        if (ende < bis && b.userState() != Schnitt)
            t += QLatin1Char('\n');
    }
    return t;
}
} // namespace

QMimeData* Statusanzeige::createMimeDataFromSelection() const
{
    const QTextCursor auswahl = textCursor();
    auto* daten = new QMimeData;
    daten->setText(ohneSchnitte(document(), auswahl.selectionStart(), auswahl.selectionEnd()));
    return daten;
}

void Statusanzeige::keyPressEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyPressEvent(e);
    const bool rechts = e->matches(QKeySequence::MoveToNextChar) || e->matches(QKeySequence::SelectNextChar);
    const bool links = e->matches(QKeySequence::MoveToPreviousChar) || e->matches(QKeySequence::SelectPreviousChar);
    if (!rechts && !links)
        return;
    // At a cut, the end of one paragraph of the view and the start of the
    // next are the one place of the log where it wraps.
    QTextCursor c = textCursor();
    const QTextCursor::MoveMode modus = c.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (rechts && c.atBlockEnd() && c.block().userState() == Schnitt)
        c.movePosition(QTextCursor::NextCharacter, modus);
    else if (links && c.atBlockEnd() && c.block().userState() == Schnitt)
        c.movePosition(QTextCursor::PreviousCharacter, modus);
    else
        return;
    setTextCursor(c);
}

void Statusanzeige::mouseDoubleClickEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseDoubleClickEvent(e);
    m_doppelklick = plat::clock().monotonicMs();
}

void Statusanzeige::mousePressEvent(QMouseEvent* e)
{
    QPlainTextEdit::mousePressEvent(e);
    const bool dritterKlick = e->button() == Qt::LeftButton
                              && plat::clock().monotonicMs() - m_doppelklick <= QApplication::doubleClickInterval();
    if (!dritterKlick || !textCursor().hasSelection())
        return;
    // The view selected its paragraph: the log's paragraph runs on over cuts.
    QTextBlock anfang = document()->findBlock(textCursor().selectionStart());
    while (anfang.previous().isValid() && anfang.previous().userState() == Schnitt)
        anfang = anfang.previous();
    QTextBlock ende = document()->findBlock(textCursor().selectionEnd());
    while (ende.userState() == Schnitt && ende.next().isValid())
        ende = ende.next();
    QTextCursor c(document());
    c.setPosition(anfang.position());
    c.setPosition(ende.position() + ende.length() - 1, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void Statusanzeige::zumEnde()
{
    QScrollBar* s = verticalScrollBar();
    s->setValue(s->maximum());
}

bool Statusanzeige::endeSichtbar() const
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    const QRect r = cursorRect(c);
    return r.top() >= 0 && r.bottom() <= viewport()->height();
}

void Statusanzeige::showEvent(QShowEvent* e)
{
    QPlainTextEdit::showEvent(e);
    zumEnde();
}

void Statusanzeige::resizeEvent(QResizeEvent* e)
{
    QPlainTextEdit::resizeEvent(e);
    if (!m_imZeigen && schnitteVeraltet())
        neuAufbauen();
    zumEnde();
}

void Statusanzeige::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        ohneFormung();
        if (m_geschnitten && !m_imZeigen) {
            neuAufbauen();
            zumEnde();
        }
    }
}

void Statusanzeige::ohneFormung()
{
    if (font().styleStrategy() & QFont::PreferNoShaping)
        return;
    // The font as it is (what was set stays set, the rest still follows the
    // parent), with the one strategy more.
    QFont f = font();
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
    setFont(f);
}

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
        return von < bis ? ohneSchnitte(dokument(), position(von), position(bis)) : QString();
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
    Statusanzeige* anzeige() const { return static_cast<Statusanzeige*>(widget()); }
    const QTextDocument* dokument() const { return anzeige()->document(); }

    // The log's offset of a position of the document.
    int versatz(int pos) const
    {
        int schnitte = 0;
        for (QTextBlock b = dokument()->firstBlock(); b.isValid() && b.position() + b.length() <= pos; b = b.next())
            schnitte += b.userState() == Schnitt;
        return pos - schnitte;
    }
    // The position of an offset of the log. At a cut it is the start of the
    // paragraph after it, where the caret stands when it passes the cut.
    int position(int offset) const
    {
        int schnitte = 0;
        for (QTextBlock b = dokument()->firstBlock(); b.next().isValid(); b = b.next()) {
            const int ende = b.position() + b.length() - 1 - schnitte; // as an offset of the log
            const bool schnitt = b.userState() == Schnitt;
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

void zugangAnmelden()
{
    static const bool angemeldet = [] {
        QAccessible::installFactory(statusanzeigeZugang);
        return true;
    }();
    Q_UNUSED(angemeldet);
}
} // namespace

StatusWindow::StatusWindow(Statusanzeige* anzeige, std::function<QString()> ueberschrift, Form form)
    : StatusWindow(anzeige, std::move(ueberschrift), [form] {
          Gestalt g;
          g.form = form;
          return g;
      }())
{
}

StatusWindow::StatusWindow(Statusanzeige* anzeige, std::function<QString()> ueberschrift, Gestalt gestalt)
    : m_anzeige(anzeige), m_ueberschrift(std::move(ueberschrift)), m_gestalt(std::move(gestalt))
{
}

QString StatusWindow::teileBeschriftung(const QString& text)
{
    QString rest = text;
    QString out;
    for (int i = 0; i < 4 && rest.size() > 25; ++i) {
        out += rest.left(25) + QLatin1Char(' ');
        rest = rest.mid(25);
    }
    return out + rest;
}

QString StatusWindow::hexBytes(const QByteArray& bytes)
{
    static const char ziffern[] = "0123456789ABCDEF";
    QString out(bytes.size() * 5, Qt::Uninitialized);
    QChar* z = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *z++ = QLatin1Char('0');
        *z++ = QLatin1Char('x');
        *z++ = QLatin1Char(ziffern[b >> 4]);
        *z++ = QLatin1Char(ziffern[b & 0x0F]);
        *z++ = QLatin1Char(' ');
    }
    return out;
}

void StatusWindow::SetDataStatusfenster(bool Loeschen, const QString& LabelStr, const QByteArray& ReceiveStr)
{
    const Gestalt& g = m_gestalt;
    const bool frisch = Loeschen || g.form == Form::Ersetzen;
    QString zeile;
    if (g.fuehrendesLeerzeichen)
        zeile += QLatin1Char(' ');
    switch (g.kopf) {
    case Gestalt::Kopf::JedeZeile:
        if (m_ueberschrift)
            zeile += m_ueberschrift();
        break;
    case Gestalt::Kopf::NurBeimLoeschen:
        if (frisch && m_ueberschrift)
            zeile += m_ueberschrift();
        break;
    case Gestalt::Kopf::Fest:
        zeile += g.festerKopf;
        break;
    }
    if (g.beschriftung)
        zeile += (g.teilen ? teileBeschriftung(LabelStr) : LabelStr) + QStringLiteral("   ");
    zeile += hexBytes(ReceiveStr);
    // Shown from the event loop: a chain logs between a reply and its next
    // frame, and the view is laid out and painted while it waits for the
    // device's answer to that frame.
    if (m_anzeige)
        m_anzeige->vormerken((frisch ? QString() : m_anzeige->text()) + zeile);
}

void StatusWindow::AddDataStatusfenster(const QByteArray& ReceiveStr)
{
    if (m_anzeige)
        m_anzeige->vormerken(m_anzeige->text() + hexBytes(ReceiveStr));
}
