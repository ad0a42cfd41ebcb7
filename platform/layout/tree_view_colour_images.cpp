// tree_view_colour_images.cpp - the many-coloured tree-view images and their
// drawing (tree_view_colour_images.h).
#include "platform/layout/tree_view_colour_images.h"

#include <cstring>

#include "platform/gui/screen.h"

namespace {
// Delete row: an eraser (palette: black, white, three yellows to orange).
// Duplicate row: two sheets with a plus (black, white, blue, pink, grey,
// red). Not offered: the sheets in greys. Append row: a row with a plus
// (black, white, red). Column menu: a button with an arrow (black, white,
// blue, teal, grey, beige, cyan).
const char *const DELETE_ROWS[] = {
    "..............",
    "........00000.",
    ".......0112220",
    "......01222230",
    ".....012222330",
    "....0122223330",
    "...01222233330",
    "..044222333330",
    ".04444423333.0",
    "0444444403330.",
    "04444444033.0.",
    "0444444440.0..",
    ".04444444000..",
    "..0444444400..",
    "...00000000...",
    "..............",
};
const char *const DUPLICATE_ROWS[] = {
    "..................",
    "000000000.........",
    "011111110.........",
    "012222210.........",
    "011111110.........",
    "0122200000000.....",
    "01111011111110....",
    "01222012222210....",
    "01111011111110..5.",
    "00000012222210..5.",
    "......011111110555",
    "......012222210.5.",
    "......011111110.5.",
    "......000000000...",
    "..................",
    "..................",
};
const char *const DUPLICATE_OFF_ROWS[] = {
    "..................",
    "444444444.........",
    "411111114.........",
    "413333314.........",
    "411111114.........",
    "4133344444444.....",
    "41111411111114....",
    "41333413333314....",
    "41111411111114....",
    "44444413333314....",
    "......411111114...",
    "......413333314...",
    "......411111114...",
    "......444444444...",
    "..................",
    "..................",
};
const char *const APPEND_ROWS[] = {
    "...................................",
    "...................................",
    "...................................",
    "..00000000000000000000000000000....",
    "..01111111111111111111111111110....",
    "..01111111111112111111111111110....",
    "..01111111111112111111111111110....",
    "..01111111112222222111111111110....",
    "..01111111111112111111111111110....",
    "..01111111111112111111111111110....",
    "..01111111111111111111111111110....",
    "..00000000000000000000000000000....",
    "...................................",
    "...................................",
    "...................................",
    "...................................",
};
const char *const COLUMN_MENU_ROWS[] = {
    "............................",
    ".1111111111111111111111111..",
    ".1555555555555555555555550..",
    ".1555555555555555555555550..",
    ".1555555222222222555555550..",
    ".1555555522222225555555550..",
    ".1555555552222255555555550..",
    ".1555555555222555555555550..",
    ".1555555555525555555555550..",
    ".1556666666666666666666550..",
    ".1553333333333333333333550..",
    ".1555555555555555555555550..",
    ".1444444444444444444444440..",
    ".0000000000000000000000000..",
    "............................",
    "............................",
};
} // namespace

TreeView_Colour_Image TREEVIEW_ROW_DELETE = {14, 16, DELETE_ROWS, 5, {}};
TreeView_Colour_Image TREEVIEW_ROW_DUPLICATE = {18, 16, DUPLICATE_ROWS, 6, {}};
TreeView_Colour_Image TREEVIEW_ROW_DUPLICATE_OFF = {18, 16, DUPLICATE_OFF_ROWS, 5, {}};
TreeView_Colour_Image TREEVIEW_ROW_APPEND = {35, 16, APPEND_ROWS, 3, {}};
TreeView_Colour_Image TREEVIEW_COLUMN_MENU = {28, 16, COLUMN_MENU_ROWS, 7, {}};

void Draw_TreeViewColourImage(const TreeView_Colour_Image *image, int x, int y)
{
    if (!image || !image->rows || image->width < 1 || image->height < 1)
        return;
    int x0 = x - image->width / 2, y0 = y - image->height / 2;
    int fg;
    pxQFgc(&fg);
    for (int r = 0; r < image->height; ++r) {
        const char *row = image->rows[r];
        if (!row)
            continue;
        size_t n = strnlen(row, size_t(image->width));
        for (size_t c = 0; c < n; ++c) {
            int d = row[c] - '0';
            if (d < 0 || d > 9 || d >= image->palette_count)
                continue;
            pxFgc(image->palette[d]);
            pxDot(x0 + int(c), y0 + r);
        }
    }
    pxFgc(fg);
}
