// desktop_tools_test.cpp - the tools of the desktop played by stub scripts:
// the wait box while a tool runs, the refusal of a second launch, answers
// left by earlier runs, the component selection's answer file, the plan
// editor and the photo viewer.
#include <string>
#include <thread>
#include <vector>

#include "frame/component_selection.h"
#include "platform/gui/colour.h"
#include "platform/gui/screen.h"
#include "tests/frame/desktop_tools_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_pictures.h"

namespace {
int32_t Rgb(int r, int g, int b)
{
    return int32_t(Platform_Color_RGB(Nearest_RGB_Color(r, g, b)));
}

// The running light's squares: which are lit (blue inside).
int Lit_Squares(int *which)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int lit = 0;
    for (int k = 0; k < 10; ++k)
        if (Platform_Screen_Pixel(cx - 110 + 23 * k + 7, cy + 7) == Rgb(0, 128, 255)) {
            ++lit;
            *which = k;
        }
    return lit;
}

// A full answer of the component selection, with its texts around.
std::string Answer(const std::string &name, const std::string &tail)
{
    return "7 12\n«" + name + "»\n«Text 2»\n«12.03.2024 10:15»\n«/proj/B007»\n«t5»\t«t6»\n" + tail;
}
} // namespace

TEST_F(Desktop_Tools_Test, WaitBoxWithTheRunningLightWhileTheToolRuns)
{
    Stub("Teilpick.exe", "Teilpick", "Teilpick.tmp", true);
    Write_File(temp + "/Teilpick.answer", Answer("Decke", "0\n"));
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    auto box = [&] {
        std::vector<int32_t> p;
        for (int y = cy - 30; y <= cy + 30; ++y)
            for (int x = cx - 130; x <= cx + 130; ++x)
                p.push_back(Platform_Screen_Pixel(x, y));
        return p;
    };
    const std::vector<int32_t> before = box();
    Component_Selection *chosen = nullptr;
    std::thread launch([&] { chosen = Select_Component(3); });
    // Watch the screen while the stub runs: the box, ten squares, one lit.
    int lit = 0, which = -1, seen_lit = 0;
    bool framed = false;
    const double deadline = Platform_Seconds() + 10.0;
    while (Platform_Seconds() < deadline && seen_lit < 2) {
        framed = Platform_Screen_Pixel(cx - 130, cy - 30) == Rgb(0, 0, 0) &&
                 Platform_Screen_Pixel(cx + 130, cy + 30) == Rgb(0, 0, 0);
        lit = Lit_Squares(&which);
        if (framed && lit == 1) {
            ++seen_lit;
            if (seen_lit == 1)
                Keep_Picture("wait_box");
            ORVSleep(150); // the light moves on
        } else {
            ORVSleep(5);
        }
    }
    EXPECT_TRUE(framed);
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(seen_lit, 2);
    // All ten squares are outlined in blue: the top-left pixel of each.
    for (int k = 0; k < 10; ++k)
        EXPECT_NE(Platform_Screen_Pixel(cx - 110 + 23 * k, cy), Rgb(255, 255, 255)) << k;
    Release();
    launch.join();
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen->name, "Decke");
    EXPECT_EQ(box(), before); // the wait box is gone
    EXPECT_EQ(Platform_Mouse_Cursor(), 0);
    EXPECT_EQ(Args("Teilpick"), std::vector<std::string>{"3"});
    EXPECT_FALSE(Exists(temp + "/Teilpick.tmp")); // the answer is deleted after reading
}

TEST_F(Desktop_Tools_Test, ASecondLaunchWhileTheToolRunsIsRefused)
{
    Stub("Teilpick.exe", "Teilpick", "Teilpick.tmp", true);
    DESKTOP_TOOL_WAIT_LIMIT = 0.3; // the first wait gives up, the tool runs on
    EXPECT_EQ(Select_Component(3), nullptr);
    EXPECT_EQ(Log_Count("spawn: "), 1);
    Platform_Log_Clear();
    EXPECT_EQ(Select_Component(3), nullptr);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{
                                   "Das ORV-Werkzeug zur Auswahl von Bauteilen | ist bereits aktiv. "
                                   "Bitte schließen Sie | das Fenster und versuchen es erneut."});
    EXPECT_EQ(Log_Count("spawn: "), 0); // nothing started
    Release();
    const double deadline = Platform_Seconds() + 10.0;
    while (FindORVWindow(TEILPICK_TOOL.title, 20) && Platform_Seconds() < deadline)
        ORVSleep(20);
    EXPECT_EQ(Args("Teilpick").size(), 1u);
}

TEST_F(Desktop_Tools_Test, AnswersOfEarlierRunsNeverPassForNewOnes)
{
    // Old answers lie in TEMP; the stubs write none.
    Write_File(temp + "/Teilpick.tmp", Answer("Alt", "0\n"));
    Write_File(temp + "/SgWahl.res", "V:1\n1 6\n1 2 3 4 5 6 1 1.0 «alt» «alt»\n");
    EXPECT_EQ(Select_Component(3), nullptr);
    Component_Selection component{};
    std::snprintf(component.path, sizeof component.path, "%s", (temp + "/B007").c_str());
    EXPECT_EQ(Import_BeamCutResults(&component, 10000, 4159, 1, 12), 0);
    EXPECT_EQ(Get_SgWahl_Result_Number(0), 0);
    EXPECT_EQ(Args("Teilpick").size(), 1u);
    EXPECT_EQ(Args("SgWahl"), std::vector<std::string>{temp + "/B007.EX2 10000 4159 1 12"});
}

TEST_F(Desktop_Tools_Test, NoToolNoZiru)
{
    std::remove((ziru + "/Teilpick.exe").c_str());
    EXPECT_EQ(Select_Component(3), nullptr); // cannot be started
    unsetenv("ZIRU");
    EXPECT_EQ(Select_Component(3), nullptr);
    EXPECT_EQ(Check_SgWahl_Installed(), 0);
    EXPECT_EQ(Run_Plan_Editor("B001", nullptr), 0);
    EXPECT_TRUE(Message_Boxes().empty()); // silently
    setenv("ZIRU", ziru.c_str(), 1);
    EXPECT_EQ(Check_SgWahl_Installed(), 1);
}

TEST(ComponentAnswer, OneTableOfAnswers)
{
    Scratch_Dir dir;
    const std::string long_name(300, 'N');
    struct Case {
        const char *what;
        std::string text;
        int chosen;
        const char *name; // null: 255 times 'N'
        const char *text2;
        const char *path;
        int packed;
        const char *archive;
    } cases[] = {
        {"full", Answer("Decke", "0\n"), 1, "Decke", "Text 2", "/proj/B007", 0, ""},
        {"numbers only", "7 12\n", 0, "", "", "", 0, ""},
        {"300-character name", Answer(long_name, "0\n"), 1, nullptr, "Text 2", "/proj/B007", 0, ""},
        {"packed", Answer("Decke", "1\n«/proj/archiv.7z»\n"), 1, "Decke", "Text 2", "/proj/B007", 1, "/proj/archiv.7z"},
        {"packed flag unreadable", Answer("Decke", "x\n«/proj/archiv.7z»\n"), 1, "Decke", "Text 2", "/proj/B007", 0, ""},
        {"no path", "7 12\n«Decke»\n«Text 2»\n«x»\n", 0, "Decke", "Text 2", "", 0, ""},
    };
    Component_Selection record{};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The record of an earlier answer must not show through.
        std::snprintf(record.path, sizeof record.path, "%s", "/alt/B001");
        std::snprintf(record.archive, sizeof record.archive, "%s", "/alt/archiv.7z");
        Write_File(dir.File("Teilpick.tmp"), c.text);
        EXPECT_EQ(Read_Component_Answer(dir.File("Teilpick.tmp").c_str(), &record), c.chosen);
        EXPECT_EQ(record.first_number, 7);
        EXPECT_EQ(record.second_number, 12);
        EXPECT_EQ(std::string(record.name), c.name ? c.name : std::string(255, 'N'));
        EXPECT_STREQ(record.text2, c.text2);
        EXPECT_STREQ(record.path, c.path);
        EXPECT_EQ(record.packed, c.packed);
        EXPECT_STREQ(record.archive, c.archive);
    }
    EXPECT_STREQ(record.last_action, "x"); // the last case: the third text
    EXPECT_EQ(Read_Component_Answer(dir.File("none.tmp").c_str(), &record), 0);
}

TEST_F(Desktop_Tools_Test, PlanEditorAndPhotoViewer)
{
    Stub("Skizzo.exe", "Skizzo", "none", false);
    EXPECT_EQ(Run_Plan_Editor("B001", "Blatt 2"), 1);
    Edit_Position_Plan("B001");
    EXPECT_EQ(Args("Skizzo"), (std::vector<std::string>{"B001 Blatt 2", "B001"}));

    Run_Vistrel("foto.jpg"); // not installed
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"[Installationsproblem] Das ORV-Werkzeug | - Vistrel - | ist nicht installiert!"});
    Stub("Vistrel.EXE", "Vistrel", "none", true);
    Platform_Log_Clear();
    Run_Vistrel("foto.jpg"); // started
    Run_Vistrel("bild.jpg"); // still runs: its window comes to the front
    EXPECT_EQ(Log_Count("spawn: "), 1);
    EXPECT_EQ(Log_Count("window: show "), 1);
    unsetenv("ZIRU");
    Release();
    const double deadline = Platform_Seconds() + 10.0;
    while (!Exists(temp + "/Vistrel.ended") && Platform_Seconds() < deadline)
        ORVSleep(10);
    ORVSleep(200); // the stub's last step: its process ends
    Platform_Log_Clear();
    Run_Vistrel("bild.jpg"); // ended; ZIRU gone now
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"[Installationsfehler] Das ZIRU-Verzeichnis | ist nicht ermittelbar!"});
}
