// The report frame of the calculation run: the verdict by the run's flags
// and counters, the final result's safety line, the chapters left out in
// "nur Check" mode and after a failed data check, and the literature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_report.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "report/vev_heading.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"
#include "tests/support/nad_test_env.h"

namespace {

class Report_Frame : public Nad_Env {
  protected:
    Model_Ptr m = Bending_Rectangle();
    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Report_Globals();
        Reset_Run_State();
        VEV_CHAPTER_NUMBER = 1;
        Give_Results(m.get(), CHECK_BENDING, 1);
        m->output_control.regulations = 1;
        m->output_control.input_parameters = 0;
        m->output_control.drawings = 0;
        m->output_control.annex_parameters = 0;
        // The frame remembers the data check of the report's opening.
        ASSERT_EQ(Vev_Report_Opening(m.get(), nullptr, 0), 0);
    }
    std::string Closing(int envelope)
    {
        Captured_Stream out;
        Vev_Report_Closing(m.get(), out.get(), envelope);
        return out.Text();
    }
};

TEST_F(Report_Frame, VerdictByFlagsAndCounters)
{
    std::string text = Closing(1);
    EXPECT_NE(text.find("Endergebnis"), std::string::npos);
    EXPECT_NE(text.find(" ╬B" + BLUE_ON + "Bemessung erfolgreich" + COLOUR_OFF + "\n"), std::string::npos) << text;
    // Only a layout violation: the failure and the durability reference,
    // no line naming a check.
    m->error_flags[RUN_LAYOUT_VIOLATIONS] = 1;
    text = Closing(1);
    EXPECT_NE(text.find("Fehler bei der Bemessung !!"), std::string::npos) << text;
    EXPECT_NE(text.find(" s. Dauerhaftigkeit und Betondeckung\n"), std::string::npos);
    EXPECT_EQ(text.find("s. Biege"), std::string::npos);
    EXPECT_EQ(text.find("Bemessung erfolgreich"), std::string::npos);
    // A check not satisfied names its check type in red.
    m->error_flags[RUN_LAYOUT_VIOLATIONS] = 0;
    CHECK_COUNTERS[CHECK_CRACK] = 1;
    text = Closing(1);
    EXPECT_NE(text.find(RED_ON + "s. Rissnachweis" + COLOUR_OFF), std::string::npos) << text;
}

TEST_F(Report_Frame, SafetyLineOnlyForASafety)
{
    EXPECT_EQ(Closing(1).find("Querschnittssicherheit"), std::string::npos); // 0: no safety check
    m->governing_value = -1.0;
    EXPECT_NE(Closing(1).find("Querschnittssicherheit nicht ermittelbar"), std::string::npos);
    m->governing_value = 1.25;
    EXPECT_NE(Closing(1).find("min. Querschnittssicherheit"), std::string::npos);
    m->error_flags[RUN_DESIGN_FAILED] = 1;
    EXPECT_NE(Closing(1).find("Bewehrung nicht ermittelbar"), std::string::npos);
}

// A check without raising (envelope 0) still ends with the final result and
// its verdict; only the choice of bars is left out, with the literature kept.
TEST_F(Report_Frame, CheckOnlyModeEndsWithTheVerdictButNoChoiceOfBars)
{
    m->choose_reinforcement = 1;
    std::string text = Closing(0);
    EXPECT_NE(text.find("Endergebnis"), std::string::npos);
    EXPECT_NE(text.find("Bemessung erfolgreich"), std::string::npos);
    EXPECT_EQ(text.find("Fehler bei der Bemessung"), std::string::npos);
    EXPECT_EQ(text.find("Gewählte Bewehrung"), std::string::npos);
    CHECK_COUNTERS[CHECK_CRACK] = 1;
    text = Closing(0);
    EXPECT_NE(text.find("Fehler bei der Bemessung"), std::string::npos);
    EXPECT_NE(text.find("s. Rissnachweis"), std::string::npos);
    CHECK_COUNTERS[CHECK_CRACK] = 0;
    EXPECT_NE(text.find("Vorschriften"), std::string::npos);
    EXPECT_NE(text.find("EN 1990, Eurocode 0"), std::string::npos) << text;
    // The tunnel curve's regulation keeps its text as printed.
    m->check_fire = 1;
    m->fire_method = 1;
    m->fire_curve = 3;
    EXPECT_NE(Closing(0).find(" Bundesminiserium für Digitales und Verkehr: Zusätzliche Technische "
                              "Vertragsbedingungen und\n   Richtlinien für Ingenieurbauten, ZTV-ING, Februar 2025\n"),
              std::string::npos);
}

TEST_F(Report_Frame, FailedDataCheckGoesStraightToTheVerdict)
{
    // A bridge in high-strength concrete is refused by the data check.
    m->code = 21;
    m->concrete_class = 13; // C60/75
    m->f_ck = 60.0;
    Captured_Stream out;
    int n = Vev_Report_Opening(m.get(), out.get(), 0);
    ASSERT_GT(n, 0);
    m->error_flags[RUN_INPUT_FAILED] = m->error_flags[RUN_CHECK_FAILED] = m->error_flags[RUN_DESIGN_FAILED] = 1;
    Vev_Report_Closing(m.get(), out.get(), 1);
    std::string text = out.Text();
    EXPECT_NE(text.find("Datencheck"), std::string::npos);
    EXPECT_NE(text.find("Fehler in den Eingabedaten"), std::string::npos);
    EXPECT_EQ(text.find("Endergebnis"), std::string::npos);
    EXPECT_NE(text.find("Fehler bei der Bemessung !!"), std::string::npos);
    EXPECT_NE(text.find(" Stahlbeton Bemessung  ╬S"), std::string::npos);
}

} // namespace

namespace {

// Window widths (|x2 - x1|, cm) of the graphic blocks of an output list.
std::vector<double> Window_Widths(const std::string &text)
{
    std::vector<double> widths;
    size_t at = 0;
    while ((at = text.find("#SHOWGRAFIC\n", at)) != std::string::npos) {
        // Three head lines (two flag lines, the -1 line), then the window.
        size_t line = at;
        for (int i = 0; i < 4 && line != std::string::npos; ++i)
            line = text.find('\n', line + 1);
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        if (line != std::string::npos &&
            std::sscanf(text.c_str() + line + 1, "%lf %lf %lf %lf", &x1, &x2, &y1, &y2) == 4)
            widths.push_back(std::fabs(x2 - x1));
        at += 12;
    }
    return widths;
}

} // namespace

// A polygon designed through its equivalent rectangle is drawn twice side by
// side in the input log, each picture in an area 8 cm wide and 16 cm high
// (the second starts at the 8 cm margin). The section is 60 cm wide and
// 40 cm high, so it fits by its width: about 8 cm, never the 12 cm that a
// 16 x 8 area would give.
TEST_F(Report_Frame, PolygonAndEquivalentRectangleSideBySide)
{
    m->section_type = SECTION_POLYGON;
    m->uniaxial = 0;
    m->shear_on = 1;
    m->b = 60;
    m->h = 40;
    m->d_left = m->d_right = m->d_top = m->d_bottom = 4;
    Point_List &outline = m->outline;
    const double corners[4][2] = {{-30, -20}, {30, -20}, {30, 20}, {-30, 20}};
    outline.count = 4;
    for (int i = 0; i < 4; ++i)
        outline.entries[i] = {i + 1, corners[i][0], corners[i][1], 0.0};
    m->y_min = -30;
    m->y_max = 30;
    m->z_min = -20;
    m->z_max = 20;
    m->output_control.drawings = 1;
    Captured_Stream out;
    Vev_Report_Opening(m.get(), out.get(), 0);
    std::vector<double> widths = Window_Widths(out.Text());
    ASSERT_GE(widths.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_GT(widths[i], 6.0) << i;
        EXPECT_LT(widths[i], 9.5) << i;
    }
}
