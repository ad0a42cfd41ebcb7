// The transfer of the uniaxial service and fire checks into the model's
// result store, from hand-filled blocks: the face entries with their error
// codes, which codes fail a check, the tolerances of the verdicts, the
// fatigue values and the fire load levels.
#include <gtest/gtest.h>

#include "beton_ec2/querschnitt/calc_125_engine_setup.h"
#include "beton_ec2/querschnitt/calc_125_check_results.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/fire_result.h"
#include "drawings/stress_strain_plot.h"
#include "stbem/dru_brand_fire_point.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/heat_grid.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {

class Check_Results : public ::testing::Test {
  protected:
    Model_Ptr m = Bending_Rectangle();
    Calc15_Block *b = &CALC15_BLOCK;
    Calc15_Combination_Row row{};

    void SetUp() override
    {
        Reset_Run_State();
        Calc15_Init_Block(b);
        Calc15_Reset_Result_Area(&b->result);
        row.factor_1 = 1.0;
        row.m_1 = 120.0;
        for (Calc15_Check_List *l :
             {&b->stress_list, &b->crack_list, &b->tightness_list, &b->bending_list, &b->fire_list}) {
            l->count = 1;
            l->rows = &row;
        }
        b->result.design_as[0] = 8.0;
        b->result.design_as[1] = 2.0;
    }

    void TearDown() override
    {
        b->result.fire_cells = nullptr; // a test's own arrays, never the block's
        b->result.fire_bar_points = nullptr;
        for (Calc15_Check_List *l :
             {&b->stress_list, &b->crack_list, &b->tightness_list, &b->bending_list, &b->fire_list}) {
            l->count = 0;
            l->rows = nullptr;
        }
    }

    int Transfer(int type)
    {
        Give_Results(m.get(), type, 1);
        for (int &f : m->error_flags)
            f = 0;
        return Transfer_Uniaxial_Check_Results(m.get(), type, 0, nullptr, 0);
    }

    double Entry(int type, int entry) const { return Result_Value(&m->results[type][0], entry); }
    double Bottom(int type) const { return m->results[type][0].amounts.value[AMOUNT_BOTTOM]; }
    double Top(int type) const { return m->results[type][0].amounts.value[AMOUNT_TOP]; }
};

TEST_F(Check_Results, StressFacesStressesAndCodes)
{
    m->stress_steel = m->stress_concrete = 1;
    m->sigma_ct = 0.2;
    b->result.stress_add_as[0] = 1.5;
    b->result.stress_add_as[1] = 0.25;
    b->result.stress_sigma_s_max[0] = 250000.0;
    b->result.stress_sigma_s_max[1] = -20000.0;
    b->result.stress_sigma_c[0] = -13206.0;
    EXPECT_EQ(Transfer(CHECK_STRESS), 0);
    EXPECT_DOUBLE_EQ(Bottom(CHECK_STRESS), 9.5);
    EXPECT_DOUBLE_EQ(Top(CHECK_STRESS), 2.25);
    EXPECT_DOUBLE_EQ(Entry(CHECK_STRESS, RESULT_STEEL_STRESS + 1), 250.0); // bottom
    EXPECT_DOUBLE_EQ(Entry(CHECK_STRESS, RESULT_STEEL_STRESS), -20.0);     // top
    EXPECT_DOUBLE_EQ(Entry(CHECK_STRESS, RESULT_CONCRETE_COMPRESSION), -13.206);
    EXPECT_DOUBLE_EQ(m->results[CHECK_STRESS][0].forces[FORCE_M_Y], 120.0e6);
    EXPECT_DOUBLE_EQ(m->base_amounts.value[AMOUNT_BOTTOM], 8.0);

    b->result.stress_add_as[0] = -2.0; // reinforcement grown to the concrete area
    EXPECT_EQ(Transfer(CHECK_STRESS), 1);
    EXPECT_EQ(Bottom(CHECK_STRESS), -2.0);
    EXPECT_EQ(Top(CHECK_STRESS), -2.0);
    EXPECT_EQ(m->error_flags[CHECK_STRESS], 1);
}

// Stresses compared as the check compares them, without a band in N/mm2:
// the tensile concrete stress of state I holds up to the permitted value
// and fails above it (0.2005 > 0.2); a final steel stress above its limit
// (raising could not end) fails the type, 250.0005 > 250 as well; only the
// check's own ratio 1 + 2^-23 (250.00002) counts as the limit.
TEST_F(Check_Results, StressVerdictsAsTheCheckCompares)
{
    m->stress_steel = m->stress_concrete = 1;
    m->sigma_ct = 0.2;
    b->stress_settings[0] = 1;
    b->stress_steel_limit[1] = b->stress_steel_limit[3] = 250.0;
    struct Case {
        double sigma_ct, sigma_s; // [N/mm2]
        int result, type_failed;
    } const cases[] = {
        {0.2, 250.0, 0, 0},
        {0.2005, 100.0, 1, 0},
        {0.1, 250.0005, 0, 1},
        {0.1, 250.00002, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sigma_ct << " " << c.sigma_s);
        b->result.stress_sigma_ct[0] = 1000.0 * c.sigma_ct;
        b->result.stress_sigma_s_max[0] = 1000.0 * c.sigma_s;
        EXPECT_EQ(Transfer(CHECK_STRESS), c.result);
        EXPECT_EQ(m->error_flags[CHECK_STRESS], c.type_failed);
        EXPECT_EQ(m->error_flags[RUN_CHECK_FAILED], c.type_failed);
    }
}

// Crack check: every code fails it, code 4 (a limit not reached within the
// reinforcement limits) as well; a value above -0.1 is no code; a valid
// face is raised to its minimum reinforcement.
TEST_F(Check_Results, CrackCodesAndMinimum)
{
    m->crack_min_restraint = 1;
    m->crack_width_limit = 1;
    struct Case {
        double value;
        int result;
    } const cases[] = {{-4.0, 1}, {-1.0, 1}, {-2.0, 1}, {-3.0, 1}, {-5.0, 1}, {-6.0, 1}, {-0.05, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        b->result.crack_add_as[0] = c.value;
        EXPECT_EQ(Transfer(CHECK_CRACK), c.result);
        EXPECT_EQ(m->error_flags[CHECK_CRACK], c.result);
        if (c.value < -0.1) {
            EXPECT_EQ(Bottom(CHECK_CRACK), c.value);
        }
    }

    b->result.crack_add_as[0] = 0.0;
    b->result.crack_min_as[0] = 9.0; // above 8.0 + 0
    b->result.crack_min_as[1] = 1.0; // below 2.0
    b->result.crack_load_as[0] = 8.0;
    b->result.crack_sigma_s[0] = 292.31;
    b->result.crack_value[0] = 14.77;
    b->crack_bar_diameter[1] = 10.0; // the top face carries no stress: its bars are shown
    b->result.crack_wk[0] = 0.25;
    EXPECT_EQ(Transfer(CHECK_CRACK), 0);
    EXPECT_EQ(Bottom(CHECK_CRACK), 9.0);
    EXPECT_EQ(Top(CHECK_CRACK), 2.0);
    EXPECT_EQ(m->min_amounts.value[AMOUNT_BOTTOM], 9.0);
    EXPECT_EQ(m->min_amounts.value[AMOUNT_TOP], 1.0);
    EXPECT_EQ(Entry(CHECK_CRACK, RESULT_CRACK_AMOUNTS + AMOUNT_BOTTOM), 8.0);
    EXPECT_EQ(Entry(CHECK_CRACK, RESULT_CRACK_DIAMETER_BOTTOM), 14.77);
    EXPECT_EQ(Entry(CHECK_CRACK, RESULT_CRACK_DIAMETER_TOP), 10.0);
    EXPECT_EQ(Entry(CHECK_CRACK, RESULT_CRACK_WIDTH + 1), 0.25);
}

// Fatigue: the stress range of a face (max - min [kN/m2]) shows as N/mm2
// above 10 kN/m2, as 0 between -10 and 10 and as -1 below -10; the concrete
// limit of the simplified check is 0.9 below f_ck 54.9 N/mm2, else 0.8; a
// utilisation above 1 fails the check as computed.
TEST_F(Check_Results, FatigueValues)
{
    struct Case {
        double range;        // [kN/m2]
        double fck;          // [N/mm2]
        double utilisation;
        double want_range, want_limit, want_u;
        int check_failed;
    } const cases[] = {
        {194880.0, 30.0, 1.0, 194.88, 0.9, 1.0, 0},
        {194880.0, 30.0, 1.0005, 194.88, 0.9, 1.0005, 1},
        {9.9, 54.8, 0.5, 0.0, 0.9, 0.5, 0},
        {-10.5, 54.9, 1.002, -1.0, 0.8, 1.002, 1},
    };
    b->fatigue_range_kind = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.range);
        if (!b->materials.concrete) { // the run's set, kept for the whole program
            ASSERT_EQ(Stbmat_Alloc(&b->materials, 1, 2), 0);
        }
        b->materials.concrete[0].fck = c.fck;
        b->result.fatigue_sigma_max[0] = 200000.0;
        b->result.fatigue_sigma_min[0] = 200000.0 - c.range;
        b->result.fatigue_util_concrete[0] = c.utilisation;
        b->result.fatigue_fcd_fat = 14.96;
        m->error_flags[RUN_CHECK_FAILED] = 0;
        EXPECT_EQ(Transfer(CHECK_FATIGUE), 0);
        const double *sum = Fatigue_Summary(m.get());
        EXPECT_NEAR(sum[FATIGUE_RANGE_BOTTOM], c.want_range, 1e-9);
        EXPECT_EQ(sum[FATIGUE_U_C2_LIMIT], c.want_limit);
        EXPECT_EQ(sum[FATIGUE_U_C], c.want_u);
        EXPECT_EQ(sum[FATIGUE_F_CD_FAT], 14.96);
        EXPECT_EQ(m->error_flags[RUN_CHECK_FAILED], c.check_failed);
    }
}

// Fire resistance by tabulated data: a first-order load level up to the
// admissible one holds, one above it fails however little (no allowance); the result keeps mu_fi and mu_fi,max as the
// list prints them, over f_I-II 0.7 (0.7 / 0.7 = 1).
TEST_F(Check_Results, FireLoadLevel)
{
    const double saved_level = FIRE_LOAD_LEVEL;
    FIRE_LOAD_LEVEL = 0.7;
    m->fire_method = 1;
    b->result.total_as[0] = 8.0;
    b->result.total_as[1] = 2.0;
    b->result.fire_table_level_adm = 0.7;
    struct Case {
        double level;
        int failed;
    } const cases[] = {{0.7, 0}, {0.7005, 1}, {0.702, 1}, {-1.0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.level);
        b->result.fire_table_level_max = c.level;
        EXPECT_EQ(Transfer(CHECK_FIRE), 0);
        EXPECT_EQ(m->error_flags[CHECK_FIRE], c.failed);
        EXPECT_NEAR(Entry(CHECK_FIRE, RESULT_FIRE_UTILISATION), c.level < 0.0 ? -1.0 : c.level / 0.7, 1e-12);
        EXPECT_NEAR(Entry(CHECK_FIRE, RESULT_FIRE_UTILISATION_MAX), 1.0, 1e-12);
        EXPECT_EQ(Bottom(CHECK_FIRE), 8.0);
    }
    FIRE_LOAD_LEVEL = saved_level;
}

// A list of more than one row transfers nothing for the types 1 to 4.
TEST_F(Check_Results, SeveralRowsTransferNothing)
{
    b->stress_list.count = 2;
    b->result.stress_add_as[0] = 1.5;
    EXPECT_EQ(Transfer(CHECK_STRESS), 0);
    EXPECT_EQ(Bottom(CHECK_STRESS), 0.0);
    b->stress_list.count = 1;
}

// Unset partial factors of fatigue: the run's message says which were
// taken.
TEST_F(Check_Results, FatigueFactorsAssumedAreReported)
{
    if (!b->materials.concrete) { // the run's set, kept for the whole program
        ASSERT_EQ(Stbmat_Alloc(&b->materials, 1, 2), 0);
    }
    b->result.fatigue_factors_assumed = 1;
    Give_Results(m.get(), CHECK_FATIGUE, 1);
    const std::string text = Text_Of([&](FILE *s) { Transfer_Uniaxial_Check_Results(m.get(), CHECK_FATIGUE, -1, s, 0); });
    EXPECT_NE(text.find("Ermüdungsnachweis: └╬\\C,fat╬r = 1.50, └╬\\S,fat╬r = 1.15 angenommen"), std::string::npos)
        << text;
}

// The hot design with a temperature profile: the hot values into the
// model's records (strains from per mille to fractions, the strength of
// concrete negative), the steel laws of the groups (B500B: eps_st 0.15,
// eps_su 0.2; eps_sp = f_sp / E_s), the bar temperatures in their groups,
// the cells and bars copied; a circle fills group 0 only.
TEST_F(Check_Results, HotDesignIntoTheFireRecord)
{
    if (!b->materials.concrete) {
        ASSERT_EQ(Stbmat_Alloc(&b->materials, 1, 2), 0);
    }
    b->materials.steel[0].steel_index = b->materials.steel[1].steel_index = 4; // B500B
    Calc15_Result_Area &r = b->result;
    r.fire_add_as[0] = 9.0;
    r.fire_add_as[1] = 1.0;
    r.fire_concrete_temp = 400.0;
    const double concrete[6] = {0.75, 22.5, 18470.0, 6.0, 17.5, 1.5};
    for (int i = 0; i < 6; ++i)
        r.fire_concrete_values[i] = concrete[i];
    r.fire_thermal[0] = -2.5;
    r.fire_bar_temps[0] = 550.0;
    r.fire_bar_temps[1] = 150.0;
    r.fire_steel_values[0][0] = 300.0; // k_s f_yk
    r.fire_steel_values[1][0] = 180.0; // k_p f_yk
    r.fire_steel_values[2][0] = 90000.0; // k_E E_s
    Temperature_Cell cells[2] = {};
    cells[1].temperature = 812.5;
    Fire_Point bars[4] = {{101, -10.0, 55.0, 540.0}, {102, 10.0, 55.0, 560.0}, {103, -10.0, 5.0, 140.0},
                          {104, 10.0, 5.0, 160.0}};
    r.fire_cells = cells;
    r.fire_cell_count = 2;
    r.fire_bar_points = bars;
    r.fire_bar_point_count = 4;
    EXPECT_EQ(Transfer(CHECK_FIRE), 0);
    EXPECT_EQ(Bottom(CHECK_FIRE), 9.0);
    EXPECT_EQ(Top(CHECK_FIRE), 1.0);
    Hot_Concrete_Values c;
    Hot_Steel_Values st[2];
    ASSERT_EQ(Model_Hot_Material(m.get(), &c, st), 1);
    EXPECT_EQ(c.theta, 400.0);
    EXPECT_EQ(c.f_c, -22.5);
    EXPECT_EQ(c.e_c, 18470.0);
    EXPECT_DOUBLE_EQ(c.eps_c1, 0.006);
    EXPECT_DOUBLE_EQ(c.eps_cu1, 0.0175);
    EXPECT_DOUBLE_EQ(c.eps_cv, -0.0025);
    EXPECT_EQ(st[0].theta, 550.0);
    EXPECT_EQ(st[0].f_sy, 300.0);
    EXPECT_DOUBLE_EQ(st[0].eps_sp, 180.0 / 90000.0);
    EXPECT_EQ(st[0].eps_sy, 0.02);
    EXPECT_EQ(st[0].eps_st, 0.15);
    EXPECT_EQ(st[0].eps_su, 0.2);
    // Two halves of the bars, in order.
    EXPECT_EQ(m->run_block.groups[1][RUN_GROUP_BAR_FIRST + 1], 560.0);
    EXPECT_EQ(m->run_block.groups[2][RUN_GROUP_BAR_FIRST], 140.0);
    ASSERT_EQ(m->run_block.counts[RUN_COUNT_CELLS], 2);
    EXPECT_EQ(Model_Fire_Cells(m.get())[1].temperature, 812.5);
    ASSERT_EQ(m->run_block.counts[RUN_COUNT_BARS], 4);
    EXPECT_EQ(Model_Fire_Bars(m.get())[3].number, 104);

    // A circle: group 0 only; group 1 keeps what it held.
    m->section_type = SECTION_CIRCLE;
    m->run_block.groups[2][HOT_LAW_TEMPERATURE] = 77.0;
    EXPECT_EQ(Transfer(CHECK_FIRE), 0);
    EXPECT_EQ(m->run_block.groups[2][HOT_LAW_TEMPERATURE], 77.0);
    EXPECT_EQ(m->run_block.groups[1][HOT_LAW_TEMPERATURE], 550.0);

    // Without temperature cells the profile could not be found: code 6.
    r.fire_cells = nullptr;
    r.fire_cell_count = 0;
    EXPECT_EQ(Transfer(CHECK_FIRE), 6);
}

} // namespace
