/*
 * Defines the power switch's one record, P, and builds and parses it through a single-layout
 * Satztabelle whose data start at offset 1. The layout and the table are each built once on first
 * use. baue and parse only forward to the table with the letter P; parse also passes the full
 * reply length.
 */
#include "devices/windows/powerswitch_v1/RecordsPowerswitchV1.h"

namespace recordsPowerswitchV1 {

using P = ParameterPowerswitchV1;

const rec::Layout<P>& PowerswitchTelegramm()
{
    // Field order is byte order d1..d9: the frequency, channel 1's three values, channel 2's three
    // values, the trip lock, and a reserve byte that is always 0xFF.
    static const rec::Layout<P> l{
        'P',
        {
            rec::plain<P, short>(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
            rec::element(QStringLiteral("Startpunkt Kanal 1"), &P::Startpunkt, 0),
            rec::element(QStringLiteral("Hochlaufverzoegerung Kanal 1"), &P::Hochlaufverzoegerung, 0),
            rec::element(QStringLiteral("Ueberstromnachlauf Kanal 1"), &P::Ueberstromnachlauf, 0),
            rec::element(QStringLiteral("Startpunkt Kanal 2"), &P::Startpunkt, 1),
            rec::element(QStringLiteral("Hochlaufverzoegerung Kanal 2"), &P::Hochlaufverzoegerung, 1),
            rec::element(QStringLiteral("Ueberstromnachlauf Kanal 2"), &P::Ueberstromnachlauf, 1),
            rec::plain<P, short>(QStringLiteral("Ausloesesperre"), &P::Ausloesesperre),
            rec::fixed<P>(QStringLiteral("Reserve"), 0xFF),
        },
        {},
    };
    return l;
}

const rec::Satztabelle<P>& Saetze()
{
    static const rec::Satztabelle<P> t({&PowerswitchTelegramm()}, Datenversatz);
    return t;
}

rec::Built baue(const P& p) { return Saetze().baue('P', p); }

// Antwortlaenge is 11; a shorter reply leaves p unchanged and returns false.
bool parse(P& p, const QByteArray& antwort) { return Saetze().parseAb(Antwortlaenge, 'P', p, antwort); }

} // namespace recordsPowerswitchV1
