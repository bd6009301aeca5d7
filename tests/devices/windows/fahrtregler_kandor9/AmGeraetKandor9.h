#pragma once
// The three-channel controller window on its simulated device, and the
// antweight controller 3's for tables run over both windows of the design.
#include "devices/windows/fahrtregler_ant3/AmGeraetAnt3Bauart.h"
#include "devices/windows/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "devices/windows/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"
#include "devices/windows/fahrtregler_ant3/SimAnt3.h"
#include "devices/windows/fahrtregler_kandor9/SimKandor9_1.h"

using AmGeraetKandor9 = AmGeraetAnt3Bauart<Fahrtregler_Kandor9_1, SimKandor9_1>;
