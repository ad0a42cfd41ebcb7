// rebar_routines_test.cpp - bar counts, spacings and areas against hand
// calculations with A_s = n pi d^2 / 4 (areas in m^2, lengths in m), and the
// guarded arguments that have no usable answer.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "kits/message/rebar_routines.h"

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

TEST(RebarRoutines, NextSmallerDiameterStepsDownTheTable)
{
    struct Case {
        double d, expected;
    } cases[] = {
        {0.04, 0.032},   {0.032, 0.028}, {0.028, 0.025}, {0.021, 0.020},
        {0.0065, 0.006}, {0.006, -1.0},  {0.0, -1.0},    {NaN, -1.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Rebar_Next_Smaller_Diameter(c.d), c.expected) << c.d;
}

TEST(RebarRoutines, CountsForAreaAndRest)
{
    // 0.00085 / (pi/4 * 0.016^2) = 0.00085 / 0.00020106 = 4.23 -> 5 bars.
    EXPECT_EQ(Rebar_Count_For_Area(0.00085, 0.016), 5);
    // 4 bars of 10 mm give 0.000314159 >= 0.000314: 3.998 -> 4.
    EXPECT_EQ(Rebar_Count_For_Area(0.000314, 0.010), 4);
    // Rest 0.00085 - 0.00025 = 0.0006 in 2 groups of 12 mm (1.131e-4 each):
    // 0.0006 / (2 * 1.131e-4) = 2.65 -> 3; a negative group count counts as its size.
    EXPECT_EQ(Rebar_Count_For_Rest_Area(0.00085, 0.012, 2, 0.00025), 3);
    EXPECT_EQ(Rebar_Count_For_Rest_Area(0.00085, 0.012, -2, 0.00025), 3);
    // No usable count: a zero diameter or no groups.
    EXPECT_EQ(Rebar_Count_For_Area(0.00085, 0.0), 0);
    EXPECT_EQ(Rebar_Count_For_Rest_Area(0.00085, 0.012, 0, 0.0), 0);
    EXPECT_EQ(Rebar_Count_For_Rest_Area(0.00085, 0.0, 2, 0.0), 0);
    EXPECT_EQ(Rebar_Count_For_Area(INF, 0.012), 0);
}

TEST(RebarRoutines, SpacingForAreaRoundsDownToHalfCentimetres)
{
    struct Case {
        double a, d, expected;
    } cases[] = {
        // pi/4 * 0.010^2 / 0.0005 = 0.1571 m: 15.71 cm -> 15.5 cm.
        {0.0005, 0.010, 0.155},
        // pi/4 * 0.012^2 / 0.000565 = 0.20017 m: 20.02 cm -> 20 cm.
        {0.000565, 0.012, 0.20},
        // pi/4 * 0.012^2 / 0.000754 = 0.149996 m: 14.9996 cm, fraction above
        // 0.4999 -> 14.5 cm.
        {0.000754, 0.012, 0.145},
        {5e-9, 0.012, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Rebar_Spacing_For_Area(c.a, c.d), c.expected, 1e-12) << c.a;
    // Exact spacing, six decimals: 0.149996.
    EXPECT_DOUBLE_EQ(Rebar_Spacing_Exact(0.000754, 0.012), 0.149996);
    EXPECT_EQ(Rebar_Spacing_Exact(0.0, 0.012), 0.0);
}

TEST(RebarRoutines, AreasOfBarsAndBundles)
{
    // 4 bars of 12 mm: 4 * 1.130973e-4 = 4.52389e-4 -> 0.000452.
    EXPECT_DOUBLE_EQ(Rebar_Area_Of_Bars(4, 0.012), 0.000452);
    // 3 bundles of 2 bars of 20 mm: 3 * 2 * 3.14159e-4 = 1.884956e-3.
    EXPECT_NEAR(Rebar_Area_Of_Bundles(3, 2, 0.020), 0.0018849556, 1e-10);
    EXPECT_EQ(Rebar_Area_Of_Bundles(3, -1, 0.020), 0.0);
    EXPECT_EQ(Rebar_Area_Of_Bundles(-3, 2, 0.020), 0.0);
    // Axis offsets: 0.03 + 0.008 + 0.016 / 2 = 0.046; two layers 0.054.
    EXPECT_DOUBLE_EQ(Rebar_Axis_Offset(0.03, 0.008, 1, 0.016), 0.046);
    EXPECT_DOUBLE_EQ(Rebar_Axis_Offset(0.03, 0.008, 2, 0.016), 0.054);
}

TEST(RebarRoutines, DiameterSearches)
{
    // 3 bars x 2 groups for 0.0009 m^2: 12 mm gives 6 * 1.13e-4 = 0.000678,
    // 14 mm 6 * 1.54e-4 = 0.000924 >= 0.0009: index 4.
    EXPECT_EQ(Rebar_Diameter_Index_For_Area(0.0009, 3, 2), 4);
    EXPECT_EQ(Rebar_Diameter_Index_For_Area(0.1, 3, 2), -1); // 32 mm: 0.004825
    int count = 0, index = 0;
    // 0.0009 m^2 in one group, 12..16 mm, from 2 bars on: 4 bars of 16 mm
    // give 0.000804, too little; 5 bars: 12 mm 0.000565, 14 mm 0.000770,
    // 16 mm 0.001005 >= 0.0009: 5 bars of 16 mm (index 5).
    Rebar_Count_And_Diameter_For_Area(0.0009, 2, 3, 5, 1, &count, &index);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(index, 5);
    // Two groups halve the need: 3 bars of 16 mm give 2 * 0.000603 = 0.001206,
    // 3 bars of 14 mm 2 * 0.000462 = 0.000924 >= 0.0009: count 3, index 4.
    Rebar_Count_And_Diameter_For_Area(0.0009, 2, 3, 5, 2, &count, &index);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(index, 4);
}

TEST(RebarRoutines, CountAndDiameterRefusesSearchesWithoutEnd)
{
    struct Case {
        double A;
        int n, i0, i1, m;
    } cases[] = {
        {0.001, 1, 0, 9, 0},    // no group: the area never grows
        {0.001, 1, 0, 9, -1},   // negative groups: it only falls
        {0.001, 1, 5, 3, 1},    // empty index range
        {0.001, 1, -1, 3, 1},   // index before the table
        {0.001, 1, 0, 12, 1},   // index beyond it
        {NaN, 1, 0, 9, 1},
        {INF, 1, 0, 9, 1},
        {1e30, 1, 0, 9, 1},     // no int count reaches it
    };
    for (const Case &c : cases) {
        int count = 7, index = 7;
        Rebar_Count_And_Diameter_For_Area(c.A, c.n, c.i0, c.i1, c.m, &count, &index);
        EXPECT_EQ(count, -1) << c.A << " " << c.i0 << ".." << c.i1 << " m " << c.m;
        EXPECT_EQ(index, -1);
    }
    // Nothing required: the first pair answers at once, whatever m.
    int count = 0, index = 0;
    Rebar_Count_And_Diameter_For_Area(0.0, 2, 3, 5, 0, &count, &index);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(index, 3);
}

TEST(RebarRoutines, CountsOnLengthsWidthsAndCircles)
{
    EXPECT_EQ(Rebar_Count_For_Length(1.0, 0.15), 7); // trunc(6.67 + 1)
    EXPECT_EQ(Rebar_Count_For_Length(0.1, 0.15), 2); // at least 2
    EXPECT_EQ(Rebar_Count_For_Length(1.0, 0.0), 2);  // no spacing: the minimum
    EXPECT_EQ(Rebar_Count_For_Length(1.0, -0.1), 2);
    EXPECT_EQ(Rebar_Count_For_Length(1e300, 1e-300), 2);

    // (0.30 - 0.016 - 0.06) / (0.02 + 0.016) = 0.224 / 0.036 = 6.2 -> 6 gaps.
    EXPECT_EQ(Rebar_Gap_Count(0.30, 0.03, 0.02, 0.016), 6);
    EXPECT_EQ(Rebar_Gap_Count(0.10, 0.03, 0.02, 0.016), 0); // no room
    EXPECT_EQ(Rebar_Gap_Count(0.30, 0.03, 0.0, 0.0), 0);    // g + d = 0
    EXPECT_EQ(Rebar_Gap_Count(0.30, 0.03, -0.05, 0.016), 0);

    EXPECT_NEAR(Rebar_Chord_Length(8, 0.1), 0.0765367, 1e-7); // 0.2 sin 22.5 deg
    EXPECT_EQ(Rebar_Chord_Length(0, 0.1), 1e100);
    EXPECT_DOUBLE_EQ(Rebar_Spacing_For_Count(5, 1.0), 0.25);
    EXPECT_EQ(Rebar_Spacing_For_Count(1, 1.0), 1e100);

    // pi / asin(0.25) = 12.43 -> 12; pi / asin(0.35) = 8.79 -> 8.
    EXPECT_EQ(Rebar_Count_On_Circle(0.1, 0.2), 12);
    EXPECT_EQ(Rebar_Count_On_Circle(0.07, 0.1), 8);
    // A chord of the diameter or more: 2 bars.
    EXPECT_EQ(Rebar_Count_On_Circle(0.5, 0.2), 2);
    EXPECT_EQ(Rebar_Count_On_Circle(0.4, 0.2), 2);
    // No circle or no chord: no count.
    EXPECT_EQ(Rebar_Count_On_Circle(0.1, 0.0), 0);
    EXPECT_EQ(Rebar_Count_On_Circle(0.1, -0.2), 0);
    EXPECT_EQ(Rebar_Count_On_Circle(0.0, 0.2), 0);
    EXPECT_EQ(Rebar_Count_On_Circle(NaN, 0.2), 0);
    // Chord and count are inverse: 12 bars on r = 0.2 have a chord of
    // 0.4 sin 15 deg = 0.10353, which gives 12 again.
    EXPECT_EQ(Rebar_Count_On_Circle(Rebar_Chord_Length(12, 0.2) * 0.999, 0.2), 12);
}
} // namespace
