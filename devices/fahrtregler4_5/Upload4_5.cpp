// "Daten lesen (Upload)" as a chain table: identity "ZUL-FIRMEX52", the date
// with the firmware level from its cut-over dates, the records P, S and G,
// then the 40 curve points.
//
// The device answers P, S and G without a letter. P and S count only when
// longer than 11 bytes (a shorter frame can be the front of a reply whose data
// byte is 0x03: it is logged and the wait goes on); any framed G ends its step
// but only a whole one is read.
#include "devices/fahrtregler4_5/Fahrtregler4_5.h"

#include "devices/common/Ketten.h"

const kette::Upload& Fahrtregler4_5::Uploadkette()
{
    if (m_upload)
        return *m_upload;
    auto u = std::make_unique<kette::Upload>();
    u->kennung.text = records4_5::Firmwarekennung;
    u->stufenAb.assign(records4_5::Stufengrenzen.begin(), records4_5::Stufengrenzen.end());

    constexpr int ganz = records4_5::KuerzesteAntwort + 1;
    const struct {
        char satz;
        const char* label;
        Annahme kurz; // a framed reply of 11 bytes or fewer
    } zeilen[] = {
        {'P', "Motoren: ", Annahme::Ablehnen},
        {'S', "Spannungsüberwachung: ", Annahme::Ablehnen},
        {'G', "Kreuzmischer: ", Annahme::Behalten},
    };
    for (const auto& z : zeilen) {
        kette::Satzlesen s;
        s.buchstabe = z.satz;
        s.label = QString::fromUtf8(z.label);
        s.loeschen = z.satz == 'P';
        s.regel = Laengenregel{ganz, 0, z.kurz, Annahme::Parsen};
        s.parse = [this, b = z.satz](const QByteArray& antwort) {
            records4_5::Saetze().parse(b, *this, antwort);
            if (b == 'S') {
                UeberfuehreAkkudaten();
                SelektAkkuspannungen();
            }
        };
        u->saetze.push_back(std::move(s));
    }
    // Only a missing point 40 fails the upload; a lost point leaves a gap.
    u->kurve = kette::Kurvelesen{};
    u->kurve->punkte = records4_5::Kennlinienpunkte;
    m_upload = std::move(u);
    return *m_upload;
}

void Fahrtregler4_5::Command3_Click()
{
    kette::fuehreAus(*this, Uploadkette());
}
