// calc_21_design_test.cpp - the ultimate design (calc_kind 0) of a general
// section through the driver: the arrangement of the groups by the
// relative eccentricities, the required areas, strain state (with the most
// compressed steel fibre where its bars carry no area) and lever arm of
// the rectangle 30/50 by hand, the same rectangle drawn as a polygon,
// uniform strain and no forces, capped groups and the maximum ratio, small
// areas, the closing raise to the base areas, a load factor short of the
// row's factor with the one biaxial retry, and the effective depth outside
// the engine's range.
//
// The rectangle 30/50 of calc21_block.h: C30/37 with f_cd = 17 N/mm2
// (parabola-rectangle, eps_c2 -2, eps_cu2 -3.5 per mille), B500 with f_yd
// = 434.78 N/mm2 rising to 1.05 f_yd at 25 per mille (EN 1992-1-1, 3.2.7,
// inclined top branch), corner bars at 5 cm from every edge, no minimum
// reinforcement, no minimum eccentricity, gross section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "didivaze/xziruri.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_section_internal.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;
using calc21_test::Forces;

// One axis, N 0, M_y -120 kNm, tension at z = 0, d = 45 cm: the
// parabola-rectangle block (alpha_R = 0.8095, k_a = 0.4160) at eps_c =
// -3.5 per mille with x = 3.5 / (3.5 + eps_s) d:
// 0.8095 x 0.30 x 17000 x (0.45 - 0.416 x) x = 120 gives x = 6.899 cm,
// eps_s = 3.5 (45 / 6.899 - 1) = 19.33 per mille, C = 284.8 kN, sigma_s =
// 434.78 + 21.739 (19.33 - 2.174) / 22.826 = 451.12 N/mm2, A_s = 284.8 /
// 45.112 = 6.314 cm2, 3.157 cm2 in each of groups 3 and 4.
const double ONE_AXIS_AREA = 3.157; // [cm2] per group
const double ONE_AXIS_EPS_S = 19.33;
// The most compressed steel fibre: the bars 5 cm below the compressed
// face, which carry no area, at -3.5 + (19.33 + 3.5) x 5 / 45 = -0.963
// per mille.
const double ONE_AXIS_EPS_S1 = -0.963;

// All four groups on one rank, N -200, M_y -100, M_z +50 kNm: the plane
// through eps_c = -3.5 at the corner (+15, 50) with the angle 211.0 deg
// (tension towards -y and z = 0) gives 2.161 cm2 per group with the
// largest steel strain 5.81 per mille at the bar (-10, 5).
const double BIAXIAL_AREA = 2.161;
const double BIAXIAL_EPS_S = 5.81;
const double BIAXIAL_ANGLE = 211.0;
// The plane rises by (5.81 + 3.5) / 44.61 = 0.2087 per mille/cm along the
// angle (the corner 38.61 cm before it, the bar (-10, 5) 6.00 cm after the
// origin): the bar (+10, 45) is the most compressed at -3.5 + 0.2087 x
// 6.86 = -2.07 per mille.
const double BIAXIAL_EPS_S1 = -2.07;

class Calc21_Design_Test : public ::testing::Test {
  protected:
    Block block{0};
    Calc21_Block *b = block.b;

    // The driver writes its auxiliary lists into the current folder, as in
    // the position's folder: here a temporary one.
    Scratch_Dir dir;
    std::filesystem::path old_cwd;
    void SetUp() override
    {
        old_cwd = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
    }
    void TearDown() override { std::filesystem::current_path(old_cwd); }

    int Run() { return Calc21_Check_Driver(b, nullptr, 0); }
    const Calc21_Result &Result(int i = 0) const { return b->results[i]; }
};

} // namespace

TEST(Calc21_Arrangement, ModeByTheRelativeEccentricities)
{
    struct Case {
        const char *what;
        int kind, block_mode, flags;
        double n, m_y, m_z;
        int want;
    };
    // h 50, b 30: a_y = |M_y / N| / 50, a_z = |M_z / N| / 30.
    const Case cases[] = {
        {"equal ratios on a rectangle", 0, 1, 0, -100.0, 50.0, 30.0, 0},
        {"a_z = 0.1 a_y", 0, 1, 0, -100.0, 50.0, 3.0, 1},
        {"a_y = 0.1 a_z", 0, 1, 0, -100.0, 5.0, 30.0, 2},
        {"a_z = 0.5 a_y: elastic stresses", 0, 1, 0, -100.0, 50.0, 15.0, 3},
        {"a_z = 0.9 a_y", 0, 1, 0, -100.0, 50.0, 27.0, 0},
        {"no axial force, one axis", 0, 2, 0, 0.0, 120.0, 0.0, 1},
        {"compression member from -1", 0, -1, 0x40000, -1500.0, 10.0, 0.0, 0},
        {"tension member", 0, 1, 0x400000, 500.0, 5.0, 0.0, 0},
        {"ranks as given stay", 0, -1, 0, -100.0, 50.0, 3.0, -1},
        {"no moments", 0, 1, 0, -100.0, 0.0, 0.0, 0},
        {"T-section: one axis", 1, 1, 0, -100.0, 50.0, 3.0, 1},
        {"T-section: M_z dominates", 1, 1, 0, -100.0, 5.0, 30.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Calc21_Arrangement_Mode(c.kind, c.block_mode, c.flags, c.n, c.m_y, c.m_z, 50.0, 30.0, -1), c.want);
    }
    // A retry keeps the biaxial mode of the one-axis design it replaces.
    EXPECT_EQ(Calc21_Arrangement_Mode(0, 1, 0, -100.0, 50.0, 3.0, 50.0, 30.0, 0), 0);
}

TEST_F(Calc21_Design_Test, RectangleByHand)
{
    struct Case {
        const char *what;
        int mode;       // the block's distribution mode
        Forces forces;
        double area[4]; // [cm2] per group
        double eps_s, eps_s1, angle;
        int flags;      // bits the design must show (besides others)
    };
    const Case cases[] = {
        {"one axis", 1, {0.0, -120.0, 0.0}, {0.0, 0.0, ONE_AXIS_AREA, ONE_AXIS_AREA}, ONE_AXIS_EPS_S,
         ONE_AXIS_EPS_S1, 270.0, 0},
        {"biaxial, ranks as given", -1, {-200.0, -100.0, 50.0},
         {BIAXIAL_AREA, BIAXIAL_AREA, BIAXIAL_AREA, BIAXIAL_AREA}, BIAXIAL_EPS_S, BIAXIAL_EPS_S1, BIAXIAL_ANGLE, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block fresh(0);
        Calc21_Block *bb = fresh.b;
        bb->distribution_mode = c.mode;
        fresh.Rows({c.forces});
        ASSERT_EQ(Calc21_Check_Driver(bb, nullptr, 0), 0);
        const Calc21_Result &r = bb->results[0];
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(r.group_area[k], c.area[k], 0.005 * c.area[k] + 1e-9) << k;
            EXPECT_NEAR(bb->group_areas[k][0], c.area[k], 0.005 * c.area[k] + 1e-9) << k;
        }
        EXPECT_NEAR(r.strain_c1, -3.5, 0.05);
        EXPECT_NEAR(r.strain_s_max, c.eps_s, 0.05);
        EXPECT_NEAR(r.strain_s_min, c.eps_s1, 0.05);
        EXPECT_NEAR(r.zero_line_angle, c.angle, 0.1);
        EXPECT_EQ(r.flags & 0x10, 0);
        EXPECT_EQ(r.factor, 1.0);
    }
}

namespace {

// The rectangle 30/50 drawn as a polygon with four single-bar groups at
// the corner bars of the standard shape, in its group order.
Ziruri_Section *Rectangle_Polygon()
{
    const double y[4] = {-0.15, 0.15, 0.15, -0.15};
    const double z[4] = {0.0, 0.0, 0.5, 0.5};
    const double by[4] = {0.10, -0.10, -0.10, 0.10};
    const double bz[4] = {0.45, 0.45, 0.05, 0.05};
    const double area[4] = {0.0001, 0.0001, 0.0001, 0.0001};
    return Ziruri_Build_From_Arrays(0, 4, y, z, 4, by, bz, area, "C30/37", "BSt 500 S");
}

} // namespace

TEST(Calc21_Design_Polygon, SameAreasAsTheRectangle)
{
    // A polygon's groups keep their ranks (ranks as given): the one-axis
    // case gets the ranks that mode 1 gives the rectangle (groups 1 and 2
    // second).
    struct Case {
        const char *what;
        int ranks[4];
        Forces forces;
        double area[4];
    };
    const Case cases[] = {
        {"one axis", {2, 2, 1, 1}, {0.0, -120.0, 0.0}, {0.0, 0.0, ONE_AXIS_AREA, ONE_AXIS_AREA}},
        {"biaxial", {1, 1, 1, 1}, {-200.0, -100.0, 50.0}, {BIAXIAL_AREA, BIAXIAL_AREA, BIAXIAL_AREA, BIAXIAL_AREA}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double rect[4] = {}, poly[4] = {};
        for (bool polygon : {false, true}) {
            Block fresh(0);
            Calc21_Block *b = fresh.b;
            if (polygon) {
                b->section_kind = 4;
                b->bar_layout = 0;
                b->height = 0.0;      // openings
                b->step_height = 4.0; // point groups
                b->top_flange_thickness = 0.0;
                b->width = 0.0;
                b->ziruri = Rectangle_Polygon();
                ASSERT_NE(b->ziruri, nullptr);
                for (int k = 0; k < 4; ++k)
                    b->groups[k].active = c.ranks[k];
            } else {
                b->distribution_mode = 1;
            }
            fresh.Rows({c.forces});
            ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
            for (int k = 0; k < 4; ++k)
                (polygon ? poly : rect)[k] = b->results[0].group_area[k];
        }
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(poly[k], rect[k], 0.001 * rect[k] + 1e-9) << k;
            EXPECT_NEAR(poly[k], c.area[k], 0.005 * c.area[k] + 1e-9) << k;
        }
    }
}

TEST_F(Calc21_Design_Test, UniformCompressionAndNoForces)
{
    // Centric compression of the symmetric section, which the concrete
    // carries without steel: the state under the force, sigma_c = 1500 /
    // (0.30 x 0.50) = 10 N/mm2, 17 (1 - (1 + eps/2)^2) = 10 gives eps =
    // -0.7166 per mille everywhere, no angle, z = 2/3 of the larger
    // dimension 50 cm, x = d = 50 cm. No forces: no strains, z = d = 50 cm.
    block.Rows({{-1500.0, 0.0, 0.0}, {0.0, 0.0, 0.0}});
    ASSERT_EQ(Run(), 0);
    const Calc21_Result &c = Result(0);
    EXPECT_EQ(c.flags & 0x40000, 0x40000);
    for (double e : {c.strain_c1, c.strain_c2, c.strain_s_min, c.strain_s_max})
        EXPECT_NEAR(e, -0.7166, 0.0001);
    EXPECT_EQ(c.zero_line_angle, 0.0);
    EXPECT_NEAR(c.lever_arm, 100.0 / 3.0, 1e-9);
    EXPECT_NEAR(c.compression_depth, 50.0, 1e-9);
    EXPECT_NEAR(c.effective_depth, 50.0, 1e-9);
    const Calc21_Result &none = Result(1);
    EXPECT_EQ(none.strain_c1, 0.0);
    EXPECT_EQ(none.strain_s_max, 0.0);
    EXPECT_EQ(none.zero_line_angle, 0.0);
    EXPECT_EQ(none.lever_arm, 50.0);
    EXPECT_EQ(none.effective_depth, 50.0);
    EXPECT_EQ(none.compression_depth, 0.0);
    EXPECT_EQ(none.group_area[0], 0.0);
    EXPECT_EQ(none.flags & 0x10, 0);
}

TEST_F(Calc21_Design_Test, EqualRatiosOfAPresetModeAreDesignedBiaxially)
{
    // a_y = 50 / 100 / 50 = 0.01 = a_z = 30 / 100 / 30: all groups on one
    // rank, and the design notes that the block's mode was not used.
    b->distribution_mode = 1;
    block.Rows({{-100.0, 50.0, 30.0}});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Result().flags & 0x100000, 0x100000);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(b->groups[k].rank, 1) << k; // the ranks as saved
    EXPECT_GT(Result().group_area[0], 0.0);
}

TEST_F(Calc21_Design_Test, MaximumRatioAndFailedCombinationsMarkTheSummaries)
{
    // One axis, 6.3138 cm2 = 0.42092 % of 1500 cm2 (by hand M_Rd = 119.89
    // kNm at 0.4205 %). A largest ratio below the need fails the row on the
    // ratio, however little it lies below (0.4205 %: 0.1 % short, the
    // design's areas on the limit carry a load factor of 0.999): its areas
    // and the total are marked, the ratio of its layout without the limit
    // named. At or above the need (0.4210 %, 0.4225 %) the row is designed.
    // A result with only flag 2 marks the total failed but keeps column 0,
    // and the service checks are skipped (the stress check switched on
    // would fail the calculation).
    struct Case {
        double max_ratio; // [%]
        bool flagged;
    };
    for (const Case &c : {Case{0.4205, true}, Case{0.4210, false}, Case{0.4225, false}}) {
        SCOPED_TRACE(c.max_ratio);
        Block fresh(0);
        Calc21_Block *bb = fresh.b;
        bb->max_reinforcement = c.max_ratio;
        bb->distribution_mode = 1;
        fresh.Rows({{0.0, -120.0, 0.0}});
        ASSERT_EQ(Calc21_Check_Driver(bb, nullptr, 0), 0);
        const Calc21_Result &r = bb->results[0];
        EXPECT_EQ(r.flags & 2, c.flagged ? 2 : 0);
        if (c.flagged) {
            EXPECT_NEAR(r.ratio_unlimited, 100.0 * 2.0 * ONE_AXIS_AREA / 1500.0, 0.0005);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(r.group_area[k], -1.0) << k;
            EXPECT_EQ(bb->total_reinforcement, -1.0);
            EXPECT_EQ(bb->group_areas[2][7], -1.0);
        } else {
            EXPECT_NEAR(r.group_area[2] + r.group_area[3], 2.0 * ONE_AXIS_AREA, 0.01 * ONE_AXIS_AREA);
            EXPECT_NEAR(bb->group_areas[2][0], ONE_AXIS_AREA, 0.005 * ONE_AXIS_AREA);
            EXPECT_NEAR(bb->total_reinforcement, 2.0 * ONE_AXIS_AREA, 0.01 * ONE_AXIS_AREA);
        }
    }
    // A failed combination (the engine's design finds no load factor for
    // the tension row) marks column 0 of every group and the total; the
    // other rows keep their areas; the stress check does not run.
    struct No_Capacity {
        static int Analyse(uint32_t kind, const double *in, double *out)
        {
            const int code = Ziruri_Analyse(kind, in, out);
            if (kind == 4 && in[0] > 5000.0)
                out[ZIRURI_R_LOAD_FACTOR] = 0.0;
            return code;
        }
        No_Capacity() { CALC21_ANALYSE = Analyse; }
        ~No_Capacity() { CALC21_ANALYSE = Ziruri_Analyse; }
    } swap;
    b->stress_switch = 1;
    b->distribution_mode = 1;
    block.Rows({{0.0, -120.0, 0.0}, {6000.0, 0.0, 0.0}});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Result(1).flags & 0x10, 0x10);
    EXPECT_EQ(Result(1).group_area[0], -1.0);
    EXPECT_NEAR(Result(0).group_area[2], ONE_AXIS_AREA, 0.005 * ONE_AXIS_AREA);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(b->group_areas[k][0], -1.0) << k;
        EXPECT_EQ(b->group_areas[k][5], -1.0) << k;
        EXPECT_EQ(b->group_areas[k][7], -1.0) << k;
    }
    EXPECT_EQ(b->total_reinforcement, -1.0);
}

TEST_F(Calc21_Design_Test, BaseAreasRaiseTheResultsAtTheEnd)
{
    // Groups 1 and 2 (compression side) with a base area of 1.5 cm2: the
    // design leaves them at 0, the closing step raises them.
    b->distribution_mode = 1;
    block.Areas(1.5, 1.5, 0.0, 0.0);
    block.Rows({{0.0, -120.0, 0.0}});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Result().group_area[0], 1.5);
    EXPECT_EQ(Result().group_area[1], 1.5);
    EXPECT_GT(Result().group_area[2], 2.5);
}

namespace {

// The engine's analyses as they are, with the load factor of every design
// step (kind 4) replaced by the value of its call (the last one for every
// later call; a negative value keeps the engine's), and the effective
// depth of every lever-arm analysis (kind 5) replaced when one is set [m].
// Counts the design steps.
struct Scripted_Engine {
    static inline std::vector<double> factors;
    static inline double depth = -1.0;
    static inline int designs = 0;
    static int Analyse(uint32_t kind, const double *in, double *out)
    {
        const int code = Ziruri_Analyse(kind, in, out);
        if (kind == 4 && !factors.empty()) {
            const size_t call = static_cast<size_t>(designs);
            const double factor = factors[std::min(call, factors.size() - 1)];
            if (factor >= 0.0)
                out[ZIRURI_R_LOAD_FACTOR] = factor;
        }
        if (kind == 4)
            ++designs;
        if (kind == 5 && depth >= 0.0)
            out[ZIRURI_R_EFFECTIVE_DEPTH] = depth;
        return code;
    }
    Scripted_Engine(std::vector<double> f, double d)
    {
        factors = std::move(f);
        depth = d;
        designs = 0;
        CALC21_ANALYSE = Analyse;
    }
    ~Scripted_Engine()
    {
        CALC21_ANALYSE = Ziruri_Analyse;
        factors.clear();
        depth = -1.0;
    }
    Scripted_Engine(const Scripted_Engine &) = delete;
    Scripted_Engine &operator=(const Scripted_Engine &) = delete;
};

} // namespace

TEST_F(Calc21_Design_Test, ShortLoadFactorRetriesOnceBiaxiallyThenFails)
{
    // One axis (mode 1, M_y -120 kNm on the rectangle 30/50): the design
    // step's load factor against the row's factor 1.0. Within the engine's
    // precision (0.999995) the one-axis design stands; a short one (0.9995,
    // 0.9: a factor 0.05 % short is short as well) is
    // computed once more with all four groups on one rank (the retry's
    // mode 0 notes 0x100000), which carries it; short twice, the row is a
    // failed design (0x10 with 0x80 "Traglast erreicht", areas -1). Each
    // short design is run once more without the largest ratio (8 %), to
    // tell a limit that stops it from a section that cannot carry: one
    // design step more per short one.
    struct Case {
        const char *what;
        std::vector<double> factors;
        int designs;           // design steps (kind 4) of the row
        bool failed, retried;
    };
    const Case cases[] = {
        {"within the precision", {0.999995}, 1, false, false},
        {"short, then carried biaxially", {0.9995, -1.0}, 3, false, true},
        {"short twice", {0.9}, 4, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block fresh(0);
        Calc21_Block *bb = fresh.b;
        bb->distribution_mode = 1;
        fresh.Rows({{0.0, -120.0, 0.0}});
        Scripted_Engine engine(c.factors, -1.0);
        ASSERT_EQ(Calc21_Check_Driver(bb, nullptr, 0), 0);
        const Calc21_Result &r = bb->results[0];
        EXPECT_EQ(Scripted_Engine::designs, c.designs);
        EXPECT_EQ(r.flags & 0x10, c.failed ? 0x10 : 0);
        EXPECT_EQ(r.flags & 0x80, c.failed ? 0x80 : 0);
        if (c.failed) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(r.group_area[k], -1.0) << k;
            continue;
        }
        EXPECT_EQ(r.flags & 0x100000, c.retried ? 0x100000 : 0);
        // One axis: the compression groups 1 and 2 stay empty; biaxially
        // every group takes its share.
        EXPECT_EQ(r.group_area[0] > 0.0, c.retried);
        EXPECT_NEAR(r.group_area[2], c.retried ? r.group_area[0] : ONE_AXIS_AREA,
                    c.retried ? 1e-9 : 0.005 * ONE_AXIS_AREA);
    }
}

TEST_F(Calc21_Design_Test, ADesignStoppedByTheLargestRatioNamesTheRatio)
{
    // M_y -120 kNm on the rectangle 30/50 (A_c = 1500 cm2), one axis: the
    // hand design above needs A_s = 6.314 cm2 = 0.421 % of A_c. Held to
    // 0.30 % (4.50 cm2) the design cannot carry the moment; without the
    // limit it does, so the row fails on the ratio (0x2 with 0x10, not the
    // exhausted load factor 0x80) and keeps the ratio of its own layout
    // without the limit, the one-axis 0.421 % (the biaxial retry spreads the
    // steel over all four corners and needs more). M_y -5000 kNm exceeds
    // what the section carries at any ratio with its four groups of at
    // most 50 cm2: the tension is at most 200 cm2 x 1.05 x 43.48 kN/cm2 =
    // 9130 kN on a lever arm below h = 0.50 m, M_Rd < 4565 kNm. "Traglast
    // erreicht" stays, and no ratio is named.
    struct Case {
        double m_y; // [kNm]
        bool on_ratio;
        double ratio_unlimited; // [%]
    };
    for (const Case &c : {Case{-120.0, true, 100.0 * 2.0 * ONE_AXIS_AREA / 1500.0}, Case{-5000.0, false, 0.0}}) {
        SCOPED_TRACE(c.m_y);
        Block fresh(0);
        Calc21_Block *bb = fresh.b;
        bb->distribution_mode = 1;
        bb->max_reinforcement = 0.30;
        fresh.Rows({{0.0, c.m_y, 0.0}});
        ASSERT_EQ(Calc21_Check_Driver(bb, nullptr, 0), 0);
        const Calc21_Result &r = bb->results[0];
        EXPECT_EQ(r.flags & 0x10, 0x10);
        EXPECT_EQ(r.flags & 0x2, c.on_ratio ? 0x2 : 0);
        EXPECT_EQ(r.flags & 0x80, c.on_ratio ? 0 : 0x80);
        EXPECT_NEAR(r.ratio_unlimited, c.ratio_unlimited, 0.005 * c.ratio_unlimited + 1e-9);
        EXPECT_EQ(r.ratio_limit, c.on_ratio ? 0.30 : 0.0);
        EXPECT_NEAR(bb->max_reinforcement_ratio, 0.30, 1e-12); // the limit is back
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(r.group_area[k], -1.0) << k;
    }
}

TEST_F(Calc21_Design_Test, EffectiveDepthOutsideTheEngineRangeBecomesZero)
{
    // The engine's effective depth counts only between 0.00001 and 1000 m;
    // outside it the result's depth is 0 (the list then marks the row, as
    // a section without a depth), inside it is taken in cm. The lever arm
    // of the same analysis stays.
    struct Case {
        double engine_depth; // [m]
        double depth;        // [cm]
    };
    for (const Case &c : {Case{2000.0, 0.0}, Case{0.000005, 0.0}, Case{0.45, 45.0}}) {
        SCOPED_TRACE(c.engine_depth);
        Block fresh(0);
        Calc21_Block *bb = fresh.b;
        bb->distribution_mode = 1;
        fresh.Rows({{0.0, -120.0, 0.0}});
        Scripted_Engine engine({}, c.engine_depth);
        ASSERT_EQ(Calc21_Check_Driver(bb, nullptr, 0), 0);
        const Calc21_Result &r = bb->results[0];
        EXPECT_NEAR(r.effective_depth, c.depth, 1e-9);
        EXPECT_GT(r.lever_arm, 30.0);
        EXPECT_NEAR(r.group_area[2], ONE_AXIS_AREA, 0.005 * ONE_AXIS_AREA);
    }
}

TEST(Calc21_Design_Polygon, SmallAreasBesideALargerOneAreDroppedWhereTheRestCarries)
{
    // The polygon rectangle with its bottom groups on rank 1 and the top
    // groups on rank 2 (not needed); group 4 spreads the share f of the
    // unit area of group 3, so the design gives it f times group 3's area.
    // Under M_y -120 kNm group 3 needs about 7.6 cm2 (one corner bar
    // carries it). With f = 1/2000 group 4's 0.0038 cm2 (below 0.05) is
    // 0.05 % of the steel and goes, in the result and in the envelope:
    // group 3 alone still carries the row (load factor above 0.995). With
    // f = 1/200 its 0.038 cm2 are 0.5 % of the steel at the same depth, and
    // without them the load factor of group 3 alone falls below 0.995: the
    // design needs them and they stay. Under -0.5 kNm every area stays
    // below 0.05 cm2 and none goes.
    struct Case {
        double m_y;
        double share; // of group 4's unit area
        bool dropped;
    };
    for (const Case &c : {Case{-120.0, 0.0005, true}, Case{-120.0, 0.005, false}, Case{-0.5, 0.005, false}}) {
        SCOPED_TRACE(testing::Message() << c.m_y << " " << c.share);
        Block fresh(0);
        Calc21_Block *b = fresh.b;
        b->section_kind = 4;
        b->bar_layout = 0;
        b->height = 0.0;
        b->step_height = 4.0;
        b->top_flange_thickness = 0.0;
        b->width = 0.0;
        b->ziruri = Rectangle_Polygon();
        ASSERT_NE(b->ziruri, nullptr);
        const int ranks[4] = {2, 2, 1, 1};
        for (int k = 0; k < 4; ++k)
            b->groups[k].active = ranks[k];
        b->groups[3].group_factor = c.share;
        fresh.Rows({{0.0, c.m_y, 0.0}});
        ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
        const Calc21_Result &r = b->results[0];
        EXPECT_EQ(r.flags & 0x10, 0);
        EXPECT_EQ(r.group_area[0], 0.0);
        if (c.dropped) {
            EXPECT_GT(r.group_area[2], 2.0);
            EXPECT_EQ(r.group_area[3], 0.0);
            EXPECT_EQ(b->group_areas[3][0], 0.0);
        } else {
            EXPECT_LT(r.group_area[3], 0.05);
            EXPECT_NEAR(r.group_area[3], c.share * r.group_area[2], 0.0001 * r.group_area[2]);
            EXPECT_EQ(b->group_areas[3][0], r.group_area[3]);
        }
    }
}
