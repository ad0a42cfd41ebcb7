// tree_view_colour_images.h - the output-layout library's small many-coloured
// tree-view images: the row buttons of list tables (delete, duplicate,
// duplicate not offered, append) and the column-menu button.
//
// An image is a grid of characters, one string per row: '.' leaves the
// pixel alone, the digit d paints it in palette entry d. The palette holds
// colour indices of the screen; the program fills it once (with
// Nearest_RGB_Color of the colours it wants) before the first drawing, so
// one image record serves any palette the screen has.
#pragma once

struct TreeView_Colour_Image {
    int width;               // pixels
    int height;              // rows
    const char *const *rows; // height strings of width characters
    int palette_count;       // entries the rows use (at most 10)
    int palette[10];         // colour index of each entry (program's)
};

// Draws the image centred on (x, y): its top-left pixel at
// (x - width / 2, y - height / 2). Digits beyond palette_count and rows
// shorter than the width paint nothing; the foreground colour is restored.
void Draw_TreeViewColourImage(const TreeView_Colour_Image *image, int x, int y);

// The library's images with their sizes and the number of palette entries:
// delete row 14 x 16 (5), duplicate row 18 x 16 (6), duplicate row not
// offered 18 x 16 (5), append row 35 x 16 (3), column menu 28 x 16 (7).
extern TreeView_Colour_Image TREEVIEW_ROW_DELETE;
extern TreeView_Colour_Image TREEVIEW_ROW_DUPLICATE;
extern TreeView_Colour_Image TREEVIEW_ROW_DUPLICATE_OFF;
extern TreeView_Colour_Image TREEVIEW_ROW_APPEND;
extern TreeView_Colour_Image TREEVIEW_COLUMN_MENU;
