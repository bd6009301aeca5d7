/*
 * Runs the curve page of a device window. It fills the list of curve files and reads the chosen
 * file into the window's Sollkurve. It draws that file curve beside the device's curve and turns
 * the mixer boxes into wheel tables and the window's Kreuzwerte variables. The page keeps
 * references to the window and its Sollkurve, so both must outlive it. Command5_Click resets the
 * file curve, reads the file and then calls SetzeKennlinie. BerechneKreuzmischer takes its curve
 * from the file or from the device, depending on the senden box.
 */
#include "devices/pages/Kurvenseite.h"

#include "app/core/Grund.h"
#include "app/core/System.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Record.h"
#include "devices/chassis/Steuerelemente.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QLineEdit>

Kurvenseite::Kurvenseite(Geraetefenster& fenster, Sollkurve& soll, Steuerung st, Kreuzwerte kw)
    : m_f(fenster), m_soll(soll), m_st(st), m_kw(kw)
{
}

void Kurvenseite::Kennlinienliste()
{
    // Clearing first keeps a repeated call from listing the names twice; with no names the list
    // stays empty.
    plat::clearCombo(m_st.liste);
    const QStringList namen = kennlinie::Kennlinienfiles(Grund::Programmpfad);
    if (namen.isEmpty())
        return;
    plat::addItems(m_st.liste, namen);
    plat::setComboText(m_st.liste, namen.first());
}

void Kurvenseite::BilderEinrichten()
{
    for (plat::PictureBox* bild : {m_st.datei, m_st.geraet}) {
        if (!bild)
            continue;
        bild->resize(plat::twipsToPx(2200), plat::twipsToPx(1700));
        plat::DoEvents();
        bild->Scale(-100, 1100, 1100, -100);
    }
    plat::DoEvents();
}

void Kurvenseite::Command5_Click()
{
    m_st.datei->Cls();
    plat::DoEvents();
    // Reset before anything else, so an empty choice or a short file never leaves the previous
    // curve marked as loaded.
    m_soll.KennlinieGeladen = false;
    m_soll.SollAnzahl = 0;

    const QString name = m_st.liste->currentText();
    if (name.isEmpty()) {
        ZeigeMeldung(m_f.Meldung(m_st.meldungKeineDatei));
        return;
    }

    // A missing file reads as a curve of no points, without a message.
    const kennlinie::Leseergebnis r = kennlinie::LeseDatei(kennlinie::Dateipfad(Grund::Programmpfad, name));
    // Clears values left behind by a longer earlier curve.
    m_soll.SollKennlinie.fill(0);
    // The pre-increment puts the first value at index 1, so values {a, b, c} land at 1, 2 and 3
    // with SollAnzahl 3.
    for (const short v : r.werte)
        m_soll.SollKennlinie[size_t(++m_soll.SollAnzahl)] = v;
    // Sendability is judged on the full count, before the count is capped below.
    if (m_soll.SollAnzahl >= kennlinie::MinSendbar)
        m_soll.KennlinieGeladen = true;
    // Values past MaxPunkte stay in the array, but the capped count keeps them out of drawing and
    // sending.
    if (m_soll.SollAnzahl > kennlinie::MaxPunkte)
        m_soll.SollAnzahl = kennlinie::MaxPunkte;

    SetzeKennlinie();
    // Enabled after any read with a chosen name, even an unsendable one; Dateikurvenschritt then
    // reports meldungNichtGeladen.
    if (m_st.senden)
        m_st.senden->setEnabled(true);
}

void Kurvenseite::SetzeKennlinie()
{
    kennlinie::Zeichne(m_st.datei, m_soll.SollKennlinie.data(), m_soll.SollAnzahl);

    // The device curve is drawn afresh every time, so a curve that has
    // shrunk to two points or fewer leaves no stale drawing behind. A point
    // lost in the transfer leaves a gap; the curve reaches its last point.
    const Geraetezustand& z = m_f.Zustand();
    m_st.geraet->Cls();
    if (z.IstAnzahl > 2) {
        int letzter = 0;
        // Searches back for the highest received point. If points 1..5 and 7 arrived, letzter is 7
        // and point 6 stays a gap; with none received, letzter stays 0.
        for (int i = int(z.IstPunktErhalten.size()) - 1; i >= 1; --i) {
            if (z.IstPunktErhalten[size_t(i)]) {
                letzter = i;
                break;
            }
        }
        kennlinie::Zeichne(m_st.geraet, z.IstKennlinie.data(), letzter, z.IstPunktErhalten.data());
    }
}

void Kurvenseite::Text10_LostFocus()
{
    // The value InnenStandProzent reads shows negated in the inner box and unchanged in the outer
    // box.
    const int v = kreuzmischer::InnenStandProzent(m_st.innenStand->text());
    m_st.innenStand->setText(kreuzmischer::Text(-v));
    m_st.aussenStand->setText(kreuzmischer::Text(v));
}

void Kurvenseite::BerechneKreuzmischer()
{
    const int v = kreuzmischer::InnenStandProzent(m_st.innenStand->text());
    m_st.innenStand->setText(kreuzmischer::Text(-v));
    m_st.aussenStand->setText(kreuzmischer::Text(v));
    *m_kw.innenStand = short(rec::ProzentZuWert(v, m_st.prozentregel));
    *m_kw.aussenStand = short(rec::ProzentZuWert(v, m_st.prozentregel));

    // The maxima and the curve are clamped by Begrenzt (0..90, 10..100 and 1..9). Each box is
    // rewritten with the clamped value; only the percentages go through prozentregel.
    const int w = kreuzmischer::Begrenzt(m_st.innenMax->text(), 0, 90);
    *m_kw.innenMax = short(rec::ProzentZuWert(w, m_st.prozentregel));
    m_st.innenMax->setText(kreuzmischer::Text(w));

    const int x = kreuzmischer::Begrenzt(m_st.aussenMax->text(), 10, 100);
    *m_kw.aussenMax = short(rec::ProzentZuWert(x, m_st.prozentregel));
    m_st.aussenMax->setText(kreuzmischer::Text(x));

    const int k = kreuzmischer::Begrenzt(m_st.kurve->text(), 1, 9);
    *m_kw.kurve = short(k);
    m_st.kurve->setText(kreuzmischer::Text(k));

    const Geraetezustand& z = m_f.Zustand();
    // t starts from the current tables and index, so a failed Berechne leaves them untouched; they
    // are copied back only when berechnet holds.
    kreuzmischer::Tabellen t{m_soll.Innen, m_soll.Aussen, *m_kw.index};
    // Only the device curve is passed its received flags, so missing device points are treated as
    // such.
    const bool datei = m_st.senden && m_st.senden->isChecked();
    const bool berechnet =
        datei ? kreuzmischer::Berechne(*m_kw.innenStand, *m_kw.innenMax, *m_kw.aussenStand, *m_kw.aussenMax,
                                       m_soll.SollKennlinie.data(), m_soll.SollAnzahl, t)
              : kreuzmischer::Berechne(*m_kw.innenStand, *m_kw.innenMax, *m_kw.aussenStand, *m_kw.aussenMax,
                                       z.IstKennlinie.data(), z.IstAnzahl, t, z.IstPunktErhalten.data());
    if (berechnet) {
        m_soll.Innen = t.Innen;
        m_soll.Aussen = t.Aussen;
        *m_kw.index = t.KreuzIndex;
    }
}

void Kreuzmischerfreigabe(QRadioButton* kreuz, QCheckBox* standard, const std::vector<QWidget*>& mischer,
                          QGroupBox* empfaengerRahmen, QRadioButton* empfaenger0, QRadioButton* empfaenger1,
                          int steuerungsart)
{
    if (kreuz->isChecked()) {
        standard->setEnabled(true);
        ctl::aktiv(mischer, !standard->isChecked());
    } else {
        empfaengerRahmen->setVisible(true);
        // Only the low four bits count, so a steuerungsart of 0x20 leaves the receiver choice
        // grey.
        const bool empfaengerWahl = (steuerungsart & 15) != 0;
        ctl::aktiv({empfaengerRahmen, empfaenger0, empfaenger1}, empfaengerWahl);
        ctl::aktiv(mischer, false);
        standard->setEnabled(false);
    }
}
