#include "devices/windows/fahrtregler4_4/Records4_4.h"

namespace records4_4 {

const char* const Firmwarekennung = "ZUL-FIRMEX53";

namespace {

using P = Parameter4_4;

// P: the factory form asks the device to return to its delivery settings
// (nine zero bytes); the drive-mode byte also carries channel 4's function.
Layout motorsatz4_4()
{
    return rec44::Motorsatz<P>(QByteArray(9, '\0'), [](P& p, int v) {
        p.Steuerungsart = short(v & 0x0F);
        p.FunktionZusatzkanal = 0;
        if (v & 0x40)
            p.FunktionZusatzkanal = 2;
        if (v & 0x20)
            p.FunktionZusatzkanal = 1; // 0x20 wins over 0x40
    });
}

// G: without own values the device's own default mixer. A reply's marker
// byte tells whether the device holds its own values.
Layout mischersatz4_4()
{
    static_assert(KreuzmischerMarke == rec47::KreuzmischerMarke, "one mixer mark");
    return rec47::Kreuzmischersatz<P>([](P& p, int v) { p.KreuzmischerAktiv = p.GeraetMischerEigen = (v != 0); });
}

} // namespace

const rec::Satztabelle<Parameter4_4>& Saetze()
{
    static const Layout saetze[] = {motorsatz4_4(), rec47::Waffensatz<P>(), rec47::Waffenzeitensatz<P>(),
                                    rec47::Spannungssatz<P>(), mischersatz4_4()};
    static const rec::Satztabelle<Parameter4_4> t({&saetze[0], &saetze[1], &saetze[2], &saetze[3], &saetze[4]}, 2);
    return t;
}

rec::Built baue(char letter, const Parameter4_4& p) { return Saetze().baue(letter, p); }
bool parse(char letter, Parameter4_4& p, const QByteArray& reply) { return Saetze().parse(letter, p, reply); }

bool GWirdGesendet(const Parameter4_4& p)
{
    return p.KreuzmischerAktiv || p.GeraetMischerEigen;
}

void GQuittiert(Parameter4_4& p, const QByteArray& frame)
{
    if (frame.size() > 2)
        p.GeraetMischerEigen = static_cast<unsigned char>(frame.at(2)) == KreuzmischerMarke;
}

} // namespace records4_4
