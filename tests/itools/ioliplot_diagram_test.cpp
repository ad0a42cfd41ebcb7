// Diagram axes and quick plot: the block head from the record, ticks,
// tick labels and the guards against empty ranges. Output numbers are the
// values times the scales (paper minus margins over the value range).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/ioliplot.h"
#include "itools/ioliplot_diagram.h"
#include "tests/itools/oliplot_fixture.h"

namespace {
using Numbers = std::vector<double>;

void Expect_Numbers(const Numbers &got, const Numbers &want, double tol = 1e-6)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tol) << "number " << i;
}

Diagram_Axes Axes(double x_min, double x_max, double x_step, double y_min = 0,
                  double y_max = 10)
{
    Diagram_Axes r;
    Diagram_Axes_Init(&r);
    r.x_min = x_min;
    r.x_max = x_max;
    r.x_step = x_step;
    r.y_min = y_min;
    r.y_max = y_max;
    return r;
}
} // namespace

// Defaults: 5 x 5 paper, margins 0.5, ranges 0 .. 100: scales 4 / 100 =
// 0.04, window -12.5 .. 112.5 in both (output -0.5 .. 4.5); dx = dy =
// 0.1 / 0.04 = 2.5 world. The x title at x_max + 3 dx = 107.5 (4.3), the
// y title at y_max + 2.5 dy = 106.25 (4.25). No ticks, no grid.
TEST_F(Oliplot, DiagramDefaultsDrawAFiveByFiveBlock)
{
    Diagram_Axes r;
    ASSERT_EQ(Diagram_Axes_Init(&r), &r);
    EXPECT_EQ(Oliplot_Diagram_Begin(file_, &r), 0);
    Oliplot_Diagram_End();
    EXPECT_EQ(Take(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      "-0.500000 4.500000 -0.500000 4.500000\n"
                      " 13 0.250000\n 16 2.000000\n 38 0   0\n"
                      " 1  0.000000 0.000000 4.000000 0.000000\n"
                      " 18 3 4.200000 0.000000 4.000000 -0.100000 4.000000 0.100000 \n"
                      " 14 0.000000 0\n 10 4.300000 0.000000 4.300000 0.000000 209 «»\n"
                      " 4 2\n 13 0.250000\n 38 0   0\n"
                      " 1  0.000000 0.000000 0.000000 4.000000\n"
                      " 18 3 0.000000 4.200000 -0.100000 4.000000 0.100000 4.000000 \n"
                      " 14 0.000000 0\n 10 0.000000 4.250000 0.000000 4.250000 226 «»\n"
                      " -1\n");
}

// Ticks strictly inside the range, none at 0; labels with the fewest
// decimals that write the step exactly.
TEST_F(Oliplot, DiagramTicksAndLabelDecimals)
{
    Diagram_Axes r = Axes(-10, 10, 5);
    ASSERT_EQ(Oliplot_Diagram_Begin(file_, &r), 0);
    std::string text = Take();
    EXPECT_EQ(Texts(text, " 10 "), (std::vector<std::string>{"", "-5", "5", ""}));
    // sx = 4 / 20 = 0.2: the tick at -5 from (-1, -0.1) to (-1, 0.1); its
    // label 2 dy below the axis, hanging from it (codes (0, 4): 202).
    Expect_Numbers(Records(text, " 1  ")[1], {-1, -0.1, -1, 0.1});
    Expect_Numbers(Records(text, " 10 ")[1], {-1, -0.2, -1, -0.2, 202});

    struct Case {
        double step, x_max;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0.05, 0.11, {"0.05", "0.10"}},
        {0.5, 1.1, {"0.5", "1.0"}},
        {2, 5, {"2", "4"}},
        {0.25, 1, {"0.25", "0.50", "0.75"}},
        {2.5, 6, {"2.5", "5.0"}},
    };
    for (const Case &c : cases) {
        r = Axes(0, c.x_max, c.step);
        ASSERT_EQ(Oliplot_Diagram_Begin(file_, &r), 0);
        std::vector<std::string> labels = Texts(Take(), " 10 ");
        ASSERT_EQ(labels.size(), c.labels.size() + 2) << c.step;
        EXPECT_EQ(std::vector<std::string>(labels.begin() + 1, labels.end() - 1), c.labels);
    }

    // Y ticks with a grid (scales 0.4, dx 0.25): label 1.5 dx left of the
    // axis, right end at the point (212), tick, dashed grid line.
    r = Axes(0, 10, -1, 0, 10);
    r.y_step = 5;
    r.grid = 1;
    ASSERT_EQ(Oliplot_Diagram_Begin(file_, &r), 0);
    text = Take();
    EXPECT_NE(text.find(" 10 -0.150000 2.000000 -0.150000 2.000000 212 «5»\n"
                        " 4 2\n 38 0   0\n 1  -0.100000 2.000000 0.100000 2.000000\n"
                        " 4 1\n 38 2 0.03 0.05 0\n 1  0.000000 2.000000 4.000000 2.000000\n"),
              std::string::npos);
}

TEST_F(Oliplot, DiagramEmptyRangesAndTickFloods)
{
    // 0 .. 0.0004 is 0.000 after rounding: nothing, and nothing after it.
    Diagram_Axes r = Axes(0, 0.0004, 0.0001);
    EXPECT_EQ(Oliplot_Diagram_Begin(file_, &r), 1);
    EXPECT_EQ(OLIPLOT_DIAGRAM_ON, 0);
    Oliplot_Diagram_End();
    const double xs[2] = {1, 3}, ys[2] = {2, -1};
    Oliplot_Quick_Plot(file_, 2, xs, ys, 1, 0, 3, 3);
    EXPECT_EQ(Take(), "");
    r.x_max = 0.0005;
    EXPECT_EQ(Oliplot_Diagram_Begin(file_, &r), 0);
    EXPECT_EQ(OLIPLOT_DIAGRAM_ON, 1);
    Oliplot_Diagram_End();
    std::string text = Take();
    EXPECT_EQ(text.substr(text.size() - 4), " -1\n");

    // A step of 1e-9 on a range of 1 (a billion ticks): the axes only.
    r = Axes(0, 1, 1e-9);
    ASSERT_EQ(Oliplot_Diagram_Begin(file_, &r), 0);
    text = Take();
    EXPECT_EQ(Count(text, " 1  "), 2u);
    EXPECT_EQ(Count(text, " 13 0.200000"), 0u);
    // 1000 ticks are still drawn.
    r = Axes(0, 1001, 1);
    ASSERT_EQ(Oliplot_Diagram_Begin(file_, &r), 0);
    EXPECT_EQ(Count(Take(), " 1  "), 2u + 1000u);
}

// Points (1, 2), (3, -1): x 0 .. 3 and y -1 .. 2 with the origin; paper
// 3 x 3 gives scales 1 and the window -1 .. 4, -2 .. 3.
TEST_F(Oliplot, QuickPlotAxesAndPolyline)
{
    OLIPLOT_DIAGRAM_ON = 1;
    const double xs[2] = {1, 3}, ys[2] = {2, -1};
    Oliplot_Quick_Plot(file_, 2, xs, ys, 1, 0, 3, 3);
    EXPECT_EQ(Take(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      "-1.000000 4.000000 -2.000000 3.000000\n"
                      " 1  0.000000 0.000000 3.000000 0.000000\n"
                      " 1  0.000000 -1.000000 0.000000 2.000000\n"
                      " 1  1.000000 2.000000 3.000000 -1.000000\n"
                      " -1\n");
    // Reversed directions swap the window's edges.
    Oliplot_Quick_Plot(file_, 2, xs, ys, 3, 2, 3, 3);
    EXPECT_NE(Take().find("-1\n4.000000 -1.000000 3.000000 -2.000000\n"), std::string::npos);

    // All x 0 (an infinite scale), null arrays: nothing; one point: the
    // axes only.
    const double zeros[2] = {0, 0};
    Oliplot_Quick_Plot(file_, 2, zeros, ys, 1, 0, 3, 3);
    Oliplot_Quick_Plot(file_, 2, nullptr, ys, 1, 0, 3, 3);
    EXPECT_EQ(Take(), "");
    Oliplot_Quick_Plot(file_, 1, xs, ys, 1, 0, 3, 3);
    EXPECT_EQ(Count(Take(), " 1  "), 2u);
}
