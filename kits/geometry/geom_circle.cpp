// geom_circle.cpp - circle lens, circle intersections, point in circle and
// the polygon of equal area (see geom_circle.h).
#include "kits/geometry/geom_circle.h"

#include <algorithm>
#include <cmath>

#include "kits/geometry/geom_conventions.h"
#include "kits/geometry/geom_result.h"
#include "kits/geometry/geom_segment.h"

namespace {
constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;
// Capacity of the caller's arrays of the fixed polyline form.
constexpr int FIXED_CAPACITY = 11;
// The fixed polyline form stops after the segment that passes this count.
constexpr int FIXED_STOP_ABOVE = 9;

// asin of a value clamped to [-1, 1]: a chord rounded a hair above the
// diameter must not give NaN.
double _Asin_Clamped(double v)
{
    return std::asin(std::clamp(v, -1.0, 1.0));
}

// v >= 0 to 5 decimals: R_5(v) >= 0.
int _At_Least_Zero(double v)
{
    return !Geom_Below_Zero(v, 5);
}

// v lies within [a, b] in either order to 5 decimals: R_5(a - v) and R_5(v - b)
// are both <= 0 or both >= 0.
int _Within(double v, double a, double b)
{
    return (Geom_At_Most_Zero(a - v, 5) && Geom_At_Most_Zero(v - b, 5)) ||
           (_At_Least_Zero(a - v) && _At_Least_Zero(v - b));
}

// 1 when (x, y) differs from (px, py) in x or in y to 5 decimals.
int _Differs(double x, double y, double px, double py)
{
    return !Geom_Equal(x, px, 5) || !Geom_Equal(y, py, 5);
}

// The segments of the open polyline against the circle, appending each
// segment's points (with its ends); the scan ends after a segment once the
// count exceeds stop_above. ix, iy hold at least 2 (n - 1) points or
// stop_above + 2.
int _Circle_Polyline(int n, const double x[], const double y[], double cx, double cy, double r,
                     double ix[], double iy[], int stop_above)
{
    int count = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const double sx[2] = {x[i], x[i + 1]}, sy[2] = {y[i], y[i + 1]};
        double px[2], py[2];
        int found = Geom_Intersect_Circle_Segment_Ends(cx, cy, r, sx, sy, px, py);
        for (int k = 0; k < found; ++k) {
            ix[count] = px[k];
            iy[count] = py[k];
            ++count;
        }
        if (found > 0 && count > stop_above)
            break;
    }
    return count;
}
} // namespace

int Geom_Circle_Overlap(double r1, double r2, double d, double *area, double *depth,
                        double *chord)
{
    *area = *depth = *chord = 0.0;
    if (r1 + r2 - d < 0.0)
        return 0;
    *depth = r1 + r2 - d;
    if (r1 + d <= r2) { // circle 1 inside circle 2
        *area = PI * r1 * r1;
        *depth = *chord = 2.0 * r1;
        return 1;
    }
    if (r2 + d <= r1) { // circle 2 inside circle 1
        *area = PI * r2 * r2;
        *depth = *chord = 2.0 * r2;
        return 1;
    }
    // Here |r1 - r2| < d <= r1 + r2. The chord is the base of the triangle of
    // the centres and one crossing point: 4/d times its area by Heron's
    // formula, the product held at 0 for touching circles.
    double s = (r1 + r2 + d) / 2.0;
    double heron = std::max(0.0, s * (s - r1) * (s - r2) * (s - d));
    double c = 4.0 / d * std::sqrt(heron);
    double theta1 = 2.0 * _Asin_Clamped(c / (2.0 * r1));
    double theta2 = 2.0 * _Asin_Clamped(c / (2.0 * r2));
    double a1 = r1 * r1 / 2.0 * (theta1 - std::sin(theta1));
    double a2 = r2 * r2 / 2.0 * (theta2 - std::sin(theta2));
    // The smaller circle's centre on the same side of the chord as the larger
    // one's: the smaller circle contributes its larger segment. The depth
    // stays r1 + r2 - d: the lens still runs from the far side of one circle
    // to the far side of the other along the line of the centres.
    double reach = std::sqrt(d * d + c * c / 4.0);
    if (r2 < r1 && reach < r1)
        a2 = PI * r2 * r2 - a2;
    else if (r1 < r2 && reach < r2)
        a1 = PI * r1 * r1 - a1;
    *area = a1 + a2;
    *chord = c;
    return 1;
}

double Geom_Circle_Overlap_Area(double r1, double r2, double d)
{
    double area, depth, chord;
    Geom_Circle_Overlap(r1, r2, d, &area, &depth, &chord);
    return area;
}

int Geom_Intersect_Line_Circle(double cx, double cy, double r, const double x[2],
                               const double y[2], double ix[2], double iy[2])
{
    // Into the frame of the line: u along it, v across.
    double ca, sa;
    Geom_Direction_Angle(x[0], y[0], x[1], y[1], &ca, &sa);
    double u_c = cx * ca + cy * sa, v_c = cy * ca - cx * sa;
    double u_a = x[0] * ca + y[0] * sa, v_a = y[0] * ca - x[0] * sa;
    double u_b = x[1] * ca + y[1] * sa, v_b = y[1] * ca - x[1] * sa;
    // The line in the frame is level up to rounding; its own angle corrects
    // for that.
    double cb, sb;
    Geom_Direction_Angle(u_a, v_a, u_b, v_b, &cb, &sb);
    double dist = cb * (v_c - v_b) + sb * (u_b - u_c);
    double gap = std::fabs(dist) - r;
    if (Geom_Above_Zero(gap, 5))
        return 0;
    double u[2], v = v_a;
    int found;
    if (Geom_Is_Zero(std::fabs(gap), 5)) { // tangent: the foot point
        u[0] = u[1] = u_c;
        found = 1;
    } else {
        double h = std::sqrt(r * r - dist * dist);
        u[0] = u_c - h;
        u[1] = u_c + h;
        found = 2;
    }
    for (int k = 0; k < 2; ++k) {
        ix[k] = u[k] * ca - v * sa;
        iy[k] = v * ca + u[k] * sa;
    }
    return found;
}

int Geom_Intersect_Circle_Segment(double cx, double cy, double r, const double x[2],
                                  const double y[2], int with_ends, double ix[2], double iy[2])
{
    ix[0] = ix[1] = iy[0] = iy[1] = 0.0;
    double px[2], py[2];
    if (Geom_Intersect_Line_Circle(cx, cy, r, x, y, px, py) < 2)
        return 0;
    // Without the ends: a segment that starts at the first line point or ends
    // at the second gives nothing.
    if (!with_ends &&
        (!_Differs(px[0], py[0], x[0], y[0]) || !_Differs(px[1], py[1], x[1], y[1])))
        return 0;
    int count = 0;
    for (int k = 0; k < 2; ++k) {
        if (!_Within(px[k], x[0], x[1]) || !_Within(py[k], y[0], y[1]))
            continue;
        ix[count] = px[k];
        iy[count] = py[k];
        ++count;
    }
    return count;
}

int Geom_Intersect_Circle_Segment_Ends(double cx, double cy, double r, const double x[2],
                                       const double y[2], double ix[2], double iy[2])
{
    return Geom_Intersect_Circle_Segment(cx, cy, r, x, y, 1, ix, iy);
}

int Geom_Intersect_Circle_Ray(double cx, double cy, double r, const double x[2],
                              const double y[2], double ix[2], double iy[2])
{
    // The far point must lie beyond the circle whatever the sign of the
    // coordinates: the largest magnitude, the circle's included, sets the
    // reach.
    double reach = 1000.0;
    for (double v : {x[0], y[0], x[1], y[1], std::fabs(cx) + std::fabs(r),
                     std::fabs(cy) + std::fabs(r)})
        reach = std::max(reach, std::fabs(v));
    double fx, fy;
    Geom_Point_Along_Segment(x[0], y[0], x[1], y[1], 1000.0 * reach, 0, &fx, &fy);
    const double sx[2] = {x[0], fx}, sy[2] = {y[0], fy};
    return Geom_Intersect_Circle_Segment(cx, cy, r, sx, sy, 1, ix, iy);
}

int Geom_Intersect_Circle_Polyline(int n, const double x[], const double y[], double cx,
                                   double cy, double r, double **ix, double **iy)
{
    if (!ix || !iy)
        return 0;
    // Each of the n - 1 segments crosses the circle at most twice.
    int capacity = x && y && n > 1 ? Geom_Result_Capacity(2LL * (n - 1)) : 0;
    Geom_Resize_Result(ix, iy, capacity);
    int count = 0;
    if (capacity > 0) {
        // A result at the size limit holds whole segments only.
        int usable = std::min(n, capacity / 2 + 1);
        count = _Circle_Polyline(usable, x, y, cx, cy, r, *ix, *iy, capacity);
    }
    Geom_Resize_Result(ix, iy, count);
    return count;
}

int Geom_Intersect_Circle_Polyline_Fixed(int n, const double x[], const double y[], double cx,
                                         double cy, double r, double ix[], double iy[])
{
    if (!x || !y || !ix || !iy)
        return 0;
    static_assert(FIXED_STOP_ABOVE + 2 == FIXED_CAPACITY, "one more segment fits");
    return _Circle_Polyline(n, x, y, cx, cy, r, ix, iy, FIXED_STOP_ABOVE);
}

int Geom_Point_In_Circle(double cx, double cy, double r, double px, double py)
{
    double q = std::sqrt((cx - px) * (cx - px) + (cy - py) * (cy - py)) - r;
    if (Geom_Is_Zero(std::fabs(q), 5))
        return 2;
    return Geom_Below_Zero(q, 5) ? 1 : 0;
}

int Geom_Circle_To_Polygon(double r, double cx, double cy, int n, double x[], double y[])
{
    if (n < 1)
        return 0;
    if (n < 3) // sin(2 pi / n) is 0 up to rounding: no circumradius
        return -1;
    double phi = TWO_PI / n;
    // The n-gon of circumradius R has the area n R^2 sin(phi) / 2 = pi r^2.
    double radius = r * std::sqrt(phi / std::sin(phi));
    x[0] = cx + radius;
    y[0] = cy;
    for (int k = 1; k < n; ++k) {
        x[k] = cx + radius * std::cos(k * phi);
        y[k] = cy + radius * std::sin(k * phi);
    }
    return 0;
}
