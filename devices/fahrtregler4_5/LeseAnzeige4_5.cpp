// Reading the controls back into the parameter variables, in the order that
// composes the packed values (drive mode and its flags, LED mode and its
// flags), with the range corrections of the ramps and warning limits.
//
// A box read as a number that holds other text (the pulse boxes, the ramps,
// the warning limits, the mixer boxes) ends the reading: the result is false
// and the download sends nothing. A number that fits the variable but no
// record byte (pulses above 255, a negative ramp or limit) is kept and the
// record refuses it before anything is sent, naming the field.
#include "devices/fahrtregler4_5/Fahrtregler4_5.h"

#include "devices/common/Leseregeln.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <tuple>

using lese::Grenze;
using lese::Grenzen;

namespace {

// A box that may be read: empty, or a number of the 16-bit range.
bool lesbar(const QLineEdit* box)
{
    const lese::Eingabe e = lese::lies(box);
    if (e.leer)
        return true;
    if (!e.zahl)
        return false;
    const double x = plat::roundHalfEven(e.x);
    return x >= -32768 && x <= 32767;
}

bool alleLesbar(std::initializer_list<const QLineEdit*> boxen)
{
    for (const QLineEdit* b : boxen)
        if (!lesbar(b))
            return false;
    return true;
}

} // namespace

bool Fahrtregler4_5::LeseAnzeige()
{
    lese::Leser leser(Lesefehler);

    Auslieferzustand = Check2->isChecked();
    Motorfrequenz = short(Option3(0)->isChecked() ? 0 : Option3(1)->isChecked() ? 1 : 2);

    // Drive mode; with no mode selected only its mode part stays, the flags
    // are added anew below.
    if (const std::optional<int> modus = lese::gewaehlt(Option1))
        Steuerungsart = short(*modus == 5 ? 8 : *modus);
    else
        Steuerungsart = short(Steuerungsart & 0x0F);
    if (Steuerungsart >= 1 && Steuerungsart <= 4) {
        AussenradBeschleunigen = Check6->isChecked();
        Steuerungsart = lese::mitFlags(Steuerungsart, {{Check6, 0x80}});
    }
    LinksRechtsVertauscht = Check1->isChecked();
    VorRueckVertauscht = Check4->isChecked();
    DrehenAufDerStelle = Check7->isChecked();

    // Below the monoblock level the panel is not offered and the device's
    // mode stays: a wrong mode would destroy output stages wired in parallel.
    if (FirmwareStufe >= records4_5::StufeMonoblock)
        if (const std::optional<int> m = lese::gewaehlt(Option11))
            Monoblockmodus = short(*m);

    // Receiver channel 3: 2 steers when reversing (0x40), 1 swaps directions (0x20).
    FunktionZusatzkanal = short(Option10(2)->isChecked() ? 2 : Option10(1)->isChecked() ? 1 : 0);
    constexpr short kanal3bits[] = {0, 0x20, 0x40};
    Steuerungsart = short(Steuerungsart + kanal3bits[FunktionZusatzkanal]);
    EmpfaengerFutaba = Option5(1)->isChecked();
    FailsafeBeide = Check9->isChecked();

    // Pulsed brake, taken as typed; an empty box keeps its value.
    for (const auto& [box, ziel, feld] :
         {std::tuple{Text3, &StotterPulse, lese::Feld{'P', 5, "StotterPulse"}},
          std::tuple{Text4, &StotterPulsdauer, lese::Feld{'P', 6, "StotterPulsdauer"}}}) {
        if (!lesbar(box))
            return false;
        leser.ohneKorrektur(box, *ziel, feld);
    }

    // Ramps: empty is 0, above 100 is 100; both boxes show what they store.
    const Grenzen rampe = Grenzen::leerWird(0, Grenze::ueber(100, 100));
    for (const auto& [i, ziel, feld] : {std::tuple{0, &Anfahrrampe, lese::Feld{'P', 7, "Anfahrrampe"}},
                                       std::tuple{1, &Bremsrampe, lese::Feld{'P', 9, "Bremsrampe"}}}) {
        if (!lesbar(Text12(i)))
            return false;
        leser.begrenzt(Text12(i), *ziel, rampe, feld);
    }
    lese::schreibe(Text12(0), Anfahrrampe);
    lese::schreibe(Text12(1), Bremsrampe);

    LedModus = lese::optionMitFlags(Option2, LedModus, 0xF0,
                                    {{Check3(0), 0x40}, {Check3(1), 0x80}, {Check10(0), 0x10}, {Check10(1), 0x20}});

    SelektAkkuspannungen();
    SelektZellenzahl();
    Label29->setText(plat::formatNumber(double(NennspannungZelle), 1));
    if (!alleLesbar({Text1(0), Text1(1)}))
        return false;
    lese::warngrenzen({{Text1(0), Warngrenze1Empfohlen, &Warngrenze1}, {Text1(1), Warngrenze2Empfohlen, &Warngrenze2}},
                      NennspannungZelle);

    Leistungsreduzierung1 = lese::reduzierung(Combo5(0));
    Leistungsreduzierung2 = lese::reduzierung(Combo5(1));

    KreuzmischerAktiv = Option1(5)->isChecked() && !Check8->isChecked();
    if (KreuzmischerAktiv)
        return BerechneKreuzmischer();
    return true;
}

bool Fahrtregler4_5::BerechneKreuzmischer()
{
    // The boxes in the order they are read; text stops before any of them
    // is rewritten.
    if (!alleLesbar({Text10, Text8, Text9, Text7}))
        return false;
    Kurven().BerechneKreuzmischer();
    return true;
}
