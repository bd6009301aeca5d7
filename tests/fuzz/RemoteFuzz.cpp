// Fuzzes the remote page of every device window that has one (the first byte
// picks the window): in arbitrary order, arbitrary slider positions, direction
// buttons, percent texts (taken as leaving the box takes them), local or
// remote operation and validity texts; then the record the window's "Werte
// senden" sends. Checked after every action:
//   - each channel's value lies in 61..129, is its slider's, and its
//     direction variable is the zone of the value (1 above 96, 2 below 94,
//     else 0);
//   - the record is built, never refused: STX, "R", the window's number of
//     data bytes, ETX; in local operation it is the fixed receiver-mode
//     record; in remote operation d1 is a validity code (15, 45, 75) and
//     d2.. carry the channel values.
#include "Fuzzfenster.h"
#include "Strom.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdint>

using fuzz::Leser;
using fuzz::pruefe;

namespace {

void pruefeKanaele(const Fernsteuerung::Steuerung& s)
{
    for (const Fernsteuerung::Kanal& k : s.kanaele) {
        const short v = *k.wert;
        pruefe(v >= 61 && v <= 129 && v == k.regler->value());
        if (k.richtung)
            pruefe(*k.richtung
                   == (v > Fernsteuerung::ObereNeutralgrenze   ? 1
                       : v < Fernsteuerung::UntereNeutralgrenze ? 2
                                                                : 0));
    }
}

void pruefeSatz(const fuzz::Fensterzeile& zeile, const Fernsteuerung::Steuerung& s)
{
    const rec::Built b = zeile.remoteTelegramm();
    pruefe(b.ok());
    const QByteArray& f = b.frame;
    pruefe(f.size() == s.datenbytes + 3 && f.at(0) == rec::STX && f.at(1) == 'R' && f.endsWith(rec::ETX));
    if (!*s.remoteBetrieb) {
        pruefe(f.mid(2, s.datenbytes) == s.empfaengermodus);
        return;
    }
    const int code = static_cast<unsigned char>(f.at(2));
    pruefe(code == 15 || code == 45 || code == 75);
    for (size_t k = 0; k < s.kanaele.size(); ++k)
        pruefe(static_cast<unsigned char>(f.at(3 + int(k))) == *s.kanaele[k].wert);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::starteAnwendung(argc, argv);
    return 0;
}

namespace {

// The actions of the input on the window's remote page, each checked.
void bediene(const fuzz::Fensterzeile& zeile, Leser& in)
{
    if (!zeile.fern)
        return;
    // The window stays loaded; each input starts from the page's start
    // values (every channel neutral, local operation, " 2").
    zeile.lade();
    Fernsteuerung& fern = *zeile.fern();
    fern.Startwerte();
    fern.AnzeigeRemoteSetzen();
    const Fernsteuerung::Steuerung& s = fern.steuerung();
    const int kanaele = int(s.kanaele.size());
    pruefe(kanaele > 0 && s.remoteBetrieb);
    while (!in.leer()) {
        const uint8_t aktion = in.byte();
        const int k = (aktion >> 3) % kanaele;
        const Fernsteuerung::Kanal& kanal = s.kanaele[size_t(k)];
        switch (aktion % 5) {
        case 0: // the slider, anywhere (it keeps to its range)
            kanal.regler->setValue(int(int8_t(in.byte())) + 95);
            break;
        case 1: // a direction button
            if (QRadioButton* knopf = (*kanal.knoepfe)(in.byte() % 3))
                knopf->click();
            break;
        case 2: // a percent box, then leaving it
            kanal.prozent->setText(in.text());
            fern.prozentVerlassen(k);
            break;
        case 3: // local or remote operation
            if (QRadioButton* b = (*s.betrieb)(in.byte() % 2))
                b->click();
            break;
        case 4: // the validity time, chosen or typed
            if (s.gueltigkeit->isEditable() && (in.byte() & 1))
                s.gueltigkeit->setEditText(in.text());
            else
                s.gueltigkeit->setCurrentIndex(in.byte() % s.gueltigkeit->count());
            break;
        }
        pruefeKanaele(s);
        pruefeSatz(zeile, s);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Leser in{data, size};
    bediene(fuzz::waehle(in.byte()), in);
    return 0;
}
