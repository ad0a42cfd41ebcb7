// A check asked for that the section cannot take is never dropped in
// silence: the data check keeps its switch, the run's chapter of the check
// says that it cannot be made, the final result says that it was not made
// and the run ends with the failure verdict naming it, not with "Bemessung
// erfolgreich" (the other checks of the position hold).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "nad/nad_input_block.h"
#include "tests/beton_ec2_querschnitt/calc_run_fixture.h"
#include "tests/report/report_fixture.h"

namespace {

enum Layout { POLYGON_L, RECTANGLE_SINGLE_BARS, RECTANGLE_BIAXIAL, T_BEAM_BIAXIAL, CIRCLE };

class Check_Not_Possible_Run : public Calc_Run {
  protected:
    // The rectangle of the run tests in the layout asked for, or the L of
    // examples/polygon_l (its six single-bar groups); every check off.
    void Layout_Of(Layout layout)
    {
        Section_Model *p = m.get();
        if (layout == POLYGON_L) {
            const std::string path = std::string(K7_TEST_SOURCE_DIR) + "/../../examples/polygon_l/R001_01.INP";
            FILE *f = std::fopen(path.c_str(), "r");
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(Model_Read(f, p), 0);
            Nad_Read_Embedded_Keyword(f);
            Nad_Read_Input_Keyword(f);
            std::fclose(f);
            ASSERT_EQ(p->section_type, SECTION_POLYGON);
            return Checks_Off();
        }
        Make_Rectangle_Position(p);
        if (layout == CIRCLE) {
            p->section_type = SECTION_CIRCLE;
        } else if (layout == T_BEAM_BIAXIAL) {
            p->section_type = SECTION_T_BEAM;
            p->uniaxial = 0;
        } else if (layout != RECTANGLE_BIAXIAL && layout != RECTANGLE_SINGLE_BARS) {
            FAIL();
        } else {
            p->uniaxial = 0;
            p->reinforcement_variant = layout == RECTANGLE_SINGLE_BARS ? 2 : 1;
        }
        Checks_Off();
    }

    void Checks_Off()
    {
        Section_Model *p = m.get();
        p->check_bending = p->check_fire = p->check_stress = p->check_crack = p->check_tightness = 0;
        p->check_fatigue = p->check_safety = p->check_strain = 0;
        p->output_control.sketches = 0;
    }
};

// One case per layout and check that the data check used to switch off.
TEST_F(Check_Not_Possible_Run, RequestedCheckIsReportedNotMade)
{
    const struct {
        Layout layout;
        int type;
        const char *line;
    } cases[] = {
        {POLYGON_L, CHECK_TIGHTNESS, "polygonaler Querschnitt: Dichtigkeitsnachweis kann nicht geführt werden !"},
        {POLYGON_L, CHECK_FIRE, "polygonaler Querschnitt: Brandbemessung kann nicht geführt werden !"},
        {RECTANGLE_SINGLE_BARS, CHECK_CRACK, "Einzelbewehrung: Rissnachweis kann nicht geführt werden !"},
        {RECTANGLE_SINGLE_BARS, CHECK_TIGHTNESS,
         "zweiachsige Bemessung: Dichtigkeitsnachweis kann nicht geführt werden !"},
        {RECTANGLE_BIAXIAL, CHECK_TIGHTNESS, "zweiachsige Bemessung: Dichtigkeitsnachweis kann nicht geführt werden !"},
        {T_BEAM_BIAXIAL, CHECK_TIGHTNESS, "zweiachsige Bemessung: Dichtigkeitsnachweis kann nicht geführt werden !"},
        {T_BEAM_BIAXIAL, CHECK_FIRE, "zweiachsige Bemessung: Brandbemessung kann nicht geführt werden !"},
        {CIRCLE, CHECK_TIGHTNESS, "Querschnittsform: Dichtigkeitsnachweis kann nicht geführt werden !"},
    };
    for (const auto &c : cases) {
        Layout_Of(c.layout);
        int *switches[] = {nullptr, &m->check_fire, nullptr, &m->check_crack, &m->check_tightness};
        *switches[c.type] = 1;
        Loads(c.type, {{0.0, 60.0}});
        for (int level : {0, 3}) {
            SCOPED_TRACE(testing::Message() << c.line << " level " << level);
            m->output_control.detail_level = level;
            Reset_Report_Globals();
            const std::string text = Report();
            EXPECT_EQ(*switches[c.type], 1); // the data check of the run kept it
            EXPECT_EQ(Check_Possible_On_Section(m.get(), c.type), 0);
            const std::string name = CHECK_NAMES[c.type];
            const size_t chapter = text.find(". " + name + "»");
            ASSERT_NE(chapter, std::string::npos) << text;
            EXPECT_NE(text.find(c.line, chapter), std::string::npos) << text.substr(chapter);
            const size_t final_result = text.rfind("Endergebnis");
            ASSERT_NE(final_result, std::string::npos);
            const std::string verdict = text.substr(final_result);
            EXPECT_NE(verdict.find(name + " nicht geführt"), std::string::npos) << verdict;
            EXPECT_NE(verdict.find("s. " + name), std::string::npos);
            EXPECT_EQ(verdict.find("Bemessung erfolgreich"), std::string::npos);
        }
    }
}

} // namespace
