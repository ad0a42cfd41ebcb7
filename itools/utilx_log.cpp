// utilx_log.cpp - the log print of the general tools (utilx_log.h).
#include "itools/utilx_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "itools/utilx_print.h"
#include "platform/log.h"

namespace {
void *LOG_SWITCH = nullptr; // Log_Printf prints while this is not null
} // namespace

void *Set_Log_Switch(void *on)
{
    LOG_SWITCH = on;
    return LOG_SWITCH;
}

int Log_Printf(const char *format, ...)
{
    if (!LOG_SWITCH || !format)
        return 0;
    va_list args;
    va_start(args, format);
    bool failed = false;
    std::string text = Format_Va_Text(format, args, &failed);
    va_end(args);
    if (failed)
        return 0;
    int printed = std::fputs(text.c_str(), stdout) < 0 ? 0 : static_cast<int>(text.size());
    std::fflush(stdout);
    // The platform log takes one line per entry: without the final line end.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    Platform_Log("log", text.c_str());
    return printed;
}
