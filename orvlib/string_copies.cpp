// string_copies.cpp - Duplicate_String_Len, Get_String_Size and Free_String
// (string_copies.h).
#include "orvlib/string_copies.h"

#include <cstring>

#include "frame/mem_alloc.h"

char *Duplicate_String_Len(const char *text, int n)
{
    if (n < 0)
        return nullptr;
    auto *copy = static_cast<char *>(Mem_Calloc(__FILE__, __LINE__, "string", size_t(n) + 1, 1));
    if (!copy)
        return nullptr;
    if (!text) {
        if (n >= 1)
            copy[0] = '\n';
        return copy;
    }
    std::memcpy(copy, text, strnlen(text, size_t(n)));
    return copy;
}

int Get_String_Size(const char *text)
{
    return text ? int(std::strlen(text)) + 1 : 0;
}

char *Free_String(char *text)
{
    Mem_Free(__FILE__, __LINE__, "string", text);
    return nullptr;
}
