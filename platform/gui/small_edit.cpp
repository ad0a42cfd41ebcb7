// small_edit.cpp - Short_Edit_Float and Short_Edit_Text (rules in
// small_edit.h).
#include "platform/gui/small_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gui/event_queue.h"
#include "platform/gui/input.h"

int LAST_SHEET_EDIT_KEY = 0;

namespace {
int SCROLL_CAPACITY = 0; // for the next Short_Edit_Text only; 0 none

enum { EDIT_CANCEL = 0, EDIT_ACCEPT = 1, EDIT_MOVE_ON = 2 };

// Runs the key loop on `text` (at most `capacity` characters). Answers one of
// EDIT_....
int Run_Edit(std::string &text, int capacity)
{
    LAST_SHEET_EDIT_KEY = 0;
    size_t cursor = text.size();
    bool selected = true;
    for (;;) {
        int key = hitkey();
        if (key < 0) {
            Platform_Event front;
            if (Platform_Peek_Event(&front))
                return EDIT_ACCEPT; // a click elsewhere ends the edit
            return EDIT_CANCEL;     // nobody is typing any more
        }
        getkey();
        switch (key) {
        case 13:
        case 328:
        case 336: LAST_SHEET_EDIT_KEY = key; return EDIT_ACCEPT;
        case 27: LAST_SHEET_EDIT_KEY = key; return EDIT_CANCEL;
        case 9:
        case 329:
        case 337: LAST_SHEET_EDIT_KEY = key; return EDIT_MOVE_ON;
        case 8:
            if (selected) {
                text.clear();
                cursor = 0;
            } else if (cursor > 0) {
                text.erase(--cursor, 1);
            }
            selected = false;
            break;
        case 339:
            if (selected) {
                text.clear();
                cursor = 0;
            } else if (cursor < text.size()) {
                text.erase(cursor, 1);
            }
            selected = false;
            break;
        case 331: cursor = cursor > 0 ? cursor - 1 : 0; selected = false; break;
        case 333: cursor = std::min(text.size(), cursor + 1); selected = false; break;
        case 327: cursor = 0; selected = false; break;
        case 335: cursor = text.size(); selected = false; break;
        default:
            if (key >= 32 && key <= 255) {
                if (selected) {
                    text.clear();
                    cursor = 0;
                    selected = false;
                }
                if (int(text.size()) < capacity) {
                    text.insert(cursor, 1, char(key));
                    ++cursor;
                }
            }
            break;
        }
    }
}

// Reads a number from the edited text; false when it is not one.
bool Read_Number(std::string text, double *value)
{
    std::replace(text.begin(), text.end(), ',', '.');
    const char *begin = text.c_str();
    char *end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin)
        return false;
    while (*end == ' ')
        ++end;
    if (*end)
        return false;
    // "nan", "inf" and overflowing exponents read as numbers to strtod but
    // are no value a field may hold.
    if (!std::isfinite(v))
        return false;
    *value = v;
    return true;
}
} // namespace

int Short_Edit_Float(int, int, const char *format, double *value)
{
    if (!value)
        return 0;
    char shown[SHORT_EDIT_MAX_TEXT + 1];
    std::snprintf(shown, sizeof shown, format ? format : "%g", *value);
    std::string text = shown;
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                    : text.find_first_not_of(' '));
    int r = Run_Edit(text, SHORT_EDIT_MAX_TEXT);
    if (r != EDIT_CANCEL)
        Read_Number(text, value);
    return r == EDIT_MOVE_ON;
}

int Short_Edit_Text(int, int, char *buffer, int visible, int)
{
    int capacity = SCROLL_CAPACITY > 0 ? SCROLL_CAPACITY : visible;
    SCROLL_CAPACITY = 0;
    if (!buffer)
        return 0;
    capacity = std::clamp(capacity, 0, SHORT_EDIT_MAX_TEXT);
    std::string text(buffer, strnlen(buffer, size_t(capacity)));
    int r = Run_Edit(text, capacity);
    if (r != EDIT_CANCEL) {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
    }
    return r == EDIT_MOVE_ON;
}

void Set_Short_Edit_Text_Scrollmode(int capacity) { SCROLL_CAPACITY = capacity; }
