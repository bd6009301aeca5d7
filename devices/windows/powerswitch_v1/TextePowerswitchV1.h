#pragma once
// Title, captions and message texts of the power switch V1 window. The
// window is German only: choosing another language changes none of its texts.
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& TextePowerswitchV1();

namespace textePowerswitchV1 {
constexpr int FehlerKanal1 = 24;
constexpr int FehlerKanal2 = 25;
} // namespace textePowerswitchV1
