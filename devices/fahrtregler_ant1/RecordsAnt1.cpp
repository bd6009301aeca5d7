/*
 * Describes the Ant 1's single seven-byte P record and wraps it in a one-entry table with data
 * offset 1, because the reply has no letter. parse first checks that the reply is at least nine
 * bytes long (seven data bytes plus two frame bytes), then lets the table fill the variables. baue
 * always builds the P record.
 */
#include "devices/fahrtregler_ant1/RecordsAnt1.h"

#include "devices/common/ErsteGeneration.h"

namespace recordsAnt1 {

using P = ParameterAnt1;
using F = rec::Field<P>;

// For example, byte 0 gives off with duration 0, and byte 30 gives on with duration 30.
void Stromerhoehung(bool& an, short& dauer, int byte)
{
    an = byte != 0;
    dauer = short(byte);
}

const rec::Layout<P>& MotorTelegramm()
{
    // The factory byte is sent as 0xFF, and a read 0x00 sets Auslieferzustand. While
    // Auslieferzustand holds, the layout carries the fixed form 00 FF FF FF FF FF FF.
    static const rec::Layout<P> l{
        'P',
        {
            rec::fixed<P>(QStringLiteral("Auslieferzustand"), 0xFF,
                          [](P& p, int v) { p.Auslieferzustand = v == 0x00; }),
            rec::plain(QStringLiteral("Steuerungsart"), &P::Steuerungsart),
            familie7::vertauschung<P>(&P::LinksRechtsVertauscht, &P::VorRueckVertauscht),
            rec::plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
            F{QStringLiteral("StromerhoehungDauer"), [](const P& p) { return double(p.StromerhoehungDauer); },
              [](P& p, int v) { Stromerhoehung(p.Stromerhoehung, p.StromerhoehungDauer, v); }},
            rec::fixed<P>(QStringLiteral("Reserve"), 0xFF),
            rec::fixed<P>(QStringLiteral("Reserve"), 0xFF),
        },
        {rec::FixedForm<P>{[](const P& p) { return p.Auslieferzustand; },
                           rec::bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}},
    };
    return l;
}

const rec::Satztabelle<P>& Saetze()
{
    static const rec::Satztabelle<P> t({&MotorTelegramm()}, Datenversatz);
    return t;
}

rec::Built baue(const P& p) { return Saetze().baue('P', p); }

// For example, an eight-byte reply returns false and leaves p untouched.
bool parse(P& p, const QByteArray& antwort)
{
    if (antwort.size() < Antwortlaenge)
        return false;
    return Saetze().parse('P', p, antwort);
}

} // namespace recordsAnt1
