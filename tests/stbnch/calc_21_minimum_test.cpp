// calc_21_minimum_test.cpp - the minimum reinforcement of the biaxial
// design: the cracking moments of the robustness rows, their pruning by
// the strain states of the designed rows, the column minimum with the
// annex values (EN 1992-1-1, 9.5.2 (2)) and the beam minimum (9.2.1.1 (1),
// (9.1N) with f_yk and the tension zone of the bending direction) spread
// over the bars. Rectangle 30/50 of calc21_block.h, covers 5 cm,
// C30/37 with f_ctm = 0.30 f_ck^(2/3) = 2.8965 N/mm2 (EN 1992-1-1, Table
// 3.1; the table rounds it to 2.9), f_yd = 500 / 1.15 = 434.78 N/mm2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "didivaze/xziruri_build.h"
#include "stbnch/calc_21_section_internal.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;
using calc21_test::Forces;
using calc21_test::Prepared;

const double F_YD = 500.0 / 1.15;
const double F_CTM = 0.30 * std::pow(30.0, 2.0 / 3.0);
// Cracking moments [kNm] of the rectangle: f_ctm I / a with I_y = 30 x
// 50^3 / 12 = 312500 cm4, a = 25 cm (f_ctm x 12500 cm3: 36.21, with 2.9
// 36.25), and I_z = 50 x 30^3 / 12 = 112500 cm4, a = 15 cm (f_ctm x 7500
// cm3: 21.72, with 2.9 21.75).
const double M_CR_Y = F_CTM * 12.5;
const double M_CR_Z = F_CTM * 7.5;

// A design block under DIN 1045-1 (a code whose robustness reinforcement
// comes from the cracking moments) with minimum-reinforcement option 1 and
// one ordinary row: the plausibility step appends the four rows.
void Robustness_Block(Block &block)
{
    Calc21_Block *b = block.b;
    calc15_test::Make_Code_Materials(&b->materials, calc15_test::DIN1045_1, calc15_test::C30_37, calc15_test::B500A);
    b->min_reinforcement_option = 1.1;
    block.Rows({{0.0, 50.0, 0.0}});
}

} // namespace

TEST(Calc21_Minimum, CrackingMomentRows)
{
    // M_cr = f_ctm I / a (M_CR_Y, M_CR_Z above). The T-section's M_z rows
    // from its web 60 x 30 alone: f_ctm x (60 x 30^3 / 12) / 15 = f_ctm x
    // 9000 cm3 (26.07 kNm; 26.10 with 2.9), +Mz stretching -y and -Mz
    // stretching +y.
    struct Case {
        const char *what;
        bool t_section;
        double m[4]; // rows n-4 (M_y), n-3 (M_z), n-2 (M_y), n-1 (M_z)
    };
    const Case cases[] = {
        {"rectangle", false, {M_CR_Y, M_CR_Z, -M_CR_Y, -M_CR_Z}},
        {"T-section", true, {0.0, F_CTM * 9.0, 0.0, -F_CTM * 9.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block block(0);
        Calc21_Block *b = block.b;
        Robustness_Block(block);
        if (c.t_section) {
            b->section_kind = 1;
            b->height = 60.0;
            b->width = 100.0;      // flange z = 45 .. 60
            b->lower_width = 30.0; // web
            b->step_height = 45.0;
        }
        Prepared p(b);
        ASSERT_NEAR(b->materials.concrete[0].fctm, 2.8965, 0.0001);
        ASSERT_TRUE(Calc21_Has_Cracking_Rows(b));
        ASSERT_EQ(b->design_list.count, 5);
        Calc21_Cracking_Moment_Rows(b);
        const Calc21_Combination_Row *row = b->design_list.rows + 1;
        for (int q = 0; q < 4; ++q) {
            EXPECT_EQ(row[q].n, 0.0) << q;
            const double m = q % 2 == 0 ? row[q].m_y : row[q].m_z;
            const double other = q % 2 == 0 ? row[q].m_z : row[q].m_y;
            if (!c.t_section || q % 2 == 1) {
                EXPECT_NEAR(m, c.m[q], 1e-9) << q;
            }
            EXPECT_EQ(other, 0.0) << q;
        }
        if (c.t_section) { // the flange side: shorter distance, larger moment
            EXPECT_GT(std::fabs(row[0].m_y), std::fabs(row[2].m_y));
        }
    }
}

TEST(Calc21_Minimum, PruningByTheAngleOfTheStrainState)
{
    // theta is the direction in which the strains rise: 90 deg stretches z
    // = H, which row n-4 (+M_y) covers; 180 deg stretches -y (+M_z, row
    // n-3); 45 deg lies in the band of both n-4 and n-1.
    struct Case {
        const char *what;
        double angle, steel_strain, area;
        int flags;
        std::vector<double> kept_m_y, kept_m_z; // the rows left, in order
    };
    const Case cases[] = {
        {"90 deg", 90.0, 5.0, 2.0, 0, {M_CR_Y}, {0.0}},
        {"180 deg", 180.0, 5.0, 2.0, 0, {0.0}, {M_CR_Z}},
        {"45 deg", 45.0, 5.0, 2.0, 0, {M_CR_Y, 0.0}, {0.0, -M_CR_Z}},
        {"just below 360 deg", 360.0 - 1e-9, 5.0, 2.0, 0, {0.0}, {-M_CR_Z}},
        {"no steel in tension", 90.0, -1.0, 2.0, 0, {}, {}},
        {"compression member", 90.0, 5.0, 2.0, 0x40000, {}, {}},
        {"no area", 90.0, 5.0, 0.004, 0, {}, {}},
        {"failed", 90.0, 5.0, -1.0, 0, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block block(0);
        Calc21_Block *b = block.b;
        Robustness_Block(block);
        Prepared p(b);
        Calc21_Cracking_Moment_Rows(b);
        Calc21_Result &r = b->results[0];
        r.group_area[0] = c.area;
        r.strain_s_max = c.steel_strain;
        r.zero_line_angle = c.angle;
        r.flags = c.flags;
        EXPECT_EQ(Calc21_Prune_Cracking_Rows(b, 1), (int)c.kept_m_y.size());
        ASSERT_EQ(b->design_list.count, 1 + (int)c.kept_m_y.size());
        EXPECT_EQ(b->design_list.rows[0].m_y, 50.0); // the ordinary row stays
        for (size_t q = 0; q < c.kept_m_y.size(); ++q) {
            EXPECT_NEAR(b->design_list.rows[1 + q].m_y, c.kept_m_y[q], 1e-9) << q;
            EXPECT_NEAR(b->design_list.rows[1 + q].m_z, c.kept_m_z[q], 1e-9) << q;
        }
    }
}

TEST(Calc21_Minimum, ColumnMinimumWithTheAnnexValues)
{
    // N = -1500 kN, A_c = 0.15 m2: German annex 0.15 |N| / f_yd = 5.175
    // cm2 without a least ratio; recommended values max(0.10 |N| / f_yd,
    // 0.002 A_c) = max(3.450, 3.000); DIN 1045-1, 13.5.2: 0.15 |N| / f_yd.
    Block block(0);
    Material_Set &m = block.b->materials;
    m.annex->as_min_column = 0.15;
    m.annex->as_min_column_floor = 0.0;
    m.annex->as_min_column_mode = 2;
    EXPECT_NEAR(Calc21_Column_Minimum(m, -1500.0, 0.15), 0.15 * 15000.0 / F_YD, 1e-9); // 5.175
    m.annex->as_min_column = 0.10;
    m.annex->as_min_column_floor = 0.002;
    EXPECT_NEAR(Calc21_Column_Minimum(m, -1500.0, 0.15), 3.450, 0.0005);
    EXPECT_NEAR(Calc21_Column_Minimum(m, -500.0, 0.15), 3.000, 1e-9); // the least ratio governs
    m.annex->as_min_column_mode = 1;                                  // the factor is the area
    EXPECT_NEAR(Calc21_Column_Minimum(m, -1500.0, 0.15), 3.0, 1e-9);
    m.ec2 = 0;
    EXPECT_NEAR(Calc21_Column_Minimum(m, -1500.0, 0.15), 5.175, 0.0005);
}

TEST(Calc21_Minimum, ColumnMinimumSpreadOverTheBarsUnlessTheGroupsHoldIt)
{
    // Option 3 (columns), recommended values: A_s,min = 3.450 cm2 over four
    // single bars, 0.8625 cm2 each, above the designed 0.5; start areas of
    // 1.0 cm2 per group (4.0 > 3.45) leave the design as it is; so do base
    // areas A_s0 of 0.8 cm2 in two groups that the result keeps at its
    // close (0.5 + 0.5 + 0.8 + 0.8 = 2.6 < 3.45: spread; of 1.5 cm2: 0.5 +
    // 0.5 + 1.5 + 1.5 = 4.0 >= 3.45: held already).
    // No group beyond its largest area A_s1: group 1 with A_s1 0.5 stays
    // there and the other three take (3.450 - 0.5) / 3 = 0.9833 each;
    // groups 3 and 4 fixed at 0.5 (A_s0 = A_s1) leave 3.450 - 1.0 = 2.450
    // to groups 1 and 2, 1.225 each within A_s1 2.0; with A_s1 1.0 the
    // groups hold at most 1.0 + 1.0 + 0.5 + 0.5 = 3.00 < 3.45 cm2: the
    // combination fails (every group -1.0) and keeps both for its reason.
    struct Case {
        const char *what;
        double start, base, fixed; // [cm2]: start areas of every group, A_s0 or A_s0 = A_s1 of groups 3 and 4
        double as1;                // [cm2]: A_s1 of group 1 (and of group 2 beside fixed groups)
        double area[4];            // [cm2] expected, -1.0 failed
        double room;               // [cm2] what the groups hold at most when failed
    };
    const double spread = 3.450 / 4.0, rest = (3.450 - 0.5) / 3.0;
    const Case cases[] = {
        {"spread", 0.0, 0.0, 0.0, 50.0, {spread, spread, spread, spread}, 0.0},
        {"start areas", 1.0, 0.0, 0.0, 50.0, {0.5, 0.5, 0.5, 0.5}, 0.0},
        {"base areas 0.8", 0.0, 0.8, 0.0, 50.0, {spread, spread, spread, spread}, 0.0},
        {"base areas 1.5", 0.0, 1.5, 0.0, 50.0, {0.5, 0.5, 0.5, 0.5}, 0.0},
        {"group 1 at A_s1", 0.0, 0.0, 0.0, 0.5, {0.5, rest, rest, rest}, 0.0},
        {"fixed groups, A_s1 2.0", 0.0, 0.0, 0.5, 2.0, {1.225, 1.225, 0.5, 0.5}, 0.0},
        {"fixed groups, A_s1 1.0", 0.0, 0.0, 0.5, 1.0, {-1.0, -1.0, -1.0, -1.0}, 3.00},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block block(0);
        Calc21_Block *b = block.b;
        b->min_reinforcement_option = 3.1;
        block.Rows({{-1500.0, 0.0, 0.0}});
        block.Areas(0.0, 0.0, c.base, c.base);
        b->groups[0].max_area = c.as1;
        if (c.fixed > 0.0) {
            b->groups[1].max_area = c.as1;
            for (int k : {2, 3})
                b->groups[k].base_area = b->groups[k].max_area = c.fixed;
        }
        Prepared p(b);
        ASSERT_EQ(CALC21_STATE.min_option, 3);
        Calc21_Result &r = b->results[0];
        for (int k = 0; k < 4; ++k) {
            const bool fixed = c.fixed > 0.0 && k >= 2;
            r.group_area[k] = fixed ? c.fixed : 0.5;
            if (!fixed)
                CALC21_START_AREAS[k] = c.start;
        }
        Calc21_Design_Forces f{};
        Calc21_Minimum_Reinforcement(b, p.handles, 0, f);
        bool raised = false; // above the 0.5 cm2 the design left
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(r.group_area[k], c.area[k], 0.0002) << k;
            raised = raised || c.area[k] > 0.5 + 0.0002;
        }
        EXPECT_EQ(r.flags & 0x10000, raised ? 0x10000 : 0);
        EXPECT_NEAR(r.column_minimum_unplaced, c.room > 0.0 ? 3.450 : 0.0, 0.0005);
        EXPECT_NEAR(r.column_minimum_room, c.room, 0.0005);
    }
}

TEST(Calc21_Minimum, TensionZoneOfEachBendingDirection)
{
    // b_t: the gross concrete between the stretched edge and the centroidal
    // axis over its depth (EN 1992-1-1, 9.2.1.1 (1)); d: from the
    // compressed edge to the outermost bars on the stretched side, covers
    // 5 cm.
    // Rectangle 30/50: b_t 30 with d 45 about y, b_t 50 with d 25 about z.
    // T-section h 60, upper part 100 wide from z = 45, web 30 (bars in the
    // web): A = 1500 + 1350 = 2850 cm2, z_c = (1500 x 52.5 + 1350 x 22.5) /
    // 2850 = 38.289 cm. +M_y stretches the flange: (1500 + 30 x 6.711) /
    // 21.711 = 78.364 cm, d = 55; -M_y the web alone: 30, d = 55. About z
    // each half: 1425 / 50 = 28.5 cm, d = 50 + 10 = 60 (bars at y = +-10).
    struct Case {
        const char *what;
        bool t_section, about_y, high;
        double b_t, d; // [cm]
    };
    const Case cases[] = {
        {"rectangle +My", false, true, true, 30.0, 45.0},
        {"rectangle -My", false, true, false, 30.0, 45.0},
        {"rectangle +Mz", false, false, false, 50.0, 25.0},
        {"rectangle -Mz", false, false, true, 50.0, 25.0},
        {"T +My (flange stretched)", true, true, true, 78.364, 55.0},
        {"T -My (web)", true, true, false, 30.0, 55.0},
        {"T +Mz", true, false, false, 28.5, 60.0},
        {"T -Mz", true, false, true, 28.5, 60.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block block(0);
        Calc21_Block *b = block.b;
        block.Rows({{0.0, 5.0, 0.0}});
        if (c.t_section) {
            b->section_kind = 1;
            b->height = 60.0;
            b->width = 100.0;
            b->lower_width = 30.0;
            b->step_height = 45.0;
        }
        Prepared p(b);
        if (c.t_section) {
            ASSERT_NEAR(b->centroid_z, 38.2895, 0.0001);
        }
        const Calc21_Tension_Zone t = Calc21_Tension_Zone_Of(b, p.handles, c.about_y, c.high);
        EXPECT_NEAR(t.b_t, c.b_t, 0.001);
        EXPECT_NEAR(t.d, c.d, 1e-9);
    }
}

TEST(Calc21_Minimum, BeamMinimumOfTheDesignInTheTensionZone)
{
    // EN 1992-1-1 with the recommended values (base number 0: no cracking
    // rows), option 2: (9.1N) with f_yk, rho = max(0.26 x 2.8965 / 500,
    // 0.0013) = 0.0015062, times b_t d of the face that the bending
    // stretches:
    //   about y: b 30, d 45: 0.0015062 x 1350 = 2.0334 cm2;
    //   about z: b_t 50, d 25: 0.0015062 x 1250 = 1.8828 cm2.
    // Bending about both axes takes the direction with the greater edge
    // stress |M| a / I (I_y = 312500, I_z = 112500 cm4, a 25 and 15 cm):
    //   M_y 5, M_z 2: 5 x 25 / 312500 = 4.0e-4 > 2 x 15 / 112500 = 2.7e-4:
    //   about y;
    //   M_y 2, M_z 5: 1.6e-4 < 6.7e-4: about z, though b_t d about y is the
    //   larger.
    // The minimum is tension steel: it spreads over the groups at the
    // stretched face, one bar each, and the groups at the compressed face
    // keep the areas of the design without minimum (bars at y +-10, z 5
    // and 45 cm; groups 1 top right, 2 top left, 3 bottom left, 4 bottom
    // right):
    //   +M_y stretches z = 50: groups 1, 2; -M_y groups 3, 4;
    //   +M_z stretches -y: groups 2, 3.
    // The design either puts one face on rank 1 (mode 1, by the sign of
    // M_y) or every group on rank 1 (the block's default for these small
    // moments), so the compressed face is designed too.
    struct Case {
        const char *what;
        Forces forces;
        int mode;      // distribution mode, -2 the block's default
        double a_min;  // [cm2]
        std::vector<int> zone; // groups (from 0) that take the minimum
    };
    const double rho = std::max(0.26 * F_CTM / 500.0, 0.0013);
    const double a_y = rho * 30.0 * 45.0, a_z = rho * 50.0 * 25.0;
    const Case cases[] = {
        {"M_y, one face designed", {0.0, 5.0, 0.0}, 1, a_y, {0, 1}},
        {"M_y, every group designed", {0.0, 5.0, 0.0}, -2, a_y, {0, 1}},
        {"-M_y, every group designed", {0.0, -5.0, 0.0}, -2, a_y, {2, 3}},
        {"M_z, every group designed", {0.0, 0.0, 2.0}, -2, a_z, {1, 2}},
        {"both, M_y the greater edge stress", {0.0, 5.0, 2.0}, -2, a_y, {0, 1}},
        {"both, M_z the greater edge stress", {0.0, 2.0, 5.0}, -2, a_z, {1, 2}},
    };
    EXPECT_NEAR(a_y, 2.0334, 0.0001);
    EXPECT_NEAR(a_z, 1.8828, 0.0001);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double designed[4] = {}; // the same design without minimum
        for (double option : {0.0, 2.1}) {
            Block block(0);
            Calc21_Block *b = block.b;
            b->min_reinforcement_option = option;
            if (c.mode > -2)
                b->distribution_mode = c.mode;
            block.Rows({c.forces});
            ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
            EXPECT_EQ(b->design_list.count, 1); // no robustness rows
            const Calc21_Result &r = b->results[0];
            if (option == 0.0) {
                std::copy(r.group_area, r.group_area + 4, designed);
                continue;
            }
            const double share = c.a_min / c.zone.size();
            double total = 0.0;
            for (int k = 0; k < 4; ++k) {
                total += r.group_area[k];
                const bool in_zone = std::find(c.zone.begin(), c.zone.end(), k) != c.zone.end();
                ASSERT_LT(designed[k], share) << k; // the minimum governs
                EXPECT_NEAR(r.group_area[k], in_zone ? share : designed[k], 1e-6) << k;
            }
            if (c.mode == -2) { // the compressed face was designed and kept its areas
                EXPECT_GT(total, c.a_min + 0.01);
            }
            EXPECT_EQ(r.flags & 1, 1);
            EXPECT_NEAR(r.beam_minimum, c.a_min, 1e-9);
            EXPECT_EQ(r.beam_minimum_unplaced, 0);
            EXPECT_NEAR(r.beam_minimum_rho, rho, 1e-12);
            EXPECT_NEAR(r.beam_minimum_b_t * r.beam_minimum_d, c.a_min / rho, 1e-6);
            EXPECT_NEAR(b->total_reinforcement, total, 1e-6);
        }
    }
}

TEST(Calc21_Minimum, BeamMinimumWithoutADesignedGroupInTheTensionZone)
{
    // M_y +5 stretches z = 50 (groups 1 and 2), but only groups 3 and 4 at
    // the compressed face are designed (given ranks: groups 1 and 2 hold a
    // fixed area of 0): no group can take the 2.0334 cm2 there, so the
    // combination fails (every group -1) and the result names the minimum
    // as not placed. With the fixed area of 1.2 cm2 in each of groups 1
    // and 2 (2.4 > 2.0334) the face holds the minimum and nothing is
    // missing.
    for (double fixed : {0.0, 1.2}) {
        SCOPED_TRACE(fixed);
        Block block(0);
        Calc21_Block *b = block.b;
        b->min_reinforcement_option = 2.1;
        b->distribution_mode = -1; // the ranks as given
        for (int k = 0; k < 2; ++k) {
            b->groups[k].active = 0;
            b->groups[k].base_area = b->groups[k].max_area = fixed;
        }
        block.Rows({{0.0, 5.0, 0.0}});
        Prepared p(b);
        Calc21_Result &r = b->results[0];
        const double designed[4] = {fixed, fixed, 0.4, 0.4};
        std::copy(designed, designed + 4, r.group_area);
        Calc21_Design_Forces f{};
        f.m_y = 5.0;
        Calc21_Minimum_Reinforcement(b, p.handles, 0, f);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(r.group_area[k], fixed > 0.0 ? designed[k] : -1.0) << k;
        EXPECT_EQ(r.flags & 1, 0);
        EXPECT_EQ(r.beam_minimum_unplaced, fixed > 0.0 ? 0 : 1);
        EXPECT_NEAR(r.beam_minimum, fixed > 0.0 ? 0.0 : 2.0334, 0.0001);
    }
}

TEST(Calc21_Minimum, BeamMinimumOfAPolygonFromItsOutline)
{
    // An L of two legs 60 x 20 (z 0 .. 20) and 20 x 40 (y 0 .. 20, z 20 ..
    // 60) [cm], single bars at 5 cm from the edges: A = 2000 cm2, centroid
    // (22, 22). +M_y stretches the upright leg: b_t = 20 x 38 / 38 = 20 cm;
    // -M_y the foot: (60 x 20 + 20 x 2) / 22 = 56.36 cm; d = 60 - 5 = 55 cm
    // both. (9.1N) with rho = 0.0015062: 1.6569 and 4.6693 cm2.
    const double rho = std::max(0.26 * F_CTM / 500.0, 0.0013);
    for (double m_y : {3.0, -3.0}) {
        SCOPED_TRACE(m_y);
        Block block(0);
        Calc21_Block *b = block.b;
        const double y[6] = {0.0, 0.6, 0.6, 0.2, 0.2, 0.0};
        const double z[6] = {0.0, 0.0, 0.2, 0.2, 0.6, 0.6};
        const double by[4] = {0.05, 0.55, 0.15, 0.05};
        const double bz[4] = {0.05, 0.05, 0.55, 0.55};
        const double area[4] = {0.0001, 0.0001, 0.0001, 0.0001};
        b->section_kind = 4;
        b->bar_layout = 0;
        b->height = 0.0;      // openings
        b->step_height = 4.0; // point groups
        b->top_flange_thickness = 0.0;
        b->width = 0.0;
        b->ziruri = Ziruri_Build_From_Arrays(0, 6, y, z, 4, by, bz, area, "C30/37", "BSt 500 S");
        ASSERT_NE(b->ziruri, nullptr);
        b->min_reinforcement_option = 2.1;
        block.Rows({{0.0, m_y, 0.0}});
        ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
        ASSERT_NEAR(b->centroid_y, 22.0, 1e-6);
        ASSERT_NEAR(b->centroid_z, 22.0, 1e-6);
        const double b_t = m_y > 0.0 ? 20.0 : 1240.0 / 22.0;
        const Calc21_Result &r = b->results[0];
        EXPECT_EQ(r.flags & 1, 1);
        EXPECT_NEAR(r.beam_minimum, rho * b_t * 55.0, 1e-6);
    }
}

TEST(Calc21_Minimum, RobustnessRowsDesignedWithTheCharacteristicSteel)
{
    // DIN 1045-1, option 1: the ordinary row M_y = -60 kNm stretches z = 0
    // (270 deg) and keeps the cracking-moment row -M_y = -36.21 kNm alone,
    // designed with f_yk = 500 N/mm2 (no hardening, limit strain 150 per
    // mille): one axis, d = 45 cm, eps_c = -3.5 per mille, 0.8095 x 0.30 x
    // 17000 x (0.45 - 0.416 x) x = 36.21 gives x = 1.985 cm (eps_s = 75.8
    // per mille); A_s = 0.8095 x 0.30 x 0.01985 x 17000 / 500 x 10 = 1.639
    // cm2, 0.820 cm2 in each of groups 3 and 4.
    Block block(0);
    Calc21_Block *b = block.b;
    calc15_test::Make_Code_Materials(&b->materials, calc15_test::DIN1045_1, calc15_test::C30_37, calc15_test::B500A);
    b->materials.concrete[0].alpha_cc = 0.85;
    Stbmat_Design_Laws(&b->materials, 0);
    b->min_reinforcement_option = 1.1;
    b->distribution_mode = 1;
    block.Rows({{0.0, -60.0, 0.0}});
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    ASSERT_EQ(b->design_list.count, 2);
    EXPECT_NEAR(b->design_list.rows[1].m_y, -M_CR_Y, 1e-9);
    const Calc21_Result &r = b->results[1];
    EXPECT_EQ(r.flags & 1, 1);
    EXPECT_NEAR(r.group_area[2], 0.820, 0.004);
    EXPECT_NEAR(r.group_area[3], 0.820, 0.004);
    EXPECT_NEAR(r.strain_s_max, 75.8, 0.5);
    EXPECT_EQ(r.group_area[0], 0.0);
}

TEST(Calc21_Minimum, ARobustnessRowBeyondTheLargestRatioFailsWithItsUncutRatio)
{
    // The row of the test before needs A_s = 1.639 cm2 (its hand values),
    // 1.639 / 1500 = 0.1093 % of A_c. The design may not stop at the
    // largest ratio: under 0.10 % and 0.105 % the row fails on the ratio
    // with its whole requirement (no areas), under 0.12 % it holds 0.820 +
    // 0.820 cm2. The ordinary row, -6 kNm (about 0.3 cm2, 0.02 %), keeps
    // the same cracking-moment row and passes.
    struct Case {
        double max_ratio; // [%]
        bool fails;
    };
    const double uncut = 1.639 / 1500.0 * 100.0;
    for (const Case c : {Case{0.10, true}, Case{0.105, true}, Case{0.12, false}}) {
        SCOPED_TRACE(c.max_ratio);
        Block block(0);
        Calc21_Block *b = block.b;
        calc15_test::Make_Code_Materials(&b->materials, calc15_test::DIN1045_1, calc15_test::C30_37,
                                         calc15_test::B500A);
        b->materials.concrete[0].alpha_cc = 0.85;
        Stbmat_Design_Laws(&b->materials, 0);
        b->min_reinforcement_option = 1.1;
        b->distribution_mode = 1;
        b->max_reinforcement = c.max_ratio;
        block.Rows({{0.0, -6.0, 0.0}});
        ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
        ASSERT_EQ(b->design_list.count, 2);
        EXPECT_EQ(b->results[0].flags & CALC21_FLAG_NO_SOLUTION, 0u);
        const Calc21_Result &r = b->results[1];
        if (c.fails) {
            EXPECT_EQ(r.flags & (CALC21_FLAG_NO_SOLUTION | CALC21_FLAG_MAX_RATIO),
                      static_cast<uint32_t>(CALC21_FLAG_NO_SOLUTION | CALC21_FLAG_MAX_RATIO));
            EXPECT_NEAR(r.ratio_unlimited, uncut, 0.0003);
            EXPECT_EQ(r.ratio_limit, c.max_ratio);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(r.group_area[k], -1.0) << k;
        } else {
            EXPECT_EQ(r.flags & (CALC21_FLAG_NO_SOLUTION | CALC21_FLAG_MAX_RATIO), 0u);
            EXPECT_NEAR(r.group_area[2], 0.820, 0.004);
            EXPECT_NEAR(r.group_area[3], 0.820, 0.004);
        }
    }
}
