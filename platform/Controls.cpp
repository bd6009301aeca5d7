#include "platform/Controls.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QLineEdit>

namespace plat {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

ClickImage::ClickImage(QWidget* parent) : ClickLabel(QString(), parent)
{
    setScaledContents(true);
}

void ClickImage::setPicture(const QPixmap& p) { setPixmap(p); }

namespace {

class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_f();
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

void onLostFocus(QWidget* control, std::function<void()> handler)
{
    auto* filter = new LostFocusFilter(control, std::move(handler));
    control->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        if (combo->lineEdit())
            combo->lineEdit()->installEventFilter(filter);
}

void setOption(QRadioButton* b, bool on)
{
    if (on) {
        b->setChecked(true);
        return;
    }
    if (!b->isChecked())
        return;
    const bool excl = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(excl);
}

void addItems(QComboBox* c, const QStringList& items)
{
    const QSignalBlocker block(c);
    const int index = c->currentIndex();
    const QString text = c->isEditable() ? c->currentText() : QString();
    c->addItems(items);
    if (index < 0) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(text);
    }
}

void addItem(QComboBox* c, const QString& item) { addItems(c, QStringList{item}); }

void clearCombo(QComboBox* c)
{
    const QSignalBlocker block(c);
    c->clear();
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(QString());
}

void setComboText(QComboBox* c, const QString& text)
{
    if (c->isEditable()) {
        c->setEditText(text);
    } else {
        const int i = c->findText(text);
        c->setCurrentIndex(i);
    }
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackColor(Qt::white);
}

void PictureBox::setBackColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
}

void PictureBox::Scale(double left, double top, double right, double bottom)
{
    m_left = left;
    m_top = top;
    m_width = right - left;
    m_height = bottom - top;
    m_scaled = true;
    update();
}

QPointF PictureBox::toPixels(const QPointF& user) const
{
    if (!m_scaled || m_width == 0 || m_height == 0)
        return user;
    return QPointF((user.x() - m_left) / m_width * width(), (user.y() - m_top) / m_height * height());
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color)
{
    m_segments.push_back({QLineF(x1, y1, x2, y2), color.isValid() ? color : m_foreColor, m_drawWidth});
    update();
}

void PictureBox::Cls()
{
    m_segments.clear();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Segment& s : m_segments) {
        p.setPen(QPen(s.color, s.width));
        p.drawLine(toPixels(s.line.p1()), toPixels(s.line.p2()));
    }
}

} // namespace plat
