#pragma once
// The three-channel controller window on its simulated device, and the
// antweight controller 3's for tables run over both windows of the design.
#include "devices/fahrtregler_ant3/AmGeraetAnt3Bauart.h"
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "devices/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"
#include "sim/SimAnt3.h"
#include "sim/SimKandor9_1.h"

using AmGeraetKandor9 = AmGeraetAnt3Bauart<Fahrtregler_Kandor9_1, SimKandor9_1>;
