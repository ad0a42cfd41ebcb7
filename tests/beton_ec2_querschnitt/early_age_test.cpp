// Early-age concrete: the table values of young concrete (strength and
// modulus development, critical age, temperature differences, expansion
// coefficient) and the restraint forces of walls, ground slabs and after
// EC 2, each against values worked out by hand from the tables.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/early_age_properties.h"
#include "beton_ec2/querschnitt/early_age_restraint.h"
#include "itools/rounding.h"
#include "nad/nad_set.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/report/vev_capture.h"
#include "report/vev_text.h"

namespace {

// Cement indices: 0 CEM 32.5 N (slow), 1 32.5 R and 2 42.5 N (normal),
// 3 42.5 R, 4 52.5 N and 5 52.5 R (fast).
TEST(EarlyAgeProperties, TablesByHand)
{
    // k_ct(t): linear between the ages of the table, k_j by season.
    EXPECT_NEAR(Compute_Tensile_Age_Factor(2, 0, nullptr, 60.0), 0.70, 1e-12); // 0.65 + 0.10 * 12/24
    EXPECT_NEAR(Compute_Tensile_Age_Factor(2, 1, nullptr, 60.0), 0.77, 1e-12); // summer k_j 1.1
    EXPECT_NEAR(Compute_Tensile_Age_Factor(5, 0, nullptr, 100.0), 0.85 + 0.05 * 28.0 / 48.0, 1e-12);
    EXPECT_NEAR(Compute_Tensile_Age_Factor(5, 3, nullptr, 100.0), 0.9 * 0.879166666667, 1e-9); // winter 0.79125
    EXPECT_NEAR(Compute_Tensile_Age_Factor(0, 0, nullptr, 10.0), 0.35, 1e-12);  // below 24 h
    EXPECT_NEAR(Compute_Tensile_Age_Factor(0, 0, nullptr, 1000.0), 1.0, 1e-12); // from 672 h on
    EXPECT_NEAR(Compute_Tensile_Age_Factor(3, 2, nullptr, 700.0), 1.2, 1e-12);
    // t_crit: slab of CEM 32.5 R, h0 50 cm: t_max,T 28 h (26..30 between 40
    // and 60 cm), 1.2 * 28 + 20 = 53.6 -> 54 h; wall of CEM 52.5 N, h0 70 cm:
    // t_max,T 30 h, 1.3 * 30 + 24 = 63 h.
    EXPECT_EQ(Compute_Critical_Age(1, 1, nullptr, 50.0), 54.0);
    EXPECT_EQ(Compute_Critical_Age(4, 0, nullptr, 70.0), 63.0);
    EXPECT_EQ(Compute_Critical_Age(0, 0, nullptr, 10.0), 60.0); // first value: 1.3 * 28 + 24 = 60.4
    // Delta T_crit: slow cement 10 -> 15 K between 29.999 and 60.001 cm, 20 K
    // above; the other classes 15 -> 20 K and 40 K above.
    EXPECT_DOUBLE_EQ(Compute_Critical_Temperature_Drop(0, nullptr, 45.0), 12.5); // 10 + 5 * 15.001/30.002
    EXPECT_DOUBLE_EQ(Compute_Critical_Temperature_Drop(0, nullptr, 29.99), 10.0);
    EXPECT_DOUBLE_EQ(Compute_Critical_Temperature_Drop(0, nullptr, 60.001), 15.0);
    EXPECT_DOUBLE_EQ(Compute_Critical_Temperature_Drop(0, nullptr, 60.002), 20.0);
    EXPECT_DOUBLE_EQ(Compute_Critical_Temperature_Drop(2, nullptr, 60.001), 20.0);
    EXPECT_DOUBLE_EQ(Compute_Critical_Temperature_Drop(2, nullptr, 60.002), 40.0);
    // alpha_T: 2.5 d lies between 13 (2 d) and 12 (3 d).
    EXPECT_DOUBLE_EQ(Compute_Young_Expansion_Coefficient(nullptr, 60.0), 12.5);
    EXPECT_DOUBLE_EQ(Compute_Young_Expansion_Coefficient(nullptr, 12.0), 15.0);
    EXPECT_DOUBLE_EQ(Compute_Young_Expansion_Coefficient(nullptr, 800.0), 10.0);
    // k_Et of normal cement at 60 h: (0.81 + 0.86)/2; alpha_E,g multiplies.
    EXPECT_NEAR(Compute_Young_Modulus_Factor(2, nullptr, 60.0, 1.0), 0.835, 1e-12);
    EXPECT_NEAR(Compute_Young_Modulus_Factor(2, nullptr, 60.0, 1.2), 1.002, 1e-12);
    // Delta T_c,B of normal cement in spring: 14 K at 30 cm, 20 K at 50 cm,
    // 0.3 K/cm, also beyond 50 cm.
    EXPECT_DOUBLE_EQ(Compute_Mean_Cooling(2, 0, nullptr, 40.0), 17.0);
    EXPECT_DOUBLE_EQ(Compute_Mean_Cooling(2, 0, nullptr, 70.0), 26.0);
    EXPECT_DOUBLE_EQ(Compute_Mean_Cooling(5, 3, nullptr, 30.0), 15.0); // winter, fast
    EXPECT_DOUBLE_EQ(Compute_Mean_Cooling(0, 2, nullptr, 50.0), 16.0); // high summer, slow
}

TEST(EarlyAgeProperties, DerivationTexts)
{
    Captured_Stream out;
    Compute_Tensile_Age_Factor(2, 1, out.get(), 60.0);
    Compute_Critical_Age(1, 1, out.get(), 50.0);
    Compute_Young_Modulus_Factor(2, out.get(), 60.0, 1.0);
    Compute_Tensile_Age_Factor(2, -1, out.get(), 60.0);
    Vev_End_Text(out.get());
    const std::string text = out.Text();
    for (const char *line :
         {"k╬\\ct╬r = k╬\\j╬r╬/.╬rk╬\\ct(t)╬r = 0.77 für normal erhärtenden Beton (CEM 42.5 N) und t╬\\crit╬r = 60 h, "
          "k╬\\ct(t)╬r = 0.70,\n k╬\\j╬r = 1.1 (Sommer)\n",
          "t╬\\crit╬r = 1.2╬/.╬rt╬\\max,T╬r+20 = 54 h,\n t╬\\max,T╬r = 28 h für normal erhärtenden Beton (CEM 32.5 R) und "
          "h╬\\0╬r = 50.0 cm\n",
          "k╬\\Et╬r = ║╬\\E,g╬r╬/.╬r0.83 = 0.83 für normal erhärtenden Beton (CEM 42.5 N) und t╬\\crit╬r = 60 h, "
          "║╬\\E,g╬r = 1.0\n",
          "k╬\\ct╬r = 0.70 für normal erhärtenden Beton (CEM 42.5 N) und t╬\\crit╬r = 60 h\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n---\n" << text;
}

class Restraint : public ::testing::Test {
  protected:
    Model_Ptr m = New_Model();
    void SetUp() override
    {
        Nad_Base_Number();
        ACTIVE_NAD.base_number = 0;
        m->section_type = SECTION_RECTANGLE;
        m->h = 40.0;
        m->b = 400.0;
        m->d_top = m->d_bottom = 5.0;
        m->kc_mode = 1; // centric restraint: both faces count
        m->f_ctm = 2.9;
        m->E_cm = 33000.0;
        m->fct_eff_factor = 0.7;
    }
};

TEST_F(Restraint, CoefficientAndWallDegree)
{
    EXPECT_DOUBLE_EQ(Restraint_Coefficient(30, 5, 1, 0), 1.5);  // r = 6, r/4
    EXPECT_DOUBLE_EQ(Restraint_Coefficient(30, 5, 1, 1), 2.6);  // r doubled to 12
    EXPECT_DOUBLE_EQ(Restraint_Coefficient(60, 5, 1, 0), 2.6);
    EXPECT_DOUBLE_EQ(Restraint_Coefficient(400, 5, 1, 0), 5.0); // r = 80
    EXPECT_DOUBLE_EQ(Restraint_Coefficient(30, 5, 2, 0), 2.5);  // kind 2
    EXPECT_DOUBLE_EQ(Restraint_Coefficient(30, 5, 1, 3), 2.5);
    EXPECT_DOUBLE_EQ(Restraint_Coefficient(30, 5, 1, -1), 2.5);
    EXPECT_DOUBLE_EQ(Restraint_Coefficient(30, 0.0, 4, 0), 2.5);
    const struct {
        double ratio, degree;
    } walls[] = {{0.5, 0.35}, {1.0, 0.35}, {2.0, 0.5}, {5.0, 0.775}, {7.0, 0.90}, {8.0, 1.0}, {10.0, 1.0}};
    for (const auto &w : walls)
        EXPECT_NEAR(Wall_Restraint_Degree(w.ratio), w.degree, 1e-12) << w.ratio;
}

// Wall of normal cement cast in spring, h0 40 cm, t 60 h, E_cm 33000 N/mm2,
// without shrinkage: E_c(t) = 0.835 * 1.05 * 33000 = 28932.75 N/mm2,
// sigma_ct(t) = 12.5e-6 * 17.0 * 28932.75 = 6.1482 N/mm2; L_w/H_w = 20/4 = 5
// gives k_ct,d = 0.775 and sigma_ct,d = 4.7649 N/mm2. Centric restraint:
// h_c,ef = 2.5 * 5 = 12.5 cm per face (below h/2 = 20), A_c,eff = 25 * 400
// = 10000 cm2, N_ct = 0.1 * 4.7649 * 10000 = 4764.86 kN.
TEST_F(Restraint, WallByHand)
{
    m->restraint_mode = 3;
    m->restraint_length = 20.0;
    m->e_c_eff = 0.835;
    m->alpha_t = 12.5;
    m->cooling = 17.0;
    EXPECT_DOUBLE_EQ(Restraint_Effective_Area(m.get()), 10000.0);
    EXPECT_NEAR(Compute_Wall_Restraint(m.get(), nullptr, 0), 4764.862, 0.001);
    EXPECT_NEAR(Vev_Wall_Restraint(m.get(), nullptr, 0), 4764.862, 0.001);
    EXPECT_EQ(Vev_Slab_Restraint(m.get(), nullptr, 0), 0.0); // not a ground slab
    Captured_Stream out;
    Compute_Wall_Restraint(m.get(), out.get(), 2);
    Vev_End_Text(out.get());
    const std::string text = out.Text();
    EXPECT_NE(text.find("╠╬\\ct,d╬r = k╬\\ct,d╬r╬/.╬r╠╬\\ct(t)╬r = 4.76 N/mm², k╬\\ct,d╬r = "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" = 6.15 N/mm²\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" für L╬\\w╬r/H╬\\w╬r = 5.00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("╬_Zwangsschnittgröße╬r N╬\\ct╬r = 4764.86 kN\n"), std::string::npos) << text;
    // Other section types have no wall force and write nothing.
    m->section_type = SECTION_T_BEAM;
    Captured_Stream none;
    EXPECT_EQ(Compute_Wall_Restraint(m.get(), none.get(), 2), 0.0);
    EXPECT_EQ(none.Text(), "");
}

// With k_ct = 1.0, f_ctm = 2.6 N/mm2 and the minimum 3.0 N/mm2 of the
// German annex the printed and used strength is 3.0: slab h 30 cm, a = 5 cm,
// centric restraint, A_c,eff = (12.5 + 12.5) * 100 = 2500 cm2/m, N_ct =
// 0.1 * 3.0 * 2500 = 750 kN/m; the printed lines each start a text line
// (the paragraph writer puts a blank before each).
TEST_F(Restraint, Ec2ForceWithTheMinimumStrength)
{
    m->section_type = SECTION_SLAB;
    m->h = 30.0;
    m->b = 100.0;
    m->f_ctm = 2.6;
    m->fct_eff_factor = 1.0;
    m->keep_min_tensile = 1;
    EXPECT_DOUBLE_EQ(Vev_Effective_Tensile_Strength(m.get(), nullptr), 3.0);
    EXPECT_NEAR(Vev_Restraint_Force_Ec2(m.get(), nullptr, nullptr), 750.0, 1e-9);
    // Per metre whatever width the slab's model keeps.
    for (double b : {30.0, 500.0}) {
        m->b = b;
        EXPECT_DOUBLE_EQ(Restraint_Effective_Area(m.get()), 2500.0) << b;
        EXPECT_NEAR(Vev_Restraint_Force_Ec2(m.get(), nullptr, nullptr), 750.0, 1e-9) << b;
    }
    m->b = 100.0;
    Captured_Stream out;
    Vev_Effective_Tensile_Strength(m.get(), out.get());
    Vev_Restraint_Force_Ec2(m.get(), out.get(), "EC2");
    EXPECT_NEAR(Compute_Calculated_Restraint(m.get(), 750.0, out.get()), 900.0, 1e-9); // 750 * 3000/2500
    Vev_End_Text(out.get());
    const std::string text = out.Text();
    EXPECT_NE(text.find("f╬\\ct,eff╬r = k╬\\ct╬r╬/.╬rf╬\\ctm╬r = 2.60 N/mm²  <  min f╬\\ct,eff╬r = 3.0 N/mm²  ê  "
                        "f╬\\ct,eff╬r = 3.0 N/mm², k╬\\ct╬r = 1.00 (Vorgabe)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Zwangsschnittgröße (EC 2): N╬\\ct,EC2╬r = f╬\\ct,eff╬r╬/.╬rA╬\\c,eff╬r = 750.00 kN/m, "
                        "f╬\\ct,eff╬r = 3.00 N/mm², A╬\\c,eff╬r = 2500.0 cm²/m\n"),
              std::string::npos)
        << text;
    // Bending restraint: h_c,ef = min(2.5 * 5, h/6 = 5) = 5 cm of one face.
    m->kc_mode = 0;
    EXPECT_DOUBLE_EQ(Restraint_Effective_Area(m.get()), 500.0);
    // Without the minimum the strength is k_ct f_ctm.
    m->keep_min_tensile = 0;
    EXPECT_DOUBLE_EQ(Vev_Effective_Tensile_Strength(m.get(), nullptr), 2.6);
    EXPECT_EQ(Compute_Calculated_Restraint(m.get(), 100.0, nullptr), 100.0 * 3000.0 / 500.0);
}

// Ground slab h 30 cm: sigma_0d = 0.3 * 25 + 2 = 9.5 kN/m2, mu_d = 1.25 *
// 0.8 = 1.0, N_ct,1 = 1.0 * 9.5 * 25/2 = 118.75 kN per metre of width.
TEST_F(Restraint, GroundSlabByHand)
{
    m->restraint_mode = 2;
    m->h = 30.0;
    m->b = 100.0;
    m->restraint_length = 25.0;
    m->restraint_width = 18.0;
    m->slab_weight = 25.0;
    m->slab_load = 2.0;
    m->friction = 0.8;
    m->gamma_friction = 1.25;
    // No lean concrete and E_e = 0: the friction force alone (B_p = 1 m).
    EXPECT_NEAR(Vev_Slab_Restraint(m.get(), nullptr, 0), 118.75, 1e-9);
    // Slab per metre with the coupled model: E_ct = 0.9 * 33000, C_b = 0.3 *
    // 29700 * 1000 = 8.91e6 kN/m, t_e = 25/3 m, C_e = t_e (9 + t_e pi/6) 30000
    // = 3.34083e6 kN, C_u = 5 * 30000 * 10 = 1.5e6 kN/m, eps_b0 = -12 * 24e-6;
    // N_ct,2 = (1.5e6 * 18 + 3.34083e6) 2.88e-4 / (3.34083e6/(18 * 8.91e6) + 1
    // + 1.5e6/8.91e6) / 18 = 408.22 kN/m. The smaller force governs.
    m->section_type = SECTION_SLAB;
    m->e_c_eff = 0.9;
    m->soil_modulus = 30.0;
    m->sub_thickness = 5.0;
    m->sub_modulus = 30000.0;
    m->alpha_t = 12.0;
    m->delta_t = 24.0;
    EXPECT_NEAR(Compute_Slab_Restraint(m.get(), nullptr, 0), 118.75, 1e-9);
    m->friction = 8.0; // N_ct,1 = 1187.5 kN/m
    EXPECT_NEAR(Compute_Slab_Restraint(m.get(), nullptr, 0), 408.225, 0.001);
    Captured_Stream out;
    Compute_Slab_Restraint(m.get(), out.get(), 1);
    Vev_End_Text(out.get());
    const std::string text = out.Text();
    EXPECT_NE(text.find("/B╬\\p╬r = 408.22 kN/m, └╬\\ct╬r = 1.00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("╬_Zwangsschnittgröße╬r N╬\\ct╬r = min(N╬\\ct,1╬r,N╬\\ct,2╬r) = 408.22 kN/m\n"),
              std::string::npos)
        << text;
    // Creep and relaxation of a late restraint with shrinkage: 0.8 N_ct.
    EXPECT_EQ(Vev_Restraint_Reduction(m.get(), 100.0, nullptr), 100.0);
    m->creep_on = m->late_restraint = 1;
    EXPECT_DOUBLE_EQ(Vev_Restraint_Reduction(m.get(), 100.0, nullptr), 80.0);
}

} // namespace
