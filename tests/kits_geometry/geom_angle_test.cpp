// Geometry kit: angle between segments, mean direction and angles raised by
// whole turns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kits/geometry/geom_angle.h"

namespace {
constexpr double TWO_PI = 6.283185307179586;
}

TEST(Geom_Angle, AngleBetweenSegments)
{
    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4, angle;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 0, 0, 0, 1, M_PI / 2},        // perpendicular
        {0, 0, 1, 0, 5, 5, 7, 7, M_PI / 4},        // 45 degrees, anywhere
        {0, 0, 1, 0, 0, 0, -1, 0, M_PI},           // opposite
        {0, 0, 3, 4, 1, 1, 1, 6, std::atan2(3.0, 4.0)}, // cos = 4/5
        // Parallel: q = 1 + 2.2e-16 by rounding (clamped, else sqrt(-) NaN).
        {0, 0, 0.1, 0.7, 0, 0, 0.3, 2.1, 0.0},
        {0, 0, 0.1, 0.7, 0, 0, -0.3, -2.1, M_PI},
        // A zero-length segment has no direction: 0.
        {1, 1, 1, 1, 0, 0, 1, 0, 0.0},
        {0, 0, 1, 0, 2, 2, 2, 2, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Geom_Angle_Between_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4),
                    c.angle, 1e-12)
            << c.x2 << " " << c.y2 << " / " << c.x4 << " " << c.y4;
}

TEST(Geom_Angle, MeanDirectionBisectsTheSmallerArc)
{
    struct Case {
        double a, b, mean;
    };
    const Case cases[] = {
        {350, 10, 0},   // (350 + 10)/2 = 180, more than half a turn apart: -180
        {10, 350, 0},   // order does not matter
        {90, 180, 135},
        {-90, 0, 315},  // -90 -> 270; mean 135 - 180 = -45 -> 315
        {0, 180, 90},   // exactly half a turn apart: not above, so no -180
        {-0.0004, 10, 4.9998}, // -0.0004 is 0 to 3 decimals: not raised
        {400, 20, 30},  // 360 or more is not reduced: 210, then -180
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Geom_Mean_Direction_Deg(c.a, c.b), c.mean, 1e-12) << c.a << " " << c.b;
    // Radians: (-pi/2, 0) is 315 degrees = 7 pi/4.
    EXPECT_NEAR(Geom_Mean_Direction(-M_PI / 2, 0.0), 7 * M_PI / 4, 1e-12);
    EXPECT_NEAR(Geom_Mean_Direction(M_PI / 2, M_PI), 3 * M_PI / 4, 1e-12);
}

TEST(Geom_Angle, NormaliseRaisesByWholeTurns)
{
    EXPECT_EQ(Geom_Normalise_Angle(-0.00004), -0.00004); // 0 to 4 decimals
    EXPECT_NEAR(Geom_Normalise_Angle(-1), TWO_PI - 1, 1e-15);
    EXPECT_NEAR(Geom_Normalise_Angle(-0.00006), TWO_PI - 0.00006, 1e-15);
    EXPECT_EQ(Geom_Normalise_Angle(7.0), 7.0); // 2 pi or more stays
    EXPECT_EQ(Geom_Normalise_Angle(1.0), 1.0);
    // Turn by turn up to 1000 turns below zero: 999 turns + 1 rad.
    EXPECT_NEAR(Geom_Normalise_Angle(-999 * TWO_PI - 1), TWO_PI - 1, 1e-9);
    // Further out the value is reduced first (adding 2 pi no longer changes
    // -1e17, so a plain loop would never end).
    for (double a : {-1001 * TWO_PI - 1, -1e12, -1e17, -1e300}) {
        double r = Geom_Normalise_Angle(a);
        EXPECT_GE(r, 0.0) << a;
        EXPECT_LT(r, TWO_PI) << a;
    }
    EXPECT_NEAR(Geom_Normalise_Angle(-1001 * TWO_PI - 1), TWO_PI - 1, 1e-9);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Geom_Normalise_Angle(-inf), -inf);
    EXPECT_TRUE(std::isnan(Geom_Normalise_Angle(std::nan(""))));
    // The mean direction's loops end as well.
    // 1e17 = 280 modulo 360 (10^17 = 0 mod 8 and 10 mod 45): -1e17 is the
    // direction 80, and the mean of 80 and 10 is 45.
    EXPECT_NEAR(Geom_Mean_Direction_Deg(-1e17, 10), 45.0, 1e-12);
    EXPECT_TRUE(std::isnan(Geom_Mean_Direction_Deg(-inf, 10)));
}
