// Value profiles: the value range and tick step, the ticks and labels on
// the scale line, the position mapping and the rejected inputs. Box
// (0, 0)-(4, 3) with text height 0.25 at scale 1: the zero line of positive
// values at xb = 0.25 - 0.04 = 0.21, the value area w = 4.04 - 0.25 = 3.79
// wide, the scale line along the top, tick labels at top + 0.08 + 0.1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/ioliplot.h"
#include "itools/ioliplot_profile.h"
#include "tests/itools/oliplot_fixture.h"

namespace {
using Numbers = std::vector<double>;
using Texts_List = std::vector<std::string>;

void Expect_Numbers(const Numbers &got, const Numbers &want, double tol = 1e-6)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tol) << "number " << i;
}

// Draws values at positions 0, 1, 2, ... into the box; returns the result.
int Profile(const Numbers &values, const char *title = "")
{
    Numbers positions;
    for (size_t i = 0; i < values.size(); ++i)
        positions.push_back(static_cast<double>(i));
    return Oliplot_Value_Profile(0, 0, 4, 3, positions.data(), values.data(),
                                 static_cast<int>(values.size()), "T", title, 0.25);
}
} // namespace

// 0.3 .. 0.7: r = 0.4, h = 0.2 -> 2 after one multiplication, step 0.2
// with one decimal; fx = 3.79 / 0.4 = 9.475; ticks at 0.4 and 0.6 (0.2 is
// not above 0.3) at x = 0.21 + 9.475 (v - 0.3) = 1.1575 and 3.0525.
TEST_F(Oliplot, ValueProfileStepAndTicksPositiveValues)
{
    Begin(-1, -1, 5, 4);
    EXPECT_EQ(Profile({0.3, 0.7}), 1);
    std::string text = Take();
    EXPECT_EQ(Texts(text, " 10 "), (Texts_List{"0.4", "0.6", "T"}));
    std::vector<Numbers> labels = Records(text, " 10 ");
    Expect_Numbers(labels[0], {1.1575, 3.18, 1.1575, 3.18, 210});
    Expect_Numbers(labels[1], {3.0525, 3.18, 3.0525, 3.18, 210});
    // Area from the zero line along the values and back.
    Expect_Numbers(Records(text, " 18 ")[0], {4, 0.21, 0, 0.21, 0, 4.0, 3, 0.21, 3});
    // Edge line on the left, scale line along the top, w long.
    std::vector<Numbers> lines = Records(text, " 1  ");
    Expect_Numbers(lines[4], {0.21, 0, 0.21, 3});
    Expect_Numbers(lines[5], {0.21, 3, 4.0, 3});
    Expect_Numbers(lines[6], {1.1575, 2.94, 1.1575, 3.06});
    EXPECT_EQ(text.rfind(" 30\n 52\n 20  11\n 6 0.015000\n", 0), 0u);
}

// -30 .. 50 (mixed): r = 80, h = 40 divided once, step 4 * 10 = 40; the
// label "0" on the zero line, no tick at -40 (below -30), one at 40.
// All values 5: the range becomes 0 .. 5, step trunc(2.5) = 2, ticks 2, 4.
TEST_F(Oliplot, ValueProfileMixedAndEqualValues)
{
    Begin(-1, -1, 5, 4);
    EXPECT_EQ(Profile({-30, 50}), 1);
    std::string text = Take();
    EXPECT_EQ(Texts(text, " 10 "), (Texts_List{"0", "40", "T"}));
    // Zero line at 0.21 + 30 * 3.79 / 80 = 1.63125; 40 at + 1.895.
    Expect_Numbers(Records(text, " 10 ")[1], {3.52625, 3.18, 3.52625, 3.18, 210});

    const Numbers fives = {5, 5, 5};
    EXPECT_EQ(Profile(fives), 1);
    text = Take();
    EXPECT_EQ(fives, (Numbers{5, 5, 5})); // the caller's values stay
    EXPECT_EQ(Texts(text, " 10 "), (Texts_List{"2", "4", "T"}));
    // The drawing starts and ends its curve on the zero line.
    Expect_Numbers(Records(text, " 18 ")[0], {5, 0.21, 0, 0.21, 0, 4.0, 1.5, 0.21, 3, 0.21, 3});
}

// Negative values -30 .. -15: r = 15, step trunc(7.5) = 7; the ticks -21
// and -28 lie inside the box, -7 and -14 (right of the largest value, the
// box's right edge) are left out.
TEST_F(Oliplot, ValueProfileNegativeTicksStayInTheBox)
{
    Begin(-1, -1, 5, 4);
    EXPECT_EQ(Profile({-30, -15}), 1);
    std::string text = Take();
    EXPECT_EQ(Texts(text, " 10 "), (Texts_List{"-21", "-28", "T"}));
    // fx = 3.79 / 15; -21 at 4 + fx (-21 + 15) = 2.484.
    Expect_Numbers(Records(text, " 10 ")[0], {2.484, 3.18, 2.484, 3.18, 210});
}

// Positions 10, 15, 20 run from the bottom (0) to the top (3) of the box.
TEST_F(Oliplot, ValueProfilePositionsFromTheSmallest)
{
    Begin(-1, -1, 5, 4);
    const double positions[3] = {10, 15, 20}, values[3] = {1, 2, 3};
    EXPECT_EQ(Oliplot_Value_Profile(0, 0, 4, 3, positions, values, 3, "T", "", 0.25), 1);
    Numbers area = Records(Take(), " 18 ")[0];
    ASSERT_EQ(area.size(), 11u);
    EXPECT_NEAR(area[2], 0, 1e-9);
    EXPECT_NEAR(area[4], 0, 1e-9);
    EXPECT_NEAR(area[6], 1.5, 1e-9);
    EXPECT_NEAR(area[8], 3, 1e-9);
}

TEST_F(Oliplot, ValueProfileRejectedInputsWriteNothing)
{
    Begin(-1, -1, 5, 4);
    const Numbers many(101, 1.0);
    Numbers positions(101);
    for (int i = 0; i < 101; ++i)
        positions[i] = i;
    EXPECT_EQ(Oliplot_Value_Profile(0, 0, 4, 3, positions.data(), many.data(), 101, "T", "", 0.25), 0);
    EXPECT_EQ(Oliplot_Value_Profile(0, 0, 4, 3, positions.data(), many.data(), 1, "T", "", 0.25), 0);
    EXPECT_EQ(Oliplot_Value_Profile(0, 0, 4, 0.09, positions.data(), many.data(), 2, "T", "", 0.25), 0);
    EXPECT_EQ(Oliplot_Value_Profile_Even(0, 0, 4, 3, 0, 1, many.data(), 101, "T", "", 0.25), 0);
    EXPECT_EQ(Oliplot_Value_Profile_Even(0, 0, 4, 3, 0, 0.05, many.data(), 2, "T", "", 0.25), 0);
    // A title raises the bottom by 1.3 th = 0.325 before the height test.
    EXPECT_EQ(Oliplot_Value_Profile(0, 0, 4, 0.4, positions.data(), many.data(), 2, "T", "x", 0.25), 0);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Oliplot_Value_Profile(0, 0, 4, 0.4, positions.data(), many.data(), 2, "T", "", 0.25), 1);
}

// Evenly spaced -1, 1 with a title: box (0, 0.325)-(4, 3), fx = 3.79 / 2;
// the upright name (466) at (0.21 - 0.24 + 1.895, 1.6625), the title as a
// point text (210) at (2.105, 0.325 - 0.2375).
TEST_F(Oliplot, ValueProfileEvenTextsAndTitle)
{
    Begin(-1, -1, 5, 4);
    const double values[2] = {-1, 1};
    EXPECT_EQ(Oliplot_Value_Profile_Even(0, 0, 4, 3, 0, 1, values, 2, "T", "Titel", 0.25), 1);
    std::string text = Take();
    EXPECT_EQ(Texts(text, " 9 "), (Texts_List{"T", "Titel"}));
    std::vector<Numbers> texts = Records(text, " 9 ");
    Expect_Numbers(texts[0], {1.865, 1.6625, 1.865, 1.6625, 466});
    Expect_Numbers(texts[1], {2.105, 0.0875, 2.105, 0.0875, 210});
    EXPECT_EQ(Texts(text, " 10 "), (Texts_List{"0", "-1", "1"}));
}
