// Fatigue of the links (EN 1992-1-1, 6.8.4, 6.8.7 (4)) in refresh mode on
// copies of examples/rechteck_nachweise (standard section) and
// examples/rechteck_zweiachsig_nachweise (general section, its bottom
// groups moved to the standard section's bars): rectangle 30/60, C30/37,
// B500A, recommended values, 14.00 cm2 at the bottom (d = 55 cm), the
// fatigue pair (M_y, V_z) = (120 kNm, 150 kN) / (40 kNm, 50 kN).
//
// Hand values: z = 0.9 d = 49.5 cm, cot theta = 2.5 (V well below
// V_Rd,max), tan theta_fat = sqrt(tan theta) (6.8.2 (2)), so sigma_sw =
// 1000 V/(a_sw z sqrt(2.5)):
// - links 25 cm2/m: 76.66 and 25.55 N/mm2, range 51.11 N/mm2 against
//   Delta sigma_Rsk(N*)/gamma_s,fat = 79.45/1.15 = 69.09 N/mm2 (damage-
//   equivalent ranges, gamma_F,fat = 1), whether the concrete is checked
//   or not;
// - design without links (simplified check): the member without links
//   fails (6.78), the links are designed for the range 70 N/mm2:
//   a_sw = 1000 (150 - 50)/(49.5 sqrt(2.5) 70) = 18.25 cm2/m (d = 54 cm,
//   as the general example's bars 6 cm from the face: z = 48.6 cm, 18.59
//   cm2/m: the 0.34 between the two examples is their d);
// - the run's shear design of (M_y, V_z) = (200 kNm, 200 kN), cot theta =
//   2.5, a_sw = V/(z f_ywd cot theta): with the standard road's z' =
//   51.686 cm of the bending design 3.56 cm2/m, the links the fatigue
//   design starts from.
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/fatigue_fixture.h"

namespace {

class Fatigue_Links : public Fatigue_Refresh {
  protected:
    // The fatigue case on a fresh copy of the example; `edit` follows.
    void Position(const std::string &example, const std::function<void(Section_Model *)> &edit)
    {
        Fatigue_Position(example, 14.0, 25.0, {{0.0, 120.0, 0.0, 150.0}, {0.0, 40.0, 0.0, 50.0}},
                         [&](Section_Model *m) {
                             m->output_control.detail_level = 2;
                             edit(m);
                         });
    }
};

const char *const EXAMPLES_OF_BOTH_ROADS[] = {"rechteck_nachweise", "rechteck_zweiachsig_nachweise"};

// A check of the given links: their range is checked with the concrete's
// check on or off, and with it off nothing of the struts is missing.
TEST_F(Fatigue_Links, LinkRangeDoesNotDependOnTheConcreteCheck)
{
    for (const char *example : EXAMPLES_OF_BOTH_ROADS) {
        for (int concrete : {0, 1}) {
            SCOPED_TRACE(testing::Message() << example << " concrete " << concrete);
            Position(example, [&](Section_Model *m) {
                m->fatigue_method = 0;
                m->fatigue_check_only = 1;
                m->fatigue_concrete = concrete;
            });
            Run();
            const std::string list = List();
            const size_t at = list.find("╬HQuerkraftbewehrung");
            ASSERT_NE(at, std::string::npos) << list;
            // Printed to 0.01 N/mm2.
            EXPECT_NEAR(Number_After(list, "╠╬\\sv,equ,max╬r = ", at), 76.66, 0.005);
            EXPECT_NEAR(Number_After(list, "╠╬\\sv,equ,min╬r = ", at), 25.55, 0.005);
            EXPECT_NEAR(Number_After(list, "U╬\\s1v╬r = ", at), 51.11, 0.005);
            EXPECT_NEAR(Number_After(list, "U╬\\s2v╬r = ", at), 69.09, 0.005);
            EXPECT_EQ(list.find("nicht ermittelbar"), std::string::npos);
            EXPECT_EQ(list.find("U╬\\cv╬r Fehler"), std::string::npos);
            if (!concrete) {
                EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos);
                EXPECT_NE(list.find("Bemessung erfolgreich"), std::string::npos);
            }
        }
    }
}

// A design whose member cannot do without links gets them designed, on
// both roads; the general example's own bars (6 cm from the face) give the
// 18.59 cm2/m of its d = 54 cm. There the concrete fails its fatigue
// check, (6.77): the steel range leaves 2 x 12.07 cm2 (12.065 to 12.075),
// whose cracked section under (3.14) gives 8.839 / 3.015 N/mm2 against
// f_cd,fat = 14.96 N/mm2, U_c = 0.59083 / 0.59069 = 1.0002 to 1.0004; at
// d = 55 cm the concrete holds and the design succeeds.
TEST_F(Fatigue_Links, DesignGivesLinksWhereTheMemberCannotDoWithout)
{
    const struct {
        const char *example;
        double d_bottom, a_sw;
        bool concrete_holds;
    } cases[] = {
        {"rechteck_nachweise", 5.0, 18.25, true},
        {"rechteck_zweiachsig_nachweise", 5.0, 18.25, true},
        {"rechteck_zweiachsig_nachweise", 6.0, 18.59, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.example << " d_u " << c.d_bottom);
        Position(c.example, [&](Section_Model *m) {
            m->fatigue_method = 1;
            m->fatigue_check_only = 0;
            m->fatigue_concrete = 1;
            m->base_shear_reinforcement = 0.0;
            if (!m->uniaxial) {
                m->d_bottom = c.d_bottom;
                for (int k = 0; k < m->group_count; ++k)
                    if (m->groups[k].z > 0.5 * m->h)
                        m->groups[k].z = 60.0 - c.d_bottom;
            }
        });
        Run();
        const std::string list = List();
        const size_t at = list.find("╬HQuerkraftbewehrung");
        ASSERT_NE(at, std::string::npos) << list;
        EXPECT_NEAR(Number_After(list, "a╬\\sbv,fat╬r = ", at), c.a_sw, 0.005);
        EXPECT_NEAR(Number_After(list, "╠╬\\sv,max╬r = ", at), 105.00, 0.005);
        EXPECT_NEAR(Number_After(list, "╠╬\\sv,min╬r = ", at), 35.00, 0.005);
        EXPECT_EQ(list.find("Querkraftnachweis ohne Bewehrung"), std::string::npos);
        EXPECT_EQ(list.find("Querkraft ohne Querkraftbewehrung"), std::string::npos);
        EXPECT_NE(list.find("Betondruckstrebe (Querkraft)"), std::string::npos);
        EXPECT_EQ(list.find("Bemessung erfolgreich") != std::string::npos, c.concrete_holds);
        if (!c.concrete_holds) {
            EXPECT_NEAR(Number_After(list, "U╬\\c╬r = "), 1.0003, 0.0001);
            EXPECT_NE(list.find("Fehler bei der Bemessung"), std::string::npos);
        }
        // The struts against nu f_cd,fat (EN 1992-1-1, 6.8.7 (3)) with the nu
        // of the check: 0.6 (1 - 30/250) = 0.528, f_cd,fat = 0.85 x 20 x
        // 0.88 = 14.96 N/mm2 (6.76), nu f_cd,fat = 7.90 N/mm2.
        EXPECT_NEAR(Number_After(list, "(Ã = "), 0.53, 1e-9);
        EXPECT_NEAR(Number_After(list, "f╬\\cdv,fat╬r = Ã╬/.╬rf╬\\cd,fat╬r = "), 7.90, 1e-9);
    }
}

// A check without raising of a member without links: (6.78) is judged
// ("nicht ok" where it fails), not a check that could not be made.
// E = V_max/V_Rd,c with the general section's V_Rd,c = v_min b d (no A_sl
// in its fatigue check) = 0.035 x 1.6030^1.5 x sqrt(30) x 300 x 550 =
// 64.20 kN: 150/64.20 = 2.337.
TEST_F(Fatigue_Links, UnlinkedMemberIsJudgedNotUndetermined)
{
    Position("rechteck_zweiachsig_nachweise", [](Section_Model *m) {
        m->fatigue_method = 1;
        m->fatigue_check_only = 1;
        m->fatigue_concrete = 1;
        m->base_shear_reinforcement = 0.0;
    });
    Run();
    const std::string list = List();
    const size_t at = list.find("Querkraftnachweis ohne Bewehrung");
    ASSERT_NE(at, std::string::npos) << list;
    EXPECT_NEAR(Number_After(list, "U╬\\z,c1v╬r = 150.00/64.20 = ", at), 2.337, 1e-9);
    EXPECT_NE(list.find("nicht ok", at), std::string::npos);
    EXPECT_EQ(list.find("nicht ermittelbar"), std::string::npos);
}

// The fatigue design starts from the links of the run's own shear design,
// also when the bending design is not its initial reinforcement: 3.56
// cm2/m on the standard road (z' of the bending design), 200/(49.5 x
// 43.478 x 2.5) = 3.717 cm2/m on the general road (z = 0.9 d); the
// increase to 18.2527 cm2/m is 14.69 and 14.54 cm2/m.
TEST_F(Fatigue_Links, DesignStartsFromTheRunsShearLinks)
{
    const struct {
        const char *example;
        double start, increase; // a_sbv,0 and 18.2527 - a_sbv,0 unrounded
    } cases[] = {{"rechteck_nachweise", 3.56, 14.69}, {"rechteck_zweiachsig_nachweise", 3.72, 14.54}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.example);
        Position(c.example, [](Section_Model *m) {
            m->fatigue_method = 1;
            m->fatigue_check_only = 0;
            m->fatigue_concrete = 1;
            m->base_shear_reinforcement = 0.0;
            m->check_bending = 1;
            m->shear_on = 1;
            Set_Bending_Loads(m, {{0.0, 200.0, 0.0, 200.0}});
        });
        Run();
        const std::string list = List();
        const size_t at = list.find("Nachweis der Ermüdung");
        ASSERT_NE(at, std::string::npos) << list;
        EXPECT_NEAR(Number_After(list, "a╬\\sbv,0╬r = ", at), c.start, 0.005);
        EXPECT_NEAR(Number_After(list, "a╬\\sbv,fat╬r = ", at), 18.25, 0.005);
        EXPECT_NEAR(Number_After(list, "úa╬\\sbv,fat╬r = ", at), c.increase, 0.005);
    }
}

} // namespace
