// draw_kos_lasten.cpp - draws the picture "kos_lasten" that the output list
// shows beside the table of the design internal forces: the coordinate
// system of the internal forces and their positive directions as the
// program counts them.
//
// The frame is right-handed: the view looks at the positive face of the
// cut, the x axis (the member axis) comes out of the section towards the
// viewer (drawn slanting down to the right), z points down and y to the
// left. N is positive in tension (along +x), V_y and V_z along +y and +z;
// the moments are drawn as vectors with double heads after the right-hand
// rule: M_y along +y (it stretches the bottom face, +z: sigma = M_y z / I_y),
// M_z along +z (it compresses the +y side: sigma = -M_z y / I_z) and the
// torsional moment T along +x.
//
// Build and run once when the picture changes (cairo from libcairo2-dev):
//   g++ -std=c++20 -O2 scripts/draw_kos_lasten.cpp $(pkg-config --cflags --libs cairo) -o /tmp/draw_kos_lasten
//   /tmp/draw_kos_lasten data/kos_lasten.png
// and copy the picture into the examples' program folders (examples/*/ZIRU).
// 300 x 250 pixels: 3.0 x 2.5 cm in the list at 254 dots per inch.
#include <cairo.h>

#include <cmath>
#include <cstdio>

namespace {

const double PI = 3.14159265358979323846;

struct Point {
    double x, y;
};

Point Along(Point from, double angle_deg, double length)
{
    double a = angle_deg * PI / 180.0;
    return {from.x + length * std::cos(a), from.y + length * std::sin(a)}; // y of the picture runs down
}

void Colour(cairo_t *cr, int r, int g, int b)
{
    cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
}

// A filled arrow head at tip, pointing along angle_deg.
void Head(cairo_t *cr, Point tip, double angle_deg, double size)
{
    Point back1 = Along(tip, angle_deg + 180.0 - 22.0, size);
    Point back2 = Along(tip, angle_deg + 180.0 + 22.0, size);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, back1.x, back1.y);
    cairo_line_to(cr, back2.x, back2.y);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// An arrow from a to b; double: two heads one behind the other (a moment
// vector).
void Arrow(cairo_t *cr, Point a, Point b, double width, double head, bool twice)
{
    double angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / PI;
    Point shaft_end = Along(b, angle + 180.0, head * 0.8);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, shaft_end.x, shaft_end.y);
    cairo_stroke(cr);
    Head(cr, b, angle, head);
    if (twice)
        Head(cr, Along(b, angle + 180.0, head * 0.75), angle, head);
}

// A symbol with an optional subscript, its baseline starting at p.
void Label(cairo_t *cr, Point p, const char *symbol, const char *index)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 19.0);
    cairo_move_to(cr, p.x, p.y);
    cairo_show_text(cr, symbol);
    if (index && *index) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, symbol, &e);
        cairo_set_font_size(cr, 13.0);
        cairo_move_to(cr, p.x + e.x_advance, p.y + 5.0);
        cairo_show_text(cr, index);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_kos_lasten OUT.png\n");
        return 1;
    }
    const int width = 300, height = 250;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);

    const Point o = {165, 92};           // the origin, in the section
    const double x_angle = 35.0;         // the x axis slants down to the right
    // The cross-section, 70 x 100 pixels about the origin.
    Colour(cr, 215, 215, 215);
    cairo_rectangle(cr, o.x - 35, o.y - 50, 70, 100);
    cairo_fill_preserve(cr);
    Colour(cr, 90, 90, 90);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // Axes: y to the left, z down, x out of the section.
    Colour(cr, 0, 0, 0);
    Arrow(cr, o, {22, o.y}, 1.4, 11, false);
    Label(cr, {8, o.y + 6}, "y", nullptr);
    Arrow(cr, o, {o.x, 240}, 1.4, 11, false);
    Label(cr, {o.x + 8, 246}, "z", nullptr);
    Point x_end = Along(o, x_angle, 140);
    Arrow(cr, o, x_end, 1.4, 11, false);
    Label(cr, {x_end.x - 4, x_end.y + 20}, "x", nullptr);
    cairo_arc(cr, o.x, o.y, 3.0, 0, 2 * PI);
    cairo_fill(cr);

    // Forces, red: N along +x, V_y along +y, V_z along +z.
    Colour(cr, 210, 30, 30);
    Point n_from = Along(Along(o, x_angle, 62), x_angle + 90, 14);
    Arrow(cr, n_from, Along(n_from, x_angle, 52), 2.6, 13, false);
    Label(cr, Along(Along(n_from, x_angle, 18), x_angle + 90, 22), "N", nullptr);
    Arrow(cr, {o.x - 40, o.y + 26}, {o.x - 100, o.y + 26}, 2.6, 13, false);
    Label(cr, {o.x - 92, o.y + 50}, "V", "y");
    Arrow(cr, {o.x + 14, o.y + 55}, {o.x + 14, o.y + 112}, 2.6, 13, false);
    Label(cr, {o.x + 24, o.y + 108}, "V", "z");

    // Moments, blue, as vectors with double heads: M_y along +y, M_z along
    // +z, T along +x.
    Colour(cr, 30, 70, 200);
    Arrow(cr, {o.x - 40, o.y - 20}, {o.x - 108, o.y - 20}, 2.6, 13, true);
    Label(cr, {o.x - 100, o.y - 30}, "M", "y");
    Arrow(cr, {o.x - 14, o.y + 55}, {o.x - 14, o.y + 118}, 2.6, 13, true);
    Label(cr, {o.x - 52, o.y + 136}, "M", "z");
    Point t_from = Along(Along(o, x_angle, 62), x_angle - 90, 16);
    Arrow(cr, t_from, Along(t_from, x_angle, 60), 2.6, 13, true);
    Label(cr, Along(Along(t_from, x_angle, 36), x_angle - 90, 10), "T", nullptr);

    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "draw_kos_lasten: cannot write %s\n", argv[1]);
        return 2;
    }
    return 0;
}
