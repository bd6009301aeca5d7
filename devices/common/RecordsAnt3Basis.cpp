#include "devices/common/RecordsAnt3Basis.h"

#include "devices/common/Satztabelle.h"

namespace recordsAnt3 {

const char* const Firmwarekennung = "ZUL-FIRMEX57";

namespace {

using P = ParameterAnt3;
using Field = rec::Field<P>;
using rec::fixed;
using rec::bytes;
using rec::plain;

// A byte stored as received, except the values the device uses for "not set",
// which the variable takes as its fallback.
Field mitErsatz(const QString& name, short P::*m, int groesster, short ersatz)
{
    return rec::plainOr<P, short>(name, m, [groesster, ersatz](int v) { return short(v > groesster ? ersatz : v); });
}

Field flagbyte(const QString& name, std::initializer_list<std::pair<bool P::*, int>> flags)
{
    const std::vector<std::pair<bool P::*, int>> f(flags);
    return Field{name,
                 [f](const P& p) {
                     int b = 0;
                     for (const auto& [m, bit] : f)
                         if (p.*m)
                             b |= bit;
                     return double(b);
                 },
                 [f](P& p, int v) {
                     for (const auto& [m, bit] : f)
                         p.*m = (v & bit) != 0;
                 }};
}

Layout makeP()
{
    Layout l;
    l.letter = 'P';
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; }, QByteArray(9, '\0')}};
    l.fields = {
        fixed<P>(QStringLiteral("Marke"), rec::Fuellbyte,
                 [](P& p, int v) { p.Auslieferzustand = (v == 0); }),
        Field{QStringLiteral("Steuerungsart"), [](const P& p) { return double(p.Steuerungsart); },
              [](P& p, int v) {
                  p.Steuerungsart = short(v & 0x0F);
                  // Bit 0x20 decides when both are set.
                  p.FunktionZusatzkanal = (v & 0x20) ? 1 : (v & 0x40) ? 2 : 0;
              }},
        flagbyte(QStringLiteral("Schalterbits"), {{&P::LinksRechtsVertauscht, 0x01},
                                                  {&P::VorRueckVertauscht, 0x02},
                                                  {&P::EmpfaengerFutaba, 0x04},
                                                  {&P::FailsafeBeide, 0x80}}),
        plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
        plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
        mitErsatz(QStringLiteral("Anfahrrampe"), &P::Anfahrrampe, 254, 0),
        mitErsatz(QStringLiteral("Monoblockmodus"), &P::Monoblockmodus, 2, 0),
        mitErsatz(QStringLiteral("Bremsrampe"), &P::Bremsrampe, 254, 0),
    };
    return l;
}

Layout makeW()
{
    Layout l;
    l.letter = 'W';
    l.fields = {
        plain(QStringLiteral("Waffenmodus"), &P::Waffenmodus),
        plain(QStringLiteral("WaffeStotterPulse"), &P::WaffeStotterPulse),
        plain(QStringLiteral("WaffeStotterPulsdauer"), &P::WaffeStotterPulsdauer),
        plain(QStringLiteral("SoftstartLeistung"), &P::SoftstartLeistung),
        plain(QStringLiteral("SoftstartZeit"), &P::SoftstartZeit),
        plain(QStringLiteral("BremsVerzoegerung"), &P::BremsVerzoegerung),
        plain(QStringLiteral("Leistungslimit"), &P::Leistungslimit),
        mitErsatz(QStringLiteral("KurzLangZeit"), &P::KurzLangZeit, 20, 5),
        mitErsatz(QStringLiteral("KurzZeitA1"), &P::KurzZeitA1, 254, 10),
    };
    return l;
}

Layout makeT()
{
    Layout l;
    l.letter = 'T';
    l.fields = {
        // One time limit shown in two boxes: the first box's value travels,
        // a received value goes into both.
        Field{QStringLiteral("ZeitlimitHBruecke"),
              [](const P& p) { return double(p.ZeitlimitHBruecke[0]); },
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
    rec::fuelleAuf(l, 9);
    return l;
}

Layout makeS()
{
    Layout l;
    l.letter = 'S';
    l.fixedForms = {{[](const P& p) { return p.Akkutyp == 0; },
                     bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF})}};
    // A reply without battery type gives one cell, no limits and LED mode 0;
    // the two power reductions are always taken.
    l.fields = {
        plain(QStringLiteral("Akkutyp"), static_cast<short P::*>(&P::Akkutyp)),
        Field{QStringLiteral("Zellenzahl"), [](const P& p) { return double(p.Zellenzahl); },
              [](P& p, int v) { p.Zellenzahl = short(p.Akkutyp > 0 ? v : 1); }},
        Field{QStringLiteral("Warngrenze1"), [](const P& p) { return rec::VoltZuWert(p.Warngrenze1); },
              [](P& p, int v) { p.Warngrenze1 = p.Akkutyp > 0 ? rec::WertZuVolt(v) : 0.0f; }},
        Field{QStringLiteral("Warngrenze2"), [](const P& p) { return rec::VoltZuWert(p.Warngrenze2); },
              [](P& p, int v) { p.Warngrenze2 = p.Akkutyp > 0 ? rec::WertZuVolt(v) : 0.0f; }},
        Field{QStringLiteral("LedModus"), [](const P& p) { return double(p.LedModus); },
              [](P& p, int v) { p.LedModus = short(p.Akkutyp > 0 ? v : 0); }},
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
    for (int i = 1; i <= 9; ++i)
        l.fields.push_back(fixed<P>(QStringLiteral("Feature%1").arg(i), (unsigned char)i));
    return l;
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
    return p.KreuzmischerAktiv || p.GeraetMischerEigen;
}

void GQuittiert(ParameterAnt3& p, const QByteArray& gesendet)
{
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
