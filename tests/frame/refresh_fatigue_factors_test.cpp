// Partial factors of fatigue left empty in a position, run in refresh
// mode on copies of the examples for the standard section
// ("rechteck_nachweise") and for the general section
// ("rechteck_zweiachsig_nachweise"): the check takes the annex's fatigue
// factors, says so in the list, and its verdict follows from them.
//
// The case: rectangle b/h = 30/50 cm, C25/30, German annex, 4 phi 16 =
// 8.0425 cm2 at the bottom, d = 44 cm, no top bars, the fatigue pair
// M = 60 / 20 kNm, concrete only (damage-equivalent method), the steel
// check off. Hand values:
//   f_cd,fat = k_1 beta_cc(t_0) f_cd (1 - f_ck / 250) (EN 1992-1-1, 6.8.7
//   (1), (6.76)) with the German annex's k_1 = 1.0 and alpha_cc = 0.85
//   (f_cd = 0.85 x 25 / gamma_C,fat), gamma_C,fat = 1.5 (the annex's
//   fatigue factor, as EN 1992-1-1 Table 2.1N), beta_cc(t_0) = 1 (t_0 =
//   40 d without a cement class: no gain counted): 14.167 x 0.9 = 12.75
//   N/mm2. With gamma = 1.0 it would be 19.13 N/mm2.
//   Linear cracked section (EN 1992-1-1, 7.1 (2)), alpha_e = 200000 /
//   E_cm = 200000 / (22000 (33 / 10)^0.3) = 6.3541: 15 x^2 = alpha_e A_s
//   (44 - x) gives x = 10.658 cm, sigma_c = 2 M / (b x (d - x / 3)) =
//   9.279 and 3.093 N/mm2; U_c = 9.279 / 12.75 + 0.43 sqrt(1 - 1/3) =
//   0.7278 + 0.3511 = 1.079 > 1 (6.72): not ok (0.836 with gamma 1.0).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beton_ec2/querschnitt/lasten_125.h"
#include "nad/nad_file.h"
#include "nad/nad_set.h"
#include "tests/frame/fatigue_fixture.h"

namespace {

const double AS_4PHI16 = 8.0425; // [cm2]

class Fatigue_Factors : public Refresh {
  protected:
    // The case on a copy of the example; the annex block of the input file
    // names the German annex.
    void Position(const std::string &example)
    {
        Copy_Example(example);
        Edit_Input([&](Section_Model *m) {
            m->h = 50.0;
            m->d_bottom = 6.0;
            m->d_top = 4.0;
            m->concrete_class = 8; // C25/30
            m->creep_on = 0;
            m->check_bending = m->check_crack = m->check_stress = m->check_tightness = 0;
            m->check_safety = m->check_strain = m->check_fire = 0;
            m->check_fatigue = 1;
            m->initial_from_bending = 0;
            m->fatigue_method = 0;
            m->fatigue_steel = 0;
            m->fatigue_concrete = 1;
            m->fatigue_shear = 0;
            m->fatigue_check_only = 0;
            m->fatigue_t0 = 40.0;
            m->sls_law = 2;
            m->concrete_tension = 0;
            m->alpha_e[0] = m->alpha_e[1] = 200000.0 / (22000.0 * std::pow(3.3, 0.3));
            // Factors of the user's own (design situation "frei"), the
            // fatigue pair left empty.
            m->situation = 3;
            m->safety.standard_values = 0;
            m->safety.gamma_c_uls = 1.5;
            m->safety.gamma_s_uls = 1.15;
            m->safety.gamma_c_sls = m->safety.gamma_s_sls = 1.0;
            m->safety.gamma_c_fat = m->safety.gamma_s_fat = 0.0;
            if (m->uniaxial) {
                Bottom_Bars_Only(m, 4, 7, 6.0); // 4 bars 16 mm
            } else {
                // The corner groups (z from the top face down): 2 phi 16 in
                // each of the two at the bottom.
                for (int k = 0; k < m->group_count; ++k) {
                    const bool bottom = m->groups[k].z > 0.5 * m->h;
                    m->groups[k].z = bottom ? 44.0 : 4.0;
                    m->groups[k].as_min = bottom ? AS_4PHI16 / 2.0 : 0.0;
                    m->groups[k].as_max = m->groups[k].as_min;
                }
            }
            Loads_Alloc_Table(m, 2, CHECK_FATIGUE);
            m->loads[CHECK_FATIGUE][0].m_y = 60.0e6;
            m->loads[CHECK_FATIGUE][1].m_y = 20.0e6;
        });
        Name_Annex("Deutschland");
    }

    // The number after `label` in the list (the first occurrence).
    static double Value_After(const std::string &list, const std::string &label)
    {
        const size_t at = list.find(label);
        return at == std::string::npos ? -1.0 : std::stod(list.substr(at + label.size()));
    }

    void Expect_Annex_Factors()
    {
        const Run_Result r = Run();
        EXPECT_EQ(r.exit_code, 1);
        const std::string list = List();
        EXPECT_NE(list.find("Ermüdungsnachweis: └╬\\C,fat╬r = 1.50, └╬\\S,fat╬r = 1.15 angenommen"),
                  std::string::npos)
            << list;
        EXPECT_NEAR(Value_After(list, "f╬\\cd,fat╬r = "), 12.75, 0.005) << list;
        // The verdict of the concrete: "... U_c = 1.079  >  1  nicht ok".
        const std::string label = "ê  U╬\\c╬r = ";
        const size_t at = list.find(label);
        ASSERT_NE(at, std::string::npos) << list;
        EXPECT_NEAR(std::stod(list.substr(at + label.size())), 1.079, 0.002) << list;
        EXPECT_EQ(list.compare(at + label.size() + 5, 8, "  >  1  "), 0) << list.substr(at, 80);
        EXPECT_NE(list.find("Fehler bei der Bemessung !!"), std::string::npos) << list;
        EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos) << list;
    }
};

TEST_F(Fatigue_Factors, StandardSectionTakesTheAnnexFactors)
{
    Position("rechteck_nachweise");
    Expect_Annex_Factors();
}

TEST_F(Fatigue_Factors, GeneralSectionTakesTheAnnexFactors)
{
    Position("rechteck_zweiachsig_nachweise");
    Expect_Annex_Factors();
}

// An annex of the user's own with gamma_F,fat = 1.1 (EN 1992-1-1, 6.8.4
// (1)): the damage-equivalent ranges take it on every stress, and the
// chapter names it in its head at every detail level (and in the line of
// the safety factors where that is written). Links 10 cm2/m, the rows (M_y,
// V_z) = (100 kNm, 150 kN) / (60 kNm, -100 kN) of the standard section (d =
// 55 cm, z = 49.5 cm), cot theta_fat = sqrt(2.5): the range from 0 is 1.1 x
// 150 000/(1.0 x 495 x 1.581139) = 1.1 x 191.65 = 210.82 N/mm2.
class Fatigue_Gamma_F : public Fatigue_Refresh {};

TEST_F(Fatigue_Gamma_F, AnnexFactorIsNamedInTheChapterHead)
{
    const std::string head = "Teilsicherheitsbeiwert der Ermüdungseinwirkungen └╬\\F,fat╬r = 1.10 (Nationaler Anhang, "
                             "EC 2, 6.8.4(1)): in allen Spannungen und Spannungsschwingbreiten enthalten";
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        Fatigue_Position("rechteck_nachweise", 14.0, 10.0, {{0.0, 100.0, 0.0, 150.0}, {0.0, 60.0, 0.0, -100.0}},
                         [&](Section_Model *m) {
                             m->fatigue_method = 0;
                             m->fatigue_check_only = 1;
                             m->fatigue_concrete = 0;
                             m->output_control.detail_level = level;
                         });
        Nad_Set annex{};
        Nad_Reset_Set(&annex);
        Nad_Set_Name(&annex, "Ermuedung");
        annex.ec2.gamma_f_fat = 1.1;
        std::filesystem::create_directories(pos + "/DRAM/NADS");
        ASSERT_EQ(Nad_Write_Set_File((pos + "/DRAM/NADS/1.NAD").c_str(), &annex), 0);
        Name_Annex("Ermuedung");
        Run();
        const std::string list = List();
        const size_t at = list.find("Nachweis der Ermüdung");
        ASSERT_NE(at, std::string::npos) << list;
        EXPECT_LT(list.find(head, at), list.find("Anfangsbewehrung", at)) << list.substr(at, 800);
        EXPECT_NEAR(Number_After(list, "U╬\\s1v╬r = ", at), 210.82, 0.005);
        if (level == 2) {
            EXPECT_NE(list.find("Materialsicherheit └╬\\F,fat╬r = 1.1, └╬\\Ed,fat╬r = 1.0", at), std::string::npos);
        }
    }

    // gamma_F,fat = 1.0: no such line.
    Fatigue_Position("rechteck_nachweise", 14.0, 10.0, {{0.0, 100.0, 0.0, 150.0}, {0.0, 60.0, 0.0, -100.0}},
                     [](Section_Model *m) {
                         m->fatigue_method = 0;
                         m->fatigue_check_only = 1;
                     });
    Run();
    EXPECT_EQ(List().find("Teilsicherheitsbeiwert der Ermüdungseinwirkungen"), std::string::npos);
}

} // namespace
