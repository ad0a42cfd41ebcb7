// The input log: the material line in its compact and full form, the
// heading levels with more than one check type, the conditions of the
// durability and stress-strain lines, and the bending and shear block.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "material/creep_shrinkage.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/vev_heading.h"
#include "report/vev_input_log.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {

class Input_Log : public ::testing::Test {
  protected:
    Model_Ptr m = Bending_Rectangle();
    void SetUp() override
    {
        Reset_Report_Globals();
        Reset_Run_State();
        Vev_Init_Headings(0, 0, 1);
        VEV_CHAPTER_NUMBER = 2;
        TOP_FACE_IS_PLATE = BOTTOM_FACE_IS_PLATE = 0;
        m->steel_index[0] = m->steel_index[1] = 4; // B500B
        m->f_yk[0] = m->f_yk[1] = 500.0;
        m->output_control.detail_level = 1;
    }
    std::string Log(std::initializer_list<int> selectors)
    {
        Captured_Stream out;
        for (int s : selectors)
            Vev_Input_Log(m.get(), s, out.get());
        Vev_End_Text(out.get());
        return out.Text();
    }
};

TEST_F(Input_Log, CompactAndFullMaterialLines)
{
    EXPECT_NE(Log({-1}).find(" Betonstahl unten B500B, oben B500B,  Beton C30/37\n"), std::string::npos);
    Vev_Input_Log_End(nullptr);
    // A free steel on one face turns both faces and the concrete into the full form.
    m->steel_index[1] = FREE_STEEL_INDEX;
    VEV_CHAPTER_NUMBER = 2;
    std::string text = Log({-1});
    EXPECT_NE(text.find(" Betonstahl unten B500B\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Betonstahl (frei) oben: f╬\\yk╬r = 500.0 N/mm², "), std::string::npos) << text;
    EXPECT_NE(text.find(" Beton  C30/37\n"), std::string::npos) << text;
    // Nothing without a stream, and the level stays.
    VEV_CHAPTER_NUMBER = 2;
    Vev_Input_Log(m.get(), -1, nullptr);
    EXPECT_EQ(VEV_CHAPTER_NUMBER, 2);
}

TEST_F(Input_Log, LevelsBalanceWithTwoCheckTypes)
{
    m->check_crack = 1;
    Give_Results(m.get(), CHECK_CRACK, 1);
    Captured_Stream out;
    Vev_Heading_Bm(out.get(), 1, 16, "%s", "Eingabeprotokoll");
    for (int s : {-1, 0, 1, 2, 3, 4, 5, 6, 7})
        Vev_Input_Log(m.get(), s, out.get());
    EXPECT_EQ(VEV_CHAPTER_NUMBER, 3); // inside "Bemessungsparameter"
    Vev_Input_Log_End(out.get());
    EXPECT_EQ(VEV_CHAPTER_NUMBER, 2);
    std::string text = out.Text();
    size_t parameters = text.find("╬@1.4. Bemessungsparameter"), bending = text.find("╬@1.4.1. Biege-/Schubbemessung"),
           sub = text.find("╬@1.4.1.1. Biegebemessung"), crack = text.find("╬@1.4.2. Rissnachweis");
    ASSERT_NE(parameters, std::string::npos) << text;
    ASSERT_NE(bending, std::string::npos) << text;
    ASSERT_NE(sub, std::string::npos) << text;
    ASSERT_NE(crack, std::string::npos) << text;
    EXPECT_LT(parameters, bending);
    EXPECT_LT(sub, crack);
}

// Both service laws linear with the modular ratio print the ratio given and
// the modulus the design takes, E_c = E_s / alpha_E (EN 1992-1-1, 7.1 (2)):
// by hand 200000 / 10 = 20000 N/mm2 and 200000 / 8 = 25000 N/mm2, neither
// the class's E_cm (32836.6 N/mm2 for C30/37) nor E_s / E_cm (6.09).
TEST_F(Input_Log, TheModularRatioLawsPrintTheModulusDesignedWith)
{
    struct Case {
        int law;
        double alpha_e;
        const char *line;
    } cases[] = {
        {3, 10.0, "║╬\\E╬r = 10.0  ê  E╬\\c╬r = E╬\\s╬r/║╬\\E╬r = 20000.0 N/mm² (bilinear)\n"},
        {2, 10.0, "║╬\\E╬r = 10.000  ê  E╬\\c╬r = E╬\\s╬r/║╬\\E╬r = 20000.0 N/mm² (bilinear)\n"},
        {2, 8.0, "║╬\\E╬r = 8.000  ê  E╬\\c╬r = E╬\\s╬r/║╬\\E╬r = 25000.0 N/mm² (bilinear)\n"},
    };
    m->check_bending = 0;
    m->check_stress = 1;
    m->E_s[0] = m->E_s[1] = 200000.0;
    for (const Case &c : cases) {
        VEV_CHAPTER_NUMBER = 2;
        SCOPED_TRACE(c.line);
        m->sls_law = c.law;
        m->alpha_e[0] = m->alpha_e[1] = c.alpha_e;
        const std::string text = Log({-1});
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(text.find("32836"), std::string::npos) << text;
        EXPECT_EQ(text.find("E╬\\s╬r/E╬\\cm╬r"), std::string::npos) << text;
        Vev_Input_Log_End(nullptr);
    }
}

// h_0 = 2 A_c / U of the rectangle 30/60 (A_c = 1800 cm2) with a perimeter
// exposed to drying of 100000 cm is 0.036 cm: the input log prints the value
// designed with (three significant digits below 1 cm), in the line of h_0
// and, with the derivation (level 2), in that of k_h (EN 1992-1-1, Table
// 3.3: 1.00 up to 100 mm, 0.85 at 200 mm); from 1 cm on one decimal as
// before.
TEST_F(Input_Log, EffectiveThicknessPrintedAsDesigned)
{
    const struct {
        double perimeter, h0;
        const char *shown, *k_h;
    } cases[] = {
        {100000.0, 0.036, "0.0360", "1.00"},
        {7200.0, 0.5, "0.500", "1.00"},
        {180.0, 20.0, "20.0", "0.85"}, // 200 mm: 1 - 0.0015 x 100
    };
    Creep_Set_Code_Mode(4);
    m->check_bending = 0;
    m->check_stress = 1;
    m->creep_on = m->creep_compute = 1;
    m->drying_exposed = 1;
    m->area = 1800.0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_NEAR(2.0 * m->area / c.perimeter, c.h0, 1e-12);
        m->perimeter = c.perimeter;
        m->h0 = c.h0;
        for (int level : {1, 2}) {
            m->output_control.detail_level = level;
            VEV_CHAPTER_NUMBER = 2;
            const std::string text = Log({-1});
            EXPECT_NE(text.find(std::string("/U╬\\c╬r = ") + c.shown + " cm"), std::string::npos) << text;
            if (level == 2) {
                EXPECT_NE(text.find(std::string("k╬\\h╬r = ") + c.k_h + " für h╬\\0╬r = " + c.shown + " cm"),
                          std::string::npos)
                    << text;
            }
            Vev_Input_Log_End(nullptr);
        }
    }
}

TEST_F(Input_Log, LinesOnlyWhereTheirChecksAre)
{
    // Durability on with every class "---": no chapter.
    m->exposure_on = 1;
    std::string text = Log({-1});
    EXPECT_EQ(text.find("Dauerhaftigkeit und Betondeckung"), std::string::npos);
    m->exposure_corrosion[0] = 4;
    VEV_CHAPTER_NUMBER = 2;
    EXPECT_NE(Log({-1}).find("Dauerhaftigkeit und Betondeckung"), std::string::npos);
    // Only the fire check: no law of the ordinary design, the hot design's line.
    m->check_bending = 0;
    m->check_fire = 1;
    m->fire_method = 0;
    m->fire_hot_design = 1;
    m->fire_profile_method = -1;
    VEV_CHAPTER_NUMBER = 2;
    text = Log({-1});
    EXPECT_EQ(text.find("Spannungsdehnungslinie des Betonstahls"), std::string::npos);
    EXPECT_NE(text.find(" Spannungsdehnungslinien für die Heißbemessung: EC 2-1-2, 3.2.2 und 3.2.3 (genau)\n"),
              std::string::npos)
        << text;
}

// A check the section cannot take is said in its chapter: the log shows
// none of its laws or factors. The hot design of a T beam designed
// biaxially logs no hot laws and no gamma_M,fi; the crack check and the
// water-tightness check of a biaxial rectangle of single bars (variant 2),
// each the only service check, no serviceability factors. The same checks on the uniaxial section log them.
TEST_F(Input_Log, ACheckTheSectionCannotTakeLogsNoLawsOrFactors)
{
    const std::string hot_laws = " Spannungsdehnungslinien für die Heißbemessung", hot_factor = "└╬\\M,fi╬r",
                      service = "Gebrauchstauglichkeit";
    for (const int uniaxial : {1, 0}) {
        SCOPED_TRACE(uniaxial);
        m = Bending_Rectangle();
        m->section_type = SECTION_T_BEAM;
        m->b_top = 80.0;
        m->h_top = 15.0;
        m->uniaxial = uniaxial;
        m->check_fire = 1;
        m->fire_method = 0;
        m->fire_hot_design = 1;
        m->fire_profile_method = -1;
        VEV_CHAPTER_NUMBER = 2;
        std::string text = Log({-1});
        EXPECT_EQ(text.find(hot_laws) != std::string::npos, uniaxial == 1) << text;
        EXPECT_EQ(text.find(hot_factor) != std::string::npos, uniaxial == 1) << text;
        Vev_Input_Log_End(nullptr);

        for (const bool crack : {true, false}) {
            m = Bending_Rectangle();
            m->uniaxial = uniaxial;
            m->reinforcement_variant = 2;
            (crack ? m->check_crack : m->check_tightness) = 1;
            VEV_CHAPTER_NUMBER = 2;
            text = Log({-1});
            EXPECT_EQ(text.find(service) != std::string::npos, uniaxial == 1) << text;
            Vev_Input_Log_End(nullptr);
        }
    }
}

TEST_F(Input_Log, ShearBlockOrderBySectionType)
{
    m->shear_on = 1;
    m->section_type = SECTION_T_BEAM;
    m->flange_on = m->joint_on = m->torsion_on = 1;
    m->t_eff = 0.1;
    m->shear_steel = FREE_STEEL_INDEX;
    std::string text = Log({0});
    size_t links = text.find(" Betonstahl wie Biegebewehrung\n"), shear = text.find("╬_Querkraft"),
           flange = text.find("Anschluss der Gurte an den Steg:"),
           joint = text.find("Schubkraftübertragung in horizontalen Verbundfugen:"), torsion = text.find("╬_Torsion");
    ASSERT_NE(links, std::string::npos) << text;
    EXPECT_LT(links, shear);
    EXPECT_LT(shear, flange);
    EXPECT_LT(flange, joint);
    EXPECT_LT(joint, torsion);
    EXPECT_NE(text.find(" Es wird nur der Steg bemessen "), std::string::npos);
    EXPECT_NE(text.find(" effektive Dicke einer Wand t╬\\eff╬r nach Norm\n"), std::string::npos);
    // An I-section has the flange connection and no interface block; a slab never torsion.
    m->section_type = SECTION_I;
    text = Log({0});
    EXPECT_NE(text.find("(oben) ▓╬\\o╬r"), std::string::npos);
    EXPECT_EQ(text.find("Verbundfugen"), std::string::npos);
    m->section_type = SECTION_SLAB;
    EXPECT_EQ(Log({0}).find("Torsion"), std::string::npos);
    // Bending off: no block at all.
    m->check_bending = 0;
    EXPECT_EQ(Log({0}), "");
}

// The contact width of the joint is named after the mode that gave it: the
// beam (web) width, the plate width of a flanged section, or a width given
// freely (mode 2), which is no plate width on a rectangle. Its value is the
// width the joint is computed with: the shear engine's contact width is at
// most the web width (b 30: a plate width of 100 or a given 45 cm count
// 30), and a rectangle, which has no plate, takes its own width for the
// plate width (a file with mode 1 and b_j 15 on a rectangle is computed
// with v_Edi = V/(z 300 mm)).
TEST_F(Input_Log, JointContactWidthNamedByItsMode)
{
    m->shear_on = m->joint_on = 1;
    m->b = 30.0;
    m->b_top = 100.0;
    m->joint_surface = 2; // "glatt"
    const struct {
        int type, mode;
        double given; // joint_width in the file [cm]
        const char *label;
        const char *width;
    } cases[] = {
        {SECTION_RECTANGLE, 0, 30.0, "(Balkenbreite)", "30.0"},
        {SECTION_RECTANGLE, 1, 15.0, "(Plattenbreite)", "30.0"},
        {SECTION_RECTANGLE, 2, 15.0, "(frei gewählte Breite)", "15.0"},
        {SECTION_T_BEAM, 0, 30.0, "(Stegbreite)", "30.0"},
        {SECTION_T_BEAM, 1, 100.0, "(Plattenbreite)", "30.0"},
        {SECTION_T_BEAM, 2, 25.0, "(frei gewählte Breite)", "25.0"},
        {SECTION_T_BEAM, 2, 45.0, "(frei gewählte Breite)", "30.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " mode " << c.mode << " b_j " << c.given);
        m->section_type = c.type;
        m->joint_width_mode = c.mode;
        m->joint_width = c.given;
        const std::string text = Log({0});
        EXPECT_NE(text.find(std::string("  Kontaktfläche ") + c.label + " b╬\\j╬r = " + c.width + " cm, glatte"),
                  std::string::npos)
            << text;
    }
}

// The cover limit of the lever arm is announced where the shear design
// applies it: under an annex of the German family (DIN EN 1992-1-1/NA, NDP
// 6.2.3 (1)), not under the recommended values of EN 1992-1-1, whose 6.2.3
// (1) knows no such limit.
TEST_F(Input_Log, LeverArmCoverLimitOnlyWhereTheAnnexHasIt)
{
    const Nad_Ec2_Params kept = *Nad_Ec2();
    m->shear_on = 1;
    m->z_check = 1;
    m->c_vd = 3.5;
    for (int base : {0, 1}) {
        SCOPED_TRACE(base);
        Nad_Ec2()->base_number = base;
        const std::string text = Log({0});
        ASSERT_NE(text.find(" innerer Hebelarm aus Biegebemessung z"), std::string::npos) << text;
        const bool announced = text.find("c╬\\v,l╬r-3 cm") != std::string::npos;
        EXPECT_EQ(announced, base != 0) << text;
        EXPECT_EQ(text.find("c╬\\v,l╬r = 3.5 cm") != std::string::npos, base != 0);
    }
    *Nad_Ec2() = kept;
}

// "außen" and "innen" name the faces of a hollow circle; a solid circle's
// steel reads "unten". The compact line keeps a lightweight class name as
// the catalogue writes it, with its leading blank.
TEST_F(Input_Log, CircleFacesAndLightweightName)
{
    m->section_type = SECTION_CIRCLE;
    std::string text = Log({-1});
    EXPECT_NE(text.find(" Betonstahl unten B500B,  Beton C30/37\n"), std::string::npos) << text;
    m->hollow = 1;
    VEV_CHAPTER_NUMBER = 2;
    text = Log({-1});
    EXPECT_NE(text.find(" Betonstahl außen B500B, innen B500B,  Beton C30/37\n"), std::string::npos) << text;
    m->concrete_class = 21; // catalogue's lightweight class 6
    m->density = 1800.0;
    VEV_CHAPTER_NUMBER = 2;
    text = Log({-1});
    EXPECT_NE(text.find(",  Beton  LC"), std::string::npos) << text;
}

} // namespace
