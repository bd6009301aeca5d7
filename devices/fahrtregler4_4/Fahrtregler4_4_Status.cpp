// "Aktualisieren": one query "?R" for the device's live readings, shown in
// Frame7 by the status query the 4_4 generation shares.
#include "devices/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/common/Fahrtregler44Basis.h"

void Fahrtregler4_4::Command10_Click()
{
    basis44::Statusfelder s;
    s.knopf = Command10;
    s.empfaenger = &Label20;
    s.ausgaenge = &Label45;
    s.spannung = Label26;
    s.einheit = Label27;
    s.werkszustand = Check2;
    s.akku = this;
    basis44::Statusabfrage(*this, s);
}
