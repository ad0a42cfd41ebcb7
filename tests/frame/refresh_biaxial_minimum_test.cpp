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
// Each combination's bending block names the minimum, its rule and that
// its strains belong to the design for the forces.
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
                             "Biegerichtung, bei Biegung um beide Achsen der größere Wert";
    const std::string strains = "Dehnungen und Bemessungshilfswerte: statisch erforderliche Bewehrung";
    EXPECT_EQ(Missing_In_Order(
                  list, {"M╬\\y,Ed╬r = 25.00 kNm", "A╬\\s1╬r = 1.22 cm², A╬\\s2╬r = 1.22 cm², A╬\\s3╬r = 0.00 cm²",
                         "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.44 cm²", rule, strains,
                         "M╬\\y,Ed╬r = -25.00 kNm", "A╬\\s3╬r = 1.27 cm², A╬\\s4╬r = 1.27 cm²",
                         "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.53 cm²", rule, strains,
                         "M╬\\z,Ed╬r = 12.00 kNm", "A╬\\s2╬r = 1.13 cm², A╬\\s3╬r = 1.13 cm²",
                         "Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.26 cm²", rule, strains,
                         "Endergebnis",
                         "maximale Bewehrung: ╬tA╬\\s1╬r = 1.22 cm², A╬\\s2╬r = 1.22 cm², A╬\\s3╬r = 1.27 cm², "
                         "A╬\\s4╬r = 1.27 cm²",
                         "Bemessung erfolgreich"}),
              "")
        << list;
}

} // namespace
