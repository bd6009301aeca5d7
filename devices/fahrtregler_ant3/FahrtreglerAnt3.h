#pragma once
// The window of the antweight controller 3: the design of
// devices/common/FahrtreglerAnt3Basis.h with 17 weapon modes, five LED
// options, four remote channels and the identity "ZUL-FIRMEX57" (no firmware
// levels).
#include "devices/common/FahrtreglerAnt3Basis.h"

class FahrtreglerAnt3 : public FahrtreglerAnt3Basis {
    Q_OBJECT
public:
    explicit FahrtreglerAnt3(QWidget* parent = nullptr);
    // The variables as at program start (all 0): for a fresh run in tests.
    static void VergissVariablen();
    static const Ant3Bauart& bauart();

protected:
    Gedaechtnis& gedaechtnis() override;
    void gruppenZusatz(std::vector<QWidget*>& antrieb, std::vector<QWidget*>& waffe) override;

private:
    static Gedaechtnis& speicher();
};
