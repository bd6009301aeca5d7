// "Aktualisieren": one query "?R" for the device's live readings, shown in
// Frame7 by the status query the 4_4 generation shares.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/chassis/Ketten.h"

kette::Statusabfrage Fahrtregler4_4::Statuskette() { return statuskette(Check2, this); }

void Fahrtregler4_4::Command10_Click()
{
    kette::fuehreAus(*this, Statuskette());
}
