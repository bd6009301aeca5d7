// The parameter display: every variable of the window into its control, with
// the encodings the records use, and which controls can be edited.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/chassis/Steuerelemente.h"

#include "devices/chassis/Leseregeln.h"

#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <initializer_list>

using namespace ctl;

namespace {

void haken(QCheckBox* c, bool an)
{
    c->setChecked(an);
}

QString zahl(long long v)
{
    return QString::number(v);
}

} // namespace

// Takes one of two paths. With Auslieferzustand set, almost every control is greyed and only the
// cross-mixer figures and the receiver type are written. Otherwise the controls are enabled and
// every variable is written in the numbered steps below, ending with the curve pictures.
void Fahrtregler4_7::SetzeAnzeige()
{
    // Shared by both paths; the stored raw values pass through lese::prozentZahl, and the inner
    // stand is shown with a leading minus, so a value shown as 30 reads -30.
    auto kreuzmischerTexte = [this] {
        Text10->setText(QStringLiteral("-") + zahl(lese::prozentZahl(KreuzInnenStand)));
        Text6->setText(zahl(lese::prozentZahl(KreuzAussenStand)));
        Text7->setText(zahl(KreuzKurve));
        Text8->setText(zahl(lese::prozentZahl(KreuzInnenMax)));
        Text9->setText(zahl(lese::prozentZahl(KreuzAussenMax)));
    };

    // Factory state: Check2 is ticked and the parameter controls are disabled, while the cross
    // mixer and receiver rows are made visible but greyed so their values can still be read.
    if (Auslieferzustand) {
        haken(Check2, true);
        aktiv({Option1(0), Option1(1), Check1(0), Check4(0), Text3, Text4, Label9(0), Label14,
               Label39(1), Check9, Text12(1), Text12(2)},
              false);
        aktivBereich(Option3, 0, 2, false);
        aktivBereich(Option2, 0, 6, false);
        aktiv({Check3(0), Check3(1), Combo3, Label12, Label13, Combo4, Combo5(0), Combo5(1), Text1(0),
               Text1(1), Label22, Label29},
              false);
        aktivBereich(Label21, 0, 4, false);
        aktivBereich(Label28, 0, 3, false);
        aktiv({Label37, Label39(0), Label40(0), Label41, Label50(0), Label50(1)}, false);
        aktivBereich(Option11, 0, 17, false);
        aktiv({Check7, Text12(0), Check10, Check11, Label35(0), Label35(1), Text13, Text14, Label38,
               Text15, Label47, Label48, Text18(0), Text18(1), Check6(1), Check1(1), Check1(2)},
              false);
        aktivBereich(Label46, 0, 2, false);
        aktivBereich(Label17, 2, 5, false);
        aktivBereich(Text16, 0, 13, false);
        aktivBereich(Text17, 0, 4, false);

        // The four warning labels that CheckParametereinblendungen shows for modes 3 to 5 are
        // hidden here, whatever the mode.
        for (QLabel* l : {Label52, Label53, Label54, Label55})
            l->setVisible(false);
        aktiv({Label9(1), Check4(1)}, false);

        Frame8->setVisible(true);
        Frame8->setEnabled(true);
        sichtbar({Check9, Option1(1), Text6, Text7, Text8, Text9, Text10});
        aktiv({Check9, Option1(1), Text6, Text7, Text8, Text9, Text10}, false);
        kreuzmischerTexte();

        sichtbar({Label15, Label16, Label17(0), Image1, Check8, Option10(0), Option10(1), Option10(2)});
        aktiv({Label15, Label16, Label17(0), Image1, Check8, Option10(0), Option10(1), Option10(2)}, false);
        aktiv({Option5(0), Option5(1)}, false);

        // Returns before any variable other than the cross mixer and the receiver type reaches the
        // display.
        lese::zeigeOption(Option5, EmpfaengerFutaba ? 1 : 0);
        return;
    }

    // 1, 2
    Frame8->setVisible(true);
    Frame8->setEnabled(true);
    sichtbar({Option10(0), Option10(1), Option10(2)});
    aktivBereich(Option10, 0, 2, true);
    Check9->setEnabled(true);
    haken(Check2, false);
    aktiv({Option1(0), Option1(1), Check1(0), Check4(0), Check6(1), Text3, Text4, Label9(0), Label14,
           Label39(1), Text12(1), Text12(2)},
          true);
    aktivBereich(Option3, 0, 2, true);

    // 3
    Label25->setVisible(true);
    Label37->setEnabled(true);
    aktivBereich(Option11, 0, 16, true);
    // Options 0 to 16 can be picked by hand; option 17 stays disabled, so it appears only when a
    // loaded value selects it.
    Option11(17)->setEnabled(false);
    aktiv({Label39(0), Label40(0), Label41, Label50(0), Label50(1), Check7, Text12(0), Check10,
           Label35(0), Label35(1), Label21(1), Text13, Text14, Label38, Text15, Label47, Label48,
           Text18(0), Text18(1), Label9(1), Check4(1), Check6(1), Check1(1), Check1(2), Check11},
          true);
    aktivBereich(Label46, 0, 2, true);
    aktivBereich(Label17, 2, 5, true);
    aktivBereich(Text16, 0, 13, true);
    aktivBereich(Text17, 0, 4, true);

    // 4: the weapon mode and its group
    const int modus = Waffenmodus & 31;
    const int gezeigt = (modus >= 1 && modus <= 17) ? modus : 0;
    lese::zeigeOption(Option11, gezeigt);
    // Sets the enabling of the mode groups for the shown option, as a click on that option would
    // through Option11_Click.
    CheckParametereinblendungen(short(gezeigt));

    // 5 to 7: weapon flags and parameters, the 10 ms time base
    zeigeWaffe(static_cast<Parameter4_7&>(*this));

    // 8: mode times
    lese::zeigeZwilling(Text16(0), Text16(1), ZeitlimitHBruecke[0]);
    // Out-of-range times are corrected in the variables themselves, not only on screen: values
    // above 254 become 0, and the servo time is held to 28..200, so 250 becomes 200 and 10 becomes
    // 28.
    if (SeilzugZeitlimit > 254)
        SeilzugZeitlimit = 0;
    if (Richtungswechselpause > 254)
        Richtungswechselpause = 0;
    if (ServoVerfahrzeit > 200)
        ServoVerfahrzeit = 200;
    if (ServoVerfahrzeit < 28)
        ServoVerfahrzeit = 28;
    Text16(11)->setText(zahl(SeilzugZeitlimit));
    Text16(12)->setText(zahl(Richtungswechselpause));
    Text16(13)->setText(zahl(ServoVerfahrzeit));
    // Text16 2..6 show these five times, 7..10 show DuoZeiten 1..4 (element 0 is not shown), and
    // 11..13 show the three times corrected above; Text17 0..4 show the sequence values.
    const short schaltzeiten[] = {SchaltzeitA1, SchaltzeitA2, Ausloesezeit1, Ausloesezeit2, Folgezeit};
    for (int i = 0; i < 5; ++i)
        Text16(2 + i)->setText(zahl(schaltzeiten[i]));
    const short folge[] = {FolgeA1, FolgePause, FolgeA2, KurzLangZeit, KurzZeitA1};
    for (int i = 0; i < 5; ++i)
        Text17(i)->setText(zahl(folge[i]));
    for (int i = 1; i <= 4; ++i)
        Text16(6 + i)->setText(zahl(DuoZeiten[size_t(i)]));
    // Only bit 7 of TasterAusloesung and bits 0 and 1 of ReverseSperre have check boxes; their
    // other bits are not displayed.
    haken(Check4(1), TasterAusloesung & 0x80);
    haken(Check1(1), ReverseSperre & 0x01);
    haken(Check1(2), ReverseSperre & 0x02);

    // 9 to 11: LED mode and battery page. An LED mode without an option (7)
    // selects none; the rest of the page is written all the same.
    zeigeAkku(static_cast<const Parameter4_7&>(*this), records4_7::Akkutabelle4_7());

    Option2(0)->setEnabled(true);
    // LED modes past 0 are offered only while Combo3 holds non-blank text after zeigeAkku; modes 5
    // and 6 also need firmware level 2 or above.
    if (!Combo3->currentText().trimmed().isEmpty()) {
        aktivBereich(Option2, 1, 4, true);
        aktivBereich(Option2, 5, 6, FirmwareStufe > 1);
    } else {
        aktivBereich(Option2, 1, 6, false);
    }

    aktiv({Check3(0), Check3(1), Combo3, Combo4, Combo5(0), Combo5(1), Text1(0), Text1(1), Label12,
           Label13, Label22, Label29},
          true);
    aktivBereich(Label21, 0, 4, true);
    aktivBereich(Label28, 0, 3, true);

    // 12: receiver type
    aktiv({Option5(0), Option5(1)}, true);
    lese::zeigeOption(Option5, EmpfaengerFutaba ? 1 : 0);

    // 13: PWM frequency; 3 to 15 show as 1 kHz
    {
        // For example Motorfrequenz 18 gives 18 & 15 = 2, option 2, while 7 shows option 1.
        const int f = Motorfrequenz & 15;
        lese::zeigeOption(Option3, f <= 2 ? f : 1);
    }

    // 14: drive mode (selecting runs Option1_Click, which shows everything again)
    lese::zeigeOption(Option1, (Steuerungsart & 7) != 0 ? 1 : 0);

    // 15: receiver channel 4
    lese::zeigeOption(Option10, FunktionZusatzkanal <= 0 ? 0 : FunktionZusatzkanal == 1 ? 1 : 2);

    // 16
    haken(Check1(0), LinksRechtsVertauscht);
    haken(Check4(0), VorRueckVertauscht);
    haken(Check9, FailsafeBeide);

    // 17: motor parameters
    aktiv({Label9(0), Label14, Label39(1), Text3, Text4}, true);
    zeigeMotor(static_cast<Parameter4_7&>(*this));

    // 18: cross mixer
    Frame8->setVisible(true);
    Option1(1)->setVisible(true);
    Option1(1)->setEnabled(true);
    sichtbar({Text6, Text7, Text8, Text9, Text10});
    kreuzmischerTexte();
    sichtbar({Label15, Label16, Label17(0), Image1, Check8});

    // 19
    haken(Check8, !KreuzmischerAktiv);

    // 20
    const std::initializer_list<QWidget*> mischer = {Text6,   Text7,   Text8,      Text9, Text10,
                                                    Label15, Label16, Label17(0), Image1};
    Kreuzmischerfreigabe(Option1(1), Check8, mischer, Frame8, Option5(0), Option5(1), Steuerungsart);

    // 21: both curve pictures anew
    SetzeKennlinie();
}
