/*
 * Lays out the Ant 1's single record P and a table holding only that layout, each built once on
 * first use, and routes building and reply parsing through the table by letter.
 */
#include "devices/windows/fahrtregler_ant1/RecordsAnt1.h"

#include "devices/designs/first_generation/ErsteGeneration.h"

namespace recordsAnt1 {

using P = ParameterAnt1;

const rec::Layout<P>& MotorTelegramm()
{
    // Fields go out in this order as d1..d7; the last two are reserve bytes that always carry
    // 0xFF, whatever the variables hold.
    static const rec::Layout<P> l{
        'P',
        {
            antweight::marke<P>(),
            rec::plain(QStringLiteral("Steuerungsart"), &P::Steuerungsart),
            familie7::vertauschung<P>(&P::LinksRechtsVertauscht, &P::VorRueckVertauscht),
            rec::plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
            antweight::stromerhoehung<P>(),
            rec::fixed<P>(QStringLiteral("Reserve"), 0xFF),
            rec::fixed<P>(QStringLiteral("Reserve"), 0xFF),
        },
        {antweight::werksform<P>()},
    };
    return l;
}

const rec::Satztabelle<P>& Saetze()
{
    static const rec::Satztabelle<P> t({&MotorTelegramm()}, Datenversatz);
    return t;
}

rec::Built baue(const P& p) { return Saetze().baue('P', p); }

// Always asks for letter 'P', the only layout the table holds, so any reply is read into the motor
// variables.
bool parse(P& p, const QByteArray& antwort) { return Saetze().parseAb(Antwortlaenge, 'P', p, antwort); }

} // namespace recordsAnt1
