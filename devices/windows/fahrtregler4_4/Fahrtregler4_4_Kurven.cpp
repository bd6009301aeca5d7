// The curve frame of page 0 (file curve and device curve side by side) and
// the cross-mixer boxes of the drive frame, on the shared curve page.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/pages/Kurvenseite.h"

Kurvenseite& Fahrtregler4_4::Kurven()
{
    if (!m_kurven) {
        Kurvenseite::Steuerung st;
        st.liste = Combo2;
        st.datei = Picture1;
        st.geraet = Picture2;
        st.senden = Check5;
        st.innenStand = Text10;
        st.aussenStand = Text6;
        st.kurve = Text7;
        st.innenMax = Text8;
        st.aussenMax = Text9;
        const Kurvenseite::Kreuzwerte mischer{&KreuzInnenStand, &KreuzAussenStand, &KreuzInnenMax,
                                              &KreuzAussenMax,  &KreuzKurve,       &KreuzIndex};
        m_kurven = std::make_unique<Kurvenseite>(*this, static_cast<Sollkurve&>(*this), st, mischer);
    }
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
