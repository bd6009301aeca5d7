// "Aktualisieren": one query "?R" for the device's live state. The reply
// carries per receiver input its value and the direction and magnitude of the
// motor output behind it, then the raw battery count and, from firmware
// level 2 on, two values of the weapon channel:
//
//   STX "R" (E1 R1 M1) (E2 R2 M2) (E3 R3 M3) (E4 R4 M4) Akku [K1 K2] ETX
//
// Nothing is polled: each click asks once.
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/common/Statuswerte.h"

#include "devices/common/DeviceLink.h"
#include "devices/common/Ketten.h"
#include "devices/common/StatusWindow.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/SerialControl.h"

using namespace statuswerte;

namespace {

// Receiver input 94 is the stick's neutral, 34 steps are full travel.

// The frame must hold every byte that is read: byte 15 (the battery), and
// bytes 16 and 17 from firmware level 2 on.
constexpr int MindestlaengeStufe1 = 16;
constexpr int MindestlaengeStufe2 = 18;

// Whole-number display: the nearest whole number.
QString ganz(double v)
{
    return plat::formatNumber(v, 0);
}
} // namespace

void Fahrtregler4_7::verbindeStatus()
{
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
}

void Fahrtregler4_7::Command10_Click()
{
    const bool stufe2 = FirmwareStufe >= 2;
    kette::Statusabfrage a;
    a.label = QString::fromUtf8("Eingangskanäle/Motoren");
    a.knopf = Command10;
    // Anything framed is logged; only an "R" frame that holds every byte
    // read is the reply, anything else keeps the wait going.
    a.regel = [stufe2] {
        const int mindestlaenge = stufe2 ? MindestlaengeStufe2 : MindestlaengeStufe1;
        return Laengenregel{mindestlaenge, 'R', Annahme::Ablehnen, Annahme::Ablehnen};
    };
    a.vorher = [this] {
        for (const auto& [i, l] : Label20.items())
            l->clear();
        for (const auto& [i, l] : Label45.items())
            l->clear();
        for (const auto& [i, l] : Label61.items())
            l->clear();
    };
    a.zeige = [this, stufe2](const QByteArray& p) {
        for (int i = 0; i < 4; ++i) {
            const int empfaenger = byteAn(p, 3 * i + 3);
            const int richtung = byteAn(p, 3 * i + 4);
            int motor = byteAn(p, 3 * i + 5);
            if (richtung == Rueckwaerts)
                motor = -motor;
            const float prozent = float(empfaenger - EmpfaengerNeutral) / float(EmpfaengerHub) * 100.0f;
            Label20(i)->setText(ganz(double(prozent)));
            if (i < 3)
                Label45(i)->setText(ganz(double(motor) / 2.55));
        }
        Akkurohwert = short(byteAn(p, 15));
        Akkuspannung = ::Akkuspannung(Akkurohwert, VoltProStufe);
        Label26->setText(plat::formatNumber(double(Akkuspannung), 1));
        if (Check2->isChecked()) {
            Label26->setText(QStringLiteral("(") + Label26->text());
            Label27->setText(QStringLiteral("V)"));
        } else {
            Label27->setText(QStringLiteral("V"));
        }
        if (stufe2) {
            Label63->setVisible(true);
            Label61(0)->setText(ganz(byteAn(p, 16)));
            Label61(1)->setText(ganz(byteAn(p, 17)));
        } else {
            Label63->setVisible(false);
        }
    };
    kette::fuehreAus(*this, a);
}
