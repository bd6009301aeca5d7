#pragma once
// The window of the speed controller 4_6: the family window of the 4_5
// (Fahrtregler45Basis) on the 4_6's tables. It has no help button, no
// firmware levels, no ramps, no turning on the spot, no LED brake-state
// flags and four LED modes; its monoblock panel is always offered. The P
// record's d7 (DurchreichByte) goes back to the device as it came.
#include "devices/designs/family45/Fahrtregler45Basis.h"
#include "devices/windows/fahrtregler4_6/Records4_6.h"

class Fahrtregler4_6 : public Fahrtregler45Basis {
    Q_OBJECT
public:
    explicit Fahrtregler4_6(QWidget* parent = nullptr);
    ~Fahrtregler4_6() override;
};
