// model_21_check_test.cpp - the member-21 record: dimension check with its
// errors, row and load normalisation, list activity, crack and fatigue
// data, the parameter check, the setters and the box section.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "beton/bemessung/model_15.h"
#include "beton/bemessung/model_21.h"
#include "frame/position_state.h"
#include "platform/log.h"
#include "report/vev_text.h"
#include "tests/report/vev_capture.h"
#include "tests/support/calc15_materials.h"
#include "tests/support/message_boxes.h"

namespace {

class Model21 : public ::testing::Test {
protected:
    std::unique_ptr<Model21_Section> r{new Model21_Section()};

    void SetUp() override
    {
        REFRESH_MODE = 0;
        Platform_Log_Clear();
        Vev_End_Text(nullptr);
        MODEL21_CRACK_FACTOR = 0.7;
        CODE_CHANGE_PENDING = 0;
        Calc21_Init_Block(r.get());
        calc15_test::Make_Materials(&r->materials, calc15_test::C30_37, calc15_test::B500A);
    }
    void TearDown() override
    {
        for (Calc21_Combination_List *l : {&r->design_list, &r->crack_list, &r->fatigue_list, &r->stress_list,
                                           &r->fire_list})
            Calc21_Free_List(l);
        Stbmat_Free(&r->materials);
        REFRESH_MODE = 0;
        CODE_CHANGE_PENDING = 0;
    }
    // count zeroed rows in the list.
    Calc21_Combination_Row *Rows(Calc21_Combination_List *list, int count)
    {
        EXPECT_EQ(Calc21_Alloc_Combinations(&list->rows, count), -1);
        list->count = count;
        return list->rows;
    }
    static std::vector<std::string> Boxes() { return Message_Boxes(); }
};

std::string Red_Cell(const std::string &text)
{
    return " ╬{C 1 230 0 0}" + text + " !! ╬{C 768}\n";
}

} // namespace

TEST_F(Model21, TheRecordIsTheBiaxialCheckBlock)
{
    static_assert(std::is_same_v<Model21_Section, Calc21_Block>);
    EXPECT_EQ(MODEL21_CRACK_FACTOR, 0.7);
}

TEST_F(Model21, DimensionCheckOfEveryTypeWithItsError)
{
    struct Case {
        const char *what;
        int type;
        double d[6];   // h; t or t1; t2; b or b_w; b_f or b1; b2
        double a[4];   // faces 1, 2, sides 1, 2
        const char *error; // nullptr: valid
        double area_m2;    // < 0: not written
    };
    const Case cases[] = {
        // 50 x 30 = 1500 cm2.
        {"rectangle 50/30", 0, {50, 9, 9, 30, 9, 9}, {5, 5, 5, 5}, nullptr, 0.15},
        // 15 x 100 + 30 x (60 - 15) = 2850 cm2.
        {"T-section", 1, {60, 15, 9, 30, 100, 9}, {5, 5, 5, 5}, nullptr, 0.285},
        // 15 x 60 + 15 x 60 + 20 x (80 - 30) = 2800 cm2.
        {"I-section", 2, {80, 15, 15, 20, 60, 60}, {5, 5, 5, 5}, nullptr, 0.28},
        // Face distances may add up to h exactly; a shortfall of 0.002 fails.
        {"faces reach h", 0, {50, 0, 0, 30, 0, 0}, {25, 25, 5, 5}, nullptr, 0.15},
        {"faces beyond h", 0, {50, 0, 0, 30, 0, 0}, {25, 25.002, 5, 5}, "Fehler: Achsabstände", -1},
        {"side axis 0", 0, {50, 0, 0, 30, 0, 0}, {5, 5, 5, 0}, "Fehler: Achsabstände", -1},
        // 3 x 3 = 9 cm2, below 10 cm2 (the area is written first).
        {"rectangle 3/3", 0, {3, 0, 0, 3, 0, 0}, {1, 1, 1, 1}, "Fehler: Fläche negativ", 0.0009},
        {"rectangle without width", 0, {50, 0, 0, 0, 0, 0}, {5, 5, 5, 5}, "Fehler: Querschnittsabmessungen", -1},
        {"T without web depth", 1, {15, 15, 0, 30, 100, 0}, {5, 5, 5, 5}, nullptr, 0.15},
        {"T flange deeper than h", 1, {15, 15.1, 0, 30, 100, 0}, {5, 5, 5, 5}, "Fehler: Querschnittsabmessungen",
         -1},
        {"I flanges deeper than h", 2, {20, 15, 15, 20, 60, 60}, {5, 5, 5, 5}, "Fehler: Querschnittsabmessungen",
         -1},
        {"I web narrower than its bars", 2, {80, 15, 15, 8, 60, 60}, {5, 5, 5, 5}, "Fehler: Achsabstände", -1},
        {"type 3", 3, {50, 0, 0, 30, 0, 0}, {5, 5, 5, 5}, "Fehler: Querschnittstyp", -1},
        {"type -1", -1, {50, 0, 0, 30, 0, 0}, {5, 5, 5, 5}, "Fehler: Querschnittstyp", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        Captured_Stream list;
        r->section_kind = c.type;
        r->bar_layout = 1;
        double *d[6] = {&r->height, &r->step_height, &r->top_flange_thickness, &r->width, &r->lower_width,
                        &r->top_flange_width};
        for (int i = 0; i < 6; ++i)
            *d[i] = c.d[i];
        r->bottom_cover = c.a[0];
        r->top_cover = c.a[1];
        r->right_cover = c.a[2];
        r->left_cover = c.a[3];
        r->concrete_area = -1.0; // marks "not written"
        EXPECT_EQ(Model21_Check_Dimensions(r.get(), list.get()), c.error ? 1 : 0);
        if (c.area_m2 >= 0.0) {
            EXPECT_NEAR(r->concrete_area, c.area_m2, 1e-12);
        } else {
            EXPECT_EQ(r->concrete_area, -1.0);
        }
        if (c.error) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{c.error});
            EXPECT_NE(list.Text().find(Red_Cell(c.error)), std::string::npos);
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(list.Text(), "");
            EXPECT_EQ(r->section_factor, 1.0);
        }
    }
    // A valid T has its unused dimensions cleared; section mode 0 takes the
    // second side axis distance from the first.
    Model21_Set_Section(r.get(), 1, 0, 60, 15, 9, 30, 100, 9, 5, 5, 4, 7);
    EXPECT_EQ(r->top_flange_thickness, 0.0);
    EXPECT_EQ(r->top_flange_width, 0.0);
    EXPECT_EQ(r->left_cover, 4.0);
    // A polygon is not checked here: nothing changes.
    r->section_kind = 4;
    r->height = 3.0; // openings
    r->concrete_area = 0.2;
    EXPECT_EQ(Model21_Check_Dimensions(r.get(), nullptr), 0);
    EXPECT_EQ(r->height, 3.0);
    EXPECT_EQ(r->concrete_area, 0.2);
    // Negative values are taken as their magnitudes.
    EXPECT_EQ(Model21_Set_Section(r.get(), 0, 1, -50, 0, 0, -30, 0, 0, -5, 5, 5, -5), 0);
    EXPECT_NEAR(r->concrete_area, 0.15, 1e-12);
    // Refresh mode shows no box but writes the table.
    REFRESH_MODE = 1;
    Platform_Log_Clear();
    Captured_Stream list;
    r->width = 3.0;
    r->height = 3.0;
    r->right_cover = r->left_cover = r->bottom_cover = r->top_cover = 1.0;
    EXPECT_EQ(Model21_Check_Dimensions(r.get(), list.get()), 1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_NE(list.Text().find(Red_Cell("Fehler: Fläche negativ")), std::string::npos);
}

TEST_F(Model21, RowAndLoadNormalisationRunInThatOrder)
{
    Calc21_Combination_Row *rows = Rows(&r->design_list, 3);
    rows[0] = {-1.5, 0, 0, 0, -2.0, 0.0005, 0, 0, 0.5, 0, 0, 0}; // no forces, no shear
    rows[1] = {1.35, 100, 50, 0, 1.0, 10, 0, 0, 0.0, 20, 0, 0};  // shear without factor
    rows[2] = {1.35, 100, 50, 0, 1.0, 10, 0, 0, -1.2, 0, 0, 5};
    r->design_list.moment_reference = 0;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Model21_Normalise_Force_Record(&r->design_list, i), 0);
    EXPECT_EQ(Model21_Normalise_Force_Record(&r->design_list, 3), 1);
    EXPECT_EQ(r->design_list.moment_reference, 1);
    // After the row normalisation: factor 1 = 1 without forces, factor 2 = 0
    // without a second set, factor 3 = 0 without shear, 1.75 when missing.
    EXPECT_EQ(rows[0].factor, 1.0);
    EXPECT_EQ(rows[0].factor_2, 0.0);
    EXPECT_EQ(rows[0].factor_3, 0.0);
    EXPECT_EQ(rows[1].factor_3, 1.75);
    EXPECT_EQ(rows[2].factor_3, 1.2);
    // After the load normalisation: every factor 3 without shear is 1.75.
    r->materials.new_codes = 0;
    r->link_steel = 5;
    r->shear_member_type = 0;
    r->shear_option_2 = 1;
    r->shear_long_cover = -1.0;
    r->shear_long_reinforcement = -2.0;
    r->torsion_wall_thickness = -3.0;
    EXPECT_EQ(Model21_Normalise_Loads(r.get()), 0);
    EXPECT_EQ(rows[0].factor_3, 1.75);
    EXPECT_EQ(rows[1].factor_3, 1.75);
    EXPECT_EQ(rows[2].factor_3, 1.2);
    EXPECT_EQ(r->link_steel, 2);
    EXPECT_EQ(r->shear_option_2, 0);
    EXPECT_EQ(r->shear_long_cover, 0.0);
    EXPECT_EQ(r->shear_long_reinforcement, 0.0);
    EXPECT_EQ(r->torsion_wall_thickness, -3.0);

    // The setter stores all twelve values under the same rules.
    EXPECT_EQ(Model21_Set_Force_Record(&r->design_list, 1, 0.0, 1, 2, 3, 0.0, 4, 5, 6, 0.0, 7, 8, 9), 0);
    EXPECT_EQ(rows[1].factor, 0.0);
    EXPECT_EQ(rows[1].m_z_2, 6.0);
    EXPECT_EQ(rows[1].factor_3, 1.75);
    EXPECT_EQ(rows[1].t, 9.0);
    EXPECT_EQ(Model21_Set_Force_Record(&r->crack_list, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1), 1); // no rows
}

TEST_F(Model21, ListActivityOfTheCheckLists)
{
    struct Case {
        const char *what;
        int flag;
        int rows;              // -1: no row array
        double n, v_y;         // forces of the last row
        int expected;
    };
    const Case cases[] = {
        {"off stays off", 0, 2, 100, 0, 0},
        {"no row array", 1, -1, 0, 0, 0},
        {"rows without forces", 2, 2, 0, 0, 1},
        {"forces", 1, 2, 100, 0, 2},
        {"forces below 0.001", 1, 2, 0.0009, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Calc21_Free_List(&r->stress_list);
        Calc21_Free_List(&r->fire_list);
        Calc21_Free_List(&r->fatigue_list);
        for (Calc21_Combination_List *l : {&r->stress_list, &r->fire_list, &r->fatigue_list})
            if (c.rows >= 0) {
                Calc21_Combination_Row *rows = Rows(l, c.rows);
                rows[c.rows - 1].n = c.n;
                rows[c.rows - 1].v_y = c.v_y;
            }
        r->stress_switch = r->fire_on = c.flag;
        r->steel_limit = -300.0;
        EXPECT_EQ(Model21_Normalise_List_One(r.get()), 0);
        EXPECT_EQ(Model21_Normalise_List_Two(r.get()), 0);
        EXPECT_EQ(r->stress_switch, c.expected);
        EXPECT_EQ(r->fire_on, c.expected);
        EXPECT_EQ(r->steel_limit, 300.0);
        if (c.rows >= 0 && c.flag > 0) {
            EXPECT_EQ(r->stress_list.rows[0].factor, 1.0); // a missing factor becomes 1
        }
    }
    // The fatigue list also counts the shear forces.
    Calc21_Free_List(&r->fatigue_list);
    Rows(&r->fatigue_list, 2)[1].v_y = 40.0;
    r->fatigue_on = 1;
    r->fatigue_range = 175.0;
    EXPECT_EQ(Model21_Check_Fatigue_Data(r.get(), nullptr), 0);
    EXPECT_EQ(r->fatigue_on, 2);
}

TEST_F(Model21, CrackAndFatigueDataWithTheirErrors)
{
    struct Case {
        const char *what;
        int calc_kind, mode;
        double strain_limit, w_k, range;
        int fatigue_flag;
        const char *error; // nullptr: valid
        double crack_factor;
    };
    const Case cases[] = {
        {"strain limit missing, w_k 0 as well", 0, 0, 0.0, 0.0, 175.0, 1, "Fehler: Stahldehnung", 0.7},
        {"strain limit given", 4, 0, 2.0, 0.0, 175.0, 1, nullptr, 1.0},
        {"crack width missing", 4, 1, 2.0, 0.0, 175.0, 1, "Fehler: Rissbreite", 1.0},
        {"neither check", 2, -1, 0.0, 0.0, 175.0, 1, nullptr, 0.7},
        {"fatigue range missing", 0, 1, 0.0, 0.2, 0.0, 1, "Fehler: Schwingbreite", 0.7},
        {"fatigue off", 0, 1, 0.0, 0.2, 0.0, 0, nullptr, 0.7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        MODEL21_CRACK_FACTOR = 0.7;
        Captured_Stream list;
        Calc21_Free_List(&r->crack_list);
        Calc21_Free_List(&r->fatigue_list);
        Rows(&r->crack_list, 1)[0].n = 50.0;
        Rows(&r->fatigue_list, 2)[0].n = 50.0;
        r->calc_kind = c.calc_kind;
        r->crack_on = 1;
        r->crack_method = c.mode;
        r->permissible_steel_strain = -c.strain_limit;
        r->wk = c.w_k;
        r->fatigue_on = c.fatigue_flag;
        r->fatigue_range = c.range;
        const int crack = Model21_Check_Strain_Crack_Data(r.get(), list.get());
        const int fatigue = Model21_Check_Fatigue_Data(r.get(), list.get());
        EXPECT_EQ(crack || fatigue, c.error != nullptr);
        EXPECT_EQ(r->permissible_steel_strain, c.strain_limit);
        EXPECT_EQ(r->crack_on, 2);
        EXPECT_EQ(MODEL21_CRACK_FACTOR, c.crack_factor);
        if (c.error) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{c.error});
            EXPECT_NE(list.Text().find(Red_Cell(c.error)), std::string::npos);
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
    }

    // Crack factors: a missing factor becomes 1; with k_c from restraint
    // (choice 0 or 1) the limit follows it up, with choice 2 not.
    for (int kc : {1, 2}) {
        r->kc_choice = kc;
        r->fct_ratio_first_crack = -0.0005;
        r->fct_ratio_final_crack = 0.6;
        r->crack_method = -1;
        Model21_Check_Strain_Crack_Data(r.get(), nullptr);
        EXPECT_EQ(r->fct_ratio_first_crack, 1.0);
        EXPECT_EQ(r->fct_ratio_final_crack, kc == 1 ? 1.0 : 0.6);
    }
    // A switched-on crack check without a row array is switched off.
    Calc21_Free_List(&r->crack_list);
    r->crack_on = 2;
    r->crack_method = 1;
    r->wk = 0.0;
    EXPECT_EQ(Model21_Check_Strain_Crack_Data(r.get(), nullptr), 0);
    EXPECT_EQ(r->crack_on, 0);
}

TEST_F(Model21, ParameterCheckNormalisesGroupsAmountsAndStrains)
{
    r->section_kind = 0;
    r->group_count = 3;
    const int actives[4] = {5, -2, 3, 4};
    for (int i = 0; i < 4; ++i)
        r->groups[i] = Calc21_Group_Row{actives[i], -2.0, -4.0, -1.0, 16.0, 20.0, 1, 0.0, 1.0};
    r->min_reinforcement_option = -2.1;
    r->max_reinforcement = 0.0;
    r->start_links = -3.0;
    r->strain_switch = 0;
    r->strain_concrete_limit = -3.5;
    r->strain_steel_limit = -3.6; // below the concrete limit by more than 0.0001
    r->joint_on = 1;
    Captured_Stream list;
    EXPECT_EQ(Model21_Check_Parameters(r.get(), list.get()), 1);
    // Rank 5 of 3 groups is deactivated with the message; -2 becomes 0
    // silently; a rank within the count stays; row 4 is cleared.
    EXPECT_EQ(r->groups[0].active, 0);
    EXPECT_EQ(r->groups[1].active, 0);
    EXPECT_EQ(r->groups[2].active, 3);
    EXPECT_EQ(r->groups[3].active, 0);
    EXPECT_EQ(r->groups[3].max_area, 0.0);
    EXPECT_EQ(r->groups[1].base_area, 2.0);
    EXPECT_EQ(r->groups[1].max_area, 4.0);
    EXPECT_EQ(r->groups[1].group_factor, 1.0);
    EXPECT_EQ(r->min_reinforcement_option, 2.1);
    EXPECT_EQ(r->min_reinforcement_rule, 1);
    EXPECT_EQ(r->max_reinforcement, 100.0); // none set; amount 5 is the code of the minimum rule
    EXPECT_EQ(r->start_links, 3.0);
    EXPECT_EQ(r->strain_switch, 2);
    EXPECT_EQ(r->materials.xi_limit, 1.0);
    EXPECT_EQ(r->joint_on, 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Rangnummer > Anzahl Bewehrungsgruppen, Gruppe wird deaktiviert!",
                                                 "Fehler: Betondehnung > Stahldehnung",
                                                 "Fugen werden bei zweiachsiger Bemessung | nicht berücksichtigt!"}));
    EXPECT_NE(list.Text().find(Red_Cell("Fehler: Betondehnung > Stahldehnung")), std::string::npos);

    // The derived mode follows amount 5. The largest ratio is the user's
    // (100 % when none is set): under the newer codes amount 5 is the code
    // of the minimum rule, and raising 0.50 % to "2.1" let a design of
    // 1.02 % pass; only the old DIN 1045 path with both amounts ratios in
    // per cent raises it to the minimum ratio.
    struct Mode_Case {
        int new_codes, min_is_ratio, max_is_ratio;
        double amount_5;
        int rule;
        double given_6, amount_6;
    };
    for (const Mode_Case &m : {Mode_Case{1, 0, 1, 0.0, 0, 0.0, 100.0}, Mode_Case{1, 0, 1, 0.1, 0, 0.0, 100.0},
                               Mode_Case{1, 0, 1, 1.1, 0, 0.0, 100.0}, Mode_Case{1, 0, 1, 2.1, 1, 0.0, 100.0},
                               Mode_Case{1, 0, 1, 3.1, 2, 0.0, 100.0}, Mode_Case{1, 0, 1, 4.1, 0, 0.0, 100.0},
                               Mode_Case{1, 0, 1, 1.1, 0, 0.5, 0.5}, Mode_Case{1, 0, 1, 2.1, 1, 1.0, 1.0},
                               Mode_Case{1, 0, 1, 3.1, 2, 0.5, 0.5}, Mode_Case{1, 1, 1, 2.1, 1, 0.5, 0.5},
                               Mode_Case{0, 1, 1, 0.8, 0, 0.5, 0.8}, Mode_Case{0, 1, 1, 0.8, 0, 0.0, 0.8},
                               Mode_Case{0, 1, 1, 0.3, 0, 0.5, 0.5}, Mode_Case{0, 0, 1, 0.8, 0, 0.5, 0.5},
                               Mode_Case{0, 1, 0, 0.8, 0, 0.5, 0.5}, Mode_Case{0, 0, 0, 0.0, 0, 0.0, 100.0}}) {
        SCOPED_TRACE(testing::Message() << m.new_codes << " " << m.min_is_ratio << " " << m.max_is_ratio << " "
                                        << m.amount_5 << " " << m.given_6);
        r->materials.new_codes = m.new_codes;
        r->min_value_is_ratio = m.min_is_ratio;
        r->max_value_is_ratio = m.max_is_ratio;
        r->min_reinforcement_option = m.amount_5;
        r->max_reinforcement = m.given_6;
        r->strain_steel_limit = 0.0;
        r->strain_concrete_limit = 0.0;
        EXPECT_EQ(Model21_Check_Parameters(r.get(), nullptr), 0);
        EXPECT_EQ(r->min_reinforcement_rule, m.rule);
        EXPECT_EQ(r->max_reinforcement, m.amount_6);
    }
    // A polygon: no arrangement mode, no crack check.
    r->section_kind = 4;
    r->distribution_mode = 1;
    r->crack_on = 2;
    Model21_Check_Parameters(r.get(), nullptr);
    EXPECT_EQ(r->distribution_mode, -1);
    EXPECT_EQ(r->crack_on, 0);
}

TEST_F(Model21, NormalisationAfterReading)
{
    Calc21_Combination_Row *rows = Rows(&r->design_list, 2);
    rows[0] = {1.35, 100, 0, 0, 1.5, 20, 0, 0, 1.35, 30, 0, 0};
    rows[1] = {1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r->design_list.moment_reference = 0;
    // A pending code change resets the factors, the old code normalises
    // the rows.
    CODE_CHANGE_PENDING = 1;
    r->materials.new_codes = 0;
    EXPECT_EQ(Model21_Check_Lists(r.get()), 0);
    EXPECT_EQ(CODE_CHANGE_PENDING, 0);
    EXPECT_EQ(r->design_list.moment_reference, 1);
    EXPECT_EQ(rows[0].factor, 0.0);
    EXPECT_EQ(rows[0].factor_3, 1.75);
    EXPECT_EQ(rows[1].factor, 1.0);  // no forces
    EXPECT_EQ(rows[1].factor_3, 0.0); // no shear
    // The current codes: factors 1 and 3 are 1 and the second set goes.
    r->materials.new_codes = 1;
    EXPECT_EQ(Model21_Check_Lists(r.get()), 0);
    EXPECT_EQ(rows[0].factor, 1.0);
    EXPECT_EQ(rows[0].factor_3, 1.0);
    EXPECT_EQ(rows[0].factor_2, 0.0);
    EXPECT_EQ(rows[0].n_2, 0.0);
    // The crack data are checked on the way.
    Rows(&r->crack_list, 1)[0].n = 10.0;
    r->crack_on = 1;
    r->crack_method = 1;
    r->wk = 0.0;
    EXPECT_EQ(Model21_Check_Lists(r.get()), 1);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Fehler: Rissbreite"});
}

TEST_F(Model21, SettersStoreAndCheck)
{
    // Crack data: the value goes to w_k, to the steel strain limit or nowhere.
    const int options[4] = {0, 1, 2, 3};
    EXPECT_EQ(Model21_Set_Strain_Crack_Data(r.get(), 1, options, 0.5, 0.8, 0.3, 12.0, 1), 0);
    EXPECT_EQ(r->wk, 0.3);
    EXPECT_EQ(r->kc_choice, 2);
    EXPECT_EQ(r->restraint_force, 12.0);
    EXPECT_EQ(r->keep_min_fct, 1);
    r->crack_on = 2;
    Rows(&r->crack_list, 1)[0].n = 10.0;
    EXPECT_EQ(Model21_Set_Strain_Crack_Data(r.get(), 0, nullptr, 0.5, 0.8, 2.5, 0.0, 0), 0);
    EXPECT_EQ(r->permissible_steel_strain, 2.5);
    EXPECT_EQ(r->wk, 0.0);
    EXPECT_EQ(Model21_Set_Strain_Crack_Data(r.get(), -1, nullptr, 0.5, 0.8, 9.0, 0.0, 0), 0);
    EXPECT_EQ(r->permissible_steel_strain, 2.5);
    EXPECT_EQ(Model21_Set_Strain_Crack_Data(r.get(), 0, nullptr, 0.5, 0.8, 0.0, 0.0, 0), 1); // Stahldehnung

    r->fatigue_on = 2;
    Rows(&r->fatigue_list, 2)[0].n = 10.0;
    EXPECT_EQ(Model21_Set_Fatigue_Limit(r.get(), 0.0), 1);
    EXPECT_EQ(Model21_Set_Fatigue_Limit(r.get(), 175.0), 0);
    EXPECT_EQ(r->fatigue_range, 175.0);
    EXPECT_EQ(Model21_Set_Stress_Limits(r.get(), -18.0, -400.0), 0);
    EXPECT_EQ(r->concrete_limit, 18.0);
    EXPECT_EQ(r->steel_limit, 400.0);

    // Shear data: the rows' shear part, and shear option 1 from the link
    // mode under the current codes.
    Calc21_Combination_Row *rows = Rows(&r->design_list, 2);
    const double factors[3] = {1.5, 0.0, 9.0}, v_y[3] = {40, 0, 9}, v_z[3] = {0, 0, 9}, t[3] = {5, 0, 9};
    const int ints[12] = {1, 0, 0, 3, 0, 1, 0, 0, 1, 0, 1, 0};
    const double values[4] = {40.0, 3.0, -1.0, 8.0};
    EXPECT_EQ(Model21_Set_Shear_Data(r.get(), 3, factors, v_y, v_z, t, ints, values), 0);
    EXPECT_EQ(rows[0].factor_3, 1.5);
    EXPECT_EQ(rows[0].t, 5.0);
    EXPECT_EQ(rows[1].factor_3, 1.75); // no shear: 1.75 after the load normalisation
    EXPECT_EQ(r->min_links_on, 1);     // link mode 0
    EXPECT_EQ(r->shear_option_2, 0);   // cleared with link mode 0
    EXPECT_EQ(r->strut_angle, 40.0);
    EXPECT_EQ(r->shear_long_reinforcement, 0.0);
    EXPECT_EQ(r->torsion_wall_thickness, 8.0);

    // Design parameters: a group count outside 0..64 stores nothing.
    const int ranks[2] = {1, 2};
    const double v1[2] = {1.0, 0.0}, v2[2] = {10.0, 10.0}, v3[2] = {1.0, 1.0};
    EXPECT_EQ(Model21_Set_Design_Parameters(r.get(), 0, 0, 1, 0, 2.1, 1, 8.0, 0.0, 65, ranks, v1, v2, v3, -3.5, 25,
                                            0, 1, 0, 0, 0, 0, 1),
              1);
    EXPECT_EQ(r->group_count, 0);
    EXPECT_EQ(Model21_Set_Design_Parameters(r.get(), 0, 0, 1, 0, 2.1, 1, 8.0, 0.0, 2, ranks, v1, v2, v3, -3.5, 25,
                                            0, 1, 0, 0, 0, 0, 1),
              0);
    EXPECT_EQ(r->group_count, 2);
    EXPECT_EQ(r->groups[1].active, 2);
    EXPECT_EQ(r->groups[0].base_area, 1.0);
    EXPECT_EQ(r->use_min_eccentricity, 1);
    EXPECT_EQ(r->min_reinforcement_rule, 1);
    EXPECT_EQ(r->strain_steel_limit, 25.0);
    EXPECT_EQ(r->distribution_mode, 1);

    EXPECT_EQ(Show_Memory_Error(), 1);
    REFRESH_MODE = 1;
    EXPECT_EQ(Show_Memory_Error(), 1);
}

TEST_F(Model21, BoxSection)
{
    struct Case {
        const char *what;
        double v[10]; // dimensions 1, 2, axis distances 1 to 4, walls 1 to 4
        const char *error;
    };
    const Case cases[] = {
        {"solid", {100, 80, 5, 5, 5, 5, 0, 0, 0, 0}, nullptr},
        {"hollow", {100, 80, 5, 5, 5, 5, 20, 20, 25, 25}, nullptr},
        {"no width", {0, 80, 5, 5, 5, 5, 0, 0, 0, 0}, "Fehler: Querschnittsabmessungen"},
        {"axes beyond the height", {100, 10, 5, 5.002, 5, 5, 0, 0, 0, 0}, "Fehler: Achsabstände"},
        {"fourth axis 0", {100, 80, 5, 5, 5, 0, 0, 0, 0, 0}, "Fehler: Achsabstände"},
        {"first wall missing", {100, 80, 5, 5, 5, 5, 0, 20, 25, 25}, "Fehler: Stegdicken"},
        {"a wall missing", {100, 80, 5, 5, 5, 5, 20, 0, 25, 25}, "Fehler: Stegdicken"},
        {"wall not around its bars", {100, 80, 5, 5, 5, 5, 20, 20, 5.0005, 25}, "Fehler: Stahlrand-/Stegabstände"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        EXPECT_EQ(Model21_Set_Box_Section(r.get(), c.v), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{c.error});
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
    }
    // Stored as dimension 1, dimension 2, axis distances 1 to 4, walls 3, 4, 1, 2.
    const double v[10] = {100, 80, 1, 2, 3, 4, 11, 12, 13, 14};
    Model21_Set_Box_Section(r.get(), v);
    EXPECT_EQ(r->equivalent_width, 100.0);
    EXPECT_EQ(r->equivalent_height, 80.0);
    EXPECT_EQ(r->equivalent_bottom_cover, 1.0);
    EXPECT_EQ(r->equivalent_left_cover, 4.0);
    EXPECT_EQ(r->web_thickness_1, 13.0);
    EXPECT_EQ(r->web_thickness_2, 14.0);
    EXPECT_EQ(r->slab_thickness_1, 11.0);
    EXPECT_EQ(r->slab_thickness_2, 12.0);
}
