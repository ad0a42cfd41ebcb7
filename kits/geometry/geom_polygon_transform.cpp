// geom_polygon_transform.cpp - offset, vertex move, scaling, widening and
// orientation of a polygon in place (see geom_polygon_transform.h).
#include "kits/geometry/geom_polygon_transform.h"

#include <cmath>

#include "itools/geometry.h"
#include "itools/util_alloc.h"
#include "kits/geometry/geom_conventions.h"
#include "kits/geometry/geom_point_in_polygon.h"
#include "kits/geometry/geom_polygon_section.h"
#include "kits/geometry/geom_segment.h"

namespace {
// Most points Geom_Offset_Polygon works on.
constexpr int OFFSET_MOST_POINTS = 99;

struct Point {
    double x;
    double y;
};

// d times the unit left normal of the edge a -> b; (d, 0) for an edge of no
// length.
Point _Edge_Offset(Point a, Point b, double d)
{
    double length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    if (length == 0.0)
        return {d, 0.0};
    return {d * (a.y - b.y) / length, d * (b.x - a.x) / length};
}

Point _Moved(Point p, Point offset)
{
    return {p.x + offset.x, p.y + offset.y};
}

// Crossing of the lines p1 -> p2 and p3 -> p4 by the slope rule, or the
// midpoint of the fallback points when they are parallel.
Point _Crossing_Or_Midpoint(Point p1, Point p2, Point p3, Point p4, Point m1, Point m2)
{
    Geom_Line a = Geom_Make_Line(p1.x, p1.y, p2.x, p2.y);
    Geom_Line b = Geom_Make_Line(p3.x, p3.y, p4.x, p4.y);
    if (Geom_Lines_Parallel(a, b))
        return {(m1.x + m2.x) / 2.0, (m1.y + m2.y) / 2.0};
    Point q;
    Geom_Line_Crossing(a, b, &q.x, &q.y);
    return q;
}

// The centroid, or 0 when the polygon has none (no area, n < 1, null
// arrays): the caller then leaves the points unchanged.
int _Centroid(int n, const double x[], const double y[], double *cx, double *cy)
{
    if (n < 1 || !x || !y)
        return 0;
    Geom_Polygon_Centroid(n, x, y, cx, cy);
    return std::isfinite(*cx) && std::isfinite(*cy);
}

// u (a coordinate about the centroid) moved away from 0 by du when it lies
// off 0 by more than 0.00005 (4 decimals). A negative du that would carry it
// past 0 leaves it where it was, on either side.
double _Widened(double u, double du)
{
    if (Geom_Below_Zero(u, 4)) {
        double v = u - du;
        return Geom_Above_Zero(v, 4) ? u : v;
    }
    if (Geom_Above_Zero(u, 4)) {
        double v = u + du;
        return Geom_Below_Zero(v, 4) ? u : v;
    }
    return u;
}
} // namespace

void Geom_Offset_Polygon(double x[], double y[], int n, double d)
{
    if (!x || !y || n == -1 || n == 0 || n == 1 || n > OFFSET_MOST_POINTS ||
        n < -OFFSET_MOST_POINTS)
        return;
    int m = n < 0 ? -n : n;
    if (Geom_Zero_Within_T(d))
        d = 0.0; // vertices recomputed in place
    // Input positions the closing edge needs.
    const Point first_in = {x[0], y[0]}, last_in = {x[m - 1], y[m - 1]};

    // The first edge moves both its points.
    Point next_in = {x[1], y[1]}; // input position of point i + 1
    Point offset = _Edge_Offset(first_in, next_in, d);
    x[0] += offset.x;
    y[0] += offset.y;
    x[1] += offset.x;
    y[1] += offset.y;
    if (m == 2)
        return;
    for (int i = 0; i + 2 < m; ++i) {
        Point end = {x[i + 1], y[i + 1]}; // moved end E of the previous edge
        Point start_in = next_in;
        next_in = {x[i + 2], y[i + 2]};
        offset = _Edge_Offset(start_in, next_in, d);
        Point s = _Moved(start_in, offset);
        Point moved_next = _Moved(next_in, offset);
        x[i + 2] = moved_next.x;
        y[i + 2] = moved_next.y;
        Point q = _Crossing_Or_Midpoint({x[i], y[i]}, end, s, moved_next, end, s);
        x[i + 1] = q.x;
        y[i + 1] = q.y;
    }
    if (n < 0)
        return; // an open polyline keeps its moved end points

    // The closing edge from point m - 1 to point 0 decides both.
    offset = _Edge_Offset(last_in, first_in, d);
    Point c1 = _Moved(last_in, offset), c0 = _Moved(first_in, offset);
    Point p0 = {x[0], y[0]};
    Point q = _Crossing_Or_Midpoint(c1, c0, p0, {x[1], y[1]}, p0, c0);
    x[0] = q.x;
    y[0] = q.y;
    Point pl = {x[m - 1], y[m - 1]};
    q = _Crossing_Or_Midpoint(c1, c0, {x[m - 2], y[m - 2]}, pl, pl, c1);
    x[m - 1] = q.x;
    y[m - 1] = q.y;
}

int Geom_Offset_Vertices(int n, double x[], double y[], double d)
{
    double cx, cy;
    if (!_Centroid(n, x, y, &cx, &cy))
        return 0;
    // The centroid as working origin; the copy is the reference outline.
    for (int i = 0; i < n; ++i) {
        x[i] -= cx;
        y[i] -= cy;
    }
    double *rx = nullptr, *ry = nullptr;
    Util_Copy_Doubles(n, &rx, x);
    Util_Copy_Doubles(n, &ry, y);
    for (int i = 0; i < n; ++i) {
        int prev = i > 0 ? i - 1 : n - 1;
        int next = i + 1 < n ? i + 1 : 0;
        double a1 = Geom_Direction_Angle(rx[prev], ry[prev], rx[i], ry[i], nullptr, nullptr);
        double a2 = Geom_Direction_Angle(rx[next], ry[next], rx[i], ry[i], nullptr, nullptr);
        double g = (a1 + a2) / 2.0;
        double mx = d * std::cos(g), my = d * std::sin(g);
        if (Geom_Point_In_Polygon(n, rx, ry, rx[i] + mx, ry[i] + my) != 0) {
            mx = -mx; // that way lies inside: take the other
            my = -my;
        }
        x[i] = rx[i] + mx + cx;
        y[i] = ry[i] + my + cy;
    }
    Util_Free(&rx);
    Util_Free(&ry);
    return 0;
}

int Geom_Scale_Polygon(int n, double x[], double y[], double factor)
{
    double cx, cy;
    if (!_Centroid(n, x, y, &cx, &cy))
        return 0;
    for (int i = 0; i < n; ++i) {
        x[i] = cx + factor * (x[i] - cx);
        y[i] = cy + factor * (y[i] - cy);
    }
    return 0;
}

int Geom_Widen_Polygon(int n, double x[], double y[], double dx, double dy)
{
    double cx, cy;
    if (!_Centroid(n, x, y, &cx, &cy))
        return 0;
    for (int i = 0; i < n; ++i) {
        x[i] = cx + _Widened(x[i] - cx, dx);
        y[i] = cy + _Widened(y[i] - cy, dy);
    }
    return 0;
}

void Geom_Orient_Counterclockwise(int n, double x[], double y[])
{
    if (n > 0 && x && y)
        Orient_Polygon(n, x, y, 1);
}

void Geom_Orient_Clockwise(int n, double x[], double y[])
{
    if (n > 0 && x && y)
        Orient_Polygon(n, x, y, 0);
}
