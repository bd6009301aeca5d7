#pragma once
// The records P (drive motors), W (weapon channel) and T (weapon times) of
// the 4_7 design, which the antweight controller 3 and the three-channel
// controller carry byte for byte the same way. P is the window's parameter
// struct with the variables named here.
#include "devices/common/Satztabelle.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace rec47 {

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
        rec::plain(QStringLiteral("Motorfrequenz"), &P::Motorfrequenz),
        rec::plain(QStringLiteral("StotterPulse"), &P::StotterPulse),
        rec::plain(QStringLiteral("StotterPulsdauer"), &P::StotterPulsdauer),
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
        rec::plain(QStringLiteral("Waffenmodus"), &P::Waffenmodus),
        rec::plain(QStringLiteral("WaffeStotterPulse"), &P::WaffeStotterPulse),
        rec::plain(QStringLiteral("WaffeStotterPulsdauer"), &P::WaffeStotterPulsdauer),
        rec::plain(QStringLiteral("SoftstartLeistung"), &P::SoftstartLeistung),
        rec::plain(QStringLiteral("SoftstartZeit"), &P::SoftstartZeit),
        rec::plain(QStringLiteral("BremsVerzoegerung"), &P::BremsVerzoegerung),
        rec::plain(QStringLiteral("Leistungslimit"), &P::Leistungslimit),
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
        rec::plain(QStringLiteral("SchaltzeitA1"), &P::SchaltzeitA1),
        rec::plain(QStringLiteral("SchaltzeitA2"), &P::SchaltzeitA2),
        rec::plain(QStringLiteral("Ausloesezeit1"), &P::Ausloesezeit1),
        rec::plain(QStringLiteral("Ausloesezeit2"), &P::Ausloesezeit2),
        rec::plain(QStringLiteral("Folgezeit"), &P::Folgezeit),
        rec::plain(QStringLiteral("FolgeA1"), &P::FolgeA1),
        rec::plain(QStringLiteral("FolgePause"), &P::FolgePause),
        rec::plain(QStringLiteral("FolgeA2"), &P::FolgeA2),
    };
    return l;
}

} // namespace rec47
