/*
 * Builds the five record layouts of the 4_4 controller, P, W, T, S and G, each mapping named
 * fields to a getter used when building and a setter used when parsing, and puts them in one table
 * that `baue` and `parse` reach by letter. Some layouts also carry a fixed form, which pairs a
 * condition on the variables with a fixed nine-byte body. The layouts and the table are made once,
 * on the first call to `Saetze`. `GWirdGesendet` and `GQuittiert` keep `GeraetMischerEigen` in
 * step with what the device last acknowledged.
 */
#include "devices/fahrtregler4_4/Records4_4.h"

#include "devices/common/Satztabelle.h"

namespace records4_4 {

// Handed to the upload chain as the identity text.
const char* const Firmwarekennung = "ZUL-FIRMEX53";

namespace {

using P = Parameter4_4;
using Field = rec::Field<P>;
using rec::fixed;
using rec::plain;

using rec::bytes;

// A variable sent as it is, with a correction of the received byte.
Field plainKorrigiert(const QString& name, short P::*m, std::function<short(int)> empfangen)
{
    // The callback turns each received byte into the stored value; building sends the variable
    // unchanged.
    return rec::plainOr<P, short>(name, m, std::move(empfangen));
}

// A byte of the battery record the device's reply only means with a type.
Field mitAkkutyp(const QString& name, std::function<double(const P&)> wert,
                 std::function<void(P&, int, bool)> lesen)
{
    // The received byte goes to `lesen` together with whether `p.Akkutyp` is above 0 at the moment
    // the byte is parsed. In S, the `Akkutyp` field comes before every field built this way.
    return Field{name, std::move(wert), [lesen](P& p, int v) { lesen(p, v, p.Akkutyp > 0); }};
}

// Data bytes of every record of the window.
constexpr int Datenbytes = 9;

// P lists six fields against nine data bytes.
Layout makeP()
{
    Layout l;
    l.letter = 'P';
    // The factory form asks the device to return to its delivery settings.
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; }, QByteArray(9, '\0')}};
    l.fields = {
        fixed<P>(QStringLiteral("Marke"), rec::Fuellbyte,
                 [](P& p, int v) { p.Auslieferzustand = (v == 0); }),
        Field{QStringLiteral("Steuerungsart"), [](const P& p) { return double(p.Steuerungsart); },
              [](P& p, int v) {
                  // Only the low nibble is the drive mode. For v = 0x63 this gives `Steuerungsart`
                  // 3; bit 0x40 first sets `FunktionZusatzkanal` to 2, then bit 0x20 overwrites it
                  // with 1.
                  p.Steuerungsart = short(v & 0x0F);
                  p.FunktionZusatzkanal = 0;
                  if (v & 0x40)
                      p.FunktionZusatzkanal = 2;
                  if (v & 0x20)
                      p.FunktionZusatzkanal = 1; // 0x20 wins over 0x40
              }},
        Field{QStringLiteral("Schalterbits"),
              [](const P& p) {
                  // Only bits 0x01, 0x02, 0x04 and 0x80 are built. With `LinksRechtsVertauscht`
                  // and `FailsafeBeide` set, the byte is 0x81 (129).
                  return double((p.LinksRechtsVertauscht ? 0x01 : 0) | (p.VorRueckVertauscht ? 0x02 : 0) |
                                (p.EmpfaengerFutaba ? 0x04 : 0) | (p.FailsafeBeide ? 0x80 : 0));
              },
              [](P& p, int v) {
                  // Received bits other than these four are dropped.
                  p.LinksRechtsVertauscht = v & 0x01;
                  p.VorRueckVertauscht = v & 0x02;
                  p.EmpfaengerFutaba = v & 0x04;
                  p.FailsafeBeide = v & 0x80;
              }},
        plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
        plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
    };
    // Called with `Datenbytes` to bring P's six fields up to the nine data bytes.
    rec::fuelleAuf(l, Datenbytes);
    return l;
}

Layout makeW()
{
    Layout l;
    l.letter = 'W';
    // Nine fields fill all nine data bytes, so W needs no padding. On receipt, `KurzLangZeit`
    // values from 21 to 255 become 5, and a `KurzZeitA1` of 255 becomes 10.
    l.fields = {
        plain(QStringLiteral("Waffenmodus"), &P::Waffenmodus),
        plain(QStringLiteral("WaffeStotterPulse"), &P::WaffeStotterPulse),
        plain(QStringLiteral("WaffeStotterPulsdauer"), &P::WaffeStotterPulsdauer),
        plain(QStringLiteral("SoftstartLeistung"), &P::SoftstartLeistung),
        plain(QStringLiteral("SoftstartZeit"), &P::SoftstartZeit),
        plain(QStringLiteral("BremsVerzoegerung"), &P::BremsVerzoegerung),
        plain(QStringLiteral("Leistungslimit"), &P::Leistungslimit),
        // Devices that never stored these times report 255 or other junk.
        plainKorrigiert(QStringLiteral("KurzLangZeit"), &P::KurzLangZeit,
                        [](int v) { return short(v > 20 ? 5 : v); }),
        plainKorrigiert(QStringLiteral("KurzZeitA1"), &P::KurzZeitA1,
                        [](int v) { return short(v > 254 ? 10 : v); }),
    };
    return l;
}

Layout makeT()
{
    Layout l;
    l.letter = 'T';
    // Only `ZeitlimitHBruecke[0]` is sent. A received value is written to both elements, so the
    // second box's copy follows the device.
    l.fields = {
        Field{QStringLiteral("ZeitlimitHBruecke"), [](const P& p) { return double(p.ZeitlimitHBruecke[0]); },
              [](P& p, int v) { p.ZeitlimitHBruecke[0] = p.ZeitlimitHBruecke[1] = short(v); }},
        plain(QStringLiteral("SchaltzeitA1"), &P::SchaltzeitA1),
        plain(QStringLiteral("SchaltzeitA2"), &P::SchaltzeitA2),
        plain(QStringLiteral("Ausloesezeit1"), &P::Ausloesezeit1),
        plain(QStringLiteral("Ausloesezeit2"), &P::Ausloesezeit2),
        plain(QStringLiteral("Folgezeit"), &P::Folgezeit),
        plain(QStringLiteral("FolgeA1"), &P::FolgeA1),
        plain(QStringLiteral("FolgePause"), &P::FolgePause),
        plain(QStringLiteral("FolgeA2"), &P::FolgeA2),
    };
    return l;
}

Layout makeS()
{
    Layout l;
    l.letter = 'S';
    // Battery monitor off.
    l.fixedForms = {{[](const P& p) { return p.Akkutyp == 0; },
                     bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF})}};
    // With no battery type the reply's cell count, limits and LED mode mean
    // nothing: one cell, no limits, LED mode 0.
    l.fields = {
        plain(QStringLiteral("Akkutyp"), static_cast<short P::*>(&P::Akkutyp)),
        mitAkkutyp(QStringLiteral("Zellenzahl"), [](const P& p) { return double(p.Zellenzahl); },
                   [](P& p, int v, bool typ) { p.Zellenzahl = short(typ ? v : 1); }),
        mitAkkutyp(QStringLiteral("Warngrenze1"), [](const P& p) { return rec::VoltZuWert(p.Warngrenze1); },
                   [](P& p, int v, bool typ) { p.Warngrenze1 = typ ? rec::WertZuVolt(v) : 0.0f; }),
        mitAkkutyp(QStringLiteral("Warngrenze2"), [](const P& p) { return rec::VoltZuWert(p.Warngrenze2); },
                   [](P& p, int v, bool typ) { p.Warngrenze2 = typ ? rec::WertZuVolt(v) : 0.0f; }),
        mitAkkutyp(QStringLiteral("LedModus"), [](const P& p) { return double(p.LedModus); },
                   [](P& p, int v, bool typ) { p.LedModus = short(typ ? v : 0); }),
        Field{QStringLiteral("Packschwelle1"),
              [](const P& p) { return Packschwelle(p.Zellenzahl, p.Warngrenze1, p.VoltProStufe); }, {}},
        Field{QStringLiteral("Packschwelle2"),
              [](const P& p) { return Packschwelle(p.Zellenzahl, p.Warngrenze2, p.VoltProStufe); }, {}},
        plain(QStringLiteral("Leistungsreduzierung1"), &P::Leistungsreduzierung1),
        plain(QStringLiteral("Leistungsreduzierung2"), &P::Leistungsreduzierung2),
    };
    return l;
}

Layout makeG()
{
    Layout l;
    l.letter = 'G';
    // The device's own default mixer.
    l.fixedForms = {{[](const P& p) { return !p.KreuzmischerAktiv; },
                     bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}};
    // The first byte is built as `KreuzmischerMarke`. Any received first byte other than 0 sets
    // both `KreuzmischerAktiv` and `GeraetMischerEigen`. The standstill value is written to both
    // the inner and the outer variable.
    l.fields = {
        fixed<P>(QStringLiteral("KreuzmischerMarke"), KreuzmischerMarke,
                 [](P& p, int v) { p.KreuzmischerAktiv = p.GeraetMischerEigen = (v != 0); }),
        Field{QStringLiteral("KreuzInnenStand"), [](const P& p) { return double(p.KreuzInnenStand); },
              [](P& p, int v) { p.KreuzInnenStand = p.KreuzAussenStand = short(v); }},
        plain(QStringLiteral("KreuzInnenMax"), &P::KreuzInnenMax),
        plain(QStringLiteral("KreuzAussenMax"), &P::KreuzAussenMax),
        plain(QStringLiteral("KreuzKurve"), &P::KreuzKurve),
        plain(QStringLiteral("KreuzIndex"), &P::KreuzIndex),
    };
    // G lists six fields, so it is padded to nine.
    rec::fuelleAuf(l, Datenbytes);
    return l;
}

} // namespace

const rec::Satztabelle<Parameter4_4>& Saetze()
{
    // Both statics are made on the first call, the array first. Because statics are destroyed in
    // reverse order, the table, which holds pointers into the array, is destroyed before the
    // array.
    static const Layout saetze[] = {makeP(), makeW(), makeT(), makeS(), makeG()};
    // The table holds the layouts in download order, with data starting at index 2.
    static const rec::Satztabelle<Parameter4_4> t({&saetze[0], &saetze[1], &saetze[2], &saetze[3], &saetze[4]}, 2);
    return t;
}

rec::Built baue(char letter, const Parameter4_4& p) { return Saetze().baue(letter, p); }
bool parse(char letter, Parameter4_4& p, const QByteArray& reply) { return Saetze().parse(letter, p, reply); }

bool GWirdGesendet(const Parameter4_4& p)
{
    // False only when the window's mixer is off and the device is last known to run its default.
    // Then a default G would change nothing.
    return p.KreuzmischerAktiv || p.GeraetMischerEigen;
}

void GQuittiert(Parameter4_4& p, const QByteArray& frame)
{
    // Index 2 is the first data byte. A frame of two bytes or fewer leaves the flag unchanged; a
    // first data byte of 0xAC sets it true, and 0x00 sets it false.
    if (frame.size() > 2)
        p.GeraetMischerEigen = static_cast<unsigned char>(frame.at(2)) == KreuzmischerMarke;
}

} // namespace records4_4
