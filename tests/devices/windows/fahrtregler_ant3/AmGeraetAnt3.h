#pragma once
// An antweight controller 3 window loaded in a fresh working folder with its
// port open on a simulated device (port number 7 leads to it). The window
// starts from the variables of a program start.
#include "AmGeraetAnt3Bauart.h"
#include "devices/windows/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "devices/windows/fahrtregler_ant3/SimAnt3.h"

using AmGeraetAnt3 = AmGeraetAnt3Bauart<FahrtreglerAnt3, SimAnt3>;
