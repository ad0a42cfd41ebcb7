// screen_palette.h - the text styles and colour indices shared by every
// screen sheet and register page, looked up once when the main loop starts.
#pragma once

struct Screen_Palette {
    // Activity values of a page-field cell.
    int field_active = 1;   // 1: items bound to the cell are editable
    int field_inactive = 0; // 0: display only
    // Raster fonts of the view-area text items.
    int bold_small_text = 0x11001; // 0x11001
    int bold_text = 0x11000;       // 0x11000, headings of the forms
    int normal_text = 0x1000;     // 0x1000
    int small_text = 0x1002;      // 0x1002, indices and subscripts
    // Screen colour indices (Nearest_RGB_Color unless said otherwise).
    int black = 0;            // RGB 0, 0, 0
    int white = 0;            // RGB 255, 255, 255
    int grey = 0;             // RGB 130, 130, 130: separator lines
    int background = 0;       // the desktop's colour -21
    int desktop_background = 0; // the desktop's background, GetORVColor(-1)
    int silver = 0;           // RGB 192, 192, 192
    int brown = 0;            // RGB 128, 64, 0: hints, result values
    int blue = 0;             // RGB 4, 2, 252: values the user cannot edit
    int brown_2 = 0;          // RGB 128, 64, 0
    int red = 0;              // RGB 255, 0, 0
    int green = 0;            // RGB 0, 128, 0
    int orange = 0;           // RGB 255, 128, 0
    int dark_red = 0;         // RGB 170, 0, 0
    int dark_red_2 = 0;       // RGB 177, 0, 0
    int light_blue = 0;       // RGB 213, 213, 255
    int light_blue_2 = 0;     // RGB 196, 196, 255
    int light_green = 0;      // RGB 196, 217, 196
    int mid_green = 0;        // RGB 125, 172, 125
    int pale_green = 0;       // RGB 219, 232, 219
    int pale_green_2 = 0;     // RGB 230, 238, 230
    int light_orange = 0;     // RGB 255, 231, 206
    int light_red = 0;        // RGB 255, 196, 196
    int pale_red = 0;         // RGB 255, 231, 231
    int salmon = 0;           // RGB 255, 100, 100
    int light_yellow = 0;     // RGB 255, 255, 196: boxes behind the action buttons
    int khaki = 0;            // RGB 228, 228, 196
    int light_grey = 0;       // RGB 224, 224, 224
    int mid_grey = 0;         // RGB 180, 180, 180
    int very_light_grey = 0;  // RGB 233, 233, 233
    int lavender_grey = 0;    // RGB 192, 192, 214
    int apricot = 0;          // RGB 255, 219, 183
    int dim_grey = 0;         // RGB 160, 160, 160: units right of a field
};

extern Screen_Palette SCREEN_PALETTE;

// Fills SCREEN_PALETTE: the fixed values, the colour indices nearest to
// the palette's RGB colours and the two desktop colours. Safe to call more
// than once.
void Init_Screen_Palette();

// Three colour indices of the input pages' cross-section pictures, set by
// the main loop after reading the input: background very light grey,
// outline blue, third colour green.
struct Section_Picture_Colours {
    int fill = 0;     // SECTION_FILL_CI
    int bar = 0;      // SECTION_BAR_CI
    int line_bar = 0; // SECTION_LINE_BAR_CI
};
extern Section_Picture_Colours SECTION_PICTURE_COLOURS;

// Sets SECTION_PICTURE_COLOURS from SCREEN_PALETTE.
void Set_Section_Picture_Colours();
