/*
 * Adapts Qt's widgets to the windows' design. One proxy style is installed application-wide to
 * draw group-box frames. Another is shared by every CheckBox and OptionButton to tighten the gap
 * between box and caption, and those buttons then paint their caption themselves through
 * wrapCaption, which captionSize also uses to tell how large a control must be. Images keep their
 * original picture and a lazily greyed copy, swapped by an event filter that lives as the image's
 * child. The combo and option helpers block or work around Qt's automatic selection, and
 * PictureBox keeps its lines in user coordinates, mapping them to pixels only when it paints.
 */
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QImage>
#include <QTextLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QLineEdit>

#include <algorithm>

namespace plat {

namespace {

// Frames as the windows' design draws them: an etched border whose top line
// runs through the middle of the caption, the caption on it. The caption is
// greyed with the frame, as everything inside it.
class Rahmenstil : public QProxyStyle {
public:
    // Only plain group boxes are drawn here; a checkable one, or an option of another type, goes
    // to the base style unchanged. The frame is two rectangles one pixel apart, dark then light,
    // which gives the etched line. The caption's background is filled with the window brush so the
    // top line does not run through the text, and the enabled state passed to drawItemText greys
    // the caption with the frame.
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
        if (cc != CC_GroupBox || !g || (g->subControls & SC_GroupBoxCheckBox)) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        const QRect titel = subControlRect(cc, opt, SC_GroupBoxLabel, w);
        const QRect rand = subControlRect(cc, opt, SC_GroupBoxFrame, w);
        p->save();
        const QPalette& pal = g->palette;
        p->setPen(pal.color(QPalette::Dark));
        p->drawRect(rand.adjusted(0, 0, -2, -2));
        p->setPen(pal.color(QPalette::Light));
        p->drawRect(rand.adjusted(1, 1, -1, -1));
        if (!g->text.isEmpty()) {
            p->fillRect(titel, pal.brush(QPalette::Window));
            drawItemText(p, titel, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, pal,
                         g->state.testFlag(State_Enabled), g->text, QPalette::WindowText);
        }
        p->restore();
    }

    // The same group boxes get geometry that matches that drawing. The frame starts half a font
    // height down, so with a font 16 pixels high its top line lies 8 pixels below the box's top,
    // level with the middle of the caption. The caption sits twipsToPx(90) from the left edge and
    // is as wide as its text plus 2, cut to the room that is left and never negative. The contents
    // begin at least one font height down and 2 pixels in from each side.
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
        if (cc != CC_GroupBox || !g || (g->subControls & SC_GroupBoxCheckBox))
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        const QFontMetrics& fm = g->fontMetrics;
        const int mitte = g->text.isEmpty() ? 0 : fm.height() / 2;
        switch (sc) {
        case SC_GroupBoxFrame:
            return g->rect.adjusted(0, mitte, 0, 0);
        case SC_GroupBoxLabel: {
            if (g->text.isEmpty())
                return QRect();
            const int links = twipsToPx(90);
            const int breite = qMin(fm.horizontalAdvance(g->text) + 2, g->rect.width() - links);
            return QRect(g->rect.left() + links, g->rect.top(), qMax(0, breite), fm.height());
        }
        case SC_GroupBoxContents:
            return g->rect.adjusted(2, qMax(2, fm.height()), -2, -2);
        default:
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        }
    }
};

} // namespace

// The style is set before any window exists, and Qt's own texts are switched to German through
// setzeQtSprache(false).
void richteOberflaecheEin()
{
    QApplication::setStyle(new Rahmenstil);
    setzeQtSprache(false);
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

// The base handler runs first. clicked is emitted only for the left button released over the
// label, so a press dragged off the label before release does not count.
void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

namespace {

// A picture greyed: its grey values brought halfway to the window colour.
QPixmap ausgegraut(const QPixmap& bild, const QColor& grund)
{
    // Converting to ARGB32 lets each scan line be read as QRgb values. Each pixel's grey is
    // averaged with the window colour's lightness, so grey 200 on a window of lightness 240
    // becomes 220, and its alpha is kept.
    QImage grau = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grau.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            const int g = (qGray(zeile[x]) + grund.lightness()) / 2;
            zeile[x] = qRgba(g, g, g, qAlpha(zeile[x]));
        }
    }
    return QPixmap::fromImage(grau);
}

// Shows an image's picture as it is while the image is enabled and greyed
// while it is disabled (by itself or with the frame it lies in).
class Bildzustand : public QObject {
public:
    // Parented to the image, so it is deleted with it, and installed as the image's event filter.
    // The greyed copy is made only the first time the picture is shown disabled and is dropped
    // whenever a new picture is set. The filter returns false, so the label still handles every
    // event itself.
    explicit Bildzustand(ClickImage* bild) : QObject(bild), m_bild(bild) { bild->installEventFilter(this); }
    void setzen(const QPixmap& p)
    {
        m_original = p;
        m_grau = QPixmap();
        zeigen();
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange)
            zeigen();
        return false;
    }

private:
    void zeigen()
    {
        // A null picture is shown as it is, since there is nothing to grey.
        if (m_bild->isEnabled() || m_original.isNull()) {
            m_bild->setPixmap(m_original);
            return;
        }
        if (m_grau.isNull())
            m_grau = ausgegraut(m_original, m_bild->palette().color(QPalette::Window));
        m_bild->setPixmap(m_grau);
    }
    ClickImage* m_bild;
    QPixmap m_original, m_grau;
};

} // namespace

ClickImage::ClickImage(QWidget* parent) : ClickLabel(QString(), parent)
{
    setScaledContents(true);
    new Bildzustand(this);
}

void ClickImage::setPicture(const QPixmap& p)
{
    // The picture goes through the image's Bildzustand child so that it can be greyed while the
    // image is disabled; without such a child it is set directly.
    for (QObject* k : children())
        if (auto* z = dynamic_cast<Bildzustand*>(k)) {
            z->setzen(p);
            return;
        }
    setPixmap(p);
}

QStringList wrapCaption(const QFont& font, const QString& text, int width, int height)
{
    // Hard line breaks become Unicode line separators so the layout breaks the line there. Each
    // line the layout creates is given the full width, and its slice of the text is collected
    // until the layout runs out of text.
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << t.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();

    const QFontMetrics fm(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    // Lines are dropped from the end while the block is taller than height, but the first line
    // always stays.
    while (lines.size() > 1
           && fm.boundingRect(QRect(0, 0, width, height), flags, lines.join(QLatin1Char('\n'))).height() > height)
        lines.removeLast();
    // A break leaves its space or separator at the end of the slice, so that is chopped. A line
    // still wider than width, a single long word, is then cut with an ellipsis.
    for (QString& line : lines) {
        while (line.endsWith(QLatin1Char(' ')) || line.endsWith(QChar::LineSeparator))
            line.chop(1);
        if (fm.horizontalAdvance(line) > width)
            line = fm.elidedText(line, Qt::ElideRight, width);
    }
    return lines;
}

QSize captionSize(const QWidget* c)
{
    QRect r;
    QString text;
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Only a plain-text label that wraps is measured; rich text, or auto text that looks rich,
    // gives the invalid size. The text area is the contents rectangle less the margin, and the
    // label's own alignment is used.
    if (auto* l = qobject_cast<const QLabel*>(c)) {
        if (!l->wordWrap() || l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return {};
        const int m = l->margin();
        r = l->contentsRect().adjusted(m, m, -m, -m);
        text = l->text();
        flags = int(l->alignment()) | Qt::TextWordWrap;
    } else if (auto* b = qobject_cast<const QAbstractButton*>(c)) {
        // A button is measured only when its wordWrap property is true, as CheckBox and
        // OptionButton declare. The text area is the style's contents rectangle beside the box,
        // and the radio button's rectangle is used for any button that is not a check box.
        if (!b->property("wordWrap").toBool())
            return {};
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const bool check = qobject_cast<const QCheckBox*>(b) != nullptr;
        r = b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        text = b->text();
    } else {
        return {};
    }
    if (text.isEmpty())
        return {};
    // The text is measured at the area's width with a height of 0x7fff, so it may grow freely. The
    // result keeps the control's non-text margins: a control 100×20 whose text area is 80×14 and
    // whose text needs 80×28 gets 100×34, and a word needing 90 pixels would make it 110 wide.
    const QRect noetig = c->fontMetrics().boundingRect(QRect(r.left(), 0, r.width(), 0x7fff), flags, text);
    return {c->width() + std::max(0, noetig.width() - r.width()), noetig.height() + c->height() - r.height()};
}

namespace {

// The original toolkit sets the caption of a check box or option button
// about 3 pixels from its box, and the designs' twip widths were made for
// that; the default styles leave twice as much.
class CaptionSpacing : public QProxyStyle {
public:
    // Both label spacings are capped at 3 pixels; a style that already leaves less keeps its own
    // value.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
            return std::min(3, QProxyStyle::pixelMetric(metric, option, widget));
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* captionSpacing()
{
    // One instance is shared by every CheckBox and OptionButton; the QPointer makes a new one if
    // it was deleted.
    static QPointer<CaptionSpacing> style;
    if (!style)
        style = new CaptionSpacing;
    return style;
}

// Draws a check box or option button with its caption wrapped into the
// contents area beside the box.
void paintWrapped(QAbstractButton* b, QStyleOptionButton& o, QStyle::ControlElement control,
                  QStyle::SubElement contents)
{
    QStylePainter p(b);
    // The caption is wrapped into the style's contents rectangle and then removed from the option,
    // so drawControl paints the button without text. The wrapped lines are drawn afterwards,
    // vertically centred in that rectangle and greyed while the button is disabled.
    const QRect r = b->style()->subElementRect(contents, &o, b);
    const QString caption = wrapCaption(b->font(), o.text, r.width(), r.height()).join(QLatin1Char('\n'));
    o.text.clear();
    p.drawControl(control, o);
    b->style()->drawItemText(&p, r, Qt::AlignLeft | Qt::AlignVCenter, o.palette, b->isEnabled(), caption,
                             QPalette::WindowText);
}

} // namespace

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) { setStyle(captionSpacing()); }

void CheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton o;
    initStyleOption(&o);
    paintWrapped(this, o, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

// The whole control, blank space beside the caption included, counts as the button for clicks.
bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) { setStyle(captionSpacing()); }

void OptionButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton o;
    initStyleOption(&o);
    paintWrapped(this, o, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

namespace {

class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    // Only a FocusOut counts, and not when the window was deactivated or a popup took the focus.
    // The event is passed on unchanged either way.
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
    // The filter is the control's child, so it is deleted with it. For an editable combo box the
    // same filter also watches the edit field that exists now; an edit field added later is not
    // watched.
    auto* filter = new LostFocusFilter(control, std::move(handler));
    control->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        if (combo->lineEdit())
            combo->lineEdit()->installEventFilter(filter);
}

void setOption(QRadioButton* b, bool on)
{
    // Checking relies on Qt's auto-exclusivity to clear the group's other buttons. Qt will not
    // uncheck the checked button of an auto-exclusive group, so exclusivity is switched off just
    // for the unchecking and then restored to what it was.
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
    // Signals stay blocked until the function returns, so no handler sees the change. Qt makes the
    // first item current when items are added to an empty combo box. An index of -1 before the
    // call is therefore set back, and for an editable box the edit text, which that reset clears,
    // is put back too.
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
    // Blocked signals keep handlers quiet while the list, the selection and the edit text are all
    // emptied.
    const QSignalBlocker block(c);
    c->clear();
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(QString());
}

void setComboText(QComboBox* c, const QString& text)
{
    // An editable box only gets its edit text, and its list is left untouched. Otherwise the
    // matching item is selected, or none when the text is not in the list (findText gives -1).
    // Signals are not blocked here, so handlers run.
    if (c->isEditable()) {
        c->setEditText(text);
    } else {
        const int i = c->findText(text);
        c->setCurrentIndex(i);
    }
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // The background is filled from the palette's Window role, which setBackColor sets; it starts
    // white.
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
    // Right and bottom are stored as extents: Scale(0, 10, 100, 0) gives width 100 and height -10,
    // so y grows upward.
    m_left = left;
    m_top = top;
    m_width = right - left;
    m_height = bottom - top;
    m_scaled = true;
    update();
}

QPointF PictureBox::toPixels(const QPointF& user) const
{
    // Before Scale, or with a zero extent, user coordinates are taken as pixels. Otherwise each
    // axis is mapped linearly: on a widget 200×100 scaled by Scale(0, 10, 100, 0), the point (50,
    // 5) maps to x = 50/100·200 = 100 and y = (5−10)/−10·100 = 50.
    if (!m_scaled || m_width == 0 || m_height == 0)
        return user;
    return QPointF((user.x() - m_left) / m_width * width(), (user.y() - m_top) / m_height * height());
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color)
{
    // The segment keeps user coordinates along with the colour and width in effect at the call. A
    // later Scale or resize therefore redraws every stored line in the new mapping.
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
    // Every stored segment is repainted each time, each with its own pen.
    for (const Segment& s : m_segments) {
        p.setPen(QPen(s.color, s.width));
        p.drawLine(toPixels(s.line.p1()), toPixels(s.line.p2()));
    }
}

} // namespace plat
