// ioliplot_fill_window.cpp - filled rectangle with a window (see
// ioliplot_fill_window.h).
#include "itools/ioliplot_fill_window.h"

#include <algorithm>

#include "itools/ioliplot.h"
#include "itools/ioliplot_plot.h"
#include "itools/utilx_print.h"

namespace {
// Four boundary segments over (X1, Y1), (X1, Y2), (X2, Y2), (X2, Y1), the
// last naming the first point; the fourth corner with four decimals when
// short_last is set.
void _Plot_Rectangle_Segments(double x1, double y1, double x2, double y2, bool short_last)
{
    const double cx[4] = {x1, x1, x2, x2};
    const double cy[4] = {y1, y2, y2, y1};
    const int first = OLIPLOT_POINT_ID;
    for (int k = 0; k < 4; ++k) {
        const int p = OLIPLOT_POINT_ID;
        const int next = k < 3 ? p + 1 : first;
        if (k == 3 && short_last)
            Fprintf_Optional(OLIPLOT_PLOT_FILE, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n",
                             OLIPLOT_ENTITY_ID, p, cx[k], Oliplot_Plot_Y(cy[k]), next, OLIPLOT_PEN);
        else
            Fprintf_Optional(OLIPLOT_PLOT_FILE, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n",
                             OLIPLOT_ENTITY_ID, p, cx[k], Oliplot_Plot_Y(cy[k]), next, OLIPLOT_PEN);
        OLIPLOT_POINT_ID += 1;
        OLIPLOT_ENTITY_ID += 1;
    }
}
} // namespace

void Oliplot_Fill_Rectangle_Window(double x1, double y1, double x2, double y2, double wx1,
                                   double wy1, double wx2, double wy2)
{
    Oliplot_Bbox_Add(x1, y1);
    Oliplot_Bbox_Add(x2, y2);
    Oliplot_Fill_Rectangle_Record(&x1, &y1, &x2, &y2);
    Oliplot_Fill_Pattern(0);

    Oliplot_Rotate_Point(&wx1, &wy1);
    Oliplot_Rotate_Point(&wx2, &wy2);
    const double ax = std::min(wx1, wx2), bx = std::max(wx1, wx2);
    const double ay = std::min(wy1, wy2), by = std::max(wy1, wy2);
    // Strictly inside, whichever way the window's axes run.
    const bool inside = ax > std::min(x1, x2) && bx < std::max(x1, x2) &&
                        ay > std::min(y1, y2) && by < std::max(y1, y2);
    if (inside)
        Fprintf_Optional(OLIPLOT_STREAM, " 24  %lf %lf %lf %lf\n", ax * OLIPLOT_SCALE_X,
                         by * OLIPLOT_SCALE_Y, bx * OLIPLOT_SCALE_X, ay * OLIPLOT_SCALE_Y);

    if (!Oliplot_Plot_Areas_Wanted())
        return;
    Fprintf_Optional(OLIPLOT_PLOT_FILE, "-area / %d %d\n %d\n", inside ? 1 : 0, OLIPLOT_FILLING, 4);
    _Plot_Rectangle_Segments(x1, y1, x2, y2, true);
    if (inside) {
        Fprintf_Optional(OLIPLOT_PLOT_FILE, " %d\n", 4);
        _Plot_Rectangle_Segments(ax, ay, bx, by, false);
    }
}
