// calc_15_shear_test.cpp - shear and torsion of the design combinations in
// the section calculation: the hand-over of each row to the shear engine,
// the row's shear group and bits, the longitudinal raise, the shear summary
// and the message for rows without N and M.
//
// Section: the rectangle 30/60 of calc_15_section_test.cpp (top bars 4 cm,
// bottom bars 5 cm from the faces), C30/37, B500A, EN 1992-1-1 with the
// recommended values, links of the bending steel (f_ywd = 434.78 N/mm2) at
// 90 degrees, minimum links and v_min on.
//
// Hand values of the row (0, +200 kNm, V = 250 kN) (EN 1992-1-1, 6.2.2,
// 6.2.3, 9.2.2): bending A_s = 8.5535 cm2, d = 55 cm, z/d = 0.93975
// (z = 51.686 cm); rho_l = 8.5535 / (30 x 55) = 0.5184 %;
// k = 1 + sqrt(200/550) = 1.6030; V_Rd,c = 0.12 k (100 rho_l f_ck)^(1/3)
// b_w d = 0.12 x 1.6030 x 15.552^(1/3) x 300 x 550 = 79.23 kN (v_min =
// 0.035 k^1.5 f_ck^0.5 = 0.389 N/mm2 gives 64.2 kN); nu_1 = 0.6 (1 - 30/250)
// = 0.528, V_Rd,max(cot 2.5) = 300 x 516.86 x 0.528 x 20 / 2.9 = 564.6 kN >
// 250 kN, so cot theta = 2.5 (theta = 21.80 deg); a_sw = V / (z f_ywd cot
// theta) = 250000 / (516.86 x 434.78 x 2.5) = 4.4499 cm2/m; a_sw,min =
// 0.08 sqrt(30) / 500 x 300 mm = 2.629 cm2/m.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "frame/position_state.h"
#include "platform/log.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/calc_15_shear.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/shear_design.h"
#include "tests/stbnch/calc_15_section_fixture.h"

namespace {

constexpr int LINKS_AS_BENDING_STEEL = 13;

// One design combination with shear: N, V [kN], M, T [kNm].
struct Load {
    double n, m, v, t;
};

class Calc15_Shear_Test : public calc15_test::Calc15_Section_Test {
protected:
    void SetUp() override
    {
        Calc15_Section_Test::SetUp();
        Platform_Log_Clear();
        b->shear_switch = 1;
        b->shear_settings[SHEAR_SET_LINK_STEEL] = LINKS_AS_BENDING_STEEL;
        b->shear_settings[SHEAR_SET_MIN_LINKS] = 1;
        b->shear_settings[SHEAR_SET_VRDC_LIMIT] = 1;
        b->shear_values[SHEAR_VAL_LINK_ANGLE] = 90.0;
        b->shear_flange_values[JOINT_VAL_RING_FACTOR] = 1.0;
    }

    void Loads(std::initializer_list<Load> loads)
    {
        const int n = static_cast<int>(loads.size());
        ASSERT_EQ(Calc15_Alloc_Combinations(&b->bending_list.rows, n), -1);
        b->bending_list.count = n;
        int i = 0;
        for (const Load &l : loads) {
            Calc15_Combination_Row &row = b->bending_list.rows[i++];
            row.factor_1 = 1.0;
            row.n_1 = l.n;
            row.m_1 = l.m;
            row.v = l.v;
            row.t = l.t;
        }
        ASSERT_EQ(Calc15_Alloc_Results(&b->results, n), -1);
    }

    // The record of row i filled by hand from the row's bending result and
    // forces, as the engine is to see it; the section is the caller's.
    Shear_Params Hand_Record(int i) const
    {
        const Calc15_Result_Row &res = Row(i);
        const Calc15_Combination_Row &row = b->bending_list.rows[i];
        Shear_Params r;
        Calc15_Init_Shear_Params(&r);
        r.xi = res.xd_ratio;
        r.lever_factor = res.lever_ratio;
        r.d = res.d_eff;
        r.n_ed = row.n_1;
        r.m_ed = row.m_1;
        r.v_ed = r.v_ed_strut = row.v;
        r.t_ed = row.t;
        const bool top = row.m_1 < 0.0;
        r.as_tension = top ? res.as_top : res.as_bottom;
        r.as_compression = top ? res.as_bottom : res.as_top;
        r.link_steel = LINKS_AS_BENDING_STEEL;
        r.min_links = 1;
        r.link_angle = 90.0;
        r.materials = &b->materials;
        return r;
    }

    // The same for the rectangle 30/60 with its bars 4 cm from the top and
    // 5 cm from the bottom.
    Shear_Params Rectangle_Record(int i) const
    {
        Shear_Params r = Hand_Record(i);
        r.section_kind = 0;
        r.web_width = 30.0;
        r.h = 60.0;
        r.area = 1800.0;
        r.second_moment = 540000.0;
        r.centroid_depth = 30.0;
        r.edge_distance_1 = 4.0;
        r.edge_distance_2 = 5.0;
        return r;
    }

    static int Boxes(const char *start)
    {
        int n = 0;
        for (const std::string &line : Platform_Log_Lines())
            if (line.rfind(std::string("message: ") + start, 0) == 0)
                ++n;
        return n;
    }
};

// Each row's shear group is what the engine gives for the row's section,
// bending result and forces, every row from a fresh record; the first row
// against the hand values above.
TEST_F(Calc15_Shear_Test, RowsCarryTheEnginesResults)
{
    Loads({{0.0, 200.0, 250.0, 0.0}, {0.0, -120.0, 250.0, 0.0}, {-400.0, 250.0, 250.0, 0.0}, {0.0, 200.0, 250.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Shear_Params want = Rectangle_Record(i);
        const uint32_t rc = Shear_Design(1, &want);
        const Calc15_Shear_Group &g = Row(i).shear;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g.links[k], want.a_sw[k]);
            EXPECT_EQ(g.torsion_links[k], want.a_sw_t[k]);
            EXPECT_EQ(g.interaction_ratios[k], want.interaction[k]);
        }
        EXPECT_EQ(g.v_rd_c, want.v_rd_c);
        EXPECT_EQ(g.rho_l, want.rho_l);
        EXPECT_EQ(g.v_rd_max, want.v_rd_max);
        EXPECT_EQ(g.theta, want.theta);
        EXPECT_EQ(g.lever_arm, want.z);
        EXPECT_EQ(g.delta_f_td, want.delta_f_td);
        EXPECT_EQ(g.links_min, want.a_sw_min);
        EXPECT_EQ(g.link_class, (double)want.link_class);
        EXPECT_EQ(g.link_angle, 90.0);
        EXPECT_NEAR(g.shift_a_l, want.delta_f_td * want.z / 250.0, 1e-9);
        EXPECT_EQ(Row(i).compression_width, 30.0);
        EXPECT_EQ(rc & SHEAR_NO_RESULT, 0u);
    }
    const Calc15_Shear_Group &g = Row(0).shear;
    EXPECT_NEAR(g.rho_l, 0.5184, 0.0005);
    EXPECT_NEAR(g.v_rd_c, 79.23, 0.02);
    EXPECT_NEAR(g.theta, 21.80, 0.01);
    EXPECT_NEAR(g.lever_arm, 51.686, 0.005);
    EXPECT_NEAR(g.links[0], 4.4499, 0.002);
    EXPECT_NEAR(g.links_min, 2.629, 0.002);
    // The fourth row repeats the first: nothing of an earlier row remains.
    EXPECT_EQ(Row(3).shear.links[0], g.links[0]);
}

// DIN 1045 (7.88): the engine's method of that code (mode 0), with the load
// factor of the shear pair in place of A_sl; a row without one counts with
// 1.75, as the block's load normalisation sets it.
TEST_F(Calc15_Shear_Test, OldDinTakesTheFactorOfTheShearPair)
{
    Old_Din();
    b->shear_settings[SHEAR_SET_LINK_STEEL] = 2; // BSt 500
    Loads({{0.0, 200.0, 150.0, 0.0}, {0.0, 200.0, 150.0, 0.0}});
    b->bending_list.rows[1].factor_v = 1.0;
    ASSERT_EQ(Calculate(), 0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Shear_Params want = Rectangle_Record(i);
        want.link_steel = 2;
        want.as_tension = i == 0 ? 1.75 : 1.0;
        Shear_Design(0, &want);
        EXPECT_EQ(Row(i).shear.v_rd_c, want.v_rd_c); // tau_0
        EXPECT_EQ(Row(i).shear.links[0], want.a_sw[0]);
        EXPECT_EQ(Row(i).shear.shift_a_l, 0.0);
    }
    EXPECT_GT(Row(0).shear.links[0], Row(1).shear.links[0]);
}

// Plain concrete (a check of an unreinforced section): no minimum links, and
// V_Rd,c of the section uncracked in bending (EN 1992-1-1, 12.6.3).
TEST_F(Calc15_Shear_Test, PlainConcreteUncrackedWithoutMinimumLinks)
{
    DESIGN_UNREINFORCED = 1;
    b->design_mode = 4;
    Loads({{-1500.0, 20.0, 60.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    ASSERT_EQ(Row(0).flags & CALC15_ANALYSIS_FAILED, 0);
    Shear_Params want = Rectangle_Record(0);
    want.min_links = 0;
    want.uncracked_test = 1;
    const uint32_t rc = Shear_Design(1, &want);
    EXPECT_TRUE(rc & SHEAR_UNCRACKED);
    EXPECT_TRUE(Row(0).flags_2 & CALC15_SHEAR_UNCRACKED);
    EXPECT_EQ(Row(0).shear.v_rd_c, want.v_rd_c);
    EXPECT_EQ(Row(0).shear.links[0], 0.0);
    EXPECT_EQ(Row(0).shear.links_min, 0.0);
}

// The summary keeps the largest links over the rows; a row without shear
// force and torsion is skipped with its start values.
TEST_F(Calc15_Shear_Test, SummaryAndRowsWithoutShear)
{
    Loads({{0.0, 200.0, 250.0, 0.0}, {0.0, 150.0, 0.0, 0.0}, {-400.0, 250.0, 400.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    const double largest = std::fmax(Row(0).shear.links[0], Row(2).shear.links[0]);
    EXPECT_GT(Row(2).shear.links[0], Row(0).shear.links[0]);
    EXPECT_EQ(Result().shear_links_as, largest);
    EXPECT_EQ(Result().shear_long_as, largest);
    EXPECT_EQ(Result().shear_ratio_max, std::fmax(Row(0).shear.rho_l, Row(2).shear.rho_l));
    EXPECT_EQ(Result().torsion_links_as, 0.0);

    const Calc15_Result_Row &skipped = Row(1);
    for (double r : skipped.shear.interaction_ratios)
        EXPECT_EQ(r, -1.0);
    EXPECT_EQ(skipped.shear.links[0], 0.0);
    EXPECT_EQ(skipped.shear.v_rd_c, 0.0);
    EXPECT_EQ(skipped.flags & CALC15_SHEAR_SKIPPED, 0);

    // The links in use count when they are larger.
    b->result = Calc15_Result_Area{};
    b->work_link = 20.0;
    ASSERT_EQ(Calculate(), 0);
    EXPECT_EQ(Result().shear_links_as, 20.0);
}

// Recommended values, robustness mode 1: A_sl of V_Rd,c is at least the
// beam minimum of the rows the driver appends (EN 1992-1-1, 9.2.1.1 (1),
// (9.1N): rho = max(0.26 f_ctm/f_yk, 0.0013) = 0.26 x 2.896468/500 =
// 0.00150616, 2.4852 cm2 at d = 55 (bottom), 2.5304 cm2 at d = 56 (top)),
// although the per-row rule (second direction only) leaves the designed
// areas below it (M = +50 kNm: 2.0418 cm2). V_Rd,c = C_Rd,c k (100 rho_l
// f_ck)^(1/3) b_w d (6.2.2 (1), (6.2.a)), C_Rd,c = 0.18/1.5 = 0.12, v_min off:
// bottom k = 1 + sqrt(200/550) = 1.60302, 0.12 x 1.60302 x 4.51849^(1/3) x
// 300 x 550 = 52.473 kN (with the designed 2.0418 cm2: 49.146 kN); top k =
// 1 + sqrt(200/560) = 1.59761, 0.12 x 1.59761 x 4.51849^(1/3) x 300 x 560 =
// 53.247 kN.
TEST_F(Calc15_Shear_Test, LongitudinalRatioRaisedToTheBeamMinimum)
{
    b->design_mode_value = 1.0;
    b->design_variant = 1;
    b->shear_settings[SHEAR_SET_VRDC_LIMIT] = 0;
    Loads({{0.0, 50.0, 60.0, 0.0}, {0.0, -40.0, 60.0, 0.0}, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    ASSERT_EQ(b->bending_list.count, 4);
    EXPECT_NEAR(Row(0).as_bottom, 2.0418, 0.0005); // the design, not raised
    EXPECT_LT(Row(1).as_top, 2.5304);
    const struct {
        int row;
        double rho_l, v_rd_c; // %, kN
    } cases[] = {{0, 0.150616, 52.473}, {1, 0.150616, 53.247}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_NEAR(Row(c.row).shear.rho_l, c.rho_l, 0.000001);
        EXPECT_NEAR(Row(c.row).shear.v_rd_c, c.v_rd_c, 0.001);
    }
}

// Torsion: the summary doubles the links per leg but not A_sl,T, which is
// the total over the perimeter already; links of shear and torsion add up.
TEST_F(Calc15_Shear_Test, TorsionSummary)
{
    Loads({{0.0, 200.0, 150.0, 20.0}});
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Shear_Group &g = Row(0).shear;
    ASSERT_GT(g.torsion_links[0], 0.001);
    ASSERT_GT(g.torsion_long[0], 0.001);
    EXPECT_EQ(Result().torsion_links_as, 2.0 * g.torsion_links[0]);
    EXPECT_EQ(Result().torsion_share_as, g.torsion_links[0]);
    EXPECT_EQ(Result().torsion_long_as, g.torsion_long[0]);
    EXPECT_EQ(Result().shear_links_as, g.links[0] + 2.0 * g.torsion_links[0]);
    EXPECT_GT(g.interaction_ratios[0], 0.0);
}

// A failed bending row (a plain section that would need reinforcement) gets
// no shear design and the skip bit.
TEST_F(Calc15_Shear_Test, FailedBendingRowIsSkipped)
{
    DESIGN_UNREINFORCED = 1;
    Loads({{0.0, 200.0, 250.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    EXPECT_TRUE(Row(0).flags & CALC15_ANALYSIS_FAILED);
    EXPECT_TRUE(Row(0).flags & CALC15_SHEAR_SKIPPED);
    EXPECT_EQ(Row(0).shear.v_rd_c, 0.0);
    EXPECT_EQ(Row(0).shear.interaction_ratios[0], -1.0);
}

// An upstand (the narrow part on top of the wide flange) is handed turned
// over: a T with the flange at the first face, the flange thickness h -
// dim_hf, the centroid depth and the axis distances mirrored and -M. Its
// shear values are the engine's for that record, and those of the T beam
// that it mirrors (up to the convergence of the two bending designs).
TEST_F(Calc15_Shear_Test, UpstandIsTheMirroredTBeam)
{
    // T beam: flange 100 x 15 at the top, web 30, h = 60, M = +200.
    b->section_kind = 1;
    b->dim_bf = 100.0;
    b->dim_hf = 15.0;
    b->concrete_area = (30.0 * 45.0 + 100.0 * 15.0) * 0.0001;
    Loads({{0.0, 200.0, 250.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Shear_Group t_beam = Row(0).shear;

    // The upstand: web 30 on top of a flange 100 x 15, M = -200, the top
    // and bottom axis distances exchanged.
    b->result = Calc15_Result_Area{};
    b->dim_b = 100.0;
    b->dim_bf = 30.0;
    b->dim_hf = 45.0;
    b->axis_dist_1 = 5.0;
    b->axis_dist_2 = 4.0;
    b->bending_list.rows[0].m_1 = -200.0;
    ASSERT_EQ(Calc15_Alloc_Results(&b->results, 1), -1);
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Result_Row &res = Row(0);
    ASSERT_GT(res.as_top, 1.0);

    Shear_Params want = Hand_Record(0);
    want.section_kind = 1;
    want.web_width = 30.0;
    want.flange_width_1 = 100.0;
    want.flange_thickness_1 = 15.0;
    want.h = 60.0;
    want.centroid_depth = 60.0 - Calc15_Section_Centroid(b);
    want.second_moment = Calc15_Section_Inertia(b) * 10000.0;
    want.area = 2850.0;
    want.edge_distance_1 = 4.0;
    want.edge_distance_2 = 5.0;
    want.m_ed = 200.0;
    Shear_Design(1, &want);
    const Calc15_Shear_Group &g = res.shear;
    EXPECT_EQ(res.compression_width, 30.0);
    EXPECT_EQ(g.links[0], want.a_sw[0]);
    EXPECT_EQ(g.v_rd_c, want.v_rd_c);
    EXPECT_EQ(g.lever_arm, want.z);
    EXPECT_EQ(g.theta, want.theta);
    EXPECT_EQ(g.v_rd_max, want.v_rd_max);
    EXPECT_GT(g.links[0], 0.001);

    EXPECT_NEAR(g.links[0], t_beam.links[0], 0.001);
    EXPECT_NEAR(g.v_rd_c, t_beam.v_rd_c, 0.01);
    EXPECT_NEAR(g.lever_arm, t_beam.lever_arm, 0.001);
}

// Rows without N and M leave no tension zone: the message is shown once per
// calculation, and never in refresh mode.
TEST_F(Calc15_Shear_Test, MessageForRowsWithoutTensionZone)
{
    const char *start = "Querkraftbemessung:  N = 0 und M = 0,";
    Loads({{0.0, 0.0, 100.0, 0.0}, {0.0, 0.0, 80.0, 0.0}, {0.0, 200.0, 250.0, 0.0}});
    REFRESH_MODE = 0;
    ASSERT_EQ(Calculate(), 0);
    EXPECT_EQ(Boxes(start), 1);
    EXPECT_EQ(Row(0).shear.rho_l, 0.0); // no tension reinforcement counts

    Platform_Log_Clear();
    REFRESH_MODE = 1;
    b->result = Calc15_Result_Area{};
    ASSERT_EQ(Calculate(), 0);
    EXPECT_EQ(Boxes(start), 0);
}

// Tension share of a ring's bars for a circle of diameter 50 cm (hand
// values: 1 - acos(1 - 2x/h)/pi): x = 12.5 gives 1 - 60/180 = 2/3, x = 25
// gives 1/2, x = 37.5 gives 1/3; beyond the section the argument of acos is
// held to -1..1.
TEST(Calc15_Circle_Share, HandValues)
{
    EXPECT_NEAR(Calc15_Circle_Tension_Share(12.5, 50.0), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(Calc15_Circle_Tension_Share(25.0, 50.0), 0.5, 1e-12);
    EXPECT_NEAR(Calc15_Circle_Tension_Share(37.5, 50.0), 1.0 / 3.0, 1e-12);
    EXPECT_EQ(Calc15_Circle_Tension_Share(-1.0, 50.0), 1.0);
    EXPECT_EQ(Calc15_Circle_Tension_Share(60.0, 50.0), 0.0);
    EXPECT_EQ(Calc15_Circle_Tension_Share(10.0, 0.0), 0.0);
}

// A circle hands the share of both rings in the tension zone as A_sl, its
// compression width as the web and the outer radius and inner radius.
TEST_F(Calc15_Shear_Test, CircleTensionReinforcement)
{
    b->section_kind = 3;
    b->dim_h = 25.0;
    b->axis_dist_1 = 0.0;
    b->axis_dist_2 = 5.0;
    b->concrete_area = std::numbers::pi * 0.25 * 0.25;
    b->design_mode = 0;
    Loads({{-200.0, 150.0, 150.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Result_Row &res = Row(0);
    ASSERT_GT(res.as_bottom, 0.1);
    const double x = res.xd_ratio * res.d_eff, share = 1.0 - std::acos(1.0 - 2.0 * x / 50.0) / std::numbers::pi;
    ASSERT_GT(x, 0.001);
    ASSERT_LT(x, 50.0);
    const double rho = share * (res.as_bottom + res.as_top) / (res.compression_width * res.d_eff);
    EXPECT_NEAR(res.shear.rho_l, 100.0 * rho, 1e-9);
    EXPECT_GT(res.compression_width, 0.001);
    EXPECT_GT(res.shear.links[0], 0.0);
}

// Longitudinal reinforcement instead of links (a rectangle designed like a
// slab, b = 100, h = 30, d = 25 cm, "Schubbewehrung vermeiden"): V = 160 kN
// needs v = 0.64 N/mm2 = 0.12 k (100 rho_l 30)^(1/3) with k = 1 + sqrt(200/250)
// = 1.8944, so rho_l = 0.7442 % and A = 100 x 25 x 0.7442 / 100 = 18.60 cm2
// (EN 1992-1-1 (6.2.a)); the bending needs less, so the bottom face and
// design_as are raised.
TEST_F(Calc15_Shear_Test, LongitudinalRaiseInsteadOfLinks)
{
    Rectangle(30.0, 100.0);
    b->shear_settings[SHEAR_SET_MEMBER_KIND] = 1;
    b->shear_settings[SHEAR_SET_METHOD] = 2;
    b->shear_settings[SHEAR_SET_MIN_LINKS] = 0;
    Loads({{0.0, 50.0, 160.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Result_Row &res = Row(0);
    EXPECT_EQ(res.shear.links[0], 0.0);
    EXPECT_NEAR(res.shear.rho_l, 0.7442, 0.0005);
    EXPECT_NEAR(res.as_bottom, 18.60, 0.01);
    EXPECT_NEAR(Result().design_as[0], res.as_bottom, 1e-9);
    EXPECT_EQ(res.flags & (CALC15_SHEAR_LONG_RAISED | CALC15_SHEAR_AREA_RAISED),
              CALC15_SHEAR_LONG_RAISED | CALC15_SHEAR_AREA_RAISED);
}

// A flange whose strut fails marks the flange summary -1, and the mark is
// not lost to a later row (here one with torsion alone, where no flange is
// designed). Flange force: 60 % of Delta M = 1000 kNm over z into a_v =
// 0.5 m of a 15 cm flange, far above its strut resistance (EN 1992-1-1,
// 6.2.4 (4)).
TEST_F(Calc15_Shear_Test, FlangeStrutFailureStays)
{
    b->section_kind = 1;
    b->dim_bf = 100.0;
    b->dim_hf = 15.0;
    b->concrete_area = (30.0 * 45.0 + 100.0 * 15.0) * 0.0001;
    b->shear_values[SHEAR_VAL_FLANGE_SHARE_1] = 60.0 * 0.005;
    b->shear_values[SHEAR_VAL_FLANGE_LENGTH] = 0.5;
    b->shear_values[SHEAR_VAL_FLANGE_MOMENT] = 1000.0;
    Loads({{0.0, 200.0, 250.0, 0.0}, {0.0, 200.0, 0.0, 5.0}});
    ASSERT_EQ(Calculate(), 0);
    EXPECT_EQ(Row(0).shear.links[1], -1.0);
    for (double a : Result().flange_as)
        EXPECT_EQ(a, -1.0);
    EXPECT_EQ(Result().shear_links_as, -1.0);
}

// A failed shear check names the bound it failed on. Row (0, -120 kNm) has
// d = 56 cm, z = 54.0 cm: 0.5 nu b_w d f_cd = 0.5 x 0.528 x 300 x 560 x 20
// = 887.04 kN (EN 1992-1-1, 6.2.2 (6)); V_Rd,max of (6.9) at 45 deg is 300
// x 540 x 0.528 x 20 / 2 = 855.4 kN. V = 870 kN stays within the bound and
// no strut angle carries it; V = 2000 kN exceeds the bound, which the row
// then holds as its V_Rd,max.
TEST_F(Calc15_Shear_Test, AFailedRowNamesTheBoundItFailedOn)
{
    Loads({{0.0, -120.0, 870.0, 0.0}, {0.0, -120.0, 2000.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Row(i).flags & CALC15_SHEAR_FAILED) << i;
    EXPECT_FALSE(Row(0).flags_2 & CALC15_SHEAR_UPPER_BOUND);
    EXPECT_LT(Row(0).shear.v_rd_max, 855.4);
    EXPECT_TRUE(Row(1).flags_2 & CALC15_SHEAR_UPPER_BOUND);
    EXPECT_NEAR(Row(1).shear.v_rd_max, 887.04, 1e-6);
}

// OENORM B 4700: the strut range follows the steel stress of the tension
// face under the row's forces. The row (0, +200 kNm) is designed with the
// bars at their yield strength (sigma_s >= f_ywd = 500/1.15 = 434.78 N/mm2),
// so cot theta is at most 1.6667 (theta = 30.96 deg); the reset stress of
// 300 N/mm2 would give cot theta = 2.5 - 0.9 x 300 / 434.78 = 1.879
// (theta = 28.02 deg).
TEST_F(Calc15_Shear_Test, OenormTakesTheRealSteelStress)
{
    calc15_test::Make_Code_Materials(&b->materials, calc15_test::OENORM, calc15_test::C30_37, calc15_test::B500A);
    Loads({{0.0, 200.0, 250.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    EXPECT_NEAR(Row(0).shear.theta, std::atan(1.0 / 1.6667) * 180.0 / std::numbers::pi, 0.01);
}

} // namespace
