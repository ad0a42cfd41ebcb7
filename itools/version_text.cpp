// version_text.cpp - parsing and comparing version texts (version_text.h).
#include "itools/version_text.h"

#include <cstdio>
#include <cstring>

#include "nad/norm_catalogue.h"

namespace {
int LAST_VERSION_NUMBER = 0; // answer of the last Read_Version_Number

// The last word: behind the last blank between the second and the
// next-to-last character, else the whole text.
const char *Last_Word(const char *text)
{
    int n = static_cast<int>(std::strlen(text));
    for (int i = n - 2; i >= 1; --i)
        if (text[i] == ' ')
            return text + i + 1;
    return text;
}

int Sign(int v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}
} // namespace

void Parse_Version_Text(const char *text, int *first, int *second, char *suffix)
{
    int a = 0, b = 0;
    char separator1 = 0, separator2 = 0;
    char rest[5] = {0}; // "%4s" stores up to four characters and the zero
    int got = text ? std::sscanf(Last_Word(text), "%d%c%d%c%4s", &a, &separator1, &b, &separator2, rest) : 0;
    if (first)
        *first = got >= 1 ? a : 0;
    if (second)
        *second = got >= 3 ? b : 0;
    if (suffix) {
        std::memset(suffix, 0, 4);
        if (got >= 5)
            std::memcpy(suffix, rest, strnlen(rest, 3));
        else
            std::memcpy(suffix, "???", 3);
    }
}

int Compare_Version_Texts(const char *a, const char *b)
{
    int a1, a2, b1, b2;
    char as[4], bs[4];
    Parse_Version_Text(a, &a1, &a2, as);
    Parse_Version_Text(b, &b1, &b2, bs);
    if (a2 != b2)
        return a2 > b2 ? 1 : -1;
    if (a1 != b1)
        return a1 > b1 ? 1 : -1;
    return Sign(std::memcmp(as, bs, 4));
}

int Read_Version_Number(const char *folder)
{
    const char *text = Norm_Read_Version(folder);
    if (!text)
        return LAST_VERSION_NUMBER;
    int n = static_cast<int>(std::strlen(text));
    if (n < 3 || !std::strchr(text, ' ')) {
        LAST_VERSION_NUMBER = 0;
        return 0;
    }
    int second = 0;
    Parse_Version_Text(text, nullptr, &second, nullptr);
    LAST_VERSION_NUMBER = second;
    return second;
}
