#pragma once
// The records of one window by letter, and the small field helpers every
// window's record layouts use. A window's replies carry their data from one
// offset on: 2 after STX and the letter, 1 in families whose replies carry
// no letter.
#include "devices/exchange/Record.h"

#include <initializer_list>
#include <vector>

namespace rec {

// Bytes from numbers, for fixed forms.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// A variable carried both ways, with a rule for the received byte (a value
// standing for "not set", a bound).
template <class P, class T>
Field<P> plainOr(const QString& name, T P::*m, std::function<T(int)> received)
{
    return Field<P>{name, [m](const P& p) { return double(p.*m); },
                    [m, received](P& p, int v) { p.*m = received(v); }};
}

// An element of an array variable, carried unchanged both ways.
template <class P, class A>
Field<P> element(const QString& name, A P::*m, size_t i)
{
    return Field<P>{name, [m, i](const P& p) { return double((p.*m)[i]); },
                    [m, i](P& p, int v) { (p.*m)[i] = typename A::value_type(v); }};
}

// Filler bytes up to a record's data length.
template <class P>
void fuelleAuf(Layout<P>& l, int datenbytes, unsigned char fueller = Fuellbyte)
{
    while (l.dataCount() < datenbytes)
        l.fields.push_back(fixed<P>(QStringLiteral("Fuellbyte"), fueller));
}

template <class P>
class Satztabelle {
public:
    // folge: the records in download order; datenVersatz: index of d1 in a reply.
    Satztabelle(std::vector<const Layout<P>*> folge, int datenVersatz)
        : m_folge(std::move(folge)), m_versatz(datenVersatz)
    {
    }

    const std::vector<const Layout<P>*>& folge() const { return m_folge; }
    int datenVersatz() const { return m_versatz; }

    const Layout<P>* von(char letter) const
    {
        for (const Layout<P>* l : m_folge)
            if (l->letter == letter)
                return l;
        return nullptr;
    }

    // The record of a letter built from the variables; an unknown letter is refused.
    Built baue(char letter, const P& p) const
    {
        const Layout<P>* l = von(letter);
        if (!l) {
            Built b;
            b.error = FieldError{letter, 0, QStringLiteral("Datensatz"), 0};
            return b;
        }
        return build(*l, p);
    }

    // A whole reply into the variables; false (nothing touched) when the
    // letter is unknown or the reply too short.
    bool parse(char letter, P& p, const QByteArray& reply) const
    {
        const Layout<P>* l = von(letter);
        return l && rec::parse(*l, p, reply, m_versatz);
    }

    // As parse, but a reply of fewer than mindestlaenge bytes changes nothing.
    bool parseAb(int mindestlaenge, char letter, P& p, const QByteArray& reply) const
    {
        return reply.size() >= mindestlaenge && parse(letter, p, reply);
    }

    // Every record built before the first is sent: the first refusal.
    std::optional<FieldError> pruefeAlle(const P& p) const { return buildAll(m_folge, p); }

private:
    std::vector<const Layout<P>*> m_folge;
    int m_versatz;
};

} // namespace rec
