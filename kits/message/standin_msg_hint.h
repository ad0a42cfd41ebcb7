// standin_msg_hint.h - hints of the message printer of the tool-library
// kits.
//
// Stand-in: not yet complete; replaced by the message printer with its
// output modes. Only the message box is served: every mode but 3 (discard)
// shows the hint as a message box through Msg_Print.
#pragma once

// Formats the caller's text printf-style (cut to 500 characters), composes
// "HINWEIS: <text>." and shows it under the given output mode. Returns 1
// when something was shown, 0 for an empty format or mode 3.
int Msg_Hint(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
