// screen_palette.cpp - the shared screen palette (screen_palette.h).
#include "frame/screen_palette.h"

#include "platform/gui/colour.h"

Screen_Palette SCREEN_PALETTE;
Section_Picture_Colours SECTION_PICTURE_COLOURS = {0, 0, 0};

void Init_Screen_Palette()
{
    Screen_Palette &p = SCREEN_PALETTE;
    p.field_active = 1;
    p.field_inactive = 0;
    p.bold_small_text = 0x11001;
    p.bold_text = 0x11000;
    p.normal_text = 0x1000;
    p.small_text = 0x1002;
    p.black = Nearest_RGB_Color(0, 0, 0);
    p.white = Nearest_RGB_Color(255, 255, 255);
    p.grey = Nearest_RGB_Color(130, 130, 130);
    p.background = GetORVColor(-21);
    p.desktop_background = GetORVColor(-1);
    p.silver = Nearest_RGB_Color(192, 192, 192);
    p.brown = Nearest_RGB_Color(128, 64, 0);
    p.blue = Nearest_RGB_Color(4, 2, 252);
    p.brown_2 = Nearest_RGB_Color(128, 64, 0);
    p.red = Nearest_RGB_Color(255, 0, 0);
    p.green = Nearest_RGB_Color(0, 128, 0);
    p.orange = Nearest_RGB_Color(255, 128, 0);
    p.dark_red = Nearest_RGB_Color(170, 0, 0);
    p.dark_red_2 = Nearest_RGB_Color(177, 0, 0);
    p.light_blue = Nearest_RGB_Color(213, 213, 255);
    p.light_blue_2 = Nearest_RGB_Color(196, 196, 255);
    p.light_green = Nearest_RGB_Color(196, 217, 196);
    p.mid_green = Nearest_RGB_Color(125, 172, 125);
    p.pale_green = Nearest_RGB_Color(219, 232, 219);
    p.pale_green_2 = Nearest_RGB_Color(230, 238, 230);
    p.light_orange = Nearest_RGB_Color(255, 231, 206);
    p.light_red = Nearest_RGB_Color(255, 196, 196);
    p.pale_red = Nearest_RGB_Color(255, 231, 231);
    p.salmon = Nearest_RGB_Color(255, 100, 100);
    p.light_yellow = Nearest_RGB_Color(255, 255, 196);
    p.khaki = Nearest_RGB_Color(228, 228, 196);
    p.light_grey = Nearest_RGB_Color(224, 224, 224);
    p.mid_grey = Nearest_RGB_Color(180, 180, 180);
    p.very_light_grey = Nearest_RGB_Color(233, 233, 233);
    p.lavender_grey = Nearest_RGB_Color(192, 192, 214);
    p.apricot = Nearest_RGB_Color(255, 219, 183);
    p.dim_grey = Nearest_RGB_Color(160, 160, 160);
}

void Set_Section_Picture_Colours()
{
    SECTION_PICTURE_COLOURS.fill = SCREEN_PALETTE.very_light_grey;
    SECTION_PICTURE_COLOURS.bar = SCREEN_PALETTE.blue;
    SECTION_PICTURE_COLOURS.line_bar = SCREEN_PALETTE.green;
}
