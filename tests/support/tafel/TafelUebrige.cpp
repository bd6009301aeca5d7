// Rows of the first-generation windows (records of seven data bytes, queries
// without filler, replies without the letter) and of the power switch.
//
// Their uploads end silently when a record query goes unanswered, except
// 4_1, which shows its failure message; every download stops at the first
// write without acknowledgement and says so; the live status of 4_1 and
// Ant 2 ends without a message. None of these windows has a remote button.
#include "support/tafel/Tafelhilfen.h"

#include "app/core/Grund.h"
#include "support/Ansichten.h"

#include "devices/windows/fahrtregler3_1/Fahrtregler3_1.h"
#include "devices/windows/fahrtregler4_1/Fahrtregler4_1.h"
#include "devices/windows/fahrtregler4_3/Fahrtregler4_3.h"
#include "devices/windows/fahrtregler_ant1/FahrtreglerAnt1.h"
#include "devices/windows/fahrtregler_ant2/FahrtreglerAnt2.h"
#include "devices/windows/powerswitch_v1/Powerswitch_V1.h"
#include "devices/windows/fahrtregler3_1/Sim3_1.h"
#include "devices/windows/fahrtregler4_1/Sim4_1.h"
#include "devices/windows/fahrtregler4_3/Sim4_3.h"
#include "devices/windows/fahrtregler_ant1/SimAnt1.h"
#include "devices/windows/fahrtregler_ant2/SimAnt2.h"
#include "devices/windows/powerswitch_v1/SimPowerswitchV1.h"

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

// ---- Views ------------------------------------------------------------------

// Both pages at firmware levels 2 and 5 after the factory display, and the
// window opened as model 4_2.
void ansichten4_1(Fensterbedienung& f, Betrachter& b)
{
    Grund::ModellVariante = 0;
    auto* w = plat::Forms::show<Fahrtregler4_1>();
    b.ansicht(w, QStringLiteral("fahrtregler4_1_fabrik"));
    for (short stufe : {2, 5}) {
        w->FirmwareStufe = stufe;
        w->Auslieferzustand = false;
        w->Steuerungsart = stufe >= 3 ? 8 : 2;
        w->KreuzmischerAktiv = true;
        w->SetzeAnzeige();
        for (int seite = 0; seite < 2; ++seite) {
            w->Command7_Click(seite);
            b.ansicht(w, QStringLiteral("fahrtregler4_1_stufe%1_seite%2").arg(stufe).arg(seite));
        }
    }
    f.entladen();

    Grund::ModellVariante = 1;
    b.ansicht(plat::Forms::show<Fahrtregler4_1>(), QStringLiteral("fahrtregler4_2"));
    f.entladen();
    Grund::ModellVariante = 0;
}

// The four pages in the factory state and with a configured controller's
// values (every group with a selection and its boxes).
void ansichten4_3(Fensterbedienung&, Betrachter& b)
{
    auto* w = plat::Forms::show<Fahrtregler4_3>();
    for (int seite = 0; seite <= 3; ++seite) {
        w->Command7_Click(seite);
        b.ansicht(w, QStringLiteral("fahrtregler4_3_werkszustand_seite%1").arg(seite));
    }
    w->Steuerungsart = 0x82;
    w->LinksRechtsVertauscht = true;
    w->Waffenmodus = 0x42;
    w->ZeitlimitHBruecke = 12;
    w->Schaltkanalmodus = 0x05;
    w->Out2Zeitlimit = 20;
    w->Out3Zeitlimit = 40;
    w->Parameterkanalfunktion = 0x10;
    w->Check2->setChecked(false);
    for (int seite = 0; seite <= 3; ++seite) {
        w->Command7_Click(seite);
        b.ansicht(w, QStringLiteral("fahrtregler4_3_seite%1").arg(seite));
    }
}

// The factory state at firmware level 3 (mixer group visible), then the
// three pages with values shown, in German and in English (the window keeps
// its German texts).
void ansichten3_1(Fensterbedienung&, Betrachter& b)
{
    auto* w = plat::Forms::show<Fahrtregler3_1>();
    w->FirmwareStufe = 3;
    w->SetzeAnzeige();
    b.ansicht(w, QStringLiteral("fahrtregler3_1_werkszustand_stufe3"));
    w->Check2->setChecked(false);
    b.alleSeiten(w, 3, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler3_1"));
}

// The factory state after loading, then the values shown, in German and in
// English (the window keeps its German texts).
void ansichtenAnt1(Fensterbedienung&, Betrachter& b)
{
    auto* w = plat::Forms::show<FahrtreglerAnt1>();
    b.ansicht(w, QStringLiteral("fahrtregler_ant1_werkszustand"));
    w->Stromerhoehung = true;
    w->StromerhoehungDauer = 12;
    w->Steuerungsart = 0x82;
    w->Check2->setChecked(false);
    b.alleSeiten(w, 1, [](int) {}, QStringLiteral("fahrtregler_ant1"));
}

// Factory state and configured device, each below firmware level 3 and at
// level 3 (mixer mode with the own mixer in the last one).
void ansichtenAnt2(Fensterbedienung&, Betrachter& b)
{
    auto* w = plat::Forms::show<FahrtreglerAnt2>();
    const struct {
        bool werk;
        short stufe;
        const char* name;
    } zustaende[] = {
        {true, 1, "fahrtregler_ant2_werk_stufe1"},
        {true, 3, "fahrtregler_ant2_werk_stufe3"},
        {false, 2, "fahrtregler_ant2_stufe2"},
        {false, 3, "fahrtregler_ant2_stufe3"},
    };
    w->Steuerungsart = 5;
    w->KreuzmischerAktiv = true;
    w->KreuzInnenStand = 127;
    w->KreuzAussenStand = 127;
    w->KreuzAussenMax = 191;
    w->KreuzKurve = 4;
    w->Stromerhoehung = true;
    w->StromerhoehungDauer = 12;
    for (const auto& z : zustaende) {
        w->FirmwareStufe = z.stufe;
        w->Auslieferzustand = z.werk;
        w->SetzeAnzeige();
        b.ansicht(w, QString::fromLatin1(z.name));
    }
}

// After loading, and after an upload from the simulated device.
void ansichtenPowerswitchV1(Fensterbedienung& f, Betrachter& b)
{
    auto* w = plat::Forms::show<Powerswitch_V1>();
    b.ansicht(w, QStringLiteral("powerswitch_v1_geladen"));
    f.verbinden();
    f.knopf(Knopf::Upload)->click();
    b.ansicht(w, QStringLiteral("powerswitch_v1_nach_upload"));
    w->MSComm1->setPortOpen(false);
}

} // namespace

void tafelUebrige(std::vector<Fenstereintrag>& t)
{
    const std::vector<Knopf> mitStatus = {Knopf::Upload, Knopf::Download, Knopf::Status};
    const std::vector<Knopf> ohneStatus = {Knopf::Upload, Knopf::Download};
    t.push_back({"fahrtregler4_1", fahrtregler4_1, mitStatus, ansichten4_1});
    t.push_back({"fahrtregler4_3", fahrtregler4_3, ohneStatus, ansichten4_3});
    t.push_back({"fahrtregler3_1", fahrtregler3_1, ohneStatus, ansichten3_1});
    t.push_back({"fahrtregler_ant1", fahrtreglerAnt1, ohneStatus, ansichtenAnt1});
    t.push_back({"fahrtregler_ant2", fahrtreglerAnt2, mitStatus, ansichtenAnt2});
    t.push_back({"powerswitch_v1", powerswitchV1, ohneStatus, ansichtenPowerswitchV1});
}
