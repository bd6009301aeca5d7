// "Aktualisieren": one query "?R" for the device's live state. The reply
// carries per receiver input its value and the direction and magnitude of the
// motor output behind it, then the raw battery count and, from firmware
// level 2 on, two values of the weapon channel:
//
//   STX "R" (E1 R1 M1) (E2 R2 M2) (E3 R3 M3) (E4 R4 M4) Akku [K1 K2] ETX
//
// Nothing is polled: each click asks once.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "devices/chassis/Ketten.h"

namespace {

// The frame must hold every byte that is read: byte 15 (the battery), and
// bytes 16 and 17 from firmware level 2 on.
constexpr int MindestlaengeStufe1 = 16;
constexpr int MindestlaengeStufe2 = 18;
} // namespace

void Fahrtregler4_7::verbindeStatus()
{
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
}

kette::Statusabfrage Fahrtregler4_7::Statuskette()
{
    const bool stufe2 = FirmwareStufe >= 2;
    kette::Statusabfrage a;
    a.knopf = Command10;
    // Anything framed is logged; only an "R" frame that holds every byte
    // read is the reply, anything else keeps the wait going.
    a.mindestlaenge = stufe2 ? MindestlaengeStufe2 : MindestlaengeStufe1;
    a.leeren = kette::Labels({&Label20, &Label45, &Label61});
    kette::Statusgruppen(a, kette::Labels(Label20, 0, 3), kette::Labels(Label45, 0, 2));
    a.akku = kette::Statusakku{15, this, Label26, Label27, Check2};
    if (stufe2) {
        a.felder.push_back({kette::Statusfeld::Art::Roh, Label61(0), 16});
        a.felder.push_back({kette::Statusfeld::Art::Roh, Label61(1), 17});
    }
    a.danach = [this, stufe2] { Label63->setVisible(stufe2); };
    return a;
}

void Fahrtregler4_7::Command10_Click()
{
    kette::fuehreAus(*this, Statuskette());
}
