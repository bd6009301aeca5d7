// The remote page (Elemente47, four receiver channels): its wiring and "Werte senden".
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"

void Fahrtregler4_7::verbindeRemote()
{
    Fern().verbinde(this);
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
}

int Fahrtregler4_7::Gueltigkeitscode() const { return m_fern ? m_fern->Gueltigkeitscode() : 0x0F; }

void Fahrtregler4_7::Command9_Click()
{
    kette::Remotesenden r;
    r.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, r);
}
