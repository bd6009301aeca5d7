// The variables into the controls (SetzeAnzeige) and back (LeseAnzeige).
//
// Selecting an option button that was not selected runs its click handler,
// and ticking Check2 runs Check2_Click, which calls SetzeAnzeige again before
// the outer pass goes on; a control whose value does not change runs
// nothing, so the nesting ends.
#include "devices/windows/fahrtregler4_3/Fahrtregler4_3.h"

#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Leseregeln.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using lese::Feld;
using lese::Grenze;
using lese::Grenzen;

namespace {

// The option of a code in a group that stores one bit per option; -1 for a
// code without an option.
template <size_t N>
int optionDesCodes(const short (&codes)[N], int code)
{
    const auto it = std::find(std::begin(codes), std::end(codes), code);
    return it == std::end(codes) ? -1 : int(it - std::begin(codes));
}

// The code of the selected option; with none selected the kept code.
template <size_t N>
short codeDerWahl(const plat::ControlArray<QRadioButton>& gruppe, const short (&codes)[N], short behalten)
{
    const std::optional<int> i = lese::gewaehlt(gruppe);
    return i ? codes[*i] : behalten;
}

QString zahl(int v) { return QString::number(v); }

// Every box travels as one record byte; the rules that correct to 1..255
// refuse a number that rounds out of it (255.6, 0.3).
Feld feld(char satz, int byte, const char* name, double min = 0) { return Feld{satz, byte, name, min, 255}; }

} // namespace

void Fahrtregler4_3::SetzeAnzeige()
{
    // 1: the factory state shows nothing.
    if (Auslieferzustand) {
        Check2->setChecked(true);
        for (QWidget* w : Parametersteuerung())
            w->setEnabled(false);
        return;
    }

    // 2
    Check2->setChecked(false);
    for (QWidget* w : Parametersteuerung())
        w->setEnabled(w != Check6);

    // 3 to 6: drive motors. Modes 5 and above show tank steering; the click
    // handler of a new selection may change the mode before the flag is shown.
    plat::setOption(Motorfrequenz == 0 ? Option3 : Option4, true);
    const int k = Steuerungsart & 0x7F;
    plat::setOption(Option1(k < 5 ? k : 0), true);
    familie7::zeigeFlagge(Steuerungsart, Check6);
    Check1->setChecked(LinksRechtsVertauscht);
    Check4->setChecked(VorRueckVertauscht);
    Text3->setText(zahl(StotterPulse));
    Text4->setText(zahl(StotterPulsdauer));

    // 7 to 9: Out1. A mode code without an option selects none and goes back
    // as it came.
    const int m = Waffenmodus & 0x3F;
    lese::zeigeOption(Option2, optionDesCodes(Waffencodes, m));
    if (m == 1 || m == 2) {
        Text1(0)->setEnabled(m == 1);
        Text1(1)->setEnabled(m == 2);
        lese::zeigeZwilling(Text1(0), Text1(1), ZeitlimitHBruecke);
    }
    Check3(0)->setChecked(Waffenmodus & 0x40);
    Check3(1)->setChecked(Waffenmodus & 0x80);
    Text11->setText(zahl(WaffeStotterPulse));
    Text12->setText(zahl(WaffeStotterPulsdauer));
    Text8->setText(zahl(BremsVerzoegerung));
    Text2(0)->setText(zahl(SoftstartStartwert));
    Text2(1)->setText(zahl(SoftstartSchrittzeit));

    // 10, 11: Out2 and Out3.
    plat::setOption(Option5(Schaltkanalmodus & 3), true);
    Check7->setChecked(Schaltkanalmodus & 4);
    Check8->setChecked(Schaltkanalmodus & 8);
    Text5->setText(zahl(Out2Zeitlimit));
    Text6->setText(zahl(Out3Zeitlimit));

    // 12, 13: RX5.
    lese::zeigeOption(Option6, optionDesCodes(Parametercodes, Parameterkanalfunktion));
    Text7->setText(zahl(Ansprechverzoegerung));

    // 14
    SetzeKennlinie();
}

bool Fahrtregler4_3::LeseAnzeige()
{
    lese::Leser leser(Lesefehler);

    // 1 to 4: drive motors; with no mode selected only the mode part is kept.
    Auslieferzustand = Check2->isChecked();
    Motorfrequenz = Option3->isChecked() ? 0 : 1;
    Steuerungsart = lese::optionMitFlags(Option1, Steuerungsart, 0x80);
    if (Steuerungsart > 0 && Check6->isChecked())
        Steuerungsart = short(Steuerungsart + 0x80);
    LinksRechtsVertauscht = Check1->isChecked();
    VorRueckVertauscht = Check4->isChecked();

    // 5, rule P: taken as typed; what one byte cannot carry is refused.
    leser.ohneKorrektur(Text3, StotterPulse, feld('P', 5, "StotterPulse"));
    leser.ohneKorrektur(Text4, StotterPulsdauer, feld('P', 6, "StotterPulsdauer"));

    // 6, 7: Out1 mode; the two time-limit boxes made equal, the enabled one
    // giving its text.
    Waffenmodus = codeDerWahl(Option2, Waffencodes, short(Waffenmodus & 0x3F));
    Option2_Click(lese::gewaehlt(Option2).value_or(-1));
    if (Option2(2)->isChecked())
        lese::gleiche(Text1(1), Text1(0));
    else
        lese::gleiche(Text1(0), Text1(1));

    // 8, rule T: empty (or no number) 1, from 256 on 255, below 1 one;
    // corrected texts into Text1(0) only.
    leser.begrenzt(Text1(0), ZeitlimitHBruecke, Grenzen::leerWird(1, Grenze::ab(256, 255), Grenze::unter(1, 1)),
                   feld('W', 3, "ZeitlimitHBruecke", 1));

    // 9
    Waffenmodus = lese::mitFlags(Waffenmodus, {{Check3(0), 0x40}, {Check3(1), 0x80}});

    // 10, rule S: empty keeps the variable, from 256 on 255, 0 or less one;
    // text that is no number takes the low case.
    const Grenzen regelS = Grenzen::leerBleibt(Grenze::ab(256, 255), Grenze::bis(0, 1));
    const struct {
        QLineEdit* box;
        short* ziel;
        Feld f;
    } softstart[] = {{Text2(0), &SoftstartStartwert, feld('W', 6, "SoftstartStartwert", 1)},
                     {Text2(1), &SoftstartSchrittzeit, feld('W', 7, "SoftstartSchrittzeit", 1)}};
    for (const auto& s : softstart) {
        const lese::Eingabe e = lese::lies(s.box);
        if (!e.leer && !e.zahl)
            s.box->setText(QStringLiteral("1"));
        leser.begrenzt(s.box, *s.ziel, regelS, s.f);
    }

    // 11, rule P.
    leser.ohneKorrektur(Text11, WaffeStotterPulse, feld('W', 4, "WaffeStotterPulse"));
    leser.ohneKorrektur(Text12, WaffeStotterPulsdauer, feld('W', 5, "WaffeStotterPulsdauer"));

    // 12, rule B: the whole number limited to 0..255, the box keeps its text
    // (text that is no number becomes 0).
    const lese::Eingabe b = lese::lies(Text8);
    if (!b.leer) {
        if (!b.zahl)
            Text8->setText(QStringLiteral("0"));
        const double x = b.zahl ? plat::roundHalfEven(b.x) : 0;
        BremsVerzoegerung = short(std::clamp(x, 0.0, 255.0));
    }

    // 13
    Schaltkanalmodus = lese::optionMitFlags(Option5, Schaltkanalmodus, ~3, {{Check7, 4}, {Check8, 8}});

    // 14 to 16, rule L: empty (or no number) "10", above 255 "255"; no lower
    // limit, so a negative number is refused.
    const Grenzen regelL = Grenzen::leerWird(10, Grenze::ueber(255, 255));
    leser.begrenzt(Text5, Out2Zeitlimit, regelL, feld('S', 3, "Out2Zeitlimit"));
    leser.begrenzt(Text6, Out3Zeitlimit, regelL, feld('S', 4, "Out3Zeitlimit"));
    Parameterkanalfunktion = codeDerWahl(Option6, Parametercodes, Parameterkanalfunktion);
    leser.begrenzt(Text7, Ansprechverzoegerung, regelL, feld('S', 6, "Ansprechverzoegerung"));

    // 17
    return true;
}
