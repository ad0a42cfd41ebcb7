// V_Rd,c of the general section with d of the stretched reinforcement
// (EN 1992-1-1, 6.2.2 (1): d and A_sl of the same bars) in refresh mode on
// a copy of examples/polygon_l made the polygon 30/60 (its own outline as
// the shear section), C30/37, B500A, recommended values, one group of two
// bars, M_y = 200 kNm, V_z = 85 kN, minimum links off.
//
// Hand values (bending: parabola-rectangle, f_cd = 20, eps_c = -3.5 per
// mille; shear: k = 1 + sqrt(200/d), V_Rd,c = 0.12 k (100 rho_l 30)^(1/3)
// b d, z = 0.9 d, cot theta = 2.5, a_sw = V/(z f_ywd cot theta)):
// - bars at z = 30 and 54 cm: both stretched (13.729 and 6.072 per mille),
//   A_s = 12.05 cm2 at their centroid d = 42 cm: rho_l = 12.05/(30 x 42) =
//   0.96 %, V_Rd,c = 78.23 kN < 85 kN, a_sw = 85/(37.8 x 43.478 x 2.5) =
//   2.07 cm2/m (the deepest bar's d = 54 cm would give 0.74 % and 88.04
//   kN, no links);
// - both bars at z = 54 cm: A_s = 8.75 cm2 at d = 54 cm: rho_l = 0.54 %,
//   V_Rd,c = 79.13 kN, a_sw = 85/(48.6 x 43.478 x 2.5) = 1.61 cm2/m;
// - bars at z = 5 and 54 cm: A_s = 17.33 cm2 (-2.95 per mille at the top,
//   22.5 at the lower bar, the upper bar compressed at -0.59): only the
//   stretched half counts, 8.66 cm2 at d = 54 cm: rho_l = 0.53 %, V_Rd,c =
//   78.87 kN, a_sw = 1.61 cm2/m.
// V_y = 20 kN beside them: without M_z the y direction has no tension face
// of its own and keeps d_y = b - the bars' distance from the side face.
#include <gtest/gtest.h>

#include <string>

#include "tests/beton_ec2_querschnitt/polygon_layout_fixture.h"
#include "tests/frame/refresh_fixture.h"

namespace {

class Stretched_Depth : public Refresh {};

TEST_F(Stretched_Depth, VRdcTakesTheDepthOfTheStretchedSteel)
{
    const struct {
        polygon_layout::Spot first, second;
        double a_s, d, rho, v_rd_c, a_sw;
        double d_y; // without M_z: b - the bars' distance from the side face
    } cases[] = {
        {{15.0, 30.0}, {15.0, 54.0}, 12.05, 42.0, 0.96, 78.23, 2.07, 15.0},
        {{10.0, 54.0}, {20.0, 54.0}, 8.75, 54.0, 0.54, 79.13, 1.61, 20.0},
        {{15.0, 5.0}, {15.0, 54.0}, 17.33, 54.0, 0.53, 78.87, 1.61, 15.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "z " << c.first.z << ", " << c.second.z);
        std::filesystem::remove_all(dir.Path() + "/polygon_l");
        Copy_Example("polygon_l");
        Edit_Input([&](Section_Model *m) {
            polygon_layout::Group g;
            g.points = {c.first, c.second};
            polygon_layout::Write_Polygon(m, 30.0, 60.0, {g});
            Set_Bending_Loads(m, {{0.0, 200.0, 0.0, 85.0}});
            m->loads[CHECK_BENDING][0].v_y = 20.0e3; // N
            m->shear_on = 1;
            m->min_shear_mode = 1; // without minimum links
            m->min_reinforcement = 0;
            m->min_eccentricity = 0;
            // No substitute section: the shear design takes the outline.
            m->h = m->b = 0.0;
            m->d_top = m->d_bottom = m->d_left = m->d_right = 0.0;
            m->output_control.detail_level = 2;
        });
        Run();
        const std::string list = List();
        EXPECT_NEAR(Number_After(list, "A╬\\s1╬r = "), c.a_s, 1e-9);
        const size_t at = list.find("Bemessungsquerkraft V╬\\z,Ed╬r = 85.00 kN");
        ASSERT_NE(at, std::string::npos) << list;
        // Printed to 0.01 %, 0.1 cm, 0.01 kN and 0.01 cm2/m.
        EXPECT_NEAR(Number_After(list, "╦╬\\lz╬r = ", at), c.rho, 1e-9);
        EXPECT_NEAR(Number_After(list, "statische Höhe d╬\\z╬r = ", at), c.d, 1e-9);
        EXPECT_NEAR(Number_After(list, "V╬\\z,Rd,c╬r = ", at), c.v_rd_c, 1e-9);
        EXPECT_NEAR(Number_After(list, "a╬\\sbv,z╬r = ", at), c.a_sw, 1e-9);
        EXPECT_NEAR(Number_After(list, "statische Höhe d╬\\y╬r = "), c.d_y, 1e-9);
    }
}

} // namespace
