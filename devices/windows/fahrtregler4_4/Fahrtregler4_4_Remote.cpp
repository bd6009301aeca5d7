// The remote page: the device's four receiver channels driven from the PC
// on the shared remote page, and the one record "Werte senden" sends.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"

// Creates the shared remote page on first use and keeps it in m_fern, so every handler below
// reaches the same controller. Before it is stored, the description gathers each channel's slider,
// direction buttons, percentage box, value and direction slot, plus the mode buttons, the validity
// box and the send button.
Fernsteuerung& Fahrtregler4_4::Fern()
{
    if (m_fern)
        return *m_fern;
    // The three arrays are parallel: entry k of each, like HScroll1(k) and RemoteRichtung[k],
    // belongs to receiver channel k+1.
    Fernsteuerung::Steuerung s;
    plat::ControlArray<QRadioButton>* knoepfe[] = {&Option7, &Option8, &Option9, &Option12};
    QLineEdit* prozent[] = {Text2, Text5, Text11, Text19};
    short* werte[] = {&RemoteWert1, &RemoteWert2, &RemoteWert3, &RemoteWert4};
    for (int k = 0; k < 4; ++k)
        s.kanaele.push_back({HScroll1(k), knoepfe[k], prozent[k], werte[k], &RemoteRichtung[size_t(k)]});
    // Channel 4's box reacts to every change of its text.
    s.kanaele[3].regel = Fernsteuerung::Prozentregel::BeiJederAenderung;
    s.betrieb = &Option6;
    s.gueltigkeit = Combo6;
    // Every Frame10 group box joins the controls listed under nurImRemotebetrieb, together with
    // the percentage boxes, the two labels and Combo6.
    for (const auto& [k, rahmen] : Frame10.items())
        s.nurImRemotebetrieb << rahmen;
    s.nurImRemotebetrieb << Text2 << Text5 << Text11 << Text19 << Label33 << Label34 << Combo6;
    s.senden = Command9;
    s.remoteBetrieb = &RemoteBetrieb;
    m_fern = std::make_unique<Fernsteuerung>(s);
    return *m_fern;
}

void Fahrtregler4_4::AnzeigeRemoteSetzen() { Fern().AnzeigeRemoteSetzen(); }
void Fahrtregler4_4::Option6_Click(int Index) { Fern().betriebGewaehlt(Index); }
void Fahrtregler4_4::HScroll1_Change(int Index) { Fern().reglerGeaendert(Index); }
// The direction handlers pass the channel as 0..3 and the clicked button's index unchanged.
void Fahrtregler4_4::Option7_Click(int Index) { Fern().richtungGewaehlt(0, Index); }
void Fahrtregler4_4::Option8_Click(int Index) { Fern().richtungGewaehlt(1, Index); }
void Fahrtregler4_4::Option9_Click(int Index) { Fern().richtungGewaehlt(2, Index); }
void Fahrtregler4_4::Option12_Click(int Index) { Fern().richtungGewaehlt(3, Index); }
void Fahrtregler4_4::Text2_LostFocus() { Fern().prozentVerlassen(0); }
void Fahrtregler4_4::Text5_LostFocus() { Fern().prozentVerlassen(1); }
void Fahrtregler4_4::Text11_LostFocus() { Fern().prozentVerlassen(2); }
// Channel 4 reacts to Change rather than LostFocus, which matches the BeiJederAenderung rule set
// on its channel in Fern().
void Fahrtregler4_4::Text19_Change() { Fern().prozentVerlassen(3); }

rec::Built Fahrtregler4_4::RemoteTelegramm()
{
    return Fern().Telegramm();
}

void Fahrtregler4_4::Command9_Click()
{
    kette::Remotesenden senden;
    // Capturing this leaves the record to be built only when the chain calls baue, so it carries
    // the page's values at that moment and not at the click.
    senden.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, senden);
}
