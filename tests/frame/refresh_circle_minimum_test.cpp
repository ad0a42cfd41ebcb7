// The beam minimum of a circle and of a ring under the recommended values,
// run in refresh mode on a copy of "rechteck_dauerhaft" (minimum
// reinforcement by combination) turned into a circle of r = 30 cm with its
// outer bars at radius 25 cm (axis distance 5 cm), C30/37, B500A, M_Ed 20
// kNm.
// Hand values, EN 1992-1-1, 9.2.1.1 (1), (9.1N): rho = 0.26 f_ctm / f_yk =
// 0.26 x 2.8965 / 500 = 0.0015062 (f_ctm = 0.30 x 30^(2/3)). b_t is the
// mean width of the tension zone, for bending the part below the centroid:
// pi r^2 / 2 over the depth r = pi r / 2 = 47.12 cm for the circle, pi (r^2
// - r_i^2) / (2 r) = pi (900 - 400) / 60 = 26.18 cm for the ring 30/20. d
// is that of the bars of the tension half: their centroid lies 2 x 25 / pi
// below the centre, d = 30 + 15.92 = 45.92 cm. A_s,min = 0.0015062 x 47.12
// x 45.92 = 3.26 cm2 (ring: x 26.18 = 1.81 cm2) in the tension half, so
// that the evenly spaced outer ring holds twice that: 6.52 cm2 (3.62 cm2).
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Circle_Minimum : public Ratio_Position {};

TEST_F(Circle_Minimum, TheTensionHalfHoldsTheMinimumOfItsMeanWidth)
{
    const struct Case {
        const char *name;
        int hollow;
        const char *b_t, *half, *ring; // [cm], [cm2], [cm2] as listed
    } cases[] = {
        {"circle", 0, "47.12", "3.26", "6.52"},
        {"ring 30/20", 1, "26.18", "1.81", "3.62"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Position("rechteck_dauerhaft", [&](Section_Model *m) {
            Set_Bending_Loads(m, {{0.0, 20.0}});
            m->section_type = SECTION_CIRCLE;
            m->uniaxial = 1;
            m->r_outer = 30.0;
            m->d_outer = 5.0;
            m->hollow = c.hollow;
            m->r_inner = 20.0;
            m->d_inner = 5.0;
        });
        const std::string ring = c.ring;
        EXPECT_EQ(Missing_In_Order(list, {"Ergebnistabelle", "╬u   " + ring + "╬r Minbew",
                                          "Minbew (EC 2, 9.2.1.1(1)): A╬\\sa,min╬r = 0.001506 ╬/.╬r " +
                                              std::string(c.b_t) + " cm ╬/.╬r 45.9 cm = " + c.half +
                                              " cm² in der Zughälfte, im Ring 2 ╬/.╬r " + c.half + " = " + ring +
                                              " cm²",
                                          "Endergebnis", "maximale Bewehrung: ╬tA╬\\sa╬r = " + ring + " cm²",
                                          "Bemessung erfolgreich"}),
                  "")
            << list;
    }
}

} // namespace
