#include "devices/windows/fahrtregler4_5/Records4_5.h"

namespace records4_5 {

const char* const Firmwarekennung = "ZUL-FIRMEX52";
const std::array<const char*, 3> Stufengrenzen = {"20150408", "20151202", "20180501"};

namespace {

using P = Parameter45;
using saetze45::gekappt;

// P: d3 carries turning on the spot only from firmware level 4 on; a
// received byte sets every flag, whatever the level. d7 and d9 are the
// ramps, 255 standing for "not set".
Layout motor()
{
    return saetze45::motorTelegramm(
        {{0x01, &P::LinksRechtsVertauscht},
         {0x02, &P::VorRueckVertauscht},
         {0x04, &P::EmpfaengerFutaba},
         {0x80, &P::FailsafeBeide},
         {0x40, &P::DrehenAufDerStelle,
          [](const P& p) { return p.FirmwareStufe >= StufeDrehenAufDerStelle; }}},
        gekappt("Anfahrrampe", &P::Anfahrrampe, 254), gekappt("Monoblockmodus", &P::Monoblockmodus, 2),
        gekappt("Bremsrampe", &P::Bremsrampe, 254));
}

} // namespace

const Layout& MotorTelegramm()
{
    static const Layout l = motor();
    return l;
}
const Layout& SpannungsTelegramm() { return saetze45::SpannungsTelegramm(); }
const Layout& KreuzmischerTelegramm() { return saetze45::KreuzmischerTelegramm(); }

const rec::Satztabelle<Parameter45>& Saetze()
{
    static const rec::Satztabelle<Parameter45> t({&MotorTelegramm(), &SpannungsTelegramm(), &KreuzmischerTelegramm()},
                                                 Datenbeginn);
    return t;
}

// The battery table of the shared kind: LiPo, LiFePO4, NiCd, Pb-Gel.
const Akkutabelle& Akkutabelle4_5() { return StandardAkkutabelle(); }

} // namespace records4_5
