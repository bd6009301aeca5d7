#include "devices/windows/fahrtregler4_6/Fahrtregler4_6.h"

#include "devices/windows/fahrtregler4_6/Texte4_6.h"

namespace {

// The 4_6 always sends G: its own values or the default form.
bool immer(const Parameter45&) { return true; }

const Modell45& modell4_6()
{
    static const Modell45 m{
        "Fahrtregler4_6",
        &Texte4_6(),
        &records4_6::Saetze(),
        records4_6::Firmwarekennung,
        {}, // no levels: the date is only shown
        1,  // and the level is 1 throughout
        &records4_6::Akkutabelle4_6(),
        records4_6::VoltProStufe,
        false, // the status caption in one piece
        immer,
        735,                      // Label1
        375,                      // Check1
        {3000, 1140, 2655, 255},  // Check4: one line under the two of Check6
        {6000, 5520, 3615, 1575}, // Frame5
        2400,                     // Text3, Text4
        {6000, 7080, 3615, 1335}, // Frame7
        720,
        960,
        3975, // Frame6
        -660, // battery, limit and reduction rows: where the 4_5's brake-state rows stand, inside Frame6
        2175, // Frame11
        300,  // Option10 rows closer, inside the lower frame
    };
    return m;
}

} // namespace

Fahrtregler4_6::Fahrtregler4_6(QWidget* parent) : Fahrtregler45Basis(modell4_6(), parent)
{
    uebernehmeVariablen<Parameter45, Sollkurve>(this);
    einrichten();
}

Fahrtregler4_6::~Fahrtregler4_6() = default;
