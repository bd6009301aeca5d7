/*
 * Keeps the battery controls and the shared battery values in m_d in step. When the type text is
 * found in m_tabelle, that row is copied into m_d, the cell list is refilled with the type's
 * range, and the chosen count sets the pack's nominal voltage. SelektAkkuspannungen ends by
 * calling SelektZellenzahl, so a type change also updates the count and the pack voltage. The
 * warning boxes get the recommended limits only when the type really changed. Akkulisten gives the
 * two lists their starting entries, and Akkusteuerung bundles the controls into an Akkuanzeige.
 */
#include "devices/pages/Akkuseite.h"

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include <limits>

namespace {

// A whole number of cells from text: halves to even, 16-bit range; false for
// anything that is not such a number.
bool zellenAusText(const QString& text, short& out)
{
    double x = 0;
    if (!plat::parseNumber(text, x))
        return false;
    // Halves round to even, so "2.5" gives 2 and "3.5" gives 4; a result outside the short range
    // is refused, not wrapped.
    const double r = plat::roundHalfEven(x);
    if (r < std::numeric_limits<short>::min() || r > std::numeric_limits<short>::max())
        return false;
    out = short(r);
    return true;
}

} // namespace

void Spannungsueberwachung::UeberfuehreAkkudaten()
{
    plat::setComboText(m_a.typ, m_tabelle.name(m_d.Akkutyp));
}

void Spannungsueberwachung::SelektAkkuspannungen()
{
    const short alterTyp = m_d.Akkutyp;

    const QString typText = m_a.typ->currentText();
    // A type text of one character or none, or one not found in the table, leaves every battery
    // value as it was.
    if (typText.size() > 1) {
        if (const Akkuzeile* z = m_tabelle.finde(typText)) {
            m_d.Akkutyp = z->Akkutyp;
            m_d.MinZellen = z->MinZellen;
            m_d.MaxZellen = z->MaxZellen;
            m_d.NennspannungZelle = z->NennspannungZelle;
            m_d.Warngrenze1Empfohlen = z->Warngrenze1Empfohlen;
            m_d.Warngrenze2Empfohlen = z->Warngrenze2Empfohlen;
        }
    }

    // The count typed as "<n>S"; anything else counts as none.
    short getippt = 0;
    const QString zellText = m_a.zellen->currentText();
    // Read before the list is cleared and refilled: "4S" gives 4, while "4" or "xS" gives 0.
    if (!zellText.isEmpty() && zellText.endsWith(QLatin1Char('S'))) {
        if (!zellenAusText(zellText.left(zellText.size() - 1), getippt))
            getippt = 0;
    }

    plat::clearCombo(m_a.zellen);
    QStringList eintraege;
    for (int n = m_d.MinZellen; n <= m_d.MaxZellen; ++n)
        eintraege << QStringLiteral("%1S").arg(n);
    plat::addItems(m_a.zellen, eintraege);
    plat::DoEvents();

    short anzahl;
    // A stored count wins over the typed one and is clamped into the type's range; only when no
    // count is stored (0) does the typed one apply, clamped the same way. With range 2..6, nothing
    // stored and "8S" typed, the list shows "6S".
    if (m_d.Zellenzahl > 0) {
        if (m_d.Zellenzahl < m_d.MinZellen)
            m_d.Zellenzahl = m_d.MinZellen;
        if (m_d.Zellenzahl > m_d.MaxZellen)
            m_d.Zellenzahl = m_d.MaxZellen;
        anzahl = m_d.Zellenzahl;
    } else {
        anzahl = getippt;
        if (anzahl < m_d.MinZellen)
            anzahl = m_d.MinZellen;
        if (anzahl > m_d.MaxZellen)
            anzahl = m_d.MaxZellen;
    }
    plat::setComboText(m_a.zellen, QStringLiteral("%1S").arg(anzahl));

    SelektZellenzahl();

    // The tooltips show the recommended limits after the text from m_a.empfohlen, or without any
    // text when no such function is given.
    const QString lead = m_a.empfohlen ? m_a.empfohlen() : QString();
    m_a.grenze1->setToolTip(lead + ZahlText(m_d.Warngrenze1Empfohlen) + QStringLiteral("V"));
    m_a.grenze2->setToolTip(lead + ZahlText(m_d.Warngrenze2Empfohlen) + QStringLiteral("V"));
    m_a.nennZelle->setText(plat::formatNumber(double(m_d.NennspannungZelle), 1));

    // Only a real type change overwrites the warning boxes, so limits entered for the same type
    // are kept.
    if (m_d.Akkutyp != alterTyp) {
        m_a.grenze1->setText(ZahlText(m_d.Warngrenze1Empfohlen));
        m_a.grenze2->setText(ZahlText(m_d.Warngrenze2Empfohlen));
    }
    plat::DoEvents();
}

void Spannungsueberwachung::SelektZellenzahl()
{
    const QString text = m_a.zellen->currentText();
    short anzahl = 0;
    // The last character, the "S" of the list's entries, is dropped before the number is read;
    // "3S" with 3.7 V per cell gives 3 cells and 11.1 V.
    if (text.trimmed().isEmpty() || !zellenAusText(text.left(text.size() - 1), anzahl)) {
        // An empty box, or one whose count cannot be read, holds no cells.
        m_d.Zellenzahl = 0;
        m_d.Nennspannung = 0;
    } else {
        m_d.Zellenzahl = anzahl;
        m_d.Nennspannung = float(anzahl) * m_d.NennspannungZelle;
    }
    m_a.nennPack->setText(plat::formatNumber(double(m_d.Nennspannung), 1));
    plat::DoEvents();
}

void Spannungsueberwachung::Combo3_LostFocus()
{
    SelektAkkuspannungen();
    // The LED options can be used only while a battery type is entered.
    const bool mitTyp = !m_a.typ->currentText().trimmed().isEmpty();
    for (QWidget* w : m_a.ledOptionen)
        if (w)
            w->setEnabled(mitTyp);
}

void Spannungsueberwachung::Combo4_LostFocus()
{
    SelektZellenzahl();
}

void Akkulisten(QComboBox* typ, QComboBox* zellen)
{
    plat::clearCombo(typ);
    plat::addItems(typ, {QStringLiteral("LiPo"), QStringLiteral("LiFePO4"), QStringLiteral("NiCd"),
                         QStringLiteral("Pb-Gel")});
    // The lists start on LiPo and 3S.
    plat::setComboText(typ, QStringLiteral("LiPo"));
    plat::setComboText(zellen, QStringLiteral("3S"));
}

Akkuanzeige Akkusteuerung(QComboBox* Combo3, QComboBox* Combo4, QLineEdit* grenze1, QLineEdit* grenze2,
                          QLabel* Label29, QLabel* Label22, std::vector<QWidget*> ledOptionen,
                          std::function<QString()> empfohlen)
{
    Akkuanzeige a;
    a.typ = Combo3;
    a.zellen = Combo4;
    a.grenze1 = grenze1;
    a.grenze2 = grenze2;
    a.nennZelle = Label29;
    a.nennPack = Label22;
    a.ledOptionen = std::move(ledOptionen);
    a.empfohlen = std::move(empfohlen);
    return a;
}
