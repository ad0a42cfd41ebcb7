// The hot material block of the safety check and the strain state: its
// conditions and its lines per section kind.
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

// The block names the law both checks take, the hot design's: under the
// accurate law form that of EN 1992-1-2, 3.2.2, under the simplified one
// the parabola-rectangle of EN 1992-1-1, 3.1.7 at f_c,theta.
TEST_F(Hot_Material, WrittenOnlyWhenItsConditionsHold)
{
    for (int law_form : {0, 1})
        for (int type : {CHECK_STRAIN, CHECK_SAFETY}) {
            m->fire_law_form = law_form;
            EXPECT_NE(Block(type).find(law_form == 0 ? "Materialdaten aus der Heißbemessung, Spannungsdehnungslinie "
                                                       "des Betons n. EC 2-1-2, 3.2.2 (genau)\n"
                                                     : "Materialdaten aus der Heißbemessung, Spannungsdehnungslinie "
                                                       "des Betons n. EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm)\n"),
                      std::string::npos)
                << type << " " << law_form;
        }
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
    // The accurate law: its two strains at temperature; the simplified
    // one: the concrete's own parabola-rectangle, for both checks (C60/75:
    // EN 1992-1-1, Table 3.1, eps_c2 = 2.0 + 0.085 x 10^0.53 = 2.29, eps_cu2
    // = 2.6 + 35 x 0.3^4 = 2.88 per mille, n = 1.4 + 23.4 x 0.3^4 = 1.59).
    std::string text = Block(CHECK_SAFETY);
    EXPECT_NE(text.find(" Beton ╬t░╬\\c╬r = 0°C: ╬tf╬\\c,░╬r = "), std::string::npos) << text;
    EXPECT_NE(text.find(" N/mm²), ¥╬\\c1,░╬r = 0.00ë, ¥╬\\cu1,░╬r = 0.00ë\n"), std::string::npos) << text;
    m->fire_law_form = 1;
    m->eps_c2 = -2.288;
    m->eps_cu2 = -2.8835;
    m->n_c2 = 1.5895;
    for (int type : {CHECK_SAFETY, CHECK_STRAIN}) {
        text = Block(type);
        EXPECT_NE(text.find(" N/mm²), ¥╬\\c2╬r = -2.29ë, ¥╬\\cu2╬r = -2.88ë, n = 1.59\n"), std::string::npos)
            << text;
        EXPECT_EQ(text.find("¥╬\\c1,░╬r"), std::string::npos) << text;
    }
    m->fire_law_form = 0;
    text = Block(CHECK_SAFETY);
    // The accurate law's steel is that of EN 1992-1-2, 3.2.3 on both roads.
    EXPECT_NE(text.find(" Bewehrung ╬t░╬\\su╬r = 0°C: ╬tf╬\\sp,░╬r = 0.0 N/mm², f╬\\sy,░╬r = 0.0 N/mm², "
                        "E╬\\s,░╬r = 0.0 N/mm²\n"),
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
