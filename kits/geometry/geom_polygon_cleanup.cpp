// geom_polygon_cleanup.cpp - dropping right turns and repeated points of a
// polygon in place (see geom_polygon_cleanup.h).
#include "kits/geometry/geom_polygon_cleanup.h"

#include "kits/geometry/geom_conventions.h"

namespace {
// Keeps point i when keep(prev, cur, next) holds, with the input neighbours
// (cyclic), compacting in place. Writing never runs ahead of reading, so the
// only input overwritten before it is read again is point 0 (the last point's
// successor) and the previous point, both held aside.
template <typename Keep> int _Compact(int n, double x[], double y[], Keep keep)
{
    if (n < 1 || !x || !y)
        return 0;
    const double first_x = x[0], first_y = y[0];
    double prev_x = x[n - 1], prev_y = y[n - 1];
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        double cur_x = x[i], cur_y = y[i];
        double next_x = i + 1 < n ? x[i + 1] : first_x;
        double next_y = i + 1 < n ? y[i + 1] : first_y;
        if (keep(prev_x, prev_y, cur_x, cur_y, next_x, next_y)) {
            x[kept] = cur_x;
            y[kept] = cur_y;
            ++kept;
        }
        prev_x = cur_x;
        prev_y = cur_y;
    }
    return kept;
}
} // namespace

int Geom_Remove_Right_Turns(int n, double x[], double y[])
{
    return _Compact(n, x, y,
                    [](double px, double py, double cx, double cy, double nx, double ny) {
                        // z of the cross product of the two edges: below 0 for
                        // a clockwise turn.
                        double z = (cx - px) * (ny - cy) - (cy - py) * (nx - cx);
                        return !(z < 0.0);
                    });
}

int Geom_Remove_Duplicate_Points(int n, double x[], double y[])
{
    // All points equal: nothing is written, the arrays stay as they were.
    return _Compact(n, x, y, [](double, double, double cx, double cy, double nx, double ny) {
        return !Geom_Equal(cx, nx, 5) || !Geom_Equal(cy, ny, 5);
    });
}
