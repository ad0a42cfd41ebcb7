// The strain-state drawing: the rectangle at its limit strains (window,
// reserved room, the eleven lines of equal strain with their colours, the
// zero line, the reinforcement lines and the labels), the mirrored
// direction, a biaxial strain plane with lines cut at the window, the
// polygon's reversed corner order, corners of equal strain, the cases that
// draw nothing or no strain lines, and the strain lines after a biaxial
// safety check.
// Positions worked out by hand from the strain plane.
#include <gtest/gtest.h>

#include <string>

#include "drawings/strain_state.h"
#include "report/vev_text.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_section.h"
#include "tests/support/calc21_block.h"
#include "tests/drawings/section_fixture.h"

namespace {

// The colours of the eleven lines from the smallest to the largest strain:
// red 264 - 19 (k + 1), green -3 + 38 (k + 1) up to k = 4, then
// 187 - 38 (k - 4) (the last two below 0, written as 0), blue 16 + 19 (k + 1).
const char *const SWEEP_RGB[11] = {"245 35 35",   "226 73 54",   "207 111 73", "188 149 92",
                                   "169 187 111", "150 149 130", "131 111 149", "112 73 168",
                                   "93 35 187",   "74 0 206",    "55 0 225"};
const char *const SWEEP_RGB_SWAPPED[11] = {"35 35 245",   "54 73 226",   "73 111 207", "92 149 188",
                                           "111 187 169", "130 149 150", "149 111 131", "168 73 112",
                                           "187 35 93",   "206 0 74",    "225 0 55"};
const char *const BLACK_RGB = "0 0 0";
const char *const RED_RGB = "255 50 50";
const char *const BLUE_RGB = "30 30 255";

class StrainState : public Section_Test {
  protected:
    Combination_Result r{};
    std::string output; // the whole output list

    void SetUp() override
    {
        Section_Test::SetUp();
        for (double &e : OUTLINE_POINT_STRAINS)
            e = 0.0;
        Vev_End_Text(nullptr);
    }
    void TearDown() override
    {
        for (double &e : OUTLINE_POINT_STRAINS)
            e = 0.0;
        Section_Test::TearDown();
    }

    void Strains(double eps_c1, double eps_c2, double eps_s2, double eps_s1, double alpha)
    {
        double *q = &r.further[RESULT_STRAIN_FIRST - RESULT_FURTHER_FIRST];
        q[0] = eps_c1;
        q[1] = eps_c2;
        q[2] = eps_s2;
        q[3] = eps_s1;
        q[4] = alpha;
    }

    // Draws and reads the graphic block back (coordinates in section cm).
    Drawing Strain(int check_type = CHECK_BENDING, double scale = 0.0)
    {
        FILE *f = std::tmpfile();
        Drawing d;
        d.n = Draw_Strain_State(m, &r, check_type, scale, f);
        output = Stream_Text(f);
        std::fclose(f);
        OLIPLOT_STREAM = nullptr;
        size_t at = output.find("#SHOWGRAFIC");
        d.text = at == std::string::npos ? "" : output.substr(at);
        d.Parse();
        return d;
    }

    // A uniaxial rectangle 30 x 60 cm, axis distances 5 cm: four bars of
    // 20 mm at the bottom, two of 14 mm at the top.
    void Beam()
    {
        m->section_type = SECTION_RECTANGLE;
        m->uniaxial = 1;
        m->b = 30.0;
        m->h = 60.0;
        m->d_top = m->d_bottom = m->d_side = 5.0;
        m->z_centroid = 30.0;
        m->base_on = m->base_as_bars = 1;
        m->face_area[0] = 12.57;
        m->face_area[1] = 3.08;
        m->bar_count[0][0] = 4;
        m->bar_diameter[0][0] = 8; // 20 mm
        m->bar_distance[0][0] = 5.0;
        m->bar_count[1][0] = 2;
        m->bar_diameter[1][0] = 6; // 14 mm
        m->bar_distance[1][0] = 5.0;
        for (auto &row : m->bar_free_diameter)
            for (double &d : row)
                d = -1.0;
    }
};

} // namespace

TEST_F(StrainState, RectangleAtItsLimitStrains)
{
    // eps_c1 = -3.5 at the top, eps_s2 = +3.5 at d = 55: the plane
    // -3.5 + 7 z / 55, so eps_c2 = 4.136364 at the bottom, eps_s1 =
    // -2.863636 at the top bars, the zero line at z = 27.5.
    Beam();
    Strains(-3.5, 7.0 * 60.0 / 55.0 - 3.5, 3.5, 7.0 * 5.0 / 55.0 - 3.5, 90.0);
    Drawing d = Strain();

    // Fitted into 16 - 0.8 cm: k = trunc(100 * 60 / 15.2 + 0.999) = 395,
    // n = 3.95; room 60 / 3.95 + 1.3 = 16.4899 cm; window -0.4 u ... W + 0.4 u
    // across, H + 0.4 u ... -0.4 u down (u = n), in paper cm.
    EXPECT_DOUBLE_EQ(d.n, 3.95);
    size_t reserve = output.find("#VEV_RESERVE 16.4899\n");
    size_t heading = output.find(" ╬_Grenzdehnungen\n");
    size_t block = output.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.400000 7.994937 15.589873 -0.400000\n");
    ASSERT_NE(reserve, std::string::npos);
    ASSERT_NE(heading, std::string::npos);
    ASSERT_NE(block, std::string::npos);
    EXPECT_LT(reserve, heading);
    EXPECT_LT(heading, block);
    EXPECT_NE(output.find(" -1\n#VEV_YPOS 1 -0.5\n"), std::string::npos);

    // Eleven horizontal lines from the top (k = 0, red) to the bottom
    // (k = 10, blue) every 6 cm, across the window.
    double u = d.n;
    for (int k = 0; k < 11; ++k) {
        bool found = false;
        for (const Drawn_Line &l : d.lines)
            found |= l.rgb == SWEEP_RGB[k] && std::fabs(l.y1 - 6.0 * k) < 1e-4 && std::fabs(l.y2 - 6.0 * k) < 1e-4 &&
                     std::fabs(l.x1 + 0.4 * u) < 1e-4 && std::fabs(l.x2 - 30.0 - 0.4 * u) < 1e-4;
        EXPECT_TRUE(found) << "line " << k;
    }
    // The zero line and the lines of the two steel strains.
    auto line_at = [&](const char *rgb, double y) {
        for (const Drawn_Line &l : d.lines)
            if (l.rgb == rgb && std::fabs(l.y1 - y) < 1e-4 && std::fabs(l.y2 - y) < 1e-4)
                return true;
        return false;
    };
    EXPECT_TRUE(line_at(BLACK_RGB, 27.5));
    EXPECT_TRUE(line_at(BLUE_RGB, 55.0));
    EXPECT_TRUE(line_at(RED_RGB, 5.0));
    EXPECT_NE(d.text.find(" 4 3\n"), std::string::npos);

    // Labels at the centroid's x: above the top and below the bottom edge,
    // the point of the sweep's start first; the others 0.1 u above their line.
    EXPECT_TRUE(d.Has_Text_At("¥c1", 15.0, -0.1 * u));
    EXPECT_TRUE(d.Has_Text_At("¥c2", 15.0, 60.0 + 0.3 * u));
    EXPECT_LT(d.text.find("¥c1"), d.text.find("¥c2"));
    EXPECT_TRUE(d.Has_Text_At("¥c=0", 15.0, 27.5 - 0.1 * u));
    EXPECT_TRUE(d.Has_Text_At("¥s2", 15.0, 55.0 - 0.1 * u));
    EXPECT_TRUE(d.Has_Text_At("¥s1", 15.0, 5.0 - 0.1 * u));

    // The section: the bars with equal gaps between the outer ones (four
    // bars over 30 - 2 * 5 = 20 cm: every 6.67 cm), the axis cross at the
    // centroid.
    EXPECT_EQ(Centres(d.Circles(BAR_RGB)),
              Round_Centres({{5.0, 5.0}, {25.0, 5.0}, {5.0, 55.0}, {25.0, 55.0}, {35.0 / 3.0, 55.0}, {55.0 / 3.0, 55.0}}));
    EXPECT_TRUE(d.Has_Text_At("zs", 15.0, 30.0 + 1.2 * u));
    EXPECT_TRUE(d.Has_Text_At("ys", 15.0 - 1.2 * u, 30.0));
    EXPECT_TRUE(d.Has_Text_At("S", 15.0 + 0.1 * u, 30.0));
}

TEST_F(StrainState, NeutralAxisTurnedDownward)
{
    // sin(alpha) < 0: the bottom carries eps_c1 and is the smallest point;
    // the sweep still starts at the top, now blue, and ends red at the
    // bottom. Without a sign change there is no zero line.
    Beam();
    Strains(-3.5, -0.5, 0.0, 0.0, -90.0);
    Drawing d = Strain(CHECK_STRAIN, 20.0);
    EXPECT_DOUBLE_EQ(d.n, 20.0);
    EXPECT_NE(output.find("#VEV_RESERVE 4.3\n"), std::string::npos);
    EXPECT_NE(output.find(" ╬_Dehnungszustand\n"), std::string::npos);
    for (int k : {0, 10}) {
        bool found = false;
        for (const Drawn_Line &l : d.lines)
            found |= l.rgb == SWEEP_RGB_SWAPPED[k] && std::fabs(l.y1 - 6.0 * k) < 1e-4;
        EXPECT_TRUE(found) << k;
    }
    EXPECT_TRUE(d.Has_Text_At("¥c1", 15.0, 60.0 + 0.3 * 20.0));
    EXPECT_TRUE(d.Has_Text_At("¥c2", 15.0, -0.1 * 20.0));
    EXPECT_LT(d.text.find("¥c2"), d.text.find("¥c1"));
    EXPECT_EQ(d.Count_Text("¥c=0"), 0u);
    EXPECT_EQ(d.Count_Text("¥s1") + d.Count_Text("¥s2"), 0u);
}

TEST_F(StrainState, BiaxialPlaneWithLinesCutAtTheWindow)
{
    // A 40 x 40 cm rectangle, compressed at the top left corner (T3 = -3.5),
    // stretched at the bottom right (T1 = 10), the other corners halfway:
    // the lines of equal strain run at 45 degrees (alpha = 135, t = 1), from
    // the top left corner (k = 0) to the bottom right (k = 10) through
    // (4k, 4k): y = 8k - x. n: k = trunc(100 * 40 / 15.2 + 0.999) = 264.
    m->section_type = SECTION_RECTANGLE;
    m->b = m->h = 40.0;
    m->z_centroid = 20.0;
    OUTLINE_POINT_STRAINS[0] = 3.25;
    OUTLINE_POINT_STRAINS[1] = 10.0;
    OUTLINE_POINT_STRAINS[2] = 3.25;
    OUTLINE_POINT_STRAINS[3] = -3.5;
    Strains(-3.5, 10.0, 0.0, 0.0, 135.0);
    Drawing d = Strain();
    ASSERT_DOUBLE_EQ(d.n, 2.64);
    double w = 0.4 * d.n; // the window reaches w beyond the section
    EXPECT_TRUE(d.Has_Line(-w, w, w, -w));                // k = 0, at the corner
    EXPECT_TRUE(d.Has_Line(-w, 40.0 + w, 40.0 + w, -w)); // k = 5, the diagonal
    EXPECT_TRUE(d.Has_Line(40.0 - w, 40.0 + w, 40.0 + w, 40.0 - w)); // k = 10
    // Zero line through 3.5 / 13.5 of the diagonal: y = 2 * 10.370370 - x.
    double z = 40.0 * 3.5 / 13.5;
    EXPECT_TRUE(d.Has_Line(-w, 2.0 * z + w, 2.0 * z + w, -w));
    EXPECT_TRUE(d.Has_Text_At("¥c=0", z, z - 0.1 * d.n));
    EXPECT_TRUE(d.Has_Text_At("¥c1", 0.0, -0.1 * d.n));
    EXPECT_TRUE(d.Has_Text_At("¥c2", 40.0, 40.0 - 0.1 * d.n));

    // The corner strains of the biaxial calculation still 0: the section
    // alone, without strain lines.
    for (double &e : OUTLINE_POINT_STRAINS)
        e = 0.0;
    d = Strain();
    EXPECT_GT(d.n, 0.0);
    EXPECT_EQ(d.Count_Text("¥c1"), 0u);
    EXPECT_FALSE(d.areas.empty());
}

TEST_F(StrainState, CornersOfEqualStrainChosenByOutlineOrder)
{
    // The 40 x 40 cm rectangle under a uniaxial moment (alpha = 90): top
    // corners T3 (top left) and T2 (top right) at -3.5, bottom corners T0
    // (bottom left) and T1 (bottom right) at 10, each pair apart only by
    // rounding noise (1e-12 relative) in either direction. The first corner
    // of the outline among equal strains holds: points 0 (T3, x = 0, y = 0)
    // and 3 (T0, x = 0, y = 40), so the zero line's label stands on the left
    // face at y = 40 * 3.5 / 13.5 = 10.370370, 0.1 u above its line. A real
    // difference (T2 lower by 1e-3) moves the start to T2 at (40, 0): the
    // label on the line to (0, 40) at f = 3.501 / 13.501 of its length.
    m->section_type = SECTION_RECTANGLE;
    m->b = m->h = 40.0;
    m->z_centroid = 20.0;
    const double noise = 1e-12, f = 3.501 / 13.501;
    const struct {
        double t3, t2, t0, t1, x, y;
    } cases[] = {
        {-3.5, -3.5 * (1.0 + noise), 10.0, 10.0 * (1.0 + noise), 0.0, 40.0 * 3.5 / 13.5},
        {-3.5 * (1.0 + noise), -3.5, 10.0 * (1.0 + noise), 10.0, 0.0, 40.0 * 3.5 / 13.5},
        {-3.5, -3.501, 10.0, 10.0, 40.0 * (1.0 - f), 40.0 * f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.t2);
        OUTLINE_POINT_STRAINS[0] = c.t0;
        OUTLINE_POINT_STRAINS[1] = c.t1;
        OUTLINE_POINT_STRAINS[2] = c.t2;
        OUTLINE_POINT_STRAINS[3] = c.t3;
        Strains(-3.5, 10.0, 0.0, 0.0, 90.0);
        Drawing d = Strain();
        EXPECT_TRUE(d.Has_Text_At("¥c=0", c.x, c.y - 0.1 * d.n));
    }
}

TEST_F(StrainState, PolygonCornerStrainsInReversedOrder)
{
    // A square polygon 20 x 20 cm, points (y, z): (10, 0), (-10, 0),
    // (-10, 20), (10, 20); drawn at x = 10 - y, y = z. Corner strains
    // -1, 3, 0, 0: the largest at point 1 (x = 20, y = 0); with the
    // outline's orientation flag the entries after the first turn round and
    // point 3 (x = 0, y = 20) takes the 3.
    m->section_type = SECTION_POLYGON;
    m->y_min = -10.0;
    m->y_max = 10.0;
    m->z_max = 20.0;
    const double pts[4][2] = {{10, 0}, {-10, 0}, {-10, 20}, {10, 20}};
    m->outline.count = 4;
    for (int i = 0; i < 4; ++i) {
        m->outline.entries[i].number = i + 1;
        m->outline.entries[i].y = pts[i][0];
        m->outline.entries[i].z = pts[i][1];
    }
    OUTLINE_POINT_STRAINS[0] = -1.0;
    OUTLINE_POINT_STRAINS[1] = 3.0;
    Strains(-1.0, 3.0, 0.0, 0.0, 45.0);
    Drawing d = Strain();
    EXPECT_TRUE(d.Has_Text_At("¥c1", 0.0, -0.1 * d.n));
    EXPECT_TRUE(d.Has_Text_At("¥c2", 20.0, -0.1 * d.n));
    m->reversed[0] = 1;
    d = Strain();
    EXPECT_TRUE(d.Has_Text_At("¥c2", 0.0, 20.0 - 0.1 * d.n));

    // Bar group 4 of two bars with A_s0 = 2 pi cm2 in its trailer: each bar
    // holds pi cm2, 20 mm, drawn 0.1 u larger as in the cross-section
    // drawing (d = 2 sqrt(2 pi / (2 pi)) + 0.1 u), not with the whole
    // group's area on every bar.
    m->bar_group_count = 1;
    Point_List &group = m->bar_groups[0];
    group.count = 2;
    group.group_number = 4;
    group.as0 = 2.0 * M_PI;
    group.entries[0] = {1, 5.0, 5.0, 0.0};
    group.entries[1] = {2, -5.0, 5.0, 0.0};
    d = Strain();
    std::vector<Drawn_Area> bars = d.Circles(BAR_RGB);
    ASSERT_EQ(bars.size(), 2u);
    for (const Drawn_Area &bar : bars)
        EXPECT_NEAR(bar.R(), 1.0 + 0.05 * d.n, 1e-4);
    EXPECT_TRUE(d.Has_Text_At("4", 5.0 + 2.0 + 0.1 * d.n, 5.0));
}

TEST_F(StrainState, NothingToDraw)
{
    Beam();
    Strains(-2.0, -2.0, 0.0, 0.0, 90.0); // uniform strain
    Drawing d = Strain();
    EXPECT_EQ(d.n, 0.0);
    EXPECT_EQ(output, "");

    Strains(-3.5, 2.0, 0.0, 0.0, 90.0);
    m->section_type = 7;
    EXPECT_EQ(Strain().n, 0.0);
    m->section_type = SECTION_RECTANGLE;
    m->b = 0.5;
    EXPECT_EQ(Strain().n, 0.0);
    EXPECT_EQ(output, "");
    m->b = 30.0;
    FILE *f = std::tmpfile();
    EXPECT_EQ(Draw_Strain_State(nullptr, &r, 0, 0.0, f), 0.0);
    EXPECT_EQ(Draw_Strain_State(m, nullptr, 0, 0.0, f), 0.0);
    EXPECT_EQ(Stream_Text(f), "");
    std::fclose(f);

    // A slab in biaxial design: the picture, but no strain lines.
    m->section_type = SECTION_SLAB;
    m->uniaxial = 0;
    d = Strain(CHECK_SAFETY);
    EXPECT_GT(d.n, 0.0);
    EXPECT_NE(output.find(" ╬_Grenzdehnungen\n"), std::string::npos);
    EXPECT_EQ(d.Count_Text("¥c1"), 0u);
}

TEST_F(StrainState, StrainLinesOfABiaxialSafetyCheck)
{
    // The safety check of the rectangle 30/50 with 2 x 4 cm2 at z = 5 cm
    // under M_y = -140 kNm (calc21_block.h): at the ultimate state the
    // plane -3.5 + 18.196 (50 - z) / 45 per mille, zero at z = 50 - 8.656
    // = 41.344 cm. The drawing shows z downward: its lines of equal strain
    // run across, the zero line at y = 41.344.
    calc21_test::Block block(1);
    block.Areas(0.0, 0.0, 4.0, 4.0);
    block.Rows({{0.0, -140.0, 0.0}});
    ASSERT_EQ(Calc21_Check_Driver(block.b, nullptr, 0), 0);
    const Calc21_Result &c = block.b->results[0];

    m->section_type = SECTION_RECTANGLE;
    m->b = 30.0;
    m->h = 50.0;
    m->z_centroid = 25.0;
    Strains(c.strain_c1, c.strain_c2, c.strain_s_min, c.strain_s_max, c.zero_line_angle);
    Drawing d = Strain(CHECK_SAFETY);
    ASSERT_GT(d.n, 0.0);
    EXPECT_EQ(d.Count_Text("¥c1"), 1u);
    const double w = 0.4 * d.n;
    EXPECT_TRUE(d.Has_Line(-w, 41.344, 30.0 + w, 41.344, 0.01));
}
