// geom_polygon_measure.cpp - outline length inside a polygon, sampled
// overlap area, bounding box and rectangle corners (see
// geom_polygon_measure.h).
#include "kits/geometry/geom_polygon_measure.h"

#include <cmath>

#include "itools/util_alloc.h"
#include "kits/geometry/geom_intersect.h"
#include "kits/geometry/geom_point_in_polygon.h"

namespace {
// Start values of a bounding box and the extent of an empty one.
constexpr double BOX_START = 1e100;
constexpr double NO_EXTENT = -2e100;
// Grid cells along the shorter side of the box, and the most along the
// longer one.
constexpr int GRID_CELLS = 100;
constexpr int GRID_MOST = 200;

double _Squared_Distance(double x1, double y1, double x2, double y2)
{
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

double _Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt(_Squared_Distance(x1, y1, x2, y2));
}

// Any nonzero containment answer counts as inside (also -1 for an empty B).
int _Inside(int m, const double bx[], const double by[], double px, double py)
{
    return Geom_Point_In_Polygon(m, bx, by, px, py) != 0;
}

// Cells along the longer side for the ratio longer * 100 / shorter, capped at
// 200 (also for a shorter side of 0, where the ratio has no value).
int _Cells_Along(double longer, double shorter)
{
    if (!(shorter > 0.0))
        return GRID_MOST;
    double cells = longer * GRID_CELLS / shorter;
    return cells < GRID_MOST ? static_cast<int>(cells) : GRID_MOST;
}

// Sorts the k points by their distance from (px, py), equal distances
// keeping their order.
void _Sort_Along(double px, double py, int k, double qx[], double qy[])
{
    for (int i = 1; i < k; ++i) {
        double x = qx[i], y = qy[i];
        double key = _Squared_Distance(px, py, x, y);
        int j = i;
        for (; j > 0; --j) {
            if (_Squared_Distance(px, py, qx[j - 1], qy[j - 1]) <= key)
                break;
            qx[j] = qx[j - 1];
            qy[j] = qy[j - 1];
        }
        qx[j] = x;
        qy[j] = y;
    }
}

// Widens the box [lo, hi] of one coordinate by the n values.
void _Widen(int n, const double v[], double *lo, double *hi)
{
    for (int i = 0; i < n; ++i) {
        if (v[i] < *lo)
            *lo = v[i];
        if (v[i] > *hi)
            *hi = v[i];
    }
}
} // namespace

double Geom_Length_Inside_Polygon(int n, const double x[], const double y[], int m,
                                  const double bx[], const double by[])
{
    if (n < 1 || !x || !y)
        return 0.0;
    int edges = m > 0 && bx && by ? m : 0;
    // One crossing per edge of B at most.
    double *qx = nullptr, *qy = nullptr;
    if (edges > 0) {
        int bytes = edges * static_cast<int>(sizeof(double));
        qx = static_cast<double *>(Util_Realloc(nullptr, bytes, 0));
        qy = static_cast<double *>(Util_Realloc(nullptr, bytes, 0));
    }
    double prev_x = x[n - 1], prev_y = y[n - 1];
    int in_prev = _Inside(m, bx, by, prev_x, prev_y);
    double total = 0.0;
    for (int i = 0; i < n; ++i) {
        double cur_x = x[i], cur_y = y[i];
        int in_cur = _Inside(m, bx, by, cur_x, cur_y);
        int k = 0;
        for (int j = 0; j < edges; ++j) {
            int j1 = j + 1 < m ? j + 1 : 0;
            if (Geom_Intersect_Lines(prev_x, prev_y, cur_x, cur_y, bx[j], by[j], bx[j1], by[j1],
                                     &qx[k], &qy[k]))
                ++k;
        }
        if (k == 0) {
            if (in_prev && in_cur)
                total += _Distance(prev_x, prev_y, cur_x, cur_y);
        } else {
            // A crossing at B's first vertex comes again from B's last edge.
            if (k > 1 && qx[k - 1] == qx[0] && qy[k - 1] == qy[0])
                --k;
            // Along the segment: B's edges give the crossings in their own
            // order, which for a B that is not convex need not be the order
            // along the segment.
            _Sort_Along(prev_x, prev_y, k, qx, qy);
            // Pieces between the crossings, in pairs: from
            // the first crossing on when prev is outside, else from prev.
            int first_pair = 0;
            if (in_prev) {
                total += _Distance(prev_x, prev_y, qx[0], qy[0]);
                first_pair = 1;
            }
            for (int p = first_pair; p + 1 < k; p += 2)
                total += _Distance(qx[p], qy[p], qx[p + 1], qy[p + 1]);
            if (in_cur)
                total += _Distance(qx[k - 1], qy[k - 1], cur_x, cur_y);
        }
        prev_x = cur_x;
        prev_y = cur_y;
        in_prev = in_cur;
    }
    Util_Free(&qx);
    Util_Free(&qy);
    return total;
}

int Geom_Overlap_Area_Sampled(int n, const double x[], const double y[], int m,
                              const double bx[], const double by[], double *area, double *width,
                              double *height)
{
    *area = 0.0;
    *width = *height = NO_EXTENT;
    double x_min = BOX_START, y_min = BOX_START, x_max = -BOX_START, y_max = -BOX_START;
    if (x && y && n > 0) {
        _Widen(n, x, &x_min, &x_max);
        _Widen(n, y, &y_min, &y_max);
    }
    if (bx && by && m > 0) {
        _Widen(m, bx, &x_min, &x_max);
        _Widen(m, by, &y_min, &y_max);
    }
    double w = x_max - x_min, h = y_max - y_min;
    // No points (the box keeps its start values), all points in one place or
    // coordinates out of range: nothing to sample.
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0.0 || h < 0.0 || (w == 0.0 && h == 0.0))
        return 0;
    int columns, rows;
    double dx, dy;
    if (w > h) {
        columns = _Cells_Along(w, h);
        rows = GRID_CELLS;
        dx = w / columns;
        dy = h * 0.01;
    } else {
        rows = _Cells_Along(h, w);
        if (rows < 1)
            return 0;
        columns = GRID_CELLS;
        dy = h / rows;
        dx = w * 0.01;
    }
    double cell = dx * dy;
    double cx_min = BOX_START, cy_min = BOX_START, cx_max = -BOX_START, cy_max = -BOX_START;
    for (int r = 0; r < rows; ++r) {
        double py = y_min + (r + 0.5) * dy;
        for (int c = 0; c < columns; ++c) {
            double px = x_min + (c + 0.5) * dx;
            if (!_Inside(n, x, y, px, py) || !_Inside(m, bx, by, px, py))
                continue;
            *area += cell;
            if (px < cx_min)
                cx_min = px;
            if (px > cx_max)
                cx_max = px;
            if (py < cy_min)
                cy_min = py;
            if (py > cy_max)
                cy_max = py;
        }
    }
    *width = cx_max - cx_min;
    *height = cy_max - cy_min;
    return *area > 0.0 ? 1 : 0;
}

double Geom_Overlap_Area(int n, const double x[], const double y[], int m, const double bx[],
                         const double by[])
{
    double area, width, height;
    return Geom_Overlap_Area_Sampled(n, x, y, m, bx, by, &area, &width, &height) ? area : 0.0;
}

void Geom_Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4])
{
    x[0] = x[3] = cx - w / 2.0;
    x[1] = x[2] = cx + w / 2.0;
    y[0] = y[1] = cy - h / 2.0;
    y[2] = y[3] = cy + h / 2.0;
}

int Geom_Bounding_Box(int n, const double x[], const double y[], double *x_min, double *y_min,
                      double *x_max, double *y_max)
{
    *x_min = *y_min = BOX_START;
    *x_max = *y_max = -BOX_START;
    if (n > 0 && x && y) {
        _Widen(n, x, x_min, x_max);
        _Widen(n, y, y_min, y_max);
    }
    return 0;
}
