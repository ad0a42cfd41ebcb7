// Drawing symbols: arrows, level marks and supports, measurement arrow,
// section line and bold text, bar distribution label, hatched band and
// leader lines. Expected records are worked out by hand from the symbols'
// geometry (output units = world units times the scale, "%lf").
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "itools/ioliplot.h"
#include "itools/ioliplot_arrows.h"
#include "itools/ioliplot_band.h"
#include "itools/ioliplot_bar_label.h"
#include "itools/ioliplot_leader.h"
#include "itools/ioliplot_measure.h"
#include "itools/ioliplot_supports.h"
#include "itools/ioliplot_text.h"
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
void Expect_Start(const std::string &text, const std::string &head)
{
    EXPECT_EQ(text.substr(0, head.size()), head);
}
} // namespace

// Bars from (0, 0) to (10, 0), size 1, scales 1: distribution line
// lengthened by 1 at both ends, end lines 6 up and 4.4 down, ticks of half
// length 0.8485 * cos 45 = 0.6; labels at the middle 1.6, 4.8, -1.6 and -4
// up; the diameter sign at (5 - 8.48, 4.8 + 1.3) = (-3.48, 6.1).
TEST_F(Oliplot, BarDistributionWritesLinesLabelsAndDiameterSign)
{
    Begin(-20, -20, 20, 20);
    Oliplot_Bar_Distribution(0, 0, 10, 0, 1, 2, 6, 15, 3.14, 0.03, 2, 7);
    EXPECT_EQ(Take(), GROUP_OPEN + " 4 1\n 38 0   0\n"
                      " 1  -1.000000 0.000000 11.000000 0.000000\n"
                      " 1  0.000000 6.000000 0.000000 -4.400000\n"
                      " 1  10.000000 6.000000 10.000000 -4.400000\n"
                      " 1  -0.600000 -0.600000 0.600000 0.600000\n"
                      " 1  9.400000 -0.600000 10.600000 0.600000\n"
                      " 13 2.100000\n 8 6\n"
                      " 14 0.000000 0\n 10 5.000000 1.600000 5.000000 1.600000 210 « 3.14 cm²»\n"
                      " 27 -3.5 6.1 %FONT%\\DURCHM.OCM\n"
                      " 14 0.000000 0\n 10 5.000000 4.800000 5.000000 4.800000 210 «   20/15.0»\n"
                      " 13 1.800000\n"
                      " 14 0.000000 0\n 10 5.000000 -1.600000 5.000000 -1.600000 210 «C=3cm V=2»\n"
                      " 14 0.000000 0\n 10 5.000000 -4.000000 5.000000 -4.000000 210 «BSt 500S Nr. 7»\n" +
                      GROUP_CLOSE);

    Oliplot_Bar_Distribution(0, 0, 4.99, 0, 1, 2, 6, 15, 3.14, 0.03, 2, 7);
    EXPECT_EQ(Take(), "");
    Oliplot_Bar_Distribution(0, 0, 3, 4, 1, 2, 6, 15, 3.14, 0.03, 2, 7); // exactly 5 apart
    EXPECT_NE(Take(), "");

    // Index 8 is 25 mm; mark 0 leaves the grade alone; indices outside the
    // tables write "?" instead of reading past them.
    Oliplot_Bar_Distribution(0, 0, 10, 0, 1, 0, 8, 12.5, 1, 0.03, 2, 0);
    Oliplot_Bar_Distribution(0, 0, 10, 0, 1, 5, 12, 12.5, 1, 0.03, 2, 1);
    Oliplot_Bar_Distribution(0, 0, 10, 0, 1, -1, -1, 12.5, 1, 0.03, 2, 1);
    EXPECT_EQ(Texts(Take(), " 10 "),
              (std::vector<std::string>{" 1.00 cm²", "   25/12.5", "C=3cm V=2", "BSt 220/340",
                                        " 1.00 cm²", "   ?/12.5", "C=3cm V=2", "? Nr. 1",
                                        " 1.00 cm²", "   ?/12.5", "C=3cm V=2", "? Nr. 1"}));

    // In a drawing turned by 0.5 rad the label records turn, the sign's
    // picture record keeps its unturned position.
    Begin(-20, -20, 20, 20, 1, 1, 0.5);
    Oliplot_Bar_Distribution(0, 0, 10, 0, 1, 2, 6, 15, 3.14, 0.03, 2, 7);
    std::string turned = Take();
    EXPECT_NE(turned.find(" 27 -3.5 6.1 %FONT%\\DURCHM.OCM\n"), std::string::npos);
    // (5, 4.8) turned by -0.5: (5 cos .5 + 4.8 sin .5, 4.8 cos .5 - 5 sin .5)
    // = (4.387913 + 2.301242, 4.212396 - 2.397128)
    Expect_Numbers(Records(turned, " 10 ")[1], {6.689155, 1.815269, 6.689155, 1.815269, 210});
}

// Line (0, 0)-(4, 0) with scales 1: heads of 0.35 at 18 degrees
// (0.35 cos 18 = 0.332870, 0.35 sin 18 = 0.108156); an empty upper text and
// "abcd" leave a gap of 4 * 0.0625 either side of the middle.
TEST_F(Oliplot, MeasureArrowGapHeadsAndTexts)
{
    Begin(-1, -1, 5, 1);
    Oliplot_Measure_Arrow(0, 0, 4, 0, "", "abcd");
    EXPECT_EQ(Take(), GROUP_OPEN + " 6 0.017000\n"
                      " 1  0.000000 0.000000 1.750000 0.000000\n"
                      " 1  2.250000 0.000000 4.000000 0.000000\n"
                      " 1  0.332870 0.108156 0.000000 0.000000\n"
                      " 1  0.332870 -0.108156 0.000000 0.000000\n"
                      " 1  3.667130 -0.108156 4.000000 0.000000\n"
                      " 1  3.667130 0.108156 4.000000 0.000000\n"
                      " 13 0.250000\n"
                      " 14 0.000000 0\n 10 2.000000 0.200000 2.000000 0.200000 210 «»\n"
                      " 14 0.000000 0\n 10 2.000000 0.000000 2.000000 0.000000 210 «abcd»\n" +
                      GROUP_CLOSE);

    // With an upper text: one unbroken line, the lower text 0.2 below.
    Oliplot_Measure_Arrow(0, 0, 4, 0, "4.00", "m");
    std::string text = Take();
    std::vector<Numbers> lines = Records(text, " 1  ");
    Expect_Numbers(lines[0], {0, 0, 2, 0});
    Expect_Numbers(lines[1], {2, 0, 4, 0});
    Expect_Numbers(Records(text, " 10 ")[1], {2, -0.2, 2, -0.2, 210});

    // A lower text longer than the line: the gap is the whole line, no
    // line runs back past the ends; null texts count as empty.
    Oliplot_Measure_Arrow(0, 0, 4, 0, nullptr, std::string(100, 'x').c_str());
    Oliplot_Measure_Arrow(0, 0, 4, 0, nullptr, nullptr);
    for (const Numbers &line : Records(Take(), " 1  "))
        for (int i : {0, 2}) {
            EXPECT_GE(line[i], 0.0);
            EXPECT_LE(line[i], 4.0);
        }

    // A vertical line: the text angle is 90 degrees inside the group and
    // back at its old value after it.
    OLIPLOT_TEXT_ANGLE = 0.3;
    Oliplot_Measure_Arrow(1, 0, 1, 4, "a", "b");
    EXPECT_EQ(Records(Take(), " 14 ")[0][0], 90.0);
    EXPECT_EQ(OLIPLOT_TEXT_ANGLE, 0.3);
}

// Line (0, 0)-(4, 0), size 1: end strokes 2 up to (0, 2) and (4, 2);
// triangles of side 0.26 pointing to the line (0.26 sin 60 = 0.225167);
// labels (1 + 0.5) 0.092593 = 0.138889 beyond the stroke ends.
TEST_F(Oliplot, SectionLineEndsTrianglesAndLabels)
{
    Begin(-5, -5, 5, 5);
    Oliplot_Section_Line(0, 0, 4, 0, 1, nullptr, "A");
    std::string text = Take();
    Expect_Start(text, GROUP_OPEN + " 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n");
    std::vector<Numbers> lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 2u); // nothing at the first end
    Expect_Numbers(lines[0], {0, 0, 4, 0});
    Expect_Numbers(lines[1], {4, 0, 4, 2});
    std::vector<Numbers> areas = Records(text, " 18 ");
    ASSERT_EQ(areas.size(), 1u);
    Expect_Numbers(areas[0], {3, 4, 2, 4.13, 1.774833, 3.87, 1.774833});
    EXPECT_EQ(Texts(text, " 10 "), std::vector<std::string>{"A"});
    Expect_Numbers(Records(text, " 10 ")[0], {4, 2.138889, 4, 2.138889, 210});
    EXPECT_NE(text.find(" 20  64\n 38 0   0\n"), std::string::npos);

    // An empty first label: stroke and triangle, no text.
    Oliplot_Section_Line(0, 0, 4, 0, 1, "", "A");
    text = Take();
    EXPECT_EQ(Count(text, " 1  "), 3u);
    EXPECT_EQ(Count(text, " 18 "), 2u);
    EXPECT_EQ(Texts(text, " 10 "), std::vector<std::string>{"A"});

    // A negative size: strokes and labels below (right of the direction),
    // the triangles' far side still towards the line.
    Oliplot_Section_Line(0, 0, 4, 0, -1, "B", "B");
    text = Take();
    lines = Records(text, " 1  ");
    Expect_Numbers(lines[0], {0, -2, 0, 0});
    Expect_Numbers(Records(text, " 18 ")[0], {3, 0, -2, -0.13, -1.774833, 0.13, -1.774833});
    Expect_Numbers(Records(text, " 10 ")[0], {0, -2.138889, 0, -2.138889, 210});

    // With fills off no triangles.
    Oliplot_Set_Fill(0);
    Oliplot_Section_Line(0, 0, 4, 0, 1, "A", "A");
    text = Take();
    EXPECT_EQ(Count(text, " 18 "), 0u);
    EXPECT_NE(text.find(" 20  0\n"), std::string::npos);
}

TEST_F(Oliplot, BoldTextFourTimesInOnePlotGroup)
{
    Begin(-5, -5, 5, 5, 2, 2);
    Open_Plot(-5, -5, 5, 5);
    Oliplot_Bold_Text(1, 1, "T");
    std::vector<Numbers> texts = Records(Take(), " 2 ");
    ASSERT_EQ(texts.size(), 4u);
    Expect_Numbers(texts[1], {2.01, 2});    // 0.01 output units to the right
    Expect_Numbers(texts[3], {2.01, 2.01}); // and up
    std::string plot = Take_Plot();
    EXPECT_EQ(plot.rfind("-opengroup\n", 0), 0u);
    EXPECT_EQ(Count(plot, "-text"), 4u);
    EXPECT_EQ(plot.substr(plot.size() - 12), "-closegroup\n");
}

// Text "Abc" (n = 3), th 0.3: underline (3 + 1) 0.3 = 1.2 output units,
// text 0.2 th = 0.06 above it and 0.6 th = 0.18 in from its end.
TEST_F(Oliplot, LeaderUnderlineTextAndFlag)
{
    Begin(-10, -10, 10, 10, 2, 1); // x scale 2: 1.2 output units are 0.6 in x
    Oliplot_Leader_Printf(0, 5, 1, 1, 0.3, "%s", "Abc");
    std::string text = Take();
    Expect_Start(text, GROUP_OPEN + " 4 1\n 38 0   0\n");
    std::vector<Numbers> lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 2u);
    Expect_Numbers(lines[0], {0, 5, 2, 1});    // leader to the nearer start (1, 1)
    Expect_Numbers(lines[1], {2, 1, 3.2, 1});  // underline to x2 + 0.6
    Expect_Numbers(Records(text, " 10 ")[0], {2.18, 1.06, 2.18, 1.06, 225}); // left end at x2 + 0.09
    EXPECT_EQ(Count(text, " 13 "), 0u);

    Begin(-10, -10, 10, 10);
    struct Case {
        double x1, y1;
        const char *word;
        Numbers leader, label; // leader line, text record
    };
    const Case cases[] = {
        {0, 5, "Abc", {0, 5, 1, 1}, {1.18, 1.06, 1.18, 1.06, 225}},
        // the point right of the end: to (2.2, 1), text's right end at 2.2 - 0.18
        {5, 1.5, "Abc", {5, 1.5, 2.2, 1}, {2.02, 1.06, 2.02, 1.06, 228}},
        // both ends 1.6 away: the start
        {1.6, 2.2, "Abc", {1.6, 2.2, 1, 1}, {1.18, 1.06, 1.18, 1.06, 225}},
        // trailing blanks do not count: n = 5, end at 1 + 6 * 0.3
        {9, 1, "Abcde   ", {9, 1, 2.8, 1}, {2.62, 1.06, 2.62, 1.06, 228}},
    };
    for (const Case &c : cases) {
        Oliplot_Leader_Printf(c.x1, c.y1, 1, 1, 0.3, "%s", c.word);
        text = Take();
        Expect_Numbers(Records(text, " 1  ")[0], c.leader);
        Expect_Numbers(Records(text, " 10 ")[0], c.label);
    }
    Oliplot_Leader_Printf(0, 5, 1, 1, 0.3, "%d %%", 10);
    Oliplot_Leader_Printf(0, 5, 1, 1, 0.3, "%s", "a\r\nb"); // one record line
    text = Take();
    EXPECT_EQ(Texts(text, " 10 "), (std::vector<std::string>{"10 %", "a  b"}));
    EXPECT_EQ(Count(text, " 10 "), 2u);

    // Flag: underline (3 + 2) 0.82 0.3 = 1.23, text 0.03 in; flag corner at
    // 1 + 3 0.3 0.96 = 1.864, sides 0.3.
    Oliplot_Leader_Flag_Printf(0, 5, 1, 1, 0, 0.3, "%s", "Abc");
    text = Take();
    EXPECT_NE(text.find(" 13 0.300000\n"), std::string::npos);
    lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 5u);
    Expect_Numbers(lines[1], {1, 1, 2.23, 1});
    Expect_Numbers(Records(text, " 10 ")[0], {1.03, 1.06, 1.03, 1.06, 225});
    EXPECT_NE(text.find(" 20  1\n"), std::string::npos);
    Expect_Numbers(Records(text, " 18 ")[0], {3, 1.864, 1.06, 2.164, 1.06, 1.864, 1.36});
    Oliplot_Leader_Flag_Printf(0, 5, 1, 1, 1, 0.3, "%s", "Abc");
    text = Take();
    EXPECT_EQ(Count(text, " 1  "), 2u);
    EXPECT_EQ(Count(text, " 18 "), 0u);
    EXPECT_NE(text.find(" 20  1\n"), std::string::npos);
}

// The group gives back the plot file's pen, filling, line type and font
// and the text angle and rotation, also after nested groups.
TEST_F(Oliplot, SymbolsRestoreTheDrawingState)
{
    Begin(-10, -10, 10, 10);
    Open_Plot(-10, -10, 10, 10);
    OLIPLOT_PEN = 3, OLIPLOT_FILLING = 2, OLIPLOT_LINETYPE = 2, OLIPLOT_FONT = 1;
    OLIPLOT_TEXT_ANGLE = 0.25;
    Oliplot_Leader_Printf(0, 5, 1, 1, 0.3, "x");
    Oliplot_Leader_Flag_Printf(0, 5, 1, 1, 0, 0.3, "x");
    Oliplot_Hatched_Band(0, 0, 4, 0, 1, 1);
    Oliplot_Moment_Arrow(0, 0, 1, 0, 2, 0.2, 0.1, 2, 0.3, "M");
    Oliplot_Water_Level(0, 0, "W", 1);
    Oliplot_Bar_Distribution(0, 0, 10, 1, 1, 2, 6, 15, 3.14, 0.03, 2, 7);
    EXPECT_EQ(OLIPLOT_PEN, 3);
    EXPECT_EQ(OLIPLOT_FILLING, 2);
    EXPECT_EQ(OLIPLOT_LINETYPE, 2);
    EXPECT_EQ(OLIPLOT_FONT, 1);
    EXPECT_EQ(OLIPLOT_TEXT_ANGLE, 0.25);
    EXPECT_EQ(OLIPLOT_ROTATION, 0.0);
    std::string text = Take();
    EXPECT_EQ(Count(text, " 30"), Count(text, " 31"));
}

// Axis arrow of length 1 (scales 1): head 0.2 long, shaft to 0.9, label
// 0.2 beyond the tip, tick of 0.2 across the base.
TEST_F(Oliplot, AxisArrowLengthHeadAndTick)
{
    Begin(-5, -5, 5, 5);
    Oliplot_Set_Fill(0);
    Oliplot_Axis_Arrow(0, 0, 1, 0, "x");
    std::string text = Take();
    Expect_Start(text, GROUP_OPEN + " 4 4\n 38 0   0\n 20  0\n 13 0.250000\n 8 6\n");
    std::vector<Numbers> lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 2u);
    Expect_Numbers(lines[0], {0, 0, 0.9, 0});
    Expect_Numbers(lines[1], {0, -0.1, 0, 0.1});
    EXPECT_EQ(Count(text, " 18 "), 0u); // no head with fills off
    Expect_Numbers(Records(text, " 10 ")[0], {1.2, 0, 1.2, 0, 210});
    Oliplot_Set_Fill(1);
    Oliplot_Axis_Arrow(0, 0, 1, 0, "x");
    Expect_Numbers(Records(Take(), " 18 ")[0], {3, 1, 0, 0.8, 0.1, 0.8, -0.1});

    // x scale 2, y scale 1: the world length of the arrow is length / 2
    // along x and oblique, length / 1 within 0.00005 of vertical; the
    // shaft ends half a head (0.2 / 2 / 2) before it.
    Begin(-5, -5, 5, 5, 2, 1);
    struct Case {
        double angle, shaft; // world length of the shaft
    } cases[] = {{0, 0.45}, {0.7, 0.45}, {M_PI / 2 + 0.00004, 0.95}, {M_PI / 2 + 0.0001, 0.45},
                 {3 * M_PI / 2, 0.95}};
    for (const Case &c : cases) {
        Oliplot_Axis_Arrow(0, 0, 1, c.angle, "x");
        Numbers shaft = Records(Take(), " 1  ")[0];
        EXPECT_NEAR(std::hypot(shaft[2] / 2, shaft[3]), c.shaft, 1e-6) << c.angle;
    }
}

// General arrow: tip (0, 0), shaft 1, head 0.2 long and 0.1 wide.
TEST_F(Oliplot, ArrowStylesLabelsAndMomentArrow)
{
    Begin(-5, -5, 5, 5);
    Oliplot_Arrow(0, 0, 0, 1, 0.2, 0.1, 2);
    std::string text = Take();
    EXPECT_NE(text.find(" 20  55\n"), std::string::npos);
    Expect_Numbers(Records(text, " 1  ")[0], {-0.2, 0, -1, 0});
    Expect_Numbers(Records(text, " 18 ")[0], {3, 0, 0, -0.2, -0.05, -0.2, 0.05});
    Oliplot_Arrow(0, 0, M_PI / 2, 1, 0.2, 0.1, 1); // pointing up: base line and outline
    std::vector<Numbers> lines = Records(Take(), " 1  ");
    ASSERT_EQ(lines.size(), 4u);
    Expect_Numbers(lines[0], {0, -0.2, 0, -1});
    Oliplot_Arrow(0, 0, 0, 1, 0.2, 0.1, 3);
    EXPECT_EQ(Take(), GROUP_OPEN + GROUP_CLOSE);

    // Tail on (1, 0), tip on (0, 0): open head opening to the right.
    Oliplot_Arrow_To(0, 0, 1, 0, 0.2, 0.1, 0);
    lines = Records(Take(), " 1  ");
    ASSERT_EQ(lines.size(), 3u);
    Expect_Numbers(lines[0], {0, 0, 1, 0});
    Expect_Numbers(lines[1], {0, 0, 0.2, 0.05});
    Expect_Numbers(lines[2], {0, 0, 0.2, -0.05});

    // Label point (-1.1, 0) turned with the angle; alignment by the angle
    // reduced to [0, 2 pi): codes 212 (4, 1), 226 (2, 4), 209 (4, 3), 202 (0, 4).
    struct Case {
        double angle;
        int code;
    } cases[] = {{0, 212}, {M_PI / 2, 226}, {M_PI, 209}, {-M_PI / 2, 202},
                 {7 * M_PI / 4, 212}, {-1e300, 0}};
    OLIPLOT_TEXT_ANGLE = 0.4;
    for (const Case &c : cases) {
        Oliplot_Arrow_Label(0, 0, c.angle, 1, 0.2, 0.1, 0, 0.3, "N");
        text = Take();
        EXPECT_EQ(OLIPLOT_TEXT_ANGLE, 0.4);
        if (c.code == 0) { // a huge angle ends (reduced in one step)
            EXPECT_EQ(Count(text, " 10 "), 1u);
            continue;
        }
        EXPECT_NE(text.find(" 13 0.300000\n 8 6\n 14 0.000000 0\n"), std::string::npos);
        Numbers label = Records(text, " 10 ")[0];
        EXPECT_NEAR(label[0], -1.1 * std::cos(c.angle), 1e-6) << c.angle;
        EXPECT_NEAR(label[1], -1.1 * std::sin(c.angle), 1e-6) << c.angle;
        EXPECT_EQ(label[4], c.code) << c.angle;
    }
    Oliplot_Arrow_Label(0, 0, NAN, 1, 0.2, 0.1, 0, 0.3, "N");
    EXPECT_EQ(Take(), GROUP_OPEN + GROUP_CLOSE);
    Oliplot_Arrow_Label(0, 0, 0, 1, 0.2, 0.1, 0, 0.3, "");
    EXPECT_EQ(Count(Take(), " 13 "), 0u);

    // Moment arrow, radius 1 from 0 to pi/2: without a label the arc alone
    // (16 chords of pi/32); with one the head continues the arc's end (0, 1)
    // along the tangent to the tip (-0.2, 1); a radius of -1 puts the tail
    // on the opposite point (0, -1) and the tip at (0 - 0.2, -1).
    Oliplot_Moment_Arrow(0, 0, 1, 0, M_PI / 2, 0.2, 0.1, 2, 0.3, nullptr);
    text = Take();
    EXPECT_EQ(Count(text, " 1  "), 16u);
    EXPECT_EQ(Count(text, " 18 "), 0u);
    Oliplot_Moment_Arrow(0, 0, 1, 0, M_PI / 2, 0.2, 0.1, 2, 0.3, "M");
    Numbers head = Records(Take(), " 18 ")[0];
    EXPECT_NEAR(head[1], -0.2, 1e-6);
    EXPECT_NEAR(head[2], 1, 1e-6);
    Oliplot_Moment_Arrow(0, 0, -1, 0, M_PI / 2, 0.2, 0.1, 2, 0.3, "M");
    text = Take();
    head = Records(text, " 18 ")[0];
    EXPECT_NEAR(head[1], -0.2, 1e-6);
    EXPECT_NEAR(head[2], -1, 1e-6);
    EXPECT_NEAR(Records(text, " 1  ")[0][0], 1, 1e-6); // arc of diameter 2 from (1, 0)
}

// Support of size 1 with scales 1: a = 0.08, b = 0.15, g = 0.04.
TEST_F(Oliplot, SupportsAndLevelMarks)
{
    Begin(-1, -1, 1, 1);
    Oliplot_Support(0, 0, 0, 45, 1, 1, 1);
    std::string text = Take();
    EXPECT_NE(text.find(" 20  45\n"), std::string::npos);
    std::vector<Numbers> areas = Records(text, " 18 ");
    ASSERT_EQ(areas.size(), 2u);
    Expect_Numbers(areas[0], {3, 0, 0, 0.08, -0.15, -0.08, -0.15});
    EXPECT_EQ(areas[1][0], 32); // the hinge circle
    EXPECT_NEAR(areas[1][1], 0.0325, 1e-6);
    std::vector<Numbers> lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 4u + 32u); // outline, sliding line, hinge arc
    Expect_Numbers(lines[3], {0.08, -0.19, -0.08, -0.19});
    EXPECT_NE(text.find(" 6 0.015000\n"), std::string::npos);
    EXPECT_NE(text.find(" 20  0\n"), std::string::npos);

    // Turned by 90 degrees (clockwise): the base lies left of the point.
    Oliplot_Support(0, 0, 90, 45, 0, 0, 1);
    text = Take();
    EXPECT_EQ(Count(text, " 1  "), 3u);
    Expect_Numbers(Records(text, " 18 ")[0], {3, 0, 0, -0.15, -0.08, -0.15, 0.08});

    // Fixed support: base line 0.3 long, then six strokes leaning up-left,
    // step 0.05.
    Oliplot_Fixed_Support(0, 0, 0, 1);
    text = Take();
    lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 7u);
    Expect_Numbers(lines[0], {0.15, 0, -0.15, 0});
    EXPECT_LT(text.find(" 1  "), text.find(" 4 1\n"));
    for (int k = 1; k <= 6; ++k)
        Expect_Numbers(lines[k], {-0.15 + 0.05 * k, 0, -0.15 + 0.05 * (k - 1), 0.1});

    // Level mark with a line of 2: triangle base 0.22 above, line from -0.17.
    Oliplot_Level_Mark(0, 0, 2, "+0.00", "OK", 64, 1);
    text = Take();
    lines = Records(text, " 1  ");
    Expect_Numbers(lines[3], {-0.17, 0, 2, 0});
    Expect_Numbers(Records(text, " 18 ")[0], {3, 0, 0, 0.16, 0.22, -0.16, 0.22});
    EXPECT_EQ(Texts(text, " 3 "), (std::vector<std::string>{"+0.00", "OK"}));
    Expect_Numbers(Records(text, " 3 ")[0], {-0.14, 0.33});
    Expect_Numbers(Records(text, " 3 ")[1], {0.25, 0.1});
    EXPECT_NE(text.find(" 13 0.200000\n 8 0\n 6 0.020000\n 16 0.050000\n"), std::string::npos);

    // Level triangle unfilled with fills on: pattern 0, the area still written.
    Oliplot_Level_Triangle(0, 0, "T", 0, 1);
    text = Take();
    EXPECT_NE(text.find(" 20  0\n 18 3"), std::string::npos);
    Oliplot_Water_Level(0, 0, "W", 1);
    lines = Records(Take(), " 1  ");
    ASSERT_EQ(lines.size(), 5u);
    Expect_Numbers(lines[4], {-0.1, -0.16, 0.1, -0.16});

    // x running backwards: the level line still right of the triangle on
    // paper, from x + 0.17 to x - 2.
    Begin(1, -1, -1, 1);
    Oliplot_Level_Mark(0, 0, 2, "+0.00", "OK", 64, 1);
    Expect_Numbers(Records(Take(), " 1  ")[3], {0.17, 0, -2, 0});
    // y running down: the base at y - 0.22, the sliding line at y + 0.19.
    Begin(-1, 1, 1, -1);
    Oliplot_Level_Triangle(0, 0, "T", 1, 1);
    Expect_Numbers(Records(Take(), " 18 ")[0], {3, 0, 0, 0.16, -0.22, -0.16, -0.22});
    Oliplot_Support(0, 0, 0, 45, 0, 1, 1);
    Expect_Numbers(Records(Take(), " 1  ")[3], {0.08, 0.19, -0.08, 0.19});
}

// Band of width 1 along (0, 0)-(10, 0); hatch strokes of 1.41 at 45
// degrees: components 1.41 / sqrt 2 = 0.997021.
TEST_F(Oliplot, HatchedBandAreaAndStrokes)
{
    Begin(-2, -12, 12, 12);
    const std::string head = GROUP_OPEN + " 6 0.000000\n 38 2 0.01 0.55 0\n";
    Oliplot_Hatched_Band(0, 0, 10, 0, 1, 0);
    EXPECT_EQ(Take(), head + " 20  45\n 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 "
                             "-1.000000 0.000000 -1.000000 \n" + GROUP_CLOSE);
    Oliplot_Hatched_Band(0, 0, 10, 0, 1, 1);
    Expect_Numbers(Records(Take(), " 18 ")[0], {4, 0, 0, 10, 0, 10, 1, 0, 1});
    Oliplot_Set_Fill(0);
    Oliplot_Hatched_Band(0, 0, 10, 0, 1, 1);
    EXPECT_EQ(Take(), head + " 20  0\n" + GROUP_CLOSE);
    Oliplot_Set_Fill(1);

    Open_Plot(-2, -12, 12, 12);
    Oliplot_Hatched_Band(0, 0, 10, 0, 1, 7); // no side: width 0, no strokes
    Expect_Numbers(Records(Take(), " 18 ")[0], {4, 0, 0, 10, 0, 10, 0, 0, 0});
    EXPECT_EQ(Take_Plot(), "");

    struct Case {
        double x2, y2;
        int side;
        size_t strokes;
        double qx, qy, ex, ey; // the first stroke
        double dx, dy;         // step to the next
    } cases[] = {
        // above +x: from the line up-left; 11 starts 0 .. 10
        {10, 0, 1, 11, 0, 0, -0.997021, 0.997021, 1, 0},
        // below +x: from the line down-left, inside the band
        {10, 0, 0, 11, 0, 0, -0.997021, -0.997021, 1, 0},
        // below +x, side 2: from the far edge up-right; the last start's
        // stroke would pass the end
        {10, 0, 2, 10, 0, -1, 0.997021, -0.002979, 1, 0},
        // right of +y: from the line up-right, the last one left out
        {0, 10, 1, 10, 0, 0, 0.997021, 0.997021, 0, 1},
        // left of +y: from the far edge down-right
        {0, 10, 0, 11, -1, 0, -0.002979, -0.997021, 0, 1},
    };
    for (const Case &c : cases) {
        Oliplot_Hatched_Band(0, 0, c.x2, c.y2, 1, c.side);
        Take();
        std::string plot = Take_Plot();
        std::vector<Numbers> starts = Records(plot, "-line @");
        std::vector<Numbers> ends = Records(plot, "-point @");
        ASSERT_EQ(starts.size(), c.strokes) << c.side;
        ASSERT_EQ(ends.size(), c.strokes);
        // "-line @E ( @P x y ) #P+1 0 0 1 0.0" -> E, then after "( @" P x y
        EXPECT_NE(plot.find(") #"), std::string::npos);
        size_t at = plot.find("( @");
        Numbers first = Records(plot.substr(at + 3), "")[0];
        Expect_Numbers({first[1], first[2]}, {c.qx, c.qy});
        Expect_Numbers({ends[0][1], ends[0][2]}, {c.ex, c.ey});
        Expect_Numbers({ends[1][1] - ends[0][1], ends[1][2] - ends[0][2]}, {c.dx, c.dy});
        EXPECT_EQ(plot.find("-area"), std::string::npos); // the area is the list's only
    }

    // A width of 1e-9 on 10 would need 1e10 strokes: the outline instead.
    Oliplot_Hatched_Band(0, 0, 10, 0, 1e-9, 1);
    Take();
    EXPECT_EQ(Count(Take_Plot(), "-line"), 4u);

    // Inclined line (0, 0)-(6, 8), side 1 of the nearest axis (+y: right):
    // the band 1 to the lower right, (0.8, -0.6); every stroke ends inside it.
    Oliplot_Hatched_Band(0, 0, 6, 8, 1, 1);
    Expect_Numbers(Records(Take(), " 18 ")[0], {4, 0, 0, 6, 8, 6.8, 7.4, 0.8, -0.6});
    std::string plot = Take_Plot();
    std::vector<Numbers> ends = Records(plot, "-point @");
    EXPECT_EQ(ends.size(), 10u);
    for (const Numbers &e : ends) {
        double across = 0.8 * e[1] - 0.6 * e[2]; // distance from the line
        EXPECT_GT(across, 0.99);
        EXPECT_LT(across, 1.0);
    }
}
