// The parameter display: every variable of the window into its control, with
// the encodings the records use, and which controls can be edited.
#include "devices/common/FahrtreglerAnt3Basis.h"
#include "devices/common/Steuerelemente.h"

#include "devices/common/Leseregeln.h"
#include "platform/Numbers.h"

#include <cmath>
#include <initializer_list>
#include <vector>

using namespace ctl;

namespace {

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

void FahrtreglerAnt3Basis::SetzeAnzeige()
{
    // The groups of controls whose enabled state the display decides.
    std::vector<QWidget*> antrieb = {Option1(0), Option1(1), Check1(0), Check4(0), Check9,    Text3,
                                     Text4,      Text12(1),  Text12(2), Label9(0), Label14,   Label39(1)};
    alle(antrieb, Option3, 0, 2);
    std::vector<QWidget*> waffe = {Check4(1), Check6(1),  Check7,     Check10,    Check11,    Text12(0),
                                   Text13,    Text14,     Text15,     Text18(0),  Text18(1),  Label37,
                                   Label39(0), Label40(0), Label41,   Label50(0),
                                   Label50(1), Label35(0), Label35(1), Label21(1), Label38,   Label9(1)};
    const int letzterModus = int(m_bauart.modi.size()) - 1;
    alle(waffe, Option11, 0, letzterModus);
    alle(waffe, Text16, 0, 6);
    alle(waffe, Text16, 11, 13);
    gruppenZusatz(antrieb, waffe);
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
        // LED options the firmware offers only from level 2 on: off below it,
        // otherwise as they were.
        if (FirmwareStufe <= 1)
            for (int i = m_bauart.ledAbStufe2; i < m_bauart.ledModi; ++i)
                Option2(i)->setEnabled(false);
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

    // 4: the weapon mode and its group; a number without option shows mode 0
    const int m = Waffenmodus & 31;
    const int modus = (m >= 1 && m <= letzterModus) ? m : 0;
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
        if (QLineEdit* box = Text16(2 + i))
            box->setText(zahl(schaltzeiten[i]));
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
    zeigeZusatz(Stelle::Modusseite);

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
    // Options the firmware offers only from level 2 on stay off below it.
    const bool mitTyp = !Combo3->currentText().trimmed().isEmpty();
    for (int i = 1; i < m_bauart.ledModi; ++i)
        Option2(i)->setEnabled(mitTyp && (i < m_bauart.ledAbStufe2 || FirmwareStufe > 1));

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
    zeigeZusatz(Stelle::Motor);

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

// ---------------------------------------------------------------------------
// Reading the controls back into the parameter variables (the first step of
// the download), with each box's correction written back into it; the rules
// for one box are the shared ones (devices/common/Leseregeln.h).
//
// Values no control of this window edits go back as the last upload read
// them: Monoblockmodus, DuoZeiten, ReverseSperre. The two-input page's boxes
// are not read.
// ---------------------------------------------------------------------------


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

bool FahrtreglerAnt3Basis::LeseAnzeige()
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
    leseZusatz(leser, Stelle::Motor);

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
    leseZusatz(leser, Stelle::Modusseite);
    TasterAusloesung = Check4(1)->isChecked() ? 0x80 : 0;

    // Page 5: switch and sequence times.
    const Grenzen schaltzeit = Grenzen::leerWird(10, Grenze::ueber(120, 120), Grenze::unter(0, 0));
    for (int i = 0; i < 5; ++i)
        if (QLineEdit* box = Text16(2 + i))
            leser.begrenzt(box, p.*Schaltzeiten[i].ziel, schaltzeit, Schaltzeiten[i].feld);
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
