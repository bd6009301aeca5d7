/*
 * Builds the seven record layouts once, in download order, and serves them by letter through one
 * shared record table. The same table builds and parses the records. Two helpers track whether the
 * device holds its own cross-mixer values: one decides before a download whether G is sent, the
 * other records the state after the device acknowledges it.
 */
#include "devices/designs/family_ant3/RecordsAnt3Basis.h"

namespace recordsAnt3 {

const char* const Firmwarekennung = "ZUL-FIRMEX57";

namespace {

using P = ParameterAnt3;

// The records made once, in download order; Z without the three-channel
// controller's d9.
const Layout* satzreihe()
{
    // The function-local static array is built on the first call; indices 0 to 6 are what the P,
    // W, T, Z, S, G and F accessors below return.
    static const Layout l[] = {rec47::Motorsatz<P>(),
                               rec47::Waffensatz<P>(),
                               rec47::Waffenzeitensatz<P>(),
                               rec47::Waffenzeiten2satz<P>(Waffenzeiten2Felder()),
                               rec47::Spannungssatz<P>(),
                               rec47::Kreuzmischersatz<P>([](P& p, int v) {
                                   // One value sets both flags together, so a 0 clears the
                                   // window's mixer and the device-own state at once.
                                   p.KreuzmischerAktiv = p.GeraetMischerEigen = (v != 0);
                               }),
                               rec47::Featuresatz<P>()};
    return l;
}

} // namespace

std::vector<rec::Field<ParameterAnt3>> Waffenzeiten2Felder() { return rec47::Waffenzeiten2Felder<P>(0); }

const Layout& MotorTelegramm() { return satzreihe()[0]; }
const Layout& WaffenTelegramm() { return satzreihe()[1]; }
const Layout& WaffenzeitenTelegramm() { return satzreihe()[2]; }
const Layout& Waffenzeiten2Telegramm() { return satzreihe()[3]; }
const Layout& SpannungsTelegramm() { return satzreihe()[4]; }
// G: whether a download sends it at all decides GSenden.
const Layout& KreuzmischerTelegramm() { return satzreihe()[5]; }
const Layout& FeatureTelegramm() { return satzreihe()[6]; }

const rec::Satztabelle<ParameterAnt3>& Saetze()
{
    // The 2 is the byte where the table looks for the record letter.
    static const rec::Satztabelle<ParameterAnt3> t(
        {&MotorTelegramm(), &WaffenTelegramm(), &WaffenzeitenTelegramm(), &Waffenzeiten2Telegramm(),
         &SpannungsTelegramm(), &KreuzmischerTelegramm(), &FeatureTelegramm()},
        2);
    return t;
}

const std::vector<const Layout*>& Downloadfolge() { return Saetze().folge(); }
const Layout* LayoutVon(char letter) { return Saetze().von(letter); }
rec::Built baue(char letter, const ParameterAnt3& p) { return Saetze().baue(letter, p); }
bool parse(char letter, ParameterAnt3& p, const QByteArray& reply) { return Saetze().parse(letter, p, reply); }

bool GSenden(const ParameterAnt3& p)
{
    // Example: the mixer is off and the device is known to hold defaults, so this returns false
    // and no G record goes out.
    return p.KreuzmischerAktiv || p.GeraetMischerEigen;
}

void GQuittiert(ParameterAnt3& p, const QByteArray& gesendet)
{
    // A frame of two bytes or fewer leaves the flag unchanged. Otherwise the flag is true only
    // when byte 2 equals the marker.
    if (gesendet.size() > 2)
        p.GeraetMischerEigen = static_cast<unsigned char>(gesendet.at(2)) == KreuzmischerMarke;
}

const Akkutabelle& AkkutabelleAnt3() { return StandardAkkutabelle(); }

} // namespace recordsAnt3
