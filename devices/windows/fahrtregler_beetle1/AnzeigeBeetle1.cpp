// The parameter display: every variable of the window into its control, and
// which controls can be edited (factory state, drive mode, "Default" mixer).
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"
#include "devices/chassis/Steuerelemente.h"

#include "devices/chassis/Leseregeln.h"
#include "devices/designs/family44/Fahrtregler44Basis.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <initializer_list>

using namespace ctl;

namespace {

// A percent byte as the whole percent shown.
QString prozent(short wert)
{
    return QString::number(lese::prozentZahl(wert));
}

// The servo travel as shown: the leading digit is what the read-back takes.
QString verfahrwegText(short code)
{
    switch (code) {
    case 1:
        return QStringLiteral("1 Faktor 1.12");
    case 2:
        return QStringLiteral("2 Faktor 1.25");
    case 3:
        return QStringLiteral("3 Faktor 1.37");
    case 4:
        return QStringLiteral("4 aktor 1.50");
    default:
        return QStringLiteral("0 Standard");
    }
}

// The servo zero point as its offset from 94: "-5", " 0", "+5".
QString nullpunktText(short wert)
{
    if (wert < 94)
        return QStringLiteral("-%1").arg(94 - wert);
    if (wert > 94)
        return QStringLiteral("+%1").arg(wert - 94);
    return QStringLiteral(" 0");
}

} // namespace

void FahrtreglerBeetle1::SetzeAnzeige()
{
    const std::initializer_list<QWidget*> mischerfelder = {Text6, Text7, Text8, Text9, Text10};
    const std::initializer_list<QWidget*> mischerbild = {Label15, Label16, Label17, Image1};
    auto mischerTexte = [this] {
        Text6->setText(prozent(KreuzAussenStand));
        Text7->setText(QString::number(KreuzKurve));
        Text8->setText(prozent(KreuzInnenMax));
        Text9->setText(prozent(KreuzAussenMax));
        Text10->setText(QStringLiteral("-") + prozent(KreuzInnenStand));
    };

    if (Auslieferzustand) {
        // The stored values stay; the display only keeps them from being edited.
        Check2->setChecked(true);
        aktiv({Option1(0), Option1(1), Check1, Check4, Text3, Text4, Label9, Label14, Check9, Option2(0),
               Option2(1), Check3(0), Check3(1), Combo3, Label12, Label13},
              false);
        aktivAlle(Option3, false);
        Frame8->setVisible(true);
        Frame8->setEnabled(true);
        aktiv({Option5(0), Option5(1)}, false);
        sichtbar({Check9, Option1(1)});
        sichtbar(mischerfelder);
        aktiv(mischerfelder, false);
        mischerTexte();
        sichtbar(mischerbild);
        sichtbar({Check8});
        aktiv(mischerbild, false);
        Check8->setEnabled(false);
        aktivAlle(Option10, false);
        plat::setOption(Option10(0), true);
        plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
        aktiv({Combo7, Combo8}, false);
        Label40->setVisible(false);
        plat::setOption(Option11(0), true);
        aktivAlle(Option11, false);
        return;
    }

    Frame8->setVisible(true);
    Frame8->setEnabled(true);
    Check9->setEnabled(true);
    Check2->setChecked(false);
    aktiv({Option1(0), Option1(1), Check1, Check4, Text3, Text4, Label9, Label14}, true);
    aktivAlle(Option3, true);
    aktivAlle(Option10, true);
    lese::zeigeOption(Option10, FunktionZusatzkanal >= 1 && FunktionZusatzkanal <= 3 ? FunktionZusatzkanal : 0);
    aktiv({Option2(0), Option2(1), Check3(0), Check3(1), Combo3, Label12, Label13}, true);

    // Battery page, servo and output stages. A monitor mode without an
    // option (low bits 2..7) selects none; everything else is still shown.
    basis44::zeigeAkkuseite(*this);
    Combo7->setEnabled(true);
    plat::setComboText(Combo7, verfahrwegText(ServoVerfahrweg));
    Combo8->setEnabled(true);
    plat::setComboText(Combo8, nullpunktText(ServoNullpunkt));
    aktivAlle(Option11, true);
    if (Monoblockmodus == 1 || Monoblockmodus == 2) {
        plat::setOption(Option11(Monoblockmodus), true);
        Label40->setVisible(true);
    } else {
        plat::setOption(Option11(0), true);
        Label40->setVisible(false);
    }

    aktiv({Option5(0), Option5(1)}, true);
    plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
    plat::setOption(Option3(Motorfrequenz == 0 ? 0 : Motorfrequenz == 1 ? 1 : 2), true);
    // Selecting the drive mode runs Option1_Click, which shows everything again.
    plat::setOption(Option1((Steuerungsart & 1) ? 1 : 0), true);

    Check1->setChecked(LinksRechtsVertauscht);
    Check4->setChecked(VorRueckVertauscht);
    Check9->setChecked(FailsafeBeide);

    aktiv({Label9, Label14, Text3, Text4}, true);
    Text3->setText(QString::number(StotterPulse));
    Text4->setText(QString::number(StotterPulsdauer));

    sichtbar({Frame8, Option1(1)});
    Option1(1)->setEnabled(true);
    sichtbar(mischerfelder);
    mischerTexte();
    sichtbar(mischerbild);
    sichtbar({Check8});
    Check8->setChecked(!KreuzmischerAktiv);

    if (Option1(1)->isChecked()) {
        Check8->setEnabled(true);
        const bool eigene = !Check8->isChecked();
        aktiv(mischerfelder, eigene);
        aktiv(mischerbild, eigene);
    } else {
        // Tank steering: the receiver type is chosen only with a mode code
        // other than 0.
        Frame8->setVisible(true);
        aktiv({Frame8, Option5(0), Option5(1)}, (Steuerungsart & 15) != 0);
        aktiv(mischerfelder, false);
        aktiv(mischerbild, false);
        Check8->setEnabled(false);
    }

    SetzeKennlinie();
}
