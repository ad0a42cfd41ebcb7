// ioliplot_bar_label.cpp - bar distribution label of the drawing writer
// (see ioliplot_bar_label.h).
#include "itools/ioliplot_bar_label.h"

#include <cmath>
#include <cstdio>

#include "itools/geometry.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_text.h"
#include "itools/utilx_print.h"

namespace {
const char *const GRADES[BAR_LABEL_GRADE_COUNT] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
const int DIAMETERS_MM[BAR_LABEL_DIAMETER_COUNT] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};
// The largest double below 25: the squared length under which nothing is drawn.
const double SHORTEST_SQUARED = 24.999999999999996;
const double TICK = 0.5656854249492381 * 1.5; // half tick in units of size
} // namespace

void Oliplot_Bar_Distribution(double x1, double y1, double x2, double y2, double size,
                              int grade_index, int diameter_index, double spacing, double area,
                              double c_value, double v_value, int mark_number)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (!(dx * dx + dy * dy >= SHORTEST_SQUARED))
        return;
    Oliplot_Open_Group();
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 1);
    Oliplot_Dash_Pattern(0);

    double a = Compute_Segment_Angle(x1, y1, x2, y2);
    double ca = std::cos(a), sa = std::sin(a);
    double kx = size / OLIPLOT_SCALE_X, ky = size / OLIPLOT_SCALE_Y; // size as world lengths

    Oliplot_Line(x1 - ca * kx, y1 - sa * ky, x2 + ca * kx, y2 + sa * ky);
    const double px[2] = {x1, x2}, py[2] = {y1, y2};
    double b = a + M_PI / 4.0, q = TICK * size;
    for (int i = 0; i < 2; ++i) {
        Oliplot_Line(px[i] - sa * 6.0 * kx, py[i] + ca * 6.0 * ky, px[i] + sa * 4.4 * kx,
                     py[i] - ca * 4.4 * ky);
    }
    for (int i = 0; i < 2; ++i) {
        Oliplot_Line(px[i] - q * std::cos(b) / OLIPLOT_SCALE_X, py[i] - q * std::sin(b) / OLIPLOT_SCALE_Y,
                     px[i] + q * std::cos(b) / OLIPLOT_SCALE_X, py[i] + q * std::sin(b) / OLIPLOT_SCALE_Y);
    }

    Oliplot_Set_Text_Angle(a);
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 2.1 * size);
    Fprintf_Optional(OLIPLOT_STREAM, " 8 %d\n", 6);

    double mx = x1 + dx / 2.0, my = y1 + dy / 2.0;
    auto at_x = [&](double k) { return mx - k * size / OLIPLOT_SCALE_Y * sa; };
    auto at_y = [&](double k) { return my + k * size / OLIPLOT_SCALE_Y * ca; };
    char text[512]; // room for any double in "%f"

    std::snprintf(text, sizeof text, "%5.2f cm²", area);
    Oliplot_Text_Box(at_x(1.6), at_y(1.6), text);

    // The diameter sign is a picture of the viewer's symbol font, placed
    // in output units without the drawing's rotation.
    Fprintf_Optional(OLIPLOT_STREAM, " 27 %.1f %.1f %%FONT%%\\%s\n",
                     at_x(4.8) * OLIPLOT_SCALE_X - 8.48 * size,
                     at_y(4.8) * OLIPLOT_SCALE_Y + 1.3 * size, "DURCHM.OCM");
    if (diameter_index >= 0 && diameter_index < BAR_LABEL_DIAMETER_COUNT)
        std::snprintf(text, sizeof text, "   %d/%4.1f", DIAMETERS_MM[diameter_index], spacing);
    else
        std::snprintf(text, sizeof text, "   ?/%4.1f", spacing);
    Oliplot_Text_Box(at_x(4.8), at_y(4.8), text);

    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 1.8 * size);
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", 100.0 * c_value, v_value);
    Oliplot_Text_Box(at_x(-1.6), at_y(-1.6), text);

    const char *grade =
        grade_index >= 0 && grade_index < BAR_LABEL_GRADE_COUNT ? GRADES[grade_index] : "?";
    if (mark_number >= 1)
        std::snprintf(text, sizeof text, "%s Nr. %i", grade, mark_number);
    else
        std::snprintf(text, sizeof text, "%s", grade);
    Oliplot_Text_Box(at_x(-4.0), at_y(-4.0), text);
    Oliplot_Close_Group();
}
