#pragma once
// The controls the windows of the 4_4 generation lay out alike: the "/"
// separator label and the live status group (receiver inputs, outputs, the
// battery reading and its button) inside its frame. Header only: both
// windows build it into their own libraries.
#include "devices/common/Steuerelemente.h"

namespace basis44 {

// A "/" between two readings.
inline QLabel* trenner(QWidget* parent, const char* name, int left, int top, int width = 120)
{
    return ctl::label(parent, name, -1, QStringLiteral("/"), left, top, width, 255, Qt::AlignHCenter | Qt::AlignTop);
}

// The window's members the live status group fills.
struct Statusgruppe {
    QLabel*& Label18;                  // receiver caption
    QLabel*& Label19;                  // output caption
    plat::ControlArray<QLabel>& Label20; // receiver inputs 0..3
    plat::ControlArray<QLabel>& Label45; // outputs 0..2
    QLabel*& Label23;                  // separators behind receiver inputs 0, 1, 2
    QLabel*& Label25;
    QLabel*& Label43;
    QLabel*& Label24;                  // separators behind outputs 0, 1
    QLabel*& Label44;
    QLabel*& Label26;                  // battery voltage and unit
    QLabel*& Label27;
    QPushButton*& Command10;           // "Aktualisieren"
};

// The group's controls in their frame, in the one arrangement both windows have.
inline void erzeugeStatusgruppe(QGroupBox* rahmen, const Statusgruppe& g)
{
    using ctl::label;
    constexpr int breite = 435;
    g.Label18 = label(rahmen, "Label18", -1, QString(), 120, 300, 855);
    g.Label19 = label(rahmen, "Label19", -1, QString(), 120, 600, 855);
    QLabel** empfaengerStriche[] = {&g.Label23, &g.Label25, &g.Label43};
    const char* empfaengerNamen[] = {"Label23", "Label25", "Label43"};
    QLabel** ausgangStriche[] = {&g.Label24, &g.Label44};
    const char* ausgangNamen[] = {"Label24", "Label44"};
    for (int i = 0; i < 4; ++i) {
        const int x = 960 + i * (breite + 120);
        g.Label20.add(i, label(rahmen, "Label20", i, QStringLiteral("0"), x, 300, breite, 255,
                               Qt::AlignRight | Qt::AlignTop));
        if (i < 3) {
            g.Label45.add(i, label(rahmen, "Label45", i, QStringLiteral("0"), x, 600, breite, 255,
                                   Qt::AlignRight | Qt::AlignTop));
            *empfaengerStriche[i] = trenner(rahmen, empfaengerNamen[i], x + breite, 300);
        }
        if (i < 2)
            *ausgangStriche[i] = trenner(rahmen, ausgangNamen[i], x + breite, 600);
    }
    g.Label26 = label(rahmen, "Label26", -1, QStringLiteral("0.0"), 120, 960, 615, 255, Qt::AlignRight | Qt::AlignTop);
    g.Label27 = label(rahmen, "Label27", -1, QStringLiteral("V"), 780, 960, 435);
    g.Command10 = ctl::command(rahmen, "Command10", -1, QString(), 1320, 1260, 2175, 375);
}

} // namespace basis44
