// main_loop_fixture.h - the interactive run in this process on a copy of the
// example position "rechteck", driven step by step: at every wait of a sheet
// the next step of the test looks at the state and pushes what the user does
// next. The desktop's close request (the script ran out) fails the test and
// leaves without saving.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "frame/command_line.h"
#include "frame/end_dialog.h"
#include "frame/main_loop.h"
#include "frame/position_io.h"
#include "frame/position_lock.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "frame/screen_palette.h"
#include "nad/nad_set.h"
#include "pages/form_transfer.h"
#include "pages/page9_bar_tables.h"
#include "platform/desktop/frame_window.h"
#include "platform/gui/event_queue.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"
#include "toolkit/view_area.h"

namespace main_loop_test {

// Screen places of the main sheet.
const int TAB_Y = 30;
inline int Tab_X(int position) { return 4 + 71 * (position - 1) + 35; }
const int TOOL_Y = 27;
inline int Tool_X(int item) { return 1280 - 321 + (item == 1 ? -10 : 45 * (item - 1)) + 20; }
// End dialog (two choices): "beenden ohne zu speichern" radio, OK.
const int END_RADIO_0[2] = {555, 528};
const int END_OK[2] = {725, 566};

inline std::vector<std::function<void()>> STEPS;
inline size_t STEP = 0;

inline void Run_Step()
{
    if (STEP < STEPS.size())
        STEPS[STEP]();
    ++STEP;
}

inline void Click_Tool(int item)
{
    Platform_Push_Click(Tool_X(item), TOOL_Y);
    Platform_Push_Pause(50);
}

inline void Leave_Without_Saving()
{
    Click_Tool(7);
    Platform_Push_Click(END_RADIO_0[0], END_RADIO_0[1]);
    Platform_Push_Click(END_OK[0], END_OK[1]);
}

// Leaving needs the end dialog where the test expects it; when the clicks
// miss it, the desktop asks again and again: after a few vain requests the
// program stops instead of looping until the run is killed.
inline int VAIN_CLOSE_REQUESTS = 0;
inline int Script_Ran_Out()
{
    ADD_FAILURE() << "the script ran out at step " << STEP;
    if (++VAIN_CLOSE_REQUESTS > 20) {
        std::fprintf(stderr, "the script ran out and leaving failed: stopped\n");
        std::abort();
    }
    Leave_Without_Saving();
    return 0;
}

// The slot of the page area (the only open view area).
inline int Page_Area()
{
    for (int s = 0; s < VIEW_AREA_SLOTS; ++s)
        if (VIEW_AREAS[s].handle != VIEW_AREA_FREE)
            return s;
    return -1;
}

// Texts of the page area's items.
inline std::vector<std::string> Page_Texts()
{
    std::vector<std::string> texts;
    if (const View_Area *a = View_Area_Of(Page_Area()))
        for (const View_Area_Item *it = a->items_head; it; it = it->next)
            if (it->kind == VIEW_ITEM_TEXT && it->text)
                texts.push_back(it->text);
    return texts;
}

inline bool Page_Shows(const std::string &text)
{
    for (const std::string &t : Page_Texts())
        if (t == text)
            return true;
    return false;
}

// A place of the page area on the screen.
inline void To_Screen(int x, int y, int *sx, int *sy)
{
    int ox = 0, oy = 0, scroll_x = 0, scroll_y = 0;
    View_Area_Get_Screen_Origin(Page_Area(), &ox, &oy);
    View_Area_Inquire_Scroll(Page_Area(), &scroll_x, &scroll_y);
    *sx = ox + x - scroll_x;
    *sy = oy + y - scroll_y;
}

// The item of the page area bound to `value` (a field's number, a list's
// index).
inline const View_Area_Item *Bound_To(const void *value)
{
    if (const View_Area *a = View_Area_Of(Page_Area()))
        for (const View_Area_Item *it = a->items_head; it; it = it->next)
            if ((it->number && it->number == value) || (it->value && it->value == value))
                return it;
    return nullptr;
}

// A click on an item of the page area, at (dx, dy) from its anchor, with
// keys typed after it.
inline void Click_Item(const View_Area_Item *it, int dx, int dy, std::initializer_list<int> keys = {})
{
    ASSERT_NE(it, nullptr);
    int sx = 0, sy = 0;
    To_Screen(it->x + dx, it->y + dy, &sx, &sy);
    Platform_Push_Click(sx, sy);
    for (int k : keys)
        Platform_Push_Key(k);
}

// A hot spot on the page: a click on it is an edit of the page.
inline void *HOT_TARGET = nullptr;
inline void Click_An_Edit()
{
    View_Area_Add_Hot_Spot(Page_Area(), 0, 300, 200, 320, &HOT_TARGET, &HOT_TARGET);
    Platform_Push_Click(9 + 100, 55 + 310);
}

class Main_Loop : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string pos;
    std::vector<std::pair<std::string, std::string>> kept_env;

    void Set_Env(const char *name, const std::string &value)
    {
        const char *old = std::getenv(name);
        kept_env.push_back({name, old ? old : std::string("\x01")});
        setenv(name, value.c_str(), 1);
    }

    // A run left without saving keeps page 9's tables open; the next run
    // would store their rows into its own position when page 9 opens.
    static void Discard_Page9_Tables()
    {
        for (int t = 0; t < 4; ++t)
            Bar_Table_Discard(t);
    }
    void SetUp() override
    {
        namespace fs = std::filesystem;
        pos = dir.Path() + "/rechteck";
        fs::copy(K7_TEST_SOURCE_DIR "/../../examples/rechteck", pos, fs::copy_options::recursive);
        Set_Env("ZIRU", pos + "/ZIRU");
        Set_Env("DATA", K7_TEST_SOURCE_DIR "/../../data");
        Set_Env("DRAM", pos + "/DRAM");
        Set_Env("TEMP", pos + "/TEMP");
        Set_Env("CUROB_PRIVAT_DATAPATH", pos + "/PRIVAT");
        Set_Env("CUROB_APPLICATION_NUMBER", "125");
        // The program runs in the position's folder: the plot file and the
        // other relative names land there, never in the test's own folder.
        old_cwd = fs::current_path();
        fs::current_path(pos);
        std::snprintf(COMPONENT_ID, sizeof COMPONENT_ID, "R001");
        Set_Position_Path((pos + "/R001").c_str());
        FILE_ID = 1;
        REFRESH_MODE = 0;
        Format_Position_File_Names(1);
        Reset_Model_Globals();
        Nad_Store_Clear();
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Discard_Page9_Tables();
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Reset_Many_Load_Cases_Question();
        END_DIALOG_CENTRE[0] = END_DIALOG_CENTRE[1] = -1; // the end dialog where it first opens
        Init_Screen_Palette();
        CURRENT_PAGE = 1;
        STEPS.clear();
        STEP = 0;
        VAIN_CLOSE_REQUESTS = 0;
        ORVSetCloseFct(Script_Ran_Out);
        Platform_Set_Sheet_Wait_Hook(Run_Step);
    }
    void TearDown() override
    {
        Platform_Set_Sheet_Wait_Hook(nullptr);
        ORVSetCloseFct(nullptr);
        Discard_Page9_Tables();
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        Platform_Clear_Events();
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Nad_Store_Clear();
        Position_Lock_Release(); // as the program's end does after the main loop
        Set_Position_Path("");
        if (!old_cwd.empty())
            std::filesystem::current_path(old_cwd);
        for (auto it = kept_env.rbegin(); it != kept_env.rend(); ++it) {
            if (it->second == "\x01")
                unsetenv(it->first.c_str());
            else
                setenv(it->first.c_str(), it->second.c_str(), 1);
        }
    }
    std::string File(const std::string &tail) const { return pos + "/R001_01" + tail; }
    // Reads the position's input file, lets `edit` change the model and
    // writes the file again.
    void Edit_Input(const std::function<void(Section_Model *)> &edit)
    {
        Model_Ptr m = New_Model();
        FILE *f = std::fopen(File(".INP").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Model_Read(f, m.get()), 0);
        std::fclose(f);
        edit(m.get());
        ASSERT_EQ(Model_Write_Input_File(File(".INP").c_str(), m.get()), 0);
    }
    std::filesystem::path old_cwd;
};

} // namespace main_loop_test
