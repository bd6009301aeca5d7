/*
 * Builds the device windows' standard Qt controls. Each factory creates its widget through neu
 * from a parent, object name, index and geometry, then sets only what that kind of control needs.
 * modusknoepfe places a radio button and a "?" help label in each mode row's frame and files them
 * into control arrays. aktiv and sichtbar enable or show whole lists of widgets at once.
 */
#include "devices/common/Steuerelemente.h"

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
    // Without this, the button can become the dialog's default button once it has focus, and Enter
    // would press it.
    c->setAutoDefault(false);
    return c;
}

QRadioButton* option(QWidget* parent, const char* name, int index, int left, int top, int width, int height,
                     const QString& text)
{
    auto* c = neu<QRadioButton>(parent, name, index, left, top, width, height);
    c->setText(text);
    return c;
}

QCheckBox* check(QWidget* parent, const char* name, int index, int left, int top, int width, int height,
                 const QString& text)
{
    auto* c = neu<QCheckBox>(parent, name, index, left, top, width, height);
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
    // The user may type a value, and NoInsert keeps Enter from adding typed text to the list.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

plat::ClickLabel* hilfeLabel(QWidget* parent, const char* name, int index, int left, int top)
{
    // The "?" takes the palette's highlight colour as its text colour, and the pointing-hand
    // cursor marks it as clickable.
    auto* l = label<plat::ClickLabel>(parent, name, index, QStringLiteral("?"), left, top, 240, 255);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

void modusknoepfe(const std::vector<Moduszeile>& zeilen, plat::ControlArray<QRadioButton>& optionen,
                  const char* optionName, plat::ControlArray<plat::ClickLabel>& hilfen, const char* hilfeName,
                  const std::function<int(int)>& hilfeIndex)
{
    for (const Moduszeile& m : zeilen) {
        // Options sit at column 360 and help labels at column 120, each on its row's own top and
        // in its own frame.
        optionen.add(m.modus, option(m.rahmen, optionName, m.modus, 360, m.top, m.width));
        // With no hilfeIndex, the help label shares the mode's index; with one, for example m -> m
        // + 10, mode 2 gets help label 12.
        const int hilfe = hilfeIndex ? hilfeIndex(m.modus) : m.modus;
        hilfen.add(hilfe, hilfeLabel(m.rahmen, hilfeName, hilfe, 120, m.top));
    }
}

namespace {
template <class Liste>
void setzeAktiv(const Liste& ws, bool an)
{
    // Null entries are skipped, so a list may name controls that a given window never built.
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

QFont fensterSchrift(qreal size, bool bold) { return plat::uiFont(size, bold); }

void schrift(QWidget* w, qreal size, bool bold) { w->setFont(fensterSchrift(size, bold)); }

} // namespace ctl
