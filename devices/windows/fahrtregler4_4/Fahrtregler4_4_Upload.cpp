// "Daten lesen (Upload)": identity, firmware date, the records P, W, T, S, G
// and the 40 points of the device's motor curve, described as one table and
// run by the shared upload chain.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/chassis/Ketten.h"

#include "devices/designs/family44/Fahrtregler44Basis.h"

namespace {

// How a framed reply of a record query is taken. A P reply too short to hold
// the record is the device's factory state; W and T must carry their own
// letter; the battery and mixer replies are read whatever their letter.
const std::vector<basis44::Satzregel> Satzregeln = {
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
    m_upload = basis44::Upload(
        records4_4::Firmwarekennung, Satzregeln,
        [this](char b, const QByteArray& antwort) {
            records4_4::parse(b, *this, antwort);
            if (b == 'S') {
                Akku().UeberfuehreAkkudaten();
                Akku().SelektAkkuspannungen();
            }
        },
        [this] { Auslieferzustand = true; });
    return *m_upload;
}

void Fahrtregler4_4::Command3_Click()
{
    kette::fuehreAus(*this, Uploadkette());
}
