// "Aktualisieren": one query "?R" for the device's live state:
//
//   STX "R" E1 E2 R_links M_links R_rechts M_rechts E3 Akku ETX
//
// E receiver inputs (94 neutral, 34 steps full travel), R the direction of a
// motor output (2 backwards) and M its magnitude, Akku the raw battery count.
// Every framed reply is logged; only one of 11 bytes or more with "R" at
// byte 2 is shown.
#include "devices/fahrtregler4_5/Fahrtregler4_5.h"

#include "devices/common/DeviceLink.h"
#include "devices/common/Ketten.h"
#include "platform/Numbers.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int EmpfaengerNeutral = 94;
constexpr int EmpfaengerHub = 34;
constexpr int Rueckwaerts = 2;
constexpr int Mindestlaenge = 11;

int byteAn(const QByteArray& antwort, int nr) // nr counts from 1 at the STX
{
    return static_cast<unsigned char>(antwort.at(nr - 1));
}

QString empfaengerText(int b)
{
    const float prozent = float(b - EmpfaengerNeutral) / float(EmpfaengerHub) * 100.0f;
    return plat::formatNumber(double(prozent), 0);
}

QString motorText(int richtung, int wert)
{
    return plat::formatNumber(double(richtung == Rueckwaerts ? -wert : wert) / 2.55, 0);
}

} // namespace

void Fahrtregler4_5::Command10_Click()
{
    kette::Statusabfrage a;
    a.label = QString::fromUtf8("Eingangskanäle/Motoren");
    a.knopf = Command10;
    a.regel = [] { return Laengenregel{Mindestlaenge, 'R', Annahme::Ablehnen, Annahme::Ablehnen}; };
    a.vorher = [this] {
        for (int i = 0; i <= 3; ++i)
            Label20(i)->clear();
    };
    a.zeige = [this](const QByteArray& r) {
        Label20(0)->setText(empfaengerText(byteAn(r, 3)));
        Label20(1)->setText(empfaengerText(byteAn(r, 4)));
        Label20(3)->setText(motorText(byteAn(r, 5), byteAn(r, 6)));
        Label20(2)->setText(motorText(byteAn(r, 7), byteAn(r, 8)));
        Label20(4)->setText(empfaengerText(byteAn(r, 9)));
        Akkurohwert = short(byteAn(r, 10));
        Akkuspannung = ::Akkuspannung(Akkurohwert, VoltProStufe);
        Label26->setText(plat::formatNumber(double(Akkuspannung), 1));
    };
    kette::fuehreAus(*this, a);
}
