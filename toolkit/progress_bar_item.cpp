// progress_bar_item.cpp - the 100-pixel progress bar of the forms.
#include "toolkit/progress_bar_item.h"

#include <cmath>

#include "itools/rounding.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

namespace {
// Adds a progress bar to a view area as a set of rectangles, lines and, for an unusable value, a
// text. Draw_Progress_Bar puts down the trough and its frame first and then either the red bar or
// the green one over it. The colour indices come from Colours, which looks them up at the first
// drawing and shares them with later ones.
struct Bar_Colours {
    int background, frame, red, white;
    int greens[10];
};

const Bar_Colours &Colours()
{
    static const Bar_Colours colours = [] {
        Bar_Colours c{};
        c.background = Nearest_RGB_Color(220, 220, 220);
        c.frame = Nearest_RGB_Color(120, 120, 120);
        c.red = Nearest_RGB_Color(255, 0, 0);
        c.white = Nearest_RGB_Color(255, 255, 255);
        // Green levels from the top line to the bottom one, brightest at the sixth.
        const int g[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
        for (int i = 0; i < 10; ++i)
            c.greens[i] = Nearest_RGB_Color(0, g[i], 0);
        return c;
    }();
    return colours;
}
} // namespace

void Draw_Progress_Bar(int area, int x, int y, double fraction)
{
    const Bar_Colours &c = Colours();
    View_Area_Add_Filled_Rect(area, x, y - 9, x + 100, y, c.background);
    View_Area_Add_Line(area, x - 1, y - 10, x + 101, y - 10, c.frame);
    View_Area_Add_Line(area, x - 1, y + 1, x + 101, y + 1, c.frame);
    View_Area_Add_Line(area, x + 101, y - 10, x + 101, y + 1, c.frame);
    View_Area_Add_Line(area, x - 1, y - 10, x - 1, y + 1, c.frame);
    // NaN fails both comparisons, so it is tested for on its own.
    if (!std::isfinite(fraction) || fraction < 0.0 || fraction > 1.0) {
        View_Area_Add_Filled_Rect(area, x, y - 8, x + 100, y - 1, c.red);
        View_Area_Add_Text(area, x + 2, y - 2, "xxxxxxxxxxxx", 0, c.white, 0);
        return;
    }
    const int length = Round_Pixel(fraction * 100.0);
    // A length of 0 would give lines running back from x to x - 1. A length of 45 covers x to x +
    // 44.
    if (length < 1)
        return;
    for (int i = 0; i < 10; ++i)
        View_Area_Add_Line(area, x, y - 9 + i, x + length - 1, y - 9 + i, c.greens[i]);
}
