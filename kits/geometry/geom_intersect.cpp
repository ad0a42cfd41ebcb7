// geom_intersect.cpp - line, segment and ray intersections, parallel overlap
// (see geom_intersect.h).
#include "kits/geometry/geom_intersect.h"

#include <algorithm>
#include <cmath>

#include "itools/numeric.h"
#include "kits/geometry/geom_conventions.h"
#include "kits/geometry/geom_segment.h"

// Intersects lines, segments and rays by building slope-rule lines, ruling out parallel pairs,
// computing where the infinite lines cross and testing that point against the segments' coordinate
// ranges. A ray becomes one long segment and then takes the same path as two segments. The overlap
// of parallel segments stands apart, working on ordered coordinates and its own slopes.
int Geom_Line_Crossing_Point(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *x, double *y)
{
    Geom_Line a = Geom_Make_Line(x1, y1, x2, y2);
    Geom_Line b = Geom_Make_Line(x3, y3, x4, y4);
    if (Geom_Lines_Parallel(a, b)) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    Geom_Line_Crossing(a, b, x, y);
    return 0;
}

int Geom_Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double *x, double *y)
{
    if (Geom_Line_Crossing_Point(x1, y1, x2, y2, x3, y3, x4, y4, x, y))
        return 0;
    // Both coordinates are tested because on a vertical segment x stays the same, so only the y
    // range can reject a crossing beyond its ends.
    return Geom_Between(*x, x1, x2, 5) && Geom_Between(*y, y1, y2, 5) &&
           Geom_Between(*x, x3, x4, 5) && Geom_Between(*y, y3, y4, 5);
}

int Geom_Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y)
{
    // The far point must reach every segment of the drawing whatever the
    // sign of its coordinates: the largest magnitude sets the reach.
    double reach = 1000.0;
    for (double v : {x1, y1, x2, y2, x3, y3, x4, y4})
        reach = std::max(reach, std::fabs(v));
    double fx, fy;
    Geom_Point_Along_Segment(x1, y1, x2, y2, 1000.0 * reach, 0, &fx, &fy);
    return Geom_Intersect_Lines(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Geom_Intersect_Line_Segment(double *x, double *y, const double lx[2], const double ly[2],
                                const double sx[2], const double sy[2])
{
    Geom_Line line = Geom_Make_Line(lx[0], ly[0], lx[1], ly[1]);
    Geom_Line segment = Geom_Make_Line(sx[0], sy[0], sx[1], sy[1]);
    if (Geom_Lines_Parallel(line, segment)) {
        *x = 0.0;
        *y = 0.0;
        double c, s;
        Geom_Direction_Angle(lx[0], ly[0], lx[1], ly[1], &c, &s);
        // Perpendicular distance of the segment's first point from the line; the two are parallel,
        // so one point decides for the whole segment. Line y = 0 and a segment at y = 3 give q =
        // 3, hence 0.
        double q = std::fabs((sy[0] - ly[1]) * c + s * (lx[1] - sx[0]));
        return Geom_Is_Zero(q, 8) ? 2 : 0;
    }
    Geom_Line_Crossing(line, segment, x, y);
    return Geom_Between(*x, sx[0], sx[1], 8) && Geom_Between(*y, sy[0], sy[1], 8) ? 1 : 0;
}

int Geom_Boxes_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double *x_low, double *y_low, double *x_high,
                       double *y_high)
{
    // Ordering x and y independently leaves no negative slope: (0, 4)-(4, 0) is compared with
    // slope 1, not -1.
    if (x2 < x1)
        Swap_Doubles(&x1, &x2);
    if (y2 < y1)
        Swap_Doubles(&y1, &y2);
    if (x4 < x3)
        Swap_Doubles(&x3, &x4);
    if (y4 < y3)
        Swap_Doubles(&y3, &y4);
    double s1 = Geom_Zero_Within_T(x2 - x1) ? GEOM_VERTICAL_SLOPE : (y2 - y1) / (x2 - x1);
    double s2 = Geom_Zero_Within_T(x4 - x3) ? GEOM_VERTICAL_SLOPE : (y4 - y3) / (x4 - x3);
    if (!Geom_Zero_Within_T(s1 - s2))
        return 0;
    // Strict comparisons let touching ranges count: 0..2 and 2..5 overlap in the single value 2.
    if (x2 < x3 || x4 < x1)
        return 0; // one box lies entirely left of the other
    *x_low = std::max(x1, x3);
    *x_high = std::min(x2, x4);
    if (Geom_Zero_Within_T(s1)) {
        if (y1 != y3)
            return 0;
        *y_low = *y_high = y1;
        return 1;
    }
    // The x outputs are already written here, so a result of 0 may still have changed them.
    if (y2 < y3 || y4 < y1)
        return 0;
    *y_low = std::max(y1, y3);
    *y_high = std::min(y2, y4);
    return 1;
}
