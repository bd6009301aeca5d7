/*
 * Describes the four seven-byte records P, W, E and S as field layouts over Parameter3_1 and
 * gathers them in one table that both builds outgoing records and reads replies. Each layout is a
 * function-local static. It holds, in byte order, the d1 marker field and six value fields, plus a
 * factory form that replaces every byte while Auslieferzustand is true. Reading P decides
 * Auslieferzustand, and W, E and S can only clear it, so replies have to be read in P, W, E, S
 * order.
 */
#include "devices/windows/fahrtregler3_1/Records3_1.h"

#include "devices/designs/first_generation/ErsteGeneration.h"

namespace records3_1 {

namespace {

using P = Parameter3_1;
using F = rec::Field<P>;

// d1: 0xFF in a record with values. The motor record's d1 reports the factory
// state; the other records only clear it (a reply with values).
F kennbyteP()
{
    // Reading P sets the flag afresh: a d1 of 0x00 gives true and any other value gives false.
    return rec::fixed<P>(QStringLiteral("Auslieferzustand"), 0xFF,
                         [](P& p, int v) { p.Auslieferzustand = v == 0x00; });
}
F kennbyteFolge()
{
    // Once P has reported a non-zero d1, a later 0x00 in W, E or S cannot set the flag again.
    // While the flag is still true, any non-zero d1 here clears it.
    return rec::fixed<P>(QStringLiteral("Auslieferzustand"), 0xFF, [](P& p, int v) {
        if (p.Auslieferzustand)
            p.Auslieferzustand = v == 0x00;
    });
}

// The factory form replaces every field while Auslieferzustand holds.
rec::FixedForm<P> werkszustand(const QByteArray& daten)
{
    // The predicate is checked when a record is built, so a record built while the flag holds is
    // exactly daten, with nothing taken from the fields.
    return rec::FixedForm<P>{[](const P& p) { return p.Auslieferzustand; }, daten};
}

// Shared by P, E and S. Here d1 is 0x00, where the normal form sends 0xFF. W uses its own bytes,
// which end in 0x00.
const QByteArray werkP = rec::bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});

} // namespace

const rec::Layout<P>& MotorTelegramm()
{
    // Built on the first call. Saetze keeps a pointer to this static.
    static const rec::Layout<P> l{
        'P',
        {
            kennbyteP(),
            rec::plain(QStringLiteral("Steuerungsart"), &P::Steuerungsart),
            familie7::vertauschung<P>(&P::LinksRechtsVertauscht, &P::VorRueckVertauscht),
            rec::plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
            rec::plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
            rec::plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
            rec::fixed<P>(QStringLiteral("Reserve"), 0x00),
        },
        {werkszustand(werkP)},
    };
    return l;
}

const rec::Layout<P>& WaffenTelegramm()
{
    static const rec::Layout<P> l{
        'W',
        {
            kennbyteFolge(),
            rec::plain(QStringLiteral("Waffenmodus"), &P::Waffenmodus),
            rec::plain(QStringLiteral("ZeitlimitHBruecke"), &P::ZeitlimitHBruecke),
            rec::plain(QStringLiteral("WaffeStotterPulse"), &P::WaffeStotterPulse),
            rec::plain(QStringLiteral("WaffeStotterPulsdauer"), &P::WaffeStotterPulsdauer),
            // One bit per limit; the other bits are sent as 0 and ignored when read.
            F{QStringLiteral("Strombegrenzung"),
              [](const P& p) {
                  // Example: limits on for the motors and Out2 only give 1 + 4 = 5.
                  return double((p.BegrenzungMotoren ? 1 : 0) + (p.BegrenzungOut1 ? 2 : 0) +
                                (p.BegrenzungOut2 ? 4 : 0) + (p.BegrenzungOut3 ? 8 : 0));
              },
              [](P& p, int v) {
                  // Reading 5 back sets the motor and Out2 flags and clears Out1 and Out3.
                  // Rueckwaertssperre below reads true only when the low two bits are 01, so a
                  // byte of 0xFF reads as false.
                  p.BegrenzungMotoren = v & 1;
                  p.BegrenzungOut1 = v & 2;
                  p.BegrenzungOut2 = v & 4;
                  p.BegrenzungOut3 = v & 8;
              }},
            F{QStringLiteral("Rueckwaertssperre"), [](const P& p) { return p.Rueckwaertssperre ? 1.0 : 0.0; },
              [](P& p, int v) { p.Rueckwaertssperre = (v & 3) == 1; }},
        },
        {werkszustand(rec::bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}))},
    };
    return l;
}

const rec::Layout<P>& EffektkanalTelegramm()
{
    // The bytes carry Effektzeit1, 4, 2, 3 in that order, not in field-number order. The reserve
    // byte is 0xFF here, while P sends 0x00.
    static const rec::Layout<P> l{
        'E',
        {
            kennbyteFolge(),
            rec::plain(QStringLiteral("Effektfunktion"), &P::Effektfunktion),
            rec::plain(QStringLiteral("Effektzeit1"), &P::Effektzeit1),
            rec::plain(QStringLiteral("Effektzeit4"), &P::Effektzeit4),
            rec::plain(QStringLiteral("Effektzeit2"), &P::Effektzeit2),
            rec::plain(QStringLiteral("Effektzeit3"), &P::Effektzeit3),
            rec::fixed<P>(QStringLiteral("Reserve"), 0xFF),
        },
        {werkszustand(werkP)},
    };
    return l;
}

const rec::Layout<P>& StrombegrenzungsTelegramm()
{
    static const rec::Layout<P> l{
        'S',
        {
            kennbyteFolge(),
            rec::plain(QStringLiteral("AusschaltverlaengerungMotoren"), &P::AusschaltverlaengerungMotoren),
            rec::plain(QStringLiteral("AnsprechverzoegerungMotoren"), &P::AnsprechverzoegerungMotoren),
            rec::plain(QStringLiteral("AnsprechverzoegerungOut1"), &P::AnsprechverzoegerungOut1),
            rec::plain(QStringLiteral("AusschaltverlaengerungOut1"), &P::AusschaltverlaengerungOut1),
            rec::plain(QStringLiteral("AnsprechverzoegerungOut23"), &P::AnsprechverzoegerungOut23),
            rec::plain(QStringLiteral("AusschaltverlaengerungOut23"), &P::AusschaltverlaengerungOut23),
        },
        {werkszustand(werkP)},
    };
    return l;
}

const rec::Satztabelle<P>& Saetze()
{
    // The order of this list is the download order. Datenversatz is given to the table once, so
    // every layout reads the same reply positions.
    static const rec::Satztabelle<P> t(
        {&MotorTelegramm(), &WaffenTelegramm(), &EffektkanalTelegramm(), &StrombegrenzungsTelegramm()},
        Datenversatz);
    return t;
}

rec::Built baue(char letter, const P& p) { return Saetze().baue(letter, p); }

// Antwortlaenge is 7 data bytes plus STX and ETX, which is 9. The upload's parse lambda ignores
// the returned bool.
bool parse(char letter, P& p, const QByteArray& antwort)
{
    // A reply of 8 characters or fewer changes nothing.
    return Saetze().parseAb(Antwortlaenge, letter, p, antwort);
}

// Only the W, E and S values and the factory flag are set here. The P values and the curve keep
// whatever they last held. Auslieferzustand is set to true, so the following display treats the
// demonstration as the factory state.
void Vorfuehrwerte(P& p)
{
    p.Auslieferzustand = true;
    p.Waffenmodus = 0;
    p.ZeitlimitHBruecke = 1;
    p.WaffeStotterPulse = 5;
    p.WaffeStotterPulsdauer = 3;
    p.BegrenzungMotoren = p.BegrenzungOut1 = p.BegrenzungOut2 = p.BegrenzungOut3 = false;
    p.Effektfunktion = 0;
    p.Effektzeit1 = 3;
    p.Effektzeit4 = 3;
    p.Effektzeit2 = 4;
    p.Effektzeit3 = 4;
    p.AusschaltverlaengerungMotoren = 0;
    p.AnsprechverzoegerungMotoren = 2;
    p.AnsprechverzoegerungOut1 = 2;
    p.AusschaltverlaengerungOut1 = 2;
    p.AnsprechverzoegerungOut23 = 3;
    p.AusschaltverlaengerungOut23 = 3;
}

} // namespace records3_1
