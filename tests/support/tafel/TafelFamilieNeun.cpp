// rows complete
// Rows of the windows whose devices speak records of nine data bytes with
// the letter repeated in the reply (and the 4_5 / 4_6 design without it).
//
// Every window here runs its chains on the shared runners (devices/common/
// Ketten.*) with their usual ends: an upload that loses the device shows its
// failure text (9), a download whose write goes unacknowledged the
// no-acknowledgement text (19), a remote record without acknowledgement
// text 23, and the live status query ends silently.
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include "devices/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "devices/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/fahrtregler4_5/Fahrtregler4_5.h"
#include "devices/fahrtregler4_6/Fahrtregler4_6.h"
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "devices/fahrtregler_beetle1/FahrtreglerBeetle1.h"
#include "devices/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"
#include "platform/Controls.h"
#include "sim/Sim4_4.h"
#include "sim/Sim4_5.h"
#include "sim/Sim4_6.h"
#include "sim/Sim4_7.h"
#include "sim/SimAnt3.h"
#include "sim/SimBeetle1.h"
#include "sim/SimKandor9_1.h"
#include "sim/SimUzi1.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// Frames of a letter among what the device received.
int anzahl(const QList<DeviceSim::Frame>& frames, char c)
{
    int n = 0;
    for (const DeviceSim::Frame& f : frames)
        n += f.bytes.size() > 1 && f.bytes.at(1) == c;
    return n;
}

// Whole records (STX letter nine data bytes ETX) of each letter in satzfolge.
bool alleSaetze(const QList<DeviceSim::Frame>& frames, const char* satzfolge, QString& fehlend)
{
    for (const char* c = satzfolge; *c; ++c) {
        bool da = false;
        for (const DeviceSim::Frame& f : frames)
            da |= f.bytes.size() == 12 && f.bytes.at(1) == *c;
        if (!da)
            fehlend += QLatin1Char(*c);
    }
    return fehlend.isEmpty();
}

// The usual ends of the shared chains (see above).
void ueblicheAbbrueche(Fensterangaben& a)
{
    a.uploadAbbruch = {9};
    a.downloadAbbruch = {19};
    a.statusAbbruch = {};
    a.remoteAbbruch = {23};
}

// The 41-point file curve read in and chosen to be sent (Combo2, Command5,
// Check5 on every window here).
template <class W>
void volleKurve(W* w, TempFolder& ordner)
{
    schreibeVolleKurve(ordner);
    plat::setComboText(w->Combo2, QStringLiteral("Bench41.txt"));
    w->Command5->click();
    w->Check5->setChecked(true);
}

// The window's own mixer with its wheel tables: the mixer mode chosen and the
// device's default mixer ("Default", Check8) switched off again, so its
// handler marks the own mixer active.
template <class W>
void eigenerMischer(W* w, int mischmodus)
{
    plat::setOption(w->Option1(mischmodus), true);
    w->Check8->setChecked(true);
    w->Check8->setChecked(false);
}

// The remote page in remote operation: the record carries the channels.
template <class W>
void remotebetrieb(Geraetefenster* g)
{
    plat::setOption(static_cast<W*>(g)->Option6(1), true);
}

// The full download: the records of satzfolge, 41 curve points and, with
// tabellen, both wheel tables over them (entries 0..41).
std::function<bool(const QList<DeviceSim::Frame>&, QString&)> vollstaendig(const char* satzfolge, bool tabellen)
{
    return [satzfolge, tabellen](const QList<DeviceSim::Frame>& f, QString& warum) {
        QString fehlend;
        const bool saetze = alleSaetze(f, satzfolge, fehlend);
        warum = QStringLiteral("%1 points, %2 + %3 table entries, records missing: '%4'")
                    .arg(anzahl(f, 'K'))
                    .arg(anzahl(f, 'I'))
                    .arg(anzahl(f, 'A'))
                    .arg(fehlend);
        const bool punkte = anzahl(f, 'K') == 41;
        const bool mischer = tabellen ? anzahl(f, 'I') == 42 && anzahl(f, 'A') == 42
                                      : anzahl(f, 'I') == 0 && anzahl(f, 'A') == 0;
        return saetze && punkte && mischer;
    };
}

// The buttons every window here has under the same names: Connect Command2,
// Disconnect Command6, upload Command3, download Command4, live status
// Command10, "Werte senden" Command9.
template <class W>
QPushButton* standardknopf(W* w, Knopf k)
{
    switch (k) {
    case Knopf::Verbinden: return w->Command2;
    case Knopf::Trennen: return w->Command6;
    case Knopf::Upload: return w->Command3;
    case Knopf::Download: return w->Command4;
    case Knopf::Status: return w->Command10;
    case Knopf::Remote: return w->Command9;
    }
    return nullptr;
}

// A row of a window with the curve and the own mixer's wheel tables.
// mischmodus: the drive mode of the own mixer (Option1 index).
template <class W, class S>
std::unique_ptr<Fensterbedienung> mitMischer(const char* satzfolge, int mischmodus)
{
    Fensterangaben a;
    ueblicheAbbrueche(a);
    a.vollerDownload = [mischmodus](Geraetefenster* g, TempFolder& ordner) {
        auto* w = static_cast<W*>(g);
        volleKurve(w, ordner);
        eigenerMischer(w, mischmodus);
    };
    a.downloadVollstaendig = vollstaendig(satzfolge, true);
    a.remoteVorbereiten = remotebetrieb<W>;
    return std::make_unique<Bedienung<W, S>>(a, standardknopf<W>);
}

std::unique_ptr<Fensterbedienung> fahrtregler4_7()
{
    return mitMischer<Fahrtregler4_7, Sim4_7>("PWTZSGF", 1);
}

std::unique_ptr<Fensterbedienung> fahrtreglerAnt3()
{
    return mitMischer<FahrtreglerAnt3, SimAnt3>("PWTZSGF", 1);
}

std::unique_ptr<Fensterbedienung> fahrtreglerKandor9()
{
    return mitMischer<Fahrtregler_Kandor9_1, SimKandor9_1>("PWTZSGF", 1);
}

std::unique_ptr<Fensterbedienung> fahrtregler4_4()
{
    return mitMischer<Fahrtregler4_4, Sim4_4>("PWTSG", 1);
}

std::unique_ptr<Fensterbedienung> fahrtregler4_5()
{
    return mitMischer<Fahrtregler4_5, Sim4_5>("PSG", 5);
}

std::unique_ptr<Fensterbedienung> fahrtregler4_6()
{
    return mitMischer<Fahrtregler4_6, Sim4_6>("PSG", 5);
}

// The Beetle 1 names the wheel-table entry that went unacknowledged in a
// fixed text before text 19; a download that loses the device at a record
// or a curve point shows 19 alone.
std::unique_ptr<Fensterbedienung> fahrtreglerBeetle1()
{
    return mitMischer<FahrtreglerBeetle1, SimBeetle1>("POSG", 1);
}

// The two-output power switch: records and the file curve, no mixer.
std::unique_ptr<Fensterbedienung> dadaruzarovUzi1()
{
    Fensterangaben a;
    ueblicheAbbrueche(a);
    a.vollerDownload = [](Geraetefenster* g, TempFolder& ordner) {
        volleKurve(static_cast<Dadaruzarov_Uzi1*>(g), ordner);
    };
    a.downloadVollstaendig = vollstaendig("PWTZS", false);
    a.remoteVorbereiten = remotebetrieb<Dadaruzarov_Uzi1>;
    return std::make_unique<Bedienung<Dadaruzarov_Uzi1, SimUzi1>>(a, standardknopf<Dadaruzarov_Uzi1>);
}

} // namespace

void tafelFamilieNeun(std::vector<Fenstereintrag>& t)
{
    t.push_back({"fahrtregler4_7", fahrtregler4_7});
    t.push_back({"fahrtregler_ant3", fahrtreglerAnt3});
    t.push_back({"fahrtregler_kandor9", fahrtreglerKandor9});
    t.push_back({"fahrtregler4_4", fahrtregler4_4});
    t.push_back({"dadaruzarov_uzi1", dadaruzarovUzi1});
    t.push_back({"fahrtregler4_5", fahrtregler4_5});
    t.push_back({"fahrtregler4_6", fahrtregler4_6});
    t.push_back({"fahrtregler_beetle1", fahrtreglerBeetle1});
}
