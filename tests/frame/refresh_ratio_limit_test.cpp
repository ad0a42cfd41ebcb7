// The largest reinforcement ratio on the reinforcement that the position
// requires, run in refresh mode on copies of the examples: combinations
// that each stay within the ratio may together exceed it; the final result
// then is the failed design, with the excess as its reason. A ratio equal
// to the largest is admissible and named nowhere.
//
// Hand values (independent of the engines):
// - "rechteck_zweiachsig", rho_s,max = 8 % of A_c = 1800 cm2 (144 cm2),
//   (N, M_y, M_z) = (0, 1630, 0) and (-400, 1000, 320) kN, kNm: each within
//   8 %, the envelope of the four groups 50 + 50 + 34.15 + 34.15 = 168.30
//   cm2 = 9.35 % of A_c. (0, 1635, 0) alone needs the areas of 8.00 %
//   exactly (144.00 cm2; M_Rd = 1635.19 kNm at 144 cm2).
// - "rechteck" (uniaxial strip design, C30/37, B500A, parabola-rectangle,
//   EN 1992-1-1, 3.1.7 and 3.2.7): M = +200 kNm at d = 55 cm needs 8.5535
//   cm2 (eps_c 3.5, eps_s 20.66 per mille), M = -120 kNm at d = 56 cm
//   4.8937 cm2 (eps_c 2.308, eps_s 22.5): each below 0.5 % of 1800 cm2,
//   the envelope 13.447 cm2 = 0.747 %: above a largest ratio of 0.70 %,
//   within 0.75 %.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/frame/refresh_fixture.h"

namespace {

struct Ratio_Case {
    const char *example;
    double max_ratio;                // rho_s,max [%]
    std::vector<Bending_Load> loads; // the bending combinations
    const char *excess;              // the excess line of the final result, or null
};

class Ratio_Limit : public Refresh {
  protected:
    void Position(const Ratio_Case &c)
    {
        std::filesystem::remove_all(dir.Path() + "/" + c.example); // a case before on the same example
        Copy_Example(c.example);
        Edit_Input([&](Section_Model *m) {
            m->max_reinforcement_ratio = c.max_ratio;
            Set_Bending_Loads(m, c.loads);
        });
        EXPECT_EQ(Run().exit_code, 1);
        list = List();
        ASSERT_FALSE(list.empty());
    }
    std::string list;
};

TEST_F(Ratio_Limit, TheEnvelopeAboveTheLargestRatioFailsTheDesign)
{
    const std::string success = "Bemessung erfolgreich", failure = "Fehler bei der Bemessung !!";
    const Ratio_Case cases[] = {
        {"rechteck_zweiachsig", 8.0, {{0.0, 1630.0, 0.0}, {-400.0, 1000.0, 320.0}},
         "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 9.35% > 8.00%"},
        {"rechteck_zweiachsig", 8.0, {{0.0, 1635.0, 0.0}}, nullptr},
        {"rechteck", 0.70, {{0.0, 200.0, 0.0}, {0.0, -120.0, 0.0}},
         "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.75% > 0.70%"},
        {"rechteck", 0.75, {{0.0, 200.0, 0.0}, {0.0, -120.0, 0.0}}, nullptr},
    };
    for (const Ratio_Case &c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + std::to_string(c.max_ratio));
        Position(c);
        const size_t end = list.find("Endergebnis");
        ASSERT_NE(end, std::string::npos);
        // No combination exceeds the ratio on its own.
        EXPECT_EQ(list.rfind("max. Bewehrungsgrad überschritten", end), std::string::npos);
        if (c.excess) {
            // The failed design's form: no reinforcement, the excess as its reason.
            EXPECT_EQ(Missing_In_Order(list, {"Endergebnis", "Bewehrung nicht ermittelbar", c.excess, failure}), "");
            EXPECT_EQ(list.find("maximale Bewehrung"), std::string::npos);
            EXPECT_EQ(list.find(success), std::string::npos);
        } else {
            EXPECT_EQ(list.find("max. Bewehrungsgrad überschritten"), std::string::npos);
            EXPECT_EQ(Missing_In_Order(list, {"Endergebnis", "maximale Bewehrung", success}), "");
            EXPECT_EQ(list.find(failure), std::string::npos);
        }
    }
}

// (0, 1635, 0) on the general section: the areas of 8.00 % exactly.
TEST_F(Ratio_Limit, TheDesignOnTheLargestRatioIsAdmissible)
{
    Position({"rechteck_zweiachsig", 8.0, {{0.0, 1635.0, 0.0}}, nullptr});
    const std::string label = "maximale Bewehrung: ╬t";
    const size_t at = list.find(label, list.find("Endergebnis"));
    ASSERT_NE(at, std::string::npos);
    double sum = 0.0;
    size_t from = at;
    for (const char *group : {"A╬\\s1╬r = ", "A╬\\s2╬r = ", "A╬\\s3╬r = ", "A╬\\s4╬r = "}) {
        const size_t g = list.find(group, from);
        ASSERT_NE(g, std::string::npos) << group;
        sum += std::stod(list.substr(g + std::string(group).size()));
        from = g;
    }
    EXPECT_NEAR(sum, 144.00, 0.02);
}

} // namespace
