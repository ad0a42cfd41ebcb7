// display_fallback_test.cpp - a display named in the environment that does
// not exist: refresh mode never connects to it, and the interactive road
// keeps the screen in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/frame/k7_process.h"
#include "tests/support/scratch_dir.h"

namespace {
const std::string EXAMPLES = K7_TEST_SOURCE_DIR "/../../examples/";
const std::string SHIPPED_DATA = K7_TEST_SOURCE_DIR "/../../data";
} // namespace

TEST(DisplayFallback, MissingDisplayChangesNeitherRoad)
{
    Scratch_Dir dir;
    std::string pos = dir.Path() + "/rechteck";
    std::filesystem::copy(EXAMPLES + "rechteck", pos, std::filesystem::copy_options::recursive);
    // No K7_HEADLESS: only the missing display keeps the window away.
    std::vector<std::string> env = {"ZIRU=" + pos + "/ZIRU", "DATA=" + SHIPPED_DATA,
                                    "DRAM=" + pos + "/DRAM", "TEMP=" + pos + "/TEMP",
                                    "CUROB_PRIVAT_DATAPATH=" + pos + "/PRIVAT",
                                    "DISPLAY=:59999"};

    Run_Result refresh = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, env);
    EXPECT_EQ(refresh.exit_code, 1);
    EXPECT_NE(Read_File(pos + "/R001_01.VEV").find("Rechteckquerschnitt"), std::string::npos);
    EXPECT_EQ(refresh.err.find("display"), std::string::npos) << refresh.err; // never asked

    // Interactive: the window cannot open; the program says so and goes on
    // with the screen in memory (which, with nobody scripting it, ends).
    Run_Result shown = Run_K7(pos, {"R001", "0", "1", "1"}, env);
    EXPECT_EQ(shown.exit_code, 0);
    EXPECT_NE(shown.err.find("no window on display :59999"), std::string::npos) << shown.err;
}
