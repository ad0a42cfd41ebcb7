// The hot material block of the safety check and the strain state: its
// conditions, its lines per section kind and the exponent of the nonlinear
// concrete law at temperature.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_hot_material.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {

class Hot_Material : public ::testing::Test {
  protected:
    Model_Ptr m = Bending_Rectangle();
    void SetUp() override
    {
        Reset_Report_Globals();
        Reset_Run_State();
        m->check_strain = 1;
        m->strain_fire_strength = 1;
        m->check_safety = 1;
        m->safety_fire_strength = 1;
        m->fire_method = 0;
        m->fire_hot_design = 1;
        m->output_control.detail_level = 2;
        m->output_control.sketches = 1;
    }
    std::string Block(int type)
    {
        Captured_Stream out;
        Vev_Hot_Material_Data(m.get(), type, out.get());
        Vev_End_Text(out.get());
        return out.Text();
    }
};

TEST(HotSarginExponent, SignsOfStrengthAndStrainDoNotMatter)
{
    // EN 1992-1-1, 3.1.5 (1): k = 1.05 E_cm |eps_c1| / f_cm; at temperature
    // with f_c 20 N/mm2, E_c 30000 N/mm2 and eps_c1 2.5 per mille:
    // 1.05 * 30000 * 0.0025 / 20 = 3.9375.
    EXPECT_NEAR(Hot_Sargin_Exponent(-20.0, 30000.0, -0.0025), 3.9375, 1e-12);
    EXPECT_NEAR(Hot_Sargin_Exponent(20.0, 30000.0, 0.0025), 3.9375, 1e-12);
    // A flat law stays at the floor 1.05 of the code's law.
    EXPECT_NEAR(Hot_Sargin_Exponent(-20.0, 1000.0, -0.0025), 1.05, 1e-12);
}

// The block names the law both checks take: under the accurate law form
// the hot design's law of EN 1992-1-2, 3.2.2, under the simplified one the
// check's own law of EN 1992-1-1 at temperature.
TEST_F(Hot_Material, WrittenOnlyWhenItsConditionsHold)
{
    for (int type : {CHECK_STRAIN, CHECK_SAFETY})
        EXPECT_NE(Block(type).find("Materialdaten aus der Heißbemessung, Spannungsdehnungslinie des Betons n. "
                                   "EC 2-1-2, 3.2.2 (genau)\n"),
                  std::string::npos)
            << type;
    m->fire_law_form = 1;
    EXPECT_NE(Block(CHECK_STRAIN).find("Materialdaten aus der Heißbemessung, Spannungsdehnungslinie vereinf. n. "
                                       "EC 2-1-1, 3.1.5 (wirklichkeitsnah)\n"),
              std::string::npos);
    EXPECT_NE(Block(CHECK_SAFETY).find("Materialdaten aus der Heißbemessung, Spannungsdehnungslinie vereinf. n. "
                                       "EC 2-1-1, 3.1.7\n"),
              std::string::npos);
    m->fire_law_form = 0;
    m->output_control.detail_level = 1;
    m->output_control.intermediate_results = 0;
    EXPECT_EQ(Block(CHECK_STRAIN), "");
    m->output_control.intermediate_results = 1;
    EXPECT_NE(Block(CHECK_STRAIN), "");
    m->fire_method = 1;
    EXPECT_EQ(Block(CHECK_STRAIN), "");
    m->fire_method = 0;
    m->strain_fire_strength = 0;
    EXPECT_EQ(Block(CHECK_STRAIN), "");
    m->strain_fire_strength = 1;
    m->fire_profile_method = 0;
    m->fire_log_profile = m->fire_profile_only = 1;
    EXPECT_EQ(Block(CHECK_STRAIN), "");
    EXPECT_EQ(Block(CHECK_BENDING), "");
}

TEST_F(Hot_Material, LinesPerLayerAndPlotsByLawForm)
{
    // The accurate law: its two strains; the simplified one: eps_c1,theta
    // as both and the exponent of its nonlinear law.
    std::string text = Block(CHECK_SAFETY);
    EXPECT_NE(text.find(" Beton ╬t░╬\\c╬r = 0°C: ╬tf╬\\c,░╬r = "), std::string::npos) << text;
    EXPECT_NE(text.find(" N/mm²), ¥╬\\c1,░╬r = 0.00ë, ¥╬\\cu1,░╬r = 0.00ë\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(", n╬\\c,░╬r = "), std::string::npos);
    m->fire_law_form = 1;
    text = Block(CHECK_SAFETY);
    EXPECT_NE(text.find(", ¥╬\\c1,░╬r = ¥╬\\cu1,░╬r = "), std::string::npos) << text;
    EXPECT_NE(text.find(", n╬\\c,░╬r = "), std::string::npos);
    m->fire_law_form = 0;
    text = Block(CHECK_SAFETY);
    EXPECT_NE(text.find(" Bewehrung ╬t░╬\\su╬r = 0°C: ╬tf╬\\sy,░╬r = 0.0 N/mm², E╬\\s,░╬r = 0.0 N/mm², "
                        "¥╬\\su,░╬r = 0.00ë\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" Bewehrung ╬t░╬\\so╬r = "), std::string::npos);
    EXPECT_NE(text.find("Spannungsdehnungslinie des Betons (░╬\\c╬r = 0.0°):"), std::string::npos);
    EXPECT_NE(text.find(" Bewehrung unten (░╬\\su╬r = 0.0°)\n"), std::string::npos);
    // Without internal stresses only the thermal strains go: the law and
    // its plots stay those of the chosen law form.
    m->fire_no_internal_stress = 1;
    text = Block(CHECK_SAFETY);
    EXPECT_NE(text.find("Materialdaten aus der Heißbemessung"), std::string::npos);
    EXPECT_NE(text.find("Spannungsdehnungslinie des Betons (░"), std::string::npos);
    // A full circle has one steel layer.
    m->fire_no_internal_stress = 0;
    m->section_type = SECTION_CIRCLE;
    text = Block(CHECK_STRAIN);
    EXPECT_EQ(Count(text, "Bewehrung ╬t░╬\\s"), 1u) << text;
    EXPECT_NE(text.find("Bewehrung ╬t░╬\\sa╬r"), std::string::npos);
    m->hollow = 1;
    EXPECT_EQ(Count(Block(CHECK_STRAIN), "Bewehrung ╬t░╬\\s"), 2u);
    // A circle is always designed uniaxially, whatever the file's flag says:
    // its block keeps the outer and inner layers, not biaxial layer numbers.
    m->uniaxial = 0;
    text = Block(CHECK_STRAIN);
    EXPECT_NE(text.find("Bewehrung ╬t░╬\\sa╬r"), std::string::npos) << text;
    EXPECT_NE(text.find("Bewehrung ╬t░╬\\si╬r"), std::string::npos) << text;
}

} // namespace
