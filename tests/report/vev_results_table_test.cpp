// The results table of a check type: which columns it shows, the separate
// design-force table of a wide table, the heading, the governing values,
// the pieces of a table with many columns, the row ends and the rows of the
// fatigue check. The results are entered by hand: these tests pin the
// table's rules, not a design.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/results_limits.h"
#include "report/results_columns.h"
#include "report/vev_results_table.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {
void Set(Combination_Result &r, int entry, double value)
{
    *Result_Entry(&r, entry) = value;
}

std::string Table(const Section_Model *m, int type)
{
    Vev_End_Text(nullptr);
    Vev_Set_Marks_Off(0);
    Captured_Stream out;
    Vev_Results_Table(m, type, out.get());
    Vev_End_Text(out.get());
    return out.Text();
}

// The lines of each table block, one string per block.
std::vector<std::string> Blocks(const std::string &output)
{
    std::vector<std::string> blocks;
    size_t at = 0;
    while ((at = output.find("#SHOWTABLE\n", at)) != std::string::npos) {
        size_t end = output.find("#END_OF_TEXT\n", at);
        blocks.push_back(output.substr(at, end - at));
        at = end;
    }
    return blocks;
}

class VevResultsTable : public Report_Test {
  protected:
    Model_Ptr m = Bending_Rectangle();

    // No verdict of an earlier run: no exceedance, no check not satisfied.
    void SetUp() override
    {
        Report_Test::SetUp();
        Reset_Run_State();
    }
    void TearDown() override { Reset_Run_State(); }

    // Bending results of n combinations: N (kN), M (kNm), A_so, A_su (cm2).
    void Bending(std::initializer_list<std::array<double, 4>> rows)
    {
        Give_Results(m.get(), 0, static_cast<int>(rows.size()));
        int i = 0;
        for (const auto &row : rows) {
            Combination_Result &q = m->results[0][i++];
            q.forces[FORCE_N] = row[0] * 1000.0;
            q.forces[FORCE_M_Y] = row[1] * 1.0e6;
            q.amounts.value[AMOUNT_TOP] = row[2];
            q.amounts.value[AMOUNT_BOTTOM] = row[3];
        }
    }
};
} // namespace

// One combination of a uniaxial rectangle without shear design: four columns,
// no design-force table, no heading, one piece with the rule positions after
// the two force columns and the two faces (4.5 + 10 * 2 + 8 * 2 = 40.5).
TEST_F(VevResultsTable, SmallBendingTable)
{
    Bending({{-400.0, 250.0, 2.0, 7.16}});
    const std::string out = Table(m.get(), 0);
    EXPECT_EQ(out.find("╬HBemessungsgrößen"), std::string::npos);
    EXPECT_EQ(out.find("╬HBewehrung"), std::string::npos);
    const std::vector<std::string> blocks = Blocks(out);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0], "#SHOWTABLE\n0 0 0\n1 1 -1 -1 10\n"
                         "4.4 4.6 24.4 24.6 40.5 40.5 40.5 40.5 40.5 40.5\n"
                         " Lk        N╬\\Ed╬r      M╬\\Ed  ╬r    A╬\\so╬r     A╬\\su╬r \n"
                         "           kN       kNm      cm²     cm² \n"
                         " 1      -400.00    250.00 ╬u   2.00╬r ╬u   7.16╬r\n");
    EXPECT_NE(out.find(" N,M: Bemessungsgrößen;  A╬\\so╬r,A╬\\su╬r: Biegebewehrung oben,unten\n"),
              std::string::npos);
}

// Presence of the force columns: |value x factor| above 0.01 in some
// combination; M_z and V_y only for a circle in uniaxial mode, T never for a
// slab, V and T in the bending table only with shear (and torsion) design.
TEST_F(VevResultsTable, ForceColumnPresence)
{
    struct Case {
        int section;
        int shear, torsion;
        double n; // N in N, the stored unit
        bool n_shown, m_z_shown, v_shown, t_shown;
    } cases[] = {
        {SECTION_RECTANGLE, 0, 0, 9.0, false, false, false, false},
        {SECTION_RECTANGLE, 0, 0, 11.0, true, false, false, false},
        {SECTION_RECTANGLE, 1, 0, 11.0, true, false, true, false},
        {SECTION_RECTANGLE, 1, 1, 11.0, true, false, true, true},
        {SECTION_CIRCLE, 1, 1, 11.0, true, true, true, true},
        {SECTION_SLAB, 1, 1, 11.0, true, false, true, false},
    };
    for (const Case &c : cases) {
        Give_Results(m.get(), 0, 1);
        m->section_type = c.section;
        m->shear_on = c.shear;
        m->torsion_on = c.torsion;
        Combination_Result &q = m->results[0][0];
        q.forces[FORCE_N] = c.n;
        q.forces[FORCE_M_Y] = 100.0e6;
        q.forces[FORCE_M_Z] = 50.0e6;
        q.forces[FORCE_V_Y] = 20.0e3;
        q.forces[FORCE_V_Z] = 60.0e3;
        q.forces[FORCE_T] = 5.0e6;
        q.amounts.value[AMOUNT_BOTTOM] = 5.0;
        Results_Table_Columns columns;
        Results_Columns_Clear(&columns, 0, m->load_unit);
        Results_Scan(&columns, m.get());
        EXPECT_EQ(columns.flag[RCOL_N] > 0, c.n_shown) << c.section << " " << c.n;
        EXPECT_EQ(columns.flag[RCOL_M_Z] > 0, c.m_z_shown) << c.section;
        EXPECT_EQ(columns.flag[RCOL_V_Y] > 0, c.m_z_shown && c.v_shown) << c.section;
        EXPECT_EQ(columns.flag[RCOL_V] > 0, c.v_shown) << c.section;
        EXPECT_EQ(columns.flag[RCOL_T] > 0, c.t_shown) << c.section;
        EXPECT_GT(columns.flag[RCOL_A_SU], 0);
        EXPECT_EQ(columns.flag[RCOL_A_SO], 0); // a face whose every value is 0
    }
}

// Eleven columns stay in one table with their forces; a twelfth sends the
// forces to a table of their own, and the results table then begins with the
// bold heading.
TEST_F(VevResultsTable, DesignForceTableAboveElevenColumns)
{
    m->shear_on = 1;
    m->torsion_on = 1;
    m->section_type = SECTION_I; // uniaxial double-T: both flange columns
    for (int columns : {11, 12}) {
        Bending({{-400.0, 250.0, 2.0, 7.16}});
        Combination_Result &q = m->results[0][0];
        q.forces[FORCE_V_Z] = 150.0e3;
        q.forces[FORCE_T] = 20.0e6;
        double *v = q.amounts.value;
        v[AMOUNT_LINKS_SHEAR] = 5.24;
        v[AMOUNT_LINKS_TORSION] = 2.1;
        v[AMOUNT_TORSION_BARS] = 3.6;
        v[AMOUNT_TORSION_U_Z] = 0.85;
        v[AMOUNT_FLANGE_TOP] = 1.5;
        v[AMOUNT_FLANGE_BOTTOM] = columns == 12 ? 1.2 : 0.0; // 4 forces + 2 faces + 6 or 5
        const std::string out = Table(m.get(), 0);
        const std::vector<std::string> blocks = Blocks(out);
        if (columns == 11) {
            ASSERT_EQ(blocks.size(), 1u);
            EXPECT_EQ(out.find("Bemessungsgrößen\n"), std::string::npos);
            EXPECT_NE(blocks[0].find(" Lk        N╬\\Ed╬r"), std::string::npos);
        } else {
            ASSERT_EQ(blocks.size(), 2u);
            EXPECT_NE(out.find("╬HBemessungsgrößen\n"), std::string::npos);
            EXPECT_NE(blocks[0].find("1 1 -1 -1 3\n4.4 4.6 44.5\n"), std::string::npos);
            EXPECT_NE(out.find("╬HBewehrung und Zwischenergebnisse\n"), std::string::npos);
            EXPECT_NE(blocks[1].find(" Lk      A╬\\so╬r     A╬\\su╬r     a╬\\sbV╬r"), std::string::npos);
            // Separators: faces 2, links 3, interaction 1, flanges 2, joint 0.
            EXPECT_NE(blocks[1].find("4.4 4.6 4.4 4.6 20.5 44.5 52.5 68.5 68.5 68.5\n"),
                      std::string::npos);
        }
    }
}

// Governing values: the largest area of a column is underlined even when
// another combination failed; the failed one shows "Fehler" in red and ends
// with the error mark, and an error code is never the governing value.
TEST_F(VevResultsTable, ErrorCodesNeverGovern)
{
    Bending({{0.0, 200.0, 0.0, 8.55}, {0.0, 300.0, -1.0, -1.0}, {0.0, 180.0, 0.0, 7.16}, {0.0, 50.0, 0.0, -3.0}});
    Results_Table_Columns columns;
    Results_Columns_Clear(&columns, 0, 0);
    Results_Scan(&columns, m.get());
    EXPECT_DOUBLE_EQ(columns.governing[RCOL_A_SU], 8.55);
    const std::string out = Table(m.get(), 0);
    EXPECT_NE(out.find(" 1       200.00    ---  ╬u   8.55╬r\n"), std::string::npos);
    const std::string error = " " + RED_ON + "╬H!!" + COLOUR_OFF;
    EXPECT_NE(out.find(" 2       300.00" + RED_ON + "  Fehler" + COLOUR_OFF + RED_ON +
                       "  Fehler" + COLOUR_OFF + error + "\n"),
              std::string::npos);
    EXPECT_NE(out.find(" 3       180.00    ---     7.16\n"), std::string::npos);
    EXPECT_NE(out.find(" 4        50.00    --- " + RED_ON + "  Fehler" + COLOUR_OFF + error + "\n"),
              std::string::npos);
}

// Cutting: the forces and faces always stay; other columns stay while the
// running width does not exceed the limit, and from the first that does not
// stay on, every column waits. Thirty groups with the limit 11 make pieces of
// 12, 12 and 6 groups.
TEST_F(VevResultsTable, CuttingPieces)
{
    Results_Table_Columns c;
    Results_Columns_Clear(&c, 0, 0);
    c.groups = 30;
    for (int g = 0; g < 30; ++g)
        c.as_group[g] = 1;
    const int expected[3][2] = {{0, 11}, {12, 23}, {24, 29}};
    for (const auto &piece : expected) {
        Results_Cut_Piece(&c, 11);
        for (int g = 0; g < 30; ++g) {
            const int want = g < piece[0] ? 0 : g <= piece[1] ? 1 : -1;
            ASSERT_EQ(c.as_group[g], want) << "group " << g + 1;
        }
        Results_Next_Piece(&c);
    }
    EXPECT_EQ(Results_Total_Width(&c), 0);

    // A crack unit (width 3 with crack widths) stays only when it fits.
    Results_Columns_Clear(&c, 3, 0);
    c.crack_widths = 1;
    c.flag[RCOL_M] = c.flag[RCOL_A_SO] = c.flag[RCOL_A_SU] = 1;
    c.flag[RCOL_DA_SO] = c.flag[RCOL_DA_SU] = 1;
    c.flag[RCOL_CRACK_O] = c.flag[RCOL_CRACK_U] = 1;
    EXPECT_EQ(Results_Cut_Piece(&c, 10), 8); // 3 + 2 + 3; a second unit would make 11
    EXPECT_EQ(c.flag[RCOL_CRACK_O], 1);
    EXPECT_EQ(c.flag[RCOL_CRACK_U], -1);
}

// Thirty groups of a biaxial section make a wide table (more columns than
// 9): two pieces of 15 groups under the limit 14, each with its block, rows
// and legend; the second follows 0.3 cm of space.
TEST_F(VevResultsTable, GroupsOfAWideTable)
{
    m->uniaxial = 0;
    m->section_type = SECTION_POLYGON;
    m->group_count = 30;
    Give_Results(m.get(), 0, 1);
    for (int g = 0; g < 30; ++g)
        m->results[0][0].amounts.value[AMOUNT_GROUP_FIRST + g] = 1.0 + g;
    const std::string out = Table(m.get(), 0);
    const std::vector<std::string> blocks = Blocks(out);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NE(blocks[0].find("1 1 -1 -1 10 0 0 0 0 0 0 0 2\n"), std::string::npos);
    EXPECT_NE(blocks[0].find("A╬\\s15╬r"), std::string::npos);
    EXPECT_EQ(blocks[0].find("A╬\\s16╬r"), std::string::npos);
    EXPECT_NE(blocks[1].find("A╬\\s16╬r"), std::string::npos);
    EXPECT_EQ(Count_Of(blocks[1], "    A╬\\s"), 15);
    EXPECT_NE(blocks[1].find(" ╬u  30.00╬r\n"), std::string::npos); // the group's only value
    EXPECT_EQ(Count_Of(out, "A╬\\s╬r: Biegebewehrung"), 2);
    EXPECT_EQ(Count_Of(out, "\n2 0.3\n"), 1); // the spacing record before the second
    // Without forces the table begins with its heading.
    EXPECT_NE(out.find("╬HBewehrung\n"), std::string::npos);
}

// More than 20 combinations mark a narrow table for two head lines.
TEST_F(VevResultsTable, LongTables)
{
    for (int combinations : {20, 21}) {
        Give_Results(m.get(), 0, combinations);
        for (int i = 0; i < combinations; ++i) {
            m->results[0][i].forces[FORCE_M_Y] = 100.0e6;
            m->results[0][i].amounts.value[AMOUNT_BOTTOM] = 5.0;
        }
        const std::vector<std::string> blocks = Blocks(Table(m.get(), 0));
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].find("1 1 -1 -1 10 0 0 0 0 0 0 0 2\n") != std::string::npos,
                  combinations > 20);
    }
}

// The minimum-reinforcement results of the bending design: rows after the
// combinations with their moments and faces, the first under a rule; a result
// without moments has no row; a row whose result the minimum governs ends
// with " Minbew".
TEST_F(VevResultsTable, MinimumReinforcementRows)
{
    m->min_reinforcement = 1;
    Bending({{0.0, 200.0, 0.0, 8.55}, {0.0, -120.0, 4.87, 0.0}});
    Set(m->results[0][1], RESULT_MINIMUM_MARK, 1.0);
    m->extra_results[0].forces[FORCE_M_Y] = 95.0e6;
    m->extra_results[0].amounts.value[AMOUNT_BOTTOM] = 2.03;
    m->extra_results[1].forces[FORCE_M_Y] = 0.0005; // N*mm, below 0.001: no row
    m->extra_results[2].forces[FORCE_M_Y] = -60.0e6;
    m->extra_results[2].amounts.value[AMOUNT_TOP] = 9.9; // governs the column
    const std::string out = Table(m.get(), 0);
    EXPECT_NE(out.find(" 2      -120.00    4.87    ---  Minbew\n"
                       " ╬{╬L}         95.00    ---     2.03 Minbew\n"
                       "         -60.00 ╬u   9.90╬r    ---  Minbew\n#END_OF_TEXT"),
              std::string::npos)
        << out;
}

// The row end of the safety check: "!!" below 1 however little, with the
// digits that show it below 1, "ok" from 1 on; the smallest safety is
// underlined.
TEST_F(VevResultsTable, SafetyRowEnds)
{
    Give_Results(m.get(), 6, 3);
    const double t[3] = {0.9995, 1.0, 1.004};
    for (int i = 0; i < 3; ++i) {
        m->results[6][i].forces[FORCE_M_Y] = 100.0e6;
        Set(m->results[6][i], RESULT_SAFETY, t[i]);
    }
    const std::string out = Table(m.get(), 6);
    const std::string error = RED_ON + "╬H!!" + COLOUR_OFF;
    EXPECT_NE(out.find(" 1       100.00 ╬u 0.9995╬r " + error + "\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find(" 2       100.00    1.00 " + OK + "\n"), std::string::npos);
    EXPECT_NE(out.find(" 3       100.00    1.00 " + OK + "\n"), std::string::npos);
    EXPECT_NE(out.find("t: Querschnittssicherheit = 1/Ausnutzung"), std::string::npos);
}

// Every failed row ends with the error mark as the safety check's rows
// below 1 do, whatever failed in it: the shear-torsion interaction 1.0003
// (its links marked failed), an exceedance the run recorded for the
// combination (a crack width 0.3003 mm, a stress 400.3 N/mm2, a compression
// zone of the water-tightness check), a strain state not found, a fire
// utilisation above its limit; the rows that hold carry no mark.
TEST_F(VevResultsTable, FailedRowsCarryTheErrorMark)
{
    const std::string error = " " + RED_ON + "╬H!!" + COLOUR_OFF + "\n";
    m->shear_on = m->torsion_on = 1;
    m->check_crack = m->check_stress = m->check_tightness = m->check_strain = m->check_fire = 1;
    m->fire_method = 1;
    struct Case {
        const char *what;
        int type;
        std::function<void(Combination_Result &)> fail; // null: the run's exceedance
    } const cases[] = {
        {"interaction", CHECK_BENDING,
         [](Combination_Result &q) {
             q.amounts.value[AMOUNT_LINKS_SHEAR] = 8.55;
             q.amounts.value[AMOUNT_TORSION_U_Z] = 1.0003;
             q.amounts.value[AMOUNT_SHEAR_FURTHER] = -1.0;
         }},
        {"crack width", CHECK_CRACK, nullptr},
        {"stress", CHECK_STRESS, nullptr},
        {"tightness", CHECK_TIGHTNESS, nullptr},
        {"strain state", CHECK_STRAIN, [](Combination_Result &q) { Set(q, RESULT_STRAIN_FAILED, 1.0); }},
        {"fire", CHECK_FIRE,
         [](Combination_Result &q) {
             Set(q, RESULT_FIRE_UTILISATION, 0.7003);
             Set(q, RESULT_FIRE_UTILISATION_MAX, 0.7);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Run_State();
        Give_Results(m.get(), c.type, 2);
        for (int i = 0; i < 2; ++i) {
            Combination_Result &q = m->results[c.type][i];
            q.forces[FORCE_M_Y] = 100.0e6;
            q.amounts.value[AMOUNT_BOTTOM] = 8.55;
            Set(q, RESULT_EPS_C1, -1.0);
            Set(q, RESULT_FIRE_UTILISATION, 0.5);
            Set(q, RESULT_FIRE_UTILISATION_MAX, 0.7);
        }
        if (c.fail)
            c.fail(m->results[c.type][1]);
        else
            Exceedance_Add(c.type, 1, EXCEEDANCE_LOADS, "%s", c.what);
        const std::string out = Table(m.get(), c.type);
        const size_t first = out.find("\n 1 "), second = out.find("\n 2 ");
        ASSERT_NE(first, std::string::npos) << out;
        ASSERT_NE(second, std::string::npos) << out;
        const std::string row_1 = out.substr(first + 1, out.find('\n', first + 1) - first);
        const std::string row_2 = out.substr(second + 1, out.find('\n', second + 1) - second);
        EXPECT_EQ(row_1.find("!!"), std::string::npos) << row_1;
        EXPECT_EQ(row_2.substr(row_2.size() - error.size()), error) << row_2;
    }
}

// The row of the fatigue check's stress ranges and utilisations ends with
// the error mark when the check's settled verdict failed (U_c 1.0007).
TEST_F(VevResultsTable, FailedFatigueRangesRow)
{
    m->check_fatigue = 1;
    Give_Results(m.get(), 5, 2);
    for (int i = 0; i < 2; ++i) {
        m->results[5][i].forces[FORCE_M_Y] = (i == 0 ? 120.0 : 40.0) * 1.0e6;
        Set(m->results[5][i], RESULT_FATIGUE_CONCRETE, i == 0 ? -8.84 : -3.02);
    }
    double *summary = Fatigue_Summary(m.get());
    summary[FATIGUE_U_C] = 1.0007;
    const std::string error = " " + RED_ON + "╬H!!" + COLOUR_OFF + "\n";
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed);
        CHECK_COUNTERS[CHECK_FATIGUE] = failed ? 1 : 0;
        const std::string out = Table(m.get(), 5);
        const size_t row = out.find(" ╬{╬L}  ", out.find("U╬\\c╬r  \n"));
        ASSERT_NE(row, std::string::npos) << out;
        const std::string line = out.substr(row, out.find('\n', row) + 1 - row);
        EXPECT_NE(line.find("1.001"), std::string::npos) << line;
        EXPECT_EQ(line.size() > error.size() && line.substr(line.size() - error.size()) == error, failed) << line;
    }
}

// A biaxial fatigue table with the six shear columns: headings and cells in
// the same order, and the three rows of stress ranges and utilisations.
TEST_F(VevResultsTable, FatigueShearColumns)
{
    m->uniaxial = 0;
    m->section_type = SECTION_POLYGON;
    m->check_fatigue = 1;
    Give_Results(m.get(), 5, 2);
    for (int i = 0; i < 2; ++i) {
        Combination_Result &q = m->results[5][i];
        Set(q, RESULT_FATIGUE_LINKS_Y, 11.0);
        Set(q, RESULT_FATIGUE_LINKS_Z, 12.0);
        Set(q, RESULT_FATIGUE_STRUT_Y, 13.0);
        Set(q, RESULT_FATIGUE_STRUT_Z, 14.0);
        Set(q, RESULT_FATIGUE_VRDC_Y, 15.0);
        Set(q, RESULT_FATIGUE_VRDC_Z, 16.0);
    }
    double *summary = Fatigue_Summary(m.get());
    summary[FATIGUE_RANGE_LINKS_Y] = 21.5;
    summary[FATIGUE_RANGE_LINKS_Z] = 22.5;
    summary[FATIGUE_U_Y_CV] = 0.5;
    summary[FATIGUE_U_CV] = 0.25;
    const std::string out = Table(m.get(), 5);
    EXPECT_NE(out.find(" Lk     ╠╬\\y,sv╬r   ╠╬\\z,sv╬r   ╠╬\\y,cv╬r   ╠╬\\z,cv╬r V╬\\y,Rd,c╬r V╬\\z,Rd,c╬r\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(" 1       11.0    12.0    13.0    14.0   15.00   16.00\n"), std::string::npos);
    EXPECT_NE(out.find(" ╬{╬L}      ú╠╬\\y,sv╬r  ú╠╬\\z,sv╬r   U╬\\y,cv╬r   U╬\\z,cv╬r\n"
                       "        N/mm²   N/mm²                \n"
                       " ╬{╬L}        21.5    22.5   0.500   0.250\n"),
              std::string::npos);
    EXPECT_NE(out.find("V╬\\y,Rd,c╬r,V╬\\z,Rd,c╬r: Tragfähigkeit ohne Querkraftbewehrung"),
              std::string::npos);

    // An undetermined final reinforcement leaves the stresses out: no
    // column remains, and the table shows only its reinforcement lines.
    Set_Fatigue_Final_Undetermined(m.get(), 1);
    const std::string undetermined = Table(m.get(), 5);
    EXPECT_TRUE(Blocks(undetermined).empty());
    EXPECT_NE(undetermined.find("endgültige Bewehrung: "), std::string::npos);
}

// A crack table with crack widths: three columns per crack unit, and the
// legend items of the face block in their order.
TEST_F(VevResultsTable, CrackUnitsWithWidths)
{
    m->check_crack = 1;
    m->crack_width_limit = 1;
    Give_Results(m.get(), 3, 1);
    Combination_Result &q = m->results[3][0];
    q.forces[FORCE_M_Y] = 120.0e6;
    q.amounts.value[AMOUNT_BOTTOM] = 9.5;
    m->base_amounts.value[AMOUNT_BOTTOM] = 8.55;
    Set(q, RESULT_CRACK_AMOUNTS + AMOUNT_BOTTOM, 9.5);
    Set(q, RESULT_CRACK_DIAMETER_BOTTOM, 16.0);
    Set(q, RESULT_CRACK_WIDTH + AMOUNT_BOTTOM, 0.28);
    const std::string out = Table(m.get(), 3);
    EXPECT_NE(out.find("    A╬\\su╬r    úA╬\\su╬r    A╬\\su,R╬r    î╬\\ru╬r     w╬\\u╬r  \n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(" ╬u   9.50╬r    0.95    9.50    16.0   0.280\n"), std::string::npos);
    const std::string legend =
        "A╬\\so╬r,A╬\\su╬r: Bewehrung oben,unten;  úA╬\\so╬r,úA╬\\su╬r: Zulagebewehrung oben,unten\n"
        " A╬\\so,R╬r,A╬\\su,R╬r: Rissbewehrung (Last) oben,unten;  "
        "î╬\\ro╬r,î╬\\ru╬r: Grenzdurchmesser oben,unten;  w╬\\o╬r,w╬\\u╬r: vorh. Rissbreite oben,unten";
    EXPECT_NE(out.find(legend), std::string::npos);
}

// A T-beam writes one heading for the flange connection.
TEST_F(VevResultsTable, TBeamFlangeHeading)
{
    m->section_type = SECTION_T_BEAM;
    m->shear_on = 1;
    Bending({{0.0, 300.0, 0.0, 12.3}});
    m->results[0][0].amounts.value[AMOUNT_FLANGE_TOP] = 2.5;
    const std::string out = Table(m.get(), 0);
    EXPECT_NE(out.find("    A╬\\su╬r     a╬\\sf╬r \n"), std::string::npos) << out;
    EXPECT_NE(out.find("a╬\\sf╬r: Anschlussbewehrung"), std::string::npos);
}

// A check type without combinations writes only the layout flags, and
// nothing is written without a stream.
TEST_F(VevResultsTable, NothingToShow)
{
    EXPECT_EQ(Table(m.get(), 2), "#VEV_FLAGS 0x280\n");
    Vev_Results_Table(m.get(), 0, nullptr);
}

// The concrete's tension of the uncracked state against the permitted one,
// as the check compares them (no band in N/mm2): 0.20 holds, 0.2005 does
// not and prints with the digits that show it above 0.20 ("0.201").
TEST_F(VevResultsTable, ConcreteTensionMarkAsTheCheckCompares)
{
    m->check_stress = 1;
    m->stress_concrete = 1;
    m->state_one = 1;
    m->sigma_ct = 0.2;
    for (const double sigma_ct : {0.2, 0.2005}) {
        SCOPED_TRACE(sigma_ct);
        Give_Results(m.get(), 2, 1);
        Combination_Result &q = m->results[2][0];
        q.forces[FORCE_M_Y] = 120.0e6;
        Set(q, RESULT_CONCRETE_COMPRESSION, -10.0);
        Set(q, RESULT_CONCRETE_TENSION, sigma_ct);
        const std::string out = Table(m.get(), 2);
        const bool holds = sigma_ct <= 0.2;
        EXPECT_NE(out.find(std::string(holds ? "    0.20 " : "   0.201 ") + (holds ? Vev_Mark_Ok() : Vev_Mark_Not_Ok())),
                  std::string::npos)
            << out;
    }
}

// A value beyond its limit prints with the digits that show it beyond the
// limit as the list prints that (Vev_Above_Limit_Text), the value itself;
// one within prints as before. The limits as the run compared them
// (results_limits.h; the fatigue ranges against the chapter's permissible
// range, 70 N/mm2 here).
TEST_F(VevResultsTable, ValuesBeyondTheirLimitsPrintTheirOwnDigits)
{
    const struct {
        const char *what;
        int type;
        std::function<void(Section_Model *, Combination_Result &, double)> set;
        double beyond, within;
        const char *beyond_text, *within_text;
    } cases[] = {
        {"concrete compression", CHECK_STRESS,
         [](Section_Model *m, Combination_Result &q, double v) {
             m->check_stress = m->stress_concrete = 1;
             Set_Results_Limit(m, RESULTS_LIMIT_CONCRETE, 18.0);
             Set(q, RESULT_CONCRETE_COMPRESSION, v);
         },
         -18.0003, -17.9996, " -18.0003", "  -18.00"},
        {"steel, bottom face", CHECK_STRESS,
         [](Section_Model *m, Combination_Result &q, double v) {
             m->check_stress = m->stress_steel = 1;
             Set_Results_Limit(m, RESULTS_LIMIT_STEEL_BOTTOM, 400.0);
             Set(q, RESULT_STEEL_STRESS + 1, v);
         },
         400.04, 399.96, "  400.04", "   400.0"},
        {"crack width, bottom face", CHECK_CRACK,
         [](Section_Model *m, Combination_Result &q, double v) {
             m->check_crack = m->crack_width_limit = 1;
             Set_Results_Limit(m, RESULTS_LIMIT_CRACK_BOTTOM, 0.3);
             q.amounts.value[AMOUNT_BOTTOM] = 9.5;
             Set(q, RESULT_CRACK_AMOUNTS + AMOUNT_BOTTOM, 9.5);
             Set(q, RESULT_CRACK_DIAMETER_BOTTOM, 16.0);
             Set(q, RESULT_CRACK_WIDTH + AMOUNT_BOTTOM, v);
         },
         0.3004, 0.2996, "  0.3004", "   0.300"},
    };
    for (const auto &c : cases) {
        for (const bool beyond : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (beyond ? " beyond" : " within"));
            Model_Ptr model = Bending_Rectangle();
            Give_Results(model.get(), c.type, 1);
            Combination_Result &q = model->results[c.type][0];
            q.forces[FORCE_M_Y] = 120.0e6;
            c.set(model.get(), q, beyond ? c.beyond : c.within);
            const std::string out = Table(model.get(), c.type);
            const size_t row = out.find("\n 1 ");
            ASSERT_NE(row, std::string::npos) << out;
            const std::string line = out.substr(row + 1, out.find('\n', row + 1) - row - 1);
            EXPECT_NE(line.find(beyond ? c.beyond_text : c.within_text), std::string::npos) << line;
        }
    }

    // The fatigue check's row of stress ranges: the bottom face's 70.004
    // against Delta sigma_s,zul = 70 N/mm2 (simplified check, gamma_s,fat
    // 1.0) reads 70.004, 69.996 (within) 70.0.
    for (const double range : {70.004, 69.996}) {
        SCOPED_TRACE(range);
        Model_Ptr model = Bending_Rectangle();
        model->check_fatigue = 1;
        model->fatigue_method = 1;
        model->delta_sigma_rsk[1] = 70.0;
        model->gamma_s_used = 1.0;
        Give_Results(model.get(), CHECK_FATIGUE, 2);
        for (int i = 0; i < 2; ++i) {
            model->results[CHECK_FATIGUE][i].forces[FORCE_M_Y] = (i == 0 ? 120.0 : 40.0) * 1.0e6;
            Set(model->results[CHECK_FATIGUE][i], RESULT_FATIGUE_STRESS + 1, i == 0 ? 105.0 : 35.0);
        }
        Fatigue_Summary(model.get())[FATIGUE_RANGE_BOTTOM] = range;
        const std::string out = Table(model.get(), CHECK_FATIGUE);
        EXPECT_NE(out.find(range > 70.0 ? "  70.004" : "    70.0"), std::string::npos) << out;
    }
}
