#include "devices/chassis/StatusWindow.h"

#include "devices/chassis/StatusanzeigeZugang.h"

#include "platform/Clock.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QFont>
#include <QAbstractTextDocumentLayout>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QRect>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

Statusanzeige::Statusanzeige(QWidget* parent) : QPlainTextEdit(parent)
{
    statusanzeigeZugangAnmelden();
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ohneFormung();
    m_zeitgeber.setObjectName(QStringLiteral("Statusanzeige showing")); // as a count by kind names it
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

QString Statusanzeige::protokollZwischen(int von, int bis) const
{
    const QTextDocument* d = document();
    QString t;
    for (QTextBlock b = d->findBlock(von); b.isValid() && b.position() <= bis; b = b.next()) {
        const int ende = b.position() + b.length() - 1; // the paragraph's end, before its separator
        t += b.text().mid(qMax(von, b.position()) - b.position(), qMin(bis, ende) - qMax(von, b.position()));
        if (ende < bis && b.userState() != Schnitt)
            t += QLatin1Char('\n');
    }
    return t;
}

QMimeData* Statusanzeige::createMimeDataFromSelection() const
{
    const QTextCursor auswahl = textCursor();
    auto* daten = new QMimeData;
    daten->setText(protokollZwischen(auswahl.selectionStart(), auswahl.selectionEnd()));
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
