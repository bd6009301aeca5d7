/*
 * Keeps each remote channel's slider, three direction buttons and percent box in step, and writes
 * the channel's value and zone into the window's variables through the pointers in m_s. verbinde
 * routes the controls' signals to reglerGeaendert, richtungGewaehlt and prozentVerlassen, which in
 * turn move one another's controls: a slider change picks the button and percent text, a button
 * moves the slider into its zone, and a percent box moves the slider. Startwerte puts the page
 * back to neutral and local operation. Telegramm builds record "R" from Gueltigkeitscode and the
 * channel values, or the fixed receiver form while not in remote operation.
 */
#include "devices/pages/Fernsteuerung.h"

#include "devices/chassis/Steuerelemente.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <limits>

namespace {
// Button indices and stored zones differ in order: the left button is 0 but the left zone is 2.
enum Knopf { KnopfLinks = 0, KnopfNeutral = 1, KnopfRechts = 2 };
enum Zone { ZoneNeutral = 0, ZoneRechts = 1, ZoneLinks = 2 };

struct Gueltigkeit {
    const char* text;
    int code;
};
// Matched against the combo's exact current text, leading blank included.
constexpr Gueltigkeit Gueltigkeiten[] = {{" 2", 0x0F}, {" 5", 0x2D}, {"10", 0x4B}};
// Code for any other text, including an empty list or no list at all.
constexpr int GueltigkeitSonst = 0x0F;
} // namespace

void Fernsteuerung::baueKanaele(QWidget* seite, plat::ControlArray<QGroupBox>& rahmen,
                                plat::ControlArray<QScrollBar>& regler, const std::vector<Kanalbau>& kanaele,
                                const Raster& r)
{
    for (int k = 0; k < int(kanaele.size()); ++k) {
        const Kanalbau& b = kanaele[size_t(k)];
        QGroupBox* f = ctl::frame(seite, "Frame10", k, QString(), r.left, r.top + r.schritt * k, r.breite, r.hoehe);
        rahmen.add(k, f);
        auto* s = ctl::neu<QScrollBar>(f, "HScroll1", k, r.reglerLeft, r.reglerTop, r.reglerBreite, 255);
        s->setOrientation(Qt::Horizontal);
        // Width 255 is the slider's height in twips; the range 61..129 puts the neutral value 95
        // in its middle.
        s->setRange(61, 129);
        s->setValue(Neutralwert);
        regler.add(k, s);
        // Buttons 0, 1, 2 (left, neutral, right) lie knopfSchritt apart on the frame's row.
        for (int i = 0; i < 3; ++i)
            b.knoepfe->add(i, ctl::option(f, b.knopfName, i, r.knopfLeft + r.knopfSchritt * i, r.knopfTop,
                                          r.knopfBreite));
        (*b.knoepfe)(KnopfNeutral)->setChecked(true);
        *b.prozent = ctl::text(f, b.prozentName, -1, QStringLiteral("0"), r.prozentLeft, r.prozentTop, r.prozentBreite);
    }
}

void Fernsteuerung::verbinde(QObject* kontext)
{
    // The page may have no local/remote buttons. Only the button being checked reacts, so the one
    // being unchecked does not run betriebGewaehlt a second time.
    if (m_s.betrieb)
        m_s.betrieb->connect(&QRadioButton::toggled, kontext, [this](int i, bool an) {
            if (an)
                betriebGewaehlt(i);
        });
    for (int k = 0; k < int(m_s.kanaele.size()); ++k) {
        const Kanal& c = m_s.kanaele[size_t(k)];
        // k is captured by value, so each lambda serves its own channel.
        QObject::connect(c.regler, &QScrollBar::valueChanged, kontext, [this, k] { reglerGeaendert(k); });
        c.knoepfe->connect(&QRadioButton::toggled, kontext, [this, k](int i, bool an) {
            if (an)
                richtungGewaehlt(k, i);
        });
        // With BeiJederAenderung the text that reglerGeaendert writes also reaches
        // prozentVerlassen.
        if (c.regel == Prozentregel::BeiJederAenderung)
            QObject::connect(c.prozent, &QLineEdit::textChanged, kontext, [this, k] { prozentVerlassen(k); });
        else
            plat::onLostFocus(c.prozent, [this, k] { prozentVerlassen(k); });
    }
}

void Fernsteuerung::AnzeigeRemoteSetzen()
{
    // A missing RemoteBetrieb variable counts as local operation.
    const bool an = m_s.remoteBetrieb && *m_s.remoteBetrieb;
    for (const Kanal& c : m_s.kanaele)
        for (const auto& [i, b] : c.knoepfe->items())
            b->setEnabled(an);
    for (QWidget* w : m_s.nurImRemotebetrieb)
        if (w)
            w->setEnabled(an);
}

void Fernsteuerung::betriebGewaehlt(int index)
{
    // Index 0 is local; any other index means remote.
    if (m_s.remoteBetrieb)
        *m_s.remoteBetrieb = index != 0;
    AnzeigeRemoteSetzen();
}

void Fernsteuerung::reglerGeaendert(int k)
{
    if (k < 0 || k >= int(m_s.kanaele.size()))
        return;
    const Kanal& c = m_s.kanaele[size_t(k)];
    const int v = c.regler->value();
    *c.wert = short(v);
    // Stays 0 in the neutral band 94..96, so the box shows "0" there.
    int betrag = 0;
    // Example: v = 110 gives the right zone, betrag 14 and the text "42"; v = 61 gives the left
    // zone, betrag 33 and "99".
    if (v > ObereNeutralgrenze) {
        *c.richtung = ZoneRechts;
        betrag = v - ObereNeutralgrenze;
        plat::setOption((*c.knoepfe)(KnopfRechts), true);
    } else if (v < UntereNeutralgrenze) {
        *c.richtung = ZoneLinks;
        betrag = UntereNeutralgrenze - v;
        plat::setOption((*c.knoepfe)(KnopfLinks), true);
    } else {
        *c.richtung = ZoneNeutral;
        plat::setOption((*c.knoepfe)(KnopfNeutral), true);
    }
    // Three percent per step beyond the neutral bound; 33 steps reach 99.
    c.prozent->setText(QString::number(3 * betrag));
}

// A direction button moves the slider into the button's zone, to the same
// distance from neutral on the other side when it stood on the opposite one.
void Fernsteuerung::richtungGewaehlt(int k, int knopf)
{
    if (k < 0 || k >= int(m_s.kanaele.size()))
        return;
    QScrollBar* regler = m_s.kanaele[size_t(k)].regler;
    // Examples: a slider at 110 and the left button give 80; a slider at 95 and the left button
    // give 93; a slider already left of 94 stays where it is.
    const int v = regler->value();
    const int n = Neutralwert;
    if (knopf == KnopfNeutral) {
        regler->setValue(n);
    } else if (knopf == KnopfLinks) {
        // Mirrors around 95, keeping the distance from neutral.
        if (v > ObereNeutralgrenze)
            regler->setValue(n - (v - n));
        else if (v >= UntereNeutralgrenze)
            regler->setValue(UntereNeutralgrenze - 1);
    } else if (knopf == KnopfRechts) {
        // Example: 80 becomes 110.
        if (v < UntereNeutralgrenze)
            regler->setValue(n + (n - v));
        else if (v <= ObereNeutralgrenze)
            regler->setValue(ObereNeutralgrenze + 1);
    }
}

// A percent box (0..99 in steps of 3) moves the slider on the side its
// buttons show; neutral turns into the right-hand side. A box that reacts to
// every change runs this again when the slider writes 3 x m back; that run
// finds the slider where it would put it, and the chain ends.
void Fernsteuerung::prozentVerlassen(int k)
{
    if (k < 0 || k >= int(m_s.kanaele.size()))
        return;
    const Kanal& c = m_s.kanaele[size_t(k)];
    auto knopf = [&c](int i) { return (*c.knoepfe)(i); };
    // m stays 0 for text that is no number, for zero or negative values and for values beyond 16
    // bits, which all lead to the reset below.
    int m = 0;
    // Text that is no whole number within 16 bits counts as an empty box.
    double x = 0;
    if (plat::parseNumber(c.prozent->text(), x)) {
        // Rounded before the range check, so "0.4" becomes 0 and is reset.
        const double p0 = plat::roundHalfEven(x);
        if (p0 >= std::numeric_limits<short>::min() && p0 <= std::numeric_limits<short>::max() && p0 > 0) {
            // Values above 99 count as 99.
            const int p = std::min(int(p0), 99);
            // Example: p = 42 gives 42.5 / 3 = 14.17 and m = 14, so the slider goes to 110 on the
            // right. p = 1 gives 0.17 and m = 0, which resets; p = 99 gives m = 33, which reaches
            // 129 or 61.
            m = int(plat::roundHalfEven((p + 0.5) / 3.0));
            // A channel that shows no direction yet counts as neutral.
            const bool ohneRichtung = !knopf(KnopfLinks)->isChecked() && !knopf(KnopfNeutral)->isChecked()
                                      && !knopf(KnopfRechts)->isChecked();
            // Neutral is turned into the right-hand side before the two checks below.
            if (knopf(KnopfNeutral)->isChecked() || ohneRichtung)
                plat::setOption(knopf(KnopfRechts), true);
            if (knopf(KnopfRechts)->isChecked())
                c.regler->setValue(ObereNeutralgrenze + m);
            if (knopf(KnopfLinks)->isChecked())
                c.regler->setValue(UntereNeutralgrenze - m);
        }
    }
    // Reset: "0" shown, neutral chosen, slider at 95.
    if (m == 0) {
        c.prozent->setText(QStringLiteral("0"));
        plat::setOption(knopf(KnopfNeutral), true);
        c.regler->setValue(Neutralwert);
    }
    *c.wert = short(c.regler->value());
}

void Fernsteuerung::Startwerte(int mitNeutralknopf)
{
    for (int k = 0; k < int(m_s.kanaele.size()); ++k) {
        const Kanal& c = m_s.kanaele[size_t(k)];
        *c.wert = Neutralwert;
        // A channel may have no zone variable.
        if (c.richtung)
            *c.richtung = ZoneNeutral;
        c.regler->setValue(Neutralwert);
        // Example: mitNeutralknopf 2 chooses the neutral button in channels 0 and 1 only.
        if (mitNeutralknopf < 0 || k < mitNeutralknopf)
            plat::setOption((*c.knoepfe)(KnopfNeutral), true);
    }
    if (m_s.gueltigkeit)
        Gueltigkeitsliste(m_s.gueltigkeit);
    if (m_s.betrieb)
        plat::setOption((*m_s.betrieb)(0), true);
    // The variable is cleared here as well, so local operation holds even when the page has no
    // local/remote buttons.
    if (m_s.remoteBetrieb)
        *m_s.remoteBetrieb = false;
}

void Fernsteuerung::Gueltigkeitsliste(QComboBox* liste)
{
    // Cleared first, so a repeated call does not add the items twice.
    plat::clearCombo(liste);
    plat::addItems(liste, {QStringLiteral(" 2"), QStringLiteral(" 5"), QStringLiteral("10")});
    // " 2" with its leading blank, matching the first entry of Gueltigkeiten.
    plat::setComboText(liste, QStringLiteral(" 2"));
}

int Fernsteuerung::Gueltigkeitscode() const
{
    // Without a list the text is empty and the code is GueltigkeitSonst.
    const QString t = m_s.gueltigkeit ? m_s.gueltigkeit->currentText() : QString();
    for (const Gueltigkeit& g : Gueltigkeiten)
        if (t == QString::fromLatin1(g.text))
            return g.code;
    return GueltigkeitSonst;
}

rec::Built Fernsteuerung::Telegramm() const
{
    // Carries the object to the field lambdas, which read its state only when the record is built.
    struct Werte {
        const Fernsteuerung* f;
    };
    rec::Layout<Werte> l;
    l.letter = 'R';
    // The fixed form applies whenever remote operation is off, a missing variable included, and
    // carries the empfaengermodus bytes.
    l.fixedForms.push_back({[](const Werte& w) { return !(w.f->m_s.remoteBetrieb && *w.f->m_s.remoteBetrieb); },
                            m_s.empfaengermodus});
    // The validity code comes first, then one value per channel in channel order, named from 1.
    l.fields.push_back({QStringLiteral("Gueltigkeitscode"), [](const Werte& w) { return double(w.f->Gueltigkeitscode()); }, {}});
    for (size_t k = 0; k < m_s.kanaele.size(); ++k)
        l.fields.push_back({QStringLiteral("RemoteWert%1").arg(k + 1),
                            [k](const Werte& w) { return double(*w.f->m_s.kanaele[k].wert); }, {}});
    // Fillers are added until the layout's data count reaches datenbytes; when the fields already
    // reach it, none are added.
    while (l.dataCount() < m_s.datenbytes)
        l.fields.push_back({QStringLiteral("Fuellbyte"), [](const Werte&) { return double(rec::Fuellbyte); }, {}});
    return rec::build(l, Werte{this});
}
