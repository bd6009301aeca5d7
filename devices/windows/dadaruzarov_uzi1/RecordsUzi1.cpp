#include "devices/windows/dadaruzarov_uzi1/RecordsUzi1.h"

namespace recordsUzi1 {

const char* const Firmwarekennung = "ZUL-FIRMEX58";

namespace {

using P = ParameterUzi1;

// P: the factory form asks the device to return to its delivery settings;
// of the drive-mode byte only the low four bits count.
Layout motorsatzUzi1()
{
    return rec44::Motorsatz<P>(rec::bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                               [](P& p, int v) { p.Steuerungsart = short(v & 0x0F); });
}

// Z: the four Duo times, then reverse block, rope pull, direction pause and
// button trigger as in the 4_7 design. No servo mode: the ninth byte is
// always the filler, the reply's ignored.
Layout duosatzUzi1()
{
    std::vector<rec::Field<P>> felder = rec47::Waffenzeiten2Felder<P>(0);
    for (size_t i = 0; i < 4; ++i)
        felder[i].name = QStringLiteral("DuoZeiten%1").arg(i);
    return rec47::Waffenzeiten2satz<P>(std::move(felder));
}

} // namespace

const rec::Satztabelle<ParameterUzi1>& Saetze()
{
    static const Layout saetze[] = {motorsatzUzi1(), rec47::Waffensatz<P>(), rec47::Waffenzeitensatz<P>(),
                                    duosatzUzi1(), rec47::Spannungssatz<P>()};
    static const rec::Satztabelle<ParameterUzi1> t({&saetze[0], &saetze[1], &saetze[2], &saetze[3], &saetze[4]}, 2);
    return t;
}

rec::Built baue(char letter, const ParameterUzi1& p) { return Saetze().baue(letter, p); }
bool parse(char letter, ParameterUzi1& p, const QByteArray& reply) { return Saetze().parse(letter, p, reply); }

} // namespace recordsUzi1
