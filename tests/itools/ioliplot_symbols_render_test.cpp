// ioliplot_symbols_render_test.cpp - every drawing symbol on one page: the
// output list and the plot file of the same drawing, the list rendered by
// the list renderer (the code of k7-vevrender) into a 100 dpi PNG page for
// a person to look at. The page shows that the measurement arrows draw no
// ink beyond their end points, also with a text longer than the line.
//
// The list, the plot file, the PDF and the page are copied to
// <build>/test-artefacts/symbols/ for the reviewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "itools/ioliplot.h"
#include "itools/ioliplot_arrows.h"
#include "itools/ioliplot_band.h"
#include "itools/ioliplot_bar_label.h"
#include "itools/ioliplot_leader.h"
#include "itools/ioliplot_measure.h"
#include "itools/ioliplot_plot.h"
#include "itools/ioliplot_supports.h"
#include "tests/platform_layout/render_support.h"
#include "tests/support/stream_text.h"

namespace {
// The window: 16 x 20 cm at scale 1, so world units are centimetres on the
// page; the block's left edge stands at the 2.5 cm margin, its top 1.5 cm
// from the top of the page.
const double WIDTH = 16.0, HEIGHT = 20.0;
const double PX_PER_CM = 100.0 / 2.54;

int Px(double x) { return static_cast<int>(std::lround((2.5 + x) * PX_PER_CM)); }
int Py(double y) { return static_cast<int>(std::lround((1.5 + HEIGHT - y) * PX_PER_CM)); }

void Draw_Symbols(FILE *list, FILE *plot)
{
    Oliplot_Set_Fill(1);
    Oliplot_Set_Extended_Records(1);
    Oliplot_Begin_Graphic(list, 0, 0, WIDTH, HEIGHT, 1, 1, 0, nullptr);
    Oliplot_Open_Plot_File(plot, 0, 0, WIDTH, HEIGHT, 1.0, 0.0, "Symbole");

    // Arrows.
    Oliplot_Axis_Arrow(0.7, 17, 1.5, 0, "x");
    Oliplot_Axis_Arrow(0.7, 17, 1.5, M_PI / 2, "z");
    for (int style = 0; style < 3; ++style)
        Oliplot_Arrow(5.5 + 2 * style, 18, 0, 1.5, 0.4, 0.25, style);
    Oliplot_Arrow_Label(11.5, 17, M_PI / 2, 1.2, 0.4, 0.25, 2, 0.3, "N");
    Oliplot_Arrow_To(13, 17, 15, 19, 0.4, 0.25, 0);
    Oliplot_Moment_Arrow(2, 13.5, 1, 0, 4.5, 0.4, 0.25, 2, 0.3, "M");

    // Level marks (size 2: triangles 0.64 cm wide) and supports (size 4).
    Oliplot_Level_Mark(4.5, 14, 2, "+0.00", "OK Decke", 64, 2);
    Oliplot_Level_Triangle(10, 14, "-1.20", 0, 2);
    Oliplot_Water_Level(13, 14, "GW", 2);
    Oliplot_Support(5, 11, 0, 45, 1, 1, 4);
    Oliplot_Support(7.5, 11, 90, 64, 0, 0, 4);
    Oliplot_Fixed_Support(10.5, 11, 0, 4);
    Oliplot_Leader_Printf(12.5, 11, 13, 11.8, 0.3, "Lager %c", 'A');
    Oliplot_Leader_Flag_Printf(12.5, 10.5, 13, 9.8, 0, 0.3, "%d %%", 50);

    // Measurement arrows: with a lower text in the gap; with forty blanks,
    // longer than the 4 cm line (no ink of its own); with an upper text.
    Oliplot_Measure_Arrow(2, 8, 10, 8, "", "8.00");
    Oliplot_Measure_Arrow(2, 6, 6, 6, "", std::string(40, ' ').c_str());
    Oliplot_Measure_Arrow(9, 6, 15, 6, "6.00", "m");

    // Section line, bold text, bar distribution and hatched bands.
    Oliplot_Section_Line(1, 4, 7, 4, 0.5, "A", "A");
    Oliplot_Bold_Text(9, 4, "Schnitt A-A");
    Oliplot_Bar_Distribution(1.5, 1.5, 9.5, 1.5, 0.2, 2, 6, 15, 7.54, 0.03, 2, 7);
    Oliplot_Hatched_Band(11, 1, 15, 1, 0.4, 1);
    Oliplot_Hatched_Band(11, 2, 11, 3.5, 0.4, 0);
    Oliplot_Hatched_Band(12.5, 2, 14.5, 3.5, 0.3, 1);

    std::fputs(" -1\n", list);
    Oliplot_Close_Plot_File();
    OLIPLOT_STREAM = nullptr;
}

bool Inked(const Page_Picture &page, int x, int y)
{
    return page.At(x, y).Grey() < 200;
}

// The leftmost and rightmost inked column in the rows y0..y1 and the
// columns x0..x1 (pixels); -1 when there is no ink.
std::pair<int, int> Ink_Columns(const Page_Picture &page, int x0, int x1, int y0, int y1)
{
    int left = -1, right = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (Inked(page, x, y)) {
                if (left < 0 || x < left)
                    left = x;
                right = std::max(right, x);
            }
    return {left, right};
}
} // namespace

TEST(SymbolsRender, EverySymbolOnOnePageAndMeasureArrowsWithinTheirEnds)
{
    Scratch_Dir dir;
    FILE *plot = std::fopen(dir.File("symbols.plt").c_str(), "w");
    ASSERT_NE(plot, nullptr);
    std::string list = Written_Text([&](FILE *f) { Draw_Symbols(f, plot); });
    Vev_Render_Result result = Render_List(dir, list);
    EXPECT_EQ(result.lines_skipped, 0);
    ASSERT_EQ(result.pages, 1);

    Copy_Test_Artefacts(dir, "symbols");

    std::string plot_text = Read_File(dir.File("symbols.plt"));
    EXPECT_NE(plot_text.find("*ENTITIES"), std::string::npos);
    EXPECT_NE(plot_text.find("-line @", plot_text.find("*ENTITIES")), std::string::npos);
    EXPECT_EQ(plot_text.substr(plot_text.size() - 6), "*EOI\n\n");

    Page_Picture page(dir.File("png/page-001.png"));
    ASSERT_GT(page.Width(), 0);
    // Measurement arrow (2, 8)-(10, 8) "8.00": within 0.4 cm of the line
    // the ink spans the line from end to end (heads included), nothing
    // beyond; the text sits in the gap at the middle.
    auto [left, right] = Ink_Columns(page, Px(0), Px(11.5), Py(8.4), Py(7.6));
    EXPECT_NEAR(left, Px(2), 2);
    EXPECT_NEAR(right, Px(10), 2);
    // The arrow with forty blanks: its gap would be 2.5 cm either side of
    // the middle of a 4 cm line; the heads stay, no line runs back past
    // the ends and the middle is empty.
    auto [left2, right2] = Ink_Columns(page, Px(0), Px(8), Py(6.4), Py(5.6));
    EXPECT_NEAR(left2, Px(2), 2);
    EXPECT_NEAR(right2, Px(6), 2);
    EXPECT_EQ(Ink_Columns(page, Px(2.6), Px(5.4), Py(6.4), Py(5.6)).first, -1);
    // Heads at both ends: ink 0.1 cm inside each end, a little off the line.
    EXPECT_NE(Ink_Columns(page, Px(2.1), Px(2.2), Py(6.15), Py(6.02)).first, -1);
    EXPECT_NE(Ink_Columns(page, Px(5.8), Px(5.9), Py(6.15), Py(6.02)).first, -1);
}
