// modal_box.cpp - message boxes, questions and notices drawn into the
// picture for the real window (modal_box.h).
#include "platform/gui/modal_box.h"

#include <algorithm>

#include "platform/gui/colour.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/font.h"
#include "platform/gui/input.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"
#include "platform/gui/window.h"

namespace {
// Sizes in pixels.
const int TITLE_BAR = 24;       // as a sheet's
const int MARGIN = 20;          // left and right of the lines
const int BUTTON_W = 80;
const int BUTTON_H = 24;
const int BUTTON_GAP = 16;
const int MIN_WIDTH = 240;
const int LINE_FONT = 0;

struct Layout {
    int x0, y0, x1, y1;
    int line_step;
    std::vector<int> button_x; // left edges; all buttons share one row
    int button_y;
};

Layout Lay_Out(const Modal_Box &box)
{
    Layout l{};
    int widest = Platform_Text_Width(0x1001, box.title.c_str(), -1) + 2 * MARGIN;
    for (const std::string &line : box.lines)
        widest = std::max(widest, Platform_Text_Width(LINE_FONT, line.c_str(), -1) + 2 * MARGIN);
    int n = int(box.buttons.size());
    int row = n * BUTTON_W + std::max(0, n - 1) * BUTTON_GAP;
    int width = std::max({MIN_WIDTH, widest, row + 2 * MARGIN});
    width = std::min(width, NPIXEL_X - 20);
    l.line_step = Platform_Font_Metrics_Of(LINE_FONT).height + 4;
    int height = TITLE_BAR + 16 + int(box.lines.size()) * l.line_step + 16 + BUTTON_H + 16;
    height = std::min(height, NPIXEL_Y - 20);
    l.x0 = (NPIXEL_X - width) / 2;
    l.y0 = (NPIXEL_Y - height) / 2;
    l.x1 = l.x0 + width - 1;
    l.y1 = l.y0 + height - 1;
    l.button_y = l.y1 - 16 - BUTTON_H + 1;
    int bx = l.x0 + (width - row) / 2;
    for (int i = 0; i < n; ++i)
        l.button_x.push_back(bx + i * (BUTTON_W + BUTTON_GAP));
    return l;
}

// The selection frame around button i, in colour ci.
void Frame_Button(const Layout &l, int i, int ci)
{
    int x0 = l.button_x[size_t(i)] - 2, y0 = l.button_y - 2;
    int x1 = l.button_x[size_t(i)] + BUTTON_W + 1, y1 = l.button_y + BUTTON_H + 1;
    pxFgc(ci);
    pxRect(x0, y0, x1, y0);
    pxRect(x0, y1, x1, y1);
    pxRect(x0, y0, x0, y1);
    pxRect(x1, y0, x1, y1);
}

void Draw(const Modal_Box &box, const Layout &l, int selected)
{
    int fg, vx0, vy0, vx1, vy1;
    pxQFgc(&fg);
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Platform_Draw_Panel(l.x0, l.y0, l.x1, l.y1, box.title.c_str(), 1);
    Pop_RFont(LINE_FONT);
    pxFgc(GetORVColor(-6));
    int y = l.y0 + TITLE_BAR + 16 + Platform_Font_Metrics_Of(LINE_FONT).ascent;
    for (const std::string &line : box.lines) {
        pxText(l.x0 + MARGIN, y, line.c_str(), -1);
        y += l.line_step;
    }
    Push_RFont();
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        Platform_Draw_Text_Button(l.button_x[i], l.button_y, l.button_x[i] + BUTTON_W - 1,
                                  l.button_y + BUTTON_H - 1, box.buttons[i].c_str());
        Frame_Button(l, int(i), int(i) == selected ? BLACK_CI : GetORVColor(-1));
    }
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(fg);
}

int Button_At(const Layout &l, int x, int y)
{
    for (size_t i = 0; i < l.button_x.size(); ++i)
        if (x >= l.button_x[i] && x < l.button_x[i] + BUTTON_W && y >= l.button_y &&
            y < l.button_y + BUTTON_H)
            return int(i);
    return -1;
}
} // namespace

int Modal_Box_Run(const Modal_Box &box)
{
    int n = int(box.buttons.size());
    int selected = n > 0 ? std::clamp(box.selected, 0, n - 1) : 0;
    Layout l = Lay_Out(box);
    Saved_Screen_Rectangle *under = Save_Screen_Rectangle(l.x0, l.y0, l.x1, l.y1);
    Draw(box, l, selected);
    int answer = -1;
    while (answer < 0) {
        Platform_Event e;
        if (!Platform_Take_Event(&e)) {
            if (!Platform_Wait_For_Input(-1, 0))
                answer = selected; // the window has gone
            continue;
        }
        if (e.kind == PLATFORM_EVENT_CLICK) {
            answer = Button_At(l, e.x, e.y);
        } else if (e.kind == PLATFORM_EVENT_KEY) {
            int moved = selected;
            if (e.value == 13)
                answer = selected;
            else if (e.value == 27)
                answer = std::clamp(box.escape, 0, std::max(0, n - 1));
            else if ((e.value == 9 || e.value == 333) && n > 0)
                moved = (selected + 1) % n;
            else if (e.value == 331 && n > 0)
                moved = (selected + n - 1) % n;
            if (moved != selected) {
                selected = moved;
                Draw(box, l, selected);
            }
        }
    }
    Restore_Screen_Rectangle(under);
    Platform_Window_Present(PLATFORM_PRESENT_FLUSH);
    return answer;
}

Saved_Screen_Rectangle *Modal_Box_Notice(int x, int y, int font, bool with_symbol,
                                         const std::vector<std::string> &lines)
{
    Platform_Font_Metrics m = Platform_Font_Metrics_Of(font);
    int text_x = with_symbol ? 56 : 16;
    int widest = 0;
    for (const std::string &line : lines)
        widest = std::max(widest, Platform_Text_Width(font, line.c_str(), -1));
    int width = std::max(text_x + widest + 16, with_symbol ? 170 : 0);
    int height = std::max(12 + int(lines.size()) * (m.height + 2) + 12, with_symbol ? 92 : 0);
    Saved_Screen_Rectangle *under = Save_Screen_Rectangle(x, y, x + width - 1, y + height - 1);
    int fg, vx0, vy0, vx1, vy1;
    pxQFgc(&fg);
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Platform_Draw_Panel(x, y, x + width - 1, y + height - 1, nullptr, 0);
    Pop_RFont(font);
    pxFgc(GetORVColor(-6));
    int baseline = y + 12 + m.ascent;
    for (const std::string &line : lines) {
        pxText(x + text_x, baseline, line.c_str(), -1);
        baseline += m.height + 2;
    }
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(fg);
    return under;
}
