// main_window_test.cpp - k7-velta itself in the real window under Xvfb,
// started as the desktop starts it on the example position: the register
// strip, the icon bar and page 1; a click on a tab; the close button's
// question; "Ende" with "speichern und beenden".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tests/window/window_driver.h"

using namespace window_test;

namespace {
const uint32_t TITLE_BAR = 0x003399;    // title bar of sheets and boxes
const uint32_t TAB_FACE = 0xCCCCCC;     // a tab that is not selected (button face)
const uint32_t MARKER_GREEN = 0x009900; // marker of a switched-on check (the palette's green)

class MainWindow : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    Xvfb server;
    std::string pos;
    int shots = 0;

    void SetUp() override
    {
        ASSERT_NE(server.Name(), "") << "Xvfb did not start (package xvfb)";
        pos = dir.Path() + "/rechteck";
        std::filesystem::copy(K7_TEST_SOURCE_DIR "/../../examples/rechteck", pos,
                              std::filesystem::copy_options::recursive);
    }

    pid_t Start()
    {
        std::vector<std::string> env = Display_Env(server.Name());
        const std::vector<std::string> desktop = {
            "ZIRU=" + pos + "/ZIRU", std::string("DATA=") + K7_TEST_SOURCE_DIR "/../../data",
            "DRAM=" + pos + "/DRAM", "TEMP=" + pos + "/TEMP", "CUROB_PRIVAT_DATAPATH=" + pos + "/PRIVAT",
            "K7_LOG=" + pos + "/k7.log"};
        env.insert(env.end(), desktop.begin(), desktop.end());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, pos.c_str());
        pid_t pid = Spawn({K7_BINARY_DIR "/frame/k7-velta", "R001", "0", "1", "1"}, env, &actions);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    Picture Screenshot()
    {
        std::string path = dir.Path() + "/shot-" + std::to_string(++shots) + ".png";
        EXPECT_EQ(Run_Tool(server.Name(), {"import", "-window", "root", "png:" + path}), 0);
        return Read_Png(path);
    }

    // Polls the screen (at most 60 s) until `ready` holds.
    bool Shows(const std::function<bool(const Picture &)> &ready)
    {
        auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            Picture p = Screenshot();
            if (p.width == 1280 && ready(p))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    int Tool(const std::vector<std::string> &args) { return Xdotool(server.Name(), args); }
};

} // namespace

TEST_F(MainWindow, StripPagesCloseQuestionAndSaving)
{
    pid_t pid = Start();
    ASSERT_GT(pid, 0);
    // Page 1: its tab raised (not in the tab face), the second one in it,
    // the green marker of the example's bending check on tab 2.
    auto page_1 = [](const Picture &p) {
        return p.At(10, 48) != TAB_FACE && p.At(140, 48) == TAB_FACE && p.At(137, 13) == MARKER_GREEN;
    };
    if (!Shows(page_1)) {
        kill(pid, SIGTERM);
        Wait_Child(pid, Clock::now() + std::chrono::seconds(10));
        FAIL() << "the main sheet did not show page 1";
    }

    EXPECT_EQ(Tool({"mousemove", "110", "30", "click", "1"}), 0);
    EXPECT_TRUE(Shows([](const Picture &p) { return p.At(10, 48) == TAB_FACE && p.At(140, 48) != TAB_FACE; }))
        << "the click on tab 2 did not change the page";

    // The close button asks "Aktuelle Bearbeitung abbrechen?"; "Nein" goes on.
    ASSERT_TRUE(Send_Close_Request(server.Name()));
    EXPECT_TRUE(Shows([](const Picture &p) { return p.At(640, 465) == TITLE_BAR; })) << "no question";
    EXPECT_EQ(Tool({"mousemove", "688", "541", "click", "1"}), 0);
    EXPECT_TRUE(Shows([](const Picture &p) { return p.At(640, 465) != TITLE_BAR; }));

    // "Ende", then OK on the first choice "speichern und beenden".
    EXPECT_EQ(Tool({"mousemove", "1250", "27", "click", "1"}), 0);
    // Its title bar right of the title "BEARBEITUNG BEENDEN".
    ASSERT_TRUE(Shows([](const Picture &p) { return p.At(750, 442) == TITLE_BAR; })) << "no end dialog";
    EXPECT_EQ(Tool({"mousemove", "725", "566", "click", "1"}), 0);
    EXPECT_EQ(Wait_Child(pid, Clock::now() + std::chrono::seconds(60)), 1);
    EXPECT_TRUE(std::filesystem::exists(pos + "/R001_01.VEV"));
    std::string log = Read_File(pos + "/k7.log");
    EXPECT_NE(log.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos);
    EXPECT_NE(Read_File(pos + "/R001_01.INP").find("ACTIV_NADNAME"), std::string::npos);
}
