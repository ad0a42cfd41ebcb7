// The largest reinforcement ratio and the failed design in the list, run in
// refresh mode on copies of the examples: a slab's ratio over its metre
// strip, a biaxial combination that only the largest ratio stops, and the
// one form of the final result of a failed design with its reasons.
//
// Hand values (independent of the engines; C30/37, B500A, recommended
// values: f_cd = 20 N/mm2, parabola-rectangle law, steel with the inclined
// branch to 1.05 f_yd at 25 per mille, eps_ud = 22.5 per mille; EN
// 1992-1-1, 3.1.7 and 3.2.7):
// - "rechteck" as a slab, h = 60 cm, per metre (b = 100 cm): M = +200
//   kNm/m at d = 55 cm ends on eps_ud with eps_c = 1.464 per mille, x =
//   3.36 cm: A_s = 8.19 cm2/m; M = -120 kNm/m at d = 56 cm: eps_c = 1.054,
//   A_s = 4.79 cm2/m. The envelope 12.98 cm2/m over 100 x 60 = 6000 cm2/m
//   is 0.216 %, whatever width b the model keeps: above 0.20 %, within
//   0.40 % (each face alone 0.14 % and 0.08 %).
// - "rechteck_zweiachsig" under the German annex (f_cd = 0.85 x 30 / 1.5 =
//   17 N/mm2), 30/60, corner groups at 4 cm from the top and 6 cm from the
//   bottom, M_y = 1000 kNm, rho_s,max = 4 % (72 cm2). The least steel of a
//   doubly reinforced section is 72.80 cm2 (x = 33.31 cm with eps_s1 =
//   eps_yd = 2.174 per mille: A_s1 = 52.24, A_s2 = 20.57 cm2). The design
//   of the program fills the ranks one after the other (the example's
//   groups at most 50 cm2): one axis 2 x 50 + 2 x 8.77 cm2, all four
//   groups on one rank 4 x 22.16 = 88.64 cm2 = 4.92 % of 1800 cm2, the
//   least of its arrangements. Check of the latter: x = 8.52 cm, eps_c =
//   3.5, top bars 3.5 x 4.52 / 8.52 = 1.857 per mille (371.4 N/mm2,
//   1646 kN), bottom bars 3.5 x 45.48 / 8.52 = 18.68 per mille (450.5
//   N/mm2, 1997 kN), concrete 0.8095 x 8.52 x 30 x 1.7 = 351.7 kN:
//   351.7 + 1646 = 1997.7 kN, and 351.7 x 0.5046 + 1646 x 0.50 = 1000.5
//   kNm. Both exceed 4 %: the combination fails on the ratio.
// - "rechteck" (b/h = 30/60) with (0, +200) and (0, -120) kNm, the second
//   with V = 2000 kN: V_Rd,max = b_w z nu f_cd / (cot + tan) <= 0.30 x
//   0.9 x 0.56 x 0.528 x 20000 / 2 = 798 kN (theta = 45 deg), so the
//   links fail. The bending faces 8.55 + 4.89 = 13.45 cm2 = 0.747 % of
//   1800 cm2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Ratio_Reasons : public Ratio_Position {};

TEST_F(Ratio_Reasons, TheRatioOfASlabIsPerMetre)
{
    const struct Case {
        double width;     // the model's stored width b [cm], no part of a slab
        double max_ratio; // [%]
        const char *excess;
    } cases[] = {
        {500.0, 0.20, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.22% > 0.20%"},
        {30.0, 0.20, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.22% > 0.20%"},
        {30.0, 0.40, nullptr},
        {30.0, 0.50, nullptr},
        {500.0, 0.50, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.max_ratio));
        Position("rechteck", [&](Section_Model *m) {
            m->section_type = SECTION_SLAB;
            m->b = c.width;
            m->max_reinforcement_ratio = c.max_ratio;
            Set_Bending_Loads(m, {{0.0, 200.0}, {0.0, -120.0}});
        });
        // No combination exceeds the ratio on its own.
        EXPECT_EQ(list.rfind("max. Bewehrungsgrad überschritten", list.find("Endergebnis")), std::string::npos);
        if (c.excess) {
            EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", c.excess, FAILURE}), "")
                << final_result;
            EXPECT_EQ(list.find(SUCCESS), std::string::npos);
        } else {
            EXPECT_EQ(Missing_In_Order(final_result, {"maximale Bewehrung: ╬tA╬\\so╬r = 4.79 cm², A╬\\su╬r = 8.19 cm²",
                                                      SUCCESS}),
                      "")
                << final_result;
            EXPECT_EQ(list.find("max. Bewehrungsgrad überschritten"), std::string::npos);
        }
    }
}

TEST_F(Ratio_Reasons, ABiaxialCombinationStoppedByTheLargestRatioNamesIt)
{
    Position(
        "rechteck_zweiachsig",
        [](Section_Model *m) {
            m->max_reinforcement_ratio = 4.0;
            Set_Bending_Loads(m, {{0.0, 1000.0}});
        },
        "Deutschland");
    const size_t from = list.find("Biege-/Schubbemessung");
    const std::string chapter = list.substr(from, list.find("Endergebnis") - from);
    EXPECT_EQ(Missing_In_Order(chapter, {"M╬\\y,Ed╬r = 1000.00 kNm", "Biegebemessung: ╬t", "Bewehrung nicht ermittelbar",
                                         "Biegebemessung: ╬t",
                                         "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 4.92% > 4.00%",
                                         "Fehler bei der Bemessung", "Ergebnis nicht ermittelbar"}),
              "")
        << chapter;
    // The reasons of a section that cannot carry at any ratio stay out.
    EXPECT_EQ(chapter.find("Traglast erreicht"), std::string::npos) << chapter;
    EXPECT_EQ(chapter.find("Lösung nicht ermittelbar"), std::string::npos) << chapter;
    EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", "s. Biege-/Schubbemessung", FAILURE}), "")
        << final_result;
}

TEST_F(Ratio_Reasons, AFailedDesignHasOneFinalFormWithEveryReason)
{
    // The links fail in the second combination; the largest ratio 8 % holds
    // the faces, 0.70 % does not: both are the failed design without
    // reinforcement lines, the second with the excess as a further reason.
    const struct Case {
        double max_ratio;
        std::vector<std::string> reasons;
    } cases[] = {
        {8.0, {"Bewehrung nicht ermittelbar", "s. Biege-/Schubbemessung", FAILURE}},
        {0.70,
         {"Bewehrung nicht ermittelbar", "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.75% > 0.70%",
          "s. Biege-/Schubbemessung", FAILURE}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max_ratio);
        Position("rechteck", [&](Section_Model *m) {
            m->shear_on = 1;
            m->max_reinforcement_ratio = c.max_ratio;
            Set_Bending_Loads(m, {{0.0, 200.0}, {0.0, -120.0, 0.0, 2000.0}});
        });
        EXPECT_EQ(Missing_In_Order(final_result, c.reasons), "") << final_result;
        const std::string verdict_part = final_result.substr(0, final_result.find(FAILURE));
        for (const char *line : {"maximale Bewehrung", "A╬\\so╬r", "a╬\\sbV╬r"})
            EXPECT_EQ(verdict_part.find(line), std::string::npos) << line << "\n" << final_result;
        EXPECT_EQ(list.find(SUCCESS), std::string::npos);
    }
}

// Every failed combination gives its reason with the values it compared,
// on both roads and at every detail level: in the combination's text at
// levels 0 to 2 (at 0 after its summary), and written in detail after the
// governing or numbered combination at levels 3 to 5, once.
// Hand values (C30/37, f_cd = 20 N/mm2 under the recommended values):
// - Lk 2 with V_Ed = 2000 kN at d = 56 cm (the top face of M = -120 kNm):
//   V_Ed > 0.5 nu b_w d f_cd = 0.5 x 0.528 x 300 x 560 x 20 N = 887.04 kN
//   (EN 1992-1-1, 6.2.2 (6), nu = 0.6 (1 - 30/250) = 0.528), the bound
//   that the design compares before it chooses a strut angle, printed under
//   its own name and without one; (6.9) at theta = 45 deg with z = 54.0 cm
//   gives 855.36 kN, so no strut angle carries it either. Under the German
//   annex (nu = 0.675, f_cd = 0.85 x 30 / 1.5 = 17 N/mm2) the bound is 0.5 x
//   0.675 x 300 x 560 x 17 N = 963.90 kN. The values the failed check
//   leaves undetermined (rho_l, V_Rd,c, Delta F_sd) are not printed, and
//   the general road marks the links of the failed direction failed.
// - "rechteck" with rho_s,max = 0.40 %: M = 250 kNm at d = 55 cm (x =
//   10.136 cm, eps_s = 15.49 per mille, sigma_s = 447.5 N/mm2, F_c = 0.8095
//   x 0.30 x 0.10136 x 20000 = 492.3 kN) needs A_s = 11.00 cm2 = 0.61 % of
//   1800 cm2.
// - "rechteck_zweiachsig" under the German annex with 4 %: M_y = 1000 kNm
//   needs 4.92 % (the hand values at the top of this file).
// With a minimum reinforcement switched on, the largest ratio stays the
// user's (the minimum's code 1, 2 or 3 is no ratio):
// - minimum by combination (1), 0.40 %: 11.00 cm2 = 0.61 % as above (the
//   beam minimum max(0.26 x 2.9 / 500; 0.0013) x 30 x 55 = 2.49 cm2 does
//   not govern, and the empty top face stays empty).
// - column minimum (3), 0.40 %: EN 1992-1-1, 9.5.2 (2), A_s,min = max(0.10
//   N_Ed / f_yd; 0.002 A_c) = 0.002 x 1800 = 3.60 cm2, half on each face:
//   the top face 0 becomes 1.80 cm2, so the row needs 11.00 + 1.80 = 12.80
//   cm2 = 0.71 %.
// - beam minimum (2), 0.50 %: N = -500 kN, M = 300 kNm at d = 55 cm: M_s =
//   300 + 500 x 0.25 = 425 kNm, x = 18.50 cm (eps_c = 3.5, eps_s = 6.91 per
//   mille, sigma_s = 439.3 N/mm2), F_c = 0.8095 x 30 x 18.50 x 2.0 = 898.4
//   kN: A_s = (898.4 - 500) / 43.93 = 9.07 cm2 = 0.504 %.
// - "rechteck_zweiachsig", minimum by combination (1.1), 1.00 %: M_y = 380
//   kNm on the bottom groups at d = 54 cm: x = 16.61 cm, eps_s = 7.88 per
//   mille, sigma_s = 440.2 N/mm2, F_c = 0.8095 x 30 x 16.61 x 2.0 = 806.8
//   kN: A_s = 18.33 cm2 = 1.02 %.
TEST_F(Ratio_Reasons, AFailedCombinationShowsWhyAtEveryDetailLevel)
{
    const std::string gt = "  ╬{C 1 230 0 0}╬H>╬r╬{C 768}  ";
    const std::string bound = "0.5╬/.╬rÃ╬/.╬rb╬\\w╬r╬/.╬rd╬/.╬rf╬\\cd╬r";
    const struct Road {
        const char *example, *annex;
        double max_ratio; // [%]
        int minimum;      // minimum reinforcement: 0 none, 1 by combination, 2 beams, 3 columns
        bool shear;
        std::vector<Bending_Load> loads;
        std::vector<std::string> reasons; // after "Lk 2"
    } roads[] = {
        {"rechteck", nullptr, 8.0, 0, true, {{0.0, 200.0, 0.0, 50.0}, {0.0, -120.0, 0.0, 2000.0}},
         {"Bemessungsquerkraft V╬\\Ed╬r = 2000.00 kN", bound + " = 887.04 kN",
          "Nachweis: V╬\\Ed╬r = 2000.00 kN" + gt + bound + " = 887.04 kN", "a╬\\sbv╬r Fehler",
          "Fehler beim Nachweis für Querkraft"}},
        {"rechteck", "Deutschland", 8.0, 0, true, {{0.0, 200.0, 0.0, 50.0}, {0.0, -120.0, 0.0, 2000.0}},
         {"Bemessungsquerkraft V╬\\Ed╬r = 2000.00 kN", bound + " = 963.90 kN",
          "Nachweis: V╬\\Ed╬r = 2000.00 kN" + gt + bound + " = 963.90 kN", "Fehler beim Nachweis für Querkraft"}},
        {"rechteck", nullptr, 0.40, 0, false, {{0.0, 100.0}, {0.0, 250.0}},
         {"max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.61% > 0.40%"}},
        {"rechteck", nullptr, 0.40, 1, false, {{0.0, 100.0}, {0.0, 250.0}},
         {"max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.61% > 0.40%"}},
        {"rechteck", nullptr, 0.40, 3, false, {{0.0, 100.0}, {0.0, 250.0}},
         {"max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.71% > 0.40%"}},
        {"rechteck", nullptr, 0.50, 2, false, {{0.0, 100.0}, {-500.0, 300.0}},
         {"max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.504% > 0.500%"}},
        {"rechteck_zweiachsig", nullptr, 8.0, 0, true, {{0.0, 200.0, 0.0, 50.0}, {0.0, -120.0, 0.0, 2000.0}},
         {"Bemessungsquerkraft V╬\\z,Ed╬r = 2000.00 kN", bound + " = 887.04 kN",
          "Nachweis: V╬\\z,Ed╬r = 2000.00 kN" + gt + bound + " = 887.04 kN", "a╬\\sbv,z╬r Fehler",
          "a╬\\sbv╬r Fehler", "Fehler beim Nachweis für Querkraft"}},
        {"rechteck_zweiachsig", "Deutschland", 4.0, 0, false, {{0.0, 100.0}, {0.0, 1000.0}},
         {"max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 4.92% > 4.00%"}},
        {"rechteck_zweiachsig", "Deutschland", 4.0, 3, false, {{0.0, 100.0}, {0.0, 1000.0}},
         {"max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 4.92% > 4.00%"}},
        {"rechteck_zweiachsig", nullptr, 1.00, 1, false, {{0.0, 100.0}, {0.0, 380.0}},
         {"max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 1.02% > 1.00%"}},
    };
    const struct Level {
        int detail, combination; // detail level; detailed combination (1 governing, -n number n)
    } levels[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 0}, {4, 0}, {5, -1}};
    for (const Road &road : roads) {
        for (const Level &level : levels) {
            SCOPED_TRACE(std::string(road.example) + " " + (road.annex ? road.annex : "") + " " + road.reasons[0] +
                         " minimum " + std::to_string(road.minimum) + " level " +
                         std::to_string(level.detail) + " " + std::to_string(level.combination));
            Position(
                road.example,
                [&](Section_Model *m) {
                    m->shear_on = road.shear ? 1 : 0;
                    m->max_reinforcement_ratio = road.max_ratio;
                    m->min_reinforcement = road.minimum;
                    m->output_control.detail_level = level.detail;
                    m->output_control.detailed_combination = level.combination;
                    m->output_control.intermediate_results = 0;
                    Set_Bending_Loads(m, road.loads);
                },
                road.annex);
            if (HasFatalFailure())
                return;
            ASSERT_FALSE(bending.empty());
            const std::string &chapter = bending;
            std::vector<std::string> expected = {"Lk 2"};
            expected.insert(expected.end(), road.reasons.begin(), road.reasons.end());
            EXPECT_EQ(Missing_In_Order(chapter, expected), "") << chapter;
            EXPECT_EQ(Count(chapter, road.reasons[0]), 1u) << chapter;
            // The failed combination's block holds no error value printed as
            // a number, and no strut angle beside a bound that has none.
            const std::string failed = chapter.substr(chapter.find(road.reasons[0]));
            EXPECT_EQ(failed.find("-1.00"), std::string::npos) << failed;
            if (road.shear) {
                EXPECT_EQ(failed.substr(0, failed.find("Fehler beim Nachweis")).find("░"), std::string::npos)
                    << failed;
            }
            if (level.detail == 3 && level.combination == 1 && road.shear) {
                EXPECT_EQ(Missing_In_Order(chapter, {"Ergebnistabelle", "Lk 1 (maßgebend)", "Lk 2"}), "");
            }
            EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "");
        }
    }
}

// A minimum that raises a combination's areas beyond the largest ratio
// fails the combination as a design beyond it does, on both engines, with
// the ratio of the raised areas (0.10 %):
// - "rechteck", M = 20 kNm, column minimum (3): the design needs about 0.81
//   cm2 = 0.05 %; EN 1992-1-1, 9.5.2 (2): 0.002 x 1800 = 3.60 cm2, half on
//   each face, 0.20 %;
// - "rechteck_zweiachsig", M_y = 25 kNm, minimum by combination (1.1):
//   about 1.1 cm2 = 0.06 %; (9.1N) 0.0015062 x 30 x 54 = 2.44 cm2 = 0.14 %
//   (rho as in refresh_minimum_terms_test.cpp);
// - "rechteck", M = 20 kNm, minimum by combination (1): the (9.1N) row
//   appended for the bottom face alone, 0.0015062 x 30 x 55 = 2.49 cm2 =
//   0.138 % of 1800 cm2, while the combination's design stays at 0.05 %;
//   under the German annex that row holds the steel for the cracking
//   moment, M_cr = f_ctm W = 0.28965 x 30 x 60^2 / 6 = 5214 kNcm, with f_yk
//   and x of 2.3 to 4 cm: z = 55 - 0.4 x = 53.4 to 54.1 cm, A_s = 5214 /
//   (50 z) = 1.93 to 1.95 cm2 = 0.107 to 0.108 %.
// At every detail level, and the final chapter fails.
TEST_F(Ratio_Reasons, AMinimumBeyondTheLargestRatioFailsTheCombination)
{
    const struct Road {
        const char *example;
        int minimum;
        Bending_Load load;
        const char *excess;
        const char *annex = nullptr;
    } roads[] = {
        {"rechteck", 3, {0.0, 20.0}, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.20% > 0.10%"},
        {"rechteck_zweiachsig", 1, {0.0, 25.0}, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.14% > 0.10%"},
        {"rechteck", 1, {0.0, 20.0}, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.14% > 0.10%"},
        {"rechteck", 1, {0.0, 20.0}, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.11% > 0.10%", "Deutschland"},
    };
    for (const Road &road : roads) {
        for (int detail : {0, 1, 3}) {
            SCOPED_TRACE(std::string(road.example) + " minimum " + std::to_string(road.minimum) + " level " +
                         std::to_string(detail));
            Position(road.example, [&](Section_Model *m) {
                m->min_reinforcement = road.minimum;
                m->max_reinforcement_ratio = 0.10;
                m->output_control.detail_level = detail;
                m->output_control.intermediate_results = 0;
                Set_Bending_Loads(m, {road.load});
            }, road.annex);
            if (HasFatalFailure())
                return;
            ASSERT_FALSE(bending.empty());
            const std::string &chapter = bending;
            EXPECT_EQ(Missing_In_Order(chapter, {road.excess, "Ergebnis nicht ermittelbar"}), "") << chapter;
            // No result line of the chapter ("statisch erforderliche" is
            // the design's own line beside a minimum).
            EXPECT_EQ(chapter.find("erforderliche Bewehrung: ╬t"), std::string::npos) << chapter;
            EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
            EXPECT_EQ(list.find(SUCCESS), std::string::npos);
        }
    }
}

// A hot design (EN 1992-1-2, Annex B, temperature profile) is bound by the
// largest ratio as the cold design is, on both engines, and fails in the
// fire chapter with the ratio of its areas, at every detail level:
// - "rechteck_brand" (30/60) with a fire combination of M = 2500 kNm
//   needs far more than 8 % (even cold, with z <= 50 cm the tension face
//   alone needs 2500 / 0.50 / 43.48 = 115 cm2 = 6.4 %, and the compression
//   zone of 30 cm cannot carry 5000 kN without as much steel again).
// - "rechteck_brand_zweiachsig" (30/60, bottom groups at d = 55 cm) with
//   M_y = 300 kNm under 1.00 %: the design of the fire combination at
//   normal temperature (gamma_c = gamma_s = 1.0: f_cd = 30 N/mm2, f_yd =
//   500 and f_td = 525 N/mm2 at eps_ud = 25 per mille, as the chapter
//   prints them) has mu = 300 / (0.30 x 0.55^2 x 30000) = 0.1102, x = 7.97
//   cm, eps_s = 20.66 per mille, sigma_s = 520.2 N/mm2, F_c = 0.8095 x 30
//   x 7.97 x 3.0 = 580.4 kN, A_s = 11.16 cm2 = 0.62 %, within the limit;
//   the hot steel of the fire's temperature needs more than 1.00 %, so the
//   excess is the hot design's own.
TEST_F(Ratio_Reasons, AHotDesignBeyondTheLargestRatioFailsInItsChapter)
{
    const std::string excess = "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = ";
    const struct Road {
        const char *example;
        double max_ratio, moment; // [%], [kNm]
        const char *hot_forces;   // the forces line of the hot design of Lk 2
        const char *limit;
    } roads[] = {
        {"rechteck_brand", 8.0, 2500.0, "M╬\\Ed╬r = 2500.00 kNm", "% > 8.00%"},
        {"rechteck_brand_zweiachsig", 1.0, 300.0, "N╬\\Ed╬r = 0.00 kN, M╬\\y,Ed╬r = 300.00 kNm", "% > 1.00%"},
    };
    for (const Road &road : roads) {
        for (int detail : {0, 1, 3}) {
            SCOPED_TRACE(std::string(road.example) + " level " + std::to_string(detail));
            Position(road.example, [&](Section_Model *m) {
                m->output_control.detail_level = detail;
                m->max_reinforcement_ratio = road.max_ratio;
                Set_Bending_Loads(m, {{0.0, 140.0}, {0.0, road.moment}}, CHECK_FIRE);
            });
            if (HasFatalFailure())
                return;
            // From the hot design of Lk 2 (the cold chapter has no such
            // combination) to the end of the fire chapter.
            const size_t end = list.find("Endergebnis");
            const size_t from = list.find(road.hot_forces);
            ASSERT_LT(from, end);
            const std::string chapter = list.substr(from, end - from);
            EXPECT_EQ(Missing_In_Order(chapter, {excess, "Ergebnis nicht ermittelbar"}), "") << chapter;
            const size_t at = chapter.find(excess);
            ASSERT_NE(at, std::string::npos);
            const std::string line = chapter.substr(at, chapter.find('\n', at) - at);
            EXPECT_NE(line.find(road.limit), std::string::npos) << line;
            EXPECT_GT(std::stod(line.substr(excess.size())), road.max_ratio) << line;
            EXPECT_EQ(chapter.find("erforderliche Bewehrung"), std::string::npos) << chapter;
        }
    }
}

// A fire combination beyond the largest ratio (1.00 %) fails with that
// reason whatever its place among the fire combinations, first or after a
// passing one (0, 140 kNm): the fire chapter writes the temperature
// profile and the hot design, and no reason of the profile or the
// materials. Hand values over A_c = 30 x 60 = 1800 cm2, concrete at
// theta_M = 99 deg C with f_c,theta = 30 N/mm2 (gamma_M,fi = 1.0) on the
// reduced width 30 - 2 x 3.41 = 23.18 cm, d = 55 cm, the law of EN
// 1992-1-2, 3.2.2 (1) with its descending branch (Figure 3.1) from
// eps_c1,theta = 3.99 to 0 at eps_cu1,theta = 22.48 per mille: the least
// steel is that of the strongest state, whose top fibre lies between the
// two (a fibre model of the reduced section, 1500 layers, the steel of EN
// 1992-1-2, 3.2.3, with the thermal strains of "rechteck_brand", 2.39 per
// mille of the concrete and 8.51 of the bottom bars, mechanical = total -
// thermal; "rechteck_brand_zweiachsig" has none):
// - "rechteck_brand", M = 220 kNm: the bottom bars at 607 deg C hold
//   f_sy,theta = 0.454 x 500 = 227.1 N/mm2 (Table 3.2a, class N); the top
//   fibre at 5.40 per mille (mechanical), the bars at 23.4: A_s = 18.74
//   cm2 = 1.04 %;
// - "rechteck_brand_zweiachsig", M_y = 320 kNm: the bottom groups at 555
//   deg C hold 0.61 x 500 = 305.1 N/mm2; the top fibre at 5.85 per mille,
//   the bars at 19.9: A_s = 20.98 cm2 = 1.17 % (with a plateau at f_c,theta
//   up to eps_cu1,theta 20.80 cm2 = 1.16 %).
// The general engine also designs the fire combination at normal
// temperature first, and the fire steps do not follow a failure there: M_y
// = 460 kNm needs at d = 55 cm (gamma = 1.0 as above) mu = 0.1690, x =
// 12.70 cm, eps_s = 11.66 per mille, sigma_s = 510.2 N/mm2, F_c = 0.8095 x
// 30 x 12.70 x 3.0 = 925.3 kN, A_s = 18.14 cm2 = 1.008 %. The chapter then
// takes its profile from the passing combination, and the failed one
// names its excess, in either place. The standard engine designs the fire
// combination hot only: "rechteck_brand" under M = 460 kNm has its
// strongest state with the top fibre at 11.48 per mille (mechanical; 9.09
// total) and the bars at 14.64 per mille, below their plateau: A_s = 45.81
// cm2 = 2.54 % (with a plateau at f_c,theta 42.10 cm2 = 2.34 %); the hot
// design fails on the ratio, which the chapter names after the profile of
// the passing combination.
TEST_F(Ratio_Reasons, AFireCombinationBeyondTheLargestRatioFailsWhateverItsPlace)
{
    const std::string excess = "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = ";
    const struct Case {
        const char *example;
        std::vector<double> moments; // the fire combinations' M (M_y) [kNm]
        int detail;
        const char *forces; // the forces line of the failed combination
        const char *ratios;
    } cases[] = {
        {"rechteck_brand", {220.0, 140.0}, 0, "M╬\\Ed╬r = 220.00 kNm", "1.04% > 1.00%"},
        {"rechteck_brand", {220.0, 140.0}, 1, "M╬\\Ed╬r = 220.00 kNm", "1.04% > 1.00%"},
        {"rechteck_brand", {220.0, 140.0}, 3, "M╬\\Ed╬r = 220.00 kNm", "1.04% > 1.00%"},
        {"rechteck_brand", {140.0, 220.0}, 1, "M╬\\Ed╬r = 220.00 kNm", "1.04% > 1.00%"},
        {"rechteck_brand", {460.0, 140.0}, 1, "M╬\\Ed╬r = 460.00 kNm", "2.54% > 1.00%"},
        {"rechteck_brand", {140.0, 460.0}, 1, "M╬\\Ed╬r = 460.00 kNm", "2.54% > 1.00%"},
        {"rechteck_brand_zweiachsig", {320.0, 140.0}, 0, "M╬\\y,Ed╬r = 320.00 kNm", "1.17% > 1.00%"},
        {"rechteck_brand_zweiachsig", {320.0, 140.0}, 1, "M╬\\y,Ed╬r = 320.00 kNm", "1.17% > 1.00%"},
        {"rechteck_brand_zweiachsig", {320.0, 140.0}, 3, "M╬\\y,Ed╬r = 320.00 kNm", "1.17% > 1.00%"},
        {"rechteck_brand_zweiachsig", {140.0, 320.0}, 1, "M╬\\y,Ed╬r = 320.00 kNm", "1.17% > 1.00%"},
        {"rechteck_brand_zweiachsig", {460.0, 140.0}, 1, "M╬\\y,Ed╬r = 460.00 kNm", "1.01% > 1.00%"},
        {"rechteck_brand_zweiachsig", {140.0, 460.0}, 1, "M╬\\y,Ed╬r = 460.00 kNm", "1.01% > 1.00%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + std::to_string(c.moments[0]) + ", " +
                     std::to_string(c.moments[1]) + " level " + std::to_string(c.detail));
        Position(c.example, [&](Section_Model *m) {
            m->output_control.detail_level = c.detail;
            m->max_reinforcement_ratio = 1.0;
            std::vector<Bending_Load> loads;
            for (double moment : c.moments)
                loads.push_back({0.0, moment});
            Set_Bending_Loads(m, loads, CHECK_FIRE);
        });
        if (HasFatalFailure())
            return;
        const size_t end = list.find("Endergebnis");
        const size_t from = list.rfind("Brandbemessung", end);
        ASSERT_LT(from, end);
        const std::string chapter = list.substr(from, end - from);
        for (const char *false_reason : {"Fehler bei der Ermittlung der Materialfestigkeiten",
                                         "Temperaturprofil kann nicht ermittelt werden"})
            EXPECT_EQ(chapter.find(false_reason), std::string::npos) << chapter;
        std::vector<std::string> parts;
        if (c.detail > 0) // level 0 writes no profile
            parts = {"Temperaturprofil:", "Heißbemessung:", "Materialdaten:"};
        parts.insert(parts.end(), {c.forces, excess + c.ratios, "Ergebnis nicht ermittelbar"});
        EXPECT_EQ(Missing_In_Order(chapter, parts), "") << chapter;
        EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
        EXPECT_EQ(list.find(SUCCESS), std::string::npos);
    }
}

// The excess over the largest ratio reads in as many digits as it takes:
// "rechteck" with +250 and -150 kNm under rho_s,max = 0.95 %. Hand values:
// A_s = 11.00 cm2 for +250 kNm (above); -150 kNm at d = 56 cm ends on
// eps_ud = 22.5 per mille with eps_c = 2.774 per mille (mu = 0.0797, omega
// = 0.0834), F_c = 280.1 kN, sigma_s = 454.1 N/mm2: A_s = 6.17 cm2. 17.17
// cm2 over 1800 cm2 is 0.954 %, which two decimals would print as 0.95 %.
TEST_F(Ratio_Reasons, TheExcessOfTheLargestRatioShowsInItsDigits)
{
    Position("rechteck", [](Section_Model *m) {
        m->max_reinforcement_ratio = 0.95;
        Set_Bending_Loads(m, {{0.0, 250.0}, {0.0, -150.0}});
    });
    EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar",
                                              "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.954% > 0.950%",
                                              FAILURE}),
              "")
        << final_result;
}

// A general design whose largest ratio lies just below its need fails on
// it at every detail level, however little it lies below: "rechteck_zweiachsig"
// (bottom groups at d = 54 cm) with M_y = +200 kNm. Hand values: eps_c =
// 3.5, x = 8.135 cm, eps_s = 19.73 per mille, sigma_s = 451.5 N/mm2, C =
// 395.1 kN: A_s = 8.7514 cm2 = 0.48619 % of 1800 cm2. At 0.4860 % (8.748
// cm2) M_Rd = 199.93 kNm < 200 kNm: the row fails on the ratio; at 0.4862
// % it is designed with 2 x 4.38 cm2.
TEST_F(Ratio_Reasons, AGeneralDesignJustShortOnTheLargestRatioFailsOnIt)
{
    const struct {
        double max_ratio; // [%]
        const char *excess;
    } cases[] = {
        {0.4860, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.4862% > 0.4860%"},
        {0.4862, nullptr},
    };
    for (const auto &c : cases)
        for (int level : {0, 1, 3}) {
            SCOPED_TRACE(::testing::Message() << c.max_ratio << " level " << level);
            Position("rechteck_zweiachsig", [&](Section_Model *m) {
                m->max_reinforcement_ratio = c.max_ratio;
                Set_Bending_Loads(m, {{0.0, 200.0}});
                m->output_control.detail_level = level;
            });
            if (c.excess) {
                EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "")
                    << final_result;
                EXPECT_NE(list.find(c.excess), std::string::npos) << list;
                EXPECT_EQ(list.find(SUCCESS), std::string::npos);
            } else {
                EXPECT_EQ(Missing_In_Order(final_result, {"maximale Bewehrung", "A╬\\s1╬r = 4.38 cm²", SUCCESS}),
                          "")
                    << final_result;
                EXPECT_EQ(list.find("max. Bewehrungsgrad überschritten"), std::string::npos);
            }
        }
}

} // namespace
