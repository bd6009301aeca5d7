/*
 * Builds the 4_6's own P record layout with the family's motor telegram builder and puts it, with
 * the shared S and G layouts, into the record table. It also derives the 4_6 battery table from
 * the shared one by raising only the cell maxima. Each layout and table is built once, on first
 * call, and kept in a function-local static.
 */
#include "devices/windows/fahrtregler4_6/Records4_6.h"

namespace records4_6 {

const char* const Firmwarekennung = "ZUL-FIRMEX56";

namespace {

using P = Parameter45;

// d3 carries four flags and no turn-on-the-spot bit, d7 goes into DurchreichByte unchanged,
// Monoblockmodus is capped at 2, and d9 is a fixed filler.
Layout motor()
{
    return saetze45::motorTelegramm(
        {{0x01, &P::LinksRechtsVertauscht},
         {0x02, &P::VorRueckVertauscht},
         {0x04, &P::EmpfaengerFutaba},
         {0x80, &P::FailsafeBeide}},
        rec::plain(QStringLiteral("DurchreichByte"), &P::DurchreichByte),
        saetze45::gekappt("Monoblockmodus", &P::Monoblockmodus, 2),
        rec::fixed<P>(QStringLiteral("Fuellbyte"), rec::Fuellbyte));
}

} // namespace

const Layout& MotorTelegramm()
{
    static const Layout l = motor();
    return l;
}

const rec::Satztabelle<Parameter45>& Saetze()
{
    static const rec::Satztabelle<Parameter45> t(
        {&MotorTelegramm(), &saetze45::SpannungsTelegramm(), &saetze45::KreuzmischerTelegramm()},
        saetze45::Datenbeginn);
    return t;
}

const Akkutabelle& Akkutabelle4_6()
{
    // Larger packs than the shared table allows.
    static const Akkutabelle t = [] {
        // One maximum per shared row, in the shared order, so the NiCd row gets 22 cells; the
        // voltages stay as the shared table has them.
        const short maxZellen[] = {8, 9, 22, 15};
        std::vector<Akkuzeile> zeilen = StandardAkkutabelle().zeilen();
        for (size_t i = 0; i < zeilen.size(); ++i)
            zeilen[i].MaxZellen = maxZellen[i];
        return Akkutabelle(std::move(zeilen));
    }();
    return t;
}

} // namespace records4_6
