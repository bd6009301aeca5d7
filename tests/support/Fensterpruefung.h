#pragma once
// Checks the layout tests of several device windows share: which page frames
// show, which options of a group are set, what a language switch writes into
// the controls, and a window loaded again after the language changed.
#include "app/core/Grund.h"
#include "devices/chassis/Sprachtabelle.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace fensterpruefung {

// One page of a window and the frames it shows.
struct Seite {
    int index;
    QSet<QString> rahmen;
};

// A language and the window title it gives.
struct Sprachwahl {
    short sprache;
    const char* titel;
};

// A power reduction list: the text it shows before and after its box is ticked.
struct Leistungsreduzierung {
    int index;
    const char* vorher;
    const char* nachher;
};

// The names of the frames that are not hidden.
inline QSet<QString> sichtbareRahmen(std::initializer_list<QGroupBox*> rahmen)
{
    QSet<QString> s;
    for (QGroupBox* f : rahmen)
        if (!f->isHidden())
            s.insert(f->objectName());
    return s;
}

// The indexes of the checked buttons of a control array.
template <class Feld>
std::set<int> gewaehlte(const Feld& feld)
{
    std::set<int> s;
    for (const auto& [i, o] : feld.items())
        if (o->isChecked())
            s.insert(i);
    return s;
}

// On the mode page: clicking mode 4 selects it alone and shows its note
// (Label53); clicking mode 2 then hides the note and frees the time box Text13.
template <class Fenster>
void modusVierDannZwei(Fenster* w)
{
    w->Command7_Click(4);
    QTest::mouseClick(w->Option11(4), Qt::LeftButton);
    EXPECT_EQ(gewaehlte(w->Option11), std::set<int>{4});
    EXPECT_TRUE(w->Label53->isVisible());
    QTest::mouseClick(w->Option11(2), Qt::LeftButton);
    EXPECT_FALSE(w->Label53->isVisible());
    EXPECT_TRUE(w->Text13->isEnabled());
}

// Every mode button has its help label (Label49) on its left in the same row;
// the labels of modes 12 and 13 are swapped. A missing label stops the check.
template <class Fenster>
void hilfeLinksNebenJedemModus(Fenster* w)
{
    for (const auto& [i, o] : w->Option11.items()) {
        const int erwartet = i == 12 ? 13 : i == 13 ? 12 : i;
        auto* hilfe = w->Label49(erwartet);
        ASSERT_NE(hilfe, nullptr) << i;
        EXPECT_EQ(hilfe->parentWidget(), o->parentWidget()) << i;
        EXPECT_EQ(hilfe->y(), o->y()) << i;
        EXPECT_LT(hilfe->x(), o->x()) << i;
    }
}

// The text a row of a language table sets on control c: its tool tip, caption
// or frame title; ohne where c carries none of them.
inline QString beschriftung(QWidget* c, sprache::Art art, const QString& ohne = QString())
{
    if (art == sprache::Art::Tooltip)
        return c->toolTip();
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    if (auto* l = qobject_cast<Statusanzeige*>(c))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(c))
        return g->title();
    return ohne;
}

// Every row of the table shows column spalte on the window; a row whose
// control is missing stops the check. Counts the tool tip rows into tooltips.
inline void jederEintrag(QWidget* fenster, const sprache::Sprachtabelle& tabelle, int spalte,
                         const QString& ohne = QString(), int* tooltips = nullptr)
{
    for (const sprache::Eintrag& e : tabelle.eintraege) {
        QWidget* c = sprache::findeSteuerelement(fenster, e);
        ASSERT_NE(c, nullptr) << e.steuerelement << "(" << e.index << ")";
        EXPECT_EQ(beschriftung(c, e.art, ohne), QString::fromUtf8(e.text[spalte]))
            << e.steuerelement << "(" << e.index << ")";
        if (tooltips)
            *tooltips += e.art == sprache::Art::Tooltip;
    }
}

// Clicks the flag of language sprache, coming from the other language, and
// checks that the program language and the window title follow.
template <class Fenster>
void klickeFlagge(Fenster* w, short sprache, const char* titel)
{
    w->show();
    QTest::mouseClick(w->Image3(sprache == 0 ? 2 : 0), Qt::LeftButton);
    QTest::mouseClick(w->Image3(sprache), Qt::LeftButton);
    EXPECT_EQ(Grund::Sprache, sprache);
    EXPECT_EQ(w->windowTitle(), titel);
}

// Everything a language switch could change: title, captions, tool tips, the
// message table, and the values it must leave alone; with mitVerborgen also
// which controls are hidden.
template <class Fenster>
QMap<QString, QString> alleTexte(Fenster* w, bool mitVerborgen)
{
    QMap<QString, QString> t;
    t["#title"] = w->windowTitle();
    for (QWidget* c : w->template findChildren<QWidget*>()) {
        const QString n = c->objectName();
        if (n.isEmpty())
            continue;
        if (auto* l = qobject_cast<QLabel*>(c))
            t[n] = l->text();
        else if (auto* l = qobject_cast<Statusanzeige*>(c))
            t[n] = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            t[n] = b->text() + (b->isChecked() ? "[x]" : "");
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            t[n] = g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            t[n] = e->text();
        else if (auto* cb = qobject_cast<QComboBox*>(c))
            t[n] = cb->currentText();
        if (!c->toolTip().isEmpty())
            t[n + "#tip"] = c->toolTip();
        if (mitVerborgen)
            t[n + "#hidden"] = c->isHidden() ? "1" : "0";
    }
    for (int i = 0; i < w->Meldung.anzahl(); ++i)
        t[QString("Meldung%1").arg(i)] = w->Meldung(i);
    return t;
}

// Writes a firmware version and date and a status line into their labels and
// switches to language sprache: the switch puts the three labels back to
// their "unknown" texts in that language.
template <class Fenster>
void firmwareVergessenBeiUmschaltung(Fenster* w, short sprache, const char* version, const char* datum)
{
    w->Label2->setText(version);
    w->Label3->setText(datum);
    w->Label7->setText(" - Statusanzeige -    Motoren:    0x02 0x50 0x03 ");
    w->SetSprache(sprache);
    const bool de = sprache == 0;
    EXPECT_EQ(w->Label2->text(), de ? "Firmware-Version ???" : "Firmware version ???");
    EXPECT_EQ(w->Label3->text(), de ? "Firmware-Datum ???" : "Firmware date ???");
    EXPECT_EQ(w->Label7->text(), de ? "- Statusanzeige -" : "- Status -");
}

// Sets the language on the open window, unloads it and loads it again: the
// new window, which must open in that language.
template <class Fenster>
Fenster* neuGeladenIn(Fenster* w, short sprache)
{
    w->SetSprache(sprache);
    plat::Forms::unload<Fenster>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return plat::Forms::instance<Fenster>();
}

} // namespace fensterpruefung
