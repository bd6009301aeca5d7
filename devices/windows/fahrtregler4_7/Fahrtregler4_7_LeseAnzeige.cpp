// Reading the controls back into the parameter variables, with the range
// corrections each box has; a corrected box shows the corrected number in
// the user's number format.
//
// The box rules are the shared ones (devices/chassis/Leseregeln.h): text that
// is not a number never stops the window: a box with a correction takes it
// like an empty box (or, where an empty box keeps the variable, like an entry
// out of range) and shows the corrected number; a box without a correction
// (the pulse boxes) keeps its variable and the box is noted in Lesefehler, so
// the download sends nothing and names it. So is a number that does not fit
// the 16-bit variable at all; a number the records cannot carry in one byte
// is refused by the record.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "devices/chassis/Leseregeln.h"
#include "platform/Numbers.h"

using lese::Grenze;
using lese::Grenzen;

bool Fahrtregler4_7::LeseAnzeige()
{
    lese::Leser leser(Lesefehler);

    // 1 to 8: drive motors and the pulse boxes of page 0.
    leseAntrieb(leser, static_cast<Parameter4_7&>(*this));
    // Both ramps are rewritten with what they store.
    const Grenzen rampe = Grenzen::leerWird(0, Grenze::ueber(100, 100));
    leser.begrenzt(Text12(1), Anfahrrampe, rampe, {'P', 7, "Anfahrrampe"});
    leser.begrenzt(Text12(2), Bremsrampe, rampe, {'P', 9, "Bremsrampe"});
    for (short* r : {&Anfahrrampe, &Bremsrampe})
        if (*r > 254)
            *r = 0;
    lese::schreibe(Text12(1), Anfahrrampe);
    lese::schreibe(Text12(2), Bremsrampe);

    // 9 to 11: weapon mode (its flags follow in 16), the percent boxes of
    // page 7, stored as percent x 2.55 (20 % at least), the time limits of the
    // H-bridge modes, cable pull and servo travel.
    leseWaffenmodus(leser, static_cast<Parameter4_7&>(*this),
                    Grenzen::leerWird(100, Grenze::ueber(100, 100), Grenze::unter(20, 20)));
    leser.begrenzt(Text16(13), ServoVerfahrzeit, Grenzen::leerWird(40, Grenze::ueber(200, 200), Grenze::unter(28, 28)),
                   {'Z', 9, "ServoVerfahrzeit"});

    // 12, 13: trigger input and the switch times of pages 5 and 6.
    TasterAusloesung = Check4(1)->isChecked() ? 0x80 : 0;
    const lese::Feld schaltzeiten[] = {
        {'T', 2, "SchaltzeitA1"},  {'T', 3, "SchaltzeitA2"},  {'T', 4, "Ausloesezeit1"},
        {'T', 5, "Ausloesezeit2"}, {'T', 6, "Folgezeit"},     {'Z', 1, "DuoZeiten(1)"},
        {'Z', 2, "DuoZeiten(2)"},  {'Z', 3, "DuoZeiten(3)"},  {'Z', 4, "DuoZeiten(4)"}};
    short* schaltziele[] = {&SchaltzeitA1, &SchaltzeitA2, &Ausloesezeit1, &Ausloesezeit2, &Folgezeit,
                            &DuoZeiten[1], &DuoZeiten[2], &DuoZeiten[3], &DuoZeiten[4]};
    const Grenzen schaltzeit = Grenzen::leerWird(10, Grenze::ueber(120, 120), Grenze::unter(0, 0));
    for (int i = 0; i < 9; ++i)
        leser.begrenzt(Text16(2 + i), *schaltziele[i], schaltzeit, schaltzeiten[i]);

    // 14, 15
    ReverseSperre = lese::mitFlags(0, {{Check1(1), 1}, {Check1(2), 2}});
    const lese::Feld folge[] = {{'T', 7, "FolgeA1"},
                                {'T', 8, "FolgePause"},
                                {'T', 9, "FolgeA2"},
                                {'W', 8, "KurzLangZeit"},
                                {'W', 9, "KurzZeitA1"}};
    short* folgeziele[] = {&FolgeA1, &FolgePause, &FolgeA2, &KurzLangZeit, &KurzZeitA1};
    const Grenzen folgezeit = Grenzen::leerWird(10, Grenze::ueber(120, 120), Grenze::unter(1, 1));
    for (int i = 0; i < 5; ++i)
        leser.begrenzt(Text17(i), *folgeziele[i], folgezeit, folge[i]);

    // 16 to 22: weapon flags and parameters of page 7, LED mode, battery
    // type, cells, warning limits and power reductions.
    leseWaffeUndAkku(leser, static_cast<Parameter4_7&>(*this), Akku());

    // 23: the window's own cross-mixer values.
    KreuzmischerAktiv = Option1(1)->isChecked() && !Check8->isChecked();
    if (KreuzmischerAktiv)
        BerechneKreuzmischer();

    return true;
}
