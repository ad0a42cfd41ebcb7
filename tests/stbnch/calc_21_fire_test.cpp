// calc_21_fire_test.cpp - the auxiliary rectangle of the checks on general
// sections, the fire preparation of a general rectangle with its section at
// temperature, and the rules of the hot and load-level design in fire.
//
// Materials of the block (calc21_block.h): C30/37 with f_cd = 17 N/mm2
// (parabola-rectangle, eps_c2 -2 per mille, n = 2; set again before the
// evaluation), B500A with E_s 200000.
// Uniform compression eps (per mille, negative) of a section of concrete
// area A_c and bar stiffness sum E_s A_s carries
//   N = A_c f_cd (1 - (1 - eps / eps_c2)^2) + E_s A_s eps,
// solved by bisection for N = -1000 kN:
//   30 x 50, 4 x 2 cm2:                         eps = -0.408201 per mille
//   20 x 50 (the narrower part), 4 x 2 cm2:     eps = -0.627648
//   bar 1 2 cm2 at E_s 200000 and bars 2-4 4 cm2 at E_s 100000 have the
//   same stiffness as 4 x 2 cm2 at 200000: again eps = -0.408201 (had bars
//   2-4 the first steel, the stiffer side would turn the plane).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_section.h"
#include "stbem/dru_brand_fire_point.h"
#include "stbem/dru_brand_store.h"
#include "stbnch/brand_points.h"
#include "stbnch/brand_steel.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_21_fire.h"
#include "stbnch/calc_21_section.h"
#include "stbnch/check_21_aux_rect.h"
#include "stbnch/hot_design_failure.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;
using calc21_test::Prepared;

class Aux_Rect : public ::testing::Test {
  protected:
    Block block{1};
    Calc21_Block *b = block.b;

    void SetUp() override { block.Rows({{-100.0, 20.0, 0.0}}); }

    int Evaluate(Ziruri_Section *main, double n, double m_y, double m_z, int bars, double *bar_strains,
                 double *corner_strains, double others = 2.0)
    {
        const double areas[5] = {2.0, others, others, others, others};
        return Check21_Aux_Rect_Ziruri(n, m_y, m_z, areas, b, main, 1, "", bars, bar_strains, corner_strains);
    }
};

} // namespace

// Uniform compression by hand (head of the file): the rectangle of the
// block's section, the narrower part of a T, the upper part of an upstand
// beam, and a second steel entry for bars 2 to 4. The main section is
// current again after every call.
TEST_F(Aux_Rect, UniformCompressionOfTheRectangleByHand)
{
    Prepared prepared(b);
    struct Case {
        const char *name;
        int kind;
        double lower_width;
        double es_second; // E_s of a second steel entry, 0 none
        double eps;
    };
    const Case cases[] = {
        {"rectangle", 0, 0.0, 0.0, -0.408201},
        {"T, lower part narrower", 1, 20.0, 0.0, -0.627648},
        {"upstand, upper part narrower", 1, 40.0, 0.0, -0.408201},
        {"two steel entries", 0, 0.0, 100000.0, -0.408201},
    };
    const int steels = b->materials.steel_count;
    b->materials.concrete[0].fcd = 17.0; // the head's value, whatever the plausibility step derived
    for (const Case &c : cases) {
        b->section_kind = c.kind;
        b->lower_width = c.lower_width;
        b->materials.steel_count = c.es_second > 0.0 ? 2 : 1;
        b->materials.steel[1].es = c.es_second > 0.0 ? c.es_second : b->materials.steel[0].es;
        double bars[4] = {}, corners[4] = {};
        ASSERT_EQ(Evaluate(prepared.section, -1000.0, 0.0, 0.0, 4, bars, corners, c.es_second > 0.0 ? 4.0 : 2.0),
                  1)
            << c.name;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(corners[i], c.eps, 2e-4) << c.name << " corner " << i;
            EXPECT_NEAR(bars[i], c.eps, 2e-4) << c.name << " bar " << i;
        }
        EXPECT_EQ(ZIRURI_CURRENT, prepared.section) << c.name;
    }
    b->materials.steel_count = steels;
    b->materials.steel[1].es = b->materials.steel[0].es;
    b->section_kind = 0;
}

// Under N, M_y and M_z the strains lie on one plane: the plane through
// three corners (y, z from the rectangle's centre line and bottom edge)
// gives the fourth corner and every bar at its cover of 5 cm.
TEST_F(Aux_Rect, CornerAndBarStrainsLieOnTheStatePlane)
{
    Prepared prepared(b);
    double bars[4] = {}, corners[4] = {};
    ASSERT_EQ(Evaluate(prepared.section, -300.0, 60.0, 25.0, 4, bars, corners), 1);
    // Corners (15, 50), (-15, 50), (-15, 0), (15, 0) [cm].
    const double k_y = (corners[0] - corners[1]) / 30.0;
    const double k_z = (corners[1] - corners[2]) / 50.0;
    auto plane = [&](double y, double z) { return corners[2] + k_y * (y + 15.0) + k_z * z; };
    EXPECT_NEAR(corners[3], plane(15.0, 0.0), 1e-6);
    const double at[4][2] = {{10.0, 45.0}, {-10.0, 45.0}, {-10.0, 5.0}, {10.0, 5.0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(bars[i], plane(at[i][0], at[i][1]), 1e-6) << i;
    EXPECT_GT(std::fabs(k_y), 1e-4); // both moments bend the plane
    EXPECT_GT(std::fabs(k_z), 1e-4);
    EXPECT_EQ(ZIRURI_CURRENT, prepared.section);
}

// Five bars have no fifth position: refused, nothing written, and the main
// section current again; so also after a failure inside (no concrete).
TEST_F(Aux_Rect, FiveBarsAndMissingConcreteAreRefused)
{
    Prepared prepared(b);
    double bars[5] = {7.0, 7.0, 7.0, 7.0, 7.0}, corners[4] = {7.0, 7.0, 7.0, 7.0};
    EXPECT_EQ(Evaluate(prepared.section, -1000.0, 0.0, 0.0, 5, bars, corners), 0);
    for (double v : bars)
        EXPECT_EQ(v, 7.0);
    EXPECT_EQ(ZIRURI_CURRENT, prepared.section);
    const int concretes = b->materials.concrete_count;
    b->materials.concrete_count = 0;
    EXPECT_EQ(Evaluate(prepared.section, -1000.0, 0.0, 0.0, 4, bars, corners), 0);
    b->materials.concrete_count = concretes;
    EXPECT_EQ(ZIRURI_CURRENT, prepared.section);
}

namespace {

class Fire_Prep : public ::testing::Test {
  protected:
    Block block{0};
    Calc21_Block *b = block.b;

    void SetUp() override
    {
        Dru_Brand_Clear_Profile_Store();
        block.Rows({{0.0, 100.0, 0.0}});
        for (int k = 0; k < 4; ++k) {
            b->groups[k].area = 0.0002; // 2 cm2
            b->groups[k].rank = 1;
        }
        // One steel entry per group, as the plausibility step leaves them.
        Material_Set &m = b->materials;
        Reinforcing_Steel steel = m.steel[0];
        Stbmat_Free(&m);
        calc15_test::Make_Materials(&m, calc15_test::C30_37, calc15_test::B500A);
        m.concrete[0].alpha_cc = 0.85;
        Stbmat_Design_Laws(&m, 0);
        void *grown = MEM_REALLOC(m.steel, 4 * sizeof(Reinforcing_Steel));
        ASSERT_NE(grown, nullptr);
        m.steel = static_cast<Reinforcing_Steel *>(grown);
        for (int k = 0; k < 4; ++k)
            m.steel[k] = steel;
        m.steel_count = 4;
    }
    void TearDown() override
    {
        Brand_Init_Fire_Record(&CALC21_FIRE_RECORD);
        Calc21_Free_Pointer(&b->fire_cells);
        Calc21_Free_Pointer(&b->fire_points);
        Calc21_Free_Pointer(&b->fire_zone_temperatures);
        Calc21_Free_Pointer(&b->fire_zone_factors);
    }
    // ISO 834 for `duration` minutes on the heat frame's faces 1, 2 and 8:
    // both sides and the drawn bottom, which is the block's "top" (z = H,
    // groups 1 and 2); siliceous concrete, zone method with three zones.
    void Profile(int duration)
    {
        b->fire_on = 1;
        b->hot_analysis_method = 0;
        b->fire_sides = 1 | 2 | 8;
        b->fire_duration = duration;
        b->fire_zone_count = 3;
        b->fire_accuracy = 0;
        b->fire_density = 2400.0;
        b->fire_emissivity = 0.7;
        b->fire_moisture = 1.5;
        b->fire_az_given = 1;
    }
};

} // namespace

// Temperatures given: at 20 deg C the concrete keeps f_ck, E_cm and f_ctm
// (EN 1992-1-2, Table 3.1: k_c(20) = 1); the damaged depths are the given
// ones; the steel of the groups at 500 deg C: hot-rolled class N (Table
// 3.2a) k_s = 0.78, k_p = 0.36, k_E = 0.60, thermal strain (3.4) -0.2416 +
// 1.2e-2 x 500 + 0.4e-5 x 500^2 = 6.7584 per mille, stored negative.
TEST_F(Fire_Prep, GivenTemperaturesTakeTheGivenValues)
{
    b->fire_on = 1;
    b->hot_analysis_method = -1;
    b->fire_concrete_temperature = 20.0;
    const double given[4] = {20.0, 20.0, 500.0, 500.0};
    for (int k = 0; k < 4; ++k)
        b->groups[k].given_temperature = given[k];
    b->fire_az_left = 1.0;
    b->fire_az_right = 2.0;
    b->fire_az_top = 3.0;
    b->fire_az_bottom = 4.0;
    int points = -1;
    ASSERT_EQ(Calc21_Fire_Check(b, &points), 0);
    EXPECT_EQ(points, 4);
    const Concrete_Material &c = b->materials.concrete[0];
    EXPECT_DOUBLE_EQ(b->fire_concrete_factor, 1.0);
    EXPECT_DOUBLE_EQ(b->fire_concrete_values[0], 30.0);
    EXPECT_DOUBLE_EQ(b->fire_concrete_values[1], c.ecm);
    EXPECT_DOUBLE_EQ(b->fire_concrete_values[4], c.fctm);
    const double depths[4] = {3.0, 4.0, 1.0, 2.0}; // top, bottom, left, right
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(b->fire_damaged_depth[i], depths[i]) << i;
    const double cold[5] = {20.0, 500.0, 500.0, 200000.0, 0.0};
    const double hot[5] = {500.0, 390.0, 180.0, 120000.0, -6.7584};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(b->group_results[k].fire[i], k < 2 ? cold[i] : hot[i], 1e-6) << k << " " << i;
    // A section that is no rectangle has no hot section: the check fails.
    b->section_kind = 1;
    b->lower_width = 20.0;
    EXPECT_EQ(Calc21_Fire_Check(b, &points), 1);
    Material_Set copy{};
    Stbmat_Copy(&b->materials, &copy);
    EXPECT_EQ(Calc21_Build_Fire_Ziruri(b, &copy, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, &points, 0), nullptr);
    Stbmat_Free(&copy);
}

// Profile only: the check ends after the grid and the bar points (corner
// bar 1 at (+10, +20) cm from the centre lies at (5, 5) in the heat frame
// turned by 180 degrees), with no reduced values; then the hot design's
// preparation of the same profile, where a given concrete temperature of
// 0.001 deg C is ignored and one of 300 deg C gives k_c(300) = 0.85
// (EN 1992-1-2, Table 3.1, siliceous).
TEST_F(Fire_Prep, ProfileOnlyAndGivenConcreteTemperature)
{
    Profile(30);
    b->profile_requested = b->profile_only = 1;
    int points = 0;
    ASSERT_EQ(Calc21_Fire_Check(b, &points), 0);
    ASSERT_GT(b->fire_cell_count, 0);
    ASSERT_EQ(b->fire_grid_rotation, 0);
    EXPECT_EQ(points, 4);
    ASSERT_EQ(b->fire_point_count, 4);
    const Fire_Point &p = b->fire_points[0];
    EXPECT_EQ(p.number, 101);
    EXPECT_NEAR(p.y, 5.0, 1e-9);
    EXPECT_NEAR(p.z, 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(p.temperature, Brand_Temperature_At(5.0, 5.0, b->fire_cell_count, b->fire_cells));
    EXPECT_EQ(b->fire_points[3].number, 104);
    for (double v : b->fire_concrete_values)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(b->group_results[0].fire[0], 0.0);
    EXPECT_EQ(FIRE_CELL_FILTER, 0);

    b->profile_requested = b->profile_only = 0;
    b->fire_given_temperature = 0.001;
    ASSERT_EQ(Calc21_Fire_Check(b, &points), 0);
    EXPECT_DOUBLE_EQ(b->fire_concrete_temperature_used, CALC21_FIRE_RECORD.reference_temperature);
    EXPECT_GT(b->fire_damaged_depth[1], 0.0); // bottom exposed
    EXPECT_EQ(b->fire_damaged_depth[0], 0.0); // top not
    EXPECT_GT(b->group_results[0].fire[0], b->group_results[2].fire[0]); // the exposed layer is hotter
    b->fire_given_temperature = 300.0;
    ASSERT_EQ(Calc21_Fire_Check(b, &points), 0);
    EXPECT_DOUBLE_EQ(b->fire_concrete_temperature_used, 300.0);
    EXPECT_NEAR(b->fire_concrete_values[0], 0.85 * 30.0, 1e-9);
    // A given damaged depth replaces the computed one on every exposed face.
    b->fire_az = 2.5;
    ASSERT_EQ(Calc21_Fire_Check(b, &points), 0);
    EXPECT_DOUBLE_EQ(b->fire_damaged_depth[1], 2.5);
    EXPECT_DOUBLE_EQ(b->fire_damaged_depth[2], 2.5);
    EXPECT_DOUBLE_EQ(b->fire_damaged_depth[0], 0.0);
}

// Side lines subdivided along a temperature grid: 40 points at 0.05, 0.15,
// ..., 0.95 of every side (top side from P1 (10, 20) to P2 (-10, 20) cm),
// each carrying a tenth of its side's 2 cm2, on 40 steel entries.
TEST_F(Fire_Prep, SubdividedSideLinesGiveFortyPoints)
{
    Profile(30);
    b->profile_requested = b->profile_only = 1;
    int points = 0;
    ASSERT_EQ(Calc21_Fire_Check(b, &points), 0);
    b->bar_layout = 2;
    Material_Set copy{};
    Stbmat_Copy(&b->materials, &copy);
    Ziruri_Section *z = Calc21_Build_Fire_Ziruri(b, &copy, 0, 0, 0, 0, 0, 0, b->fire_cell_count, b->fire_cells,
                                                 b->fire_grid_rotation, 1, &points, 0);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(points, 40);
    EXPECT_EQ(copy.steel_count, 40);
    ASSERT_EQ(Ziruri_Count_Groups(z), 41);
    for (int i = 0; i < 10; ++i) {
        const Ziruri_Point *p = Ziruri_Get_Point(Ziruri_Get_Group(z, 1 + i), 0);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(100.0 * p->node->y, 10.0 - (0.05 + 0.1 * i) * 20.0, 1e-9) << i;
        EXPECT_NEAR(100.0 * p->node->z, 20.0, 1e-9) << i;
        EXPECT_NEAR(p->area, 0.00002, 1e-12);
    }
    for (int i = 0; i < 40; ++i) {
        EXPECT_NEAR(CALC21_FIRE_POINT_AREAS[i], 0.2, 1e-9) << i;
        EXPECT_EQ(CALC21_FIRE_POINT_GROUPS[i], i / 10) << i;
    }
    // The first side (z = H, the drawn bottom) lies in the heat; its points
    // are hotter than those of the unexposed third side.
    EXPECT_GT(CALC21_FIRE_POINT_TEMPERATURES[5], CALC21_FIRE_POINT_TEMPERATURES[25]);
    z->section_flags &= ~ZIRURI_SF_KEEP;
    Ziruri_Free_Section(z);
    Stbmat_Free(&copy);
}

// The rules of the hot and the load-level design.
TEST(Fire_Rules, PointGroupsLevelsRaisingAndStressBlock)
{
    // Seven points on three groups: runs of two, the seventh to the last
    // group (never dropped); with the section's own assignment that one.
    int groups[7] = {};
    Calc21_Fire_Point_Groups(7, 3, nullptr, groups);
    EXPECT_EQ(std::vector<int>(groups, groups + 7), (std::vector<int>{0, 0, 1, 1, 2, 2, 2}));
    const int owners[7] = {0, 1, 2, 0, 1, 2, 2};
    Calc21_Fire_Point_Groups(7, 3, owners, groups);
    EXPECT_EQ(std::vector<int>(groups, groups + 7), std::vector<int>(owners, owners + 7));

    EXPECT_DOUBLE_EQ(Calc21_Fire_Load_Level(0.0005), 99.0);
    EXPECT_DOUBLE_EQ(Calc21_Fire_Load_Level(2.0), 0.5);
    EXPECT_DOUBLE_EQ(Calc21_Fire_Load_Level(-0.01), -1.0);

    // EN 1992-1-1, 3.1.7 (3) at f_ck 60: eta = 1 - 10 / 200, lambda = 0.8 - 10 / 400.
    double eta = 0.0, lambda = 0.0;
    Calc21_Fire_Stress_Block(60.0, &eta, &lambda);
    EXPECT_DOUBLE_EQ(eta, 0.95);
    EXPECT_DOUBLE_EQ(lambda, 0.775);
    Calc21_Fire_Stress_Block(30.0, &eta, &lambda);
    EXPECT_DOUBLE_EQ(eta, 1.0);
    EXPECT_DOUBLE_EQ(lambda, 0.8);

    // Raising: groups 1 and 2 raisable, group 3 of rank 0, group 4 without
    // area (raised only where no group of rank above 0 has one).
    std::unique_ptr<Calc21_Block> owner(new Calc21_Block());
    Calc21_Block *b = owner.get();
    b->group_count = 4;
    const int ranks[4] = {1, 1, 0, 1};
    for (int k = 0; k < 4; ++k)
        b->groups[k] = Calc21_Group_Row{1, 0.0, 10.0, 1.0, 16.0, 0.0, ranks[k], 0.0, 0.0};
    struct Case {
        double level, permitted;
        double before[4];
        int code;
        double after[4];
    };
    const Case cases[] = {
        {0.60, 0.50, {2.0, 9.5, 3.0, 0.0}, 1, {3.0, 10.0, 3.0, 0.0}},  // 20 % above: 1.0 cm2, capped at max_area
        {0.54, 0.50, {2.0, 3.0, 3.0, 0.0}, 1, {2.1, 3.1, 3.0, 0.0}},   // within 10 %: 0.1 cm2
        {0.50, 0.50, {2.0, 3.0, 3.0, 0.0}, 0, {2.0, 3.0, 3.0, 0.0}},   // at the permitted level
        {0.5005, 0.50, {2.0, 3.0, 3.0, 0.0}, 1, {2.1, 3.1, 3.0, 0.0}}, // above it however little: raised
        {0.60, 0.50, {10.0, 10.0, 3.0, 0.0}, -1, {10.0, 10.0, 3.0, 0.0}}, // nothing can grow: fails
        {0.60, 0.50, {0.0, 0.0, 3.0, 0.0}, 1, {1.0, 1.0, 3.0, 1.0}},     // none designed: every group of rank 1
    };
    for (const Case &c : cases) {
        double areas[4];
        std::copy_n(c.before, 4, areas);
        EXPECT_EQ(Calc21_Fire_Raise(b, c.level, c.permitted, areas), c.code) << c.level;
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(areas[k], c.after[k], 1e-12) << c.level << " " << k;
    }
}

namespace {

// The beam 30 x 60 of the standard road's fire test as a general rectangle:
// three bars at the drawn bottom (free bars at y = -10, 0, +10 cm, z = +25
// cm from the centre, 5 cm above the bottom face), exposed on the bottom
// and both sides for R 90 (ISO 834, siliceous), zone method with three
// zones, stress block, no thermal strains; one design combination M_y =
// 150 kNm that puts the drawn bottom in tension.
class Hot_Design : public ::testing::Test {
  protected:
    Block block{0};
    Calc21_Block *b = block.b;

    void SetUp() override
    {
        Dru_Brand_Clear_Profile_Store();
        b->height = 60.0;
        b->concrete_area = 0.18;
        b->bar_layout = 3;
        b->group_count = 1;
        b->free_bar_count = 3;
        for (int i = 0; i < 3; ++i)
            b->free_bars[i] = Calc21_Free_Bar{1, i + 1, -10.0 + 10.0 * i, 25.0, 1.0, 0.0};
        block.Rows({{0.0, 150.0, 0.0}});
        b->fire_on = 1;
        b->fire_az_given = 1;
        b->hot_analysis_method = 0;
        b->hot_material_laws = 2;
        b->fire_no_thermal_strain = 1;
        b->fire_sides = 1 | 2 | 8;
        b->fire_duration = 90;
        b->fire_zone_count = 3;
        b->fire_accuracy = 1;
        b->fire_reference_choice = 1;
        b->fire_density = 2400.0;
        b->fire_emissivity = 0.7;
        b->fire_moisture = 1.5;
    }
    void TearDown() override { Brand_Init_Fire_Record(&CALC21_FIRE_RECORD); }

    // The required area of the fire combination M = 150 kNm by hand, after
    // a run (EN 1992-1-2, B.2: concrete at k_c(theta_M) f_ck on the width
    // b - 2 a_z, gamma_M,fi = 1.0; EN 1992-1-1, 3.1.7 (3): 0.8 x at eta
    // f_c; steel at k_s(theta) f_yk, EN 1992-1-2, Table 3.2a, theta the
    // mean of the three bars' temperatures), cm2.
    double Hand_Area() const
    {
        double theta = 0.0;
        for (double y : {5.0, 15.0, 25.0})
            theta += Brand_Temperature_At(y, 5.0, b->fire_cell_count, b->fire_cells) / 3.0;
        double k_s = 0.0;
        Brand_Steel_Reduction(theta, 0, 0, 0, 0, &k_s, nullptr, nullptr, nullptr);
        const double f_s = k_s * 50.0;                        // [kN/cm2]
        const double a_z = b->fire_damaged_depth[1];          // exposed bottom
        const double f_c = b->fire_concrete_values[0] / 10.0; // [kN/cm2]
        const double width = 30.0 - 2.0 * a_z, d = 55.0, M = 15000.0; // [cm, kNcm]
        const double C = 0.8 * width * f_c;
        const double x = (d - std::sqrt(d * d - 1.6 * M / C)) / 0.8;
        return C * x / f_s;
    }
};

} // namespace

// The bar temperatures are the profile's at the bars (heat frame (5, 5),
// (15, 5), (25, 5): y from the face at +y, z from the exposed bottom), the
// group's the mean of its three bars; the required area of the fire
// combination by hand (EN 1992-1-2, B.2: concrete at k_c(theta_M) f_ck on
// the width b - 2 a_z, gamma_M,fi = 1.0; EN 1992-1-1, 3.1.7 (3): 0.8 x at
// eta f_c; steel at k_s(theta) f_yk, EN 1992-1-2, Table 3.2a): within 3 %.
TEST_F(Hot_Design, BeamDesignedOnTheHotSectionMatchesHandCalculation)
{
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    ASSERT_GT(b->fire_cell_count, 0);
    ASSERT_EQ(b->fire_grid_rotation, 0);
    double theta = 0.0;
    for (double y : {5.0, 15.0, 25.0})
        theta += Brand_Temperature_At(y, 5.0, b->fire_cell_count, b->fire_cells) / 3.0;
    EXPECT_NEAR(b->group_results[0].fire[0], theta, 1e-6);
    EXPECT_NEAR(b->free_bars[0].temperature, Brand_Temperature_At(25.0, 5.0, b->fire_cell_count, b->fire_cells),
                1e-9);
    EXPECT_GT(theta, 300.0);
    ASSERT_EQ(b->fire_point_count, 3);

    const double a_z = b->fire_damaged_depth[1];          // exposed bottom
    EXPECT_DOUBLE_EQ(b->fire_damaged_depth[2], a_z);      // and the sides
    EXPECT_DOUBLE_EQ(b->fire_damaged_depth[0], 0.0);      // top not exposed
    EXPECT_NEAR(b->fire_hot_width, 30.0 - 2.0 * a_z, 1e-9);
    EXPECT_NEAR(b->fire_hot_height, 60.0 - a_z, 1e-9);
    const double as_hand = Hand_Area();
    const Calc21_Result &r = b->results[0];
    EXPECT_NEAR(r.fire_group_area[0], as_hand, 0.03 * as_hand);
    EXPECT_EQ(r.flags & 0x10, 0);
    EXPECT_GT(r.fire_strains[2], 0.0); // the bars in tension
    EXPECT_DOUBLE_EQ(b->group_areas[0][6], r.fire_group_area[0]);
    EXPECT_NEAR(b->total_reinforcement, b->group_areas[0][7], 1e-9);
    // What the fire steps changed for themselves is back.
    EXPECT_EQ(b->hot_material_laws, 2);
    EXPECT_EQ(FIRE_CELL_FILTER, 0);
}

// The hot design raises the groups rank by rank. Two groups of three bars
// each at the same places (the beam's bottom bars), group 1 on rank 1 with
// at most 2 cm2, group 2 on rank 2; tension N = 300 kN along the bars' line
// (M_y = N x 0.25 m), R 120. The cold design fills group 1 to its 2 cm2 and
// group 2 with the rest at f_yd; hot, the bars at k_s f_yk need more: group
// 1 stays at 2 cm2 and group 2 takes the rest. By hand (concrete cracked,
// every bar on the plateau f_sy,theta = k_s f_yk, EN 1992-1-2, Table 3.2a):
// A_s2 = N / f_sy,theta - 2 cm2.
TEST_F(Hot_Design, SecondRankTakesWhatTheFirstCannotCarry)
{
    b->group_count = 2;
    b->groups[0] = Calc21_Group_Row{1, 0.0, 2.0, 1.0, 16.0, 0.0, 0, 0.0, 0.0};
    b->groups[1] = Calc21_Group_Row{2, 0.0, 50.0, 1.0, 16.0, 0.0, 0, 0.0, 0.0};
    b->free_bar_count = 6;
    for (int i = 0; i < 6; ++i)
        b->free_bars[i] = Calc21_Free_Bar{1 + i / 3, i + 1, -10.0 + 10.0 * (i % 3), 25.0, 1.0, 0.0};
    b->design_list.rows[0] = Calc21_Combination_Row{1.0, 300.0, 75.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
    b->fire_duration = 120;
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    const Calc21_Result &r = b->results[0];
    const double f_s = b->group_results[1].fire[1] / 10.0; // [kN/cm2]
    EXPECT_DOUBLE_EQ(b->group_results[0].fire[1], b->group_results[1].fire[1]);
    EXPECT_NEAR(r.fire_group_area[0], 2.0, 1e-9);
    EXPECT_NEAR(r.fire_group_area[1], 300.0 / f_s - 2.0, 0.01 * 300.0 / f_s);
    EXPECT_GT(r.fire_group_area[1], b->group_areas[1][0]); // raised above the cold design
}

// A group whose largest area A_s1 lies below what the fire combination
// needs fails on it, and says so (HOT_DESIGN_GROUPS_FULL: the list's "max.
// Bewehrung aller Gruppen überschritten"); with A_s1 10 % above the need
// the need is designed (the hand value of the beam above, within 3 %). The
// largest areas bound the design over the whole section A_c = 1800 cm2:
// the engine takes its ratios over the reduced section (b - 2 a_z)(h -
// a_z), less than 1 / 1.1 of A_c here, so that a bound taken over it
// would stop below the need.
TEST_F(Hot_Design, TheLargestAreaOfAGroupBoundsTheHotDesignOverTheWholeSection)
{
    b->fire_duration = 120;
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    const double need = Hand_Area();
    const double a_z = b->fire_damaged_depth[1];
    ASSERT_LT((30.0 - 2.0 * a_z) * (60.0 - a_z) / 1800.0, 1.0 / 1.1);
    for (const double share : {0.9, 1.1}) {
        SCOPED_TRACE(share);
        TearDown();
        SetUp();
        b->fire_duration = 120;
        b->groups[0].max_area = share * need;
        ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
        const Calc21_Result &r = b->results[0];
        if (share < 1.0) {
            EXPECT_EQ(r.fire_failure, HOT_DESIGN_GROUPS_FULL);
            EXPECT_DOUBLE_EQ(r.fire_group_area[0], -4.0);
            EXPECT_NE(r.flags & CALC21_FLAG_NO_SOLUTION, 0);
            EXPECT_DOUBLE_EQ(b->total_reinforcement, -1.0);
        } else {
            EXPECT_EQ(r.fire_failure, HOT_DESIGN_CARRIED);
            EXPECT_NEAR(r.fire_group_area[0], need, 0.03 * need);
            EXPECT_EQ(r.flags & CALC21_FLAG_NO_SOLUTION, 0);
        }
    }
}

// The outline strains the strain-state drawing reads are those of the hot
// state, carried on to the corners of the whole section. By hand: M_y
// alone on the symmetric beam gives a plane constant across y; the face at
// z = -30 cm (not exposed, a_z = 0) carries eps_c1 and the bars at
// z = +25 cm eps_s, so the corners at z = +30 cm carry
// eps_c1 + (eps_s - eps_c1) x 60 / 55 (the strain is linear in z). The
// cold design of the same moment has another plane.
TEST_F(Hot_Design, OutlineStrainsOfRowZeroAreThoseOfTheHotPlane)
{
    Calc21_Reset_Section_State();
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    const double *e = b->results[0].fire_strains; // eps_c1, eps_s_min, eps_s_max, eps_c2
    ASSERT_LT(e[0], 0.0);
    ASSERT_GT(e[2], 0.0);
    const double tension_face = e[0] + (e[2] - e[0]) * 60.0 / 55.0;
    // Outline order: (+y, +z), (-y, +z), (-y, -z), (+y, -z).
    const double expected[4] = {tension_face, tension_face, e[0], e[0]};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(OUTLINE_POINT_STRAINS[i], expected[i], 1e-6 * std::fabs(tension_face)) << i;
}

// The hot-design switch (the model's load-bearing check, carried in
// fire_az_given) off, or the profile alone: the temperatures and the bar
// points are found, no combination is designed hot and nothing fails.
TEST_F(Hot_Design, SwitchOffAndProfileOnlyDesignNothingHot)
{
    struct Case {
        const char *what;
        int hot, profile_only;
        bool reduced; // the reduced width and height are stored
    };
    const Case cases[] = {{"switch off", 0, 0, true}, {"profile only", 1, 1, false}};
    for (const Case &c : cases) {
        SetUp();
        b->fire_az_given = c.hot;
        b->profile_requested = b->profile_only = c.profile_only;
        ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0) << c.what;
        EXPECT_GT(b->fire_cell_count, 0) << c.what;
        EXPECT_EQ(b->fire_point_count, 3) << c.what;
        EXPECT_EQ(b->fire_hot_width > 1.0, c.reduced) << c.what;
        EXPECT_EQ(b->results[0].fire_group_area[0], 0.0) << c.what;
        EXPECT_EQ(b->group_areas[0][6], 0.0) << c.what;
        EXPECT_GT(b->total_reinforcement, 0.0) << c.what;
        TearDown();
    }
}

// Given damaged depths that take the width (16 + 16 cm of 30 cm) or the
// height (31 + 31 cm of 60 cm) of the rectangle away leave no section to
// design: the lost dimension is named, no fire combination is designed on
// what is left (no row has a failure of its own, the section's is theirs),
// every fire area and the total carry the failure.
TEST_F(Hot_Design, DepthsThatTakeTheSectionAwayDesignNothing)
{
    const struct {
        double left, right, top, bottom; // cm
        int lost;
        double size, taken; // cm
    } cases[] = {{16.0, 16.0, 0.0, 0.0, HOT_LOST_WIDTH, 30.0, 32.0},
                 {0.0, 0.0, 31.0, 31.0, HOT_LOST_HEIGHT, 60.0, 62.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lost);
        SetUp();
        b->hot_analysis_method = -1;
        b->fire_concrete_temperature = 20.0;
        b->groups[0].given_temperature = 500.0;
        b->fire_az_left = c.left;
        b->fire_az_right = c.right;
        b->fire_az_top = c.top;
        b->fire_az_bottom = c.bottom;
        ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
        EXPECT_EQ(b->fire_lost.dimension, c.lost);
        EXPECT_DOUBLE_EQ(b->fire_lost.size, c.size);
        EXPECT_DOUBLE_EQ(b->fire_lost.taken, c.taken);
        const Calc21_Result &r = b->results[0];
        EXPECT_EQ(r.fire_failure, HOT_DESIGN_CARRIED);
        EXPECT_EQ(r.flags & 0x10, 0);
        EXPECT_EQ(r.fire_group_area[0], -1.0);
        EXPECT_EQ(b->group_areas[0][7], -1.0);
        EXPECT_EQ(b->total_reinforcement, -1.0);
        TearDown();
    }
}

// A fire combination the hot section cannot carry (a tension far beyond the
// largest reinforcement): its fire areas carry the failure, flags 0x10, the
// first group's column 7 and the total -1.0.
TEST_F(Hot_Design, CombinationTheHotSectionCannotCarryFails)
{
    b->fire_on = 2;
    ASSERT_EQ(Calc21_Alloc_Combinations(&b->fire_list.rows, 1), -1);
    b->fire_list.count = 1;
    b->fire_list.rows[0] = Calc21_Combination_Row{1.0, 1.0e6, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    const Calc21_Result &r = b->results[0];
    EXPECT_LE(r.fire_group_area[0], -1.0);
    EXPECT_NE(r.fire_failure, HOT_DESIGN_CARRIED); // a reason kept for the list
    EXPECT_NE(r.flags & 0x10, 0);
    EXPECT_EQ(b->group_areas[0][6], r.fire_group_area[0]);
    EXPECT_EQ(b->group_areas[0][7], -1.0);
    EXPECT_EQ(b->total_reinforcement, -1.0);
}

// The hot design keeps its ratio apart from the cold design's: the cold
// design's flag 0x2 with ratio_unlimited and ratio_limit, the hot one's
// fire_ratio with flag 0x10 alone, each the areas of its own design over
// A_c = 30 x 60 = 1800 cm2. The beam for R 120 needs more steel hot than
// cold (its bars hotter than about 450 deg C hold less than k_s f_yk =
// f_yd = f_yk / 1.15, EN 1992-1-2, Table 3.2a), so the largest ratio can
// lie between the two:
// - cold within, hot beyond: the combination fails in fire with its hot
//   ratio, no cold mark;
// - cold beyond, hot within (design row 150 kNm, fire row 50 kNm, the
//   largest ratio between the hot ratio of 50 and the cold one of 150):
//   the cold design fails on its ratio and the fire steps do not run after
//   it, so no hot ratio stands beside the cold one.
TEST_F(Hot_Design, HotRatioKeptApartFromTheColdRatio)
{
    // The fixture's beam anew, designed under the largest ratio (and with
    // the fire row of m_fire kNm, when given, in its own list).
    auto run = [&](double max_ratio, double m_fire = 0.0) {
        TearDown();
        SetUp();
        b->max_value_is_ratio = 1; // the plausibility step takes the largest ratio from here
        b->max_reinforcement = max_ratio;
        b->fire_duration = 120;
        if (m_fire > 0.0) {
            b->fire_on = 2;
            ASSERT_EQ(Calc21_Alloc_Combinations(&b->fire_list.rows, 1), -1);
            b->fire_list.count = 1;
            b->fire_list.rows[0] = Calc21_Combination_Row{1.0, 0.0, m_fire, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
        }
        ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    };
    run(8.0);
    const double cold = 100.0 * b->results[0].group_area[0] / 1800.0;
    const double hot = 100.0 * b->results[0].fire_group_area[0] / 1800.0;
    EXPECT_NEAR(b->results[0].fire_ratio, hot, 1e-9);
    ASSERT_LT(cold, hot);

    run(0.5 * (cold + hot));
    const Calc21_Result *r = &b->results[0];
    EXPECT_NEAR(r->fire_ratio, hot, 1e-9);
    EXPECT_NE(r->flags & CALC21_FLAG_NO_SOLUTION, 0);
    EXPECT_EQ(r->flags & CALC21_FLAG_MAX_RATIO, 0);
    EXPECT_DOUBLE_EQ(r->ratio_unlimited, 0.0);
    EXPECT_DOUBLE_EQ(r->fire_group_area[0], -1.0);
    EXPECT_DOUBLE_EQ(b->total_reinforcement, -1.0);

    run(8.0, 50.0);
    const double hot_50 = 100.0 * b->results[0].fire_group_area[0] / 1800.0;
    EXPECT_NEAR(b->results[0].fire_ratio, hot_50, 1e-9);
    ASSERT_LT(hot_50, cold);
    run(0.5 * (hot_50 + cold), 50.0);
    r = &b->results[0];
    EXPECT_NE(r->flags & CALC21_FLAG_MAX_RATIO, 0);
    EXPECT_NEAR(r->ratio_unlimited, cold, 0.01 * cold); // the design's own layout with the limit lifted
    EXPECT_DOUBLE_EQ(r->fire_ratio, 0.0);
    EXPECT_DOUBLE_EQ(r->fire_group_area[0], 0.0);
}

// The load level in fire without tables (member 0): 1 / F with F the load
// factor of the row's forces on the designed reinforcement. The design
// makes the areas carry M = 150 kNm exactly (F = 1, level 1.0); the same
// areas under 75 kNm have F = M_Rd / 75 = 2, level 0.5 (pure bending: the
// load factor scales the moment alone). Nothing is raised; the permitted
// level is 1.0.
TEST(Fire_Level, LevelsOfTheDesignedReinforcementWithoutTables)
{
    Block block(0);
    Calc21_Block *b = block.b;
    block.Rows({{0.0, 150.0, 0.0}, {0.0, 75.0, 0.0}});
    b->fire_table_on = 1;
    b->fire_table_member = 0;
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    const double total = b->total_reinforcement;
    EXPECT_GT(total, 0.0);
    EXPECT_NEAR(b->results[0].fire_load_level, 1.0, 0.005);
    EXPECT_NEAR(b->results[1].fire_load_level, 0.5, 0.0025);
    // The largest level within 0.001 of the permitted one is reported as it.
    EXPECT_DOUBLE_EQ(b->fire_level_max, 1.0);
    EXPECT_DOUBLE_EQ(b->fire_level_permitted, 1.0);
    EXPECT_DOUBLE_EQ(b->total_reinforcement, total);
    EXPECT_EQ(b->results[0].flags & CALC21_FLAG_FIRE_RAISED, 0u);
}

// Method A for a column on the general road (EN 1992-1-2, 5.3.2 (3)): the
// level N_Ed,fi / N_Rd with N_Rd at the eccentricity of the fire force plus
// l_0 / 400, at least h / 30 and 20 mm (EN 1992-1-1, 6.1 (4)), the
// minimum in both planes on both sides. The rectangle 30/50 with four
// corner bars of 5 cm2 under N -1000 kN, l_0,fi 3 m: a moment within the
// minimum changes nothing; the weak plane governs, e = 20 mm across the
// 30 cm: N_Rd = 2868.1 kN by hand (parabola-rectangle with f_cd 17 N/mm2,
// 10 cm2 per face 5 cm from it, limit states of 6.1 (5) on both faces,
// gross concrete), level 0.3487. e = 80 mm beyond 0.15 x 500 = 75 mm in
// the plane of M_y fails with that reason (5.3.2 (2)).
TEST(Fire_Level, ColumnLevelAtTheMinimumEccentricityOfBothPlanes)
{
    const double saved = FIRE_LOAD_LEVEL;
    const struct {
        double m_y, m_z; // kNm
        double level;    // -1: failed
        int failure;
    } cases[] = {
        {0.0, 0.0, 0.3487, FIRE_TABLE_OK},
        {10.0, 0.0, 0.3487, FIRE_TABLE_OK},
        {0.0, -5.0, 0.3487, FIRE_TABLE_OK},
        {80.0, 0.0, -1.0, FIRE_TABLE_ECCENTRICITY},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_y << " " << c.m_z);
        Block block(0);
        Calc21_Block *b = block.b;
        block.Areas(5.0, 5.0, 5.0, 5.0);
        block.Rows({{-1000.0, c.m_y, c.m_z}});
        b->fire_table_on = 1;
        b->fire_table_member = 3;
        b->fire_table_number = 57;
        b->fire_table_mode = 0; // R 30
        b->fire_eta = 1.0;
        b->fire_effective_length = 3.0;
        FIRE_LOAD_LEVEL = 1.0;
        ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
        EXPECT_EQ(b->fire_table_failure, c.failure);
        if (c.failure == FIRE_TABLE_OK) {
            EXPECT_NEAR(b->results[0].fire_load_level, c.level, 0.003 * c.level);
        } else {
            EXPECT_DOUBLE_EQ(b->results[0].fire_load_level, -1.0);
            EXPECT_NEAR(b->fire_table_eccentricity, 80.0, 1e-9);
            EXPECT_NEAR(b->fire_table_e_max, 75.0, 1e-9);
            EXPECT_DOUBLE_EQ(b->total_reinforcement, -1.0);
        }
    }
    FIRE_LOAD_LEVEL = saved;
}
