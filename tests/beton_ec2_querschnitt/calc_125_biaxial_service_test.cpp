// The service checks of a general section in the result store: the
// transfers of the stress, crack and fatigue checks from hand-filled
// blocks (error codes, limits, the utilisation's tolerance, the strain
// state and the summary in the list), and the fatigue check's second pass
// through the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_engine_setup.h"
#include "beton_ec2/querschnitt/calc_125_biaxial_internal.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "calc_run_fixture.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_records.h"
#include "tests/report/report_fixture.h"

namespace {

class Biaxial_Service : public Calc_Run {
  protected:
    void SetUp() override
    {
        Calc_Run::SetUp();
        Calc21_Reset_State();
        m->uniaxial = 0;
        m->output_control.detail_level = 0;
    }
    void TearDown() override
    {
        Calc21_Reset_State();
        Calc_Run::TearDown();
    }

    // Load table `type` and fresh result arrays.
    void Table(int type, const std::vector<Run_Load> &loads)
    {
        Loads(type, loads);
        Model_Reset_Results(m.get());
    }
};

// Four groups with summary rows as the service sequence leaves them.
struct Service_Block {
    Calc21_Block block{};
    Service_Block()
    {
        block.group_count = 4;
        EXPECT_EQ(Calc21_Alloc_Combinations(&block.design_list.rows, 1), -1);
        block.design_list.count = 1;
        EXPECT_EQ(Calc21_Alloc_Results(&block.results, 1), -1);
        for (int k = 0; k < 4; ++k) {
            block.group_areas[k][0] = 4.0;
            block.group_areas[k][7] = 4.0;
        }
    }
    ~Service_Block() { Release_Biaxial_Rows(&block); }
};

} // namespace

TEST_F(Biaxial_Service, CrackCodesOtherThanFourFailTheCombination)
{
    m->check_crack = 1;
    m->crack_min_restraint = 1;
    m->crack_width_limit = 1;
    Table(CHECK_CRACK, {{0.0, 100.0}});
    const struct {
        double code;
        int failed;
    } cases[] = {{0.0, 0}, {-4.0, 0}, {-1.0, 1}, {-2.0, 1}, {-3.0, 1}, {-5.0, 1}, {-6.0, 1}, {-7.0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        m->error_flags[CHECK_CRACK] = 0;
        Service_Block h;
        h.block.group_areas[0][3] = c.code;
        h.block.group_areas[1][3] = 0.5; // crack addition of group 2
        h.block.group_areas[1][1] = 2.0; // its minimum
        h.block.group_results[1].values[1] = 12.0;
        h.block.group_results[1].values[8] = 0.21;
        Calc21_Free_Results(&h.block.results); // as in the run: the crack check has no result rows
        EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &h.block, CHECK_CRACK, 0, 1, false, nullptr), c.failed);
        const Combination_Result &q = m->results[CHECK_CRACK][0];
        const int group2 = RESULT_AMOUNTS_FIRST + AMOUNT_GROUP_FIRST + 1;
        EXPECT_DOUBLE_EQ(Result_Value(&q, group2), c.code < -0.1 ? -1.0 : 4.5);
        EXPECT_EQ(m->error_flags[CHECK_CRACK], c.code < -0.1 ? 1 : 0);
        EXPECT_DOUBLE_EQ(m->min_amounts.value[AMOUNT_GROUP_FIRST + 1], 2.0);
        if (c.code == 0.0) {
            EXPECT_DOUBLE_EQ(Result_Value(&q, RESULT_CRACK_DIAMETER_GROUP + 1), 12.0);
            EXPECT_DOUBLE_EQ(Result_Value(&q, RESULT_CRACK_WIDTH_GROUP + 1), 0.21);
            EXPECT_DOUBLE_EQ(Result_Value(&q, RESULT_CRACK_DIAMETER_GROUP + 0), 0.0); // bar diameter 0
        }
    }
}

TEST_F(Biaxial_Service, StressBeyondItsLimitAfterTheRoundsFails)
{
    // Steel limit 400 N/mm2, compared as the check compares (no band in
    // N/mm2): a final stress of 400 holds, 400.0005 does not, nor does
    // 400.002; only the check's own ratio 1 + 2^-23 (400.00004) counts as
    // the limit; an error code fails as well.
    m->check_stress = 1;
    m->stress_steel = 1;
    Table(CHECK_STRESS, {{0.0, 100.0}});
    const struct {
        double sigma, code;
        int failed;
    } cases[] = {{400000.0, 0.0, 0},
                 {400000.04, 0.0, 0},
                 {400000.5, 0.0, 1},
                 {400002.0, 0.0, 1},
                 {300000.0, -2.0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sigma);
        m->error_flags[RUN_CHECK_FAILED] = 0;
        Service_Block h;
        h.block.steel_limit = 400.0;
        h.block.group_results[2].values[19] = c.sigma;
        h.block.group_results[2].values[21] = -10000.0;
        h.block.group_areas[0][5] = c.code;
        Calc21_Free_Results(&h.block.results); // as in the run: the stress check has no result rows
        EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &h.block, CHECK_STRESS, 0, 1, false, nullptr), c.failed);
        const Combination_Result &q = m->results[CHECK_STRESS][0];
        EXPECT_DOUBLE_EQ(Result_Value(&q, RESULT_STEEL_STRESS_GROUP + 2), c.sigma * 0.001);
        EXPECT_EQ(m->error_flags[RUN_CHECK_FAILED], c.failed);
    }
}

TEST_F(Biaxial_Service, FatigueUtilisationToleranceAndTheUnusableList)
{
    m->check_fatigue = 1;
    Table(CHECK_FATIGUE, {{0.0, 100.0}, {0.0, 50.0}});
    const struct {
        double u, stored, code;
        int check_failed, type_failed;
    } cases[] = {{1.0, 1.0, 0.0, 0, 0},
                 {1.0005, 1.0005, 0.0, 1, 0}, // above 1 as computed: not satisfied
                 {1.002, 1.002, 0.0, 1, 0},
                 {0.5, 0.5, -3.0, 1, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.u);
        m->error_flags[RUN_CHECK_FAILED] = m->error_flags[CHECK_FATIGUE] = 0;
        Service_Block h;
        h.block.fatigue_concrete_values[2] = c.u;
        h.block.group_areas[0][4] = c.code;
        h.block.group_areas[2][4] = 1.5;
        h.block.group_results[2].values[16] = 150000.0;
        h.block.group_results[2].values[17] = -20000.0;
        const int failed = Transfer_Biaxial_Results(m.get(), &h.block, CHECK_FATIGUE, -1, 2, false, nullptr);
        EXPECT_EQ(failed, c.type_failed); // a utilisation above 1 is "nicht ok", no failed check
        const double *sum = Fatigue_Summary(m.get());
        EXPECT_DOUBLE_EQ(sum[FATIGUE_U_C], c.stored);
        EXPECT_EQ(m->error_flags[RUN_CHECK_FAILED], c.check_failed);
        EXPECT_EQ(m->error_flags[CHECK_FATIGUE], c.type_failed);
        const double *fat = m->further_amounts.value;
        EXPECT_DOUBLE_EQ(sum[FATIGUE_RANGE_GROUP_FIRST + 2], c.code < -0.1 ? 0.0 : 170.0);
        EXPECT_DOUBLE_EQ(fat[AMOUNT_GROUP_FIRST + 2], c.code < -0.1 ? -1.0 : 5.5);
    }
}

// The strain state of the check's first combination and the summary in the
// list: eps_c1 = -0.8, eps_c2 = 0.35 per mille and the zero line at 30
// degrees give at detail level 1 one line, at level 2 the lines in words;
// the "Zusammenfassung" follows at level 2 when the check found its
// reinforcement (code 0), for the crack check only with the crack width
// limitation (code 4 is no success). Without the intermediate results no
// strains are written or stored.
TEST_F(Biaxial_Service, StrainStateAndSummaryOfStressAndCrackChecks)
{
    m->check_stress = m->stress_steel = 1;
    m->check_crack = m->crack_min_restraint = 1;
    m->output_control.sketches = 0;
    Loads(CHECK_STRESS, {{0.0, 100.0}});
    Loads(CHECK_CRACK, {{0.0, 100.0}});
    const std::string one_line = "╬_Dehnungen╬r: ¥╬\\c1╬r = -0.800ë, ¥╬\\c2╬r = 0.350ë, ║╬\\k╬r = 30.00°\n";
    const std::string in_words = "am meisten gedrückte Betonfaser ¥╬\\c1╬r = -0.800ë, "
                                 "am meisten gezogene Betonfaser ¥╬\\c2╬r = 0.350ë\n";
    const std::string direction = "Richtungswinkel der Hauptdehnung ║╬\\k╬r = 30.00°\n";
    const struct {
        int type, detail, intermediate, width_limit;
        double code;
        bool summary;
    } cases[] = {
        {CHECK_STRESS, 1, 1, 0, 0.0, false}, {CHECK_STRESS, 2, 1, 0, 0.0, true},  {CHECK_STRESS, 2, 1, 0, -2.0, false},
        {CHECK_STRESS, 2, 0, 0, 0.0, true},  {CHECK_CRACK, 2, 1, 1, 0.0, true},   {CHECK_CRACK, 2, 1, 0, 0.0, false},
        {CHECK_CRACK, 2, 1, 1, -4.0, false}, {CHECK_CRACK, 1, 1, 1, 0.0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " level " << c.detail << " code " << c.code);
        Model_Reset_Results(m.get());
        m->output_control.detail_level = c.detail;
        m->output_control.intermediate_results = c.intermediate;
        m->crack_width_limit = c.width_limit;
        Service_Block h;
        h.block.service_eps_1 = -0.8;
        h.block.service_eps_2 = 0.35;
        h.block.service_angle = 30.0;
        h.block.service_state_set = 1;
        h.block.group_areas[1][0] = 2.5; // the area the check started from [cm2]
        h.block.group_areas[0][c.type == CHECK_STRESS ? 5 : 3] = c.code;
        Calc21_Combination_List &rows = c.type == CHECK_STRESS ? h.block.stress_list : h.block.crack_list;
        ASSERT_EQ(Calc21_Alloc_Combinations(&rows.rows, 1), -1);
        rows.count = 1;
        rows.rows[0].m_y = 100.0; // kNm
        Captured_Stream list;
        Transfer_Biaxial_Results(m.get(), &h.block, c.type, 0, 1, false, list.get());
        Vev_End_Text(list.get());
        const std::string text = list.Text();
        const Combination_Result &q = m->results[c.type][0];
        const bool strains = c.intermediate != 0;
        EXPECT_EQ(Count(text, one_line), strains && c.detail == 1 ? 1u : 0u) << text;
        EXPECT_EQ(Count(text, in_words), strains && c.detail == 2 ? 1u : 0u) << text;
        EXPECT_EQ(Count(text, direction), strains && c.detail == 2 ? 1u : 0u) << text;
        EXPECT_DOUBLE_EQ(Result_Value(&q, RESULT_EPS_C1), strains ? -0.8 : 0.0);
        EXPECT_DOUBLE_EQ(Result_Value(&q, RESULT_EPS_C2), strains ? 0.35 : 0.0);
        EXPECT_DOUBLE_EQ(Result_Value(&q, RESULT_STRAIN_ANGLE), strains ? 30.0 : 0.0);
        EXPECT_DOUBLE_EQ(m->base_amounts.value[AMOUNT_GROUP_FIRST + 1], 2.5);
        EXPECT_EQ(Count(text, "╬HZusammenfassung\n"), c.summary ? 1u : 0u) << text;
        // The summary's force line (the detail text writes its own).
        EXPECT_EQ(Count(text, "Bemessungsgrößen: ╬tM╬\\y,Ed╬r = 100.00 kNm\n"), c.summary ? 1u : 0u) << text;
    }
}

// The fire design by tabulated data: the groups' totals, the first-order
// load level against the permitted one as computed (0.7 holds at 0.7 and
// fails at 0.6995: no allowance above the limit), an error code of either
// failing;
// the result keeps mu_fi and mu_fi,max as the list prints them, over f_I-II
// 0.7 (0.5 / 0.7 = 0.714, 0.7 / 0.7 = 1); the base reinforcement is the
// groups' given area.
TEST_F(Biaxial_Service, TabulatedFireDesignLevelAgainstThePermittedOne)
{
    const double saved_level = FIRE_LOAD_LEVEL;
    FIRE_LOAD_LEVEL = 0.7;
    m->check_fire = 1;
    m->fire_method = 1;
    Table(CHECK_FIRE, {{0.0, 140.0}});
    const struct {
        double level, permitted;
        int failed;
    } cases[] = {{0.5, 0.7, 0}, {0.7, 0.7, 0}, {0.7, 0.6995, 1}, {0.7, 0.6985, 1}, {-1.0, 0.7, 1}, {0.5, -1.0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.permitted);
        m->error_flags[CHECK_FIRE] = 0;
        Service_Block h;
        h.block.group_areas[2][7] = 6.5;
        h.block.groups[2].base_area = 3.0;
        h.block.fire_level_max = c.level;
        h.block.fire_level_permitted = c.permitted;
        EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &h.block, CHECK_FIRE, 0, 1, false, nullptr), c.failed);
        EXPECT_EQ(m->error_flags[CHECK_FIRE], c.failed);
        const Combination_Result &q = m->results[CHECK_FIRE][0];
        EXPECT_NEAR(Result_Value(&q, RESULT_FIRE_UTILISATION), c.level < 0.0 ? -1.0 : c.level / 0.7, 1e-12);
        EXPECT_NEAR(Result_Value(&q, RESULT_FIRE_UTILISATION_MAX), c.permitted < 0.0 ? -1.0 : c.permitted / 0.7,
                    1e-12);
        EXPECT_DOUBLE_EQ(Result_Value(&q, RESULT_AMOUNTS_FIRST + AMOUNT_GROUP_FIRST + 2), 6.5);
        // The total as the ratio of the groups' sum to A_c = 30 x 60 cm2.
        EXPECT_NEAR(Result_Value(&q, RESULT_AMOUNTS_FIRST + AMOUNT_TOTAL), (3 * 4.0 + 6.5) / 1800.0, 1e-12);
        EXPECT_DOUBLE_EQ(m->base_amounts.value[AMOUNT_GROUP_FIRST + 2], 3.0);
    }
    FIRE_LOAD_LEVEL = saved_level;
}

TEST_F(Biaxial_Service, FatigueLinksAndStrutsIntoTheSummary)
{
    // Links 5 cm2/m raised to 6.5 by the link range; the struts (EN
    // 1992-1-1, (6.77)) below f_ck 54.9: U_cv = E / min(L, 0.9) as computed,
    // so a limit above 0.9 counts as 0.9 (0.5 / 0.9 holds, 0.95 / 0.9 not);
    // a limit of 0, which no E holds, and a utilisation above 1 are judged
    // ("nicht ok"), not a check that failed to run; a failed shear part (-1)
    // never reads as passed and fails the transfer.
    m->check_fatigue = 1;
    Table(CHECK_FATIGUE, {{0.0, 100.0}, {0.0, 50.0}});
    const struct {
        double links, e_z, limit_z, u_z;
        int check_failed, type_failed;
    } cases[] = {{6.5, 0.45, 0.6, 0.75, 0, 0},
                 {6.5, 0.63, 0.6, 1.05, 1, 0},
                 {6.5, 0.5, 0.92, 0.5 / 0.9, 0, 0},
                 {6.5, 0.95, 0.92, 0.95 / 0.9, 1, 0},
                 {6.5, 0.5, 0.0, -1.0, 1, 0},
                 {-1.0, 0.0, 0.0, 0.0, 1, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.e_z);
        m->error_flags[RUN_CHECK_FAILED] = m->error_flags[CHECK_FATIGUE] = 0;
        Service_Block h;
        Calc21_Block &b = h.block;
        b.fatigue_shear = 1;
        b.fatigue_simplified = 1;
        b.links_envelope = 5.0;
        double *v = b.fatigue_shear_values;
        v[0] = c.links;
        v[8] = 100.0, v[9] = 40.0;   // link stresses y [N/mm2]
        v[10] = 300.0, v[11] = 120.0; // z
        v[22] = c.e_z, v[23] = c.limit_z;
        EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &b, CHECK_FATIGUE, -1, 2, false, nullptr), c.type_failed);
        const double *sum = Fatigue_Summary(m.get());
        EXPECT_DOUBLE_EQ(m->base_amounts.value[AMOUNT_LINKS_SHEAR], 5.0);
        EXPECT_DOUBLE_EQ(m->further_amounts.value[AMOUNT_LINKS_SHEAR], c.links);
        EXPECT_DOUBLE_EQ(sum[FATIGUE_RANGE_LINKS_Y], c.links > 0.0 ? 60.0 : 0.0);
        EXPECT_DOUBLE_EQ(sum[FATIGUE_RANGE_LINKS_Z], c.links > 0.0 ? 180.0 : 0.0);
        EXPECT_NEAR(sum[FATIGUE_U_CV], c.u_z, 1e-12);
        EXPECT_EQ(sum[FATIGUE_U_Y_CV], 0.0); // no strut range in y
        EXPECT_EQ(m->error_flags[RUN_CHECK_FAILED], c.check_failed);
        EXPECT_EQ(m->error_flags[CHECK_FATIGUE], c.type_failed);
    }
}
