// calc_15_shear_settings_test.cpp - the shear settings of the model on
// their way into the shear engine's record: the model's value, set up into
// the uniaxial check block (Setup_Standard_Engine), made plausible by the
// check driver and handed over by Calc15_Shear_Settings. One case per
// record field of the mapping table, each with the model option that fills
// it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "beton/bemessung/model_15.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/calc_125_engine_setup.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "model_fixture.h"
#include "nad/nad_set.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_shear.h"
#include "tests/support/nad_test_env.h"
#include "tests/support/rectangle_position.h"
#include "tests/support/scratch_dir.h"

namespace {

// Runs a section model through the whole chain up to the shear engine's record and checks what
// arrives there. Record is the common path: it lays down the base position, lets the caller change
// it, derives values, sets up the block, runs data check and driver, and then reads the record out
// of the block. The block is global, so SetUp and TearDown bracket its state for each test, while
// the cases inside one test share both block and model. The first test compares single record
// fields; the other two use Record mainly to fill the block and then query the block itself.
class ShearSettings : public Nad_Env {
protected:
    Model_Ptr m = New_Model();
    // Points at the global block, not at a copy. What a run leaves there outlives Record, which
    // the later tests rely on, and would outlive the test if TearDown did not free it.
    Calc15_Block *b = &CALC15_BLOCK;
    Scratch_Dir dir;

    void SetUp() override
    {
        Nad_Env::SetUp();
        // A fatal failure here makes gtest skip the test body, so no case runs under another
        // annex's values; TearDown still runs.
        ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
        REFRESH_MODE = 1;
        FILE_ID = 1;
        // Must be set before the first Record call, so that a path built from the position lies in
        // the scratch folder.
        Set_Position_Path((dir.Path() + "/POS").c_str());
    }

    void TearDown() override
    {
        // Lists are closed while the position path still stands; the path is reset afterwards,
        // before the member dir is destroyed.
        Calc15_Close_Aux_Lists();
        Set_Position_Path("");
        // The rows belong to the global block and no destructor of the fixture releases them, so
        // they are freed by hand.
        Calc15_Free_List(&b->bending_list);
        Calc15_Free_Results(&b->results);
        Nad_Env::TearDown();
    }

    // The rectangle 30/60 of the run tests with the shear design on,
    // changed by `change`, set up, checked by the driver with one
    // combination, and the record the shear design fills from the block.
    Shear_Params Record(const std::function<void(Section_Model *)> &change)
    {
        // The base position comes before the change, so the change has the last word, and the
        // derived values come after it, so they follow the changed model. With any other order a
        // case would test the plain rectangle or stale derived values.
        Make_Rectangle_Position(m.get());
        m->shear_on = 1;
        change(m.get());
        Model_Derive_Values(m.get());
        Set_Check_Design_Values(m.get(), CHECK_BENDING);
        // EXPECT and not ASSERT, because gtest's fatal assertions need a void function and this
        // one returns the record. After a failed step the later ones therefore still run, and the
        // first message reported is the one to read.
        EXPECT_EQ(Setup_Standard_Engine(m.get(), CHECK_BENDING), 0);
        // The two allocators are expected to answer -1, while the other steps checked here are
        // expected to answer 0.
        EXPECT_EQ(Calc15_Alloc_Combinations(&b->bending_list.rows, 1), -1);
        b->bending_list.count = 1;
        b->bending_list.rows[0] = {1.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 100.0, 0.0};
        // One result row for the one combination; the lever arm test reads it as results[0] after
        // Record has returned.
        EXPECT_EQ(Calc15_Alloc_Results(&b->results, 1), -1);
        EXPECT_EQ(Stbmat_Design_Laws(&b->materials, 0), 0);
        b->calc_kind = 0;
        EXPECT_EQ(Model15_Check_Data(b, nullptr), 0);
        EXPECT_EQ(Calc15_Check_Driver(b, nullptr), 0);
        Shear_Params r;
        // Initialised first, so that a field the settings leave alone holds a defined value and
        // not stack contents.
        Calc15_Init_Shear_Params(&r);
        Calc15_Shear_Settings(b, &r);
        // The record is returned by value and stays valid when the next call refills the block.
        return r;
    }
};

// One row of the mapping table. Integer and floating fields share the one type double, so a single
// comparison serves them all.
struct Case {
    const char *field; // record field, and the model option that fills it
    std::function<void(Section_Model *)> change;
    std::function<double(const Shear_Params &)> get;
    double want;
};

void T_Beam(Section_Model *m)
{
    m->section_type = SECTION_T_BEAM;
    m->h_top = 15.0;
    m->b_top = 100.0;
}

TEST_F(ShearSettings, EveryRecordFieldFromItsModelOption)
{
    const Case cases[] = {
        {"member_type: beam", [](Section_Model *) {}, [](const Shear_Params &r) { return (double)r.member_type; }, 0},
        {"member_type: rectangle designed as a slab", [](Section_Model *m) { m->min_shear_mode = 2; },
         [](const Shear_Params &r) { return (double)r.member_type; }, 1},
        {"member_type: slab", [](Section_Model *m) { m->section_type = SECTION_SLAB; },
         [](const Shear_Params &r) { return (double)r.member_type; }, 2},
        {"link_steel: as the bending steel (the free steel 13)", [](Section_Model *m) { m->shear_steel = 11; },
         [](const Shear_Params &r) { return (double)r.link_steel; }, 13},
        {"link_steel: B500B", [](Section_Model *m) { m->shear_steel = 4; },
         [](const Shear_Params &r) { return (double)r.link_steel; }, 4},
        {"min_links: with minimum", [](Section_Model *m) { m->min_shear_mode = 0; },
         [](const Shear_Params &r) { return (double)r.min_links; }, 1},
        {"min_links: without minimum", [](Section_Model *m) { m->min_shear_mode = 1; },
         [](const Shear_Params &r) { return (double)r.min_links; }, 0},
        {"method: Schubbewehrung vermeiden in a slab", [](Section_Model *m) {
             m->section_type = SECTION_SLAB;
             m->avoid_links = 1;
         },
         [](const Shear_Params &r) { return (double)r.method; }, 1},
        {"method: links in a slab", [](Section_Model *m) {
             m->section_type = SECTION_SLAB;
             m->avoid_links = 0;
         },
         [](const Shear_Params &r) { return (double)r.method; }, 0},
        {"method: a beam keeps its links", [](Section_Model *m) { m->avoid_links = 1; },
         [](const Shear_Params &r) { return (double)r.method; }, 0},
        {"v_min_switch: V_Rd,c limited", [](Section_Model *m) { m->limit_vrdc = 1; },
         [](const Shear_Params &r) { return (double)r.v_min_switch; }, 1},
        {"v_min_switch: off", [](Section_Model *m) { m->limit_vrdc = 0; },
         [](const Shear_Params &r) { return (double)r.v_min_switch; }, 0},
        {"link_angle: 120 deg is 60 deg", [](Section_Model *m) { m->link_angle = 120.0; },
         [](const Shear_Params &r) { return r.link_angle; }, 60},
        {"links_provided: initial links a_sb", [](Section_Model *m) {
             m->base_on = 1;
             m->base_shear_reinforcement = 5.0;
         },
         [](const Shear_Params &r) { return r.links_provided; }, 5},
        {"cover_longitudinal: c_v,l with the z check", [](Section_Model *m) {
             // The same c_vd of 3.5 stands in this case and the next; only z_check differs, so the
             // results 3.5 and 0 come from the switch alone.
             m->z_check = 1;
             m->c_vd = 3.5;
         },
         [](const Shear_Params &r) { return r.cover_longitudinal; }, 3.5},
        {"cover_longitudinal: none without the z check", [](Section_Model *m) {
             m->z_check = 0;
             m->c_vd = 3.5;
         },
         [](const Shear_Params &r) { return r.cover_longitudinal; }, 0},
        {"simplified_strut: vereinfacht", [](Section_Model *m) { m->strut_mode = 1; },
         [](const Shear_Params &r) { return (double)r.simplified_strut; }, 1},
        {"theta_user: free", [](Section_Model *m) { m->strut_mode = 0; },
         [](const Shear_Params &r) { return r.theta_user; }, 0},
        {"theta_user: given 30 deg", [](Section_Model *m) {
             // The angle counts with mode 2; in the free mode of the case before, the record holds
             // 0.
             m->strut_mode = 2;
             m->strut_angle = 30.0;
         },
         [](const Shear_Params &r) { return r.theta_user; }, 30},
        {"t_ef: given with torsion", [](Section_Model *m) {
             m->torsion_on = 1;
             m->t_eff = 12.0;
         },
         [](const Shear_Params &r) { return r.t_ef; }, 12},
        {"t_ef: none without torsion", [](Section_Model *m) {
             // The thickness stays given, to show that it does not reach the record once torsion
             // is off.
             m->torsion_on = 0;
             m->t_eff = 12.0;
         },
         [](const Shear_Params &r) { return r.t_ef; }, 0},
        {"flange_share_1: 60 % in the top flange", [](Section_Model *m) {
             T_Beam(m);
             m->flange_on = 1;
             // The percentage becomes a fraction and is halved: 60 / 100 / 2 = 0.3. The bottom
             // flange follows the same rule, 40 / 100 / 2 = 0.2.
             m->flange_share_top = 60.0;
         },
         [](const Shear_Params &r) { return r.flange_share_1; }, 0.3},
        {"flange_share_2: 40 % in the bottom flange of an I", [](Section_Model *m) {
             T_Beam(m);
             // After T_Beam, which would otherwise put the type back to the T-beam.
             m->section_type = SECTION_I;
             m->h_bottom = 20.0;
             m->b_bottom = 50.0;
             m->flange_on = 1;
             m->flange_share_bottom = 40.0;
         },
         [](const Shear_Params &r) { return r.flange_share_2; }, 0.2},
        {"flange_length: a_v 150 cm", [](Section_Model *m) {
             T_Beam(m);
             m->flange_on = 1;
             // Given in cm, handed over in m: 150 / 100 = 1.5.
             m->flange_a_v = 150.0;
         },
         [](const Shear_Params &r) { return r.flange_length; }, 1.5},
        {"flange_moment: |Delta M| of -80 kNm", [](Section_Model *m) {
             T_Beam(m);
             m->flange_on = 1;
             // Negative on purpose: the record takes the magnitude, 80.
             m->flange_delta_m = -80.0;
         },
         [](const Shear_Params &r) { return r.flange_moment; }, 80},
        {"interface_on: joint of a rectangle", [](Section_Model *m) { m->joint_on = 1; },
         [](const Shear_Params &r) { return (double)r.interface_on; }, 1},
        {"interface_on: no joint on an I section", [](Section_Model *m) {
             T_Beam(m);
             m->section_type = SECTION_I;
             m->h_bottom = 20.0;
             m->b_bottom = 50.0;
             // The joint is asked for and still has to arrive as off, because of the section type.
             m->joint_on = 1;
         },
         [](const Shear_Params &r) { return (double)r.interface_on; }, 0},
        {"joint_type: rau", [](Section_Model *m) {
             m->joint_on = 1;
             m->joint_surface = 1;
         },
         [](const Shear_Params &r) { return (double)r.joint_type; }, 1},
        {"joint_type: the reset glatt without a joint", [](Section_Model *m) {
             m->joint_on = 0;
             // Differs from the expected 2, so a surface passed on in spite of the missing joint
             // would show.
             m->joint_surface = 1;
         },
         [](const Shear_Params &r) { return (double)r.joint_type; }, 2},
        {"joint_dynamic", [](Section_Model *m) {
             m->joint_on = 1;
             m->joint_dynamic = 1;
         },
         [](const Shear_Params &r) { return (double)r.joint_dynamic; }, 1},
        {"joint_share: beta 0.7", [](Section_Model *m) {
             m->joint_on = 1;
             m->joint_beta = 0.7;
         },
         [](const Shear_Params &r) { return r.joint_share; }, 0.7},
        {"joint_normal: n 10 kN/m", [](Section_Model *m) {
             m->joint_on = 1;
             m->joint_normal = 10.0;
         },
         [](const Shear_Params &r) { return r.joint_normal; }, 10},
        {"joint_width: given b_i 25 cm", [](Section_Model *m) {
             m->joint_on = 1;
             m->joint_width_mode = 2;
             // Below the web width of 30, so it passes unchanged; the case with 45 is cut to
             // min(45, 30) = 30.
             m->joint_width = 25.0;
         },
         [](const Shear_Params &r) { return r.joint_width; }, 25},
        {"joint_width: a rectangle's plate width (mode 1) is its width b 30", [](Section_Model *m) {
             m->joint_on = 1;
             m->joint_width_mode = 1;
             // A decoy: mode 1 must not read the given width, so 15 in the record would mean that
             // the mode was ignored.
             m->joint_width = 15.0;
         },
         [](const Shear_Params &r) { return r.joint_width; }, 30},
        {"joint_width: a T-beam's plate width 100 at most its web 30", [](Section_Model *m) {
             T_Beam(m);
             m->joint_on = 1;
             // The plate is 100 wide, the web 30: min(100, 30) = 30.
             m->joint_width_mode = 1;
         },
         [](const Shear_Params &r) { return r.joint_width; }, 30},
        {"joint_width: given 45 cm at most the web 30", [](Section_Model *m) {
             m->joint_on = 1;
             m->joint_width_mode = 2;
             m->joint_width = 45.0;
         },
         [](const Shear_Params &r) { return r.joint_width; }, 30},
        {"joint_angle: the given strut angle at the joint", [](Section_Model *m) {
             m->joint_on = 1;
             m->strut_mode = 2;
             m->strut_angle = 30.0;
         },
         [](const Shear_Params &r) { return r.joint_angle; }, 30},
        {"joint_angle: none without a joint", [](Section_Model *m) {
             m->joint_on = 0;
             m->strut_mode = 2;
             // Same mode and angle as in the case before; only the missing joint turns the 30 into
             // 0.
             m->strut_angle = 30.0;
         },
         [](const Shear_Params &r) { return r.joint_angle; }, 0},
        {"ring_factor: kappa_k of a circle", [](Section_Model *m) {
             m->section_type = SECTION_CIRCLE;
             m->r_outer = 25.0;
             m->d_outer = 5.0;
             m->efficiency_k = 0.8;
         },
         [](const Shear_Params &r) { return r.ring_factor; }, 0.8},
    };
    for (const Case &c : cases) {
        // Names the case in every failure below, including those raised inside Record.
        SCOPED_TRACE(c.field);
        const Shear_Params r = Record(c.change);
        // The tolerance only absorbs rounding from conversions such as the halved percentages; the
        // whole-number fields have to match.
        EXPECT_NEAR(c.get(r), c.want, 1e-12);
    }
}

// The joint settings that the design output prints are those the engine
// gets; without a joint the reset values.
TEST_F(ShearSettings, JointSettingsOfTheOutput)
{
    // Each value differs from its reset value (surface 0 against 2, dynamic 1 against 0, normal
    // -12 against 0, angle 35 against 0), so a setting that got lost cannot pass for one handed
    // over.
    const Shear_Params r = Record([](Section_Model *m) {
        m->joint_on = 1;
        m->joint_surface = 0;
        m->joint_dynamic = 1;
        m->joint_normal = -12.0;
        m->strut_mode = 2;
        m->strut_angle = 35.0;
    });
    // Read from the block, which still holds this run; the next Record call overwrites it.
    Calc15_Joint_Settings j = Calc15_Get_Joint_Settings(b);
    EXPECT_EQ(j.surface_kind, r.joint_type);
    // The line before only ties output and record together; this one pins the value, so both being
    // wrong alike would fail too.
    EXPECT_EQ(j.surface_kind, 0);
    EXPECT_EQ(j.dynamic, 1);
    EXPECT_EQ(j.n_ed, -12.0);
    EXPECT_EQ(j.strut_angle, 35.0);
    // Run for its effect on the block; the returned record is not needed.
    Record([](Section_Model *m) { m->joint_on = 0; });
    j = Calc15_Get_Joint_Settings(b);
    EXPECT_EQ(j.surface_kind, 2);
    EXPECT_EQ(j.dynamic, 0);
    EXPECT_EQ(j.n_ed, 0.0);
    EXPECT_EQ(j.strut_angle, 0.0);
}

// The lever arm of a beam: from the bending design, or the assumption
// z = 0.9 d, which reaches the row.
TEST_F(ShearSettings, LeverArmAssumption)
{
    // The returned record is dropped here as well: the lever arm stands in the block's result row,
    // which the driver has filled.
    Record([](Section_Model *m) { m->lever_arm_mode = 0; });
    EXPECT_EQ(Calc15_Shear_Lever_Assumed(b), 0);
    // A clear distance from 0.9 d shows that the bending design's own lever arm was taken; without
    // it the second half could pass even if the mode had no effect.
    EXPECT_GT(std::fabs(b->results[0].shear.lever_arm - 0.9 * b->results[0].d_eff), 1.0);
    Record([](Section_Model *m) { m->lever_arm_mode = 1; });
    EXPECT_EQ(Calc15_Shear_Lever_Assumed(b), 1);
    // The effective depth comes from the same row, so the test holds the ratio and not a fixed
    // depth.
    EXPECT_NEAR(b->results[0].shear.lever_arm, 0.9 * b->results[0].d_eff, 1e-9);
}

} // namespace
