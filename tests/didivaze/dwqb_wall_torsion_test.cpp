// Tests of the torsion constant of a wall with its fillets: the plain strip
// (L/3) t_m (t_m2 + D2/4) for free walls and walls without fillets, and the
// rolled I 300 x 150 with root radius 15 mm against its plain strips and
// its tabulated torsion constant (20.1 cm4; 15.70 cm4 without fillets).
#include <gtest/gtest.h>

#include <cmath>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_wall_torsion.h"
#include "tests/didivaze/dwqb_fixture.h"
#include "tests/didivaze/dwqb_sections.h"

namespace {

using Wall_Torsion_Test = Dwqb_Test;

constexpr double H = 30.0, B = 15.0, TW = 0.71, TF = 1.07;

double Plain_Strip(double L, double t_a, double t_e)
{
    double t_m = (t_a + t_e) / 2.0, d = t_e - t_a;
    return L / 3.0 * t_m * (t_m * t_m + d * d / 4.0);
}

TEST_F(Wall_Torsion_Test, FreeWallsArePlainStrips)
{
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, 6.0, 8.0);
    Dwqb_Add_Node(3, 20.0, 0.0);
    Dwqb_Add_Node(4, 20.0, 5.0);
    Dwqb_Line *plain = Dwqb_Add_Simple_Line(1, 1, 2, 0.8);
    Dwqb_Line_Input tapered_in = Wall_Input(1.2, 0.4, 0, 0, 0, 1.0, 1.0, 1.0, 1.0);
    Dwqb_Line *tapered = Dwqb_Add_Line(2, 0, 3, 4, &tapered_in);
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    ASSERT_EQ(Dwqb_Calculate(), 0);
    double it = -1.0;
    Dwqb_Wall_Torsion(plain, &it);
    EXPECT_NEAR(it, 10.0 / 3.0 * 0.512, 1e-12);
    // Radii at free ends add nothing: the wall has no neighbour.
    Dwqb_Wall_Torsion(tapered, &it);
    EXPECT_NEAR(it, Plain_Strip(5.0, 1.2, 0.4), 1e-12);
    EXPECT_NEAR(it, 5.0 / 3.0 * 0.8 * (0.64 + 0.16), 1e-12);
    Dwqb_Wall_Torsion(nullptr, &it);
    EXPECT_EQ(it, 0.0);
}

// Without root radius every wall of the I keeps its plain strip exactly,
// although it has neighbours; with the radius the fillets add material,
// each counted once: the rise stays below what the tabulated constant of
// the rolled profile gains (20.1 - 15.70) times 1.5.
TEST_F(Wall_Torsion_Test, RolledIWithAndWithoutFillets)
{
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    Build_Rolled_I(H, B, TW, TF, 0.0);
    ASSERT_EQ(Dwqb_Calculate(), 0);
    double plain_sum = 0.0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        double it;
        Dwqb_Wall_Torsion(w, &it);
        double L = w->id == 3 ? H - TF : B / 2.0;
        double t = w->id == 3 ? TW : TF;
        EXPECT_EQ(it, w->result->v[DWQB_IV_IT_OPEN]) << w->id;
        EXPECT_NEAR(it, L * t * t * t / 3.0, 1e-12) << w->id;
        plain_sum += it;
    }
    EXPECT_NEAR(plain_sum, 15.70189, 1e-5);

    Dwqb_Init();
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    Build_Rolled_I(H, B, TW, TF, 1.5);
    ASSERT_EQ(Dwqb_Calculate(), 0);
    double with_fillets = 0.0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        double it;
        Dwqb_Wall_Torsion(w, &it);
        EXPECT_EQ(it, w->result->v[DWQB_IV_IT_FILLETS]);
        EXPECT_GT(it, w->result->v[DWQB_IV_IT_OPEN]) << w->id;
        with_fillets += it;
    }
    EXPECT_NEAR(DWQB_WHOLE_ITEM->v[DWQB_IV_IT_FILLETS], with_fillets, 1e-12);
    EXPECT_GT(with_fillets, plain_sum);
    EXPECT_LT(with_fillets, plain_sum + (20.1 - 15.70) * 1.5);
}

} // namespace
