#pragma once
// Making the controls of a device window: each control gets its name as
// object name ("Label37", "Command7(0)") and its place in twips, as the
// window's design gives it. The texts come from the window's language table.
#include "devices/chassis/Sprachtabelle.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QList>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace ctl {

template <class T>
T* neu(QWidget* parent, const char* name, int index, int left, int top, int width, int height)
{
    T* c;
    if constexpr (std::is_same_v<T, plat::ClickLabel>)
        c = new T(QString(), parent);
    else
        c = new T(parent);
    c->setObjectName(sprache::steuerelementName(name, index));
    plat::placeTw(c, left, top, width, height);
    return c;
}

// Labels wrap their text within their width, as the design draws them.
template <class T = QLabel>
T* label(QWidget* parent, const char* name, int index, const QString& text, int left, int top,
         int width, int height = 255, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto* c = neu<T>(parent, name, index, left, top, width, height);
    c->setText(text);
    c->setWordWrap(true);
    c->setAlignment(align);
    return c;
}

QGroupBox* frame(QWidget* parent, const char* name, int index, const QString& title, int left, int top,
                 int width, int height);
QPushButton* command(QWidget* parent, const char* name, int index, const QString& text, int left, int top,
                     int width, int height);
// Option buttons and check boxes wrap their caption over the lines their
// height holds (plat::OptionButton, plat::CheckBox).
QRadioButton* option(QWidget* parent, const char* name, int index, int left, int top, int width,
                     int height = 255, const QString& text = QString());
QCheckBox* check(QWidget* parent, const char* name, int index, int left, int top, int width,
                 int height = 255, const QString& text = QString());
QLineEdit* text(QWidget* parent, const char* name, int index, const QString& inhalt, int left, int top,
                int width = 495, int height = 255);
// An editable combo box that adds no typed entry to its list.
QComboBox* combo(QWidget* parent, const char* name, int index, int left, int top, int width,
                 int height = 315);

// A status view in the fixed font (8.25 pt unless given), sunken.
Statusanzeige* statusanzeige(QWidget* parent, const char* name, int left, int top, int width, int height,
                             qreal schriftgroesse = 8.25);

// The text colour of an enabled control; disabled (by itself or with its
// frame) it is greyed as every other text.
void textfarbe(QWidget* w, const QColor& farbe);

// A help label "?" in the highlight colour, with a hand cursor.
plat::ClickLabel* hilfeLabel(QWidget* parent, const char* name, int index, int left, int top);

// The option buttons of a mode group spread over several frames, each with
// its help "?" at the left: Option11(modus) at (360, top), the help label at
// (120, top) under the index hilfeIndex(modus) gives.
struct Moduszeile {
    int modus;
    QGroupBox* rahmen;
    int top, width;
    int height = 255;
};
void modusknoepfe(const std::vector<Moduszeile>& zeilen, plat::ControlArray<QRadioButton>& optionen,
                  const char* optionName, plat::ControlArray<plat::ClickLabel>& hilfen, const char* hilfeName,
                  const std::function<int(int)>& hilfeIndex = {});

// Enabling and showing groups of controls; null entries are passed over.
void aktiv(std::initializer_list<QWidget*> ws, bool an);
void aktiv(const QList<QWidget*>& ws, bool an);
void aktiv(const std::vector<QWidget*>& ws, bool an);
void sichtbar(std::initializer_list<QWidget*> ws, bool an = true);
void sichtbar(const QList<QWidget*>& ws, bool an = true);
template <class T>
void aktivAlle(const plat::ControlArray<T>& a, bool an)
{
    for (const auto& [i, c] : a.items())
        c->setEnabled(an);
}
// Elements von..bis of a control array (missing elements passed over).
template <class T>
void aktivBereich(const plat::ControlArray<T>& a, int von, int bis, bool an)
{
    for (int i = von; i <= bis; ++i)
        if (T* c = a(i))
            c->setEnabled(an);
}

// Sets the keyboard order of the window's controls from where they lie: the
// controls left of rechteSpalte (window pixels) in reading order, frame by
// frame (a frame's controls before the next frame's), then those from
// rechteSpalte on from top to bottom. Hidden frames and controls go last, so
// the order holds for what is shown now.
void tabfolgeNachLage(QWidget* fenster, int rechteSpalte);
// The controls that take the focus by the Tab key, in the order the window
// passes it on (shown ones only), starting at its first.
QList<QWidget*> tabfolge(QWidget* fenster);

// Lets every label, check box and option button of the window whose caption
// needs more room than its designed size gives grow inside its frame, to the
// right and downwards as far as the caption needs, while it covers no other
// control it did not cover before; its place stays. A control whose caption
// fits again goes back to its designed size. Runs after each language
// switch and when the window is shown.
void einpassen(QWidget* fenster);

// The device windows' dialog font (8.25 pt unless given).
QFont fensterSchrift(qreal size = 8.25, bool bold = false);
void schrift(QWidget* w, qreal size, bool bold);

} // namespace ctl
