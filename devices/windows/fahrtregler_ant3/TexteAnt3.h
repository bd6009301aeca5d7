#pragma once
// The antweight controller 3 window's texts; the three-channel controller's
// table is made from them (devices/designs/family_ant3/TexteAnt3Basis.h).
#include "devices/designs/family_ant3/TexteAnt3Basis.h"
