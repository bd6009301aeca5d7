// "Daten lesen (Upload)": the firmware identity, the firmware date (only
// shown: this firmware has no levels), the six parameter records and the 40
// points of the device's motor curve, as one table run by the shared upload
// chain.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"

#include "devices/common/Ketten.h"

namespace {

// How a framed reply of each record is taken: by its length (12 bytes make a
// whole record) and by the letter at byte 2.
struct Satzregel {
    char buchstabe;
    const char* label;
    Annahme kurz;  // 11 bytes or fewer
    Annahme fremd; // a whole record with another letter
};

constexpr int Satzlaenge = 12;

const Satzregel Satzregeln[] = {
    // A short motor record reports the factory state and keeps the step
    // waiting; a whole one with another letter is kept unparsed.
    {'P', "Motoren: ", Annahme::Ablehnen, Annahme::Behalten},
    {'W', "Waffenkanal: ", Annahme::Behalten, Annahme::Ablehnen},
    {'T', "Waffen-Zeiten: ", Annahme::Behalten, Annahme::Ablehnen},
    {'Z', "Waffen-Zeiten2: ", Annahme::Behalten, Annahme::Ablehnen},
    // Battery and mixer records are parsed whatever their letter.
    {'S', "Spannungsüberwachung: ", Annahme::Behalten, Annahme::Parsen},
    {'G', "Kreuzmischer: ", Annahme::Behalten, Annahme::Parsen},
};

} // namespace

const kette::Upload& FahrtreglerAnt3::Uploadkette()
{
    if (m_upload)
        return *m_upload;
    auto u = std::make_unique<kette::Upload>();
    u->kennung.text = recordsAnt3::Firmwarekennung;
    for (const Satzregel& r : Satzregeln) {
        kette::Satzlesen s;
        s.buchstabe = r.buchstabe;
        s.label = QString::fromUtf8(r.label);
        s.loeschen = r.buchstabe == 'P';
        s.regel = Laengenregel{Satzlaenge, r.buchstabe, r.kurz, r.fremd};
        s.parse = [this, b = r.buchstabe](const QByteArray& antwort) { recordsAnt3::parse(b, *this, antwort); };
        if (r.buchstabe == 'P')
            s.jederRahmen = [this](const QByteArray& antwort) {
                if (antwort.size() < Satzlaenge)
                    Auslieferzustand = true;
            };
        if (r.buchstabe == 'S')
            s.parse = [this](const QByteArray& antwort) {
                recordsAnt3::parse('S', *this, antwort);
                Akku().UeberfuehreAkkudaten();
                Akku().SelektAkkuspannungen();
            };
        u->saetze.push_back(std::move(s));
    }
    u->kurve = kette::Kurvelesen{};
    u->kurve->punkte = recordsAnt3::Kennlinienpunkte;
    m_upload = std::move(u);
    return *m_upload;
}

void FahrtreglerAnt3::Command3_Click()
{
    kette::fuehreAus(*this, Uploadkette());
}
