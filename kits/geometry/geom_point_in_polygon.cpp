// geom_point_in_polygon.cpp - ray casting with the kit's tolerance (see
// geom_point_in_polygon.h).
#include "kits/geometry/geom_point_in_polygon.h"

#include <cmath>

#include "itools/numeric.h"
#include "kits/geometry/geom_conventions.h"
#include "kits/geometry/geom_segment.h"

namespace {
constexpr int MAX_PASSES = 5;

// 1 when (ax, ay) and (bx, by) agree within T in both coordinates.
int _Same_Point(double ax, double ay, double bx, double by)
{
    return Geom_Zero_Within_T(ax - bx) && Geom_Zero_Within_T(ay - by);
}

// 1 when v lies between a and b, the ends widened by T.
int _Within_Edge(double v, double a, double b)
{
    double low = a < b ? a : b, high = a < b ? b : a;
    return v > low - GEOM_T && v < high + GEOM_T;
}

// Result of one pass: 0 outside, 1 inside, 2 boundary, -1 abandoned (the ray
// ran through a vertex).
int _Cast_Ray(int n, const double x[], const double y[], double px, double py, double fx,
              double fy)
{
    Geom_Line ray = Geom_Make_Line(px, py, fx, fy);
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        if (_Same_Point(x[i], y[i], px, py) || _Same_Point(x[j], y[j], px, py))
            return 2;
        Geom_Line edge = Geom_Make_Line(x[i], y[i], x[j], y[j]);
        if (Geom_Lines_Parallel(ray, edge))
            continue;
        double qx, qy;
        Geom_Line_Crossing(ray, edge, &qx, &qy);
        if (_Same_Point(qx, qy, x[i], y[i]) || _Same_Point(qx, qy, x[j], y[j]))
            return _Same_Point(qx, qy, px, py) ? 2 : -1;
        if (!_Within_Edge(qx, x[i], x[j]) || !_Within_Edge(qy, y[i], y[j]))
            continue;
        double c, s;
        Geom_Direction_Angle(x[i], y[i], x[j], y[j], &c, &s);
        if (std::fabs((py - y[j]) * c + s * (x[j] - px)) < GEOM_T)
            return 2; // P lies on the edge
        if ((ray.vertical || qx >= px) && qy >= py)
            ++crossings;
    }
    return crossings % 2;
}
} // namespace

int Geom_Point_In_Polygon(int n, const double x[], const double y[], double px, double py)
{
    if (!x || !y || n < 1)
        return -1;
    if (n < 3)
        return 0;
    // Far point to the upper right of every vertex.
    double x_max = x[Find_Extreme_Index(n, x, 1)];
    double y_max = y[Find_Extreme_Index(n, y, 1)];
    double fx = x_max > 0.5 ? 2.0 * x_max : 1.0;
    double fy = y_max > 0.5 ? 2.0 * y_max : 1.0;
    for (int pass = 1; pass <= MAX_PASSES; ++pass) {
        int result = _Cast_Ray(n, x, y, px, py, fx, fy);
        if (result >= 0)
            return result;
        if (pass % 2 == 1)
            fx *= 1.5;
        else
            fy *= 1.5;
    }
    return 0; // every pass ran through a vertex
}
