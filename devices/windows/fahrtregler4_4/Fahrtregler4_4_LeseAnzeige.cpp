// Reading the controls back into the parameter variables before a download,
// with the corrections each box has (a corrected box shows the corrected
// number). The box rules are the shared ones: a box without a correction
// that holds no number, or a number its field cannot take, keeps its
// variable and is noted in Lesefehler, so the download sends nothing and
// names it.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/chassis/Leseregeln.h"
#include "platform/Numbers.h"

// The generation's shared rules: percent boxes, the H-bridge time limit,
// switch and sequence times.
using namespace basis44::leseregeln;

namespace {

// Soft-start time: at most 100; an empty box keeps the variable.
const Grenzen Softstartzeit = Grenzen::leerBleibt(Grenze::ueber(100, 100));
// Brake delay: 1..25, anything else 25; an empty box keeps the variable.
const Grenzen Bremsverzoegerung = Grenzen::leerBleibt(Grenze::ab(26, 25), Grenze::bis(0, 25));

} // namespace

bool Fahrtregler4_4::LeseAnzeige()
{
    lese::Leser leser(Lesefehler);

    // Drive page.
    Auslieferzustand = Check2->isChecked();
    Motorfrequenz = lese::optionMitFlags(Option3, Motorfrequenz, 0xF0, {{Check6, 16}});
    Steuerungsart = lese::optionMitFlags(Option1, Steuerungsart, 0x60);
    LinksRechtsVertauscht = Check1->isChecked();
    VorRueckVertauscht = Check4->isChecked();
    basis44::leseZusatzkanal(Option10, 2, FunktionZusatzkanal, Steuerungsart);
    EmpfaengerFutaba = Option5(1)->isChecked();
    FailsafeBeide = Check9->isChecked();
    leser.ohneKorrektur(Text3, StotterPulse, {'P', 5, "StotterPulse"});
    leser.ohneKorrektur(Text4, StotterPulsdauer, {'P', 6, "StotterPulsdauer"});

    // Weapon channel: mode, percentages, times, flags, brake values.
    Waffenmodus = lese::optionMitFlags(Option11, Waffenmodus, 0xC0);
    leser.prozent(Text18(0), Leistungslimit, Prozentbox, {'W', 7, "Leistungslimit"});
    leser.prozent(Text18(1), SoftstartLeistung, Prozentbox, {'W', 4, "SoftstartLeistung"});
    leser.begrenzt(Text16(0), ZeitlimitHBruecke[0], Zeitlimit, {'T', 1, "ZeitlimitHBruecke"});
    leser.begrenzt(Text16(1), ZeitlimitHBruecke[1], Zeitlimit, {'T', 1, "ZeitlimitHBruecke"});
    leser.begrenzt({
        {Text16(2), &SchaltzeitA1, &Schaltzeitregel, {'T', 2, "SchaltzeitA1"}},
        {Text16(3), &SchaltzeitA2, &Schaltzeitregel, {'T', 3, "SchaltzeitA2"}},
        {Text16(4), &Ausloesezeit1, &Schaltzeitregel, {'T', 4, "Ausloesezeit1"}},
        {Text16(5), &Ausloesezeit2, &Schaltzeitregel, {'T', 5, "Ausloesezeit2"}},
        {Text16(6), &Folgezeit, &Schaltzeitregel, {'T', 6, "Folgezeit"}},
        {Text17(0), &FolgeA1, &Folgezeitregel, {'T', 7, "FolgeA1"}},
        {Text17(1), &FolgePause, &Folgezeitregel, {'T', 8, "FolgePause"}},
        {Text17(2), &FolgeA2, &Folgezeitregel, {'T', 9, "FolgeA2"}},
        {Text17(3), &KurzLangZeit, &Folgezeitregel, {'W', 8, "KurzLangZeit"}},
        {Text17(4), &KurzZeitA1, &Folgezeitregel, {'W', 9, "KurzZeitA1"}},
    });
    Waffenmodus = lese::mitFlags(Waffenmodus, {{Check7, 0x40}, {Check10, 0x80}});
    leser.begrenzt(Text13, SoftstartZeit, Softstartzeit, {'W', 5, "SoftstartZeit"});
    leser.ohneKorrektur(Text14, WaffeStotterPulse, {'W', 2, "WaffeStotterPulse"});
    leser.ohneKorrektur(Text15, WaffeStotterPulsdauer, {'W', 3, "WaffeStotterPulsdauer"});
    leser.begrenzt(Text12, BremsVerzoegerung, Bremsverzoegerung, {'W', 6, "BremsVerzoegerung"});

    // Battery page.
    basis44::leseAkkuseite(*this);

    // The window's own cross-mixer values.
    KreuzmischerAktiv = Option1(1)->isChecked() && !Check8->isChecked();
    if (KreuzmischerAktiv)
        BerechneKreuzmischer();
    return true;
}
