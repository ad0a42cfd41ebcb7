// fire_output_test.cpp - the fire parts of the output list: the
// fire-resistance class of a compression member (mu_fi against mu_fi,max,
// the class reached by eq. (5.7) of EN 1992-1-2), the fire block of the
// input log and the header of the temperature profile.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_engine_setup.h"
#include "beton_ec2/querschnitt/design_fire_class.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "drawings/vev_temperature_profile.h"
#include "report/vev_input_log_fire.h"
#include "report/vev_markup.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/heat_grid.h"
#include "tests/report/report_fixture.h"

namespace {

// What Design_Fire_Resistance_Class writes for the block of `engine` (1
// standard, 2 general), the derivation of eq. (5.7) in its table block.
std::string Class_Text(const void *block, int detail, int engine)
{
    Vev_End_Text(nullptr);
    Vev_Set_Marks_Off(0);
    Captured_Stream out;
    Design_Fire_Resistance_Class(block, out.get(), detail, engine);
    Vev_End_Text(out.get());
    return out.Text();
}

// The column 300 x 300 mm, a = 40 mm, l_0,fi = 3 m, no number of bars given
// (R_n = 0), C30/37 with alpha_cc 1.0 (f_cd 20 N/mm2), f_yd 435 N/mm2 and
// A_s = 0.1 x 900 x 20 / 435 = 4.138 cm2 (omega = 0.1), checked by eq.
// (5.7).
class Fire_Class : public ::testing::Test {
  protected:
    std::unique_ptr<Calc15_Block> owner{new Calc15_Block()};
    Calc15_Block *b = owner.get();
    Calc15_Combination_Row row{};
    double saved_level = FIRE_LOAD_LEVEL;

    void SetUp() override
    {
        Calc15_Init_Block(b);
        Stbmat_Clear(&b->materials);
        ASSERT_EQ(Stbmat_Alloc(&b->materials, 1, 2), 0);
        b->materials.concrete[0].fcd = 20.0;
        b->materials.concrete[0].alpha_cc = 1.0;
        b->materials.steel[0].fyd = 435.0;
        b->section_kind = 0;
        b->dim_b = b->dim_h = 30.0;
        b->axis_dist_1 = b->axis_dist_2 = 4.0;
        b->concrete_area = 0.09;
        b->fire_table_switch = 1;
        b->fire_table_member = 1;
        b->fire_table_number = 57;
        b->fire_table_values[FIRE_TAB_L0] = 3.0;
        b->fire_table_values[FIRE_TAB_FORCE_FACTOR] = 1.0;
        b->result.total_as[0] = b->result.total_as[1] = 0.5 * 4.138;
        row.factor_1 = 1.0;
        row.n_1 = -1500.0;
        b->bending_list.count = 1;
        b->bending_list.rows = &row;
        FIRE_LOAD_LEVEL = 1.0;
    }
    void TearDown() override
    {
        b->bending_list.count = 0;
        b->bending_list.rows = nullptr;
        Stbmat_Free(&b->materials);
        FIRE_LOAD_LEVEL = saved_level;
    }
    std::string Text(int detail = 1) { return Class_Text(b, detail, 1); }
};

// EN 1992-1-2, eq. (5.7) by hand: R_eta,fi = 83 (1 - 0.5 x 1.1 / 0.95) =
// 34.95, R_a = 1.6 (40 - 30) = 16, R_l = 9.6 (5 - 3) = 19.2, R_b = 0.09 x
// 300 = 27, R_n = 0: R = 120 (97.15 / 120)^1.8 = 82.04 min -> R 60.
TEST_F(Fire_Class, ClassReachedByEquation57AgainstTheTarget)
{
    b->result.fire_table_level_max = 0.5;
    b->result.fire_table_level_adm = 0.6;
    const struct {
        int target;
        bool ok;
    } cases[] = {{1, true}, {2, false}};
    for (const auto &c : cases) {
        b->fire_settings[FIRE_SET_CLASS] = c.target;
        const std::string text = Text();
        EXPECT_EQ(Count(text, "maximale Feuerwiderstandsklasse R 60"), 1u) << text;
        EXPECT_EQ(Count(text, c.ok ? Vev_Mark_Ok() : Vev_Mark_Not_Ok()), c.ok ? 2u : 1u) << text;
        // The derivation of eq. (5.7) with the hand terms.
        EXPECT_EQ(Count(text, ") = 34.95,"), 1u) << text;
        EXPECT_EQ(Count(text, " = 27.00,"), 1u) << text;
        EXPECT_EQ(Count(text, " = 82 min"), 1u) << text;
    }
}

TEST_F(Fire_Class, LoadLevelAgainstItsLimit)
{
    b->fire_settings[FIRE_SET_CLASS] = 1;
    b->result.fire_table_level_max = 0.400;
    b->result.fire_table_level_adm = 0.4005;
    std::string text = Text();
    // f_I-II = 1.0: mu_fi = N_Ed,fi / N_Rd, the forces of second order.
    EXPECT_EQ(Count(text, "ã╬\\fi╬r = N╬\\Ed,fi╬r/N╬\\Rd╬r = 0.400 "), 1u) << text;
    EXPECT_EQ(Count(text, std::string("0.401  ") + Vev_Mark_Ok()), 1u) << text;
    EXPECT_EQ(Count(text, "  (ã╬\\fi,max╬r = 0.401)"), 1u) << text;
    EXPECT_EQ(Count(text, "ã╬\\fi╬r = 0.400\n"), 1u) << text; // eq. (5.7)
    EXPECT_EQ(Count(text, "I-II"), 0u);
    // f_I-II = 0.7: the first-order ratio 0.400 named as such; mu_fi = 0.400
    // / 0.7 = 0.571 against mu_fi,max = 0.4005 / 0.7 = 0.572, one value of
    // mu_fi in the check and in eq. (5.7) (EN 1992-1-2, 5.3.2 (3)).
    FIRE_LOAD_LEVEL = 0.7;
    text = Text();
    EXPECT_EQ(Count(text, "ã╬\\fi╬r = N╬\\Ed,fi╬r/(f╬/I-II╬r╬/.╬rN╬\\Rd╬r╬/I╬r) = 0.400/0.70 = 0.571 "), 1u) << text;
    EXPECT_EQ(Count(text, std::string("ã╬\\fi,max╬r = 0.572  ") + Vev_Mark_Ok()), 1u) << text;
    EXPECT_EQ(Count(text, "  (ã╬\\fi,max╬r = 0.572)"), 1u) << text;
    EXPECT_EQ(Count(text, "ã╬\\fi╬r = 0.571\n"), 1u) << text; // eq. (5.7)
    EXPECT_EQ(Count(text, "ã╬\\fi╬r = 0.400"), 0u) << text;
    EXPECT_TRUE(Text(0).empty());
    // A level above its limit compared as both are printed: 0.6998 against
    // 0.6996 (f_I-II 1.0) reads "0.6998 > 0.6996", never "0.700 > 0.700".
    FIRE_LOAD_LEVEL = 1.0;
    b->result.fire_table_level_max = 0.6998;
    b->result.fire_table_level_adm = 0.6996;
    text = Text();
    EXPECT_EQ(Count(text, std::string("= 0.6998 > ã╬\\fi,max╬r = 0.6996  ") + Vev_Mark_Not_Ok()), 1u) << text;
}

// A failed check ends with its reason under the failed reinforcement and
// no "ok" above it: e = 60 kNm / 1000 kN = 60 mm beyond e_max = 0.15 x 300
// = 45 mm (EN 1992-1-2, 5.3.2 (2)), or the class not reached within A_s <=
// 0.04 A_c.
TEST_F(Fire_Class, FailedCheckGivesItsReasonAndNoVerdict)
{
    b->fire_settings[FIRE_SET_CLASS] = 2;
    b->result.total_as[0] = b->result.total_as[1] = -1.0;
    b->result.fire_table_level_max = -1.0;
    b->result.fire_table_level_adm = 0.385;
    b->result.fire_table_eccentricity = 60.0;
    const struct {
        int failure;
        const char *reason;
    } cases[] = {
        {FIRE_TABLE_ECCENTRICITY, "e = M╬\\Ed,fi╬r/N╬\\Ed,fi╬r = 60.0 mm > e╬\\max╬r = 0.15╬/.╬rh = 45.0 mm"},
        {FIRE_TABLE_NOT_REACHED, "Feuerwiderstandsklasse mit A╬\\s╬r ¾ 0.04╬/.╬rA╬\\c╬r nicht erreichbar"},
    };
    for (const auto &c : cases) {
        b->result.fire_table_failure = c.failure;
        const std::string text = Text();
        EXPECT_EQ(Count(text, "A╬\\s╬r Fehler"), 1u) << text;
        EXPECT_EQ(Count(text, c.reason), 1u) << text;
        EXPECT_EQ(Count(text, Vev_Mark_Ok()), 0u) << text;
        EXPECT_EQ(Count(text, "Feuerwiderstandsklasse R"), 0u) << text;
    }
}

// The same column as a general section (four corner groups of 4.138 / 4
// cm2, covers 4 cm): the same eq. (5.7) terms and class R 60; the forces
// about both axes, the groups as a list, the uniform raising note, a
// failed group as an error mark.
TEST(Fire_Class_General, ClassOfTheGeneralSectionByEquation57)
{
    std::unique_ptr<Calc21_Block> owner{new Calc21_Block()};
    Calc21_Block *b = owner.get();
    Calc21_Init_Block(b);
    Stbmat_Clear(&b->materials);
    ASSERT_EQ(Stbmat_Alloc(&b->materials, 1, 4), 0);
    b->materials.concrete[0].fcd = 20.0;
    b->materials.concrete[0].alpha_cc = 1.0;
    b->materials.steel[0].fyd = 435.0;
    b->width = b->height = 30.0;
    b->bottom_cover = b->top_cover = b->left_cover = b->right_cover = 4.0;
    b->concrete_area = 0.09;
    b->fire_table_on = 1;
    b->fire_table_member = 1;
    b->fire_table_number = 57;
    b->fire_effective_length = 3.0;
    b->fire_eta = 1.0;
    b->fire_level_max = 0.5;
    b->fire_level_permitted = 0.6;
    b->group_count = 4;
    for (int k = 0; k < 4; ++k)
        b->group_areas[k][7] = 4.138 / 4.0;
    Calc21_Combination_Row row{1.0, -1500.0, 10.0, -5.0, 0, 0, 0, 0, 0, 0, 0, 0};
    Calc21_Result result{};
    b->design_list = Calc21_Combination_List{1, 1, &row};
    b->results = &result;
    const double saved_level = FIRE_LOAD_LEVEL;
    FIRE_LOAD_LEVEL = 1.0;
    auto text = [&](int detail) { return Class_Text(b, detail, 2); };
    const struct {
        int target;
        bool ok;
    } cases[] = {{1, true}, {2, false}};
    for (const auto &c : cases) {
        b->fire_table_mode = c.target;
        const std::string t = text(1);
        EXPECT_EQ(Count(t, "M╬\\y,Ed╬r = 10.00 kNm, M╬\\z,Ed╬r = -5.00 kNm"), 1u) << t;
        EXPECT_EQ(Count(t, "Bewehrung: A╬\\s1╬r = 1.03 cm², A╬\\s2╬r = 1.03 cm²"), 1u) << t;
        EXPECT_EQ(Count(t, ") = 34.95,"), 1u) << t;
        EXPECT_EQ(Count(t, " = 27.00,"), 1u) << t;
        EXPECT_EQ(Count(t, "maximale Feuerwiderstandsklasse R 60"), 1u) << t;
        EXPECT_EQ(Count(t, c.ok ? Vev_Mark_Ok() : Vev_Mark_Not_Ok()), c.ok ? 2u : 1u) << t;
    }
    result.flags = 0x2000000;
    EXPECT_EQ(Count(text(1), "Die Längsbewehrung wurde gleichmäßig erhöht"), 1u);
    b->group_areas[2][7] = -1.0;
    const std::string failed = text(2);
    EXPECT_EQ(Count(failed, "A╬\\s╬r Fehler"), 1u) << failed;
    EXPECT_EQ(Count(failed, "A╬\\s3╬r"), 0u) << failed;
    EXPECT_TRUE(text(0).empty());
    FIRE_LOAD_LEVEL = saved_level;
    b->design_list = Calc21_Combination_List{1, 0, nullptr};
    b->results = nullptr;
    Stbmat_Free(&b->materials);
}

// The excess line of a hot design (no tables) names the ratio of the
// design that failed on the largest ratio (1.00 % here): the hot design's
// own when that went beyond it; the cold design's where that failed first
// (the hot design does not run then), whatever hot ratio within the limit
// stands beside it; no line when neither went beyond. On both engines.
TEST(Fire_Class_Excess, TheRatioOfTheDesignThatFailed)
{
    const struct Case {
        double cold;      // the cold design's ratio [%]
        bool cold_beyond; // marked beyond the limit by the cold design
        double hot;       // the hot design's ratio [%], 0 not designed
        const char *excess;
    } cases[] = {
        {0.80, false, 1.04, "1.04% > 1.00%"}, // cold within, hot beyond
        {1.20, true, 0.0, "1.20% > 1.00%"},   // cold beyond: no hot design
        {1.20, true, 0.90, "1.20% > 1.00%"},  // cold beyond, a hot ratio within beside it
        {0.80, false, 0.90, nullptr},         // both within
    };
    const std::string line = "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = ";
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.cold) + " " + std::to_string(c.hot));
        const bool failed = c.excess != nullptr;
        // The standard engine's block: one row of the fire combination.
        std::unique_ptr<Calc15_Block> b15{new Calc15_Block()};
        Calc15_Init_Block(b15.get());
        b15->section_kind = 0;
        b15->dim_b = 30.0;
        b15->dim_h = 60.0;
        b15->concrete_area = 0.18;
        b15->max_ratio = 1.0;
        b15->fire_switch = 2;
        Calc15_Combination_Row row15{};
        row15.factor_1 = 1.0;
        row15.m_1 = 220.0;
        b15->fire_list.count = 1;
        b15->fire_list.rows = &row15;
        b15->bending_list.count = 1;
        b15->bending_list.rows = &row15;
        Calc15_Result_Row result15{};
        result15.ratio = c.cold;
        result15.flags = c.cold_beyond ? CALC15_RATIO_EXCEEDED : 0;
        result15.fire_ratio = c.hot;
        b15->results = &result15;
        b15->result.fire_add_as[0] = b15->result.fire_add_as[1] = failed ? -1.0 : 10.0;
        const std::string t15 = Class_Text(b15.get(), 1, 1);
        // The general engine's block: the same as a result of the combination.
        std::unique_ptr<Calc21_Block> b21{new Calc21_Block()};
        Calc21_Init_Block(b21.get());
        b21->width = 30.0;
        b21->height = 60.0;
        b21->concrete_area = 0.18;
        b21->max_reinforcement_ratio = 1.0;
        b21->group_count = 1;
        b21->group_areas[0][6] = failed ? -1.0 : 10.0;
        Calc21_Combination_Row row21{1.0, 0.0, 220.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
        Calc21_Result result21{};
        result21.flags = c.cold_beyond ? CALC21_FLAG_MAX_RATIO | CALC21_FLAG_NO_SOLUTION : 0;
        result21.ratio_unlimited = c.cold_beyond ? c.cold : 0.0;
        result21.ratio_limit = c.cold_beyond ? 1.0 : 0.0;
        result21.fire_ratio = c.hot;
        b21->design_list = Calc21_Combination_List{1, 1, &row21};
        b21->results = &result21;
        const std::string t21 = Class_Text(b21.get(), 1, 2);
        for (const std::string &t : {t15, t21}) {
            EXPECT_EQ(Count(t, line), failed ? 1u : 0u) << t;
            if (failed) {
                EXPECT_EQ(Count(t, line + c.excess), 1u) << t;
            }
        }
        b15->fire_list = b15->bending_list = Calc15_Check_List{};
        b15->results = nullptr;
        b21->design_list = Calc21_Combination_List{1, 0, nullptr};
        b21->results = nullptr;
    }
}

// The fire block of the input log.
TEST(Fire_Input_Log, ExposureHydrocarbonConvectionAndTableLines)
{
    Model_Ptr m = Bending_Rectangle();
    m->uniaxial = 1;
    m->fire_method = 0;
    m->fire_hot_design = 1;
    m->fire_profile_method = 0;
    m->fire_zones = 3;
    m->fire_sides = 8 | 4;
    m->fire_duration = 90;
    m->fire_curve = 2;
    m->fire_convection = 0.0;
    std::string text = Text_Of([&](FILE *s) { Vev_Input_Log_Fire(m.get(), s); });
    EXPECT_EQ(Count(text, "Beflammung eines Balkens von oben, unten, Branddauer 90 min\n"), 1u) << text;
    EXPECT_EQ(Count(text, "= 50.0 W/m²K"), 1u) << text; // EN 1991-1-2, 3.2.3: 50 for hydrocarbon fires
    EXPECT_EQ(Count(text, "Hydrokarbon-Brandkurve"), 1u);

    m->fire_method = 2;
    m->fire_class = 2;
    m->fire_l0 = 3.0;
    m->fire_f_1_2 = 1.0;
    text = Text_Of([&](FILE *s) { Vev_Input_Log_Fire(m.get(), s); });
    EXPECT_EQ(Count(text, "Brandbemessung mit Gl.(5.7), EC 2-1-2\n"), 1u) << text;
    EXPECT_EQ(Count(text, "Feuerwiderstandsklasse  R 90  \n"), 1u) << text;
    EXPECT_EQ(Count(text, "Umrechnungsfaktor"), 0u);
    m->fire_f_1_2 = 0.7;
    text = Text_Of([&](FILE *s) { Vev_Input_Log_Fire(m.get(), s); });
    EXPECT_EQ(Count(text, "f╬/I-II╬r = 0.70\n"), 1u) << text;
}

TEST(Fire_Profile_Output, HeaderLineAndNothingWithoutStream)
{
    Temperature_Cell cell{};
    const Vev_Profile_Settings settings{90, 0, 0, 20};
    const Vev_Profile_View view{1, 0, &cell, 15.0, 30.0, 3, 0, nullptr, 1.5, 2.0, 0.25};
    Vev_Temperature_Profile(nullptr, 8.0, 8.0, 0.3, &settings, &view, 0.0); // no stream: nothing, no crash
    const std::string text = Text_Of([&](FILE *s) { Vev_Temperature_Profile(s, 8.0, 8.0, 0.3, &settings, &view, 0.0); });
    EXPECT_EQ(Count(text, "Temperaturprofil (90 min, um 0° gedreht): dx = 1.50 cm  dy = 2.00 cm  (1 Zellknoten),  "
                          "min dt = 0.250 min\n"),
              1u)
        << text;
    EXPECT_EQ(Count(text, "Horizontalschnitt durch den Punkt M:\n"), 1u) << text;
    EXPECT_EQ(Count(text, "#VEV_MARGINS 1 8"), 1u) << text; // the cut plot beside the 8 cm picture
}

} // namespace
