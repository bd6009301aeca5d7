#pragma once
// Battery types, cell ranges and warning limits of a device window's voltage
// monitor, and the procedures that apply a row of the table to the window's
// battery page. Every window with a battery page has its own table values and
// its own controls; the rules are the same.
//
// Volt values are single precision throughout, as the devices' tools always
// kept them; a limit becomes a record byte from its single-precision value.
#include <QString>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

struct Akkuzeile {
    QString name;          // the type text in the type box ("LiPo")
    short Akkutyp = 0;     // the number sent to the device
    short MinZellen = 0;
    short MaxZellen = 0;
    float NennspannungZelle = 0;
    float Warngrenze1Empfohlen = 0;
    float Warngrenze2Empfohlen = 0;
};

class Akkutabelle {
public:
    explicit Akkutabelle(std::vector<Akkuzeile> zeilen) : m_zeilen(std::move(zeilen)) {}
    // The row whose name equals text exactly (case-sensitive), or nullptr.
    const Akkuzeile* finde(const QString& text) const;
    // The type text of an Akkutyp; empty for 0 and every number without a row.
    QString name(int akkutyp) const;
    const std::vector<Akkuzeile>& zeilen() const { return m_zeilen; }

private:
    std::vector<Akkuzeile> m_zeilen;
};

// The battery variables of a window (all 0 when the window is created).
struct Akkudaten {
    short Akkutyp = 0;
    short Zellenzahl = 0;
    short MinZellen = 0;
    short MaxZellen = 0;
    float NennspannungZelle = 0;
    float Nennspannung = 0;
    float Warngrenze1 = 0;
    float Warngrenze2 = 0;
    float Warngrenze1Empfohlen = 0;
    float Warngrenze2Empfohlen = 0;
    float VoltProStufe = 0;
    short Akkurohwert = 0;
    float Akkuspannung = 0;
};

// Pack threshold in raw counts, before rounding: cells x limit / VoltProStufe
// with the single-precision operands, no rounding in between.
double Packschwelle(short zellenzahl, float warngrenze, float voltProStufe);
// Battery volts of a raw count, in single precision.
float Akkuspannung(short akkurohwert, float voltProStufe);
// The shortest decimal text of a single-precision number, with the locale's
// decimal separator (3.4 V gives "3.4", 1.0 V gives "1").
QString ZahlText(float v);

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

// The battery table most windows share: LiPo 3..6, LiFePO4 3..6, NiCd 10..20
// and Pb-Gel 6..12 cells.
const Akkutabelle& StandardAkkutabelle();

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
