// Reading the controls back into the parameter variables before a download.
//
// The window corrects only the two warning limits and the cross-mixer boxes.
// The pulsed-brake boxes and the servo lists have no correction: text that is
// no number there keeps its variable and is noted in Lesefehler, and a number
// that does not fit one record byte is refused by the record; either way the
// download sends nothing and names the field.
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"

#include "devices/designs/family44/Fahrtregler44Basis.h"
#include "devices/chassis/Leseregeln.h"
#include "platform/Numbers.h"

namespace {

constexpr int ServoMitte = 94;

// The whole number of a list's text, or nothing.
std::optional<double> zahl(const QString& text)
{
    double x = 0;
    if (!plat::parseNumber(text, x))
        return std::nullopt;
    return x;
}

} // namespace

bool FahrtreglerBeetle1::LeseAnzeige()
{
    lese::Leser leser(Lesefehler, recordsBeetle1::Prozentregel);

    Auslieferzustand = Check2->isChecked();
    Motorfrequenz = Option3(0)->isChecked() ? 0 : Option3(1)->isChecked() ? 1 : 2;

    // The drive mode with the bits of the extra functions; with no mode
    // selected only the mode part of the previous value stays.
    Steuerungsart = lese::optionMitFlags(Option1, Steuerungsart, 0x60);
    basis44::leseZusatzkanal(Option10, 3, FunktionZusatzkanal, Steuerungsart);
    LinksRechtsVertauscht = Check1->isChecked();
    VorRueckVertauscht = Check4->isChecked();
    EmpfaengerFutaba = Option5(1)->isChecked();
    FailsafeBeide = Check9->isChecked();

    leser.ohneKorrektur(Text3, StotterPulse, {'P', 5, "StotterPulse"});
    leser.ohneKorrektur(Text4, StotterPulsdauer, {'P', 6, "StotterPulsdauer"});

    // The servo travel is the list text's first character.
    const lese::Feld verfahrweg{'P', 8, "ServoVerfahrweg"};
    const QString weg = Combo7->currentText();
    if (weg.isEmpty())
        ServoVerfahrweg = 0;
    else if (const auto n = zahl(weg.left(1)))
        leser.speichere(ServoVerfahrweg, *n, verfahrweg);
    else
        leser.verweigere(verfahrweg, std::nan(""));

    // The servo zero point: "-n" below the middle, anything else above it.
    const lese::Feld nullpunkt{'P', 7, "ServoNullpunkt"};
    const QString np = Combo8->currentText();
    if (!np.isEmpty()) {
        if (const auto n = zahl(np.mid(1)))
            leser.speichere(ServoNullpunkt, np.startsWith(QLatin1Char('-')) ? ServoMitte - *n : ServoMitte + *n,
                            nullpunkt);
        else
            leser.verweigere(nullpunkt, std::nan(""));
    }

    basis44::leseAkkuseite(*this);

    KreuzmischerAktiv = Option1(1)->isChecked() && !Check8->isChecked();
    if (KreuzmischerAktiv)
        BerechneKreuzmischer();

    if (const std::optional<int> i = lese::gewaehlt(Option11))
        Monoblockmodus = short(*i);

    return true;
}
