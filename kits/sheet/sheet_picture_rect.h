// sheet_picture_rect.h - the rectangle of a picture element of the input
// sheets from a point, a size and two anchors (see sheet_hover_buttons.h).
#pragma once

// An element's rectangle in area pixels (right and bottom included).
struct Sheet_Rect {
    int left, top, right, bottom;
};

// Horizontal anchor 1: x is the right edge, 4: the centre, else the left
// edge; vertical anchor 2: y is the bottom edge, 4: the centre, else the
// top. Every value is cut to whole pixels and halves are cut towards zero;
// right = left + width, bottom = top + height.
Sheet_Rect Sheet_Anchored_Rect(double x, double y, double height, double width,
                               int vertical_anchor, int horizontal_anchor);
