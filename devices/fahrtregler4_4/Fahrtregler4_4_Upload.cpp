// "Daten lesen (Upload)": identity, firmware date, the records P, W, T, S, G
// and the 40 points of the device's motor curve, described as one table and
// run by the shared upload chain.
#include "devices/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/common/Ketten.h"

namespace {

// How a framed reply of a record query is taken. A P reply too short to hold
// the record is the device's factory state; W and T must carry their own
// letter; the battery and mixer replies are read whatever their letter.
struct Satzregel {
    char buchstabe;
    const char* label;
    bool buchstabeGeprueft;
    Annahme kurz;
    Annahme fremd;
};

constexpr int Satzlaenge = 12;

const Satzregel Satzregeln[] = {
    {'P', "Motoren: ", true, Annahme::Ablehnen, Annahme::Behalten},
    {'W', "Waffenkanal: ", true, Annahme::Behalten, Annahme::Ablehnen},
    {'T', "Waffen-Zeiten: ", true, Annahme::Behalten, Annahme::Ablehnen},
    {'S', "Spannungsüberwachung: ", false, Annahme::Behalten, Annahme::Parsen},
    {'G', "Kreuzmischer: ", false, Annahme::Behalten, Annahme::Parsen},
};

} // namespace

const kette::Upload& Fahrtregler4_4::Uploadkette()
{
    if (m_upload)
        return *m_upload;
    auto u = std::make_unique<kette::Upload>();
    u->kennung.text = records4_4::Firmwarekennung;
    // The identity counts when its reply is complete, whenever its last pass
    // began: the device has no clock-dependent identity rule.
    u->kennung.urteil = kette::Kennungsurteil::NachAntwort;
    for (const Satzregel& r : Satzregeln) {
        kette::Satzlesen s;
        s.buchstabe = r.buchstabe;
        s.label = QString::fromUtf8(r.label);
        s.loeschen = r.buchstabe == 'P';
        s.regel = Laengenregel{Satzlaenge, r.buchstabeGeprueft ? r.buchstabe : char(0), r.kurz, r.fremd};
        s.parse = [this, b = r.buchstabe](const QByteArray& antwort) { records4_4::parse(b, *this, antwort); };
        u->saetze.push_back(s);
    }
    u->saetze[0].jederRahmen = [this](const QByteArray& antwort) {
        if (antwort.size() < Satzlaenge)
            Auslieferzustand = true;
    };
    u->saetze[3].parse = [this](const QByteArray& antwort) {
        records4_4::parse('S', *this, antwort);
        Akku().UeberfuehreAkkudaten();
        Akku().SelektAkkuspannungen();
    };
    kette::Kurvelesen kurve;
    kurve.punkte = records4_4::Kennlinienpunkte;
    u->kurve = kurve;
    m_upload = std::move(u);
    return *m_upload;
}

void Fahrtregler4_4::Command3_Click()
{
    kette::fuehreAus(*this, Uploadkette());
}
