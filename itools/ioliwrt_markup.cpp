// ioliwrt_markup.cpp - open-markup tests and the markup-keeping
// replacement (ioliwrt_markup.h).
#include "itools/ioliwrt_markup.h"

#include <algorithm>
#include <cstring>

namespace {
// Finds out which markup is in force at a place of a text and uses this to replace patterns
// without ending attributes that were open around them. The tests for single markups and the
// replacement share one search, which looks backwards for the markup and then forwards for a
// reset. The buffer version runs the string version and copies the result back within the given
// size.
const char RESET[] = "╬r";
// The markups that a replacement opens again, in this order.
const char *const KEPT_MARKUPS[] = {"╬\\", "╬/", "╬_", "╬u", "╬b", "╬s"};

int _Open_At(const std::string &text, const std::string &markup, size_t position)
{
    // An empty pattern would be found at the end of any text and so count as open.
    if (markup.empty())
        return 0;
    position = std::min(position, text.size());
    std::string before = text.substr(0, position);
    size_t last = before.rfind(markup);
    if (last == std::string::npos)
        return 0;
    // In "╬_ab╬rcd" position 4 lies before the reset and gives 1; position 6 lies behind it and
    // gives 0.
    size_t reset = before.find(RESET, last + markup.size());
    return reset == std::string::npos ? 1 : 0;
}
} // namespace

int Vev_Markup_Open_At(const char *text, const char *markup, size_t position)
{
    if (!text || !markup)
        return 0;
    return _Open_At(text, markup, position);
}

int Vev_Subscript_Open_At(const char *text, size_t position) { return Vev_Markup_Open_At(text, "╬\\", position); }
int Vev_Superscript_Open_At(const char *text, size_t position) { return Vev_Markup_Open_At(text, "╬/", position); }
int Vev_Underline_Open_At(const char *text, size_t position) { return Vev_Markup_Open_At(text, "╬_", position); }
int Vev_Bold_B_Open_At(const char *text, size_t position) { return Vev_Markup_Open_At(text, "╬b", position); }
int Vev_S_Open_At(const char *text, size_t position) { return Vev_Markup_Open_At(text, "╬s", position); }

std::string Vev_Replace_Keep_Markup_String(const std::string &text, const std::string &pattern,
                                           const std::string &replacement)
{
    // An empty pattern would match at the same place again and again, and the loop would not end.
    if (pattern.empty())
        return text;
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        out.append(text, from, at - from);
        out += replacement;
        // The test reads the source text, not the output, so markup inside the replacement has no
        // influence. Replacing "²" by "╬/2╬r" in "╬_m²" gives "╬_m╬/2╬r╬_".
        for (const char *markup : KEPT_MARKUPS)
            if (_Open_At(text, markup, at))
                out += markup;
        // The search goes on behind the pattern in the source, so a replacement that contains the
        // pattern is not replaced again.
        from = at + pattern.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

void Vev_Replace_Keep_Markup(char *text, const char *pattern, const char *replacement, size_t size)
{
    if (!text || !pattern || !replacement || !*pattern || size == 0)
        return;
    // strnlen keeps the read within size bytes even if the buffer has no terminator.
    std::string result = Vev_Replace_Keep_Markup_String(std::string(text, strnlen(text, size)),
                                                        pattern, replacement);
    size_t n = std::min(result.size(), size - 1);
    std::memcpy(text, result.data(), n);
    std::memset(text + n, 0, size - n);
}
