// Reading the controls back into the parameter variables, with the range
// corrections each box has; a corrected box shows the corrected number in
// the user's number format.
//
// Text that is not a number never stops the window: a box with a correction
// takes it like an empty box (or, where an empty box keeps the variable, like
// an entry out of range) and shows the corrected number; a box without a
// correction (the pulse boxes) keeps its variable and the box is noted in
// Lesefehler, so the download sends nothing and names it. So is a number that
// does not fit the 16-bit variable at all.
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"

#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace {

struct Eingabe {
    bool leer = false; // no characters at all (blanks are text)
    bool zahl = false; // a number in the user's format
    double x = 0;
};

Eingabe lies(const QLineEdit* box)
{
    Eingabe e;
    const QString t = box->text();
    e.leer = t.isEmpty();
    e.zahl = !e.leer && plat::parseNumber(t, e.x);
    return e;
}

void schreibe(QLineEdit* box, double v)
{
    box->setText(plat::formatNumber(v));
}

bool passt16(double v)
{
    const double r = plat::roundHalfEven(v);
    return std::isfinite(r) && r >= std::numeric_limits<short>::min()
           && r <= std::numeric_limits<short>::max();
}

bool istGewaehlt(const plat::ControlArray<QRadioButton>& gruppe, int& index)
{
    for (const auto& [i, o] : gruppe.items()) {
        if (o->isChecked()) {
            index = i;
            return true;
        }
    }
    return false;
}

} // namespace

bool Fahrtregler4_7::LeseAnzeige()
{
    Lesefehler.reset();

    // Stores a whole number into a 16-bit variable; a value beyond 16 bits
    // keeps the variable and refuses the record field.
    auto speichere = [this](short& ziel, double x, char satz, int datenbyte, const char* feld) {
        if (passt16(x)) {
            ziel = short(plat::roundHalfEven(x));
        } else if (!Lesefehler) {
            Lesefehler = rec::FieldError{satz, datenbyte, QString::fromLatin1(feld), x};
        }
    };
    // A box without a range check: empty keeps the variable, a number is
    // stored as it is, text is refused.
    auto ohnePruefung = [&](QLineEdit* box, short& ziel, char satz, int datenbyte, const char* feld) {
        const Eingabe e = lies(box);
        if (e.leer)
            return;
        speichere(ziel, e.zahl ? e.x : std::nan(""), satz, datenbyte, feld);
    };
    // The number of the box as it stands now (after a correction).
    auto zahlDerBox = [](QLineEdit* box) {
        double x = 0;
        plat::parseNumber(box->text(), x);
        return x;
    };

    // 1 to 7: drive motors.
    Auslieferzustand = Check2->isChecked();

    // A packed value keeps only its index part when no option is selected,
    // so the flags never add up over repeated readings.
    int index = 0;
    Motorfrequenz = istGewaehlt(Option3, index) ? short(index) : short(Motorfrequenz & ~0x10);
    if (Check6(1)->isChecked())
        Motorfrequenz += 16;

    Steuerungsart = istGewaehlt(Option1, index) ? short(index) : short(Steuerungsart & ~0x60);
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

    // 8: page 0 boxes.
    ohnePruefung(Text3, StotterPulse, 'P', 5, "StotterPulse");
    ohnePruefung(Text4, StotterPulsdauer, 'P', 6, "StotterPulsdauer");
    const struct {
        QLineEdit* box;
        short* ziel;
        int datenbyte;
        const char* feld;
    } rampen[] = {{Text12(1), &Anfahrrampe, 7, "Anfahrrampe"}, {Text12(2), &Bremsrampe, 9, "Bremsrampe"}};
    for (const auto& r : rampen) {
        const Eingabe e = lies(r.box);
        if (!e.zahl) {
            schreibe(r.box, 0);
            *r.ziel = 0;
            continue;
        }
        if (e.x > 100)
            schreibe(r.box, 100);
        speichere(*r.ziel, zahlDerBox(r.box), 'P', r.datenbyte, r.feld);
    }
    for (const auto& r : rampen) {
        if (*r.ziel > 254)
            *r.ziel = 0;
        schreibe(r.box, *r.ziel);
    }

    // 9: weapon mode.
    Waffenmodus = istGewaehlt(Option11, index) ? short(index) : short(Waffenmodus & ~0xE0);

    // 10: percent boxes of page 7, stored as percent x 2.55 (20 % at least).
    const struct {
        QLineEdit* box;
        short* ziel;
    } prozente[] = {{Text18(0), &Leistungslimit}, {Text18(1), &SoftstartLeistung}};
    for (const auto& p : prozente) {
        const Eingabe e = lies(p.box);
        if (!e.zahl || e.x > 100) {
            *p.ziel = 255;
            schreibe(p.box, 100);
            continue;
        }
        *p.ziel = short(rec::ProzentZuWert(e.x));
        if (e.x < 20) {
            *p.ziel = 51;
            schreibe(p.box, 20);
        }
    }

    // 11: time limits of the H-bridge modes, cable pull and servo travel.
    const struct {
        QLineEdit* box;
        short* ziel;
    } zeitlimits[] = {{Text16(0), &ZeitlimitHBruecke[0]}, {Text16(1), &ZeitlimitHBruecke[1]}};
    for (const auto& z : zeitlimits) {
        const Eingabe e = lies(z.box);
        if (!e.zahl) {
            *z.ziel = 1;
            schreibe(z.box, 1);
            continue;
        }
        double wert = e.x;
        if (e.x >= 121) {
            wert = 120;
            schreibe(z.box, 120);
        }
        if (zahlDerBox(z.box) < 1) {
            wert = 1;
            schreibe(z.box, 1);
        }
        *z.ziel = short(plat::roundHalfEven(wert));
    }
    const struct {
        QLineEdit* box;
        short* ziel;
        int datenbyte;
        const char* feld;
    } pausen[] = {{Text16(11), &SeilzugZeitlimit, 6, "SeilzugZeitlimit"},
                  {Text16(12), &Richtungswechselpause, 7, "Richtungswechselpause"}};
    for (const auto& z : pausen) {
        const Eingabe e = lies(z.box);
        if (!e.zahl) {
            *z.ziel = 0;
            schreibe(z.box, 0);
        } else if (e.x < 255) {
            speichere(*z.ziel, e.x, 'Z', z.datenbyte, z.feld);
        } else {
            *z.ziel = 254;
            schreibe(z.box, 254);
        }
    }
    // A box whose corrections write a bounded number and store the box's
    // number afterwards.
    auto begrenzt = [&](QLineEdit* box, short& ziel, double leer, double max, double min) {
        const Eingabe e = lies(box);
        if (!e.zahl) {
            schreibe(box, leer);
        } else {
            if (e.x > max)
                schreibe(box, max);
            if (zahlDerBox(box) < min)
                schreibe(box, min);
        }
        ziel = short(plat::roundHalfEven(zahlDerBox(box)));
    };
    begrenzt(Text16(13), ServoVerfahrzeit, 40, 200, 28);

    // 12, 13: trigger input and the switch times of pages 5 and 6.
    TasterAusloesung = Check4(1)->isChecked() ? 0x80 : 0;
    short* schaltzeiten[] = {&SchaltzeitA1, &SchaltzeitA2, &Ausloesezeit1, &Ausloesezeit2, &Folgezeit,
                             &DuoZeiten[1], &DuoZeiten[2], &DuoZeiten[3], &DuoZeiten[4]};
    for (int i = 0; i < 9; ++i)
        begrenzt(Text16(2 + i), *schaltzeiten[i], 10, 120, 0);

    // 14, 15
    ReverseSperre = Check1(1)->isChecked() ? 1 : 0;
    if (Check1(2)->isChecked())
        ReverseSperre += 2;
    short* folge[] = {&FolgeA1, &FolgePause, &FolgeA2, &KurzLangZeit, &KurzZeitA1};
    for (int i = 0; i < 5; ++i)
        begrenzt(Text17(i), *folge[i], 10, 120, 1);

    // 16: weapon flags.
    if (Check7->isChecked())
        Waffenmodus += 0x40;
    if (Check10->isChecked())
        Waffenmodus += 0x80;
    if (Check11->isChecked())
        Waffenmodus += 0x20;

    // 17: weapon parameters of page 7.
    {
        const Eingabe e = lies(Text13);
        if (!e.leer) {
            if (!e.zahl || e.x > 100) {
                SoftstartZeit = 100;
                schreibe(Text13, 100);
            } else {
                speichere(SoftstartZeit, e.x, 'W', 5, "SoftstartZeit");
            }
        }
    }
    ohnePruefung(Text14, WaffeStotterPulse, 'W', 2, "WaffeStotterPulse");
    ohnePruefung(Text15, WaffeStotterPulsdauer, 'W', 3, "WaffeStotterPulsdauer");
    {
        const Eingabe e = lies(Text12(0));
        if (!e.leer) {
            if (e.zahl && e.x > 0 && e.x < 26) {
                BremsVerzoegerung = short(plat::roundHalfEven(e.x));
            } else {
                BremsVerzoegerung = 25;
                schreibe(Text12(0), 25);
            }
        }
    }

    // 18: LED mode and its flags.
    LedModus = istGewaehlt(Option2, index) ? short(index) : short(LedModus & ~0xC0);
    if (Check3(0)->isChecked())
        LedModus += 0x40;
    if (Check3(1)->isChecked())
        LedModus += 0x80;

    // 19 to 21: battery type, cells and warning limits.
    Akku().SelektAkkuspannungen();
    Akku().SelektZellenzahl();
    Label29->setText(plat::formatNumber(double(NennspannungZelle), 1));
    const struct {
        QLineEdit* box;
        float empfohlen;
    } grenzen[] = {{Text1(0), Warngrenze1Empfohlen}, {Text1(1), Warngrenze2Empfohlen}};
    for (const auto& g : grenzen) {
        const Eingabe e = lies(g.box);
        if (!e.zahl || float(e.x) > NennspannungZelle)
            g.box->setText(ZahlText(g.empfohlen));
    }
    float* warngrenzen[] = {&Warngrenze1, &Warngrenze2};
    const float empfohlen[] = {Warngrenze1Empfohlen, Warngrenze2Empfohlen};
    for (int i = 0; i < 2; ++i) {
        *warngrenzen[i] = float(zahlDerBox(Text1(i)));
        if (*warngrenzen[i] == 0.0f)
            *warngrenzen[i] = empfohlen[i];
    }

    // 22: power reductions.
    auto reduzierung = [](QComboBox* c) -> short {
        const QString anfang = c->currentText().left(2);
        if (anfang == QLatin1String("50"))
            return 1;
        if (anfang == QLatin1String("25"))
            return 2;
        return 0;
    };
    Leistungsreduzierung1 = reduzierung(Combo5(0));
    Leistungsreduzierung2 = reduzierung(Combo5(1));

    // 23: the window's own cross-mixer values.
    KreuzmischerAktiv = Option1(1)->isChecked() && !Check8->isChecked();
    if (KreuzmischerAktiv)
        BerechneKreuzmischer();

    return true;
}
