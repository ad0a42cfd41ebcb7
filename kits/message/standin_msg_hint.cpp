// standin_msg_hint.cpp - hints of the message printer, message box only
// (see standin_msg_hint.h).
#include "kits/message/standin_msg_hint.h"

#include <cstdarg>
#include <cstdio>

#include "kits/message/standin_msg_print.h"

int Msg_Hint(int mode, const char *format, ...)
{
    if (!format || !*format || mode == 3)
        return 0;
    char text[501];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The text is handed on as plain text: a percent sign in it is printed.
    return Msg_Print("HINWEIS: %s.", text);
}
