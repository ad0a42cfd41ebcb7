// utilx_log.cpp - the log print of the general tools (utilx_log.h).
#include "itools/utilx_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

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
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        va_end(args);
        return 0;
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<size_t>(length));
    int printed = std::fputs(text.c_str(), stdout) < 0 ? 0 : length;
    std::fflush(stdout);
    // The platform log takes one line per entry: without the final line end.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    Platform_Log("log", text.c_str());
    return printed;
}
