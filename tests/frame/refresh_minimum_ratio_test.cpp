// The minimum reinforcement against the largest ratio on the general
// section, run in refresh mode on copies of the examples: a robustness row
// of the German annex whose steel exceeds the largest ratio fails with its
// whole requirement, and a group with bars at both faces takes the (9.1N)
// minimum by its bars at the stretched face.
//
// Hand values, German annex (C30/37: f_ctm = 0.30 x 30^(2/3) = 2.8965
// N/mm2, f_cd = 0.85 x 30 / 1.5 = 17 N/mm2, parabola-rectangle with
// alpha_R = 0.8095 and k_a = 0.4160 at eps_cu2 = 3.5 per mille; the rows of
// the cracking moments designed with f_yk = 500 N/mm2, no hardening, limit
// strain 150 per mille). M_cr = f_ctm W of the gross section; the steel
// follows from F_c = 0.8095 b x f_cd = A_s f_yk and M_cr = F_c (d - 0.416
// x), the steel strain 3.5 (d - x) / x staying below 150 per mille:
// - rechteck_zweiachsig (30/60, groups at d = 54 cm for +M_y): W = 30 x
//   60^2 / 6 = 18000 cm3, M_cr = 52.14 kNm; x = 2.382 cm (eps_s = 75.8 per
//   mille), z = 53.01 cm, A_s = 5213.6 / (50 x 53.01) = 1.967 cm2 = 0.1093
//   % of 1800 cm2. (With eps_s held at 25 per mille it would be 1.975.)
// - its M_z row: W = 60 x 30^2 / 6 = 9000 cm3, M_cr = 26.07 kNm, b = 60,
//   d = 25 cm: x = 1.291 cm, A_s = 2.131 cm2 = 0.1184 %.
// - 40/100 with d = 94 cm: M_cr = 0.28965 x 40 x 100^2 / 6 = 193.10 kNm,
//   x = 3.795 cm, A_s = 4.179 cm2 = 0.1045 % of 4000 cm2.
// - polygon_l (the L of 2000 cm2), -M_y = 76.19 kNm over all six groups
//   on rank 1: 6 x 1.26 = 7.56 cm2 = 0.38 % (the program's layout; the
//   rule only needs it to exceed 0.20 % and 0.30 %).
// A design that stopped at the largest ratio instead (0.90 + 0.90 cm2 =
// 0.10 % for the first) carries 0.8095 x 30 x 2.180 x 1.7 x (54 - 0.907)
// = 47.8 kNm, 0.92 M_cr: no robustness steel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/point_list.h"
#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Minimum_Ratio : public Ratio_Position {};

const std::string EXCESS = "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = ";

// The polygon of a position made the rectangle 30/50 (y 0 to 30, z 0 to 50
// cm) without groups.
void Polygon_30_50(Section_Model *m)
{
    Clear_Polygon_Lists(m);
    const double outline[4][2] = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
    m->outline.count = 4;
    for (int i = 0; i < 4; ++i)
        m->outline.entries[i] = Point_Entry{i + 1, outline[i][0], outline[i][1], 0.0};
}

TEST_F(Minimum_Ratio, ARobustnessRowBeyondTheLargestRatioFailsWithItsWholeSteel)
{
    struct Road {
        const char *what, *example;
        double max_ratio; // [%]
        Bending_Load load;
        const char *numbers; // of the excess; null: within the limit
        std::function<void(Section_Model *)> more;
    };
    const auto none = [](Section_Model *) {};
    const Road roads[] = {
        {"M_y 25", "rechteck_zweiachsig", 0.10, {0.0, 25.0}, "0.11% > 0.10%", none},
        {"M_y 25, 0.105 %", "rechteck_zweiachsig", 0.105, {0.0, 25.0}, "0.109% > 0.105%", none},
        {"M_z 15", "rechteck_zweiachsig", 0.10, {0.0, 0.0, 15.0}, "0.12% > 0.10%", none},
        {"group 1 fixed at 0.50", "rechteck_zweiachsig", 0.10, {0.0, 25.0}, "0.11% > 0.10%",
         [](Section_Model *m) {
             m->auto_ranking = 0;
             m->groups[0].as_min = m->groups[0].as_max = 0.50;
         }},
        {"40/100", "rechteck_zweiachsig", 0.10, {0.0, 25.0}, "0.104% > 0.100%",
         [](Section_Model *m) {
             m->b = 40.0;
             m->h = 100.0;
         }},
        {"polygon_l, 0.20 %", "polygon_l", 0.20, {0.0, -30.0}, "0.38% > 0.20%", none},
        {"polygon_l, 0.30 %", "polygon_l", 0.30, {0.0, -30.0}, "0.38% > 0.30%", none},
        {"rechteck_brand_zweiachsig", "rechteck_brand_zweiachsig", 0.10, {0.0, 25.0}, "0.11% > 0.10%", none},
        {"M_y 25, 0.12 %", "rechteck_zweiachsig", 0.12, {0.0, 25.0}, nullptr, none},
        // The row's design, 1.967 cm2 = 0.109 %, lies within 0.12 %; the
        // base areas of groups 3 and 4 at the other face (second rank, not
        // designed) add 2 x 0.25 cm2 to the result: 2.467 cm2 = 0.137 %.
        {"base areas at the compressed face, 0.12 %", "rechteck_zweiachsig", 0.12, {0.0, 25.0}, "0.14% > 0.12%",
         [](Section_Model *m) {
             m->groups[2].as_min = m->groups[3].as_min = 0.25;
         }},
    };
    for (const Road &road : roads) {
        for (int detail : {0, 1, 3, 4, 5}) {
            SCOPED_TRACE(std::string(road.what) + " level " + std::to_string(detail));
            Position(
                road.example,
                [&](Section_Model *m) {
                    m->min_reinforcement = 1;
                    m->max_reinforcement_ratio = road.max_ratio;
                    m->output_control.detail_level = detail;
                    m->output_control.intermediate_results = 0;
                    Set_Bending_Loads(m, {road.load});
                    road.more(m);
                },
                "Deutschland");
            if (HasFatalFailure())
                return;
            ASSERT_FALSE(bending.empty());
            if (!road.numbers) { // 1.967 / 2 = 0.98 cm2 in each group at the face
                EXPECT_EQ(Missing_In_Order(final_result, {"A╬\\s1╬r = 0.98 cm², A╬\\s2╬r = 0.98 cm²", SUCCESS}), "")
                    << final_result;
                EXPECT_EQ(list.find(EXCESS), std::string::npos);
                continue;
            }
            EXPECT_EQ(Missing_In_Order(bending, {EXCESS + road.numbers, "Ergebnis nicht ermittelbar"}), "") << bending;
            EXPECT_EQ(Count(bending, EXCESS), 1u) << bending;
            // The combination's own design stands; only the minimum fails.
            EXPECT_EQ(bending.find("Fehler bei der Bemessung"), std::string::npos) << bending;
            EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
            EXPECT_EQ(list.find(SUCCESS), std::string::npos);
        }
    }
}

// rechteck_zweiachsig under the German annex, M_y 25 kNm, the two groups
// at the stretched face (d = 54 cm) held at 0.90 cm2 each, by their
// largest area or fixed (rank 0): their 1.80 cm2 carry the combination but
// not the cracking moment, which needs 1.967 cm2 (above). The robustness
// row fails at every detail level with its reason, once.
// The combination with both groups fixed is no design but the state of
// the fixed areas under its forces (every printed state balances them):
// F_s = F_c = M / z with 1.80 cm2; the steel elastic, eps_s = sigma_s /
// 200000, the parabola of EN 1992-1-1, 3.1.7 in its lower part, alpha_R =
// eps_c/2 - eps_c^2/12 and k_a = (8 - eps_c) / (4 (6 - eps_c)) with eps_c
// in per mille and f_cd = 0.85 x 30 / 1.5 = 17 N/mm2. x = 8.21 cm, eps_c =
// -0.243 per mille: alpha_R = 0.1166, F_c = 0.1166 x 1.7 x 30 x 8.21 =
// 48.8 kN; k_a = 0.3368, z = 54 - 0.3368 x 8.21 = 51.23 cm; F_s = 25 /
// 0.5123 = 48.8 kN, sigma_s = 271 N/mm2, eps_s = 1.356 per mille = 0.243 x
// (54 - 8.21) / 8.21. The lever arm printed is that state's.
TEST_F(Minimum_Ratio, ARobustnessRowOnTheGroupsLargestAreasFailsWithItsReason)
{
    const std::string reason = "max. Bewehrung der Gruppen in der Zugzone erreicht";
    for (bool fixed : {false, true}) {
        for (int detail = 0; detail <= 5; ++detail) {
            SCOPED_TRACE(std::string(fixed ? "fixed" : "largest areas") + " level " + std::to_string(detail));
            Position(
                "rechteck_zweiachsig",
                [&](Section_Model *m) {
                    m->min_reinforcement = 1;
                    m->output_control.detail_level = detail;
                    m->output_control.intermediate_results = 0;
                    m->auto_ranking = 0;
                    for (int k = 0; k < 2; ++k) {
                        m->groups[k].as_max = 0.90;
                        if (fixed) {
                            m->groups[k].as_min = 0.90;
                            m->groups[k].rank = 0;
                        }
                    }
                    Set_Bending_Loads(m, {{0.0, 25.0}});
                },
                "Deutschland");
            if (HasFatalFailure())
                return;
            EXPECT_EQ(Missing_In_Order(bending, {reason, "Ergebnis nicht ermittelbar"}), "") << bending;
            EXPECT_EQ(Count(bending, reason), 1u) << bending;
            EXPECT_EQ(bending.find("aller Gruppen"), std::string::npos) << bending;
            EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
            if (fixed && detail == 1) {
                EXPECT_EQ(Missing_In_Order(bending, {"M╬\\y,Ed╬r = 25.00 kNm", "¥╬\\c1╬r = -0.243ë",
                                                     "d = 54.0 cm, z = 51.2 cm, x = 8.21 cm",
                                                     "A╬\\s1╬r = 0.90 cm², A╬\\s2╬r = 0.90 cm²"}),
                          "")
                    << bending;
            }
        }
    }
}

// A polygon 30/50 with one designable group of two bars, at z = 5 and z =
// 45 cm (rank 1), minimum for beams, recommended values: EN 1992-1-1,
// 9.2.1.1 (1), (9.1N), rho = max(0.26 x 2.8965 / 500, 0.0013) = 0.0015062,
// b_t = 30 cm, d = 50 - 5 = 45 cm either way: A_s,min = 0.0015062 x 30 x
// 45 = 2.0333 cm2 at the stretched face. Under M_y +25 kNm one of the
// group's two bars lies there, so the group takes 2 x 2.0333 = 4.067 cm2,
// 2.03 cm2 in each bar. The same as a closed line group (5, 5), (25, 5),
// (25, 45), (5, 45): four lines of one bar's steel each, spread along
// them; at the face the line along it and the lowest 1 cm (the depth
// tolerance of the face) of the two 40 cm sides, 1 + 2 / 40 = 1.05 of the
// four: 2.0333 x 4 / 1.05 = 7.746 cm2. M_y -25 kNm stretches z = 0: the
// design of the group for it already holds more than that (about 5.3
// cm2), and the minimum is placed there too, never "nicht eingelegt".
TEST_F(Minimum_Ratio, AGroupWithBarsAtBothFacesTakesTheMinimumByItsBarsThere)
{
    const struct Case {
        const char *what;
        bool lines;
        const char *group_area;
    } cases[] = {
        {"two bars", false, "A╬\\s1╬r = 4.07 cm²"},
        {"a ring of lines", true, "A╬\\s1╬r = 7.75 cm²"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Position("polygon_l", [&](Section_Model *m) {
            m->min_reinforcement = 2;
            m->output_control.detail_level = 1;
            Polygon_30_50(m);
            Point_List &g = c.lines ? m->line_groups[0] : m->bar_groups[0];
            if (c.lines) {
                const double ring[5][2] = {{5, 5}, {25, 5}, {25, 45}, {5, 45}, {5, 5}};
                g.count = 5;
                for (int i = 0; i < 5; ++i)
                    g.entries[i] = Point_Entry{i + 1, ring[i][0], ring[i][1], 0.0};
                m->line_group_count = 1;
            } else {
                g.count = 2;
                g.entries[0] = Point_Entry{1, 15.0, 5.0, 0.0};
                g.entries[1] = Point_Entry{2, 15.0, 45.0, 0.0};
                m->bar_group_count = 1;
            }
            g.group_number = 1;
            g.rank = 1;
            g.as0 = 0.0;
            g.as1 = 50.0;
            Model_Normalise_Groups(m);
            Set_Bending_Loads(m, {{0.0, 25.0}, {0.0, -25.0}});
        });
        if (HasFatalFailure())
            return;
        const std::string minimum = "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.03 cm²";
        EXPECT_EQ(Missing_In_Order(list, {"M╬\\y,Ed╬r = 25.00 kNm", c.group_area, minimum, "M╬\\y,Ed╬r = -25.00 kNm",
                                          "Endergebnis", SUCCESS}),
                  "")
            << list;
        EXPECT_EQ(list.find("nicht eingelegt"), std::string::npos) << list;
    }
}

// The same polygon with a second group beside the one at both faces: two
// bars at z = 45 cm (y = 5 and 25), which all lie at the face of +M_y.
// The minimum goes first into the group most at the face: under M_y = +5
// kNm, designed by the two bars alone (rank 1; the other group rank 2),
// they take 2.0333 cm2 (1.02 each) and the group at both faces stays
// empty; with A_s1 = 1.00 cm2 the two bars stop there
// and the group at both faces takes the rest in its bar at the face,
// 2.0333 - 1.00 = 1.0333 cm2 per bar, 2.07 cm2.
TEST_F(Minimum_Ratio, TheGroupsMostAtTheFaceTakeTheMinimumFirst)
{
    const struct Case {
        double as1; // of the group of two bars at the face [cm2]
        const char *areas;
    } cases[] = {
        {50.0, "A╬\\s1╬r = 2.03 cm², A╬\\s2╬r = 0."},
        {1.00, "A╬\\s1╬r = 1.00 cm², A╬\\s2╬r = 2.07 cm²"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.as1);
        Position("polygon_l", [&](Section_Model *m) {
            m->min_reinforcement = 2;
            m->output_control.detail_level = 1;
            Polygon_30_50(m);
            const double bars[2][2][2] = {{{5, 45}, {25, 45}}, {{15, 5}, {15, 45}}};
            for (int k = 0; k < 2; ++k) {
                Point_List &g = m->bar_groups[k];
                g.count = 2;
                for (int i = 0; i < 2; ++i)
                    g.entries[i] = Point_Entry{2 * k + i + 1, bars[k][i][0], bars[k][i][1], 0.0};
                g.group_number = k + 1;
                g.rank = k + 1; // the design needs only the first
                g.as0 = 0.0;
                g.as1 = k == 0 ? c.as1 : 50.0;
            }
            m->bar_group_count = 2;
            Model_Normalise_Groups(m);
            Set_Bending_Loads(m, {{0.0, 5.0}});
        });
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Missing_In_Order(list, {"M╬\\y,Ed╬r = 5.00 kNm", c.areas,
                                          "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.03 cm²",
                                          "Endergebnis", SUCCESS}),
                  "")
            << list;
    }
}

} // namespace
