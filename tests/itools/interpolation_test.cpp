// Linear, two-segment and table interpolation.
#include <gtest/gtest.h>

#include "itools/interpolation.h"

namespace {
TEST(Interpolation, LinearWithSegmentTest)
{
    double y = -1;
    EXPECT_EQ(Interpolate_Linear(0, 0, 10, 10, 5, &y), 1);
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_EQ(Interpolate_Linear(0, 0, 10, 10, 11, &y), 0); // extrapolated
    EXPECT_DOUBLE_EQ(y, 11);
    EXPECT_EQ(Interpolate_Between_Points(10, 4, 0, 2, 0, &y), 1); // end, reversed order
    EXPECT_DOUBLE_EQ(y, 2);
    // Vertical segment: at x the mean; away from x it fails with 0.
    EXPECT_EQ(Interpolate_Linear(3, 0, 3, 10, 3, &y), 1);
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_EQ(Interpolate_Linear(3, 0, 3, 10, 4, &y), 0);
    EXPECT_DOUBLE_EQ(y, 0);
    // A single point away from x gives y1 + (x - x1) and lies outside.
    EXPECT_EQ(Interpolate_Linear(3, 1, 3, 1, 5, &y), 0);
    EXPECT_DOUBLE_EQ(y, 3);
}

// Segment A (p = 0): y = x on [0, 10]; segment B (p = 10): y = 10 + 2x on [0, 10].
int Between(double p, double *y, double *x, int mode)
{
    return Interpolate_Between_Segments(0, 0, 10, 0, 10, 10, 0, 10, 10, 30, p, y, x, mode);
}

TEST(Interpolation, BetweenSegments)
{
    double x = 5, y = -1;
    EXPECT_EQ(Between(5, &y, &x, 1), 1); // ya = 5, yb = 20, halfway
    EXPECT_DOUBLE_EQ(y, 12.5);
    x = 12;
    EXPECT_EQ(Between(5, &y, &x, 1), 0); // x beyond both segments
    EXPECT_DOUBLE_EQ(y, 23);
    x = 5;
    EXPECT_EQ(Between(20, &y, &x, 1), 0); // p beyond p2
    EXPECT_DOUBLE_EQ(y, 35);

    y = 10;
    EXPECT_EQ(Between(5, &y, &x, 0), 1); // x at y = 10: 10 on A, 0 on B
    EXPECT_DOUBLE_EQ(x, 5);

    // Equal parameters: the mean at p1, a failure away from it.
    x = 5;
    EXPECT_EQ(Interpolate_Between_Segments(1, 0, 10, 0, 10, 1, 0, 10, 10, 30, 1, &y, &x, 1), 1);
    EXPECT_DOUBLE_EQ(y, 12.5);
    EXPECT_EQ(Interpolate_Between_Segments(1, 0, 10, 0, 10, 1, 0, 10, 10, 30, 2, &y, &x, 1), 0);
    EXPECT_DOUBLE_EQ(y, 0);
    // A vertical segment away from x fails the whole operation.
    y = 7;
    EXPECT_EQ(Interpolate_Between_Segments(0, 3, 3, 0, 10, 10, 0, 10, 10, 30, 5, &y, &x, 1), 0);
    EXPECT_DOUBLE_EQ(y, 0);
}

TEST(Interpolation, Table)
{
    const double up[] = {0, 0, 10, 100, 20, 400};  // key, value
    const double down[] = {20, 400, 10, 100, 0, 0};
    struct Case {
        double x;
        int extrapolate;
        double expected;
    };
    const Case cases[] = {{5, 0, 50},   {15, 0, 250}, {20, 0, 400},  {25, 0, 400},
                          {25, 1, 550}, {-5, 0, 0},   {-5, 1, -50}, {20.000001, 0, 400.00003}};
    for (const Case &c : cases) {
        EXPECT_NEAR(Interpolate_Table(up, 3, 2, c.x, 0, 1, c.extrapolate), c.expected, 1e-9)
            << c.x;
        EXPECT_NEAR(Interpolate_Table(down, 3, 2, c.x, 0, 1, c.extrapolate), c.expected, 1e-9)
            << c.x;
    }
    // Stride 3, key in column 2, value in column 0.
    const double wide[] = {1, -9, 0, 3, -9, 2};
    EXPECT_DOUBLE_EQ(Interpolate_Table(wide, 2, 3, 1.0, 2, 0, 0), 2.0);
    // Bracketing values within 1e-5 give the first.
    const double flat[] = {0, 5, 10, 5.000001};
    EXPECT_DOUBLE_EQ(Interpolate_Table(flat, 2, 2, 5, 0, 1, 0), 5.0);
    // Equal keys with different values: 1e100 with the sign of x.
    const double step[] = {0, 0, 10, 100, 10, 200};
    EXPECT_DOUBLE_EQ(Interpolate_Table(step, 3, 2, 15, 0, 1, 1), 1e100);
    // One row gives its value, none gives 0 (nothing read beyond the table).
    EXPECT_DOUBLE_EQ(Interpolate_Table(up + 2, 1, 2, 99, 0, 1, 1), 100);
    EXPECT_DOUBLE_EQ(Interpolate_Table(up, 0, 2, 5, 0, 1, 0), 0);
    EXPECT_DOUBLE_EQ(Interpolate_Table(nullptr, 3, 2, 5, 0, 1, 0), 0);
}

TEST(Interpolation, Table2D)
{
    // f(x, y) = x / 5 + y / 10 at the row keys 0, 10 and column keys 10, 20.
    const double t[] = {0, 10, 20,  // header: place 0 unused
                        0, 1, 2,    // row key 0
                        10, 3, 4};  // row key 10
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 5, 15, 0), 2.5);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 10, 20, 0), 4);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 5, 25, 0), 3);   // end column
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 5, 25, 1), 3.5); // extrapolated
    const double one_column[] = {0, 10, 0, 1, 10, 3};
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(one_column, 2, 1, 5, 99, 0), 2);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 0, 2, 5, 15, 0), 0);
}
} // namespace

TEST(Interpolate_Unordered, PointsInAnyOrder)
{
    const double x[3] = {3, 1, 2}, y[3] = {30, 10, 20};
    struct Case {
        double at, value;
    } cases[] = {
        {2.5, 25.0}, // between the sorted points 2 and 3
        {0.0, 0.0},  // below: extrapolated from the first two, 1 and 2
        {4.0, 40.0}, // above: from the last two
        {1.0, 10.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Interpolate_Unordered(3, x, y, c.at), c.value) << c.at;

    // Equal x: the second y when both agree, else the sentinel with the sign
    // of at.
    const double same_x[2] = {1, 1}, different_y[2] = {5, 6}, equal_y[2] = {5, 5};
    EXPECT_EQ(Interpolate_Unordered(2, same_x, different_y, 2.0), 1e100);
    EXPECT_EQ(Interpolate_Unordered(2, same_x, different_y, -2.0), -1e100);
    EXPECT_EQ(Interpolate_Unordered(2, same_x, equal_y, 2.0), 5.0);
    // x equal at 4 decimals keep their input order: a (1.00002, 10) stays
    // before b (1.00001, 20), so at 1.5 the first bracketing pair is b - c
    // (2, 30): 20 + 10 * (1.5 - 1.00001) / (2 - 1.00001). Sorted exactly,
    // a - c would be taken (about 20).
    const double near_x[3] = {1.00002, 1.00001, 2}, near_y[3] = {10, 20, 30};
    EXPECT_NEAR(Interpolate_Unordered(3, near_x, near_y, 1.5), 20 + 10 * 0.49999 / 0.99999, 1e-9);

    EXPECT_EQ(Interpolate_Unordered(0, x, y, 1.0), 0.0);
    EXPECT_EQ(Interpolate_Unordered(1, x, y, 7.0), 30.0);
}
