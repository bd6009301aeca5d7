#pragma once
// Battery types, cell ranges and warning limits of a device's voltage
// monitor, the battery variables a window keeps and the arithmetic the
// records and the live status use. The page that shows them is
// devices/pages/Akkuseite.h.
//
// Volt values are single precision throughout, as the devices' tools always
// kept them; a limit becomes a record byte from its single-precision value.
#include <QString>
#include <vector>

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

// The battery table most windows share: LiPo 3..6, LiFePO4 3..6, NiCd 10..20
// and Pb-Gel 6..12 cells.
const Akkutabelle& StandardAkkutabelle();
