// ioliplot_measure.cpp - measurement arrow, section line and bold text of
// the drawing writer (see ioliplot_measure.h).
#include "itools/ioliplot_measure.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "itools/geometry.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_plot.h"
#include "itools/ioliplot_text.h"
#include "itools/utilx_print.h"

namespace {
const double HEAD_ANGLE = 0.3141592653589793; // 18 degrees
const double LABEL_STEP = 0.09259259259259259; // section label offset per character

bool _Empty(const char *text)
{
    return !text || !*text;
}

size_t _Length(const char *text)
{
    return text ? std::strlen(text) : 0;
}
} // namespace

void Oliplot_Measure_Arrow(double x1, double y1, double x2, double y2, const char *upper_text,
                           const char *lower_text)
{
    double h = 0.35 / OLIPLOT_SCALE_MAX; // head stroke, world
    Oliplot_Open_Group();
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.017);

    double a = Compute_Segment_Angle(x1, y1, x2, y2);
    double ca = std::cos(a), sa = std::sin(a);
    double g = 0.0; // half gap for the lower text
    if (_Empty(upper_text)) {
        g = static_cast<double>(_Length(lower_text)) * 0.0625 / OLIPLOT_SCALE_MAX;
        // A text longer than the line would turn both halves backwards.
        g = std::min(g, 0.5 * Compute_Point_Distance(x1, y1, x2, y2));
    }
    double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    Oliplot_Line(x1, y1, mx - g * ca, my - g * sa);
    Oliplot_Line(mx + g * ca, my + g * sa, x2, y2);

    double cp = std::cos(a + HEAD_ANGLE), sp = std::sin(a + HEAD_ANGLE);
    double cm = std::cos(a - HEAD_ANGLE), sm = std::sin(a - HEAD_ANGLE);
    Oliplot_Line(x1 + h * cp, y1 + h * sp, x1, y1);
    Oliplot_Line(x1 + h * cm, y1 + h * sm, x1, y1);
    Oliplot_Line(x2 - h * cp, y2 - h * sp, x2, y2);
    Oliplot_Line(x2 - h * cm, y2 - h * sm, x2, y2);

    Oliplot_Set_Text_Angle(a);
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.25);
    double d = 0.2 / OLIPLOT_SCALE_Y;
    Oliplot_Text_Box(mx - d * sa, my + d * ca, upper_text ? upper_text : "");
    if (_Empty(upper_text))
        Oliplot_Text_Box(mx, my, lower_text ? lower_text : "");
    else
        Oliplot_Text_Box(mx + d * sa, my - d * ca, lower_text ? lower_text : "");
    Oliplot_Close_Group();
}

void Oliplot_Section_Line(double x1, double y1, double x2, double y2, double size,
                          const char *label1, const char *label2)
{
    Oliplot_Open_Group();
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.025);
    Fprintf_Optional(OLIPLOT_STREAM, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);

    double a = Compute_Segment_Angle(x1, y1, x2, y2);
    double ca = std::cos(a), sa = std::sin(a);
    // outer ends of the end strokes
    double ax = x1 - 2.0 * size * sa / OLIPLOT_SCALE_X, ay = y1 + 2.0 * size * ca / OLIPLOT_SCALE_Y;
    double bx = x2 - 2.0 * size * sa / OLIPLOT_SCALE_X, by = y2 + 2.0 * size * ca / OLIPLOT_SCALE_Y;
    if (label1)
        Oliplot_Line(ax, ay, x1, y1);
    Oliplot_Line(x1, y1, x2, y2);
    if (label2)
        Oliplot_Line(x2, y2, bx, by);

    double t = 0.26 / OLIPLOT_SCALE_MAX; // side of the view triangles
    if (size > 0.0)
        t = -t;
    Oliplot_Fill_Pattern(64);
    Oliplot_Dash_Pattern(0);
    const double r60 = M_PI / 3.0, r120 = 2.0 * M_PI / 3.0;
    if (label1 && OLIPLOT_FILL_ON) {
        double tx[3] = {ax, ax + t * std::cos(a + r120), ax + t * std::cos(a + r60)};
        double ty[3] = {ay, ay + t * std::sin(a + r120), ay + t * std::sin(a + r60)};
        Oliplot_Triangle(tx, ty);
    }
    if (label2 && OLIPLOT_FILL_ON) {
        double tx[3] = {bx, bx - t * std::cos(a - r60), bx - t * std::cos(a - r120)};
        double ty[3] = {by, by - t * std::sin(a - r60), by - t * std::sin(a - r120)};
        Oliplot_Triangle(tx, ty);
    }

    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.25);
    Fprintf_Optional(OLIPLOT_STREAM, " 8 %d\n", 6);
    const char *labels[2] = {label1, label2};
    const double ex[2] = {ax, bx}, ey[2] = {ay, by};
    for (int i = 0; i < 2; ++i) {
        if (_Empty(labels[i]))
            continue;
        double e = (static_cast<double>(std::strlen(labels[i])) + 0.5) * LABEL_STEP / OLIPLOT_SCALE_X;
        if (size < 0.0)
            e = -e;
        Oliplot_Text_Box(ex[i] - e * sa, ey[i] + e * ca, labels[i]);
    }
    Oliplot_Close_Group();
}

void Oliplot_Bold_Text(double x, double y, const char *text)
{
    Fprintf_Optional(OLIPLOT_PLOT_FILE, "-opengroup\n");
    double dx = 0.01 / OLIPLOT_SCALE_X, dy = 0.01 / OLIPLOT_SCALE_Y;
    Oliplot_Text(x, y, text);
    Oliplot_Text(x + dx, y, text);
    Oliplot_Text(x, y + dy, text);
    Oliplot_Text(x + dx, y + dy, text);
    Fprintf_Optional(OLIPLOT_PLOT_FILE, "-closegroup\n");
}
