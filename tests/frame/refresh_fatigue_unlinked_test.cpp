// The fatigue of members without links (EN 1992-1-1, 6.8.7 (4)) in refresh
// mode on copies of examples/rechteck_nachweise (standard section) and
// examples/rechteck_zweiachsig_nachweise (general section, its bottom
// groups moved to the standard section's bars): rectangle 30/60, C30/37,
// B500A, recommended values, 8.55 cm2 at the bottom (d = 55 cm), no links,
// the fatigue pair (M_y, V_z) = (60 kNm, 70 kN) / (40 kNm, 40 kN), under
// both methods (damage-equivalent ranges and the simplified check).
//
// Hand values: (6.78) |V_max|/V_Rd,c <= 0.5 + 0.45 |V_min|/V_Rd,c <= 0.9,
// (6.79) for opposite signs 0.5 - |V_min|/V_Rd,c; utilisation U_c1v /
// min(U_c2v, 0.9).
// - standard section: V_Rd,c = C_Rd,c k (100 rho_l f_ck)^(1/3) b d (6.2.a)
//   with k = 1 + sqrt(200/550) = 1.6030, rho_l = 8.55 / (30 x 55) =
//   0.005182: 0.12 x 1.6030 x 15.545^(1/3) x 300 x 550 = 79.21 kN;
//   70/79.21 = 0.884 > 0.5 + 0.45 x 40/79.21 = 0.727, U = 1.215;
// - general section (its fatigue check counts no A_sl): V_Rd,c = v_min b d =
//   0.035 k^1.5 sqrt(30) x 300 x 550 = 64.20 kN (6.3N); 70/64.20 = 1.090 >
//   0.5 + 0.45 x 40/64.20 = 0.780, U = 1.397;
// - a design gives the links whose stress range is the admissible range
//   (6.71): z = 0.9 d = 49.5 cm, cot theta = 2.5, cot theta_fat =
//   sqrt(2.5), a_sw = 1000 (70 - 40)/(49.5 sqrt(2.5) x range): 5.55 cm2/m
//   for 79.5/1.15 = 69.09 N/mm2 (damage-equivalent), 5.48 cm2/m for 70.
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/fatigue_fixture.h"

namespace {

class Fatigue_Unlinked : public Fatigue_Refresh {
  protected:
    // The case on a fresh copy of the example (the concrete checked too);
    // `edit` follows.
    void Position(const std::string &example, const std::function<void(Section_Model *)> &edit)
    {
        Fatigue_Position(example, 8.55, 0.0, {{0.0, 60.0, 0.0, 70.0}, {0.0, 40.0, 0.0, 40.0}},
                         [&](Section_Model *m) {
                             m->fatigue_concrete = 1;
                             edit(m);
                         });
    }

    // The shear fatigue lines no method may write any more.
    static void Expect_No_Method_Excuse(const std::string &list)
    {
        EXPECT_EQ(list.find("kann mit diesem Verfahren nicht geführt werden"), std::string::npos);
        EXPECT_EQ(list.find("Ermüdungsnachweis für Querkraft wird ignoriert"), std::string::npos);
        EXPECT_EQ(list.find("U╬\\cv╬r Fehler"), std::string::npos);
    }
};

// x with `digits` decimals.
std::string Fixed(double x, int digits)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, x);
    return text;
}

struct Road {
    const char *example;
    const char *u_cv; // the utilisation's label
    double v_rd_c, u1, u2, u;
};

const Road ROADS[] = {
    {"rechteck_nachweise", "U╬\\cv╬r = ", 79.21, 0.884, 0.727, 1.215},
    {"rechteck_zweiachsig_nachweise", "U╬\\z,cv╬r = ", 64.20, 1.090, 0.780, 1.397},
};

// A check without raising: (6.78) is judged under either method, at every
// detail level (3: the results table and the result lines), and its failure
// fails the verdict.
TEST_F(Fatigue_Unlinked, CheckedByEitherMethodAndFailsTheVerdict)
{
    for (const Road &road : ROADS) {
        for (int method : {0, 1}) {
            for (int level : {0, 1, 3}) {
                SCOPED_TRACE(testing::Message() << road.example << " method " << method << " level " << level);
                Position(road.example, [&](Section_Model *m) {
                    m->fatigue_method = method;
                    m->fatigue_check_only = 1;
                    m->output_control.detail_level = level;
                });
                Run();
                const std::string list = List();
                Expect_No_Method_Excuse(list);
                EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos) << list;
                EXPECT_NE(list.find(road.u_cv + Fixed(road.u, 3) + " > 1"), std::string::npos) << list;
                if (level == 1) {
                    const size_t at = list.find("Querkraftnachweis ohne Bewehrung");
                    ASSERT_NE(at, std::string::npos) << list;
                    EXPECT_NEAR(Number_After(list, "c1v╬r = ", at), road.u1, 1e-9);
                    EXPECT_NEAR(Number_After(list, "c2v╬r = ", at), road.u2, 1e-9);
                }
                if (level == 3) { // the results table's V_Rd,c
                    EXPECT_NE(list.find(Fixed(road.v_rd_c, 2)), std::string::npos) << list;
                }
            }
        }
    }
}

// A design (the fatigue check may raise the reinforcement; ULS V 75 kN <
// V_Rd,c, minimum links off, so the run's shear design gives none) of the
// member that fails (6.78) gets the links that make it hold, under either
// method, on both roads.
TEST_F(Fatigue_Unlinked, DesignGivesTheLinksItNeedsByEitherMethod)
{
    for (const Road &road : ROADS) {
        for (int method : {0, 1}) {
            SCOPED_TRACE(testing::Message() << road.example << " method " << method);
            Position(road.example, [&](Section_Model *m) {
                m->fatigue_method = method;
                m->fatigue_check_only = 0;
                m->check_bending = 1;
                m->shear_on = 1;
                m->min_shear_mode = 1;
                m->output_control.detail_level = 1;
                Set_Bending_Loads(m, {{0.0, 120.0, 0.0, 75.0}});
            });
            Run();
            const std::string list = List();
            Expect_No_Method_Excuse(list);
            const size_t at = list.find("╬HQuerkraftbewehrung");
            ASSERT_NE(at, std::string::npos) << list;
            EXPECT_NEAR(Number_After(list, "a╬\\sbv,fat╬r = ", at), method == 0 ? 5.55 : 5.48, 0.005);
            EXPECT_NE(list.find("Betondruckstrebe (Querkraft)", at), std::string::npos);
            EXPECT_NE(list.find("Bemessung erfolgreich"), std::string::npos) << list;
        }
    }
}

// Shear forces of the same sign, constant, or of opposite signs (6.79),
// damage-equivalent ranges, check only. Standard section (V_Rd,c = 79.21
// kN): 60/60 kN 0.757 against 0.5 + 0.45 x 0.757 = 0.841, 0.901 holds;
// 75/75 kN 0.947 against min(0.926, 0.9), 1.052 fails; 25/-5 kN 0.316
// against 0.5 - 5/79.21 = 0.437, 0.722 holds (0.803 were it divided by 0.9
// as well). General section (V_Rd,c = 64.20 kN): 50/50 kN 0.779 against
// 0.850, 0.916 holds; 60/60 kN 0.935 against min(0.921, 0.9), 1.038 fails.
TEST_F(Fatigue_Unlinked, ConstantAndReversedShearForces)
{
    const struct {
        const Road &road;
        double v_1, v_2, u;
    } cases[] = {
        {ROADS[0], 60.0, 60.0, 0.901}, {ROADS[0], 75.0, 75.0, 1.052}, {ROADS[0], 25.0, -5.0, 0.722},
        {ROADS[1], 50.0, 50.0, 0.916}, {ROADS[1], 60.0, 60.0, 1.038},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.road.example << " V " << c.v_1 << " / " << c.v_2);
        Position(c.road.example, [&](Section_Model *m) {
            m->fatigue_method = 0;
            m->fatigue_check_only = 1;
            m->output_control.detail_level = 1;
            Set_Bending_Loads(m, {{0.0, 60.0, 0.0, c.v_1}, {0.0, 40.0, 0.0, c.v_2}}, CHECK_FATIGUE);
        });
        Run();
        const std::string list = List();
        Expect_No_Method_Excuse(list);
        const bool holds = c.u <= 1.0;
        EXPECT_NE(list.find(c.road.u_cv + Fixed(c.u, 3) + (holds ? "  <  1" : "  >  1")), std::string::npos)
            << list;
        EXPECT_EQ(list.find("Bemessung erfolgreich") != std::string::npos, holds) << list;
        EXPECT_EQ(list.find("Fehler bei der Bemessung") != std::string::npos, !holds);
    }
}

// A slab without links (h = 30 cm, per metre, d = 26 cm), its bars from the
// bending design (ULS M 120 kNm, V 120 kN < V_Rd,c): 10.68 cm2/m, V_Rd,c =
// 0.12 x 1.8771 x (100 x 10.68/2600 x 30)^(1/3) x 1000 x 260 = 135.27 kN/m;
// the fatigue rows (M, V) = (60, 80) / (30, 20): 80/135.27 = 0.591 > 0.5 +
// 0.45 x 20/135.27 = 0.567, U = 1.044: a check fails; a design gives links
// for the range 69.09 N/mm2 (z = 0.9 d = 23.4 cm): 1000 x 60/(23.4
// sqrt(2.5) x 69.09) = 23.47 cm2/m, and says at every detail level, in the
// chapter and under the verdict, that the slab as given failed (6.78).
TEST_F(Fatigue_Unlinked, SlabByDamageEquivalentRanges)
{
    const std::string why = "(6.78) ohne Querkraftbewehrung nicht erfüllt (U = 1.044): Querkraftbewehrung aus "
                            "Ermüdung erforderlich";
    const struct {
        int check_only, level;
    } runs[] = {{1, 2}, {0, 0}, {0, 1}, {0, 3}};
    for (const auto &run : runs) {
        const int check_only = run.check_only;
        SCOPED_TRACE(testing::Message() << "check only " << check_only << " level " << run.level);
        Position("rechteck_nachweise", [&](Section_Model *m) {
            m->section_type = SECTION_SLAB;
            m->h = 30.0;
            m->b = 100.0;
            m->d_bottom = m->d_top = 4.0;
            m->base_on = 0;
            m->initial_from_bending = 1;
            m->fatigue_method = 0;
            m->fatigue_check_only = check_only;
            m->check_bending = 1;
            m->shear_on = 1;
            m->min_shear_mode = 1;
            m->output_control.detail_level = run.level;
            Set_Bending_Loads(m, {{0.0, 120.0, 0.0, 120.0}});
            Set_Bending_Loads(m, {{0.0, 60.0, 0.0, 80.0}, {0.0, 30.0, 0.0, 20.0}}, CHECK_FATIGUE);
        });
        Run();
        const std::string list = List();
        Expect_No_Method_Excuse(list);
        const size_t at = list.find("Nachweis der Ermüdung");
        ASSERT_NE(at, std::string::npos) << list;
        if (run.level > 0) {
            EXPECT_NEAR(Number_After(list, "A╬\\su,0╬r = ", at), 10.68, 0.005);
        }
        if (check_only) {
            EXPECT_NE(list.find("U╬\\c1v╬r = 80.00/135.27 = 0.591  >  U╬\\c2v╬r = 0.5+0.45╬/.╬r20.00/135.27 = 0.567  "
                                "<  0.9  ê  U╬\\cv╬r = 1.044  >  1",
                                at),
                      std::string::npos)
                << list.substr(at);
            EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos);
            EXPECT_EQ(list.find(why), std::string::npos); // no links designed: the failure is the verdict's
        } else {
            EXPECT_NEAR(Number_After(list, "a╬\\sbv,fat╬r = ", at), 23.47, 0.005);
            const size_t verdict = list.find("Bemessung erfolgreich");
            ASSERT_NE(verdict, std::string::npos);
            EXPECT_LT(list.find(why, at), verdict) << list.substr(at);
            EXPECT_NE(list.find(why, verdict), std::string::npos) << list.substr(verdict);
        }
    }
}

} // namespace
