// Fuzzes what a user can type and tick in every device window (the first byte
// picks the window): arbitrary texts in every box, arbitrary entries of the
// lists (the port list aside), arbitrary option buttons and ticks, then the
// window's read-back of its controls and its download's records, built as the
// download builds them (each step's preparation first). Checked:
//   - nothing crashes or runs into undefined behaviour;
//   - the read-back is stable: it writes its corrections back into the boxes,
//     so reading again gives the same records, and from the second reading
//     on the same box texts (a window that corrects only the first of two
//     twin boxes shows the other's text until the next reading);
//   - a record is built whole or refused: a built record is STX, its letter,
//     the family's number of data bytes (a curve or table point: index and
//     value) and ETX; a refused one carries nothing and names a data byte of
//     its record whose value really lies outside 0..255 (or is no number);
//   - when the download's check before sending passes, every record and point
//     it writes builds, so nothing is ever half-sent.
#include "Fuzzfenster.h"
#include "Strom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using fuzz::Leser;
using fuzz::pruefe;

namespace {

struct Abbild {
    QList<QByteArray> saetze;
    QStringList texte;
    bool alleGebaut = true;
    bool operator==(const Abbild& o) const { return saetze == o.saetze && texte == o.texte; }
};

// A refused build: nothing built, and the value named cannot travel.
QByteArray verweigert(const rec::Built& b, int datenbytes)
{
    pruefe(b.frame.isEmpty() && b.error.has_value());
    pruefe(!rec::toByte(b.error->value).has_value());
    pruefe(b.error->dataByte >= 1 && b.error->dataByte <= datenbytes);
    return QByteArray("refused ") + b.error->letter + QByteArray::number(b.error->dataByte);
}

bool gerahmt(const QByteArray& f, int laenge)
{
    return f.size() == laenge && f.at(0) == rec::STX && f.at(f.size() - 1) == rec::ETX;
}

// The records of the download, built from the variables as the download
// builds them.
Abbild abbild(const fuzz::Fensterzeile& zeile, Geraetefenster& w)
{
    Abbild a;
    const kette::Download& d = zeile.download();
    const int datenbytes = zeile.familie.datenbytes;
    for (const kette::Downloadschritt& s : d.schritte) {
        if (s.art == kette::Downloadschritt::Art::Satz) {
            if (s.vorher)
                s.vorher();
            const rec::Built b = s.baue();
            if (b.ok()) {
                pruefe(gerahmt(b.frame, zeile.familie.satzlaenge()) && b.frame.at(1) == s.buchstabe);
                a.saetze << b.frame;
            } else {
                pruefe(b.error->letter == s.buchstabe);
                a.saetze << verweigert(b, datenbytes);
                a.alleGebaut = false;
            }
            continue;
        }
        for (const kette::Reihe& r : s.reihen) {
            if (!r.baue || !r.bis)
                continue;
            const int bis = r.bis();
            for (int i = r.von; i <= bis; ++i) {
                const rec::Built b = r.baue(i);
                if (b.ok()) {
                    pruefe(gerahmt(b.frame, 5));
                    a.saetze << b.frame;
                } else {
                    a.saetze << verweigert(b, 2);
                    a.alleGebaut = false;
                }
            }
        }
    }
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        a.texte << e->text();
    return a;
}

// One read-back and the records after it; `fehler` tells whether a box was
// refused.
Abbild lies(const fuzz::Fensterzeile& zeile, Geraetefenster& w, bool& fehler)
{
    const bool gelesen = zeile.leseAnzeige();
    fehler = !gelesen || zeile.lesefehler().has_value();
    const kette::Download& d = zeile.download();
    const std::optional<rec::FieldError> vorSenden = d.pruefe ? d.pruefe() : std::nullopt;
    Abbild a = abbild(zeile, w);
    if (gelesen && !vorSenden)
        pruefe(a.alleGebaut);
    return a;
}

// Names what the second reading changed, for the one who reads the crash.
void zeigeUnterschied(const fuzz::Fensterzeile& zeile, const Abbild& a, const Abbild& b)
{
    std::fprintf(stderr, "%s: a later read-back differs\n", zeile.name);
    for (int i = 0; i < qMax(a.saetze.size(), b.saetze.size()); ++i)
        if (a.saetze.value(i) != b.saetze.value(i))
            std::fprintf(stderr, "  record %d: %s -> %s\n", i, a.saetze.value(i).toHex(' ').constData(),
                         b.saetze.value(i).toHex(' ').constData());
    for (int i = 0; i < qMax(a.texte.size(), b.texte.size()); ++i)
        if (a.texte.value(i) != b.texte.value(i))
            std::fprintf(stderr, "  box %d: \"%s\" -> \"%s\"\n", i, qPrintable(a.texte.value(i)),
                         qPrintable(b.texte.value(i)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::starteAnwendung(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Leser in{data, size};
    const fuzz::Fensterzeile& zeile = fuzz::waehle(in.byte());
    Geraetefenster* w = zeile.lade();

    // Ticks and option buttons first (their handlers may rewrite boxes).
    const auto knoepfe = w->findChildren<QAbstractButton*>();
    const int anzahlKnoepfe = in.byte();
    for (int i = 0; i < anzahlKnoepfe; ++i) {
        const uint8_t b = in.byte();
        QAbstractButton* k = knoepfe.value(b % qMax(1, int(knoepfe.size())));
        if (auto* h = qobject_cast<QCheckBox*>(k))
            h->setChecked(!h->isChecked());
        else if (auto* o = qobject_cast<QRadioButton*>(k))
            o->setChecked(true);
    }
    QComboBox* portliste = zeile.portliste();
    for (QComboBox* c : w->findChildren<QComboBox*>()) {
        if (c == portliste)
            continue;
        if (c->isEditable())
            c->setEditText(in.text());
        else
            c->setCurrentIndex(int(in.byte() % (c->count() + 1)) - 1);
    }
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->isReadOnly() && !(portliste && portliste->lineEdit() == e))
            e->setText(in.text());

    // The records are the same from the first reading on; a box a window
    // corrects only in one of two twin boxes settles one reading later.
    bool fehler1 = false, fehler2 = false, fehler3 = false;
    Abbild erstes = lies(zeile, *w, fehler1);
    const Abbild zweites = lies(zeile, *w, fehler2);
    const Abbild drittes = lies(zeile, *w, fehler3);
    erstes.texte = zweites.texte;
    for (const Abbild* a : {static_cast<const Abbild*>(&erstes), &zweites}) {
        if (!fehler1 && !fehler2 && !fehler3 && !(*a == drittes)) {
            zeigeUnterschied(zeile, *a, drittes);
            std::abort();
        }
    }

    zeile.entlade();
    return 0;
}
