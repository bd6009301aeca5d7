// Rows of the first-generation windows (records of seven data bytes, queries
// without filler, replies without the letter) and of the power switch.
//
// Their uploads end silently when a record query goes unanswered, except
// 4_1, which shows its failure message; every download stops at the first
// write without acknowledgement and says so; the live status of 4_1 and
// Ant 2 ends without a message. None of these windows has a remote button.
#include "support/tafel/Tafelhilfen.h"

#include "devices/fahrtregler3_1/Fahrtregler3_1.h"
#include "devices/fahrtregler4_1/Fahrtregler4_1.h"
#include "devices/fahrtregler4_3/Fahrtregler4_3.h"
#include "devices/fahrtregler_ant1/FahrtreglerAnt1.h"
#include "devices/fahrtregler_ant2/FahrtreglerAnt2.h"
#include "devices/powerswitch_v1/Powerswitch_V1.h"
#include "sim/Sim3_1.h"
#include "sim/Sim4_1.h"
#include "sim/Sim4_3.h"
#include "sim/SimAnt1.h"
#include "sim/SimAnt2.h"
#include "sim/SimPowerswitchV1.h"

namespace {

using namespace tafel;

Fensterangaben abbrueche(QList<int> upload)
{
    Fensterangaben a;
    a.uploadAbbruch = upload;
    a.downloadAbbruch = {19};
    return a;
}

// What the loads set: factory state (Check2), drive mode (Option1 with its
// flag Check6), the swap switches (Check1, Check4), the PWM frequency
// (Option3, Option4 where it is a pair) and the pulse duration (Text4).
QStringList antrieb(QStringList weitere)
{
    return QStringList{"Check2", "Option1", "Check6", "Check1", "Check4", "Option3", "Option4", "Text4"} + weitere;
}

std::unique_ptr<Fensterbedienung> fahrtregler4_1()
{
    Fensterangaben a = abbrueche({9});
    a.kurvenindex = Fensterangaben::Kurvenindex::Frei;
    // Failsafe, the cross mixer, and channel 3's steering that follows the drive mode;
    // the load sets the firmware level 3.
    a.ladungSetzt = antrieb({"Check9", "Check8", "Text6", "Text8", "Text9", "Text10", "Check10"});
    a.ladungSetztStufe = true;
    return kurvenzeile<Fahrtregler4_1, Sim4_1, true, false, 5>(a, "PWG", 7);
}
std::unique_ptr<Fensterbedienung> fahrtregler4_3()
{
    Fensterangaben a = abbrueche({});
    a.ladungSetzt = antrieb({});
    return kurvenzeile<Fahrtregler4_3, Sim4_3, false, false, -1>(a, "PWS", 7);
}
std::unique_ptr<Fensterbedienung> fahrtregler3_1()
{
    Fensterangaben a = abbrueche({});
    // The four limit switches (motors, Out1 to Out3).
    a.ladungSetzt = antrieb({"Check7", "Check8", "Check9", "Check10"});
    return kurvenzeile<Fahrtregler3_1, Sim3_1, false, false, -1>(a, "PWES", 7);
}
std::unique_ptr<Fensterbedienung> fahrtreglerAnt1()
{
    Fensterangaben a = abbrueche({});
    // The current boost and its duration.
    a.ladungSetzt = antrieb({"Check3", "Text1"});
    return kurvenzeile<FahrtreglerAnt1, SimAnt1, false, false, -1>(a, "P", 7);
}
std::unique_ptr<Fensterbedienung> fahrtreglerAnt2()
{
    Fensterangaben a = abbrueche({});
    a.kurvenindex = Fensterangaben::Kurvenindex::EinZeichen;
    // The current boost and its duration, the swapped limit switches.
    a.ladungSetzt = antrieb({"Check3", "Text1", "Check7"});
    return kurvenzeile<FahrtreglerAnt2, SimAnt2, true, false, 5>(a, "PG", 7);
}

// The switch takes its one record P; its port buttons have other numbers.
std::unique_ptr<Fensterbedienung> powerswitchV1()
{
    Fensterangaben a = abbrueche({});
    a.iniSchluessel = QStringLiteral("POWERSWITCHV1");
    // Its load leaves the boxes as designed until an upload fills them.
    a.ladungZeigtNichts = true;
    a.downloadVollstaendig = vollstaendig("P", 9, false, false);
    return std::make_unique<Bedienung<Powerswitch_V1, SimPowerswitchV1>>(
        a, [](Powerswitch_V1* w, Knopf k) -> QPushButton* {
            switch (k) {
            case Knopf::Verbinden: return w->Command1;
            case Knopf::Trennen: return w->Command3;
            case Knopf::Upload: return w->Command4;
            case Knopf::Download: return w->Command5;
            case Knopf::Status:
            case Knopf::Remote: return nullptr;
            }
            return nullptr;
        });
}

} // namespace

void tafelUebrige(std::vector<Fenstereintrag>& t)
{
    const std::vector<Knopf> mitStatus = {Knopf::Upload, Knopf::Download, Knopf::Status};
    t.push_back({"fahrtregler4_1", fahrtregler4_1, mitStatus});
    t.push_back({"fahrtregler4_3", fahrtregler4_3});
    t.push_back({"fahrtregler3_1", fahrtregler3_1});
    t.push_back({"fahrtregler_ant1", fahrtreglerAnt1});
    t.push_back({"fahrtregler_ant2", fahrtreglerAnt2, mitStatus});
    t.push_back({"powerswitch_v1", powerswitchV1});
}
