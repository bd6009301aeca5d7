#pragma once
// What Qt's widgets lack for the windows of this program:
// clickable labels and images, check boxes and option buttons whose caption
// wraps, control arrays with an index passed to the handler, option buttons
// that can be cleared, combo boxes that take items without selecting one,
// and a picture box with its own coordinate system.
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineF>
#include <QPixmap>
#include <QRadioButton>
#include <QStringList>
#include <QVector>
#include <functional>
#include <map>

namespace plat {

// Sets up what every window of the program shares, before the first window
// is made: frames drawn as the windows' design draws them (the caption on
// the border line, so that positions inside a frame count from its top
// edge) and Qt's own texts in German (see setzeQtSprache).
void richteOberflaecheEin();

// A label that reports clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr);
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// An image that reports clicks; the picture is stretched to the control.
class ClickImage : public ClickLabel {
    Q_OBJECT
public:
    explicit ClickImage(QWidget* parent = nullptr);
    void setPicture(const QPixmap& p);
};

// A check box and an option button whose caption wraps at word boundaries
// over as many lines as the control's height holds, beside the box and
// centred on it as a single line is; the whole control takes the click. A
// caption that still does not fit shows the whole lines that do (and a word
// wider than the control ends in "..."), never half a line.
class CheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(bool wordWrap READ wordWrap CONSTANT)
public:
    explicit CheckBox(QWidget* parent = nullptr);
    bool wordWrap() const { return true; }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(bool wordWrap READ wordWrap CONSTANT)
public:
    explicit OptionButton(QWidget* parent = nullptr);
    bool wordWrap() const { return true; }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
};

// The lines of text wrapped at word boundaries to width in font fm, as many
// as fit into height (at least the first); a line still wider than width is
// elided.
QStringList wrapCaption(const QFont& font, const QString& text, int width, int height);

// The size control c needs to show its whole caption at its present width:
// for a label that wraps and for a CheckBox or OptionButton the height of
// the wrapped caption, and a width beyond the present one where a single
// word does not fit; an invalid size for other controls and empty captions.
QSize captionSize(const QWidget* c);

// A control array: controls of one kind that share a name and a handler,
// told apart by their index.
template <class T>
class ControlArray {
public:
    void add(int index, T* control) { m_items[index] = control; }
    T* operator()(int index) const
    {
        auto it = m_items.find(index);
        return it == m_items.end() ? nullptr : it->second;
    }
    T* operator[](int index) const { return (*this)(index); }
    bool has(int index) const { return m_items.count(index) != 0; }
    const std::map<int, T*>& items() const { return m_items; }
    int lbound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
    int ubound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }

    // Connects signal of every control to handler(index, args...).
    template <class Signal, class Handler>
    void connect(Signal signal, QObject* context, Handler handler)
    {
        for (auto& [index, control] : m_items) {
            const int i = index;
            QObject::connect(control, signal, context,
                             [handler, i](auto&&... args) { handler(i, args...); });
        }
    }

private:
    std::map<int, T*> m_items;
};

// Runs handler when the control (or, for an editable combo box, its edit
// field) loses the focus to another control of the program: a LostFocus
// event. Losing the focus because the whole window was deactivated or a
// popup opened does not count.
void onLostFocus(QWidget* control, std::function<void()> handler);

// Sets an option button. Setting runs the toggled(true) handlers as a click
// would; clearing switches exclusivity off around the change so that a group
// may end with no selection (handlers ignore toggled(false)).
void setOption(QRadioButton* b, bool on);

// Adds items without selecting one: the index and the edit text stay as they
// were and no handler runs.
void addItems(QComboBox* c, const QStringList& items);
void addItem(QComboBox* c, const QString& item);
// Empties list and text without running handlers.
void clearCombo(QComboBox* c);
// Sets the text of an editable combo box (its edit field).
void setComboText(QComboBox* c, const QString& text);

// A picture box with a user coordinate system and line drawing.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The user coordinate system: (left, top) is the top-left corner, the
    // width and height may be negative (a height < 0 puts y upwards).
    void Scale(double left, double top, double right, double bottom);
    double scaleLeft() const { return m_left; }
    double scaleTop() const { return m_top; }
    double scaleWidth() const { return m_width; }
    double scaleHeight() const { return m_height; }

    void setDrawWidth(int w) { m_drawWidth = w; }
    int drawWidth() const { return m_drawWidth; }
    void setForeColor(const QColor& c) { m_foreColor = c; }
    void setBackColor(const QColor& c);

    // A line in user coordinates, in the given colour (ForeColor when invalid).
    void Line(double x1, double y1, double x2, double y2, const QColor& color = QColor());
    // Clears every drawing.
    void Cls();

    struct Segment {
        QLineF line;
        QColor color;
        int width;
    };
    const QVector<Segment>& segments() const { return m_segments; }
    QPointF toPixels(const QPointF& user) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double m_left = 0, m_top = 0, m_width = 1, m_height = 1;
    bool m_scaled = false;
    int m_drawWidth = 1;
    QColor m_foreColor = Qt::black;
    QVector<Segment> m_segments;
};

} // namespace plat
