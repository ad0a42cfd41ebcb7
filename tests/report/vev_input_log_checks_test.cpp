// The input log's blocks of the service checks, fatigue, safety check and
// strain state: one golden block per check type, and the edge cases of
// each (given stresses, circle widths, the restraint verdict, crack method
// 2, the dynamic factor of bridges, water-tightness without minimum
// reinforcement).
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/early_age_restraint.h"
#include "nad/nad_set.h"
#include "report/vev_heading.h"
#include "report/vev_input_log.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {

class Input_Log_Checks : public ::testing::Test {
  protected:
    Model_Ptr m = Bending_Rectangle();
    void SetUp() override
    {
        Reset_Report_Globals();
        Reset_Run_State();
        Vev_Init_Headings(0, 0, 1);
        Nad_Base_Number();
        ACTIVE_NAD.base_number = 0;
        Give_C30_B500A(m.get());
        m->output_control.detail_level = 1;
        m->h = 30.0;
        m->b = 100.0;
        m->d_top = m->d_bottom = 5.0;
    }
    std::string Block(int type)
    {
        VEV_CHAPTER_NUMBER = 4;
        Vev_End_Text(nullptr);
        Vev_Set_Marks_Off(0);
        Captured_Stream out;
        Vev_Input_Log_Check_Parameters(m.get(), type, out.get());
        Vev_End_Text(out.get());
        return out.Text();
    }
};

TEST_F(Input_Log_Checks, StressesWithGivenConcreteStress)
{
    m->check_stress = 1;
    m->state_one = 1;
    m->sigma_ct = 2.9;
    m->stress_check_only = 1;
    m->stress_concrete = 1;
    m->stress_concrete_mode = 1; // given: no factor, no multiplication sign
    m->sigma_c = 18.0;
    m->stress_steel = 1;
    m->sigma_s_factor[0] = m->sigma_s_factor[1] = 0.8;
    m->sigma_s[0] = m->sigma_s[1] = 400.0;
    m->initial_from_bending = 1;
    const std::string text = Block(CHECK_STRESS);
    Expect_Golden(text, "input_log_stresses.vev");
    EXPECT_NE(text.find(" Nachweis für den Beton: zul ╠╬\\c╬r = 18.0 N/mm²\n"), std::string::npos);
    // Nothing for a type without parameters here.
    EXPECT_EQ(Block(CHECK_UNNAMED), "");
}

// Hollow circle: both widths and both diameters; restraint given as N_ct,EC2
// + 0.0005 kN (within the tolerance of 0.001: "vorhanden"). A_c,eff of the
// bending restraint: h_c,ef = min(2.5 * 5, h/6 = 5) = 5 cm, 500 cm2;
// f_ct,eff = 0.65 * 2.9 = 1.885 N/mm2, N_ct,EC2 = 0.1 * 1.885 * 500 = 94.25 kN.
TEST_F(Input_Log_Checks, CrackOfAHollowCircleWithGivenRestraint)
{
    m->check_crack = 1;
    m->section_type = SECTION_CIRCLE;
    m->hollow = 1;
    m->wk_outer = 0.3;
    m->wk_inner = 0.2;
    m->crack_diameter[0] = 7; // 16 mm
    m->crack_diameter[1] = 12;
    m->crack_free_diameter[1] = 11.0;
    m->crack_method = 1;
    m->crack_min_restraint = 1;
    m->crack_width_limit = 1;
    m->fct_eff_factor = 0.65;
    m->fct_final_factor = 1.0;
    m->kc_mode = 0;
    m->k_mode = 2;
    m->k_free = 0.8;
    m->kt_mode = 0;
    m->restraint_mode = 1;
    ASSERT_NEAR(Vev_Restraint_Force_Ec2(m.get(), nullptr, nullptr), 94.25, 1e-9);
    m->restraint_force = 94.25 + 0.0005;
    const std::string text = Block(CHECK_CRACK);
    Expect_Golden(text, "input_log_crack.vev");
    EXPECT_NE(text.find("Risssicherheit vorhanden (N╬\\ct╬r/N╬\\ct,EC2╬r = 1.000 ¾ 1)\n"), std::string::npos) << text;
    // Beyond the tolerance: not safe, and the force of EC 2 is used.
    m->restraint_force = 94.25 + 0.002;
    EXPECT_NE(Block(CHECK_CRACK).find("> N╬\\ct,EC2╬r  ê  Risssicherheit nicht vorhanden (N╬\\ct╬r/N╬\\ct,EC2╬r = "
                                      "1.000 > 1) ê N╬\\ct╬r = N╬\\ct,EC2╬r\n"),
              std::string::npos);
    // A given force of 0.
    m->restraint_force = 0.0;
    EXPECT_NE(Block(CHECK_CRACK).find(" Zwangsschnittgröße N╬\\ct╬r = 0 ê N╬\\ct╬r = N╬\\ct,EC2╬r\n"),
              std::string::npos);
    // A given k_c is printed with its value.
    m->kc_mode = 2;
    m->kc_free = 0.75;
    EXPECT_NE(Block(CHECK_CRACK).find("Beiwert für die Spannungsverteilung k╬\\c╬r = 0.75\n"), std::string::npos);
}

TEST_F(Input_Log_Checks, CrackMethodTwoHasNoSubHeadings)
{
    m->check_crack = 1;
    m->uniaxial = 1;
    m->wk_top = 0.2;
    m->wk_bottom = 0.3;
    m->crack_diameter[0] = m->crack_diameter[1] = 7;
    m->crack_method = 2;
    m->crack_min_restraint = m->crack_width_limit = 1;
    m->crack_steel_strain = 1.5;
    const std::string text = Block(CHECK_CRACK);
    EXPECT_EQ(text.find("Mindestbewehrung (EC 2, 7.3.2)"), std::string::npos) << text;
    EXPECT_EQ(text.find("Berechnung der Rissbreite"), std::string::npos) << text;
    EXPECT_NE(text.find("Begrenzung der Rissbreite über zulässige Stahldehnungen"), std::string::npos) << text;
    EXPECT_NE(text.find(" zulässige Stahldehnung ¥╬\\s╬r = 1.500ë\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" zul. Rissbreite: w╬\\o,lim╬r = 0.20 mm, w╬\\u,lim╬r = 0.30 mm\n"), std::string::npos);
}

TEST_F(Input_Log_Checks, WaterTightnessByGuideline)
{
    m->check_tightness = 1;
    m->tight_kind = 1;
    m->tight_proof = 0;
    m->gamma_e_tight = 1.5;
    m->gamma_c_tight = 1.3;
    m->e_tk_allowed = 40.0;
    m->tight_fct_factor = 0.5;
    // Guideline 1, minimum compression zone, no minimum reinforcement: no
    // bar-diameter line. e_td = 1.5 * 40 = 60 mm.
    std::string text = Block(CHECK_TIGHTNESS);
    Expect_Golden(text, "input_log_tightness.vev");
    EXPECT_EQ(text.find("Stabdurchmesser"), std::string::npos);
    // With minimum reinforcement its sub-heading, the bars and the strength
    // 0.5 * 2.9 = 1.45 N/mm2.
    m->tight_min_reinforcement = 1;
    m->tight_diameter[0] = m->tight_diameter[1] = 8; // 20 mm
    text = Block(CHECK_TIGHTNESS);
    EXPECT_NE(text.find("Nachweis der Mindestbewehrung"), std::string::npos);
    EXPECT_NE(text.find(" Betonzugfestigkeit zum Betrachtungszeitpunkt f╬\\ct,eff╬r = 0.50╬/.╬rfctm = 1.45 N/mm²\n"),
              std::string::npos)
        << text;
    // Guideline 0 with the crack width: widths, bars and strength.
    m->tight_kind = 0;
    m->tight_proof = 1;
    m->tight_wk_top = m->tight_wk_bottom = 0.15;
    text = Block(CHECK_TIGHTNESS);
    EXPECT_NE(text.find(" zul. Rissbreiten: w╬\\o,lim╬r = 0.15 mm, w╬\\u,lim╬r = 0.15 mm\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(": î╬\\ro╬r = 20 mm, î╬\\ru╬r = 20 mm\n"), std::string::npos) << text;
}

TEST_F(Input_Log_Checks, FatigueOfABridgeShowsTheDynamicFactor)
{
    m->check_fatigue = 1;
    m->code = 21;
    m->fatigue_method = 0;
    m->fatigue_shear = 1;
    m->fatigue_concrete = m->fatigue_steel = 1;
    m->fatigue_t0 = 28.0;
    m->delta_sigma_rsk[0] = 162.5;
    m->delta_sigma_rsk_v[0] = 97.5;
    m->phi_fat = 1.0;
    m->fatigue_shear_steel = 4; // B500B
    m->fatigue_link_angle = 90.0;
    m->fatigue_strut_mode = 2;
    m->fatigue_strut_angle = 40.0;
    m->fatigue_min_shear_mode = 0;
    const std::string text = Block(CHECK_FATIGUE);
    Expect_Golden(text, "input_log_fatigue.vev");
    EXPECT_NE(text.find(" dynamischer Vergrößerungsfaktor ú┌╬\\fat╬r = 1.00\n"), std::string::npos);
    // Building code without a factor: no line; a factor below 1 counts as 1.
    m->code = 4;
    EXPECT_EQ(Block(CHECK_FATIGUE).find("Vergrößerungsfaktor"), std::string::npos);
    m->phi_fat = 0.8;
    EXPECT_EQ(Block(CHECK_FATIGUE).find("Vergrößerungsfaktor"), std::string::npos);
    // A factor just above 1 magnifies, as given.
    m->phi_fat = 1.005;
    EXPECT_NE(Block(CHECK_FATIGUE).find(" dynamischer Vergrößerungsfaktor ú┌╬\\fat╬r = 1.005\n"), std::string::npos);
}

TEST_F(Input_Log_Checks, SafetyCheckAndStrainState)
{
    m->check_safety = m->check_strain = 1;
    m->safety_net_section = 1;
    m->strain_fire_strength = 1;
    m->choose_reinforcement = 1;
    m->safety_chosen = 1;
    m->initial_from_bending = 1;
    std::string text = Block(CHECK_SAFETY) + Block(CHECK_STRAIN);
    Expect_Golden(text, "input_log_safety_strain.vev");
}

// The frame: nothing when the check is off; heading, parameters and design
// forces inside, levels balanced.
TEST_F(Input_Log_Checks, BlockFrame)
{
    m->check_fatigue = 0;
    Captured_Stream off;
    VEV_CHAPTER_NUMBER = 3;
    Vev_Input_Log(m.get(), CHECK_FATIGUE, off.get());
    EXPECT_EQ(off.Text(), "");
    m->check_fatigue = 1;
    Give_Results(m.get(), CHECK_FATIGUE, 1);
    const std::string text = Text_Of([&](FILE *s) { Vev_Input_Log(m.get(), CHECK_FATIGUE, s); });
    EXPECT_EQ(VEV_CHAPTER_NUMBER, 3);
    const size_t heading = text.find("Ermüdungsnachweis"), method = text.find("Spannungsschwingbreiten");
    ASSERT_NE(heading, std::string::npos) << text;
    EXPECT_LT(heading, method);
}

} // namespace
