// ioliplot_diagram.cpp - diagram axes and quick plot of the drawing writer
// (see ioliplot_diagram.h).
#include "itools/ioliplot_diagram.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "itools/ioliplot.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_text.h"
#include "itools/numeric.h"
#include "itools/rounding.h"
#include "itools/utilx_print.h"

int OLIPLOT_DIAGRAM_ON = 1;

namespace {
// The fewest decimals, 0 to 4, that write step exactly.
int _Step_Decimals(double step)
{
    for (int d = 0; d < 4; ++d) {
        double scaled = step * ROUNDING_POWERS_OF_TEN[d];
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, scaled))
            return d;
    }
    return 4;
}

// Tick indices k (value k step) strictly inside (lo, hi), 0 excluded:
// first_neg .. -1 and 1 .. last_pos. False when there are more than the
// bounded number of ticks or the step is not usable.
bool _Tick_Range(double lo, double hi, double step, long long *last_neg, long long *last_pos)
{
    *last_neg = 0;
    *last_pos = 0;
    if (!(step > 0.0))
        return false;
    double neg = lo < 0.0 ? std::ceil(-lo / step) - 1.0 : 0.0; // -k step > lo
    double pos = hi > 0.0 ? std::ceil(hi / step) - 1.0 : 0.0;  // k step < hi
    if (!std::isfinite(neg) || !std::isfinite(pos) || neg + pos > OLIPLOT_MAX_DIAGRAM_TICKS)
        return false;
    // The rounding of the division may be off by one at either end.
    long long kn = static_cast<long long>(std::max(neg, 0.0));
    long long kp = static_cast<long long>(std::max(pos, 0.0));
    while (kn > 0 && !(-kn * step > lo))
        --kn;
    while (-(kn + 1) * step > lo)
        ++kn;
    while (kp > 0 && !(kp * step < hi))
        --kp;
    while ((kp + 1) * step < hi)
        ++kp;
    if (kn + kp > OLIPLOT_MAX_DIAGRAM_TICKS)
        return false;
    *last_neg = kn;
    *last_pos = kp;
    return true;
}

// The short tick line, solid, width 2.
void _Tick_Line(double x1, double y1, double x2, double y2)
{
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 2);
    Oliplot_Dash_Pattern(0);
    Oliplot_Line(x1, y1, x2, y2);
}

// A grid line, dashed, width 1.
void _Grid_Line(double x1, double y1, double x2, double y2)
{
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 1);
    Oliplot_Dash_Pattern(2);
    Oliplot_Line(x1, y1, x2, y2);
}

void _X_Ticks(const Diagram_Axes &r, double dy)
{
    long long kn, kp;
    if (!_Tick_Range(r.x_min, r.x_max, r.x_step, &kn, &kp))
        return;
    const int decimals = _Step_Decimals(r.x_step);
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.2);
    // Labels on the side of the negative y values, hanging from the axis.
    const double ly = r.y_direction == 0 ? -2.0 * dy : -1.5 * dy;
    const int type = r.y_direction == 0 ? 0 : 2;
    auto tick = [&](double v) {
        Oliplot_Text_Box_Printf(v, ly, type, 4, "%.*f", decimals, v);
        _Tick_Line(v, -dy, v, dy);
        if (r.grid)
            _Grid_Line(v, r.y_min, v, r.y_max);
    };
    for (long long k = 1; k <= kn; ++k)
        tick(-static_cast<double>(k) * r.x_step);
    for (long long k = 1; k <= kp; ++k)
        tick(static_cast<double>(k) * r.x_step);
}

void _Y_Ticks(const Diagram_Axes &r, double dx)
{
    long long kn, kp;
    if (!_Tick_Range(r.y_min, r.y_max, r.y_step, &kn, &kp))
        return;
    const int decimals = _Step_Decimals(r.y_step);
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.2);
    auto tick = [&](double v) {
        if (r.x_direction == 1)
            Oliplot_Text_Box_Printf(-1.5 * dx, v, 4, 1, "%.*f", decimals, v);
        else
            Oliplot_Text_Box_Printf(1.5 * dx, v, 4, 3, "%.*f", decimals, v);
        _Tick_Line(-dx, v, dx, v);
        if (r.grid)
            _Grid_Line(r.x_min, v, r.x_max, v);
    };
    for (long long k = 1; k <= kn; ++k)
        tick(-static_cast<double>(k) * r.y_step);
    for (long long k = 1; k <= kp; ++k)
        tick(static_cast<double>(k) * r.y_step);
}
} // namespace

Diagram_Axes *Diagram_Axes_Init(Diagram_Axes *r)
{
    if (!r)
        return r;
    r->width = 5.0;
    r->height = 5.0;
    r->margin_top = r->margin_right = r->margin_bottom = r->margin_left = 0.5;
    r->x_min = 0.0;
    r->x_max = 100.0;
    r->y_min = 0.0;
    r->y_max = 100.0;
    r->x_direction = 1;
    r->y_direction = 0;
    r->x_step = r->y_step = -1.0;
    r->grid = 0;
    std::memset(r->x_title, 0, sizeof r->x_title);
    std::memset(r->y_title, 0, sizeof r->y_title);
    return r;
}

int Oliplot_Diagram_Begin(FILE *stream, const Diagram_Axes *record)
{
    OLIPLOT_DIAGRAM_ON = 1;
    if (!record || !(Round_To_Decimals(record->x_max - record->x_min, 3) > 0.0) ||
        !(Round_To_Decimals(record->y_max - record->y_min, 3) > 0.0)) {
        OLIPLOT_DIAGRAM_ON = 0;
        return 1;
    }
    const Diagram_Axes &r = *record;
    const double sx = (r.width - (r.margin_left + r.margin_right)) / (r.x_max - r.x_min);
    const double sy = (r.height - (r.margin_top + r.margin_bottom)) / (r.y_max - r.y_min);

    double wx1, wx2, wy1, wy2;
    if (r.x_direction == 1)
        wx1 = r.x_min - r.margin_left / sx, wx2 = r.x_max + r.margin_right / sx;
    else
        wx1 = r.x_max + r.margin_left / sx, wx2 = r.x_min - r.margin_right / sx;
    if (r.y_direction == 0)
        wy1 = r.y_min - r.margin_bottom / sy, wy2 = r.y_max + r.margin_top / sy;
    else
        wy1 = r.y_max + r.margin_bottom / sy, wy2 = r.y_min - r.margin_top / sy;
    Oliplot_Begin_Graphic(stream, wx1, wy1, wx2, wy2, sx, sy, 0.0, nullptr);

    const double dx = 0.1 / sx, dy = 0.1 / sy;
    const int x_title_len = static_cast<int>(strnlen(r.x_title, sizeof r.x_title));
    const int y_title_len = static_cast<int>(strnlen(r.y_title, sizeof r.y_title));

    // X axis.
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.25);
    Fprintf_Optional(OLIPLOT_STREAM, " 16 %lf\n", 2.0);
    Oliplot_Dash_Pattern(0);
    Oliplot_Line(r.x_min, 0.0, r.x_max, 0.0);
    if (OLIPLOT_FILL_ON) {
        double tx[3] = {r.x_max + 2.0 * dx, r.x_max, r.x_max}, ty[3] = {0.0, -dy, dy};
        Oliplot_Triangle(tx, ty);
    }
    Oliplot_Text_Box_Printf(r.x_max + 3.0 * dx, 0.0, 4, r.x_direction == 3 ? 1 : 3, "%.*s",
                            x_title_len, r.x_title);
    _X_Ticks(r, dy);

    // Y axis.
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 2);
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.25);
    Oliplot_Dash_Pattern(0);
    Oliplot_Line(0.0, r.y_min, 0.0, r.y_max);
    if (OLIPLOT_FILL_ON) {
        double tx[3] = {0.0, -dx, dx}, ty[3] = {r.y_max + 2.0 * dy, r.y_max, r.y_max};
        Oliplot_Triangle(tx, ty);
    }
    Oliplot_Text_Box_Printf(0.0, r.y_max + 2.5 * dy, r.y_direction == 2 ? 0 : 2, 4, "%.*s",
                            y_title_len, r.y_title);
    _Y_Ticks(r, dx);
    return 0;
}

void Oliplot_Diagram_End()
{
    if (OLIPLOT_DIAGRAM_ON == 1)
        Fprintf_Optional(OLIPLOT_STREAM, " -1\n");
}

void Oliplot_Quick_Plot(FILE *stream, int n, const double xs[], const double ys[],
                        int x_direction, int y_direction, double width, double height)
{
    if (OLIPLOT_DIAGRAM_ON == 0 || !xs || !ys)
        return;
    const int m = std::max(n, 0);
    const double xlo = std::min(0.0, m > 0 ? xs[Find_Extreme_Index(m, xs, 0)] : 0.0);
    const double xhi = std::max(0.0, m > 0 ? xs[Find_Extreme_Index(m, xs, 1)] : 0.0);
    const double ylo = std::min(0.0, m > 0 ? ys[Find_Extreme_Index(m, ys, 0)] : 0.0);
    const double yhi = std::max(0.0, m > 0 ? ys[Find_Extreme_Index(m, ys, 1)] : 0.0);
    const double sx = width / (xhi - xlo), sy = height / (yhi - ylo);
    if (!(xhi - xlo > 0.0) || !(yhi - ylo > 0.0) || !std::isfinite(sx) || !std::isfinite(sy))
        return;

    OLIPLOT_STREAM = stream;
    OLIPLOT_DIM_ALTERNATE = 0;
    OLIPLOT_SCALE_X = sx;
    OLIPLOT_SCALE_Y = sy;
    OLIPLOT_SCALE_MIN = std::min(sx, sy);
    OLIPLOT_SCALE_MAX = std::max(sx, sy);
    OLIPLOT_SMALL_LENGTH = 0.3 / OLIPLOT_SCALE_MAX;
    OLIPLOT_TEXT_ANGLE = 0.0;
    OLIPLOT_ROTATION = 0.0;
    OLIPLOT_ANGLE_SIGN = 1.0;

    Fprintf_Optional(OLIPLOT_STREAM, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_Optional(OLIPLOT_STREAM, "%d\n", -1);
    double wx1 = xlo * sx - 1.0, wx2 = xhi * sx + 1.0;
    double wy1 = ylo * sy - 1.0, wy2 = yhi * sy + 1.0;
    if (x_direction != 1)
        std::swap(wx1, wx2);
    if (y_direction != 0)
        std::swap(wy1, wy2);
    Fprintf_Optional(OLIPLOT_STREAM, "%lf %lf %lf %lf\n", wx1, wx2, wy1, wy2);

    Oliplot_Line(xlo, 0.0, xhi, 0.0);
    Oliplot_Line(0.0, ylo, 0.0, yhi);
    for (int i = 0; i + 1 < m; ++i)
        Oliplot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Fprintf_Optional(OLIPLOT_STREAM, " -1\n");
}
