// Inclined links on the recommended values in refresh mode on copies of
// examples/rechteck_schub (rectangle 30/60, d = 55 cm, C30/37, B500A, the
// shear design with the lever arm of the bending design), one combination
// M_y = 200 kNm with V_Ed and the link angle alpha.
//
// Hand values: the bending design (parabola-rectangle, f_cd = 20, steel at
// 20.66 per mille) has x = 7.97 cm and z' = 51.686 cm; b_w z' nu_1 f_cd =
// 300 x 516.86 x 0.528 x 20 = 1637.41 kN (nu_1 = 0.6 (1 - 30/250)).
// EN 1992-1-1, 6.2.3 (2) lets 1 <= cot theta <= 2.5 for any alpha; where V
// exceeds V_Rd,max (6.14) at cot 2.5 the strut is steepened to V_Rd,max =
// V: (cot theta + cot alpha)/(1 + cot^2 theta) = V/1637.41, and a_sw =
// V/(z' f_ywd sin alpha (cot theta + cot alpha)) (6.13):
// - alpha 45 deg, V 850 kN (V_Rd,max at cot 2.5 = 790.47 kN): cot theta =
//   2.3248, a_sw = 16.09 cm2/m;
// - alpha 60 deg, V 700 kN (695.02 kN at cot 2.5): cot theta = 2.4805,
//   a_sw = 11.76 cm2/m;
// - vertical links, V 850 kN: the largest V_Rd,max of the range, at cot 1
//   (45 deg), is 1637.41/2 = 818.71 kN < 850: the shear check fails.
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/refresh_fixture.h"

namespace {

class Inclined_Links : public Refresh {};

TEST_F(Inclined_Links, StrutSteepenedForLinksOfAnyAngle)
{
    const struct {
        double alpha, v, cot, v_rd_max, a_sw;
    } cases[] = {
        {45.0, 850.0, 2.325, 850.00, 16.09},
        {60.0, 700.0, 2.480, 700.00, 11.76},
        {90.0, 850.0, 1.000, 818.71, -1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha << " deg, V " << c.v);
        std::filesystem::remove_all(dir.Path() + "/rechteck_schub");
        Copy_Example("rechteck_schub");
        Edit_Input([&](Section_Model *m) {
            m->link_angle = c.alpha;
            Set_Bending_Loads(m, {{0.0, 200.0, 0.0, c.v}});
            m->output_control.detail_level = 2;
        });
        Run();
        const std::string list = List();
        const size_t at = list.find("Bemessungsquerkraft V╬\\Ed╬r = ");
        ASSERT_NE(at, std::string::npos) << list;
        EXPECT_NEAR(Number_After(list, "Hebelarm der inneren Kräfte z' = ", at), 51.7, 1e-9);
        EXPECT_NEAR(Number_After(list, "(cot ░ = ", at), c.cot, 1e-9);
        EXPECT_NEAR(Number_After(list, "V╬\\Rd,max╬r = ", at), c.v_rd_max, 1e-9);
        if (c.a_sw > 0.0) {
            EXPECT_NEAR(Number_After(list, "a╬\\sbv╬r = ", at), c.a_sw, 1e-9);
            EXPECT_NE(list.find("Druckstrebenwinkel ░ angepasst", at), std::string::npos);
            EXPECT_NE(list.find("Bemessung erfolgreich", at), std::string::npos);
        } else {
            EXPECT_NE(list.find("nicht ok", at), std::string::npos);
            EXPECT_NE(list.find("Fehler bei der Bemessung", at), std::string::npos);
        }
    }
}

} // namespace
