// platform_log.h - questions to the platform log (platform/log.h) that
// tests ask: how many logged lines hold a text.
#pragma once

#include <string>

#include "platform/log.h"

// Number of logged lines that hold text.
inline int Log_Count(const std::string &text)
{
    int n = 0;
    for (const std::string &line : Platform_Log_Lines())
        n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

// True when a logged line holds text.
inline bool Log_Has(const std::string &text)
{
    return Log_Count(text) > 0;
}
