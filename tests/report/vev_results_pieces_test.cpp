// The pieces of the results output before and after the results table: the
// design-force table, the reinforcement lines of each check type and the
// legend of a table piece.
#include <gtest/gtest.h>

#include <string>

#include "report/results_columns.h"
#include "report/vev_design_force_table.h"
#include "report/vev_results_legend.h"
#include "tests/report/report_fixture.h"

namespace {
std::string Whole_Output(const std::function<void(FILE *)> &writer)
{
    Vev_End_Text(nullptr);
    Vev_Set_Marks_Off(0);
    Captured_Stream out;
    writer(out.get());
    Vev_End_Text(out.get());
    return out.Text();
}

class VevResultsPieces : public ::testing::Test {
  protected:
    Model_Ptr m = Bending_Rectangle();
    Results_Table_Columns columns{};

    void SetUp() override { Results_Columns_Clear(&columns, 0, 0); }

    std::string Legend(int per_line)
    {
        return Text_Of([&](FILE *f) {
            Vev_Printf(f, "%s", LINE_PREFIX);
            Vev_Results_Legend(f, m.get(), &columns, per_line);
            Vev_Printf(f, "\n");
        });
    }
};
} // namespace

TEST_F(VevResultsPieces, UnitChoices)
{
    struct Case {
        int unit;
        double force, moment;
        const char *force_unit, *moment_unit;
    } cases[] = {{0, 0.001, 0.000001, " kN  ", "kNm  "},
                 {1, 0.001, 0.0001, " kN  ", "kNcm "},
                 {2, 1.0, 0.001, " N   ", " Nm  "},
                 {5, 1.0, 1.0, "     ", "     "}};
    for (const Case &c : cases) {
        Results_Set_Units(&columns, c.unit);
        EXPECT_EQ(columns.force_factor, c.force) << c.unit;
        EXPECT_EQ(columns.moment_factor, c.moment) << c.unit;
        EXPECT_STREQ(columns.force_unit, c.force_unit);
        EXPECT_STREQ(columns.moment_unit, c.moment_unit);
    }
}

TEST_F(VevResultsPieces, DesignForceTableWithMinimumRows)
{
    Give_Results(m.get(), 0, 2);
    m->results[0][0].forces[FORCE_N] = -400000.0;       // -400 kN
    m->results[0][0].forces[FORCE_M_Y] = 250000000.0;  // 250 kNm
    m->results[0][1].forces[FORCE_M_Y] = -120000000.0; // -120 kNm
    m->min_reinforcement = 1;
    m->extra_results[0].forces[FORCE_M_Y] = 0.0005; // too small: no row
    m->extra_results[1].forces[FORCE_M_Y] = 95000000.0;
    m->extra_results[3].forces[FORCE_M_Z] = 2000000.0; // M_z alone makes a row
    columns.flag[RCOL_N] = columns.flag[RCOL_M] = 1;
    columns.flag[RCOL_A_SU] = 1;

    int removed = -1;
    std::string out = Whole_Output([&](FILE *f) { removed = Vev_Design_Force_Table(f, m.get(), &columns); });
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(columns.flag[RCOL_N], 0);
    EXPECT_EQ(columns.flag[RCOL_M], 0);
    EXPECT_EQ(columns.flag[RCOL_A_SU], 1);

    const std::string table = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 24.5\n"
                              " Lk  " "      N╬\\Ed╬r " "     M╬\\Ed  ╬r\n"
                              "     " "      kN  " "     kNm  \n"
                              " 1   " "   -400.00" "    250.00\n"
                              " 2   " "      0.00" "   -120.00\n"
                              " ╬{╬L}    " "          " "     95.00" " Minbew\n"
                              "     " "          " "      0.00" " Minbew\n"
                              "#END_OF_TEXT\n#VEV_YPOS 1 -0.5\n#VEV_FLAGS 0x380\n";
    EXPECT_NE(out.find(table), std::string::npos) << out;
    // Heading before the table, the forces item of the legend after it.
    EXPECT_EQ(Text_Lines(out).substr(0, 20), " ╬HBemessungsgrößen\n");
    EXPECT_NE(out.find(" N,M: Bemessungsgrößen\n"), std::string::npos);
    // Without force columns nothing is written.
    EXPECT_EQ(Whole_Output([&](FILE *f) { EXPECT_EQ(Vev_Design_Force_Table(f, m.get(), &columns), 0); }),
              "");
}

TEST_F(VevResultsPieces, LongDesignForceTablesCarryTheHeadLineTail)
{
    for (int count : {20, 21}) {
        Give_Results(m.get(), 0, count);
        Results_Columns_Clear(&columns, 0, 0);
        columns.flag[RCOL_M] = 1;
        std::string out = Whole_Output([&](FILE *f) { Vev_Design_Force_Table(f, m.get(), &columns); });
        const std::string tail = "1 1 -1 -1 3 0 0 0 0 0 0 0 2\n4.4 4.6 14.5\n";
        EXPECT_EQ(out.find(tail) != std::string::npos, count > 20) << count;
    }
}

TEST_F(VevResultsPieces, ReinforcementLinesByCheckType)
{
    m->base_amounts.value[AMOUNT_TOP] = 2.0;
    m->base_amounts.value[AMOUNT_BOTTOM] = 4.5;
    m->min_amounts.value[AMOUNT_TOP] = 1.2;
    m->min_amounts.value[AMOUNT_BOTTOM] = 1.2;
    auto lines = [&](int type) {
        return Text_Lines(Whole_Output([&](FILE *f) { Vev_Check_Reinforcement_Lines(f, m.get(), type); }));
    };
    const std::string initial =
        " Anfangsbewehrung: ╬tA╬\\so,0╬r = 2.00 cm², A╬\\su,0╬r = 4.50 cm²\n";
    EXPECT_EQ(lines(0), "");
    EXPECT_EQ(lines(8), "");
    EXPECT_EQ(lines(1), ""); // fire design after the calculated method
    m->fire_method = 1;
    EXPECT_EQ(lines(1), initial);
    EXPECT_EQ(lines(2), initial);
    EXPECT_EQ(lines(4), initial);
    EXPECT_EQ(lines(3), " Mindestbewehrung (Zwang): ╬tA╬\\so,Min╬r = 1.20 cm², A╬\\su,Min╬r = 1.20 cm²\n");
    m->crack_width_limit = 1;
    EXPECT_EQ(lines(3), " Mindestbewehrung (Zwang): ╬tA╬\\so,Min╬r = 1.20 cm², A╬\\su,Min╬r = 1.20 cm²\n" +
                            initial);
    EXPECT_EQ(lines(6), " Bewehrung: ╬tA╬\\so╬r = 2.00 cm², A╬\\su╬r = 4.50 cm²\n");
    // One tab stop at 2 cm while the lines are written.
    std::string out = Whole_Output([&](FILE *f) { Vev_Check_Reinforcement_Lines(f, m.get(), 7); });
    EXPECT_NE(out.find("0x40\n4\n0x0 1\n2 2\n"), std::string::npos) << out;
}

TEST_F(VevResultsPieces, FatigueReinforcementLines)
{
    m->check_fatigue = 1;
    m->uniaxial = 0;
    m->group_count = 9;
    for (int i = 0; i < 9; ++i) {
        m->base_amounts.value[AMOUNT_GROUP_FIRST + i] = 1.0;
        m->further_amounts.value[AMOUNT_GROUP_FIRST + i] = 1.5 + i;
    }
    m->further_amounts.value[AMOUNT_GROUP_FIRST + 8] = 0.5; // smaller than the initial
    m->base_amounts.value[AMOUNT_LINKS_SHEAR] = 2.0;
    m->further_amounts.value[AMOUNT_LINKS_SHEAR] = 0.0008; // no links item
    auto lines = [&]() {
        return Text_Lines(Whole_Output([&](FILE *f) { Vev_Check_Reinforcement_Lines(f, m.get(), 5); }));
    };
    std::string text = lines();
    const std::string additional =
        " Zulagebewehrung: úA╬\\s1╬r = 0.50 cm², úA╬\\s2╬r = 1.50 cm², úA╬\\s3╬r = 2.50 cm², "
        "úA╬\\s4╬r = 3.50 cm²\n ╬túA╬\\s5╬r = 4.50 cm², úA╬\\s6╬r = 5.50 cm², úA╬\\s7╬r = 6.50 cm², "
        "úA╬\\s8╬r = 7.50 cm², úA╬\\s9╬r = 0.00 cm²\n";
    EXPECT_NE(text.find(" Anfangsbewehrung: ╬tA╬\\s1,0╬r = 1.00 cm²"), std::string::npos) << text;
    EXPECT_NE(text.find(" endgültige Bewehrung: ╬tA╬\\s1╬r = 1.50 cm²"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.find(" Zulagebewehrung")), additional);

    // Links above 0.001 follow the groups.
    m->further_amounts.value[AMOUNT_LINKS_SHEAR] = 3.25;
    EXPECT_NE(lines().find("úA╬\\s9╬r = 0.00 cm², úa╬\\sbV╬r = 1.25 cm²/m\n"), std::string::npos);

    // Uniaxial rectangle: the links alone.
    m->uniaxial = 1;
    text = lines();
    EXPECT_EQ(text.substr(text.find(" Zulagebewehrung")), " Zulagebewehrung: úa╬\\sbV╬r = 1.25 cm²/m\n");

    // Check only: no final and no additional reinforcement.
    m->fatigue_check_only = 1;
    EXPECT_EQ(lines().find("endgültige"), std::string::npos);

    // An undetermined final reinforcement.
    Set_Fatigue_Final_Undetermined(m.get(), 1);
    text = lines();
    EXPECT_NE(text.find(" endgültige Bewehrung: " + RED_ON + "nicht ermittelbar" + COLOUR_OFF + " " +
                        RED_ON + "╬H!!" + COLOUR_OFF + "\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Zulagebewehrung"), std::string::npos);
}

TEST_F(VevResultsPieces, LegendOfBendingPieces)
{
    columns.flag[RCOL_N] = columns.flag[RCOL_M] = 1;
    columns.flag[RCOL_A_SO] = columns.flag[RCOL_A_SU] = columns.flag[RCOL_A_SBV] = 1;
    EXPECT_EQ(Legend(4), " N,M: Bemessungsgrößen;  A╬\\so╬r,A╬\\su╬r: Biegebewehrung oben,unten;  "
                         "a╬\\sbV╬r: Querkraftbewehrung\n");
    // A fifth item starts a new line.
    columns.flag[RCOL_A_ST] = columns.flag[RCOL_U_VT] = 1;
    EXPECT_EQ(Legend(4), " N,M: Bemessungsgrößen;  A╬\\so╬r,A╬\\su╬r: Biegebewehrung oben,unten;  "
                         "a╬\\sbV╬r: Querkraftbewehrung;  a╬\\sbT╬r,A╬\\sT╬r╬r: Torsionsbewehrung\n"
                         " U╬\\vt╬r: Interaktion Querkraft mit Torsion\n");
    // A later piece with deferred groups only: the group variant; biaxial
    // force symbols.
    Results_Columns_Clear(&columns, 0, 0);
    m->uniaxial = 0;
    columns.table_as_groups = 3;
    columns.as_group[2] = 1;
    columns.flag[RCOL_T] = 1;
    columns.flag[RCOL_STRAIN] = -1; // waiting: still explained
    EXPECT_EQ(Legend(4), " T╬\\t╬r: Bemessungsgrößen;  A╬\\s╬r: Biegebewehrung;  "
                         "¥╬\\c1╬r,¥╬\\c2╬r,¥╬\\s1╬r,¥╬\\s2╬r: Grenzdehnungen Beton-, Stahlfaser;  "
                         "║╬\\k╬r: Dehnungsrichtung\n");
    // Flange connection of a T-beam; a waiting a_sbV is not explained.
    Results_Columns_Clear(&columns, 0, 0);
    m->section_type = SECTION_T_BEAM;
    columns.flag[RCOL_A_SFO] = 1;
    columns.flag[RCOL_A_SBV] = -1;
    EXPECT_EQ(Legend(4), " a╬\\sf╬r: Anschlussbewehrung\n");
}

TEST_F(VevResultsPieces, LegendOfCheckPieces)
{
    // Crack table of a rectangle with crack widths, three items per line.
    Results_Columns_Clear(&columns, 3, 0);
    columns.flag[RCOL_A_SO] = columns.flag[RCOL_A_SU] = 1;
    columns.flag[RCOL_DA_SU] = 1;
    columns.flag[RCOL_CRACK_U] = 1;
    columns.crack_widths = 1;
    EXPECT_EQ(Legend(3), " A╬\\so╬r,A╬\\su╬r: Bewehrung oben,unten;  úA╬\\so╬r,úA╬\\su╬r: Zulagebewehrung "
                         "oben,unten;  A╬\\so,R╬r,A╬\\su,R╬r: Rissbewehrung (Last) oben,unten\n"
                         " î╬\\ro╬r,î╬\\ru╬r: Grenzdurchmesser oben,unten;  w╬\\o╬r,w╬\\u╬r: vorh. "
                         "Rissbreite oben,unten\n");

    // Stress table of a solid and of a hollow circle.
    Results_Columns_Clear(&columns, 2, 0);
    columns.flag[RCOL_A_SA] = columns.flag[RCOL_DA_SA] = columns.flag[RCOL_SIGMA_SA] = 1;
    EXPECT_EQ(Legend(3), " A╬\\sa╬r: Bewehrung;  úA╬\\sa╬r: Zulagebewehrung;  ╠╬\\sa╬r: Spannungen in der "
                         "Längsbewehrung\n");
    columns.flag[RCOL_A_SI] = columns.flag[RCOL_SIGMA_CC] = 1;
    columns.flag[RCOL_DA_SA] = 0;
    EXPECT_EQ(Legend(3), " A╬\\sa╬r,A╬\\si╬r: Bewehrung außen,innen;  ╠╬\\sa╬r,╠╬\\si╬r: Spannungen in "
                         "der Längsbewehrung außen,innen;  ╠╬\\cc╬r: Betondruckspannungen\n");

    // Biaxial fatigue table with shear: both directions.
    Results_Columns_Clear(&columns, 5, 0);
    m->uniaxial = 0;
    columns.flag[RCOL_SIGMA_Y_SV] = columns.flag[RCOL_SIGMA_Z_CV] = columns.flag[RCOL_V_Y_RDC] = 1;
    columns.table_sigma_y_sv = columns.table_sigma_z_cv = columns.table_v_y_rdc = 1;
    EXPECT_EQ(Legend(3),
              " ╠╬\\y,sv╬r,╠╬\\z,sv╬r: Spannungen in der Querkraftbewehrung;  ú╠╬\\y,sv╬r,ú╠╬\\z,sv╬r: "
              "Spannungsdifferenz = ╠╬\\sv,max╬r-╠╬\\sv,min╬r;  ╠╬\\y,cv╬r,╠╬\\z,cv╬r: Betonspannungen in "
              "der Druckstrebe\n U╬\\y,cv╬r,U╬\\z,cv╬r: Betonausnutzung der Druckstrebe;  "
              "V╬\\y,Rd,c╬r,V╬\\z,Rd,c╬r: Tragfähigkeit ohne Querkraftbewehrung;  U╬\\y,cv╬r,U╬\\z,cv╬r: "
              "Querkraftausnutzung\n");

    // Safety check: t waiting for a later piece is explained; strain state
    // names the section strains.
    Results_Columns_Clear(&columns, 6, 0);
    columns.flag[RCOL_T_SAFETY] = -1;
    EXPECT_EQ(Legend(3), " t: Querschnittssicherheit = 1/Ausnutzung\n");
    Results_Columns_Clear(&columns, 7, 0);
    columns.flag[RCOL_STRAIN] = 1;
    EXPECT_EQ(Legend(3), " ¥╬\\c1╬r,¥╬\\c2╬r,¥╬\\s1╬r,¥╬\\s2╬r: Querschnittsdehnungen Beton-, Stahlfaser;  "
                         "║╬\\k╬r: Dehnungsrichtung\n");

    // Fire: group variant with its additional item and the phi pair.
    Results_Columns_Clear(&columns, 1, 0);
    columns.table_as_groups = 2;
    columns.flag[RCOL_PHI_FI] = -1;
    EXPECT_EQ(Legend(4), " A╬\\s╬r: Biegebewehrung;  úA╬\\s╬r: Zulagebewehrung;  ã╬\\fi╬r,ã╬\\fi,mx╬r: "
                         "vorhandene,maximale Ausnutzung\n");
}
