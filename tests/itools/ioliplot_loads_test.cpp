// Load symbols: point loads, uniform and trapezoidal loads, flow arrows
// and varying line loads. Expected records are worked out by hand from the
// symbols' geometry at scale 1 (output units = world units, "%lf"): the
// filled load arrow of length L has its head 0.15 L long and as wide, the
// open arrows their tip first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/ioliplot.h"
#include "itools/ioliplot_loads.h"
#include "tests/itools/oliplot_fixture.h"

namespace {
const std::string GROUP_OPEN = " 30\n 52\n";
const std::string GROUP_CLOSE = " 31\n 53\n";
using Numbers = std::vector<double>;

void Expect_Numbers(const Numbers &got, const Numbers &want, double tol = 1e-6)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tol) << "number " << i;
}
} // namespace

// Length 10 at (1, 2): head l = 1.5, shaft from y + 1.5 to y + 10, the
// head corners at (1 -+ 0.75, 3.5), the label at 2 + 10 + 2.25 = 14.25.
TEST_F(Oliplot, PointLoadVerticalShaftHeadAndLabel)
{
    Begin(-20, -20, 20, 20);
    Oliplot_Point_Load_Vertical(1, 2, 10, "F");
    EXPECT_EQ(Take(), GROUP_OPEN + " 4 2\n 38 0   0\n 20  55\n"
                      " 1  1.000000 3.500000 1.000000 12.000000\n"
                      " 18 3 1.000000 2.000000 1.750000 3.500000 0.250000 3.500000 \n"
                      " 13 0.220000\n 8 6\n"
                      " 14 0.000000 0\n 10 1.000000 14.250000 1.000000 14.250000 210 «F»\n" +
                      GROUP_CLOSE);

    // Downward window: the shaft runs from y - 1.5 to y - 10; fills off:
    // no head, " 20  0"; no label for null or "".
    Begin(-20, 20, 20, -20);
    Oliplot_Set_Fill(0);
    Oliplot_Point_Load_Vertical(1, 2, 10, nullptr);
    Oliplot_Point_Load_Vertical(1, 2, 10, "");
    std::string text = Take();
    EXPECT_EQ(Count(text, " 18 "), 0u);
    EXPECT_EQ(Count(text, " 10 "), 0u);
    EXPECT_NE(text.find(" 20  0\n"), std::string::npos);
    Expect_Numbers(Records(text, " 1  ")[0], {1, 0.5, 1, -8});
}

// Horizontal: in a window whose x runs backwards the tail lies at x - L.
TEST_F(Oliplot, PointLoadHorizontalTurnsWithTheWindow)
{
    Begin(-20, -20, 20, 20);
    Oliplot_Point_Load_Horizontal(0, 0, 10, "H");
    std::string text = Take();
    Expect_Numbers(Records(text, " 1  ")[0], {1.5, 0, 10, 0});
    Expect_Numbers(Records(text, " 18 ")[0], {3, 0, 0, 1.5, 0.75, 1.5, -0.75});
    Expect_Numbers(Records(text, " 10 ")[0], {12.25, 0, 12.25, 0, 226}); // codes (2, 4)

    Begin(20, -20, -20, 20);
    Oliplot_Point_Load_Horizontal(0, 0, 10, nullptr);
    Expect_Numbers(Records(Take(), " 1  ")[0], {-1.5, 0, -10, 0});
}

// x 0 .. 2 at scale 1: n = 2 * 5 = 10 intervals, 11 arrows of length 1
// with tips 0.2 apart (shaft from 0.15 to 1 above the tip), then the base
// and the tail line.
TEST_F(Oliplot, UniformLoadArrowsLinesAndLabel)
{
    Begin(-1, -1, 10, 10);
    Oliplot_Uniform_Load(0, 0, 2, 0, 1, 0.25, nullptr);
    std::string text = Take();
    const std::string head = GROUP_OPEN + " 4 2\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    std::vector<Numbers> heads = Records(text, " 18 ");
    std::vector<Numbers> lines = Records(text, " 1  ");
    ASSERT_EQ(heads.size(), 11u);
    ASSERT_EQ(lines.size(), 13u);
    for (int i = 0; i <= 10; ++i) {
        Expect_Numbers(heads[i], {3, 0.2 * i, 0, 0.2 * i - 0.075, 0.15, 0.2 * i + 0.075, 0.15});
        Expect_Numbers(lines[i], {0.2 * i, 0.15, 0.2 * i, 1});
    }
    Expect_Numbers(lines[11], {0, 0, 2, 0});
    Expect_Numbers(lines[12], {0, 1, 2, 1});
    EXPECT_EQ(Count(text, " 30"), 12u); // the load and each arrow

    // With a label: a blank box 1.3 * 0.25 high and 2 * 0.25 * 0.75 wide
    // centred at (1, 0.5), then the text there.
    Oliplot_Uniform_Load(0, 0, 2, 0, 1, 0.25, "q1");
    text = Take();
    Expect_Numbers(Records(text, " 24 ").at(0), {0.8125, 0.6625, 1.1875, 0.3375});
    EXPECT_NE(text.find(" 20  0\n 24 "), std::string::npos);
    EXPECT_EQ(Texts(text, " 10 "), std::vector<std::string>{"q1"});

    // Too short: nothing; 0 .. 0.3 gives n = 1, raised to 2 (three arrows).
    Oliplot_Uniform_Load(0, 0, 0.000005, 0, 1, 0.25, "q");
    EXPECT_EQ(Take(), "");
    Oliplot_Uniform_Load(0, 0, 0.3, 0, 1, 0.25, nullptr);
    EXPECT_EQ(Count(Take(), " 18 "), 3u);
}

// 0 .. 20 at scale 1: n = 20 * 0.5 = 10, arrow lengths 1 + 0.2 i; the tail
// line from (0, 1) to (20, 3); the label at half of 1 + 11 * 0.2 = 1.6.
TEST_F(Oliplot, TrapezoidLoadLengthsRiseEvenly)
{
    Begin(-1, -1, 25, 10);
    Oliplot_Trapezoid_Load(0, 0, 20, 0, 1, 3, 0.25, "q");
    std::string text = Take();
    std::vector<Numbers> lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 13u);
    for (int i = 0; i <= 10; ++i) {
        double L = 1 + 0.2 * i;
        Expect_Numbers(lines[i], {2.0 * i, 0.15 * L, 2.0 * i, L});
    }
    Expect_Numbers(lines[11], {0, 0, 20, 0});
    Expect_Numbers(lines[12], {0, 1, 20, 3});
    Expect_Numbers(Records(text, " 10 ").at(0), {10, 1.6, 10, 1.6, 210});

    Oliplot_Trapezoid_Load(3, 0, 3, 0, 1, 3, 0.25, "q");
    EXPECT_EQ(Take(), "");
}

// A line of length 900: n = 3 segments of 300. Start 1, end 0: three
// arrows pointing forward, tips at 300, 600, 900, nothing beyond P2.
TEST_F(Oliplot, FlowArrowsCoverTheLineAndStopAtZero)
{
    Begin(-100, -100, 1000, 100);
    Oliplot_Flow_Arrows(0, 0, 900, 0, 1, 0);
    std::string text = Take();
    std::vector<Numbers> lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 1u + 3u * 3u);
    Expect_Numbers(lines[0], {0, 0, 900, 0});
    // Each open arrow: tip -> tail, tip -> both head corners (105 back,
    // 66 wide).
    for (int i = 0; i < 3; ++i) {
        Expect_Numbers(lines[1 + 3 * i], {300.0 * (i + 1), 0, 300.0 * i, 0});
        Expect_Numbers(lines[2 + 3 * i], {300.0 * (i + 1), 0, 300.0 * (i + 1) - 105, -33});
    }
    for (const Numbers &line : lines) {
        EXPECT_LE(line[0], 900.0 + 1e-9);
        EXPECT_LE(line[2], 900.0 + 1e-9);
    }

    // Start -1, end 1 (step -2/3): the values -1, -1/3 point back, 1/3
    // forward.
    Oliplot_Flow_Arrows(0, 0, 900, 0, -1, 1);
    lines = Records(Take(), " 1  ");
    ASSERT_EQ(lines.size(), 10u);
    Expect_Numbers(lines[1], {0, 0, 300, 0});
    Expect_Numbers(lines[4], {300, 0, 600, 0});
    Expect_Numbers(lines[7], {900, 0, 600, 0});

    // A zero value with the end value exactly 0 stops the row; with another
    // end value a zero value points back.
    Oliplot_Flow_Arrows(0, 0, 900, 0, 0, 0);
    EXPECT_EQ(Count(Take(), " 1  "), 1u);
    Oliplot_Flow_Arrows(0, 0, 900, 0, 0, 3);
    lines = Records(Take(), " 1  ");
    ASSERT_EQ(lines.size(), 10u);
    Expect_Numbers(lines[1], {0, 0, 300, 0});
}

// Values 2 and 0 on (0, 0)-(400, 0): n = 2, stations 200 apart, values
// 2, 1, 0; load in x: tails at (-2, 0), (199, 0), (400, 0).
TEST_F(Oliplot, LineLoadsStationsAndTails)
{
    Begin(-100, -100, 500, 100);
    Oliplot_Line_Load_X(0, 0, 400, 0, 2, 0);
    std::string text = Take();
    std::vector<Numbers> lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 2u + 3u * 3u);
    Expect_Numbers(lines[0], {0, 0, 400, 0});
    Expect_Numbers(lines[1], {-2, 0, 400, 0});
    Expect_Numbers(lines[2], {0, 0, -2, 0});
    Expect_Numbers(lines[5], {200, 0, 199, 0});
    Expect_Numbers(lines[8], {400, 0, 400, 0});
    // Head of the first arrow: 0.35 * 2 = 0.7 long, 0.2 * 200 = 40 wide.
    Expect_Numbers(lines[3], {0, 0, -0.7, -20});

    // Load in y and normal to a vertical member (left normal (-1, 0)).
    Oliplot_Line_Load_Y(0, 0, 400, 0, 2, 0);
    lines = Records(Take(), " 1  ");
    Expect_Numbers(lines[1], {0, 2, 400, 0});
    Expect_Numbers(lines[5], {200, 0, 200, 1});
    Oliplot_Line_Load_Normal(0, 0, 0, 400, 2, 0);
    lines = Records(Take(), " 1  ");
    Expect_Numbers(lines[1], {-2, 0, 0, 400});
    Expect_Numbers(lines[5], {0, 200, -1, 200});

    // Length 150: n = 0 raised to 1, arrows at both ends.
    Oliplot_Line_Load_Y(0, 0, 150, 0, 1, 1);
    EXPECT_EQ(Count(Take(), " 30"), 2u);
}

// Extents that would need millions of arrows draw the lines only.
TEST_F(Oliplot, LoadArrowRowsAreBounded)
{
    Begin(-1, -1, 1e9, 10);
    Oliplot_Line_Load_X(0, 0, 1e9, 0, 1, 1);
    EXPECT_EQ(Count(Take(), " 1  "), 2u);
    Oliplot_Flow_Arrows(0, 0, 1e9, 0, 1, 1);
    EXPECT_EQ(Count(Take(), " 1  "), 1u);
    Oliplot_Uniform_Load(0, 0, 1e6, 0, 1, 0.25, nullptr);
    std::string text = Take();
    EXPECT_EQ(Count(text, " 1  "), 2u);
    EXPECT_EQ(Count(text, " 18 "), 0u);
    Oliplot_Trapezoid_Load(0, 0, 1e6, 0, 1, 2, 0.25, nullptr);
    EXPECT_EQ(Count(Take(), " 1  "), 2u);

    // The largest row still drawn: 2000 arrows on 1999 intervals of 200.
    Oliplot_Line_Load_Y(0, 0, 1999 * 200.0, 0, 1, 1);
    EXPECT_EQ(Count(Take(), " 30"), 2000u);
    Oliplot_Line_Load_Y(0, 0, 2000 * 200.0, 0, 1, 1);
    EXPECT_EQ(Count(Take(), " 30"), 0u);
}
