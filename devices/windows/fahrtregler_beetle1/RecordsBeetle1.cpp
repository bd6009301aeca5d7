#include "devices/windows/fahrtregler_beetle1/RecordsBeetle1.h"

#include "devices/designs/Saetze47.h"
#include "devices/exchange/Satztabelle.h"
#include "devices/exchange/Spannungssatz.h"

namespace recordsBeetle1 {

const char* const Firmwarekennung = "ZUL-FIRMEX54";

namespace {

using P = ParameterBeetle1;
using Field = rec::Field<P>;
using rec::bytes;
using rec::fixed;
using rec::plain;

// Paired below in P's fixedForms with the Auslieferzustand test: a zero first data byte followed
// by eight filler bytes.
QByteArray nullUndFuellbytes() { return bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}); }

Layout makeP()
{
    Layout l;
    l.letter = 'P';
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; }, nullUndFuellbytes()}};
    l.fields = {
        fixed<P>(QStringLiteral("Marke"), rec::Fuellbyte,
                 [](P& p, int v) { p.Auslieferzustand = (v == 0); }),
        // The drive mode in the low four bits; 0x20 and 0x40 are the
        // functions of receiver channels 7 and 8. The read-back already adds
        // them to Steuerungsart; or-ing them in again changes nothing there
        // and lets a received record go back as it came.
        Field{QStringLiteral("Steuerungsart"),
              [](const P& p) {
                  // Example: Steuerungsart 1 with FunktionZusatzkanal 3 gives 1 | 0x20 | 0x40 =
                  // 0x61.
                  int b = p.Steuerungsart;
                  if (p.FunktionZusatzkanal & 1)
                      b |= 0x20;
                  if (p.FunktionZusatzkanal & 2)
                      b |= 0x40;
                  return double(b);
              },
              [](P& p, int v) {
                  // Reading 0x61 back gives Steuerungsart 1 and FunktionZusatzkanal 2 + 1 = 3, so
                  // the channel bits move out of Steuerungsart into their own variable.
                  p.Steuerungsart = short(v & 0x0F);
                  p.FunktionZusatzkanal = short(((v & 0x40) ? 2 : 0) + ((v & 0x20) ? 1 : 0));
              }},
        Field{QStringLiteral("Schalterbits"),
              [](const P& p) {
                  // Only bits 0x01, 0x02, 0x04 and 0x80 are used; 0x08 to 0x40 always go out as
                  // zero.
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
                  // Each flag takes its masked bit, so v = 0x85 sets LinksRechtsVertauscht,
                  // EmpfaengerFutaba and FailsafeBeide and clears VorRueckVertauscht.
                  p.LinksRechtsVertauscht = v & 0x01;
                  p.VorRueckVertauscht = v & 0x02;
                  p.EmpfaengerFutaba = v & 0x04;
                  p.FailsafeBeide = v & 0x80;
              }},
        plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
        plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
        plain(QStringLiteral("ServoNullpunkt"), &P::ServoNullpunkt),
        plain(QStringLiteral("ServoVerfahrweg"), &P::ServoVerfahrweg),
        Field{QStringLiteral("Monoblockmodus"), [](const P& p) { return double(p.Monoblockmodus); },
              [](P& p, int v) { p.Monoblockmodus = short(v > 2 ? 0 : v); }},
    };
    return l;
}

// The weapon module reports its type in d1; the other bytes are only logged.
Layout makeW()
{
    Layout l;
    l.letter = 'W';
    l.fields = {plain(QStringLiteral("Waffenbaugruppe"), &P::Waffenbaugruppe)};
    // Pads the single field out to the nine data bytes every record carries.
    rec::fuelleAuf(l, 9);
    return l;
}

// The module configuration: always the same nine bytes; a reply sets nothing.
Layout makeO()
{
    Layout l;
    l.letter = 'O';
    // Every byte is a fixed field, so building O always yields these values and parsing a reply
    // changes no variable.
    const int werte[] = {0x11, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88};
    for (int i = 0; i < 9; ++i)
        l.fields.push_back(fixed<P>(QStringLiteral("Konfiguration%1").arg(i + 1), (unsigned char)werte[i]));
    return l;
}

Layout makeS()
{
    return rec::Spannungssatz<P>(bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
}

Layout makeG()
{
    // Any nonzero value parsed into this field turns KreuzmischerAktiv on.
    return rec47::Kreuzmischersatz<P>([](P& p, int v) { p.KreuzmischerAktiv = (v != 0); });
}

} // namespace

const Layout& MotorTelegramm()
{
    // Function-local static: the layout is made on the first call only, and later calls return the
    // same object.
    static const Layout l = makeP();
    return l;
}
const Layout& WaffenbaugruppenTelegramm()
{
    static const Layout l = makeW();
    return l;
}
const Layout& ZusatzbaugruppenTelegramm()
{
    static const Layout l = makeO();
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

const std::vector<const Layout*>& Downloadfolge()
{
    // The download writes the records in exactly this order; W has no entry because it is only
    // ever read.
    static const std::vector<const Layout*> folge = {&MotorTelegramm(), &ZusatzbaugruppenTelegramm(),
                                                     &SpannungsTelegramm(), &KreuzmischerTelegramm()};
    return folge;
}

namespace {
// Every record by letter; replies carry their data from byte 3 on.
const rec::Satztabelle<ParameterBeetle1>& Saetze()
{
    // The 2 is the index of d1 in a reply, after STX and the letter.
    static const rec::Satztabelle<ParameterBeetle1> t(
        {&MotorTelegramm(), &WaffenbaugruppenTelegramm(), &ZusatzbaugruppenTelegramm(), &SpannungsTelegramm(),
         &KreuzmischerTelegramm()},
        2);
    return t;
}
} // namespace

const Layout* LayoutVon(char letter)
{
    return Saetze().von(letter);
}

rec::Built baue(char letter, const ParameterBeetle1& p)
{
    return Saetze().baue(letter, p);
}

bool parse(char letter, ParameterBeetle1& p, const QByteArray& reply)
{
    return Saetze().parse(letter, p, reply);
}

QByteArray ZusatzbaugruppenAbfrage()
{
    // The length is given explicitly because the embedded 0x00 would otherwise end the count;
    // fromRawData points into the literal, whose storage lasts for the whole program.
    return QByteArray::fromRawData("\x02?O\x00\x03", 5);
}

QByteArray Statusabfrage()
{
    // The same fixed five bytes, but with 0xFF as the parameter byte.
    return QByteArray::fromRawData("\x02?R\xFF\x03", 5);
}

rec::Built KennlinienTelegramm(int n, double wert)
{
    // The point number n goes in as the frame's index under the letter K.
    return rec::Punkttelegramm('K', n, wert);
}

rec::Built TabellenTelegramm(char letter, int index, double wert)
{
    return rec::Punkttelegramm(letter, index, wert);
}

const Akkutabelle& AkkutabelleBeetle1()
{
    // Per the header, the third and fourth numbers of a row are its cell-count bounds, e.g. LiPo
    // 2..4.
    static const Akkutabelle t({
        {QStringLiteral("LiPo"), 1, 2, 4, 3.7f, 3.4f, 3.2f},
        {QStringLiteral("LiFePO4"), 2, 3, 4, 3.3f, 3.1f, 3.0f},
        {QStringLiteral("NiCd"), 3, 8, 11, 1.2f, 1.0f, 0.9f},
        {QStringLiteral("Pb-Gel"), 4, 4, 7, 2.0f, 1.9f, 1.8f},
    });
    return t;
}

} // namespace recordsBeetle1
