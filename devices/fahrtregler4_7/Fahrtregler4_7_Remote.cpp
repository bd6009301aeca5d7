// The remote page: the four receiver channels on the shared remote page.
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"

#include "devices/common/Fernsteuerung.h"
#include "devices/common/Ketten.h"

// Creates the remote page helper on the first call and reuses it. Each handler below passes a
// channel number from 0 to 3, which selects the entry at that position in kanaele. Each entry ties
// together a scroll bar, a direction option group, a percent box and the channel's value and
// direction variables, so the order of entries must match those numbers.
Fernsteuerung& Fahrtregler4_7::Fern()
{
    if (!m_fern) {
        Fernsteuerung::Steuerung s;
        s.kanaele = {
            {HScroll1(0), &Option7, Text2, &RemoteWert1, &RemoteRichtung1},
            {HScroll1(1), &Option8, Text5, &RemoteWert2, &RemoteRichtung2},
            {HScroll1(2), &Option9, Text11, &RemoteWert3, &RemoteRichtung3},
            {HScroll1(3), &Option12, Text19, &RemoteWert4, &RemoteRichtung4},
        };
        s.betrieb = &Option6;
        s.gueltigkeit = Combo6;
        // Every frame in Frame10 and the boxes and labels listed next go into nurImRemotebetrieb.
        for (const auto& [i, f] : Frame10.items())
            s.nurImRemotebetrieb << f;
        s.nurImRemotebetrieb << Text2 << Text5 << Text11 << Text19 << Label33 << Label34 << Combo6;
        s.senden = Command9;
        s.remoteBetrieb = &RemoteBetrieb;
        m_fern = std::make_unique<Fernsteuerung>(s);
    }
    return *m_fern;
}

void Fahrtregler4_7::verbindeRemote()
{
    Fern().verbinde(this);
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
}

void Fahrtregler4_7::AnzeigeRemoteSetzen() { Fern().AnzeigeRemoteSetzen(); }
void Fahrtregler4_7::Option6_Click(int Index) { Fern().betriebGewaehlt(Index); }
void Fahrtregler4_7::HScroll1_Change(int Index) { Fern().reglerGeaendert(Index); }
// The direction groups Option7, Option8, Option9 and Option12 map to channels 0 to 3 in the order
// of kanaele; Option10 and Option11 belong to other pages.
void Fahrtregler4_7::Option7_Click(int Index) { Fern().richtungGewaehlt(0, Index); }
void Fahrtregler4_7::Option8_Click(int Index) { Fern().richtungGewaehlt(1, Index); }
void Fahrtregler4_7::Option9_Click(int Index) { Fern().richtungGewaehlt(2, Index); }
void Fahrtregler4_7::Option12_Click(int Index) { Fern().richtungGewaehlt(3, Index); }
void Fahrtregler4_7::Text2_LostFocus() { Fern().prozentVerlassen(0); }
void Fahrtregler4_7::Text5_LostFocus() { Fern().prozentVerlassen(1); }
void Fahrtregler4_7::Text11_LostFocus() { Fern().prozentVerlassen(2); }
void Fahrtregler4_7::Text19_LostFocus() { Fern().prozentVerlassen(3); }
// When the remote page has not been created yet, this returns 0x0F and does not create it.
int Fahrtregler4_7::Gueltigkeitscode() const { return m_fern ? m_fern->Gueltigkeitscode() : 0x0F; }
rec::Built Fahrtregler4_7::RemoteTelegramm() const
{
    // Fern() creates the helper on demand and is not const, so the const_cast is needed; calling
    // this can therefore create the remote page.
    return const_cast<Fahrtregler4_7*>(this)->Fern().Telegramm();
}

void Fahrtregler4_7::Command9_Click()
{
    kette::Remotesenden r;
    // The record is built inside the lambda, so it reads the remote page as it stands whenever
    // kette::fuehreAus calls it.
    r.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, r);
}
