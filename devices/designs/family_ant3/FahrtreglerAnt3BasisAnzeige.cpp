// The parameter display: every variable of the window into its control, with
// the encodings the records use, and which controls can be edited.
#include "devices/designs/family_ant3/FahrtreglerAnt3Basis.h"
#include "devices/chassis/Steuerelemente.h"

#include "devices/chassis/Leseregeln.h"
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
    zeigeWaffe(static_cast<ParameterAnt3&>(*this));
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
    zeigeAkku(static_cast<const ParameterAnt3&>(*this), recordsAnt3::AkkutabelleAnt3());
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
    zeigeMotor(static_cast<ParameterAnt3&>(*this));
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
// for one box are the shared ones (devices/chassis/Leseregeln.h).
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

    // Drive and motor parameters; the ramps are always rewritten with what
    // they store.
    leseAntrieb(leser, p);
    leser.begrenzt(Text12(1), Anfahrrampe, rampe(1), {'P', 7, "Anfahrrampe"});
    leser.begrenzt(Text12(2), Bremsrampe, rampe(0), {'P', 9, "Bremsrampe"});
    leseZusatz(leser, Stelle::Motor);

    // Weapon mode (its flags follow below) and the percent boxes: 101 % or
    // more, or empty, is 100 %; below 20 % is 20 %.
    // Page 4: the H-bridge time limit in two boxes, rope pull and pause.
    leseWaffenmodus(leser, p, Grenzen::leerWird(100, Grenze::ab(101, 100), Grenze::unter(20, 20)));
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

    // Page 7 and the battery page.
    leseWaffeUndAkku(leser, p, Akku());

    // The window's own cross-mixer values.
    KreuzmischerAktiv = Option1(1)->isChecked() && !Check8->isChecked();
    if (KreuzmischerAktiv)
        BerechneKreuzmischer();
    return true;
}
