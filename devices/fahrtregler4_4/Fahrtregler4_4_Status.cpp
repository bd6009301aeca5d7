// "Aktualisieren": one query "?R" for the device's live readings. The reply
// carries per receiver input its value and the direction and value of the
// motor output behind it, then the raw battery count:
//
//   STX "R" (E1 R1 M1) (E2 R2 M2) (E3 R3 M3) (E4 R4 M4) Akku ETX
//
// Only an "R" frame that holds byte 15 is shown; anything else framed is
// logged and the wait goes on.
#include "devices/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/common/Ketten.h"
#include "platform/Numbers.h"

namespace {

constexpr int Mindestlaenge = 16;   // STX, "R", 12 channel bytes, battery, ETX
constexpr int EmpfaengerMitte = 94; // receiver input at the stick's centre
constexpr int EmpfaengerHub = 34;   // receiver steps of full travel
constexpr int Rueckwaerts = 2;
constexpr int Akkubyte = 15;

// Byte nr of the reply, counted from 1 at the STX.
int byteNr(const QByteArray& antwort, int nr)
{
    return static_cast<unsigned char>(antwort.at(nr - 1));
}

} // namespace

void Fahrtregler4_4::Command10_Click()
{
    kette::Statusabfrage abfrage;
    abfrage.label = QString::fromUtf8("Eingangskanäle/Motoren");
    abfrage.knopf = Command10;
    abfrage.regel = [] { return Laengenregel{Mindestlaenge, 'R', Annahme::Ablehnen, Annahme::Ablehnen}; };
    abfrage.vorher = [this] {
        for (const auto& [i, l] : Label20.items())
            l->clear();
        for (const auto& [i, l] : Label45.items())
            l->clear();
    };
    abfrage.zeige = [this](const QByteArray& antwort) {
        for (int k = 0; k < 4; ++k) {
            const int e = byteNr(antwort, 3 * k + 3);
            const int r = byteNr(antwort, 3 * k + 4);
            const int m = r == Rueckwaerts ? -byteNr(antwort, 3 * k + 5) : byteNr(antwort, 3 * k + 5);
            const float empfaenger = float(e - EmpfaengerMitte) / float(EmpfaengerHub) * 100.0f;
            Label20(k)->setText(plat::formatNumber(double(empfaenger), 0));
            if (k < 3)
                Label45(k)->setText(plat::formatNumber(m / 2.55, 0));
        }
        Akkurohwert = short(byteNr(antwort, Akkubyte));
        Akkuspannung = ::Akkuspannung(Akkurohwert, VoltProStufe);
        const QString volt = plat::formatNumber(double(Akkuspannung), 1);
        const bool werkszustand = Check2->isChecked();
        Label26->setText(werkszustand ? QStringLiteral("(") + volt : volt);
        Label27->setText(werkszustand ? QStringLiteral("V)") : QStringLiteral("V"));
    };
    kette::fuehreAus(*this, abfrage);
}
