// button_state.h - the pressed state, coloured look and comment of a sheet
// button (prop_sheet.h), as the library keeps them besides its event.
//
// Headless these states are only recorded per button handle; a button is
// drawn the same in every state.
#pragma once

// Draws the button's frame as at rest again (after it was shown pressed).
void Reset_Button_Frame(int button);

// Action state of the button: 0 at rest, 1 pressed (held down).
void Change_Action_State_PS(int button, int state);

// The button takes its coloured layout (a picture button shows its colours
// instead of the grey face).
void Snap_Colored_Layout_of_Single_Button(int button);

// The comment (tooltip) of the button; null removes it. The text is copied.
void Set_Comment_to_Button_PS(int button, const char *comment);

// ---- Test hooks ----

// The recorded values of a button: action state (0 unless set), number of
// frame resets, 1 when coloured, and its comment (null: none).
int Platform_Button_Action_State(int button);
int Platform_Button_Frame_Resets(int button);
int Platform_Button_Colored(int button);
const char *Platform_Button_Comment(int button);

// Forgets every recorded value.
void Platform_Reset_Button_States();
