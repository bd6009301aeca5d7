// Fuzzes the collection of a reply in every device window: the first byte
// picks the window, the next one the upload step (identity, date, each record
// query of the window's own upload table, a curve point). Arbitrary bytes,
// arriving in arbitrary pieces at arbitrary times, go through the framing rule
// and the step's acceptance (the window's own rule and its hook on every
// framed buffer); what the step takes with Parsen goes through the window's
// own parser into its variables. Checked on every pass:
//   - the buffer is the tail of what arrived, from an STX on (or everything,
//     while no STX has come);
//   - a judged buffer begins with STX, ends with ETX, and is judged once per
//     size; a buffer shorter than the step's reply only after the line has
//     been quiet for the quiet interval, or on the last pass;
//   - a date gives a firmware level within the window's cut-over dates.
// A second mode checks that a whole record reply framed as the window's
// family frames it (letter or none, an unread byte or none), split into
// pieces that follow each other within the quiet interval, is always taken
// whole, however many data bytes equal ETX, and then parsed.
//
// Before the first input every window's upload table is checked against its
// family: the filler of its queries and the length of a whole record reply.
// The windows stay loaded between inputs (the parsers only store bytes).
#include "Fuzzfenster.h"
#include "Strom.h"

#include "devices/exchange/DeviceLink.h"

#include <cstdint>

using fuzz::Leser;
using fuzz::pruefe;

namespace {

struct Schritt {
    int volleLaenge = 0;
    Annahmeregel annahme; // empty: every framed buffer is taken
    Parser parser;
};

QString innererText(const QByteArray& b)
{
    return QString::fromLatin1(b.mid(1, b.size() - 2));
}

// Step `wahl` of the window's upload: 0 identity, 1 date, then the record
// queries in the table's order, then a curve point.
Schritt schritt(const kette::Upload& u, int wahl)
{
    Schritt s;
    const int saetze = int(u.saetze.size());
    wahl %= 3 + saetze;
    if (wahl == 0) {
        s.parser = [&u](const QByteArray& b) {
            // The identity is compared without its blanks at either end.
            (void)(innererText(b).toUpper().trimmed() == QString::fromLatin1(u.kennung.text));
        };
    } else if (wahl == 1) {
        s.parser = [&u](const QByteArray& b) {
            const short stufe = kette::Firmwarestufe(innererText(b), u.stufenAb, 1);
            pruefe(stufe >= 1 && stufe <= short(u.stufenAb.size()) + 1);
        };
    } else if (wahl < 2 + saetze) {
        const kette::Satzlesen& z = u.saetze[size_t(wahl - 2)];
        s.volleLaenge = z.regel.volleLaenge;
        s.annahme = [&z](const QByteArray& b) {
            if (z.jederRahmen)
                z.jederRahmen(b);
            return z.regel(b);
        };
        s.parser = z.parse;
    } else { // curve point, as the upload asks it
        s.volleLaenge = 4;
        s.annahme = [](const QByteArray& b) { return b.size() >= 4 ? Annahme::Parsen : Annahme::Ablehnen; };
        s.parser = [](const QByteArray& b) { (void)short(static_cast<unsigned char>(b.at(2))); };
    }
    return s;
}

// Arbitrary stream through the step's acceptance and parser.
void strom(const kette::Upload& u, Leser& in)
{
    const Schritt s = schritt(u, in.byte());
    fuzz::strom(s.volleLaenge, in, [&s](const QByteArray& b) {
        const Annahme a = s.annahme ? s.annahme(b) : Annahme::Parsen;
        if (a == Annahme::Parsen && s.parser)
            s.parser(b);
        return a;
    });
}

// A whole record reply of the window's family, in pieces within the quiet
// interval, is taken whole and parsed.
void ganzeAntwort(const fuzz::Fensterzeile& zeile, const kette::Upload& u, Leser& in)
{
    if (u.saetze.empty())
        return;
    const kette::Satzlesen& z = u.saetze[in.byte() % u.saetze.size()];
    const fuzz::Familie& f = zeile.familie;
    QByteArray antwort(1, DeviceLink::STX);
    if (f.buchstabe)
        antwort.append(z.buchstabe);
    antwort.append(in.bytes(size_t(f.datenbytes)).leftJustified(f.datenbytes, DeviceLink::ETX));
    if (f.ungelesen)
        antwort.append(char(in.byte()));
    antwort.append(DeviceLink::ETX);
    pruefe(antwort.size() == z.regel.volleLaenge);

    Antwortsammler sammler(z.regel.volleLaenge, 0, DeviceLink::RuheMs);
    qint64 t = 0;
    int pos = 0;
    QByteArray genommen;
    Annahme a = Annahme::Ablehnen;
    while (genommen.isEmpty() && t <= DeviceLink::AntwortfristMs) {
        const int k = pos < antwort.size() ? 1 + in.byte() % (antwort.size() - pos) : 0;
        t += in.byte() % DeviceLink::RuheMs; // the next piece comes before the line counts as quiet
        sammler.empfange(antwort.mid(pos, k), t);
        pos += k;
        if (sammler.reif(t, false)) {
            if (z.jederRahmen)
                z.jederRahmen(sammler.puffer());
            a = z.regel(sammler.puffer());
            if (a != Annahme::Ablehnen)
                genommen = sammler.puffer();
        }
        if (pos >= antwort.size() && genommen.isEmpty())
            break;
    }
    pruefe(genommen == antwort);
    pruefe(a == Annahme::Parsen);
    if (z.parse)
        z.parse(genommen);
}

// Every window's upload table against its family.
void pruefeTafel()
{
    for (const fuzz::Fensterzeile& zeile : fuzz::fenstertafel()) {
        zeile.lade();
        const kette::Upload& u = zeile.upload();
        const fuzz::Familie& f = zeile.familie;
        pruefe((u.fuellbyte >= 0) == f.fueller);
        pruefe(!u.saetze.empty());
        for (const kette::Satzlesen& z : u.saetze) {
            pruefe(z.regel.volleLaenge == f.antwortlaenge());
            // A family without the letter in its replies never tests byte 2.
            pruefe(z.regel.buchstabe == 0 || (f.buchstabe && z.regel.buchstabe == z.buchstabe));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::starteAnwendung(argc, argv);
    pruefeTafel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Leser in{data, size};
    const fuzz::Fensterzeile& zeile = fuzz::waehle(in.byte());
    zeile.lade();
    const kette::Upload& u = zeile.upload();
    if (in.byte() & 1)
        ganzeAntwort(zeile, u, in);
    else
        strom(u, in);
    return 0;
}
