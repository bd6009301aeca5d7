// rows complete
// Rows of the first-generation windows (records of seven data bytes, queries
// without filler, replies without the letter) and of the power switch.
//
// Their uploads end silently when a record query goes unanswered, except
// 4_1, which shows its failure message; every download stops at the first
// write without acknowledgement and says so; the live status of 4_1 and
// Ant 2 ends without a message. None of these windows has a remote button.
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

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

#include <QCheckBox>
#include <QRadioButton>

namespace {

// Frames of a letter among what the device received.
int zahlDerSaetze(const QList<DeviceSim::Frame>& frames, char c)
{
    int n = 0;
    for (const DeviceSim::Frame& f : frames)
        n += f.bytes.size() > 1 && f.bytes.at(1) == c;
    return n;
}

// The full download checked by its letters: each record letter once, 41
// curve points when mitKurve, and both wheel tables when mitTabellen.
std::function<bool(const QList<DeviceSim::Frame>&, QString&)> pruefeDownload(QByteArray saetze, bool mitKurve,
                                                                             bool mitTabellen)
{
    return [=](const QList<DeviceSim::Frame>& f, QString& warum) {
        bool ok = true;
        for (const char c : saetze) {
            warum += QStringLiteral("%1: %2, ").arg(QLatin1Char(c)).arg(zahlDerSaetze(f, c));
            ok = ok && zahlDerSaetze(f, c) == 1;
        }
        warum += QStringLiteral("%1 points, %2 + %3 table entries")
                     .arg(zahlDerSaetze(f, 'K'))
                     .arg(zahlDerSaetze(f, 'I'))
                     .arg(zahlDerSaetze(f, 'A'));
        if (mitKurve)
            ok = ok && zahlDerSaetze(f, 'K') == 41;
        if (mitTabellen)
            ok = ok && zahlDerSaetze(f, 'I') > 0 && zahlDerSaetze(f, 'A') > 0;
        return ok;
    };
}

// The file curve of 41 points chosen, read and ticked for sending.
template <class W>
void waehleVolleKurve(W* w, TempFolder& ordner)
{
    schreibeVolleKurve(ordner);
    plat::setComboText(w->Combo2, QStringLiteral("Bench41.txt"));
    w->Command5->click();
    w->Check5->setEnabled(true);
    w->Check5->setChecked(true);
}

// The window's own mixer (Option1(5)) with its wheel tables (Check8 unticked,
// passing through a tick so its handler runs).
template <class W>
void eigenerMischer(W* w)
{
    plat::setOption(w->Option1(5), true);
    w->Check8->setChecked(true);
    w->Check8->setChecked(false);
}

std::unique_ptr<Fensterbedienung> fahrtregler4_1()
{
    Fensterangaben a;
    a.uploadAbbruch = {9};
    a.downloadAbbruch = {19};
    a.vollerDownload = [](Geraetefenster* g, TempFolder& ordner) {
        auto* w = static_cast<Fahrtregler4_1*>(g);
        waehleVolleKurve(w, ordner);
        eigenerMischer(w);
    };
    a.downloadVollstaendig = pruefeDownload("PWG", true, true);
    return std::make_unique<Bedienung<Fahrtregler4_1, Sim4_1>>(a, [](Fahrtregler4_1* w, Knopf k) -> QPushButton* {
        switch (k) {
        case Knopf::Verbinden: return w->Command2;
        case Knopf::Trennen: return w->Command6;
        case Knopf::Upload: return w->Command3;
        case Knopf::Download: return w->Command4;
        case Knopf::Status: return w->Command10;
        case Knopf::Remote: return nullptr;
        }
        return nullptr;
    });
}

std::unique_ptr<Fensterbedienung> fahrtregler4_3()
{
    Fensterangaben a;
    a.downloadAbbruch = {19};
    a.vollerDownload = [](Geraetefenster* g, TempFolder& ordner) {
        waehleVolleKurve(static_cast<Fahrtregler4_3*>(g), ordner);
    };
    a.downloadVollstaendig = pruefeDownload("PWS", true, false);
    return std::make_unique<Bedienung<Fahrtregler4_3, Sim4_3>>(a, [](Fahrtregler4_3* w, Knopf k) -> QPushButton* {
        switch (k) {
        case Knopf::Verbinden: return w->Command2;
        case Knopf::Trennen: return w->Command6;
        case Knopf::Upload: return w->Command3;
        case Knopf::Download: return w->Command4;
        case Knopf::Status:
        case Knopf::Remote: return nullptr;
        }
        return nullptr;
    });
}

std::unique_ptr<Fensterbedienung> fahrtregler3_1()
{
    Fensterangaben a;
    a.downloadAbbruch = {19};
    a.vollerDownload = [](Geraetefenster* g, TempFolder& ordner) {
        waehleVolleKurve(static_cast<Fahrtregler3_1*>(g), ordner);
    };
    a.downloadVollstaendig = pruefeDownload("PWES", true, false);
    return std::make_unique<Bedienung<Fahrtregler3_1, Sim3_1>>(a, [](Fahrtregler3_1* w, Knopf k) -> QPushButton* {
        switch (k) {
        case Knopf::Verbinden: return w->Command2;
        case Knopf::Trennen: return w->Command6;
        case Knopf::Upload: return w->Command3;
        case Knopf::Download: return w->Command4;
        case Knopf::Status:
        case Knopf::Remote: return nullptr;
        }
        return nullptr;
    });
}

std::unique_ptr<Fensterbedienung> fahrtreglerAnt1()
{
    Fensterangaben a;
    a.downloadAbbruch = {19};
    a.vollerDownload = [](Geraetefenster* g, TempFolder& ordner) {
        waehleVolleKurve(static_cast<FahrtreglerAnt1*>(g), ordner);
    };
    a.downloadVollstaendig = pruefeDownload("P", true, false);
    return std::make_unique<Bedienung<FahrtreglerAnt1, SimAnt1>>(a, [](FahrtreglerAnt1* w, Knopf k) -> QPushButton* {
        switch (k) {
        case Knopf::Verbinden: return w->Command2;
        case Knopf::Trennen: return w->Command6;
        case Knopf::Upload: return w->Command3;
        case Knopf::Download: return w->Command4;
        case Knopf::Status:
        case Knopf::Remote: return nullptr;
        }
        return nullptr;
    });
}

std::unique_ptr<Fensterbedienung> fahrtreglerAnt2()
{
    Fensterangaben a;
    a.downloadAbbruch = {19};
    a.vollerDownload = [](Geraetefenster* g, TempFolder& ordner) {
        auto* w = static_cast<FahrtreglerAnt2*>(g);
        waehleVolleKurve(w, ordner);
        eigenerMischer(w);
    };
    a.downloadVollstaendig = pruefeDownload("PG", true, true);
    return std::make_unique<Bedienung<FahrtreglerAnt2, SimAnt2>>(a, [](FahrtreglerAnt2* w, Knopf k) -> QPushButton* {
        switch (k) {
        case Knopf::Verbinden: return w->Command2;
        case Knopf::Trennen: return w->Command6;
        case Knopf::Upload: return w->Command3;
        case Knopf::Download: return w->Command4;
        case Knopf::Status: return w->Command10;
        case Knopf::Remote: return nullptr;
        }
        return nullptr;
    });
}

std::unique_ptr<Fensterbedienung> powerswitchV1()
{
    Fensterangaben a;
    a.iniSchluessel = QStringLiteral("POWERSWITCHV1");
    a.downloadAbbruch = {19};
    // The one record P is all the switch takes.
    a.downloadVollstaendig = pruefeDownload("P", false, false);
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
    t.push_back({"fahrtregler4_1", fahrtregler4_1});
    t.push_back({"fahrtregler4_3", fahrtregler4_3});
    t.push_back({"fahrtregler3_1", fahrtregler3_1});
    t.push_back({"fahrtregler_ant1", fahrtreglerAnt1});
    t.push_back({"fahrtregler_ant2", fahrtreglerAnt2});
    t.push_back({"powerswitch_v1", powerswitchV1});
}
