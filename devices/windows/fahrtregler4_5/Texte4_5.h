#pragma once
// The 4_5 window's texts are the table the 4_5 and 4_6 windows share.
#include "devices/designs/family45/Texte45.h"
