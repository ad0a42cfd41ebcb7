// Tests of the design values of a check type, the count of active
// combinations and the engine material set.
//
// Hand values: EN 1992-1-1 with the recommended values (alpha_cc 1.0,
// alpha_cc,pl 0.8 (12.3.1), alpha_lcc 0.85 (11.3.5); EN 1992-2 alpha_cc
// 0.85), f_ck 30, f_yk 500, f_tk 525 and 540 N/mm2, E_s 200000 N/mm2,
// eps_cu2 -3.5 per mille; the balanced ratio x/d = eps_cu2 / (eps_cu2 -
// 1000 f_yd/E_s) = -3.5 / (-3.5 - 2.1739) = 0.6169 for f_yd = 500/1.15.
#include <gtest/gtest.h>

#include <cmath>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "material/reinforcing_steels.h"
#include "material/stbmat.h"
#include "model_fixture.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "engine/strip_laws.h"
#include "engine/strip_resultants.h"
#include "engine/strip_strain_state.h"
#include "stbnch/service_strip.h"
#include "tests/support/global_state.h"
#include "tests/support/rectangle_position.h"
#include "nad/nad_set.h"
#include "tests/support/nad_test_env.h"

namespace {

class DesignValues : public Nad_Env {
protected:
    Model_Ptr m = New_Model();

    void SetUp() override
    {
        Nad_Env::SetUp();
        ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
        m->code = 4;
        m->safety = Safety_Factors{1, 1.5, 1.15, 1.0, 1.0, 1.35, 1.1, 4};
        m->f_ck = 30.0;
        m->eps_cu2 = -3.5;
        m->f_yk[0] = m->f_yk[1] = 500.0;
        m->f_tk[0] = 525.0;
        m->f_tk[1] = 540.0;
        m->E_s[0] = m->E_s[1] = 200000.0;
    }
};

TEST_F(DesignValues, FactorsAndStrengthsPerCheckType)
{
    struct Case {
        const char *what;
        int type, fire_method, fatigue_method, arrangement, lightweight, code;
        double gamma_c, gamma_s, f_cd;
    } const cases[] = {
        {"bending", CHECK_BENDING, 0, 0, 0, 0, 4, 1.5, 1.15, 20.0},
        {"safety check", CHECK_SAFETY, 0, 0, 0, 0, 4, 1.5, 1.15, 20.0},
        {"plain section alpha_cc,pl", CHECK_BENDING, 0, 0, 3, 0, 4, 1.5, 1.15, 16.0},
        {"lightweight alpha_lcc", CHECK_BENDING, 0, 0, 0, 1, 4, 1.5, 1.15, 17.0},
        {"bridges alpha_cc", CHECK_BENDING, 0, 0, 3, 0, 21, 1.5, 1.15, 17.0},
        {"hot fire design", CHECK_FIRE, 0, 0, 0, 0, 4, 1.0, 1.0, 30.0},
        {"simplified fire method", CHECK_FIRE, 1, 0, 0, 0, 4, 1.5, 1.15, 20.0},
        {"fatigue, damage-equivalent ranges", CHECK_FATIGUE, 0, 0, 0, 0, 4, 1.35, 1.1, 30.0 / 1.35},
        // Simplified: the steel range 70 N/mm2 takes no factor (6.8.6 (1)), the
        // concrete's f_cd,fat keeps gamma_C,fat (6.8.7 (2) with (6.76)).
        {"fatigue, simplified", CHECK_FATIGUE, 0, 1, 0, 0, 4, 1.35, 1.0, 30.0 / 1.35},
        {"crack check", CHECK_CRACK, 0, 0, 0, 0, 4, 1.0, 1.0, 30.0},
        {"strain state", CHECK_STRAIN, 0, 0, 0, 0, 4, 1.0, 1.0, 30.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m->fire_method = c.fire_method;
        m->fatigue_method = c.fatigue_method;
        m->arrangement = c.arrangement;
        m->lightweight = c.lightweight;
        m->code = c.code;
        Set_Check_Design_Values(m.get(), c.type);
        EXPECT_DOUBLE_EQ(m->gamma_c_used, c.gamma_c);
        EXPECT_DOUBLE_EQ(m->gamma_s_used, c.gamma_s);
        EXPECT_NEAR(m->f_cd, c.f_cd, 1e-12);
        EXPECT_NEAR(m->f_yd[0], 500.0 / c.gamma_s, 1e-9);
        EXPECT_NEAR(m->f_td[1], 540.0 / c.gamma_s, 1e-9);
        EXPECT_EQ(m->xi_lim, 1.0);
    }
}

TEST_F(DesignValues, EmptyFatigueFactorsTakeTheAnnexOrTable21N)
{
    // A fatigue factor left at 0 takes the annex's fatigue factor (EN
    // 1992-1-1 and EN 1992-2, 2.4.2.4 (1)); an annex without one gives EN
    // 1992-1-1 Table 2.1N: gamma_C,fat 1.5, gamma_S,fat 1.15. The simplified
    // method compares the steel's range as it stands (6.8.6 (1): k1 = 70
    // N/mm2, no factor), whatever the position's serviceability gamma_s (1.3
    // here); a given factor stays; codes without an annex keep theirs.
    struct Case {
        const char *what;
        int code, method;
        double given_c, given_s, annex_c, annex_s; // annex: the fatigue slot
        double gamma_c, gamma_s;
        int taken;
    } const cases[] = {
        {"annex values", 4, 0, 0.0, 0.0, 1.4, 1.12, 1.4, 1.12, FATIGUE_GAMMA_C_TAKEN | FATIGUE_GAMMA_S_TAKEN},
        {"annex without values", 4, 0, 0.0, 0.0, 0.0, 0.0, 1.5, 1.15, FATIGUE_GAMMA_C_TAKEN | FATIGUE_GAMMA_S_TAKEN},
        {"gamma_s given", 4, 0, 0.0, 1.1, 0.0, 0.0, 1.5, 1.1, FATIGUE_GAMMA_C_TAKEN},
        {"simplified", 4, 1, 0.0, 0.0, 0.0, 0.0, 1.5, 1.0, FATIGUE_GAMMA_C_TAKEN},
        {"bridges", 21, 0, 0.0, 0.0, 1.3, 1.05, 1.3, 1.05, FATIGUE_GAMMA_C_TAKEN | FATIGUE_GAMMA_S_TAKEN},
        {"older code", 2, 0, 0.0, 0.0, 1.4, 1.12, 0.0, 0.0, 0},
    };
    Nad_Ec2_Params *annex = Nad_Ec2();
    m->safety.gamma_s_sls = 1.3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        annex->gamma_c[SAFETY_SLOT_FATIGUE] = annex->gamma_c_bridge[SAFETY_SLOT_FATIGUE] = c.annex_c;
        annex->gamma_s[SAFETY_SLOT_FATIGUE] = annex->gamma_s_bridge[SAFETY_SLOT_FATIGUE] = c.annex_s;
        m->code = c.code;
        m->fatigue_method = c.method;
        m->safety.gamma_c_fat = c.given_c;
        m->safety.gamma_s_fat = c.given_s;
        double gamma_c = -1.0, gamma_s = -1.0;
        EXPECT_EQ(Fatigue_Partial_Factors(m.get(), &gamma_c, &gamma_s), c.taken);
        EXPECT_DOUBLE_EQ(gamma_c, c.gamma_c);
        EXPECT_DOUBLE_EQ(gamma_s, c.gamma_s);
        Set_Check_Design_Values(m.get(), CHECK_FATIGUE);
        EXPECT_DOUBLE_EQ(m->gamma_c_used, c.gamma_c);
        EXPECT_DOUBLE_EQ(m->gamma_s_used, c.gamma_s);
    }
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0); // the annex as read again
}

// The design law of the B-steels as the material set derives it (EN 1992-1-1,
// 3.2.7 (2)): B500A under the recommended values ends at eps_ud = 22.5 per
// mille with f_td = 434.78 + 21.739 (22.5 - 2.1739) / (25 - 2.1739) =
// 454.14 N/mm2, B500B at 25 per mille with 1.05 f_yd = 456.52 (not its
// product value 540 / 1.15); the German annex ends both at 25 per mille.
// The service checks keep f_tk / gamma_s.
TEST_F(DesignValues, DesignLawEndsAtTheLimitStrainOfTheAnnex)
{
    m->code = 4;
    m->steel_index[0] = 3; // B500A
    m->steel_index[1] = 4; // B500B
    struct Case {
        const char *annex;
        double eps_ud_a, f_td_a;
    } cases[] = {{"EC-Standardparameter", 22.5, 454.1408}, {"Deutschland", 25.0, 456.5217}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.annex);
        ASSERT_EQ(Nad_Set_By_Name(c.annex), 0);
        Set_Check_Design_Values(m.get(), CHECK_BENDING);
        EXPECT_NEAR(m->f_td[0], c.f_td_a, 1e-4);
        EXPECT_NEAR(m->f_td[1], 456.5217, 1e-4);
        double f_td = 0.0;
        EXPECT_EQ(Design_Law_Limit_Strain(m.get(), 0, &f_td), c.eps_ud_a);
        EXPECT_NEAR(f_td, c.f_td_a, 1e-4);
        EXPECT_EQ(Design_Law_Limit_Strain(m.get(), 1, nullptr), 25.0);
        Set_Check_Design_Values(m.get(), CHECK_CRACK);
        EXPECT_NEAR(m->f_td[0], 525.0, 1e-9);
        EXPECT_NEAR(m->f_td[1], 540.0, 1e-9);
    }
    // A free steel keeps its own values.
    m->steel_index[0] = FREE_STEEL_INDEX;
    m->eps_uk[0] = 30.0;
    Set_Check_Design_Values(m.get(), CHECK_BENDING);
    EXPECT_EQ(Design_Law_Limit_Strain(m.get(), 0, nullptr), 30.0);
    EXPECT_NEAR(m->f_td[0], 525.0 / 1.15, 1e-9);
}

TEST_F(DesignValues, LimitOfTheCompressionZone)
{
    m->arrangement = 1; // "Begrenzung d. Druckzone"
    Set_Check_Design_Values(m.get(), CHECK_BENDING);
    EXPECT_NEAR(m->xi_lim, 0.6169, 0.0001);
    m->E_s[1] = 100000.0; // the larger ratio of the two steels governs: 0.4459 vs 0.6169
    Set_Check_Design_Values(m.get(), CHECK_BENDING);
    EXPECT_NEAR(m->xi_lim, 0.6169, 0.0001);
    m->xi_limit = 0.45; // given
    Set_Check_Design_Values(m.get(), CHECK_BENDING);
    EXPECT_EQ(m->xi_lim, 0.45);
    Set_Check_Design_Values(m.get(), CHECK_CRACK); // no limit outside the ultimate state
    EXPECT_EQ(m->xi_lim, 1.0);
    m->safety.gamma_s_uls = 0.0; // no factor: no design strength, no division
    Set_Check_Design_Values(m.get(), CHECK_BENDING);
    EXPECT_EQ(m->f_yd[0], 0.0);
}

// A table of check type `type` with the given rows (N, M_y in N and N*mm).
void Table(Section_Model *m, int type, std::initializer_list<Load_Combination> rows)
{
    Loads_Alloc_Table(m, (int)rows.size(), type);
    int i = 0;
    for (const Load_Combination &r : rows)
        m->loads[type][i++] = r;
    m->load_count[type] = (int)rows.size();
}

TEST_F(DesignValues, ActiveCombinationsSkipBlankAndSwitchedOffTables)
{
    const Load_Combination blank{};
    const Load_Combination tiny{"klein", 0.5, 900.0, 0, 0, 0, 0};   // below 1 N and 1000 N*mm
    const Load_Combination moment{"M", 0, 200e6, 0, 0, 0, 0};
    const Load_Combination shear{"V", 0, 0, 0, 0, 50e3, 0};
    const Load_Combination torsion{"T", 0, 0, 0, 0, 0, 2000.0};
    Table(m.get(), CHECK_BENDING, {blank, moment, tiny, shear, torsion});
    Table(m.get(), CHECK_CRACK, {moment, moment});
    Table(m.get(), CHECK_FATIGUE, {blank});
    m->check_bending = 1;
    m->check_fatigue = 1;
    EXPECT_EQ(Count_Active_Combinations(m.get(), CHECK_BENDING), 3);
    EXPECT_EQ(Count_Active_Combinations(m.get(), CHECK_CRACK), 0); // switched off
    EXPECT_EQ(Count_Active_Combinations(m.get(), CHECK_FATIGUE), 0); // one combination is no range
    Table(m.get(), CHECK_FATIGUE, {blank, blank});
    EXPECT_EQ(Count_Active_Combinations(m.get(), CHECK_FATIGUE), 2); // blank rows count: a range to zero
    EXPECT_EQ(Count_Active_Combinations(m.get(), 8), 0);
    EXPECT_EQ(Count_Active_Combinations(m.get(), -1), 0);
    EXPECT_EQ(Count_Design_Combinations(m.get()), 5);
    Model_Ptr empty = New_Model(); // a switched-on type without rows
    empty->check_crack = 1;
    empty->load_count[CHECK_CRACK] = 3;
    EXPECT_EQ(Count_Active_Combinations(empty.get(), CHECK_CRACK), 0);
}

class EngineMaterial : public DesignValues {
protected:
    Material_Set set{};

    void SetUp() override
    {
        DesignValues::SetUp();
        Stbmat_Clear(&set);
        ASSERT_EQ(Stbmat_Alloc(&set, 1, 2), 0);
        m->concrete_class = 9; // C30/37
        m->density = 2400.0;
        m->steel_index[0] = m->steel_index[1] = 3; // B500A
        m->alpha_e[1] = 7.5;
        m->sls_law = 2;
        m->creep_on = 1;
        m->phi = 2.2;
        m->eps_cs = -0.4;
        m->concrete_tension = 1;
        m->f_ct_service = 2.9;
    }
    void TearDown() override
    {
        Stbmat_Free(&set);
        DesignValues::TearDown();
    }
};

TEST_F(EngineMaterial, CatalogueMaterialsWithTheFactorsOfTheCheckType)
{
    Set_Check_Design_Values(m.get(), CHECK_BENDING);
    ASSERT_EQ(Setup_Engine_Material(m.get(), CHECK_BENDING, &set), 0);
    EXPECT_EQ(set.new_codes, 1);
    EXPECT_EQ(set.ec2, 1);
    EXPECT_EQ(set.ec2_bridge, 0);
    EXPECT_EQ(set.concrete_law, STBMAT_LAW_LINEAR_RATIO);
    EXPECT_EQ(set.modular_ratio, 7.5);
    EXPECT_EQ(set.factor_kind, MATERIAL_FACTORS_AS_SET);
    EXPECT_EQ(set.gamma_c, 1.5);
    EXPECT_EQ(set.gamma_s, 1.15);
    const Concrete_Material &c = set.concrete[0];
    EXPECT_EQ(c.class_index, 9);
    EXPECT_EQ(c.density, 2200.0); // normal-weight concrete
    EXPECT_NEAR(c.fcd, 20.0, 1e-12);
    EXPECT_EQ(c.phi, 0.0); // no creep in the ultimate state
    EXPECT_EQ(c.strain_limit_1, 0.0);
    EXPECT_NEAR(set.steel[0].fyd, 434.7826, 1e-4);
    EXPECT_EQ(set.annex->alpha_cc, 1.0);

    // The factors stay those of the check type when a driver asks the
    // partial factors of the set's situation again.
    double gamma_c = 0.0, gamma_s = 0.0;
    Set_Check_Design_Values(m.get(), CHECK_CRACK);
    Stbmat_Reset(&set);
    ASSERT_EQ(Setup_Engine_Material(m.get(), CHECK_CRACK, &set), 0);
    gamma_c = set.gamma_c;
    gamma_s = set.gamma_s;
    Stbmat_Partial_Factors(4, 30.0, set.factor_kind, &gamma_c, &gamma_s, set.annex);
    EXPECT_EQ(gamma_c, 1.0);
    EXPECT_EQ(gamma_s, 1.0);
    // Crack check: creep, shrinkage and the tension branch, 1000 f_ct / E_cm.
    EXPECT_EQ(set.concrete[0].phi, 2.2);
    EXPECT_EQ(set.concrete[0].eps_cs, -0.4);
    EXPECT_NEAR(set.concrete[0].strain_limit_1, 1000.0 * 2.9 / set.concrete[0].ecm, 1e-12);
    // E_cm of C30/37: 22 (f_cm/10)^0.3 GPa with f_cm = 38 (Table 3.1).
    EXPECT_NEAR(set.concrete[0].ecm, 22000.0 * std::pow(3.8, 0.3), 0.01);
}

TEST_F(EngineMaterial, FreeMaterialsAndNetSections)
{
    m->concrete_class = FREE_CONCRETE_CLASS;
    m->density = 1800.0;
    m->f_ck = 24.0;
    m->eps_c2 = -2.2;
    m->eps_cu2 = -3.3;
    m->n_c2 = 1.8;
    m->E_cm = 21000.0;
    m->f_ctm = 2.0;
    m->f_cm = 32.0;
    m->steel_index[1] = FREE_STEEL_INDEX;
    m->f_yk[1] = 450.0;
    m->f_tk[1] = 470.0;
    m->eps_uk[1] = 30.0;
    m->E_s[1] = 190000.0;
    m->strain_net_section = 1;
    Set_Check_Design_Values(m.get(), CHECK_STRAIN);
    ASSERT_EQ(Setup_Engine_Material(m.get(), CHECK_STRAIN, &set), 0);
    EXPECT_EQ(m->lightweight, 1); // refreshed from the free class and its density
    const Concrete_Material &c = set.concrete[0];
    EXPECT_EQ(c.class_index, 30);
    EXPECT_EQ(c.lightweight, 1);
    EXPECT_EQ(c.density, 1800.0);
    EXPECT_EQ(c.fck, 24.0);
    EXPECT_EQ(c.eps_cu2, -3.3);
    EXPECT_EQ(c.ecm, 21000.0);
    const Reinforcing_Steel &s = set.steel[1];
    EXPECT_EQ(s.steel_index, 13);
    EXPECT_EQ(s.fyk, 450.0);
    EXPECT_EQ(s.es, 190000.0);
    EXPECT_EQ(set.option_1, 1); // net section of the strain state
    Stbmat_Reset(&set);
    ASSERT_EQ(Setup_Engine_Material(m.get(), CHECK_SAFETY, &set), 0);
    EXPECT_EQ(set.option_1, 0);
    EXPECT_EQ(Setup_Engine_Material(m.get(), CHECK_SAFETY, nullptr), 1);
}

// Never a value other than the one the list states: over every pair of
// steels of the page's list (0 to 10 and 11 "frei"), every check type, the
// annex's factors in the three design situations and the position's own,
// the engines' material set designs with the gamma_s, f_yd and (ultimate
// types) the end of the steel law that the model's design values hold,
// which the list prints (input log, material properties, the laws' plots).
// The rule the values follow: the position's factor of the type, but
// gamma_s = 2.0 for every steel where a glass-fibre bar (5) meets the
// annex's ultimate-state factors (types 0 and 6, fire with a table
// method); its own factors the user keeps.
TEST_F(EngineMaterial, SetDesignsWithTheFactorsTheModelStates)
{
    m->safety = Safety_Factors{1, 1.5, 1.15, 1.0, 1.0, 1.35, 1.1, 4};
    m->creep_on = 0;
    m->arrangement = 0;
    const Safety_Factors own{0, 1.4, 1.3, 1.05, 1.2, 1.45, 1.25, 4};
    int cases = 0, approval = 0;
    for (int s0 = 0; s0 <= FREE_STEEL_INDEX; ++s0) {
        for (int s1 = 0; s1 <= FREE_STEEL_INDEX; ++s1) {
            const int steels[2] = {s0, s1};
            for (int i = 0; i < 2; ++i) { // the values the derived values give the model
                m->steel_index[i] = steels[i];
                const int s = Map_Steel_Index(steels[i]);
                if (s == 13) {
                    m->f_yk[i] = 450.0;
                    m->f_tk[i] = 470.0;
                    m->eps_uk[i] = 30.0;
                    m->E_s[i] = 190000.0;
                } else {
                    m->f_yk[i] = Stbmat_Steel_Fyk(s);
                    m->f_tk[i] = Stbmat_Steel_Ftk(s, m->f_yk[i], &m->eps_uk[i]);
                    m->E_s[i] = Stbmat_Steel_Es(s);
                }
            }
            const bool glass = s0 == 5 || s1 == 5;
            for (int situation = 0; situation <= 3; ++situation) { // 3: "frei", own factors
                m->situation = situation;
                const Safety_Factors annex{1, 1.5, situation == 2 ? 1.0 : 1.15, 1.0, 1.0, 1.5, 1.15, 4};
                m->safety = situation == 3 ? own : annex;
                for (int type = CHECK_BENDING; type <= CHECK_STRAIN; ++type) {
                    for (int fire_method = 0; fire_method <= (type == CHECK_FIRE ? 1 : 0); ++fire_method) {
                        SCOPED_TRACE(testing::Message() << "steels " << s0 << "/" << s1 << ", situation "
                                                        << situation << ", type " << type << ", fire method "
                                                        << fire_method);
                        m->fire_method = fire_method;
                        const bool ultimate = type == CHECK_BENDING || type == CHECK_SAFETY ||
                                              (type == CHECK_FIRE && fire_method > 0);
                        const Safety_Factors &f = m->safety;
                        double expected = ultimate                 ? f.gamma_s_uls
                                          : type == CHECK_FIRE     ? 1.0
                                          : type == CHECK_FATIGUE  ? f.gamma_s_fat
                                                                   : f.gamma_s_sls;
                        if (glass && ultimate && f.standard_values) {
                            expected = 2.0;
                            ++approval;
                        }
                        Set_Check_Design_Values(m.get(), type);
                        EXPECT_EQ(m->gamma_s_used, expected);
                        Stbmat_Reset(&set);
                        ASSERT_EQ(Setup_Engine_Material(m.get(), type, &set), 0);
                        EXPECT_EQ(set.gamma_s, m->gamma_s_used);
                        for (int i = 0; i < 2; ++i) {
                            EXPECT_NEAR(set.steel[i].fyd, m->f_yd[i], 1e-9) << "steel " << i;
                            if (type != CHECK_BENDING && type != CHECK_SAFETY)
                                continue;
                            double f_td = 0.0;
                            const double eps_ud = Design_Law_Limit_Strain(m.get(), i, &f_td);
                            EXPECT_NEAR(set.steel[i].eps_uk, eps_ud, 1e-9) << "steel " << i;
                            EXPECT_NEAR(set.steel[i].ftd, f_td, 1e-9) << "steel " << i;
                        }
                        ++cases;
                    }
                }
            }
        }
    }
    EXPECT_EQ(cases, 12 * 12 * 4 * 9);
    EXPECT_EQ(approval, 23 * 3 * 3); // 23 pairs with the bar, 3 annex situations, 3 ultimate types
}

} // namespace

// The concrete's tension branch ("Betonzugspannungen berücksichtigen") in a
// service check: one strength for the law, its strains and the input log,
// f_ctm (EN 1992-1-1, 7.1 (2)). Rectangle b = 30, h = 60 cm, C30/37 (f_ctm
// = 2.8965, E_cm = 32837 N/mm2), 4 bars 16 mm (8.0425 cm2) at d = 55 cm,
// M = 60 kNm; compression linear with E_s / alpha_E = 20000 N/mm2 (alpha_E
// 10), tension linear with E_cm up to f_ctm at eps_ct = f_ctm / E_cm =
// 0.0882 per mille and 0 beyond. By hand, with the curvature k and the
// depth x of the zero line: C = E_c k x^2 b / 2, the tension triangle of
// depth t = eps_ct / k carries f_ctm t b / 2, the steel E_s k (d - x) A_s;
// N = 0 and the moment about the zero line C 2x/3 + T_c 2t/3 + T_s (d - x)
// = M give k = 1.8196e-6 /mm, x = 157.76 mm, t = 48.48 mm and sigma_s =
// 142.75 N/mm2 (without the branch 148.91; with the former branch of
// f_ctk,0.05 at the same strain 144.72).
class TensionBranch : public Nad_Env {};

TEST_F(TensionBranch, SteelStressInStateTwoWithFctm)
{
    Reset_Model_Globals();
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    Model_Ptr m = New_Model();
    Make_Rectangle_Position(m.get());
    m->check_crack = 1;
    m->concrete_tension = 1;
    m->creep_on = 0;
    m->sls_law = 2;
    m->alpha_e[0] = m->alpha_e[1] = 10.0;
    Model_Check_Data(m.get(), nullptr, 0);
    ASSERT_EQ(m->concrete_tension, 1);
    EXPECT_NEAR(m->f_ctm, 2.8965, 1e-4);
    EXPECT_EQ(m->f_ct_service, m->f_ctm); // the value the input log prints

    Material_Set set{};
    Stbmat_Clear(&set);
    ASSERT_EQ(Stbmat_Alloc(&set, 1, 2), 0);
    Set_Check_Design_Values(m.get(), CHECK_CRACK);
    ASSERT_EQ(Setup_Engine_Material(m.get(), CHECK_CRACK, &set), 0);
    ASSERT_EQ(set.concrete_law, STBMAT_LAW_LINEAR_RATIO);
    ASSERT_EQ(Stbmat_Apply_Factors(&set, 1.0, 1.0, 1), 1);
    Strip_Section *strip = Service_Build_Strip(&set, 0, 60.0, 30.0, 0, 0, 0, 0, 4.0, 5.0);
    ASSERT_NE(strip, nullptr);
    strip->axis_depth = 0.30;
    // The law: strength, strains and the printed value are one.
    EXPECT_NEAR(strip->concrete.fctd, 1000.0 * m->f_ct_service, 1e-9);
    EXPECT_NEAR(strip->concrete.eps_ct, m->f_ct_service / m->E_cm, 1e-12);
    EXPECT_EQ(strip->concrete.eps_ct_limit, strip->concrete.eps_ct);

    const double area[1] = {4.0 * 3.14159265358979323846 * 1.6 * 1.6 / 4.0 * 1e-4}; // m2
    const double depth[1] = {0.55};
    double top = 0.0, bottom = 0.0;
    ASSERT_EQ(Strip_Solve_Strain_State(strip, area, depth, 1, 0.0, 60.0, 0, &top, &bottom), 0);
    const double strain = Strip_Strain_At(strip->height, top, bottom, 0.55);
    const double sigma_s = 0.001 * Strip_Steel_Stress(&strip->steel_bottom, &strip->concrete, strain);
    EXPECT_NEAR(sigma_s, 142.75, 0.05);
    EXPECT_NEAR(-1000.0 * top, 0.2871, 0.0005);
    Service_Release_Strip(strip);
    Stbmat_Restore(&set);
    Stbmat_Free(&set);
}

