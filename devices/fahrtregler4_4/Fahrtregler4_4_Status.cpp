// "Aktualisieren": one query "?R" for the device's live readings, shown in
// Frame7 by the status query the 4_4 generation shares.
#include "devices/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/common/Fahrtregler44Basis.h"

void Fahrtregler4_4::Command10_Click()
{
    fragStatusAb(*this, Check2, this);
}
