// The curve frame of page 0 (file curve and device curve side by side) and
// the cross-mixer boxes of the drive frame, on the shared curve page.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/pages/Kurvenseite.h"

Kurvenseite& Fahrtregler4_4::Kurven()
{
    if (!m_kurven)
        m_kurven = Standardkurvenseite(*this);
    return *m_kurven;
}

void Fahrtregler4_4::Command5_Click()
{
    Kurven().Command5_Click();
}

void Fahrtregler4_4::BerechneKreuzmischer()
{
    Kurven().BerechneKreuzmischer();
}
