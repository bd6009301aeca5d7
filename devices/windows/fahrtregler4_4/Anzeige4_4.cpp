// The display of the parameter set: every variable of the window into its
// control, with the encodings the records use, and which controls can be
// edited (the factory display locks the parameters).
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/chassis/Steuerelemente.h"

#include "devices/chassis/Leseregeln.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <cmath>
#include <initializer_list>

using namespace ctl;

namespace {

QString zahl(long long v)
{
    return QString::number(v);
}

// The display pattern "0": a whole number, halves away from zero.
long long ganz(double v)
{
    return static_cast<long long>(std::round(v));
}

} // namespace

void Fahrtregler4_4::SetzeAnzeige()
{
    // The cross-mixer boxes; the inner wheel always shows its minus sign in
    // front of the magnitude, whatever sign the stored value has.
    auto kreuzmischerTexte = [this] {
        Text10->setText(QStringLiteral("-") + zahl(std::llabs(ganz(KreuzInnenStand / 2.55))));
        Text6->setText(zahl(ganz(KreuzAussenStand / 2.55)));
        Text8->setText(zahl(ganz(KreuzInnenMax / 2.55)));
        Text9->setText(zahl(ganz(KreuzAussenMax / 2.55)));
        Text7->setText(zahl(KreuzKurve));
    };
    const std::initializer_list<QWidget*> mischer = {Text6,   Text7,   Text8,   Text9, Text10,
                                                    Label15, Label16, Label17, Image1};
    auto waffenfelder = [this](bool an) {
        aktiv({Label37, Label39, Label40, Label41, Check7, Text12, Check10, Label21(1), Text13, Text14,
               Label38, Text15, Label47, Label48},
              an);
        aktivAlle(Option11, an);
        aktivAlle(Label50, an);
        aktivAlle(Text16, an);
        aktivAlle(Text17, an);
        aktivAlle(Label35, an);
        aktivAlle(Label46, an);
        aktivAlle(Text18, an);
    };

    if (Auslieferzustand) {
        Check2->setChecked(true);
        aktiv({Check1, Check4, Text3, Text4, Label9, Label14, Check9, Check3(0), Check3(1), Combo3, Label12,
               Label13},
              false);
        aktivAlle(Option1, false);
        aktivAlle(Option3, false);
        aktivAlle(Option2, false);
        waffenfelder(false);
        for (QLabel* l : {Label52, Label53, Label54, Label55})
            l->setVisible(false);

        Frame8->setVisible(true);
        Frame8->setEnabled(true);
        sichtbar({Check9, Option1(1)});
        aktiv({Check9, Option1(1)}, false);

        sichtbar(mischer);
        kreuzmischerTexte();
        aktiv(mischer, false);
        Check8->setVisible(true);
        Check8->setEnabled(false);
        for (const auto& [i, o] : Option10.items()) {
            o->setVisible(true);
            o->setEnabled(false);
        }

        aktivAlle(Option5, false);
        plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
        return;
    }

    // 1, 2: drive controls free, receiver channel 4.
    Frame8->setVisible(true);
    Frame8->setEnabled(true);
    for (const auto& [i, o] : Option10.items()) {
        o->setVisible(true);
        o->setEnabled(true);
    }
    Check9->setEnabled(true);
    Check2->setChecked(false);
    aktivAlle(Option1, true);
    aktivAlle(Option3, true);
    aktiv({Check1, Check4, Text3, Text4, Label9, Label14}, true);
    const auto kanal4 = [this] {
        plat::setOption(Option10(FunktionZusatzkanal <= 0 ? 0 : FunktionZusatzkanal == 1 ? 1 : 2), true);
    };
    kanal4();

    // 3: the weapon channel.
    Label25->setVisible(true);
    waffenfelder(true);
    const int modus = Waffenmodus & 15;
    const int gezeigt = (modus >= 1 && modus <= 13) ? modus : 0;
    plat::setOption(Option11(gezeigt), true);
    CheckParametereinblendungen(short(gezeigt));
    Check10->setChecked(Waffenmodus & 0x80);
    Check7->setChecked(Waffenmodus & 0x40);
    if (BremsVerzoegerung > 25)
        BremsVerzoegerung = 25;
    Text12->setText(zahl(BremsVerzoegerung));
    Text14->setText(zahl(WaffeStotterPulse));
    Text15->setText(zahl(WaffeStotterPulsdauer));
    Text13->setText(zahl(SoftstartZeit));
    Text18(0)->setText(lese::prozentText(Leistungslimit, 20));
    Text18(1)->setText(lese::prozentText(SoftstartLeistung, 10));
    Check6->setChecked(Motorfrequenz & 0xF0);
    Text16(0)->setText(zahl(ZeitlimitHBruecke[0]));
    Text16(1)->setText(zahl(ZeitlimitHBruecke[1]));
    const short schaltzeiten[] = {SchaltzeitA1, SchaltzeitA2, Ausloesezeit1, Ausloesezeit2, Folgezeit};
    for (int i = 0; i < 5; ++i)
        Text16(2 + i)->setText(zahl(schaltzeiten[i]));
    const short folgezeiten[] = {FolgeA1, FolgePause, FolgeA2, KurzLangZeit, KurzZeitA1};
    for (int i = 0; i < 5; ++i)
        Text17(i)->setText(zahl(folgezeiten[i]));

    // 4, 5: the battery page. An LED mode without an option selects none
    // and is kept; the other battery controls are shown all the same, so a
    // download never sends what they showed before.
    aktivAlle(Option2, true);
    aktiv({Check3(0), Check3(1), Combo3, Label12, Label13}, true);
    basis44::zeigeAkkuseite(*this);

    // 6: receiver type, PWM frequency, drive mode, channel 4, switches.
    aktivAlle(Option5, true);
    plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
    const int f = Motorfrequenz & 15;
    plat::setOption(Option3(f < 3 ? f : 1), true);
    // Selecting a drive mode runs Option1_Click, which shows everything again.
    plat::setOption(Option1((Steuerungsart & 7) != 0 ? 1 : 0), true);
    kanal4();
    Check1->setChecked(LinksRechtsVertauscht);
    Check4->setChecked(VorRueckVertauscht);
    Check9->setChecked(FailsafeBeide);

    // 7: pulsed brake of the drive motors.
    aktiv({Label9, Label14, Text3, Text4}, true);
    Text3->setText(zahl(StotterPulse));
    Text4->setText(zahl(StotterPulsdauer));

    // 8 to 10: the cross mixer, editable only with cross-stick steering and
    // own values.
    Frame8->setVisible(true);
    Option1(1)->setVisible(true);
    Option1(1)->setEnabled(true);
    sichtbar(mischer);
    kreuzmischerTexte();
    Check8->setVisible(true);
    Check8->setChecked(!KreuzmischerAktiv);
    Kreuzmischerfreigabe(Option1(1), Check8, mischer, Frame8, Option5(0), Option5(1), Steuerungsart);

    // 11: both curves anew.
    SetzeKennlinie();
}

void Fahrtregler4_4::SetzeKennlinie()
{
    Kurven().SetzeKennlinie();
}
