#pragma once
// The window of the antweight controller 3: the design of
// devices/designs/family_ant3/FahrtreglerAnt3Basis.h with 17 weapon modes, five LED
// options, four remote channels and the identity "ZUL-FIRMEX57" (no firmware
// levels).
#include "devices/designs/family_ant3/FahrtreglerAnt3Basis.h"

class FahrtreglerAnt3 : public FahrtreglerAnt3Basis {
    Q_OBJECT
public:
    explicit FahrtreglerAnt3(QWidget* parent = nullptr);
    static const Ant3Bauart& bauart();

protected:
    void gruppenZusatz(std::vector<QWidget*>& antrieb, std::vector<QWidget*>& waffe) override;
};
