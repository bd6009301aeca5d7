// "Daten lesen (Upload)": the firmware identity, the firmware date, the six
// parameter records and the 40 points of the device's motor curve.
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/System.h"
#include "devices/common/DeviceLink.h"
#include "devices/common/Ketten.h"
#include "devices/common/StatusWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>


// Builds the battery monitor on first use and returns that same object on every later call. It
// ties Combo3, Combo4, the two Text1 fields, Label29, Label22 and Option2(1) to Option2(4) to this
// object's Akkudaten, using the 4_7 battery table and a callback that returns message 1.
Spannungsueberwachung& Fahrtregler4_7::Akku()
{
    if (!m_akku) {
        Akkuanzeige a = Akkusteuerung(Combo3, Combo4, Text1(0), Text1(1), Label29, Label22,
                                      {Option2(1), Option2(2), Option2(3), Option2(4)}, [this] { return Meldung(1); });
        m_akku = std::make_unique<Spannungsueberwachung>(records4_7::Akkutabelle4_7(),
                                                         static_cast<Akkudaten&>(*this), a);
    }
    return *m_akku;
}

// Both lost-focus handlers reach the monitor through Akku(), so whichever fires first creates it.
void Fahrtregler4_7::verbindeUpload()
{
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Combo3's and Combo4's edit fields take the focus, so watch both.
    for (QComboBox* c : {Combo3, Combo4}) {
        // The flag is captured by value, so each of the two lambdas keeps knowing which combo it
        // watches.
        const bool typ = c == Combo3;
        plat::onLostFocus(c, [this, typ] {
            if (typ)
                Akku().Combo3_LostFocus();
            else
                Akku().Combo4_LostFocus();
        });
    }
}

// Builds the upload chain once and keeps it in m_upload, so every later click reuses it. The chain
// has the identity check, the level date, six record reads in table order (P, W, T, Z, S, G) and
// then the curve.
const kette::Upload& Fahrtregler4_7::Uploadkette()
{
    if (!m_upload) {
        auto u = std::make_unique<kette::Upload>();
        u->kennung.text = records4_7::Firmwarekennung;
        u->stufenAb = {records4_7::StufeZweiAb};
        // Which replies are taken, kept unparsed or waited past goes by length
        // and letter, record by record.
        constexpr int L = 12;
        // Per the comment above: K keeps a frame unparsed, A waits past it, P parses it. Each row
        // pairs the choice for a short frame with the choice for a frame carrying another letter.
        // For example, a short P frame is waited past, while a P-length frame with another letter
        // is kept.
        const auto K = Annahme::Behalten, A = Annahme::Ablehnen, P = Annahme::Parsen;
        const struct {
            char b;
            const char* label;
            Annahme kurz, fremd;
        } zeilen[] = {
            {'P', "Motoren: ", A, K},         {'W', "Waffenkanal: ", K, A},
            {'T', "Waffen-Zeiten: ", K, A},   {'Z', "Waffen-Zeiten2: ", K, A},
            {'S', "Spannungsüberwachung: ", K, P}, {'G', "Kreuzmischer: ", K, P},
        };
        for (const auto& z : zeilen) {
            kette::Satzlesen s;
            s.buchstabe = z.b;
            s.label = QString::fromUtf8(z.label);
            // Only the motor record, the first one read, has loeschen set.
            s.loeschen = z.b == 'P';
            s.regel = Laengenregel{L, z.b, z.kurz, z.fremd};
            s.parse = [this, b = z.b](const QByteArray& p) { records4_7::parse(b, *this, p); };
            u->saetze.push_back(s);
        }
        // A short motor record means factory state.
        u->saetze[0].jederRahmen = [this](const QByteArray& p) {
            if (p.size() < L)
                Auslieferzustand = true;
        };
        // Index 4 is the S row. The battery values must be parsed before the monitor takes them
        // over and selects its voltages.
        u->saetze[4].parse = [this](const QByteArray& p) {
            records4_7::parse('S', *this, p);
            Akku().UeberfuehreAkkudaten();
            Akku().SelektAkkuspannungen();
        };
        // Reads the curve after the records, one value per point, 40 in all.
        u->kurve = kette::Kurvelesen{};
        u->kurve->punkte = records4_7::Kennlinienpunkte;
        m_upload = std::move(u);
    }
    return *m_upload;
}

void Fahrtregler4_7::Command3_Click()
{
    kette::fuehreAus(*this, Uploadkette());
}
