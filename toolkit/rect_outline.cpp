// rect_outline.cpp - a rectangle's outline, each pixel once.
#include "toolkit/rect_outline.h"

#include <utility>

#include "platform/gui/screen.h"

// Sorts the corners, then draws top, right, bottom and left; a flat rectangle ends after the top
// line, a one-pixel-wide one after a single column.
void Outline_Rect(int x0, int y0, int x1, int y1)
{
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    pxLine(x0, y0, x1, y0);
    if (y1 == y0)
        return;
    if (x1 == x0) {
        pxLine(x0, y0 + 1, x0, y1);
        return;
    }
    pxLine(x1, y0 + 1, x1, y1);
    pxLine(x1 - 1, y1, x0, y1);
    pxLine(x0, y1 - 1, x0, y0 + 1);
}
