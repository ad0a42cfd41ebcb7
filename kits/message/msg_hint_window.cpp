// msg_hint_window.cpp - hint window, message boxes and questions of the
// message lists (see msg_hint_window.h).
#include "kits/message/msg_hint_window.h"

#include <cstring>
#include <string>

#include "frame/position_state.h"
#include "itools/utilx_strings.h"
#include "kits/message/msg_print.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_number_fields.h"
#include "kits/sheet/sheet_pages.h"
#include "kits/sheet/sheet_run.h"
#include "platform/gui/colour.h"
#include "platform/gui/input.h"
#include "platform/gui/message.h"
#include "toolkit/view_area.h"

// Presents an open message list as a sheet window, as printed lines or as a message box, and asks
// yes/no questions with its text. Msg_Show_Hint chooses the form, and the other show functions
// lead to it after their own checks. For the window, Show_Window sizes the sheet and hands over a
// build callback, which ends in Msg_Hint_Box and draws the entries. These variables link the two
// halves: list, width and check box settings must be in place before the window runs, and the
// user's tick comes back in MSG_HINT_ANSWER.
int MSG_HINT_LIST = -1;
int MSG_HINT_WIDTH = 0;
int MSG_HINT_ASK = 0;
const char *MSG_HINT_CHECK_LABEL = nullptr;
int MSG_HINT_ANSWER = 0;
int MSG_HINT_BACKGROUND = -1;

namespace {

const int MAX_WIDTH = 800;
// Mouse queries while waiting for the button that opened the window to go
// up: each takes up to 20 ms with a real button down, so the wait ends
// after at most 5 s even when the release never comes.
const int RELEASE_POLLS = 250;

bool PANEL_READY = false;
Sheet_Panel PANEL; // the hint window's one page, kept for the whole run
int CHECK_BOX_STATE = 1; // the check box is editable

bool Is_Open(int n)
{
    // The range is tested first, so MSG_LISTS is never indexed with a bad number; callers rely on
    // this before they touch a list.
    return n >= 0 && n < MSG_LIST_COUNT && MSG_LISTS[n].free == 0;
}

// An entry without its trailing line end and its leading markup pairs.
std::string Plain_Entry(const char *entry)
{
    // Each pair is '^' and one more character, so "^a^bText" becomes "Text". The test of entry[1]
    // keeps a lone '^' and stops the pointer from passing the end of the string.
    while (entry[0] == '^' && entry[1] != '\0')
        entry += 2;
    std::string s = entry;
    if (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

bool Has_Check_Box()
{
    return MSG_HINT_ASK || MSG_HINT_CHECK_LABEL;
}

void Build_Hint_Page(int area, int)
{
    Msg_Hint_Box(area);
}

int Show_Window(int n)
{
    // Refresh mode has no window to show it in.
    if (REFRESH_MODE)
        return 0;
    MSG_TEXT_X = 15;
    MSG_TEXT_Y = 20;
    Sheet_Record record;
    Sheet_Record_Defaults(&record);
    if (!PANEL_READY) {
        Sheet_Panel_Defaults(1, &PANEL);
        PANEL_READY = true;
    }
    MSG_HINT_LIST = n;
    const Msg_List &list = MSG_LISTS[n];
    record.type = 1;
    Copy_String_Padded(record.title, list.title, int(sizeof record.title));
    // Three entries need 48 + 50 = 98, or 118 with a check box.
    record.max_height = 16 * list.count + (Has_Check_Box() ? 70 : 50);
    int widest = 0;
    for (int i = 0; i < list.count; ++i) {
        const int w = Sheet_Label_Width(Msg_List_Entry(n, i), 4096);
        widest = w > widest ? w : widest;
    }
    MSG_HINT_WIDTH = widest + 40;
    // Decided before the width is capped, because afterwards it could no longer exceed the limit.
    // A widest entry of 780 gives 820, so the slider is on and the width becomes 800.
    PANEL.horizontal_slider = MSG_HINT_WIDTH > MAX_WIDTH;
    if (MSG_HINT_WIDTH > MAX_WIDTH)
        MSG_HINT_WIDTH = MAX_WIDTH;
    record.max_width = MSG_HINT_WIDTH;
    PANEL.vertical_slider = 1;
    PANEL.build = Build_Hint_Page;
    // The click that opened the window must not act in it.
    for (int k = 0; M_LEFT && k < RELEASE_POLLS; ++k)
        Get_Mouse_Event();
    return Sheet_Run(&record, 1, &PANEL);
}

int Show_Box(int n)
{
    const Msg_List &list = MSG_LISTS[n];
    Init_Message();
    for (int i = 0; i < list.count; ++i)
        Fill_Message(Plain_Entry(Msg_List_Entry(n, i)).c_str());
    if (list.symbol > 0)
        Set_Message_Symbol(list.symbol, 1, 0, 0);
    return Draw_Message();
}

} // namespace

int Msg_Show_Hint(int n, int type)
{
    if (!Is_Open(n))
        return 0;
    // The mode outlasts this call: Msg_Yes_No reads it and asks nothing after a list was printed
    // with type 1.
    MSG_OUTPUT_MODE = type;
    if (type == 4)
        return Show_Window(n);
    if (type == 1) {
        for (int i = 0; i < MSG_LISTS[n].count; ++i) {
            std::string entry = Msg_List_Entry(n, i);
            if (!entry.empty() && entry.back() == '\n')
                entry.pop_back();
            // The entry is passed as an argument, not as the format, so a percent sign in it is
            // printed as it stands. Unlike in the message box, leading markup is kept.
            Msg_Print("%s", entry.c_str());
        }
        return 1;
    }
    return Show_Box(n);
}

int Msg_Show_List(int n, int type)
{
    // MSG_ENABLED is checked here and not in Msg_Show_Hint, so a direct call to that function
    // shows the list even when messages are off.
    if (!MSG_ENABLED || !Is_Open(n))
        return 0;
    return Msg_Show_Hint(n, type);
}

int Msg_Show_Current_List(int type)
{
    return Msg_Show_List(MSG_CURRENT_LIST, type);
}

int Msg_Ask_Show_Again()
{
    // Set before the window is sized, because Has_Check_Box decides both the height and whether
    // the box is built; cleared at the end so that later windows do without it.
    MSG_HINT_ASK = 1;
    MSG_HINT_ANSWER = 0;
    // The answer stays 1 when no window appears, so a hint nobody saw is not switched off.
    int again = 1;
    if (MSG_ENABLED == 1 && Is_Open(MSG_CURRENT_LIST)) {
        Msg_Show_Hint(MSG_CURRENT_LIST, 4);
        again = MSG_HINT_ANSWER == 0;
    }
    MSG_HINT_ASK = 0;
    return again;
}

int Msg_Show_With_Check_Box(const char *label)
{
    MSG_HINT_ANSWER = 0;
    // The label is held as a pointer, so the text must stay valid until the window closes; it is
    // dropped before returning.
    MSG_HINT_CHECK_LABEL = label;
    int ticked = 0;
    if (MSG_ENABLED && Is_Open(MSG_CURRENT_LIST)) {
        Msg_Show_Hint(MSG_CURRENT_LIST, 4);
        ticked = MSG_HINT_ANSWER != 0;
    }
    MSG_HINT_CHECK_LABEL = nullptr;
    return ticked;
}

int Msg_Yes_No(int default_answer)
{
    const int n = MSG_CURRENT_LIST;
    // These cases answer 0 whatever the default is; refresh mode, tested next, answers with the
    // default instead.
    if (!MSG_ENABLED || !Is_Open(n) || MSG_OUTPUT_MODE == 1)
        return 0;
    if (REFRESH_MODE)
        return default_answer;
    Init_Message();
    for (int i = 0; i < MSG_LISTS[n].count; ++i)
        Fill_Message(Plain_Entry(Msg_List_Entry(n, i)).c_str());
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_answer);
}

int Msg_Ask_Default_Yes()
{
    return Msg_Yes_No(1);
}

int Msg_Ask_Default_No()
{
    return Msg_Yes_No(0);
}

void Msg_Set_Hint_Background(int colour)
{
    MSG_HINT_BACKGROUND = colour;
}

void Msg_Hint_Box(int area)
{
    Sheet_Select_Area(area);
    const int background =
        MSG_HINT_BACKGROUND >= 0 ? MSG_HINT_BACKGROUND : Nearest_RGB_Color(255, 245, 220);
    Sheet_Set_Background(background);
    View_Area_Set_Background(area, Sheet_Background());
    Sheet_Set_Text_Colour(BLACK_CI);
    MSG_TEXT_X = 15;
    MSG_TEXT_Y = 20;
    if (Is_Open(MSG_HINT_LIST))
        for (int i = 0; i < MSG_LISTS[MSG_HINT_LIST].count; ++i)
            Msg_Print("%s", Msg_List_Entry(MSG_HINT_LIST, i));
    if (Has_Check_Box()) {
        MSG_TEXT_Y += 25;
        const int d = MSG_HINT_WIDTH - 245;
        // Integer division truncates, so the sign is handled separately: a width of 300 gives d =
        // 55 and x = 28, a width of 200 gives d = -45 and x = -23.
        const int x = d >= 0 ? (d + 1) / 2 : -((-d + 1) / 2); // half away from zero
        const char *label = MSG_HINT_CHECK_LABEL;
        if (!label) {
            Sheet_Set_Text_Colour(Nearest_RGB_Color(130, 130, 130));
            label = "Diesen Hinweis nicht nochmal anzeigen";
        }
        CHECK_BOX_STATE = 1;
        Sheet_Add_Tristate_Check_Box(x, MSG_TEXT_Y, label, &MSG_HINT_ANSWER, &CHECK_BOX_STATE);
    }
    // The standard check box label may have switched the text colour to grey.
    Sheet_Set_Text_Colour(BLACK_CI);
}

void Msg_Reset_Hint_Window()
{
    MSG_HINT_LIST = -1;
    MSG_HINT_WIDTH = 0;
    MSG_HINT_ASK = 0;
    MSG_HINT_CHECK_LABEL = nullptr;
    MSG_HINT_ANSWER = 0;
    MSG_HINT_BACKGROUND = -1;
    // Makes the next Show_Window fill PANEL with its defaults again.
    PANEL_READY = false;
}
