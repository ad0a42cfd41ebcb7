// Tests of the crack driver of standard sections (case A of
// service_driver_fixture.h), calculated crack width after EN 1992-1-1,
// 7.3.4 with w_lim = 0.3 mm, k_t = 0.4, f_ct,eff = f_ctm = 2.8965 N/mm2:
//   A_c,eff = b h_c,ef = 30 x min(2.5 x 5, (60 - 11.868)/3, 30) = 375 cm2,
//   rho_p,eff = 8.0425 / 375 = 0.021447,
//   eps_sm - eps_cm = (292.31 - 0.4 x 2.8965 (1/0.021447 + 6.0908)) / 200000
//                   = 1.1562 per mille (above 0.6 sigma_s / E_s),
//   recommended (7.11): s_r,max = 3.4 c + 0.8 x 0.5 x 0.425 x 16 / rho
//                   = 3.4 x 42 + 126.82 = 269.63 mm with c = 50 - 8 = 42 mm,
//                   w_k = 0.3117 mm > 0.3 mm;
//   with the cover bounded to 30 mm it would be 228.83 mm and 0.2646 mm;
//   German annex (7.11.DE): s_r,max = 16 / (3.6 rho) = 207.23 mm,
//                   w_k = 0.2396 mm.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/nwcalc_15.h"
#include "stbnch/nwcalc_15_internal.h"
#include "stbnch/riss_check_section.h"
#include "tests/stbnch/service_driver_fixture.h"

namespace {

class Crack_Driver_Test : public Service_Driver_Test {
  protected:
    double value[4] = {}, minimum[4] = {}, load_as[4] = {};

    void SetUp() override
    {
        Service_Driver_Test::SetUp();
        b->crack_switch = 2;
        b->crack_method = 4;
        b->crack_settings[1] = 2; // no restraint
        b->crack_settings[5] = 1; // load check
        b->crack_settings[6] = 0; // check only
        b->crack_bar_diameter[0] = b->crack_bar_diameter[1] = 16.0;
        b->crack_values[0] = b->crack_values[1] = 1.0;
        b->crack_width[0] = b->crack_width[1] = 0.3;
    }

    void Run(Calc15_Check_List *list)
    {
        Nwcalc15_Crack_Checks(b, list, 0.0, 0.0, 0.0, nullptr, nullptr, 1, 2, reinf, value, minimum, load_as,
                              forces, nullptr, nullptr);
    }

    // Compression-zone depth [cm] from the edge strains of the first row.
    double Depth() const { return 60.0 * -b->strain_top / (b->strain_bottom - b->strain_top); }
};

// The design list enters with 0.7 times its forces: 171.4286 kNm -> 120.
TEST_F(Crack_Driver_Test, DesignListRowWithRecommendedValues)
{
    b->crack_switch = 1;
    Rows(&b->bending_list, {{0.0, 171.4286}});
    Run(&b->crack_list);
    EXPECT_NEAR(forces[1], 120.0, 1e-4);
    EXPECT_NEAR(R().crack_sigma_s[0], 292.31, 0.01);
    EXPECT_NEAR(Depth(), 11.868, 0.001);
    EXPECT_NEAR(R().crack_ac_eff[0], 375.0, 1e-9);
    EXPECT_NEAR(R().crack_strain_diff[0], 1.1562, 0.0001);
    EXPECT_NEAR(R().crack_sr_max[0], 269.63, 0.01);
    EXPECT_NEAR(R().crack_wk[0], 0.3117, 0.0001);
    EXPECT_NEAR(R().crack_fct_eff_load, 2.8965, 0.0001);
    EXPECT_EQ(reinf[0], AS_4_16); // check only
    EXPECT_EQ(R().crack_load_as[0], AS_4_16);
}

// Raising: the face that exceeds w_lim grows until it holds; with w_lim
// 0.4 mm the face holds and nothing changes.
TEST_F(Crack_Driver_Test, FailingFaceIsRaisedAndAHoldingFaceIsNot)
{
    b->crack_settings[6] = 1;
    Rows(&b->crack_list, {{0.0, 120.0}});
    Run(&b->crack_list);
    EXPECT_GT(reinf[0], AS_4_16 + 0.001);
    EXPECT_LE(R().crack_wk[0], 0.3 + 1e-9);
    EXPECT_EQ(R().crack_comb[0], 0);
    EXPECT_EQ(R().crack_comb[1], -1);

    Calc15_Reset_Result_Area(&b->result);
    reinf[0] = AS_4_16;
    b->crack_width[0] = b->crack_width[1] = 0.4;
    Run(&b->crack_list);
    EXPECT_EQ(reinf[0], AS_4_16);
    EXPECT_NEAR(R().crack_wk[0], 0.3117, 0.0001);
    EXPECT_EQ(R().crack_comb[0], -1);
    EXPECT_GT(R().crack_value[0], 16.0); // the limit diameter of 0.4 mm exceeds the bars
}

TEST_F(Crack_Driver_Test, GermanAnnexSpacing)
{
    Block_Code(GERMAN);
    Rows(&b->crack_list, {{0.0, 120.0}});
    Run(&b->crack_list);
    EXPECT_NEAR(R().crack_sr_max[0], 207.23, 0.01);
    EXPECT_NEAR(R().crack_wk[0], 0.2396, 0.0001);
}

// The recommended s_r,max has the cover term k3 c: the driver hands the real
// cover (42 mm) to the check. The same check with the cover bounded to
// 30 mm gives the smaller, unsafe width.
TEST_F(Crack_Driver_Test, RecommendedSpacingTakesTheRealCover)
{
    Rows(&b->crack_list, {{0.0, 120.0}});
    Run(&b->crack_list);
    EXPECT_NEAR(R().crack_wk[0], 0.3117, 0.0001);

    Crack_Params p;
    Calc15_Init_Crack_Params(&p);
    p.dim_b = 30.0;
    p.dim_h = 60.0;
    p.d1_bottom = p.d1_top = 5.0;
    p.cover_bottom = p.cover_top = 3.0;
    p.materials = &b->materials;
    p.method = 4;
    p.stress_kind = 2;
    p.raise = 0;
    p.fct_factor_restraint = p.fct_factor_load = 1.0;
    p.w_lim_bottom = p.w_lim_top = 0.3;
    p.as_bottom = AS_4_16;
    p.value_bottom = p.value_top = 16.0;
    p.moment_m = 120.0;
    Riss_Check_Section(1, &p);
    EXPECT_NEAR(p.wk_bottom, 0.2646, 0.0001);
}

// Minimum reinforcement for bending restraint (EN 1992-1-1, (7.1)):
// A_s,min = k_c k f_ct,eff A_ct / sigma_s with k = 0.79 (h = 60 cm),
// A_ct = 30 x 30 = 900 cm2 and sigma_s from Table 7.2N (w = 0.3 mm) at the
// diameter phi*_s = phi (2.9 / f_ct,eff) 2 (h - d) / (k_c h_cr) of (7.6N)
// with h_cr = 30 cm, h - d = 5 cm:
//   k_c = 0.4 of (7.2) in pure bending: phi*_s = 16 x 1.00121 x 10/12 =
//     13.35 mm, sigma_s = 280 - 10 (13.35 - 12) = 266.50 N/mm2,
//     A_s,min = 0.4 x 0.79 x 2.8965 x 900 / 266.50 = 3.0910 cm2;
//   k_c = 0.6 given: phi*_s = 16 x 1.00121 x 10/18 = 8.900 mm, sigma_s =
//     320 + 20 (10 - 8.900) = 342.00 N/mm2, A_s,min = 0.6 x 0.79 x 2.8965
//     x 900 / 342.00 = 3.6129 cm2.
TEST_F(Crack_Driver_Test, MinimumReinforcementWithComputedAndGivenKc)
{
    b->crack_settings[1] = 0;
    b->crack_settings[5] = 0;
    reinf[0] = 1.0;
    Run(nullptr);
    EXPECT_NEAR(minimum[0], 3.0910, 0.0001);
    EXPECT_NEAR(R().crack_min_as[0], minimum[0], 1e-12);
    EXPECT_NEAR(R().crack_kc[0], 0.4, 1e-12);
    EXPECT_NEAR(R().crack_k, 0.79, 1e-12);
    EXPECT_NEAR(R().crack_sigma_s_min[0], 266.50, 0.01);
    EXPECT_NEAR(reinf[0], minimum[0], 1e-12); // raised to the minimum
    EXPECT_EQ(R().crack_comb[0], -1);         // no load row governs

    Calc15_Reset_Result_Area(&b->result);
    b->crack_kc_given = 0.6;
    reinf[0] = 1.0;
    Run(nullptr);
    EXPECT_NEAR(R().crack_kc[0], 0.6, 1e-12);
    EXPECT_NEAR(R().crack_sigma_s_min[0], 342.00, 0.01);
    EXPECT_NEAR(minimum[0], 3.6129, 0.0001);
}

// Combining the minimum with the load result, position by position.
TEST(Crack_Driver_Rules, MinimumIntoTheResult)
{
    struct Case {
        const char *name;
        double reinf, minimum, want_reinf, want_load;
    } const cases[] = {
        {"minimum above the load result", 2.0, 3.0, 3.0, 2.0},
        {"load result above the minimum", 4.0, 3.0, 4.0, 4.0},
        {"minimum error between -5.1 and -0.1", 2.0, -2.0, -3.0, 2.0},
        {"minimum error below -5.1", 2.0, -6.0, -6.0, 2.0},
        {"load error stays", -1.0, 3.0, -1.0, -1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        double reinf[2] = {c.reinf, 0.5};
        const double minimum[2] = {c.minimum, 0.0};
        double load_as[2] = {};
        Nwcalc15_Crack_Combine_Minimum(2, true, reinf, minimum, load_as);
        EXPECT_EQ(reinf[0], c.want_reinf);
        EXPECT_EQ(load_as[0], c.want_load);
    }
    EXPECT_EQ(Nwcalc15_Crack_Value(120.0), 99.0);
    EXPECT_EQ(Nwcalc15_Crack_Value(16.5), 16.5);
}

} // namespace
