// calc_21_plausibility_test.cpp - the plausibility step of the biaxial
// checks: blocks whose counts cannot be used and the one message each
// gives, start areas, ranks and analysis areas, the rows of the minimum
// reinforcement, the notional size of creep and shrinkage, the steel
// entries, the take-over of load combinations, the glass-fibre messages
// (golden) and the auxiliary lists.
//
// The block is a rectangle b/h = 30/60 cm with corner bars at 5 cm (four
// groups), C30/37 and B500A under EN 1992-1-1 with the recommended values,
// and the design combinations (N, M_y, M_z) = (0, 200, 0) and (-400, 150,
// 50) kN/kNm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frame/mem_alloc.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "material/concrete_entry_creep.h"
#include "material/creep_shrinkage.h"
#include "platform/log.h"
#include "report/vev_text.h"
#include "stbnch/calc_21_plausibility.h"
#include "tests/report/vev_capture.h"
#include "tests/support/calc15_materials.h"
#include "tests/support/message_boxes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_lines.h"

namespace {

const char *const MATERIAL_ERROR = " Fehler bei der Materialzuordnung !";

class Calc21_Plausibility_Test : public ::testing::Test {
protected:
    Scratch_Dir dir;
    std::unique_ptr<Calc21_Block> owner{new Calc21_Block()};
    Calc21_Block *b = owner.get();
    std::unique_ptr<Captured_Stream> list;

    // A fresh output list, the folder emptied, the block as described above.
    void SetUp() override
    {
        list = std::make_unique<Captured_Stream>();
        for (const auto &entry : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove_all(entry.path());
        REFRESH_MODE = 0;
        Platform_Log_Clear();
        Mem_Fail_Allocation_After(-1);
        FILE_ID = 1;
        Set_Position_Path((dir.Path() + "/POS").c_str());
        Calc21_Reset_State();
        Vev_Reset_Text_Format();
        Calc21_Init_Block(b);
        calc15_test::Make_Materials(&b->materials, calc15_test::C30_37, calc15_test::B500A);
        b->design_list.moment_reference = 1;
        b->section_kind = 0;
        b->bar_layout = 1;
        b->height = 60.0;
        b->width = 30.0;
        b->bottom_cover = b->top_cover = b->right_cover = b->left_cover = 5.0;
        b->concrete_area = 0.18;
        b->max_reinforcement = 8.0; // percent of A_c
        b->max_value_is_ratio = 1;
        b->group_count = 4;
        for (int i = 0; i < 4; ++i)
            b->groups[i] = Calc21_Group_Row{1, 0.0, 50.0, 1.0, 16.0, 0.0, 0, 0.0, 0.0};
        Design_Rows({{0.0, 200.0, 0.0}, {-400.0, 150.0, 50.0}});
    }

    void TearDown() override
    {
        Mem_Fail_Allocation_After(-1);
        Vev_End_Text(list->get());
        for (Calc21_Combination_List *l : {&b->design_list, &b->crack_list, &b->fatigue_list, &b->stress_list,
                                           &b->fire_list})
            Calc21_Free_List(l);
        Calc21_Free_Results(&b->results);
        Stbmat_Free(&b->materials);
        Calc21_Reset_State();
        Set_Position_Path("");
    }

  public:
    struct Forces {
        double n, m_y, m_z;
    };
    // The design list with these rows (factor 1) and a result per row.
    void Design_Rows(const std::vector<Forces> &rows)
    {
        Calc21_Combination_List &l = b->design_list;
        ASSERT_EQ(Calc21_Alloc_Combinations(&l.rows, (int)rows.size()), -1);
        l.count = (int)rows.size();
        for (size_t i = 0; i < rows.size(); ++i)
            l.rows[i] = Calc21_Combination_Row{1.0, rows[i].n, rows[i].m_y, rows[i].m_z, 0, 0, 0, 0, 0, 0, 0, 0};
        ASSERT_EQ(Calc21_Alloc_Results(&b->results, l.count), -1);
    }

    // A polygon with the counts held as doubles, two reinforcement groups.
    void Polygon(double openings, double bar_groups, double line_groups, double point_openings)
    {
        b->section_kind = 4;
        b->bar_layout = 0;
        b->height = openings;
        b->step_height = bar_groups;
        b->top_flange_thickness = line_groups;
        b->width = point_openings;
        b->group_count = (int)(bar_groups + line_groups);
        for (int i = 0; i < b->group_count && i < CALC21_MAX_GROUPS; ++i)
            b->groups[i] = Calc21_Group_Row{1, 0.0, 50.0, 1.0, 16.0, 0.0, 0, 0.0, 0.0};
    }

    // Free bars of the rectangle in the groups given (weight 1.0).
    void Free_Bars(const std::vector<int> &groups, int group_count)
    {
        b->bar_layout = 3;
        b->group_count = group_count;
        b->free_bar_count = (int)groups.size();
        for (size_t i = 0; i < groups.size(); ++i)
            b->free_bars[i] = Calc21_Free_Bar{groups[i], (int)i + 1, 0.0, 0.0, 1.0, 0.0};
    }

    int Run() { return Calc21_Check_Plausibility(b, list->get()); }

    // The lines of running text in the output list, without the blank the
    // text layer puts before each.
    std::vector<std::string> Lines() { return Running_Text_Lines(list->Text()); }

    static std::vector<std::string> Boxes() { return Message_Boxes(); }

    bool Aux_List_Exists(const char *ending) { return std::filesystem::exists(dir.Path() + "/POS" + ending); }
};

using Mutation = std::function<void(Calc21_Plausibility_Test *, Calc21_Block *)>;

} // namespace

TEST_F(Calc21_Plausibility_Test, SoundDesignBlockRunsWithoutMessages)
{
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Boxes().empty());
    // Corner bars: groups 1 to 4 from handle 1 on, one steel entry each.
    EXPECT_EQ(b->outline_group, 0);
    EXPECT_EQ(b->first_bar_group, 1);
    EXPECT_EQ(b->first_line_group, 5);
    EXPECT_EQ(b->group_end, 5);
    EXPECT_EQ(b->materials.steel_count, 4);
    EXPECT_EQ(b->equivalent_width, 30.0);
    EXPECT_EQ(b->equivalent_left_cover, 5.0);
    EXPECT_EQ(b->max_reinforcement_ratio, 8.0);
    EXPECT_EQ(b->min_reinforcement_ratio, 0.0);
    EXPECT_EQ(CALC21_PLAIN_CONCRETE, 0);
    EXPECT_EQ(b->min_rows_appended, 0);
    EXPECT_EQ(b->group_results[0].crack_combination, -1);
    EXPECT_NE(CALC21_SED_FILE, nullptr);
    EXPECT_NE(CALC21_MSQ_FILE, nullptr);
}

TEST_F(Calc21_Plausibility_Test, BlocksThatCannotBeUsedFailWithTheirMessage)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        Mutation set;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"no steel entry", [](auto *, Calc21_Block *b) { b->materials.steel_count = 0; }, MATERIAL_ERROR},
        {"free bar in group 0", [](auto *t, auto *) { t->Free_Bars({1, 2, 0}, 2); }, MATERIAL_ERROR},
        {"free bar above the group count", [](auto *t, auto *) { t->Free_Bars({1, 2, 3}, 2); }, MATERIAL_ERROR},
        {"free bars without a group", [](auto *t, auto *) { t->Free_Bars({1}, 0); }, MATERIAL_ERROR},
        {"65 groups", [](auto *, Calc21_Block *b) { b->group_count = 65; }, MATERIAL_ERROR},
        {"five groups for four corner bars", [](auto *, Calc21_Block *b) { b->group_count = 5; }, MATERIAL_ERROR},
        {"polygon with 6 openings", [](auto *t, auto *) { t->Polygon(6, 2, 0, 0); }, MATERIAL_ERROR},
        {"polygon counts not a number", [nan](auto *t, auto *) { t->Polygon(nan, 2, 0, 0); }, MATERIAL_ERROR},
        {"polygon with two point-opening groups", [](auto *t, auto *) { t->Polygon(0, 2, 0, 2); }, MATERIAL_ERROR},
        {"polygon without reinforcement groups", [](auto *t, auto *) { t->Polygon(1, 0, 0, 0); }, MATERIAL_ERROR},
        // Outline, 5 openings, 57 bar groups and the point-opening group: 64.
        {"polygon of 64 groups", [](auto *t, auto *) { t->Polygon(5, 57, 0, 1); }, MATERIAL_ERROR},
        {"polygon with the crack check",
         [](auto *t, Calc21_Block *b) {
             t->Polygon(0, 2, 0, 0);
             b->crack_on = 2;
             b->crack_method = 1;
             b->wk = 0.2;
         },
         " polygonaler Querschnitt: Rissnachweis kann nicht geführt werden !"},
        {"plain concrete as polygon",
         [](auto *t, Calc21_Block *b) {
             t->Polygon(0, 2, 0, 0);
             b->groups[0].max_area = b->groups[1].max_area = 0.0;
         },
         " polygonaler Querschnitt: unbewehrte Ausführung nicht verfügbar !"},
        {"fatigue with one design row",
         [](auto *t, Calc21_Block *b) {
             t->Design_Rows({{0.0, 200.0, 0.0}});
             b->calc_kind = 4;
             b->fatigue_on = 1;
             b->fatigue_steel_on = 1;
             b->fatigue_steel_range = 175.0;
         },
         " Schwingnachweis: Anzahl Lastfälle ‗ 2 !"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.set(this, b);
        EXPECT_EQ(Run(), 1);
        EXPECT_EQ(Lines(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Boxes().empty());
        const bool material_error = std::string(c.message) == MATERIAL_ERROR;
        EXPECT_EQ(Aux_List_Exists("_01_SED.vev"), !material_error); // a material error opens no list
    }
}

TEST_F(Calc21_Plausibility_Test, CountsAtTheirLimitsPass)
{
    // Outline, 5 openings, 56 bar groups and the point-opening group: 63.
    Polygon(5.4, 56, 0, 0.6);
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(b->first_opening_group, 1);
    EXPECT_EQ(b->first_bar_group, 6);
    EXPECT_EQ(b->first_line_group, 62);
    EXPECT_EQ(b->point_opening_group, 62);
    EXPECT_EQ(b->group_end, 63);
    EXPECT_EQ(b->materials.steel_count, 56);
    EXPECT_EQ(b->distribution_mode, -1);

    // Free bars in groups 1 and 2 of two: the polygon rule with two groups.
    TearDown();
    SetUp();
    Free_Bars({2, 1, 2}, 2);
    b->free_bars[2].weight = 0.05; // carries no reinforcement
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(b->first_bar_group, 1);
    EXPECT_EQ(b->point_opening_group, 3);
    EXPECT_EQ(b->group_end, 3);
    EXPECT_EQ(b->materials.steel_count, 2);
    EXPECT_EQ(b->group_bar_counts[0].bar_count, 1);
    EXPECT_EQ(b->group_bar_counts[1].bar_count, 1);
    EXPECT_EQ(b->distribution_mode, -1);
}

TEST_F(Calc21_Plausibility_Test, EveryGroupTakesTheFirstSteelEntry)
{
    b->materials.steel[1].steel_index = 4; // B500B beside B500A
    ASSERT_EQ(Stbmat_Design_Laws(&b->materials, 0), 0);
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(b->materials.steel_count, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b->materials.steel[i].steel_index, calc15_test::B500A) << i;
        EXPECT_EQ(b->materials.steel[i].fyd, b->materials.steel[0].fyd) << i;
    }
    // Side lines of the current codes: the line groups start at handle 1.
    b->bar_layout = 2;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(b->first_line_group, 1);
    EXPECT_EQ(b->materials.steel_count, 4);
}

TEST_F(Calc21_Plausibility_Test, StartAreasRanksAndAnalysisAreas)
{
    // Group 1: base 2.0, max 2.0005 cm2: within 0.001 of each other, fixed
    // (rank 0) at its start area, the analysis taking the maximum area.
    // Group 2: rank 0 and start area 0: no area. Group 3: designed in rank
    // 2 (area not yet set). Group 4: rank 7 above the four groups: rank 0.
    const Calc21_Group_Row rows[4] = {{1, 2.0, 2.0005, 1.0, 16.0, 0.0, 0, 0.0, 0.0},
                                      {0, 0.0, 10.0, 1.0, 16.0, 0.0, 0, 0.0, 0.0},
                                      {2, 0.0, 10.0, 1.0, 16.0, 0.0, 0, 0.0, 0.0},
                                      {7, 1.0, 10.0, 1.0, 16.0, 0.0, 0, 0.0, 0.0}};
    for (int i = 0; i < 4; ++i)
        b->groups[i] = rows[i];
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(CALC21_START_AREAS[0], 2.0);
    EXPECT_EQ(b->groups[0].rank, 0);
    EXPECT_DOUBLE_EQ(b->groups[0].area, 2.0005e-4);
    EXPECT_EQ(b->groups[1].rank, 0);
    EXPECT_EQ(b->groups[1].area, 0.0);
    EXPECT_EQ(b->groups[2].rank, 2);
    EXPECT_EQ(b->groups[2].area, -0.0001);
    EXPECT_EQ(b->groups[3].rank, 0);
    EXPECT_EQ(CALC21_START_AREAS[3], 0.0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b->groups[i].area_factor, 1.0);
    EXPECT_EQ(CALC21_PLAIN_CONCRETE, 0);

    // The safety check takes the base areas as they are.
    b->calc_kind = 1;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(b->groups[3].rank, 7);
    EXPECT_EQ(b->groups[3].area, 1.0e-4);
    EXPECT_EQ(CALC21_START_AREAS[3], 1.0);

    // A polygon's design takes its group factors as area factors.
    Polygon(0, 2, 0, 0);
    b->calc_kind = 0;
    b->groups[0].group_factor = 3.0;
    b->groups[1].group_factor = -1.0;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(b->groups[0].area_factor, 3.0);
    EXPECT_EQ(b->groups[1].area_factor, 1.0);
}

TEST_F(Calc21_Plausibility_Test, MinimumReinforcementRows)
{
    struct Case {
        const char *what;
        double option;
        int annex_base; // base number of the annex copy: 0 the recommended values
        int appended;
    };
    const Case cases[] = {
        {"by combination, national annex", 1.1, 1, 4},
        {"beams, national annex", 2.1, 1, 4},
        {"columns", 3.1, 1, 0},
        {"beams, recommended values", 2.1, 0, 0},
        {"none", 0.0, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        b->min_reinforcement_option = c.option;
        b->materials.annex->base_number = c.annex_base;
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(b->min_rows_appended, c.appended ? 1 : 0);
        ASSERT_EQ(b->design_list.count, 2 + c.appended);
        EXPECT_EQ(b->design_list.rows[1].m_z, 50.0); // the design rows kept
        for (int i = 2; i < b->design_list.count; ++i) {
            const Calc21_Combination_Row &r = b->design_list.rows[i];
            EXPECT_EQ(r.factor, 1.0);
            EXPECT_EQ(r.n, 0.0);
            EXPECT_EQ(r.m_y, 0.0);
            EXPECT_EQ(r.factor_3, 0.0);
            EXPECT_EQ(b->results[i].shear_y[CALC21_SHEAR_DELTA_F_TD], -1.0); // a cleared result per row
        }
        EXPECT_EQ(b->min_reinforcement_ratio, c.option > 0.1 ? 1.0 : 0.0);
    }
    // Out of memory for the rows or for their results: " Speicherfehler",
    // the list and the results as they were, option 0.
    for (int allocations : {0, 1}) {
        SCOPED_TRACE(allocations);
        TearDown();
        SetUp();
        ASSERT_EQ(Run(), 0); // the steel entries are made
        b->min_reinforcement_option = 2.1;
        b->materials.annex->base_number = 1;
        Calc21_Combination_Row *rows = b->design_list.rows;
        Calc21_Result *results = b->results;
        Mem_Fail_Allocation_After(allocations);
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(Lines(), std::vector<std::string>{" Speicherfehler"});
        EXPECT_EQ(b->design_list.count, 2);
        EXPECT_EQ(b->design_list.rows, rows);
        EXPECT_EQ(b->results, results);
        EXPECT_EQ(b->min_rows_appended, 0);
        EXPECT_EQ(b->min_reinforcement_option, 0.0);
    }
}

TEST_F(Calc21_Plausibility_Test, NotionalSizeOfCreepAndShrinkage)
{
    struct Case {
        const char *what;
        int kind;
        double h, step, t_top, b, b_lower, b_top; // cm
        double area, perimeter, h0;             // cm2, cm, cm by hand
    };
    const Case cases[] = {
        // 30 x 60: u = 2 (60 + 30) = 180, h0 = 2 x 1800 / 180 = 20.
        {"rectangle", 0, 60, 0, 0, 30, 0, 0, 1800.0, 180.0, 20.0},
        // Slab beam, slab 100 x 15 as the lower part, web 30: A = 1500 +
        // 30 x 45 = 2850, u = 2 (60 + 100) = 320, h0 = 5700 / 320 = 17.81.
        {"slab beam", 1, 60, 15, 0, 30, 100, 0, 2850.0, 320.0, 17.8125},
        // Upstand beam, the slab the upper part: u = 2 (60 + 100) = 320
        // (the formula of the lower part alone gives 180 and h0 31.67).
        {"upstand beam", 1, 60, 45, 0, 100, 30, 0, 2850.0, 320.0, 17.8125},
        // I: H 80, flanges 60 x 15, web 20: A = 2 x 900 + 20 x 50 = 2800,
        // u = 2 (80 + 60 + 60 - 20) = 360 (not 380), h0 = 5600 / 360.
        {"I-section", 2, 80, 15, 15, 20, 60, 60, 2800.0, 360.0, 5600.0 / 360.0},
        // A polygon takes h0 = 15 cm: u = 2 A / 15.
        {"polygon", 4, 0, 2, 0, 0, 0, 0, 2000.0, 2000.0 * 2.0 / 15.0, 15.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.kind == 4) {
            Polygon(0, 2, 0, 0);
        } else {
            b->section_kind = c.kind;
            b->height = c.h;
            b->step_height = c.step;
            b->top_flange_thickness = c.t_top;
            b->width = c.b;
            b->lower_width = c.b_lower;
            b->top_flange_width = c.b_top;
        }
        b->concrete_area = c.area * 1e-4;
        Concrete_Material &con = b->materials.concrete[0];
        con.creep_switches[CREEP_ON] = con.creep_switches[SHRINKAGE_ON] = 1;
        con.creep_switches[CEMENT_CLASS] = 1; // 32.5 R
        con.creep_values[CREEP_HUMIDITY] = 120.0; // clamped to 100 %
        con.creep_values[CREEP_LOAD_AGE] = 28.0;
        con.creep_values[CREEP_FACTOR] = 1.0;
        ASSERT_EQ(Run(), 0);
        EXPECT_NEAR(Calc21_Drying_Perimeter(b), c.perimeter, 1e-9);
        EXPECT_NEAR(con.creep_values[CREEP_AREA], c.area, 1e-9);
        EXPECT_NEAR(con.creep_values[CREEP_PERIMETER], c.perimeter, 1e-9);
        EXPECT_EQ(con.creep_values[CREEP_HUMIDITY], 100.0);
        EXPECT_NEAR(2.0 * c.area / c.perimeter, c.h0, 1e-9);
        // The creep functions receive h0 in mm.
        Creep_Set_Code_Mode(4);
        EXPECT_NEAR(con.phi, Creep_Coefficient_Text(100.0, 1, c.h0 * 10.0, 28.0, 25550.0, con.fcm, nullptr), 1e-12);
        EXPECT_NEAR(con.eps_cs, Creep_Shrinkage(100.0, 1, c.h0 * 10.0, 0.0, 25550.0, con.fcm, con.fck, nullptr),
                    1e-12);
    }
}

TEST_F(Calc21_Plausibility_Test, ServiceChecksTakeTheDesignCombinations)
{
    b->crack_on = 1;
    b->kc_choice = 2; // no minimum reinforcement: the loads are needed
    b->crack_method = 4;
    b->wk = 0.3;
    b->fatigue_on = 1;
    b->fatigue_steel_on = 1;
    b->fatigue_steel_range = 175.0;
    b->fatigue_range = 175.0; // as the filling sets it
    b->design_list.rows[1].v_y = 80.0;
    b->design_list.rows[1].t = 9.0;
    b->stress_switch = 1;
    b->stress_raise_mode = 1;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           " Rissnachweis - Lastkombination ?", " Wird von Biegebemessung übernommen !",
                           " Ermüdungsnachweis - Lastkombinationen ?", " Werden von Biegebemessung übernommen !",
                           " Spannungsnachweis - Lastkombination ?", " Wird von Biegebemessung übernommen !"}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "Rissnachweis - Lastkombination ? | Wird von Biegebemessung übernommen !",
                           "Ermüdungsnachweis: Lastkombinationen ? | Werden von Biegebemessung übernommen !",
                           "Spannungsnachweis: Lastkombination ? | Wird von Biegebemessung übernommen !"}));
    ASSERT_EQ(b->crack_list.count, 1);
    EXPECT_EQ(b->crack_list.rows[0].m_y, 200.0);
    EXPECT_EQ(b->crack_on, 2);
    ASSERT_EQ(b->fatigue_list.count, 2);
    EXPECT_EQ(b->fatigue_list.rows[1].n, -400.0);
    EXPECT_EQ(b->fatigue_list.rows[1].v_y, 80.0);
    EXPECT_EQ(b->fatigue_list.rows[1].t, 0.0); // torsion is not taken over
    EXPECT_EQ(b->fatigue_list.rows[1].factor_3, 1.0);
    EXPECT_EQ(b->fatigue_on, 2);
    EXPECT_EQ(b->fatigue_range, 175.0);
    EXPECT_EQ(b->stress_list.rows[0].m_y, 200.0);
    EXPECT_EQ(b->stress_switch, 2);
    // The crack check with a minimum reinforcement needs no loads.
    b->crack_on = 1;
    b->kc_choice = 0;
    b->fatigue_on = b->stress_switch = 0;
    Platform_Log_Clear();
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(b->crack_on, 2);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Calc21_Plausibility_Test, TabulatedFireDataDefaults)
{
    struct Case {
        const char *what;
        int member, mode, kind;
        double mu, value;
        int table;
        double mu_after;
    };
    const Case cases[] = {
        {"column, level given", 3, -1, 0, 0.5, 0.0, 57, 0.5},
        {"column, level missing", 3, -1, 0, 0.0, 0.0, 57, 0.7},
        {"column, class required", 3, 90, 0, 0.0, 1.0, 57, 0.7},
        {"beam, class required", 1, 90, 0, 0.0, 1.0, 521, 1.0},
        {"polygon, class required", 1, 90, 4, 0.0, 1.0, 521, -1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.kind == 4)
            Polygon(0, 2, 0, 0);
        b->fire_table_on = 1;
        b->fire_table_member = c.member;
        b->fire_table_mode = c.mode;
        b->fire_mu = c.mu;
        b->fire_table_value = c.value;
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(b->fire_table_number, c.table);
        EXPECT_EQ(b->fire_mu, c.mu_after);
        EXPECT_EQ(b->fire_eta, 0.7);
    }
}

TEST_F(Calc21_Plausibility_Test, GlassFibreBarsMessagesMatchGolden)
{
    for (int i = 0; i < 2; ++i)
        b->materials.steel[i].steel_index = 5; // "ComBAR GFK"
    ASSERT_EQ(Stbmat_Design_Laws(&b->materials, 0), 0);
    Calc21_Combination_Row *crack = nullptr;
    ASSERT_EQ(Calc21_Alloc_Combinations(&crack, 1), -1);
    b->crack_list = Calc21_Combination_List{1, 1, crack};
    crack[0] = Calc21_Combination_Row{1.0, 0.0, 150.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
    b->crack_on = 2;
    b->crack_method = 1;
    b->crack_width_on = 1;
    b->kc_choice = 0;
    b->wk = 0.3;
    b->groups[0].bar_diameter = 40.0;
    b->fatigue_on = 2;
    b->fire_on = 1;
    ASSERT_EQ(Run(), 0);
    Vev_End_Text(list->get());
    EXPECT_EQ(list->Text(), Read_Golden("glass_fibre_messages.vev"));
    EXPECT_EQ(Boxes().size(), 4u);
    EXPECT_EQ(b->kc_choice, 2);
    EXPECT_EQ(b->crack_method, 4);
    EXPECT_EQ(b->fatigue_on, 0);
    EXPECT_EQ(b->fire_on, 0);
    EXPECT_EQ(b->groups[0].bar_diameter, 32.0);
    EXPECT_EQ(b->groups[1].bar_diameter, 16.0);
    // Refresh mode writes the list but shows no box.
    REFRESH_MODE = 1;
    Platform_Log_Clear();
    b->fatigue_on = 2;
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Calc21_Plausibility_Test, AuxiliaryListsUnderTheFileId)
{
    FILE_ID = 123;
    ASSERT_EQ(Run(), 0);
    ASSERT_NE(CALC21_SED_FILE, nullptr);
    std::fputs("x", CALC21_SED_FILE);
    EXPECT_TRUE(Aux_List_Exists("_123_SED.vev"));
    EXPECT_TRUE(Aux_List_Exists("_123_MSQ.vev"));
    // The next run empties them again.
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(std::filesystem::file_size(dir.Path() + "/POS_123_SED.vev"), 0u);
    // A folder that does not exist: the run goes on without the lists.
    Set_Position_Path((dir.Path() + "/missing/POS").c_str());
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(CALC21_SED_FILE, nullptr);
    EXPECT_EQ(CALC21_MSQ_FILE, nullptr);
}

TEST_F(Calc21_Plausibility_Test, RefusedRunDropsTrailingRowsWithoutForces)
{
    Design_Rows({{0.0, 200.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}});
    b->design_list.rows[1].v_z = 30.0; // a shear force keeps the row
    b->design_list.rows[2].factor = 1.35; // factors are not looked at
    b->calc_kind = 4;                     // no service check: refused
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{" Kein Nachweis im Gebrauchszustand definiert !"});
    EXPECT_EQ(b->design_list.count, 2);
}

// The hot design works on rectangles only: a T-section is switched off with
// a message whatever the temperature method (the zone methods with their
// own); a rectangle keeps it.
TEST_F(Calc21_Plausibility_Test, HotDesignOfOtherShapesIsSwitchedOffVisibly)
{
    struct Case {
        int kind;
        int method; // -1 given temperatures, 0 zones, 1 isotherm
        std::vector<std::string> lines;
    };
    const std::vector<std::string> shape = {" Brandschutzbemessung ?", " Heißbemessung nur für Rechteckquerschnitte !"};
    const Case cases[] = {
        {1, 0, {" Brandschutzbemessung ?", " Zonenverfahren nicht geeignet !"}},
        {1, 1, shape},
        {1, -1, shape},
        {0, 1, {}},
    };
    for (const Case &c : cases) {
        TearDown(); // what the set-up before took is given back first
        SetUp();
        b->section_kind = c.kind;
        b->lower_width = 20.0;
        b->step_height = 30.0;
        b->fire_on = 2;
        b->fire_az_given = 1;
        b->hot_analysis_method = c.method;
        b->fire_sides = 15;
        b->fire_duration = 90;
        ASSERT_EQ(Calc21_Alloc_Combinations(&b->fire_list.rows, 1), -1);
        b->fire_list.count = 1;
        b->fire_list.rows[0] = Calc21_Combination_Row{1.0, 0.0, 100.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
        ASSERT_EQ(Run(), 0) << c.kind << " " << c.method;
        EXPECT_EQ(Lines(), c.lines) << c.kind << " " << c.method;
        EXPECT_EQ(b->fire_on != 0, c.lines.empty()) << c.kind << " " << c.method;
        TearDown();
    }
}
