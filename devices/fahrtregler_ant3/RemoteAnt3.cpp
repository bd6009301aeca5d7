// The remote page: the device's four receiver channels on the shared remote
// page; "Werte senden" sends the record "R" once and awaits its ACK.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"

#include "devices/common/Fernsteuerung.h"
#include "devices/common/Ketten.h"

// Builds the shared remote page on first use and keeps it in m_fern. Every handler below goes
// through this, so the wiring is fixed after the first call.
Fernsteuerung& FahrtreglerAnt3::Fern()
{
    if (!m_fern) {
        Fernsteuerung::Steuerung s;
        // Each entry ties one channel's slider, direction options, percent box and its two
        // variables together; this order gives the channel numbers 0..3 that the handlers below
        // pass.
        s.kanaele = {
            {HScroll1(0), &Option7, Text2, &RemoteWert1, &RemoteRichtung1},
            {HScroll1(1), &Option8, Text5, &RemoteWert2, &RemoteRichtung2},
            {HScroll1(2), &Option9, Text11, &RemoteWert3, &RemoteRichtung3},
            {HScroll1(3), &Option12, Text19, &RemoteWert4, &RemoteRichtung4},
        };
        s.betrieb = &Option6;
        s.gueltigkeit = Combo6;
        // Every frame of Frame10, the four percent boxes, the two labels and the validity list are
        // handed to the page as its nurImRemotebetrieb set.
        for (const auto& [k, rahmen] : Frame10.items())
            s.nurImRemotebetrieb << rahmen;
        s.nurImRemotebetrieb << Text2 << Text5 << Text11 << Text19 << Label33 << Label34 << Combo6;
        s.senden = Command9;
        s.remoteBetrieb = &RemoteBetrieb;
        m_fern = std::make_unique<Fernsteuerung>(s);
    }
    return *m_fern;
}

void FahrtreglerAnt3::AnzeigeRemoteSetzen() { Fern().AnzeigeRemoteSetzen(); }
void FahrtreglerAnt3::Option6_Click(int Index) { Fern().betriebGewaehlt(Index); }
void FahrtreglerAnt3::HScroll1_Change(int Index) { Fern().reglerGeaendert(Index); }
// The direction handlers pass the channel number first and the chosen option's index second.
void FahrtreglerAnt3::Option7_Click(int Index) { Fern().richtungGewaehlt(0, Index); }
void FahrtreglerAnt3::Option8_Click(int Index) { Fern().richtungGewaehlt(1, Index); }
void FahrtreglerAnt3::Option9_Click(int Index) { Fern().richtungGewaehlt(2, Index); }
void FahrtreglerAnt3::Option12_Click(int Index) { Fern().richtungGewaehlt(3, Index); }
void FahrtreglerAnt3::Text2_LostFocus() { Fern().prozentVerlassen(0); }
void FahrtreglerAnt3::Text5_LostFocus() { Fern().prozentVerlassen(1); }
void FahrtreglerAnt3::Text11_LostFocus() { Fern().prozentVerlassen(2); }
void FahrtreglerAnt3::Text19_LostFocus() { Fern().prozentVerlassen(3); }
rec::Built FahrtreglerAnt3::RemoteTelegramm() { return Fern().Telegramm(); }

// The record is built inside the lambda, so the remote page's values are read only when fuehreAus
// asks for the record.
void FahrtreglerAnt3::Command9_Click()
{
    kette::Remotesenden r;
    r.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, r);
}
