// text_box_edit.cpp - the edit of a text box: the message loop from the click
// into the box to the next click outside it, keys, clipboard, the selection
// and the menu "Sonderzeichen" (text_box.h).
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "frame/mem_alloc.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/input.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/screen.h"
#include "platform/gui/scroll_area.h"
#include "platform/gui/special_character.h"
#include "platform/gui/window.h"
#include "toolkit/text_box.h"

namespace {
enum {
    KEY_CTRL_A = 1,
    KEY_CTRL_C = 3,
    KEY_BACKSPACE = 8,
    KEY_ENTER = 13,
    KEY_ESCAPE = 27,
    KEY_CTRL_V = 22,
    KEY_CTRL_X = 24,
    KEY_HOME = 327,
    KEY_UP = 328,
    KEY_PAGE_UP = 329,
    KEY_LEFT = 331,
    KEY_RIGHT = 333,
    KEY_END = 335,
    KEY_DOWN = 336,
    KEY_PAGE_DOWN = 337,
    KEY_DELETE = 339,
    KEY_CTRL_END = 373,
    KEY_CTRL_HOME = 375,
};

// Message masks of the library's wait: mouse buttons, wheel and keys during
// the edit; moves and the release while dragging, waking at least every 50
// ms (the time-out bit).
const int EDIT_MASK = 0x1400a;
const int DRAG_MASK = 0x40000021;
const int DRAG_TIMEOUT_MS = 50;
const int DRAG_THRESHOLD = 6; // pixels the mouse moves before a drag starts

MENUE_ENTRY TEXT_BOX_MENU_ENTRIES[] = {
    {"Sonderzeichen", 1, nullptr, "_SPEC", 0, Text_Editor_Insert_Special},
};

bool Has_Selection(const Text_Box_State *s)
{
    return s->sel_start && s->sel_end && s->sel_start != s->sel_end;
}

void Clear_Selection(Text_Box_State *s)
{
    s->sel_start = s->sel_end = s->caret;
}

// Selection from a to b in either order.
void Select(Text_Box_State *s, char *a, char *b)
{
    s->sel_start = std::min(a, b);
    s->sel_end = std::max(a, b);
}

// Removes the n bytes at p; the freed bytes at the end become zero.
void Remove_Bytes(Text_Box_State *s, char *p, int n)
{
    int at = int(p - s->text);
    if (n <= 0 || at < 0 || at + n > s->length)
        return;
    std::memmove(p, p + n, size_t(s->length - at - n));
    std::memset(s->text + s->length - n, 0, size_t(n) + 1);
    s->length -= n;
}

// The selection onto the clipboard (skipped when its copy cannot be had).
void Copy_Selection(const Text_Box_State *s)
{
    if (!Has_Selection(s))
        return;
    size_t n = size_t(s->sel_end - s->sel_start);
    auto *copy = static_cast<char *>(Mem_Malloc(__FILE__, __LINE__, "clipboard", n + 1));
    if (!copy)
        return;
    std::memcpy(copy, s->sel_start, n);
    copy[n] = '\0';
    ORVSetClipboardText(copy);
    Mem_Free(__FILE__, __LINE__, "clipboard", copy);
}

// Inserts the clipboard's text while there is room: a carriage return and
// line feed become one line feed, a lone carriage return a line feed; other
// control bytes except line feed and tab are dropped.
void Paste(Text_Box_State *s)
{
    Text_Editor_Delete_Selection(s);
    auto *pasted = static_cast<char *>(
        Mem_Malloc(__FILE__, __LINE__, "clipboard", TEXT_BOX_PASTE_MAX + 1));
    if (!pasted)
        return;
    int n = ORVGetClipboardText(pasted, TEXT_BOX_PASTE_MAX + 1);
    for (int i = 0; i < n && s->length < s->max_length; ++i) {
        int c = (unsigned char)pasted[i];
        if (c == '\r') {
            if (i + 1 < n && pasted[i + 1] == '\n')
                continue; // the line feed that follows is inserted
            c = '\n';
        }
        if (c < 32 && c != '\n' && c != '\t')
            continue;
        Text_Editor_Insert_Character(s, c);
    }
    Mem_Free(__FILE__, __LINE__, "clipboard", pasted);
}

void Handle_Key(Text_Box_State *s, int key)
{
    int line = Text_Box_Caret_Line(s);
    switch (key) {
    case KEY_CTRL_A:
        s->caret = Text_Box_Last_Position(s);
        Select(s, s->text, s->caret);
        break;
    case KEY_CTRL_C: Copy_Selection(s); break;
    case KEY_CTRL_X:
        Copy_Selection(s);
        Text_Editor_Delete_Selection(s);
        break;
    case KEY_CTRL_V: Paste(s); break;
    case KEY_BACKSPACE:
        if (Has_Selection(s)) {
            Text_Editor_Delete_Selection(s);
        } else if (s->caret > s->text) {
            --s->caret;
            Remove_Bytes(s, s->caret, 1);
            Clear_Selection(s);
        }
        break;
    case KEY_DELETE:
        if (Has_Selection(s)) {
            Text_Editor_Delete_Selection(s);
        } else if (s->caret < Text_Box_Last_Position(s)) {
            Remove_Bytes(s, s->caret, 1);
            Clear_Selection(s);
        }
        break;
    case KEY_HOME:
        if (s->line_count > 0)
            s->caret = s->lines[line];
        Clear_Selection(s);
        break;
    case KEY_END:
        if (s->line_count > 0)
            s->caret = Text_Box_Line_Last(s, line);
        Clear_Selection(s);
        break;
    case KEY_CTRL_HOME:
        s->caret = s->text;
        Clear_Selection(s);
        break;
    case KEY_CTRL_END:
        s->caret = Text_Box_Last_Position(s);
        Clear_Selection(s);
        break;
    case KEY_UP: Text_Editor_Move_Caret(s, 0, -1); break;
    case KEY_DOWN: Text_Editor_Move_Caret(s, 0, 1); break;
    case KEY_PAGE_UP: Text_Editor_Move_Caret(s, 0, -s->visible_lines); break;
    case KEY_PAGE_DOWN: Text_Editor_Move_Caret(s, 0, s->visible_lines); break;
    case KEY_LEFT: Text_Editor_Move_Caret(s, -1, 0); break;
    case KEY_RIGHT: Text_Editor_Move_Caret(s, 1, 0); break;
    default:
        if (key == KEY_ENTER || (key >= 32 && key <= 255))
            Text_Editor_Insert_Character(s, key);
        break;
    }
}

// The fill level (length against max_length) along the bottom and, when
// not every line is displayed, the scroll position along the right edge.
void Draw_Indicators(const Text_Box_State *s)
{
    int fg;
    pxQFgc(&fg);
    if (s->max_length > 0) {
        int w = int(double(s->x1 - s->x0 - 7) * s->length / s->max_length);
        pxFgc(Nearest_RGB_Color(255, 140, 140));
        pxRect(s->x0 + 2, s->y1 - 3, s->x0 + 2 + w, s->y1 - 2);
    }
    if (s->visible_lines < s->line_count && s->line_count > 1) {
        float range = float(s->line_count - 1);
        float height = float(s->y1 - s->y0 - 4);
        int top = s->y0 + 2 + int(float(s->first_line) / range * height);
        int bottom = s->y0 + 2 + int(float(s->first_line + s->visible_lines + 1) / range * height);
        pxFgc(Nearest_RGB_Color(88, 199, 143));
        pxRect(s->x1 - 3, top, s->x1 - 2, bottom);
    }
    pxFgc(fg);
}

bool Inside(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// A press of the left button inside the box: the caret goes there; while
// the button is held and the mouse has moved far enough, the selection
// follows the mouse (scrolling at the box's top and bottom edges).
void Press(Text_Box_State *s)
{
    Text_Editor_Hit_Position(s);
    char *anchor = s->caret;
    const int px = M_XPOS, py = M_YPOS;
    bool dragged = false;
    Clear_Selection(s);
    Get_Mouse_Event();
    while (M_LEFT) {
        ORV_MESSAGE message;
        InitORVMessage(&message);
        message.timeout = DRAG_TIMEOUT_MS;
        GetORVMessage(DRAG_MASK, &message);
        if (!dragged && (std::abs(M_XPOS - px) >= DRAG_THRESHOLD || std::abs(M_YPOS - py) >= DRAG_THRESHOLD))
            dragged = true;
        if (!dragged)
            continue;
        if (M_YPOS > s->y1 && s->first_line + s->visible_lines < s->line_count - 2) {
            ++s->first_line;
            Text_Box_Redraw(s);
            ORVSleep(DRAG_TIMEOUT_MS);
        } else if (M_YPOS < s->y0 && s->first_line > 0) {
            --s->first_line;
            Text_Box_Redraw(s);
            ORVSleep(DRAG_TIMEOUT_MS);
        }
        Text_Editor_Hit_Position(s);
        if (s->caret != anchor) {
            Select(s, anchor, s->caret);
            Text_Box_Redraw(s);
        }
        Text_Editor_Draw_Caret(s);
    }
    if (!dragged || !Has_Selection(s))
        Clear_Selection(s);
}
} // namespace

MENUE_RECORD TEXT_BOX_MENU = {1, 13, 1, 0, 1, TEXT_BOX_MENU_ENTRIES};

void Text_Editor_Delete_Selection(Text_Box_State *s)
{
    if (!s || !Has_Selection(s))
        return;
    char *start = s->sel_start;
    Remove_Bytes(s, start, int(s->sel_end - start));
    s->caret = start;
    Clear_Selection(s);
    Text_Box_Redraw(s);
    Text_Editor_Keep_Caret_Visible(s);
    s->length = int(strnlen(s->text, size_t(s->max_length)));
}

int Text_Editor_Insert_Character(Text_Box_State *s, int c)
{
    if (!s || !s->caret || c < 1 || c > 255)
        return 0;
    Text_Editor_Delete_Selection(s);
    if (s->length >= s->max_length)
        return 0;
    int at = int(s->caret - s->text);
    std::memmove(s->caret + 1, s->caret, size_t(s->length - at) + 1);
    *s->caret = char(c == '\r' ? '\n' : c);
    ++s->caret;
    ++s->length;
    Clear_Selection(s);
    return 1;
}

void Text_Editor_Insert_Special()
{
    Text_Box_State *s = CURRENT_TEXT_BOX;
    if (!s)
        return;
    int c = Get_UserSelected_SpecialCharacter();
    if (c >= 1 && c <= 255)
        Text_Editor_Insert_Character(s, c);
}

int Text_Editor_Edit(View_Area *area, View_Area_Item *item)
{
    auto *s = item ? static_cast<Text_Box_State *>(item->user3) : nullptr;
    if (!area || !s || !item->text)
        return 0;
    int X0, Y0, X1, Y1, sx, sy;
    View_Area_Screen_Rect(area, &X0, &Y0, &X1, &Y1);
    Inquire_Scrollable_Area_PS(area->handle, &sx, &sy);
    s->x0 = X0 + item->x - sx;
    s->y0 = Y0 + item->y - sy;
    s->x1 = X0 + item->x2 - sx;
    s->y1 = Y0 + item->y2 - sy;
    // The part of the box that shows: the edit draws only there, and a
    // click outside it ends the edit.
    const int cx0 = std::max(X0, s->x0), cy0 = std::max(Y0, s->y0);
    const int cx1 = std::min(X1, s->x1), cy1 = std::min(Y1, s->y1);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(cx0, cy0, cx1, cy1);
    s->background = item->aux2;
    s->text_colour = item->colour;
    s->text = item->text;
    s->item = item;
    s->length = int(strnlen(s->text, size_t(s->max_length)));
    CURRENT_TEXT_BOX = s;
    Pop_RFont(s->font);
    Text_Box_Redraw(s);
    Text_Editor_Hit_Position(s);
    Clear_Selection(s);
    Text_Editor_Draw_Caret(s);
    Draw_Indicators(s);
    Get_Mouse_Event(); // the click that started the edit is over

    for (;;) {
        // Nobody types any more (the scripted input has ended, the window is
        // closing) or the next thing is a click outside the box: the edit
        // ends, and that click stays for the sheet.
        if (Platform_Input_Ended())
            break;
        Platform_Event front;
        if (!Platform_Peek_Event(&front) && Platform_Window_Running()) {
            // The user acts later: wait here rather than in the message
            // wait below, so that a click outside the box is seen before it
            // is taken and stays for the sheet (one click on its button).
            Platform_Wait_For_Input(-1, 0);
            continue;
        }
        // Escape ends the edit and stays for the sheet, which it cancels.
        if (front.kind == PLATFORM_EVENT_KEY && front.value == KEY_ESCAPE)
            break;
        if (front.kind == PLATFORM_EVENT_CLICK && !Inside(front.x, front.y, cx0, cy0, cx1, cy1))
            break;
        ORV_MESSAGE message;
        InitORVMessage(&message);
        int kind = GetORVMessage(EDIT_MASK, &message);
        if (M_XPOS == PLATFORM_MOUSE_AWAY && M_YPOS == PLATFORM_MOUSE_AWAY)
            break; // the user has gone away
        if (kind == ORV_MSG_LEFT_DOWN) {
            if (!Inside(M_XPOS, M_YPOS, cx0, cy0, cx1, cy1))
                break;
            Press(s);
            Text_Box_Redraw(s);
            Text_Editor_Draw_Caret(s);
        } else if (kind == ORV_MSG_WHEEL && message.wheel != 0) {
            if (message.wheel < 0 && s->first_line + s->visible_lines < s->line_count - 2) {
                ++s->first_line;
                Text_Editor_Move_Caret(s, 0, 1);
            } else if (message.wheel > 0 && s->first_line > 0) {
                --s->first_line;
                Text_Editor_Move_Caret(s, 0, -1);
            }
            Text_Box_Redraw(s);
            Text_Editor_Draw_Caret(s);
        } else if (kind == ORV_MSG_RIGHT_DOWN) {
            Menue_Manager(&TEXT_BOX_MENU);
            Text_Box_Redraw(s);
            Text_Editor_Draw_Caret(s);
        } else if (kind == ORV_MSG_KEY) {
            int key = getkey();
            if (key >= 0)
                Handle_Key(s, key);
            Text_Box_Redraw(s);
            Text_Editor_Keep_Caret_Visible(s);
            Text_Editor_Draw_Caret(s);
        }
        Draw_Indicators(s);
    }

    s->caret = nullptr;
    Text_Editor_Draw_Caret(s); // erases the caret
    s->first_line = 0;
    s->sel_start = s->sel_end = nullptr;
    Text_Box_Redraw(s);
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
    CURRENT_TEXT_BOX = nullptr;
    return 0;
}
