// Fuzzes the collection of a reply: arbitrary bytes, arriving in arbitrary
// pieces at arbitrary times, go through the framing rule and the acceptance
// of one upload step (identity, date, the six records with their own rules,
// a curve point); what a step takes with Parsen goes through the record's
// parser. Checked on every pass:
//   - the buffer is the tail of what arrived, from an STX on (or everything,
//     while no STX has come);
//   - a judged buffer begins with STX, ends with ETX, and is judged once per
//     size; a buffer shorter than the step's reply only after the line has
//     been quiet for the quiet interval, or on the last pass.
// A second mode checks that a whole record reply split into pieces that
// follow each other within the quiet interval is always taken whole, however
// many data bytes equal ETX.
#include "devices/common/DeviceLink.h"
#include "devices/fahrtregler4_7/Records4_7.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct Leser {
    const uint8_t* p;
    size_t n;
    bool leer() const { return n == 0; }
    uint8_t byte()
    {
        if (!n)
            return 0;
        --n;
        return *p++;
    }
    QByteArray bytes(size_t k)
    {
        k = std::min(k, n);
        QByteArray b(reinterpret_cast<const char*>(p), int(k));
        p += k;
        n -= k;
        return b;
    }
};

void pruefe(bool ok)
{
    if (!ok)
        std::abort();
}

struct Stufe {
    char buchstabe;
    Annahme kurz;
    Annahme fremd;
};
// The record steps of the upload with their acceptance by length and letter.
const Stufe saetze[] = {
    {'P', Annahme::Ablehnen, Annahme::Behalten}, {'W', Annahme::Behalten, Annahme::Ablehnen},
    {'T', Annahme::Behalten, Annahme::Ablehnen}, {'Z', Annahme::Behalten, Annahme::Ablehnen},
    {'S', Annahme::Behalten, Annahme::Parsen},   {'G', Annahme::Behalten, Annahme::Parsen},
};

struct Schritt {
    int volleLaenge = 0;
    Annahmeregel annahme;
    Parser parser;
};

Schritt schritt(int wahl, Parameter4_7& p)
{
    Schritt s;
    wahl %= 9;
    if (wahl < 2) { // identity and date: text replies, every framed buffer is taken
        s.parser = [](const QByteArray& b) { (void)QString::fromLatin1(b.mid(1, b.size() - 2)); };
    } else if (wahl < 8) {
        const Stufe z = saetze[wahl - 2];
        s.volleLaenge = 12;
        s.annahme = Laengenregel{12, z.buchstabe, z.kurz, z.fremd};
        s.parser = [&p, b = z.buchstabe](const QByteArray& puffer) { records4_7::parse(b, p, puffer); };
    } else { // curve point
        s.volleLaenge = 4;
        s.annahme = [](const QByteArray& b) { return b.size() >= 4 ? Annahme::Parsen : Annahme::Ablehnen; };
        s.parser = [&p](const QByteArray& b) { p.IstKennlinie[1] = short(static_cast<unsigned char>(b.at(2))); };
    }
    return s;
}

// Arbitrary stream: pieces of arbitrary bytes after arbitrary pauses, with
// passes on the waits' tick in between.
void strom(Leser& in)
{
    Parameter4_7 p;
    const Schritt s = schritt(in.byte(), p);
    const qint64 tick = 1 + in.byte() % 8;
    Antwortsammler sammler(s.volleLaenge, 0, DeviceLink::RuheMs);
    QByteArray alles;
    qint64 t = 0, letzteAenderung = 0;
    int beurteilt = -1;
    bool komplett = false;

    auto pass = [&](const QByteArray& neu) {
        const bool letzterPass = t > DeviceLink::AntwortfristMs;
        alles += neu;
        if (!neu.isEmpty())
            letzteAenderung = t;
        sammler.empfange(neu, t);
        const QByteArray& b = sammler.puffer();
        pruefe(alles.endsWith(b));
        pruefe(b.startsWith(DeviceLink::STX) || (b == alles && !alles.contains(DeviceLink::STX)));
        if (sammler.reif(t, letzterPass)) {
            pruefe(b.size() >= 2 && b.startsWith(DeviceLink::STX) && b.endsWith(DeviceLink::ETX));
            pruefe(b.size() != beurteilt);
            if (s.volleLaenge > 0 && b.size() < s.volleLaenge)
                pruefe(letzterPass || t - letzteAenderung >= DeviceLink::RuheMs);
            beurteilt = b.size();
            const Annahme a = s.annahme ? s.annahme(b) : Annahme::Parsen;
            komplett = a != Annahme::Ablehnen;
            if (a == Annahme::Parsen)
                s.parser(b);
        }
        return komplett || letzterPass;
    };

    while (!in.leer()) {
        const qint64 pause = in.byte() % 64;
        const QByteArray stueck = in.bytes(in.byte() % 32);
        const qint64 ende = t + pause;
        while (t + tick < ende) {
            t += tick;
            if (pass(QByteArray()))
                return;
        }
        t = ende;
        if (pass(stueck))
            return;
    }
    while (t <= DeviceLink::AntwortfristMs + tick) {
        t += tick;
        if (pass(QByteArray()))
            return;
    }
}

// A whole record reply in pieces within the quiet interval is taken whole.
void ganzeAntwort(Leser& in)
{
    Parameter4_7 p;
    const Stufe z = saetze[in.byte() % 6];
    QByteArray antwort;
    antwort.append(DeviceLink::STX).append(z.buchstabe).append(in.bytes(9).leftJustified(9, DeviceLink::ETX)).append(
        DeviceLink::ETX);
    const Laengenregel regel{12, z.buchstabe, z.kurz, z.fremd};
    Antwortsammler sammler(12, 0, DeviceLink::RuheMs);
    qint64 t = 0;
    int pos = 0;
    QByteArray genommen;
    while (genommen.isEmpty() && t <= DeviceLink::AntwortfristMs) {
        const int k = pos < antwort.size() ? 1 + in.byte() % (antwort.size() - pos) : 0;
        t += in.byte() % DeviceLink::RuheMs; // the next piece comes before the line counts as quiet
        sammler.empfange(antwort.mid(pos, k), t);
        pos += k;
        if (sammler.reif(t, false) && regel(sammler.puffer()) != Annahme::Ablehnen)
            genommen = sammler.puffer();
        if (pos >= antwort.size() && genommen.isEmpty())
            break;
    }
    pruefe(genommen == antwort);
    records4_7::parse(z.buchstabe, p, genommen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Leser in{data, size};
    if (in.byte() & 1)
        ganzeAntwort(in);
    else
        strom(in);
    return 0;
}
