/*
 * Builds the record layouts the speed controllers exchange for P, S and G over the shared
 * parameter struct. Each Field pairs a getter with an optional setter: the getter turns the struct
 * into the number sent for one byte, and the setter writes a received byte back. fixedForms supply
 * a whole byte set whenever their predicate holds. The caller assembles the motor layout by
 * choosing the switch flags and the fields for d7 to d9. S and G are built once and shared through
 * function-local statics.
 */
#include "devices/designs/family45/Fahrtregler45Saetze.h"
#include "devices/designs/Saetze47.h"

namespace saetze45 {

using rec::bytes;

// The receive conversion compares strictly: with grenze 100, a received 150 reads as 0 and a
// received 100 stays 100.
Field gekappt(const char* name, short P::*m, int grenze)
{
    return rec::plainOr<P, short>(QString::fromLatin1(name), m,
                                  [grenze](int v) { return short(v > grenze ? 0 : v); });
}

Layout motorTelegramm(std::vector<Flagge> schalter, Field d7, Field d8, Field d9)
{
    Layout l;
    l.letter = 'P';
    // The factory form puts the device back into its delivery state.
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; }, QByteArray(9, '\0')}};
    // Collects the switch byte from the flag list. Example: a set flag on 0x01, plus a set flag on
    // 0x04 whose gesendet returns false, gives 1.
    auto schalterbyte = [schalter](const P& p) {
        int b = 0;
        for (const Flagge& f : schalter)
            if (p.*f.wert && (!f.gesendet || f.gesendet(p)))
                b |= f.bit;
        return double(b);
    };
    l.fields = {
        rec::fixed<P>(QStringLiteral("Fuellbyte"), rec::Fuellbyte,
                      [](P& p, int v) { p.Auslieferzustand = v == 0; }),
        Field{QStringLiteral("Steuerungsart"), [](const P& p) { return double(p.Steuerungsart); },
              [](P& p, int v) {
                  // Only the low nibble is the mode. A received 0xA8 gives mode 8, the outer-wheel
                  // flag set, and channel-3 function 1 from its 0x20 bit.
                  p.Steuerungsart = short(v & 0x0F);
                  p.AussenradBeschleunigen = (v & 0x80) != 0;
                  // With both channel-3 bits set the swap wins.
                  p.FunktionZusatzkanal = (v & 0x20) ? 1 : (v & 0x40) ? 2 : 0;
              }},
        Field{QStringLiteral("Schalter"), schalterbyte,
              [schalter](P& p, int v) {
                  // Unlike the getter, this ignores gesendet, so a flag held back on sending still
                  // takes the device's bit.
                  for (const Flagge& f : schalter)
                      p.*f.wert = (v & f.bit) != 0;
              }},
        rec::plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        rec::plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
        rec::plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
        std::move(d7),
        std::move(d8),
        std::move(d9),
    };
    return l;
}

namespace {

// A battery byte the device only means with a battery type; without one the
// window takes leer instead.
template <class T>
Field mitAkkutyp(const char* name, T P::*m, std::function<double(const P&)> wert,
                 std::function<T(int)> empfangen, T leer)
{
    // The setter reads Akkutyp as it stands when it runs. Whether the received byte or leer is
    // taken therefore depends on Akkutyp having been set before this field.
    return Field{QString::fromLatin1(name), std::move(wert),
                 [m, empfangen, leer](P& p, int v) { p.*m = p.Akkutyp > 0 ? empfangen(v) : leer; }};
}

Layout spannung()
{
    Layout l;
    l.letter = 'S';
    // Monitoring off.
    l.fixedForms = {{[](const P& p) { return p.Akkutyp == 0; },
                     bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF})}};
    auto ganz = [](int v) { return short(v); };
    l.fields = {
        rec::plain(QStringLiteral("Akkutyp"), static_cast<short P::*>(&P::Akkutyp)),
        mitAkkutyp<short>("Zellenzahl", &P::Zellenzahl, [](const P& p) { return double(p.Zellenzahl); },
                          ganz, 1),
        mitAkkutyp<float>("Warngrenze1", &P::Warngrenze1,
                          [](const P& p) { return rec::VoltZuWert(p.Warngrenze1); }, rec::WertZuVolt, 0.0f),
        mitAkkutyp<float>("Warngrenze2", &P::Warngrenze2,
                          [](const P& p) { return rec::VoltZuWert(p.Warngrenze2); }, rec::WertZuVolt, 0.0f),
        mitAkkutyp<short>("LedModus", &P::LedModus, [](const P& p) { return double(p.LedModus); }, ganz, 0),
        // The pack thresholds in raw counts; the window does not read them back.
        Field{QStringLiteral("Packschwelle1"),
              [](const P& p) { return Packschwelle(p.Zellenzahl, p.Warngrenze1, p.VoltProStufe); }, {}},
        Field{QStringLiteral("Packschwelle2"),
              [](const P& p) { return Packschwelle(p.Zellenzahl, p.Warngrenze2, p.VoltProStufe); }, {}},
        rec::plain(QStringLiteral("Leistungsreduzierung1"), &P::Leistungsreduzierung1),
        rec::plain(QStringLiteral("Leistungsreduzierung2"), &P::Leistungsreduzierung2),
    };
    return l;
}

// One received byte drives both KreuzmischerAktiv and GeraetMischerEigen through the chained
// assignment, so the two are equal after each received G record.
Layout kreuzmischer()
{
    // Any first byte but 0 reports own values.
    return rec47::Kreuzmischersatz<P>([](P& p, int v) { p.KreuzmischerAktiv = p.GeraetMischerEigen = v != 0; });
}

} // namespace

const Layout& SpannungsTelegramm()
{
    // Built on the first call and reused afterwards; C++ runs this initialisation once, even with
    // concurrent first calls.
    static const Layout l = spannung();
    return l;
}

const Layout& KreuzmischerTelegramm()
{
    // Same one-time construction as SpannungsTelegramm, here for the G layout.
    static const Layout l = kreuzmischer();
    return l;
}

} // namespace saetze45
