// Tests of the set-up of the standard-section engine: the block that
// Setup_Standard_Engine makes from a section model (section, area,
// materials under the active annex, initial reinforcement and the settings
// of each check type), and the whole road of one bending design from the
// model through the check driver.
//
// Hand values of the design (rectangle b = 30, h = 60 cm, bottom bars 5 cm
// and top bars 4 cm from the faces, C30/37, B500A, EN 1992-1-1 recommended
// values: f_cd = 20, f_yd = 434.78 N/mm2, parabola-rectangle with eps_cu2
// 3.5 per mille, steel hardening towards 1.05 f_yd at 25 per mille, ending
// at eps_ud = 22.5 per mille with 454.14 N/mm2), worked with the stress
// block alpha_R = 0.8095, k_a = 0.4160 at eps_c = 3.5:
//   (0, +200 kNm):  eps_s 20.663, A_su = 8.5535 cm2;
//   (0, -120 kNm):  d = 56 cm, eps_s 22.5, eps_c 2.3075, A_so = 4.8937 cm2;
//   (-400 kN, +250 kNm): M_s = 350 kNm, eps_s 9.5542, A_su = 7.1579 cm2.
#include <gtest/gtest.h>

#include <cmath>

#include "beton/bemessung/model_15.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/calc_125_engine_setup.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "frame/position_path.h"
#include "itools/bar_diameter.h"
#include "frame/position_state.h"
#include "model_fixture.h"
#include "nad/nad_set.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_slots.h"
#include "tests/support/nad_test_env.h"
#include "tests/support/rectangle_position.h"
#include "tests/support/scratch_dir.h"

namespace {

class EngineSetup : public Nad_Env {
protected:
    Model_Ptr m = New_Model();
    Calc15_Block *b = &CALC15_BLOCK;

    void SetUp() override
    {
        Nad_Env::SetUp();
        ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
        // The rectangle of the hand values, bending design only.
        Set_Rectangle_Bending(m.get());
        Model_Derive_Values(m.get());
    }

    void TearDown() override
    {
        Calc15_Free_List(&b->bending_list);
        Calc15_Free_Results(&b->results);
        Nad_Env::TearDown();
    }

    int Setup(int type)
    {
        Set_Check_Design_Values(m.get(), type);
        return Setup_Standard_Engine(m.get(), type);
    }
};

TEST_F(EngineSetup, RectangleForTheBendingDesign)
{
    ASSERT_EQ(Setup(CHECK_BENDING), 0);
    EXPECT_EQ(CALC15_SETUP_DONE, 1);
    EXPECT_EQ(b->section_kind, 0);
    EXPECT_EQ(b->dim_h, 60.0);
    EXPECT_EQ(b->dim_b, 30.0);
    EXPECT_EQ(b->dim_hf, 0.0);
    EXPECT_EQ(b->axis_dist_1, 4.0);
    EXPECT_EQ(b->axis_dist_2, 5.0);
    EXPECT_EQ(b->axis_dist_extra, m->d_side);
    EXPECT_NEAR(b->concrete_area, 0.18, 1e-12);
    EXPECT_EQ(b->bending_list.count, 0);
    EXPECT_EQ(b->bending_list.rows, nullptr);
    EXPECT_EQ(b->results, nullptr);

    const Material_Set &set = b->materials;
    EXPECT_EQ(set.concrete_count, 1);
    EXPECT_EQ(set.steel_count, 2);
    EXPECT_EQ(set.ec2, 1);
    EXPECT_EQ(set.gamma_c, 1.5);
    EXPECT_EQ(set.gamma_s, 1.15);
    EXPECT_EQ(set.annex->base_number, 0); // the active annex: recommended values
    EXPECT_NEAR(set.concrete[0].fcd, 20.0, 1e-12);
    EXPECT_NEAR(set.steel[0].fyd, 434.7826, 1e-4);

    for (double a : b->given_as)
        EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b->given_link, 0.0);
    EXPECT_EQ(b->shear_values[SHEAR_VAL_LINK_DIAMETER], 8.0); // the default links, 8 mm

    // Bending settings of the default position: limited compression zone,
    // minimum eccentricity, minimum reinforcement "Träger/Stütze".
    EXPECT_EQ(b->design_mode, 1);
    EXPECT_EQ(b->design_setting, 1);
    EXPECT_EQ(b->design_mode_value, 1.0);
    EXPECT_EQ(b->design_variant, 0);
    EXPECT_EQ(b->max_reinf, 8.0);
    EXPECT_EQ(b->max_reinf_in_percent, 1);
    EXPECT_EQ(b->shear_switch, 0);
    EXPECT_EQ(b->shear_flags[1], 2);
    EXPECT_EQ(b->reinf_option, 0);
}

TEST_F(EngineSetup, ThreeDesignsThroughTheCheckDriver)
{
    Scratch_Dir dir;
    FILE_ID = 1;
    Set_Position_Path((dir.Path() + "/POS").c_str());
    m->arrangement = 0;       // "nur Zugbewehrung"
    m->min_reinforcement = 0; // "keine Mindestbewehrung"
    ASSERT_EQ(Setup(CHECK_BENDING), 0);

    // The load list as the calculation run fills it (kN, kNm).
    const double forces[3][2] = {{0.0, 200.0}, {0.0, -120.0}, {-400.0, 250.0}};
    ASSERT_EQ(Calc15_Alloc_Combinations(&b->bending_list.rows, 3), -1);
    b->bending_list.count = 3;
    for (int i = 0; i < 3; ++i) {
        b->bending_list.rows[i].factor_1 = 1.0;
        b->bending_list.rows[i].n_1 = forces[i][0];
        b->bending_list.rows[i].m_1 = forces[i][1];
    }
    ASSERT_EQ(Calc15_Alloc_Results(&b->results, 3), -1);
    ASSERT_EQ(Stbmat_Design_Laws(&b->materials, 0), 0);
    b->calc_kind = 0;
    ASSERT_EQ(Model15_Check_Data(b, nullptr), 0);
    ASSERT_EQ(Calc15_Check_Driver(b, nullptr), 0);
    Calc15_Close_Aux_Lists();
    Set_Position_Path("");

    const double want[3][2] = {{8.5535, 0.0}, {0.0, 4.8937}, {7.1579, 0.0}}; // A_su, A_so
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b->results[i].flags & 0xB48, 0); // no failure bit
        EXPECT_NEAR(b->results[i].as_bottom, want[i][0], 0.08);
        EXPECT_NEAR(b->results[i].as_top, want[i][1], 0.08);
    }
    EXPECT_NEAR(b->result.design_as[0], 8.5535, 0.08);
    EXPECT_NEAR(b->result.design_as[1], 4.8937, 0.08);
}

TEST_F(EngineSetup, SectionTypes)
{
    m->h_top = 15.0;
    m->b_top = 100.0;
    m->h_bottom = 20.0;
    m->b_bottom = 50.0;
    m->r_outer = 25.0;
    m->r_inner = 15.0;
    m->d_outer = 6.0;
    m->d_inner = 3.0;
    struct Case {
        int type, hollow, result, kind;
        double h, hf, hf2, bw, bf, bf2, a1, a2;
    } const cases[] = {
        {SECTION_SLAB, 0, 0, 0, 60, 0, 0, 100, 0, 0, 4, 5},          // a one-metre strip
        {SECTION_T_BEAM, 0, 0, 1, 60, 15, 0, 30, 100, 0, 4, 5},
        {SECTION_UPSTAND, 0, 0, 1, 60, 40, 0, 50, 30, 0, 4, 5},      // web above the bottom flange
        {SECTION_I, 0, 0, 2, 60, 15, 20, 30, 100, 50, 4, 5},
        {SECTION_CIRCLE, 0, 0, 3, 25, 0, 0, 0, 0, 0, 0, 6},          // no inner layer
        {SECTION_CIRCLE, 1, 0, 3, 25, 15, 0, 0, 0, 0, 3, 6},
        {SECTION_POLYGON, 0, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0},          // no geometry
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type * 10 + c.hollow);
        m->section_type = c.type;
        m->hollow = c.hollow;
        ASSERT_EQ(Setup(CHECK_BENDING), c.result);
        if (c.kind < 0)
            continue;
        EXPECT_EQ(b->section_kind, c.kind);
        EXPECT_EQ(b->dim_h, c.h);
        EXPECT_EQ(b->dim_hf, c.hf);
        EXPECT_EQ(b->dim_hf2, c.hf2);
        EXPECT_EQ(b->dim_b, c.bw);
        EXPECT_EQ(b->dim_bf, c.bf);
        EXPECT_EQ(b->dim_bf2, c.bf2);
        EXPECT_EQ(b->axis_dist_1, c.a1);
        EXPECT_EQ(b->axis_dist_2, c.a2);
    }
}

TEST_F(EngineSetup, BendingAndShearSettings)
{
    m->shear_on = 1;
    m->link_angle = 120.0;
    m->strut_mode = 2;
    m->strut_angle = 30.0;
    m->joint_on = 1;
    m->stirrup_diameter = FREE_BAR_DIAMETER_INDEX; // no free diameter given: 8 mm
    m->stirrup_free_diameter = -1.0;
    struct Case {
        int type, arrangement, design_mode, joint;
    } const cases[] = {
        {SECTION_RECTANGLE, 2, 3, 1}, // symmetric
        {SECTION_RECTANGLE, 3, 4, 1}, // plain section: the check of an unreinforced section
        {SECTION_T_BEAM, 0, 0, 1},
        {SECTION_I, 1, 1, 0},         // no joint on an I-section
        {SECTION_CIRCLE, 1, 0, 0},    // a circle has its outer ring only, no joint
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type * 10 + c.arrangement);
        m->section_type = c.type;
        m->arrangement = c.arrangement;
        ASSERT_EQ(Setup(CHECK_BENDING), 0);
        EXPECT_EQ(b->design_mode, c.design_mode);
        EXPECT_EQ(b->shear_switch, 1);
        EXPECT_EQ(b->shear_values[SHEAR_VAL_LINK_ANGLE], 60.0); // 180 - 120
        EXPECT_EQ(b->shear_values[SHEAR_VAL_STRUT_ANGLE], 30.0);
        EXPECT_EQ(b->shear_values[SHEAR_VAL_LINK_DIAMETER], 8.0);
        EXPECT_EQ(b->shear_settings[SHEAR_SET_LINK_STEEL], 13); // as the bending steel
        EXPECT_EQ(b->shear_settings[SHEAR_SET_JOINT], c.joint);
        EXPECT_EQ(b->shear_values[SHEAR_VAL_T_EFF], 10.0); // torsion on
    }
    m->section_type = SECTION_SLAB;
    ASSERT_EQ(Setup(CHECK_BENDING), 0);
    EXPECT_EQ(b->shear_settings[SHEAR_SET_MEMBER_KIND], 2);
    EXPECT_EQ(b->design_variant, 1);
}

TEST_F(EngineSetup, InitialReinforcementFromTheModelAndTheBendingDesign)
{
    m->base_on = 1;
    m->face_area[0] = 6.0; // bottom
    m->face_area[1] = 2.0; // top
    m->base_shear_reinforcement = 3.0;
    m->initial_from_bending = 1;
    m->envelopes[CHECK_BENDING].value[AMOUNT_TOP] = 4.87;
    m->envelopes[CHECK_BENDING].value[AMOUNT_BOTTOM] = 5.0;
    m->envelopes[CHECK_BENDING].value[AMOUNT_SHEAR_FURTHER] = 4.5;
    ASSERT_EQ(Setup(CHECK_SAFETY), 0);
    EXPECT_EQ(b->given_as[0], 4.87); // raised to the envelope
    EXPECT_EQ(b->given_as[1], 6.0);  // the larger given value stays
    EXPECT_EQ(b->given_link, 4.5);
    m->error_flags[CHECK_BENDING] = 1; // a failed bending design gives nothing
    ASSERT_EQ(Setup(CHECK_SAFETY), 0);
    EXPECT_EQ(b->given_as[0], 2.0);
    EXPECT_EQ(b->given_link, 3.0);

    m->safety_chosen = 1; // page 9: the chosen reinforcement is checked
    m->choose_reinforcement = 1;
    m->choice_area[0] = 9.42;
    m->choice_area[1] = 3.39;
    m->choice_axis_distance[0] = 5.5;
    m->choice_axis_distance[1] = 4.5;
    m->provided_link_area = 6.7;
    ASSERT_EQ(Setup(CHECK_SAFETY), 0);
    EXPECT_EQ(b->given_as[1], 9.42);
    EXPECT_EQ(b->given_as[0], 3.39);
    EXPECT_EQ(b->given_link, 6.7);
    EXPECT_EQ(b->axis_dist_2, 5.5);
    EXPECT_EQ(b->axis_dist_1, 4.5);
}

TEST_F(EngineSetup, HotSectionWithoutHotValuesIsRefused)
{
    m->check_safety = 1;
    m->check_fire = 1;
    m->fire_method = 0;
    m->safety_fire_strength = 1;
    EXPECT_EQ(Setup(CHECK_SAFETY), 2);
    EXPECT_EQ(b->materials.option_2, 0); // the cold section stays as it was set up
    m->safety_fire_strength = 0;
    EXPECT_EQ(Setup(CHECK_SAFETY), 0);
}

TEST_F(EngineSetup, ServiceCheckSettings)
{
    m->check_crack = m->check_stress = m->check_fatigue = m->check_tightness = m->check_fire = 1;

    m->crack_method = 1; // 7.3.4: calculated width
    m->crack_diameter[0] = 8; // 20 mm
    m->crack_diameter[1] = 5; // 12 mm
    m->wk_top = 0.2;
    m->wk_bottom = 0.3;
    ASSERT_EQ(Setup(CHECK_CRACK), 0);
    EXPECT_EQ(b->crack_switch, 1);
    EXPECT_EQ(b->crack_method, 4);
    EXPECT_EQ(b->crack_bar_diameter[0], 20.0);
    EXPECT_EQ(b->crack_bar_diameter[1], 12.0);
    EXPECT_EQ(b->crack_width[0], 0.2);
    EXPECT_EQ(b->crack_width[1], 0.3);
    EXPECT_EQ(b->stress_switch, 0); // only the requested type

    m->stress_steel_mode = 1;
    m->sigma_s[0] = 400.0;
    m->sigma_s[1] = 350.0;
    m->sigma_c_factor = 0.6;
    m->stress_check_only = 1;
    ASSERT_EQ(Setup(CHECK_STRESS), 0);
    EXPECT_EQ(b->stress_switch, 1);
    EXPECT_EQ(b->stress_steel_abs, 1);
    EXPECT_EQ(b->stress_steel_limit[1], 400.0);
    EXPECT_EQ(b->stress_steel_limit[3], 350.0);
    EXPECT_EQ(b->stress_concrete_limit[0], 0.6);
    EXPECT_EQ(b->stress_flag, 0);
    EXPECT_EQ(b->crack_switch, 0);

    m->fatigue_method = 0;
    m->fatigue_steel = 1;
    m->delta_sigma_rsk[0] = 175.0;
    m->phi_fat = 1.25;
    ASSERT_EQ(Setup(CHECK_FATIGUE), 0);
    EXPECT_EQ(b->fatigue_switch, 1);
    EXPECT_EQ(b->fatigue_range_required, 1);
    EXPECT_EQ(b->fatigue_range, 140.0); // 175 / 1.25
    m->phi_fat = 0.0; // no factor: no range (the driver reports it missing)
    ASSERT_EQ(Setup(CHECK_FATIGUE), 0);
    EXPECT_EQ(b->fatigue_range, 0.0);
    m->phi_fat = 0.8; // a magnification below 1 never raises the range
    ASSERT_EQ(Setup(CHECK_FATIGUE), 0);
    EXPECT_EQ(b->fatigue_range, 175.0);

    m->tight_kind = 0;
    m->tight_proof = 0;
    m->x_d_allowed = 30.0;
    ASSERT_EQ(Setup(CHECK_TIGHTNESS), 0);
    EXPECT_EQ(b->tightness_switch, 1);
    EXPECT_EQ(b->tightness_mode, 1);
    EXPECT_EQ(b->tightness_min_depth, 30.0);
    // Water-endangering substances: the required depth gamma_E e_tk, the
    // uncracked stresses times gamma_c.
    m->tight_kind = 1;
    m->e_tk_allowed = 40.0;
    m->gamma_e_tight = 1.5;
    m->gamma_c_tight = 1.25;
    ASSERT_EQ(Setup(CHECK_TIGHTNESS), 0);
    EXPECT_EQ(b->tightness_min_depth, 40.0);
    EXPECT_EQ(b->tightness_depth_factor, 1.5);
    EXPECT_EQ(b->tightness_stress_factor, 1.25);
    m->tight_kind = 0;

    m->fire_method = 1; // table 5.2a, method A
    m->fire_l0 = 3.5;
    ASSERT_EQ(Setup(CHECK_FIRE), 0);
    EXPECT_EQ(b->fire_table_switch, 1);
    EXPECT_EQ(b->fire_table_member, 1);
    EXPECT_EQ(b->fire_table_values[FIRE_TAB_L0], 3.5);
    EXPECT_EQ(b->fire_switch, 0);
    m->fire_method = 0; // hot design with a temperature profile
    m->fire_sides = 8;
    m->fire_profile_method = 1;
    m->fire_t_critical = 500.0;
    m->fire_hot_design = 0;
    m->fire_behaviour = 1; // column or wall
    m->fire_log_profile = 1;
    m->fire_profile_only = 1;
    ASSERT_EQ(Setup(CHECK_FIRE), 0);
    EXPECT_EQ(b->fire_switch, 2);
    EXPECT_EQ(b->fire_method, 1);
    EXPECT_EQ(b->fire_sides, 8);
    EXPECT_EQ(b->fire_values[FIRE_VAL_T_CRITICAL], 500.0);
    EXPECT_EQ(b->fire_load_settings[FIRE_LOAD_HOT_DESIGN], 0);
    EXPECT_EQ(b->fire_load_settings[FIRE_LOAD_PROFILE], 1);
    EXPECT_EQ(b->fire_load_settings[FIRE_LOAD_PROFILE_ONLY], 1);
    EXPECT_EQ(b->fire_zone_marker, 1);
    m->fire_hot_design = 1;
    m->fire_behaviour = 0;
    ASSERT_EQ(Setup(CHECK_FIRE), 0);
    EXPECT_EQ(b->fire_load_settings[FIRE_LOAD_HOT_DESIGN], 1);
    EXPECT_EQ(b->fire_zone_marker, 0);
}

} // namespace
