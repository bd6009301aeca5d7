// Reading the controls back into the parameter variables (the first step of
// the download), with each box's correction written back into it; the rules
// for one box are the shared ones (devices/common/Leseregeln.h).
//
// Values no control of this window edits go back as the last upload read
// them: Monoblockmodus, DuoZeiten, ReverseSperre. The two-input page's boxes
// are not read.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"

#include "devices/common/Leseregeln.h"
#include "platform/Numbers.h"

using lese::Grenze;
using lese::Grenzen;

namespace {

// A bounded box of the window and the field it fills.
struct Zeitfeld {
    lese::Feld feld;
    short ParameterAnt3::*ziel;
};

// The switch times of page 5 (Text16(2..6)): empty gives 10, 0..120.
const Zeitfeld Schaltzeiten[] = {
    {{'T', 2, "SchaltzeitA1"}, &ParameterAnt3::SchaltzeitA1},
    {{'T', 3, "SchaltzeitA2"}, &ParameterAnt3::SchaltzeitA2},
    {{'T', 4, "Ausloesezeit1"}, &ParameterAnt3::Ausloesezeit1},
    {{'T', 5, "Ausloesezeit2"}, &ParameterAnt3::Ausloesezeit2},
    {{'T', 6, "Folgezeit"}, &ParameterAnt3::Folgezeit},
};
// The sequence and trigger times (Text17(0..4)): empty gives 10, 1..120.
const Zeitfeld Folgezeiten[] = {
    {{'T', 7, "FolgeA1"}, &ParameterAnt3::FolgeA1},
    {{'T', 8, "FolgePause"}, &ParameterAnt3::FolgePause},
    {{'T', 9, "FolgeA2"}, &ParameterAnt3::FolgeA2},
    {{'W', 8, "KurzLangZeit"}, &ParameterAnt3::KurzLangZeit},
    {{'W', 9, "KurzZeitA1"}, &ParameterAnt3::KurzZeitA1},
};

Grenzen rampe(double leer)
{
    Grenzen g = Grenzen::leerWird(leer, Grenze::ueber(100, 100));
    g.immerSchreiben = true; // 55.6 shows as 56
    return g;
}

} // namespace

bool FahrtreglerAnt3::LeseAnzeige()
{
    lese::Leser leser(Lesefehler);
    ParameterAnt3& p = *this;

    // Drive: factory state, frequency with the 10 ms time base, drive mode
    // with the function of receiver channel 4, the switches.
    Auslieferzustand = Check2->isChecked();
    Motorfrequenz = lese::optionMitFlags(Option3, Motorfrequenz, 0x10, {{Check6(1), 16}});
    Steuerungsart = lese::optionMitFlags(Option1, Steuerungsart, 0x60);
    LinksRechtsVertauscht = Check1(0)->isChecked();
    VorRueckVertauscht = Check4(0)->isChecked();
    if (Option10(2)->isChecked()) {
        FunktionZusatzkanal = 2;
        Steuerungsart += 0x40;
    } else if (Option10(1)->isChecked()) {
        FunktionZusatzkanal = 1;
        Steuerungsart += 0x20;
    } else {
        FunktionZusatzkanal = 0;
    }
    EmpfaengerFutaba = Option5(1)->isChecked();
    FailsafeBeide = Check9->isChecked();

    // Motor parameters; the ramps are always rewritten with what they store.
    leser.ohneKorrektur(Text3, StotterPulse, {'P', 5, "StotterPulse"});
    leser.ohneKorrektur(Text4, StotterPulsdauer, {'P', 6, "StotterPulsdauer"});
    leser.begrenzt(Text12(1), Anfahrrampe, rampe(1), {'P', 7, "Anfahrrampe"});
    leser.begrenzt(Text12(2), Bremsrampe, rampe(0), {'P', 9, "Bremsrampe"});

    // Weapon mode (its flags follow below) and the percent boxes: 101 % or
    // more, or empty, is 100 %; below 20 % is 20 %.
    Waffenmodus = lese::optionMitFlags(Option11, Waffenmodus, 0xE0);
    const Grenzen prozente = Grenzen::leerWird(100, Grenze::ab(101, 100), Grenze::unter(20, 20));
    leser.prozent(Text18(0), Leistungslimit, prozente, {'W', 7, "Leistungslimit"});
    leser.prozent(Text18(1), SoftstartLeistung, prozente, {'W', 4, "SoftstartLeistung"});

    // Page 4: the H-bridge time limit in two boxes, rope pull and pause.
    leser.zwilling(Text16(0), Text16(1), ZeitlimitHBruecke[0], ZeitlimitHBruecke[1],
                   Grenzen::leerWird(1, Grenze::ab(121, 120), Grenze::unter(1, 1)), {'T', 1, "ZeitlimitHBruecke"});
    const Grenzen pause = Grenzen::leerWird(0, Grenze::ab(255, 254));
    leser.begrenzt(Text16(11), SeilzugZeitlimit, pause, {'Z', 6, "SeilzugZeitlimit"});
    leser.begrenzt(Text16(12), Richtungswechselpause, pause, {'Z', 7, "Richtungswechselpause"});
    TasterAusloesung = Check4(1)->isChecked() ? 0x80 : 0;

    // Page 5: switch and sequence times.
    const Grenzen schaltzeit = Grenzen::leerWird(10, Grenze::ueber(120, 120), Grenze::unter(0, 0));
    for (int i = 0; i < 5; ++i)
        leser.begrenzt(Text16(2 + i), p.*Schaltzeiten[i].ziel, schaltzeit, Schaltzeiten[i].feld);
    const Grenzen folgezeit = Grenzen::leerWird(10, Grenze::ueber(120, 120), Grenze::unter(1, 1));
    for (int i = 0; i < 5; ++i)
        leser.begrenzt(Text17(i), p.*Folgezeiten[i].ziel, folgezeit, Folgezeiten[i].feld);

    // Page 7: weapon flags and parameters.
    Waffenmodus = lese::mitFlags(Waffenmodus, {{Check7, 0x40}, {Check10, 0x80}, {Check11, 0x20}});
    leser.begrenzt(Text13, SoftstartZeit, Grenzen::leerBleibt(Grenze::ueber(100, 100)), {'W', 5, "SoftstartZeit"});
    leser.ohneKorrektur(Text14, WaffeStotterPulse, {'W', 2, "WaffeStotterPulse"});
    leser.ohneKorrektur(Text15, WaffeStotterPulsdauer, {'W', 3, "WaffeStotterPulsdauer"});
    leser.begrenzt(Text12(0), BremsVerzoegerung, Grenzen::leerBleibt(Grenze::ab(26, 25), Grenze::bis(0, 25)),
                   {'W', 6, "BremsVerzoegerung"});

    // Battery page.
    LedModus = lese::optionMitFlags(Option2, LedModus, 0xC0, {{Check3(0), 0x40}, {Check3(1), 0x80}});
    Akku().SelektAkkuspannungen();
    Akku().SelektZellenzahl();
    Label29->setText(plat::formatNumber(double(NennspannungZelle), 1));
    lese::warngrenzen({{Text1(0), Warngrenze1Empfohlen, &Warngrenze1}, {Text1(1), Warngrenze2Empfohlen, &Warngrenze2}},
                      NennspannungZelle);
    Leistungsreduzierung1 = lese::reduzierung(Combo5(0));
    Leistungsreduzierung2 = lese::reduzierung(Combo5(1));

    // The window's own cross-mixer values.
    KreuzmischerAktiv = Option1(1)->isChecked() && !Check8->isChecked();
    if (KreuzmischerAktiv)
        BerechneKreuzmischer();
    return true;
}
