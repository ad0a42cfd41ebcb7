// screen_shapes.cpp - circles, elliptic arcs and filled triangles over the
// screen's pixel calls, and the text style selection.
#include "platform/gui/screen_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/font.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_state.h"

void pxCrcl(int x, int y, int radius)
{
    // Far beyond the screen nothing could show; the bound keeps the walk short.
    if (radius < 0 || radius > (1 << 16) || std::abs(x) > (1 << 20) || std::abs(y) > (1 << 20))
        return;
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    int dx = radius, dy = 0, err = 1 - radius;
    while (dx >= dy) {
        const int px[8] = {dx, dy, -dy, -dx, -dx, -dy, dy, dx};
        const int py[8] = {dy, dx, dx, dy, -dy, -dx, -dx, -dy};
        for (int k = 0; k < 8; ++k)
            Screen_Plot_Locked(s, x + px[k], y + py[k]);
        ++dy;
        if (err < 0) {
            err += 2 * dy + 1;
        } else {
            --dx;
            err += 2 * (dy - dx) + 1;
        }
    }
}

void pxTri(int x0, int y0, int x1, int y1, int x2, int y2)
{
    const int x[3] = {x0, x1, x2}, y[3] = {y0, y1, y2};
    pxFill(3, x, y);
    pxLine(x0, y0, x1, y1);
    pxLine(x1, y1, x2, y2);
    pxLine(x2, y2, x0, y0);
}

void pxArc(int rx, int ry, int x, int y, int xs, int ys, int xe, int ye, int)
{
    if (rx <= 0 || ry <= 0 || rx > (1 << 16) || ry > (1 << 16))
        return;
    // Angles counted from +x towards the top of the screen.
    double a0 = std::atan2(double(y - ys) / ry, double(xs - x) / rx);
    double a1 = std::atan2(double(y - ye) / ry, double(xe - x) / rx);
    double sweep = a1 - a0;
    while (sweep <= 0.0)
        sweep += 2.0 * M_PI;
    int steps = int(std::ceil(sweep * std::max(rx, ry) / 2.0)) + 1;
    int px = int(std::lround(x + rx * std::cos(a0))), py = int(std::lround(y - ry * std::sin(a0)));
    for (int k = 1; k <= steps; ++k) {
        double a = a0 + sweep * k / steps;
        int qx = int(std::lround(x + rx * std::cos(a))), qy = int(std::lround(y - ry * std::sin(a)));
        pxLine(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void pxSFnt(int style)
{
    Set_RFont(style);
}
