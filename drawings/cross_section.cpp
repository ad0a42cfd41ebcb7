// cross_section.cpp - the frame of the cross-section drawing: extent and
// scale, the graphic block and the plot file, start records and caption,
// then the section by its type (see cross_section.h).
#include "drawings/cross_section.h"

#include <cerrno>
#include <string>

#include "beton_ec2/querschnitt/model_125.h"
#include "drawings/draw_colours.h"
#include "drawings/polygon_section.h"
#include "drawings/section_drawing.h"
#include "drawings/section_outline.h"
#include "frame/position_state.h"
#include "frame/write_report.h"
#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_plot.h"
#include "itools/ioliplot_text.h"
#include "itools/numeric.h"
#include "itools/utilx_print.h"
#include "platform/layout/vev_layout.h"

double DRAWING_AREA_WIDTH = 16.0;
double DRAWING_AREA_HEIGHT = 16.0;
double LAST_SECTION_SCALE_FACTOR = 0.0;

namespace {
const char PLOT_NOT_WRITTEN[] = "Die Plotdatei"; // subject of the failure report
const double DEFAULT_AREA = 16.0; // cm, for an area side that was never set
const double AREA_MARGIN = 1.4;   // cm of the area kept free for captions and dimensions

double _Area_Side(double side)
{
    return side > 0.999 ? side : DEFAULT_AREA;
}

// The n of the scale 1:n: the given one, or the drawing fitted into its area.
double _Scale(double given, double W, double H, int equivalent)
{
    if (given > 0.001)
        return given;
    double r = Choose_Drawing_Scale(W, H, _Area_Side(DRAWING_AREA_WIDTH) - AREA_MARGIN,
                                    _Area_Side(DRAWING_AREA_HEIGHT) - AREA_MARGIN, 1);
    double factor = r;
    if (equivalent && LAST_SECTION_SCALE_FACTOR > 0.01 && r > LAST_SECTION_SCALE_FACTOR)
        factor = LAST_SECTION_SCALE_FACTOR; // the polygon's scale beside it
    else
        LAST_SECTION_SCALE_FACTOR = r;
    return 1.0 / factor;
}
} // namespace

double Draw_Cross_Section(const Section_Model *m, const Section_Model *chosen, double scale,
                          FILE *stream, int plot_file, int equivalent, int)
{
    if (!m)
        return 0;
    // 1. Colours; 2. extent.
    Init_Drawing_Colours();
    int as_rectangle = m->section_type == SECTION_POLYGON && equivalent == 1;
    double W = 0.0, H = 0.0;
    if (!Section_Extent(m, as_rectangle, &W, &H))
        return 0;

    // 3. Scale and its unit.
    double n = _Scale(scale, W, H, as_rectangle);
    Section_Drawing g{};
    g.m = m;
    g.chosen = chosen;
    g.u = n;
    g.W = W;
    g.H = H;
    g.cx = W / 2.0;
    double u = n;

    // 4. The graphic block: y grows downward from the top edge.
    double x1 = -u, y1 = H + u, x2 = W + 0.4 * u, y2 = -0.4 * u;
    Oliplot_Begin_Graphic(stream, x1, y1, x2, y2, 1.0 / n, 1.0 / n, 0.0, nullptr);
    Oliplot_Set_Extended_Records(1);
    Oliplot_Open_Group();

    // 5. The plot file, written beside the block into a fresh file.
    // A second drawing of the run writes the plot file anew: the one staged
    // by the first is dropped.
    std::string plot_temp;
    if (plot_file)
        File_Group_Drop(PLOT_FILE_NAME);
    FILE *plot = plot_file ? File_Replace_Begin(PLOT_FILE_NAME, &plot_temp) : nullptr;
    if (plot_file && !plot)
        Report_File_Not_Written(PLOT_NOT_WRITTEN, errno);
    if (plot)
        Oliplot_Open_Plot_File(plot, x1, y1, x2, y2, 1.0 / n, 0.0, "%s: %s", POSITION_NUMBER,
                               POSITION_TITLE);

    // 6. Start records.
    Section_Start_Records();
    if (plot) {
        Oliplot_Set_Font(0);
        Oliplot_Set_Layer(0);
        Oliplot_Set_Linetype(0);
        Oliplot_Set_Pen(0);
        Oliplot_Set_Filling(-1);
    }

    // 7. Caption.
    if (as_rectangle) {
        Oliplot_Text_Printf(-0.6 * u, -0.4 * u, 0, 3, "Ersatzquerschnitt");
    } else if (scale > 0.001) {
        Draw_Set_Colour(DRAW_GREEN);
        Oliplot_Text_Printf(-0.6 * u, -0.4 * u, 0, 3, "Maßstab 1:%.1lf", n);
        Draw_Set_Colour(DRAW_BLACK);
    }
    if (plot)
        Oliplot_Set_Pen(1);

    // 8. and 9. The section with its axis cross and centroid.
    switch (m->section_type) {
    case SECTION_CIRCLE: Draw_Circular_Section(g); break;
    case SECTION_POLYGON:
        if (as_rectangle)
            Draw_Equivalent_Rectangle(g);
        else
            Draw_Polygon_Section(g);
        break;
    default: Draw_Standard_Section(g); break;
    }

    // 10. End of the block; the plot file replaces the old one only when
    // written whole. Oliplot_Close_Plot_File closes the stream itself.
    Oliplot_Close_Group();
    Fprintf_Optional(OLIPLOT_STREAM, " -1\n");
    VEV_setYPositionCM(stream, 1, -0.5);
    if (plot) {
        errno = 0;
        int failed = File_Replace_Check(plot);
        int error = errno;
        // The closing below writes the end mark and closes the stream: a
        // second descriptor brings the whole file to the disk afterwards, so
        // that the plot file, like the list and the store, replaces the old
        // one only once it is on the disk.
        int kept = File_Replace_Keep(plot);
        int keep_error = errno;
        if (Oliplot_Close_Plot_File() != 0 && !failed) {
            failed = 1;
            error = errno;
        }
        if (File_Replace_Sync_Kept(kept) != 0 && !failed) {
            failed = 1;
            error = kept < 0 ? keep_error : errno;
        }
        // In a run's group of files the plot file goes in place with the
        // list at the end of the run (itools/file_replace_group.h).
        errno = 0;
        if (failed || !File_Group_Stage(PLOT_FILE_NAME, plot_temp, PLOT_NOT_WRITTEN, 0))
            if (File_Replace_Finish(PLOT_FILE_NAME, plot_temp, !failed) != 0)
                Report_File_Not_Written(PLOT_NOT_WRITTEN, failed ? error : errno);
    }
    return n;
}
