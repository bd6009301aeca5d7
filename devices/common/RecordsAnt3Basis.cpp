/*
 * Defines the record layouts of the antweight controller 3. P, W and T come from the shared rec47
 * templates, Z, S, G and F are built here, and each is made once on first use and kept. Saetze
 * gathers them in download order with parse offset 2, and the free functions baue, parse,
 * LayoutVon and Downloadfolge hand on to that table. GSenden and GQuittiert track whether the
 * device holds its own cross-mixer values.
 */
#include "devices/common/RecordsAnt3Basis.h"

#include "devices/common/Saetze47.h"
#include "devices/common/Satztabelle.h"
#include "devices/common/Spannungssatz.h"

namespace recordsAnt3 {

const char* const Firmwarekennung = "ZUL-FIRMEX57";

namespace {

using P = ParameterAnt3;
using Field = rec::Field<P>;
using rec::fixed;
using rec::bytes;
using rec::plain;

Layout makeP() { return rec47::Motorsatz<P>(); }

Layout makeW() { return rec47::Waffensatz<P>(); }

Layout makeT() { return rec47::Waffenzeitensatz<P>(); }

// Field for DuoZeiten[i]: the value is sent as stored and a received byte is cut to short; only
// indexes 0 to 3 are used.
Field duoZeit(int i)
{
    return Field{QStringLiteral("DuoZeiten(%1)").arg(i),
                 [i](const P& p) { return double(p.DuoZeiten[size_t(i)]); },
                 [i](P& p, int v) { p.DuoZeiten[size_t(i)] = short(v); }};
}

} // namespace

std::vector<Field> Waffenzeiten2Felder()
{
    return {
        duoZeit(0),
        duoZeit(1),
        duoZeit(2),
        duoZeit(3),
        plain(QStringLiteral("ReverseSperre"), &P::ReverseSperre),
        plain(QStringLiteral("SeilzugZeitlimit"), &P::SeilzugZeitlimit),
        plain(QStringLiteral("Richtungswechselpause"), &P::Richtungswechselpause),
        plain(QStringLiteral("TasterAusloesung"), &P::TasterAusloesung),
    };
}

namespace {

Layout makeZ()
{
    Layout l;
    l.letter = 'Z';
    l.fields = Waffenzeiten2Felder();
    // Waffenzeiten2Felder supplies d1 to d8; fuelleAuf is given the full count of nine.
    rec::fuelleAuf(l, 9);
    return l;
}

Layout makeS() { return rec::Spannungssatz<P>(bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF})); }

Layout makeG()
{
    Layout l;
    l.letter = 'G';
    // Without own values the record is the default form; whether it is sent
    // at all decides GSenden.
    l.fixedForms = {{[](const P& p) { return !p.KreuzmischerAktiv; },
                     bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}};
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
    rec::fuelleAuf(l, 9);
    return l;
}

Layout makeF()
{
    Layout l;
    l.letter = 'F';
    // Nine constant bytes 1 to 9 with no variables behind them.
    for (int i = 1; i <= 9; ++i)
        l.fields.push_back(fixed<P>(QStringLiteral("Feature%1").arg(i), (unsigned char)i));
    return l;
}

} // namespace

const Layout& MotorTelegramm()
{
    // Built on the first call and reused after that; the table in Saetze keeps this address.
    static const Layout l = makeP();
    return l;
}
const Layout& WaffenTelegramm()
{
    static const Layout l = makeW();
    return l;
}
const Layout& WaffenzeitenTelegramm()
{
    static const Layout l = makeT();
    return l;
}
const Layout& Waffenzeiten2Telegramm()
{
    static const Layout l = makeZ();
    return l;
}
const Layout& SpannungsTelegramm()
{
    static const Layout l = makeS();
    return l;
}
const Layout& KreuzmischerTelegramm()
{
    static const Layout l = makeG();
    return l;
}
const Layout& FeatureTelegramm()
{
    static const Layout l = makeF();
    return l;
}

const rec::Satztabelle<ParameterAnt3>& Saetze()
{
    // The list order is the download order; 2 is the byte where parsing starts.
    static const rec::Satztabelle<ParameterAnt3> t(
        {&MotorTelegramm(), &WaffenTelegramm(), &WaffenzeitenTelegramm(), &Waffenzeiten2Telegramm(),
         &SpannungsTelegramm(), &KreuzmischerTelegramm(), &FeatureTelegramm()},
        2);
    return t;
}

const std::vector<const Layout*>& Downloadfolge() { return Saetze().folge(); }
const Layout* LayoutVon(char letter) { return Saetze().von(letter); }
rec::Built baue(char letter, const ParameterAnt3& p) { return Saetze().baue(letter, p); }
bool parse(char letter, ParameterAnt3& p, const QByteArray& reply) { return Saetze().parse(letter, p, reply); }

bool GSenden(const ParameterAnt3& p)
{
    // Active: send own values. Inactive but the device holds own values: send the default record
    // so that it reverts. Both false: no G record.
    return p.KreuzmischerAktiv || p.GeraetMischerEigen;
}

void GQuittiert(ParameterAnt3& p, const QByteArray& gesendet)
{
    // Byte 2 is the marker position: 0xAC means the device now holds own values, and the default
    // form's 0 means it does not. Records shorter than three bytes change nothing.
    if (gesendet.size() > 2)
        p.GeraetMischerEigen = static_cast<unsigned char>(gesendet.at(2)) == KreuzmischerMarke;
}

rec::Built KennlinienTelegramm(int n, double wert)
{
    return rec::Punkttelegramm('K', n, wert);
}

rec::Built TabellenTelegramm(char letter, int index, double wert)
{
    return rec::Punkttelegramm(letter, index, wert);
}

const Akkutabelle& AkkutabelleAnt3() { return StandardAkkutabelle(); }

} // namespace recordsAnt3
