/*
 * Builds the 4_7 record table once, on first use, from the shared design layouts plus this
 * window's own Z layout. Every build and parse of a record letter, and the download order, goes
 * through that single table.
 */
#include "devices/windows/fahrtregler4_7/Records4_7.h"

namespace records4_7 {

const char* const Firmwarekennung = "ZUL-FIRMEX60";
const char* const StufeZweiAb = "20181020";

namespace {

using P = Parameter4_7;

// Z: d1..d8 with DuoZeiten(1) .. (4), then the servo's travel time.
Layout makeZ()
{
    // The servo travel time is appended after the shared weapon-time fields, so it is the last
    // field of Z.
    std::vector<rec::Field<P>> felder = rec47::Waffenzeiten2Felder<P>(1);
    felder.push_back(rec::plain(QStringLiteral("ServoVerfahrzeit"), &P::ServoVerfahrzeit));
    return rec47::Waffenzeiten2satz<P>(std::move(felder));
}

} // namespace

const rec::Satztabelle<Parameter4_7>& Saetze()
{
    // The array order is the download order. Both statics are built once, on the first call.
    static const Layout l[] = {rec47::Motorsatz<P>(),
                               rec47::Waffensatz<P>(),
                               rec47::Waffenzeitensatz<P>(),
                               makeZ(),
                               rec47::Spannungssatz<P>(),
                               rec47::Kreuzmischersatz<P>([](P& p, int v) { p.KreuzmischerAktiv = (v != 0); }),
                               rec47::Featuresatz<P>()};
    // The table holds pointers into l. These stay valid because l is static too.
    static const rec::Satztabelle<Parameter4_7> t({&l[0], &l[1], &l[2], &l[3], &l[4], &l[5], &l[6]}, 2);
    return t;
}

const std::vector<const Layout*>& Downloadfolge() { return Saetze().folge(); }
rec::Built baue(char letter, const Parameter4_7& p) { return Saetze().baue(letter, p); }
bool parse(char letter, Parameter4_7& p, const QByteArray& reply) { return Saetze().parse(letter, p, reply); }

const Akkutabelle& Akkutabelle4_7() { return StandardAkkutabelle(); }

} // namespace records4_7
