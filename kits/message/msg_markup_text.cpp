// msg_markup_text.cpp - one line of the message printer's text window,
// drawn stretch by stretch with its colour and shadow escapes (see msg_print.h).
#include <cstdlib>
#include <cstring>
#include <string>

#include "kits/message/msg_print.h"
#include "kits/sheet/sheet_builders.h"

namespace {

constexpr char ESCAPE = '\xCE'; // "╬" in code page 850

// A colour segment "<index> <text>": the text (at least two characters) in
// the colour read from the index, the saved colour restored.
int Draw_Colour_Segment(int x, int y, const std::string &segment, int *activity)
{
    const int saved = Sheet_Text_Colour();
    char *end = nullptr;
    const long colour = std::strtol(segment.c_str(), &end, 10);
    if (end != segment.c_str() && colour >= -2147483647L && colour <= 2147483647L)
        Sheet_Set_Text_Colour(static_cast<int>(colour));
    int width = 0;
    const size_t blank = segment.find(' ');
    if (blank != std::string::npos && segment.size() - blank - 1 >= 2)
        width = Sheet_Label(x, y, segment.c_str() + blank + 1, activity);
    Sheet_Set_Text_Colour(saved);
    return width;
}

} // namespace

void Msg_Draw_Markup_Text(int x, int y, const char *text)
{
    if (!text)
        return;
    int activity = 1;
    const char *p = text;
    while (*p) {
        const char *escape = std::strchr(p, ESCAPE);
        if (!escape) {
            Sheet_Label(x, y, p, &activity);
            return;
        }
        if (escape > p)
            x += Sheet_Label(x, y, std::string(p, escape).c_str(), &activity);
        const char letter = escape[1];
        if (letter == '\0')
            return; // an escape at the end of the line
        const char *start = escape + 2;
        const char *close = std::strchr(start, ESCAPE);
        const std::string segment = close ? std::string(start, close) : std::string(start);
        if (letter == 'C' || letter == 'c')
            x += Draw_Colour_Segment(x, y, segment, &activity);
        else if ((letter == 'B' || letter == 'b') && !segment.empty())
            x += Sheet_Label_Shadow(x, y, segment.c_str(), &activity);
        // A segment not closed, or closed with at most one character behind
        // it, is the last stretch of the line.
        if (!close || close[1] == '\0' || close[2] == '\0')
            return;
        p = close + 2; // the character behind the closing escape is skipped
    }
}
