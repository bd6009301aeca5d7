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
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QFont fensterSchrift(qreal size, bool bold) { return plat::uiFont(size, bold); }

void schrift(QWidget* w, qreal size, bool bold) { w->setFont(fensterSchrift(size, bold)); }

} // namespace ctl
