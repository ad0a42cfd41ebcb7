// ioliplot_loads_render_test.cpp - the load symbols, the member diagram,
// the diagram axes with a quick plot, a temperature profile, the symbol
// catalogue and the fill-pattern sheet in one output list, rendered by the
// list renderer (the code of k7-vevrender) into 100 dpi PNG pages and a PDF
// for a person to look at. The pages show that the flow arrows draw no ink
// beyond the end point of their line, and the PDF's text that the tick
// labels of a 0.25 step read "0.25", "0.50", "0.75".
//
// The list, the PDF and the pages are copied to
// <build>/test-artefacts/loads/ for the reviewer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "itools/ioliplot.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_diagram.h"
#include "itools/ioliplot_loads.h"
#include "itools/ioliplot_member_diagram.h"
#include "itools/ioliplot_pattern_sheet.h"
#include "itools/ioliplot_profile.h"
#include "itools/ioliplot_symbol.h"
#include "tests/platform_layout/render_support.h"
#include "tests/support/global_state.h"
#include "tests/support/stream_text.h"

namespace {
const double PX_PER_CM = 100.0 / 2.54;

// The first block (the flow arrows) at scale 0.01: world x 0 .. 1300 is
// 0 .. 13 cm from the 2.5 cm margin, world y -100 .. 100 is 2 cm from
// 1.5 cm below the top of the page.
int Px(double x) { return static_cast<int>(std::lround((2.5 + 0.01 * x) * PX_PER_CM)); }
int Py(double y) { return static_cast<int>(std::lround((1.5 + 1.0 - 0.01 * y) * PX_PER_CM)); }

void Draw(FILE *list)
{
    Oliplot_Set_Fill(1);
    Oliplot_Set_Extended_Records(1);

    // Flow arrows along 900 world units (three arrows), room up to 1300.
    Oliplot_Begin_Graphic(list, 0, -100, 1300, 100, 0.01, 0.01, 0, nullptr);
    Oliplot_Flow_Arrows(50, 0, 950, 0, 1, 0.5);
    std::fputs(" -1\n", list);

    // Loads, a beam's moments, line loads, symbols and a temperature
    // profile in centimetres.
    Oliplot_Begin_Graphic(list, 0, 0, 16, 16, 1, 1, 0, nullptr);
    Oliplot_Uniform_Load(1, 13, 7, 13, 1, 0.3, "q = 10 kN/m");
    Oliplot_Trapezoid_Load(9, 13, 15, 13, 0.5, 1.5, 0.3, "q");
    Oliplot_Point_Load_Vertical(4, 10.5, 1.5, "F = 50 kN");
    Oliplot_Point_Load_Horizontal(12, 10.5, 1.5, "H");
    Oliplot_Line_Load_Y(10, 7, 15, 7, 1, 0.5);
    // Moments of a simply supported beam of 8 m under 0.25 per m:
    // M(x) = 0.125 x (8 - x), 2 at midspan, drawn at 1 cm per unit.
    Member_Diagram m;
    Member_Diagram_Init(&m, 9);
    m.x1 = 1, m.y1 = 9.5, m.x2 = 9, m.y2 = 9.5;
    for (int i = 0; i < 9; ++i) {
        m.stations[i] = i;
        m.values[i] = 0.125 * i * (8 - i);
    }
    m.decimals = 1;
    Oliplot_Member_Diagram(&m);
    Member_Diagram_Free(&m);
    Oliplot_Dash_Pattern(0); // the diagram leaves its fibre's dashes in force
    // Temperatures over the height of a 30 cm slab (cm, degrees).
    const double heights[5] = {0, 7.5, 15, 22.5, 30};
    const double temperatures[5] = {20, 60, 180, 420, 780};
    Oliplot_Value_Profile(1, 0.2, 7, 3.2, heights, temperatures, 5, "T [°C]", "Temperatur", 0.3);
    std::fputs(" -1\n", list);

    // The symbol catalogue at scale 0.25 (the layered blocks have a strip
    // 4 wide and 8 + s high): 64 x 24 world units, 16 x 6 cm.
    Oliplot_Begin_Graphic(list, 0, 0, 64, 24, 0.25, 0.25, 0, nullptr);
    Oliplot_Symbol(0, 0, 8, 20, 12, 0);
    Oliplot_Symbol(0, 1, 8, 26, 12, 0);
    Oliplot_Symbol(0, 2, 3, 44, 16, 0);
    Oliplot_Symbol(0, 3, 3, 44, 8, 0);
    Oliplot_Symbol(0, 4, 3, 50, 16, 2);
    Oliplot_Symbol(0, 5, 3, 50, 8, 2);
    Oliplot_Symbol(0, 6, 3, 59, 16, 0);
    Oliplot_Symbol(0, 7, 3, 59, 8, 0);
    std::fputs(" -1\n", list);

    // Diagram axes with a curve of the caller, then a quick plot.
    Diagram_Axes r;
    Diagram_Axes_Init(&r);
    r.width = 8, r.height = 4;
    r.x_min = 0, r.x_max = 1, r.x_step = 0.25;
    r.y_min = -1, r.y_max = 1, r.y_step = 0.5;
    r.grid = 1;
    std::snprintf(r.x_title, sizeof r.x_title, "x/l");
    std::snprintf(r.y_title, sizeof r.y_title, "w");
    if (Oliplot_Diagram_Begin(list, &r) == 0) {
        Oliplot_Dash_Pattern(0); // the grid leaves its dashes in force
        for (int i = 0; i < 20; ++i)
            Oliplot_Line(i / 20.0, std::sin(M_PI * i / 10.0), (i + 1) / 20.0,
                         std::sin(M_PI * (i + 1) / 10.0));
        Oliplot_Diagram_End();
    }
    const double xs[4] = {0.5, 1, 2, 3}, ys[4] = {1, 2, -1, 0.5};
    Oliplot_Quick_Plot(list, 4, xs, ys, 1, 0, 6, 3);

    Oliplot_Pattern_Sheet(list);
    OLIPLOT_STREAM = nullptr;
}
} // namespace

TEST(LoadsRender, EverySymbolOnPagesFlowArrowsWithinTheLineAndTickLabels)
{
    Reset_Report_Globals();
    OLIPLOT_DIAGRAM_ON = 1;
    Scratch_Dir dir;
    std::string list = Written_Text([&](FILE *f) { Draw(f); });
    Vev_Render_Result result = Render_List(dir, list);
    EXPECT_EQ(result.lines_skipped, 0);
    ASSERT_GE(result.pages, 1);
    Copy_Test_Artefacts(dir, "loads");

    Page_Picture page(dir.File("png/page-001.png"));
    ASSERT_GT(page.Width(), 0);
    auto inked = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (page.At(x, y).Grey() < 200)
                    return true;
        return false;
    };
    // Ink along the line up to its end at 950, none from 960 to 1290
    // (where a fourth arrow would reach 1250).
    EXPECT_TRUE(inked(Px(900), Px(945), Py(60), Py(-60)));
    EXPECT_FALSE(inked(Px(960), Px(1290), Py(100), Py(-100)));

    std::string pdftotext = Find_Program("pdftotext");
    if (pdftotext.empty())
        GTEST_SKIP() << "pdftotext not installed";
    std::string text = Pdf_Text(pdftotext, dir.File("l.pdf"), dir.File("l.txt"), 0, 0, true);
    for (const char *label : {"0.25", "0.50", "0.75"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
    EXPECT_EQ(text.find("0.2\n"), std::string::npos);
    EXPECT_EQ(text.find("0.8\n"), std::string::npos);
}
