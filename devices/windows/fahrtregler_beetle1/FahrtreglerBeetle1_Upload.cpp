// "Daten lesen (Upload)": the firmware identity and date, the drive record,
// the weapon module's report (and its configuration when a module is fitted),
// the battery record, the 40 points of the device curve and, last, the
// cross-mixer record.
//
// Every record reply is STX, a letter the window does not test, nine data
// bytes and ETX. P, W, O and S are taken only whole (12 bytes); a shorter
// frame keeps the wait going until the second has passed. A G frame of any
// length ends its step, but only a whole one is parsed.
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"

#include "devices/exchange/DeviceLink.h"
#include "devices/chassis/Ketten.h"
#include "platform/SerialControl.h"

#include <QPushButton>

const kette::Upload& FahrtreglerBeetle1::Uploadkette()
{
    if (m_upload)
        return *m_upload;
    auto u = std::make_unique<kette::Upload>();
    u->kennung.text = recordsBeetle1::Firmwarekennung;
    // The date is only shown: this device has no firmware levels.
    constexpr int L = 12;
    const struct {
        char b;
        const char* label;
        Annahme kurz;
    } zeilen[] = {
        {'P', "Motoren: ", Annahme::Ablehnen},
        {'W', "Waffen-Baugruppe: ", Annahme::Ablehnen},
        {'O', "Waffen-Mode: ", Annahme::Ablehnen},
        {'S', "Spannungsüberwachung: ", Annahme::Ablehnen},
        {'G', "Kreuzmischer: ", Annahme::Behalten},
    };
    for (const auto& z : zeilen) {
        kette::Satzlesen s;
        s.buchstabe = z.b;
        s.label = QString::fromUtf8(z.label);
        s.loeschen = z.b == 'P';
        s.regel = Laengenregel{L, 0, z.kurz, Annahme::Parsen};
        s.parse = [this, b = z.b](const QByteArray& p) { recordsBeetle1::parse(b, *this, p); };
        u->saetze.push_back(s);
    }
    // The module's configuration is asked only when a module is fitted, and
    // only shown.
    kette::Satzlesen& o = u->saetze[2];
    o.bedingung = [this] { return Waffenbaugruppe > 0; };
    o.parse = {};
    u->saetze[3].parse = [this](const QByteArray& p) {
        recordsBeetle1::parse('S', *this, p);
        Akku().UeberfuehreAkkudaten();
        Akku().SelektAkkuspannungen();
    };
    u->kurve = kette::Kurvelesen{};
    u->kurve->punkte = recordsBeetle1::Kennlinienpunkte;

    m_nullFueller = std::make_unique<kette::Upload>();
    m_nullFueller->fuellbyte = 0x00;
    m_upload = std::move(u);
    return *m_upload;
}

void FahrtreglerBeetle1::Command3_Click()
{
    const kette::Eigenkette kette(*this);
    if (!kette)
        return; // another exchange of this window is waiting
    const kette::Upload& u = Uploadkette();
    Command3->setEnabled(false);

    // The table's records in the device's order; the curve is asked between
    // the battery record and the cross-mixer record.
    kette::Uploadlauf lauf(*this, u);
    kette::Uploadlauf nullFueller(*this, *m_nullFueller);
    bool ok = lauf.kennung() && lauf.datum();
    for (const kette::Satzlesen& s : u.saetze) {
        if (ok && s.buchstabe == 'G')
            ok = lauf.kurve();
        if (ok)
            ok = s.buchstabe == 'O' ? nullFueller.satz(s) : lauf.satz(s);
    }

    // A port closed while the upload waited leaves the button off.
    Command3->setEnabled(MSComm1->portOpen());
    if (ok)
        lauf.erfolg();
    else
        lauf.fehlschlag();
}
