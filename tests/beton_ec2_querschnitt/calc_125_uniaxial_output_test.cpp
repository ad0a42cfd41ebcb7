// The design text of one combination of a standard section: bending,
// minimum reinforcement, shear, torsion, the interaction verdict, the
// flange connection and the joint, with the marks of values that cannot be
// determined. The result rows are filled by hand; where the writer computes
// (cot theta, the sum of 6.3.2(5), the joint scale), the expected figures are
// worked out in the comments.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial_output.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "report/vev_heading.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_slots.h"
#include "tests/report/report_fixture.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/beton_ec2_querschnitt/uniaxial_row_fixture.h"
#include "tests/support/rectangle_position.h"
#include "tests/support/global_state.h"
#include "tests/support/nad_test_env.h"

namespace {
// The annex values of the joint (EN 1992-1-1, 6.2.5(2), recommended values).
Nad_Ec2_Params Joint_Annex(int national)
{
    Nad_Ec2_Params annex{};
    annex.base_number = national;
    const char *names[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    const double c[4] = {0.5, 0.4, 0.2, 0.025}, mu[4] = {0.9, 0.7, 0.6, 0.5};
    for (int k = 0; k < 4; ++k) {
        std::snprintf(annex.interface_kind[k], sizeof annex.interface_kind[k], "%s", names[k]);
        annex.c_interface[k] = c[k];
        annex.mu_interface[k] = mu[k];
        annex.nu_interface[k] = 0.6;
    }
    return annex;
}

class UniaxialOutput : public Nad_Env {
  protected:
    Calc15_Combination_Row row{};
    Calc15_Result_Row r{};
    Nad_Ec2_Params annex = Joint_Annex(0);
    int kind = 0, inner = 0, detail = 1, intermediate = 0;
    double contact_width = 0.0;
    Nad_Ec2_Params *block_annex = nullptr; // the block's own annex copy, given back after the test

    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Report_Globals();
        Nad_Base_Number();
        ACTIVE_NAD.base_number = 0;
        Calc15_Init_Result_Row(&r);
        row.factor_1 = 1.0;
        block_annex = CALC15_BLOCK.materials.annex;
        CALC15_BLOCK.materials.annex = &annex;
        Joint(2, 0, 0.0, 0.0);
        CHECK_COUNTERS[0] = 0;
        VEV_CHAPTER_NUMBER = 0; // headings as unnumbered bold lines
    }
    void TearDown() override
    {
        CALC15_BLOCK.materials.annex = block_annex;
        Nad_Env::TearDown();
    }

    // The joint switched on in the block with its surface kind, dynamic
    // loading, normal force n [kN/m] and given strut angle [deg].
    static void Joint(int surface, int dynamic, double n, double strut_angle)
    {
        CALC15_BLOCK.shear_settings[SHEAR_SET_JOINT] = 1;
        CALC15_BLOCK.shear_flange_ints[JOINT_INT_SURFACE] = surface;
        CALC15_BLOCK.shear_flange_ints[JOINT_INT_DYNAMIC] = dynamic;
        CALC15_BLOCK.shear_flange_values[JOINT_VAL_NORMAL] = n;
        CALC15_BLOCK.shear_values[SHEAR_VAL_STRUT_ANGLE] = strut_angle;
    }

    std::string Text(int part)
    {
        return Text_Lines(Text_Of([&](FILE *f) {
            Vev_Uniaxial_Design_Results(&row, &r, kind, inner, contact_width, f, detail, intermediate, part);
        }));
    }

    void Bending_Row() { Rectangle_Bending_Row(&row, &r); }

    // Shear with torsion: V = 150 kN, T = 20 kNm; theta 21.80 deg (cot 2.5).
    void Shear_Row()
    {
        row.v = -150.0;
        row.t = 20.0;
        Calc15_Shear_Group &g = r.shear;
        g.links[0] = 5.24;
        g.torsion_links[0] = 1.05;
        g.torsion_long[0] = 3.6;
        g.v_rd_c = 60.0;
        g.v_rd_max = 450.0;
        g.rho_l = 0.52;
        g.theta = 21.801409;
        g.lever_arm = 49.5;
        g.link_class = 1.0;
        g.delta_f_td = 187.5;
        g.v_ed_tv = 95.2;
        g.t_rd_max = 48.0;
        g.t_ef = 12.0;
        g.torsion_lever = 46.0;
        g.torsion_limit = 16.0;
        g.interaction_ratios[0] = 0.75;
    }
};
} // namespace

TEST_F(UniaxialOutput, BendingAtBothDetailLevels)
{
    Bending_Row();
    detail = 1;
    EXPECT_EQ(Text(0), " ╬HBiegebemessung (EC 2, 6.1)╬r\n"
                       " ╬_Biegung/Normalkraft\n"
                       " Bemessungsgrößen: N╬\\Ed╬r = 0.00 kN, M╬\\Ed╬r = 200.00 kNm\n"
                       " Bemessungshilfswerte: d = 55.0 cm, z = 51.7 cm, x = 7.97 cm\n"
                       " ╬_Bewehrung\n"
                       " A╬\\so╬r = 0.00 cm², A╬\\su╬r = 8.55 cm²\n");
    detail = 2;
    EXPECT_NE(Text(0).find(" Bemessungshilfswerte:\n statische Höhe d = 55.0 cm, Hebelarm der inneren "
                           "Kräfte z = 51.7 cm, Betondruckzonenhöhe x = 7.97 cm\n"),
              std::string::npos);
    // The beam minimum reinforcement has no design aids.
    EXPECT_EQ(Text(1).find("Bemessungshilfswerte"), std::string::npos);
    EXPECT_NE(Text(1).find(" ╬HMindestbewehrung (EC 2, 9.2.1.1(1))╬r\n"), std::string::npos);
}

// A minimum of (9.1N) is no design for its row's moment (the moment only
// picks the face): its block shows the area without design forces; a
// minimum designed for the cracking moment (German annex) keeps them.
TEST_F(UniaxialOutput, MinimumWithoutMomentShowsNoDesignForces)
{
    row.m_1 = -52.14;
    r.as_bottom = r.as_bottom_design = 0.0;
    r.as_top = r.as_top_design = 2.53;
    r.d_eff = 56.0;
    EXPECT_NE(Text(1).find(" Bemessungsgrößen: N╬\\Ed╬r = 0.00 kN, M╬\\Ed╬r = -52.14 kNm\n"), std::string::npos);
    r.flags_2 |= CALC15_MINIMUM_WITHOUT_MOMENT;
    EXPECT_EQ(Text(1), " ╬HMindestbewehrung (EC 2, 9.2.1.1(1))╬r\n"
                       " ╬_Bewehrung\n"
                       " A╬\\so╬r = 2.53 cm², A╬\\su╬r = 0.00 cm²\n");
    // With the terms of its rule (rho = 0.26 x 2.8965 / 500 = 0.0015062,
    // b_t 30, d 56: 2.53 cm2) they follow the area.
    r.min_rho = 0.0015062;
    r.min_b_t = 30.0;
    r.min_d = 56.0;
    EXPECT_EQ(Text(1), " ╬HMindestbewehrung (EC 2, 9.2.1.1(1))╬r\n"
                       " ╬_Bewehrung\n"
                       " A╬\\so╬r = 2.53 cm², A╬\\su╬r = 0.00 cm²\n"
                       " A╬\\s,min╬r = max(0.26╬/.╬rf╬\\ctm╬r/f╬\\yk╬r; 0.0013)╬/.╬rb╬\\t╬r╬/.╬rd = 0.001506 ╬/.╬r "
                       "30.00 cm ╬/.╬r 56.0 cm = 2.53 cm²\n");
}

// Raised above the static need: the static and the minimum areas follow;
// within 0.01 cm2 they are left out. A circle shows its outer and inner
// layer.
TEST_F(UniaxialOutput, RaisedReinforcement)
{
    Bending_Row();
    r.as_bottom_design = 8.545;
    r.as_top = r.as_top_design = 0.0;
    EXPECT_EQ(Text(0).find("statisch erforderliche"), std::string::npos);
    r.as_bottom = 9.80;
    r.as_bottom_design = 8.55;
    r.as_min_bottom = 9.80;
    EXPECT_NE(Text(0).find(" A╬\\so╬r = 0.00 cm², A╬\\su╬r = 9.80 cm²\n"
                           " statisch erforderliche Bewehrung: A╬\\sbo╬r = 0.00 cm², A╬\\sbu╬r = 8.55 cm²\n"
                           " Mindestbewehrung: A╬\\sbo,Min╬r = 0.00 cm², A╬\\sbu,Min╬r = 9.80 cm²\n"),
              std::string::npos);
    kind = 3;
    inner = 1;
    r.as_top = r.as_top_design = 2.0;
    EXPECT_NE(Text(0).find(" A╬\\sa╬r = 9.80 cm², A╬\\si╬r = 2.00 cm²\n statisch erforderliche Bewehrung: "
                           "A╬\\sba╬r = 8.55 cm², A╬\\sbi╬r = 2.00 cm²\n"),
              std::string::npos);
}

// The transfer of a driver run's bending row at detail level 0, where the
// list has no design text: a row that the beam minimum of EN 1992-1-1,
// (9.1N), raised gives its terms under its combination all the same, and
// its result holds the raised area; a row designed beyond its minimum
// gives nothing. Rectangle 30/60, C30/37, B500, d = 55 cm, recommended
// values: rho = max(0.26 x 2.8965 / 500, 0.0013) = 0.0015062, A_s,min =
// 0.0015062 x 30 x 55 = 2.49 cm2, against about 20 / (0.95 x 0.55 x 43.48)
// = 0.88 cm2 for M = 20 kNm; M = 200 kNm needs 8.55 cm2.
TEST_F(UniaxialOutput, ARowTheMinimumRaisedGivesItsTermsAtLevelZero)
{
    Model_Ptr m = New_Model();
    Make_Rectangle_Position(m.get());
    m->min_reinforcement = 2; // beams
    m->output_control.detail_level = 0;
    Loads_Alloc_Table(m.get(), 1, CHECK_BENDING);
    Model_Reset_Results(m.get());
    auto block = std::make_unique<Calc15_Block>();
    block->bending_list.rows = &row;
    block->bending_list.count = 1;
    block->results = &r;
    auto level_0 = [&] {
        return Text_Lines(Text_Of([&](FILE *f) { Transfer_Uniaxial_Bending(m.get(), block.get(), 0, 1, f); }));
    };
    auto minimum_rule = [](Calc15_Result_Row *res) {
        res->min_rho = 0.0015062;
        res->min_b_t = 30.0;
        res->min_d = 55.0;
        res->as_min_bottom = res->as_min_top = 2.49;
    };

    row.m_1 = 20.0;
    r.d_eff = 55.0;
    r.as_bottom_design = 0.88;
    r.as_bottom = 2.49;
    r.flags |= CALC15_MINIMUM_RAISED;
    minimum_rule(&r);
    EXPECT_EQ(level_0(), " A╬\\s,min╬r = max(0.26╬/.╬rf╬\\ctm╬r/f╬\\yk╬r; 0.0013)╬/.╬rb╬\\t╬r╬/.╬rd = 0.001506 "
                         "╬/.╬r 30.00 cm ╬/.╬r 55.0 cm = 2.49 cm²\n");
    EXPECT_DOUBLE_EQ(m->results[CHECK_BENDING][0].amounts.value[AMOUNT_BOTTOM], 2.49);

    Rectangle_Bending_Row(&row, &r);
    minimum_rule(&r);
    EXPECT_EQ(level_0(), "");
    EXPECT_DOUBLE_EQ(m->results[CHECK_BENDING][0].amounts.value[AMOUNT_BOTTOM], 8.55);
}

// Without an effective depth the reinforcement cannot be determined: the
// result row's A_su becomes -1 and the line is the red error.
TEST_F(UniaxialOutput, NoEffectiveDepth)
{
    Bending_Row();
    r.d_eff = 0.005;
    const std::string text = Text(0);
    EXPECT_DOUBLE_EQ(r.as_bottom, -1.0);
    EXPECT_NE(text.find(" ╬_Bewehrung\n " + RED_ON + "A╬\\s╬r Fehler" + COLOUR_OFF + "\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Bemessungshilfswerte"), std::string::npos);
}

// No forces: no block, but the run messages still (detail 1 with
// intermediate results, or above).
TEST_F(UniaxialOutput, RunMessagesWithoutForces)
{
    r.flags = 0x2000000;
    intermediate = 0;
    EXPECT_EQ(Text(0), "");
    intermediate = 1;
    EXPECT_EQ(Text(0), " ╬_Meldungen zum Rechenlauf\n Schubbemessung: ╬twurde nicht durchgeführt\n");
    intermediate = 0;
    detail = 2;
    EXPECT_NE(Text(0).find("Meldungen zum Rechenlauf"), std::string::npos);
}

// The shear part's messages come with a shear design only: a compression
// member (flags_2 0x800, set by the bending design) without shear force and
// torsion has none, as in examples/rechteck_dauerhaft; with V_Ed it has.
TEST_F(UniaxialOutput, ShearMessagesOnlyWithAShearDesign)
{
    const std::string note = " Schubbemessung: ╬tüberwiegend gedrückter Querschnitt\n";
    r.flags_2 = 0x800;
    detail = 2;
    EXPECT_EQ(Text(3), "");
    Shear_Row();
    row.t = 0.0;
    EXPECT_NE(Text(3).find(note), std::string::npos);
}

// Shear with torsion at detail 1: cot theta of 21.80 deg is 2.5, V/V_Rd,max =
// 150/450 = 0.333; the sum T/T_Rd,c + V/V_Rd,c = 20/16 + 150/60 = 3.75 leads to
// the interaction verdict.
TEST_F(UniaxialOutput, ShearWithTorsion)
{
    Shear_Row();
    EXPECT_EQ(Text(3),
              " ╬HSchubbemessung (EC 2, 6.2+6.3)╬r\n"
              " ╬_Querkraft (EC 2, 6.2)\n"
              " Bemessungsquerkraft V╬\\Ed╬r = 150.00 kN\n"
              " Bemessungshilfswerte: ╦╬\\l╬r = 0.52%, z' = 49.5 cm, V╬\\Rd,c╬r = 60.00 kN, ░ = 21.80°, "
              "V╬\\Rd,max╬r = 450.00 kN,\n"
              " ╬tAB = 1 für V╬\\Ed╬r/V╬\\Rd,max╬r = 0.333, úF╬\\s,Ed╬r = 187.50 kN\n"
              " ╬_Torsion (EC 2, 6.3)\n"
              " Bemessungsmoment T╬\\Ed╬r = 20.00 kNm\n"
              " Bemessungshilfswerte: V╬\\Ed,T+V╬r = 95.20 kN, t╬\\ef,i╬r = 12.0 cm, z╬\\i╬r = 46.0 cm, "
              "░ = 21.80°, T╬\\Rd,max╬r = 48.00 kNm\n"
              " Bügelbewehrung a╬\\sbt╬r = 2.10 cm²/m (2-schnittig), Längsbewehrung A╬\\st╬r = 3.60 cm²\n"
              " ╬_Querkraft mit Torsion (EC 2, 6.3.2(4))\n"
              " Torsionsrissmoment T╬\\Rd,c╬r = 16.00 kNm\n"
              " Für T╬\\Ed╬r/T╬\\Rd,c╬r+V╬\\Ed╬r/V╬\\Rd,c╬r = 3.750  >  1  ê  Nachweis: "
              "(T╬\\Ed╬r/T╬\\Rd,max╬r)+(V╬\\Ed╬r/V╬\\Rd,max╬r) = 0.750  <  1  " + OK + "\n"
              " ╬_Bewehrung\n"
              " a╬\\sbv╬r = 5.24 cm²/m, a╬\\sbt╬r = 2.10 cm²/m (2-schnittig), A╬\\st╬r = 3.60 cm²\n");
    detail = 2;
    const std::string text = Text(3);
    EXPECT_NE(text.find(" Druckstrebenwinkel ░ = 21.80° (cot ░ = 2.500), maximale "
                        "Querkrafttragfähigkeit V╬\\Rd,max╬r = 450.00 kN\n"),
              std::string::npos);
    EXPECT_NE(text.find(" Bügelbewehrung a╬\\sbv╬r = 5.24 cm²/m\n"), std::string::npos);
    EXPECT_NE(text.find("maximale Torsionstragfähigkeit T╬\\Rd,max╬r = 48.00 kNm\n"), std::string::npos);
    // rho_l of EN 1992-1-1, 6.2.2 (1) is the ratio of the tension reinforcement.
    EXPECT_NE(text.find(" Längsbewehrungsgrad in der Zugzone ╦╬\\l╬r = 0.52%, Hebelarm der inneren Kräfte z' = 49.5 cm\n"),
              std::string::npos)
        << text;
}

// The limits of 6.3.2(5) and (4) as computed, without a tolerance: a sum
// T/T_Rd,c + V/V_Rd,c of 0.9996 needs the minimum reinforcement only and
// shows its fourth decimal, 1.0005 leads to the verdict. The interaction:
// 1.0 holds; 1.0005 fails, shown with its fourth decimal, and so does
// 1.0011. The mark is the engine's verdict (its flag, set as the engine
// sets it above 1), which the combination's result takes; the text counts
// nothing itself.
TEST_F(UniaxialOutput, InteractionLimits)
{
    Shear_Row();
    Calc15_Shear_Group &g = r.shear;
    g.v_rd_c = 300.0;                      // V/V_Rd,c = 0.5
    g.torsion_limit = 20.0 / (0.9996 - 0.5); // T/T_Rd,c = 0.4996
    std::string text = Text(3);
    EXPECT_NE(text.find(" = 0.9996  <  1: nur Mindestbewehrung erforderlich (s. EC 2, 6.3.2(5))\n"
                        " ╬_Bewehrung"),
              std::string::npos)
        << text;
    g.torsion_limit = 20.0 / (1.0005 - 0.5); // T/T_Rd,c = 0.5005
    text = Text(3);
    EXPECT_NE(text.find(" = 1.0005  >  1  ê  Nachweis:"), std::string::npos) << text;
    g.torsion_limit = 20.0 / (1.001 - 0.5 + 1e-9);
    g.interaction_ratios[0] = 1.0;
    text = Text(3);
    EXPECT_NE(text.find(" = 1.001  >  1  ê  Nachweis:"), std::string::npos) << text;
    EXPECT_NE(text.find(" = 1.000  ¾  1  " + OK + "\n"), std::string::npos);
    r.flags |= CALC15_SHEAR_INTERACTION;
    g.interaction_ratios[0] = 1.0005;
    text = Text(3);
    EXPECT_NE(text.find(" = 1.0005  >  1  " + NOT_OK + "\n"), std::string::npos) << text;
    g.interaction_ratios[0] = 1.0011;
    text = Text(3);
    EXPECT_NE(text.find(" = 1.001  >  1  " + NOT_OK + "\n"), std::string::npos);
    EXPECT_EQ(CHECK_COUNTERS[0], 0);
    r.flags &= ~CALC15_SHEAR_INTERACTION;

    // A national annex compares T_Ed with T_Rd,c and the torsion shear force
    // with V_Rd,c; a failed test needs the verdict with squared terms.
    ACTIVE_NAD.base_number = 1;
    CHECK_COUNTERS[0] = 0;
    g.interaction_ratios[0] = 0.75;
    g.torsion_limit = 16.0;
    g.v_ed_eff = 210.0;
    text = Text(3);
    EXPECT_NE(text.find(" Torsionsrissmoment T╬\\Rd,c╬r = 16.00 kNm, Torsionsquerkraft V╬\\Ed,T╬r = 210.00 kN\n"
                        " Für T╬\\Ed╬r > T╬\\Rd,c╬r  und  V╬\\Ed,T╬r < V╬\\Rd,c╬r  ê  Nachweis: "
                        "(T╬\\Ed╬r/T╬\\Rd,max╬r)²+(V╬\\Ed╬r/V╬\\Rd,max╬r)² = 0.750  <  1  " + OK + "\n"),
              std::string::npos)
        << text;
}

// Torsion that needs no torsion reinforcement (the engine's bit 0x10000):
// the run message names the rule of EC 2 that the block above it applied,
// never the old DIN 1045's tau_t < tau_02. V_Ed = 150 kN, T_Ed = 20 kNm.
// Recommended values, EN 1992-1-1, 6.3.2 (5), (6.31): T_Ed/T_Rd,c +
// V_Ed/V_Rd,c = 20/80 + 150/300 = 0.250 + 0.500 = 0.750 <= 1. National
// annex (DIN EN 1992-1-1/NA, 6.3.2 (5)): T_Ed = 20 < V_Ed b_w/4.5 = 25 kNm
// and V_Ed,T = V_Ed (1 + 4.5 T_Ed/(V_Ed b_w)) = 270 < V_Rd,c = 300 kN.
TEST_F(UniaxialOutput, TorsionWithoutReinforcementNamesTheRuleOfTheAnnex)
{
    Shear_Row();
    Calc15_Shear_Group &g = r.shear;
    g.v_rd_c = 300.0;
    g.torsion_links[0] = g.torsion_long[0] = 0.0;
    r.flags = CALC15_TORSION_NOT_NEEDED;
    detail = 2;
    const struct {
        int base_number;
        double torsion_limit, v_ed_eff;
        std::string block, message;
    } cases[] = {
        {0, 80.0, 0.0,
         " Für T╬\\Ed╬r/T╬\\Rd,c╬r+V╬\\Ed╬r/V╬\\Rd,c╬r = 0.750  <  1: nur Mindestbewehrung erforderlich "
         "(s. EC 2, 6.3.2(5))\n",
         " Schubbemessung: ╬tT╬\\Ed╬r/T╬\\Rd,c╬r+V╬\\Ed╬r/V╬\\Rd,c╬r ¾ 1: nur Mindestbewehrung erforderlich "
         "(s. EC 2, 6.3.2(5))\n"},
        {1, 25.0, 270.0,
         " Für T╬\\Ed╬r < T╬\\Rd,c╬r  und  V╬\\Ed,T╬r < V╬\\Rd,c╬r: nur Mindestbewehrung erforderlich "
         "(s. EC 2, 6.3.2(5))\n",
         " Schubbemessung: ╬tT╬\\Ed╬r ¾ T╬\\Rd,c╬r  und  V╬\\Ed,T╬r ¾ V╬\\Rd,c╬r: nur Mindestbewehrung "
         "erforderlich (s. EC 2, 6.3.2(5))\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.base_number);
        ACTIVE_NAD.base_number = c.base_number;
        g.torsion_limit = c.torsion_limit;
        g.v_ed_eff = c.v_ed_eff;
        const std::string text = Text(3);
        EXPECT_NE(text.find(c.block), std::string::npos) << text;
        EXPECT_NE(text.find(" ╬_Meldungen zum Rechenlauf\n" + c.message), std::string::npos) << text;
        EXPECT_EQ(text.find("DIN 1045"), std::string::npos) << text;
    }
}

// Torsion alone: its heading and only the torsion item in the line; without
// T_Rd,max the torsion reinforcement cannot be determined. Shear without
// V_Rd,max likewise.
TEST_F(UniaxialOutput, NotDeterminable)
{
    Shear_Row();
    row.v = 0.0;
    r.shear.links[0] = 0.0; // no minimum links switched on
    std::string text = Text(3);
    EXPECT_NE(text.find(" ╬HSchubbemessung (EC 2, 6.3)╬r\n ╬_Torsion"), std::string::npos);
    EXPECT_EQ(text.find("Querkraft (EC 2, 6.2)"), std::string::npos);
    EXPECT_NE(text.find(" ╬_Bewehrung\n a╬\\sbt╬r = 2.10 cm²/m (2-schnittig), A╬\\st╬r = 3.60 cm²\n"),
              std::string::npos);
    r.shear.t_rd_max = 0.0;
    text = Text(3);
    EXPECT_DOUBLE_EQ(r.shear.torsion_long[0], -1.0);
    EXPECT_DOUBLE_EQ(r.shear.torsion_links[0], -1.0);
    EXPECT_NE(text.find(" ╬_Bewehrung\n " + RED_ON + "a╬\\sbt╬r, A╬\\st╬r Fehler" + COLOUR_OFF + "\n"),
              std::string::npos);

    Shear_Row();
    row.t = 0.0;
    r.shear.v_rd_max = 0.0;
    text = Text(3);
    EXPECT_NE(text.find(" ╬HSchubbemessung (EC 2, 6.2)╬r\n"), std::string::npos);
    EXPECT_DOUBLE_EQ(r.shear.links[0], -1.0);
    EXPECT_NE(text.find(" Bemessungsquerkraft V╬\\Ed╬r = 150.00 kN\n ╬_Bewehrung\n " + RED_ON +
                        "a╬\\sbv╬r Fehler" + COLOUR_OFF + "\n"),
              std::string::npos);
}

// A failed design states its reason with the values compared, at level 1
// also without intermediate results: the shear force beyond the resistance
// it was compared with, named after what that is, the torsion moment beyond
// T_Rd,max (with the engine's message), and a ratio above the largest ratio
// over the block's concrete (the rectangle 30/60: 11.00 cm2 / 1800 cm2 =
// 0.61 % against 0.40 %). Within the resistance, or without the failure
// bit, no such line. The values that a failed strut check leaves at the
// engine's error mark (rho_l, V_Rd,c, Delta F_td: -1; the range AB: 0)
// are not printed at either level.
// Hand values (30/60, C30/37, recommended values, d = 56 cm, z = 54.0 cm):
// (6.9) at cot theta = 2.5 gives V_Rd,max = 300 x 540 x 0.528 x 20 / 2.9 =
// 589.90 kN < 870 kN, and no strut angle carries it: the engine states the
// failure against the largest V_Rd,max, 855.36 kN at 45 deg;
// 2000 kN exceeds 0.5 nu b_w d f_cd = 0.5 x 0.528 x 300 x 560 x 20 = 887.04
// kN (EN 1992-1-1, 6.2.2 (6)), where the design stops before a strut angle.
TEST_F(UniaxialOutput, AFailureStatesItsReasonWithTheValuesCompared)
{
    const std::string bound = "0.5╬/.╬rÃ╬/.╬rb╬\\w╬r╬/.╬rd╬/.╬rf╬\\cd╬r";
    const std::string torsion_line = " Nachweis: T╬\\Ed╬r = 60.00 kNm  " + RED_ON + "╬H>╬r" + COLOUR_OFF +
                                     "  T╬\\Rd,max╬r = 48.00 kNm  " + NOT_OK + "\n";
    const std::string shear_message = "Fehler beim Nachweis für Querkraft, Grenzspannungen überschritten";
    const std::string strut_1 = " Bemessungshilfswerte: z' = 54.0 cm, ░ = 45.00°, V╬\\Rd,max╬r = 855.36 kN\n";
    const std::string strut_2 = " Hebelarm der inneren Kräfte z' = 54.0 cm\n Druckstrebenwinkel ░ = 45.00° (cot ░ = "
                                "1.000), maximale Querkrafttragfähigkeit V╬\\Rd,max╬r = 855.36 kN\n";
    const std::string bound_1 = " Bemessungshilfswerte: z' = 54.0 cm, " + bound + " = 887.04 kN\n";
    const std::string bound_2 = " Hebelarm der inneren Kräfte z' = 54.0 cm\n Obergrenze der Querkraft " + bound +
                                " = 887.04 kN (EC 2, 6.2.2(6))\n";
    struct Case {
        double v, v_rd_max, t; // [kN], [kN], [kNm]
        int flags, flags_2;
        std::string reason;        // the excess line, or "" for none
        std::string values[2];     // the design aids at detail levels 1 and 2, or "" unchecked
    } cases[] = {
        {870.0, 855.36, 0.0, CALC15_SHEAR_FAILED, 0,
         " Nachweis: V╬\\Ed╬r = 870.00 kN  " + RED_ON + "╬H>╬r" + COLOUR_OFF + "  V╬\\Rd,max╬r = 855.36 kN  " +
             NOT_OK + "\n",
         {strut_1, strut_2}},
        {2000.0, 887.04, 0.0, CALC15_SHEAR_FAILED, CALC15_SHEAR_UPPER_BOUND,
         " Nachweis: V╬\\Ed╬r = 2000.00 kN  " + RED_ON + "╬H>╬r" + COLOUR_OFF + "  " + bound + " = 887.04 kN  " +
             NOT_OK + "\n",
         {bound_1, bound_2}},
        {400.0, 450.0, 0.0, CALC15_SHEAR_FAILED, 0, "", {"", ""}}, // within V_Rd,max: no comparison to show
        {2000.0, 887.04, 0.0, 0, 0, "", {"", ""}},
        {0.0, 450.0, 60.0, CALC15_TORSION_FAILED, 0, "", {"", ""}},
    };
    for (const Case &c : cases) {
        for (int level : {1, 2}) {
            SCOPED_TRACE(std::to_string(c.v) + " " + std::to_string(c.t) + " level " + std::to_string(level));
            Shear_Row();
            row.v = c.v;
            row.t = c.t;
            r.shear.v_rd_max = c.v_rd_max;
            r.flags = c.flags;
            r.flags_2 = c.flags_2;
            if (c.flags == CALC15_SHEAR_FAILED) {
                // As the engine leaves a failed strut check.
                Calc15_Shear_Group &g = r.shear;
                g.rho_l = g.v_rd_c = g.delta_f_td = -1.0;
                g.link_class = 0.0;
                g.links[0] = 0.0;
                g.lever_arm = 54.0;
                g.theta = 45.0;
            }
            detail = level;
            const std::string text = Text(3);
            Expect_Failure_Reason(text, c.reason, c.values[level - 1]);
            EXPECT_EQ(text.find(shear_message) != std::string::npos, c.flags == CALC15_SHEAR_FAILED) << text;
            EXPECT_EQ(text.find(torsion_line) != std::string::npos, c.t > 0.0) << text;
        }
    }

    const double max_ratio = CALC15_BLOCK.max_ratio;
    CALC15_BLOCK.max_ratio = 0.40;
    Bending_Row();
    r.as_bottom = r.as_bottom_design = 11.0;
    r.ratio = 100.0 * 11.0 / (30.0 * 60.0); // the ratio the design compared: 0.61 %
    const std::string excess = RED_ON + "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.61% > 0.40%" + COLOUR_OFF;
    for (int flags : {CALC15_RATIO_EXCEEDED, 0}) {
        r.flags = flags;
        const std::string text = Text(0);
        EXPECT_EQ(text.find(excess) != std::string::npos, flags != 0) << text;
        EXPECT_EQ(text.find("Biegebemessung: ╬tmax. Bewehrungsgrad überschritten") != std::string::npos, flags != 0)
            << text;
    }
    // The line gives the ratio stored with the row, the one the design
    // compared, not one recomputed from the areas the row holds now: here
    // the top face holds 2.49 cm2 of a minimum, (11.00 + 2.49) / 1800 =
    // 0.75 %, beside the 0.61 % stored.
    r.flags = CALC15_RATIO_EXCEEDED;
    r.as_top = 2.49;
    r.as_top_design = 0.0;
    const std::string text = Text(0);
    EXPECT_NE(text.find(excess), std::string::npos) << text;
    EXPECT_EQ(text.find("0.75%"), std::string::npos) << text;
    CALC15_BLOCK.max_ratio = max_ratio;
}

// The flange connection: a T-section has one flange without a label, a
// double-T labels both. theta_f from cot theta_f = 2.0 is 26.57 deg, the
// annex's angle of compression flanges ("vereinfacht"); a steeper angle
// that the design took so that the strut carries v_Ed,f is not. Stresses
// in the two decimals of the verdict line.
TEST_F(UniaxialOutput, FlangeConnection)
{
    annex.cot_theta_f_compression = 2.0;
    annex.cot_theta_f_tension = 1.0;
    Shear_Row();
    row.t = 0.0;
    Calc15_Shear_Group &g = r.shear;
    g.flange_v_ed[0] = 1850.0;    // kN/m2
    g.flange_v_rd_max[0] = 4200.0;
    g.flange_cot_theta[0] = 2.0;
    g.links[1] = 2.35;
    g.flange_v_ed[1] = 900.0;
    g.flange_v_rd_max[1] = 1100.0; // the minimum shear stress: no transverse reinforcement
    g.links[2] = 0.0;
    kind = 1;
    std::string text = Text(3);
    EXPECT_NE(text.find(" ╬_Schubkräfte zwischen Balkensteg und Gurt (EC 2, 6.2.4)\n"
                        " Längsschubspannung v╬\\Ed,f╬r = 1.85 N/mm²\n"
                        " Bemessungshilfswerte: ░╬\\f╬r = 26.57°, v╬\\Rd,max,f╬r = 4.20 N/mm²\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Gurt oben:"), std::string::npos);
    EXPECT_NE(text.find(" a╬\\sbv╬r = 5.24 cm²/m, a╬\\sf╬r = 2.35 cm²/m\n"), std::string::npos);
    kind = 2;
    detail = 2;
    text = Text(3);
    EXPECT_NE(text.find(" Gurt oben:\n Längsschubspannung v╬\\Ed,fo╬r = 1.85 N/mm²\n"
                        " Druckstrebenwinkel (vereinfacht) ░╬\\fo╬r = 26.57° (cot ░╬\\fo╬r = 2.00), "
                        "maximale Schubtragfähigkeit v╬\\Rd,max,fo╬r = 4.20 N/mm²\n"
                        " Querbewehrung pro Abschnittslänge a╬\\sfo╬r = A╬\\sfo╬r/s╬\\fo╬r = 2.35 cm²/m\n"
                        " Gurt unten:\n Längsschubspannung v╬\\Ed,fu╬r = 0.90 N/mm²\n"
                        " minimale Schubspannung min v╬\\Ed,fu╬r = 1.10 N/mm² ‗ v╬\\Ed,fu╬r ê keine "
                        "Querbewehrung erforderlich (a╬\\sfu╬r = 0)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" a╬\\sbv╬r = 5.24 cm²/m, a╬\\sfo╬r = 2.35 cm²/m\n"), std::string::npos);
    g.flange_cot_theta[0] = 1.1;
    text = Text(3);
    EXPECT_NE(text.find(" Druckstrebenwinkel ░╬\\fo╬r = 42.27° (cot ░╬\\fo╬r = 1.10), "), std::string::npos) << text;
}

// A flange whose struts do not carry v_Ed,f even at 45 degrees (EN 1992-1-1,
// 6.2.4 (4), Eq. (6.22)): the engine marks a_sf with -1 and keeps theta_f =
// 45 deg, the largest v_Rd,max,f of the range (C30/37: 0.528 x 20/2 = 5.28
// N/mm2) and v_Ed,f; the block states the comparison at every level in the
// same digits, beside the error of the reinforcement line, and designs no
// transverse reinforcement.
TEST_F(UniaxialOutput, FlangeStrutFailureStatesItsReason)
{
    annex.cot_theta_f_compression = 1.2;
    annex.cot_theta_f_tension = 1.0;
    const std::string reason = " Nachweis: v╬\\Ed,f╬r = 6.95 N/mm²  " + RED_ON + "╬H>╬r" + COLOUR_OFF +
                               "  v╬\\Rd,max,f╬r = 5.28 N/mm²  " + NOT_OK + "\n";
    const std::string aids[3] = {
        "",
        " Bemessungshilfswerte: ░╬\\f╬r = 45.00°, v╬\\Rd,max,f╬r = 5.28 N/mm²\n",
        " Druckstrebenwinkel ░╬\\f╬r = 45.00° (cot ░╬\\f╬r = 1.00), maximale Schubtragfähigkeit "
        "v╬\\Rd,max,f╬r = 5.28 N/mm²\n",
    };
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        Shear_Row();
        row.t = 0.0;
        Calc15_Shear_Group &g = r.shear;
        g.flange_v_ed[0] = 6950.0; // kN/m2
        g.flange_v_rd_max[0] = 5280.0;
        g.flange_cot_theta[0] = 1.0;
        g.links[1] = -1.0;
        kind = 1;
        detail = level;
        const std::string text = Text(3);
        EXPECT_NE(text.find(" Längsschubspannung v╬\\Ed,f╬r = 6.95 N/mm²\n" + aids[level] + reason), std::string::npos)
            << text;
        EXPECT_EQ(text.find("Querbewehrung pro Abschnittslänge"), std::string::npos) << text;
        EXPECT_NE(text.find("a╬\\sf╬r Fehler"), std::string::npos) << text;
    }
}

// Torsion without shear force: the minimum links of the beam that the
// design took stand in the reinforcement line beside the torsion links.
TEST_F(UniaxialOutput, TorsionAloneShowsTheMinimumLinks)
{
    Shear_Row();
    row.v = 0.0;
    r.shear.links[0] = 2.63;
    r.shear.interaction_ratios[0] = 0.0;
    EXPECT_NE(Text(3).find(" a╬\\sbv╬r = 2.63 cm²/m, a╬\\sbt╬r = 2.10 cm²/m (2-schnittig), A╬\\st╬r = 3.60 cm²\n"),
              std::string::npos);
    r.shear.links[0] = 0.0; // the minimum switched off: torsion links only
    const std::string text = Text(3);
    EXPECT_EQ(text.find("a╬\\sbv╬r"), std::string::npos) << text;
    EXPECT_NE(text.find(" a╬\\sbt╬r = 2.10 cm²/m (2-schnittig)"), std::string::npos) << text;
}

// Torsion without shear force under the recommended values: (6.31) with
// V_Ed = 0. Rectangle 30/60, t_ef = 10 cm, A_k = 1000 cm2, f_ctd = 1.3517
// N/mm2: T_Rd,c = 2 A_k t_ef f_ctd = 27.03 kNm (EN 1992-1-1, 6.3.2 (5));
// T = 5 kNm: 5/27.03 = 0.185 <= 1, minimum only; T = 30 kNm: 1.110 > 1.
TEST_F(UniaxialOutput, TorsionAloneAgainstTheCrackingMoment)
{
    const struct {
        double t;
        std::string line;
    } cases[] = {
        {5.0, " Für T╬\\Ed╬r/T╬\\Rd,c╬r = 0.185  <  1: nur Mindestbewehrung erforderlich (s. EC 2, 6.3.2(5))\n"},
        {30.0, " Für T╬\\Ed╬r/T╬\\Rd,c╬r = 1.110  >  1: Torsionsbewehrung erforderlich\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.t);
        Shear_Row();
        row.v = 0.0;
        row.t = c.t;
        r.shear.torsion_limit = 27.0337;
        r.shear.interaction_ratios[0] = 0.0;
        const std::string text = Text(3);
        EXPECT_NE(text.find(" Torsionsrissmoment T╬\\Rd,c╬r = 27.03 kNm\n" + c.line), std::string::npos) << text;
    }
}

// The joint: stresses per metre of contact width (b_i = 30 cm: x 100/30);
// n_Ed up to 0.001 kN/m is no normal stress, above it a tension joint
// without cohesion; dynamic loading halves c under the recommended values.
TEST_F(UniaxialOutput, Joint)
{
    Shear_Row();
    row.t = 0.0;
    Calc15_Shear_Group &g = r.shear;
    g.v_edi = 300.0;     // 1000.0 kN/m2 per metre
    g.v_rdi = 150.0;     // 500.0
    g.v_rdi_max = 1200.0; // 4000.0
    g.joint_as = 3.4;
    g.joint_lever = 49.5;
    g.fctd = 1.35;
    g.joint_nu = 0.528; // nu of v_Rdi,max, not the annex's nu of the joint type
    contact_width = 30.0;
    detail = 2;
    Joint(2, 0, 0.001, 0.0);
    std::string text = Text(3);
    EXPECT_NE(text.find(" ╬_Schubkraftübertragung in Fugen (EC 2, 6.2.5)\n"
                        " Bemessungsquerkraft V╬\\Ed╬r = 150.00 kN\n"
                        " Bemessungswert der zu übertragenden Schubkraft Ã╬\\Ed,i╬r = "
                        "╗╬\\i╬r╬/.╬rV╬\\Ed╬r/(z╬\\i╬r╬/.╬rb╬\\i╬r) = 1000.0 kN/m²\n"
                        " Hebelarm des zusammengesetzten Querschnitts z╬\\i╬r = 49.5 cm\n"
                        " Breite der Kontaktfläche b╬\\i╬r = 30.00 cm, Druckstrebenwinkel ░╬\\i╬r = "
                        "21.80° (cot ░╬\\i╬r = 2.50)\n"
                        " Normalspannung senkrecht zur Fuge ╠╬\\n╬r = 0\n"
                        " Oberflächenbeschaffenheit der Fuge glatt  ê  c = 0.20, ã = 0.6, Ã = 0.528\n"
                        " Bemessungswert der Betonzugfestigkeit f╬\\ctd╬r = 1.35 N/mm²\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("= 500.0 kN/m²\n"), std::string::npos);
    EXPECT_NE(text.find("= 4000.0 kN/m²\n Verbundbewehrung a╬\\sbi╬r = 3.40 cm²/m\n"), std::string::npos);
    EXPECT_NE(text.find(" a╬\\sbv╬r = 5.24 cm²/m, a╬\\sbi╬r = 3.40 cm²/m\n"), std::string::npos);

    Joint(2, 0, 0.0011, 0.0);
    text = Text(3);
    EXPECT_NE(text.find("╠╬\\n╬r = 0.00 kN/m (Zugfuge)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("glatt  ê  c = 0.00,"), std::string::npos);
    Joint(1, 1, -5.0, 45.0); // "rau", dynamic, compression
    text = Text(3);
    EXPECT_NE(text.find("░╬\\i╬r = 45.00° (cot ░╬\\i╬r = 1.00)"), std::string::npos);
    EXPECT_NE(text.find("╠╬\\n╬r = -n╬\\Ed╬r / b╬\\i╬r < 0.6╬/.╬rf╬\\cd╬r mit n╬\\Ed╬r = -5.00 kN/m\n"),
              std::string::npos);
    EXPECT_NE(text.find("rau  ê  c = 0.20, ã = 0.7"), std::string::npos);
    annex.base_number = 1; // national rule: no cohesion under dynamic loading
    EXPECT_NE(Text(3).find("rau  ê  c = 0.00, ã = 0.7"), std::string::npos);

    g.v_rdi_max = 0.0;
    text = Text(3);
    EXPECT_DOUBLE_EQ(g.joint_as, -1.0);
    EXPECT_NE(text.find(", " + RED_ON + "a╬\\sbi╬r Fehler" + COLOUR_OFF + "\n"), std::string::npos);
}

// A joint the design could not reinforce says why at every detail level:
// v_Edi = 525.3/30 cm -> 1751.0 kN/m2 per metre beyond v_Rdi,max = 510/30 cm
// -> 1700.0 kN/m2 (EN 1992-1-1, 6.2.5 (1), Eq. (6.25)). A failure for another
// reason (v_Edi below v_Rdi,max) prints no such comparison.
TEST_F(UniaxialOutput, JointBeyondCrushingLimit)
{
    Shear_Row();
    row.t = 0.0;
    Calc15_Shear_Group &g = r.shear;
    g.v_edi = 525.3;
    g.v_rdi = 150.0;
    g.v_rdi_max = 510.0;
    g.joint_lever = 49.5;
    g.fctd = 1.35;
    contact_width = 30.0;
    const std::string comparison = " Nachweis: v╬\\Ed,i╬r = 1751.0 kN/m²  " + RED_ON + "╬H>╬r" + COLOUR_OFF +
                                   "  v╬\\Rdi,max╬r = 1700.0 kN/m²  ";
    for (int level : {0, 1, 2}) {
        detail = level;
        g.joint_as = -1.0;
        std::string text = Text(3);
        EXPECT_NE(text.find(comparison), std::string::npos) << "detail " << level << "\n" << text;
        EXPECT_NE(text.find(", " + RED_ON + "a╬\\sbi╬r Fehler" + COLOUR_OFF + "\n"), std::string::npos);
    }
    g.v_rdi_max = 600.0; // 2000.0 kN/m2: the failure is not the crushing limit
    EXPECT_EQ(Text(3).find("Nachweis: v╬\\Ed,i╬r"), std::string::npos);
    g.v_rdi_max = 510.0;
    g.joint_as = 2.0; // designed: no failure to explain
    EXPECT_EQ(Text(3).find("Nachweis: v╬\\Ed,i╬r"), std::string::npos);
}

// A joint its cohesion carries is no failure: the indented joint ("verzahnt",
// c = 0.5) of the rectangle 30/60, C30/37, recommended values, V_Ed = 50 kN,
// z = 516.86 mm, b_i = 300 mm (EN 1992-1-1, 6.2.5 (1), (6.24), (6.25)):
// f_ctm = 0.30 x 30^(2/3) = 2.896468 N/mm2 (Table 3.1), f_ctd = alpha_ct 0.7
// f_ctm/gamma_c = 1.0 x 0.7 x 2.896468/1.5 = 1.351685 N/mm2 (3.1.6 (2)P);
// v_Edi = 50000/(516.86 x 300) = 0.3225 N/mm2 = 322.5 kN/m2 below c f_ctd =
// 0.5 x 1.351685 = 0.67584 N/mm2 = 675.8 kN/m2, so a_si = 0; and within the
// cap of the whole v_Rdi, 0.5 nu f_cd with nu = 0.6 (1 - 30/250) = 0.528,
// f_cd = 20 N/mm2: 5.28 N/mm2 = 5280.0 kN/m2.
// The engine stores the forces per length (96.738, 202.753 and 1584 N/mm);
// the list prints the joint's values, both comparisons and a_sbi = 0.00,
// never "Fehler".
TEST_F(UniaxialOutput, JointCarriedByCohesion)
{
    Shear_Row();
    row.v = 50.0;
    row.t = 0.0;
    Calc15_Shear_Group &g = r.shear;
    g.v_edi = 50000.0 / 516.86;
    g.v_rdi = 0.5 * 0.7 * 2.896468 / 1.5 * 300.0;
    g.v_rdi_max = 0.5 * 0.528 * 20.0 * 300.0;
    g.joint_nu = 0.528;
    g.joint_lever = 51.686;
    g.fctd = 1.3517;
    contact_width = 30.0;
    Joint(0, 0, 0.0, 0.0);
    const std::string proof = " Nachweis: v╬\\Ed,i╬r = 322.5 kN/m²  <  v╬\\Rdi,c╬r = 675.8 kN/m²  ê  keine "
                              "Verbundbewehrung erforderlich (a╬\\sbi╬r = 0)\n"
                              " Nachweis: v╬\\Ed,i╬r = 322.5 kN/m²  <  v╬\\Rdi,max╬r = 5280.0 kN/m²  " +
                              OK + "\n";
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        detail = level;
        g.joint_as = 0.0;
        const std::string text = Text(3);
        EXPECT_EQ(g.joint_as, 0.0);
        EXPECT_EQ(text.find("Fehler"), std::string::npos) << text;
        EXPECT_EQ(text.find("nicht ok"), std::string::npos) << text;
        EXPECT_NE(text.find(" a╬\\sbv╬r = 5.24 cm²/m, a╬\\sbi╬r = 0.00 cm²/m\n"), std::string::npos) << text;
        EXPECT_EQ(text.find(proof) != std::string::npos, level > 0) << text;
    }
    detail = 1;
    EXPECT_NE(Text(3).find(" Bemessungshilfswerte: Ã╬\\Ed,i╬r = 322.5 kN/m², z╬\\i╬r = 51.7 cm, "
                           "v╬\\Rdi,c╬r = 675.8 kN/m², ╬tv╬\\Rdi,max╬r = 5280.0 kN/m²\n" + proof),
              std::string::npos);
    detail = 2;
    const std::string text = Text(3);
    EXPECT_NE(text.find(" Oberflächenbeschaffenheit der Fuge verzahnt  ê  c = 0.50, ã = 0.9, Ã = 0.528\n"
                        " Bemessungswert der Betonzugfestigkeit f╬\\ctd╬r = 1.35 N/mm²\n"
                        " Querkrafttragfähigkeit aus Fugenrauigkeit v╬\\Rdi,c╬r = "
                        "c╬/.╬rf╬\\ctd╬r+ã╬/.╬r╠╬\\n╬r = 675.8 kN/m²\n"
                        " maximale Schubtragfähigkeit in der Fuge v╬\\Rdi,max╬r = "
                        "0.5╬/.╬rÃ╬/.╬rf╬\\cd╬r = 5280.0 kN/m²\n" +
                        proof),
              std::string::npos)
        << text;
    // Without a crushing limit the joint cannot be judged: a failure.
    g.v_rdi_max = 0.0;
    EXPECT_NE(Text(3).find(", " + RED_ON + "a╬\\sbi╬r Fehler" + COLOUR_OFF + "\n"), std::string::npos);
    EXPECT_EQ(g.joint_as, -1.0);
}

// A joint held together by compression whose cohesion and friction would
// carry v_Edi but which crushes (EN 1992-1-1, 6.2.5 (1): (6.25) caps the
// whole v_Rdi, friction included, at 0.5 nu f_cd): the smooth joint ("glatt",
// c = 0.2, mu = 0.6) of b_i = 30 cm under n_Ed = -3000 kN/m, sigma_n = 10
// N/mm2 < 0.6 f_cd = 12 N/mm2, C30/37, recommended values: v_Rdi,c = 0.2 x
// 1.351685 + 0.6 x 10 = 6.2703 N/mm2 = 6270.3 kN/m2; v_Rdi,max = 0.5 x 0.528
// x 20 = 5.28 N/mm2 = 5280.0 kN/m2; V_Ed = 930 kN, z = 53.6 cm: v_Edi =
// 930/(0.536 x 0.30) = 5783.6 kN/m2 (1735.07 N/mm). The design fails the
// joint (a_sbi = -1); the list says why at every level, not that no joint
// reinforcement is needed.
TEST_F(UniaxialOutput, JointHeldByCompressionBeyondCrushingLimit)
{
    Shear_Row();
    row.v = 930.0;
    row.t = 0.0;
    Calc15_Shear_Group &g = r.shear;
    g.v_edi = 930000.0 / 536.0;
    g.v_rdi = (0.2 * 1.351685 + 0.6 * 10.0) * 300.0;
    g.v_rdi_max = 0.5 * 0.528 * 20.0 * 300.0;
    g.joint_nu = 0.528;
    g.joint_lever = 53.6;
    g.fctd = 1.3517;
    contact_width = 30.0;
    Joint(2, 0, -3000.0, 0.0);
    const std::string comparison = " Nachweis: v╬\\Ed,i╬r = 5783.6 kN/m²  " + RED_ON + "╬H>╬r" + COLOUR_OFF +
                                   "  v╬\\Rdi,max╬r = 5280.0 kN/m²  " + NOT_OK + "\n";
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        detail = level;
        g.joint_as = -1.0;
        const std::string text = Text(3);
        EXPECT_NE(text.find(comparison), std::string::npos) << text;
        EXPECT_EQ(text.find("keine Verbundbewehrung"), std::string::npos) << text;
        EXPECT_NE(text.find(", " + RED_ON + "a╬\\sbi╬r Fehler" + COLOUR_OFF + "\n"), std::string::npos);
    }
    EXPECT_NE(Text(3).find("= 6270.3 kN/m²\n"), std::string::npos);
}

class LimitStrainLines : public Report_Test {};

// The limit strains of a design in one line (detail 1) or in words.
TEST_F(LimitStrainLines, BothForms)
{
    std::string line = Text_Of([](FILE *f) { Vev_Limit_Strain_Lines(f, 1, -3.5, -1.743, 20.66, 22.856, 90.0); });
    EXPECT_EQ(line, " ╬_Grenzdehnungen╬r: ¥╬\\c1╬r = -3.500ë, ¥╬\\s1╬r = -1.743ë, ¥╬\\s2╬r = 20.660ë, "
                    "¥╬\\c2╬r = 22.856ë, ║╬\\k╬r = 90.00°\n");
    std::string words = Text_Of([](FILE *f) { Vev_Limit_Strain_Lines(f, 2, -3.5, -1.743, 20.66, 22.856, 90.0); });
    EXPECT_EQ(words, " ╬_Dehnungen im Bruchzustand (GZT)\n"
                     " am meisten gedrückte Betonfaser ¥╬\\c1╬r = -3.500ë, am meisten gezogene Stahlfaser "
                     "¥╬\\s2╬r = 20.660ë\n"
                     " am meisten gezogene Betonfaser ¥╬\\c2╬r = 22.856ë, am meisten gedrückte Stahlfaser "
                     "¥╬\\s1╬r = -1.743ë\n"
                     " Richtungswinkel der Hauptdehnung ║╬\\k╬r = 90.00°\n");
}
