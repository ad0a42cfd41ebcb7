// geom_polyline.cpp - line, segment and polyline against a polyline, and
// self-crossings (see geom_polyline.h).
#include "kits/geometry/geom_polyline.h"

#include "itools/util_alloc.h"
#include "kits/geometry/geom_conventions.h"
#include "kits/geometry/geom_intersect.h"
#include "kits/geometry/geom_result.h"

namespace {
// Capacity of the caller's arrays of the _Fixed forms.
constexpr int FIXED_CAPACITY = 10;

// Number of segments of a polyline of n points.
int _Segment_Count(int n, const double x[], const double y[], int closed)
{
    if (!x || !y || n < 1)
        return 0;
    return closed ? n : n - 1;
}

// End point index of segment i.
int _Next(int i, int n)
{
    return i + 1 < n ? i + 1 : 0;
}

// 1 when (x, y) differs from (px, py) in x or in y to k decimals.
int _Differs(double x, double y, double px, double py, int k)
{
    return !Geom_Equal(x, px, k) || !Geom_Equal(y, py, k);
}

// One visit of the segments in order: crossing(i, j, &cx, &cy) answers 1 when
// segment i -> j gives the point (cx, cy). With decimals > 0 a point equal to
// the one stored before it in x and y to that many decimals is dropped.
// Stores into ox, oy and stops once stop_after points are stored.
template <typename Crossing>
int _Visit_Segments(int n, const double x[], const double y[], int closed, double ox[],
                    double oy[], int decimals, int stop_after, Crossing crossing)
{
    int segments = _Segment_Count(n, x, y, closed);
    int count = 0;
    for (int i = 0; i < segments; ++i) {
        double cx, cy;
        if (!crossing(i, _Next(i, n), &cx, &cy))
            continue;
        if (decimals > 0 && count > 0 &&
            !_Differs(cx, cy, ox[count - 1], oy[count - 1], decimals))
            continue;
        ox[count] = cx;
        oy[count] = cy;
        if (++count >= stop_after)
            break;
    }
    return count;
}

// The line against the segments (a crossing within a segment; a segment along
// the line gives no point).
int _Line_Polyline(int n, const double x[], const double y[], int closed, const double lx[2],
                   const double ly[2], double ox[], double oy[], int decimals, int stop_after)
{
    return _Visit_Segments(n, x, y, closed, ox, oy, decimals, stop_after,
                           [&](int i, int j, double *cx, double *cy) {
                               const double sx[2] = {x[i], x[j]}, sy[2] = {y[i], y[j]};
                               return Geom_Intersect_Line_Segment(cx, cy, lx, ly, sx, sy) == 1;
                           });
}

// The segment P1P2 against the segments, without duplicate removal.
int _Segment_Polyline(int n, const double x[], const double y[], int closed, double x1,
                      double y1, double x2, double y2, double ox[], double oy[], int stop_after)
{
    return _Visit_Segments(n, x, y, closed, ox, oy, 0, stop_after,
                           [&](int i, int j, double *cx, double *cy) {
                               return Geom_Intersect_Lines(x[i], y[i], x[j], y[j], x1, y1, x2,
                                                           y2, cx, cy) != 0;
                           });
}
} // namespace

int Geom_Intersect_Line_Polyline(int n, const double x[], const double y[], int closed,
                                 const double lx[2], const double ly[2], double **ox,
                                 double **oy)
{
    if (!ox || !oy)
        return 0;
    int capacity = Geom_Result_Capacity(_Segment_Count(n, x, y, closed));
    Geom_Resize_Result(ox, oy, capacity);
    int count = capacity > 0 ? _Line_Polyline(n, x, y, closed, lx, ly, *ox, *oy, 6, capacity) : 0;
    Geom_Resize_Result(ox, oy, count);
    return count;
}

int Geom_Intersect_Line_Polyline_Fixed(int n, const double x[], const double y[], int closed,
                                       const double lx[2], const double ly[2], double ox[],
                                       double oy[])
{
    if (!ox || !oy)
        return 0;
    return _Line_Polyline(n, x, y, closed, lx, ly, ox, oy, 5, FIXED_CAPACITY);
}

int Geom_Intersect_Segment_Polyline(int n, const double x[], const double y[], int closed,
                                    double x1, double y1, double x2, double y2, double **ox,
                                    double **oy)
{
    if (!ox || !oy)
        return 0;
    int capacity = Geom_Result_Capacity(_Segment_Count(n, x, y, closed));
    Geom_Resize_Result(ox, oy, capacity);
    int count = capacity > 0
                    ? _Segment_Polyline(n, x, y, closed, x1, y1, x2, y2, *ox, *oy, capacity)
                    : 0;
    // The outline's first point found again on its closing edge.
    if (closed && count > 1 && (*ox)[count - 1] == (*ox)[0] && (*oy)[count - 1] == (*oy)[0])
        --count;
    Geom_Resize_Result(ox, oy, count);
    return count;
}

int Geom_Intersect_Segment_Polyline_Fixed(int n, const double x[], const double y[], int closed,
                                          double x1, double y1, double x2, double y2,
                                          double ox[], double oy[])
{
    if (!ox || !oy)
        return 0;
    return _Segment_Polyline(n, x, y, closed, x1, y1, x2, y2, ox, oy, FIXED_CAPACITY);
}

int Geom_Intersect_Polylines(int nA, const double xA[], const double yA[], int closedA, int nB,
                             const double xB[], const double yB[], int closedB, double **ox,
                             double **oy)
{
    if (!ox || !oy)
        return 0;
    int segments = _Segment_Count(nA, xA, yA, closedA);
    if (segments < 1) {
        Geom_Resize_Result(ox, oy, 0);
        return 0;
    }
    int capacity = Geom_Result_Capacity(static_cast<long long>(nA) + (nB > 0 ? nB : 0));
    Geom_Resize_Result(ox, oy, capacity);
    double *tx = nullptr, *ty = nullptr; // one segment's crossings
    int count = 0;
    for (int i = 0; i < segments; ++i) {
        int j = _Next(i, nA);
        int found = Geom_Intersect_Segment_Polyline(nB, xB, yB, closedB, xA[i], yA[i], xA[j],
                                                    yA[j], &tx, &ty);
        int first = 0;
        if (found > 0 && count > 0 && tx[0] == (*ox)[count - 1] && ty[0] == (*oy)[count - 1])
            first = 1; // B crossed at the vertex shared with the previous segment
        int most = Geom_Result_Max_Points();
        if (found - first > capacity - count && capacity < most) {
            // A segment can cross B up to nB times: grow with the points.
            long long needed = static_cast<long long>(count) + found - first;
            long long grown = capacity;
            while (grown < needed)
                grown *= 2;
            capacity = grown < most ? static_cast<int>(grown) : most;
            Geom_Resize_Result(ox, oy, capacity);
        }
        for (int k = first; k < found && count < capacity; ++k) {
            (*ox)[count] = tx[k];
            (*oy)[count] = ty[k];
            ++count;
        }
    }
    Util_Free(&tx);
    Util_Free(&ty);
    Geom_Resize_Result(ox, oy, count);
    return count;
}

int Geom_Count_Self_Intersections(int n, const double x[], const double y[], int closed)
{
    if (!x || !y)
        return 0;
    // Segments k and j run over k <= last_k, k + 1 <= j <= last_j.
    int last_k = closed ? n - 2 : n - 3;
    int last_j = closed ? n - 1 : n - 2;
    if (n < (closed ? 2 : 3))
        return 0;
    int count = 0;
    for (int k = 0; k <= last_k; ++k) {
        int k1 = k + 1;
        Geom_Line a = Geom_Make_Line(x[k], y[k], x[k1], y[k1]);
        for (int j = k + 1; j <= last_j; ++j) {
            int j1 = _Next(j, n);
            Geom_Line b = Geom_Make_Line(x[j], y[j], x[j1], y[j1]);
            if (Geom_Lines_Parallel(a, b))
                continue;
            double qx, qy;
            Geom_Line_Crossing(a, b, &qx, &qy);
            if (!Geom_Between(qx, x[k], x[k1], 5) || !Geom_Between(qy, y[k], y[k1], 5) ||
                !Geom_Between(qx, x[j], x[j1], 5) || !Geom_Between(qy, y[j], y[j1], 5))
                continue;
            // Neighbouring segments meet at a shared point: not a crossing.
            if (!_Differs(qx, qy, x[k], y[k], 5) || !_Differs(qx, qy, x[k1], y[k1], 5))
                continue;
            ++count;
        }
    }
    return count;
}
