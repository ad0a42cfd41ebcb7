// button_state.cpp - recorded states of sheet buttons (see button_state.h).
#include "platform/gui/button_state.h"

#include <map>
#include <string>

namespace {
struct Button_State {
    int action = 0;
    int resets = 0;
    int colored = 0;
    bool has_comment = false;
    std::string comment;
};
std::map<int, Button_State> STATES;
} // namespace

void Reset_Button_Frame(int button)
{
    ++STATES[button].resets;
}

void Change_Action_State_PS(int button, int state)
{
    STATES[button].action = state;
}

void Snap_Colored_Layout_of_Single_Button(int button)
{
    STATES[button].colored = 1;
}

void Set_Comment_to_Button_PS(int button, const char *comment)
{
    Button_State &s = STATES[button];
    s.has_comment = comment != nullptr;
    s.comment = comment ? comment : "";
}

int Platform_Button_Action_State(int button)
{
    auto it = STATES.find(button);
    return it == STATES.end() ? 0 : it->second.action;
}

int Platform_Button_Frame_Resets(int button)
{
    auto it = STATES.find(button);
    return it == STATES.end() ? 0 : it->second.resets;
}

int Platform_Button_Colored(int button)
{
    auto it = STATES.find(button);
    return it == STATES.end() ? 0 : it->second.colored;
}

const char *Platform_Button_Comment(int button)
{
    auto it = STATES.find(button);
    return it == STATES.end() || !it->second.has_comment ? nullptr : it->second.comment.c_str();
}

void Platform_Reset_Button_States()
{
    STATES.clear();
}
