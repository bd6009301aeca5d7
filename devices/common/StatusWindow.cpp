#include "devices/common/StatusWindow.h"

#include "platform/Clock.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <memory>

namespace {

// Paints a long status log only as far as it can be seen. The label aligns
// its text to the top and wraps it at blanks, so what lies below the last
// visible line changes nothing on the screen; yet a label lays out its whole
// text on every paint, and the log grows by every frame of a chain and is
// repainted after each one (a download ends at some 2000 characters). So a
// hidden twin label holding only the beginning of the text, enough for every
// visible line and a few more, paints in its place: the same pixels, for a
// cost that no longer grows with the log, and once the log runs past the
// bottom, the kept picture of its beginning.
class SichtbarerTeil : public QObject {
public:
    explicit SichtbarerTeil(QLabel* label) : QObject(label), m_label(label) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_label || e->type() != QEvent::Paint || !geeignet())
            return false;
        if (!vorsatzGilt() && !neuerVorsatz())
            return false; // the whole text is needed: the label paints it
        // Appending below the visible lines changes nothing that can be
        // seen: the picture of the beginning is kept and shown again.
        const qreal dpr = m_label->devicePixelRatioF();
        if (m_bild.isNull() || m_bild.size() != m_label->size() * dpr || m_bildVorsatz != m_vorsatz) {
            m_bild = QPixmap(m_label->size() * dpr);
            m_bild.setDevicePixelRatio(dpr);
            m_bild.fill(Qt::transparent);
            m_zwilling->render(&m_bild, QPoint(), QRegion(), QWidget::RenderFlags());
            m_bildVorsatz = m_vorsatz;
        }
        QPainter p(m_label);
        p.drawPixmap(0, 0, m_bild);
        return true;
    }

private:
    static constexpr int Mindestlaenge = 400;
    static constexpr int Reservezeilen = 4;

    bool geeignet() const
    {
        const QLabel* l = m_label;
        return l->text().size() > Mindestlaenge && l->wordWrap() && l->textFormat() == Qt::PlainText
               && (l->alignment() & Qt::AlignTop) && !l->buddy() && l->styleSheet().isEmpty()
               && qApp->styleSheet().isEmpty() && l->style() == QApplication::style()
               && !l->text().isRightToLeft();
    }

    // The twin looks exactly like the label: size, font, colours, frame,
    // alignment, margins.
    void gleiche()
    {
        QLabel* z = m_zwilling.get();
        const QLabel* l = m_label;
        z->setTextFormat(Qt::PlainText);
        z->setWordWrap(true);
        z->setAlignment(l->alignment());
        z->setIndent(l->indent());
        z->setMargin(l->margin());
        z->setContentsMargins(l->contentsMargins());
        z->setFrameStyle(l->frameStyle());
        z->setLineWidth(l->lineWidth());
        z->setMidLineWidth(l->midLineWidth());
        z->setFont(l->font());
        z->setPalette(l->palette());
        z->setLayoutDirection(l->layoutDirection());
        z->setForegroundRole(l->foregroundRole());
        z->setEnabled(l->isEnabled());
        z->resize(l->size());
    }

    bool vorsatzGilt() const
    {
        return m_zwilling && !m_vorsatz.isEmpty() && m_label->text().startsWith(m_vorsatz)
               && m_zwilling->size() == m_label->size() && m_zwilling->font() == m_label->font()
               && m_zwilling->palette() == m_label->palette() && m_zwilling->isEnabled() == m_label->isEnabled()
               && m_zwilling->frameStyle() == m_label->frameStyle()
               && m_zwilling->alignment() == m_label->alignment();
    }

    // Takes a beginning of the text that fills the label and the reserve
    // lines below it; every line above the reserve then wraps as in the
    // whole text.
    bool neuerVorsatz()
    {
        if (!m_zwilling)
            m_zwilling = std::make_unique<QLabel>();
        gleiche();
        m_vorsatz.clear();
        m_bild = QPixmap();
        const QString text = m_label->text();
        const QFontMetrics fm = m_label->fontMetrics();
        const int noetig = m_label->height() + Reservezeilen * fm.lineSpacing();
        // Start from what the rectangle holds at the font's average width and
        // grow by a quarter until the reserve is reached.
        const int zeilen = noetig / qMax(1, fm.lineSpacing()) + 1;
        const int spalten = m_label->width() / qMax(1, fm.averageCharWidth()) + 1;
        for (int k = qMax(Mindestlaenge / 2, zeilen * spalten); k < text.size(); k += k / 4) {
            const QString teil = text.left(k);
            m_zwilling->setText(teil);
            if (m_zwilling->heightForWidth(m_label->width()) >= noetig) {
                m_vorsatz = teil;
                return true;
            }
        }
        return false;
    }

    QLabel* m_label;
    std::unique_ptr<QLabel> m_zwilling;
    QString m_vorsatz;
    QPixmap m_bild; // the twin's picture for m_bildVorsatz
    QString m_bildVorsatz;
};

} // namespace

StatusWindow::StatusWindow(QLabel* label, std::function<QString()> ueberschrift, Form form)
    : m_label(label), m_ueberschrift(std::move(ueberschrift)), m_form(form)
{
    if (m_label) {
        m_label->setTextFormat(Qt::PlainText);
        m_label->installEventFilter(new SichtbarerTeil(m_label));
    }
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
    QString out;
    out.reserve(bytes.size() * 5);
    for (const char c : bytes)
        out += QString::asprintf("0x%02X ", unsigned(static_cast<unsigned char>(c)));
    return out;
}

void StatusWindow::SetDataStatusfenster(bool Loeschen, const QString& LabelStr, const QByteArray& ReceiveStr)
{
    const QString zeile = (m_ueberschrift ? m_ueberschrift() : QString()) + teileBeschriftung(LabelStr)
                          + QStringLiteral("   ") + hexBytes(ReceiveStr);
    const bool frisch = Loeschen || m_form == Form::Ersetzen;
    if (m_label)
        m_label->setText((frisch ? QString() : m_label->text()) + QLatin1Char(' ') + zeile);
    plat::DoEvents();
}

void StatusWindow::AddDataStatusfenster(const QByteArray& ReceiveStr)
{
    if (m_label)
        m_label->setText(m_label->text() + hexBytes(ReceiveStr));
    plat::DoEvents();
}
