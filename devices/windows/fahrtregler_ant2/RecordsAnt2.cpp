/*
 * Describes the Ant 2 records P and G and one table holding both. Each layout is built once on
 * first use, and building and parsing pick the layout by letter. Two fields of P are written out
 * by hand here: one packs three flags into a byte, the other maps a flag to 0 or 255.
 */
#include "devices/windows/fahrtregler_ant2/RecordsAnt2.h"

#include "devices/designs/Saetze47.h"

namespace recordsAnt2 {

using P = ParameterAnt2;
using F = rec::Field<P>;

namespace {

// P d3: bit 0x01 left/right, 0x02 forward/backward, 0x04 the receiver like
// Futaba (from firmware level 3 on). A received value 0..6 is read bit by
// bit; any higher value sets all three flags.
F Flaggen()
{
    return F{QStringLiteral("Flaggen"),
             [](const P& p) {
                 int v = (p.LinksRechtsVertauscht ? 0x01 : 0) + (p.VorRueckVertauscht ? 0x02 : 0);
                 // Below StufeEmpfaenger the receiver bit is left out, so level 2 with both swap
                 // flags and Futaba set sends 3.
                 if (p.FirmwareStufe >= StufeEmpfaenger && p.EmpfaengerFutaba)
                     v += 0x04;
                 return double(v);
             },
             [](P& p, int v) {
                 // Example: 5 sets left/right and Futaba and clears forward/backward, while 9 sets
                 // all three.
                 const int bits = v <= 6 ? v : 0x07;
                 p.LinksRechtsVertauscht = bits & 0x01;
                 p.VorRueckVertauscht = bits & 0x02;
                 p.EmpfaengerFutaba = bits & 0x04;
             }};
}

F Endlagen()
{
    // Sends 255 when swapped and 0 otherwise; any nonzero byte read back counts as swapped.
    return F{QStringLiteral("EndlagenVertauscht"), [](const P& p) { return p.EndlagenVertauscht ? 255.0 : 0.0; },
             [](P& p, int v) { p.EndlagenVertauscht = v != 0x00; }};
}

} // namespace

const rec::Layout<P>& MotorTelegramm()
{
    static const rec::Layout<P> l{
        'P',
        {
            antweight::marke<P>(),
            rec::plain<P, short>(QStringLiteral("Steuerungsart"), &P::Steuerungsart),
            Flaggen(),
            rec::plain<P, short>(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
            antweight::stromerhoehung<P>(),
            Endlagen(),
            rec::fixed<P>(QStringLiteral("Reserve"), 0xFF),
        },
        {antweight::werksform<P>()},
    };
    return l;
}

const rec::Layout<P>& KreuzmischerTelegramm()
{
    // Any nonzero byte received in the mixer flag sets KreuzmischerAktiv.
    static const rec::Layout<P> l =
        rec47::Kreuzmischersatz<P>([](P& p, int v) { p.KreuzmischerAktiv = v != 0x00; }, familie7::Datenbytes);
    return l;
}

const rec::Satztabelle<P>& Saetze()
{
    static const rec::Satztabelle<P> t({&MotorTelegramm(), &KreuzmischerTelegramm()}, Datenversatz);
    return t;
}

rec::Built baue(char letter, const P& p) { return Saetze().baue(letter, p); }

bool parse(char letter, P& p, const QByteArray& antwort) { return Saetze().parseAb(Antwortlaenge, letter, p, antwort); }

rec::Built TabellenTelegramm(char letter, int index, int wert) { return rec::Punkttelegramm(letter, index, wert); }

} // namespace recordsAnt2
