// The list states the partial factors the design takes: a glass-fibre bar
// under the annex's factors and under the position's own, and the strain
// state's serviceability pair.
//
// Hand values: the rectangle b = 30, h = 60 cm, d = 55 cm (bottom) and 56 cm
// (top), C30/37 with f_cd = 30/1.5 = 20 N/mm2 (EN 1992-1-1 recommended
// alpha_cc 1.0), parabola-rectangle law (3.1.7: eps_c2 2, eps_cu2 3.5 per
// mille). Bottom face " ComBAR GFK" (f_yk 580, E_s 60000 N/mm2), linear up to
// f_yd where it breaks (eps_ud = 1000 f_yd / E_s); top face B500A (f_yk 500,
// E_s 200000, eps_ud 22.5 per mille with f_td on the line to 1.05 f_yd at
// 25 per mille, 3.2.7 (2)). Both faces design at eps_ud; the concrete strain
// eps_c follows from M = F_c z with F_c = alpha_R b x f_cd, x = eps_c /
// (eps_c + eps_ud) d, z = d - k_a x, alpha_R = eps_c (6 - eps_c) / 12 and
// k_a = (8 - eps_c) / (4 (6 - eps_c)) for eps_c <= 2 per mille, and A_s =
// F_c / f_td:
//   gamma_s 2.0:  GFK f_yd 290, eps_ud 4.8333: M 200 kNm -> eps_c 1.3943,
//                 x 12.31 cm, z 50.59 cm, A_su = 13.634 cm2;
//                 B500A f_yd 250, f_td 261.18: M -120 kNm -> A_so = 8.509 cm2.
//   gamma_s 1.15: GFK f_yd 504.35, eps_ud 8.4058 -> eps_c 1.8830, A_su =
//                 7.736 cm2; B500A f_yd 434.78 -> A_so = 4.894 cm2.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "tests/beton_ec2_querschnitt/calc_run_fixture.h"

namespace {

class Partial_Factor_List : public Calc_Run {
protected:
    void SetUp() override
    {
        Calc_Run::SetUp();
        m->steel_index[0] = 5; // " ComBAR GFK" at the bottom, B500A at the top
        Model_Derive_Values(m.get());
        Loads(CHECK_BENDING, {{0.0, 200.0}, {0.0, -120.0}});
    }

    // The list of a run with its input log, without drawings.
    std::string List()
    {
        m->output_control.input_parameters = 1;
        m->output_control.drawings = 0;
        m->output_control.sketches = 0;
        return Run_Text();
    }
};

TEST_F(Partial_Factor_List, GlassFibreBarDesignsWithTheFactorTheListStates)
{
    const std::string note = "ComBAR GFK: normenunabhängiger Material-Sicherheitsbeiwert └╬\\s╬r = 2.00 "
                             "für die gesamte Bewehrung (GZT)\n";
    struct Case {
        const char *what;
        int situation;           // 3: "frei", the position's own factors
        double gamma_s;          // the position's gamma_s of the ultimate state
        const char *stated;      // the steel factor the list states
        bool note;               // the note on the approval's factor
        double a_su, a_so;       // hand values, cm2
    } const cases[] = {
        {"annex's factors: the approval's 2.0 for both faces", 0, 1.15, "Bewehrung └╬\\s╬r = 2.00", true,
         13.634, 8.509},
        {"own factors 1.15 as given", 3, 1.15, "Bewehrung └╬\\s╬r = 1.15", false, 7.736, 4.894},
        {"own factors 2.0 as given", 3, 2.0, "Bewehrung └╬\\s╬r = 2.00", false, 13.634, 8.509},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m->situation = c.situation;
        m->safety = Safety_Factors{c.situation != 3, 1.5, c.gamma_s, 1.0, 1.0, 1.5, 1.15, 4};
        const std::string list = List();
        EXPECT_NE(list.find("Tragfähigkeit:  Beton └╬\\c╬r = 1.50,  " + std::string(c.stated) + "\n"),
                  std::string::npos)
            << list;
        EXPECT_EQ(list.find(note) != std::string::npos, c.note) << list;
        EXPECT_NEAR(Amounts(CHECK_BENDING, 0)[AMOUNT_BOTTOM], c.a_su, 0.01);
        EXPECT_NEAR(Amounts(CHECK_BENDING, 1)[AMOUNT_TOP], c.a_so, 0.01);
        double gamma_c = 0.0, gamma_s = 0.0;
        Check_Partial_Factors(m.get(), CHECK_BENDING, &gamma_c, &gamma_s);
        EXPECT_DOUBLE_EQ(gamma_s, c.note || c.gamma_s == 2.0 ? 2.0 : c.gamma_s);
    }
}

// The strain state designs with the serviceability pair: the list states it
// (the ultimate pair alone would name factors the strain state does not
// take), beside the bending design's ultimate pair.
TEST_F(Partial_Factor_List, StrainStateStatesTheServiceabilityPair)
{
    m->steel_index[0] = 3; // B500A
    Model_Derive_Values(m.get());
    m->situation = 3;
    m->safety = Safety_Factors{0, 1.5, 1.15, 1.3, 1.3, 1.5, 1.15, 4};
    m->check_strain = 1;
    m->initial_from_bending = 1;
    Loads(CHECK_STRAIN, {{0.0, 150.0}});
    const std::string list = List();
    EXPECT_NE(list.find("Tragfähigkeit:  Beton └╬\\c╬r = 1.50,  Bewehrung └╬\\s╬r = 1.15\n"), std::string::npos)
        << list;
    EXPECT_NE(list.find("Gebrauchstauglichkeit:  Beton └╬\\c╬r = 1.30,  Bewehrung └╬\\s╬r = 1.30\n"),
              std::string::npos)
        << list;
    Set_Check_Design_Values(m.get(), CHECK_STRAIN);
    EXPECT_EQ(m->gamma_c_used, 1.3);
    EXPECT_EQ(m->gamma_s_used, 1.3);
}

} // namespace
