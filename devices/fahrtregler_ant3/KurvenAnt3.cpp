// The motor curves (file curve and device curve on page 0) and the cross
// mixer's boxes and wheel tables, on the shared curve page.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"

Kurvenseite& FahrtreglerAnt3::Kurven()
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
        const Kurvenseite::Kreuzwerte kw{&KreuzInnenStand, &KreuzAussenStand, &KreuzInnenMax,
                                         &KreuzAussenMax,  &KreuzKurve,       &KreuzIndex};
        m_kurven = std::make_unique<Kurvenseite>(*this, static_cast<Sollkurve&>(*this), st, kw);
    }
    return *m_kurven;
}

namespace {

// This window's reading of the inner-wheel box before the shared bounds: an
// empty box stands for 50 %; a leading minus sign is dropped from a text of
// three characters or more, a shorter such text counts as 0.
void innenradText(QLineEdit* box)
{
    const QString t = box->text();
    if (t.isEmpty())
        box->setText(QStringLiteral("50"));
    else if (t.startsWith(QLatin1Char('-')))
        box->setText(t.size() > 2 ? t.mid(1) : QStringLiteral("0"));
}

} // namespace

void FahrtreglerAnt3::Command5_Click() { Kurven().Command5_Click(); }
void FahrtreglerAnt3::SetzeKennlinie() { Kurven().SetzeKennlinie(); }

void FahrtreglerAnt3::Text10_LostFocus()
{
    innenradText(Text10);
    Kurven().Text10_LostFocus();
}

void FahrtreglerAnt3::BerechneKreuzmischer()
{
    innenradText(Text10);
    Kurven().BerechneKreuzmischer();
}

void FahrtreglerAnt3::Check8_Click()
{
    KreuzmischerAktiv = !Check8->isChecked();
    SetzeAnzeige();
}
