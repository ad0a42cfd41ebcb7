// ioliplot_leader.cpp - leader lines with and without a flag of the drawing
// writer (see ioliplot_leader.h).
#include "itools/ioliplot_leader.h"

#include <cmath>
#include <cstdarg>
#include <string>

#include "itools/geometry.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_plot.h"
#include "itools/ioliplot_text.h"
#include "itools/utilx_print.h"

namespace {
const size_t MAX_TEXT = 254;

// The formatted text, cut to MAX_TEXT characters, trailing blanks removed.
std::string _Leader_Text(const char *format, va_list args) __attribute__((format(printf, 1, 0)));
std::string _Leader_Text(const char *format, va_list args)
{
    std::string text = Oliplot_Vformat(format, args);
    if (text.size() > MAX_TEXT)
        text.resize(MAX_TEXT);
    size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The text of a callout, its length n and the lift t of the text above the
// underline (world, downwards in a window whose y runs down).
struct Callout {
    std::string text;
    double n, t;
};

// Formats the text and opens the group shared by both callouts: width 1,
// solid lines.
Callout _Open(double th, const char *format, va_list args) __attribute__((format(printf, 2, 0)));
Callout _Open(double th, const char *format, va_list args)
{
    Callout c;
    c.text = _Leader_Text(format, args);
    c.n = static_cast<double>(c.text.size());
    c.t = 0.2 * th / OLIPLOT_SCALE_Y;
    if (OLIPLOT_Y_DESCENDING == 1)
        c.t = -c.t;
    Oliplot_Open_Group();
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 1);
    Oliplot_Dash_Pattern(0);
    return c;
}

// Leader to the nearer end of the underline (x2 .. xf at y2), then the
// underline; 1 when the leader meets its end xf.
int _Leader_And_Underline(double x1, double y1, double x2, double y2, double xf)
{
    int to_end = Compute_Point_Distance(x1, y1, xf, y2) < Compute_Point_Distance(x1, y1, x2, y2);
    Oliplot_Line(x1, y1, to_end ? xf : x2, y2);
    Oliplot_Line(x2, y2, xf, y2);
    return to_end;
}
} // namespace

void Oliplot_Leader_Printf(double x1, double y1, double x2, double y2, double th,
                           const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Callout c = _Open(th, format, args);
    va_end(args);
    double xf = x2 + (c.n + 1.0) * th / OLIPLOT_SCALE_X;
    if (OLIPLOT_PLOT_FILE) {
        Oliplot_Set_Linetype(0);
        Oliplot_Set_Pen(0);
        Oliplot_Set_Filling(5);
        Oliplot_Set_Font(4);
    }
    int to_end = _Leader_And_Underline(x1, y1, x2, y2, xf);
    double u = 0.6 * th / OLIPLOT_SCALE_X;
    if (to_end)
        Oliplot_Text_Box_Printf(xf - u, y2 + c.t, 2, 1, "%s", c.text.c_str());
    else
        Oliplot_Text_Box_Printf(x2 + u, y2 + c.t, 2, 3, "%s", c.text.c_str());
    Oliplot_Close_Group();
}

void Oliplot_Leader_Flag_Printf(double x1, double y1, double x2, double y2, int no_flag,
                                double th, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Callout c = _Open(th, format, args);
    va_end(args);
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", th);
    double xf = x2 + (c.n + 2.0) * 0.82 * th / OLIPLOT_SCALE_X;
    _Leader_And_Underline(x1, y1, x2, y2, xf);
    Oliplot_Text_Box_Printf(x2 + 0.1 * th / OLIPLOT_SCALE_X, y2 + c.t, 2, 3, "%s", c.text.c_str());
    Oliplot_Fill_Pattern(1);
    if (!no_flag) {
        double g = x2 + c.n * th * 0.96 / OLIPLOT_SCALE_X;
        double k = th / OLIPLOT_SCALE_X, k_up = th / OLIPLOT_SCALE_Y;
        if (OLIPLOT_Y_DESCENDING == 1)
            k_up = -k_up;
        double fx[3] = {g, g + k, g}, fy[3] = {y2 + c.t, y2 + c.t, y2 + c.t + k_up};
        if (OLIPLOT_PLOT_FILE)
            Oliplot_Set_Filling(0);
        if (OLIPLOT_FILL_ON)
            Oliplot_Triangle(fx, fy);
        Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 2);
        Oliplot_Line(fx[0], fy[0], fx[1], fy[1]);
        Oliplot_Line(fx[1], fy[1], fx[2], fy[2]);
        Oliplot_Line(fx[0], fy[0], fx[2], fy[2]);
    }
    Oliplot_Close_Group();
}
