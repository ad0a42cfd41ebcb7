// test_main.cpp - main of every GoogleTest program: same floating-point mode
// as the program itself, and the screen in memory even where a display is
// named (K7_HEADLESS, passed on to the programs the tests start).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/fpu.h"

int main(int argc, char **argv)
{
    Fpu_Flush_Denormals();
    setenv("K7_HEADLESS", "1", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
