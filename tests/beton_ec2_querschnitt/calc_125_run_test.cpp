// Tests of the calculation run over the load combinations: the bending
// design of the rectangle through the whole run, skipped and failed
// combinations, types without load, and the heading levels of the report.
//
// Hand values (rectangle b = 30, h = 60 cm, d = 55 / 56 cm, C30/37, B500A,
// EN 1992-1-1 recommended values: f_cd = 20, f_yd = 434.78 N/mm2,
// parabola-rectangle with eps_cu2 3.5 per mille, steel hardening towards
// 1.05 f_yd at 25 per mille and ending at eps_ud = 22.5 per mille with
// 454.14 N/mm2 (B500A, recommended NDP 0.9 eps_uk); stress block alpha_R =
// 0.8095, k_a = 0.4160 at 3.5 per mille):
//   (0, +200 kNm):        A_su = 8.5535 cm2, A_so = 0;
//   (0, -120 kNm):        A_so = 4.8937 cm2 (steel at 22.5, concrete at
//                         2.3075 per mille), A_su = 0;
//   (-400 kN, +250 kNm):  M_s = 350 kNm, A_su = 7.1579 cm2, A_so = 0.
// Totals are ratios to A_c = 1800 cm2.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/calc_125_design.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/calc_125_run.h"
#include "calc_run_fixture.h"
#include "platform/log.h"
#include "report/vev_heading.h"

namespace {

const double HAND_SU[3] = {8.5535, 0.0, 7.1579};
const double HAND_SO[3] = {0.0, 4.8937, 0.0};

TEST_F(Calc_Run, ThreeCombinationsWithoutOutput)
{
    ASSERT_EQ(Run_Position_Calculation(m.get(), nullptr, 1), 1);
    const double n[3] = {0.0, 0.0, -400000.0};
    const double mm[3] = {200e6, -120e6, 250e6};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(m->results[0][k].forces[FORCE_N], n[k], 1e-6);
        EXPECT_NEAR(m->results[0][k].forces[FORCE_M_Y], mm[k], 1e-3);
        EXPECT_NEAR(Amounts(0, k)[AMOUNT_BOTTOM], HAND_SU[k], 0.08);
        EXPECT_NEAR(Amounts(0, k)[AMOUNT_TOP], HAND_SO[k], 0.08);
        EXPECT_NEAR(Amounts(0, k)[AMOUNT_TOTAL], (HAND_SU[k] + HAND_SO[k]) / 1800.0, 0.08 / 1800.0);
    }
    const double *type = m->envelopes[CHECK_BENDING].value;
    EXPECT_NEAR(type[AMOUNT_BOTTOM], 8.5535, 0.08);
    EXPECT_NEAR(type[AMOUNT_TOP], 4.8937, 0.08);
    EXPECT_EQ(m->governing[CHECK_BENDING], 1); // Lk 1: the largest total
    const double *all = m->envelopes[RUN_POSITION_ENTRY].value;
    EXPECT_NEAR(all[AMOUNT_BOTTOM], 8.5535, 0.08);
    EXPECT_NEAR(all[AMOUNT_TOP], 4.8937, 0.08);
    EXPECT_NEAR(all[AMOUNT_TOTAL], (8.5535 + 4.8937) / 1800.0, 0.16 / 1800.0);
    for (int f = 0; f < RESULT_ERROR_FLAGS; ++f)
        EXPECT_EQ(m->error_flags[f], 0) << f;
    EXPECT_EQ(m->results_present[CHECK_BENDING], 1);
    for (int t = 1; t < 9; ++t)
        EXPECT_EQ(m->results_present[t], 0) << t;
}

TEST_F(Calc_Run, BlankRowsAreSkippedAndSwitchedOffTypesNotRun)
{
    // Blank rows between and after the combinations; the safety check has
    // a combination but is switched off.
    Loads(CHECK_BENDING, {{0.0, 200.0}, {0.0, 0.0}, {0.0, -120.0}, {0.0, 0.0}, {-400.0, 250.0}});
    Loads(CHECK_SAFETY, {{0.0, 100.0}});
    ASSERT_EQ(Run_Position_Calculation(m.get(), nullptr, 1), 1);
    const int designed[3] = {0, 2, 4};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(Amounts(0, designed[j])[AMOUNT_BOTTOM], HAND_SU[j], 0.08);
        EXPECT_NEAR(Amounts(0, designed[j])[AMOUNT_TOP], HAND_SO[j], 0.08);
    }
    for (int k : {1, 3}) { // never designed: the record stays as reset
        for (double v : m->results[0][k].forces)
            EXPECT_EQ(v, 0.0);
        EXPECT_EQ(Amounts(0, k)[AMOUNT_TOTAL], 0.0);
    }
    EXPECT_EQ(m->governing[CHECK_BENDING], 1);
    EXPECT_EQ(m->results_present[CHECK_SAFETY], 0);
    EXPECT_EQ(m->governing[CHECK_SAFETY], -1);
    EXPECT_EQ(m->results[CHECK_SAFETY][0].further[455 - RESULT_FURTHER_FIRST], 0.0);
}

TEST_F(Calc_Run, FirstBlankRowOfSeveralStillRuns)
{
    Loads(CHECK_BENDING, {{0.0, 0.0}, {0.0, 200.0}});
    ASSERT_EQ(Run_Position_Calculation(m.get(), nullptr, 1), 1);
    EXPECT_EQ(Amounts(0, 0)[AMOUNT_BOTTOM], 0.0); // designed: nothing needed
    EXPECT_NEAR(Amounts(0, 1)[AMOUNT_BOTTOM], 8.5535, 0.08);
    EXPECT_EQ(m->governing[CHECK_BENDING], 2);
}

TEST_F(Calc_Run, TypeWithoutLoadGetsTheNoteAndNoEnvelope)
{
    Loads(CHECK_BENDING, {{0.0, 0.0}, {0.0, 0.0}});
    m->output_control.detail_level = 1;
    const std::string text = Report();
    EXPECT_NE(text.find("keine Belastung vorhanden  \x88  Nachweis wird nicht gef\x81hrt"), std::string::npos);
    EXPECT_EQ(text.find("Ergebnis"), std::string::npos);
    EXPECT_EQ(m->results_present[CHECK_BENDING], 1);
    EXPECT_EQ(m->governing[CHECK_BENDING], -1);
    EXPECT_EQ(m->error_flags[CHECK_BENDING], 0);
    EXPECT_EQ(m->error_flags[RUN_DESIGN_FAILED], 0);
    // Without a stream: the same, and the run holds.
    EXPECT_EQ(Run_Position_Calculation(m.get(), nullptr, 1), 1);
    EXPECT_EQ(m->governing[CHECK_BENDING], -1);
}

TEST_F(Calc_Run, CombinationBeyondTheSectionFailsAndTheOthersAreDesigned)
{
    // 20 MN of compression exceed the section with 8 % reinforcement
    // (0.18 m2 x 20 N/mm2 + 144 cm2 x 435 N/mm2 = 9.9 MN).
    Loads(CHECK_BENDING, {{0.0, 200.0}, {-20000.0, 0.0}, {-400.0, 250.0}});
    ASSERT_EQ(Run_Position_Calculation(m.get(), nullptr, 1), 1);
    EXPECT_LT(Amounts(0, 1)[AMOUNT_BOTTOM], -0.1);
    EXPECT_LT(Amounts(0, 1)[AMOUNT_TOTAL], -0.1);
    EXPECT_NEAR(Amounts(0, 0)[AMOUNT_BOTTOM], 8.5535, 0.08);
    EXPECT_NEAR(Amounts(0, 2)[AMOUNT_BOTTOM], 7.1579, 0.08);
    EXPECT_EQ(m->error_flags[CHECK_BENDING], 1);
    EXPECT_EQ(m->error_flags[RUN_DESIGN_FAILED], 1);
    EXPECT_EQ(m->governing[CHECK_BENDING], 2); // the error total governs
    EXPECT_LT(m->envelopes[CHECK_BENDING].value[AMOUNT_BOTTOM], -0.1);
}

TEST_F(Calc_Run, ChapterLevelsCloseAfterTheDetailedCombination)
{
    // Tabular output with the governing combination in detail: the chapter
    // (level 1), its table, the detailed "Lk 1 (maßgebend)" one level
    // deeper, and "Ergebnis" again on the chapter's second level.
    m->output_control.detail_level = 3;
    m->output_control.detailed_combination = 1;
    const std::string text = Report();
    EXPECT_EQ(VEV_CHAPTER_NUMBER, 1); // every level closed again
    const size_t chapter = text.find("╬@1.╬tBiege-/Schubbemessung");
    const size_t table = text.find("╬@1.1.╬tErgebnistabelle");
    const size_t selected = text.find("╬@1.2.╬tLk 1 (maßgebend)");
    const size_t result = text.find("╬@1.3.╬tErgebnis╬r");
    ASSERT_NE(chapter, std::string::npos);
    ASSERT_NE(table, std::string::npos);
    ASSERT_NE(selected, std::string::npos);
    ASSERT_NE(result, std::string::npos);
    EXPECT_LT(chapter, table);
    EXPECT_LT(table, selected);
    EXPECT_LT(selected, result);
    EXPECT_EQ(text.find("1.2.2."), std::string::npos); // "Ergebnis" one level too deep
    // The detailed combination's bookmark node is closed before "Ergebnis".
    const size_t close = text.find("#VEV_BOOKMARK 17", selected);
    EXPECT_LT(close, result);
}

} // namespace

namespace {

// Section safety of the rectangle with 10 cm2 at the bottom (5 cm from the
// face) under M: hand value M_Rd = 229.78 kNm (xi = 0.1682, eps_s = 17.31
// per mille, sigma_s = 449.20 N/mm2 on the hardening branch), t = M_Rd / M.
TEST_F(Calc_Run, SectionSafetyThroughTheRun)
{
    m->check_bending = 0;
    m->check_safety = 1;
    m->base_on = 1;
    m->face_area[0] = 10.0; // bottom
    m->face_area[1] = 0.0;
    Model_Derive_Values(m.get());
    Loads(CHECK_SAFETY, {{0.0, 200.0}, {0.0, 400.0}});
    Run_Position_Calculation(m.get(), nullptr, 1);
    const double t0 = m->results[CHECK_SAFETY][0].further[455 - RESULT_FURTHER_FIRST];
    const double t1 = m->results[CHECK_SAFETY][1].further[455 - RESULT_FURTHER_FIRST];
    EXPECT_NEAR(t0, 229.78 / 200.0, 0.01);
    EXPECT_NEAR(t1, 229.78 / 400.0, 0.01);
    EXPECT_NEAR(m->governing_value, t1, 1e-12);
    EXPECT_EQ(m->governing[CHECK_SAFETY], 2);
    EXPECT_EQ(m->error_flags[RUN_INPUT_FAILED], 1); // t < 0.999
    EXPECT_EQ(CHECK_COUNTERS[CHECK_SAFETY], 1);
    EXPECT_EQ(m->base_amounts.value[AMOUNT_BOTTOM], 10.0);

    Loads(CHECK_SAFETY, {{0.0, 200.0}});
    Run_Position_Calculation(m.get(), nullptr, 1);
    EXPECT_EQ(m->error_flags[RUN_INPUT_FAILED], 0);
    EXPECT_EQ(CHECK_COUNTERS[CHECK_SAFETY], 0);
}

// The minimum strength class of the run's durability check follows the
// annex: XC3 asks for C30/37 under the recommended values (EN 1992-1-1,
// Table E.1N), for C20/25 under the German annex (Table E.1DE). C25/30 is
// refused, with the verdict pointing at the durability text, under the
// first and accepted under the second.
TEST_F(Calc_Run, MinimumStrengthClassFollowsTheAnnex)
{
    m->exposure_on = 1;
    m->exposure_corrosion[0] = 4; // XC3 at the bottom
    m->exposure_corrosion[1] = 0;
    m->exposure_attack[0] = m->exposure_attack[1] = 0;
    m->concrete_class = 8; // C25/30
    Model_Derive_Values(m.get());
    ASSERT_EQ(m->f_ck, 25.0);
    Run_Position_Calculation(m.get(), nullptr, 1);
    EXPECT_EQ(m->error_flags[RUN_LAYOUT_VIOLATIONS], 1);
    const std::string text = Report();
    EXPECT_NE(text.find("s. Dauerhaftigkeit und Betondeckung"), std::string::npos);

    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    Run_Position_Calculation(m.get(), nullptr, 1);
    EXPECT_EQ(m->error_flags[RUN_LAYOUT_VIOLATIONS], 0);
}

TEST_F(Calc_Run, SlabMarkedBiaxialIsDesignedOnTheStripModel)
{
    m->section_type = SECTION_SLAB;
    m->uniaxial = 0;
    m->h = 30.0;
    Loads(CHECK_BENDING, {{0.0, 100.0}});
    Model_Reset_Results(m.get());
    Set_Check_Design_Values(m.get(), CHECK_BENDING);
    EXPECT_EQ(Design_Combination(m.get(), CHECK_BENDING, 0, nullptr), 0);
    EXPECT_GT(Amounts(0, 0)[AMOUNT_BOTTOM], 1.0);
}

} // namespace
namespace {

TEST_F(Calc_Run, MinimalOutputSummarisesEachCombination)
{
    m->output_control.detail_level = 0;
    const std::string text = Report();
    size_t at = 0;
    for (const char *line : {"╬@1.╬tBiege-/Schubbemessung", "╬@1.1.╬tLk 1╬r", "M╬\\y,Ed╬r = 200.00 kNm",
                              "A╬\\su,b╬r = 8.55 cm²", "╬@1.2.╬tLk 2╬r", "A╬\\so,b╬r = 4.89 cm²",
                              "╬@1.3.╬tLk 3╬r", "N╬\\Ed╬r = -400.00 kN", "╬@1.4.╬tErgebnis╬r",
                              "erforderliche Bewehrung: ╬tA╬\\so╬r = 4.89 cm², A╬\\su╬r = 8.55 cm²"}) {
        const size_t next = text.find(line, at);
        ASSERT_NE(next, std::string::npos) << line;
        at = next;
    }
    EXPECT_EQ(text.find("Fehler"), std::string::npos);
    EXPECT_EQ(VEV_CHAPTER_NUMBER, 1);
}

} // namespace

namespace {

TEST_F(Calc_Run, FailedInputDataStopsTheRunWithoutAWaitingBox)
{
    m->check_tightness = 1; // the permitted compression-zone depth below 30 mm
    m->tight_kind = 0;
    m->tight_proof = 0;
    m->x_d_allowed = 10.0;
    for (int refresh : {1, 0}) {
        REFRESH_MODE = refresh;
        Platform_Log_Clear();
        EXPECT_NE(Run_Position_Calculation(m.get(), nullptr, 1), 0);
        EXPECT_EQ(m->error_flags[RUN_INPUT_FAILED], 1);
        EXPECT_EQ(m->error_flags[RUN_CHECK_FAILED], 1);
        EXPECT_EQ(m->error_flags[RUN_DESIGN_FAILED], 1);
        EXPECT_EQ(m->results_present[CHECK_BENDING], 0); // no check type ran
        int boxes = 0;
        for (const std::string &line : Platform_Log_Lines())
            boxes += line.rfind("message", 0) == 0;
        if (refresh)
            EXPECT_EQ(boxes, 0) << "refresh mode shows no message box";
        else
            EXPECT_GT(boxes, 0) << "the screen recalculation shows the errors";
    }
    REFRESH_MODE = 0;
}

} // namespace
