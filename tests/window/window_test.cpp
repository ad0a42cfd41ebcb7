// window_test.cpp - the real window under Xvfb: a sheet, the small editors,
// wheel scrolling, message boxes and questions, the close button, the list
// viewer and the sand clock, each driven with xdotool like a user, each
// screenshot compared with the probe's in-memory picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "platform/gui/small_edit.h"
#include "tests/support/scratch_dir.h"
#include "tests/window/window_driver.h"

using namespace window_test;

namespace {
const std::string EXAMPLES = K7_TEST_SOURCE_DIR "/../../examples/";
const std::string SHIPPED_DATA = K7_TEST_SOURCE_DIR "/../../data";

// Title bar colour of sheets and boxes (RGB 0, 51, 153).
const uint32_t TITLE_BAR = 0x003399;
const uint32_t SECTION_BAND = 0xCCFFFF; // a form's section header ("Eingabeprotokoll")

class RealWindow : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    Xvfb server;

    void SetUp() override
    {
        // A missing or failing Xvfb is a failure, never a skip.
        ASSERT_NE(server.Name(), "") << "Xvfb did not start (package xvfb)";
    }

    // Waits until the window shows the probe's picture and `ready` holds
    // for it (and it is not `before`); an empty picture after the limit.
    template <class Ready>
    Picture Shown(Probe &probe, Ready ready, const Picture *before = nullptr)
    {
        for (int tries = 0; tries < 40; ++tries) {
            Picture p = probe.Settled(before);
            if (p.width == 0)
                break;
            if (ready(p))
                return p;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "the window did not show the expected picture";
        return Picture{};
    }

    int Tool(const std::vector<std::string> &args) { return Xdotool(server.Name(), args); }
};

} // namespace

TEST_F(RealWindow, OutputControlSheetTakesAClickAndShowsTheInMemoryPicture)
{
    Write_File(dir.File("pos.INP"), Read_File(EXAMPLES + "rechteck/R001_01.INP"));
    Probe probe(server.Name(), dir.Path(), {"sheet", dir.File("pos.INP")});
    ASSERT_EQ(probe.Wait_For("window"), "window 1");
    std::string before_line = probe.Wait_For("before");
    ASSERT_NE(before_line, "");
    // The sheet is centred: (450, 220) .. (829, 804), title bar on top; its
    // form is drawn after the frame, so wait for the first section header
    // too (a busy machine shows the empty frame for a while).
    Picture shown = Shown(probe, [](const Picture &p) {
        return p.At(600, 230) == TITLE_BAR && p.At(600, 278) == SECTION_BAND;
    });
    ASSERT_EQ(shown.width, 1280);

    // The check box "Grafik": its box 20 .. 8 pixels left of the text, which
    // starts at the form's (55, 69) in the area at (460, 262).
    EXPECT_EQ(Tool({"mousemove", "600", "400", "sleep", "0.2", "mousemove", "501", "327", "click",
                    "1"}),
              0);
    Picture clicked = Shown(probe, [](const Picture &) { return true; }, &shown);
    ASSERT_EQ(clicked.width, 1280); // the screenshot equals the saved picture
    Box changed;
    ASSERT_TRUE(Differences(shown, clicked, &changed));
    EXPECT_GE(changed.x0, 460); // inside the form's area only
    EXPECT_LE(changed.x1, 819);
    EXPECT_GE(changed.y0, 262);
    EXPECT_LE(changed.y1, 759);

    // OK: (789, 775), 26 x 22.
    EXPECT_EQ(Tool({"mousemove", "802", "786", "click", "1"}), 0);
    std::string result = probe.Wait_For("result");
    // The switch "Grafik" turned, the others as they were.
    int drawings = -1, input = -1, level = -1;
    ASSERT_EQ(std::sscanf(before_line.c_str(), "before drawings=%d input_parameters=%d level=%d",
                          &drawings, &input, &level),
              3);
    char expected[128];
    std::snprintf(expected, sizeof expected, "result drawings=%d input_parameters=%d level=%d",
                  1 - drawings, input, level);
    EXPECT_EQ(result, expected);
    EXPECT_EQ(probe.Exit_Code(), 0);
}

// Escape cancels the sheet "Sonderzeichen" and the remarks sheet, also with
// the caret in the remarks' text; one click on "bestätigen" (894, 361) ..
// (930, 397) confirms what was typed into the text box (350, 406) ..
// (929, 701) while the caret is in it.
TEST_F(RealWindow, EscapeCancelsSheetsAndOneClickConfirmsTheRemarks)
{
    Probe probe(server.Name(), dir.Path(), {"cancel"});
    ASSERT_EQ(probe.Wait_For("window"), "window 1");
    // A sheet is shown when its title bar crosses the screen's middle column.
    auto sheet_shown = [](const Picture &p) {
        for (int y = 100; y < 900; ++y)
            if (p.At(640, y) == TITLE_BAR)
                return true;
        return false;
    };
    EXPECT_EQ(Tool({"mousemove", "640", "900"}), 0);
    ASSERT_NE(probe.Wait_For("special open"), "");
    ASSERT_EQ(Shown(probe, sheet_shown).width, 1280);
    EXPECT_EQ(Tool({"key", "Escape"}), 0);
    EXPECT_EQ(probe.Wait_For("special"), "special -1");

    ASSERT_NE(probe.Wait_For("remarks open"), "");
    ASSERT_EQ(Shown(probe, sheet_shown).width, 1280);
    EXPECT_EQ(Tool({"mousemove", "600", "450", "click", "1", "sleep", "0.3", "type", "--delay", "60", "neu"}), 0);
    EXPECT_EQ(Tool({"key", "Escape"}), 0);
    EXPECT_EQ(probe.Wait_For("remarks"), "remarks 61 6C 74"); // "alt" as it was

    ASSERT_NE(probe.Wait_For("remarks open"), "");
    ASSERT_EQ(Shown(probe, sheet_shown).width, 1280);
    EXPECT_EQ(Tool({"mousemove", "600", "450", "click", "1", "sleep", "0.3", "type", "--delay", "60", "X"}), 0);
    EXPECT_EQ(Tool({"sleep", "0.3", "mousemove", "912", "379", "click", "1"}), 0);
    const std::string confirmed = probe.Wait_For("remarks", 10);
    EXPECT_NE(confirmed.find("58"), std::string::npos) << confirmed; // the typed "X"
    EXPECT_EQ(probe.Exit_Code(), 0);
}

// The popup menu at (300, 200) in the window: rows of 18 pixels from 3
// below its top. A click on the second row chooses it; Down Down Return
// chooses it too (the first Down lights the first row); Escape cancels.
TEST_F(RealWindow, PopupMenuShowsAndTakesMouseAndKeys)
{
    Probe probe(server.Name(), dir.Path(), {"menu"});
    ASSERT_EQ(probe.Wait_For("window"), "window 1");
    const uint32_t face = Platform_Color_RGB(GetORVColor(-12));
    auto popup_shown = [face](const Picture &p) { return p.width == 1280 && p.At(304, 204) == face; };
    for (const auto &round : std::vector<std::vector<std::string>>{
             {"mousemove", "360", "230", "click", "1"},
             {"mousemove", "640", "700", "key", "--delay", "60", "Down", "Down", "Return"},
             {"key", "Escape"}}) {
        ASSERT_NE(probe.Wait_For("menu open"), "");
        Picture shown = Shown(probe, popup_shown);
        ASSERT_EQ(shown.width, 1280) << "no popup in the window";
        EXPECT_EQ(Tool(round), 0);
        EXPECT_EQ(probe.Wait_For("menu"), round.back() == "Escape" ? "menu 0" : "menu 2");
    }
    EXPECT_EQ(probe.Exit_Code(), 0);
}

TEST_F(RealWindow, SmallEditorsTakeKeysAndTypedText)
{
    Probe probe(server.Name(), dir.Path(), {"edit"});
    ASSERT_EQ(probe.Wait_For("window"), "window 1");
    ASSERT_NE(probe.Wait_For("edit float"), "");
    // Keys go to the window under the pointer; typing starts once the
    // window shows the field (a white box at (101, 101)), so that no key
    // reaches a window that is not yet mapped.
    EXPECT_EQ(Tool({"mousemove", "640", "512"}), 0);
    Picture field = Shown(probe, [](const Picture &p) { return p.At(104, 110) == 0xFFFFFF; });
    ASSERT_EQ(field.width, 1280);
    // "1.500" selected: 12,5 replaces it; Home Delete -> "2,5"; End
    // BackSpace -> "2,"; 75 -> "2,75"; Left Left Right, 0 -> "2,705".
    EXPECT_EQ(Tool({"key", "--delay", "40", "1", "2", "comma", "5", "Home", "Delete", "End",
                    "BackSpace", "7", "5", "Left", "Left", "Right", "0"}),
              0);
    // The field is drawn while it is edited: a white box at (101, 101).
    Picture editing = Shown(probe, [](const Picture &p) { return p.At(104, 110) == 0xFFFFFF; });
    EXPECT_EQ(editing.width, 1280);
    EXPECT_EQ(Tool({"key", "Return"}), 0);
    EXPECT_EQ(probe.Wait_For("float"), "float 2.705 key 13 moved 0");

    // Escape leaves the value as it was.
    ASSERT_NE(probe.Wait_For("edit float"), "");
    EXPECT_EQ(Tool({"key", "--delay", "40", "9", "9", "Escape"}), 0);
    EXPECT_EQ(probe.Wait_For("float"), "float 2.705 key 27 moved 0");

    // Typed text arrives in code page 850: Ü 0x9A; the euro sign has no
    // place there and is dropped.
    ASSERT_NE(probe.Wait_For("edit text"), "");
    // The text editor's frame (20 characters, opened at x = 100) ends at the
    // column the sheets reckon with when they keep it clear of a button.
    Init_RFont();
    const int right = Short_Edit_Frame_Right(100, Short_Edit_Text_Width(20));
    Picture text_box = Shown(probe, [&](const Picture &p) { return p.At(right - 1, 210) == 0xFFFFFF; });
    EXPECT_EQ(text_box.At(right, 210), 0u);
    EXPECT_EQ(text_box.At(right - 1, 210), 0xFFFFFFu);
    ASSERT_TRUE(Add_Letter_Key(server.Name(), XK_udiaeresis, XK_Udiaeresis)); // a German key
    // "Überzug€" in UTF-8, as the desktop types it.
    EXPECT_EQ(Tool({"type", "--delay", "60", "\xC3\x9C" "berzug" "\xE2\x82\xAC"}), 0);
    EXPECT_EQ(Tool({"key", "Return"}), 0);
    EXPECT_EQ(probe.Wait_For("text"), "text 9A 62 65 72 7A 75 67 key 13");
    EXPECT_EQ(probe.Exit_Code(), 0);
}

TEST_F(RealWindow, WheelScrollsTheAreaUnderTheMouseOnly)
{
    Probe probe(server.Name(), dir.Path(), {"scroll"});
    ASSERT_EQ(probe.Wait_For("window"), "window 1");
    ASSERT_NE(probe.Wait_For("scroll"), "");
    Picture before = Shown(probe, [](const Picture &p) { return p.At(500, 210) == TITLE_BAR; });
    ASSERT_EQ(before.width, 1280);
    // One notch towards the user (button 5).
    EXPECT_EQ(Tool({"mousemove", "450", "400", "click", "5"}), 0);
    Picture after = Shown(probe, [](const Picture &) { return true; }, &before);
    ASSERT_EQ(after.width, 1280);
    Box changed;
    ASSERT_TRUE(Differences(before, after, &changed));
    // The area (320, 240) .. (660, 640) and its slider strip (17 pixels).
    EXPECT_GE(changed.x0, 320);
    EXPECT_LE(changed.x1, 677);
    EXPECT_GE(changed.y0, 240);
    EXPECT_LE(changed.y1, 640);
    EXPECT_EQ(Tool({"mousemove", "663", "676", "click", "1"}), 0); // OK at (650, 665)
    // A notch scrolls 0.1 of the visible height 640 - 240 = 400: 40 pixels.
    EXPECT_EQ(probe.Wait_For("scrolled"), "scrolled 40");
    EXPECT_EQ(probe.Exit_Code(), 0);
}

TEST_F(RealWindow, MessageBoxQuestionsAndTheCloseButton)
{
    Probe probe(server.Name(), dir.Path(), {"message"});
    ASSERT_EQ(probe.Wait_For("window"), "window 1");
    // The frame title, handed over from code page 850 as UTF-8.
    EXPECT_EQ(Window_Title(server.Name()), "Probe: \xC3\x9C" "berzug");

    // A box is centred on the screen: its title bar crosses (640, 465).
    auto box_shown = [](const Picture &p) { return p.At(640, 465) == TITLE_BAR; };
    ASSERT_NE(probe.Wait_For("message"), "");
    Picture message = Shown(probe, box_shown);
    ASSERT_EQ(message.width, 1280);
    EXPECT_EQ(Tool({"mousemove", "640", "512", "key", "Return"}), 0);
    EXPECT_EQ(probe.Wait_For("message closed"), "message closed");

    // "Nein" is the right one of the two buttons 80 pixels wide, 16 apart,
    // centred: 648 .. 727.
    ASSERT_NE(probe.Wait_For("question"), "");
    Picture question = Shown(probe, box_shown, &message);
    ASSERT_EQ(question.width, 1280);
    EXPECT_EQ(Tool({"mousemove", "688", "541", "click", "1"}), 0);
    EXPECT_EQ(probe.Wait_For("answer"), "answer 0");
    ASSERT_NE(probe.Wait_For("question"), "");
    EXPECT_EQ(Tool({"key", "Return"}), 0); // the default, "Ja"
    EXPECT_EQ(probe.Wait_For("answer"), "answer 1");

    // The close button asks; "Nein" goes on with the sheet, nothing lost.
    ASSERT_NE(probe.Wait_For("sheet waits"), "");
    Picture sheet = Shown(probe, [](const Picture &p) { return p.At(600, 310) == TITLE_BAR; });
    ASSERT_EQ(sheet.width, 1280);
    ASSERT_TRUE(Send_Close_Request(server.Name()));
    Picture asking = Shown(probe, box_shown, &sheet);
    ASSERT_EQ(asking.width, 1280);
    EXPECT_EQ(Tool({"mousemove", "688", "541", "click", "1"}), 0);
    Picture back = Shown(probe, [](const Picture &) { return true; }, &asking);
    EXPECT_TRUE(back == sheet); // the sheet as it was
    EXPECT_EQ(Tool({"mousemove", "763", "571", "click", "1"}), 0); // its OK at (750, 560)
    EXPECT_EQ(probe.Wait_For("event"), "event 8");
    // Asked again, Enter takes the default "Ja": the program ends with 0.
    ASSERT_NE(probe.Wait_For("sheet waits"), "");
    ASSERT_TRUE(Send_Close_Request(server.Name()));
    Shown(probe, box_shown, &sheet);
    EXPECT_EQ(Tool({"key", "Return"}), 0);
    EXPECT_EQ(probe.Exit_Code(), 0);
}

TEST_F(RealWindow, ViewerShowsTheFirstPageOfTheExampleList)
{
    std::string pos = dir.Path() + "/rechteck";
    std::filesystem::copy(EXAMPLES + "rechteck", pos, std::filesystem::copy_options::recursive);
    std::vector<std::string> desktop = {"ZIRU=" + pos + "/ZIRU", "DATA=" + SHIPPED_DATA,
                                        "DRAM=" + pos + "/DRAM", "TEMP=" + pos + "/TEMP",
                                        "CUROB_PRIVAT_DATAPATH=" + pos + "/PRIVAT", "K7_HEADLESS=1"};
    posix_spawn_file_actions_t in_pos;
    posix_spawn_file_actions_init(&in_pos);
    posix_spawn_file_actions_addchdir_np(&in_pos, pos.c_str());
    pid_t refresh = Spawn({K7_BINARY_DIR "/frame/k7-velta", "R001", "0", "1", "1", "-refresh"},
                          desktop, &in_pos);
    posix_spawn_file_actions_destroy(&in_pos);
    ASSERT_EQ(Wait_Child(refresh, Clock::now() + std::chrono::seconds(60)), 1);
    const std::string list = pos + "/R001_01.VEV";
    // The renderer's first page at 100 dpi, as the viewer paints it.
    pid_t render = Spawn({K7_BINARY_DIR "/frame/k7-vevrender", list, dir.File("r.pdf"), "--png",
                          dir.File("png")},
                         Xvfb::Path_Env());
    ASSERT_EQ(Wait_Child(render, Clock::now() + std::chrono::seconds(60)), 0);
    Picture page = Read_Png(dir.File("png/page-001.png"));
    ASSERT_EQ(page.width, 827);

    Probe probe(server.Name(), dir.Path(), {"viewer", list});
    ASSERT_EQ(probe.Wait_For("window"), "window 1");
    Picture shown = Shown(probe, [](const Picture &p) { return p.At(600, 16) == TITLE_BAR; });
    ASSERT_EQ(shown.width, 1280);
    // The page stands centred in the area (170, 40) .. (1092, 969): from
    // x = 170 + (923 - 827) / 2 = 218, its top at y = 40. Every visible row
    // of it, the list's first heading with it, is the renderer's.
    int wrong = 0;
    for (int y = 0; y < 930; ++y)
        for (int x = 0; x < 827; ++x)
            wrong += shown.At(218 + x, 40 + y) != page.At(x, y);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(Exists(pos + "/R001_01.pdf")); // written beside the list as before
    EXPECT_EQ(Tool({"mousemove", "640", "512", "key", "Escape"}), 0);
    EXPECT_EQ(probe.Wait_For("viewer"), "viewer 1");
    EXPECT_EQ(probe.Exit_Code(), 0);
}

namespace {
// A sand-clock strip of twelve 31 x 62 frames, each one grey level of its
// own (24-bit BMP, rows bottom up, padded to 4 bytes).
void Write_Sand_Clock(const std::string &path)
{
    const int w = 31 * 12, h = 62, row = (w * 3 + 3) / 4 * 4;
    std::string bmp(54 + size_t(row) * h, '\0');
    auto put32 = [&bmp](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + size_t(i)] = char(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, uint32_t(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));
    bmp[26] = 1;
    bmp[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                bmp[54 + size_t(y) * row + size_t(x) * 3 + size_t(c)] = char(20 + 18 * (x / 31));
    Write_File(path, bmp);
}
} // namespace

TEST_F(RealWindow, SandClockMovesWhileTheProgramComputes)
{
    Write_Sand_Clock(dir.File("animsandclock.bmp"));
    Probe probe(server.Name(), dir.Path(), {"busy", "120"});
    ASSERT_EQ(probe.Wait_For("window"), "window 1");
    ASSERT_NE(probe.Wait_For("busy"), "");
    // The clock stands at (490, 467) .. (521, 528): 150 and 45 pixels left
    // of and above the screen's centre, 32 x 62.
    // The window shows the desktop background around the busy box, and the
    // clock on it.
    const uint32_t desktop = Platform_Color_RGB(GetORVColor(-1));
    auto clock_shown = [desktop](const Picture &p) {
        return p.width == 1280 && p.At(10, 10) == desktop && p.At(505, 500) != desktop;
    };
    Picture first;
    for (int tries = 0; tries < 100 && !clock_shown(first); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        first = probe.Screenshot();
    }
    ASSERT_TRUE(clock_shown(first)) << "no sand clock in the window";
    // Later shots show another of the twelve frames, and nothing else moved.
    // The shots are taken at an odd interval (a screenshot takes its own
    // time on a loaded machine, so no fixed number of frames lies between
    // two of them): the first one that differs is compared.
    Picture second;
    Box changed;
    bool moved = false;
    for (int tries = 0; tries < 60 && !moved; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(170));
        second = probe.Screenshot();
        ASSERT_EQ(second.width, 1280);
        moved = Differences(first, second, &changed);
    }
    ASSERT_TRUE(moved) << "the sand clock stood still";
    EXPECT_GE(changed.x0, 490);
    EXPECT_LE(changed.x1, 521);
    EXPECT_GE(changed.y0, 467);
    EXPECT_LE(changed.y1, 528);
    probe.Send("stop");
    EXPECT_EQ(probe.Wait_For("computed", 30), "computed");
    EXPECT_EQ(probe.Exit_Code(), 0);
}
