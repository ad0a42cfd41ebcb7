// brand_std_section_test.cpp - standard sections on the strip model: the
// geometry and laws the builder writes, and bending designs on the built
// sections checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/strip_design.h"
#include "engine/strip_section.h"
#include "stbnch/brand_std_section.h"
#include "tests/support/calc15_materials.h"

namespace {

class BrandStdSection : public ::testing::Test {
protected:
    Material_Set set{};
    Strip_Section s{};
    void SetUp() override
    {
        calc15_test::Make_Materials(&set, calc15_test::C30_37, calc15_test::B500A);
        Strip_Init_Section(&s);
    }
    void TearDown() override { Stbmat_Free(&set); }
};

} // namespace

TEST_F(BrandStdSection, RectangleStripLayersAndLaws)
{
    ASSERT_EQ(Brand_Build_Std_Section(&s, 0, 60, 30, 0, 0, 0, 0, 4, 5, -1.0, &set), 1);
    EXPECT_EQ(s.strip_count, 1);
    EXPECT_DOUBLE_EQ(s.height, 0.6);
    EXPECT_DOUBLE_EQ(s.strip_top[0], 0.0);
    EXPECT_DOUBLE_EQ(s.strip_bottom[0], 0.6);
    EXPECT_DOUBLE_EQ(s.width_top[0], 0.3);
    EXPECT_DOUBLE_EQ(s.width_bottom[0], 0.3);
    EXPECT_DOUBLE_EQ(s.width_at_zero[0], 0.3);
    EXPECT_EQ(s.width_slope[0], 0.0);
    EXPECT_DOUBLE_EQ(s.axis_depth, -0.01);
    EXPECT_DOUBLE_EQ(s.top_bar_depth, 0.04);
    EXPECT_DOUBLE_EQ(s.bottom_bar_depth, 0.55);
    ASSERT_EQ(s.layer_count, 2);
    EXPECT_DOUBLE_EQ(s.layer_depth[0], 0.55);
    EXPECT_DOUBLE_EQ(s.layer_depth[1], 0.04);
    EXPECT_EQ(s.layer_area[0], 0.0);
    EXPECT_EQ(s.layer_area[1], 0.0);
    EXPECT_EQ(s.min_ratio_percent, 0.0);
    EXPECT_EQ(s.max_ratio_percent, 100.0);
    EXPECT_EQ(s.area_limit, 0.0);
    EXPECT_EQ(s.area_limit_factor, 0.0);
    EXPECT_EQ(s.design_flags, 0);
    // EN 1992-1-1, Table 3.1 and 3.1.6 (1): C30/37 with alpha_cc 1.0,
    // fcd = 30 / 1.5 = 20 N/mm2, eps_c2 2.0, eps_cu2 3.5 per mille, n 2.
    EXPECT_NEAR(s.concrete.fcd, 20000.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.concrete.eps_c2, -0.002);
    EXPECT_DOUBLE_EQ(s.concrete.eps_cu, -0.0035);
    EXPECT_DOUBLE_EQ(s.concrete.exponent, 2.0);
    EXPECT_EQ(s.concrete.law_type, 0);
    EXPECT_EQ(s.concrete.eps_ct_limit, 0.0); // no tension strains set
    // 3.2.7 (2): B500A, fyd = 500 / 1.15 = 434.78, the line towards 1.05 fyd
    // at 25 per mille ending at eps_ud = 0.9 eps_uk = 22.5 per mille (the
    // recommended value of the NDP): k = 1 + 0.05 (22.5 - 2.1739) / (25 -
    // 2.1739) = 1.044524, so 454.14 N/mm2 at eps_ud.
    for (const Strip_Steel_Law *law : {&s.steel_top, &s.steel_bottom, &s.steel_bars, &s.steel_layers}) {
        EXPECT_NEAR(law->fy, 500000.0 / 1.15, 1e-6);
        EXPECT_NEAR(law->k, 1.0445238, 1e-7);
        EXPECT_NEAR(law->k * law->fy, 454140.8, 0.1);
        EXPECT_DOUBLE_EQ(law->eps_u, 0.0225);
        EXPECT_DOUBLE_EQ(law->es, 2.0e8);
        EXPECT_EQ(law->fy_c, law->fy);
        EXPECT_EQ(law->k_c, law->k);
        EXPECT_EQ(law->eps_uc, law->eps_u);
        EXPECT_EQ(law->es_c, law->es);
        EXPECT_EQ(law->deduct_concrete, 0);
    }
}

TEST_F(BrandStdSection, FlangedSectionsCircleAndRefusals)
{
    // I-section 80 deep: top flange 15 x 100, web 30, bottom flange 12 x 50.
    set.option_1 = 1; // deduct the concrete displaced by the bars
    ASSERT_EQ(Brand_Build_Std_Section(&s, 2, 60, 30, 15, 100, 12, 50, 4, 5, -1.0, &set), 1);
    ASSERT_EQ(s.strip_count, 3);
    EXPECT_DOUBLE_EQ(s.strip_bottom[0], 0.15);
    EXPECT_DOUBLE_EQ(s.width_top[0], 1.0);
    EXPECT_DOUBLE_EQ(s.strip_top[1], 0.15);
    EXPECT_DOUBLE_EQ(s.strip_bottom[1], 0.48);
    EXPECT_DOUBLE_EQ(s.width_top[1], 0.3);
    EXPECT_DOUBLE_EQ(s.strip_top[2], 0.48);
    EXPECT_DOUBLE_EQ(s.strip_bottom[2], 0.6);
    EXPECT_DOUBLE_EQ(s.width_bottom[2], 0.5);
    EXPECT_EQ(s.steel_top.deduct_concrete, 1);
    EXPECT_EQ(s.steel_layers.deduct_concrete, 1);

    // The steel_top law comes from the second steel entry.
    set.steel[1].fyd = 200.0;
    set.steel[1].ftd = 200.0;
    ASSERT_EQ(Brand_Build_Std_Section(&s, 1, 60, 30, 15, 100, 0, 0, 4, 5, -1.0, &set), 1);
    EXPECT_EQ(s.strip_count, 2);
    EXPECT_DOUBLE_EQ(s.strip_bottom[0], 0.15);
    EXPECT_DOUBLE_EQ(s.width_top[0], 1.0);
    EXPECT_DOUBLE_EQ(s.width_top[1], 0.3);
    EXPECT_DOUBLE_EQ(s.steel_top.fy, 200000.0);
    EXPECT_DOUBLE_EQ(s.steel_top.k, 1.0);
    EXPECT_NEAR(s.steel_bottom.fy, 500000.0 / 1.15, 1e-6);

    // Circle: h is the outer radius. A full circle of radius 0.25 m has the
    // area pi 0.25^2 = 0.19635 m2; the outer ring at 0.25 - 0.05 m.
    Strip_Init_Section(&s);
    ASSERT_EQ(Brand_Build_Std_Section(&s, 3, 25, 0, 0, 0, 0, 0, 4, 5, -1.0, &set), 1);
    double area = 0.0;
    for (int i = 0; i < s.strip_count; ++i)
        area += (s.strip_bottom[i] - s.strip_top[i]) * (s.width_top[i] + s.width_bottom[i]) / 2.0;
    EXPECT_NEAR(area, std::numbers::pi * 0.25 * 0.25, 1e-5);
    EXPECT_NEAR(s.height, 0.5, 1e-3);
    EXPECT_EQ(s.top_bar_depth, 0.0);
    EXPECT_EQ(s.bottom_bar_depth, 0.0);
    EXPECT_EQ(s.layer_depth[0], 0.0);
    EXPECT_EQ(s.layer_depth[1], 0.0);
    EXPECT_DOUBLE_EQ(s.ring_radius_outer, 0.20);
    EXPECT_DOUBLE_EQ(s.ring_radius_inner, 0.04);
    EXPECT_EQ(s.area_limit, -1.0);

    // Kind 4 and a set without two steels change nothing.
    Strip_Section before = s;
    EXPECT_EQ(Brand_Build_Std_Section(&s, 4, 60, 30, 0, 0, 0, 0, 4, 5, -1.0, &set), 0);
    EXPECT_EQ(Brand_Build_Std_Section(&s, -1, 60, 30, 0, 0, 0, 0, 4, 5, -1.0, &set), 0);
    set.steel_count = 1;
    EXPECT_EQ(Brand_Build_Std_Section(&s, 0, 60, 30, 0, 0, 0, 0, 4, 5, -1.0, &set), 0);
    set.steel_count = 2;
    EXPECT_EQ(Brand_Build_Std_Section(&s, 0, 60, 30, 0, 0, 0, 0, 4, 5, -1.0, nullptr), 0);
    EXPECT_EQ(s.strip_count, before.strip_count);
    EXPECT_EQ(s.height, before.height);
    EXPECT_EQ(s.ring_radius_outer, before.ring_radius_outer);
}

// The tension branch takes f_ctm (C30/37: 0.30 30^(2/3) = 2.8965 N/mm2,
// EN 1992-1-1 Table 3.1), the strength from which the run sets its strains,
// not f_ctk,0.05 = 2.03 N/mm2.
TEST_F(BrandStdSection, ConcreteTensionBranchOnlyWithTensileStrength)
{
    set.concrete[0].strain_limit_1 = 0.145; // 1000 f_ct / E_cm [per mille]
    set.concrete[0].strain_limit_2 = 0.1;
    set.concrete[0].imposed_strain = 0.3;
    ASSERT_EQ(Brand_Build_Std_Section(&s, 0, 60, 30, 0, 0, 0, 0, 4, 5, -1.0, &set), 1);
    EXPECT_NEAR(s.concrete.fctd, 2896.5, 0.1);
    EXPECT_DOUBLE_EQ(s.concrete.eps_ct_limit, 0.000145);
    EXPECT_DOUBLE_EQ(s.concrete.eps_ct, 0.0001);
    EXPECT_DOUBLE_EQ(s.concrete.pre_strain, 0.0003);

    // Without tensile strength the defaults of the tension branch stay.
    Strip_Init_Section(&s);
    s.concrete.fctd = 1234.0;
    set.concrete[0].fctm = 0.0;
    ASSERT_EQ(Brand_Build_Std_Section(&s, 0, 60, 30, 0, 0, 0, 0, 4, 5, -1.0, &set), 1);
    EXPECT_EQ(s.concrete.fctd, 1234.0);
    EXPECT_EQ(s.concrete.eps_ct_limit, 0.0);
}

// Rectangle b = 30 cm, h = 60 cm, d = 55 cm, C30/37 and B500A with the
// recommended values, N = 0, M = +200 kNm. Hand calculation after
// EN 1992-1-1, 3.1.7 and 3.2.7:
//   mu = M / (b d^2 fcd) = 0.2 / (0.3 * 0.55^2 * 20000) = 0.110193;
//   with eps_c = -3.5 per mille: alpha_R = 1 - 2/(3*3.5) = 0.809524,
//   k_a = 0.415966; alpha_R xi (1 - k_a xi) = mu gives xi = 0.14485;
//   eps_s = 3.5 (1 - xi)/xi = 20.66 per mille, on the hardening branch
//   sigma_s = fyd + (1.05 fyd - fyd)(eps_s - 2.174)/(25 - 2.174) = 452.4 N/mm2;
//   F_c = alpha_R xi b d fcd = 386.94 kN; A_s = F_c / sigma_s = 8.553 cm2
//   (a flat branch would give 386.94 / 434.78 = 8.90 cm2). Solved to more
//   digits: 8.55345 cm2 at eps_s = 20.6633 per mille.
TEST_F(BrandStdSection, RectangleBendingDesignMatchesTheHandValue)
{
    ASSERT_EQ(Brand_Build_Std_Section(&s, 0, 60, 30, 0, 0, 0, 0, 4, 5, -1.0, &set), 1);
    s.axis_depth = 0.30;
    Strip_Design_Result r{};
    const int code = Strip_Design_Reinforcement(&s, 0.0, 200.0, 1.0, 0, &r);
    ASSERT_LE(code, 0);
    EXPECT_NEAR(r.area_bottom * 1e4, 8.5535, 0.0005);
    EXPECT_NEAR(r.area_top, 0.0, 1e-9);
    EXPECT_NEAR(r.eps_top, -0.0035, 1e-6);
    EXPECT_NEAR(r.eps_bottom_bar, 0.02066, 1e-4);
}

TEST_F(BrandStdSection, TBeamAndCircleDesignWithoutFailure)
{
    // T-beam 60 deep, flange 15 x 100, web 30, d = 55 cm, M = 300 kNm. Hand
    // calculation as for the rectangle with b = 100 cm (the compression zone
    // stays in the flange): mu = 0.049587 is below the value at eps_c = 3.5,
    // so the steel is at its limit eps_ud = 22.5 per mille (sigma_s =
    // 454.14 N/mm2); with the parabola alpha_R = eps_c (6 - eps_c)/12 and
    // k_a = (8 - eps_c)/(4 (6 - eps_c)) for eps_c <= 2, alpha_R xi (1 - k_a
    // xi) = mu gives eps_c = 1.9136 per mille, xi = 0.078383, x = 4.31 cm
    // < 15 cm, alpha_R = 0.651645, F_c = 561.85 kN and A_s = 12.3718 cm2.
    // The engine ends its search with a moment residual of about 1e-4 M
    // (0.018 kNm here, 0.0008 cm2 of area).
    ASSERT_EQ(Brand_Build_Std_Section(&s, 1, 60, 30, 15, 100, 0, 0, 4, 5, -1.0, &set), 1);
    s.axis_depth = Strip_Centroid_Depth(&s);
    Strip_Design_Result r{};
    ASSERT_LE(Strip_Design_Reinforcement(&s, 0.0, 300.0, 1.0, 0, &r), 0);
    EXPECT_NEAR(r.area_bottom * 1e4, 12.3718, 0.0012);
    EXPECT_NEAR(r.eps_top, -0.0019136, 1e-6);
    EXPECT_NEAR(r.eps_bottom_bar, 0.0225, 1e-6);

    // Circle of radius 25 cm, bars at 5 cm from the face, ring layout.
    Strip_Init_Section(&s);
    ASSERT_EQ(Brand_Build_Std_Section(&s, 3, 25, 0, 0, 0, 0, 0, 4, 5, -1.0, &set), 1);
    Strip_Design_Result c{};
    ASSERT_LE(Strip_Design_Reinforcement(&s, -500.0, 100.0, 1.0, 2, &c), 0);
    EXPECT_GT(c.area_total, 0.0);
    EXPECT_LT(c.area_total, 0.01 * std::numbers::pi * 0.25 * 0.25); // below 1 %
}

// A rectangle built after a circle keeps its own tensile depth: the circle's
// radius enlargement must not shorten d (d = 55 cm, eps_s = 20.66 per mille
// as in the hand value above).
TEST_F(BrandStdSection, RectangleAfterCircleKeepsItsDepth)
{
    ASSERT_EQ(Brand_Build_Std_Section(&s, 3, 25, 0, 0, 0, 0, 0, 4, 5, -1.0, &set), 1);
    ASSERT_GT(STRIP_CIRCLE_ENLARGEMENT, 0.0);
    Strip_Init_Section(&s);
    ASSERT_EQ(Brand_Build_Std_Section(&s, 0, 60, 30, 0, 0, 0, 0, 4, 5, -1.0, &set), 1);
    s.axis_depth = 0.30;
    Strip_Design_Result r{};
    ASSERT_LE(Strip_Design_Reinforcement(&s, 0.0, 200.0, 1.0, 0, &r), 0);
    EXPECT_NEAR(r.depth_tension, 0.55, 1e-9);
}
