// nad_sheet_grid.cpp - the grid of the annex sheets (see nad_sheet_grid.h).
#include "nad/nad_sheet_grid.h"

#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

namespace {
bool TAKEN = false;
Nad_Sheet_Colours COLOURS{};
} // namespace

const Nad_Sheet_Colours &Nad_Sheet_Colours_Get()
{
    if (!TAKEN) {
        COLOURS.heading = Nearest_RGB_Color(205, 254, 244);
        COLOURS.band = Nearest_RGB_Color(234, 255, 251);
        COLOURS.rule = Nearest_RGB_Color(130, 130, 130);
        COLOURS.black = Nearest_RGB_Color(0, 0, 0);
        COLOURS.grey = Nearest_RGB_Color(192, 192, 192);
        COLOURS.white = Nearest_RGB_Color(255, 255, 255);
        TAKEN = true;
    }
    return COLOURS;
}

void Nad_Sheet_Heading(int area, int y, const char *title, int *open)
{
    const Nad_Sheet_Colours &c = Nad_Sheet_Colours_Get();
    View_Area_Add_Filled_Rect(area, 4, y - 13, 382, y + 6, c.heading);
    View_Area_Add_Check_Box(area, 26, y, title, NAD_FONT_BOLD, c.black, open, nullptr);
}

void Nad_Sheet_Column_Header(int area, int h)
{
    const Nad_Sheet_Colours &c = Nad_Sheet_Colours_Get();
    Nad_Sheet_Row(area, h + 17, 1, nullptr, nullptr, nullptr, NAD_FONT_SMALL, 5);
    View_Area_Add_Text(area, 10, h + 32, "Kapitel", NAD_FONT_BOLD, c.black, 0);
    View_Area_Add_Text(area, 67, h + 32, "Parameter", NAD_FONT_BOLD, c.black, 0);
    View_Area_Add_Text(area, 206, h + 32, "Erläuterung", NAD_FONT_BOLD, c.black, 0);
    View_Area_Add_Line(area, 4, h + 36, 382, h + 36, c.black);
}

int Nad_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                  const char *explanation, int font, int band_above, bool positive_only, int text_dy)
{
    const Nad_Sheet_Colours &c = Nad_Sheet_Colours_Get();
    if (positive_only ? height > 0 : height != 0) {
        const int bottom = height == 1 ? y + 2 : y + height;
        View_Area_Add_Filled_Rect(area, 4, y - band_above, 56, bottom, c.band);
        View_Area_Add_Filled_Rect(area, 200, y - band_above, 382, bottom, c.band);
    }
    if (clause && *clause)
        View_Area_Add_Text(area, 10, y + text_dy, clause, NAD_FONT_NORMAL, c.black, 0);
    if (symbol && *symbol)
        View_Area_Add_Text(area, 67, y + text_dy, symbol, NAD_FONT_NORMAL, c.black, 0);
    if (explanation && *explanation)
        View_Area_Add_Text(area, 206, y + text_dy, explanation, font, c.black, 0);
    return y + height;
}

void Nad_Sheet_More_Lines(int area, int x, int y, const char *const *lines, int count)
{
    const Nad_Sheet_Colours &c = Nad_Sheet_Colours_Get();
    for (int k = 1; k < count; ++k)
        if (lines[k] && *lines[k])
            View_Area_Add_Text(area, x, y + NAD_LINE * k, lines[k], NAD_FONT_SMALL, c.black, 0);
}

void Nad_Sheet_Symbol(int area, int x, int y, const char *letter, const char *sub, int sub_x, int colour)
{
    const Nad_Sheet_Colours &c = Nad_Sheet_Colours_Get();
    const int ink = colour < 0 ? c.black : colour;
    if (letter && *letter)
        View_Area_Add_Text(area, x, y, letter, NAD_FONT_NORMAL, ink, 0);
    if (sub && *sub)
        View_Area_Add_Text(area, sub_x < 0 ? x + 8 : sub_x, y + 2, sub, NAD_FONT_SMALL, ink, 0);
}

void Nad_Sheet_Text(int area, int x, int y, const char *text, int font)
{
    if (text && *text)
        View_Area_Add_Text(area, x, y, text, font, Nad_Sheet_Colours_Get().black, 0);
}

int Nad_Sheet_After(int x, const char *text, int font)
{
    return x + View_Area_Text_Width(font, text) + 1;
}
