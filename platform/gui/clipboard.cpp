// clipboard.cpp - the clipboard: in the process, and the system's through a
// real window (see clipboard.h).
#include "platform/gui/clipboard.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/gui/window.h"

namespace {
std::mutex LOCK;
std::string TEXT;
} // namespace

void ORVSetClipboardText(const char *text)
{
    {
        std::lock_guard<std::mutex> guard(LOCK);
        TEXT = text ? text : "";
    }
    Platform_Window_Set_Clipboard(text);
}

int ORVGetClipboardText(char *buffer, int size)
{
    if (!buffer || size < 1)
        return 0;
    std::string system_text;
    bool from_system = Platform_Window_Get_Clipboard(&system_text) != 0;
    std::lock_guard<std::mutex> guard(LOCK);
    if (from_system)
        TEXT = system_text;
    size_t n = std::min(TEXT.size(), size_t(size - 1));
    std::memcpy(buffer, TEXT.data(), n);
    buffer[n] = '\0';
    return int(n);
}
