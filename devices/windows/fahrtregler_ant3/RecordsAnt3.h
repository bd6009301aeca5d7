#pragma once
// The antweight controller 3's variables and records live with the window
// design the three-channel controller shares.
#include "devices/designs/family_ant3/RecordsAnt3Basis.h"
