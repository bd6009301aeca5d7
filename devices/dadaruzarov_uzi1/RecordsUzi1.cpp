/*
 * Describes the five records P, W, T, Z and S as field lists. Each field turns one ParameterUzi1
 * value into a data byte and, where it has a reader, stores a reply byte back. Fields stand in
 * byte order, and P and Z are filled up to Datenbytes. A fixed form pairs a test on the parameters
 * with a full byte string for the record. Saetze gathers the layouts once into a static table, and
 * baue and parse pass their calls to it.
 */
#include "devices/dadaruzarov_uzi1/RecordsUzi1.h"

namespace recordsUzi1 {

const char* const Firmwarekennung = "ZUL-FIRMEX58";

namespace {

using P = ParameterUzi1;
using Field = rec::Field<P>;
using rec::bytes;
using rec::fixed;
using rec::plain;

// Data bytes per record: P has seven fields and Z has eight, so fuelleAuf adds the rest, while W,
// T and S hold nine fields each.
constexpr int Datenbytes = 9;

// The empfangen function corrects a received value before it is stored, as W does for old devices'
// junk times.
Field plainKorrigiert(const QString& name, short P::*m, std::function<short(int)> empfangen)
{
    return rec::plainOr<P, short>(name, m, std::move(empfangen));
}

// A byte of the battery record the device's reply only means with a type.
Field mitAkkutyp(const QString& name, std::function<double(const P&)> wert, std::function<void(P&, int, bool)> lesen)
{
    // The reader is told whether p.Akkutyp is above 0 at the moment the byte is stored. Akkutyp is
    // the first field of S.
    return Field{name, std::move(wert), [lesen](P& p, int v) { lesen(p, v, p.Akkutyp > 0); }};
}

// One of the four Duo times.
Field duoZeit(int i)
{
    // i ranges over 0..3 and indexes the four-element DuoZeiten, giving the names DuoZeiten0 to
    // DuoZeiten3.
    return Field{QStringLiteral("DuoZeiten%1").arg(i), [i](const P& p) { return double(p.DuoZeiten[size_t(i)]); },
                 [i](P& p, int v) { p.DuoZeiten[size_t(i)] = short(v); }};
}

Layout makeP()
{
    Layout l;
    l.letter = 'P';
    // The factory form asks the device to return to its delivery settings.
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; },
                     bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}};
    // Marke always sends the filler byte, and a reply byte of 0 marks the delivery state.
    // Steuerungsart keeps only the low four bits it receives.
    l.fields = {
        fixed<P>(QStringLiteral("Marke"), rec::Fuellbyte, [](P& p, int v) { p.Auslieferzustand = (v == 0); }),
        Field{QStringLiteral("Steuerungsart"), [](const P& p) { return double(p.Steuerungsart); },
              [](P& p, int v) { p.Steuerungsart = short(v & 0x0F); }},
        Field{QStringLiteral("Schalterbits"),
              [](const P& p) {
                  // Each flag has its own bit, and bits 3 to 6 are sent as zero. For example,
                  // LinksRechtsVertauscht with FailsafeBeide gives 0x01 | 0x80 = 129.
                  return double((p.LinksRechtsVertauscht ? 0x01 : 0) | (p.VorRueckVertauscht ? 0x02 : 0) |
                                (p.EmpfaengerFutaba ? 0x04 : 0) | (p.FailsafeBeide ? 0x80 : 0));
              },
              [](P& p, int v) {
                  // A masked int converts to bool as true whenever the bit is set, so the other
                  // bits of v are ignored.
                  p.LinksRechtsVertauscht = v & 0x01;
                  p.VorRueckVertauscht = v & 0x02;
                  p.EmpfaengerFutaba = v & 0x04;
                  p.FailsafeBeide = v & 0x80;
              }},
        plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
        plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
    };
    rec::fuelleAuf(l, Datenbytes);
    return l;
}

Layout makeW()
{
    Layout l;
    l.letter = 'W';
    // Corrections on reply: KurzLangZeit above 20 becomes 5, so 255 and 30 both read as 5. For
    // KurzZeitA1, only 255 becomes 10, and 30 stays 30.
    l.fields = {
        plain(QStringLiteral("Waffenmodus"), &P::Waffenmodus),
        plain(QStringLiteral("WaffeStotterPulse"), &P::WaffeStotterPulse),
        plain(QStringLiteral("WaffeStotterPulsdauer"), &P::WaffeStotterPulsdauer),
        plain(QStringLiteral("SoftstartLeistung"), &P::SoftstartLeistung),
        plain(QStringLiteral("SoftstartZeit"), &P::SoftstartZeit),
        plain(QStringLiteral("BremsVerzoegerung"), &P::BremsVerzoegerung),
        plain(QStringLiteral("Leistungslimit"), &P::Leistungslimit),
        // Devices that never stored these times report 255 or other junk.
        plainKorrigiert(QStringLiteral("KurzLangZeit"), &P::KurzLangZeit, [](int v) { return short(v > 20 ? 5 : v); }),
        plainKorrigiert(QStringLiteral("KurzZeitA1"), &P::KurzZeitA1, [](int v) { return short(v == 255 ? 10 : v); }),
    };
    return l;
}

Layout makeT()
{
    Layout l;
    l.letter = 'T';
    // Only ZeitlimitHBruecke[0] is sent, and a reply sets both copies to the same value.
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

Layout makeZ()
{
    Layout l;
    l.letter = 'Z';
    l.fields = {
        duoZeit(0), duoZeit(1), duoZeit(2), duoZeit(3),
        plain(QStringLiteral("ReverseSperre"), &P::ReverseSperre),
        plain(QStringLiteral("SeilzugZeitlimit"), &P::SeilzugZeitlimit),
        plain(QStringLiteral("Richtungswechselpause"), &P::Richtungswechselpause),
        plain(QStringLiteral("TasterAusloesung"), &P::TasterAusloesung),
    };
    // No servo mode: the ninth byte is always the filler, the reply's ignored.
    rec::fuelleAuf(l, Datenbytes);
    return l;
}

Layout makeS()
{
    Layout l;
    l.letter = 'S';
    // Battery monitor off.
    l.fixedForms = {{[](const P& p) { return p.Akkutyp == 0; },
                     bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF})}};
    // Akkutyp is declared in the base Akkudaten, so &P::Akkutyp has base-member type. The cast
    // makes it a short P:: member pointer so that plain takes P as its record type. The two
    // Packschwelle fields have no reader, so the reply's bytes at their places change nothing.
    // They are sent as values computed from Zellenzahl, the warning limit and VoltProStufe.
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

} // namespace

const rec::Satztabelle<ParameterUzi1>& Saetze()
{
    // Function-local statics are built once, on the first call. The table holds pointers into
    // saetze, which lives as long as the table does.
    static const Layout saetze[] = {makeP(), makeW(), makeT(), makeZ(), makeS()};
    static const rec::Satztabelle<ParameterUzi1> t({&saetze[0], &saetze[1], &saetze[2], &saetze[3], &saetze[4]}, 2);
    return t;
}

// Both go through the shared table, so a letter outside P, W, T, Z and S gets whatever the table
// does with it.
rec::Built baue(char letter, const ParameterUzi1& p) { return Saetze().baue(letter, p); }
bool parse(char letter, ParameterUzi1& p, const QByteArray& reply) { return Saetze().parse(letter, p, reply); }

} // namespace recordsUzi1
