// ioliplot_pattern_sheet.cpp - the fill-pattern sample sheet (see
// ioliplot_pattern_sheet.h).
#include "itools/ioliplot_pattern_sheet.h"

#include "frame/position_files.h"
#include "frame/position_path.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_text.h"
#include "itools/ioliwrt_paragraph.h"
#include "itools/utilx_print.h"
#include "platform/gui/vev_viewer.h"

namespace {
const int PATTERN_COUNT = 65; // patterns 0 .. 64
const double FIELD_W = 2.5, FIELD_H = 2.0;
} // namespace

void Oliplot_Pattern_Sheet(FILE *stream)
{
    Vev_Text_Table(stream, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstellung im Ausdruck:");
    // Window x 0 .. 15, y from 26 down to 0: rows run down the page.
    Oliplot_Begin_Graphic(stream, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, nullptr);
    double x = 0.0, y = 0.0;
    for (int p = 0; p < PATTERN_COUNT; ++p) {
        Oliplot_Fill_Pattern(p);
        Oliplot_Fill_Rectangle(x, y, x + FIELD_W, y + FIELD_H);
        Oliplot_Rectangle(x, y, x + FIELD_W, y + FIELD_H);
        Oliplot_Fill_Pattern(0);
        Oliplot_Fill_Rectangle(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        std::snprintf(number, sizeof number, "%d", p);
        Oliplot_Text_Point_Box(x + 1.25, y + 1.0, number);
        if (x >= 12.5) {
            x = 0.0;
            y += FIELD_H;
        } else {
            x += FIELD_W;
        }
    }
    Fprintf_Optional(OLIPLOT_STREAM, " -1\n");
}

void Oliplot_Show_Pattern_Sheet()
{
    FILE *file = Open_Position_File(".TMP", "w");
    if (!file)
        return;
    FILE *previous = OLIPLOT_STREAM;
    Oliplot_Pattern_Sheet(file);
    std::fclose(file);
    OLIPLOT_STREAM = previous; // never left on the closed file
    char name[261];
    if (!Build_Position_File_Name(name, ".TMP", sizeof name))
        return;
    Quick_VEV_View(Get_Position_Stem(), name);
}
