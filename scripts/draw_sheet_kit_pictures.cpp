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

namespace {

struct Rgb {
    int r, g, b;
};

const Rgb CREAM = {255, 251, 240}; // the sheets' background: transparent
const Rgb BLACK = {0, 0, 0}, WHITE = {255, 255, 255}, DARK = {51, 51, 51},
          NAVY = {0, 51, 153}, YELLOW = {255, 204, 0}, BROWN = {153, 102, 51},
          FOLDER = {255, 204, 102}, GLASS = {204, 255, 255}, GREY = {153, 153, 153};

struct Picture {
    int width, height;
    std::vector<Rgb> pixels;
    Picture(int w, int h, Rgb fill) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    Rgb &At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

bool Write_Bmp(const Picture &p, const std::string &path)
{
    const int row = (p.width * 3 + 3) / 4 * 4;
    const uint32_t data = uint32_t(row) * uint32_t(p.height);
    unsigned char header[54] = {'B', 'M'};
    auto put32 = [&](int at, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            header[at + k] = (unsigned char)(v >> (8 * k));
    };
    put32(2, 54 + data);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(p.width));
    put32(22, uint32_t(p.height)); // bottom row first
    header[26] = 1;
    header[28] = 24;
    put32(34, data);
    put32(38, 2835);
    put32(42, 2835);
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header;
    std::vector<unsigned char> line(size_t(row), 0);
    for (int y = p.height - 1; y >= 0 && ok; --y) {
        for (int x = 0; x < p.width; ++x) {
            const Rgb &c = p.pixels[size_t(y) * size_t(p.width) + size_t(x)];
            line[size_t(3 * x)] = (unsigned char)c.b;
            line[size_t(3 * x + 1)] = (unsigned char)c.g;
            line[size_t(3 * x + 2)] = (unsigned char)c.r;
        }
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    }
    return std::fclose(f) == 0 && ok;
}

// A transparent canvas drawn without anti-aliasing.
struct Canvas {
    cairo_surface_t *surface;
    cairo_t *cr;
    Canvas(int w, int h)
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_font_options_t *options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
    }
    ~Canvas()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    bool Ink(int x, int y, Rgb *c)
    {
        cairo_surface_flush(surface);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const uint32_t v = *reinterpret_cast<const uint32_t *>(data + y * stride + 4 * x);
        if ((v >> 24) < 128)
            return false;
        *c = {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)};
        return true;
    }
};

void Colour(cairo_t *cr, Rgb c)
{
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void Box(cairo_t *cr, int x0, int y0, int x1, int y1, Rgb c)
{
    Colour(cr, c);
    cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    cairo_fill(cr);
}

void Frame(cairo_t *cr, int x0, int y0, int x1, int y1, Rgb c)
{
    Box(cr, x0, y0, x1, y0, c);
    Box(cr, x0, y1, x1, y1, c);
    Box(cr, x0, y0, x0, y1, c);
    Box(cr, x1, y0, x1, y1, c);
}

// Four tiles of a w x h button side by side at `row`: inactive (greys),
// normal, hover (light face) and pressed (dark face, drawing one pixel down
// and right). `draw` paints the face into a w x h canvas.
void Draw_Button(Picture &p, int row, int w, int h, void (*draw)(cairo_t *))
{
    Canvas face(w, h);
    draw(face.cr);
    for (int state = 0; state < 4; ++state) {
        const int x0 = state * w, shift = state == 3 ? 1 : 0;
        if (state >= 2)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    p.At(x0 + x, row + y) = state == 2 ? Rgb{238, 238, 238} : Rgb{188, 188, 188};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgb c;
                const int sx = x - shift, sy = y - shift;
                if (sx < 0 || sy < 0 || !face.Ink(sx, sy, &c))
                    continue;
                if (state == 0) {
                    const int luma = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
                    const int level = luma >= 170 ? 228 : luma >= 85 ? 168 : 128;
                    c = {level, level, level};
                }
                p.At(x0 + x, row + y) = c;
            }
    }
}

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
