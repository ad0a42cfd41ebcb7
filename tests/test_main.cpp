// test_main.cpp - main of every GoogleTest program: same floating-point mode
// as the program itself, and the screen in memory even where a display is
// named (K7_HEADLESS, passed on to the programs the tests start).
//
// The tests of one program run in one process in random order: before each
// test the output-list writer is put back to its state at program start (no
// text block open, no heading numbers, no plot file), so that a test that
// wrote running text does not leave its open block to the next one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/fpu.h"
#include "tests/support/global_state.h"

namespace {
class Fresh_Report_State : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { Reset_Report_Globals(); }
};
} // namespace

int main(int argc, char **argv)
{
    Fpu_Flush_Denormals();
    setenv("K7_HEADLESS", "1", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_Report_State);
    return RUN_ALL_TESTS();
}
