// Tests of the result summing with given values: the torsion constant, the
// warping constant with its centroid-referred value, shear centre and
// products, and the plastic moduli replace the computed ones by the run
// flags; and the extremes of the unit shear flows in the section values.
// Symmetric channel h 20, b 8, t 1 (cm); hand values as in
// dwqb_warping_test.cpp.
#include <gtest/gtest.h>

#include <cmath>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "tests/didivaze/dwqb_fixture.h"
#include "tests/didivaze/dwqb_sections.h"

namespace {

using Sum_Results_Test = Dwqb_Test;

TEST_F(Sum_Results_Test, GivenValuesReplaceComputedOnes)
{
    Build_Channel(20.0, 8.0, 1.0, 1.0);
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    ASSERT_EQ(Dwqb_Calculate(), 0);
    const Dwqb_Result computed = DWQB_RESULT;
    const Dwqb_Section_Values computed_values = DWQB_MODEL.values;
    ASSERT_GT(computed.slot(70), 0.0);
    ASSERT_GT(computed_values.Wpl[0], 0.0);

    auto given = [](auto fill) {
        Dwqb_Section_Values g{};
        fill(g);
        return g;
    };
    // Torsion constant: a positive one replaces slot 70, 0 keeps it.
    for (double IT : {50.0, 0.0}) {
        DWQB_RUN_FLAGS = DWQB_GIVEN_TORSION;
        DWQB_GIVEN_VALUES = given([&](Dwqb_Section_Values &g) { g.IT = IT; });
        Dwqb_Sum_Results();
        EXPECT_EQ(DWQB_RESULT.slot(70), IT > 0.0 ? IT : computed.slot(70));
        EXPECT_EQ(DWQB_MODEL.values.IT, DWQB_RESULT.slot(70));
    }
    // Warping constant g = 20000: slot 61 = g; referred to the centroid
    // g + (yM - ys) I_wz with the product with z (slot 63, -10429.63) and
    // yM - ys = -2.82353 - 1.77083 = -4.59436 of the outline centroid:
    // 20000 + 47917.6. The product with y is 0 here, so the other pairing
    // would leave g.
    DWQB_RUN_FLAGS = DWQB_GIVEN_WARPING;
    DWQB_GIVEN_VALUES = given([](Dwqb_Section_Values &g) { g.Iw = 20000.0; });
    Dwqb_Sum_Results();
    EXPECT_EQ(DWQB_RESULT.slot(61), 20000.0);
    EXPECT_NEAR(DWQB_RESULT.slot(60), 20000.0 + 4.594363 * 10429.630, 0.05);
    EXPECT_EQ(DWQB_MODEL.values.Iw, 20000.0);
    EXPECT_EQ(DWQB_MODEL.values.Iw_c, DWQB_RESULT.slot(60));
    // Shear centre, both warping constants and the products.
    DWQB_RUN_FLAGS = DWQB_GIVEN_SHEAR_CENTRE;
    DWQB_GIVEN_VALUES = given([](Dwqb_Section_Values &g) {
        g.yM = -3.0;
        g.zM = 0.5;
        g.Iw = 15000.0;
        g.Iw_c = 60000.0;
        g.sectorial[0] = -9000.0;
        g.sectorial[1] = 12.0;
    });
    Dwqb_Sum_Results();
    const double expect[][2] = {{54, -3.0}, {55, 0.5}, {61, 15000.0}, {60, 60000.0}, {63, -9000.0}, {64, 12.0}};
    for (const auto &e : expect)
        EXPECT_EQ(DWQB_RESULT.slot(static_cast<int>(e[0])), e[1]) << e[0];
    EXPECT_EQ(DWQB_MODEL.values.yM, -3.0);
    EXPECT_EQ(DWQB_MODEL.values.sectorial[1], 12.0);
    // Plastic moduli only as a pair of non-zero values.
    const double pairs[][2] = {{111.0, 222.0}, {111.0, 0.0}, {0.0, 222.0}};
    for (const auto &p : pairs) {
        DWQB_RUN_FLAGS = DWQB_GIVEN_PLASTIC;
        DWQB_GIVEN_VALUES = given([&](Dwqb_Section_Values &g) {
            g.Wpl[0] = p[0];
            g.Wpl[1] = p[1];
        });
        Dwqb_Sum_Results();
        bool both = p[0] != 0.0 && p[1] != 0.0;
        EXPECT_EQ(DWQB_MODEL.values.Wpl[0], both ? p[0] : computed_values.Wpl[0]);
        EXPECT_EQ(DWQB_MODEL.values.Wpl[1], both ? p[1] : computed_values.Wpl[1]);
    }
    // Without flags the computed values stand.
    DWQB_RUN_FLAGS = 0;
    Dwqb_Sum_Results();
    for (int slot : {54, 55, 60, 61, 63, 64, 70})
        EXPECT_EQ(DWQB_RESULT.slot(slot), computed.slot(slot)) << slot;
}

// Extremes of the unit shear flows (section values 39 to 44), sampled at 11
// points per wall, worked out by hand from q = V S / I on the centre lines:
// - Symmetric channel: Iz = 1024/3 - 36 (16/9)2 = 2048/9 about ys = 16/9; a
//   unit force along y gives the flange the flow S / Iz, at the flange
//   sample y = 1.6 (nearest to ys) S = (82 - 1.62)/2 - 6.4 ys = 174.08/9:
//   q = 0.085, of opposite sign in the two flanges (the web's 130 / 2266.67
//   = 0.0574 for a force along z stays below). Open: no cell flow.
// - Tube 20 x 10, t 1, turned by 30 degrees (alpha = 30 degrees): about the
//   principal axes the force along the short sides gives 62.5 / 1166.67 =
//   0.0535714 at their middles. A force along the model's z axis mixes both
//   principal flows: on a short side at the height v above its middle
//   cos 30 (62.5 - v2/2) / 1166.67 + sin 30 10 v / 3333.33, greatest at
//   the sample v = 2: 0.0479096. Cell flow after Bredt 1 / (2 A_m) =
//   1 / 400, the range pulled out to contain 0.
TEST_F(Sum_Results_Test, ExtremeUnitShearFlows)
{
    struct Case {
        const char *name;
        void (*build)();
        double flow[6]; // fields 39..44
    };
    const Case cases[] = {
        {"channel", [] { Build_Channel(20.0, 8.0, 1.0, 1.0); }, {0.0, 0.0, -0.085, 0.085, -0.085, 0.085}},
        {"tube turned by 30 degrees",
         [] {
             const double c = std::cos(M_PI / 6.0), s = std::sin(M_PI / 6.0);
             const double P[4][2] = {{-10.0, -5.0}, {10.0, -5.0}, {10.0, 5.0}, {-10.0, 5.0}};
             for (int i = 0; i < 4; ++i)
                 Dwqb_Add_Node(i + 1, c * P[i][0] - s * P[i][1], s * P[i][0] + c * P[i][1]);
             for (int i = 0; i < 4; ++i)
                 Dwqb_Add_Simple_Line(i + 1, i + 1, (i + 1) % 4 + 1, 1.0);
         },
         {0.0, 0.0025, -0.0479096, 0.0479096, -0.0535714, 0.0535714}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Dwqb_Init();
        DWQB_RUN_FLAGS = 0;
        c.build();
        DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
        ASSERT_EQ(Dwqb_Calculate(), 0);
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(DWQB_MODEL.values.flow[k], c.flow[k], 1e-7) << 39 + k;
    }
}

} // namespace
