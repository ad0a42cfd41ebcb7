// standin_msg_print.h - the message printer of the tool-library kits.
//
// Stand-in: not yet complete; replaced when the message kit (output modes,
// message lists, text window) is built. Only the default output mode, a
// message box, is served.
#pragma once

// Formats the message printf-style (cut to 500 characters) and shows it as a
// message box; in refresh mode, which has no window, it goes to standard
// error. Returns 1 (something was done).
int Msg_Print(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Chooses the output mode of Msg_Print and returns it; only mode 0, the
// message box, is served, whatever the mode.
int Msg_Set_Output_Mode(int mode);
