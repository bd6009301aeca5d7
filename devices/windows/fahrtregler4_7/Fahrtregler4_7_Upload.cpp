// "Daten lesen (Upload)": the firmware identity, the firmware date, the six
// parameter records and the 40 points of the device's motor curve, as the
// design's upload table (Uploadkette47).
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/System.h"
#include "devices/exchange/DeviceLink.h"
#include "devices/chassis/Ketten.h"
#include "devices/chassis/StatusWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>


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

void Fahrtregler4_7::verbindeUpload()
{
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Combo3's and Combo4's edit fields take the focus, so watch both.
    for (QComboBox* c : {Combo3, Combo4}) {
        const bool typ = c == Combo3;
        plat::onLostFocus(c, [this, typ] {
            if (typ)
                Akku().Combo3_LostFocus();
            else
                Akku().Combo4_LostFocus();
        });
    }
}

const kette::Upload& Fahrtregler4_7::Uploadkette()
{
    if (!m_upload)
        m_upload = Uploadkette47(
            records4_7::Firmwarekennung, {records4_7::StufeZweiAb},
            [this](char b, const QByteArray& antwort) { records4_7::parse(b, *this, antwort); },
            [this] { Auslieferzustand = true; },
            [this] {
                Akku().UeberfuehreAkkudaten();
                Akku().SelektAkkuspannungen();
            });
    return *m_upload;
}

void Fahrtregler4_7::Command3_Click()
{
    kette::fuehreAus(*this, Uploadkette());
}
