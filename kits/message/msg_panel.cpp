// msg_panel.cpp - the progress panel (see msg_panel.h).
#include "kits/message/msg_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "itools/utilx_strings.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_sketch.h"
#include "platform/gui/colour.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "toolkit/view_area.h"

// Shows the advance of a long operation as rows of labelled bars in one sheet. Msg_Panel_Open
// takes the caller's record and copies its maxima into MSG_PANEL_STATE; the row operations change
// that state and then redraw the whole panel. Labels, width, row count and counter style are read
// from the record at each drawing, so the record must stay alive until Msg_Panel_Close. The
// remembered centre outlives the closing and places the next panel.
Msg_Panel_Record *MSG_PANEL = nullptr;
int MSG_PANEL_ENABLED = 1;
Msg_Panel_State MSG_PANEL_STATE = {{}, {}, {}, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

namespace {

const int MIN_WIDTH = 200;

bool Row_Ok(int row)
{
    // As unsigned, a negative row becomes a huge number, so the one comparison rejects both ends.
    return static_cast<unsigned>(row) < static_cast<unsigned>(MSG_PANEL_ROWS);
}

int Rows_Of(const Msg_Panel_Record *record)
{
    return std::clamp(record->rows, 1, MSG_PANEL_ROWS);
}

int Width_Of(const Msg_Panel_Record *record)
{
    // The screen limit is applied last and wins over the minimum. The -1 of a fresh record gives
    // 200, and on a screen 1280 pixels wide a width of 2000 gives 1236.
    return std::min(std::max(record->width, MIN_WIDTH), NPIXEL_X - 44);
}

void Redraw()
{
    if (Msg_Panel_Is_Shown())
        Msg_Panel_Draw();
}

void Draw_Row(int i, int w, int y)
{
    Msg_Panel_State &s = MSG_PANEL_STATE;
    const int maximum = s.maximum[i];
    Sheet_Set_Text_Colour(maximum > 0 ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
    Sheet_Set_Font(4096);
    Sheet_Label(20, y, MSG_PANEL->row[i].text, nullptr);
    // A row without a maximum ends here, which also keeps the division for the bar length below
    // from meeting a zero.
    if (maximum <= 0) {
        Sheet_Set_Text_Colour(Nearest_RGB_Color(80, 80, 80));
        Sheet_Draw_Frame(20, y + 7, w - 40, y + 22);
        Sheet_Set_Background(Nearest_RGB_Color(225, 225, 225));
        Sheet_Fill_Rect(22, y + 9, w - 42, y + 20);
        return;
    }
    Sheet_Set_Font(4098);
    if (s.status[i][0])
        Sheet_Label_Aligned(20 + (w - 60) / 2, y, s.status[i], 1, 4, nullptr);
    Sheet_Set_Font(0);
    char counter[64];
    std::snprintf(counter, sizeof counter,
                  MSG_PANEL->row[i].style == 1 ? "%d von maximal %d" : "%d von %d", s.value[i],
                  maximum);
    Sheet_Label_Aligned(w - 40, y, counter, 1, 1, nullptr);
    Sheet_Set_Background(Nearest_RGB_Color(255, 255, 225));
    Sheet_Fill_Rect(20, y + 7, w - 40, y + 22);
    Sheet_Set_Text_Colour(BLACK_CI);
    Sheet_Draw_Frame(20, y + 7, w - 40, y + 22);
    // A value above the maximum is not limited: the bar then runs past its
    // frame, which shows the caller's miscount.
    const int L = int(std::lround(double(s.value[i]) / maximum * (w - 64)));
    // A full bar ends at w - 42, two pixels inside the frame: with w = 200, a value of 10 out of
    // 40 gives L = 34 of 136. Each pass draws a lighter strip, one pixel further in at top and
    // bottom, over the one before, which shades the bar towards its middle.
    for (int k = 0; k < 7; ++k) {
        Sheet_Set_Background(Sheet_Lighten_Colour(s.bar_colour, 10.0 * k));
        Sheet_Fill_Rect(22, y + 9 + k, 22 + L, y + 20 - k);
    }
}

} // namespace

void Msg_Panel_Record_Init(Msg_Panel_Record *record, int rows)
{
    record->title[0] = '\0';
    record->note[0] = '\0';
    record->width = -1;
    record->rows = std::clamp(rows, 1, MSG_PANEL_ROWS);
    for (int i = 0; i < record->rows; ++i) {
        record->row[i].text[0] = '\0';
        record->row[i].maximum = 0;
        record->row[i].style = 0;
    }
}

void Msg_Panel_Open(Msg_Panel_Record *record)
{
    if (MSG_PANEL_ENABLED == 0 || !record)
        return;
    Msg_Panel_State &s = MSG_PANEL_STATE;
    MSG_PANEL = record;
    s.bar_colour = Nearest_RGB_Color(0, 88, 176);
    s.background = Nearest_RGB_Color(233, 240, 245);
    // Status texts and counts of an earlier panel are cleared here, so set them only after
    // opening.
    for (int i = 0; i < MSG_PANEL_ROWS; ++i) {
        s.status[i][0] = '\0';
        s.value[i] = 0;
        s.maximum[i] = record->row[i].maximum;
    }
    if (!s.centre_set) {
        s.centre_x = NPIXEL_X / 2;
        s.centre_y = NPIXEL_Y / 2;
        s.centre_set = 1;
    }
    const int buffer = pxBuff(-1);
    const int w = Width_Of(record);
    // Three rows give h = 175 and a frame height of 217, unless the screen limit is smaller.
    const int h = std::min(48 * Rows_Of(record) + 31, NPIXEL_Y - 87);
    const int W = w + 14, H = h + 42;
    int x0 = s.centre_x - W / 2, y0 = s.centre_y - H / 2;
    int x1 = x0 + W - 1, y1 = y0 + H - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    s.left = x0;
    s.top = y0;
    // The check above may have changed the corner, so the centre is taken from it again. The same
    // halved W is used both ways, so an unchanged corner gives back the same centre.
    s.centre_x = x0 + W / 2;
    s.centre_y = y0 + H / 2;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, record->title, 40, 1);
    s.area = View_Area_Create(x0 + 14, y0 + 42, x1 - 14, y1 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    // Msg_Panel_Close adds dx and dy to the centre; clearing them keeps an earlier panel's
    // displacement from being counted again.
    s.dx = s.dy = 0;
    Prop_Sheet_Displacement(&s.dx, &s.dy);
}

void Msg_Panel_Set_Text(int row, const char *text)
{
    if (!Row_Ok(row) || !text)
        return;
    Copy_String_Padded(MSG_PANEL_STATE.status[row], text, int(sizeof MSG_PANEL_STATE.status[row]));
    Redraw();
}

void Msg_Panel_Set_Maximum(int row, int maximum)
{
    if (!Row_Ok(row))
        return;
    MSG_PANEL_STATE.maximum[row] = maximum;
    MSG_PANEL_STATE.value[row] = 0;
    Redraw();
}

void Msg_Panel_Step(int row)
{
    if (!Row_Ok(row) || MSG_PANEL_STATE.maximum[row] <= 0)
        return;
    ++MSG_PANEL_STATE.value[row];
    Redraw();
}

void Msg_Panel_Step_Text(int row, const char *text)
{
    if (!Row_Ok(row))
        return;
    if (text)
        Copy_String_Padded(MSG_PANEL_STATE.status[row], text,
                           int(sizeof MSG_PANEL_STATE.status[row]));
    // The text is kept even without a maximum, but no redraw is needed then, because Draw_Row
    // shows no status text for such a row. Otherwise text and step share a single redraw.
    if (MSG_PANEL_STATE.maximum[row] <= 0)
        return;
    ++MSG_PANEL_STATE.value[row];
    Redraw();
}

void Msg_Panel_Set_Value(int row, int value)
{
    if (!Row_Ok(row) || MSG_PANEL_STATE.maximum[row] <= 0)
        return;
    MSG_PANEL_STATE.value[row] = value;
    Redraw();
}

int Msg_Panel_Value(int row)
{
    return Row_Ok(row) ? MSG_PANEL_STATE.value[row] : -1;
}

void Msg_Panel_Hide_Row(int row)
{
    if (!Row_Ok(row))
        return;
    // The row keeps its place and is drawn with a grey label and an empty bar. Steps and values
    // are ignored until Msg_Panel_Set_Maximum gives it a maximum above 0.
    MSG_PANEL_STATE.value[row] = 0;
    MSG_PANEL_STATE.maximum[row] = -1;
    Redraw();
}

int Msg_Panel_Is_Shown()
{
    return MSG_PANEL && MSG_PANEL_ENABLED == 1 ? 1 : 0;
}

void Msg_Panel_Close()
{
    Msg_Panel_State &s = MSG_PANEL_STATE;
    if (Msg_Panel_Is_Shown()) {
        View_Area_Close(s.area);
        Undefine_Prop_Sheet();
        // A panel the user moved reopens where it was left.
        s.centre_x += s.dx;
        s.centre_y += s.dy;
        s.area = -1;
    }
    MSG_PANEL = nullptr;
}

void Msg_Panel_Enable()
{
    MSG_PANEL_ENABLED = 1;
}

void Msg_Panel_Disable()
{
    MSG_PANEL_ENABLED = 0;
}

void Msg_Panel_Draw()
{
    if (!MSG_PANEL)
        return;
    Msg_Panel_State &s = MSG_PANEL_STATE;
    View_Area_Clear(s.area);
    // The sheet calls in Draw_Row name no area, so the panel's area has to be selected before the
    // rows are drawn.
    Sheet_Select_Area(s.area);
    View_Area_Set_Background(s.area, s.background);
    const int w = Width_Of(MSG_PANEL);
    for (int i = 0; i < Rows_Of(MSG_PANEL); ++i)
        Draw_Row(i, w, 30 + 47 * i);
    View_Area_Set_Activity(s.area, 1);
    View_Area_Finish(s.area);
}

void Msg_Reset_Panel()
{
    // Only the variables are reset; area and sheet are not closed here, so close an open panel
    // with Msg_Panel_Close first.
    MSG_PANEL = nullptr;
    MSG_PANEL_ENABLED = 1;
    MSG_PANEL_STATE = {{}, {}, {}, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}
