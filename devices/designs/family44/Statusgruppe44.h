#pragma once
// The controls the windows of the 4_4 generation lay out alike: the "/"
// separator label and the live status group (receiver inputs, outputs, the
// battery reading and its button) inside its frame, with its query; and all
// the parts of the design a window inherits, in one. Header only: both
// windows build it into their own libraries.
#include "devices/designs/family44/Fahrtregler44Basis.h"
#include "devices/chassis/Ketten.h"
#include "devices/chassis/Steuerelemente.h"

#include <memory>

class Fernsteuerung;

namespace basis44 {

// A "/" between two readings.
inline QLabel* trenner(QWidget* parent, const char* name, int left, int top, int width = 120)
{
    return ctl::label(parent, name, -1, QStringLiteral("/"), left, top, width, 255, Qt::AlignHCenter | Qt::AlignTop);
}

// The live status group: the window inherits its controls as its own
// public members and lays them out inside its frame (Frame7).
struct Statusrahmen {
    QPushButton* Command10 = nullptr;    // "Aktualisieren"
    QLabel* Label18 = nullptr;           // receiver caption
    plat::ControlArray<QLabel> Label20;  // receiver inputs 0..3
    QLabel* Label19 = nullptr;           // output caption
    plat::ControlArray<QLabel> Label45;  // outputs 0..2
    QLabel* Label26 = nullptr;           // battery voltage and unit
    QLabel* Label27 = nullptr;
    QLabel* Label23 = nullptr;           // separators behind receiver inputs 0, 1, 2
    QLabel* Label25 = nullptr;
    QLabel* Label43 = nullptr;
    QLabel* Label24 = nullptr;           // separators behind outputs 0, 1
    QLabel* Label44 = nullptr;

protected:
    // The group's controls in their frame, in the one arrangement both windows have.
    void erzeugeStatusgruppe(QGroupBox* rahmen)
    {
        using ctl::label;
        constexpr int breite = 435;
        Label18 = label(rahmen, "Label18", -1, QString(), 120, 300, 855);
        Label19 = label(rahmen, "Label19", -1, QString(), 120, 600, 855);
        QLabel** empfaengerStriche[] = {&Label23, &Label25, &Label43};
        const char* empfaengerNamen[] = {"Label23", "Label25", "Label43"};
        QLabel** ausgangStriche[] = {&Label24, &Label44};
        const char* ausgangNamen[] = {"Label24", "Label44"};
        for (int i = 0; i < 4; ++i) {
            const int x = 960 + i * (breite + 120);
            Label20.add(i, label(rahmen, "Label20", i, QStringLiteral("0"), x, 300, breite, 255,
                                 Qt::AlignRight | Qt::AlignTop));
            if (i < 3) {
                Label45.add(i, label(rahmen, "Label45", i, QStringLiteral("0"), x, 600, breite, 255,
                                     Qt::AlignRight | Qt::AlignTop));
                *empfaengerStriche[i] = trenner(rahmen, empfaengerNamen[i], x + breite, 300);
            }
            if (i < 2)
                *ausgangStriche[i] = trenner(rahmen, ausgangNamen[i], x + breite, 600);
        }
        Label26 = label(rahmen, "Label26", -1, QStringLiteral("0.0"), 120, 960, 615, 255,
                        Qt::AlignRight | Qt::AlignTop);
        Label27 = label(rahmen, "Label27", -1, QStringLiteral("V"), 780, 960, 435);
        Command10 = ctl::command(rahmen, "Command10", -1, QString(), 1320, 1260, 2175, 375);
    }

public:
    // "Aktualisieren": the query "?R" and the reading of its reply into the
    // group: per receiver input its value and the direction and value of the
    // output behind it, then the raw battery count,
    //   STX "R" (E1 R1 M1) .. (E4 R4 M4) Akku ETX;
    // werkszustand (Check2) puts the voltage in brackets, akku keeps the
    // reading.
    kette::Statusabfrage statuskette(QCheckBox* werkszustand, Akkudaten* akku)
    {
        kette::Statusabfrage a;
        a.knopf = Command10;
        a.mindestlaenge = 16; // STX, "R", 12 channel bytes, battery, ETX
        a.leeren = kette::Labels({&Label20, &Label45});
        kette::Statusgruppen(a, kette::Labels(Label20, 0, 3), kette::Labels(Label45, 0, 2));
        a.akku = kette::Statusakku{15, akku, Label26, Label27, werkszustand};
        return a;
    }
};

// The parts of the design a window inherits as its own public members: the
// fixed band and column, the battery page, the remote page, the single
// outputs' time boxes, the curve frame and the live status group; besides
// them the page frames and the captions of the single outputs' page that
// both windows have (laid out by the window), and the pages and chains the
// window makes on first use.
struct Fensterteile : Festband, Akkuseite, Remoteseite, Schaltzeiten, Kurvenrahmen, Statusrahmen {
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;  // page 0, curves
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame7 = nullptr;  // page 0, live status
    QGroupBox* Frame11 = nullptr;
    QGroupBox* Frame12 = nullptr; // page 4, H-bridge modes
    QGroupBox* Frame13 = nullptr; // page 5, single outputs
    QLabel* Label57 = nullptr;    // Frame13: what input 3 drives
    QLabel* Label42 = nullptr;    // Frame13: "/"
    QLabel* Label47 = nullptr;    // Frame13: output 1 on trigger 1
    QLabel* Label48 = nullptr;    // Frame13: output 1 on trigger 2

protected:
    std::unique_ptr<Kurvenseite> m_kurven;
    std::unique_ptr<Fernsteuerung> m_fern;
    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
};

} // namespace basis44
