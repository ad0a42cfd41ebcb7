// small_edit.cpp - Short_Edit_Float and Short_Edit_Text (rules in
// small_edit.h).
#include "platform/gui/small_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gui/colour.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/font.h"
#include "platform/gui/input.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"
#include "platform/gui/window.h"

int LAST_SHEET_EDIT_KEY = 0;

namespace {
int SCROLL_CAPACITY = 0; // for the next Short_Edit_Text only; 0 none

enum { EDIT_CANCEL = 0, EDIT_ACCEPT = 1, EDIT_MOVE_ON = 2 };

// Font of the field while it is edited in a real window.
const int EDIT_FONT = 0;

// The field as a real window shows it while keys arrive: a white box at
// (x, y) with the text, the caret and the selection.
struct Edit_View {
    int x = 0, y = 0;
    int width = 0;       // inner width in pixels for the text; 0: as wide as the text
    Saved_Screen_Rectangle *under = nullptr;
};

void Draw_Edit(Edit_View &v, const std::string &text, size_t cursor, bool selected)
{
    int text_w = Platform_Text_Width(EDIT_FONT, text.c_str(), int(text.size()));
    int inner = v.width > 0 ? v.width : std::max(text_w + 2, 40);
    int x1 = std::min(Short_Edit_Frame_Right(v.x, inner), NPIXEL_X - 1), y1 = v.y + 19;
    Restore_Screen_Rectangle(v.under);
    // The whole row to the right: a number field grows with its text.
    v.under = Save_Screen_Rectangle(v.x + 1, v.y + 1, NPIXEL_X - 1, y1);
    int fg, vx0, vy0, vx1, vy1;
    pxQFgc(&fg);
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(WHITE_CI);
    pxRect(v.x + 1, v.y + 1, x1, y1);
    pxFgc(BLACK_CI);
    pxLine(v.x + 1, v.y + 1, x1, v.y + 1);
    pxLine(v.x + 1, y1, x1, y1);
    pxLine(v.x + 1, v.y + 1, v.x + 1, y1);
    pxLine(x1, v.y + 1, x1, y1);
    // The text scrolls left so that the caret stays inside the box.
    int caret = Platform_Text_Width(EDIT_FONT, text.c_str(), int(cursor));
    int shift = std::max(0, caret - inner);
    int tx = v.x + 8 - shift, baseline = v.y + 14;
    pxView(v.x + 2, v.y + 2, x1 - 1, y1 - 1);
    Pop_RFont(EDIT_FONT);
    if (selected && !text.empty()) {
        pxFgc(Nearest_Color_Index(0, 51, 153));
        pxRect(tx, v.y + 3, tx + text_w - 1, y1 - 2);
        pxFgc(WHITE_CI);
    } else {
        pxFgc(BLACK_CI);
    }
    pxText(tx, baseline, text.c_str(), int(text.size()));
    Push_RFont();
    if (!selected) {
        pxFgc(BLACK_CI);
        pxLine(tx + caret, v.y + 3, tx + caret, y1 - 2);
    }
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(fg);
}

// Runs the key loop on `text` (at most `capacity` characters); with a view,
// the field is drawn while keys arrive and the user is waited for. Answers
// one of EDIT_....
int Run_Edit(std::string &text, int capacity, Edit_View *view)
{
    LAST_SHEET_EDIT_KEY = 0;
    size_t cursor = text.size();
    bool selected = true;
    bool changed = true;
    for (;;) {
        if (view && changed)
            Draw_Edit(*view, text, cursor, selected);
        changed = false;
        int key = hitkey();
        if (key < 0) {
            Platform_Event front;
            if (Platform_Peek_Event(&front)) {
                // The real mouse moving or a button coming up is no click
                // elsewhere.
                if (front.real && (front.kind == PLATFORM_EVENT_MOVE ||
                                   front.kind == PLATFORM_EVENT_RELEASE)) {
                    Platform_Take_Event(&front);
                    continue;
                }
                return EDIT_ACCEPT; // a click elsewhere ends the edit
            }
            if (view && Platform_Wait_For_Input(-1, 0))
                continue;           // the user types on
            return EDIT_CANCEL;     // nobody is typing any more
        }
        getkey();
        changed = true;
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

// Runs the edit, with the field drawn when a real window runs.
int Run_Edit_Shown(std::string &text, int capacity, int x, int y, int width)
{
    if (!Platform_Window_Running())
        return Run_Edit(text, capacity, nullptr);
    Edit_View view;
    view.x = x;
    view.y = y;
    view.width = width;
    int r = Run_Edit(text, capacity, &view);
    Restore_Screen_Rectangle(view.under);
    return r;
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

int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    if (!value)
        return 0;
    char shown[SHORT_EDIT_MAX_TEXT + 1];
    std::snprintf(shown, sizeof shown, format ? format : "%g", *value);
    std::string text = shown;
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                    : text.find_first_not_of(' '));
    int r = Run_Edit_Shown(text, SHORT_EDIT_MAX_TEXT, x, y, 0);
    if (r != EDIT_CANCEL)
        Read_Number(text, value);
    return r == EDIT_MOVE_ON;
}

int Short_Edit_Text_Width(int visible)
{
    return (Platform_Text_Width(EDIT_FONT, "X", 1) + 1) * std::max(visible, 1);
}

int Short_Edit_Frame_Right(int x, int inner)
{
    return x + 8 + inner + 6;
}

int Short_Edit_Text(int x, int y, char *buffer, int visible, int)
{
    int capacity = SCROLL_CAPACITY > 0 ? SCROLL_CAPACITY : visible;
    SCROLL_CAPACITY = 0;
    if (!buffer)
        return 0;
    capacity = std::clamp(capacity, 0, SHORT_EDIT_MAX_TEXT);
    std::string text(buffer, strnlen(buffer, size_t(capacity)));
    int r = Run_Edit_Shown(text, capacity, x, y, Short_Edit_Text_Width(visible));
    if (r != EDIT_CANCEL) {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
    }
    return r == EDIT_MOVE_ON;
}

void Set_Short_Edit_Text_Scrollmode(int capacity) { SCROLL_CAPACITY = capacity; }
