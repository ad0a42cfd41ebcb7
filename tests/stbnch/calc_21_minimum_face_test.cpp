// calc_21_minimum_face_test.cpp - where the beam minimum of the biaxial
// design lies: EN 1992-1-1, 9.2.1.1 (1), (9.1N), A_s,min = rho b_t d with
// rho = max(0.26 f_ctm / f_yk, 0.0013) = 0.26 x 2.8965 / 500 = 0.0015062
// (C30/37, f_ctm = 0.30 x 30^(2/3), Table 3.1; B500), at the face that the
// combination's bending stretches most (the greater edge stress |M| a / I
// of the gross section), taken by the groups at that face's d: fixed
// areas there count, the rest goes to the designable groups there, none
// above its A_s1; a minimum they cannot take fails the combination.
// Named cases with hand values, then the rule as a property over
// generated rectangles, T and L polygons and group layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "didivaze/xziruri_build.h"
#include "stbnch/calc_21_section_internal.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;
using calc21_test::Forces;

const double RHO = std::max(0.26 * 0.30 * std::pow(30.0, 2.0 / 3.0) / 500.0, 0.0013);

// One group row: preset rank, A_s0, A_s1 [cm2].
struct Group {
    int rank;
    double base, max;
};
const Group DESIGNED{1, 0.0, 50.0};

// The rectangle of examples/rechteck_zweiachsig in the block's frame:
// b/h = 30/60 cm, corner bars 6 cm from z = H (the face +M_y stretches),
// 4 cm from z = 0 and 5 cm from the sides; groups 1 (+y, z = 54), 2 (-y,
// z = 54), 3 (-y, z = 4), 4 (+y, z = 4); the ranks as given.
void Rectangle_30_60(Calc21_Block *b, const std::vector<Group> &groups)
{
    b->height = 60.0;
    b->concrete_area = 0.18;
    b->top_cover = 6.0;
    b->bottom_cover = 4.0;
    b->distribution_mode = -1;
    for (int k = 0; k < 4; ++k)
        b->groups[k] = Calc21_Group_Row{groups[k].rank, groups[k].base, groups[k].max, 1.0, 16.0, 0.0, 0, 0.0, 0.0};
}

// A polygon of single-bar groups (coordinates cm), each group as given.
struct Bar {
    double y, z;
};
void Polygon(Calc21_Block *b, const std::vector<Bar> &outline, const std::vector<Bar> &bars,
             const std::vector<Group> &groups)
{
    std::vector<double> y, z, by, bz, area(bars.size(), 0.0001);
    for (const Bar &p : outline)
        y.push_back(p.y / 100.0), z.push_back(p.z / 100.0);
    for (const Bar &p : bars)
        by.push_back(p.y / 100.0), bz.push_back(p.z / 100.0);
    b->section_kind = 4;
    b->bar_layout = 0;
    b->height = 0.0;                                  // openings
    b->step_height = static_cast<double>(bars.size()); // point groups
    b->top_flange_thickness = 0.0;                     // line groups
    b->width = 0.0;
    b->group_count = static_cast<int>(bars.size());
    for (size_t k = 0; k < bars.size(); ++k)
        b->groups[k] = Calc21_Group_Row{groups[k].rank, groups[k].base, groups[k].max, 1.0, 16.0, 0.0, 0, 0.0, 0.0};
    b->ziruri = Ziruri_Build_From_Arrays(0, static_cast<int>(outline.size()), y.data(), z.data(),
                                         static_cast<int>(bars.size()), by.data(), bz.data(), area.data(), "C30/37",
                                         "BSt 500 S");
}

// The design of one combination with the beam minimum (option 2, the
// recommended values) and, for comparison, without it.
struct Designs {
    Calc21_Result with, without;
};
template <class Setup> Designs Design_Both(const Forces &forces, Setup setup)
{
    Designs d{};
    for (double option : {0.0, 2.1}) {
        Block block(0);
        Calc21_Block *b = block.b;
        setup(b);
        b->min_reinforcement_option = option;
        block.Rows({forces});
        EXPECT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
        (option > 0.0 ? d.with : d.without) = b->results[0];
    }
    return d;
}

} // namespace

TEST(Calc21_Minimum_Face, TheFaceOfTheGreaterEdgeStressTakesTheMinimum)
{
    // The rectangle 30/60, every group designable: I_y = 30 x 60^3 / 12 =
    // 540000, I_z = 60 x 30^3 / 12 = 135000 cm4, edges at 30 and 15 cm.
    // M_y 2 with M_z -15: |M_y| 30 / I_y = 1.1e-4 < |M_z| 15 / I_z =
    // 1.7e-3: bending about z, -M_z stretches +y (groups 1 and 4): b_t =
    // 60, d = 30 - 5 = 25: A_s,min = 0.0015062 x 1500 = 2.2593 cm2, 1.1296
    // per bar, though b_t d about y (30 x 54 = 1620) is the larger. A
    // second moment of +-0.1 kNm, or none, leaves the face. M_y 25 with
    // M_z +0.1 stretches z = H (groups 1 and 2): b_t 30, d 54: 2.4400 cm2.
    struct Case {
        const char *what;
        Forces forces;
        int face[2]; // the groups (from 0) at the stretched face
        double a_min, b_t, d;
    };
    const double a_z = RHO * 60.0 * 25.0, a_y = RHO * 30.0 * 54.0;
    ASSERT_NEAR(a_z, 2.2593, 0.0001);
    ASSERT_NEAR(a_y, 2.4400, 0.0001);
    const Case cases[] = {
        {"M_y 2, M_z -15", {0.0, 2.0, -15.0}, {0, 3}, a_z, 60.0, 25.0},
        {"M_y 0.1, M_z -15", {0.0, 0.1, -15.0}, {0, 3}, a_z, 60.0, 25.0},
        {"M_y -0.1, M_z -15", {0.0, -0.1, -15.0}, {0, 3}, a_z, 60.0, 25.0},
        {"M_z -15 alone", {0.0, 0.0, -15.0}, {0, 3}, a_z, 60.0, 25.0},
        {"M_y 25, M_z 0.1", {0.0, 25.0, 0.1}, {0, 1}, a_y, 30.0, 54.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Designs d = Design_Both(c.forces, [](Calc21_Block *b) {
            Rectangle_30_60(b, {DESIGNED, DESIGNED, DESIGNED, DESIGNED});
        });
        const Calc21_Result &r = d.with;
        ASSERT_EQ(r.flags & CALC21_FLAG_MINIMUM, CALC21_FLAG_MINIMUM);
        EXPECT_NEAR(r.beam_minimum, c.a_min, 1e-4);
        EXPECT_NEAR(r.beam_minimum_b_t, c.b_t, 1e-6);
        EXPECT_NEAR(r.beam_minimum_d, c.d, 1e-9);
        for (int k = 0; k < 4; ++k) {
            const bool at_face = k == c.face[0] || k == c.face[1];
            // One area per bar at the face, unless the design left more;
            // the other groups keep the design's areas.
            EXPECT_NEAR(r.group_area[k], at_face ? std::max(c.a_min / 2.0, d.without.group_area[k])
                                                 : d.without.group_area[k],
                        1e-6)
                << k;
        }
    }
}

TEST(Calc21_Minimum_Face, OnlyTheGroupsAtThePrintedDepthTakeIt)
{
    // A polygon 30/80 with one bar at z 75 (the d of +M_y: 80 - 5) and four
    // at z 42 to 50 near the centroid (z 40), all designable, M_y +30:
    // A_s,min = 0.0015062 x 30 x 75 = 3.3889 cm2, all of it in the group at
    // z 75; the four keep the design's areas. (Spread over all five, 0.68
    // cm2 at d 75 gave M_Rd 76 kNm, below M_cr = f_ctm b h^2 / 6 = 2.8965 x
    // 32000 cm3 = 92.7 kNm.)
    const Designs d = Design_Both({0.0, 30.0, 0.0}, [](Calc21_Block *b) {
        Polygon(b, {{0, 0}, {30, 0}, {30, 80}, {0, 80}}, {{15, 75}, {5, 42}, {25, 45}, {5, 48}, {25, 50}},
                std::vector<Group>(5, DESIGNED));
    });
    const Calc21_Result &r = d.with;
    ASSERT_EQ(r.flags & CALC21_FLAG_MINIMUM, CALC21_FLAG_MINIMUM);
    EXPECT_NEAR(r.beam_minimum, RHO * 30.0 * 75.0, 1e-9);
    EXPECT_NEAR(r.beam_minimum, 3.3889, 0.0001);
    EXPECT_NEAR(r.beam_minimum_d, 75.0, 1e-6);
    EXPECT_NEAR(r.group_area[0], r.beam_minimum, 1e-6);
    for (int k = 1; k < 5; ++k)
        EXPECT_NEAR(r.group_area[k], d.without.group_area[k], 1e-9) << k;
}

TEST(Calc21_Minimum_Face, FixedAreasCountAndNoGroupPassesItsLargestArea)
{
    // The rectangle 30/60 with +M_y stretching z = H (groups 1 and 2):
    // A_s,min = 2.4400 cm2 (b_t 30, d 54).
    // - Group 1 fixed at 1.00 (A_s0 = A_s1): it counts once and stays; group
    //   2 takes the rest, 2.44 - 1.00 = 1.44.
    // - Groups 3 and 4 at the compressed face fixed at 1.00: they do not
    //   count; groups 1 and 2 take 2.44 / 2 = 1.22 each (counting them too
    //   would leave 0.44 to spread, 0.22 each, below the design's 0.5).
    // - Group 1 at A_s1 0.80: held there, group 2 takes 2.44 - 0.80 = 1.64.
    // - Groups 1 and 2 at A_s1 0.50: 1.00 < 2.44, the minimum cannot be
    //   placed and the combination fails (code 2); fixed at 0.30 (they
    //   carry the design's 0.2) no designable group is at the face (code
    //   1).
    // - Groups 1 and 2 rank 0 (not designed, holding 0) with M_y 2 and M_z
    //   -15: the face is +y (groups 1 and 4), group 4 takes all of 2.2593.
    const Group fixed_1{1, 1.0, 1.0}, fixed_03{1, 0.3, 0.3}, rank_0{0, 0.0, 50.0};
    const double a_y = RHO * 30.0 * 54.0, a_z = RHO * 60.0 * 25.0;
    struct Case {
        const char *what;
        std::vector<Group> groups;
        Forces forces;
        double area[4]; // -2: the design's area
        int unplaced;
    };
    const Case cases[] = {
        {"group 1 fixed at 1.00", {fixed_1, DESIGNED, DESIGNED, DESIGNED}, {0.0, 25.0, 0.0}, {1.0, a_y - 1.0, -2, -2}, 0},
        {"compressed face fixed at 1.00", {DESIGNED, DESIGNED, fixed_1, fixed_1}, {0.0, 25.0, 0.0},
         {a_y / 2.0, a_y / 2.0, 1.0, 1.0}, 0},
        {"group 1 at A_s1 0.80", {{1, 0.0, 0.8}, DESIGNED, DESIGNED, DESIGNED}, {0.0, 5.0, 0.0},
         {0.8, a_y - 0.8, -2, -2}, 0},
        {"groups 1 and 2 at A_s1 0.50", {{1, 0.0, 0.5}, {1, 0.0, 0.5}, DESIGNED, DESIGNED}, {0.0, 5.0, 0.0},
         {-1, -1, -1, -1}, 2},
        {"groups 1 and 2 fixed at 0.30", {fixed_03, fixed_03, DESIGNED, DESIGNED}, {0.0, 5.0, 0.0}, {-1, -1, -1, -1}, 1},
        {"groups 1 and 2 rank 0, M_z -15", {rank_0, rank_0, DESIGNED, DESIGNED}, {0.0, 2.0, -15.0},
         {0.0, 0.0, -2, a_z}, 0},
    };
    ASSERT_NEAR(a_y, 2.4400, 0.0001);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Designs d = Design_Both(c.forces, [&](Calc21_Block *b) { Rectangle_30_60(b, c.groups); });
        const Calc21_Result &r = d.with;
        for (int k = 0; k < 4; ++k) {
            if (c.area[k] > 0.0) { // the minimum governs
                ASSERT_LE(d.without.group_area[k], c.area[k] + 1e-6) << k;
            }
            EXPECT_NEAR(r.group_area[k], c.area[k] == -2 ? d.without.group_area[k] : c.area[k], 1e-6) << k;
        }
        EXPECT_EQ(r.beam_minimum_unplaced, c.unplaced);
        EXPECT_EQ(r.flags & CALC21_FLAG_MINIMUM, c.unplaced ? 0u : static_cast<uint32_t>(CALC21_FLAG_MINIMUM));
        EXPECT_NEAR(r.beam_minimum, c.forces.m_z != 0.0 ? a_z : a_y, 1e-4);
    }
}

namespace {

// --- the rule as a property --------------------------------------------------

// A generated section: its outline and bars [cm] (polygons), or the
// standard rectangle with corner bars at its covers; the groups; the
// combination.
struct Layout {
    std::string what;
    bool polygon;
    std::vector<Bar> outline, bars; // the rectangle: outline empty, bars the four corners
    double b, h, cover[4];          // the rectangle: width, height; covers z = 0, z = H, -y, +y
    std::vector<Group> groups;
    Forces forces;
};

// Area, centroid and second moments about the centroidal y and z axes of
// a polygon [cm, cm2, cm4] by the shoelace sums.
struct Section_Values {
    double area, y_c, z_c, i_y, i_z; // i_y = int (z - z_c)^2 dA
};
Section_Values Values_Of(const std::vector<Bar> &p)
{
    double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Bar &u = p[i], &v = p[(i + 1) % p.size()];
        const double cross = u.y * v.z - v.y * u.z;
        a += cross / 2.0;
        sy += (u.y + v.y) * cross / 6.0; // int y dA
        sz += (u.z + v.z) * cross / 6.0; // int z dA
        izz += (u.y * u.y + u.y * v.y + v.y * v.y) * cross / 12.0;
        iyy += (u.z * u.z + u.z * v.z + v.z * v.z) * cross / 12.0;
    }
    const double y_c = sy / a, z_c = sz / a;
    return {a, y_c, z_c, iyy - a * z_c * z_c, izz - a * y_c * y_c};
}

// The area [cm2] of the part of a polygon on one side of the line u = cut
// (u = z when `across_z`, else y; side +1: u >= cut, -1: u <= cut), by
// clipping the polygon at the line and the shoelace sum of the rest.
double Area_Beyond(const std::vector<Bar> &p, bool across_z, double cut, double side)
{
    auto u = [&](const Bar &q) { return side * ((across_z ? q.z : q.y) - cut); };
    std::vector<Bar> kept;
    for (size_t i = 0; i < p.size(); ++i) {
        const Bar &a = p[i], &c = p[(i + 1) % p.size()];
        if (u(a) >= 0.0)
            kept.push_back(a);
        if ((u(a) >= 0.0) != (u(c) >= 0.0)) {
            const double t = u(a) / (u(a) - u(c));
            kept.push_back({a.y + t * (c.y - a.y), a.z + t * (c.z - a.z)});
        }
    }
    double area = 0.0;
    for (size_t i = 0; i < kept.size(); ++i) {
        const Bar &a = kept[i], &c = kept[(i + 1) % kept.size()];
        area += (a.y * c.z - c.y * a.z) / 2.0;
    }
    return std::fabs(area);
}

// The rectangle's outline in the block's frame (y about 0, z from 0).
std::vector<Bar> Outline_Of(const Layout &l)
{
    if (l.polygon)
        return l.outline;
    return {{-l.b / 2, 0}, {l.b / 2, 0}, {l.b / 2, l.h}, {-l.b / 2, l.h}};
}

// The bars of each group (one each).
std::vector<Bar> Bars_Of(const Layout &l)
{
    if (l.polygon)
        return l.bars;
    const double y_r = l.b / 2 - l.cover[3], y_l = -l.b / 2 + l.cover[2];
    return {{y_r, l.h - l.cover[1]}, {y_l, l.h - l.cover[1]}, {y_l, l.cover[0]}, {y_r, l.cover[0]}};
}

std::string Describe(const Layout &l)
{
    std::ostringstream s;
    s << l.what << " N/My/Mz " << l.forces.n << "/" << l.forces.m_y << "/" << l.forces.m_z << " bars";
    const std::vector<Bar> bars = Bars_Of(l);
    for (size_t k = 0; k < bars.size(); ++k)
        s << " (" << bars[k].y << "," << bars[k].z << " r" << l.groups[k].rank << " " << l.groups[k].base << "/"
          << l.groups[k].max << ")";
    return s.str();
}

// The generated cases: rectangles (standard and as polygons), T and L
// polygons; bars at the faces' covers and some nearer the centroid; groups
// designable (some with a small A_s1), on rank 2, or fixed; moments about
// one axis, both, or one with a second moment of +-0.1 kNm.
std::vector<Layout> Generated_Layouts()
{
    std::mt19937 random(124);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto group = [&]() {
        const int kind = pick(0, 19);
        if (kind < 10)
            return DESIGNED;
        if (kind < 13)
            return Group{1, 0.0, 0.25 * pick(2, 8)}; // A_s1 0.5 .. 2.0
        if (kind < 15)
            return Group{2, 0.0, 50.0};
        const double fixed = 0.5 * pick(0, 2);
        return Group{1, fixed, fixed};
    };
    auto moments = [&](Forces &f) {
        const double m_y = pick(-20, 20), m_z = pick(-15, 15);
        switch (pick(0, 4)) {
        case 0: f = {0.0, m_y == 0 ? 10.0 : m_y, 0.0}; break;
        case 1: f = {0.0, 0.0, m_z == 0 ? -8.0 : m_z}; break;
        case 2: f = {0.0, m_y == 0 ? 12.0 : m_y, pick(0, 1) ? 0.1 : -0.1}; break;
        case 3: f = {0.0, pick(0, 1) ? 0.1 : -0.1, m_z == 0 ? 9.0 : m_z}; break;
        default: f = {0.0, m_y, m_z}; break;
        }
    };
    std::vector<Layout> layouts;
    for (int i = 0; i < 160; ++i) {
        Layout l{};
        const double c = pick(4, 6);
        switch (i % 4) {
        case 0: { // the standard rectangle, corner bars at its covers
            l.what = "rectangle";
            l.b = 5.0 * pick(5, 12);
            l.h = 5.0 * pick(8, 18);
            for (double &cover : l.cover)
                cover = pick(4, 7);
            break;
        }
        case 1: { // a rectangle polygon, a bar layer at each face and two nearer the centroid
            l.what = "polygon rectangle";
            l.polygon = true;
            const double b = 5.0 * pick(5, 12), h = 5.0 * pick(8, 18);
            l.outline = {{0, 0}, {b, 0}, {b, h}, {0, h}};
            l.bars = {{c, c}, {b - c, c}, {b - c, h - c}, {c, h - c}, {b / 2, h / 2 + pick(3, 8)},
                      {b / 2 + pick(-5, 5), h / 2 - pick(3, 8)}};
            break;
        }
        case 2: { // a T: flange at z = H, bars in the web and the flange's ends
            l.what = "T polygon";
            l.polygon = true;
            const double bw = 5.0 * pick(5, 8), bf = 10.0 * pick(7, 12), tf = pick(12, 20), h = 5.0 * pick(10, 18);
            const double e = (bf - bw) / 2;
            l.outline = {{e, 0}, {e + bw, 0}, {e + bw, h - tf}, {bf, h - tf}, {bf, h}, {0, h}, {0, h - tf}, {e, h - tf}};
            l.bars = {{e + c, c}, {e + bw - c, c}, {bf - c, h - c}, {c, h - c}, {e + bw / 2, h / 2}};
            break;
        }
        default: { // an L
            l.what = "L polygon";
            l.polygon = true;
            const double w = 10.0 * pick(4, 8), t = 5.0 * pick(4, 6), h = 10.0 * pick(4, 8);
            l.outline = {{0, 0}, {w, 0}, {w, t}, {t, t}, {t, h}, {0, h}};
            l.bars = {{c, c}, {w - c, c}, {w - c, t - c}, {t - c, t - c}, {t - c, h - c}, {c, h - c}};
            break;
        }
        }
        const size_t n = l.polygon ? l.bars.size() : 4;
        for (size_t k = 0; k < n; ++k)
            l.groups.push_back(group());
        moments(l.forces);
        layouts.push_back(l);
    }
    return layouts;
}

void Set_Up(Calc21_Block *b, const Layout &l)
{
    if (l.polygon) {
        Polygon(b, l.outline, l.bars, l.groups);
        return;
    }
    b->width = l.b;
    b->height = l.h;
    b->concrete_area = l.b * l.h / 10000.0;
    b->bottom_cover = l.cover[0], b->top_cover = l.cover[1], b->left_cover = l.cover[2], b->right_cover = l.cover[3];
    b->distribution_mode = -1;
    for (int k = 0; k < 4; ++k)
        b->groups[k] = Calc21_Group_Row{l.groups[k].rank, l.groups[k].base, l.groups[k].max, 1.0, 16.0, 0.0, 0, 0.0, 0.0};
}

} // namespace

TEST(Calc21_Minimum_Face, TheStretchedFaceAtItsDepthHoldsTheMinimum)
{
    // For each generated case, independently of the engine: the face is
    // that of the greater edge stress |M| a / I about the centroidal axes
    // (about y on a tie; +M_y stretches the greater z, +M_z the lesser y),
    // d the depth of its outermost bar from the compressed edge, and the
    // groups at the face those whose bar lies at that depth. Whenever the
    // minimum governs, d is the printed one and those groups hold at least
    // A_s,min; when it was not placed, the face had no room for it and the
    // combination failed; no group ever exceeds its A_s1. Every row checked,
    // those the minimum did not raise too (their design holds it).
    int governed = 0, unplaced = 0, capped = 0;
    for (const Layout &l : Generated_Layouts()) {
        SCOPED_TRACE(Describe(l));
        Block block(0);
        Calc21_Block *b = block.b;
        Set_Up(b, l);
        b->min_reinforcement_option = 2.1;
        block.Rows({l.forces});
        ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
        const Calc21_Result &r = b->results[0];
        const int n = static_cast<int>(l.groups.size());
        const bool failed = r.flags & (CALC21_FLAG_NO_SOLUTION | CALC21_FLAG_ITERATIONS | CALC21_FLAG_CAPACITY);
        if (failed)
            continue;
        for (int k = 0; k < n; ++k) {
            if (r.group_area[k] > -0.1) {
                EXPECT_LE(r.group_area[k], l.groups[k].max + 1e-9) << k;
            }
        }

        const Section_Values v = Values_Of(Outline_Of(l));
        const std::vector<Bar> outline = Outline_Of(l), bars = Bars_Of(l);
        double y_min = 1e9, y_max = -1e9, z_min = 1e9, z_max = -1e9;
        for (const Bar &p : outline) {
            y_min = std::min(y_min, p.y), y_max = std::max(y_max, p.y);
            z_min = std::min(z_min, p.z), z_max = std::max(z_max, p.z);
        }
        const double m_y = std::fabs(l.forces.m_y) >= 0.001 ? l.forces.m_y : 0.0;
        const double m_z = std::fabs(l.forces.m_z) >= 0.001 ? l.forces.m_z : 0.0;
        const double a_z = m_y > 0 ? z_max - v.z_c : v.z_c - z_min;
        const double a_y = m_z < 0 ? y_max - v.y_c : v.y_c - y_min;
        const bool about_y = std::fabs(m_y) * a_z / v.i_y >= std::fabs(m_z) * a_y / v.i_z;
        const bool high = about_y ? m_y > 0 : m_z < 0;
        auto depth = [&](const Bar &p) {
            const double u = about_y ? p.z : p.y;
            const double edge = about_y ? (high ? z_min : z_max) : (high ? y_min : y_max);
            return high ? u - edge : edge - u;
        };
        double d = 0.0;
        for (const Bar &p : bars)
            d = std::max(d, depth(p));
        double at_face = 0.0, fixed = 0.0, room = 0.0;
        for (int k = 0; k < n; ++k) {
            if (depth(bars[k]) < d - 1e-6)
                continue;
            const bool designable = l.groups[k].base + 0.001 < l.groups[k].max;
            (designable ? room : fixed) += designable ? l.groups[k].max : l.groups[k].base;
            at_face += r.group_area[k];
        }
        if (r.beam_minimum_unplaced) {
            ++unplaced;
            EXPECT_LT(fixed + room, r.beam_minimum - 0.001);
            EXPECT_EQ(r.beam_minimum_unplaced, room > 0.0 ? 2 : 1);
            for (int k = 0; k < n; ++k)
                EXPECT_EQ(r.group_area[k], -1.0) << k;
            EXPECT_EQ(r.flags & CALC21_FLAG_MINIMUM, 0u);
        }
        // b_t: the gross area between the stretched edge and the
        // centroidal axis over their distance.
        const double centroid = about_y ? v.z_c : v.y_c;
        const double edge = about_y ? (high ? z_max : z_min) : (high ? y_max : y_min);
        const double b_t = Area_Beyond(outline, about_y, centroid, high ? 1.0 : -1.0) / std::fabs(edge - centroid);
        // Every row designed holds the minimum at that face, whether the
        // minimum raised it or its design did.
        if (!r.beam_minimum_unplaced) {
            EXPECT_GE(at_face, RHO * b_t * d - 1e-6);
        }
        if (!(r.flags & CALC21_FLAG_MINIMUM) && !r.beam_minimum_unplaced)
            continue;
        ++governed;
        EXPECT_NEAR(r.beam_minimum_d, d, 1e-6);
        EXPECT_NEAR(r.beam_minimum_b_t, b_t, 1e-6);
        EXPECT_NEAR(r.beam_minimum, RHO * b_t * d, 1e-9);
        if (!l.polygon) { // b_t of a rectangle: its width across the bending axis
            EXPECT_NEAR(b_t, about_y ? l.b : l.h, 1e-6);
        }
        if (!r.beam_minimum_unplaced) {
            EXPECT_GE(at_face, r.beam_minimum - 1e-6);
            for (int k = 0; k < n; ++k)
                capped += r.group_area[k] > 0.0 && std::fabs(r.group_area[k] - l.groups[k].max) < 1e-9 &&
                          l.groups[k].base + 0.001 < l.groups[k].max;
        }
    }
    // The generated cases reach every branch of the rule.
    EXPECT_GT(governed, 40);
    EXPECT_GT(unplaced, 0);
    EXPECT_GT(capped, 0);
}
