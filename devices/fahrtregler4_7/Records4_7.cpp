#include "devices/fahrtregler4_7/Records4_7.h"

#include "devices/common/Saetze47.h"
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

// P, W and T come from shared record templates, not from layouts built in this file.
Layout makeP() { return rec47::Motorsatz<P>(); }

Layout makeW() { return rec47::Waffensatz<P>(); }

Layout makeT() { return rec47::Waffenzeitensatz<P>(); }

// The DuoZeiten element at index i, named "DuoZeiten(i)". makeZ asks only for 1 to 4, so index 0
// never travels.
Field duoZeit(int i)
{
    return rec::element(QStringLiteral("DuoZeiten(%1)").arg(i), &P::DuoZeiten, size_t(i));
}

// Z holds nine data bytes: four duo times followed by five single values.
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

// The S record comes from the shared voltage-record builder, which is given these nine fixed
// bytes.
Layout makeS()
{
    return rec::Spannungssatz<P>(bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF}));
}

// G pairs a condition, mixer not active, with nine fixed bytes. Its fields are a marker byte,
// where any non-zero byte read back sets KreuzmischerAktiv, then the inner position, four plain
// values and three filler bytes. Reading the inner position sets the outer one to the same value.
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

// F is nine fixed bytes with the values 1 to 9; none of them reads or writes a variable.
Layout makeF()
{
    Layout l;
    l.letter = 'F';
    for (int i = 1; i <= 9; ++i)
        l.fields.push_back(fixed<P>(QStringLiteral("Feature%1").arg(i), (unsigned char)i));
    return l;
}

} // namespace

// Each accessor builds its layout on the first call only, so the table and any caller share one
// object.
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

// The 2 is the data offset: d1 sits at reply byte 2, after STX and the letter.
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

// One curve point: frame letter K, point number n and its value.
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
