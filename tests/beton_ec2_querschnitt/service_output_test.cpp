// The texts of the service checks of one combination (crack, stress limits,
// water-tightness) from hand-filled blocks: the verdict marks at their
// tolerances, the CHECK_COUNTERS entries, the error lines and the state
// that the tightness text reads from the check's utilisation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_service_output.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_21_records.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {

// Case A's block for a text: the rectangle 30/60 with both layers 5 cm
// from their faces and 8.0425 cm2 at the bottom handed to the checks, the
// run's state reset; one load row of M kNm.
void Case_A_Block(Calc15_Block *b, Calc15_Combination_Row *row, double m)
{
    Reset_Report_Globals();
    Reset_Run_State();
    Calc15_Init_Block(b);
    Calc15_Reset_Result_Area(&b->result);
    b->section_kind = 0;
    b->dim_h = 60.0;
    b->dim_b = 30.0;
    b->axis_dist_1 = b->axis_dist_2 = 5.0;
    *row = Calc15_Combination_Row{};
    row->factor_1 = 1.0;
    row->m_1 = m;
    b->result.design_as[0] = 8.0425;
}

class Service_Output : public ::testing::Test {
  protected:
    std::unique_ptr<Calc15_Block> owner{new Calc15_Block()};
    Calc15_Block *b = owner.get();
    Calc15_Combination_Row row{};

    void SetUp() override { Case_A_Block(b, &row, 120.0); }

    // Case A's crack results of the bottom face (7.3.4, w_lim 0.3 mm).
    void Crack_Face(double phi_lim)
    {
        b->crack_list.count = 1;
        b->crack_list.rows = &row;
        b->crack_method = 4;
        b->crack_settings[1] = 2;
        b->crack_width[0] = b->crack_width[1] = 0.3;
        b->crack_bar_diameter[0] = b->crack_bar_diameter[1] = 16.0;
        Calc15_Result_Area &r = b->result;
        r.crack_fct_eff_load = 2.8965;
        r.crack_sigma_s[0] = 292.31;
        r.crack_ac_eff[0] = 375.0;
        r.crack_load_as[0] = 8.0425;
        r.crack_value[0] = phi_lim;
        r.crack_wk[0] = 0.3117;
    }

    std::string Crack_Text(int minimum_part, int width_part)
    {
        return Text_Of([&](FILE *s) {
            Vev_Crack_Check_Results(b, minimum_part, width_part, s, 1, SERVICE_ENGINE_STANDARD);
        });
    }

    void TearDown() override
    {
        b->crack_list.rows = nullptr;
        b->stress_list.rows = nullptr;
    }
};

// A bar above its limit diameter is not ok however little (15.9995 against
// 16 mm, once within a band of 0.001 mm), with the digits that show it;
// within the precision at which the check's raising stops (16 (1 - 1e-8)
// mm, a ratio below 1 + 2^-23) it holds, as it does at its limit.
TEST_F(Service_Output, CrackLimitDiameterAsTheCheckCompares)
{
    struct Case {
        double phi_lim;
        bool marked;
        const char *relation;
    } const cases[] = {{16.0, false, "16.0 mm \xF2 16 mm"},
                       {16.0 * (1.0 - 1e-8), false, "16.0 mm \xF2 16 mm"},
                       {15.9995, true, "15.999 mm < 16.000 mm"},
                       {15.99, true, "15.99 mm < 16.00 mm"},
                       {16.8, false, "16.8 mm > 16 mm"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.phi_lim);
        Reset_Run_State();
        Crack_Face(c.phi_lim);
        const std::string text = Crack_Text(0, 1);
        EXPECT_EQ(text.find(NOT_OK) != std::string::npos, c.marked) << text;
        // The verdict is the transfer's, by the same test as the mark.
        EXPECT_EQ(Crack_Face_Exceeded(b, 0), c.marked ? 1 : 0);
        EXPECT_NE(text.find(std::string("î╬\\ru╬r = ") + c.relation), std::string::npos) << text;
        EXPECT_NE(text.find(", w╬\\u╬r = 0.312 mm"), std::string::npos);
    }
}

// Without raising, a given area below its minimum against restraint fails
// however little (3.7630 against 3.7634 cm2, once within a band of 0.001
// cm2), its line with the digits that show the difference; the same area
// holds, and a raising check compares nothing.
TEST_F(Service_Output, GivenAreaBelowItsMinimumAsTheCheckCompares)
{
    struct Case {
        double given;
        int raise;
        const char *line; // null: no line
    } const cases[] = {
        {3.7613, 0, "Anfangsbewehrung A╬\\su,0╬r = 3.761 cm² < A╬\\su,Min╬r = 3.763 cm²  "},
        {3.7630, 0, "Anfangsbewehrung A╬\\su,0╬r = 3.7630 cm² < A╬\\su,Min╬r = 3.7634 cm²  "},
        {3.7634, 0, nullptr},
        {3.7613, 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.given << " raise " << c.raise);
        Crack_Face(16.8);
        b->crack_settings[1] = 0; // restraint from bending: with its minimum
        b->crack_settings[6] = c.raise;
        b->result.crack_min_as[0] = 3.7634;
        b->result.design_as[0] = c.given;
        const std::string text = Crack_Text(1, 0);
        EXPECT_EQ(Crack_Given_Below_Minimum(b, 0), c.line ? 1 : 0);
        EXPECT_EQ(text.find("Anfangsbewehrung A╬\\su,0╬r") != std::string::npos, c.line != nullptr) << text;
        if (c.line) {
            EXPECT_NE(text.find(std::string(c.line) + NOT_OK), std::string::npos) << text;
        }
    }
}

// Error codes of the crack result: -1 and -2 write their red lines after
// the design forces, -4 writes nothing, -0.5 is no code.
TEST_F(Service_Output, CrackErrorCodes)
{
    struct Case {
        double value;
        const char *line; // null: no red line
        bool faces;       // the face texts follow
    } const cases[] = {
        {-1.0, "Bewehrung nicht ermittelbar", false},
        {-2.0, "maximale Anzahl an Iterationen", false},
        {-4.0, nullptr, false},
        {-0.5, nullptr, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        Crack_Face(16.8);
        b->result.crack_add_as[0] = c.value;
        const std::string text = Crack_Text(0, 1);
        EXPECT_NE(text.find("Bemessungsgrößen: N╬\\Ed╬r = 0.00 kN, M╬\\Ed╬r = 120.00 kNm\n"), std::string::npos);
        EXPECT_EQ(text.find(RED_ON) != std::string::npos, c.line != nullptr) << text;
        if (c.line) {
            EXPECT_NE(text.find(c.line), std::string::npos);
        }
        EXPECT_EQ(text.find("╬_Bewehrung unten") != std::string::npos, c.faces);
    }
}

// EN 1992-1-1, 7.3.3: a flange acts with the reinforcement up to the web
// width plus three axis distances, b_w + 3 d = 30 + 15 = 45 cm: the top
// flange of 40 cm fully, the bottom flange of 60 cm with 45 cm.
TEST_F(Service_Output, EffectivePlateWidthOfADoubleT)
{
    Crack_Face(16.8);
    b->section_kind = 2;
    b->dim_bf = 40.0;
    b->dim_bf2 = 60.0;
    const std::string text = Crack_Text(0, 1);
    EXPECT_NE(text.find("wirksame Plattenbreite: b╬\\effo╬r = 40.0 cm, b╬\\effu╬r = 45.0 cm\n"), std::string::npos)
        << text;
}

// The concrete stress against -limit and the steel stress against its
// limit, marked as the check compares them (no band in N/mm2), a stress
// beyond its limit with the digits that show it; the text counts nothing
// (the verdict is the transfer's).
TEST_F(Service_Output, StressLimitsAsTheCheckCompares)
{
    struct Case {
        double sigma_c, sigma_s; // [N/mm2]
        bool ok;
        const char *line; // as printed
    } const cases[] = {
        {-15.0, 250.0, true, "╠╬\\c,0╬r = -15.0 N/mm² \xF2 -15.0 N/mm² "},
        {-15.0005, 250.0, false, "╠╬\\c,0╬r = -15.001 N/mm² < -15.000 N/mm² "},
        {-10.0, 250.0, true, "╠╬\\su,0╬r = 250.0 N/mm² \xF3 250.0 N/mm² "},
        {-10.0, 250.0005, false, "╠╬\\su,0╬r = 250.001 N/mm² > 250.000 N/mm² "},
        {-10.0, 250.02, false, "╠╬\\su,0╬r = 250.02 N/mm² > 250.00 N/mm² "},
    };
    b->stress_list.count = 1;
    b->stress_list.rows = &row;
    b->stress_settings[0] = b->stress_settings[1] = 1;
    b->stress_concrete_limit[1] = 15.0;
    b->stress_steel_limit[1] = b->stress_steel_limit[3] = 250.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sigma_c << " " << c.sigma_s);
        Reset_Run_State();
        b->result.stress_sigma_c[0] = 1000.0 * c.sigma_c;
        b->result.stress_sigma_s_max[0] = 1000.0 * c.sigma_s;
        const std::string text =
            Text_Of([&](FILE *s) { Vev_Stress_Check_Results(b, s, SERVICE_ENGINE_STANDARD); });
        EXPECT_EQ(text.find(NOT_OK) == std::string::npos, c.ok) << text;
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(CHECK_COUNTERS[CHECK_STRESS], 0);
        EXPECT_NE(text.find(" = Endzustand\n"), std::string::npos);
    }
}

// An error code of the stress check: one red line after the forces.
TEST_F(Service_Output, StressErrorCode)
{
    b->stress_list.count = 1;
    b->stress_list.rows = &row;
    b->result.stress_add_as[0] = -2.0;
    const std::string text = Text_Of([&](FILE *s) { Vev_Stress_Check_Results(b, s, SERVICE_ENGINE_STANDARD); });
    EXPECT_NE(text.find("maximale Anzahl an Iterationen"), std::string::npos);
    EXPECT_EQ(text.find("Anfangszustand"), std::string::npos);
}

// Water-tightness text of the global block.
class Tightness_Output : public ::testing::Test {
  protected:
    Calc15_Block *b = &CALC15_BLOCK;
    Calc15_Combination_Row row{};

    void SetUp() override
    {
        Case_A_Block(b, &row, 50.0);
        b->tightness_list.count = 1;
        b->tightness_list.rows = &row;
        b->tightness_switch = 1;
        b->tightness_mode = 1;
    }

    void TearDown() override
    {
        b->tightness_list.rows = nullptr;
        b->tightness_list.count = 0;
    }

    std::string Text() { return Text_Of([](FILE *s) { Vev_Tightness_Check_Results(s, 1); }); }

    // The whole output, headings and several text blocks included.
    std::string Whole_Text()
    {
        Vev_End_Text(nullptr);
        Captured_Stream out;
        Vev_Tightness_Check_Results(out.get(), 1);
        Vev_End_Text(out.get());
        return out.Text();
    }
};

// Simplified method, the depths as computed: 200 mm against 200 mm holds
// and is shown ok; 199.9995 mm (no band of 0.001 mm below the limit) and
// 199.9 mm fail and are shown not ok, with the digits that show them below.
TEST_F(Tightness_Output, SimplifiedDepthAsComputed)
{
    b->tightness_guideline = 0;
    b->tightness_min_depth = 200.0;
    b->result.tightness_x[0] = -1.0; // the bottom face has no compression zone
    struct Case {
        double x;
        bool fails;
        const char *line;
    } const cases[] = {{200.0, false, "x╬\\min,o╬r = 200.0 mm \xF3 200.0 mm"},
                       {199.9995, true, "x╬\\min,o╬r = 199.9995 mm < 200.0000 mm"},
                       {199.9, true, "x╬\\min,o╬r = 199.9 mm < 200.0 mm"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        Reset_Run_State();
        b->result.tightness_x[1] = c.x;
        const std::string text = Text();
        EXPECT_NE(text.find(std::string("Mindestdruckzonenhöhe ") + c.line), std::string::npos) << text;
        // The mark shows the transfer's verdict.
        EXPECT_EQ(text.find(NOT_OK) != std::string::npos, c.fails) << text;
        EXPECT_EQ(Tightness_Face_Short(b, 1), c.fails ? 1 : 0);
        EXPECT_EQ(text.find("Bewehrung nicht ermittelbar") != std::string::npos, c.fails);
    }
}

// Detailed method: the section is uncracked only where the check took it
// as uncracked (U below 1.001; the check stores a U within 0.001 of 1 as
// 1); U = 1.05 is cracked.
TEST_F(Tightness_Output, DetailedStateFollowsTheCheck)
{
    b->tightness_guideline = 1;
    b->tightness_state1_ok = 1;
    b->tightness_min_depth = 20.0;
    b->tightness_depth_factor = 1.5;
    b->result.tightness_x[0] = 80.0;
    b->result.tightness_x[1] = -1.0;
    struct Case {
        double u;
        const char *state;
    } const cases[] = {{1.0, "ungerissener Querschnitt mit h = 80.0 mm"},
                       {1.05, "gerissener Querschnitt\n"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.u);
        b->result.tightness_util[0] = c.u;
        const std::string text = Whole_Text();
        EXPECT_NE(text.find(c.state), std::string::npos) << text;
        EXPECT_NE(text.find(" 30.0 mm = └╬\\e╬r"), std::string::npos); // x_req = 1.5 x 20
    }
}

// Texts of a general section (its reinforcement groups) from a
// hand-filled general block.
class General_Output : public ::testing::Test {
  protected:
    std::unique_ptr<Calc21_Block> owner{new Calc21_Block()};
    Calc21_Block *b = owner.get();
    Calc21_Combination_Row row{};

    void SetUp() override
    {
        Reset_Report_Globals();
        Reset_Run_State();
        Calc21_Init_Block(b);
        row.factor = 1.0;
        row.m_y = 120.0;
        b->height = 60.0;
        b->width = 30.0;
        b->crack_list.count = b->stress_list.count = 1;
        b->crack_list.rows = b->stress_list.rows = &row;
    }

    void TearDown() override
    {
        b->crack_list.rows = b->stress_list.rows = nullptr;
        b->crack_list.count = b->stress_list.count = 0;
    }

    // n groups of 8.04 cm2 with 16-mm bars, crack width 7.3.4 held.
    void Groups(int n)
    {
        b->group_count = n;
        b->crack_method = 4;
        b->kc_choice = 2;
        b->wk = 0.3;
        b->crack_fct_eff = 2.8965;
        for (int g = 0; g < n; ++g) {
            b->groups[g].bar_diameter = 16.0;
            b->group_areas[g][0] = 8.04;
            b->group_areas[g][2] = 8.04;
            b->group_results[g].values[0] = 292.31; // sigma_s
            b->group_results[g].values[1] = 16.8;   // limit diameter
            b->group_results[g].values[8] = 0.29;   // w
        }
    }

    std::string Crack()
    {
        return Text_Of(
            [&](FILE *s) { Vev_Crack_Check_Results(b, 1, 1, s, 1, SERVICE_ENGINE_GENERAL); });
    }
};

// A failed crack check of a general section is reported by its code, never
// written as an area: -4 (a group at its upper limit still above its
// crack limit) as "Bewehrung nicht ermittelbar".
TEST_F(General_Output, CrackCodeOfTheFirstGroup)
{
    Groups(2);
    b->group_areas[0][2] = -4.0;
    const std::string text = Crack();
    EXPECT_NE(text.find("M╬\\y,Ed╬r = 120.00 kNm"), std::string::npos);
    EXPECT_NE(text.find("Bewehrung nicht ermittelbar"), std::string::npos) << text;
    EXPECT_EQ(text.find("-4.00"), std::string::npos);
    EXPECT_EQ(text.find("Bewehrung 1:"), std::string::npos);
}

// Groups against their limit diameters: a group above its limit is not ok
// and counts for the crack check, with the digits that show it; six groups
// are written as four.
TEST_F(General_Output, CrackGroups)
{
    Groups(6);
    b->group_results[1].values[1] = 15.99;
    const std::string text = Crack();
    EXPECT_NE(text.find("Bewehrung 4:"), std::string::npos);
    EXPECT_EQ(text.find("Bewehrung 5:"), std::string::npos);
    EXPECT_EQ(Count_Of(text, NOT_OK), 1) << text;
    EXPECT_NE(text.find("î╬\\r2╬r = 15.99 mm < 16.00 mm"), std::string::npos) << text;
    EXPECT_EQ(CHECK_COUNTERS[CHECK_CRACK], 1);
}

// Seven groups: the initial areas as five entries, a line break with a
// tab and two entries (the list writes a blank at the head of each line);
// unchanged areas keep the initial state.
TEST_F(General_Output, StressGroupsOnTheirLines)
{
    Groups(7);
    b->steel_limit_on = 1;
    b->steel_limit = 250.0;
    for (int g = 0; g < 7; ++g)
        b->group_results[g].values[18] = 1000.0 * (g == 0 ? 250.002 : 100.0);
    const std::string text =
        Text_Of([&](FILE *s) { Vev_Stress_Check_Results(b, s, SERVICE_ENGINE_GENERAL); });
    const std::string area = "cm²";
    EXPECT_NE(text.find("A╬\\s5,0╬r = 8.04 " + area + ",\n ╬tA╬\\s6,0╬r = 8.04 " + area + ", A╬\\s7,0╬r"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" = Endzustand\n"), std::string::npos);
    EXPECT_EQ(Count_Of(text, NOT_OK), 1); // 250.002 against 250, with its digits
    EXPECT_NE(text.find("╠╬\\s1,0╬r = 250.002 N/mm² > 250.000 N/mm² " + NOT_OK), std::string::npos) << text;
    EXPECT_EQ(CHECK_COUNTERS[CHECK_STRESS], 0); // the verdict is the transfer's
    EXPECT_NE(text.find("╠╬\\s2,0╬r = 100.0 N/mm² < 250.0 N/mm² " + OK + "╬r,\n ╬t╠╬\\s3,0╬r"),
              std::string::npos);
}

} // namespace
