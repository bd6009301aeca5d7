#pragma once
// The window of the speed controller 4_5, which also sets up the customer
// edition's models Maxi1.1 and Mega1.1: the family window (Fahrtregler45Basis)
// with the 4_5's help button, firmware levels, start and brake ramps,
// turning on the spot, the LED's brake-state flags and fifth LED mode, the
// channel-3 hint and the monoblock panel's access lock.
#include "devices/designs/family45/Fahrtregler45Basis.h"
#include "devices/windows/fahrtregler4_5/Records4_5.h"

class Fahrtregler4_5 : public Fahrtregler45Basis {
    Q_OBJECT
public:
    explicit Fahrtregler4_5(QWidget* parent = nullptr);
    ~Fahrtregler4_5() override;

    // The monoblock panel: its page button is offered to "ZUL" and to the
    // Mega1.1 model; it may be edited in "ZUL", or on the Mega1.1 with the
    // expert password.
    static bool MonoblockSichtbar();
    static bool MonoblockOffen();

    void Option2_Click(int Index); // LED mode: brake-state flags

    // "?": the window's manual; the call shown alone in the status window.
    void Label51_Click();

    // ---- Controls of the 4_5 alone ----------------------------------------------------
    QGroupBox* Frame14 = nullptr;
    plat::ClickLabel* Label51 = nullptr;
    QCheckBox* Check7 = nullptr; // turn on the spot with the outer wheel only
    QLabel* Label39 = nullptr;
    plat::ControlArray<QLineEdit> Text12; // 0 start ramp, 1 brake ramp
    QLabel* Label40 = nullptr;
    plat::ControlArray<QCheckBox> Check10; // brake state of motor 1, 2 on the LED
    QLabel* Label56 = nullptr;

protected:
    // German title and description by edition and model.
    void nachSprache() override;

    void werksanzeigeZusatz() override;
    void monoblockanzeige() override;
    void stufenanzeige(int m) override;
    void akkuanzeige(int m) override;
    void schalterZusatz() override;
    void fahrmodusZusatz() override;
    bool monoblockLesbar() const override;
    bool leseZusatz(lese::Leser& leser) override;
    short leseLedModus() override;

private:
    // Ramps, turning on the spot and the LED brake state as the firmware
    // level and the drive and LED modes allow.
    void stufensteuerung(int m);
};
