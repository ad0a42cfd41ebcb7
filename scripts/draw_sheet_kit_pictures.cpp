// draw_sheet_kit_pictures.cpp - draws the pictures of the input-sheet kit's
// buttons that the installation ships, as 24-bit BMP files in the data
// folder:
//
//   deskbuts.bmp                   152 x 288: desktop buttons, four 38 x 38
//       tiles side by side (inactive, normal, hover, pressed); at row 250 the
//       explorer button (a folder under a magnifier). RGB 255, 251, 240 is
//       transparent.
//   TextButtonBg.bmp               8 x 19: the face of an active text
//       button, a grey gradient (found as "textbuttonbg.bmp" too: pictures
//       are found without regard to case); TextButtonBg_ro.bmp the same face
//       lit while the mouse is over it (light blue).
//   TextButtonBgInaktive.bmp and TextButtonBgInaktive_ro.bmp   8 x 19: the
//       flat face of an inactive text button (the same without and with the
//       mouse over it).
//   but_hinweise_reaktivieren.bmp  848 x 21: the button of the program hints
//       page, four 212 x 21 tiles side by side (inactive, normal, hover,
//       pressed): a bulb and "Hinweise wieder aktivieren". RGB 255, 251, 240
//       is transparent.
//
// Everything is drawn without anti-aliasing in colours of the screen's
// palette (levels 0, 51, 102, 153, 204, 255 and the grey ramp 8 + 10 k).
//
// Build and run once when the pictures change (cairo from libcairo2-dev,
// fonts-dejavu-core):
//   g++ -std=c++20 -O2 scripts/draw_sheet_kit_pictures.cpp $(pkg-config --cflags --libs cairo) -o /tmp/draw_sheet_kit_pictures
//   /tmp/draw_sheet_kit_pictures data
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bmp_canvas.h"

namespace {

const Rgb CREAM = {255, 251, 240}; // the sheets' background: transparent
const Rgb BLACK = {0, 0, 0}, WHITE = {255, 255, 255}, DARK = {51, 51, 51},
          NAVY = {0, 51, 153}, YELLOW = {255, 204, 0}, BROWN = {153, 102, 51},
          FOLDER = {255, 204, 102}, GLASS = {204, 255, 255}, GREY = {153, 153, 153};

// 38 x 38: an open folder and a magnifier over it.
void Button_Explorer(cairo_t *cr)
{
    Box(cr, 4, 9, 15, 12, BROWN);     // the folder's tab
    Box(cr, 4, 12, 31, 30, FOLDER);
    Frame(cr, 4, 12, 31, 30, BROWN);
    for (int y = 16; y <= 26; y += 5)
        Box(cr, 8, y, 20, y, WHITE);  // papers in the folder
    Colour(cr, GLASS);
    cairo_arc(cr, 24, 18, 7, 0, 2 * M_PI);
    cairo_fill_preserve(cr);
    Colour(cr, NAVY);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 29, 23);
    cairo_line_to(cr, 35, 30);
    cairo_stroke(cr);
}

// 212 x 21: a bulb and the button's text.
void Button_Reactivate(cairo_t *cr)
{
    Box(cr, 0, 0, 211, 20, {238, 238, 238});
    Frame(cr, 0, 0, 211, 20, GREY);
    Colour(cr, YELLOW);
    cairo_arc(cr, 14, 8, 5, 0, 2 * M_PI);
    cairo_fill_preserve(cr);
    Colour(cr, DARK);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Box(cr, 12, 13, 16, 16, GREY);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    Colour(cr, BLACK);
    cairo_move_to(cr, 28, 15);
    cairo_show_text(cr, "Hinweise wieder aktivieren");
}

// 8 x 19: a vertical gradient from `top` to `bottom` grey level (grey ramp),
// framed by nothing (the kit draws the frame).
Picture Face(int top, int bottom, bool blue)
{
    Picture p(8, 19, WHITE);
    for (int y = 0; y < 19; ++y) {
        const int level = top + (bottom - top) * y / 18;
        const int ramp = 8 + 10 * ((level - 8 + 5) / 10); // nearest ramp grey
        const Rgb c = blue ? Rgb{ramp >= 230 ? 204 : 153, 204, 255} : Rgb{ramp, ramp, ramp};
        for (int x = 0; x < 8; ++x)
            p.At(x, y) = c;
    }
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    const std::string folder = argv[1];
    Picture desk(152, 288, CREAM);
    Draw_Button(desk, 250, 38, 38, Button_Explorer);
    Picture hints(848, 21, CREAM);
    Draw_Button(hints, 0, 212, 21, Button_Reactivate);
    const bool ok = Write_Bmp(desk, folder + "/deskbuts.bmp") &&
                    Write_Bmp(Face(238, 198, false), folder + "/TextButtonBg.bmp") &&
                    Write_Bmp(Face(248, 238, true), folder + "/TextButtonBg_ro.bmp") &&
                    Write_Bmp(Face(238, 238, false), folder + "/TextButtonBgInaktive.bmp") &&
                    Write_Bmp(Face(238, 238, false), folder + "/TextButtonBgInaktive_ro.bmp") &&
                    Write_Bmp(hints, folder + "/but_hinweise_reaktivieren.bmp");
    if (!ok) {
        std::fprintf(stderr, "draw_sheet_kit_pictures: cannot write into %s\n", folder.c_str());
        return 2;
    }
    return 0;
}
