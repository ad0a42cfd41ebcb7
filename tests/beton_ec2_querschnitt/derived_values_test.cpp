// Tests of the derivation pass over the model: the order of its steps, that
// a second pass changes nothing, the argument order of the early-age calls,
// and the rules of the single steps. Expected values of the material, creep
// and early-age steps are the results of the same functions called with the
// arguments that each step must hand over.
#include <gtest/gtest.h>

#include <cstring>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/early_age_properties.h"
#include "beton_ec2/querschnitt/early_age_restraint.h"
#include "material/concrete_classes.h"
#include "material/creep_shrinkage.h"
#include "material/reinforcing_steels.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "model_fixture.h"

namespace {

// A uniaxial rectangle 30 x 60 of C30/37 (class 9) and B500A (steel 3).
Model_Ptr Derive_Model()
{
    Model_Ptr m = New_Model();
    m->code = 4;
    m->uniaxial = 1;
    m->safety.gamma_c_uls = 1.5;
    m->concrete_class = 9;
    m->density = 2400.0;
    m->steel_index[0] = m->steel_index[1] = 3;
    m->section_type = SECTION_RECTANGLE;
    m->b = 30.0;
    m->h = 60.0;
    m->d_side = 4.0;
    m->drying_exposed = 1;
    m->humidity = 50.0;
    m->cement_class = 1;
    m->t0 = 28.0;
    m->phi_eff = 0.6;
    m->hydration_simplified = 1;
    m->kt_free = 0.5;
    m->k_free = 0.8;
    m->fct_final_factor = 1.0;
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < BAR_LAYERS; ++k)
            m->bar_free_diameter[f][k] = -1.0;
    for (auto &row : m->choice_free_diameter)
        for (double &d : row)
            d = -1.0;
    return m;
}

// Every test starts from the model globals at program start.
class DeriveValues : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Model_Globals(); }
};

TEST_F(DeriveValues, LaterStepsUseTheResultsOfEarlierSteps)
{
    Model_Ptr m = Derive_Model();
    m->creep_on = 1;
    m->creep_compute = 1;
    m->sigma_c_factor = 0.6;
    m->stress_concrete_mode = 0;
    m->base_on = 1;
    m->base_as_bars = 1;
    m->bar_count[0][0] = 3;
    m->bar_diameter[0][0] = 13; // out of the list: index 0 (6 mm) after normalising
    m->bar_distance[0][0] = 5.0;
    m->tight_take_crack = 1;
    m->crack_diameter[0] = 8;
    Model_Derive_Values(m.get());

    double fck = Stbmat_Class_Fck(4, 9);
    EXPECT_EQ(m->f_ck, fck);
    EXPECT_DOUBLE_EQ(m->f_cd, Nad_Ec2()->alpha_cc * fck / 1.5); // 2 after 1
    EXPECT_EQ(m->area, 1800.0);                                  // 5
    EXPECT_EQ(m->perimeter, 180.0);                              // 6 after 5
    EXPECT_EQ(m->h0, 20.0);
    double fcm = Stbmat_Fcm(4, fck, 2200.0);
    EXPECT_EQ(m->phi, Creep_Coefficient_Text(50.0, 1, 200.0, 28.0, 25550.0, fcm, nullptr) * 0.6); // 7 after 6
    EXPECT_EQ(m->eps_cs, Creep_Shrinkage(50.0, 1, 200.0, 0.0, 25550.0, fcm, fck, nullptr));
    EXPECT_EQ(m->sigma_c, fck * 0.6); // 11 after 1
    EXPECT_EQ(m->bar_diameter[0][0], 0);
    EXPECT_EQ(m->crack_diameter[0], 0); // 12 after 9
    EXPECT_EQ(m->crack_free_diameter[0], 6.0);
    EXPECT_EQ(m->tight_diameter[0], 0); // 16 after 12
    EXPECT_EQ(m->tight_free_diameter[0], 6.0);
    EXPECT_EQ(m->d_left, 4.0); // 8
}

TEST_F(DeriveValues, SecondPassChangesNoByte)
{
    Model_Ptr m = Derive_Model();
    m->creep_on = 1;
    m->creep_compute = 1;
    m->eps_cs = 0.4;
    m->hydration_simplified = 0;
    m->restraint_mode = 3;
    m->compute_t_crit = m->compute_fct_eff = m->compute_e_c_eff = 1;
    m->compute_alpha_t = m->compute_delta_t = m->compute_cooling = 1;
    m->stress_concrete_mode = 1;
    m->sigma_c = 18.0;
    m->choice_rows[0] = 1;
    m->choice_bars[0][0] = 4;
    m->choice_diameter[0][0] = 7;
    m->link_legs = 2;
    m->link_spacing = 15.0;
    m->exposure_on = 1;
    m->exposure_corrosion[0] = 4;
    Model_Derive_Values(m.get());
    Section_Model *once = new Section_Model(*m);
    Model_Derive_Values(m.get());
    EXPECT_EQ(std::memcmp(once, m.get(), sizeof(Section_Model)), 0);
    delete once;
}

// The early-age functions are called in their own argument order (cement
// class, season, list, age ...), with distinct values for every argument.
TEST_F(DeriveValues, EarlyAgeArgumentOrder)
{
    Model_Ptr m = Derive_Model();
    m->hydration_simplified = 0;
    m->restraint_mode = 2;
    m->cement_class = 3;
    m->casting_season = 2;
    m->alpha_e_g = 1.3;
    m->compute_t_crit = m->compute_fct_eff = m->compute_e_c_eff = 1;
    m->compute_alpha_t = m->compute_delta_t = m->compute_cooling = 1;
    Model_Derive_Values(m.get());
    ASSERT_EQ(m->h0, 20.0);
    double t = Compute_Critical_Age(3, 1, nullptr, 20.0);
    t = t < 1.0 ? 1.0 : (t > 672.0 ? 672.0 : t);
    EXPECT_EQ(m->t_crit, t);
    EXPECT_EQ(m->fct_eff_factor, Compute_Tensile_Age_Factor(3, 2, nullptr, t));
    EXPECT_EQ(m->e_c_eff, Compute_Young_Modulus_Factor(3, nullptr, t, 1.3));
    EXPECT_EQ(m->alpha_t, Compute_Young_Expansion_Coefficient(nullptr, t));
    EXPECT_EQ(m->delta_t, Compute_Critical_Temperature_Drop(3, nullptr, 60.0));
    EXPECT_EQ(m->cooling, Compute_Mean_Cooling(3, 2, nullptr, 20.0));
    EXPECT_EQ(m->kc_mode, 1);
    EXPECT_EQ(m->restraint_force,
              Compute_Calculated_Restraint(m.get(), Compute_Slab_Restraint(m.get(), nullptr, 0), nullptr));
}

TEST_F(DeriveValues, CriticalAgeLimits)
{
    const struct {
        double entered;
        int late;
        double expected;
    } cases[] = {{0.5, 0, 1.0}, {1000.0, 0, 672.0}, {30.0, 0, 30.0}, {30.0, 1, 672.0}};
    for (const auto &c : cases) {
        Model_Ptr m = Derive_Model();
        m->hydration_simplified = 0;
        m->restraint_mode = c.late ? 3 : 1;
        m->late_restraint = c.late;
        m->compute_t_crit = 1; // not used outside ground slabs and walls
        m->t_crit = c.entered;
        Model_Derive_Values(m.get());
        EXPECT_EQ(m->t_crit, c.expected) << c.entered;
    }
}

TEST_F(DeriveValues, DensityOfTheConcreteClass)
{
    // A lightweight class keeps 800 to 2000 kg/m3 (EN 206 density classes
    // D1.0 to D2.0): the design laws take a lightweight concrete above 2000
    // as 2000 (material/stbmat.cpp), so the model holds the value designed
    // with.
    const struct {
        int concrete_class;
        double entered, expected;
    } cases[] = {{20, 700.0, 800.0},   {20, 2500.0, 2000.0}, {20, 2100.0, 2000.0},
                 {24, 1600.0, 1600.0}, {24, 2000.0, 2000.0}, {9, 1800.0, 2200.0}};
    for (const auto &c : cases) {
        Model_Ptr m = Derive_Model();
        m->concrete_class = c.concrete_class;
        m->density = c.entered;
        Model_Derive_Values(m.get());
        EXPECT_EQ(m->density, c.expected) << c.concrete_class << " " << c.entered;
    }
    Model_Ptr free_concrete = Derive_Model();
    free_concrete->concrete_class = FREE_CONCRETE_CLASS;
    free_concrete->f_ck = 27.0;
    free_concrete->density = 2500.0;
    Model_Derive_Values(free_concrete.get());
    EXPECT_EQ(free_concrete->f_ck, 27.0);
    EXPECT_EQ(free_concrete->density, 2500.0);
}

TEST_F(DeriveValues, DesignStrengthFactor)
{
    const Nad_Ec2_Params *p = Nad_Ec2();
    Model_Ptr m = Derive_Model();
    m->safety.gamma_c_uls = 0.0; // situation "frei" before a value is typed
    Model_Derive_Values(m.get());
    EXPECT_EQ(m->f_cd, 0.0);

    Model_Ptr bridge = Derive_Model();
    bridge->code = 21;
    bridge->arrangement = 3;
    bridge->concrete_class = 24; // lightweight
    Model_Derive_Values(bridge.get());
    EXPECT_DOUBLE_EQ(bridge->f_cd, p->alpha_cc_bridge * bridge->f_ck / 1.5);

    Model_Ptr plain = Derive_Model();
    plain->arrangement = 3;
    Model_Derive_Values(plain.get());
    EXPECT_DOUBLE_EQ(plain->f_cd, p->alpha_cc_pl * plain->f_ck / 1.5);

    Model_Ptr light = Derive_Model();
    light->concrete_class = 24;
    Model_Derive_Values(light.get());
    EXPECT_EQ(light->lightweight, 1);
    EXPECT_DOUBLE_EQ(light->f_cd, p->alpha_lcc * light->f_ck / 1.5);
}

// EN 1992-2 (code 21) takes the concrete of EN 1992-1-1, Table 3.1 for the
// values the list prints, the limit x/d follows and a free concrete starts
// from; by hand (Table 3.1): C60/75 eps_c2 = 2.0 + 0.085 x 10^0.53 = 2.288,
// eps_cu2 = 2.6 + 35 x 0.3^4 = 2.8835, n = 1.4 + 23.4 x 0.3^4 = 1.5895 (DIN
// 1045-1, Table 9: 2.06, 2.7, 1.9); C90/105 2.6, 2.6, 1.4 (2.17, 2.3, 1.6).
TEST_F(DeriveValues, BridgeCodeTakesTable31)
{
    const struct {
        int concrete_class;
        double eps_c2, eps_cu2, n;
    } cases[] = {{15, -2.2880, -2.8835, 1.5895}, {18, -2.6, -2.6, 1.4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.concrete_class);
        Model_Ptr m = Derive_Model();
        m->code = 21;
        m->concrete_class = c.concrete_class;
        Model_Derive_Values(m.get());
        EXPECT_NEAR(m->eps_c2, c.eps_c2, 5e-5);
        EXPECT_NEAR(m->eps_cu2, c.eps_cu2, 5e-5);
        EXPECT_NEAR(m->n_c2, c.n, 5e-5);
        // A free concrete chosen now starts from these values.
        m->concrete_class = FREE_CONCRETE_CLASS;
        Model_Derive_Values(m.get());
        EXPECT_NEAR(m->eps_cu2, c.eps_cu2, 5e-5);
    }
}

TEST_F(DeriveValues, SecondSteelEntry)
{
    Model_Ptr solid = Derive_Model();
    solid->section_type = SECTION_CIRCLE;
    solid->r_outer = 30.0;
    solid->steel_index[1] = FREE_STEEL_INDEX;
    solid->f_yk[1] = 420.0;
    solid->alpha_e[0] = 6.5;
    Model_Derive_Values(solid.get());
    EXPECT_EQ(solid->steel_index[1], solid->steel_index[0]);
    EXPECT_EQ(solid->f_yk[1], solid->f_yk[0]);
    EXPECT_EQ(solid->alpha_e[1], 6.5);

    Model_Ptr hollow = Derive_Model();
    hollow->section_type = SECTION_CIRCLE;
    hollow->hollow = 1;
    hollow->r_outer = 30.0;
    hollow->r_inner = 20.0;
    hollow->steel_index[1] = FREE_STEEL_INDEX;
    hollow->f_yk[1] = 420.0;
    Model_Derive_Values(hollow.get());
    EXPECT_EQ(hollow->steel_index[1], FREE_STEEL_INDEX);
    EXPECT_EQ(hollow->f_yk[1], 420.0);

    Model_Ptr biaxial = Derive_Model();
    biaxial->uniaxial = 0;
    biaxial->steel_index[1] = FREE_STEEL_INDEX;
    Model_Derive_Values(biaxial.get());
    EXPECT_EQ(biaxial->steel_index[1], 3);
}

TEST_F(DeriveValues, PerimeterCreepSwitchAndCrackFactorLimits)
{
    Model_Ptr m = Derive_Model();
    m->drying_exposed = 0;
    m->h0 = 15.0;
    m->creep_on = 0;
    m->creep_compute = 1;
    m->phi = 2.0;
    m->eps_cs = -0.4;
    m->kt_free = 0.7;
    m->k_free = 0.0;
    m->fct_eff_factor = 0.0;
    m->fct_final_factor = 0.0;
    Model_Derive_Values(m.get());
    EXPECT_EQ(m->perimeter, 240.0); // 2 x 1800 / 15
    EXPECT_EQ(m->phi, 0.0);
    EXPECT_EQ(m->eps_cs, 0.0);
    EXPECT_EQ(m->kt_free, 0.6);
    EXPECT_EQ(m->k_free, 1.0);
    EXPECT_EQ(m->fct_eff_factor, 0.65);
    EXPECT_EQ(m->fct_final_factor, 1.0);
}

TEST_F(DeriveValues, PlateFacesMeshesAndDiameterChoices)
{
    Model_Ptr m = Derive_Model();
    m->section_type = SECTION_T_BEAM;
    m->b_top = 100.0;
    m->h_top = 15.0;
    m->mesh_on[0] = m->mesh_on[1] = 1;
    m->choice_mesh_on[0] = m->choice_mesh_on[1] = 1;
    m->crack_diameter[0] = 13;
    m->crack_diameter[1] = 12;
    m->crack_free_diameter[1] = 17.0;
    Model_Derive_Values(m.get());
    EXPECT_EQ(TOP_FACE_IS_PLATE, 1);
    EXPECT_EQ(BOTTOM_FACE_IS_PLATE, 0);
    EXPECT_EQ(m->mesh_on[0], 0);
    EXPECT_EQ(m->mesh_on[1], 1);
    EXPECT_EQ(m->choice_mesh_on[0], 0);
    EXPECT_EQ(m->crack_diameter[0], 0);
    EXPECT_EQ(m->crack_free_diameter[0], 6.0);
    EXPECT_EQ(m->crack_free_diameter[1], 17.0);

    m->uniaxial = 0;
    m->d_left = 3.0;
    m->d_right = 5.0;
    Model_Derive_Values(m.get());
    EXPECT_EQ(TOP_FACE_IS_PLATE, 0);
    EXPECT_EQ(m->d_side, 4.0);
}

} // namespace
