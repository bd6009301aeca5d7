// The live status and the remote record.
//
// "Aktualisieren" asks "?R" once; the reply carries eight receiver groups
// (receiver value, motor direction, motor value) and the raw battery count:
//
//   STX "R" (E1 R1 M1) ... (E8 R8 M8) Akku ETX        (28 bytes)
//
// Every receiver value is shown, the motor outputs of the first three groups
// only. "Werte senden" writes the remote page's record R once.
#include "devices/fahrtregler_beetle1/FahrtreglerBeetle1.h"
#include "devices/common/Statuswerte.h"

#include "devices/common/Ketten.h"
#include "platform/Numbers.h"

using namespace statuswerte;

namespace {

// Receiver input 94 is the stick's neutral, 34 steps are full travel.
constexpr int Gruppen = 8;
constexpr int Motoren = 3;
constexpr int Statuslaenge = recordsBeetle1::Statuslaenge;

} // namespace

void FahrtreglerBeetle1::Command10_Click()
{
    kette::Statusabfrage a;
    a.label = QString::fromUtf8("Eingangskanäle/Motoren");
    a.knopf = Command10;
    // Anything framed is logged; only a whole "R" frame is shown.
    a.regel = [] { return Laengenregel{Statuslaenge, 'R', Annahme::Ablehnen, Annahme::Ablehnen}; };
    a.vorher = [this] {
        for (int i = 0; i < Motoren; ++i) {
            Label20(i)->clear();
            Label36(i)->clear();
        }
    };
    a.zeige = [this](const QByteArray& p) {
        for (int g = 1; g <= Gruppen; ++g) {
            const float prozent =
                float(byteAn(p, 3 * g) - EmpfaengerNeutral) / float(EmpfaengerHub) * 100.0f;
            Label20(g - 1)->setText(plat::formatNumber(double(prozent), 0));
            if (g <= Motoren) {
                int motor = byteAn(p, 3 * g + 2);
                if (byteAn(p, 3 * g + 1) == Rueckwaerts)
                    motor = -motor;
                Label36(g - 1)->setText(plat::formatNumber(double(motor) / 2.55, 0));
            }
        }
        Akkurohwert = short(byteAn(p, Statuslaenge - 1));
        Akkuspannung = ::Akkuspannung(Akkurohwert, VoltProStufe);
        const QString volt = plat::formatNumber(double(Akkuspannung), 1);
        // In the factory state the reading is bracketed.
        if (Check2->isChecked()) {
            Label26->setText(QStringLiteral("(") + volt);
            Label27->setText(QStringLiteral("V)"));
        } else {
            Label26->setText(volt);
            Label27->setText(QStringLiteral("V"));
        }
    };
    kette::fuehreAus(*this, a);
}

void FahrtreglerBeetle1::Command9_Click()
{
    kette::Remotesenden r;
    r.baue = [this] { return Fern().Telegramm(); };
    kette::fuehreAus(*this, r);
}
