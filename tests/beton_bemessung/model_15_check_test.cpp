// model_15_check_test.cpp - the member-15 record's section check, list
// activity, crack and fatigue data, load normalisation, data check,
// post-read normalisation, setters and their error reports.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "beton/bemessung/model_15.h"
#include "frame/position_state.h"
#include "platform/log.h"
#include "report/vev_text.h"
#include "tests/report/vev_capture.h"
#include "tests/support/calc15_materials.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class Model15 : public ::testing::Test {
protected:
    std::unique_ptr<Model15_Section> r{new Model15_Section()};

    void SetUp() override
    {
        REFRESH_MODE = 0;
        Platform_Log_Clear();
        Vev_End_Text(nullptr);
        MODEL15_CRACK_FACTOR = 0.7;
        CODE_CHANGE_PENDING = 0;
        Calc15_Init_Block(r.get());
        Stbmat_Clear(&r->materials);
        calc15_test::Make_Materials(&r->materials, calc15_test::C30_37, calc15_test::B500A);
    }
    void TearDown() override
    {
        for (Calc15_Check_List *l : {&r->bending_list, &r->crack_list, &r->fatigue_list, &r->stress_list,
                                     &r->tightness_list, &r->fire_list})
            Calc15_Free_List(l);
        Stbmat_Free(&r->materials);
        REFRESH_MODE = 0;
    }
    // count rows in the list (zeroed).
    Calc15_Combination_Row *Rows(Calc15_Check_List *list, int count)
    {
        EXPECT_EQ(Calc15_Alloc_Combinations(&list->rows, count), -1);
        list->count = count;
        return list->rows;
    }
    void Rectangle(double h, double b, double a1, double a2)
    {
        r->section_kind = 0;
        r->dim_h = h;
        r->dim_b = b;
        r->axis_dist_1 = a1;
        r->axis_dist_2 = a2;
    }
    static std::vector<std::string> Messages() { return Platform_Log_Lines(); }
};

std::string Red_Cell(const std::string &text)
{
    return " ╬{C 1 230 0 0}" + text + " !! ╬{C 768}\n";
}

} // namespace

TEST_F(Model15, TheRecordIsTheCheckBlockWithItsCheckPart)
{
    static_assert(std::is_same_v<Model15_Section, Calc15_Block>);
    Calc15_Check_Part *check = r.get(); // the list checks take the check part
    EXPECT_EQ(static_cast<void *>(&check->calc_kind), static_cast<void *>(&r->calc_kind));
}

TEST_F(Model15, SectionCheckOfEveryTypeWithItsError)
{
    struct Case {
        const char *what;
        int type, spiral;
        double d[6]; // h, hf, hf2, b, bf, bf2 (dimensions 1 to 6)
        double a1, a2, a3, a4;
        const char *error; // nullptr: valid
        double area_cm2;
    };
    const Case cases[] = {
        {"rectangle 60/30", 0, 0, {60, 5, 5, 30, 7, 7}, 4, 5, 0, 0, nullptr, 1800},
        {"rectangle 3/3", 0, 0, {3, 0, 0, 3, 0, 0}, 1, 1, 0, 0, "Fehler: Fläche negativ", 9},
        {"rectangle no width", 0, 0, {60, 0, 0, 0, 0, 0}, 4, 5, 0, 0, "Fehler: Querschnittsabmessungen", -1},
        {"rectangle covers too deep", 0, 0, {8, 0, 0, 30, 0, 0}, 4, 5, 0, 0, "Fehler: Achsabstände", -1},
        {"rectangle cover wider than b", 0, 0, {60, 0, 0, 3, 0, 0}, 4, 5, 0, 0, "Fehler: Achsabstände", -1},
        // 15 * 100 + 30 * 45 = 2850 cm2.
        {"T-section", 1, 0, {60, 15, 9, 30, 100, 9}, 4, 5, 0, 0, nullptr, 2850},
        // Upstand: web wider than the flange passes unchanged.
        {"upstand", 1, 0, {60, 15, 0, 100, 30, 0}, 4, 5, 0, 0, nullptr, 15 * 30 + 100 * 45},
        {"T without web depth", 1, 0, {15, 15, 0, 30, 100, 0}, 4, 5, 0, 0, "Fehler: Querschnittsabmessungen", -1},
        {"T cover below flange", 1, 0, {60, 15, 0, 30, 100, 0}, 15, 5, 0, 0, "Fehler: Achsabstände", -1},
        // 15 * 80 + 10 * 40 + 20 * 35 = 2300 cm2.
        {"I-section", 2, 0, {60, 15, 10, 20, 80, 40}, 4, 5, 0, 0, nullptr, 2300},
        {"I flange as wide as web", 2, 0, {60, 15, 10, 20, 20, 40}, 4, 5, 0, 0, "Fehler: Querschnittsabmessungen",
         -1},
        // pi (25^2 - 10^2) = 1649.34 cm2.
        {"annulus", 3, 0, {25, 10, 0, 0, 0, 0}, 4, 5, 0, 0, nullptr, PI * 525},
        {"ring bars collide", 3, 0, {25, 10, 0, 0, 0, 0}, 6, 10, 0, 0, "Fehler: Achsabstände", -1},
        // Spiral: buckling length, core radius 20, bar 10 mm, pitch 5.
        {"spiral circle", 3, 1, {25, 0, 4, 20, 10, 5}, 0, 5, 0, 0, nullptr, PI * 625},
        {"spiral core too large", 3, 1, {25, 0, 4, 24.5, 10, 5}, 0, 5, 0, 0, "Fehler: Wendelbewehrung", -1},
        {"type 4", 4, 0, {60, 0, 0, 30, 0, 0}, 4, 5, 0, 0, "Fehler: Fläche negativ", 0},
        {"negative type", -1, 0, {60, 0, 0, 30, 0, 0}, 4, 5, 0, 0, "Fehler: Fläche negativ", 0},
        {"type 8", 8, 0, {60, 0, 0, 30, 0, 0}, 4, 5, 0, 0, "Fehler: Fläche negativ", 0},
        // Plates: a 1 m strip, 100 d.
        {"plate 20", 5, 0, {20, 3, 3, 77, 3, 3}, 3, 3, 4, 4, nullptr, 2000},
        {"wall no thickness", 6, 0, {0, 0, 0, 0, 0, 0}, 3, 3, 4, 4, "Fehler: Dicke", -1},
        {"shell covers", 7, 0, {8, 0, 0, 0, 0, 0}, 3, 3, 4, 5, "Fehler: Achsabstände", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        Captured_Stream list;
        r->section_kind = c.type;
        r->confined_column = c.spiral;
        double *d[6] = {&r->dim_h, &r->dim_hf, &r->dim_hf2, &r->dim_b, &r->dim_bf, &r->dim_bf2};
        for (int i = 0; i < 6; ++i)
            *d[i] = c.d[i];
        r->axis_dist_1 = c.a1;
        r->axis_dist_2 = c.a2;
        r->axis_dist_3 = c.a3;
        r->axis_dist_4 = c.a4;
        r->concrete_area = -1.0; // marks "not written"
        const int result = Model15_Check_Section(r.get(), list.get());
        EXPECT_EQ(result, c.error ? 1 : 0);
        if (c.area_cm2 >= 0.0)
            EXPECT_NEAR(r->concrete_area, c.area_cm2 * 1e-4, 1e-12);
        else
            EXPECT_EQ(r->concrete_area, -1.0);
        if (c.error) {
            EXPECT_EQ(Messages(), std::vector<std::string>{std::string("message: ") + c.error});
            EXPECT_NE(list.Text().find(Red_Cell(c.error)), std::string::npos);
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(list.Text(), "");
        }
    }
    // A valid rectangle has its unused dimensions cleared; a plate keeps b.
    Rectangle(60, 30, 4, 5);
    r->dim_bf = 9;
    EXPECT_EQ(Model15_Check_Section(r.get(), nullptr), 0);
    EXPECT_EQ(r->dim_bf, 0.0);
}

TEST_F(Model15, RefreshModeWritesTheListButShowsNoBox)
{
    REFRESH_MODE = 1;
    Rectangle(3, 3, 1, 1);
    Captured_Stream list;
    EXPECT_EQ(Model15_Check_Section(r.get(), list.get()), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(list.Text().find(Red_Cell("Fehler: Fläche negativ")), std::string::npos);
}

TEST_F(Model15, SectionNormalisation)
{
    Rectangle(-60, -30, -4, -5);
    r->axis_dist_extra = 0.05;
    EXPECT_EQ(Model15_Normalise_Section(r.get(), nullptr), 0);
    EXPECT_EQ(r->dim_h, 60.0);
    EXPECT_EQ(r->dim_b, 30.0);
    EXPECT_EQ(r->axis_dist_1, 4.0);
    EXPECT_EQ(r->axis_dist_extra, 5.0); // the larger axis distance
    // An annulus loses its spiral switch, so the spiral test does not run.
    r->section_kind = 3;
    r->dim_h = 25;
    r->dim_hf = 10;
    r->dim_b = 0;
    r->confined_column = 1;
    EXPECT_EQ(Model15_Normalise_Section(r.get(), nullptr), 0);
    EXPECT_EQ(r->confined_column, 0);
    // The setter copies the axis distances into the second direction.
    EXPECT_EQ(Model15_Set_Section(r.get(), 5, 20, 0, 0, 100, 0, 0, 3, 4, 0), 0);
    EXPECT_EQ(r->axis_dist_3, 3.0);
    EXPECT_EQ(r->axis_dist_4, 4.0);
    EXPECT_NEAR(r->concrete_area, 0.2, 1e-12);
}

TEST_F(Model15, ListActivityAndCrackData)
{
    // Rows without forces: flag 1; the unused positions are cleared.
    r->crack_switch = 1;
    r->crack_method = 4;
    r->crack_width[1] = 0.3;
    Calc15_Combination_Row *rows = Rows(&r->crack_list, 3);
    rows[0].n_2 = 9.0;
    rows[0].v = 5.0;
    EXPECT_EQ(Model15_Check_Crack_Data(r.get(), nullptr), 0);
    EXPECT_EQ(r->crack_switch, 1);
    EXPECT_EQ(rows[0].n_2, 0.0);
    EXPECT_EQ(rows[0].v, 0.0);
    EXPECT_EQ(rows[2].factor_1, 1.0);
    // The first loaded row makes the flag 2; later rows keep their factors.
    rows[0].factor_1 = rows[1].factor_1 = rows[2].factor_1 = 0.0;
    rows[1].m_1 = 0.002;
    EXPECT_EQ(Model15_Check_Crack_Data(r.get(), nullptr), 0);
    EXPECT_EQ(r->crack_switch, 2);
    EXPECT_EQ(rows[0].factor_1, 1.0);
    EXPECT_EQ(rows[1].factor_1, 1.0);
    EXPECT_EQ(rows[2].factor_1, 0.0);

    // Admissible width missing: an error only while the check is on.
    r->crack_width[1] = 0.0;
    Captured_Stream list;
    EXPECT_EQ(Model15_Check_Crack_Data(r.get(), list.get()), 1);
    EXPECT_NE(list.Text().find(Red_Cell("Fehler: Rissbreite")), std::string::npos);
    r->crack_switch = 0;
    EXPECT_EQ(Model15_Check_Crack_Data(r.get(), nullptr), 0);
    // A list flag without rows ends 0 and the check stops at once.
    r->crack_switch = 1;
    Calc15_Free_List(&r->crack_list);
    EXPECT_EQ(Model15_Check_Crack_Data(r.get(), nullptr), 0);
    EXPECT_EQ(r->crack_switch, 0);
    // An empty list with a row array: 1.
    Rows(&r->crack_list, 1);
    r->crack_list.count = 0;
    r->crack_switch = 2;
    r->crack_width[1] = 0.2;
    EXPECT_EQ(Model15_Check_Crack_Data(r.get(), nullptr), 0);
    EXPECT_EQ(r->crack_switch, 1);
}

TEST_F(Model15, CrackMethodZeroIsThePermissibleSteelStrainMethod)
{
    // Method 0 checks permissible steel strains and needs no crack width:
    // it stays 0; only a negative method becomes 1.
    r->crack_switch = 1;
    Rows(&r->crack_list, 1)[0].m_1 = 50.0;
    r->crack_method = 0;
    r->crack_bar_diameter[0] = -0.8;
    EXPECT_EQ(Model15_Check_Crack_Data(r.get(), nullptr), 0);
    EXPECT_EQ(r->crack_method, 0);
    EXPECT_EQ(r->crack_bar_diameter[0], 0.8);
    r->crack_method = -3;
    EXPECT_EQ(Model15_Check_Crack_Data(r.get(), nullptr), 1); // method 1 without w_k
    EXPECT_EQ(r->crack_method, 1);
}

TEST_F(Model15, CrackFactorsAndModuleCrackFactor)
{
    struct Case {
        int calc_kind, restraint;
        double factor, limit;
        double factor_out, limit_out, module;
    };
    const Case cases[] = {
        {0, 0, 0.0, 0.5, 1.0, 1.0, 0.7},   // factor 0 -> 1, limit raised
        {4, 1, -0.6, 0.4, 0.6, 0.6, 1.0},  // magnitude; limit follows
        {4, 2, 0.8, 0.5, 0.8, 0.5, 1.0},   // restraint option 2: limit kept
        {1, 0, 0.8, 0.9, 0.8, 0.9, 1.0},   // calc_kind 1 leaves the module factor
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.calc_kind * 10 + c.restraint);
        r->calc_kind = c.calc_kind;
        r->crack_settings[1] = c.restraint;
        r->crack_values[0] = c.factor;
        r->crack_values[1] = c.limit;
        Model15_Check_Crack_Data(r.get(), nullptr);
        EXPECT_DOUBLE_EQ(r->crack_values[0], c.factor_out);
        EXPECT_DOUBLE_EQ(r->crack_values[1], c.limit_out);
        EXPECT_DOUBLE_EQ(MODEL15_CRACK_FACTOR, c.module);
    }
}

TEST_F(Model15, FatigueStressFireAndTightnessLists)
{
    // Fatigue: the shear pair's forces count as load; its factor and the
    // second pair are cleared; no stress range is an error while on.
    r->fatigue_switch = 1;
    Calc15_Combination_Row *f = Rows(&r->fatigue_list, 2);
    f[1].factor_v = 1.0;
    f[1].v = 40.0;
    f[1].n_2 = 3.0;
    Captured_Stream list;
    EXPECT_EQ(Model15_Check_Fatigue_Data(r.get(), list.get()), 1);
    EXPECT_EQ(r->fatigue_switch, 2);
    EXPECT_EQ(f[1].factor_v, 0.0);
    EXPECT_EQ(f[1].v, 40.0);
    EXPECT_EQ(f[1].n_2, 0.0);
    EXPECT_NE(list.Text().find(Red_Cell("Fehler: Schwingbreite")), std::string::npos);
    r->fatigue_range = 175.0;
    EXPECT_EQ(Model15_Check_Fatigue_Data(r.get(), nullptr), 0);
    r->fatigue_switch = 0;
    r->fatigue_range = 0.0;
    EXPECT_EQ(Model15_Check_Fatigue_Data(r.get(), nullptr), 0);

    // Stress list: limits made positive. Tightness list: factors unchanged.
    r->stress_switch = 1;
    Rows(&r->stress_list, 1)[0].n_1 = -100.0;
    r->stress_concrete_limit[1] = -18.0;
    r->stress_steel_limit[1] = -400.0;
    r->stress_steel_limit[3] = -300.0;
    EXPECT_EQ(Model15_Normalise_List_One(r.get(), nullptr), 0);
    EXPECT_EQ(r->stress_switch, 2);
    EXPECT_EQ(r->stress_list.rows[0].factor_1, 1.0);
    EXPECT_EQ(r->stress_concrete_limit[1], 18.0);
    EXPECT_EQ(r->stress_steel_limit[1], 400.0);
    EXPECT_EQ(r->stress_steel_limit[3], 300.0);
    r->tightness_switch = 3;
    Rows(&r->tightness_list, 1)[0].m_1 = 10.0;
    EXPECT_EQ(Model15_Normalise_List_Three(r.get(), nullptr), 0);
    EXPECT_EQ(r->tightness_switch, 2);
    EXPECT_EQ(r->tightness_list.rows[0].factor_1, 0.0);
    r->fire_switch = 1;
    EXPECT_EQ(Model15_Normalise_List_Two(r.get(), nullptr), 0);
    EXPECT_EQ(r->fire_switch, 0); // no rows at all
}

TEST_F(Model15, ForceRowSettersWriteOnlyRowsThatExist)
{
    Calc15_Combination_Row *rows = Rows(&r->bending_list, 2);
    // |factors|; factor_2 0 without a second pair, factor_v 0 without shear.
    EXPECT_EQ(Model15_Set_Force_Pairs(&r->bending_list, 1, -1.35, -200, 80, -1.5, 0, 0, -1.1, 0, 0), 0);
    EXPECT_EQ(rows[1].factor_1, 1.35);
    EXPECT_EQ(rows[1].n_1, -200.0);
    EXPECT_EQ(rows[1].m_1, 80.0);
    EXPECT_EQ(rows[1].factor_2, 0.0);
    EXPECT_EQ(rows[1].factor_v, 0.0);
    // No first pair: factor_1 becomes 1.
    EXPECT_EQ(Model15_Set_Force_Pairs(&r->bending_list, 0, 0.0, 0, 0, 2.0, 5, 0, 1.0, 30, 0), 0);
    EXPECT_EQ(rows[0].factor_1, 1.0);
    EXPECT_EQ(rows[0].factor_2, 2.0);
    EXPECT_EQ(rows[0].factor_v, 1.0);
    EXPECT_EQ(Model15_Set_Force_Pairs(&r->bending_list, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1), 1);
    EXPECT_EQ(Model15_Set_Force_Pairs(&r->bending_list, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1), 1);
    EXPECT_EQ(Model15_Normalise_Force_Row(&r->bending_list, 5), 1);

    ASSERT_EQ(Calc15_Alloc_Plate_Rows(&r->bending_list.plate_rows, 1), -1);
    r->bending_list.plate_count = 1;
    EXPECT_EQ(Model15_Set_Force_Record(&r->bending_list, 0, 0.0, 0, 0, 0, 0, 0, 0, 1.5, 0, 0), 0);
    EXPECT_EQ(r->bending_list.plate_rows[0].factor, 1.0);
    EXPECT_EQ(r->bending_list.plate_rows[0].factor_v, 0.0);
    EXPECT_EQ(Model15_Set_Force_Record(&r->bending_list, 0, 1.35, 0, 0, 0, 20, 0, 0, 1.5, 0, 12), 0);
    EXPECT_EQ(r->bending_list.plate_rows[0].factor, 1.35);
    EXPECT_EQ(r->bending_list.plate_rows[0].m_x, 20.0);
    EXPECT_EQ(r->bending_list.plate_rows[0].factor_v, 1.5);
    EXPECT_EQ(Model15_Set_Force_Record(&r->bending_list, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1), 1);
}

TEST_F(Model15, LoadNormalisationOfShearFactorsAndSettings)
{
    Calc15_Combination_Row *rows = Rows(&r->bending_list, 3);
    rows[0].factor_v = 0.0;
    rows[0].v = 50.0;
    rows[1].factor_v = -1.5;
    rows[1].t = 2.0;
    rows[2].factor_v = 1.5; // no shear: 1.75
    r->section_kind = 0;
    r->shear_values[1] = -2.0;
    r->shear_values[3] = -1.0;
    r->shear_values[7] = 4.0;
    r->shear_flange_values[4] = 0.5;
    r->shear_settings[0] = 0;
    r->shear_settings[3] = 1;
    EXPECT_EQ(Model15_Normalise_Loads(r.get()), 0);
    EXPECT_EQ(rows[0].factor_v, 1.75);
    EXPECT_EQ(rows[1].factor_v, 1.5);
    EXPECT_EQ(rows[2].factor_v, 1.75);
    EXPECT_EQ(r->shear_values[1], 0.0);
    EXPECT_EQ(r->shear_values[3], 0.0); // 0.3, then cleared: no flanges
    EXPECT_EQ(r->shear_values[7], 0.0);
    EXPECT_EQ(r->shear_flange_values[4], 1.0);
    EXPECT_EQ(r->shear_settings[3], 0);

    // T-section: flange values kept; a positive link mode is cleared with
    // shear option 2. Old DIN 1045: link steel above 2 (not 13) becomes 2.
    r->section_kind = 1;
    r->shear_values[3] = -1.0;
    r->shear_settings[0] = 2;
    r->shear_settings[3] = 1;
    r->shear_settings[1] = 7;
    r->materials.new_codes = 0;
    Model15_Normalise_Loads(r.get());
    EXPECT_EQ(r->shear_values[3], 0.3);
    EXPECT_EQ(r->shear_settings[0], 0);
    EXPECT_EQ(r->shear_settings[3], 0);
    EXPECT_EQ(r->shear_settings[1], 2);
    // Plates 5 and 7: link mode 0 becomes 1. Without rows the count is 0.
    r->section_kind = 7;
    r->shear_settings[0] = 0;
    Calc15_Free_Combinations(&r->bending_list.rows);
    Model15_Normalise_Loads(r.get());
    EXPECT_EQ(r->shear_settings[0], 1);
    EXPECT_EQ(r->bending_list.count, 0);
}

TEST_F(Model15, DataCheckNormalisesAndRunsTheDesignLaws)
{
    Rectangle(60, 30, 4, 5);
    r->design_mode_value = -2.1;
    r->max_reinf = 1.0;
    r->given_as[3] = -2.0;
    r->design_mode = 7;
    r->xd_limit_input = 1.4;
    r->resultant_flags[0] = 5;
    r->materials.concrete[0].fcd = 0.0;
    EXPECT_EQ(Model15_Check_Data(r.get(), nullptr), 0);
    EXPECT_EQ(r->design_mode_value, 2.1);
    EXPECT_EQ(r->design_variant, 1);
    EXPECT_EQ(r->max_reinf, 1.0); // the user's: amount 5 is the code of the minimum rule
    EXPECT_EQ(r->given_as[3], 2.0);
    EXPECT_EQ(r->design_mode, 0);
    EXPECT_EQ(r->xd_limit_input, 1.0);
    EXPECT_EQ(r->materials.xi_limit, 1.0);
    EXPECT_EQ(r->resultant_flags[0], 1);
    EXPECT_EQ(r->resultant_flags[1], 2);
    EXPECT_NEAR(r->materials.concrete[0].fcd, 20.0, 1e-12); // design laws ran

    // Design variant of the design mode as a number.
    struct Variant {
        int kind;
        double value;
        int variant;
    };
    const Variant variants[] = {{0, 0.05, 0}, {0, 2.1, 1}, {0, 3.1, 2}, {6, 3.1, 3}, {7, 3.1, 3},
                                {0, 4.5, 0},  {0, 1e300, 0}};
    for (const Variant &v : variants) {
        r->section_kind = v.kind;
        r->design_mode_value = v.value;
        Model15_Check_Data(r.get(), nullptr);
        EXPECT_EQ(r->design_variant, v.variant) << v.kind << " " << v.value;
    }

    // Unreinforced check (design mode 4) only without service checks.
    Rectangle(60, 30, 4, 5);
    r->design_mode = 4;
    EXPECT_EQ(Model15_Check_Data(r.get(), nullptr), 0);
    EXPECT_EQ(r->design_mode, 4);
    r->stress_switch = 1;
    Rows(&r->stress_list, 1);
    Model15_Check_Data(r.get(), nullptr);
    EXPECT_EQ(r->design_mode, 0);

    // Plates: design mode 0 becomes 1, a negative plate factor 0; a wall
    // without an x/d limit takes 0.45 for normal concrete below C55.
    r->section_kind = 6;
    r->design_mode = 0;
    r->plate_factor = -0.2;
    r->xd_limit_input = 0.0;
    Model15_Check_Data(r.get(), nullptr);
    EXPECT_EQ(r->design_mode, 1);
    EXPECT_EQ(r->plate_factor, 0.0);
    EXPECT_EQ(r->materials.xi_limit, 0.45);
}

TEST_F(Model15, DataCheckFailsForCrackFatigueAndDesignLaws)
{
    Rectangle(60, 30, 4, 5);
    r->crack_switch = 1;
    r->crack_method = 4;
    Rows(&r->crack_list, 1);
    Captured_Stream list;
    EXPECT_EQ(Model15_Check_Data(r.get(), list.get()), 1);
    EXPECT_NE(list.Text().find(Red_Cell("Fehler: Rissbreite")), std::string::npos);
    r->crack_width[1] = 0.3;
    EXPECT_EQ(Model15_Check_Data(r.get(), nullptr), 0);
    r->fatigue_switch = 1;
    Rows(&r->fatigue_list, 1);
    EXPECT_EQ(Model15_Check_Data(r.get(), nullptr), 1);
    r->fatigue_switch = 0;
    // x/d limit 0.05: the steel strain limit 3.5 (1/0.05 - 1) = 66.5 per
    // mille exceeds eps_ud; the design laws report it and so does the check.
    r->xd_limit_input = 0.05;
    EXPECT_EQ(Model15_Check_Data(r.get(), nullptr), 1);
}

TEST_F(Model15, NormalisationAfterReadingAnOlderFile)
{
    Rectangle(60, 30, 4, 5);
    Calc15_Combination_Row *rows = Rows(&r->bending_list, 2);
    rows[0].factor_1 = 1.75;
    rows[0].m_1 = 100;
    rows[0].factor_2 = 1.5;
    rows[0].n_2 = 30;
    rows[1].factor_v = 0.5;
    rows[1].v = 20;
    r->crack_method = 0; // in the older files: "on"
    r->crack_width[1] = 0.2;
    r->materials.new_codes = 1;
    CODE_CHANGE_PENDING = 1;
    Model15_Normalise_After_Read(r.get());
    EXPECT_EQ(CODE_CHANGE_PENDING, 0);
    EXPECT_EQ(rows[0].factor_1, 1.0);
    EXPECT_EQ(rows[0].factor_2, 0.0);
    EXPECT_EQ(rows[0].n_2, 0.0);
    EXPECT_EQ(rows[1].factor_v, 1.0);
    EXPECT_EQ(r->crack_method, 1);

    // Old DIN 1045: the rows keep their normalised factors.
    r->materials.new_codes = 0;
    rows[0].factor_1 = -2.1;
    rows[0].factor_2 = 1.5;
    rows[0].n_2 = 30;
    Model15_Normalise_After_Read(r.get());
    EXPECT_EQ(rows[0].factor_1, 2.1);
    EXPECT_EQ(rows[0].factor_2, 1.5);
}

TEST_F(Model15, SettersEndWithTheirChecks)
{
    // Shear data for more rows than exist: only the existing rows are set.
    Rectangle(60, 30, 4, 5);
    Rows(&r->bending_list, 2);
    const double factors[5] = {1.5, 1.5, 1.5, 1.5, 1.5};
    const double v[5] = {10, 20, 30, 40, 50};
    const int settings[11] = {0, 4, 0, 1, 0, 7, 0, 0, 0, 1, 0};
    const double values[10] = {0, 0, 0, 0, 0, 40, 0, 0, 0, 1.0};
    EXPECT_EQ(Model15_Set_Shear_Data(r.get(), 5, factors, v, nullptr, 1, settings, values), 0);
    EXPECT_EQ(r->bending_list.rows[1].v, 20.0);
    EXPECT_EQ(r->bending_list.rows[1].factor_v, 1.5);
    EXPECT_EQ(r->shear_values[5], 40.0);
    EXPECT_EQ(r->shear_settings[2], 1); // rectangle under a partial-factor code
    EXPECT_EQ(r->shear_settings[8], 7); // option 3 given goes to option 6
    EXPECT_EQ(r->shear_settings[5], 0);

    const double amounts[4] = {1, 2, 3, 4};
    EXPECT_EQ(Model15_Set_Design_Parameters(r.get(), 0, 0, 2, 1, 8.0, 0, 3.1, amounts, 0, 0, 1, 0, 2, 1, 2,
                                            0.45, 0.0),
              0);
    EXPECT_EQ(r->bar_index[3], 2);
    EXPECT_EQ(r->design_variant, 2);
    EXPECT_EQ(r->shear_flags[1], 2);
    EXPECT_EQ(r->materials.xi_limit, 0.45);
    EXPECT_EQ(Model15_Set_Design_Parameters_Split(r.get(), 0, 0, 0, 1, 8.0, 0, 0, 3, 1.5, 5, 2.5, 0, 0, 0, 0,
                                                  0, 0.0, 0.0, 0.0, 7, 1),
              0);
    EXPECT_EQ(r->bar_index[2], 3);
    EXPECT_EQ(r->given_as[3], 2.5);
    EXPECT_EQ(r->resultant_flags[0], 1);
    EXPECT_EQ(r->resultant_flags[1], 1);

    EXPECT_EQ(Model15_Set_Fatigue_Limit(r.get(), 175.0), 0);
    EXPECT_EQ(r->fatigue_range, 175.0);
    EXPECT_EQ(Model15_Set_Stress_Limits(r.get(), -18.0, 400.0), 0);
    EXPECT_EQ(r->stress_concrete_limit[1], 18.0);

    // Crack data: a switch of 0 becomes 1 here; no width is an error.
    r->crack_switch = 1;
    Rows(&r->crack_list, 1);
    EXPECT_EQ(Model15_Set_Crack_Data(r.get(), 0, 0, 0, 0, 0, 0, -12, 10, 0, 0.8, 0.5, 0.0), 1);
    EXPECT_EQ(r->crack_method, 1);
    EXPECT_EQ(r->crack_bar_diameter[2], 12.0);
    EXPECT_EQ(r->crack_values[1], 0.8);
    EXPECT_EQ(Model15_Set_Crack_Data(r.get(), 4, 0, 0, 0, 0, 0, 12, 10, 0, 0.8, 0.5, 0.3), 0);
    EXPECT_EQ(r->crack_width[0], 0.3);

    EXPECT_EQ(Model15_Check_All(r.get(), nullptr), 0);
}

// The largest ratio is the user's; only the old DIN 1045 path, whose minimum
// is a ratio in per cent like the largest ratio, raises it to the minimum.
// Under the newer codes amount 5 is the code of the minimum rule (1, 2, 3),
// and raising 0.50 % to "2" let a design of 2.24 % pass.
TEST_F(Model15, OnlyAMinimumRatioOfTheOldCodeRaisesTheLargestRatio)
{
    const struct Case {
        int new_codes, min_given, max_in_percent;
        double minimum, largest, expected;
    } cases[] = {
        {1, 0, 1, 2.0, 0.5, 0.5}, // beam minimum of the Eurocode
        {1, 0, 1, 3.0, 0.5, 0.5}, // column minimum
        {1, 0, 1, 1.0, 0.5, 0.5}, // minimum by combination
        {1, 1, 1, 2.0, 0.5, 0.5}, // a given ratio is no ratio under the newer codes
        {0, 1, 1, 0.8, 0.5, 0.8}, // DIN 1045: minimum ratio above the largest
        {0, 1, 1, 0.3, 0.5, 0.5},
        {0, 0, 1, 0.8, 0.5, 0.5}, // DIN 1045: the minimum as an area [cm2]
        {0, 1, 0, 0.8, 0.5, 0.5}, // the largest as an area [cm2]
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.new_codes << " " << c.min_given << " " << c.max_in_percent << " "
                                        << c.minimum);
        Rectangle(60, 30, 4, 5);
        r->materials.new_codes = c.new_codes;
        r->min_reinf_given = c.min_given;
        r->max_reinf_in_percent = c.max_in_percent;
        r->design_mode_value = c.minimum;
        r->max_reinf = c.largest;
        Model15_Check_Data(r.get(), nullptr);
        EXPECT_EQ(r->max_reinf, c.expected);
    }
}
