#include "devices/fahrtregler4_4/Records4_4.h"

namespace records4_4 {

const char* const Firmwarekennung = "ZUL-FIRMEX53";

namespace {

using P = Parameter4_4;
using Field = rec::Field<P>;
using rec::fixed;
using rec::plain;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// A variable sent as it is, with a correction of the received byte.
Field plainKorrigiert(const QString& name, short P::*m, short (*empfangen)(int))
{
    return Field{name, [m](const P& p) { return double(p.*m); },
                 [m, empfangen](P& p, int v) { p.*m = empfangen(v); }};
}

// A byte of the battery record the device's reply only means with a type.
Field mitAkkutyp(const QString& name, std::function<double(const P&)> wert,
                 std::function<void(P&, int, bool)> lesen)
{
    return Field{name, std::move(wert), [lesen](P& p, int v) { lesen(p, v, p.Akkutyp > 0); }};
}

Field fuellbyte() { return fixed<P>(QStringLiteral("Fuellbyte"), rec::Fuellbyte); }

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
                  p.Steuerungsart = short(v & 0x0F);
                  p.FunktionZusatzkanal = 0;
                  if (v & 0x40)
                      p.FunktionZusatzkanal = 2;
                  if (v & 0x20)
                      p.FunktionZusatzkanal = 1; // 0x20 wins over 0x40
              }},
        Field{QStringLiteral("Schalterbits"),
              [](const P& p) {
                  return double((p.LinksRechtsVertauscht ? 0x01 : 0) | (p.VorRueckVertauscht ? 0x02 : 0) |
                                (p.EmpfaengerFutaba ? 0x04 : 0) | (p.FailsafeBeide ? 0x80 : 0));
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
        fuellbyte(),
        fuellbyte(),
        fuellbyte(),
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
    l.fields = {
        fixed<P>(QStringLiteral("KreuzmischerMarke"), KreuzmischerMarke,
                 [](P& p, int v) { p.KreuzmischerAktiv = p.GeraetMischerEigen = (v != 0); }),
        Field{QStringLiteral("KreuzInnenStand"), [](const P& p) { return double(p.KreuzInnenStand); },
              [](P& p, int v) { p.KreuzInnenStand = p.KreuzAussenStand = short(v); }},
        plain(QStringLiteral("KreuzInnenMax"), &P::KreuzInnenMax),
        plain(QStringLiteral("KreuzAussenMax"), &P::KreuzAussenMax),
        plain(QStringLiteral("KreuzKurve"), &P::KreuzKurve),
        plain(QStringLiteral("KreuzIndex"), &P::KreuzIndex),
        fuellbyte(),
        fuellbyte(),
        fuellbyte(),
    };
    return l;
}

Layout makeR()
{
    Layout l;
    l.letter = 'R';
    // Local operation: the device goes back to its receiver.
    l.fixedForms = {{[](const P& p) { return !p.RemoteBetrieb; },
                     bytes({0x00, 0x00, 0x5F, 0x5F, 0x5F, 0xFF, 0xFF, 0xFF, 0xFF})}};
    l.fields = {
        plain(QStringLiteral("Gueltigkeitscode"), &P::Gueltigkeitscode),
        plain(QStringLiteral("RemoteWert1"), &P::RemoteWert1),
        plain(QStringLiteral("RemoteWert2"), &P::RemoteWert2),
        plain(QStringLiteral("RemoteWert3"), &P::RemoteWert3),
        plain(QStringLiteral("RemoteWert4"), &P::RemoteWert4),
        fuellbyte(),
        fuellbyte(),
        fuellbyte(),
        fuellbyte(),
    };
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
const Layout& RemoteTelegramm()
{
    static const Layout l = makeR();
    return l;
}

const std::vector<const Layout*>& Downloadfolge()
{
    static const std::vector<const Layout*> folge = {&MotorTelegramm(), &WaffenTelegramm(),
                                                     &WaffenzeitenTelegramm(), &SpannungsTelegramm(),
                                                     &KreuzmischerTelegramm()};
    return folge;
}

const Layout* LayoutVon(char letter)
{
    for (const Layout* l : Downloadfolge())
        if (l->letter == letter)
            return l;
    if (letter == 'R')
        return &RemoteTelegramm();
    return nullptr;
}

rec::Built baue(char letter, const Parameter4_4& p)
{
    const Layout* l = LayoutVon(letter);
    if (!l) {
        rec::Built b;
        b.error = rec::FieldError{letter, 0, QStringLiteral("Datensatz"), 0};
        return b;
    }
    return rec::build(*l, p);
}

bool parse(char letter, Parameter4_4& p, const QByteArray& reply)
{
    const Layout* l = LayoutVon(letter);
    return l && rec::parse(*l, p, reply, 2);
}

bool GWirdGesendet(const Parameter4_4& p)
{
    return p.KreuzmischerAktiv || p.GeraetMischerEigen;
}

void GQuittiert(Parameter4_4& p, const QByteArray& frame)
{
    if (frame.size() > 2)
        p.GeraetMischerEigen = static_cast<unsigned char>(frame.at(2)) == KreuzmischerMarke;
}

short GueltigkeitscodeVon(const QString& text)
{
    if (text == QLatin1String(" 5"))
        return 45;
    if (text == QLatin1String("10"))
        return 75;
    return 15;
}

rec::Built KennlinienTelegramm(int n, double wert)
{
    return rec::Punkttelegramm('K', n, wert);
}

rec::Built TabellenTelegramm(char letter, int index, double wert)
{
    return rec::Punkttelegramm(letter, index, wert);
}

const Akkutabelle& Akkutabelle4_4()
{
    static const Akkutabelle t({
        {QStringLiteral("LiPo"), 1, 3, 6, 3.7f, 3.4f, 3.2f},
        {QStringLiteral("LiFePO4"), 2, 3, 6, 3.3f, 3.1f, 3.0f},
        {QStringLiteral("NiCd"), 3, 10, 20, 1.2f, 1.0f, 0.9f},
        {QStringLiteral("Pb-Gel"), 4, 6, 12, 2.0f, 1.9f, 1.8f},
    });
    return t;
}

} // namespace records4_4
