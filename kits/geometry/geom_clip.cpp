// geom_clip.cpp - a polygon clipped to one side of a line (see geom_clip.h).
#include "kits/geometry/geom_clip.h"

#include "kits/geometry/geom_conventions.h"
#include "kits/geometry/geom_intersect.h"
#include "kits/geometry/geom_result.h"
#include "kits/geometry/geom_segment.h"

int Geom_Clip_Half_Plane(int n, const double x[], const double y[], const double lx[2],
                         const double ly[2], int *count, double **ox, double **oy)
{
    if (!count || !ox || !oy)
        return 0;
    // Every edge gives at most its start point and one crossing.
    int capacity = x && y && n > 0 ? Geom_Result_Capacity(2LL * n) : 0;
    int edges = capacity / 2;
    Geom_Resize_Result(ox, oy, capacity);
    double c, s;
    Geom_Direction_Angle(lx[0], ly[0], lx[1], ly[1], &c, &s);
    int kept = 0, crossed = 0;
    for (int i = 0; i < edges; ++i) {
        // Signed distance of point i to the left of the line.
        double left = (y[i] - ly[0]) * c + (lx[0] - x[i]) * s;
        if (Geom_Above_Zero(left, 4)) {
            (*ox)[kept] = x[i];
            (*oy)[kept] = y[i];
            ++kept;
        }
        int j = i + 1 < n ? i + 1 : 0;
        const double sx[2] = {x[i], x[j]}, sy[2] = {y[i], y[j]};
        double qx, qy;
        if (Geom_Intersect_Line_Segment(&qx, &qy, lx, ly, sx, sy) == 1) {
            (*ox)[kept] = qx;
            (*oy)[kept] = qy;
            ++kept;
            crossed = 1;
        }
    }
    Geom_Resize_Result(ox, oy, kept);
    *count = kept;
    return crossed;
}
