// "Aktualisieren": one query "?R" for the device's live state. The reply
// carries per receiver input its value and the direction and magnitude of the
// motor output behind it, then the raw battery count:
//
//   STX "R" (E1 R1 M1) (E2 R2 M2) (E3 R3 M3) (E4 R4 M4) Akku ETX
//
// Anything framed is logged; only an "R" frame that holds every byte read is
// evaluated. A query without such a reply leaves the readings empty and
// says nothing.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"

#include "devices/common/Ketten.h"
#include "platform/Numbers.h"

namespace {

constexpr int Mindestlaenge = 16;  // through the ETX after the battery byte
constexpr int Akkubyte = 15;       // byte numbers count from 1 at the STX
constexpr int EmpfaengerNeutral = 94;
constexpr float EmpfaengerHub = 34; // counts for 100 %
constexpr int Rueckwaerts = 2;

int byteNr(const QByteArray& antwort, int nr)
{
    return static_cast<unsigned char>(antwort.at(nr - 1));
}

} // namespace

void FahrtreglerAnt3::Command10_Click()
{
    kette::Statusabfrage a;
    a.label = QString::fromUtf8("Eingangskanäle/Motoren");
    a.knopf = Command10;
    a.regel = [] { return Laengenregel{Mindestlaenge, 'R', Annahme::Ablehnen, Annahme::Ablehnen}; };
    a.vorher = [this] {
        for (const auto& [i, l] : Label20.items())
            l->clear();
        for (const auto& [i, l] : Label45.items())
            l->clear();
    };
    a.zeige = [this](const QByteArray& antwort) {
        for (int i = 0; i < 4; ++i) {
            const int e = byteNr(antwort, 3 * i + 3);
            const int richtung = byteNr(antwort, 3 * i + 4);
            const int m = byteNr(antwort, 3 * i + 5);
            const float prozent = float(e - EmpfaengerNeutral) / EmpfaengerHub * 100.0f;
            Label20(i)->setText(plat::formatNumber(double(prozent), 0));
            if (QLabel* motor = Label45(i))
                motor->setText(plat::formatNumber((richtung == Rueckwaerts ? -m : m) / 2.55, 0));
        }
        Akkurohwert = short(byteNr(antwort, Akkubyte));
        Akkuspannung = ::Akkuspannung(Akkurohwert, VoltProStufe);
        const QString volt = plat::formatNumber(double(Akkuspannung), 1);
        const bool klammer = Check2->isChecked();
        Label26->setText(klammer ? QStringLiteral("(") + volt : volt);
        Label27->setText(klammer ? QStringLiteral("V)") : QStringLiteral("V"));
    };
    kette::fuehreAus(*this, a);
}
