// The fatigue chapter and the verdicts of the fatigue check.
//
// Case A (see service_checks_run_test.cpp): the rectangle b = 30, h = 60 cm
// with 4 bars 16 mm at the bottom, C30/37, B500B, the pair M = 120 / 40 kNm,
// checked without raising the reinforcement (damage-equivalent ranges,
// Delta sigma_Rsk = 162.5 N/mm2, gamma_s,fat = 1.15). Hand values of the
// cracked section (EN 1992-1-1, 7.1 (2)): sigma_s = 292.31 / 97.44 N/mm2,
// range 194.87 > 162.5 / 1.15 = 141.30 N/mm2: not ok; sigma_c = 13.21 /
// 4.40 N/mm2, f_cd,fat = 0.85 x 20 x (1 - 30/250) = 14.96 N/mm2 (6.8.7 (1),
// (6.76)), U_c = 13.21/14.96 + 0.43 sqrt(1 - 4.40/13.21) = 0.8830 + 0.3512
// = 1.234 > 1 (6.72): not ok.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/fatigue_shear_notes.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "report/vev_fatigue_chapter.h"
#include "tests/beton_ec2_querschnitt/calc_run_fixture.h"
#include "tests/report/report_fixture.h"

namespace {

TEST(FatigueVerdicts, UtilisationAndRangeRules)
{
    int invalid = 0;
    // U_1 / min(U_2, cap) as computed (EN 1992-1-1, (6.77) to (6.79)).
    const struct {
        double t1, t2, cap, expected;
        int invalid;
    } cases[] = {
        {0.45, 0.5, 0.9, 0.9, 0},               // 0.45 / 0.5
        {0.5004, 0.5, 0.9, 1.0008, 0},          // terms within 0.001 stay as computed
        {0.630, 0.662, 0.9, 0.630 / 0.662, 0},  // 0.952, not 0.630 / (0.9 x 0.662) = 1.057
        {0.9, 0.9005, 0.9, 1.0, 0},             // the limit above the cap counts as 0.9
        {0.947, 0.926, 0.9, 0.947 / 0.9, 0},    // 1.0522
        {0.7, 0.85, 0.8, 0.875, 0},             // the cap 0.8 from C55/67
        {0.0005, 0.5, 0.9, 0.0, 0},             // not present
        {0.3, -0.2, 0.9, -1.0, 0},              // a limit below 0: no value holds, judged
        {0.3, 0.0, 0.9, -1.0, 0},
        {0.3, 0.5, 0.0, -1.0, 1},               // no cap
        {-0.3, 0.5, 0.9, -1.0, 1},              // an error code of the check
    };
    for (const auto &c : cases) {
        invalid = 0;
        EXPECT_NEAR(Fatigue_Shear_Utilisation(c.t1, c.t2, c.cap, &invalid), c.expected, 1e-12) << c.t1 << " " << c.t2;
        EXPECT_EQ(invalid, c.invalid) << c.t1;
    }
    // Ranges: not ok above the limit as the check's raise compares them
    // (its ratio 1 + 2^-23, no band in N/mm2); utilisations: not ok above 1
    // as computed (EN 1992-1-1, 6.8.7); error codes never ok.
    EXPECT_TRUE(Fatigue_Range_Ok(141.30, 141.30));
    EXPECT_TRUE(Fatigue_Range_Ok(141.30001, 141.30));
    EXPECT_FALSE(Fatigue_Range_Ok(141.3005, 141.30));
    EXPECT_FALSE(Fatigue_Range_Ok(141.302, 141.30));
    EXPECT_FALSE(Fatigue_Range_Ok(-2.0, 141.30));
    EXPECT_TRUE(Fatigue_Utilisation_Ok(0.9996));
    EXPECT_TRUE(Fatigue_Utilisation_Ok(1.0));
    EXPECT_FALSE(Fatigue_Utilisation_Ok(1.0004));
    EXPECT_FALSE(Fatigue_Utilisation_Ok(1.001));
    EXPECT_FALSE(Fatigue_Utilisation_Ok(-0.0011));
}

class Fatigue_Chapter : public Calc_Run {
  protected:
    void SetUp() override
    {
        Calc_Run::SetUp();
        Section_Model *p = m.get();
        p->d_top = p->d_bottom = 5.0;
        p->steel_index[0] = p->steel_index[1] = 4; // B500B
        p->base_on = 1;
        p->base_as_bars = 1;
        p->bar_count[0][0] = 4;
        p->bar_diameter[0][0] = 7; // 16 mm
        p->bar_distance[0][0] = 5.0;
        for (int k = 0; k < BAR_LAYERS; ++k)
            p->bar_count[1][k] = 0;
        p->output_control.sketches = 0;
        p->check_bending = 0;
        p->sls_law = 2;
        p->concrete_tension = 0;
        Model_Derive_Values(p);
        p->alpha_e[0] = p->alpha_e[1] = 200000.0 / (22000.0 * std::pow(3.8, 0.3));
        p->check_fatigue = 1;
        p->fatigue_method = 0;
        p->fatigue_steel = 1;
        p->fatigue_concrete = 1;
        p->fatigue_check_only = 1;
        p->delta_sigma_rsk[0] = 162.5;
        p->phi_fat = 1.0;
        Loads(CHECK_FATIGUE, {{0.0, 120.0}, {0.0, 40.0}});
    }

    std::string Chapter(int level)
    {
        m->output_control.detail_level = level;
        Vev_End_Text(nullptr);
        Captured_Stream out;
        Vev_Fatigue_Check(m.get(), out.get());
        Vev_End_Text(out.get());
        return out.Text();
    }
};

TEST_F(Fatigue_Chapter, CaseAByHandAtThreeLevels)
{
    Report();
    const double *sum = Fatigue_Summary(m.get());
    EXPECT_NEAR(sum[FATIGUE_RANGE_BOTTOM], 194.87, 0.01);
    EXPECT_NEAR(sum[FATIGUE_U_C], 1.234, 0.0005);
    EXPECT_EQ(CHECK_COUNTERS[CHECK_FATIGUE], 1);
    const std::string level2 = Chapter(2);
    EXPECT_NE(level2.find("U╬\\c1╬r = 13.21/14.96+0.43╬/.╬r(1-4.40/13.21)╬/1/2╬r = 1.234"), std::string::npos) << level2;
    EXPECT_NE(level2.find("U╬\\c╬r = 1.234  >  1  " + NOT_OK + "\n"), std::string::npos) << level2;
    EXPECT_NE(level2.find("U╬\\s1u╬r = 194.87 N/mm²  >  U╬\\s2u╬r = 141.30 N/mm²  " + NOT_OK + "\n"),
              std::string::npos)
        << level2;
    Expect_Golden(level2, "fatigue_chapter_level2.vev");
    Expect_Golden(Chapter(1), "fatigue_chapter_level1.vev");
    const std::string level0 = Chapter(0);
    Expect_Golden(level0, "fatigue_chapter_level0.vev");
    EXPECT_EQ(level0.find("Nachweis nicht geführt"), std::string::npos);
    EXPECT_EQ(level0.find("Lk "), std::string::npos);
    // The chapter only prints: the counters stay as the run left them.
    CHECK_COUNTERS[CHECK_FATIGUE] = 0;
    Chapter(2);
    EXPECT_EQ(CHECK_COUNTERS[CHECK_FATIGUE], 0);
}

// The verdict line of the concrete shows the utilisation's side of 1 and
// fails above 1 as computed (EN 1992-1-1, 6.8.7), without tolerance.
TEST_F(Fatigue_Chapter, ConcreteVerdictNearOne)
{
    Report();
    const struct {
        double u;
        std::string line;
    } cases[] = {{0.9996, "U╬\\c╬r = 0.9996  <  1  " + OK + "\n"},
                 {1.0, "U╬\\c╬r = 1.000  \xF3  1  " + OK + "\n"},
                 {1.0004, "U╬\\c╬r = 1.0004  >  1  " + NOT_OK + "\n"},
                 {1.001, "U╬\\c╬r = 1.001  >  1  " + NOT_OK + "\n"}};
    for (const auto &c : cases) {
        Fatigue_Summary(m.get())[FATIGUE_U_C] = c.u;
        const std::string text = Chapter(1);
        EXPECT_NE(text.find(c.line), std::string::npos) << c.u << "\n" << text;
    }
}

// Case A has no bars at the top: that face has no initial reinforcement and
// no fatigue area, so it has no stress range to check and shows none. The
// chapter prints one value for the initial links a_sbv,0, that of its
// "Anfangsbewehrung" line.
TEST_F(Fatigue_Chapter, FaceWithoutSteelIsNotCheckedAndInitialLinksHaveOneValue)
{
    Report();
    const std::string level2 = Chapter(2);
    EXPECT_EQ(level2.find("╠╬\\so"), std::string::npos) << level2;
    EXPECT_EQ(level2.find("U╬\\s1o"), std::string::npos) << level2;
    EXPECT_NE(level2.find("U╬\\s1u╬r = 194.87 N/mm²"), std::string::npos) << level2;
    const std::regex links("a╬\\\\sbv,0╬r = ([-0-9.]+) cm²/m");
    std::vector<std::string> values;
    for (auto it = std::sregex_iterator(level2.begin(), level2.end(), links); it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1]);
    ASSERT_GE(values.size(), 2u) << level2;
    for (const std::string &v : values)
        EXPECT_EQ(v, values.front()) << level2;
}

// With bars at the top as well, both faces are checked; the top face's
// stresses are compressive, and the range line writes the subtraction of the
// negative smallest stress with its parentheses, "max - (min)", and the
// difference it prints is the range it states.
TEST_F(Fatigue_Chapter, NegativeSmallestStressInParentheses)
{
    m->bar_count[1][0] = 2;
    m->bar_diameter[1][0] = 7; // 16 mm
    m->bar_distance[1][0] = 5.0;
    Model_Derive_Values(m.get());
    m->alpha_e[0] = m->alpha_e[1] = 200000.0 / (22000.0 * std::pow(3.8, 0.3));
    Report();
    const std::string level2 = Chapter(2);
    EXPECT_EQ(level2.find("--"), std::string::npos) << level2;
    const std::regex range("ú╠╬\\\\so,equ╬r = (-[0-9.]+) - \\((-[0-9.]+)\\) = ([0-9.]+) N/mm²");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(level2, match, range)) << level2;
    EXPECT_NEAR(std::stod(match[1]) - std::stod(match[2]), std::stod(match[3]), 0.011);
}

// Case A with the simplified method and the position's own factors, among
// them a serviceability gamma_s of 1.3: the steel's range 194.87 N/mm2 is
// held to k1 = 70 N/mm2 as it stands (EN 1992-1-1, 6.8.6 (1)), as the
// chapter's formula and its member line both say, not to 70 / 1.3 = 53.85.
TEST_F(Fatigue_Chapter, SimplifiedRangeTakesNoFactor)
{
    m->fatigue_method = 1;
    m->delta_sigma_rsk[1] = 70.0;
    m->situation = 3; // "frei"
    m->safety = Safety_Factors{0, 1.5, 1.15, 1.0, 1.3, 1.5, 1.15, 4};
    Report();
    EXPECT_DOUBLE_EQ(Fatigue_Permissible_Range(m.get(), 0), 70.0);
    const std::string level2 = Chapter(2);
    EXPECT_NE(level2.find("ú╠╬\\s,zul╬r = 70.0 N/mm²"), std::string::npos) << level2;
    EXPECT_NE(level2.find("ú╠╬\\su,zul╬r = 70.00 N/mm²"), std::string::npos) << level2;
    EXPECT_EQ(level2.find("53.8"), std::string::npos) << level2;
}

// Without raising, the steel's range beyond its limit stands in the
// chapter's result as an exceedance of the combination of the largest
// stress (Lk 1, sigma_s = 292.31 N/mm2) with both values, at every detail
// level: case A by the damage-equivalent ranges (194.87 > 141.30 N/mm2) and
// by the simplified method of 6.8.6 (1) (194.87 > k1 = 70 N/mm2, its
// factor 1.0).
TEST_F(Fatigue_Chapter, RangeBeyondItsLimitIsAnExceedance)
{
    const struct {
        int method;
        const char *line;
    } cases[] = {{0, "Lk 1: U╬\\s1u╬r = 194.87 N/mm² > U╬\\s2u╬r = 141.30 N/mm²"},
                 {1, "Lk 1: ú╠╬\\su╬r = 194.87 N/mm² > ú╠╬\\su,zul╬r = 70.00 N/mm²"}};
    m->delta_sigma_rsk[1] = 70.0;
    for (const auto &c : cases) {
        m->fatigue_method = c.method;
        if (c.method == 1)
            m->safety = Safety_Factors{0, 1.5, 1.15, 1.0, 1.0, 1.5, 1.15, 4};
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << "method " << c.method << " level " << level);
            m->output_control.detail_level = level;
            Reset_Report_Globals();
            const std::string text = Report();
            const size_t result = text.rfind("Ergebnis»");
            ASSERT_NE(result, std::string::npos);
            EXPECT_NE(text.find(c.line, result), std::string::npos) << text.substr(result);
            EXPECT_NE(text.find("s. Ermüdungsnachweis", result), std::string::npos);
        }
    }
}

// The dynamic factor counts as given however close to 1: case A's steel
// alone with Delta sigma_Rsk = 224.5 N/mm2 holds at 224.5 / 1.15 = 195.22 >
// 194.87 N/mm2 and fails with Delta phi_fat = 1.005 at 224.5 / (1.15 x
// 1.005) = 194.25 N/mm2, at every detail level. The formula line states the
// limit the check compares with.
TEST_F(Fatigue_Chapter, DynamicFactorJustAboveOneCounts)
{
    m->fatigue_concrete = 0;
    m->delta_sigma_rsk[0] = 224.5;
    const struct {
        double phi;
        bool fails;
        std::string u_s2;
    } cases[] = {{1.0, false, "U╬\\s2╬r = ú╠╬\\Rsk╬r(N╬/*╬r)/└╬\\s,fat╬r = 195.22 N/mm²\n"},
                 {1.005, true, "U╬\\s2╬r = ú╠╬\\Rsk╬r(N╬/*╬r)/ú┌╬\\fat╬r/└╬\\s,fat╬r = 194.25 N/mm²\n"}};
    for (const auto &c : cases) {
        m->phi_fat = c.phi;
        for (int level : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "phi " << c.phi << " level " << level);
            m->output_control.detail_level = level;
            Reset_Report_Globals();
            const std::string text = Report();
            EXPECT_EQ(CHECK_COUNTERS[CHECK_FATIGUE], c.fails ? 1 : 0);
            const size_t result = text.rfind("Ergebnis»");
            ASSERT_NE(result, std::string::npos);
            EXPECT_EQ(text.find("Lk 1: U╬\\s1u╬r = 194.87 N/mm² > U╬\\s2u╬r = 194.25 N/mm²", result) != std::string::npos,
                      c.fails)
                << text.substr(result);
        }
        EXPECT_EQ(Chapter(2).find("mit ú┌╬\\fat╬r = 1.005") != std::string::npos, c.fails);
        EXPECT_NE(Chapter(1).find(c.u_s2), std::string::npos) << Chapter(1);
    }
}

// The simplified concrete check (EN 1992-1-1, (6.77)) with its right-hand
// side above 0.9 (f_ck up to 50 N/mm2): sigma_c,max / f_cd,fat against 0.9,
// at every detail level. Case A (the cracked section linear, sigma_c =
// 13.206 M / 120): M = 122 / 121 kNm gives sigma_c = 13.426 / 13.316 N/mm2,
// 0.5 + 0.45 x 13.316 / 14.96 = 0.90054 > 0.9 and E = 13.426 / 14.96 =
// 0.89747: U_c = 0.89747 / 0.9 = 0.99718 holds; M = 123 / 122 kNm gives
// E = 13.536 / 14.96 = 0.90482 against min(0.90387, 0.9): 1.00536 fails.
TEST_F(Fatigue_Chapter, ConcreteRightHandSideAboveItsCapIsCappedAtEveryLevel)
{
    m->fatigue_method = 1;
    m->fatigue_steel = 0;
    const struct {
        double m_1, m_2, u;
    } cases[] = {{122.0, 121.0, 0.99718}, {123.0, 122.0, 1.00536}};
    for (const auto &c : cases) {
        Loads(CHECK_FATIGUE, {{0.0, c.m_1}, {0.0, c.m_2}});
        for (int level : {0, 1, 3}) {
            SCOPED_TRACE(::testing::Message() << "M " << c.m_1 << " level " << level);
            m->output_control.detail_level = level;
            const std::string list = Report();
            const double *sum = Fatigue_Summary(m.get());
            EXPECT_GT(sum[FATIGUE_U_C2], 0.9);
            EXPECT_NEAR(sum[FATIGUE_U_C], c.u, 2e-4);
            EXPECT_EQ(m->error_flags[CHECK_FATIGUE], 0);
            EXPECT_EQ(m->error_flags[RUN_CHECK_FAILED], c.u > 1.0 ? 1 : 0);
            EXPECT_EQ(list.find("Bemessung erfolgreich") != std::string::npos, c.u < 1.0) << list;
        }
    }
}

// The run without an output list settles the same utilisations, flags and
// counters as the run with one.
TEST_F(Fatigue_Chapter, SameVerdictsWithoutAList)
{
    Run_Position_Calculation(m.get(), nullptr, 1);
    double silent[FATIGUE_SUMMARY_SIZE];
    std::memcpy(silent, Fatigue_Summary(m.get()), sizeof silent);
    int flags[RESULT_ERROR_FLAGS];
    std::memcpy(flags, m->error_flags, sizeof flags);
    const int counter = CHECK_COUNTERS[CHECK_FATIGUE];
    Report();
    EXPECT_EQ(std::memcmp(silent, Fatigue_Summary(m.get()), sizeof silent), 0);
    EXPECT_EQ(std::memcmp(flags, m->error_flags, sizeof flags), 0);
    EXPECT_EQ(counter, CHECK_COUNTERS[CHECK_FATIGUE]);
    EXPECT_EQ(counter, 1);
}

// Case A with shear: V = 150 / 50 kN and given links a_sw = 25.01 cm2/m
// (2 legs of 10 mm at 6.28 cm). The struts are checked by EN 1992-1-1,
// (6.77) with f_cdv,fat = nu f_cd,fat (6.8.7 (3)) by both methods:
// nu = 0.6 (1 - 30/250) = 0.528, f_cdv,fat = 0.528 x 14.96 = 7.899 N/mm2;
// sigma_cd = V (cot theta + tan theta) / (b z) with cot theta 2.5, z = 0.9 d
// = 49.5 cm: 150 x 2.9 / (30 x 49.5) = 0.29293 kN/cm2 = 2.9293 N/mm2 and
// 0.9764 N/mm2; E = 2.9293 / 7.899 = 0.3709, 0.5 + 0.45 x 0.9764 / 7.899 =
// 0.5556 <= 0.9. U_cv = 0.3709 / min(0.5556, 0.9) = 0.667 by both methods.
// The strut line shows these terms, never the 0.43 form of (6.72).
class Fatigue_Chapter_Shear : public Fatigue_Chapter {
  protected:
    void SetUp() override
    {
        Fatigue_Chapter::SetUp();
        m->fatigue_shear = 1;
        m->stirrup_legs = 2;
        m->stirrup_diameter = 4; // 10 mm
        m->stirrup_spacing = 6.28;
        m->base_shear_reinforcement = 25.0;
        Model_Derive_Values(m.get());
        m->alpha_e[0] = m->alpha_e[1] = 200000.0 / (22000.0 * std::pow(3.8, 0.3));
        m->loads[CHECK_FATIGUE][0].v_z = 150.0e3; // N
        m->loads[CHECK_FATIGUE][1].v_z = 50.0e3;
        m->delta_sigma_rsk[1] = 70.0;
        m->delta_sigma_rsk_v[0] = 79.5;
        m->delta_sigma_rsk_v[1] = 70.0;
    }
};

TEST_F(Fatigue_Chapter_Shear, StrutLineShowsTheTermsItsCheckComputes)
{
    const struct {
        int method;
        double u_cv;
    } cases[] = {{0, 0.6674}, {1, 0.6674}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.method);
        m->fatigue_method = c.method;
        Report();
        const double *sum = Fatigue_Summary(m.get());
        EXPECT_NEAR(sum[FATIGUE_U_CV1], 0.3709, 0.0005);
        EXPECT_NEAR(sum[FATIGUE_U_CV2], 0.5556, 0.0005);
        EXPECT_NEAR(sum[FATIGUE_U_CV], c.u_cv, 0.0005);
        const std::string level2 = Chapter(2);
        const std::string verdict = "0.667";
        EXPECT_NE(level2.find("U╬\\cv1╬r = 2.93/7.90 = 0.371  <  U╬\\cv2╬r = 0.5+0.45╬/.╬r0.98/7.90 = 0.556  <  0.9"
                              "  ê  U╬\\cv╬r = " +
                              verdict),
                  std::string::npos)
            << level2;
        EXPECT_NE(Chapter(1).find("U╬\\cv1╬r = 0.371  <  U╬\\cv2╬r = 0.556  <  0.9  ê  U╬\\cv╬r = " + verdict),
                  std::string::npos);
        // The formula the method states for the struts.
        const std::string formula = c.method == 0 ? "Querkraft: U╬\\cv1╬r = |╠╬\\cd,max╬r|/f╬\\cdv,fat╬r  ¾  U╬\\cv2╬r = "
                                                    "0.5+0.45╬/.╬r|╠╬\\cd,min╬r|/f╬\\cdv,fat╬r  ¾  0.9 mit "
                                                  : "Querkraft: U╬\\cv1╬r,U╬\\cv2╬r analog U╬\\c1╬r,U╬\\c2╬r mit ";
        EXPECT_NE(level2.find(formula + "f╬\\cdv,fat╬r = Ã╬/.╬rf╬\\cd,fat╬r = 7.90 N/mm² (Ã = 0.53)\n"),
                  std::string::npos)
            << level2;
        const size_t strut = level2.find("U╬\\cv1╬r = 2.93");
        ASSERT_NE(strut, std::string::npos);
        EXPECT_EQ(level2.find("0.43", strut), std::string::npos) << level2.substr(strut);
    }
}

// A stress range and its limit print with the digits and the sign of the
// check's verdict (Fatigue_Range_Ok): a range above its limit reads above
// it, one below reads below it, never "141.30 > 141.30" or "70.00 < 70.00".
// Limits: method 0 U_s2 = 162.5 / 1.15 = 141.304348 N/mm2 and U_s2v = 79.5
// / 1.15 = 69.130435 N/mm2; method 1 70 N/mm2 (its factor 1.0).
TEST_F(Fatigue_Chapter_Shear, RangeAndLimitShowTheDigitsOfTheVerdict)
{
    const double zul = 162.5 / 1.15, zul_v = 79.5 / 1.15;
    const struct {
        int method;
        int entry; // range in the fatigue summary
        double range;
        std::string line;
    } cases[] = {
        {0, FATIGUE_RANGE_BOTTOM, zul + 0.0005, "U╬\\s1u╬r = 141.305 N/mm²  >  U╬\\s2u╬r = 141.304 N/mm²  " + NOT_OK},
        {0, FATIGUE_RANGE_BOTTOM, zul - 0.0005, "U╬\\s1u╬r = 141.3038 N/mm²  <  U╬\\s2u╬r = 141.3043 N/mm²  " + OK},
        {0, FATIGUE_RANGE_BOTTOM, zul, "U╬\\s1u╬r = 141.30 N/mm²  \xF3  U╬\\s2u╬r = 141.30 N/mm²  " + OK},
        {0, FATIGUE_RANGE_LINKS_Z, zul_v + 0.0005, "U╬\\s1v╬r = 69.131 N/mm²  >  U╬\\s2v╬r = 69.130 N/mm²  " + NOT_OK},
        {1, FATIGUE_RANGE_BOTTOM, 70.0004, "ú╠╬\\su╬r = 70.0004 N/mm²  >  ú╠╬\\su,zul╬r = 70.0000 N/mm²  " + NOT_OK},
        {1, FATIGUE_RANGE_BOTTOM, 69.9996, "ú╠╬\\su╬r = 69.9996 N/mm²  <  ú╠╬\\su,zul╬r = 70.0000 N/mm²  " + OK},
        {1, FATIGUE_RANGE_LINKS_Z, 69.9996, "ú╠╬\\sv╬r = 69.9996 N/mm²  <  ú╠╬\\sv,zul╬r = 70.0000 N/mm²  " + OK},
        // A range designed to its limit, below it by the last digit of a
        // double: six decimals do not tell them apart, the list's two do.
        {0, FATIGUE_RANGE_LINKS_Z, std::nextafter(zul_v, 0.0),
         "U╬\\s1v╬r = 69.13 N/mm²  \xF3  U╬\\s2v╬r = 69.13 N/mm²  " + OK},
        {1, FATIGUE_RANGE_LINKS_Z, std::nextafter(70.0, 0.0),
         "ú╠╬\\sv╬r = 70.00 N/mm²  \xF3  ú╠╬\\sv,zul╬r = 70.00 N/mm²  " + OK},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " range " << c.range);
        m->fatigue_method = c.method;
        if (c.method == 1)
            m->safety = Safety_Factors{0, 1.5, 1.15, 1.0, 1.0, 1.5, 1.15, 4};
        Report();
        Fatigue_Summary(m.get())[c.entry] = c.range;
        const std::string text = Chapter(1);
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
    }
}

// A member declared without links that the fatigue design gave links: the
// note says which equation failed and by what, with the direction in
// biaxial mode; nothing where no links were designed for it.
TEST_F(Fatigue_Chapter, UnlinkedNoteNamesWhatFailed)
{
    const std::string tail = ": Querkraftbewehrung aus Ermüdung erforderlich";
    const struct {
        bool uniaxial;
        Fatigue_Unlinked_Before before;
        std::string text; // empty: no note
    } cases[] = {
        {true, {78, 0, 0.5914, 0.5665, 1.04390}, "(6.78) ohne Querkraftbewehrung nicht erfüllt (U = 1.044)" + tail},
        {true, {78, 0, 0.9004, 0.9003, 1.00044}, "(6.78) ohne Querkraftbewehrung nicht erfüllt (U = 1.0004)" + tail},
        {true, {79, 0, 0.7574, -0.0681, -1.0}, "(6.79) ohne Querkraftbewehrung nicht erfüllt (U╬\\c2v╬r = -0.068 ¾ 0)" + tail},
        {true, {78, 0, -1.0, -1.0, -1.0}, "(6.78) ohne Querkraftbewehrung nicht erfüllt (V╬\\Rd,c╬r = 0)" + tail},
        {false, {78, 1, 1.09, 0.78, 1.397}, "(6.78) ohne Querkraftbewehrung nicht erfüllt (y-Richtung: U = 1.397)" + tail},
        {true, {0, 0, 0.0, 0.0, 0.0}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        m->uniaxial = c.uniaxial ? 1 : 0;
        Set_Fatigue_Unlinked_Before(m.get(), c.before);
        Vev_End_Text(nullptr);
        Captured_Stream out;
        Vev_Fatigue_Unlinked_Note(m.get(), out.get());
        Vev_End_Text(out.get());
        if (c.text.empty())
            EXPECT_EQ(out.Text().find("Querkraftbewehrung"), std::string::npos) << out.Text();
        else
            EXPECT_NE(out.Text().find(c.text), std::string::npos) << out.Text();
    }
    m->uniaxial = 1;
}

} // namespace
