/*
 * Reads the window's entry boxes and option controls, corrects them and writes them back, turning
 * their text into the short and float fields that records are built from. korrigiere applies the
 * empty-box rule and the upper and lower bounds, rewriting the box whenever it replaces a value.
 * Leser builds on it: it stores into the targets and keeps only the first refused field in the
 * caller's optional error, which its constructor clears. The other helpers map radio groups, check
 * boxes and reduction lists to codes and back, and format stored values as percent text.
 */
#include "devices/chassis/Leseregeln.h"

#include "devices/exchange/Akkutabelle.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace lese {

// An empty box is never a number, and x holds a parsed value only when zahl is true.
Eingabe lies(const QLineEdit* box)
{
    Eingabe e;
    const QString t = box->text();
    e.leer = t.isEmpty();
    e.zahl = !e.leer && plat::parseNumber(t, e.x);
    return e;
}

// Text that does not parse gives 0, the same as a box that holds 0.
double zahlDerBox(const QLineEdit* box)
{
    double x = 0;
    if (!plat::parseNumber(box->text(), x))
        return 0;
    return x;
}

void schreibe(QLineEdit* box, double wert)
{
    box->setText(plat::formatNumber(wert));
}

// Ueber and Unter leave out the bound, while Ab and Bis include it: with wert 100, the value 100
// is beyond for Ab but not for Ueber.
bool Grenze::jenseits(double x) const
{
    switch (art) {
    case Art::Ueber:
        return x > wert;
    case Art::Ab:
        return x >= wert;
    case Art::Unter:
        return x < wert;
    case Art::Bis:
        return x <= wert;
    }
    return false;
}

Ergebnis korrigiere(QLineEdit* box, const Grenzen& g)
{
    Ergebnis r;
    const Eingabe e = lies(box);
    auto ersetze = [&](double v) {
        r.wert = v;
        schreibe(box, v);
        r.geschrieben = true;
    };
    if (e.leer && g.leerBehaelt) {
        r.behalten = true;
        return r;
    }
    // A non-number, or an empty box when empty is not kept, takes g.leer if empty is not kept.
    // Otherwise it takes the upper bound's substitute, then the lower one's. With neither bound it
    // is refused and the box is left as it is.
    if (!e.zahl) {
        if (!g.leerBehaelt)
            ersetze(g.leer);
        else if (g.oben)
            ersetze(g.oben->ersatz);
        else if (g.unten)
            ersetze(g.unten->ersatz);
        else
            r.verweigert = true;
        return r;
    }
    r.wert = e.x;
    if (g.oben && g.oben->jenseits(r.wert))
        ersetze(g.oben->ersatz);
    // The lower bound is tested on the value that the upper bound may already have replaced.
    if (g.unten && g.unten->jenseits(r.wert))
        ersetze(g.unten->ersatz);
    // Rounding is half to even, so 2.5 is written as 2 and 3.5 as 4.
    if (g.immerSchreiben)
        ersetze(plat::roundHalfEven(r.wert));
    return r;
}

Leser::Leser(std::optional<rec::FieldError>& fehler, rec::Prozentregel regel)
    : m_fehler(fehler), m_regel(regel)
{
    m_fehler.reset();
}

void Leser::verweigere(const Feld& f, double x)
{
    // Only the first refusal of a read is kept, and later ones leave it unchanged.
    if (!m_fehler)
        m_fehler = rec::FieldError{f.satz, f.datenbyte, QString::fromLatin1(f.name), x};
}

bool Leser::speichere(short& ziel, double x, const Feld& f)
{
    // Rounding comes before the range test, so 32767.4 is stored as 32767 while 32767.6 becomes
    // 32768 and is refused. NaN fails the isfinite test.
    const double r = plat::roundHalfEven(x);
    const double min = std::max(f.min, -32768.0);
    const double max = std::min(f.max, 32767.0);
    if (!std::isfinite(r) || r < min || r > max) {
        verweigere(f, x);
        return false;
    }
    ziel = short(r);
    return true;
}

void Leser::ohneKorrektur(QLineEdit* box, short& ziel, const Feld& f)
{
    // An empty box leaves the target as it was, and text that is not a number is refused through
    // NaN.
    const Eingabe e = lies(box);
    if (e.leer)
        return;
    speichere(ziel, e.zahl ? e.x : std::nan(""), f);
}

void Leser::begrenzt(QLineEdit* box, short& ziel, const Grenzen& g, const Feld& f)
{
    const Ergebnis r = korrigiere(box, g);
    if (r.behalten)
        return;
    if (r.verweigert) {
        verweigere(f, std::nan(""));
        return;
    }
    speichere(ziel, r.wert, f);
}

void Leser::begrenzt(std::initializer_list<Begrenzt> boxen)
{
    for (const Begrenzt& b : boxen)
        begrenzt(b.box, *b.ziel, *b.regel, b.feld);
}

void Leser::prozent(QLineEdit* box, short& ziel, const Grenzen& g, const Feld& f)
{
    const Ergebnis r = korrigiere(box, g);
    if (r.behalten)
        return;
    if (r.verweigert) {
        verweigere(f, std::nan(""));
        return;
    }
    // The percent is converted by the Leser's Prozentregel, and the result must fit 0..255 inside
    // the field's own range.
    Feld byte = f;
    byte.min = std::max(f.min, 0.0);
    byte.max = std::min(f.max, 255.0);
    speichere(ziel, rec::ProzentZuWert(r.wert, m_regel), byte);
}

void Leser::zwilling(QLineEdit* box0, QLineEdit* box1, short& ziel0, short& ziel1, const Grenzen& g,
                     const Feld& f)
{
    // Both boxes share the bounds; box0 is read first, so its refusal is the one kept.
    begrenzt(box0, ziel0, g, f);
    begrenzt(box1, ziel1, g, f);
}

void warngrenzen(std::initializer_list<Warngrenze> grenzen, float nennspannungZelle)
{
    // The first pass resets every box that is not a number or lies above the cell's nominal
    // voltage. The second pass reads each box, and a 0 or unparsable text falls back to the
    // recommended value.
    for (const Warngrenze& g : grenzen) {
        const Eingabe e = lies(g.box);
        if (!e.zahl || float(e.x) > nennspannungZelle)
            g.box->setText(ZahlText(g.empfohlen));
    }
    for (const Warngrenze& g : grenzen) {
        *g.ziel = float(zahlDerBox(g.box));
        if (*g.ziel == 0.0f)
            *g.ziel = g.empfohlen;
    }
}

std::optional<int> gewaehlt(const plat::ControlArray<QRadioButton>& gruppe)
{
    // The first checked option in items order wins, and none checked gives nullopt.
    for (const auto& [i, o] : gruppe.items())
        if (o->isChecked())
            return i;
    return std::nullopt;
}

short mitFlags(short wert, std::initializer_list<Flag> flags)
{
    int w = wert;
    // Each ticked box adds its bit to wert, and null boxes are skipped.
    for (const Flag& f : flags)
        if (f.box && f.box->isChecked())
            w += f.bit;
    return short(w);
}

short optionMitFlags(const plat::ControlArray<QRadioButton>& gruppe, short vorher, int flagMaske,
                     std::initializer_list<Flag> flags)
{
    const std::optional<int> index = gewaehlt(gruppe);
    // With no option chosen, the previous code with the flag bits masked off is kept before the
    // ticked flags are added again.
    return mitFlags(index ? short(*index) : short(vorher & ~flagMaske), flags);
}

short reduzierung(const QComboBox* c)
{
    // Only the first two characters decide: "50%" gives 1, "25%" gives 2, and anything else, " 0%"
    // included, gives 0.
    const QString anfang = c->currentText().left(2);
    if (anfang == QLatin1String("50"))
        return 1;
    if (anfang == QLatin1String("25"))
        return 2;
    return 0;
}

QString reduzierungText(short code)
{
    switch (code) {
    case 0:
        return QStringLiteral(" 0%");
    case 1:
        return QStringLiteral("50%");
    case 2:
        return QStringLiteral("25%");
    default:
        // A code outside 0..2 gives a null string.
        return QString();
    }
}

bool zeigeOption(const plat::ControlArray<QRadioButton>& gruppe, int index)
{
    if (QRadioButton* o = gruppe(index)) {
        plat::setOption(o, true);
        return true;
    }
    // An index the group does not have clears every option and returns false.
    for (const auto& [i, o] : gruppe.items())
        plat::setOption(o, false);
    return false;
}

long long prozentZahl(short wert)
{
    return plat::roundHalfEvenToInt(rec::WertZuProzent(wert));
}

QString prozentText(short wert, double unten, double oben, double obenZeigt)
{
    const double x = rec::WertZuProzent(wert);
    // Below unten the text shows unten, above oben it shows obenZeigt, and in between the percent
    // rounded half to even.
    if (x < unten)
        return plat::formatNumber(unten);
    if (x > oben)
        return plat::formatNumber(obenZeigt);
    return QString::number(plat::roundHalfEvenToInt(x));
}

void zeigeZwilling(QLineEdit* box0, QLineEdit* box1, short wert)
{
    box0->setText(QString::number(wert));
    box1->setText(QString::number(wert));
}

void gleiche(const QLineEdit* von, QLineEdit* nach)
{
    nach->setText(von->text());
}

void Reduzierungslisten(QComboBox* erste, QComboBox* zweite)
{
    for (QComboBox* c : {erste, zweite}) {
        plat::clearCombo(c);
        plat::addItems(c, {QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral(" 0%")});
    }
    // Both lists hold the same three entries; the first is preset to 50% and the second to 0%.
    plat::setComboText(erste, QStringLiteral("50%"));
    plat::setComboText(zweite, QStringLiteral(" 0%"));
}

} // namespace lese
