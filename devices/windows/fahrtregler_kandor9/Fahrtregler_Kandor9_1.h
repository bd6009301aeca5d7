#pragma once
// The window of the three-channel controller (versions 1 and 2): the design
// of the antweight controller 3 window (devices/designs/family_ant3/FahrtreglerAnt3Basis.h)
// with a lift channel of 16 modes (a servo mode among them), the downhill
// brake, seven LED options, a fifth remote channel and firmware levels 1 to 3
// by the firmware date.
#include "devices/designs/family_ant3/FahrtreglerAnt3Basis.h"

class Fahrtregler_Kandor9_1 : public FahrtreglerAnt3Basis {
    Q_OBJECT
public:
    explicit Fahrtregler_Kandor9_1(QWidget* parent = nullptr);
    static const Ant3Bauart& bauart();

    // Leaving a box of Text12 (brake delay, ramps, downhill brake): empty
    // gives 0, the text is cut to three characters, and the ramps and the
    // downhill brake take the absolute value within their bounds.
    void text12_LostFocus(int Index);

    // "Sichern" and "Wiederherstellen" (no handler), the fifth channel's
    // separator and the unread two-input box.
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    QLabel* Label63 = nullptr;
    QCheckBox* Check12 = nullptr;

protected:
    void ergaenzeSteuerelemente() override;
    void verbindeZusatz() override;
    void gruppenZusatz(std::vector<QWidget*>& antrieb, std::vector<QWidget*>& waffe) override;
    void zeigeZusatz(Stelle s) override;
    void leseZusatz(lese::Leser& leser, Stelle s) override;
};
