// The motor curves of the window (file curve and device curve, both drawn on
// page 0), the cross mixer's boxes and tables, the variables' defaults at
// loading and the wiring of these controls and of the download button.
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/Grund.h"
#include "app/core/System.h"
#include "platform/Clock.h"

#include <QEvent>
#include <QFocusEvent>

void Fahrtregler4_7::verbindeDownload()
{
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Check8, &QCheckBox::toggled, this, [this] { Check8_Click(); });
    plat::onLostFocus(Text10, [this] { Text10_LostFocus(); });
}

// The curve files offered in Combo2; the first one is chosen. No folder or
// no file leaves the list empty, without a message.
void Fahrtregler4_7::Kennlinienliste()
{
    plat::clearCombo(Combo2);
    const QStringList namen = kennlinie::Kennlinienfiles(Grund::Programmpfad);
    if (namen.isEmpty())
        return;
    plat::addItems(Combo2, namen);
    plat::setComboText(Combo2, namen.first());
}

void Fahrtregler4_7::Standardwerte()
{
    Auslieferzustand = true;
    Motorfrequenz = 1; // 1 kHz
    Steuerungsart = 0; // tank steering
    FunktionZusatzkanal = 0;
    LinksRechtsVertauscht = false;
    VorRueckVertauscht = false;
    FailsafeBeide = false;
    StotterPulsdauer = 3;
    KreuzmischerAktiv = false; // the device's own mixer
    KreuzAussenStand = 128;    // 50 %
    KreuzInnenStand = 128;
    KreuzAussenMax = 191; // 75 %
    KreuzInnenMax = 0;
}

void Fahrtregler4_7::Command5_Click()
{
    Picture1->Cls();
    plat::DoEvents();
    KennlinieGeladen = false;
    SollAnzahl = 0;

    const QString name = Combo2->currentText();
    if (name.isEmpty()) {
        ZeigeMeldung(Meldung(22));
        return;
    }

    // A missing file reads as a curve of no points, without a message.
    const kennlinie::Leseergebnis r =
        kennlinie::LeseDatei(kennlinie::Dateipfad(Grund::Programmpfad, name));
    SollKennlinie.fill(0);
    for (const short v : r.werte)
        SollKennlinie[size_t(++SollAnzahl)] = v;
    if (SollAnzahl >= kennlinie::MinSendbar)
        KennlinieGeladen = true;
    if (SollAnzahl > kennlinie::MaxPunkte)
        SollAnzahl = kennlinie::MaxPunkte;

    SetzeKennlinie();
    Check5->setEnabled(true);
}

void Fahrtregler4_7::SetzeKennlinie()
{
    kennlinie::Zeichne(Picture1, SollKennlinie.data(), SollAnzahl);

    // The device curve is drawn afresh every time, so a curve that has
    // shrunk to two points or fewer leaves no stale drawing behind. A point
    // lost in the transfer leaves a gap; the curve reaches its last point.
    Picture2->Cls();
    if (IstAnzahl > 2) {
        int letzter = 0;
        for (int i = int(IstPunktErhalten.size()) - 1; i >= 1; --i) {
            if (IstPunktErhalten[size_t(i)]) {
                letzter = i;
                break;
            }
        }
        kennlinie::Zeichne(Picture2, IstKennlinie.data(), letzter, IstPunktErhalten.data());
    }
}

void Fahrtregler4_7::Text10_LostFocus()
{
    const int v = kreuzmischer::InnenStandProzent(Text10->text());
    Text10->setText(kreuzmischer::Text(-v));
    Text6->setText(kreuzmischer::Text(v));
}

void Fahrtregler4_7::Check8_Click()
{
    KreuzmischerAktiv = !Check8->isChecked();
    SetzeAnzeige();
}

void Fahrtregler4_7::BerechneKreuzmischer()
{
    const int v = kreuzmischer::InnenStandProzent(Text10->text());
    Text10->setText(kreuzmischer::Text(-v));
    Text6->setText(kreuzmischer::Text(v));
    KreuzInnenStand = short(rec::ProzentZuWert(v));
    KreuzAussenStand = short(rec::ProzentZuWert(v));

    const int w = kreuzmischer::Begrenzt(Text8->text(), 0, 90);
    KreuzInnenMax = short(rec::ProzentZuWert(w));
    Text8->setText(kreuzmischer::Text(w));

    const int x = kreuzmischer::Begrenzt(Text9->text(), 10, 100);
    KreuzAussenMax = short(rec::ProzentZuWert(x));
    Text9->setText(kreuzmischer::Text(x));

    const int k = kreuzmischer::Begrenzt(Text7->text(), 1, 9);
    KreuzKurve = short(k);
    Text7->setText(kreuzmischer::Text(k));

    kreuzmischer::Tabellen t{Innen, Aussen, KreuzIndex};
    const bool berechnet =
        Check5->isChecked()
            ? kreuzmischer::Berechne(KreuzInnenStand, KreuzInnenMax, KreuzAussenStand, KreuzAussenMax,
                                     SollKennlinie.data(), SollAnzahl, t)
            : kreuzmischer::Berechne(KreuzInnenStand, KreuzInnenMax, KreuzAussenStand, KreuzAussenMax,
                                     IstKennlinie.data(), IstAnzahl, t, IstPunktErhalten.data());
    if (berechnet) {
        Innen = t.Innen;
        Aussen = t.Aussen;
        KreuzIndex = t.KreuzIndex;
    }
}
