// draw_choice.cpp - picture-choice popups and the check button (see
// draw_choice.h).
#include "kits/message/draw_choice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gui/button_state.h"
#include "platform/gui/colour.h"
#include "platform/gui/dib.h"
#include "platform/gui/font.h"
#include "platform/gui/input.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"

// Runs modal popups that let the user pick one of several picture buttons, and adds the check
// button to a sheet. Both popup entry points go through Run_Choice, which measures the texts,
// takes the geometry from one of the two layout functions, plays the zoom, builds the sheet, waits
// for an event and stores the mouse position. The layout functions only calculate, with offsets
// from the popup's corner. These two arrays carry the mouse offset from one popup to the next of
// the same layout, even when its size differs.
int DRAW_CHOICE_ROW_MOUSE[2] = {0, 0};
int DRAW_CHOICE_COLUMN_MOUSE[2] = {0, 0};

namespace {
const int CHOICE_OUTSIDE = 99; // event of a click outside the popup
const int CHECK_BUTTON_SIZE[2] = {35, 20};

int Title_Width(const char *title)
{
    int left = 0, right = 0;
    pxQTxX(title ? title : "", -1, &left, nullptr, &right, nullptr);
    return right - left;
}

// The steps both layouts share; `column` selects the layout.
int Run_Choice(const Draw_Choice_Record &r, bool column)
{
    const int n = r.count, w = r.button_width, h = r.button_height;
    // The font is selected before anything is measured, because RFONT_HEIGHT and the title and
    // comment widths depend on it. Push_RFont at the end is the counterpart.
    Pop_RFont(0);
    const int rh = RFONT_HEIGHT;
    const int tw = Title_Width(r.title);
    Draw_Choice_Layout g;
    if (column) {
        // The max keeps a negative count from turning into a huge unsigned vector size. Entries
        // without a comment keep width 0.
        std::vector<int> widths(size_t(std::max(n, 0)), 0);
        for (int i = 0; i < n; ++i)
            widths[size_t(i)] = r.comments && r.comments[i] ? Title_Width(r.comments[i]) : 0;
        g = Draw_Choice_Column_Layout(tw, n, w, h, rh, widths.data());
    } else {
        g = Draw_Choice_Row_Layout(tw, n, w, h, rh);
    }
    int X0 = r.x, Y0 = r.y, X1 = r.x + g.width, Y1 = r.y + g.height;
    // The corners go in by address and may come back changed, so everything below is placed from
    // X0 and Y0, not from r.x and r.y.
    Check_Prop_Sheet_Frames(&X0, &Y0, &X1, &Y1);
    Draw_Zoom_Rectangles(r.anchor_x, r.anchor_y, r.anchor_x + g.width / 2,
                         r.anchor_y + g.height / 2, X0, Y0, X1, Y1);
    Define_Prop_Sheet(X0, Y0, X1, Y1, 0, 0, "", n, 0);
    // The sheet is shown first here: this screen draws a sheet only when it
    // is activated, so the title and picture go on top of it afterwards.
    Activate_Prop_Sheet();
    int colour;
    pxQFgc(&colour);
    pxFgc(BLACK_CI);
    pxText(X0 + g.title_x, Y0 + g.title_y, r.title ? r.title : "", -1);
    pxText(X0 + g.title_x + g.title_dx, Y0 + g.title_y, r.title ? r.title : "", -1);
    std::vector<int> buttons;
    const int size[2] = {w, h};
    for (int i = 0; i < n; ++i) {
        const int bx = X0 + g.button_x + i * g.step_x, by = Y0 + g.button_y + i * g.step_y;
        // The event is i + 1, so what Edit_Prop_Sheet returns for a button is already the 1-based
        // answer.
        const int b = Add_Single_Button_to_PS(bx, by, 1, i + 1, nullptr, size, 0);
        Change_Action_State_PS(b, 0);
        Reset_Button_Frame(b);
        Set_Comment_to_Button_PS(b, r.comments ? r.comments[i] : nullptr);
        buttons.push_back(b);
        if (column && r.comments && r.comments[i])
            pxText(X0 + 8, Y0 + Draw_Choice_Comment_Y(i, h, rh), r.comments[i], -1);
    }
    if (r.picture)
        pxDrawTransparentDIB(r.picture, X0 + g.picture_x0, Y0 + g.picture_y0, X0 + g.picture_x1,
                             Y0 + g.picture_y1, 201, -1, 192, 192, 192);
    // A separate loop after the picture, because one picture spans all the buttons and none has
    // its final look before it is painted.
    for (int b : buttons)
        Snap_Colored_Layout_of_Single_Button(b);
    pxFgc(colour);
    Add_Escape_Area_to_PS(X0, Y0, X1, Y1, 1, CHOICE_OUTSIDE);
    Set_ClickOutsideEvent_to_PS(CHOICE_OUTSIDE);

    int *mouse = column ? DRAW_CHOICE_COLUMN_MOUSE : DRAW_CHOICE_ROW_MOUSE;
    // Zero stands for "not remembered yet", so x and y fall back to the layout's default
    // independently of each other.
    if (mouse[0] == 0)
        mouse[0] = g.mouse_x;
    if (mouse[1] == 0)
        mouse[1] = g.mouse_y;
    msStCu(X0 + mouse[0], Y0 + mouse[1]);

    pxBuff(pxBuff(-1));
    const int event = Edit_Prop_Sheet();
    // Where the user closed the popup; read before the release message is
    // taken, which headless moves the mouse away on an empty queue.
    int mx = 0, my = 0;
    msStat(&mx, &my, nullptr);
    GetORVMessage(1, nullptr);
    // Stored relative to the popup's corner, so the offset still fits when the next popup opens
    // elsewhere.
    mouse[0] = mx - X0;
    mouse[1] = my - Y0;

    Undefine_Prop_Sheet();
    Push_RFont();
    return event == n + 1 ? -1 : event;
}
} // namespace

Draw_Choice_Layout Draw_Choice_Row_Layout(int tw, int n, int w, int h, int rh)
{
    Draw_Choice_Layout g{};
    // Three buttons 40 wide give a strip of 120 + 10 = 130 and a need of 146.
    const int strip = n * w + 5 * (n - 1);
    const int need = strip + 16;
    // With that strip and a title 200 wide, the width is 216, c is 43, the first button is at 42
    // and the mouse at 20 + 43 = 63.
    if (tw > need) {
        g.width = tw + 16;
        g.title_x = 8;
        const int c = (g.width - strip) / 2;
        g.button_x = c - 1;
        g.mouse_x = int(std::trunc(w / 2.0 + c));
    } else {
        g.width = need;
        g.title_x = (need - tw) / 2;
        g.button_x = 7;
        g.mouse_x = int(std::trunc(w / 2.0 + 8));
    }
    g.height = rh + h + 20;
    g.title_y = rh + 6;
    g.title_dx = -1;
    g.button_y = rh + 12;
    g.step_x = w + 5;
    g.step_y = 0;
    g.mouse_y = int(std::trunc(h / 2.0 + rh + 12));
    g.picture_x0 = g.button_x + 1;
    g.picture_y0 = rh + 13;
    g.picture_x1 = g.button_x + n * (w + 5) + 1;
    g.picture_y1 = rh + 13 + h;
    return g;
}

Draw_Choice_Layout Draw_Choice_Column_Layout(int tw, int n, int w, int h, int rh,
                                             const int *comment_widths)
{
    Draw_Choice_Layout g{};
    g.width = tw > w + 16 ? tw + 16 : w + 16;
    // The 21 extra pixels are 8 left of the comment, 5 between comment and button and 8 right of
    // the button. With w = 40 and a comment 60 wide, the width is 121, the comment runs from 8 to
    // 68 and the button starts at 73.
    for (int i = 0; comment_widths && i < n; ++i)
        g.width = std::max(g.width, w + comment_widths[i] + 21);
    g.height = rh + n * (h + 5) + 15;
    g.title_x = 8;
    g.title_y = rh + 6;
    g.title_dx = 1;
    g.button_x = g.width - w - 8;
    g.button_y = rh + 12;
    g.step_x = 0;
    g.step_y = h + 5;
    g.mouse_x = int(std::trunc(w / 2.0 + 8));
    g.mouse_y = int(std::trunc(h / 2.0 + rh + 12));
    g.picture_x0 = g.width - w - 7;
    g.picture_y0 = rh + 13;
    g.picture_x1 = g.width - 7;
    g.picture_y1 = rh + 13 + n * (h + 5);
    return g;
}

int Draw_Choice_Comment_Y(int i, int h, int rh)
{
    // With h = 20 and rh = 14, comment 1 gets 1 + 17 + 14 + 12 + 25 = 69, which is 18 pixels below
    // the top of its button at 51.
    return int(std::trunc(1.0 + (h + rh) / 2.0 + rh + 12 + i * (h + 5)));
}

int Draw_Choice_Row(Draw_Choice_Record record)
{
    return Run_Choice(record, false);
}

int Draw_Choice_Column(Draw_Choice_Record record)
{
    return Run_Choice(record, true);
}

void Draw_Zoom_Frame(const int a[4], const int b[4], int i, int frame[4])
{
    // The product is rounded to single precision before it is widened below. That makes i = 6
    // exactly 1, so the last frame lands on b.
    const float f = float(i) * 0.16666667f; // one sixth in single precision
    for (int k = 0; k < 4; ++k)
        frame[k] = int(std::trunc(a[k] + double(f) * (double(b[k]) - a[k])));
}

void Draw_Zoom_Rectangles(int ax0, int ay0, int ax1, int ay1, int bx0, int by0, int bx1, int by1)
{
    const int a[4] = {ax0, ay0, ax1, ay1}, b[4] = {bx0, by0, bx1, by1};
    int colour;
    pxQFgc(&colour);
    pxFgc(1);
    pxSBop(3);
    for (int i = 0; i <= 6; ++i) {
        int r[4];
        Draw_Zoom_Frame(a, b, i, r);
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(r[0], r[1], r[2], r[1]); // top
            pxLine(r[2], r[1], r[2], r[3]); // right
            pxLine(r[2], r[3], r[0], r[3]); // bottom
            pxLine(r[0], r[3], r[0], r[1]); // left
            // The pause follows the first pass only; the second pass draws the same lines to erase
            // them. The whole zoom therefore sleeps 7 x 10 = 70 ms.
            if (pass == 0) {
                pxFlsh();
                ORVSleep(10);
            }
        }
    }
    pxFgc(colour);
    // The drawing operation is set to 0 rather than restored, so a caller working with another one
    // has to set it again.
    pxSBop(0);
}

int Draw_Add_Check_Button(int x, int y, int event)
{
    const int b = Add_Single_Button_to_PS(x, y, 1, event, nullptr, CHECK_BUTTON_SIZE, 0);
    Reset_Button_Frame(b);
    Set_Comment_to_Button_PS(b, "optische Kontrolle");
    return b;
}
