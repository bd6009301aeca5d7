// Rows of the windows whose devices speak records of nine data bytes with
// the letter repeated in the reply (and the 4_5 / 4_6 design without it).
//
// Every window here runs its chains on the shared runners (devices/common/
// Ketten.*) with their usual ends: an upload that loses the device shows its
// failure text (9), a download whose write goes unacknowledged the
// no-acknowledgement text (19), a remote record without acknowledgement
// text 23, and the live status query ends silently.
#include "support/tafel/Tafelhilfen.h"

#include "devices/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "devices/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/fahrtregler4_5/Fahrtregler4_5.h"
#include "devices/fahrtregler4_6/Fahrtregler4_6.h"
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "devices/fahrtregler_beetle1/FahrtreglerBeetle1.h"
#include "devices/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"
#include "sim/Sim4_4.h"
#include "sim/Sim4_5.h"
#include "sim/Sim4_6.h"
#include "sim/Sim4_7.h"
#include "sim/SimAnt3.h"
#include "sim/SimBeetle1.h"
#include "sim/SimKandor9_1.h"
#include "sim/SimUzi1.h"

namespace {

using namespace tafel;

// The usual ends of the shared chains (see above).
Fensterangaben ueblicheAbbrueche()
{
    Fensterangaben a;
    a.uploadAbbruch = {9};
    a.downloadAbbruch = {19};
    a.statusAbbruch = {};
    a.remoteAbbruch = {23};
    return a;
}

// The remote page in remote operation: the record carries the channels.
template <class W>
void remotebetrieb(Geraetefenster* g)
{
    plat::setOption(static_cast<W*>(g)->Option6(1), true);
}

// A row of a window with nine data bytes per record, the file curve and,
// with mischmodus >= 0, the own mixer's wheel tables (Option1 index of its
// drive mode).
template <class W, class S, int mischmodus>
std::unique_ptr<Fensterbedienung> zeile(const char* satzfolge,
                                        Fensterangaben::Kurvenindex k = Fensterangaben::Kurvenindex::Frei)
{
    Fensterangaben a = ueblicheAbbrueche();
    a.remoteVorbereiten = remotebetrieb<W>;
    if (mischmodus >= 0)
        a.kurvenindex = k;
    return kurvenzeile<W, S, true, true, mischmodus>(a, satzfolge, 9);
}

// Its load gives every variable its start value again.
std::unique_ptr<Fensterbedienung> fahrtregler4_7()
{
    auto z = zeile<Fahrtregler4_7, Sim4_7, 1>("PWTZSGF", Fensterangaben::Kurvenindex::EinZeichen);
    z->angabenAendern().ladungSetztAlles = true;
    return z;
}
// The drive values, both swap switches and the flag of Motorfrequenz
// (Check6(1)) of the Ant 3 design.
std::unique_ptr<Fensterbedienung> ant3Entwurf(std::unique_ptr<Fensterbedienung> z)
{
    z->angabenAendern().ladungSetzt =
        antriebsvorgaben() + fernseite() + QStringList{"Check1(0)", "Check4(0)", "Check9", "Check6(1)", "Option4", "Text20"};
    return z;
}
std::unique_ptr<Fensterbedienung> fahrtreglerAnt3() { return ant3Entwurf(zeile<FahrtreglerAnt3, SimAnt3, 1>("PWTZSGF")); }
std::unique_ptr<Fensterbedienung> fahrtreglerKandor9()
{
    return ant3Entwurf(zeile<Fahrtregler_Kandor9_1, SimKandor9_1, 1>("PWTZSGF"));
}
// The swap switches Check1 and Check4, the failsafe Check9; the 4_4 and
// Duo show the flag of Motorfrequenz in Check6.
std::unique_ptr<Fensterbedienung> mitSchaltern(std::unique_ptr<Fensterbedienung> z, QStringList weitere = {})
{
    z->angabenAendern().ladungSetzt = antriebsvorgaben() + fernseite() + QStringList{"Check1", "Check4", "Check9"} + weitere;
    return z;
}
std::unique_ptr<Fensterbedienung> fahrtregler4_4() { return mitSchaltern(zeile<Fahrtregler4_4, Sim4_4, 1>("PWTSG"), {"Check6"}); }
std::unique_ptr<Fensterbedienung> fahrtregler4_5() { return mitSchaltern(zeile<Fahrtregler4_5, Sim4_5, 5>("PSG")); }
std::unique_ptr<Fensterbedienung> fahrtregler4_6() { return mitSchaltern(zeile<Fahrtregler4_6, Sim4_6, 5>("PSG")); }
// The Beetle 1 names the wheel-table entry that went unacknowledged in a
// fixed text before text 19; a download that loses the device at a record
// or a curve point shows 19 alone. Its load's "3S" sets the cell count.
std::unique_ptr<Fensterbedienung> fahrtreglerBeetle1()
{
    return mitSchaltern(zeile<FahrtreglerBeetle1, SimBeetle1, 1>("POSG"), {"Combo4"});
}
// The two-output power switch: records and the file curve, no mixer.
std::unique_ptr<Fensterbedienung> dadaruzarovUzi1()
{
    // Check6 shows the flag of Motorfrequenz, Check9 the failsafe; its
    // Check1 and Check4 belong to the switch channel.
    auto z = zeile<Dadaruzarov_Uzi1, SimUzi1, -1>("PWTZS");
    z->angabenAendern().ladungSetzt = antriebsvorgaben() + fernseite() + QStringList{"Check6", "Check9"};
    return z;
}

} // namespace

void tafelFamilieNeun(std::vector<Fenstereintrag>& t)
{
    const std::vector<Knopf> alle = {Knopf::Upload, Knopf::Download, Knopf::Status, Knopf::Remote};
    t.push_back({"fahrtregler4_7", fahrtregler4_7, alle});
    t.push_back({"fahrtregler_ant3", fahrtreglerAnt3, alle});
    t.push_back({"fahrtregler_kandor9", fahrtreglerKandor9, alle});
    t.push_back({"fahrtregler4_4", fahrtregler4_4, alle});
    t.push_back({"dadaruzarov_uzi1", dadaruzarovUzi1, alle});
    t.push_back({"fahrtregler4_5", fahrtregler4_5, alle});
    t.push_back({"fahrtregler4_6", fahrtregler4_6, alle});
    t.push_back({"fahrtregler_beetle1", fahrtreglerBeetle1, alle});
}
