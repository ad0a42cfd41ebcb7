// standin_msg_print.cpp - message printer of the kits, default mode only
// (see standin_msg_print.h).
#include "kits/message/standin_msg_print.h"

#include <cstdarg>
#include <cstdio>

#include "frame/position_state.h"
#include "platform/gui/message.h"

int Msg_Print(const char *format, ...)
{
    char text[501];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (REFRESH_MODE) {
        std::fprintf(stderr, "%s\n", text);
    } else {
        Init_Message();
        Fill_Message(text);
        Draw_Message();
    }
    return 1;
}

int Msg_Set_Output_Mode(int mode)
{
    return mode;
}
