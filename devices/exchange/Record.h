#pragma once
// Device records as data. A record is a letter and a table of data-byte
// fields; each field says how its byte is made from the window's parameter
// variables and how a received byte goes back into them. Fixed forms (the
// factory form, an "off" form, a default form) replace the fields when their
// condition holds. The same machinery builds and parses the 7-byte and 9-byte
// records of every device window; the layouts belong to the windows.
//
// A record is built whole or not at all: a field whose value cannot travel in
// one byte (outside 0..255, or not a number) refuses the record and names the
// field, so nothing half-built ever reaches the wire.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace rec {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char ACK = 0x06;
constexpr unsigned char Fuellbyte = 0xFF;

// How a window rounds percent x 2.55 to a record byte. 2.55 is the double
// nearest to it, which lies a little below 2.55.
enum class Prozentregel {
    // The product rounded to a double first, then to a whole number halves to
    // even: 10 -> 26 (10 x 2.55 rounds to 25.5, a half, to even 26).
    Doppelt,
    // The exact product of the percentage and that double, rounded to the
    // nearest whole number (halves to even): 10 -> 25 (25.4999...).
    Exakt,
};

// Percent as a record byte: percent x 2.55, rounded as the rule says (both
// rules give 20 -> 51, 50 -> 127, 90 -> 229, 100 -> 255). Not range-checked.
double ProzentZuWert(double prozent, Prozentregel regel = Prozentregel::Doppelt);
// A record byte shown as percent (value / 2.55).
double WertZuProzent(double wert);
// Volts per cell as a record byte: volts x 50 (single-precision volts widened
// to double, no rounding in between). Not rounded here.
double VoltZuWert(float volt);
// A record byte as volts per cell: byte / 50 in single precision.
float WertZuVolt(int wert);

// A byte that cannot be built.
struct FieldError {
    char letter = 0;   // the record's letter
    int dataByte = 0;  // 1-based data byte (d1 = 1)
    QString field;     // the variable's name
    double value = 0;  // the value that does not fit
};

// A German message naming the field, for the chain that refuses to send.
QString Meldungstext(const FieldError& e);

struct Built {
    QByteArray frame;                 // empty when refused
    std::optional<FieldError> error;  // set when refused
    bool ok() const { return !error.has_value(); }
};

template <class P>
struct Field {
    QString name;
    // The number the byte carries, before rounding (halves to even) and the
    // range check.
    std::function<double(const P&)> value;
    // Stores a received byte; empty for bytes the window does not read back.
    std::function<void(P&, int)> parse;
};

template <class P>
struct FixedForm {
    std::function<bool(const P&)> when;
    QByteArray data;
};

template <class P>
struct Layout {
    char letter = 0;
    std::vector<Field<P>> fields;        // d1 .. dN
    std::vector<FixedForm<P>> fixedForms; // tried in order before the fields
    int dataCount() const { return int(fields.size()); }
};

// One byte from a value: halves to even, then 0..255 or nothing.
std::optional<unsigned char> toByte(double v);

// STX letter data ETX.
QByteArray frame(char letter, const QByteArray& data);

template <class P>
Built build(const Layout<P>& layout, const P& p)
{
    Built b;
    for (const FixedForm<P>& f : layout.fixedForms) {
        if (f.when(p)) {
            b.frame = frame(layout.letter, f.data);
            return b;
        }
    }
    QByteArray data;
    data.reserve(layout.dataCount());
    for (int i = 0; i < layout.dataCount(); ++i) {
        const Field<P>& f = layout.fields[size_t(i)];
        const double v = f.value(p);
        const std::optional<unsigned char> byte = toByte(v);
        if (!byte) {
            b.error = FieldError{layout.letter, i + 1, f.name, v};
            return b;
        }
        data.append(char(*byte));
    }
    b.frame = frame(layout.letter, data);
    return b;
}

// Parses the data bytes of a reply; data start at reply index firstData
// (0-based: 2 after STX and the letter, 1 in replies without a letter).
// Returns false, touching nothing, when the reply is too short.
template <class P>
bool parse(const Layout<P>& layout, P& p, const QByteArray& reply, int firstData)
{
    if (reply.size() < firstData + layout.dataCount())
        return false;
    for (int i = 0; i < layout.dataCount(); ++i) {
        const Field<P>& f = layout.fields[size_t(i)];
        if (f.parse)
            f.parse(p, int(static_cast<unsigned char>(reply.at(firstData + i))));
    }
    return true;
}

// Builds a list of records; the first refusal stops and is returned, so a
// chain can check every record before it sends the first.
template <class P>
std::optional<FieldError> buildAll(const std::vector<const Layout<P>*>& layouts, const P& p,
                                   std::vector<QByteArray>* frames = nullptr)
{
    for (const Layout<P>* l : layouts) {
        Built b = build(*l, p);
        if (!b.ok())
            return b.error;
        if (frames)
            frames->push_back(b.frame);
    }
    return std::nullopt;
}

// ---- field helpers ---------------------------------------------------------

// A variable carried unchanged both ways.
template <class P, class T>
Field<P> plain(const QString& name, T P::*m)
{
    return Field<P>{name, [m](const P& p) { return double(p.*m); },
                    [m](P& p, int v) { p.*m = T(v); }};
}

// A fixed byte (a marker or filler); parse may react to the received byte.
template <class P>
Field<P> fixed(const QString& name, unsigned char byte, std::function<void(P&, int)> parse = {})
{
    return Field<P>{name, [byte](const P&) { return double(byte); }, std::move(parse)};
}

// One-byte points (curve points K, wheel table entries I and A): STX letter
// index value ETX. Index and value must be bytes.
Built Punkttelegramm(char letter, int index, double value);

} // namespace rec
