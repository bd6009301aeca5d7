#include "platform/Ini.h"
#include <gtest/gtest.h>
TEST(Ini, Smoke) { SUCCEED(); }
