// text_box_layout.cpp - layout and drawing of a text box: word wrap into the
// line table, the lines with the selection, the caret and its placement by
// mouse and keys (text_box.h).
#include <algorithm>
#include <cstring>

#include "frame/mem_alloc.h"
#include "platform/gui/input.h"
#include "platform/gui/screen.h"
#include "toolkit/text_box.h"

// Breaks the text of a box into a table of line starts and draws the visible lines, the selection
// and the caret from it. The table holds pointers into the text buffer, so it is valid only until
// the text changes; Text_Editor_Draw_Lines rebuilds it on each draw. Caret placement by mouse or
// keys reads that table without wrapping anew, hence a changed text must be drawn before the caret
// is moved through it. Drawing also forgets the painted caret, so Text_Editor_Draw_Caret has to
// follow a redraw.
Text_Box_State *CURRENT_TEXT_BOX = nullptr;

namespace {
// Fixed raster of font 0: n characters take 8 n - 3 pixels.
int Raster_Width(int n)
{
    // Each cell has 5 pixels for the glyph and 3 of gap; the last gap is not counted, so 3
    // characters take 21 pixels.
    return n <= 0 ? 0 : 8 * n - 3;
}

// Appends a line start; a full table is replaced by one four times as large.
// False when no larger table can be had: the layout then stops, nothing is
// written past the table.
bool Add_Line(Text_Box_State *s, char *start)
{
    if (s->line_count >= s->line_capacity) {
        long grown = s->line_capacity > 0 ? 4L * s->line_capacity : 50;
        // Keeps the byte size within 0x7fffffff, so the cast of the capacity to int below cannot
        // overflow.
        if (grown > 0x7fffffffL / long(sizeof(char *)))
            return false;
        auto *table = static_cast<char **>(
            Mem_Malloc(__FILE__, __LINE__, "text box", size_t(grown) * sizeof(char *)));
        if (!table)
            return false;
        if (s->line_count > 0)
            std::memcpy(table, s->lines, size_t(s->line_count) * sizeof(char *));
        // The old table is released only after the copy, so a failed allocation leaves the
        // recorded lines usable.
        Mem_Free(__FILE__, __LINE__, "text box", s->lines);
        s->lines = table;
        s->line_capacity = int(grown);
    }
    s->lines[s->line_count++] = start;
    return true;
}

// Walks the text and records every line start: a line ends after its line
// feed; a line wider than `wrap` pixels ends after its last blank before the
// overflowing character, or at that character when it has no blank (at
// least one character per line). The terminating zero gets the last entry.
void Layout(Text_Box_State *s, int wrap)
{
    s->line_count = 0;
    char *p = s->text;
    for (;;) {
        // The entry for the terminating zero marks a complete layout: "ab\ncd" gives entries at 0,
        // 3 and 5.
        if (!Add_Line(s, p) || *p == '\0')
            return;
        int width = 0;
        char *next = nullptr;
        for (int k = 0;; ++k) {
            char c = p[k];
            if (c == '\0') {
                next = p + k;
                break;
            }
            if (c == '\n') {
                next = p + k + 1;
                break;
            }
            int grown = s->font == 0 ? Raster_Width(k + 1)
                                     : width + Platform_Char_Advance(s->font, (unsigned char)c);
            if (grown > wrap) {
                // With font 0 and wrap 50, "hello world" overflows at k = 6 (53 pixels); the blank
                // at 5 is found and the next line starts at 6, with the blank left on the first
                // line.
                int blank = k - 1;
                while (blank >= 0 && p[blank] != ' ')
                    --blank;
                next = blank >= 0 ? p + blank + 1 : p + k;
                break;
            }
            width = grown;
        }
        // When even the first character is too wide, next equals p; stepping one character on
        // keeps the loop from running forever.
        p = next > p ? next : p + 1;
    }
}

// Pointer to the end of text line i (the next entry, or the text's end).
char *Line_End(const Text_Box_State *s, int i)
{
    if (i + 1 < s->line_count)
        return s->lines[i + 1];
    return s->lines[i] + std::strlen(s->lines[i]);
}
} // namespace

int Text_Box_Width(const Text_Box_State *s, const char *p, int n)
{
    if (n <= 0 || !p)
        return 0;
    if (s->font == 0)
        return Raster_Width(n);
    return Platform_Text_Width(s->font, p, n);
}

// Gets no state argument, so it takes the font from CURRENT_TEXT_BOX; without a current box, or
// with another font, the library measures the text.
int Text_Editor_Measure(const char *text, int n)
{
    if (CURRENT_TEXT_BOX && CURRENT_TEXT_BOX->font == 0)
        return Raster_Width(n);
    return n <= 0 ? 0 : pxQTxX(text, n, nullptr, nullptr, nullptr, nullptr);
}

int Text_Box_Text_Lines(const Text_Box_State *s)
{
    if (s->line_count <= 0)
        return 0;
    // If the table could not grow, its last entry is a real line and counts; otherwise it is the
    // end marker and is left out. An empty text still has one line.
    bool complete = *s->lines[s->line_count - 1] == '\0';
    return complete ? std::max(1, s->line_count - 1) : s->line_count;
}

int Text_Box_Caret_Line(const Text_Box_State *s)
{
    int lines = Text_Box_Text_Lines(s);
    int line = 0;
    // A caret exactly on a wrapped line's start belongs to that line, not to the end of the one
    // before.
    for (int i = 1; i < lines && s->lines[i] <= s->caret; ++i)
        line = i;
    return line;
}

char *Text_Box_Line_Last(const Text_Box_State *s, int i)
{
    char *start = s->lines[i];
    char *next = Line_End(s, i);
    // Last caret position of line i: on its line feed, at the end of the text, or on the last
    // character of a wrapped line, since one position further would already count as the next
    // line.
    if (next > start && next[-1] == '\n')
        return next - 1;
    if (*next == '\0')
        return next;
    return next > start ? next - 1 : next;
}

char *Text_Box_Last_Position(const Text_Box_State *s)
{
    // A final line feed opens no line of its own, so the caret stops in front of it.
    if (s->length > 0 && s->text[s->length - 1] == '\n')
        return s->text + s->length - 1;
    return s->text + s->length;
}

void Text_Box_Redraw(Text_Box_State *s)
{
    Text_Editor_Draw_Lines(s->item, s->x0, s->y0, s->x1, s->y1);
}

void Text_Editor_Draw_Lines(View_Area_Item *item, int x0, int y0, int x1, int y1)
{
    auto *s = item ? static_cast<Text_Box_State *>(item->user3) : nullptr;
    if (!s || !item->text)
        return;
    s->text = item->text;
    s->caret_x = 0; // the box is drawn anew: no caret on it
    // Counts the lines below the first one: first_line + visible_lines is itself drawn, so a
    // result of 0 still shows one line.
    s->visible_lines = std::max(0, (y1 - y0 - 22) / TEXT_BOX_LINE_HEIGHT);
    // Done before the clipping test, so that the line table is current even when nothing gets
    // painted.
    Layout(s, x1 - x0 - TEXT_BOX_WRAP_MARGIN);

    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    int cx0 = std::max(vx0, x0 + 1), cy0 = std::max(vy0, y0 + 1);
    int cx1 = std::min(vx1, x1 - 1), cy1 = std::min(vy1, y1 - 1);
    if (cx0 > cx1 || cy0 > cy1)
        return; // wholly outside the current view
    int fg;
    pxQFgc(&fg);
    pxView(cx0, cy0, cx1, cy1);
    pxFgc(item->aux2);
    pxRect(cx0, cy0, cx1, cy1);
    // The fixed raster of font 0 draws the glyphs of the small font 2 (11
    // pixels) centred in cells of 8 pixels, so that they fit the raster.
    Pop_RFont(s->font == 0 ? 2 : s->font);
    const int selection = Nearest_RGB_Color(153, 180, 209);
    // The selection may run backwards, so its ends are ordered here.
    const char *sel_a = std::min(s->sel_start, s->sel_end), *sel_b = std::max(s->sel_start, s->sel_end);
    int last = std::min(s->first_line + s->visible_lines, s->line_count - 1);
    for (int i = s->first_line; i <= last; ++i) {
        const char *start = s->lines[i];
        const char *end = Line_End(s, i);
        int n = int(end - start);
        if (n > 0 && start[n - 1] == '\n')
            --n;
        int base = y0 + TEXT_BOX_FIRST_BASELINE + TEXT_BOX_LINE_HEIGHT * (i - s->first_line);
        int left = x0 + TEXT_BOX_TEXT_LEFT;
        if (sel_a && sel_a < sel_b && sel_a < end && sel_b > start) {
            // Cuts the selection to this line without its line feed. In font 0, characters 1 to 5
            // give widths 5 and 37, so the bar runs from left + 6 to left + 38.
            int a = int(std::max(sel_a, start) - start), b = int(std::min(sel_b, start + n) - start);
            int xa = left + Text_Box_Width(s, start, a) + 1, xb = left + Text_Box_Width(s, start, b) + 1;
            if (xb > xa) {
                pxFgc(selection);
                pxRect(xa, base - 10, xb, base + 2);
            }
        }
        pxFgc(item->colour);
        if (s->font == 0) {
            for (int k = 0; k < n; ++k) {
                int advance = Platform_Char_Advance(2, (unsigned char)start[k]);
                // A glyph with advance 3 is shifted by 1 pixel within the 5 pixel part of its
                // cell.
                pxText(left + 8 * k + (5 - advance) / 2, base, start + k, 1);
            }
        } else {
            pxText(left, base, start, n);
        }
    }
    Push_RFont();
    pxFgc(fg);
    pxView(vx0, vy0, vx1, vy1);
}

void Text_Editor_Hit_Position(Text_Box_State *s)
{
    if (!s)
        return;
    if (s->line_count <= 0) {
        s->caret = Text_Box_Last_Position(s);
        return;
    }
    // Clamped at 0 only, so a mouse position above the box can reach lines scrolled out at the
    // top.
    int line = std::max(0, (M_YPOS - s->y0 - 7) / TEXT_BOX_LINE_HEIGHT + s->first_line);
    if (line >= Text_Box_Text_Lines(s)) {
        s->caret = Text_Box_Last_Position(s);
        return;
    }
    char *start = s->lines[line];
    char *last = Text_Box_Line_Last(s, line);
    int m = M_XPOS - s->x0 - TEXT_BOX_TEXT_LEFT;
    int n = int(last - start);
    int previous = 2;
    for (int k = 0; k <= n; ++k) {
        int b = Text_Box_Width(s, start, k) + 2;
        if (m < b) {
            // Picks the nearer boundary, a tie going right. In font 0 the boundaries lie at 2, 7,
            // 15: m = 10 gives position 1, m = 11 gives position 2.
            int pos = (k > 0 && m - previous < b - m) ? k - 1 : k;
            s->caret = start + pos;
            return;
        }
        previous = b;
    }
    s->caret = last;
}

void Text_Editor_Draw_Caret(Text_Box_State *s)
{
    if (!s)
        return;
    int fg;
    pxQFgc(&fg);
    // A non-zero caret_x means a caret is on the screen at caret_x, caret_y; it is painted over
    // before the new one is drawn.
    if (s->caret_x) {
        pxFgc(s->background);
        pxLine(s->caret_x, s->caret_y - 10, s->caret_x, s->caret_y + 4);
        s->caret_x = 0;
    }
    if (s->caret && s->line_count > 0) {
        int line = Text_Box_Caret_Line(s);
        if (line >= s->first_line && line <= s->first_line + s->visible_lines) {
            char *start = s->lines[line];
            int w = s->caret == start ? 0 : Text_Box_Width(s, start, int(s->caret - start)) + 2;
            int x = s->x0 + TEXT_BOX_TEXT_LEFT + w;
            int base = s->y0 + TEXT_BOX_FIRST_BASELINE + TEXT_BOX_LINE_HEIGHT * (line - s->first_line);
            pxFgc(Nearest_RGB_Color(0, 0, 255));
            pxLine(x, base - 10, x, base + 4);
            s->caret_x = x;
            s->caret_y = base;
        }
    }
    pxFgc(fg);
}

void Text_Editor_Keep_Caret_Visible(Text_Box_State *s)
{
    if (!s || s->line_count <= 0)
        return;
    int line = Text_Box_Caret_Line(s);
    int first = s->first_line;
    if (line < first)
        first = line;
    if (line - s->visible_lines > first)
        first = line - s->visible_lines;
    if (first != s->first_line) {
        s->first_line = first;
        Text_Box_Redraw(s);
    }
}

void Text_Editor_Move_Caret(Text_Box_State *s, int chars, int lines)
{
    if (!s || !s->caret)
        return;
    s->sel_start = s->sel_end = s->caret;
    long index = long(s->caret - s->text) + chars;
    long last_index = long(Text_Box_Last_Position(s) - s->text);
    s->caret = s->text + std::clamp(index, 0L, last_index);
    int count = Text_Box_Text_Lines(s);
    if (lines != 0 && count > 0) {
        int line = Text_Box_Caret_Line(s);
        // An upward move on the first line or a downward one on the last leaves the caret where it
        // is.
        bool stays = (lines < 0 && line == 0) || (lines > 0 && line == count - 1);
        if (!stays) {
            char *start = s->lines[line];
            int offset = s->caret == start ? 0 : Text_Box_Width(s, start, int(s->caret - start)) + 2;
            int target = int(std::clamp(long(line) + lines, 0L, long(count - 1)));
            char *to = s->lines[target];
            char *last = Text_Box_Line_Last(s, target);
            s->caret = last;
            // Takes the first position at or right of the old pixel offset; on a shorter line the
            // caret stays at that line's last position.
            for (int k = 0; k <= int(last - to); ++k)
                if (Text_Box_Width(s, to, k) + 2 >= offset) {
                    s->caret = to + k;
                    break;
                }
        }
    }
    index = long(s->caret - s->text);
    s->caret = s->text + std::clamp(index, 0L, long(Text_Box_Last_Position(s) - s->text));
    s->sel_start = s->sel_end = s->caret;
    // Must precede the caret drawing: scrolling redraws the box and wipes the caret.
    Text_Editor_Keep_Caret_Visible(s);
    Text_Editor_Draw_Caret(s);
}
