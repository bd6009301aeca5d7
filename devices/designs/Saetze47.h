#pragma once
// The records of the 4_7 design: P (drive motors), W (weapon channel),
// T (weapon times), S (battery monitor), G (cross mixer) and F (feature),
// which the 4_7, the antweight controller 3 and the three-channel controller
// carry byte for byte the same way, and the one-point frames K (curve point),
// I and A (wheel tables). Each window has its own Z (and the three-channel
// controller its own F). P is the window's parameter struct: Variablen47
// and the variables of its own records.
#include "devices/exchange/Akkutabelle.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Record.h"
#include "devices/exchange/Satztabelle.h"
#include "devices/exchange/Spannungssatz.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

// The variables of P, W, T and G and of the bytes of Z every window of the
// design sends, plus what the upload reads besides them (Geraetezustand).
// Integers are 16-bit, the warning limits (in Akkudaten) single precision.
// The weapon channel's variables (records W and T), the same in every window
// of the 4_7 and 4_4 designs.
struct Waffenvariablen {
    // W
    short Waffenmodus = 0; // mode index plus the device's flag bits (0x20 / 0x40 / 0x80)
    short WaffeStotterPulse = 0;
    short WaffeStotterPulsdauer = 0;
    short SoftstartLeistung = 0; // percent x 2.55
    short SoftstartZeit = 0;
    short BremsVerzoegerung = 0;
    short Leistungslimit = 0; // percent x 2.55
    short KurzLangZeit = 0;
    short KurzZeitA1 = 0;
    // T; ZeitlimitHBruecke[0] is sent, [1] is the second box's copy
    std::array<short, 2> ZeitlimitHBruecke{};
    short SchaltzeitA1 = 0;
    short SchaltzeitA2 = 0;
    short Ausloesezeit1 = 0;
    short Ausloesezeit2 = 0;
    short Folgezeit = 0;
    short FolgeA1 = 0;
    short FolgePause = 0;
    short FolgeA2 = 0;
};

struct Variablen47 : Akkudaten, Geraetezustand, Waffenvariablen {
    // P
    bool Auslieferzustand = false; // factory state requested / reported
    short Steuerungsart = 0;       // drive mode (bits 0..3) plus 0x20 / 0x40 for channel 4
    short FunktionZusatzkanal = 0; // 0 none, 1 directions swapped, 2 steering input reversing
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool EmpfaengerFutaba = false;
    bool FailsafeBeide = false;
    short Motorfrequenz = 0; // PWM index plus 0x10 for the 10 ms time unit
    short StotterPulse = 0;
    short StotterPulsdauer = 0;
    short Anfahrrampe = 0;
    short Monoblockmodus = 0; // no control changes it: back as it came
    short Bremsrampe = 0;
    // Z after the two-input times (DuoZeiten are the window's own)
    short ReverseSperre = 0;
    short SeilzugZeitlimit = 0;
    short Richtungswechselpause = 0;
    short TasterAusloesung = 0;
    // G
    bool KreuzmischerAktiv = false; // own mixer values are to be sent
    short KreuzInnenStand = 0;
    short KreuzAussenStand = 0;
    short KreuzInnenMax = 0;
    short KreuzAussenMax = 0;
    short KreuzKurve = 0;
    short KreuzIndex = 0;

    // The values a loading starts from: factory state requested, 1 kHz, tank
    // steering, nothing swapped, the device's own mixer (outer wheel 50 %,
    // outer maximum 75 %, inner maximum 0); the inner wheel's raw value is
    // the window's.
    void Ladewerte(short kreuzInnenStand)
    {
        Auslieferzustand = true;
        Motorfrequenz = 1;
        Steuerungsart = 0;
        FunktionZusatzkanal = 0;
        LinksRechtsVertauscht = false;
        VorRueckVertauscht = false;
        FailsafeBeide = false;
        StotterPulsdauer = 3;
        KreuzmischerAktiv = false;
        KreuzAussenStand = 128;
        KreuzInnenStand = kreuzInnenStand;
        KreuzAussenMax = 191;
        KreuzInnenMax = 0;
    }
};

namespace rec47 {

// A 16-bit variable of Variablen47 carried unchanged both ways in P's records.
template <class P>
rec::Field<P> feld(const QString& name, short P::*m)
{
    return rec::plain(name, m);
}

// A byte stored as received, except values above groesster, which the
// device uses for "not set" and the variable takes as ersatz.
template <class P>
rec::Field<P> mitErsatz(const QString& name, short P::*m, int groesster, short ersatz)
{
    return rec::plainOr<P, short>(name, m, [groesster, ersatz](int v) { return short(v > groesster ? ersatz : v); });
}

// A byte of flags, each a bool variable and its bit.
template <class P>
rec::Field<P> flagbyte(const QString& name, std::initializer_list<std::pair<bool P::*, int>> flags)
{
    const std::vector<std::pair<bool P::*, int>> f(flags);
    return rec::Field<P>{name,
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

template <class P>
rec::Layout<P> Motorsatz()
{
    rec::Layout<P> l;
    l.letter = 'P';
    l.fixedForms = {{[](const P& p) { return p.Auslieferzustand; }, QByteArray(9, '\0')}};
    l.fields = {
        rec::fixed<P>(QStringLiteral("Marke"), rec::Fuellbyte, [](P& p, int v) { p.Auslieferzustand = (v == 0); }),
        rec::Field<P>{QStringLiteral("Steuerungsart"), [](const P& p) { return double(p.Steuerungsart); },
                      [](P& p, int v) {
                          p.Steuerungsart = short(v & 0x0F);
                          // Bit 0x20 decides when both are set.
                          p.FunktionZusatzkanal = (v & 0x20) ? 1 : (v & 0x40) ? 2 : 0;
                      }},
        flagbyte<P>(QStringLiteral("Schalterbits"), {{&P::LinksRechtsVertauscht, 0x01},
                                                     {&P::VorRueckVertauscht, 0x02},
                                                     {&P::EmpfaengerFutaba, 0x04},
                                                     {&P::FailsafeBeide, 0x80}}),
        feld<P>(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        feld<P>(QStringLiteral("StotterPulse"), &P::StotterPulse),
        feld<P>(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
        mitErsatz<P>(QStringLiteral("Anfahrrampe"), &P::Anfahrrampe, 254, 0),
        mitErsatz<P>(QStringLiteral("Monoblockmodus"), &P::Monoblockmodus, 2, 0),
        mitErsatz<P>(QStringLiteral("Bremsrampe"), &P::Bremsrampe, 254, 0),
    };
    return l;
}

template <class P>
rec::Layout<P> Waffensatz()
{
    rec::Layout<P> l;
    l.letter = 'W';
    l.fields = {
        feld<P>(QStringLiteral("Waffenmodus"), &P::Waffenmodus),
        feld<P>(QStringLiteral("WaffeStotterPulse"), &P::WaffeStotterPulse),
        feld<P>(QStringLiteral("WaffeStotterPulsdauer"), &P::WaffeStotterPulsdauer),
        feld<P>(QStringLiteral("SoftstartLeistung"), &P::SoftstartLeistung),
        feld<P>(QStringLiteral("SoftstartZeit"), &P::SoftstartZeit),
        feld<P>(QStringLiteral("BremsVerzoegerung"), &P::BremsVerzoegerung),
        feld<P>(QStringLiteral("Leistungslimit"), &P::Leistungslimit),
        mitErsatz<P>(QStringLiteral("KurzLangZeit"), &P::KurzLangZeit, 20, 5),
        mitErsatz<P>(QStringLiteral("KurzZeitA1"), &P::KurzZeitA1, 254, 10),
    };
    return l;
}

template <class P>
rec::Layout<P> Waffenzeitensatz()
{
    rec::Layout<P> l;
    l.letter = 'T';
    l.fields = {
        // One time limit shown in two boxes: the first box's value travels,
        // a received value goes into both.
        rec::Field<P>{QStringLiteral("ZeitlimitHBruecke"), [](const P& p) { return double(p.ZeitlimitHBruecke[0]); },
                      [](P& p, int v) { p.ZeitlimitHBruecke[0] = p.ZeitlimitHBruecke[1] = short(v); }},
        feld<P>(QStringLiteral("SchaltzeitA1"), &P::SchaltzeitA1),
        feld<P>(QStringLiteral("SchaltzeitA2"), &P::SchaltzeitA2),
        feld<P>(QStringLiteral("Ausloesezeit1"), &P::Ausloesezeit1),
        feld<P>(QStringLiteral("Ausloesezeit2"), &P::Ausloesezeit2),
        feld<P>(QStringLiteral("Folgezeit"), &P::Folgezeit),
        feld<P>(QStringLiteral("FolgeA1"), &P::FolgeA1),
        feld<P>(QStringLiteral("FolgePause"), &P::FolgePause),
        feld<P>(QStringLiteral("FolgeA2"), &P::FolgeA2),
    };
    return l;
}

// The Z record's data bytes d1..d8: four two-input times (DuoZeiten from
// index erste on), reverse block, rope pull, direction pause, button trigger.
template <class P>
std::vector<rec::Field<P>> Waffenzeiten2Felder(size_t erste)
{
    std::vector<rec::Field<P>> f;
    for (size_t i = erste; i < erste + 4; ++i)
        f.push_back(rec::element(QStringLiteral("DuoZeiten(%1)").arg(i), &P::DuoZeiten, i));
    f.push_back(feld<P>(QStringLiteral("ReverseSperre"), &P::ReverseSperre));
    f.push_back(feld<P>(QStringLiteral("SeilzugZeitlimit"), &P::SeilzugZeitlimit));
    f.push_back(feld<P>(QStringLiteral("Richtungswechselpause"), &P::Richtungswechselpause));
    f.push_back(feld<P>(QStringLiteral("TasterAusloesung"), &P::TasterAusloesung));
    return f;
}

// The Z record: the window's fields, filled up to nine data bytes.
template <class P>
rec::Layout<P> Waffenzeiten2satz(std::vector<rec::Field<P>> felder)
{
    rec::Layout<P> l;
    l.letter = 'Z';
    l.fields = std::move(felder);
    rec::fuelleAuf(l, 9);
    return l;
}

template <class P>
rec::Layout<P> Spannungssatz()
{
    return rec::Spannungssatz<P>(rec::bytes({0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF}));
}

constexpr unsigned char KreuzmischerMarke = 0xAC;

// The G record of datenbytes data bytes. Without own values it is the
// default form (0x00, then 0xFF). markeGelesen takes the marker byte of a
// reply (0: the device has no own values).
template <class P>
rec::Layout<P> Kreuzmischersatz(void (*markeGelesen)(P&, int), int datenbytes = 9)
{
    rec::Layout<P> l;
    l.letter = 'G';
    l.fixedForms = {{[](const P& p) { return !p.KreuzmischerAktiv; },
                     QByteArray(1, '\0') + QByteArray(datenbytes - 1, char(0xFF))}};
    l.fields = {
        rec::fixed<P>(QStringLiteral("KreuzmischerMarke"), KreuzmischerMarke, markeGelesen),
        rec::Field<P>{QStringLiteral("KreuzInnenStand"), [](const P& p) { return double(p.KreuzInnenStand); },
                      [](P& p, int v) { p.KreuzInnenStand = p.KreuzAussenStand = short(v); }},
        feld<P>(QStringLiteral("KreuzInnenMax"), &P::KreuzInnenMax),
        feld<P>(QStringLiteral("KreuzAussenMax"), &P::KreuzAussenMax),
        feld<P>(QStringLiteral("KreuzKurve"), &P::KreuzKurve),
        feld<P>(QStringLiteral("KreuzIndex"), &P::KreuzIndex),
    };
    rec::fuelleAuf(l, datenbytes);
    return l;
}

// The F record: the fixed bytes 01 .. 09.
template <class P>
rec::Layout<P> Featuresatz()
{
    rec::Layout<P> l;
    l.letter = 'F';
    for (int i = 1; i <= 9; ++i)
        l.fields.push_back(rec::fixed<P>(QStringLiteral("Feature%1").arg(i), (unsigned char)i));
    return l;
}

// STX "K" n value ETX.
inline rec::Built KennlinienTelegramm(int n, double wert)
{
    return rec::Punkttelegramm('K', n, wert);
}

// STX "I"/"A" index value ETX.
inline rec::Built TabellenTelegramm(char letter, int index, double wert)
{
    return rec::Punkttelegramm(letter, index, wert);
}

} // namespace rec47
