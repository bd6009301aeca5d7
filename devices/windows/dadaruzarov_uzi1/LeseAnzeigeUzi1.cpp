// Reading the controls back into the parameter variables before a download,
// with the corrections each box has (a corrected box shows the corrected
// number). A box without a correction that holds no number, or a number its
// record byte cannot carry, keeps its variable and is noted in Lesefehler,
// so the download sends nothing and names it.
#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"

#include "devices/chassis/Leseregeln.h"
#include "platform/Numbers.h"

// The generation's shared rules: percent boxes, the H-bridge time limit,
// switch and sequence times.
using namespace basis44::leseregeln;

namespace {

// Softstart time: at most 50; an empty box keeps the variable.
const Grenzen Softstartzeit = Grenzen::leerBleibt(Grenze::ueber(50, 50));
// Brake delay: 1..255, anything else 10; an empty box keeps the variable.
const Grenzen Bremsverzoegerung = Grenzen::leerBleibt(Grenze::ab(256, 10), Grenze::bis(0, 10));
// Rope time limit and direction pause: at most 254, empty 0.
const Grenzen Pausenregel = Grenzen::leerWird(0, Grenze::ab(255, 254));

lese::Feld byte(char satz, int d, const char* name)
{
    return lese::Feld{satz, d, name, 0, 255};
}

} // namespace

bool Dadaruzarov_Uzi1::LeseAnzeige()
{
    lese::Leser leser(Lesefehler);

    Auslieferzustand = Check2->isChecked();
    Motorfrequenz = lese::optionMitFlags(Option3, Motorfrequenz, 0xF0, {{Check6, 16}});
    EmpfaengerFutaba = Option5(1)->isChecked();
    FailsafeBeide = Check9->isChecked();

    // Switch channel.
    Waffenmodus = lese::optionMitFlags(Option11, Waffenmodus, 0xC0);
    leser.prozent(Text18(0), Leistungslimit, Prozentbox, byte('W', 7, "Leistungslimit"));
    leser.begrenzt(Text16(0), ZeitlimitHBruecke[0], Zeitlimit, byte('T', 1, "ZeitlimitHBruecke"));
    leser.begrenzt(Text16(1), ZeitlimitHBruecke[1], Zeitlimit, byte('T', 1, "ZeitlimitHBruecke"));
    leser.begrenzt({
        {Text16(2), &SchaltzeitA1, &Schaltzeitregel, byte('T', 2, "SchaltzeitA1")},
        {Text16(3), &SchaltzeitA2, &Schaltzeitregel, byte('T', 3, "SchaltzeitA2")},
        {Text16(4), &Ausloesezeit1, &Schaltzeitregel, byte('T', 4, "Ausloesezeit1")},
        {Text16(5), &Ausloesezeit2, &Schaltzeitregel, byte('T', 5, "Ausloesezeit2")},
        {Text16(6), &Folgezeit, &Schaltzeitregel, byte('T', 6, "Folgezeit")},
        {Text16(7), &DuoZeiten[0], &Schaltzeitregel, byte('Z', 1, "DuoZeiten")},
        {Text16(8), &DuoZeiten[1], &Schaltzeitregel, byte('Z', 2, "DuoZeiten")},
        {Text16(9), &DuoZeiten[2], &Schaltzeitregel, byte('Z', 3, "DuoZeiten")},
        {Text16(10), &DuoZeiten[3], &Schaltzeitregel, byte('Z', 4, "DuoZeiten")},
        {Text17(0), &FolgeA1, &Folgezeitregel, byte('T', 7, "FolgeA1")},
        {Text17(1), &FolgePause, &Folgezeitregel, byte('T', 8, "FolgePause")},
        {Text17(2), &FolgeA2, &Folgezeitregel, byte('T', 9, "FolgeA2")},
        {Text17(3), &KurzLangZeit, &Folgezeitregel, byte('W', 8, "KurzLangZeit")},
        {Text17(4), &KurzZeitA1, &Folgezeitregel, byte('W', 9, "KurzZeitA1")},
    });
    ReverseSperre = lese::mitFlags(0, {{Check1(0), 1}, {Check1(1), 2}});
    leser.begrenzt(Text16(11), SeilzugZeitlimit, Pausenregel, byte('Z', 6, "SeilzugZeitlimit"));
    leser.begrenzt(Text16(12), Richtungswechselpause, Pausenregel, byte('Z', 7, "Richtungswechselpause"));
    TasterAusloesung = Check4->isChecked() ? 128 : 0;
    Waffenmodus = lese::mitFlags(Waffenmodus, {{Check7, 0x40}, {Check10, 0x80}});
    leser.begrenzt(Text13(0), SoftstartZeit, Softstartzeit, byte('W', 5, "SoftstartZeit"));
    if (Text13(0)->text().isEmpty() && SoftstartZeit > 50) {
        SoftstartZeit = 50;
        Text13(0)->setText(QStringLiteral("50"));
    }
    leser.prozent(Text13(1), SoftstartLeistung, Prozentbox, byte('W', 4, "SoftstartLeistung"));
    leser.ohneKorrektur(Text14, WaffeStotterPulse, byte('W', 2, "WaffeStotterPulse"));
    leser.ohneKorrektur(Text15, WaffeStotterPulsdauer, byte('W', 3, "WaffeStotterPulsdauer"));
    leser.begrenzt(Text12, BremsVerzoegerung, Bremsverzoegerung, byte('W', 6, "BremsVerzoegerung"));

    // Battery page.
    basis44::leseAkkuseite(*this);
    return true;
}
