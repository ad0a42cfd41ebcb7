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

    pid_t Start(const std::vector<std::string> &extra = {})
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
        std::vector<std::string> args = {K7_BINARY_DIR "/frame/k7-velta", "R001", "0", "1", "1"};
        args.insert(args.end(), extra.begin(), extra.end());
        pid_t pid = Spawn(args, env, &actions);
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

    // Polls the screen until a message box shows (a title bar in the middle).
    bool Shows_A_Box()
    {
        return Shows([](const Picture &p) {
            for (int x = 300; x < 980; ++x)
                for (int y = 300; y < 700; y += 2)
                    if (p.At(x, y) == TITLE_BAR)
                        return true;
            return false;
        });
    }

    int Tool(const std::vector<std::string> &args) { return Xdotool(server.Name(), args); }

    // The screen once two screenshots 300 ms apart agree (at most 30 s): the
    // program has drawn what the last input asked for.
    Picture Settled()
    {
        Picture last = Screenshot();
        auto deadline = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Picture now = Screenshot();
            if (now.width == 1280 && now == last)
                return now;
            last = now;
        }
        return last;
    }

    // Waits (at most 60 s) until the program's log holds `text`.
    bool Logged(const std::string &text)
    {
        auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            if (Read_File(pos + "/k7.log").find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    static void End(pid_t pid)
    {
        kill(pid, SIGTERM);
        Wait_Child(pid, Clock::now() + std::chrono::seconds(10));
    }

    // Starts the program and waits for page 1 (its tab raised, the second
    // one in the tab face); the pid, or -1 when it did not show (then the
    // program is ended).
    pid_t Start_On_Page_1()
    {
        pid_t pid = Start();
        if (pid <= 0)
            return -1;
        if (Shows([](const Picture &p) { return p.At(10, 48) != TAB_FACE && p.At(140, 48) == TAB_FACE; }))
            return pid;
        kill(pid, SIGTERM);
        Wait_Child(pid, Clock::now() + std::chrono::seconds(10));
        return -1;
    }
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

// The user appends a combination to the bending table of page 2, types
// N = -100 and M_y = 300 in "kN / kNm ", and the automatic calculation
// designs it: 12.61 cm2 (hand value in tests/frame/load_tables_main_loop_
// test.cpp); "Vorschau" shows the list with the combination, and the
// list written at the end holds it. Screen places of page 2 of the example
// (page area at (9, 55), no scrolling): the append line of the three rows'
// table at (44, 378), the new row's N cell at (75, 378) and M_y cell at
// (157, 378).
TEST_F(MainWindow, CombinationTypedIntoTheBendingTable)
{
    pid_t pid = Start_On_Page_1();
    ASSERT_GT(pid, 0) << "the main sheet did not show page 1";
    EXPECT_EQ(Tool({"mousemove", "110", "30", "click", "1"}), 0);
    ASSERT_TRUE(Shows([](const Picture &p) { return p.At(140, 48) != TAB_FACE; }));
    // The append line below the third row moves down by a row (22 pixels):
    // its grey (the palette's nearest to 232, 232, 232) then stands at
    // (554, 400), between the T cells and the names, where the white page
    // showed before.
    auto row_grey = [](uint32_t c) {
        const uint32_t r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return r == g && g == b && r >= 220 && r <= 235;
    };
    EXPECT_FALSE(row_grey(Screenshot().At(554, 400)));
    EXPECT_EQ(Tool({"mousemove", "44", "378", "click", "1"}), 0);
    ASSERT_TRUE(Shows([&](const Picture &p) { return row_grey(p.At(554, 400)); })) << "no new row";
    EXPECT_EQ(Tool({"mousemove", "75", "378", "click", "1"}), 0);
    EXPECT_EQ(Tool({"key", "minus"}), 0); // "type -100" would read as an option
    EXPECT_EQ(Tool({"type", "--delay", "60", "100"}), 0);
    EXPECT_EQ(Tool({"key", "Return"}), 0);
    EXPECT_EQ(Tool({"mousemove", "157", "378", "click", "1"}), 0);
    EXPECT_EQ(Tool({"type", "--delay", "60", "300"}), 0);
    EXPECT_EQ(Tool({"key", "Return"}), 0);
    // "Vorschau": the list in the viewer; Escape closes it.
    EXPECT_EQ(Tool({"mousemove", "1114", "27", "click", "1"}), 0);
    bool viewer = false;
    auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!viewer && Clock::now() < deadline) {
        viewer = Read_File(pos + "/k7.log").find("viewer: R001") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(viewer);
    Picture shown = Screenshot();
    EXPECT_EQ(shown.width, 1280);
    EXPECT_EQ(Tool({"key", "Escape"}), 0);
    // "Ende" with "speichern und beenden".
    EXPECT_EQ(Tool({"mousemove", "1250", "27", "click", "1"}), 0);
    ASSERT_TRUE(Shows([](const Picture &p) { return p.At(750, 442) == TITLE_BAR; })) << "no end dialog";
    EXPECT_EQ(Tool({"mousemove", "725", "566", "click", "1"}), 0);
    EXPECT_EQ(Wait_Child(pid, Clock::now() + std::chrono::seconds(60)), 1);
    // The save wrote the list anew: the PDF of the list viewed before is gone.
    EXPECT_FALSE(std::filesystem::exists(pos + "/R001_01.pdf"));
    const std::string list = Read_File(pos + "/R001_01.VEV");
    EXPECT_NE(list.find("-100.00"), std::string::npos);
    EXPECT_NE(list.find("300.00"), std::string::npos);
    EXPECT_NE(list.find("12.61"), std::string::npos);
}

// The desktop's close request is answered at once also while the page's
// hover follows the mouse (the pointer rests on the page after the start):
// the question "Aktuelle Bearbeitung abbrechen?" comes without a click, in a
// box titled with the program's name; "Nein" goes on. The pointer jumping
// from the page onto "Vorschau" lights its tile without a second move (the
// move is not used up by the page's hover). "Ja" ends the run at once,
// without saving.
TEST_F(MainWindow, CloseAnsweredAtOnceAndIconLitByOneMove)
{
    const std::string input = Read_File(pos + "/R001_01.INP");
    pid_t pid = Start_On_Page_1();
    ASSERT_GT(pid, 0) << "the main sheet did not show page 1";
    EXPECT_EQ(Tool({"mousemove", "400", "400"}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Picture resting = Screenshot();
    // "Vorschau" spans (1094, 9)..(1136, 46).
    auto icon_changed = [&](const Picture &p) {
        for (int y = 10; y < 46; ++y)
            for (int x = 1095; x < 1136; ++x)
                if (p.At(x, y) != resting.At(x, y))
                    return true;
        return false;
    };
    EXPECT_EQ(Tool({"mousemove", "1114", "27"}), 0);
    EXPECT_TRUE(Shows(icon_changed)) << "the tile under the pointer did not light up";
    EXPECT_EQ(Tool({"mousemove", "400", "400"}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    ASSERT_TRUE(Send_Close_Request(server.Name()));
    EXPECT_TRUE(Shows([](const Picture &p) { return p.At(640, 465) == TITLE_BAR; })) << "no question";
    EXPECT_EQ(Tool({"mousemove", "688", "541", "click", "1"}), 0); // "Nein"
    EXPECT_TRUE(Shows([](const Picture &p) { return p.At(640, 465) != TITLE_BAR; }));
    // "Vorschau" writes the list of the position as edited, and the plot
    // file of its drawing; leaving by the close button puts back the state of
    // the start: no list, no PDF, no plot file.
    EXPECT_EQ(Tool({"mousemove", "1114", "27", "click", "1"}), 0);
    bool viewer = false;
    for (auto deadline = Clock::now() + std::chrono::seconds(60); !viewer && Clock::now() < deadline;) {
        viewer = Read_File(pos + "/k7.log").find("viewer: R001") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(viewer);
    EXPECT_TRUE(std::filesystem::exists(pos + "/R001_01.VEV"));
    EXPECT_TRUE(std::filesystem::exists(pos + "/R0010001.RUR"));
    EXPECT_EQ(Tool({"key", "Escape"}), 0);
    EXPECT_EQ(Tool({"mousemove", "400", "400"}), 0);
    ASSERT_TRUE(Send_Close_Request(server.Name()));
    EXPECT_TRUE(Shows([](const Picture &p) { return p.At(640, 465) == TITLE_BAR; })) << "no second question";
    EXPECT_EQ(Tool({"mousemove", "590", "541", "click", "1"}), 0); // "Ja"
    EXPECT_EQ(Wait_Child(pid, Clock::now() + std::chrono::seconds(60)), 0);
    const std::string log = Read_File(pos + "/k7.log");
    EXPECT_NE(log.find("question: [K7-VELTA] Aktuelle Bearbeitung abbrechen? -> nein"), std::string::npos);
    EXPECT_NE(log.find("question: [K7-VELTA] Aktuelle Bearbeitung abbrechen? -> ja"), std::string::npos);
    EXPECT_EQ(Read_File(pos + "/R001_01.INP"), input);
    EXPECT_FALSE(std::filesystem::exists(pos + "/R001_01.VEV"));
    EXPECT_FALSE(std::filesystem::exists(pos + "/R001_01.pdf"));
    EXPECT_FALSE(std::filesystem::exists(pos + "/R0010001.RUR"));
}

// The viewer in the window shows the force-sign picture "kos_lasten" of the
// design forces (data/), as the PDF does: its red arrows stand right of the
// text, where a missing picture leaves a grey frame with its name. The
// example's list has it on its first two pages; page down brings it up.
TEST_F(MainWindow, ViewerShowsTheForceSignPicture)
{
    pid_t pid = Start_On_Page_1();
    ASSERT_GT(pid, 0) << "the main sheet did not show page 1";
    EXPECT_EQ(Tool({"mousemove", "1114", "27", "click", "1"}), 0);
    ASSERT_TRUE(Logged("viewer: PDF"));
    auto red_arrow = [](const Picture &p) {
        for (int y = 60; y < 960; ++y)
            for (int x = 900; x < 1040; ++x) {
                const uint32_t c = p.At(x, y);
                if ((c >> 16) > 180 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90)
                    return true;
            }
        return false;
    };
    bool seen = red_arrow(Settled());
    for (int page = 0; page < 3 && !seen; ++page) {
        EXPECT_EQ(Tool({"key", "Next"}), 0);
        seen = red_arrow(Settled());
    }
    EXPECT_TRUE(seen) << "no force-sign picture in the viewer";
    End(pid);
}

// Page 1: a click on "Beton" opens its list; Down lights C35/45, Enter takes
// it. The field shows it, the list closes, the strip is recalculated, and
// the next list ("des Betons im GZG") does not open by itself. Screen
// places: the field at (300, 222), its list below it, the strip's values
// at y 645 .. 672, the next list's field at (308, 354) with its rows below.
TEST_F(MainWindow, EnterInTheConcreteListTakesTheClass)
{
    pid_t pid = Start_On_Page_1();
    ASSERT_GT(pid, 0) << "the main sheet did not show page 1";
    const Picture before = Settled();
    auto differs = [](const Picture &a, const Picture &b, int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (a.At(x, y) != b.At(x, y))
                    return true;
        return false;
    };
    EXPECT_EQ(Tool({"mousemove", "300", "222", "click", "1"}), 0);
    EXPECT_TRUE(Shows([&](const Picture &p) { return differs(p, before, 250, 232, 380, 330); }))
        << "the list did not open";
    EXPECT_EQ(Tool({"key", "Down"}), 0);
    EXPECT_EQ(Tool({"key", "Return"}), 0);
    EXPECT_TRUE(Shows([&](const Picture &p) { return differs(p, before, 90, 645, 360, 672); }))
        << "the strip was not recalculated";
    const Picture after = Settled();
    EXPECT_TRUE(differs(after, before, 255, 214, 345, 230)) << "the field does not show the new class";
    EXPECT_FALSE(differs(after, before, 250, 232, 380, 330)) << "the list stayed open";
    EXPECT_FALSE(differs(after, before, 250, 362, 380, 430)) << "the next list opened";
    End(pid);
}

// Page 7 with "Sicherheitsnachweis (GZT)" switched on and its default zero
// row: the run does not check anything ("keine Belastung vorhanden"), and
// the strip under the table shows no number (it showed a red "min t 0.00").
TEST_F(MainWindow, SafetyCheckWithoutLoadsShowsNoStripValue)
{
    pid_t pid = Start_On_Page_1();
    ASSERT_GT(pid, 0) << "the main sheet did not show page 1";
    EXPECT_EQ(Tool({"mousemove", "607", "31", "click", "1"}), 0);
    const Picture page_7 = Settled();
    EXPECT_EQ(Tool({"mousemove", "26", "76", "click", "1"}), 0);
    EXPECT_TRUE(Shows([&](const Picture &p) { return !(p == page_7); })) << "the check did not switch on";
    const Picture shown = Settled();
    for (int y = 700; y < 770; ++y)
        for (int x = 20; x < 400; ++x) {
            const uint32_t c = shown.At(x, y);
            const int r = int(c >> 16), g = int((c >> 8) & 0xFF);
            ASSERT_FALSE(r > g + 60) << "a value in the strip at " << x << ", " << y;
        }
    End(pid);
}

// A list that cannot be written (a folder in its place) is told in German:
// "Vorschau" shows the box with the reason of our own words, never the
// system's English "Is a directory".
TEST_F(MainWindow, FileErrorToldInGerman)
{
    std::filesystem::create_directory(pos + "/R001_01.VEV");
    pid_t pid = Start_On_Page_1();
    ASSERT_GT(pid, 0) << "the main sheet did not show page 1";
    const Picture before = Settled();
    EXPECT_EQ(Tool({"mousemove", "1114", "27", "click", "1"}), 0);
    EXPECT_TRUE(Logged("Die Druckliste konnte nicht geschrieben werden: an ihrer Stelle steht ein Ordner"));
    EXPECT_TRUE(Shows([&](const Picture &p) {
        for (int x = 300; x < 980; ++x)
            for (int y = 300; y < 700; y += 2)
                if (p.At(x, y) == TITLE_BAR && before.At(x, y) != TITLE_BAR)
                    return true;
        return false;
    })) << "no message box";
    EXPECT_EQ(Read_File(pos + "/k7.log").find("Is a directory"), std::string::npos);
    End(pid);
}

// An input file that is there but cannot be opened (a folder in its place)
// is no new position: the window names it and the reason in a box before
// the main sheet, and says that it is not saved over without a copy.
TEST_F(MainWindow, InputFileThatCannotBeOpenedIsTold)
{
    std::filesystem::remove(pos + "/R001_01.INP");
    std::filesystem::create_directory(pos + "/R001_01.INP");
    pid_t pid = Start();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Logged("Die Eingabedatei R001_01.INP kann nicht geöffnet werden: an ihrer Stelle steht ein Ordner. | "
                       "Die Bearbeitung beginnt ohne Eingabedaten. | Die Datei konnte nicht als R001_01.IN~ "
                       "kopiert werden: an ihrer Stelle steht ein Ordner; | sie wird ohne Kopie nicht "
                       "überschrieben."));
    EXPECT_TRUE(Shows_A_Box()) << "no message box";
    End(pid);
    EXPECT_TRUE(std::filesystem::is_directory(pos + "/R001_01.INP"));
}

// Two windows of one position. The first keeps the files of its start in
// their store and shows its "Vorschau". The second says in a box that the
// position is open and, the box closed, ends without saving and without
// touching a file: the first window's store and preview stay (leaving the
// second window removed that store). The first window killed (kill -9), the
// kernel has let go of its lock: a refresh run takes over the lock file the
// kill left, puts back the files of the start (no PDF then) and removes the
// store and the lock file.
TEST_F(MainWindow, ASecondWindowOfThePositionSaysItIsOpen)
{
    pid_t first = Start_On_Page_1();
    ASSERT_GT(first, 0) << "the main sheet did not show page 1";
    ASSERT_TRUE(std::filesystem::exists(pos + "/R001_01.VE~"));
    EXPECT_EQ(Tool({"mousemove", "1114", "27", "click", "1"}), 0); // "Vorschau"
    EXPECT_TRUE(Logged("viewer: R001"));
    // The viewer shows the list once its PDF is rendered beside it.
    auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(pos + "/R001_01.pdf") && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(std::filesystem::exists(pos + "/R001_01.pdf"));
    Settled();
    EXPECT_EQ(Tool({"key", "Escape"}), 0);
    const std::string store = Read_File(pos + "/R001_01.VE~");
    const std::string preview = Read_File(pos + "/R001_01.VEV");

    pid_t second = Start();
    ASSERT_GT(second, 0);
    EXPECT_TRUE(Logged("message: [Position bereits geöffnet] Diese Position wird bereits bearbeitet: in einem "
                       "anderen Fenster | oder von einer Aktualisierung ihrer Druckliste. | Sie wird hier nicht "
                       "geöffnet; ihre Dateien bleiben unverändert."));
    EXPECT_TRUE(Shows_A_Box()) << "no message box";
    EXPECT_EQ(Tool({"key", "Return"}), 0);
    EXPECT_EQ(Wait_Child(second, Clock::now() + std::chrono::seconds(60)), 0);
    EXPECT_EQ(Read_File(pos + "/R001_01.VE~"), store);
    EXPECT_EQ(Read_File(pos + "/R001_01.VEV"), preview);

    kill(first, SIGKILL);
    Wait_Child(first, Clock::now() + std::chrono::seconds(10));
    EXPECT_TRUE(std::filesystem::exists(pos + "/R001_01.LCK"));
    pid_t refresh = Start({"-refresh"});
    ASSERT_GT(refresh, 0);
    EXPECT_EQ(Wait_Child(refresh, Clock::now() + std::chrono::seconds(120)), 1);
    EXPECT_TRUE(Logged("the files kept at an earlier start that did not end go back"));
    EXPECT_FALSE(std::filesystem::exists(pos + "/R001_01.pdf"));
    EXPECT_FALSE(std::filesystem::exists(pos + "/R001_01.VE~"));
    EXPECT_FALSE(std::filesystem::exists(pos + "/R001_01.LCK"));
    EXPECT_NE(Read_File(pos + "/R001_01.VEV").find("Bemessung erfolgreich"), std::string::npos);
}

// Two windows on one position without a usable lock (a folder at
// R001_01.LCK): the start says so in a box, OK goes on. Another window then
// saves the position (h 60 -> 40, a new file renamed over the input file).
// "Ende" with "speichern und beenden" does not write over it: a box asks,
// "nicht speichern" (Escape) keeps the window open with the input on disk
// untouched; the second "Ende" answered "überschreiben" (cursor left, Enter)
// saves this window's input (h 60) with its own list (A_su 8.55 cm2, hand
// value in tests/frame/two_windows_test.cpp).
TEST_F(MainWindow, SaveAsksBeforeWritingOverAnotherWindowsSave)
{
    ASSERT_TRUE(std::filesystem::create_directory(pos + "/R001_01.LCK"));
    const std::string own = Read_File(pos + "/R001_01.INP");
    const std::string section = "\n 60.000000 30.000000 ";
    ASSERT_NE(own.find(section), std::string::npos);
    std::string other = own;
    other.replace(other.find(section), section.size(), "\n 40.000000 30.000000 ");

    pid_t pid = Start();
    ASSERT_GT(pid, 0);
    if (!Shows_A_Box()) {
        End(pid);
        FAIL() << "no box on the lock at the start";
    }
    EXPECT_EQ(Tool({"key", "Return"}), 0);
    if (!Shows([](const Picture &p) { return p.At(10, 48) != TAB_FACE && p.At(140, 48) == TAB_FACE; })) {
        End(pid);
        FAIL() << "the main sheet did not show page 1";
    }

    const std::string fresh = pos + "/R001_01.INP.other-window";
    Write_File(fresh, other);
    ASSERT_EQ(std::rename(fresh.c_str(), (pos + "/R001_01.INP").c_str()), 0);

    auto save_asked = [&]() {
        EXPECT_EQ(Tool({"mousemove", "1250", "27", "click", "1"}), 0);
        if (!Shows([](const Picture &p) { return p.At(750, 442) == TITLE_BAR; }))
            return false;
        EXPECT_EQ(Tool({"mousemove", "725", "566", "click", "1"}), 0);
        // The end dialog goes, the question comes: a box in the middle of
        // the settled screen.
        const Picture p = Settled();
        for (int x = 300; x < 980; ++x)
            for (int y = 300; y < 700; y += 2)
                if (p.At(x, y) == TITLE_BAR)
                    return true;
        return false;
    };
    if (!save_asked()) {
        End(pid);
        FAIL() << "no question before the save";
    }
    EXPECT_EQ(Tool({"key", "Escape"}), 0);
    EXPECT_TRUE(Logged("the input file R001_01.INP was saved elsewhere since this window read it: not saved, "
                       "editing goes on"));
    EXPECT_TRUE(Shows([](const Picture &p) { return p.At(10, 48) != TAB_FACE && p.At(140, 48) == TAB_FACE; }))
        << "the window did not go on";
    EXPECT_EQ(Read_File(pos + "/R001_01.INP"), other);

    if (!save_asked()) {
        End(pid);
        FAIL() << "no question before the second save";
    }
    EXPECT_EQ(Tool({"key", "Left"}), 0);
    EXPECT_EQ(Tool({"key", "Return"}), 0);
    EXPECT_EQ(Wait_Child(pid, Clock::now() + std::chrono::seconds(60)), 1);
    const std::string log = Read_File(pos + "/k7.log");
    const std::string asked = "question: [Position inzwischen gespeichert] Die Position wurde inzwischen in einem "
                              "anderen Fenster gespeichert: | die Eingabedatei R001_01.INP ist nicht mehr die, die "
                              "dieses Fenster gelesen hat.";
    const size_t first = log.find(asked);
    ASSERT_NE(first, std::string::npos) << log;
    const size_t second = log.find(asked, first + 1);
    ASSERT_NE(second, std::string::npos) << log;
    EXPECT_LT(log.find("geht weiter. -> nicht speichern\n", first), second);
    EXPECT_NE(log.find("geht weiter. -> überschreiben\n", second), std::string::npos);
    EXPECT_NE(log.find("saved elsewhere since this window read it: written over"), std::string::npos);
    const std::string saved = Read_File(pos + "/R001_01.INP");
    EXPECT_NE(saved.find(section), std::string::npos);
    EXPECT_NE(Read_File(pos + "/R001_01.VEV").find("8.55"), std::string::npos);
}
