// The service checks of a standard section through the calculation run:
// case A, the rectangle b = 30, h = 60 cm with 4 bars 16 mm (8.0425 cm2)
// 5 cm above the bottom as initial reinforcement and no top bars, C30/37
// and B500B under the recommended values, the service law linear with
// alpha_e = E_s / E_cm = 200000 / 32837 = 6.0908, no concrete tension.
//
// Hand values (linear-elastic cracked rectangle, EN 1992-1-1, 7.1 (2)):
// M = 120 kNm gives x = 11.868 cm, sigma_s = 292.31, sigma_c = -13.21
// N/mm2; the crack width of 7.3.4 is w_k = 0.3117 mm > 0.3 mm (see
// tests/stbnch/nwcalc_15_crack_test.cpp), so the crack check raises the
// bars; the limit diameter of 7.3.3 for sigma_s = 292.31 N/mm2 (Table 7.2N,
// w = 0.3 mm: phi* = 10 + 2 (320 - 292.31)/40 = 11.384 mm) is
// phi* max(0.6 rho sigma_s, f_ct,eff) / 2.9 = 11.384 x 3.7615 / 2.9 =
// 14.77 mm < 16 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "itools/bar_diameter.h"
#include "tests/beton_ec2_querschnitt/calc_run_fixture.h"
#include "tests/report/report_fixture.h"

namespace {

constexpr int BAR_16 = 7;  // index of 16 mm in the bar sizes
constexpr int B500B = 4;   // steel index of B500B
constexpr int BAR_32 = 11; // index of 32 mm
constexpr double AS_4_16 = 4.0 * 3.14159265358979323846 * 1.6 * 1.6 / 4.0;

class Service_Run : public Calc_Run {
  protected:
    void SetUp() override
    {
        Calc_Run::SetUp();
        Section_Model *p = m.get();
        p->d_top = p->d_bottom = 5.0;
        p->steel_index[0] = p->steel_index[1] = B500B;
        p->base_on = 1;
        p->base_as_bars = 1;
        p->bar_count[0][0] = 4;
        p->bar_diameter[0][0] = BAR_16;
        p->bar_distance[0][0] = 5.0;
        for (int k = 0; k < BAR_LAYERS; ++k)
            p->bar_count[1][k] = 0;
        p->output_control.sketches = 0;
        p->check_bending = 0;
        p->sls_law = 2;
        p->concrete_tension = 0;
        Model_Derive_Values(p);
        p->alpha_e[0] = p->alpha_e[1] = 200000.0 / (22000.0 * std::pow(3.8, 0.3));
    }

    // Stress limits, crack width and tightness on, each with M = 120 kNm;
    // the minimum reinforcement against restraint off.
    void Switch_Checks_On()
    {
        m->check_stress = m->check_crack = m->check_tightness = 1;
        m->crack_min_restraint = 0;
        Loads(CHECK_STRESS, {{0.0, 120.0}});
        Loads(CHECK_CRACK, {{0.0, 120.0}});
        Loads(CHECK_TIGHTNESS, {{0.0, 120.0}});
        m->output_control.intermediate_results = 1;
    }
};

// Case A with the stress limits, the crack width (7.3.4) and the
// watertight structure (x_min 30 mm) under M = 120 kNm: the results in the
// model's store and the three texts without a stand-in's failure.
TEST_F(Service_Run, CaseAThroughTheRun)
{
    Switch_Checks_On();
    const std::string text = Report();
    EXPECT_EQ(m->error_flags[RUN_DESIGN_FAILED], 0);
    EXPECT_EQ(text.find("Fehler"), std::string::npos);
    // Stresses (EN 1992-1-1, 7.2): 292.31 and -13.21 N/mm2 hold 400 and 18.
    const Combination_Result &s = m->results[CHECK_STRESS][0];
    EXPECT_NEAR(Result_Value(&s, RESULT_STEEL_STRESS + 1), 292.31, 0.01);
    EXPECT_NEAR(Result_Value(&s, RESULT_CONCRETE_COMPRESSION), -13.206, 0.001);
    EXPECT_NEAR(s.amounts.value[AMOUNT_BOTTOM], AS_4_16, 1e-9);
    // Crack width 0.3117 mm > 0.3 mm: the bottom face is raised until it
    // holds; its crack reinforcement is the result.
    const Combination_Result &c = m->results[CHECK_CRACK][0];
    EXPECT_GT(c.amounts.value[AMOUNT_BOTTOM], AS_4_16 + 0.001);
    EXPECT_LE(Result_Value(&c, RESULT_CRACK_WIDTH + 1), 0.3);
    EXPECT_EQ(Result_Value(&c, RESULT_CRACK_AMOUNTS + AMOUNT_BOTTOM), c.amounts.value[AMOUNT_BOTTOM]);
    // Tightness: x = 118.68 mm >= 30 mm.
    const Combination_Result &t = m->results[CHECK_TIGHTNESS][0];
    EXPECT_NEAR(Result_Value(&t, RESULT_TIGHT_X_MIN_BOTTOM), 118.68, 0.01);
    EXPECT_NEAR(t.amounts.value[AMOUNT_BOTTOM], AS_4_16, 1e-9);
    EXPECT_EQ(CHECK_COUNTERS[CHECK_STRESS] + CHECK_COUNTERS[CHECK_CRACK] + CHECK_COUNTERS[CHECK_TIGHTNESS], 0);
}

// The chapters of the three checks as the run writes them at the detail
// levels 0 (a summary line per combination), 1 (standard) and 2
// (ausführlich: material properties, strains in words, summaries),
// compared byte for byte (code page 850) with golden files.
TEST_F(Service_Run, ChaptersAtDetailLevels)
{
    Switch_Checks_On();
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        m->output_control.detail_level = level;
        Reset_Report_Globals(); // the chapter numbers of each report from 1
        const std::string text = Report();
        const size_t begin = text.rfind("\n", text.find(". Spannungsnachweis»")) + 1;
        const size_t end = text.rfind("\n", text.find("Endergebnis»"));
        ASSERT_NE(begin, 0u);
        ASSERT_NE(end, std::string::npos);
        const std::string name = "service_chapters_detail" + std::to_string(level) + ".vev";
        ASSERT_GT(end, begin);
        Expect_Golden(text.substr(begin, end + 1 - begin), name.c_str());
    }
}

// The crack check with the minimum reinforcement against restraint alone
// (crack width under loads off): the minimum is designed once and the type
// closes after its envelope, with neither a results block nor a second
// design of the combination at the levels with a selected combination. A
// failed minimum gets the closing blocks with their error line.
TEST_F(Service_Run, CrackMinimumAloneClosesTheType)
{
    m->check_crack = 1;
    m->crack_width_limit = 0;
    m->crack_min_restraint = 1;
    m->kc_mode = 0;
    Loads(CHECK_CRACK, {{0.0, 120.0}});
    for (int level : {1, 4}) {
        SCOPED_TRACE(level);
        m->output_control.detail_level = level;
        m->output_control.detailed_combination = 1;
        Reset_Report_Globals();
        const std::string text = Report();
        const std::string chapter = text.substr(text.find(". Rissnachweis»"));
        EXPECT_EQ(Count_Of(chapter, "Berechnung der Mindestbewehrung (EC 2, 7.3.2)"), 2) << chapter; // bookmark, heading
        EXPECT_EQ(chapter.find(". Ergebnis»"), chapter.find(". Ergebnis»", chapter.find("Endergebnis")));
        EXPECT_EQ(chapter.find("Lk 1"), std::string::npos);
        EXPECT_GT(m->min_amounts.value[AMOUNT_BOTTOM], 0.0);
    }
    // Bars of 32 mm at w = 0.1 mm lie beyond the limit diameters of Table
    // 7.2N: the minimum cannot be found.
    m->crack_diameter[0] = m->crack_diameter[1] = BAR_32;
    m->wk_bottom = m->wk_top = 0.1;
    m->output_control.detail_level = 1;
    Reset_Report_Globals();
    const std::string text = Report();
    const std::string chapter = text.substr(text.find(". Rissnachweis»"));
    EXPECT_NE(chapter.find("Gültigkeitsbereich des Verfahrens verlassen"), std::string::npos);
    EXPECT_NE(chapter.find("Fehler beim Rissnachweis"), std::string::npos);
    EXPECT_LT(chapter.find(". Ergebnis»"), chapter.find("Endergebnis"));
    EXPECT_NE(chapter.find("Ergebnis nicht ermittelbar"), std::string::npos);
    EXPECT_EQ(m->error_flags[CHECK_CRACK], 1);
}

// A given k_c (the model's third option) takes the geometry of the bending
// restraint with the given value. EN 1992-1-1, (7.1) with the run's
// f_ct,eff = 0.65 f_ctm = 1.8827 N/mm2, k = 0.79, A_ct = 900 cm2 and
// sigma_s of Table 7.2N (w = 0.3 mm) at phi*_s = 16 (2.9 / 1.8827) 2 x 5 /
// (k_c 30) of (7.6N):
//   k_c = 0.4 (7.2): phi*_s = 20.538 mm, sigma_s = 240 - 40 (20.538 - 16)/9
//     = 219.83 N/mm2, A_s,min = 0.4 x 0.79 x 1.8827 x 900 / 219.83 = 2.4357 cm2;
//   k_c = 0.6 given: phi*_s = 13.692 mm, sigma_s = 280 - 10 (13.692 - 12) =
//     263.08 N/mm2, A_s,min = 0.6 x 0.79 x 1.8827 x 900 / 263.08 = 3.0529 cm2.
TEST_F(Service_Run, GivenKcIsTheOneUsed)
{
    m->check_crack = 1;
    m->crack_width_limit = 0;
    m->crack_min_restraint = 1;
    Loads(CHECK_CRACK, {{0.0, 0.0}});
    m->kc_mode = 0;
    Report();
    EXPECT_NEAR(m->min_amounts.value[AMOUNT_BOTTOM], 2.4357, 0.0001);
    m->kc_mode = 2;
    m->kc_free = 0.6;
    Report();
    EXPECT_NEAR(CALC15_BLOCK.result.crack_kc[0], 0.6, 1e-12);
    EXPECT_NEAR(m->min_amounts.value[AMOUNT_BOTTOM], 3.0529, 0.0001);
}

// Fatigue of case A through the run, M = 120 and 40 kNm, Delta sigma_Rsk =
// 162.5 N/mm2 (EN 1992-1-1, 6.8.5): the range 194.88 N/mm2 exceeds
// 162.5 / 1.15 = 141.30 N/mm2, so the bottom bars are raised until it holds.
// The range of a pure moment pair is 2/3 of the stress under 120 kNm:
// sigma_s(120) = 1.5 x 141.30 = 211.95 N/mm2 needs A_s = 11.23 cm2
// (x = 13.72 cm, z = 50.43 cm). The concrete under these bars: sigma_c =
// 2 x 120000 / (30 x 13.72 x 50.43) = 11.56 N/mm2, U = 11.56 / 14.96 +
// 0.43 sqrt(1 - 1/3) = 1.124 > 1: the check is not satisfied. The second
// pass shows each combination's steel stress: 211.9 and 70.6 N/mm2.
TEST_F(Service_Run, FatigueThroughTheRun)
{
    m->check_fatigue = 1;
    m->fatigue_method = 0;
    m->fatigue_steel = 1;
    m->fatigue_concrete = 1;
    m->delta_sigma_rsk[0] = 162.5;
    m->phi_fat = 1.0;
    Loads(CHECK_FATIGUE, {{0.0, 120.0}, {0.0, 40.0}});
    Report();
    const double *sum = Fatigue_Summary(m.get());
    EXPECT_NEAR(m->further_amounts.value[AMOUNT_BOTTOM], 11.23, 0.01);
    EXPECT_LE(sum[FATIGUE_RANGE_BOTTOM], 141.30);
    EXPECT_GT(sum[FATIGUE_RANGE_BOTTOM], 141.30 - 0.5);
    EXPECT_NEAR(sum[FATIGUE_F_CD_FAT], 14.96, 1e-9);
    EXPECT_NEAR(sum[FATIGUE_U_C], 1.124, 0.001);
    EXPECT_EQ(m->error_flags[RUN_CHECK_FAILED], 1);
    EXPECT_EQ(m->error_flags[CHECK_FATIGUE], 0);
    EXPECT_NEAR(Result_Value(&m->results[CHECK_FATIGUE][0], RESULT_FATIGUE_STRESS + 1), 211.9, 0.1);
    EXPECT_NEAR(Result_Value(&m->results[CHECK_FATIGUE][1], RESULT_FATIGUE_STRESS + 1), 70.6, 0.1);
}

} // namespace
