// Checks without raising ("nur Check, keine Bewehrungserhöhung") through the
// calculation run: every limit a check exceeds stands in its chapter with the
// values compared at every detail level, and the list ends with "Endergebnis"
// and a verdict that names the failed check; a check that the section cannot
// take is said so and keeps the run from success.
//
// Position: the rectangle b = 30, h = 60 cm of the run tests, C30/37
// (f_ctm = 2.8965 N/mm2) and B500A, only a given bottom area A_s at d = 55 cm
// (no top bars), the linear service law with alpha_e = E_s / E_cm = 200000 /
// 32837 = 6.0908 and no concrete tension, bars phi 8 mm, w_lim = 0.30 mm.
//
// Hand values of the crack width, EN 1992-1-1, 7.3.4 (Equations 7.8, 7.9,
// 7.11): cracked rectangle rho = A_s/(b d), xi = -alpha_e rho +
// sqrt((alpha_e rho)^2 + 2 alpha_e rho), sigma_s = M/(A_s (d - xi d/3));
// A_c,eff = b 2.5 (h - d) = 375 cm2 (2.5 (h - d) = 12.5 cm lies below
// (h - x)/3 for every x below 22.5 cm), rho_eff = A_s/375; c = 50 - phi/2
// mm; s_r,max = 3.4 c + 0.425 x 0.8 x 0.5 phi/rho_eff; eps_sm - eps_cm =
// max(sigma_s - 0.4 f_ctm (1 + alpha_e rho_eff)/rho_eff, 0.6 sigma_s)/E_s.
// For A_s = 6.50 cm2, M = 120 kNm: x = 10.801 cm, sigma_s = 359.18 N/mm2,
// s_r,max = 234.86 mm, eps_sm - eps_cm = 1.4264 per mille, w_k = 0.3350 mm
// > 0.30 mm. For M = 100 kNm: sigma_s = 299.31 N/mm2, eps_sm - eps_cm =
// 1.1271 per mille, w_k = 0.2647 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "nad/nad_input_block.h"
#include "tests/beton_ec2_querschnitt/given_areas_fixture.h"
#include "tests/report/report_fixture.h"

namespace {

constexpr int BAR_8 = 2; // index of 8 mm in the bar sizes

class Check_Only_Run : public Given_Areas_Run {
  protected:
    void SetUp() override
    {
        Given_Areas_Run::SetUp();
        Section_Model *p = m.get();
        p->check_crack = 1;
        p->crack_check_only = 1;
        p->crack_method = 1; // 7.3.4
        p->crack_min_restraint = 0;
        p->crack_width_limit = 1;
        p->crack_diameter[0] = p->crack_diameter[1] = BAR_8;
        p->wk_top = p->wk_bottom = 0.3;
        p->kt_mode = 0; // long-term loading, k_t = 0.4
        p->fct_final_factor = 1.0;
        Given_Areas(6.50, 0.0);
    }
};

// The text after the last "Endergebnis" heading of a report.
std::string Final_Chapter(const std::string &text)
{
    const size_t at = text.rfind("Endergebnis");
    return at == std::string::npos ? std::string() : text.substr(at);
}

// w_k of the bottom face by hand (header) [mm], with the steel stress
// into *steel_stress [N/mm2] when it is given.
double Hand_Crack_Width(double as, double m_knm, double phi, double *steel_stress = nullptr)
{
    const double alpha = 200000.0 / (22000.0 * std::pow(3.8, 0.3));
    const double fctm = 0.3 * std::pow(30.0, 2.0 / 3.0);
    const double rho = as / (30.0 * 55.0);
    const double a = alpha * rho;
    const double x = (-a + std::sqrt(a * a + 2.0 * a)) * 55.0; // [cm]
    const double sigma_s = m_knm * 1.0e6 / (as * 100.0 * (55.0 - x / 3.0) * 10.0);
    if (steel_stress)
        *steel_stress = sigma_s;
    const double rho_eff = as / 375.0;
    const double s_r = 3.4 * (50.0 - phi / 2.0) + 0.425 * 0.8 * 0.5 * phi / rho_eff;
    const double strain = std::fmax(sigma_s - 0.4 * fctm * (1.0 + alpha * rho_eff) / rho_eff, 0.6 * sigma_s) / 200000.0;
    return s_r * strain;
}

// The crack width 0.3350 mm above 0.30 mm (header) at every detail level:
// the chapter states it with the values compared, the check's result gives
// no pass, and the list ends with "Endergebnis" and the failure verdict
// naming "Rissnachweis".
TEST_F(Check_Only_Run, ExceededCrackWidthFailsAtEveryLevel)
{
    Loads(CHECK_CRACK, {{0.0, 120.0}});
    EXPECT_NEAR(Hand_Crack_Width(6.5, 120.0, 8.0), 0.3350, 0.0001);
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const std::string text = Report_At(level);
        EXPECT_NEAR(Result_Value(&m->results[CHECK_CRACK][0], RESULT_CRACK_WIDTH + 1), 0.3350, 0.0005);
        EXPECT_NEAR(m->results[CHECK_CRACK][0].amounts.value[AMOUNT_BOTTOM], 6.50, 1e-9); // not raised
        const size_t chapter = text.find(". Rissnachweis»");
        const size_t final_result = text.rfind("Endergebnis");
        ASSERT_NE(chapter, std::string::npos);
        ASSERT_NE(final_result, std::string::npos);
        const std::string crack = text.substr(chapter, final_result - chapter);
        EXPECT_NE(crack.find("w╬\\u╬r = 0.335 mm > w╬\\u,lim╬r = 0.30 mm"), std::string::npos) << crack;
        EXPECT_NE(crack.find("nicht ok !!"), std::string::npos);
        EXPECT_EQ(crack.find("Nachweis erbracht"), std::string::npos);
        const std::string verdict = Final_Chapter(text);
        EXPECT_NE(verdict.find("Fehler bei der Bemessung !!"), std::string::npos) << verdict;
        EXPECT_NE(verdict.find("s. Rissnachweis"), std::string::npos);
        EXPECT_EQ(verdict.find("Bemessung erfolgreich"), std::string::npos);
        EXPECT_EQ(CHECK_COUNTERS[CHECK_CRACK], 1);
    }
}

// A stress check without raising that fails is a result of the given
// areas: the cracked section of the header carries 6.50 cm2 at sigma_s =
// 359.18 N/mm2 under 120 kNm, so 419.0 N/mm2 under 140 kNm, above 0.8 f_yk
// = 400 N/mm2 (EN 1992-1-1, 7.2 (5)). The chapter's result names the areas
// checked and the exceedance, never "Ergebnis nicht ermittelbar", at every
// detail level, and the list ends with the failure.
TEST_F(Check_Only_Run, FailedStressCheckShowsTheAreasChecked)
{
    m->check_crack = 0;
    m->check_stress = 1;
    m->stress_check_only = 1;
    m->stress_steel = 1;
    m->stress_steel_mode = 0;
    m->sigma_s_factor[0] = m->sigma_s_factor[1] = 0.8;
    m->stress_concrete = 0;
    Loads(CHECK_STRESS, {{0.0, 140.0}});
    double sigma_s = 0.0;
    Hand_Crack_Width(6.5, 140.0, 8.0, &sigma_s);
    ASSERT_NEAR(sigma_s, 419.0, 0.1);
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const std::string text = Report_At(level);
        const size_t chapter = text.find(". Spannungsnachweis");
        const size_t final_result = text.rfind("Endergebnis");
        ASSERT_NE(chapter, std::string::npos) << text;
        ASSERT_NE(final_result, std::string::npos);
        const std::string stress = text.substr(chapter, final_result - chapter);
        EXPECT_EQ(stress.find("Ergebnis nicht ermittelbar"), std::string::npos) << stress;
        EXPECT_NE(stress.find("Bewehrung"), std::string::npos) << stress;
        EXPECT_NE(stress.find("nicht ok !!"), std::string::npos) << stress;
        EXPECT_NE(Final_Chapter(text).find("Fehler bei der Bemessung !!"), std::string::npos);
    }
}

// A given 3.00 cm2 under M = 120 kNm has no service state: by the header's
// cracked section rho = 0.0018182, x = 7.599 cm and sigma_s = 120 kNm /
// (3.00 cm2 x 52.47 cm) = 762.4 N/mm2 > f_yk = 500 N/mm2 (and even the
// tensile strength f_tk = 525 N/mm2 gives only about 3.00 x 52.5 x 0.525 =
// 83 kNm). The chapter names that reason at every detail level, beside
// the failure, and the final result names the check with it.
TEST_F(Check_Only_Run, GivenSteelThatYieldsNamesTheReason)
{
    Given_Areas(3.0, 0.0);
    Loads(CHECK_CRACK, {{0.0, 120.0}});
    double sigma_s = 0.0;
    Hand_Crack_Width(3.0, 120.0, 8.0, &sigma_s);
    EXPECT_NEAR(sigma_s, 762.4, 0.1);
    const std::string reason = "Betonstahl fließt (╠╬\\s╬r > f╬\\yk╬r): kein Gebrauchszustand";
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const std::string text = Report_At(level);
        const size_t chapter = text.find(". Rissnachweis»");
        const size_t final_result = text.rfind("Endergebnis");
        ASSERT_NE(chapter, std::string::npos);
        ASSERT_NE(final_result, std::string::npos);
        EXPECT_NE(text.substr(chapter, final_result - chapter).find(reason), std::string::npos) << text;
        const std::string verdict = Final_Chapter(text);
        EXPECT_NE(verdict.find("s. Rissnachweis"), std::string::npos) << verdict;
        EXPECT_EQ(verdict.find("Bemessung erfolgreich"), std::string::npos);
        EXPECT_EQ(Exceedance_Count(CHECK_CRACK, 0), 1);
    }
    // 6.50 cm2 under the same load stays elastic (359.2 N/mm2): no such reason.
    Given_Areas(6.5, 0.0);
    EXPECT_EQ(Report_At(3).find(reason), std::string::npos);
}

// Each check without raising whose given reinforcement has no strain state
// under a combination says why, in its result at every detail level, and
// the list ends with its failure. Sagging M = +60 kNm on the given top face
// alone (6.50 cm2, none at the bottom): M_cr = f_ctm b h^2 / 6 = 2.8965 x
// 30 x 60^2 / 6 = 52.1 kNm < 60 kNm, the bottom cracks and no bar crosses
// the cracks, so no cracked state balances the load. The same holds for a
// section given no reinforcement at all: no bar crosses the cracks (the
// check's own first step of bars is no given steel that could yield). The
// bottom face given 3.00 cm2 under 120 kNm has no state below f_yk (sigma_s
// 762.4 N/mm2 by the cracked section of the header; at f_tk = 525 N/mm2 it
// carries about 3.00 x 52.5 x 0.52 = 82 kNm): its steel yields.
TEST_F(Check_Only_Run, WithoutAStateEveryCheckSaysWhy)
{
    const std::string no_equilibrium = "kein Gleichgewicht im gerissenen Zustand";
    const std::string yields = "Betonstahl fließt (╠╬\\s╬r > f╬\\yk╬r): kein Gebrauchszustand";
    const struct {
        int type;
        const char *name;
        double bottom, top, moment;
        const std::string *reason;
    } cases[] = {
        {CHECK_CRACK, "Rissnachweis", 0.0, 6.5, 60.0, &no_equilibrium},
        {CHECK_STRESS, "Spannungsnachweis", 0.0, 6.5, 60.0, &no_equilibrium},
        {CHECK_STRESS, "Spannungsnachweis", 3.0, 0.0, 120.0, &yields},
        {CHECK_FATIGUE, "Ermüdungsnachweis", 0.0, 6.5, 60.0, &no_equilibrium},
        {CHECK_FATIGUE, "Ermüdungsnachweis", 3.0, 0.0, 120.0, &yields},
        {CHECK_TIGHTNESS, "Dichtigkeitsnachweis", 0.0, 6.5, 60.0, &no_equilibrium},
        {CHECK_CRACK, "Rissnachweis", 0.0, 0.0, 60.0, &no_equilibrium},
        {CHECK_STRESS, "Spannungsnachweis", 0.0, 0.0, 60.0, &no_equilibrium},
        {CHECK_FATIGUE, "Ermüdungsnachweis", 0.0, 0.0, 60.0, &no_equilibrium},
        {CHECK_TIGHTNESS, "Dichtigkeitsnachweis", 0.0, 0.0, 60.0, &no_equilibrium},
    };
    for (const auto &c : cases) {
        m->check_crack = c.type == CHECK_CRACK;
        m->check_stress = c.type == CHECK_STRESS;
        m->stress_check_only = m->stress_steel = 1;
        m->stress_steel_mode = 0;
        m->sigma_s_factor[0] = m->sigma_s_factor[1] = 0.8;
        m->stress_concrete = 0;
        m->check_fatigue = c.type == CHECK_FATIGUE;
        m->fatigue_check_only = m->fatigue_steel = 1;
        m->fatigue_method = 1;
        m->fatigue_concrete = m->fatigue_shear = 0;
        m->check_tightness = c.type == CHECK_TIGHTNESS;
        m->tight_kind = m->tight_proof = 0;
        m->tight_check_only = 1;
        m->x_d_allowed = 30.0;
        Given_Areas(c.bottom, c.top);
        if (c.type == CHECK_FATIGUE)
            Loads(c.type, {{0.0, c.moment}, {0.0, 20.0}});
        else
            Loads(c.type, {{0.0, c.moment}});
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << c.name << " A_s " << c.bottom << "/" << c.top << " level " << level);
            const std::string text = Report_At(level);
            const size_t result = text.rfind("Ergebnis»"), final_result = text.rfind("Endergebnis");
            ASSERT_NE(result, std::string::npos) << text;
            ASSERT_NE(final_result, std::string::npos) << text;
            EXPECT_NE(text.substr(result).find("Lk 1: " + *c.reason), std::string::npos) << text.substr(result);
            const std::string verdict = Final_Chapter(text);
            EXPECT_NE(verdict.find(std::string("s. ") + c.name), std::string::npos) << verdict;
            EXPECT_EQ(verdict.find("Bemessung erfolgreich"), std::string::npos);
        }
    }
}

// The same section under M = 100 kNm holds (w_k = 0.2647 mm by hand): the
// chapter says "Nachweis erbracht", the list ends with the success verdict
// and no exceedance, at the summary level and the detailed one alike.
TEST_F(Check_Only_Run, HeldCrackWidthEndsWithSuccess)
{
    Loads(CHECK_CRACK, {{0.0, 100.0}});
    EXPECT_NEAR(Hand_Crack_Width(6.5, 100.0, 8.0), 0.2647, 0.0001);
    for (int level : {0, 1, 3}) {
        SCOPED_TRACE(level);
        const std::string text = Report_At(level);
        EXPECT_NEAR(Result_Value(&m->results[CHECK_CRACK][0], RESULT_CRACK_WIDTH + 1), 0.2647, 0.0005);
        EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos);
        EXPECT_EQ(text.find("nicht ok"), std::string::npos);
        EXPECT_NE(Final_Chapter(text).find("Bemessung erfolgreich"), std::string::npos);
        EXPECT_EQ(CHECK_COUNTERS[CHECK_CRACK], 0);
    }
}

// Property: for generated areas, bar diameters and moments in check-only
// mode, the check's verdict in the list (an exceedance of the bottom face
// and the failure verdict, or neither) agrees with the hand crack width of
// the header at each detail level. Cases within 0.002 mm of the limit are
// left out (the program's and the hand's roundings may fall either side),
// and so are states whose steel stress reaches f_yk = 500 N/mm2, where the
// linear service state of the hand values no longer holds.
TEST_F(Check_Only_Run, VerdictAgreesWithHandCrackWidth)
{
    const double areas[] = {4.0, 5.5, 7.0, 9.0, 12.0};      // cm2
    const double moments[] = {60.0, 90.0, 120.0, 150.0};   // kNm
    const struct {
        int index;
        double mm;
    } bars[] = {{0, 6.0}, {2, 8.0}, {5, 12.0}, {7, 16.0}}; // index into the bar sizes, phi
    int n = 0;
    for (double as : areas)
        for (double moment : moments)
            for (const auto &bar : bars) {
                double sigma_s = 0.0;
                const double w = Hand_Crack_Width(as, moment, bar.mm, &sigma_s);
                if (std::fabs(w - 0.3) < 0.002 || sigma_s >= 500.0)
                    continue;
                const int level = n++ % 6;
                SCOPED_TRACE(testing::Message() << "A_s " << as << " M " << moment << " phi " << bar.mm << " level "
                                                << level << " w_k " << w);
                Given_Areas(as, 0.0);
                m->crack_diameter[0] = m->crack_diameter[1] = bar.index;
                Loads(CHECK_CRACK, {{0.0, moment}});
                const std::string text = Report_At(level);
                EXPECT_NEAR(Result_Value(&m->results[CHECK_CRACK][0], RESULT_CRACK_WIDTH + 1), w, 0.005 * w);
                const bool exceeded = w > 0.3;
                const std::string verdict = Final_Chapter(text);
                EXPECT_EQ(text.find("w╬\\u╬r = ") != std::string::npos &&
                              text.find("mm > w╬\\u,lim╬r = 0.30 mm") != std::string::npos,
                          exceeded);
                EXPECT_EQ(verdict.find("s. Rissnachweis") != std::string::npos, exceeded) << verdict;
                EXPECT_EQ(verdict.find("Bemessung erfolgreich") != std::string::npos, !exceeded);
            }
    EXPECT_GT(n, 0);
}

// The minimum against restraint without raising: a given 1.00 cm2 below the
// bottom face's minimum 2.4357 cm2 (EN 1992-1-1, (7.1) with k_c 0.4, k
// 0.79, f_ct,eff 1.8827 N/mm2, A_ct 900 cm2 and sigma_s 219.83 N/mm2 of
// Table 7.2N, as in service_checks_run_test.cpp) is not raised to it; the
// two areas stand compared in the chapter at the detail levels 0 and 1 and
// the verdict names the check.
TEST_F(Check_Only_Run, GivenAreaBelowMinimumFails)
{
    m->crack_width_limit = 0;
    m->crack_min_restraint = 1;
    m->kc_mode = 0;
    m->crack_diameter[0] = m->crack_diameter[1] = 7; // 16 mm
    Given_Areas(1.0, 1.0);
    Loads(CHECK_CRACK, {{0.0, 0.0}});
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        const std::string text = Report_At(level);
        EXPECT_NEAR(m->min_amounts.value[AMOUNT_BOTTOM], 2.4357, 0.0001);
        EXPECT_NEAR(m->envelopes[CHECK_CRACK].value[AMOUNT_BOTTOM], 1.0, 1e-9);
        EXPECT_NE(text.find("A╬\\su,0╬r = 1.00 cm² < A╬\\su,Min╬r = 2.44 cm²"), std::string::npos);
        EXPECT_NE(Final_Chapter(text).find("s. Rissnachweis"), std::string::npos);
    }
}

// A given k_c of 0 is no value: the minimum takes k_c = 0.4 of (7.2), the
// area of the test above, and the input log says so instead of "= 0.00".
TEST_F(Check_Only_Run, GivenKcOfZeroIsPrintedAsUsed)
{
    m->crack_check_only = 0;
    m->crack_width_limit = 0;
    m->crack_min_restraint = 1;
    m->kc_mode = 2;
    m->kc_free = 0.0;
    m->crack_diameter[0] = m->crack_diameter[1] = 7; // 16 mm
    Loads(CHECK_CRACK, {{0.0, 0.0}});
    m->output_control.input_parameters = 1;
    m->output_control.drawings = 0;
    Reset_Report_Globals();
    const std::string text = Run_Text();
    EXPECT_NEAR(m->min_amounts.value[AMOUNT_BOTTOM], 2.4357, 0.0001);
    EXPECT_NE(text.find("Beiwert für die Spannungsverteilung k╬\\c╬r aus Biegezwang"), std::string::npos);
    EXPECT_EQ(text.find("k╬\\c╬r = 0.00"), std::string::npos);
}

// A polygon asked for the crack check (the L of examples/polygon_l with its
// six single-bar groups): its chapter says that the check cannot be made,
// the final result says it was not made and the verdict is no success.
TEST_F(Check_Only_Run, PolygonCrackCheckIsNotDropped)
{
    const std::string path = std::string(K7_TEST_SOURCE_DIR) + "/../../examples/polygon_l/R001_01.INP";
    FILE *f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Model_Read(f, m.get()), 0);
    Nad_Read_Embedded_Keyword(f);
    Nad_Read_Input_Keyword(f);
    std::fclose(f);
    ASSERT_EQ(m->section_type, SECTION_POLYGON);
    m->check_crack = 1;
    m->crack_check_only = 0;
    m->crack_min_restraint = 0; // a note of a crack check made would say so
    m->output_control.sketches = 0;
    Loads(CHECK_CRACK, {{0.0, 60.0}});
    for (int level : {0, 3}) {
        SCOPED_TRACE(level);
        const std::string text = Report_At(level);
        const size_t chapter = text.find(". Rissnachweis»");
        ASSERT_NE(chapter, std::string::npos) << text;
        EXPECT_NE(text.find("polygonaler Querschnitt: Rissnachweis kann nicht geführt werden !", chapter),
                  std::string::npos);
        // No note of a check not made.
        EXPECT_EQ(text.find("Rissnachweis: Mindestbewehrung (Zwang) wird nicht berechnet."), std::string::npos);
        const std::string verdict = Final_Chapter(text);
        EXPECT_NE(verdict.find("Rissnachweis nicht geführt"), std::string::npos) << verdict;
        EXPECT_NE(verdict.find("s. Rissnachweis"), std::string::npos);
        EXPECT_EQ(verdict.find("Bemessung erfolgreich"), std::string::npos);
    }
}

} // namespace
