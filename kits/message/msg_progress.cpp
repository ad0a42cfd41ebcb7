// msg_progress.cpp - the progress message (see msg_progress.h).
#include "kits/message/msg_progress.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kits/message/msg_print.h"
#include "platform/gui/colour.h"
#include "platform/gui/message.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_glyphs.h"
#include "platform/gui/screen_shapes.h"
#include "toolkit/busy_thread.h"

int MSG_PROGRESS_SHOWN = 0;

namespace {

const int TEXT_SIZE = 256; // 255 characters and the terminator

void Progress_Formatted(const char *format, va_list args)
{
    char text[TEXT_SIZE];
    std::vsnprintf(text, sizeof text, format, args);
    Msg_Progress(text);
}

} // namespace

void Msg_Progress(const char *text)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!MSG_PROGRESS_SHOWN) {
        Init_Message();
        for (int i = 0; i < 6; ++i)
            Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Busy_Thread(cx - 48, cy - 62);
    }
    pxFgc(GetORVColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(4098);
    if (!text)
        text = "";
    pxBTxt(cx, cy + 53, cx, cy + 53, text, int(std::strlen(text)), 210);
    pxFlsh();
    MSG_PROGRESS_SHOWN = 1;
}

void Msg_Progress_Printf(const char *format, ...)
{
    if (!MSG_ENABLED || !format)
        return;
    va_list args;
    va_start(args, format);
    Progress_Formatted(format, args);
    va_end(args);
}

void Msg_Progress_Update(const char *format, ...)
{
    if (!MSG_ENABLED || !MSG_PROGRESS_SHOWN || !format)
        return;
    va_list args;
    va_start(args, format);
    Progress_Formatted(format, args);
    va_end(args);
}

int Msg_Progress_Is_Shown()
{
    return MSG_PROGRESS_SHOWN;
}

void Msg_Progress_End()
{
    if (MSG_ENABLED != 1 || !MSG_PROGRESS_SHOWN)
        return;
    Stop_Busy_Thread();
    Quit_Message();
    MSG_PROGRESS_SHOWN = 0;
}
