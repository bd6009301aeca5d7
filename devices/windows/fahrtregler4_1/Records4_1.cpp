/*
 * Defines the 4_1 controller's three record layouts, P, W and G, and the entry points that build
 * and parse records through them. Each layout is a list of fields that pair a reader with a setter
 * of Parameter4_1. A fixed form can replace the fields while Auslieferzustand is true. Each layout
 * is built once, on first use, and the three are gathered in one Satztabelle keyed by letter with
 * data offset 1. baue and parse go through that table. Downloadfolge and several field readers
 * check FirmwareStufe, so bits and records a firmware level does not know are not sent.
 */
#include "devices/windows/fahrtregler4_1/Records4_1.h"

#include "devices/designs/Saetze47.h"

namespace records4_1 {

const char* const Firmwarekennung = "ZUL-FIRMEX48";

const std::vector<const char*>& StufenAb()
{
    // Built on the first call and returned by reference, so every caller shares one vector of four
    // entries.
    static const std::vector<const char*> ab = {"20130423", "20140606", "20150215", "20150809"};
    return ab;
}

namespace {

using P = Parameter4_1;
using Field = rec::Field<P>;
using rec::bytes;
using rec::fixed;
using rec::plain;

// The switch flags of P d3; the Futaba bit travels only from level 3.
struct Schalter {
    // Member pointer to the flag behind the bit, applied as p.*flag, so one loop serves every
    // switch.
    bool P::*flag;
    int bit;
    // Lowest firmware level at which the reader sends the bit; the setter takes it from a reply at
    // any level.
    short abStufe;
};
constexpr Schalter schalter[] = {
    {&P::LinksRechtsVertauscht, 0x01, 1},
    {&P::VorRueckVertauscht, 0x02, 1},
    {&P::EmpfaengerFutaba, 0x04, 3},
    {&P::FailsafeBeide, 0x80, 1},
};

Layout makeP()
{
    Layout l;
    l.letter = 'P';
    // While Auslieferzustand is true, this form pairs the record with Datenbytes (7) zero bytes.
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; }, QByteArray(Datenbytes, '\0')}};
    l.fields = {
        fixed<P>(QStringLiteral("Marke"), 0xFF, [](P& p, int v) { p.Auslieferzustand = v == 0; }),
        // Mode and the 0x80 flag stay together; 0x40 is channel 3 steering,
        // sent only from level 4.
        Field{QStringLiteral("Steuerungsart"),
              [](const P& p) {
                  // Example: Steuerungsart 0x83 with FunktionZusatzkanal 1 reads 0xC3 at level 4
                  // but stays 0x83 at level 3, where 0x40 is never sent.
                  int v = p.Steuerungsart;
                  if (p.FirmwareStufe >= 4 && p.FunktionZusatzkanal == 1)
                      v |= 0x40;
                  return double(v);
              },
              [](P& p, int v) {
                  // The mask 0x8F keeps the mode bits and 0x80 and moves 0x40 into
                  // FunktionZusatzkanal, so 0xC3 gives Steuerungsart 0x83 and FunktionZusatzkanal
                  // 1.
                  p.Steuerungsart = short(v & 0x8F);
                  p.FunktionZusatzkanal = (v & 0x40) ? 1 : 0;
              }},
        Field{QStringLiteral("Schalterbits"),
              [](const P& p) {
                  // Example: Futaba and FailsafeBeide set at level 2 give 0x80 only; at level 3
                  // they give 0x84.
                  int b = 0;
                  for (const Schalter& s : schalter)
                      if (p.*s.flag && p.FirmwareStufe >= s.abStufe)
                          b |= s.bit;
                  return double(b);
              },
              [](P& p, int v) {
                  // Every flag is overwritten by its bit, whatever the variables' firmware level.
                  for (const Schalter& s : schalter)
                      p.*s.flag = (v & s.bit) != 0;
              }},
        plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
        plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
        plain(QStringLiteral("BremsVerzoegerung"), &P::BremsVerzoegerung),
    };
    return l;
}

Layout makeW()
{
    Layout l;
    l.letter = 'W';
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; }, bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}};
    l.fields = {
        // Confirms the factory state only after a factory motor reply.
        fixed<P>(QStringLiteral("Marke"), 0xFF,
                 [](P& p, int v) {
                     // Can only clear the factory state: a nonzero byte turns it off, and zero
                     // leaves it false once it was false.
                     if (p.Auslieferzustand)
                         p.Auslieferzustand = v == 0;
                 }),
        plain(QStringLiteral("Waffenmodus"), &P::Waffenmodus),
        plain(QStringLiteral("ZeitlimitHBruecke"), &P::ZeitlimitHBruecke),
        plain(QStringLiteral("WaffeStotterPulse"), &P::WaffeStotterPulse),
        plain(QStringLiteral("WaffeStotterPulsdauer"), &P::WaffeStotterPulsdauer),
        // High byte: the remainder dropped (a negative count is refused by
        // the low byte).
        Field{QStringLiteral("SoftstartPulse"), [](const P& p) { return double(p.SoftstartPulse / 256); },
              [](P& p, int v) { p.SoftstartPulse = v * 256; }},
        // Low byte; a high byte of 0xFE or 0xFF reads as 4096 + d7.
        Field{QStringLiteral("SoftstartPulse"),
              [](const P& p) { return double(p.SoftstartPulse - 256 * (p.SoftstartPulse / 256)); },
              [](P& p, int v) {
                  // Relies on the high-byte field running first, which leaves SoftstartPulse at
                  // 256 x d6. Example: d6 1 and d7 244 give 500. d6 0xFD and d7 0xFF give 65023.
                  // d6 0xFE and d7 10 give 4096 + 10 = 4106.
                  const int hoch = p.SoftstartPulse / 256;
                  p.SoftstartPulse = hoch < 0xFE ? 256 * hoch + v : 4096 + v;
              }},
    };
    return l;
}

Layout makeG()
{
    // The shared cross-mixer layout; any nonzero byte switches KreuzmischerAktiv on.
    return rec47::Kreuzmischersatz<P>([](P& p, int v) { p.KreuzmischerAktiv = v != 0; }, Datenbytes);
}

} // namespace

const Layout& MotorTelegramm()
{
    static const Layout l = makeP();
    return l;
}

const Layout& WaffenTelegramm()
{
    static const Layout l = makeW();
    return l;
}

const Layout& KreuzmischerTelegramm()
{
    static const Layout l = makeG();
    return l;
}

const rec::Satztabelle<Parameter4_1>& Saetze()
{
    // P, W and G share one table, so baue and parse look up the letter here.
    static const rec::Satztabelle<Parameter4_1> t({&MotorTelegramm(), &WaffenTelegramm(), &KreuzmischerTelegramm()},
                                                  Datenversatz);
    return t;
}

std::vector<const Layout*> Downloadfolge(const Parameter4_1& p)
{
    std::vector<const Layout*> f = {&MotorTelegramm(), &WaffenTelegramm()};
    // Levels 1 and 2 receive P and W only, in that order.
    if (p.FirmwareStufe >= 3)
        f.push_back(&KreuzmischerTelegramm());
    return f;
}

rec::Built baue(char letter, const Parameter4_1& p)
{
    return Saetze().baue(letter, p);
}

bool parse(char letter, Parameter4_1& p, const QByteArray& reply)
{
    // The table gets KurzeAntwort + 1 (9) as the reply length from which it parses.
    return Saetze().parseAb(KurzeAntwort + 1, letter, p, reply);
}

rec::Built KennlinienTelegramm(int n, double wert)
{
    // One record per curve point, with the point number n and its value.
    return rec::Punkttelegramm('K', n, wert);
}

} // namespace records4_1
