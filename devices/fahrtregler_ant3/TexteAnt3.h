#pragma once
// The antweight controller 3 window's texts; the three-channel controller's
// table is made from them (devices/common/TexteAnt3Basis.h).
#include "devices/common/TexteAnt3Basis.h"
