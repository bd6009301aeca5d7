#include "devices/fahrtregler4_7/Records4_7.h"

#include "devices/common/Satztabelle.h"
#include "devices/common/Spannungssatz.h"

namespace records4_7 {

const char* const Firmwarekennung = "ZUL-FIRMEX60";
const char* const StufeZweiAb = "20181020";

namespace {

using P = Parameter4_7;
using Field = rec::Field<P>;
using rec::fixed;
using rec::plain;

using rec::bytes;

// A byte value as received, with one value standing for "not set".
Field plainOr(const QString& name, short P::*m, std::function<short(int)> received)
{
    return rec::plainOr<P, short>(name, m, std::move(received));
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
                  p.FunktionZusatzkanal = 0;
                  if (v & 0x40)
                      p.FunktionZusatzkanal = 2;
                  if (v & 0x20)
                      p.FunktionZusatzkanal = 1;
              }},
        Field{QStringLiteral("Schalterbits"),
              [](const P& p) {
                  int b = 0;
                  if (p.LinksRechtsVertauscht)
                      b |= 0x01;
                  if (p.VorRueckVertauscht)
                      b |= 0x02;
                  if (p.EmpfaengerFutaba)
                      b |= 0x04;
                  if (p.FailsafeBeide)
                      b |= 0x80;
                  return double(b);
              },
              [](P& p, int v) {
                  p.LinksRechtsVertauscht = v & 0x01;
                  p.VorRueckVertauscht = v & 0x02;
                  p.EmpfaengerFutaba = v & 0x04;
                  p.FailsafeBeide = v & 0x80;
              }},
        plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
        plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
        plainOr(QStringLiteral("Anfahrrampe"), &P::Anfahrrampe,
                [](int v) { return short(v == 255 ? 0 : v); }),
        plainOr(QStringLiteral("Monoblockmodus"), &P::Monoblockmodus,
                [](int v) { return short(v > 2 ? 0 : v); }),
        plainOr(QStringLiteral("Bremsrampe"), &P::Bremsrampe,
                [](int v) { return short(v == 255 ? 0 : v); }),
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
        plainOr(QStringLiteral("KurzLangZeit"), &P::KurzLangZeit,
                [](int v) { return short(v > 20 ? 5 : v); }),
        plainOr(QStringLiteral("KurzZeitA1"), &P::KurzZeitA1,
                [](int v) { return short(v == 255 ? 10 : v); }),
    };
    return l;
}

Layout makeT()
{
    Layout l;
    l.letter = 'T';
    l.fields = {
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
    return rec::element(QStringLiteral("DuoZeiten(%1)").arg(i), &P::DuoZeiten, size_t(i));
}

Layout makeZ()
{
    Layout l;
    l.letter = 'Z';
    l.fields = {
        duoZeit(1),
        duoZeit(2),
        duoZeit(3),
        duoZeit(4),
        plain(QStringLiteral("ReverseSperre"), &P::ReverseSperre),
        plain(QStringLiteral("SeilzugZeitlimit"), &P::SeilzugZeitlimit),
        plain(QStringLiteral("Richtungswechselpause"), &P::Richtungswechselpause),
        plain(QStringLiteral("TasterAusloesung"), &P::TasterAusloesung),
        plain(QStringLiteral("ServoVerfahrzeit"), &P::ServoVerfahrzeit),
    };
    return l;
}

Layout makeS()
{
    return rec::Spannungssatz<P>(bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF}));
}

Layout makeG()
{
    Layout l;
    l.letter = 'G';
    l.fixedForms = {{[](const P& p) { return !p.KreuzmischerAktiv; },
                     bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}};
    l.fields = {
        fixed<P>(QStringLiteral("KreuzmischerMarke"), KreuzmischerMarke,
                 [](P& p, int v) { p.KreuzmischerAktiv = (v != 0); }),
        Field{QStringLiteral("KreuzInnenStand"), [](const P& p) { return double(p.KreuzInnenStand); },
              [](P& p, int v) { p.KreuzInnenStand = p.KreuzAussenStand = short(v); }},
        plain(QStringLiteral("KreuzInnenMax"), &P::KreuzInnenMax),
        plain(QStringLiteral("KreuzAussenMax"), &P::KreuzAussenMax),
        plain(QStringLiteral("KreuzKurve"), &P::KreuzKurve),
        plain(QStringLiteral("KreuzIndex"), &P::KreuzIndex),
        fixed<P>(QStringLiteral("Fuellbyte"), rec::Fuellbyte),
        fixed<P>(QStringLiteral("Fuellbyte"), rec::Fuellbyte),
        fixed<P>(QStringLiteral("Fuellbyte"), rec::Fuellbyte),
    };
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

const rec::Satztabelle<Parameter4_7>& Saetze()
{
    static const rec::Satztabelle<Parameter4_7> t(
        {&MotorTelegramm(), &WaffenTelegramm(), &WaffenzeitenTelegramm(), &Waffenzeiten2Telegramm(),
         &SpannungsTelegramm(), &KreuzmischerTelegramm(), &FeatureTelegramm()},
        2);
    return t;
}

const std::vector<const Layout*>& Downloadfolge() { return Saetze().folge(); }
const Layout* LayoutVon(char letter) { return Saetze().von(letter); }
rec::Built baue(char letter, const Parameter4_7& p) { return Saetze().baue(letter, p); }
bool parse(char letter, Parameter4_7& p, const QByteArray& reply) { return Saetze().parse(letter, p, reply); }

rec::Built KennlinienTelegramm(int n, double wert)
{
    return rec::Punkttelegramm('K', n, wert);
}

rec::Built TabellenTelegramm(char letter, int index, double wert)
{
    return rec::Punkttelegramm(letter, index, wert);
}

const Akkutabelle& Akkutabelle4_7() { return StandardAkkutabelle(); }

} // namespace records4_7
