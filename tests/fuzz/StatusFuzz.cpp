// Fuzzes the live-status reply of every device window that has one: the
// first byte picks the window, the next its firmware level and whether the
// factory-state box is ticked. The window's own status table, as its
// "Aktualisieren" builds it at that level, judges and reads the reply into its
// labels (Statusabfrage::leere and werteAus, what the button runs on every
// framed buffer). Two modes:
//   - an arbitrary stream of pieces after pauses through the framing rule,
//     as fuzz_antwort feeds the upload steps (its framing checks included);
//   - one reply in one piece: STX, a letter right or wrong, a body of
//     arbitrary bytes cut short of or beyond the reply's length, ETX or an
//     arbitrary last byte; taken exactly when it is framed, carries the
//     letter and holds every byte read.
// Checked after each:
//   - every byte the table reads lies inside the shortest reply it takes,
//     before the ETX;
//   - a taken reply begins with STX, ends with ETX, carries the letter and
//     is as long as the table asks;
//   - without a taken reply the labels the query empties stay empty, and
//     every other label, the battery reading and its variables keep what they
//     showed;
//   - with one, every reading shows a whole number in its range: a receiver
//     input -276..474 percent, a motor output -100..100 percent, a byte
//     0..255; the battery count 0..255 in Akkurohwert, the volts with one
//     decimal from 0 to 255 x VoltProStufe, in brackets (unit "V)") exactly
//     when the box is ticked.
#include "Fuzzfenster.h"
#include "Strom.h"

#include "devices/exchange/Akkutabelle.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QLabel>
#include <cmath>
#include <cstdint>
#include <map>

using fuzz::Leser;
using fuzz::pruefe;

namespace {

using Art = kette::Statusfeld::Art;

// The whole number a reading shows.
long long zahl(const QString& text)
{
    double v = 0;
    pruefe(!text.isEmpty() && plat::parseNumber(text, v) && v == std::floor(v));
    return (long long)v;
}

void pruefeBereich(const kette::Statusfeld& f)
{
    const long long v = zahl(f.label->text());
    switch (f.art) {
    case Art::Empfaenger:
        pruefe(v >= -276 && v <= 474);
        break;
    case Art::Motor:
        pruefe(v >= -100 && v <= 100);
        break;
    case Art::Roh:
        pruefe(v >= 0 && v <= 255);
        break;
    }
}

// The last byte a reading of the table reads.
int letztesByte(const kette::Statusabfrage& s)
{
    int n = s.akku ? s.akku->byte : 0;
    for (const kette::Statusfeld& f : s.felder)
        n = std::max(n, f.art == Art::Motor ? f.byte + 1 : f.byte);
    return n;
}

struct Vorher {
    std::map<QLabel*, QString> texte;
    short rohwert = 0;
    float spannung = 0;
};

std::vector<QLabel*> alleLabels(const kette::Statusabfrage& s)
{
    std::vector<QLabel*> l = s.leeren;
    for (const kette::Statusfeld& f : s.felder)
        l.push_back(f.label);
    if (s.akku) {
        l.push_back(s.akku->spannung);
        if (s.akku->einheit)
            l.push_back(s.akku->einheit);
    }
    return l;
}

void pruefeErgebnis(const kette::Statusabfrage& s, const Vorher& v, const QByteArray& genommen)
{
    if (genommen.isEmpty()) {
        for (QLabel* l : alleLabels(s)) {
            if (!l)
                continue;
            const bool geleert = std::find(s.leeren.begin(), s.leeren.end(), l) != s.leeren.end();
            pruefe(geleert ? l->text().isEmpty() : l->text() == v.texte.at(l));
        }
        if (s.akku) {
            pruefe(s.akku->akku->Akkurohwert == v.rohwert);
            pruefe(s.akku->akku->Akkuspannung == v.spannung);
        }
        return;
    }
    pruefe(genommen.startsWith(DeviceLink::STX) && genommen.endsWith(DeviceLink::ETX));
    pruefe(genommen.size() >= s.mindestlaenge && genommen.at(1) == s.buchstabe);
    for (const kette::Statusfeld& f : s.felder)
        pruefeBereich(f);
    // A label emptied by the query that this layout does not read stays empty.
    for (QLabel* l : s.leeren) {
        bool gelesen = false;
        for (const kette::Statusfeld& f : s.felder)
            gelesen = gelesen || f.label == l;
        if (l && !gelesen)
            pruefe(l->text().isEmpty());
    }
    if (s.akku) {
        const Akkudaten& d = *s.akku->akku;
        pruefe(d.Akkurohwert >= 0 && d.Akkurohwert <= 255);
        const bool klammer = s.akku->klammer && s.akku->klammer->isChecked();
        QString volt = s.akku->spannung->text();
        pruefe(volt.startsWith(QLatin1Char('(')) == klammer);
        if (klammer)
            volt.remove(0, 1);
        pruefe(volt.size() >= 3 && volt.at(volt.size() - 2) == plat::decimalSeparator());
        double wert = -1;
        pruefe(plat::parseNumber(volt, wert));
        pruefe(wert >= 0 && wert <= 255 * double(d.VoltProStufe) + 0.05);
        if (s.akku->einheit)
            pruefe(s.akku->einheit->text() == (klammer ? QStringLiteral("V)") : QStringLiteral("V")));
    }
}

// One reply in one piece.
QByteArray einStueck(const kette::Statusabfrage& s, Leser& in)
{
    const uint8_t art = in.byte();
    QByteArray antwort(1, DeviceLink::STX);
    antwort.append((art & 1) ? s.buchstabe : char(in.byte()));
    // From three bytes short of the shortest reply to four beyond it.
    const int laenge = s.mindestlaenge - 6 + int(in.byte() % 8);
    antwort.append(in.bytes(size_t(std::max(0, laenge))).leftJustified(std::max(0, laenge), '\0'));
    antwort.append((art & 2) ? DeviceLink::ETX : char(in.byte()));

    Antwortsammler sammler(s.mindestlaenge, 0, DeviceLink::RuheMs);
    sammler.empfange(antwort, 0);
    QByteArray genommen;
    // Judged at once when whole, else once the line has been quiet.
    if (sammler.reif(0, false) || sammler.reif(DeviceLink::RuheMs, false)) {
        if (s.werteAus(sammler.puffer()) != Annahme::Ablehnen)
            genommen = sammler.puffer();
    }
    const QByteArray& b = sammler.puffer();
    const bool gerahmt = b.startsWith(DeviceLink::STX) && b.endsWith(DeviceLink::ETX) && b.size() >= 2;
    pruefe((!genommen.isEmpty()) == (gerahmt && b.size() >= s.mindestlaenge && b.at(1) == s.buchstabe));
    return genommen;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::starteAnwendung(argc, argv);
    // Every table reads inside its shortest reply, at every level.
    for (const fuzz::Fensterzeile& zeile : fuzz::fenstertafel()) {
        zeile.lade();
        for (short stufe = 1; stufe <= 8; ++stufe) {
            zeile.setzeStufe(stufe);
            if (const std::optional<kette::Statusabfrage> s = zeile.status()) {
                pruefe(s->mindestlaenge >= 3 && letztesByte(*s) <= s->mindestlaenge - 1);
                for (const kette::Statusfeld& f : s->felder)
                    pruefe(f.label != nullptr && f.byte >= 3);
            }
        }
        zeile.setzeStufe(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Leser in{data, size};
    const fuzz::Fensterzeile& zeile = fuzz::waehle(in.byte());
    zeile.lade();
    const uint8_t wahl = in.byte();
    zeile.setzeStufe(short(1 + wahl % 8));
    const std::optional<kette::Statusabfrage> s = zeile.status();
    if (!s)
        return 0;
    if (s->akku && s->akku->klammer)
        s->akku->klammer->setChecked(wahl & 0x10);

    Vorher v;
    for (QLabel* l : alleLabels(*s))
        if (l)
            v.texte[l] = l->text();
    if (s->akku) {
        v.rohwert = s->akku->akku->Akkurohwert;
        v.spannung = s->akku->akku->Akkuspannung;
    }
    s->leere();
    const QByteArray genommen = (wahl & 0x20) ? einStueck(*s, in)
                                              : fuzz::strom(s->mindestlaenge, in, [&s](const QByteArray& b) {
                                                    return s->werteAus(b);
                                                });
    pruefeErgebnis(*s, v, genommen);
    return 0;
}
