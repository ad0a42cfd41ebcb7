// The design text of one combination of a general section: the group list
// of the bending design at both detail levels, a failed group, the shear
// block per direction and without direction, the interaction verdict and
// the rule of the recommended values (EN 1992-1-1, 6.3.2 (5)). The result
// rows are filled by hand; the figures the writer computes are worked out
// in the comments.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_biaxial_output.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "nad/nad_set.h"
#include "report/vev_heading.h"
#include "stbnch/calc_21_records.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"
#include "tests/support/nad_test_env.h"

namespace {

class BiaxialOutput : public Nad_Env {
  protected:
    Calc21_Combination_Row row{};
    Calc21_Result r{};
    int groups = 4, inner = 0, detail = 1, intermediate = 0;

    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Report_Globals();
        Nad_Base_Number();
        ACTIVE_NAD.base_number = 0; // recommended values
        Calc21_Clear_Result(&r);
        row.factor = 1.0;
        CHECK_COUNTERS[0] = 0;
        VEV_CHAPTER_NUMBER = 0; // headings as unnumbered bold lines
    }

    // The lines of text of one part (headings and text lines).
    std::string Text(int part)
    {
        return Text_Lines(Text_Of([&](FILE *f) {
            Vev_Biaxial_Design_Results(&row, &r, groups, inner, f, detail, intermediate, part);
        }));
    }

    // A bending result of twelve groups of 1.00 ... 12.00 cm2.
    void Twelve_Groups()
    {
        row.n = -100.0;
        row.m_y = 150.0;
        row.m_z = 40.0;
        r.effective_depth = 54.0;
        r.lever_arm = 48.6;
        r.compression_depth = 12.5;
        r.strain_c1 = -3.5;
        r.strain_s_min = -1.2;
        r.strain_s_max = 12.3;
        r.strain_c2 = 8.0;
        r.zero_line_angle = 15.0;
        groups = 12;
        for (int k = 0; k < 12; ++k)
            r.group_area[k] = k + 1.0;
    }

    // Shear values of the z direction (also those of the design without
    // direction).
    void Z_Values(double v_rd_max)
    {
        double *v = r.shear_z;
        v[CALC21_SHEAR_RHO_L] = 0.5;
        v[CALC21_SHEAR_LEVER_ARM] = 48.6;
        v[CALC21_SHEAR_V_RD_C] = 100.0;
        v[CALC21_SHEAR_THETA] = 21.8;
        v[CALC21_SHEAR_V_RD_MAX] = v_rd_max;
        v[CALC21_SHEAR_DELTA_F_TD] = 125.0;
        r.utilisation_range[1] = 1;
    }
};

const std::string ITEMS_1_TO_5 = "A╬\\s1╬r = 1.00 cm², A╬\\s2╬r = 2.00 cm², A╬\\s3╬r = 3.00 cm², "
                                 "A╬\\s4╬r = 4.00 cm², A╬\\s5╬r = 5.00 cm²";
const std::string ITEMS_6_TO_7 = "A╬\\s6╬r = 6.00 cm², A╬\\s7╬r = 7.00 cm²";
const std::string ITEMS_8_TO_12 = "A╬\\s8╬r = 8.00 cm², A╬\\s9╬r = 9.00 cm², A╬\\s10╬r = 10.00 cm², "
                                  "A╬\\s11╬r = 11.00 cm², A╬\\s12╬r = 12.00 cm²";

} // namespace

TEST_F(BiaxialOutput, GroupListsFiveThenSevenShortAndSevenPerLineLong)
{
    Twelve_Groups();
    detail = 1;
    EXPECT_EQ(Text(BIAXIAL_BENDING),
              " ╬HBiegebemessung (EC 2, 6.1)╬r\n"
              " Bemessungsgrößen: N╬\\Ed╬r = -100.00 kN, M╬\\y,Ed╬r = 150.00 kNm, M╬\\z,Ed╬r = 40.00 kNm\n"
              " Grenzdehnungen: ¥╬\\c1╬r = -3.500ë, ¥╬\\s1╬r = -1.200ë, ¥╬\\s2╬r = 12.300ë, ¥╬\\c2╬r = "
              "8.000ë, ║╬\\k╬r = 15.00°\n"
              " Bemessungshilfswerte: d = 54.0 cm, z = 48.6 cm, x = 12.50 cm\n"
              " Bewehrung (Biegung/Normalkraft): " +
                  ITEMS_1_TO_5 + "\n ╬t" + ITEMS_6_TO_7 + ", " + ITEMS_8_TO_12 + "\n");

    detail = 2;
    const std::string raw = Text(BIAXIAL_BENDING);
    EXPECT_NE(raw.find(" ╬_Bewehrung\n " + ITEMS_1_TO_5 + ", " + ITEMS_6_TO_7 + "\n " + ITEMS_8_TO_12 + "\n"),
              std::string::npos)
        << raw;
    EXPECT_NE(raw.find("statische Höhe d = 54.0 cm, Hebelarm der inneren Kräfte z = 48.6 cm, "
                       "Betondruckzonenhöhe x = 12.50 cm\n"),
              std::string::npos);
}

TEST_F(BiaxialOutput, FailedGroupEndsTheListAndClosesIt)
{
    Twelve_Groups();
    r.group_area[2] = -1.0;
    for (int level : {1, 2}) {
        detail = level;
        std::string raw = Text_Of([&](FILE *f) {
            Vev_Biaxial_Design_Results(&row, &r, groups, inner, f, detail, intermediate, BIAXIAL_BENDING);
        });
        const std::string expected = "A╬\\s1╬r = 1.00 cm², A╬\\s2╬r = 2.00 cm², " + std::string(Vev_Red_On()) +
                                     "A╬\\s╬r Fehler" + Vev_Colour_Off() + "\n";
        EXPECT_NE(raw.find(expected), std::string::npos) << level;
        EXPECT_EQ(raw.find("A╬\\s4╬r"), std::string::npos);
    }
}

TEST_F(BiaxialOutput, NoEffectiveDepthEndsAfterTheForces)
{
    Twelve_Groups();
    r.effective_depth = 0.0;
    EXPECT_EQ(Text(BIAXIAL_BENDING),
              " ╬HBiegebemessung (EC 2, 6.1)╬r\n"
              " Bemessungsgrößen: N╬\\Ed╬r = -100.00 kN, M╬\\y,Ed╬r = 150.00 kNm, M╬\\z,Ed╬r = 40.00 kNm\n");
}

TEST_F(BiaxialOutput, BeamMinimumNamesItsTermsOrThatNoGroupInTheTensionZoneTookIt)
{
    // A raised combination: EN 1992-1-1, (9.1N) with rho = 0.26 x 2.8965 /
    // 500 = 0.0015062, b_t 64.874 cm, d 76 cm: 7.43 cm2, with the terms and
    // the note on the strains. A minimum that the groups at the stretched
    // face could not take: in red with its reason, without that note.
    Twelve_Groups();
    r.beam_minimum = 0.0015062 * 64.874 * 76.0;
    r.beam_minimum_rho = 0.0015062;
    r.beam_minimum_b_t = 64.874;
    r.beam_minimum_d = 76.0;
    const std::string terms = " A╬\\s,min╬r = 0.001506 ╬/.╬r 64.87 cm ╬/.╬r 76.0 cm = 7.43 cm²\n";
    const std::string note = " Dehnungen und Bemessungshilfswerte: statisch erforderliche Bewehrung\n";
    r.flags = 1;
    std::string text = Text(BIAXIAL_BENDING);
    EXPECT_NE(text.find(" Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 7.43 cm²\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(terms + note), std::string::npos) << text;

    // Not placed: no designable group at the face (1), or those there at
    // their largest areas (2).
    r.flags = 0;
    const char *reasons[] = {"keine bemessene Bewehrungsgruppe in der Zugzone",
                             "max. Bewehrung der Gruppen in der Zugzone erreicht"};
    for (int unplaced : {1, 2}) {
        SCOPED_TRACE(unplaced);
        r.beam_minimum_unplaced = unplaced;
        text = Text(BIAXIAL_BENDING);
        EXPECT_NE(text.find(std::string(Vev_Red_On()) + "Mindestbewehrung (EC 2, 9.2.1.1(1)) A╬\\s,min╬r = 7.43 cm² "
                                                        "nicht eingelegt: " +
                            reasons[unplaced - 1] + Vev_Colour_Off() + "\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(terms), std::string::npos) << text;
        EXPECT_EQ(text.find("maßgebend"), std::string::npos) << text;
        EXPECT_EQ(text.find(note), std::string::npos) << text;
    }

    r.beam_minimum_unplaced = 0; // neither raised nor missing: nothing
    text = Text(BIAXIAL_BENDING);
    EXPECT_EQ(text.find("A╬\\s,min╬r"), std::string::npos) << text;
}

TEST_F(BiaxialOutput, ShearInZOnlyPerDirection)
{
    row.v_z = -80.0;
    Z_Values(400.0);
    r.shear_combined[0] = r.shear_combined[2] = 3.5;
    const std::string text = Text(BIAXIAL_SHEAR);
    // 80 / 400 = 0.200 after the tab.
    EXPECT_EQ(text, " ╬HSchubbemessung (EC 2, 6.2)╬r - jeweils in den Koordinatenrichtungen╬r\n"
                    " ╬_Querkraft in z-Richtung\n"
                    " Bemessungsquerkraft V╬\\z,Ed╬r = 80.00 kN\n"
                    " Bemessungshilfswerte: ╦╬\\lz╬r = 0.50%, z╬\\z╬r' = 48.6 cm, V╬\\z,Rd,c╬r = 100.00 kN, "
                    "░╬\\z╬r = 21.80°, V╬\\z,Rd,max╬r = 400.00 kN,\n"
                    " ╬tAB╬\\z╬r = 1 für V╬\\z,Ed╬r/V╬\\z,Rd,max╬r = 0.200, úF╬\\zs,Ed╬r = 125.00 kN\n"
                    " Bewehrung a╬\\sbv,z╬r = 3.50 cm²/m\n"
                    " ╬_Bewehrung gesamt\n"
                    " a╬\\sbv╬r = 3.50 cm²/m\n");
    // rho_l of EN 1992-1-1, 6.2.2 (1) is the ratio of the tension reinforcement.
    detail = 2;
    EXPECT_NE(Text(BIAXIAL_SHEAR).find(" Längsbewehrungsgrad in der Zugzone ╦╬\\lz╬r = 0.50%, "), std::string::npos)
        << Text(BIAXIAL_SHEAR);
}

TEST_F(BiaxialOutput, WithoutDirectionTheUtilisationIsOfTheResultant)
{
    // V_res = sqrt(300^2 + 0^2) = 300 kN; 300 / 600 = 0.500 in both forms.
    row.v_y = 300.0;
    Z_Values(600.0);
    r.flags = 0x4000000;
    for (int level : {1, 2}) {
        detail = level;
        std::string raw = Text_Of([&](FILE *f) {
            Vev_Biaxial_Design_Results(&row, &r, groups, inner, f, detail, intermediate, BIAXIAL_SHEAR);
        });
        EXPECT_NE(raw.find("Bemessungsquerkraft V╬\\Ed╬r = 300.00 kN\n"), std::string::npos) << level;
        EXPECT_NE(raw.find("V╬\\Ed╬r/V╬\\Rd,max╬r = 0.500"), std::string::npos) << level;
        EXPECT_NE(raw.find("Kelbrin"), std::string::npos);
        EXPECT_EQ(raw.find(" gesamt"), std::string::npos);
    }
}

TEST_F(BiaxialOutput, InteractionVerdictAndRecommendedValueRule)
{
    // Without direction, V_z 50 kN and T 10 kNm: the recommended-value sum
    // T/T_Rd,c + V/V_Rd,c = 10/20 + 50/100 = 1.000 -> only minimum links.
    row.v_z = 50.0;
    row.t = 10.0;
    Z_Values(600.0);
    r.flags = 0x4000000;
    r.torsion[6] = 30.0;  // V_Ed,T+V of z
    r.torsion[14] = 20.0; // T_Rd,c of z
    r.torsion[10] = 1.0005;
    std::string text = Text(BIAXIAL_SHEAR);
    EXPECT_NE(text.find(" Für T╬\\Ed╬r/T╬\\Rd,c╬r+V╬\\Ed╬r/V╬\\Rd,c╬r = 1.000  \xF3  1: nur Mindestbewehrung "
                        "erforderlich (s. EC 2, 6.3.2(5))\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Nachweis"), std::string::npos);

    struct Case {
        double t_rd_c, ratio;
        bool ok;
    };
    // T_Rd,c 5: 10/5 + 0.5 = 2.5 -> the verdict; T_Rd,c -1 (an error code):
    // no sum, the verdict decides. The interaction as computed: 1.0 holds,
    // 1.0005 fails and shows its fourth decimal, 1.0011 fails. The mark is
    // the engine's verdict (its flag, set as the engine sets it above 1),
    // which the combination's result takes; the text counts nothing itself.
    for (const Case c : {Case{5.0, 1.0, true}, Case{5.0, 1.0005, false}, Case{5.0, 1.0011, false},
                         Case{-1.0, 1.0, true}, Case{-1.0, 1.0005, false}}) {
        CHECK_COUNTERS[0] = 0;
        r.torsion[14] = c.t_rd_c;
        r.torsion[10] = c.ratio;
        r.flags = 0x4000000 | (c.ok ? 0 : static_cast<int>(CALC21_FLAG_INTERACTION));
        text = Text(BIAXIAL_SHEAR);
        EXPECT_EQ(text.find("nur Mindestbewehrung"), std::string::npos) << c.t_rd_c;
        const std::string value = c.ratio == 1.0 ? " = 1.000  " : c.ratio < 1.001 ? " = 1.0005  " : " = 1.001  ";
        EXPECT_NE(text.find(value), std::string::npos) << text;
        EXPECT_NE(text.find(c.ok ? Vev_Mark_Ok() : Vev_Mark_Not_Ok()), std::string::npos);
        EXPECT_EQ(CHECK_COUNTERS[0], 0);
    }
}

TEST_F(BiaxialOutput, TorsionLabelsAndUnitsPerDirection)
{
    row.v_y = 40.0;
    row.t = 12.0;
    r.shear_y[CALC21_SHEAR_V_RD_MAX] = 300.0;
    r.torsion[3] = 35.0; // V_Ed,T+V of y
    r.torsion[11] = 25.0;
    detail = 2;
    std::string text = Text(BIAXIAL_SHEAR);
    EXPECT_NE(text.find("Querkraft infolge Torsion V╬\\y,Ed,T+V╬r = 35.00 kN"), std::string::npos) << text;
    EXPECT_NE(text.find("Bemessungsmoment T╬\\Ed╬r = 12.00 kNm"), std::string::npos);
    EXPECT_NE(text.find("T╬\\y,Rd,max╬r = 25.00 kNm"), std::string::npos);
    row.v_y = 0.0;
    text = Text(BIAXIAL_SHEAR);
    EXPECT_NE(text.find("Querkraft infolge Torsion V╬\\y,Ed,T╬r = 35.00 kN"), std::string::npos) << text;
    EXPECT_NE(text.find("6.3)╬r - jeweils"), std::string::npos);
    EXPECT_EQ(text.find("a╬\\sbv╬r"), std::string::npos) << text;
    // Torsion alone with the minimum links the design took (EN 1992-1-1,
    // 9.2.2 (5)): they stand in the total line beside the torsion links.
    r.shear_combined[0] = 2.63;
    text = Text(BIAXIAL_SHEAR);
    EXPECT_NE(text.find(" ╬_Bewehrung gesamt\n a╬\\sbv╬r = 2.63 cm²/m, a╬\\sbt╬r = "), std::string::npos) << text;
}

// A failed check states its reason with the values compared, at level 1
// also without intermediate results: per direction (and without direction)
// the shear force beyond the resistance it was compared with, named after
// what that is, and the torsion moment beyond T_Rd,max, each with the
// engine's failure message; without the failure bits, or within the
// resistance, no such line. The values that a failed strut check leaves at
// the engine's error mark (rho_l, V_Rd,c, Delta F_td: -1; the range AB: 0)
// are not printed at either level.
// Hand values (30/60, C30/37, recommended values, direction z with d = 56
// cm, z = 0.9 d = 50.4 cm): (6.9) at cot theta = 2.5 gives V_Rd,max = 300 x
// 504 x 0.528 x 20 / 2.9 = 550.58 kN < 870 kN, and no strut angle carries
// it: the engine states the failure against the largest V_Rd,max, 300 x 504
// x 0.528 x 20 / 2 = 798.34 kN at 45 deg; 2000 kN exceeds 0.5 nu b_w d
// f_cd = 0.5 x 0.528 x 300 x 560 x 20 = 887.04 kN (EN 1992-1-1, 6.2.2 (6)),
// where the design stops before a strut angle.
TEST_F(BiaxialOutput, AFailureStatesItsReasonWithTheValuesCompared)
{
    const std::string bound = "0.5╬/.╬rÃ╬/.╬rb╬\\w╬r╬/.╬rd╬/.╬rf╬\\cd╬r";
    const std::string gt = "  " + RED_ON + "╬H>╬r" + COLOUR_OFF + "  ";
    const std::string torsion_line = " Nachweis: T╬\\Ed╬r = 40.00 kNm" + gt + "T╬\\y,Rd,max╬r = 25.00 kNm  " + NOT_OK + "\n";
    const std::string z_bound_2 = " Hebelarm der inneren Kräfte z╬\\z╬r' = 50.4 cm\n Obergrenze der Querkraft " + bound +
                                  " = 887.04 kN (EC 2, 6.2.2(6))\n";
    const int without = 0x4000000;
    const struct Case {
        double v_z, v_rd_max, t; // [kN], [kN], [kNm]
        int flags, flags2;
        std::string reason;    // the excess line, or "" for none
        std::string values[2]; // the design aids at detail levels 1 and 2, or "" unchecked
        const char *message;
    } cases[] = {
        {870.0, 798.34, 0.0, 0x200, 0,
         " Nachweis: V╬\\z,Ed╬r = 870.00 kN" + gt + "V╬\\z,Rd,max╬r = 798.34 kN  " + NOT_OK + "\n",
         {" Bemessungshilfswerte: z╬\\z╬r' = 50.4 cm, ░╬\\z╬r = 45.00°, V╬\\z,Rd,max╬r = 798.34 kN\n",
          " Hebelarm der inneren Kräfte z╬\\z╬r' = 50.4 cm\n Druckstrebenwinkel ░╬\\z╬r = 45.00°, maximale "
          "Querkrafttragfähigkeit V╬\\z,Rd,max╬r = 798.34 kN\n"},
         "Fehler beim Nachweis für Querkraft"},
        {2000.0, 887.04, 0.0, 0x200, CALC21_FLAG2_UPPER_BOUND_Z,
         " Nachweis: V╬\\z,Ed╬r = 2000.00 kN" + gt + bound + " = 887.04 kN  " + NOT_OK + "\n",
         {" Bemessungshilfswerte: z╬\\z╬r' = 50.4 cm, " + bound + " = 887.04 kN\n", z_bound_2},
         "Fehler beim Nachweis für Querkraft"},
        // Without direction: V_res = V_z here, in the slots of z.
        {2000.0, 887.04, 0.0, 0x200 | without, CALC21_FLAG2_UPPER_BOUND_Z,
         " Nachweis: V╬\\Ed╬r = 2000.00 kN" + gt + bound + " = 887.04 kN  " + NOT_OK + "\n",
         {" Bemessungshilfswerte: z' = 50.4 cm, " + bound + " = 887.04 kN\n",
          " Hebelarm der inneren Kräfte z' = 50.4 cm\n Obergrenze der Querkraft " + bound +
              " = 887.04 kN (EC 2, 6.2.2(6))\n"},
         "Fehler beim Nachweis für Querkraft"},
        // The bound of the other direction names nothing in z.
        {870.0, 798.34, 0.0, 0x200, CALC21_FLAG2_UPPER_BOUND_Y,
         " Nachweis: V╬\\z,Ed╬r = 870.00 kN" + gt + "V╬\\z,Rd,max╬r = 798.34 kN  " + NOT_OK + "\n",
         {"", ""},
         "Fehler beim Nachweis für Querkraft"},
        {2000.0, 887.04, 0.0, 0, 0, "", {"", ""}, nullptr},
        {800.0, 887.04, 0.0, 0x200, 0, "", {"", ""}, "Fehler beim Nachweis für Querkraft"},
        {0.0, 887.04, 40.0, 0x400, 0, "", {"", ""}, "Fehler beim Nachweis für Torsion"},
    };
    for (const Case &c : cases) {
        for (int level : {1, 2}) {
            SCOPED_TRACE(std::to_string(c.v_z) + " " + std::to_string(c.flags) + " level " + std::to_string(level));
            Calc21_Clear_Result(&r);
            Z_Values(c.v_rd_max);
            row.v_z = c.v_z;
            row.t = c.t;
            r.torsion[3] = c.t > 0.0 ? 30.0 : 0.0; // V_Ed,T of y
            r.torsion[11] = 25.0;                   // T_Rd,max of y
            r.flags = c.flags;
            r.flags2 = c.flags2;
            if (c.flags & 0x200) {
                // As the engine leaves a failed strut check of z.
                double *v = r.shear_z;
                v[CALC21_SHEAR_RHO_L] = v[CALC21_SHEAR_V_RD_C] = v[CALC21_SHEAR_DELTA_F_TD] = -1.0;
                v[CALC21_SHEAR_LEVER_ARM] = 50.4;
                v[CALC21_SHEAR_THETA] = 45.0;
                r.utilisation_range[1] = 0;
                r.shear_combined[0] = r.shear_combined[2] = -1.0;
            }
            detail = level;
            const std::string text = Text(BIAXIAL_SHEAR);
            Expect_Failure_Reason(text, c.reason, c.values[level - 1]);
            EXPECT_EQ(text.find(torsion_line) != std::string::npos, c.t > 0.0) << text;
            if (c.message) {
                EXPECT_NE(text.find(c.message), std::string::npos) << text;
            }
        }
    }
}
