// ioliplot_member_diagram.cpp - the member diagram record and its drawing
// (see ioliplot_member_diagram.h).
#include "itools/ioliplot_member_diagram.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "itools/frame_transform.h"
#include "itools/geometry.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_arc.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_text.h"
#include "itools/util_alloc.h"
#include "itools/utilx_print.h"

namespace {
// A block of count doubles (zeros) reusing p; null for count <= 0.
double *_Doubles(double *p, long long count)
{
    if (count <= 0) {
        Util_Free(&p);
        return nullptr;
    }
    const long long bytes = count * static_cast<long long>(sizeof(double));
    if (bytes > INT_MAX)
        Util_Check_Alloc(nullptr); // more than one block can hold: as exhausted memory
    return static_cast<double *>(Util_Realloc(p, static_cast<int>(bytes), 1));
}
} // namespace

void Member_Diagram_Init(Member_Diagram *r, int count)
{
    if (!r)
        return;
    std::memset(r->name, 0, sizeof r->name);
    r->fill_pattern = 11;
    r->x1 = r->y1 = r->x2 = r->y2 = 0.0;
    r->show_fibre = 1;
    r->option = 2;
    r->count = count;
    r->stations = _Doubles(nullptr, count);
    r->values = _Doubles(nullptr, count);
    r->scale = 1.0;
    r->label_offset = 0.3;
    r->decimals = 2;
    r->positive_right = 1;
}

void Member_Diagram_Copy(Member_Diagram *target, const Member_Diagram *source)
{
    if (!target || !source || target == source)
        return;
    double *stations = target->stations, *values = target->values;
    *target = *source;
    target->stations = _Doubles(stations, source->count);
    target->values = _Doubles(values, source->count);
    if (source->count > 0) {
        std::memcpy(target->stations, source->stations, sizeof(double) * source->count);
        std::memcpy(target->values, source->values, sizeof(double) * source->count);
    }
}

void Member_Diagram_Free(Member_Diagram *r)
{
    if (!r)
        return;
    Util_Free(&r->stations);
    Util_Free(&r->values);
}

void Oliplot_Member_Diagram(const Member_Diagram *r)
{
    if (!r || !r->stations || !r->values)
        return;
    const int n = r->count;
    const double sy = OLIPLOT_SCALE_Y;
    const double L = Compute_Point_Distance(r->x1, r->y1, r->x2, r->y2);
    if (!(L * sy >= 0.1) || n <= 0)
        return;

    // One block: area polygon X, Y (n + 2), base points BX, BY and label
    // points TX, TY (n each).
    double *block = _Doubles(nullptr, 2 * (n + 2LL) + 4LL * n);
    double *X = block, *Y = X + (n + 2), *BX = Y + (n + 2), *BY = BX + n, *TX = BY + n,
           *TY = TX + n;

    const double o = r->label_offset / sy;
    X[n + 1] = r->x1, Y[n + 1] = r->y1;
    X[n] = r->x2, Y[n] = r->y2;
    // Into the member frame: the axis runs along x at the height Y[n + 1].
    const double a = Compute_Segment_Angle(r->x1, r->y1, r->x2, r->y2);
    Transform_Points(X + n, Y + n, 2, 0.0, 0.0, a, 1.0);
    const double e = r->positive_right ? -1.0 : 1.0;
    for (int i = 0; i < n; ++i) {
        BX[i] = X[n + 1] + std::clamp(r->stations[i], 0.0, L);
        BY[i] = Y[n + 1];
        X[i] = BX[i];
        Y[i] = BY[i] + e * r->scale * r->values[i];
        TX[i] = BX[i];
        TY[i] = Y[i] + e * (r->values[i] > 0.0 ? o : -o);
    }
    Transform_Points(X, Y, n + 2, 0.0, 0.0, -a, 1.0);
    Transform_Points(BX, BY, n, 0.0, 0.0, -a, 1.0);
    Transform_Points(TX, TY, n, 0.0, 0.0, -a, 1.0);

    Oliplot_Dash_Pattern(0);
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 1);
    if (r->fill_pattern >= 0)
        Oliplot_Fill_Pattern(r->fill_pattern);
    if (OLIPLOT_FILL_ON)
        Oliplot_Area(n + 2, X, Y);
    Oliplot_Polyline(n + 2, X, Y);

    const int decimals = std::clamp(r->decimals, 0, 10);
    const double d_circle = 0.25 / sy;
    double p = 0.0; // slope before the station
    for (int i = 0; i < n; ++i) {
        double d = i < n - 1 ? r->values[i + 1] - r->values[i] : p;
        Oliplot_Line(BX[i], BY[i], X[i], Y[i]);
        bool extreme = (p >= 0.0 && d < 0.0) || (p < 0.0 && d >= 0.0);
        if (i == 0 || i == n - 1 || extreme)
            Oliplot_Text_Printf(TX[i], TY[i], 4, 4, "%.*f", decimals, r->values[i]);
        if (extreme) {
            double mx = (BX[i] + X[i]) / 2.0, my = (BY[i] + Y[i]) / 2.0;
            Fprintf_Optional(OLIPLOT_STREAM, " 20  %d\n", 0);
            Oliplot_Filled_Circle(mx, my, d_circle);
            Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 1);
            Oliplot_Arc(mx, my, d_circle, 0.0, 360.0);
            Oliplot_Text_Printf(mx, my, 4, 4, "%c", r->values[i] < 0.0 ? '-' : '+');
        }
        p = d;
    }

    // The axis.
    Oliplot_Dash_Pattern(0);
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 3);
    Oliplot_Line(r->x1, r->y1, r->x2, r->y2);

    // The fibre, 0.1 output units to the right of start -> end.
    if (r->show_fibre) {
        double fx[2] = {r->x1, r->x2}, fy[2] = {r->y1, r->y2};
        Transform_Points(fx, fy, 2, 0.0, 0.0, a, 1.0);
        fy[0] -= 0.1 / sy;
        fy[1] -= 0.1 / sy;
        Transform_Points(fx, fy, 2, 0.0, 0.0, -a, 1.0);
        Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 1);
        Oliplot_Dash_Pattern(1);
        Oliplot_Line(fx[0], fy[0], fx[1], fy[1]);
    }
    Util_Free(&block);
}
