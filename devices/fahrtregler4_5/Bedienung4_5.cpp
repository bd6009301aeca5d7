// The remote page (three receiver channels on the shared remote page), the
// curve page and the help button.
#include "devices/fahrtregler4_5/Fahrtregler4_5.h"

#include "devices/common/Fernsteuerung.h"
#include "devices/common/Ketten.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

Fernsteuerung& Fahrtregler4_5::Fern()
{
    // The `Fernsteuerung` is made on first use and reused afterwards. Every remote handler below
    // goes through `Fern()`, so whichever of them runs first creates it.
    if (!m_fern) {
        Fernsteuerung::Steuerung s;
        plat::ControlArray<QRadioButton>* richtungen[] = {&Option7, &Option8, &Option9};
        QLineEdit* prozente[] = {Text2, Text5, Text11};
        short* werte[] = {&RemoteWert1, &RemoteWert2, &RemoteWert3};
        for (int k = 0; k < 3; ++k) {
            // Channel k ties slider `HScroll1(k)`, its direction buttons, its percent box, its
            // variable (`RemoteWert1` to `RemoteWert3`) and its stored direction together. Only
            // three of the device's remote values are wired here.
            s.kanaele.push_back({HScroll1(k), richtungen[k], prozente[k], werte[k], &m_remoteRichtung[size_t(k)]});
            // These controls, together with the ones added below, belong to the
            // `nurImRemotebetrieb` list passed to `Fernsteuerung`.
            s.nurImRemotebetrieb << Frame10(k) << prozente[k];
        }
        s.nurImRemotebetrieb << Label33 << Label34 << Combo6;
        s.betrieb = &Option6;
        s.gueltigkeit = Combo6;
        s.senden = Command9;
        s.remoteBetrieb = &RemoteBetrieb;
        // The local arrays end here; only the pointers and the widgets they name are moved into
        // the `Steuerung`.
        m_fern = std::make_unique<Fernsteuerung>(std::move(s));
    }
    return *m_fern;
}

// The send button is wired with the other chain buttons.
void Fahrtregler4_5::verbindeRemote() { Fern().verbinde(this); }

void Fahrtregler4_5::AnzeigeRemoteSetzen() { Fern().AnzeigeRemoteSetzen(); }
void Fahrtregler4_5::Option6_Click(int Index) { Fern().betriebGewaehlt(Index); }
void Fahrtregler4_5::HScroll1_Change(int Index) { Fern().reglerGeaendert(Index); }
// `Option7`, `Option8` and `Option9` are channels 0, 1 and 2, matching the order `Fern()`
// registered them in.
void Fahrtregler4_5::Option7_Click(int Index) { Fern().richtungGewaehlt(0, Index); }
void Fahrtregler4_5::Option8_Click(int Index) { Fern().richtungGewaehlt(1, Index); }
void Fahrtregler4_5::Option9_Click(int Index) { Fern().richtungGewaehlt(2, Index); }
// Text that is no number counts as an empty box.
void Fahrtregler4_5::Text2_LostFocus() { Fern().prozentVerlassen(0); }
void Fahrtregler4_5::Text5_LostFocus() { Fern().prozentVerlassen(1); }
void Fahrtregler4_5::Text11_LostFocus() { Fern().prozentVerlassen(2); }

// Made on first use. Message 22 is the one shown when no file is loaded, and `Doppelt` is the
// percent rule passed for the mixer boxes.
Kurvenseite& Fahrtregler4_5::Kurven()
{
    // File list, both pictures, "=>", no-file message 22, then the mixer
    // boxes and variables: inner/outer at standstill, index, inner/outer max.
    if (!m_kurven)
        m_kurven = std::make_unique<Kurvenseite>(
            *this, static_cast<Sollkurve&>(*this),
            Kurvenseite::Steuerung{Combo2, Picture1, Picture2, Check5, 22, Text10, Text6, Text7, Text8, Text9,
                                   rec::Prozentregel::Doppelt},
            Kurvenseite::Kreuzwerte{&KreuzInnenStand, &KreuzAussenStand, &KreuzInnenMax, &KreuzAussenMax,
                                    &KreuzKurve, &KreuzIndex});
    return *m_kurven;
}

// Both calls create the curve page if it does not exist yet.
void Fahrtregler4_5::Command5_Click() { Kurven().Command5_Click(); }
void Fahrtregler4_5::SetzeKennlinie() { Kurven().SetzeKennlinie(); }

void Fahrtregler4_5::Label51_Click() { ZeigeHandbuch(QStringLiteral("Fahrtregler4_5.pdf")); }

rec::Built Fahrtregler4_5::RemoteTelegramm() { return Fern().Telegramm(); }

void Fahrtregler4_5::Command9_Click()
{
    kette::Remotesenden r;
    // The chain receives a builder rather than a finished record, so the record reflects the
    // values when the chain calls `baue`.
    r.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, r);
}
