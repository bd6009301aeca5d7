#include "devices/fahrtregler4_5/Records4_5.h"

namespace records4_5 {

const char* const Firmwarekennung = "ZUL-FIRMEX52";
const std::array<const char*, 3> Stufengrenzen = {"20150408", "20151202", "20180501"};

namespace {

using P = Parameter4_5;
using Field = rec::Field<P>;

using rec::bytes;

// A byte whose value above grenze stands for "not set" and reads as 0.
Field gekappt(const char* name, short P::*m, int grenze)
{
    return rec::plainOr<P, short>(QString::fromLatin1(name), m,
                                  [grenze](int v) { return short(v > grenze ? 0 : v); });
}

// One bit of a flag byte and the variable it stands for.
struct Flagge {
    int bit;
    bool P::*wert;
};

// d3 of P: the switch flags. Turning on the spot travels only from firmware
// level 4 on; a received byte sets every flag, whatever the level.
const Flagge schalterflaggen[] = {
    {0x01, &P::LinksRechtsVertauscht}, {0x02, &P::VorRueckVertauscht}, {0x04, &P::EmpfaengerFutaba},
    {0x80, &P::FailsafeBeide},         {0x40, &P::DrehenAufDerStelle},
};

double schalterbyte(const P& p)
{
    int b = 0;
    for (const Flagge& f : schalterflaggen) {
        if (!(p.*f.wert))
            continue;
        if (f.wert == &P::DrehenAufDerStelle && p.FirmwareStufe < StufeDrehenAufDerStelle)
            continue;
        b |= f.bit;
    }
    return double(b);
}

Layout motor()
{
    Layout l;
    l.letter = 'P';
    // The factory form puts the device back into its delivery state.
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; }, QByteArray(9, '\0')}};
    l.fields = {
        rec::fixed<P>(QStringLiteral("Fuellbyte"), rec::Fuellbyte,
                      [](P& p, int v) { p.Auslieferzustand = v == 0; }),
        Field{QStringLiteral("Steuerungsart"), [](const P& p) { return double(p.Steuerungsart); },
              [](P& p, int v) {
                  p.Steuerungsart = short(v & 0x0F);
                  p.AussenradBeschleunigen = (v & 0x80) != 0;
                  // With both channel-3 bits set the swap wins.
                  p.FunktionZusatzkanal = (v & 0x20) ? 1 : (v & 0x40) ? 2 : 0;
              }},
        Field{QStringLiteral("Schalter"), schalterbyte,
              [](P& p, int v) {
                  for (const Flagge& f : schalterflaggen)
                      p.*f.wert = (v & f.bit) != 0;
              }},
        rec::plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        rec::plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
        rec::plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
        gekappt("Anfahrrampe", &P::Anfahrrampe, 254),
        gekappt("Monoblockmodus", &P::Monoblockmodus, 2),
        gekappt("Bremsrampe", &P::Bremsrampe, 254),
    };
    return l;
}

// A battery byte the device only means with a battery type; without one the
// window takes leer instead.
template <class T>
Field mitAkkutyp(const char* name, T P::*m, std::function<double(const P&)> wert,
                 std::function<T(int)> empfangen, T leer)
{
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

Layout kreuzmischer()
{
    Layout l;
    l.letter = 'G';
    // The device's own mixer settings.
    l.fixedForms = {{[](const P& p) { return !p.KreuzmischerAktiv; },
                     bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}};
    l.fields = {
        // Any first byte but 0 reports own values.
        rec::fixed<P>(QStringLiteral("KreuzmischerMarke"), KreuzmischerMarke,
                      [](P& p, int v) { p.KreuzmischerAktiv = p.GeraetMischerEigen = v != 0; }),
        Field{QStringLiteral("KreuzInnenStand"), [](const P& p) { return double(p.KreuzInnenStand); },
              [](P& p, int v) { p.KreuzInnenStand = p.KreuzAussenStand = short(v); }},
        rec::plain(QStringLiteral("KreuzInnenMax"), &P::KreuzInnenMax),
        rec::plain(QStringLiteral("KreuzAussenMax"), &P::KreuzAussenMax),
        rec::plain(QStringLiteral("KreuzKurve"), &P::KreuzKurve),
        rec::plain(QStringLiteral("KreuzIndex"), &P::KreuzIndex),
    };
    rec::fuelleAuf(l, 9);
    return l;
}

// Each layout is made once, on first use.
template <Layout (*machen)()>
const Layout& einmal()
{
    static const Layout l = machen();
    return l;
}

} // namespace

const Layout& MotorTelegramm() { return einmal<motor>(); }
const Layout& SpannungsTelegramm() { return einmal<spannung>(); }
const Layout& KreuzmischerTelegramm() { return einmal<kreuzmischer>(); }

const rec::Satztabelle<Parameter4_5>& Saetze()
{
    static const rec::Satztabelle<Parameter4_5> t({&MotorTelegramm(), &SpannungsTelegramm(), &KreuzmischerTelegramm()},
                                                  Datenbeginn);
    return t;
}

// The battery table of the shared kind: LiPo, LiFePO4, NiCd, Pb-Gel.
const Akkutabelle& Akkutabelle4_5() { return StandardAkkutabelle(); }

} // namespace records4_5
