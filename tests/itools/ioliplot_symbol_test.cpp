// Symbol catalogue: records of the bar, hexagon and layered-block symbols
// at scale 1, worked out from the symbols' dimensions (size s = 1, half
// size D = 0.5).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/ioliplot.h"
#include "itools/ioliplot_symbol.h"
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

// The first number of each " 20  p" record.
Numbers Patterns(const std::string &text)
{
    Numbers p;
    for (const Numbers &r : Oliplot::Records(text, " 20  "))
        p.push_back(r.at(0));
    return p;
}
} // namespace

// Type 5, e = 0: the bar from x - D to x + e + D = 0.5, ticks at -0.25 and
// 0.5 - 0.25; type 8 writes the group and its line width only.
TEST_F(Oliplot, SymbolBarAndUnknownType)
{
    Begin(-10, -10, 10, 10);
    Oliplot_Symbol(0, 5, 1, 0, 0, 0);
    EXPECT_EQ(Take(), GROUP_OPEN + " 6 0.020000\n 6 0.035000\n 38 0   0\n"
                      " 1  -0.500000 0.000000 0.500000 0.000000\n"
                      " 1  -0.250000 -0.250000 -0.250000 0.250000\n"
                      " 1  0.250000 -0.250000 0.250000 0.250000\n" +
                      GROUP_CLOSE);
    Oliplot_Symbol(0, 8, 1, 0, 0, 0);
    Oliplot_Symbol(0, 4000000000u, 1, 0, 0, 0);
    EXPECT_EQ(Take(), GROUP_OPEN + " 6 0.020000\n" + GROUP_CLOSE + GROUP_OPEN + " 6 0.020000\n" +
                          GROUP_CLOSE);

    // Type 4, e = 1: xe = 1.5, the hook to (1.5, 0.5) and on to
    // (1.62, 0.38); in a downward window to -y.
    Oliplot_Symbol(0, 4, 1, 0, 0, 1);
    std::vector<Numbers> lines = Records(Take(), " 1  ");
    ASSERT_EQ(lines.size(), 5u);
    Expect_Numbers(lines[3], {1.25, 0.25, 1.5, 0.5});
    Expect_Numbers(lines[4], {1.5, 0.5, 1.62, 0.38});
    Begin(-10, 10, 10, -10);
    Oliplot_Symbol(0, 4, 1, 0, 0, 1);
    lines = Records(Take(), " 1  ");
    Expect_Numbers(lines[3], {1.25, -0.25, 1.5, -0.5});
    Expect_Numbers(lines[4], {1.5, -0.5, 1.62, -0.38});
}

// Type 2 with fills off: " 20  0" and the cross of +-0.8 s, no hexagon.
// With fills on the hexagon of radius D: corners (+-0.433, +-0.25),
// (0, +-0.5).
TEST_F(Oliplot, SymbolHexagonWithCross)
{
    Begin(-10, -10, 10, 10);
    Oliplot_Set_Fill(0);
    Oliplot_Symbol(0, 2, 1, 0, 0, 0);
    EXPECT_EQ(Take(), GROUP_OPEN + " 6 0.020000\n 20  0\n 6 0.015000\n 38 0   0\n"
                      " 1  -0.800000 0.000000 0.800000 0.000000\n"
                      " 1  0.000000 -0.800000 0.000000 0.800000\n" +
                      GROUP_CLOSE);
    Oliplot_Set_Fill(1);
    Oliplot_Symbol(0, 3, 1, 0, 0, 0);
    std::string text = Take();
    EXPECT_EQ(Patterns(text), (Numbers{43, 1}));
    std::vector<Numbers> areas = Records(text, " 18 ");
    ASSERT_EQ(areas.size(), 2u);
    Expect_Numbers(areas[0], {6, 0.433, -0.25, 0, -0.5, -0.433, -0.25, -0.433, 0.25, 0, 0.5, 0.433, 0.25});
    Expect_Numbers(areas[1], {6, 0.216, -0.125, 0, -0.25, -0.216, -0.125, -0.216, 0.125, 0, 0.25, 0.216, 0.125});
}

// Type 0: strip, three layers; in a window whose y runs downwards the
// lowest and highest layer swap their fills (1 and 19) and plot fillings
// (4 and 1), so that on paper they keep their order.
TEST_F(Oliplot, SymbolLayersKeepTheirOrderOnPaper)
{
    Begin(-10, -10, 10, 10);
    Open_Plot(-10, -10, 10, 10);
    Oliplot_Symbol(0, 0, 1, 0, 0, 0);
    std::string text = Take(), plot = Take_Plot();
    EXPECT_EQ(Patterns(text), (Numbers{1, 19, 11, 1}));
    EXPECT_EQ(Records(plot, "-area / 0 "), (std::vector<Numbers>{{4}, {1}, {3}, {4}}));
    // Strip [-4, 0] x [-4.5, 4.5]; lowest layer [-4.5, -4] x [-0.5, -0.25].
    std::vector<Numbers> areas = Records(text, " 18 ");
    Expect_Numbers(areas[0], {4, -4, -4.5, 0, -4.5, 0, 4.5, -4, 4.5});
    Expect_Numbers(areas[1], {4, -4.5, -0.5, -4, -0.5, -4, -0.25, -4.5, -0.25});
    // Dash-dotted centre line from x - 4 - D - s to x - 4 + s.
    EXPECT_NE(text.find(" 6 0.015000\n 38 4 0.28 0.05 0.04 0.05 0\n"
                        " 1  -5.500000 0.000000 -3.000000 0.000000\n"),
              std::string::npos);

    Begin(-10, 10, 10, -10);
    Open_Plot(-10, 10, 10, -10);
    Oliplot_Symbol(0, 0, 1, 0, 0, 0);
    EXPECT_EQ(Patterns(Take()), (Numbers{1, 1, 11, 19}));
    EXPECT_EQ(Records(Take_Plot(), "-area / 0 "), (std::vector<Numbers>{{4}, {4}, {3}, {1}}));

    // Type 1 adds the block beyond the layers with fill 20.
    Oliplot_Symbol(0, 1, 1, 0, 0, 0);
    EXPECT_EQ(Patterns(Take()), (Numbers{1, 1, 11, 19, 20}));
}
