// The beam minimum of the biaxial design under the recommended values, run
// in refresh mode on a copy of "rechteck_zweiachsig" (rectangle b/h =
// 30/60 cm, four corner groups, axis distances top 4, bottom 6, sides 5
// cm, C30/37, B500A) with the minimum reinforcement by combination and the
// combinations (N, M_y, M_z) = (0, +25, 0), (0, -25, 0), (0, 0, +12) kN,
// kNm, each of which needs less than the minimum.
//
// Hand values (independent of the engine): EN 1992-1-1, 9.2.1.1 (1),
// (9.1N), A_s,min = max(0.26 f_ctm / f_yk, 0.0013) b_t d with f_ctm =
// 0.30 x 30^(2/3) = 2.8965 and f_yk = 500 N/mm2 (Table 3.1): rho =
// 0.0015062;
// - M_y +25 stretches the face of axis distance 6 cm: b_t 30, d 54: 2.44 cm2;
// - M_y -25 the face of 4 cm: b_t 30, d 56: 2.53 cm2;
// - M_z +12 a side: b_t 60 (the height), d 30 - 5 = 25: 2.26 cm2.
// Each combination's bending block names the minimum, its rule with the
// terms rho, b_t and d, and that its strains belong to the design for the
// forces.
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/refresh_fixture.h"

namespace {

class Biaxial_Beam_Minimum : public Refresh {};

TEST_F(Biaxial_Beam_Minimum, EachCombinationGetsTheMinimumOfItsBendingDirection)
{
    Copy_Example("rechteck_zweiachsig");
    Edit_Input([](Section_Model *m) {
        m->min_reinforcement = 1; // by combination, for beams or columns
        Set_Bending_Loads(m, {{0.0, 25.0, 0.0}, {0.0, -25.0, 0.0}, {0.0, 0.0, 12.0}});
    });
    EXPECT_EQ(Run().exit_code, 1);
    const std::string list = List();
    ASSERT_NE(list.find("EC-Standardparameter"), std::string::npos); // the recommended values
    const std::string rule = "A╬\\s,min╬r = max(0.26╬/.╬rf╬\\ctm╬r/f╬\\yk╬r; 0.0013)╬/.╬rb╬\\t╬r╬/.╬rd der "
                             "Biegerichtung, bei Biegung um beide Achsen die der größeren Randspannung";
    const std::string strains = "Dehnungen und Bemessungshilfswerte: statisch erforderliche Bewehrung";
    auto terms = [](const char *b_t, const char *d, const char *a) {
        return std::string("A╬\\s,min╬r = 0.001506 ╬/.╬r ") + b_t + " cm ╬/.╬r " + d + " cm = " + a + " cm²";
    };
    EXPECT_EQ(Missing_In_Order(
                  list, {"M╬\\y,Ed╬r = 25.00 kNm", "A╬\\s1╬r = 1.22 cm², A╬\\s2╬r = 1.22 cm², A╬\\s3╬r = 0.00 cm²",
                         "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.44 cm²", rule,
                         terms("30.00", "54.0", "2.44"), strains,
                         "M╬\\y,Ed╬r = -25.00 kNm", "A╬\\s3╬r = 1.27 cm², A╬\\s4╬r = 1.27 cm²",
                         "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.53 cm²", rule,
                         terms("30.00", "56.0", "2.53"), strains,
                         "M╬\\z,Ed╬r = 12.00 kNm", "A╬\\s2╬r = 1.13 cm², A╬\\s3╬r = 1.13 cm²",
                         "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.26 cm²", rule,
                         terms("60.00", "25.0", "2.26"), strains,
                         "Endergebnis",
                         "maximale Bewehrung: ╬tA╬\\s1╬r = 1.22 cm², A╬\\s2╬r = 1.22 cm², A╬\\s3╬r = 1.27 cm², "
                         "A╬\\s4╬r = 1.27 cm²",
                         "Bemessung erfolgreich"}),
              "")
        << list;
}

// Every corner group on rank 1 with the ranks kept (no automatic ranking):
// the design of M_y +-25 kNm gives all four groups an area, but only the
// two groups at the stretched face (the tension zone of the gross section)
// take the minimum, 2.44 / 2 = 1.22 cm2 and 2.53 / 2 = 1.27 cm2; the two at
// the compressed face keep the smaller areas of the design.
TEST_F(Biaxial_Beam_Minimum, OnlyTheGroupsAtTheStretchedFaceTakeTheMinimum)
{
    Copy_Example("rechteck_zweiachsig");
    Edit_Input([](Section_Model *m) {
        m->min_reinforcement = 1;
        m->auto_ranking = 0;
        for (int k = 0; k < 4; ++k)
            m->groups[k].rank = 1;
        Set_Bending_Loads(m, {{0.0, 25.0}, {0.0, -25.0}});
    });
    EXPECT_EQ(Run().exit_code, 1);
    const std::string list = List();
    // Groups 1, 2 at z = 54 cm (+M_y stretches z = H), 3, 4 at z = 4 cm.
    const std::string plus = "A╬\\s1╬r = 1.22 cm², A╬\\s2╬r = 1.22 cm², A╬\\s3╬r = 0.";
    const std::string minus_head = "A╬\\s1╬r = 0.";
    EXPECT_EQ(Missing_In_Order(list, {"M╬\\y,Ed╬r = 25.00 kNm", plus,
                                      "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.44 cm²",
                                      "M╬\\y,Ed╬r = -25.00 kNm", minus_head,
                                      "A╬\\s3╬r = 1.27 cm², A╬\\s4╬r = 1.27 cm²",
                                      "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.53 cm²",
                                      "Bemessung erfolgreich"}),
              "")
        << list;
    EXPECT_EQ(list.find("A╬\\s3╬r = 0.61"), std::string::npos) << list; // the spread over all four
}

// examples/polygon_l (the L outline (0,0), (60,0), (60,20), (20,20),
// (20,60), (0,60) cm, single bars at (4,4), (56,4), (56,16), (16,16),
// (16,56), (4,56) cm, every group on rank 1) with M_y -30 and M_z +15 kNm.
// A = 2000 cm2, centroid (22, 22), I_y = I_z = 578667 cm4. A_s,min: -M_y
// stretches z < 22 cm, b_t = (60 x 20 + 20 x 2) / 22 = 56.36 cm, d = 60 - 4
// = 56 cm: 0.0015062 x 56.36 x 56 = 4.75 cm2. The face: the edge stress
// of M_y, 30 x 22 / I_y, is twice that of M_z, 15 x 22 / I_z, so the
// face at z = 0 that -M_y stretches. The minimum lies at its d: groups 1
// and 2 at z 4 cm take 4.75 / 2 = 2.38 cm2 each; groups 3 and 4 at z 16
// cm, though on the stretched side of the centroid, and groups 5 and 6
// keep what the design gave them (0.73 cm2).
TEST_F(Biaxial_Beam_Minimum, ObliqueBendingOfAPolygonPutsItAtTheStretchedFace)
{
    Copy_Example("polygon_l");
    Edit_Input([](Section_Model *m) {
        m->min_reinforcement = 1;
        m->auto_ranking = 0;
        Set_Bending_Loads(m, {{0.0, -30.0, 15.0}});
    });
    EXPECT_EQ(Run().exit_code, 1);
    const std::string list = List();
    EXPECT_EQ(Missing_In_Order(list, {"M╬\\y,Ed╬r = -30.00 kNm, M╬\\z,Ed╬r = 15.00 kNm",
                                      "A╬\\s1╬r = 2.38 cm², A╬\\s2╬r = 2.38 cm², A╬\\s3╬r = 0.73 cm², "
                                      "A╬\\s4╬r = 0.73 cm², A╬\\s5╬r = 0.73 cm²",
                                      "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 4.75 cm²",
                                      "A╬\\s,min╬r = 0.001506 ╬/.╬r 56.36 cm ╬/.╬r 56.0 cm = 4.75 cm²"}),
              "")
        << list;
}

// "rechteck_zweiachsig" with the minimum for beams, every group on rank 1
// with its rank kept, the two groups at the drawn bottom face (axis
// distance 6 cm) fixed at A_s0 = A_s1 = 0.30 cm2, and M_y +5 kNm, which
// stretches that face: the design needs about 0.2 cm2 there and the fixed
// 0.60 carry it, but the minimum is 0.0015062 x 30 x 54 = 2.44 cm2 and no
// group at that face may be designed. The combination fails with that
// reason at every detail level, its chapter's result is not determined,
// and so is the final one.
TEST_F(Biaxial_Beam_Minimum, AMinimumNoGroupCanTakeFailsTheCombinationAtEveryLevel)
{
    const struct Level {
        int detail, combination; // detail level; detailed combination (1 governing, -n number n)
    } levels[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 0}, {4, 0}, {5, -1}};
    Copy_Example("rechteck_zweiachsig");
    for (const Level &level : levels) {
        SCOPED_TRACE("level " + std::to_string(level.detail) + " " + std::to_string(level.combination));
        Edit_Input([&](Section_Model *m) {
            m->min_reinforcement = 2; // for beams
            m->auto_ranking = 0;
            for (int k = 0; k < 4; ++k) {
                m->groups[k].rank = 1;
                if (m->groups[k].z > 30.0) // the drawn bottom face (z grows downwards)
                    m->groups[k].as_min = m->groups[k].as_max = 0.30;
            }
            m->output_control.detail_level = level.detail;
            m->output_control.detailed_combination = level.combination;
            Set_Bending_Loads(m, {{0.0, 5.0, 0.0}});
        });
        EXPECT_EQ(Run().exit_code, 1);
        const std::string list = List();
        EXPECT_EQ(Missing_In_Order(list, {"Lk 1", "Mindestbewehrung (EC 2, 9.2.1.1(1)) A╬\\s,min╬r = 2.44 cm² nicht "
                                                  "eingelegt: keine bemessene Bewehrungsgruppe in der Zugzone",
                                          "A╬\\s,min╬r = 0.001506 ╬/.╬r 30.00 cm ╬/.╬r 54.0 cm = 2.44 cm²",
                                          "Ergebnis nicht ermittelbar", "Endergebnis", "Bewehrung nicht ermittelbar",
                                          "Fehler bei der Bemessung !!"}),
                  "")
            << list;
        EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos) << list;
    }
}

} // namespace
