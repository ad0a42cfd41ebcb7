// ioliplot_band.cpp - hatched band of the drawing writer (see
// ioliplot_band.h).
#include "itools/ioliplot_band.h"

#include <cmath>

#include "itools/geometry.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_plot.h"
#include "itools/utilx_print.h"

namespace {
struct Vec {
    double x, y;
};

// Offset o and hatch vector h of the side table for the direction a.
bool _Side_Vectors(int side, double a, double w, Vec *o, Vec *h)
{
    double s = std::sin(a), c = std::cos(a);
    double sm = std::sin(a - M_PI / 4.0), cm = std::cos(a - M_PI / 4.0);
    double sp = std::sin(a + M_PI / 4.0), cp = std::cos(a + M_PI / 4.0);
    double k = 1.41 * w;
    switch (side) {
    case 0: *o = {-w * s, -w * c}; *h = {k * sm, -k * cm}; return true;
    case 1: *o = {w * s, w * c}; *h = {k * sm, k * cm}; return true;
    case 2: *o = {w * s, -w * c}; *h = {k * sp, k * cp}; return true;
    case 3: *o = {-w * s, w * c}; *h = {k * sm, k * cm}; return true;
    default: *o = {0.0, 0.0}; *h = {0.0, 0.0}; return false;
    }
}

Vec _Turn(Vec v, double d)
{
    double c = std::cos(d), s = std::sin(d);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Plot-file line of world points (rotated like every entity).
void _Plot_Line(double x1, double y1, double x2, double y2)
{
    Oliplot_Rotate_Point(&x1, &y1);
    Oliplot_Rotate_Point(&x2, &y2);
    Oliplot_Plot_Line_Entity(x1, y1, x2, y2);
}

// The hatch strokes (or, beyond OLIPLOT_BAND_MAX_STROKES, the outline) of
// the band P1, P2, P2 + o, P1 + o in the plot file.
void _Plot_Strokes(Vec p1, Vec p2, Vec o, Vec h, double w, double axis_angle)
{
    double length = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (!(w > 0.0) || !(o.x != 0.0 || o.y != 0.0) || !std::isfinite(length) || length == 0.0)
        return;
    // Steps run along the line towards growing x (lines nearest to the x
    // axis) or growing y (nearest to the y axis).
    Vec u = {(p2.x - p1.x) / length, (p2.y - p1.y) / length};
    Vec start = p1;
    bool along_x = std::fabs(std::cos(axis_angle)) > 0.5;
    if (along_x ? u.x < 0.0 : u.y < 0.0) {
        u = {-u.x, -u.y};
        start = p2;
    }
    double steps = std::floor(length / w * (1.0 + 1e-12));
    if (!(steps < OLIPLOT_BAND_MAX_STROKES)) {
        Vec c[4] = {p1, p2, {p2.x + o.x, p2.y + o.y}, {p1.x + o.x, p1.y + o.y}};
        for (int i = 0; i < 4; ++i)
            _Plot_Line(c[i].x, c[i].y, c[(i + 1) % 4].x, c[(i + 1) % 4].y);
        return;
    }
    // The strokes begin on the edge from which they cross the band.
    if (h.x * o.x + h.y * o.y < 0.0)
        start = {start.x + o.x, start.y + o.y};
    int n = static_cast<int>(steps);
    for (int k = 0; k <= n; ++k) {
        Vec q = {start.x + k * w * u.x, start.y + k * w * u.y};
        Vec e = {q.x + h.x, q.y + h.y};
        double along = (e.x - start.x) * u.x + (e.y - start.y) * u.y;
        if (along < length)
            _Plot_Line(q.x, q.y, e.x, e.y);
    }
}
} // namespace

void Oliplot_Hatched_Band(double x1, double y1, double x2, double y2, double w, int side)
{
    double a = Compute_Segment_Angle(x1, y1, x2, y2);
    // An inclined line takes the side of the nearest axis direction, its
    // vectors turned with the line.
    double axis_angle = std::round(a / (M_PI / 2.0)) * (M_PI / 2.0);
    bool inclined = std::isfinite(a) && std::fabs(a - axis_angle) > 0.0 &&
                    !(x1 == x2 || y1 == y2);
    Vec o, h;
    bool valid = _Side_Vectors(side, inclined ? axis_angle : a, w, &o, &h);
    if (inclined) {
        o = _Turn(o, a - axis_angle);
        h = _Turn(h, a - axis_angle);
    }

    Oliplot_Open_Group();
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.0);
    Fprintf_Optional(OLIPLOT_STREAM, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Oliplot_Fill_Pattern(45);

    if (OLIPLOT_PLOT_FILE) {
        Oliplot_Set_Linetype(0);
        Oliplot_Set_Pen(0);
        if (valid)
            _Plot_Strokes({x1, y1}, {x2, y2}, o, h, w, inclined ? axis_angle : a);
    }

    if (OLIPLOT_FILL_ON) {
        FILE *plot = OLIPLOT_PLOT_FILE; // the area belongs to the output list only
        OLIPLOT_PLOT_FILE = nullptr;
        double qx[4] = {x1, x2, x2 + o.x, x1 + o.x};
        double qy[4] = {y1, y2, y2 + o.y, y1 + o.y};
        Oliplot_Quad(qx, qy);
        OLIPLOT_PLOT_FILE = plot;
    }
    Oliplot_Close_Group();
}
