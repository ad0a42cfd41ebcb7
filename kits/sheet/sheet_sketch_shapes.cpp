// sheet_sketch_shapes.cpp - lines, frames, circles, arcs, polygons, filled
// discs and dimension lines of the input-sheet kit's sketches (see
// sheet_sketch.h).
#include <algorithm>
#include <cmath>

#include "itools/frame_transform.h"
#include "itools/geometry.h"
#include "itools/util_alloc.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_sketch.h"
#include "toolkit/view_area.h"

namespace {
const double STEP_5_DEGREES = 0.08726646259971647; // pi / 36
const double HALF_PI = 1.5707963267948966;

// The pixel position of a point in drawing units.
void Pixel_Of(double x, double y, int *px, int *py)
{
    Sheet_To_Pixels(&x, &y);
    *px = Round_To_Grid(x);
    *py = Round_To_Grid(y);
}

void Add_Line_Item(double x0, double y0, double x1, double y1)
{
    int ax, ay, bx, by;
    Pixel_Of(x0, y0, &ax, &ay);
    Pixel_Of(x1, y1, &bx, &by);
    View_Area_Add_Line(SHEET_AREA, ax, ay, bx, by, SHEET_TEXT_COLOUR);
}
} // namespace

void Sheet_Draw_Line(double x0, double y0, double x1, double y1)
{
    if (SHEET_SKETCH_LINES != 1)
        return;
    Add_Line_Item(x0, y0, x1, y1);
}

void Sheet_Draw_Frame(double x0, double y0, double x1, double y1)
{
    Sheet_Draw_Line(x0, y0, x1, y0);
    Sheet_Draw_Line(x1, y0, x1, y1);
    Sheet_Draw_Line(x1, y1, x0, y1);
    Sheet_Draw_Line(x0, y1, x0, y0);
}

void Sheet_Fill_Rect(double x0, double y0, double x1, double y1)
{
    int ax, ay, bx, by;
    Pixel_Of(x0, y0, &ax, &ay);
    Pixel_Of(x1, y1, &bx, &by);
    View_Area_Add_Filled_Rect(SHEET_AREA, ax, ay, bx, by, SHEET_BACKGROUND);
}

void Sheet_Draw_Circle(double cx, double cy, double r)
{
    double x[73], y[73];
    double theta = 0.0;
    x[0] = cx + r;
    y[0] = cy;
    for (int k = 1; k <= 72; ++k) {
        theta += STEP_5_DEGREES;
        x[k] = cx + r * std::cos(theta);
        y[k] = cy + r * std::sin(theta);
    }
    for (int k = 0; k < 71; ++k)
        Sheet_Draw_Line(x[k], y[k], x[k + 1], y[k + 1]);
    Sheet_Draw_Line(x[71], y[71], x[0], y[0]);
}

void Sheet_Draw_Arc(double cx, double cy, double r, double a0, double a1)
{
    if (!(a1 > a0))
        return;
    double x[SHEET_ARC_POINTS], y[SHEET_ARC_POINTS];
    int n = 0;
    // More than a full turn would run past the buffer (and a huge span for
    // long): the points stop after one turn plus one.
    for (double theta = a0; theta < a1 && n < SHEET_ARC_POINTS; theta += STEP_5_DEGREES) {
        x[n] = cx + r * std::cos(theta);
        y[n] = cy + r * std::sin(theta);
        ++n;
    }
    for (int k = 0; k + 1 < n; ++k)
        Sheet_Draw_Line(x[k], y[k], x[k + 1], y[k + 1]);
    if (n == 72)
        Sheet_Draw_Line(x[71], y[71], x[0], y[0]);
}

void Sheet_Draw_Polygon(int n, const double x[], const double y[])
{
    if (n < 1 || !x || !y || SHEET_SKETCH_LINES != 1)
        return;
    for (int i = 0; i + 1 < n; ++i)
        Sheet_Draw_Line(x[i], y[i], x[i + 1], y[i + 1]);
    Sheet_Draw_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

void Sheet_Fill_Disc(double cx, double cy, double r)
{
    const double step = r < 10.0    ? 0.09817477042468103  // pi / 32
                        : r < 100.0 ? 0.04908738521234052  // pi / 64
                                    : 0.02454369260617026; // pi / 128
    for (double phi = 0.0;; phi += step) {
        const double dx = r * std::sin(phi), dy = r * std::cos(phi);
        Sheet_Fill_Rect(cx + dx, cy + dy, cx - dx, cy - dy);
        if (!(phi + step < HALF_PI))
            break;
    }
}

void Sheet_Fill_Polygon(int n, const double x[], const double y[])
{
    if (n < 1 || !x || !y)
        return;
    Sheet_Polygon &p = SHEET_POLYGON;
    if (n > p.capacity || !p.x || !p.y) {
        p.x = static_cast<int *>(Util_Realloc(p.x, int(sizeof(int)) * n, 0));
        p.y = static_cast<int *>(Util_Realloc(p.y, int(sizeof(int)) * n, 0));
        p.capacity = n;
    }
    p.count = n;
    int min_x = 0, min_y = 0;
    for (int i = 0; i < n; ++i) {
        Pixel_Of(x[i], y[i], &p.x[i], &p.y[i]);
        min_x = std::min(min_x, p.x[i]);
        min_y = std::min(min_y, p.y[i]);
    }
    View_Area_Add_Custom_Box(SHEET_AREA, 0, 0, min_x, min_y, nullptr, Sheet_Draw_Polygon_Box);
}

void Sheet_Draw_Dimension(int kind, double x0, double y0, double x1, double y1,
                          double extension)
{
    const double S = SHEET_SKETCH_SCALE;
    if (S == 0.0)
        return;
    const double d = 5.0 / S;         // five pixels in drawing units
    const double e = extension / S;
    // A single pixel coordinate is mapped along its own axis; the rotation
    // applies only where a whole point is given in pixels (kind 3).
    switch (kind) {
    case 1:
        x0 = (x0 + SHEET_SKETCH_X0) / S;
        x1 = (x1 + SHEET_SKETCH_X0) / S;
        break;
    case 0:
        y0 = (y0 + SHEET_SKETCH_Y0) / S;
        y1 = (y1 + SHEET_SKETCH_Y0) / S;
        break;
    case 3:
        Sheet_From_Pixels(&x0, &y0);
        Sheet_From_Pixels(&x1, &y1);
        break;
    default: break;
    }
    const double alpha = Compute_Segment_Angle(x0, y0, x1, y1);
    double px[8] = {x0, x1}, py[8] = {y0, y1};
    Transform_Points(px, py, 2, 0.0, 0.0, alpha, 1.0); // segment along the x axis
    const double s = px[1] - px[0] >= 0.0 ? d : -d;
    px[2] = px[0], py[2] = py[0] - d;
    px[3] = px[0] - s, py[3] = py[0];
    px[4] = px[0], py[4] = py[0] + e;
    px[5] = px[1], py[5] = py[1] - d;
    px[6] = px[1] + s, py[6] = py[1];
    px[7] = px[1], py[7] = py[1] + e;
    Transform_Points_Back(px, py, 8, 0.0, 0.0, alpha, 1.0);
    Add_Line_Item(px[3], py[3], px[6], py[6]);
    Add_Line_Item(px[2], py[2], px[4], py[4]);
    Add_Line_Item(px[5], py[5], px[7], py[7]);
}
