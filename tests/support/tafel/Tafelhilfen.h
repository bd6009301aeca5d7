#pragma once
// What the rows of the window table have in common: the usual button names,
// the full download's set-up on the curve page, and its check by the frames
// the device received.
#include "platform/Controls.h"
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QRadioButton>

namespace tafel {

// The remote page's controls: every load puts the channels to neutral, local
// operation and the validity list to " 2".
inline QStringList fernseite()
{
    return {"HScroll1", "Option6", "Option7", "Option8", "Option9", "Option12", "Text2", "Text5", "Text11", "Text19",
            "Combo6"};
}

// The controls of the drive values that the loads of the newer windows set:
// factory state (Check2), drive mode (Option1), PWM frequency (Option3),
// pulse duration (Text4), the cross mixer (Check8 "Default", Text6, Text8,
// Text9, Text10) and receiver channel 4 (Option10).
inline QStringList antriebsvorgaben()
{
    return {"Check2", "Option1", "Option3", "Text4", "Check8", "Text6", "Text8", "Text9", "Text10", "Option10"};
}

// Frames of a letter among what the device received.
inline int anzahl(const QList<DeviceSim::Frame>& frames, char c)
{
    int n = 0;
    for (const DeviceSim::Frame& f : frames)
        n += f.bytes.size() > 1 && f.bytes.at(1) == c;
    return n;
}

// The full download: every record of satzfolge once as a whole frame (STX,
// letter, datenlaenge data bytes, ETX), 41 curve points when kurve, and with
// tabellen both wheel tables over them (entries 0..41), without none.
inline std::function<bool(const QList<DeviceSim::Frame>&, QString&)> vollstaendig(QByteArray satzfolge, int datenlaenge,
                                                                                 bool kurve, bool tabellen)
{
    return [=](const QList<DeviceSim::Frame>& f, QString& warum) {
        QString fehlend;
        for (const char c : satzfolge) {
            int ganz = 0;
            for (const DeviceSim::Frame& r : f)
                ganz += r.bytes.size() == datenlaenge + 3 && r.bytes.at(1) == c;
            if (ganz != 1)
                fehlend += QLatin1Char(c);
        }
        warum = QStringLiteral("%1 points, %2 + %3 table entries, records missing or repeated: '%4'")
                    .arg(anzahl(f, 'K'))
                    .arg(anzahl(f, 'I'))
                    .arg(anzahl(f, 'A'))
                    .arg(fehlend);
        const bool punkte = anzahl(f, 'K') == (kurve ? 41 : 0);
        const int eintraege = tabellen ? 42 : 0;
        return fehlend.isEmpty() && punkte && anzahl(f, 'I') == eintraege && anzahl(f, 'A') == eintraege;
    };
}

// The 41-point file curve read in and chosen to be sent (Combo2, Command5,
// Check5).
template <class W>
void volleKurve(W* w, TempFolder& ordner)
{
    schreibeVolleKurve(ordner);
    plat::setComboText(w->Combo2, QStringLiteral("Bench41.txt"));
    w->Command5->click();
    w->Check5->setEnabled(true);
    w->Check5->setChecked(true);
}

// The window's own mixer with its wheel tables: the mixer's drive mode
// (Option1 index) chosen and the device's default mixer ("Default", Check8)
// switched off again, so its handler marks the own mixer active.
template <class W>
void eigenerMischer(W* w, int mischmodus)
{
    plat::setOption(w->Option1(mischmodus), true);
    w->Check8->setChecked(true);
    w->Check8->setChecked(false);
}

// The buttons under their usual names: Connect Command2, Disconnect
// Command6, upload Command3, download Command4, live status Command10 and
// "Werte senden" Command9 where the window has them.
template <class W, bool status, bool remote>
QPushButton* standardknopf(W* w, Knopf k)
{
    switch (k) {
    case Knopf::Verbinden: return w->Command2;
    case Knopf::Trennen: return w->Command6;
    case Knopf::Upload: return w->Command3;
    case Knopf::Download: return w->Command4;
    case Knopf::Status:
        if constexpr (status)
            return w->Command10;
        return nullptr;
    case Knopf::Remote:
        if constexpr (remote)
            return w->Command9;
        return nullptr;
    }
    return nullptr;
}

// A row with the file curve and, with mischmodus >= 0, the own mixer's wheel
// tables (mischmodus: the Option1 index of its drive mode).
template <class W, class S, bool status, bool remote, int mischmodus>
std::unique_ptr<Fensterbedienung> kurvenzeile(Fensterangaben a, QByteArray satzfolge, int datenlaenge)
{
    a.vollerDownload = [](Geraetefenster* g, TempFolder& ordner) {
        auto* w = static_cast<W*>(g);
        volleKurve(w, ordner);
        if constexpr (mischmodus >= 0)
            eigenerMischer(w, mischmodus);
    };
    a.downloadVollstaendig = vollstaendig(satzfolge, datenlaenge, true, mischmodus >= 0);
    return std::make_unique<Bedienung<W, S>>(a, standardknopf<W, status, remote>);
}

} // namespace tafel
