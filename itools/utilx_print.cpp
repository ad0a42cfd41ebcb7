// utilx_print.cpp - formatted print to an optional stream.
#include "itools/utilx_print.h"

#include <cstdarg>
#include <string>

#include "platform/gui/stdio_table.h"

std::string Format_Va_Text(const char *format, va_list args, bool *failed)
{
    if (failed)
        *failed = false;
    va_list copy;
    va_copy(copy, args);
    int length = format ? std::vsnprintf(nullptr, 0, format, copy) : -1;
    va_end(copy);
    if (length < 0) {
        if (failed)
            *failed = true;
        return std::string();
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    return text;
}

int Fprintf_Optional(FILE *stream, const char *format, ...)
{
    if (!stream || !format)
        return 0;
    va_list args;
    va_start(args, format);
    bool failed = false;
    std::string text = Format_Va_Text(format, args, &failed);
    va_end(args);
    if (failed)
        return -1;
    return ORV_STDIO_FCT->fprintf(stream, "%s", text.c_str());
}
