// calc_15_section_test.cpp - the bending design of the section calculation
// on the rectangle 30/60 (bottom bars d = 55 cm, top bars d = 56 cm),
// C30/37, B500A: areas, effective depth, x/d and z/d per row, the envelope
// and totals, failures, tension members, the minimum eccentricity, the
// minimum reinforcement and the robustness reinforcement.
//
// Hand values (worked independently of the code): EN 1992-1-1 parabola-
// rectangle (3.1.7, eps_c2 2.0, eps_cu2 3.5 per mille), f_cd = alpha_cc 30 /
// 1.5 (alpha_cc 1.0 recommended: 20 N/mm2; 0.85 German annex: 17 N/mm2),
// steel 3.2.7 (2) b) f_yd = 434.78 on the line towards 1.05 f_yd at 25 per
// mille, ending at eps_ud = 0.9 eps_uk = 22.5 per mille (B500A, recommended
// value; 454.14 N/mm2 there). For a
// compression-zone edge strain eps_c the stress block has alpha_R and k_a
// (3.5: 0.8095, 0.4160); the moment about the tension steel fixes eps_c or
// eps_s, and A_s = (F_c + N) / sigma_s.
//   (0, +200):   M_s = 200,        eps_c 3.5, eps_s 20.663, A_s 8.5535,
//                x/d 0.14485, z/d 0.93975;
//   (0, -120):   d = 56, M_s = 120, eps_s 22.5, eps_c 2.3075, A_s 4.8937,
//                x/d 0.09302, z/d 0.96420 (alpha_R 0.71109, k_a 0.38489);
//   (-400, +250): M_s = 250 + 400 x 0.25 = 350, eps_c 3.5, eps_s 9.5542,
//                A_s 7.1579, x/d 0.26811, z/d 0.88847.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_section_internal.h"
#include "tests/stbnch/calc_15_section_fixture.h"

using calc15_test::Calc15_Section_Test;

namespace {

constexpr double AREA_TOL = 0.08; // cm2, the tolerance of the required areas
// f_ctm = 0.30 f_ck^(2/3) (EN 1992-1-1, Table 3.1) for C30/37.
const double FCTM = 0.30 * std::pow(30.0, 2.0 / 3.0);
// Cracking moments of the rectangle: I = 30 x 60^3 / 12 = 540000 cm4,
// z_c = 30 cm: M = f_ctm I / 30 = 52.136 kNm.
const double M_CR = FCTM * 540000.0 / 30.0 * 0.001;

} // namespace

TEST_F(Calc15_Section_Test, DesignsEachCombinationAndEnvelopesTheAreas)
{
    Rows({{0.0, 200.0}, {0.0, -120.0}, {-400.0, 250.0}});
    ASSERT_EQ(Calculate(), 0);
    struct Expect {
        double as_bottom, as_top, d_eff, xd, zd;
        int tension_face;
        double angle;
    } const want[3] = {
        {8.5535, 0.0, 55.0, 0.14485, 0.93975, 0, 90.0},
        {0.0, 4.8937, 56.0, 0.09302, 0.96420, 1, 270.0},
        {7.1579, 0.0, 55.0, 0.26811, 0.88847, 0, 90.0},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Calc15_Result_Row &r = Row(i);
        EXPECT_EQ(r.flags & CALC15_FAILURE_MASK, 0);
        EXPECT_NEAR(r.as_bottom, want[i].as_bottom, AREA_TOL);
        EXPECT_NEAR(r.as_top, want[i].as_top, AREA_TOL);
        EXPECT_NEAR(r.d_eff, want[i].d_eff, 1e-9);
        EXPECT_NEAR(r.xd_ratio, want[i].xd, 0.001);
        EXPECT_NEAR(r.lever_ratio, want[i].zd, 0.001);
        EXPECT_EQ(r.tension_face, want[i].tension_face);
        EXPECT_EQ(r.moment_angle, want[i].angle);
        EXPECT_EQ(r.gamma, 1.0);
    }
    // The compression member (-400, 250): e = 62.5 cm, 100 e / h = 1.04,
    // below ten times the limit 0.35 of Eurocode 2.
    EXPECT_EQ(Row(2).flags_2 & CALC15_COMPRESSION_MEMBER, CALC15_COMPRESSION_MEMBER);
    EXPECT_EQ(Row(0).flags_2, 0);

    const Calc15_Result_Area &r = Result();
    EXPECT_NEAR(r.design_as[0], 8.5535, AREA_TOL);
    EXPECT_NEAR(r.design_as[1], 4.8937, AREA_TOL);
    EXPECT_EQ(r.design_as[0], Row(0).as_bottom); // the largest row, not a sum
    EXPECT_EQ(r.design_as[1], Row(1).as_top);
    EXPECT_EQ(r.design_as_before[0], r.design_as[0]);
    EXPECT_EQ(r.total_as[0], r.design_as[0]);
    EXPECT_EQ(r.total_as[1], r.design_as[1]);
    EXPECT_DOUBLE_EQ(r.total_as_sum, r.total_as[0] + r.total_as[1]);
    EXPECT_NEAR(r.total_as_sum, 13.4472, 2 * AREA_TOL);
    EXPECT_NEAR(Calc15_Section_Centroid(b), 30.0, 1e-12);
    EXPECT_NEAR(section.axis_depth, 0.30, 1e-12);
}

// A plate designed as a strip of one metre (dim_b = 100 cm, h = 60 cm):
// its areas are per metre, its ratio over the strip's 6000 cm2/m, not over
// a net area that the caller derived from another width (here 30 x 60 =
// 1800 cm2). M = +200 kNm/m at d = 55 cm ends on eps_ud = 22.5 per mille
// with eps_c = 1.464 per mille (x = 3.36 cm): A_s = 8.19 cm2/m (f_cd = 20
// N/mm2, parabola-rectangle; EN 1992-1-1, 3.1.7 and 3.2.7), 0.137 % of
// the strip: within 0.40 % (over 1800 cm2 it would be 0.455 %), beyond
// 0.12 %.
TEST_F(Calc15_Section_Test, APlateStripsRatioIsOverTheStrip)
{
    const struct Case {
        double max_ratio;
        bool exceeded;
    } cases[] = {{0.40, false}, {0.12, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max_ratio);
        Calc15_Free_List(&b->bending_list);
        Calc15_Free_Results(&b->results);
        b->result = Calc15_Result_Area{};
        Rectangle(60.0, 100.0);
        b->concrete_area = 60.0 * 30.0 * 0.0001;
        b->max_ratio = c.max_ratio;
        Rows({{0.0, 200.0}});
        ASSERT_EQ(Calculate(), 0);
        EXPECT_EQ(Row(0).flags & CALC15_RATIO_EXCEEDED, c.exceeded ? CALC15_RATIO_EXCEEDED : 0);
        EXPECT_NEAR(Row(0).ratio, 100.0 * 8.19 / 6000.0, 100.0 * AREA_TOL / 6000.0); // the ratio compared
        if (c.exceeded) {
            EXPECT_EQ(Result().design_as[0], -1.0);
        } else {
            EXPECT_NEAR(Row(0).as_bottom, 8.19, AREA_TOL);
            EXPECT_NEAR(Result().design_as[0], 8.19, AREA_TOL);
        }
    }
}

TEST_F(Calc15_Section_Test, GivenReinforcementIsTheLowerBoundOfTheDesign)
{
    GIVEN_REINF_CM2[0] = 10.0; // above the design's 8.55
    GIVEN_REINF_CM2[1] = 1.5;
    Rows({{0.0, 200.0}});
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Result_Area &r = Result();
    EXPECT_NEAR(r.design_as_before[0], 8.5535, AREA_TOL);
    EXPECT_EQ(r.design_as_before[1], 0.0);
    EXPECT_EQ(r.design_as[0], 10.0);
    EXPECT_EQ(r.design_as[1], 1.5);
    EXPECT_EQ(r.total_as_sum, 11.5);
}

// N = -10000 kN exceeds the squash load of the section with the largest
// ratio (0.18 m2 x 20 N/mm2 + 8 % x 1800 cm2 x 400 N/mm2 = 9360 kN).
TEST_F(Calc15_Section_Test, CombinationBeyondCapacityFailsTheWholeSection)
{
    b->crack_switch = 0;
    b->fire_table_switch = 1;
    b->fire_table_member = 1;
    Rows({{0.0, 200.0}, {-10000.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    EXPECT_EQ(Row(0).flags & CALC15_FAILURE_MASK, 0);
    EXPECT_NEAR(Row(0).as_bottom, 8.5535, AREA_TOL);
    const Calc15_Result_Row &f = Row(1);
    EXPECT_NE(f.flags & CALC15_FAILURE_MASK, 0);
    if (f.flags & CALC15_ANALYSIS_FAILED) {
        EXPECT_EQ(f.as_bottom, -1.0);
        EXPECT_EQ(f.as_top, -1.0);
        EXPECT_EQ(f.xd_ratio, -1.0);
        EXPECT_EQ(f.lever_ratio, -1.0);
    }
    const Calc15_Result_Area &r = Result();
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(r.design_as[p], -1.0);
        EXPECT_EQ(r.design_as_before[p], -1.0);
        EXPECT_EQ(r.total_as[p], -1.0);
        EXPECT_EQ(r.crack_add_as[p], 0.0); // the crack check is off
    }
    EXPECT_EQ(r.total_as_sum, -1.0);
    EXPECT_EQ(r.fire_table_level_adm, -1.0);
}

// Centric tension N = 500 kN: both bars at eps_ud = 22.5 per mille with
// sigma = 454.14 N/mm2, A_s = 11.0098 cm2, split by moments about the axis
// at 30 cm (bars 26 and 25 cm away): 5.6128 bottom, 5.3970 top.
// No compression zone: x/d 0, z/d from the elastic section (2h/3) / d with
// d = h - a_t - a_b = 51 cm.
TEST_F(Calc15_Section_Test, TensionMemberHasNoCompressionZone)
{
    Rows({{500.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Result_Row &r = Row(0);
    EXPECT_EQ(r.flags & CALC15_FAILURE_MASK, 0);
    EXPECT_NEAR(r.as_bottom, 5.6128, AREA_TOL);
    EXPECT_NEAR(r.as_top, 5.3970, AREA_TOL);
    EXPECT_NEAR(r.eps_edge_min, 22.5, 0.01);
    EXPECT_NEAR(r.eps_edge_max, 22.5, 0.01);
    EXPECT_EQ(r.d_eff, 51.0);
    EXPECT_EQ(r.xd_ratio, 0.0);
    EXPECT_NEAR(r.lever_ratio, 40.0 / 51.0, 1e-12);
    EXPECT_EQ(r.flags & CALC15_NO_COMPRESSION_ZONE, CALC15_NO_COMPRESSION_ZONE);
    EXPECT_EQ(r.flags & CALC15_SMALL_ECC_TENSION, CALC15_SMALL_ECC_TENSION);
}

// Minimum eccentricity e_0 = max(h/30, 20 mm) (EN 1992-1-1, 6.1 (4)) on a
// compression without moment: h = 40 cm gives +2.0 kNm, h = 90 cm +3.0.
TEST_F(Calc15_Section_Test, MinimumEccentricityOfCompression)
{
    const struct {
        double h, delta_m;
    } cases[] = {{40.0, 2.0}, {90.0, 3.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.h);
        TearDown();
        SetUp();
        Rectangle(c.h, 30.0);
        b->design_setting = 1;
        Rows({{-100.0, 0.0}});
        ASSERT_EQ(Calculate(), 0);
        EXPECT_NEAR(CALC15_FORCES[1], c.delta_m, 1e-12);
        EXPECT_EQ(CALC15_FORCES[0], -100.0);
        EXPECT_EQ(Row(0).flags_2 & CALC15_MIN_ECCENTRICITY, CALC15_MIN_ECCENTRICITY);
    }
    // Without the setting no moment is added.
    TearDown();
    SetUp();
    Rows({{-100.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    EXPECT_EQ(CALC15_FORCES[1], 0.0);
    EXPECT_EQ(Row(0).flags_2 & CALC15_MIN_ECCENTRICITY, 0);
}

// Recommended values, robustness mode 1, beam variant: the beam minimum
// rho = max(0.26 f_ctm / f_yk, 0.0013) = 0.26 x 2.8965 / 500 = 0.0015062
// on b_t d (EN 1992-1-1, 9.2.1.1 (1), (9.1N)): 2.4852 cm2 at d = 55 and
// 2.5304 at d = 56. The per-row rule is that of the plates (second entry
// of shear_flags); with it M = 50 kNm, which needs 2.0418 cm2 (eps_s 22.5,
// eps_c 1.3080 per mille), is raised. The driver has appended the two rows
// of the beam minimum: they carry it on the face that their cracking
// moment stretches, whatever the per-row rule.
TEST_F(Calc15_Section_Test, BeamMinimumUnderTheRecommendedValues)
{
    const double a_55 = 0.26 * FCTM / 500.0 * 30.0 * 55.0;
    const double a_56 = a_55 * 56.0 / 55.0;
    for (int selector : {0, 2}) {
        SCOPED_TRACE(selector);
        TearDown();
        SetUp();
        b->design_mode_value = 1.0;
        b->design_variant = 1;
        b->shear_flags[1] = selector; // 2: the rule is for the second direction only
        Rows({{0.0, 200.0}, {0.0, 50.0}, {0.0, -120.0}, {0.0, 0.0}, {0.0, 0.0}});
        ASSERT_EQ(Calculate(), 0);
        ASSERT_EQ(b->bending_list.count, 5);
        const bool applies = selector == 0;
        EXPECT_NEAR(Row(0).as_min_bottom, applies ? a_55 : 0.0, 1e-9);
        EXPECT_NEAR(Row(0).as_min_top, applies ? a_55 : 0.0, 1e-9);
        EXPECT_NEAR(Row(0).as_bottom, 8.5535, AREA_TOL);
        EXPECT_EQ(Row(0).as_top, 0.0); // no area, nothing to raise
        EXPECT_NEAR(Row(1).as_bottom_design, 2.0418, AREA_TOL);
        EXPECT_NEAR(Row(1).as_bottom, applies ? a_55 : 2.0418, applies ? 1e-9 : AREA_TOL);
        EXPECT_EQ(Row(1).flags & CALC15_MINIMUM_RAISED, applies ? CALC15_MINIMUM_RAISED : 0);
        EXPECT_NEAR(Row(2).as_min_top, applies ? a_56 : 0.0, 1e-9);
        EXPECT_NEAR(Row(2).as_top, 4.8937, AREA_TOL);
        EXPECT_NEAR(Row(3).as_bottom, a_55, 1e-9);
        EXPECT_EQ(Row(3).as_top, 0.0);
        EXPECT_EQ(Row(4).as_bottom, 0.0);
        EXPECT_NEAR(Row(4).as_top, a_56, 1e-9);
        EXPECT_NEAR(Result().design_as[0], 8.5535, AREA_TOL);
        EXPECT_NEAR(Result().design_as[1], 4.8937, AREA_TOL);
    }
}

// The beam minimum of the combinations (0, +40), (0, -30) and (-400, +250)
// kNm with robustness mode 1, where the two beam combinations need less
// than the minimum and the third is a column (its minimum 0.002 A_c / 2 =
// 1.80 cm2 per face, EN 1992-1-1, 9.5.2 (2)). Recommended values: (9.1N)
// with f_ctm = 2.8965 and f_yk = 500 N/mm2, b_t = 30 cm: bottom 0.0015062 x
// 30 x 55 = 2.4852, top 0.0015062 x 30 x 56 = 2.5304 cm2, more than the top
// 1.80 of the column. German annex: the cracking moments +-52.136 kNm
// designed with f_yk give 1.9377 (bottom) and 1.9020 cm2 (top, above the
// column's 0.69).
TEST_F(Calc15_Section_Test, BeamMinimumOfTheBeamCombinationsByAnnex)
{
    const struct Case {
        bool german;
        double bottom, top; // areas of the two beam minimum rows [cm2]
        double tolerance;   // [cm2]
    } cases[] = {
        {false, 2.4852, 2.5304, 0.0005},
        {true, 1.9377, 1.9020, AREA_TOL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.german);
        TearDown();
        SetUp();
        if (c.german)
            German_Annex();
        b->design_mode_value = 1.0;
        b->design_variant = 0;
        Rows({{0.0, 40.0}, {0.0, -30.0}, {-400.0, 250.0}, {0.0, 0.0}, {0.0, 0.0}});
        ASSERT_EQ(Calculate(), 0);
        ASSERT_EQ(b->bending_list.count, 5); // both faces have a beam combination
        EXPECT_NEAR(b->bending_list.rows[3].m_1, M_CR, 1e-9);
        EXPECT_NEAR(b->bending_list.rows[4].m_1, -M_CR, 1e-9);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Row(i).flags & CALC15_FAILURE_MASK, 0) << i;
        EXPECT_EQ(Row(2).flags & CALC15_COLUMN_MINIMUM, CALC15_COLUMN_MINIMUM);
        EXPECT_NEAR(Row(3).as_bottom, c.bottom, c.tolerance);
        EXPECT_EQ(Row(3).as_top, 0.0);
        EXPECT_EQ(Row(4).as_bottom, 0.0);
        EXPECT_NEAR(Row(4).as_top, c.top, c.tolerance);
        EXPECT_EQ(Row(3).as_min_bottom, Row(3).as_bottom);
        EXPECT_EQ(Row(4).as_min_top, Row(4).as_top);
        // (9.1N) does not depend on the cracking moment; the German rows do.
        const int without_moment = c.german ? 0 : CALC15_MINIMUM_WITHOUT_MOMENT;
        EXPECT_EQ(Row(3).flags_2 & CALC15_MINIMUM_WITHOUT_MOMENT, without_moment);
        EXPECT_EQ(Row(4).flags_2 & CALC15_MINIMUM_WITHOUT_MOMENT, without_moment);
        EXPECT_EQ(Row(0).flags_2 & CALC15_MINIMUM_WITHOUT_MOMENT, 0);
        // The top face: the beam minimum governs.
        EXPECT_NEAR(Result().design_as[1], c.top, c.tolerance);
    }
}

// Beam minimum of an I section under the per-row rule, M = +100 kNm
// stretching the bottom: b_t is the mean width of the gross section between
// the bottom face and the centroid (EN 1992-1-1, 9.2.1.1 (1)). Web 30,
// flanges 100 x 15 and 50 x 12, h 80: z_c = 32.963, b_t = (50 x 12 + 30 x
// 35.037) / 47.037 = 35.102, A_min = 0.26 x 2.8965 / 500 x 35.102 x 75 =
// 0.0015062 x 35.102 x 75 = 3.9652 cm2 (9.1N). A heavy top flange 200 x 20
// on web 20, bottom flange 30 x 10, h 70 puts the centroid into the top
// flange (z_c = 91500 / 5100 = 17.941): the part of that flange below the
// centroid lies in the tension zone with its own width, b_t = (200 x 2.059
// + 20 x 40 + 30 x 10) / 52.059 = 29.040, A_min = 0.0015062 x 29.040 x 65 =
// 2.8430.
TEST_F(Calc15_Section_Test, BeamMinimumOfAnISectionTakesTheMeanWidthOfTheTensionZone)
{
    const struct {
        double h, bw, hf, bf, hf2, bf2, a_min;
    } cases[] = {
        {80.0, 30.0, 15.0, 100.0, 12.0, 50.0, 3.9652},
        {70.0, 20.0, 20.0, 200.0, 10.0, 30.0, 2.8430},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.h);
        TearDown();
        SetUp();
        b->section_kind = 2;
        b->dim_h = c.h;
        b->dim_b = c.bw;
        b->dim_hf = c.hf;
        b->dim_bf = c.bf;
        b->dim_hf2 = c.hf2;
        b->dim_bf2 = c.bf2;
        b->concrete_area = (c.bf * c.hf + c.bw * (c.h - c.hf - c.hf2) + c.bf2 * c.hf2) * 0.0001;
        b->design_mode_value = 1.0;
        b->design_variant = 1;
        b->shear_flags[1] = 0;
        Rows({{0.0, 100.0}});
        ASSERT_EQ(Calculate(), 0);
        EXPECT_EQ(Row(0).flags & CALC15_FAILURE_MASK, 0);
        EXPECT_EQ(Row(0).d_eff, c.h - 5.0);
        EXPECT_NEAR(Row(0).as_min_bottom, c.a_min, 0.0005);
    }
}

// The beam minimum rows of flanged sections under the recommended values,
// combinations (0, +40) and (0, -30) kNm, h 80, web 30, bars 5 cm from the
// bottom (d 75) and 4 cm from the top (d 76): (9.1N) with rho = 0.26 x
// 2.8965 / 500 = 0.0015062 and b_t the mean width of the gross section
// between the stretched face and the centroid (EN 1992-1-1, 9.2.1.1 (1)).
// - T, flange 100 x 15: z_c = (1500 x 7.5 + 1950 x 47.5) / 3450 = 30.109;
//   top b_t = (100 x 15 + 30 x 15.109) / 30.109 = 64.874, A = 0.0015062 x
//   64.874 x 76 = 7.4260; bottom the web, 0.0015062 x 30 x 75 = 3.3889.
// - upstand, the same T upside down (slab 100 x 15 at the bottom): bottom
//   b_t = 64.874, A = 0.0015062 x 64.874 x 75 = 7.3283; top the web,
//   0.0015062 x 30 x 76 = 3.4341.
// - I, flanges 100 x 15 top and 50 x 12 bottom: z_c = 32.963; top b_t =
//   (1500 + 30 x 17.963) / 32.963 = 61.853, A = 7.0803; bottom b_t = (600 +
//   30 x 35.037) / 47.037 = 35.102, A = 3.9652.
TEST_F(Calc15_Section_Test, BeamMinimumOfFlangedSectionsTakesTheMeanWidthOfTheTensionZone)
{
    const struct Case {
        const char *name;
        int kind;
        double b, hf, bf, hf2, bf2; // block dimensions [cm] (an upstand is a T whose top part is the web)
        double bottom, top;         // the two minimum rows' areas [cm2]
    } cases[] = {
        {"T", 1, 30.0, 15.0, 100.0, 0.0, 0.0, 3.3889, 7.4260},
        {"upstand", 1, 100.0, 65.0, 30.0, 0.0, 0.0, 7.3283, 3.4341},
        {"I", 2, 30.0, 15.0, 100.0, 12.0, 50.0, 3.9652, 7.0803},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        b->section_kind = c.kind;
        b->dim_h = 80.0;
        b->dim_b = c.b;
        b->dim_hf = c.hf;
        b->dim_bf = c.bf;
        b->dim_hf2 = c.hf2;
        b->dim_bf2 = c.bf2;
        b->concrete_area = (c.bf * c.hf + c.b * (80.0 - c.hf - c.hf2) + c.bf2 * c.hf2) * 0.0001;
        b->design_mode_value = 1.0;
        b->design_variant = 0;
        Rows({{0.0, 40.0}, {0.0, -30.0}, {0.0, 0.0}, {0.0, 0.0}});
        ASSERT_EQ(Calculate(), 0);
        ASSERT_EQ(b->bending_list.count, 4);
        EXPECT_GT(b->bending_list.rows[2].m_1, 0.0);
        EXPECT_LT(b->bending_list.rows[3].m_1, 0.0);
        EXPECT_NEAR(Row(2).as_bottom, c.bottom, 0.0005);
        EXPECT_EQ(Row(2).as_top, 0.0);
        EXPECT_EQ(Row(3).as_bottom, 0.0);
        EXPECT_NEAR(Row(3).as_top, c.top, 0.0005);
        EXPECT_NEAR(Result().design_as[0], c.bottom, 0.0005);
        EXPECT_NEAR(Result().design_as[1], c.top, 0.0005);
    }
}

// Column minimum (EN 1992-1-1, 9.5.2 (2)): max(0.10 N / f_yd, 0.002 A_c) =
// max(4.60, 3.60) cm2 for N = 2000 kN, half on each face.
TEST_F(Calc15_Section_Test, ColumnMinimumOnBothFaces)
{
    b->design_mode_value = 1.0;
    Rows({{-2000.0, 30.0}});
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Result_Row &r = Row(0);
    EXPECT_EQ(r.flags & CALC15_FAILURE_MASK, 0);
    EXPECT_EQ(r.flags_2 & CALC15_COMPRESSION_MEMBER, CALC15_COMPRESSION_MEMBER);
    EXPECT_NEAR(r.as_min_bottom, 2.3, 1e-9);
    EXPECT_NEAR(r.as_min_top, 2.3, 1e-9);
    EXPECT_LT(r.as_bottom_design, 2.3);
    EXPECT_NEAR(r.as_bottom, 2.3, 1e-9);
    EXPECT_NEAR(r.as_top, 2.3, 1e-9);
    EXPECT_EQ(r.flags & CALC15_COLUMN_MINIMUM, CALC15_COLUMN_MINIMUM);
    EXPECT_NEAR(Result().design_as[0], 2.3, 1e-9);
}

// German annex, robustness mode 1: the driver has appended two rows; they
// get the cracking moments +-52.136 kNm and are designed with f_yk = 500
// N/mm2 without hardening and f_cd = 17 N/mm2: bottom (d = 55) eps_s 25,
// eps_c 1.5784 per mille, A_s 1.9377 cm2; top (d = 56) A_s 1.9020. The
// regular rows decide which faces need them. Regular designs at f_cd 17:
// (0, +200) 8.7308, (0, -120) 4.8943, (0, +30) 1.2133 cm2.
TEST_F(Calc15_Section_Test, RobustnessRowsUnderTheGermanAnnex)
{
    const struct Case {
        double m;             // the regular row's moment
        int count;            // rows left
        double robust_m;      // moment of the first robustness row
        double design_as[2];  // envelope
    } cases[] = {
        {200.0, 2, M_CR, {8.7308, 0.0}},
        {-120.0, 2, -M_CR, {0.0, 4.8943}},
        {30.0, 2, M_CR, {1.9377, 0.0}}, // the robustness row governs
        {0.0, 1, -M_CR, {0.0, 0.0}},    // no regular row counts: both dropped
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.m);
        TearDown();
        SetUp();
        German_Annex();
        b->design_mode_value = 1.0;
        b->design_variant = 1;
        Rows({{0.0, c.m}, {0.0, 0.0}, {0.0, 0.0}});
        ASSERT_EQ(Calculate(), 0);
        ASSERT_EQ(b->bending_list.count, c.count);
        EXPECT_NEAR(b->bending_list.rows[1].m_1, c.robust_m, 1e-9);
        EXPECT_EQ(Row(0).flags & CALC15_FAILURE_MASK, 0);
        EXPECT_NEAR(Result().design_as[0], c.design_as[0], AREA_TOL);
        EXPECT_NEAR(Result().design_as[1], c.design_as[1], AREA_TOL);
        if (c.count == 2) {
            const Calc15_Result_Row &r = Row(1);
            const bool bottom = c.robust_m > 0.0;
            EXPECT_EQ(r.flags & CALC15_MINIMUM_RAISED, CALC15_MINIMUM_RAISED);
            EXPECT_NEAR(bottom ? r.as_bottom : r.as_top, bottom ? 1.9377 : 1.9020, AREA_TOL);
            EXPECT_EQ(r.as_min_bottom, r.as_bottom);
            EXPECT_EQ(r.as_min_top, r.as_top);
            EXPECT_EQ(r.gamma, 1.0);
        }
        // The steel laws are back at f_yd with hardening.
        EXPECT_NEAR(section.steel_bottom.fy, 500000.0 / 1.15, 1e-6);
        EXPECT_NEAR(section.steel_top.k, 1.05, 1e-12);
    }
}

// Section values of the flanged sections, summed over their rectangles:
// T 60 deep, web 30, flange 15 x 100: y_bar = (1350 x 22.5 + 1500 x 52.5)
// / 2850 = 38.2895 above the bottom, z_c = 21.7105 cm, I = 895411.18 cm4;
// I section 80 deep, web 30, flanges 15 x 100 on top and 12 x 50 at the
// bottom: z_c = 32.9634 cm, I = 2506365.06 cm4.
TEST_F(Calc15_Section_Test, SectionValuesOfFlangedSections)
{
    const struct {
        int kind;
        double h, hf, bf, hf2, bf2, z_c, inertia;
    } cases[] = {
        {1, 60.0, 15.0, 100.0, 0.0, 0.0, 21.7105263, 895411.184},
        {2, 80.0, 15.0, 100.0, 12.0, 50.0, 32.9634146, 2506365.061},
        {1, 60.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0}, // no flange area: no values
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        b->section_kind = c.kind;
        b->dim_h = c.h;
        b->dim_hf = c.hf;
        b->dim_bf = c.bf;
        b->dim_hf2 = c.hf2;
        b->dim_bf2 = c.bf2;
        b->concrete_area = 0.5;
        Rows({{0.0, 100.0}});
        ASSERT_EQ(Calculate(), 0);
        EXPECT_NEAR(Calc15_Section_Centroid(b), c.z_c, 1e-6);
        EXPECT_NEAR(Calc15_Section_Inertia(b), c.inertia * 0.0001, 1e-6);
        EXPECT_NEAR(section.axis_depth, c.z_c * 0.01, 1e-9);
    }
}

// Confined column of DIN 1045 (7.88), 18.3, on a circle r = 25 cm, core
// r_k = 22 cm, helix 10 mm at 5 cm, B 25, BSt 420, f_cd 17.5 N/mm2,
// s_k = 2.5 m: d_k = 0.44 m, A_k = 0.152053 m2, lambda = 20, kappa = 0.05
// x 10 x 1.6 = 0.8; capacity 1000 x 420 x 0.44 x pi^2/40000 x 100/5 =
// 911.951 kN. For N = -1000 kN and e = 0 the relief is (kappa capacity -
// (A_c - A_k) 1000 f_cd) / 2.1 = (729.56 - 775.19) / 2.1 < 0: none; for
// f_cd = 7.0 it is (729.56 - 310.08) / 2.1 = 199.755 kN; at e = d_k / 8 none.
TEST_F(Calc15_Section_Test, ConfinedColumnRelief)
{
    b->section_kind = 3;
    b->dim_h = 25.0;
    b->dim_b = 22.0;
    b->dim_bf = 10.0;
    b->dim_bf2 = 5.0;
    b->dim_hf2 = 2.5;
    b->concrete_area = 3.14159265358979323846 * 0.25 * 0.25;
    b->shear_settings[1] = 1;
    b->materials.concrete[0].class_index = 1;
    Calc15_Run run{};
    run.block = b;
    b->materials.concrete[0].fcd = 17.5;
    Calc15_Confinement_Values(&run);
    EXPECT_NEAR(run.confinement.core_depth, 0.44, 1e-12);
    EXPECT_NEAR(run.confinement.kappa, 0.8, 1e-12);
    EXPECT_NEAR(Result().confinement_capacity, 911.951, 0.001);
    EXPECT_NEAR(Result().confinement_steel_value, 1000.0 * 420.0 * 0.42, 1e-9);
    Calc15_Combination_Row row{1.0, -1000.0 / 2.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(Calc15_Confinement_Relief(&run, &row, 0.0), 0.0);
    b->materials.concrete[0].fcd = 7.0;
    EXPECT_NEAR(Calc15_Confinement_Relief(&run, &row, 0.0), 199.755, 0.001);
    row.m_1 = 0.44 / 8.0 * std::fabs(row.n_1); // e = d_k / 8
    EXPECT_EQ(Calc15_Confinement_Relief(&run, &row, 0.0), 0.0);
}
