#pragma once
// The battery page of a window: a row of the battery table applied to the
// window's type box, cell box, limit boxes and voltage labels. Every window
// with a battery page has its own table values and its own controls; the
// rules are the same.
#include "devices/exchange/Akkutabelle.h"

#include <QString>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The battery page of a window: the type box, the cell box, the two limit
// boxes, the two voltage labels and the LED options offered only with a type.
struct Akkuanzeige {
    QComboBox* typ = nullptr;       // Combo3
    QComboBox* zellen = nullptr;    // Combo4
    QLineEdit* grenze1 = nullptr;   // Text1(0)
    QLineEdit* grenze2 = nullptr;   // Text1(1)
    QLabel* nennZelle = nullptr;    // Label29
    QLabel* nennPack = nullptr;     // Label22
    std::vector<QWidget*> ledOptionen; // Option2(1) .. Option2(4)
    // The tool tip's lead text, the window's Meldung(1) in its language.
    std::function<QString()> empfohlen;
};

// The battery page's controls as the windows name them: Combo3 type,
// Combo4 cells, Text1(0)/(1) limits, Label29/Label22 nominal voltages, the
// LED options that need a battery type (may be none), the recommendation's
// lead text.
Akkuanzeige Akkusteuerung(QComboBox* Combo3, QComboBox* Combo4, QLineEdit* grenze1, QLineEdit* grenze2,
                          QLabel* Label29, QLabel* Label22, std::vector<QWidget*> ledOptionen,
                          std::function<QString()> empfohlen);

// The battery boxes as loading leaves them: the four types listed, "LiPo"
// and "3S" shown.
void Akkulisten(QComboBox* typ, QComboBox* zellen);

// The battery page's procedures over one window's variables and controls.
class Spannungsueberwachung {
public:
    Spannungsueberwachung(const Akkutabelle& tabelle, Akkudaten& daten, Akkuanzeige anzeige)
        : m_tabelle(tabelle), m_d(daten), m_a(std::move(anzeige))
    {
    }

    // Type box from Akkutyp; changes nothing else.
    void UeberfuehreAkkudaten();
    // Applies the row the type box names, rebuilds the cell list and the
    // displays and ends with SelektZellenzahl.
    void SelektAkkuspannungen();
    // Takes the cell count from the cell box.
    void SelektZellenzahl();
    void Combo3_LostFocus();
    void Combo4_LostFocus();

    const Akkutabelle& tabelle() const { return m_tabelle; }

private:
    const Akkutabelle& m_tabelle;
    Akkudaten& m_d;
    Akkuanzeige m_a;
};
