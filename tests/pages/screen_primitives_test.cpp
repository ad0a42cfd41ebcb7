// The drawing primitives of the section picture, checked at the pixels of
// the in-memory screen: rounding of real values to pixels, circles and
// rings as n-gons, arc segments in 11.25-degree steps, arrows and fillets,
// and their behaviour at the limits (too many chords, long sweeps, huge or
// non-finite angles).
#include <gtest/gtest.h>

#include <cmath>

#include "frame/screen_palette.h"
#include "itools/rounding.h"
#include "pages/screen_primitives.h"
#include "platform/gui/colour.h"
#include "platform/gui/screen.h"
#include "tests/support/scripted_gui.h"

namespace {
const int RED_RGB = 0xFF0000, BLUE_RGB = 0x0000FF, GREEN_RGB = 0x00FF00;

class ScreenPrimitives : public testing::Test {
  protected:
    int red = 0, blue = 0, green = 0, white = 0;
    void SetUp() override
    {
        Reset_Scripted_Gui();
        Init_Screen_Palette();
        red = Nearest_RGB_Color(255, 0, 0);
        blue = Nearest_RGB_Color(0, 0, 255);
        green = Nearest_RGB_Color(0, 255, 0);
        white = Nearest_RGB_Color(255, 255, 255);
        Clear();
    }
    void Clear()
    {
        pxFgc(white);
        pxRect(0, 0, 1279, 1023);
    }
    static int At(int x, int y) { return Platform_Screen_Pixel(x, y); }
    // Pixels of the colour inside the square (x0, y0)..(x1, y1).
    static int Count(int rgb, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += At(x, y) == rgb;
        return n;
    }
};

TEST_F(ScreenPrimitives, RoundPixelAndSnapUnitValue)
{
    // sign(v) trunc(|v| + 5/9): a fraction of 4/9 or more rounds up.
    const struct {
        double v;
        int px;
    } rounding[] = {{2.44, 2}, {2.45, 3}, {-2.45, -3}, {0.0, 0}, {-2.44, -2}, {1e300, 2147483647},
                    {-1e300, -2147483647 - 1}, {NAN, 0}};
    for (const auto &c : rounding)
        EXPECT_EQ(Round_Pixel(c.v), c.px) << c.v;
    const struct {
        double v, snapped;
    } snaps[] = {{0.0009, 0.0}, {-0.0009, 0.0}, {0.9995, 1.0}, {-1.0005, -1.0}, {0.998, 0.998}, {0.5, 0.5}};
    for (const auto &c : snaps)
        EXPECT_EQ(Snap_Unit_Value(c.v), c.snapped) << c.v;
}

TEST_F(ScreenPrimitives, CirclesAndRings)
{
    // 65 chords: nothing drawn, the colour stays.
    pxFgc(green);
    Px_Fill_Circle(200, 200, 40, 65, red, 1, blue);
    int now = -1;
    pxQFgc(&now);
    EXPECT_EQ(now, green);
    EXPECT_EQ(Count(RED_RGB, 150, 150, 250, 250) + Count(BLUE_RGB, 150, 150, 250, 250), 0);

    // 32 chords without a fill: the outline only, the centre stays white;
    // point 0 lies at xc + r.
    Px_Fill_Circle(200, 200, 40, 32, -1, 1, blue);
    EXPECT_EQ(At(240, 200), BLUE_RGB);
    EXPECT_EQ(At(200, 200), 0xFFFFFF);
    pxQFgc(&now);
    EXPECT_EQ(now, green);

    // The picture's negative radii: R -40, r -30 is a ring (hole white,
    // the band filled); r 0 and |r| >= |R| a full circle.
    const struct {
        int R, r;
        bool hole;
    } rings[] = {{-40, -30, true}, {40, 30, true}, {-40, 0, false}, {-40, -40, false}, {-40, 30, false}};
    for (const auto &c : rings) {
        Clear();
        Px_Draw_Circle_Ring(400, 400, c.R, c.r, 32, red, 1, blue);
        EXPECT_EQ(At(400, 400) == 0xFFFFFF, c.hole) << c.R << " " << c.r;
        EXPECT_EQ(At(435, 400), RED_RGB) << "band between 30 and 40";
        EXPECT_EQ(At(365, 400), RED_RGB);
        EXPECT_EQ(At(446, 400), 0xFFFFFF);
    }
    // More than 64 chords per circle: nothing.
    Clear();
    Px_Draw_Circle_Ring(400, 400, 40, 30, 65, red, 1, blue);
    EXPECT_EQ(Count(RED_RGB, 350, 350, 450, 450), 0);
}

TEST_F(ScreenPrimitives, ArcSegmentsInElevenAndAQuarterDegreeSteps)
{
    // Angles from the screen's left towards its bottom: 0 degrees at
    // (xc - r, yc), 90 at (xc, yc + r). r = 40 about (300, 300).
    Px_Arc_Segment(300, 300, 40, 0.0, 90.0, -1, blue, 1);
    EXPECT_EQ(At(260, 300), BLUE_RGB);
    EXPECT_EQ(At(300, 340), BLUE_RGB);
    // Nine points: 0 .. 90 degrees, nothing beyond (101.25 degrees lies at
    // (300 + 7.8, 300 + 39.2)).
    EXPECT_EQ(Count(BLUE_RGB, 305, 330, 320, 345), 0);

    // Start 5, sweep 10: the points at 0 and 11.25 degrees only,
    // (260, 300) and (300 - 39.2, 300 + 7.8) -> (261, 308) with Round_Pixel.
    Clear();
    Px_Arc_Segment(300, 300, 40, 5.0, 10.0, -1, blue, 1);
    EXPECT_EQ(At(260, 300), BLUE_RGB);
    EXPECT_EQ(At(261, 308), BLUE_RGB);
    EXPECT_EQ(Count(BLUE_RGB, 262, 312, 300, 345), 0) << "no point at 22.5 degrees";

    // A sweep of 720 degrees keeps to the 33 points of one full circle; a
    // huge start and a NaN sweep draw nothing or the circle, never more.
    Clear();
    Px_Arc_Segment(300, 300, 40, 0.0, 720.0, -1, blue, 1);
    EXPECT_EQ(At(340, 300), BLUE_RGB);
    EXPECT_EQ(At(300, 260), BLUE_RGB);
    Px_Arc_Segment(300, 300, 40, 1e300, 1e300, -1, blue, 1);
    Px_Arc_Segment(300, 300, 40, 0.0, NAN, -1, blue, 1);
    // A sweep below 0.001 degrees: nothing.
    Clear();
    Px_Arc_Segment(300, 300, 40, 0.0, 0.0005, red, blue, 1);
    EXPECT_EQ(Count(BLUE_RGB, 250, 250, 350, 350) + Count(RED_RGB, 250, 250, 350, 350), 0);
}

TEST_F(ScreenPrimitives, ForceArrowsAndArrowHeads)
{
    pxFgc(blue);
    // Angle 0, length 100 about (500, 500): shaft 450 .. 550; direction 0
    // puts the tip 5 px beyond the right end (555, 500).
    Px_Force_Arrow(500, 500, 100, 0, nullptr, 0.0);
    EXPECT_EQ(At(555, 500), BLUE_RGB);
    EXPECT_EQ(At(445, 500), 0xFFFFFF);
    // Angle pi turns to 0 and swaps the end with the head: tip at (445, 500).
    Clear();
    pxFgc(blue);
    Px_Force_Arrow(500, 500, 100, 0, nullptr, M_PI);
    EXPECT_EQ(At(445, 500), BLUE_RGB);
    EXPECT_EQ(At(555, 500), 0xFFFFFF);
    // Angle 3 pi: three half turns, the head swapped once more than for 2 pi.
    Clear();
    pxFgc(blue);
    Px_Force_Arrow(500, 500, 100, 0, nullptr, 3 * M_PI);
    EXPECT_EQ(At(445, 500), BLUE_RGB);
    // A huge angle ends at once (A - pi == A in doubles), a non-finite one
    // draws nothing.
    Px_Force_Arrow(500, 700, 100, 0, nullptr, 1e300);
    Px_Arrow_Head(500, 700, 1e300);
    Clear();
    pxFgc(blue);
    Px_Force_Arrow(500, 500, 100, 0, nullptr, NAN);
    Px_Arrow_Head(500, 500, INFINITY);
    EXPECT_EQ(Count(BLUE_RGB, 430, 480, 570, 520), 0);

    // Arrowhead with its tip at (600, 600): angle 0 -> body to the right
    // (base 15 px right); pi -> one half turn to 0 with the flag flipped,
    // body on the left; 2 pi -> two half turns, body on the right again.
    Clear();
    pxFgc(blue);
    Px_Arrow_Head(600, 600, 0.0);
    EXPECT_EQ(At(612, 600), BLUE_RGB);
    EXPECT_EQ(At(588, 600), 0xFFFFFF);
    Clear();
    pxFgc(blue);
    Px_Arrow_Head(600, 600, M_PI);
    EXPECT_EQ(At(588, 600), BLUE_RGB);
    EXPECT_EQ(At(612, 600), 0xFFFFFF);
    Clear();
    pxFgc(blue);
    Px_Arrow_Head(600, 600, 2 * M_PI);
    EXPECT_EQ(At(612, 600), BLUE_RGB);
    EXPECT_EQ(At(588, 600), 0xFFFFFF);
}

TEST_F(ScreenPrimitives, FilletOfQuadrantZero)
{
    // Corner (300, 300), r = 20, edges right and up: the fillet is the
    // corner region outside the quarter circle about (320, 280); both edges
    // end exactly 20 px from the corner.
    Px_Fill_Fillet(300, 300, 20, 0, red, 1);
    EXPECT_EQ(At(303, 297), RED_RGB);          // by the corner
    EXPECT_EQ(At(318, 282), 0xFFFFFF);         // inside the circle
    EXPECT_NE(At(320, 300), 0xFFFFFF);         // edge end on the right
    EXPECT_NE(At(300, 280), 0xFFFFFF);         // edge end above
    EXPECT_EQ(At(322, 300), 0xFFFFFF);
    EXPECT_EQ(At(300, 278), 0xFFFFFF);
}
} // namespace
