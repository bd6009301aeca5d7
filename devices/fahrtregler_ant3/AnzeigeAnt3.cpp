// The parameter display: every variable of the window into its control, with
// the encodings the records use, and which controls can be edited.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"

#include "devices/common/Leseregeln.h"
#include "platform/Numbers.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

void aktiv(const std::vector<QWidget*>& ws, bool an)
{
    for (QWidget* w : ws)
        w->setEnabled(an);
}

template <class T>
void alle(std::vector<QWidget*>& ziel, const plat::ControlArray<T>& a, int von, int bis)
{
    for (int i = von; i <= bis; ++i)
        if (T* c = a(i))
            ziel.push_back(c);
}

QString zahl(long long v)
{
    return QString::number(v);
}

// The display pattern "0": halves away from zero.
QString ganz(double v)
{
    return zahl((long long)std::round(v));
}

} // namespace

void FahrtreglerAnt3::SetzeAnzeige()
{
    // The groups of controls whose enabled state the display decides.
    std::vector<QWidget*> antrieb = {Option1(0), Option1(1), Check1(0), Check4(0), Check9,    Text3,
                                     Text4,      Text12(1),  Text12(2), Label9(0), Label14,   Label39(1)};
    alle(antrieb, Option3, 0, 2);
    std::vector<QWidget*> waffe = {Check4(1), Check6(1),  Check7,     Check10,    Check11,    Text12(0),
                                   Text13,    Text14,     Text15,     Text18(0),  Text18(1),  Label37,
                                   Label39(0), Label40(0), Label41,   Label47,    Label48,    Label50(0),
                                   Label50(1), Label35(0), Label35(1), Label21(1), Label38,   Label9(1)};
    alle(waffe, Option11, 0, 16);
    alle(waffe, Text16, 0, 6);
    alle(waffe, Text16, 11, 12);
    alle(waffe, Text17, 0, 4);
    alle(waffe, Label46, 0, 2);
    std::vector<QWidget*> akku = {Check3(0), Check3(1), Combo3,  Combo4,  Combo5(0), Combo5(1),
                                  Text1(0),  Text1(1),  Label12, Label13, Label22,   Label29,
                                  Label21(0), Label21(2), Label21(3), Label21(4)};
    alle(akku, Option2, 0, 4);
    alle(akku, Label28, 0, 3);
    std::vector<QWidget*> kanal4;
    alle(kanal4, Option10, 0, 2);
    const std::vector<QWidget*> mischerFelder = {Text6,   Text7,   Text8,      Text9, Text10,
                                                 Label15, Label16, Label17(0), Image1};
    // The two-input page's controls carry no variable of this window: they
    // stay greyed so that no entry there seems to be sent.
    const std::vector<QWidget*> duo = {Text16(7), Text16(8), Text16(9), Text16(10), Check1(1), Check1(2),
                                       Label17(2), Label17(3), Label17(4), Label17(5)};
    aktiv(duo, false);

    auto mischerTexte = [this] {
        Text6->setText(ganz(rec::WertZuProzent(KreuzAussenStand)));
        Text7->setText(ganz(KreuzKurve));
        Text8->setText(ganz(rec::WertZuProzent(KreuzInnenMax)));
        Text9->setText(ganz(rec::WertZuProzent(KreuzAussenMax)));
        Text10->setText(QStringLiteral("-") + ganz(std::fabs(rec::WertZuProzent(KreuzInnenStand))));
    };

    if (Auslieferzustand) {
        // The controller is to be reset, or reports itself reset: the
        // parameters are locked, only the receiver type stays choosable.
        Check2->setChecked(true);
        aktiv(antrieb, false);
        aktiv(waffe, false);
        aktiv(akku, false);
        aktiv(kanal4, false);
        aktiv({Option5(0), Option5(1)}, false);
        for (QLabel* l : {Label52, Label53, Label54, Label55})
            l->setVisible(false);
        Frame8->setEnabled(true);
        aktiv(mischerFelder, false);
        Check8->setEnabled(false);
        mischerTexte();
        plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
        return;
    }

    // 1 to 3
    Frame8->setEnabled(true);
    aktiv(kanal4, true);
    Check9->setEnabled(true);
    Check2->setChecked(false);
    aktiv(antrieb, true);
    aktiv(waffe, true);

    // 4: the weapon mode and its group; 17 to 31 show mode 0
    const int m = Waffenmodus & 31;
    const int modus = (m >= 1 && m <= 16) ? m : 0;
    plat::setOption(Option11(modus), true);
    CheckParametereinblendungen(short(modus));

    // 5: weapon values
    Check10->setChecked(Waffenmodus & 0x80);
    Check7->setChecked(Waffenmodus & 0x40);
    Check11->setChecked(Waffenmodus & 0x20);
    if (BremsVerzoegerung > 25)
        BremsVerzoegerung = 25;
    Text12(0)->setText(zahl(BremsVerzoegerung));
    Text14->setText(zahl(WaffeStotterPulse));
    Text15->setText(zahl(WaffeStotterPulsdauer));
    Text13->setText(zahl(SoftstartZeit));
    Text18(0)->setText(lese::prozentText(Leistungslimit, 20));
    Text18(1)->setText(lese::prozentText(SoftstartLeistung, 10));
    Check6(1)->setChecked(Motorfrequenz & 0xF0);
    Text16(0)->setText(zahl(ZeitlimitHBruecke[0]));
    Text16(1)->setText(zahl(ZeitlimitHBruecke[0]));
    const short schaltzeiten[] = {SchaltzeitA1, SchaltzeitA2, Ausloesezeit1, Ausloesezeit2, Folgezeit};
    for (int i = 0; i < 5; ++i)
        Text16(2 + i)->setText(zahl(schaltzeiten[i]));
    const short folge[] = {FolgeA1, FolgePause, FolgeA2, KurzLangZeit, KurzZeitA1};
    for (int i = 0; i < 5; ++i)
        Text17(i)->setText(zahl(folge[i]));
    if (SeilzugZeitlimit > 254)
        SeilzugZeitlimit = 0;
    if (Richtungswechselpause > 254)
        Richtungswechselpause = 0;
    Text16(11)->setText(zahl(SeilzugZeitlimit));
    Text16(12)->setText(zahl(Richtungswechselpause));
    Check4(1)->setChecked(TasterAusloesung & 0x80);

    // 6: battery page. An LED index without option selects none; the rest
    // of the page is written and the index goes back unchanged.
    lese::zeigeOption(Option2, LedModus & 7);
    Check3(0)->setChecked(LedModus & 0x40);
    Check3(1)->setChecked(LedModus & 0x80);
    plat::setComboText(Combo5(0), lese::reduzierungText(Leistungsreduzierung1));
    plat::setComboText(Combo5(1), lese::reduzierungText(Leistungsreduzierung2));
    plat::setComboText(Combo3, recordsAnt3::AkkutabelleAnt3().name(Akkutyp));
    plat::setComboText(Combo4, zahl(Zellenzahl) + QStringLiteral("S"));
    Text1(0)->setText(plat::formatNumber(double(Warngrenze1), 1));
    Text1(1)->setText(plat::formatNumber(double(Warngrenze2), 1));
    aktiv(akku, true);
    const bool mitTyp = !Combo3->currentText().trimmed().isEmpty();
    for (int i = 1; i <= 4; ++i)
        Option2(i)->setEnabled(mitTyp);

    // 7: receiver type, frequency, drive mode (its handler shows everything
    // again), channel 4 and the drive switches
    aktiv({Option5(0), Option5(1)}, true);
    plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
    const int f = Motorfrequenz & 15;
    plat::setOption(Option3(f < 3 ? f : 1), true);
    plat::setOption(Option1((Steuerungsart & 7) != 0 ? 1 : 0), true);
    plat::setOption(Option10(FunktionZusatzkanal <= 0 ? 0 : FunktionZusatzkanal == 1 ? 1 : 2), true);
    Check1(0)->setChecked(LinksRechtsVertauscht);
    Check4(0)->setChecked(VorRueckVertauscht);
    Check9->setChecked(FailsafeBeide);

    // 8: motor parameters
    Text3->setText(zahl(StotterPulse));
    Text4->setText(zahl(StotterPulsdauer));
    if (Anfahrrampe > 254)
        Anfahrrampe = 0;
    if (Bremsrampe > 254)
        Bremsrampe = 0;
    Text12(1)->setText(zahl(Anfahrrampe));
    Text12(2)->setText(zahl(Bremsrampe));

    // 9: cross mixer ("Default" ticked without own values)
    Option1(1)->setEnabled(true);
    mischerTexte();
    Check8->setChecked(!KreuzmischerAktiv);

    // 10: what the drive mode actually selected leaves free
    if (Option1(1)->isChecked()) {
        Check8->setEnabled(true);
        aktiv(mischerFelder, !Check8->isChecked());
    } else {
        const bool empfaengerWahl = (Steuerungsart & 15) != 0;
        aktiv({Frame8, Option5(0), Option5(1)}, empfaengerWahl);
        aktiv(mischerFelder, false);
        Check8->setEnabled(false);
    }

    // 11
    SetzeKennlinie();
}
