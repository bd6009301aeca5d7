/*
 * Builds the common kinds of control on a parent with a name, an index and a geometry, all through
 * neu<>, and adds helpers that enable or show lists of widgets, order the tab chain by where
 * controls lie, and fit controls to their captions. einpassen keeps each changed control's
 * designed rect in the property "zul_entwurf" and the rect it gave it in "zul_eingepasst", so
 * entwurf can tell later whether the control still holds the fitted rect and start again from the
 * design.
 */
#include "devices/chassis/Steuerelemente.h"

#include <algorithm>

namespace ctl {

QGroupBox* frame(QWidget* parent, const char* name, int index, const QString& title, int left, int top,
                 int width, int height)
{
    auto* c = neu<QGroupBox>(parent, name, index, left, top, width, height);
    c->setTitle(title);
    return c;
}

QPushButton* command(QWidget* parent, const char* name, int index, const QString& text, int left, int top,
                     int width, int height)
{
    auto* c = neu<QPushButton>(parent, name, index, left, top, width, height);
    c->setText(text);
    // An auto-default button in a dialog becomes the default button while it has the focus, so
    // Enter would press it; turning this off keeps Enter from pressing it that way.
    c->setAutoDefault(false);
    return c;
}

QRadioButton* option(QWidget* parent, const char* name, int index, int left, int top, int width, int height,
                     const QString& text)
{
    auto* c = neu<plat::OptionButton>(parent, name, index, left, top, width, height);
    c->setText(text);
    return c;
}

QCheckBox* check(QWidget* parent, const char* name, int index, int left, int top, int width, int height,
                 const QString& text)
{
    auto* c = neu<plat::CheckBox>(parent, name, index, left, top, width, height);
    c->setText(text);
    return c;
}

QLineEdit* text(QWidget* parent, const char* name, int index, const QString& inhalt, int left, int top,
                int width, int height)
{
    auto* c = neu<QLineEdit>(parent, name, index, left, top, width, height);
    c->setText(inhalt);
    return c;
}

QComboBox* combo(QWidget* parent, const char* name, int index, int left, int top, int width, int height)
{
    auto* c = neu<QComboBox>(parent, name, index, left, top, width, height);
    // Editable, yet with NoInsert a text typed and confirmed with Enter is not added to the list.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

Statusanzeige* statusanzeige(QWidget* parent, const char* name, int left, int top, int width, int height,
                             qreal schriftgroesse)
{
    auto* c = neu<Statusanzeige>(parent, name, -1, left, top, width, height);
    c->setFont(plat::fixedFont(schriftgroesse));
    return c;
}

void textfarbe(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    // Only the Active and Inactive groups get the colour, so a disabled widget keeps the palette's
    // disabled text colour.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::WindowText, farbe);
    w->setPalette(p);
}

plat::ClickLabel* hilfeLabel(QWidget* parent, const char* name, int index, int left, int top)
{
    auto* l = label<plat::ClickLabel>(parent, name, index, QStringLiteral("?"), left, top, 240, 255);
    textfarbe(l, l->palette().color(QPalette::Highlight));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

void modusknoepfe(const std::vector<Moduszeile>& zeilen, plat::ControlArray<QRadioButton>& optionen,
                  const char* optionName, plat::ControlArray<plat::ClickLabel>& hilfen, const char* hilfeName,
                  const std::function<int(int)>& hilfeIndex)
{
    for (const Moduszeile& m : zeilen) {
        optionen.add(m.modus, option(m.rahmen, optionName, m.modus, 360, m.top, m.width, m.height));
        // Each row places an option at left 360 and a help label at left 120 in its own frame; the
        // help label's index is hilfeIndex(modus) when one is given, else modus itself (a
        // hilfeIndex of m+10 puts mode 2's help at index 12).
        const int hilfe = hilfeIndex ? hilfeIndex(m.modus) : m.modus;
        hilfen.add(hilfe, hilfeLabel(m.rahmen, hilfeName, hilfe, 120, m.top));
    }
}

namespace {
template <class Liste>
void setzeAktiv(const Liste& ws, bool an)
{
    // Null entries are skipped, so a list may name controls that a window does not have.
    for (QWidget* w : ws)
        if (w)
            w->setEnabled(an);
}
template <class Liste>
void setzeSichtbar(const Liste& ws, bool an)
{
    for (QWidget* w : ws)
        if (w)
            w->setVisible(an);
}
} // namespace

void aktiv(std::initializer_list<QWidget*> ws, bool an) { setzeAktiv(ws, an); }
void aktiv(const QList<QWidget*>& ws, bool an) { setzeAktiv(ws, an); }
void aktiv(const std::vector<QWidget*>& ws, bool an) { setzeAktiv(ws, an); }
void sichtbar(std::initializer_list<QWidget*> ws, bool an) { setzeSichtbar(ws, an); }
void sichtbar(const QList<QWidget*>& ws, bool an) { setzeSichtbar(ws, an); }

namespace {

// Both bits must be set, so StrongFocus and TabFocus count, while ClickFocus or NoFocus do not.
bool nimmtTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// The edit field of a combo box and the like: a part of a control.
bool teilEinesSteuerelements(const QWidget* w, const QWidget* fenster)
{
    // The search stops below fenster; any ancestor on the way that takes tab focus makes w a part
    // of that control rather than a stop of its own.
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (nimmtTab(p))
            return true;
    return false;
}

// Siblings in reading order: rows from the top (tops less than half a line
// apart make one row), each row from the left; hidden ones last.
void leseordnung(QList<QWidget*>& ws)
{
    const int zeile = plat::twipsToPx(120);
    // With a zeile of 8, tops 100 and 105 make one row ordered by x, while tops 100 and 110 are
    // ordered by y; hidden widgets sort after shown ones, and stable_sort keeps the creation order
    // among equals.
    std::stable_sort(ws.begin(), ws.end(), [zeile](const QWidget* a, const QWidget* b) {
        if (a->isHidden() != b->isHidden())
            return b->isHidden();
        if (qAbs(a->y() - b->y()) >= zeile)
            return a->y() < b->y();
        return a->x() < b->x();
    });
}

// The controls inside w (w itself when it takes the focus) in reading order.
void sammle(QWidget* w, QList<QWidget*>& out)
{
    // A control that takes tab focus is added whole and its children are not searched, so the
    // editor inside a combo box is never added on its own.
    if (nimmtTab(w)) {
        out << w;
        return;
    }
    QList<QWidget*> kinder = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Child windows such as dialogs have their own tab chain and are left out.
    kinder.erase(std::remove_if(kinder.begin(), kinder.end(), [](QWidget* k) { return k->isWindow(); }),
                 kinder.end());
    leseordnung(kinder);
    for (QWidget* k : kinder)
        sammle(k, out);
}

// The designed size of c: its geometry unless that is still the one
// einpassen gave it (a control placed anew since keeps its new place).
QRect entwurf(QWidget* c)
{
    // A geometry that differs from the one einpassen recorded means the control has been placed
    // anew since, so that geometry counts as the design.
    if (c->geometry() == c->property("zul_eingepasst").toRect())
        return c->property("zul_entwurf").toRect();
    return c->geometry();
}

// Whether r stays inside c's frame and covers no sibling of c that the
// designed rect did not cover already.
bool hatPlatz(QWidget* c, const QRect& r, const QRect& entworfen)
{
    QWidget* rahmen = c->parentWidget();
    QRect innen = rahmen->contentsRect();
    // Lowering the top to the designed top lets a control designed above the contents area, over a
    // group box's title for instance, still fit.
    innen.setTop(std::min(innen.top(), entworfen.top()));
    if (!innen.contains(r))
        return false;
    for (QObject* o : rahmen->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == c || w->isWindow())
            continue;
        const QRect g = w->geometry();
        // Only a sibling that the new rect overlaps and the designed rect did not refuses the
        // change; overlaps already in the design are accepted.
        if (g.intersects(r) && !g.intersects(entworfen))
            return false;
    }
    return true;
}

} // namespace

void tabfolgeNachLage(QWidget* fenster, int rechteSpalte)
{
    QList<QWidget*> links, rechts;
    // Children at or right of rechteSpalte form a right column sorted by top alone; the left side
    // is read in rows, and the whole left side comes first in the tab chain.
    for (QWidget* k : fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!k->isWindow())
            (k->x() >= rechteSpalte ? rechts : links) << k;
    leseordnung(links);
    std::stable_sort(rechts.begin(), rechts.end(), [](const QWidget* a, const QWidget* b) {
        if (a->isHidden() != b->isHidden())
            return b->isHidden();
        return a->y() < b->y();
    });
    QList<QWidget*> folge;
    for (QWidget* k : links + rechts)
        sammle(k, folge);
    // Chaining each pair in turn makes the focus pass through folge in exactly this order.
    for (int i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

QList<QWidget*> tabfolge(QWidget* fenster)
{
    QList<QWidget*> folge;
    QWidget* w = fenster;
    // The walk follows the focus chain until it comes back to fenster or ends, keeping each
    // control once when it is visible inside fenster and is not part of another control.
    do {
        w = w->nextInFocusChain();
        if (w != fenster && nimmtTab(w) && w->isVisibleTo(fenster) && !folge.contains(w) && fenster->isAncestorOf(w)
            && !teilEinesSteuerelements(w, fenster))
            folge << w;
    } while (w && w != fenster);
    return folge;
}

void einpassen(QWidget* fenster)
{
    // All descendants are fitted, not only the direct children, each against its own frame.
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        if (c->isWindow())
            continue;
        const QRect entworfen = entwurf(c);
        const QSize noetig = plat::captionSize(c);
        // An invalid size means there is no caption to fit, and the control stays as it is.
        if (!noetig.isValid())
            continue;
        QRect r = entworfen;
        // With the designed size the caption's lines are counted at the
        // designed width; a wider control may need fewer.
        c->setGeometry(entworfen);
        const QSize s = plat::captionSize(c);
        // The width only grows: a design 100 wide whose caption needs 130 becomes 130 wide when
        // there is room, and otherwise stays 100.
        const QRect breiter(r.topLeft(), QSize(std::max(r.width(), s.width()), r.height()));
        if (breiter != r && hatPlatz(c, breiter, entworfen))
            r = breiter;
        c->setGeometry(r);
        // The height is measured only after the new width is set, since at that width the caption
        // may need fewer lines.
        const QSize h = plat::captionSize(c);
        const QRect hoeher(r.topLeft(), QSize(r.width(), std::max(r.height(), h.height())));
        if (hoeher != r && hatPlatz(c, hoeher, entworfen))
            r = hoeher;
        c->setGeometry(r);
        // A control that keeps its designed rect gets no properties written.
        if (r == entworfen)
            continue;
        c->setProperty("zul_entwurf", entworfen);
        c->setProperty("zul_eingepasst", r);
    }
}

QFont fensterSchrift(qreal size, bool bold) { return plat::uiFont(size, bold); }

void schrift(QWidget* w, qreal size, bool bold) { w->setFont(fensterSchrift(size, bold)); }

} // namespace ctl
