#pragma once
// A simulated device as a configuration of the shared device model: the
// device class names its family (static Familie familie()), this holds the
// model and reaches its device and the pseudo-terminal's path.
#include "sim/Geraetemodell.h"

template <class Geraet>
class Modellsim {
public:
    Modellsim() : m_modell(Geraet::familie()) {}

    Geraetemodell& modell() { return m_modell; }
    DeviceSim& sim() { return m_modell.sim(); }
    QString slavePath() const { return m_modell.slavePath(); }

private:
    Geraetemodell m_modell;
};
