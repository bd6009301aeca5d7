// The live status and the remote record.
//
// "Aktualisieren" asks "?R" once; the reply carries eight receiver groups
// (receiver value, motor direction, motor value) and the raw battery count:
//
//   STX "R" (E1 R1 M1) ... (E8 R8 M8) Akku ETX        (28 bytes)
//
// Every receiver value is shown, the motor outputs of the first three groups
// only. "Werte senden" writes the remote page's record R once.
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"

#include "devices/chassis/Ketten.h"

namespace {

constexpr int Gruppen = 8;
constexpr int Motoren = 3;
constexpr int Statuslaenge = recordsBeetle1::Statuslaenge;

} // namespace

kette::Statusabfrage FahrtreglerBeetle1::Statuskette()
{
    kette::Statusabfrage a;
    a.knopf = Command10;
    // Anything framed is logged; only a whole "R" frame is shown.
    a.mindestlaenge = Statuslaenge;
    a.leeren = kette::Labels(Label20, 0, Motoren - 1);
    const std::vector<QLabel*> motoren = kette::Labels(Label36, 0, Motoren - 1);
    a.leeren.insert(a.leeren.end(), motoren.begin(), motoren.end());
    kette::Statusgruppen(a, kette::Labels(Label20, 0, Gruppen - 1), motoren);
    a.akku = kette::Statusakku{Statuslaenge - 1, this, Label26, Label27, Check2};
    return a;
}

void FahrtreglerBeetle1::Command10_Click()
{
    kette::fuehreAus(*this, Statuskette());
}

rec::Built FahrtreglerBeetle1::RemoteTelegramm() { return Fern().Telegramm(); }

void FahrtreglerBeetle1::Command9_Click()
{
    kette::Remotesenden r;
    r.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, r);
}
