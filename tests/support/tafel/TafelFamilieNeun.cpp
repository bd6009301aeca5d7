// Rows of the windows whose devices speak records of nine data bytes with
// the letter repeated in the reply (and the 4_5 / 4_6 design without it).
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "sim/Sim4_7.h"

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

std::unique_ptr<Fensterbedienung> fahrtregler4_7()
{
    Fensterangaben a;
    a.uploadAbbruch = {9};
    a.downloadAbbruch = {19};
    a.vollerDownload = [](Geraetefenster* g, TempFolder& ordner) {
        auto* w = static_cast<Fahrtregler4_7*>(g);
        schreibeVolleKurve(ordner);
        plat::setComboText(w->Combo2, QStringLiteral("Bench41.txt"));
        w->Command5->click();
        w->Check5->setChecked(true);      // send the file curve
        w->Option1(1)->setChecked(true);  // the device's own mixer
        w->Check8->setChecked(true);      // its wheel tables
        w->Check8->setChecked(false);
    };
    a.downloadVollstaendig = [](const QList<DeviceSim::Frame>& f, QString& warum) {
        warum = QStringLiteral("%1 points, %2 + %3 table entries").arg(anzahl(f, 'K')).arg(anzahl(f, 'I')).arg(anzahl(f, 'A'));
        return anzahl(f, 'K') == 41 && anzahl(f, 'I') > 0 && anzahl(f, 'A') > 0;
    };
    return std::make_unique<Bedienung<Fahrtregler4_7, Sim4_7>>(a, [](Fahrtregler4_7* w, Knopf k) -> QPushButton* {
        switch (k) {
        case Knopf::Verbinden: return w->Command2;
        case Knopf::Trennen: return w->Command6;
        case Knopf::Upload: return w->Command3;
        case Knopf::Download: return w->Command4;
        case Knopf::Status: return w->Command10;
        case Knopf::Remote: return w->Command9;
        }
        return nullptr;
    });
}

} // namespace

void tafelFamilieNeun(std::vector<Fenstereintrag>& t)
{
    t.push_back({"fahrtregler4_7", fahrtregler4_7});
}
