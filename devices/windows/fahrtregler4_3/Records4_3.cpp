/*
 * Builds the three record layouts P, W and S of the 4_3 controller and the table that sends and
 * reads them. Each layout comes from satz: one fixed factory form, then a mark field at d1, then
 * six value fields, seven bytes in all. Saetze holds the three in the order P, W, S, and baue and
 * parse only hand the letter on to that table.
 */
#include "devices/windows/fahrtregler4_3/Records4_3.h"

#include "devices/designs/first_generation/ErsteGeneration.h"

namespace records4_3 {

const char* const Firmwarekennung = "ZUL-FIRMEX51";

namespace {

using P = Parameter4_3;
using rec::fixed;
using rec::plain;

// Every record's factory form: 00 FF FF FF FF FF FF.
rec::FixedForm<P> werkszustand()
{
    return {[](const P& p) { return p.Auslieferzustand; }, rec::bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})};
}

// d1 of P: 0 reports the factory state.
rec::Field<P> markeP()
{
    // Any d1 other than 0 clears the flag: a reply with d1 = 0x05 gives Auslieferzustand false,
    // while d1 = 0 gives true.
    return fixed<P>(QStringLiteral("Marke"), 0xFF, [](P& p, int v) { p.Auslieferzustand = v == 0; });
}

// d1 of W and S: confirms the factory state only after a factory P.
rec::Field<P> markeFolgesatz()
{
    return fixed<P>(QStringLiteral("Marke"), 0xFF, [](P& p, int v) {
        // The flag can only be cleared here, never set, so W and S depend on P being parsed first
        // in the same upload. After P reports d1 = 0x05, a W with d1 = 0 still leaves it false.
        if (p.Auslieferzustand)
            p.Auslieferzustand = v == 0;
    });
}

Layout satz(char letter, rec::Field<P> marke, std::vector<rec::Field<P>> werte)
{
    Layout l;
    l.letter = letter;
    l.fixedForms = {werkszustand()};
    // The mark goes first so that it lands on d1. The values follow in the given order as d2
    // onward, so reordering the list moves the bytes.
    l.fields = {std::move(marke)};
    l.fields.insert(l.fields.end(), werte.begin(), werte.end());
    return l;
}

} // namespace

const Layout& MotorTelegramm()
{
    // Built once on the first call. The six entries fill d2..d7. vertauschung carries both swap
    // flags in one field, and Fuellbyte always sends 0.
    static const Layout l = satz('P', markeP(),
                                 {
                                     plain(QStringLiteral("Steuerungsart"), &P::Steuerungsart),
                                     familie7::vertauschung(&P::LinksRechtsVertauscht, &P::VorRueckVertauscht),
                                     plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
                                     plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
                                     plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
                                     fixed<P>(QStringLiteral("Fuellbyte"), 0x00),
                                 });
    return l;
}

const Layout& WaffenTelegramm()
{
    static const Layout l = satz('W', markeFolgesatz(),
                                 {
                                     plain(QStringLiteral("Waffenmodus"), &P::Waffenmodus),
                                     plain(QStringLiteral("ZeitlimitHBruecke"), &P::ZeitlimitHBruecke),
                                     plain(QStringLiteral("WaffeStotterPulse"), &P::WaffeStotterPulse),
                                     plain(QStringLiteral("WaffeStotterPulsdauer"), &P::WaffeStotterPulsdauer),
                                     plain(QStringLiteral("SoftstartStartwert"), &P::SoftstartStartwert),
                                     plain(QStringLiteral("SoftstartSchrittzeit"), &P::SoftstartSchrittzeit),
                                 });
    return l;
}

const Layout& SchaltkanalTelegramm()
{
    static const Layout l = satz('S', markeFolgesatz(),
                                 {
                                     plain(QStringLiteral("Schaltkanalmodus"), &P::Schaltkanalmodus),
                                     plain(QStringLiteral("Out2Zeitlimit"), &P::Out2Zeitlimit),
                                     plain(QStringLiteral("Out3Zeitlimit"), &P::Out3Zeitlimit),
                                     plain(QStringLiteral("Parameterkanalfunktion"), &P::Parameterkanalfunktion),
                                     plain(QStringLiteral("Ansprechverzoegerung"), &P::Ansprechverzoegerung),
                                     plain(QStringLiteral("BremsVerzoegerung"), &P::BremsVerzoegerung),
                                 });
    return l;
}

const rec::Satztabelle<Parameter4_3>& Saetze()
{
    // The order here is the download order P, W, S. The offset familie7::Datenversatz applies to
    // all three records alike.
    static const rec::Satztabelle<Parameter4_3> t(
        {&MotorTelegramm(), &WaffenTelegramm(), &SchaltkanalTelegramm()}, familie7::Datenversatz);
    return t;
}

rec::Built baue(char letter, const Parameter4_3& p)
{
    return Saetze().baue(letter, p);
}

bool parse(char letter, Parameter4_3& p, const QByteArray& reply)
{
    return Saetze().parseAb(familie7::Antwortlaenge, letter, p, reply);
}

} // namespace records4_3
