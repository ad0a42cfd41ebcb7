// number_words.cpp - German number lists and number words
// (number_words.h).
#include "itools/number_words.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const char *const ERROR_WORD = "-Fehler-";
const uint64_t WORDS_LIMIT = 4294967286ull; // "Zahl zu gross" from here on
char WORDS_BUFFER[256];                      // Format_Number_Words
char COUNT_BUFFER[16];                       // Format_Count_Word
std::string LIST_BUFFER;                     // Format_Number_List

void Append(char *out, int size, const char *word)
{
    size_t used = std::strlen(out);
    if (size > 0 && used + 1 < static_cast<size_t>(size))
        std::snprintf(out + used, static_cast<size_t>(size) - used, "%s", word);
}
} // namespace

const char *Format_Number_List(int n, const int *values)
{
    LIST_BUFFER.clear();
    if (n < 1 || !values)
        return LIST_BUFFER.c_str();
    // n * (digits of the largest magnitude + 10) + 25 characters at most.
    LIST_BUFFER.reserve(static_cast<size_t>(n) * 21 + 25);
    size_t last_separator = std::string::npos;
    for (int i = 0; i < n;) {
        int j = i;
        while (j + 1 < n - 1 && static_cast<long long>(values[j + 1]) == static_cast<long long>(values[j]) + 1)
            ++j;
        if (i > 0) {
            last_separator = LIST_BUFFER.size();
            LIST_BUFFER += ", ";
        }
        LIST_BUFFER += std::to_string(values[i]);
        if (j > i)
            LIST_BUFFER += " bis " + std::to_string(values[j]);
        i = j + 1;
    }
    if (last_separator != std::string::npos)
        LIST_BUFFER.replace(last_separator, 2, " und ");
    return LIST_BUFFER.c_str();
}

const char *Number_Word_Small(int n, int final)
{
    // "sechzehn": the German word for 16.
    static const char *const WORDS[20] = {
        nullptr,    "ein",      "zwei",     "drei",     "vier",     "fünf",     "sechs",
        "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",    "dreizehn",
        "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    if (n < 1 || n > 19)
        return ERROR_WORD;
    if (n == 1 && final)
        return "eins";
    return WORDS[n];
}

const char *Number_Word_Tens(int n)
{
    static const char *const WORDS[8] = {"zwanzig", "dreissig", "vierzig", "fünfzig",
                                         "sechzig", "siebzig",  "achtzig", "neunzig"};
    int tens = n / 10;
    if (tens < 2 || tens > 9)
        return ERROR_WORD;
    return WORDS[tens - 2];
}

void Number_Word_Below_100(int n, int final, char *out, int size)
{
    if (n <= 0)
        return;
    if (n < 20) {
        Append(out, size, Number_Word_Small(n, final));
        return;
    }
    if (n % 10 != 0) {
        Append(out, size, Number_Word_Small(n % 10, 0));
        Append(out, size, "und");
    }
    Append(out, size, Number_Word_Tens(n));
}

void Number_Word_Below_1000(int n, int final, char *out, int size)
{
    if (n >= 100) {
        Append(out, size, Number_Word_Small(n / 100, 0));
        Append(out, size, "hundert");
    }
    Number_Word_Below_100(n % 100, final, out, size);
}

void Number_Word_Thousands(int n, int final, char *out, int size)
{
    if (n >= 1000) {
        Number_Word_Below_1000(n / 1000, 0, out, size);
        Append(out, size, "tausend");
    }
    Number_Word_Below_1000(n % 1000, final, out, size);
}

void Number_Word_Millions(int n, int final, char *out, int size)
{
    if (n >= 1000000) {
        // One million is "eine Million", in one word as the rest.
        if (n / 1000000 == 1) {
            Append(out, size, "einemillion");
        } else {
            Number_Word_Below_1000(n / 1000000, 0, out, size);
            Append(out, size, "millionen");
        }
    }
    Number_Word_Thousands(n % 1000000, final, out, size);
}

void Number_Word_Billions(uint64_t n, int final, char *out, int size)
{
    if (n >= 1000000000ull) {
        if (n / 1000000000ull == 1) {
            Append(out, size, "einemilliarde");
        } else {
            Number_Word_Below_100(static_cast<int>(n / 1000000000ull), 0, out, size);
            Append(out, size, "milliarden");
        }
    }
    Number_Word_Millions(static_cast<int>(n % 1000000000ull), final, out, size);
}

const char *Format_Number_Words(uint64_t n)
{
    WORDS_BUFFER[0] = '\0';
    if (n == 0)
        return "Null";
    if (n >= WORDS_LIMIT)
        return "Zahl zu gross";
    Number_Word_Billions(n, 1, WORDS_BUFFER, sizeof WORDS_BUFFER);
    if (WORDS_BUFFER[0] >= 'a' && WORDS_BUFFER[0] <= 'z')
        WORDS_BUFFER[0] = static_cast<char>(WORDS_BUFFER[0] - 'a' + 'A');
    return WORDS_BUFFER;
}

const char *Format_Count_Word(int n)
{
    static const char *const WORDS[10] = {"keiner", "einer",  "zwei", "drei", "vier",
                                          "fünf",   "sechs", "sieben", "acht", "neun"};
    if (n >= 0 && n <= 9)
        return WORDS[n];
    std::snprintf(COUNT_BUFFER, sizeof COUNT_BUFFER, "%d", n);
    return COUNT_BUFFER;
}
