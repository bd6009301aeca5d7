// The remote page: the four receiver channels driven from the PC. Per channel
// a slider (61..129, 95 neutral), three direction buttons (0 left/forwards,
// 1 neutral, 2 right/backwards) and a percent box are kept in step with one
// another; "Werte senden" sends the values once in the record "R", which the
// device takes instead of its receiver's for the chosen validity time. In
// local operation the same button sends the fixed record that hands the
// channels back to the receiver.
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"

#include "devices/common/Ketten.h"

#include "app/core/System.h"
#include "devices/common/DeviceLink.h"
#include "devices/common/StatusWindow.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"

#include <QFocusEvent>
#include <cmath>
#include <limits>

namespace {

// Above 96 the channel turns right (backwards), below 94 left (forwards).
constexpr int ObereNeutralgrenze = 96;
constexpr int UntereNeutralgrenze = 94;
enum Knopf { KnopfLinks = 0, KnopfNeutral = 1, KnopfRechts = 2 };
enum Zone { ZoneNeutral = 0, ZoneRechts = 1, ZoneLinks = 2 };

// The validity time in Combo6 and the device's code for it; any other text
// gets the code of the shortest time.
struct Gueltigkeit {
    const char* text;
    int code;
};
constexpr Gueltigkeit Gueltigkeiten[] = {{" 2", 0x0F}, {" 5", 0x2D}, {"10", 0x4B}};
constexpr int GueltigkeitSonst = 0x0F;

// The record that returns the channels to the receiver.
const QByteArray Empfaengermodus = QByteArray::fromHex("00005f5f5fffffffff");

// The record layout "R": validity code, the four channel values, four fillers.
const rec::Layout<Fahrtregler4_7>& RemoteLayout()
{
    using W = Fahrtregler4_7;
    static const rec::Layout<W> l = [] {
        rec::Layout<W> r;
        r.letter = 'R';
        r.fixedForms.push_back({[](const W& w) { return !w.RemoteBetrieb; }, Empfaengermodus});
        r.fields.push_back({QStringLiteral("Gueltigkeitscode"), [](const W& w) { return double(w.Gueltigkeitscode()); }, {}});
        r.fields.push_back({QStringLiteral("RemoteWert1"), [](const W& w) { return double(w.RemoteWert1); }, {}});
        r.fields.push_back({QStringLiteral("RemoteWert2"), [](const W& w) { return double(w.RemoteWert2); }, {}});
        r.fields.push_back({QStringLiteral("RemoteWert3"), [](const W& w) { return double(w.RemoteWert3); }, {}});
        r.fields.push_back({QStringLiteral("RemoteWert4"), [](const W& w) { return double(w.RemoteWert4); }, {}});
        for (int i = 0; i < 4; ++i)
            r.fields.push_back({QStringLiteral("Fuellbyte"), [](const W&) { return double(rec::Fuellbyte); }, {}});
        return r;
    }();
    return l;
}

} // namespace

// ---------------------------------------------------------------------------
// The channels
// ---------------------------------------------------------------------------

namespace {

// The controls and variables of one channel (0..3).
struct Kanal {
    QScrollBar* regler;
    plat::ControlArray<QRadioButton>& knoepfe;
    QLineEdit* prozent;
    short& wert;
    short& richtung;
};

Kanal kanal(Fahrtregler4_7& w, int k)
{
    switch (k) {
    case 0:
        return {w.HScroll1(0), w.Option7, w.Text2, w.RemoteWert1, w.RemoteRichtung1};
    case 1:
        return {w.HScroll1(1), w.Option8, w.Text5, w.RemoteWert2, w.RemoteRichtung2};
    case 2:
        return {w.HScroll1(2), w.Option9, w.Text11, w.RemoteWert3, w.RemoteRichtung3};
    default:
        return {w.HScroll1(3), w.Option12, w.Text19, w.RemoteWert4, w.RemoteRichtung4};
    }
}

// A direction button: moves the slider into the button's zone, to the same
// distance from neutral on the other side when it stood on the opposite one.
void richtungGewaehlt(Fahrtregler4_7& w, int k, int knopf)
{
    const Kanal c = kanal(w, k);
    const int v = c.regler->value();
    const int n = Fahrtregler4_7::Neutralwert;
    if (knopf == KnopfNeutral) {
        c.regler->setValue(n);
    } else if (knopf == KnopfLinks) {
        if (v > ObereNeutralgrenze)
            c.regler->setValue(n - (v - n));
        else if (v >= UntereNeutralgrenze)
            c.regler->setValue(UntereNeutralgrenze - 1);
    } else if (knopf == KnopfRechts) {
        if (v < UntereNeutralgrenze)
            c.regler->setValue(n + (n - v));
        else if (v <= ObereNeutralgrenze)
            c.regler->setValue(ObereNeutralgrenze + 1);
    }
}

// A percent box (0..99 in steps of 3) moves the slider on the side its
// buttons show; neutral turns into the right-hand side.
void prozentVerlassen(Fahrtregler4_7& w, int k)
{
    const Kanal c = kanal(w, k);
    int m = 0;
    // Text that is no whole number within 16 bits counts as an empty box.
    double x = 0;
    if (plat::parseNumber(c.prozent->text(), x)) {
        const double p0 = plat::roundHalfEven(x);
        if (p0 >= std::numeric_limits<short>::min() && p0 <= std::numeric_limits<short>::max() && p0 > 0) {
            const int p = std::min(int(p0), 99);
            m = int(plat::roundHalfEven((p + 0.5) / 3.0));
            if (c.knoepfe(KnopfNeutral)->isChecked())
                plat::setOption(c.knoepfe(KnopfRechts), true);
            if (c.knoepfe(KnopfRechts)->isChecked())
                c.regler->setValue(ObereNeutralgrenze + m);
            if (c.knoepfe(KnopfLinks)->isChecked())
                c.regler->setValue(UntereNeutralgrenze - m);
        }
    }
    if (m == 0) {
        c.prozent->setText(QStringLiteral("0"));
        plat::setOption(c.knoepfe(KnopfNeutral), true);
        c.regler->setValue(Fahrtregler4_7::Neutralwert);
    }
    c.wert = short(c.regler->value());
}

} // namespace

void Fahrtregler4_7::verbindeRemote()
{
    Option6.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option6_Click(i);
    });
    HScroll1.connect(&QScrollBar::valueChanged, this, [this](int i, int) { HScroll1_Change(i); });
    const struct {
        plat::ControlArray<QRadioButton>* knoepfe;
        void (Fahrtregler4_7::*handler)(int);
    } richtungen[] = {{&Option7, &Fahrtregler4_7::Option7_Click},
                      {&Option8, &Fahrtregler4_7::Option8_Click},
                      {&Option9, &Fahrtregler4_7::Option9_Click},
                      {&Option12, &Fahrtregler4_7::Option12_Click}};
    for (const auto& r : richtungen) {
        const auto handler = r.handler;
        r.knoepfe->connect(&QRadioButton::toggled, this, [this, handler](int i, bool an) {
            if (an)
                (this->*handler)(i);
        });
    }
    const struct {
        QLineEdit* box;
        void (Fahrtregler4_7::*handler)();
    } boxen[] = {{Text2, &Fahrtregler4_7::Text2_LostFocus},
                 {Text5, &Fahrtregler4_7::Text5_LostFocus},
                 {Text11, &Fahrtregler4_7::Text11_LostFocus},
                 {Text19, &Fahrtregler4_7::Text19_LostFocus}};
    for (const auto& b : boxen) {
        const auto handler = b.handler;
        plat::onLostFocus(b.box, [this, handler] { (this->*handler)(); });
    }
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
}

void Fahrtregler4_7::AnzeigeRemoteSetzen()
{
    const bool an = RemoteBetrieb;
    for (const auto& [i, f] : Frame10.items())
        f->setEnabled(an);
    for (auto* knoepfe : {&Option7, &Option8, &Option9, &Option12})
        for (const auto& [i, b] : knoepfe->items())
            b->setEnabled(an);
    for (QWidget* c : std::initializer_list<QWidget*>{Text2, Text5, Text11, Text19, Label33, Label34, Combo6})
        c->setEnabled(an);
}

void Fahrtregler4_7::Option6_Click(int Index)
{
    RemoteBetrieb = Index != 0;
    AnzeigeRemoteSetzen();
}

void Fahrtregler4_7::HScroll1_Change(int Index)
{
    if (Index < 0 || Index > 3)
        return;
    const Kanal c = kanal(*this, Index);
    const int v = c.regler->value();
    c.wert = short(v);
    int betrag = 0;
    if (v > ObereNeutralgrenze) {
        c.richtung = ZoneRechts;
        betrag = v - ObereNeutralgrenze;
        plat::setOption(c.knoepfe(KnopfRechts), true);
    } else if (v < UntereNeutralgrenze) {
        c.richtung = ZoneLinks;
        betrag = UntereNeutralgrenze - v;
        plat::setOption(c.knoepfe(KnopfLinks), true);
    } else {
        c.richtung = ZoneNeutral;
        plat::setOption(c.knoepfe(KnopfNeutral), true);
    }
    c.prozent->setText(QString::number(3 * betrag));
}

void Fahrtregler4_7::Option7_Click(int Index) { richtungGewaehlt(*this, 0, Index); }
void Fahrtregler4_7::Option8_Click(int Index) { richtungGewaehlt(*this, 1, Index); }
void Fahrtregler4_7::Option9_Click(int Index) { richtungGewaehlt(*this, 2, Index); }
void Fahrtregler4_7::Option12_Click(int Index) { richtungGewaehlt(*this, 3, Index); }

void Fahrtregler4_7::Text2_LostFocus() { prozentVerlassen(*this, 0); }
void Fahrtregler4_7::Text5_LostFocus() { prozentVerlassen(*this, 1); }
void Fahrtregler4_7::Text11_LostFocus() { prozentVerlassen(*this, 2); }
void Fahrtregler4_7::Text19_LostFocus() { prozentVerlassen(*this, 3); }

// ---------------------------------------------------------------------------
// Sending
// ---------------------------------------------------------------------------

int Fahrtregler4_7::Gueltigkeitscode() const
{
    const QString t = Combo6->currentText();
    for (const Gueltigkeit& g : Gueltigkeiten)
        if (t == QString::fromLatin1(g.text))
            return g.code;
    return GueltigkeitSonst;
}

rec::Built Fahrtregler4_7::RemoteTelegramm() const
{
    return rec::build(RemoteLayout(), *this);
}

void Fahrtregler4_7::Command9_Click()
{
    kette::Remotesenden r;
    r.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, r);
}
