/*
 * Puts one column of a window's language table into effect. setzeTexte checks the code and the
 * title, sets the title, then finds each entry's control by object name and sets its tool tip or
 * its caption, depending on the widget's kind. SetSprache sets the program-wide language before
 * that check, so a language without texts still becomes current. It then switches Qt's own texts
 * and writes the listed message texts.
 */
#include "devices/chassis/Sprachtabelle.h"

#include "app/core/Grund.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>

namespace sprache {

// Rows keep their order and duplicates stay, so a later row for the same control wins when
// applied.
std::vector<Eintrag> zeilen(std::initializer_list<std::vector<Eintrag>> bloecke)
{
    std::vector<Eintrag> z;
    for (const std::vector<Eintrag>& b : bloecke)
        z.insert(z.end(), b.begin(), b.end());
    return z;
}

QString steuerelementName(const char* name, int index)
{
    const QString n = QString::fromLatin1(name);
    // With index -1 the name is "Label37"; with "Command7" and 0 it is "Command7(0)".
    return index < 0 ? n : QStringLiteral("%1(%2)").arg(n).arg(index);
}

const QString& Meldungstabelle::operator()(int i) const
{
    // The static empty string keeps the returned reference valid for an index outside the table.
    static const QString leer;
    return (i >= 0 && i < m_texte.size()) ? m_texte[i] : leer;
}

void Meldungstabelle::setzen(int i, const QString& text)
{
    if (i >= 0 && i < m_texte.size())
        m_texte[i] = text;
}

QWidget* findeSteuerelement(QWidget* fenster, const Eintrag& e)
{
    // findChild searches all descendants and returns the first match.
    return fenster->findChild<QWidget*>(steuerelementName(e.steuerelement, e.index));
}

namespace {

void setzeBeschriftung(QWidget* w, const QString& text)
{
    // Statusanzeige gets its own check because it is a text view, not a label or a button; any
    // other kind only logs a warning.
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* s = qobject_cast<Statusanzeige*>(w))
        s->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else
        qWarning("sprache: %s has no caption", qPrintable(w->objectName()));
}

} // namespace

bool setzeTexte(QWidget* fenster, const Sprachtabelle& tabelle, short aktSprache)
{
    // A null title means the window has no texts in this language, so nothing is set.
    if (aktSprache < 0 || aktSprache >= AnzahlSprachen || !tabelle.titel[aktSprache])
        return false;
    fenster->setWindowTitle(QString::fromUtf8(tabelle.titel[aktSprache]));
    for (const Eintrag& e : tabelle.eintraege) {
        const char* t = e.text[aktSprache];
        if (!t)
            continue;
        QWidget* w = findeSteuerelement(fenster, e);
        if (!w) {
            qWarning("sprache: no control %s",
                     qPrintable(steuerelementName(e.steuerelement, e.index)));
            continue;
        }
        const QString text = QString::fromUtf8(t);
        if (e.art == Art::Tooltip)
            w->setToolTip(text);
        else
            setzeBeschriftung(w, text);
    }
    return true;
}

bool SetSprache(QWidget* fenster, const Sprachtabelle& tabelle, Meldungstabelle& meldung,
                short aktSprache)
{
    if (aktSprache < 0 || aktSprache >= AnzahlSprachen)
        return false;
    Grund::Sprache = aktSprache;
    if (!setzeTexte(fenster, tabelle, aktSprache))
        return false;
    // Qt's own texts (the message boxes' buttons) follow the window's language.
    plat::setzeQtSprache(aktSprache == Englisch);
    for (const Meldungseintrag& m : tabelle.meldungen) {
        // A null text, or an index outside the message table, leaves that message unchanged.
        if (const char* t = m.text[aktSprache])
            meldung.setzen(m.index, QString::fromUtf8(t));
    }
    return true;
}

} // namespace sprache
