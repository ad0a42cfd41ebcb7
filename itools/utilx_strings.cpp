// utilx_strings.cpp - trailing blanks and padded copies (utilx_strings.h).
#include "itools/utilx_strings.h"

#include <cstring>

int Trim_Trailing_Blanks(char *text)
{
    if (!text)
        return -1;
    int i = static_cast<int>(std::strlen(text)) - 1;
    for (; i >= 0; --i) {
        if (text[i] == ' ')
            text[i] = '\0';
        else if (text[i] != '\0' && text[i] != '\n')
            break;
    }
    return i;
}

void Copy_String_Padded(char *target, const char *source, int len)
{
    if (!target || !source || len < 1)
        return;
    size_t n = strnlen(source, static_cast<size_t>(len) - 1);
    std::memcpy(target, source, n);
    std::memset(target + n, 0, static_cast<size_t>(len) - n);
}

void Copy_String_Blank_Padded(char *target, const char *source, int len)
{
    if (!target || len < 0)
        return;
    size_t n = source ? strnlen(source, static_cast<size_t>(len)) : 0;
    if (n > 0)
        std::memcpy(target, source, n);
    std::memset(target + n, ' ', static_cast<size_t>(len) - n);
    target[len] = '\0';
}
