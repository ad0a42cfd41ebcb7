// qimport_preview.cpp - the screen preview of an imported object from the
// "PICTURE" part of its block (Qimport_Draw_Preview, qimport_polygons.h).
//
// "PICTURE n" is followed, for a thin-walled object, by n wall lines
// "<y A> <z A> <y B> <z B> <thickness>" and, for a thick-walled one, by the
// polygons 0 to n (a line with the point count k, then k lines "<y> <z>").
// The values are fractions of the drawing area: 1 is its smaller side
// without the margins, (0, 0) its centre.
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "didivaze/qimport_block.h"
#include "didivaze/qimport_objects.h"
#include "didivaze/qimport_polygons.h"
#include "platform/gui/colour.h"
#include "platform/gui/screen.h"

namespace {

// A pixel coordinate cut toward zero; values far off the screen (or not a
// number) are held at +-1e6 pixels so that the conversion stays defined.
int Pixel(double v)
{
    if (!(v > -1e6))
        v = -1e6;
    if (!(v < 1e6))
        v = 1e6;
    return static_cast<int>(v);
}

struct Pixel_Map {
    int S, cx, cy;
    int X(double y) const { return Pixel(y * S + cx); }
    int Y(double z) const { return Pixel(z * S + cy); }
};

void Outline(int n, const int *x, const int *y)
{
    for (int i = 0; i < n; ++i)
        pxLine(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n]);
}

void Draw_Walls(const Pixel_Map &map, int32_t n)
{
    const int fill = Nearest_Color_Index(128, 192, 192);
    const int edge = Nearest_Color_Index(64, 96, 128);
    for (int32_t i = 0; i < n; ++i) {
        const char *line = Qimport_Next_Line();
        if (!line)
            break; // the block ends before the walls it announced
        double ya = 0, za = 0, yb = 0, zb = 0, t = 0;
        std::sscanf(line, "%lf%lf%lf%lf%lf", &ya, &za, &yb, &zb, &t);
        const double dy = yb - ya, dz = zb - za, L = std::sqrt(dy * dy + dz * dz);
        if (L == 0.0)
            continue;
        const double h = t / 2.0, ny = -dz / L * h, nz = dy / L * h;
        const int x[4] = {map.X(ya + ny), map.X(ya - ny), map.X(yb - ny), map.X(yb + ny)};
        const int y[4] = {map.Y(za + nz), map.Y(za - nz), map.Y(zb - nz), map.Y(zb + nz)};
        pxFgc(fill);
        pxFill(4, x, y);
        pxFgc(edge);
        Outline(4, x, y);
    }
}

void Draw_Polygons(const Pixel_Map &map, int32_t n, int background)
{
    const int section = Nearest_Color_Index(200, 200, 170);
    for (int32_t p = 0; p <= n; ++p) {
        const char *line = Qimport_Next_Line();
        int k = 0;
        if (!line || std::sscanf(line, "%d", &k) != 1 || k < 0 || k > Qimport_Lines_Left())
            break;
        std::vector<int> x(static_cast<size_t>(k)), y(static_cast<size_t>(k));
        for (int i = 0; i < k; ++i) {
            double py = 0.0, pz = 0.0;
            if (const char *point = Qimport_Next_Line())
                std::sscanf(point, "%lf%lf", &py, &pz);
            x[i] = map.X(py);
            y[i] = map.Y(pz);
        }
        if (k == 0)
            continue;
        pxFgc(p == 0 ? section : background);
        pxFill(k, x.data(), y.data());
        pxFgc(BLACK_CI);
        Outline(k, x.data(), y.data());
    }
}

} // namespace

void Qimport_Draw_Preview(const Qimport_Object *object, int x0, int y0, int x1, int y1, int margin, int kind)
{
    const int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(x0, y0, x1, y1);
    if (!object || !object->block || (kind != 3 && kind != object->type))
        return;
    int32_t n = INT32_MIN;
    if (!Qimport_Find_Block(object, "PICTURE", &n) || n == INT32_MIN)
        return;
    const int W = x1 - x0 - 2 * margin, H = y1 - y0 - 2 * margin;
    const Pixel_Map map{W < H ? W : H, W / 2 + margin + x0, H / 2 + margin + y0};

    int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(x0, y0, x1, y1);
    if (object->type == QIMPORT_THIN_WALLED)
        Draw_Walls(map, n);
    else if (object->type == QIMPORT_THICK_WALLED)
        Draw_Polygons(map, n, background);
    pxView(vx0, vy0, vx1, vy1);
}
