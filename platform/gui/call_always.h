// call_always.h - the call-always function of the GUI library: one function
// that the sheet wait calls again and again while it waits (hover feedback
// painted over a sheet).
//
// Headless the wait calls it once before it looks at the scripted queue and
// once after every event it takes without answering, so that a test sees
// what it painted between the events; with a real window it is called
// before every wait for the user as well.
#pragma once

typedef void (*Call_Allways_Fct)();

// Installs fn (null removes it); the activity stays as it was.
void Define_Call_Allways_Function(Call_Allways_Fct fn);

// 1 switches the installed function on, 0 off.
void Activate_Call_Allways_Function(int on);

// Calls the installed function when it is switched on; a call made while
// the function runs (it opened a wait itself) does nothing.
void Platform_Run_Call_Always();

// ---- Test hooks ----

// The installed function and its activity.
Call_Allways_Fct Platform_Call_Always_Function();
int Platform_Call_Always_Active();
