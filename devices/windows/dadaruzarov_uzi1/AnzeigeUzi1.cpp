// The display of the parameter set: every variable into its control, and
// which controls can be edited (the factory view locks the parameters).
#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "devices/chassis/Steuerelemente.h"

#include "devices/chassis/Leseregeln.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <initializer_list>

using namespace ctl;

namespace {

QString zahl(long long v) { return QString::number(v); }

// A pause or limit above 254 means none.
short ohneUeberlauf(short& v)
{
    if (v > 254)
        v = 0;
    return v;
}

} // namespace

void Dadaruzarov_Uzi1::SetzeAnzeige()
{
    // The switch-channel controls both views lock or free.
    auto schaltkanal = [this](bool an) {
        aktiv({Label37, Label39, Label40, Label41, Check7, Text12, Check10, Label21(1), Text14, Label38, Text15,
               Label46(0), Label47, Label48, Label9, Check4, Check1(0), Check1(1)},
              an);
        aktivAlle(Label35, an);
        aktivAlle(Text13, an);
        aktivAlle(Text18, an);
        aktivAlle(Option11, an);
        aktivAlle(Label50, an);
        aktivAlle(Text16, an);
        aktivAlle(Text17, an);
        aktivAlle(Label17, an);
    };

    if (Auslieferzustand) {
        Check2->setChecked(true);
        aktivAlle(Option3, false);
        aktivAlle(Option2, false);
        aktiv({Check6, Check9, Check3(0), Check3(1), Combo3, Label12, Label13}, false);
        schaltkanal(false);
        Frame8->setVisible(true);
        Frame8->setEnabled(true);
        Check9->setVisible(true);
        aktivAlle(Option5, false);
        plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
        return;
    }

    // 1, 2: the parameters free.
    Frame8->setVisible(true);
    Frame8->setEnabled(true);
    Check9->setEnabled(true);
    Check2->setChecked(false);
    aktivAlle(Option3, true);
    Check6->setEnabled(true);
    schaltkanal(true);

    // 3: the switch channel; modes 17..31 show mode 0.
    const int modus = Waffenmodus & 31;
    const int gezeigt = modus <= 16 ? modus : 0;
    plat::setOption(Option11(gezeigt), true);
    CheckParametereinblendungen(short(gezeigt));
    Check10->setChecked(Waffenmodus & 0x80);
    Check7->setChecked(Waffenmodus & 0x40);
    Text12->setText(zahl(BremsVerzoegerung));
    Text14->setText(zahl(WaffeStotterPulse));
    Text15->setText(zahl(WaffeStotterPulsdauer));
    if (SoftstartZeit > 50)
        SoftstartZeit = 50;
    Text13(0)->setText(zahl(SoftstartZeit));
    Text18(0)->setText(lese::prozentText(Leistungslimit, 20));
    Text13(1)->setText(lese::prozentText(SoftstartLeistung, 10));

    // 4: the 10 ms time unit.
    Check6->setChecked(Motorfrequenz & 0xF0);

    // 5: the times, the push button and the reverse locks.
    lese::zeigeZwilling(Text16(0), Text16(1), ZeitlimitHBruecke[0]);
    Text16(1)->setText(zahl(ZeitlimitHBruecke[1]));
    const short schaltzeiten[] = {SchaltzeitA1, SchaltzeitA2, Ausloesezeit1, Ausloesezeit2, Folgezeit,
                                  DuoZeiten[0], DuoZeiten[1], DuoZeiten[2], DuoZeiten[3]};
    for (int i = 0; i < 9; ++i)
        Text16(2 + i)->setText(zahl(schaltzeiten[i]));
    const short folgezeiten[] = {FolgeA1, FolgePause, FolgeA2, KurzLangZeit, KurzZeitA1};
    for (int i = 0; i < 5; ++i)
        Text17(i)->setText(zahl(folgezeiten[i]));
    Text16(11)->setText(zahl(ohneUeberlauf(SeilzugZeitlimit)));
    Text16(12)->setText(zahl(ohneUeberlauf(Richtungswechselpause)));
    Check4->setChecked(TasterAusloesung & 0x80);
    Check1(0)->setChecked(ReverseSperre & 1);
    Check1(1)->setChecked(ReverseSperre & 2);

    // 6, 7: the battery page. An LED mode without an option (4..7) selects
    // none and is kept; the other battery controls show the device's values
    // all the same, so a download never sends what they showed before.
    Option2(0)->setEnabled(true);
    aktiv({Check3(0), Check3(1), Combo3, Label12, Label13}, true);
    basis44::zeigeAkkuseite(*this);
    const bool mitTyp = !Combo3->currentText().trimmed().isEmpty();
    for (int i = 1; i <= 3; ++i)
        Option2(i)->setEnabled(mitTyp);

    // 8 to 11: receiver type, frequency, failsafe.
    aktivAlle(Option5, true);
    plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
    const int f = Motorfrequenz & 15;
    plat::setOption(Option3(f < 3 ? f : 1), true);
    Check9->setChecked(FailsafeBeide);
    Frame8->setVisible(true);

    // 12: both curves anew.
    SetzeKennlinie();
}
