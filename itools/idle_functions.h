// idle_functions.h - a stack of idle functions for the property sheets of
// the GUI library: the function on top is the one a sheet's wait calls
// (Set_CallSometimesFunc_to_PS, platform/gui/prop_sheet.h). A dialog pushes
// its function while it is open and pops it when it closes, so that the
// dialog under it gets its own back. Used on the program's one thread.
#pragma once

#include "platform/gui/prop_sheet.h"

// Pushes f (the stack grows by 10 entries when full), sets the active flag
// and hands f to the GUI library. 1, or 0 when memory runs out (nothing
// changed).
int Push_Idle_Function(PS_Sometimes_Function f);

// Drops the top (nothing on an empty stack), sets the active flag and hands
// the new top, or null for an empty stack, to the GUI library.
void Pop_Idle_Function();

// Clears the active flag and hands null to the GUI library.
void Suspend_Idle_Function();
// Sets the active flag and hands the top (null for an empty stack) to the
// GUI library.
void Resume_Idle_Function();
// Empties the stack and hands null to the GUI library.
void Clear_Idle_Functions();

// Entries on the stack, and the active flag (queries).
int Idle_Function_Count();
int Idle_Functions_Active();
