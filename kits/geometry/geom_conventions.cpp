// geom_conventions.cpp - the slope rule of the geometry kit (see
// geom_conventions.h).
#include "kits/geometry/geom_conventions.h"

// Turns point pairs into slope-and-intercept lines, tests them for parallelism and computes their
// crossing. Geom_Lines_Parallel has to rule out parallel lines first, because Geom_Line_Crossing
// divides by the slope difference without checking it.
Geom_Line Geom_Make_Line(double x1, double y1, double x2, double y2)
{
    Geom_Line line{};
    line.x1 = x1;
    line.y1 = y1;
    if (Geom_Zero_Within_T(x1 - x2)) {
        line.vertical = 1;
        line.m = GEOM_VERTICAL_SLOPE;
        line.c = 0.0;
    } else {
        line.vertical = 0;
        line.m = (y2 - y1) / (x2 - x1);
        line.c = y1 - line.m * x1;
    }
    return line;
}

int Geom_Lines_Parallel(const Geom_Line &a, const Geom_Line &b)
{
    if (a.vertical || b.vertical)
        return a.vertical && b.vertical;
    return Geom_Zero_Within_T(a.m - b.m);
}

void Geom_Line_Crossing(const Geom_Line &a, const Geom_Line &b, double *x, double *y)
{
    // A vertical line's x1 goes into the other line's equation: x = 2 against y = 3x + 1 gives (2,
    // 7).
    if (a.vertical) {
        *x = a.x1;
        *y = b.y1 + b.m * (a.x1 - b.x1);
    } else if (b.vertical) {
        *x = b.x1;
        *y = a.m * b.x1 + a.c;
    } else {
        *x = (b.c - a.c) / (a.m - b.m);
        *y = a.m * *x + a.c;
    }
}
