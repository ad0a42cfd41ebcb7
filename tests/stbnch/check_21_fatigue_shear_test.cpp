// check_21_fatigue_shear_test.cpp - the fatigue check of the links, the
// struts and the members without links of a general section: the
// rectangle 30/60 (bar axes 5 cm from every face, d = 55 cm, z = 0.9 d =
// 49.5 cm), C30/37 under the recommended values, f_cd,fat = 14.96 N/mm2
// (EN 1992-1-1, (6.76), as the bending fatigue check computes it).
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/check_21_internal.h"
#include "stbnch/fatigue_shear_rules.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;

constexpr double FCD_FAT = 14.96; // [N/mm2]

// Rows N = 0, M_y, V_z (V_y = 0).
void Rows(Calc21_Combination_List *l, std::initializer_list<std::pair<double, double>> rows)
{
    ASSERT_EQ(Calc21_Alloc_Combinations(&l->rows, static_cast<int>(rows.size())), -1);
    l->count = 0;
    for (const auto &[m_y, v_z] : rows)
        l->rows[l->count++] = Calc21_Combination_Row{1.0, 0.0, m_y, 0.0, 0, 0, 0, 0, 0, 0.0, v_z, 0.0};
}

// Rows N, M_y, V_z, V_y (M_z = 0).
struct Row {
    double n, m_y, v_z, v_y;
};
void Rows_Nv(Calc21_Combination_List *l, std::initializer_list<Row> rows)
{
    ASSERT_EQ(Calc21_Alloc_Combinations(&l->rows, static_cast<int>(rows.size())), -1);
    l->count = 0;
    for (const Row &r : rows)
        l->rows[l->count++] = Calc21_Combination_Row{1.0, r.n, r.m_y, 0.0, 0, 0, 0, 0, 0, r.v_y, r.v_z, 0.0};
}

void Rectangle_30_60(Calc21_Block *b, double links)
{
    b->height = 60.0;
    b->concrete_area = 0.18;
    b->calc_kind = 4;
    b->fatigue_shear = 1;
    b->fatigue_simplified = 1;
    b->fatigue_steel_on = 1;
    b->fatigue_concrete_on = 1;
    b->fatigue_raise_on = 1;
    b->links_envelope = b->total_links_envelope = links;
}

} // namespace

TEST(Check21_Fatigue_Shear, FatigueStrutAngleAndTheUnlinkedRule)
{
    // EN 1992-1-1, 6.8.2 (2): tan theta_fat = sqrt(tan theta) below 45 deg,
    // tan theta above (the cap 1.0 of (6.65) kept as tan theta).
    const struct {
        double theta, tan_fat;
    } angles[] = {{30.0, 0.759836}, {50.0, 1.191754}, {45.0, 1.0}, {0.0, 0.0}};
    for (const auto &a : angles)
        EXPECT_NEAR(Fatigue_Tan_Theta(a.theta), a.tan_fat, 1e-6) << a.theta;
    // Lever term with vertical links: z cot theta_fat = 49.5 / 0.759836.
    EXPECT_NEAR(Fatigue_Link_Lever(30.0, 90.0, 49.5), 65.1456, 1e-4);

    // EN 1992-1-1, 6.8.7 (4): opposite signs (6.79), same signs (6.78), a
    // constant shear force included, E against min(limit, cap 0.9).
    const struct {
        double v_max, v_min, e, limit, u;
    } cases[] = {
        {100.0, -40.0, 0.5, 0.3, 0.5 / 0.3},                     // 0.5 - 40/200
        {100.0, -100.0, 0.5, 0.0, -1.0},                         // |V_min|/V_Rd,c 0.5: nothing holds
        {100.0, 50.0, 0.5, 0.5 + 0.45 * 0.25, 0.5 / 0.6125},     // 0.5 + 0.45 x 50/200
        {100.0, 99.95, 0.5, 0.5 + 0.45 * 0.49975, 0.5 / 0.7248875}, // ratio 0.9995
        {120.0, 120.0, 0.6, 0.77, 0.6 / 0.77},                   // constant shear force
        {190.0, 185.0, 0.95, 0.5 + 0.45 * 0.925, 0.95 / 0.9},   // limit 0.91625 capped at 0.9
        {180.0, 178.0, 0.9, 0.5 + 0.45 * 0.89, 1.0},             // limit 0.9005 capped: 0.9 / 0.9
        {180.0, 176.0, 0.9, 0.5 + 0.45 * 0.88, 0.9 / 0.896},     // 1.00446 as computed
    };
    for (const auto &c : cases) {
        const Fatigue_Unlinked f = Fatigue_Unlinked_Check(c.v_max, 200.0, c.v_min, 200.0, 0.9);
        EXPECT_NEAR(f.e, c.e, 1e-12) << c.v_min;
        EXPECT_NEAR(f.limit, c.limit, 1e-12) << c.v_min;
        EXPECT_NEAR(f.utilisation, c.u, 1e-12) << c.v_min;
    }

    // EN 1992-1-1, (6.71) for the links: gamma_F,fat on the range of the
    // link stresses, 1.5 x (100 - 60) = 60 N/mm2 (not 1.5 x 100 - 60 = 90),
    // and the links that bring it to a limit.
    EXPECT_NEAR(Fatigue_Link_Range(1.5, 100.0, 60.0), 60.0, 1e-12);
    EXPECT_NEAR(Fatigue_Links_For_Range(1.5, 100.0, 60.0, 40.0), 1.5, 1e-12);
    EXPECT_EQ(Fatigue_Links_For_Range(1.5, 100.0, 60.0, 0.0), 0.0);
}

TEST(Check21_Fatigue_Shear, MemberThatCannotDoWithoutLinksGetsThemDesigned)
{
    // V_z = 150 and 50 kN without links: (6.78) with V_Rd,c = 64.197 kN
    // (v_min, no A_sl): E = 150/64.197 = 2.3366 > 0.5 + 0.45 x 50/64.197 =
    // 0.8505, not satisfied. The design gives the links whose stress range
    // is the admissible 70 N/mm2 (EN 1992-1-1, (6.71)): cot theta 2.5, cot
    // theta_fat = sqrt(2.5), a_sw = 1000 x (150 - 50)/(49.5 x 1.581139 x 70)
    // = 18.2527 cm2/m, sigma_sw = 105.00 and 35.00 N/mm2; the struts follow
    // with them. A check without raising keeps the member without links.
    // Both methods alike (gamma_F,fat 1.0).
    const double a_sw = 1000.0 * 100.0 / (49.5 * std::sqrt(2.5) * 70.0);
    for (int k = 0; k < 4; ++k) {
        const int method = k / 2, raise = 1 - k % 2;
        SCOPED_TRACE(testing::Message() << "method " << method << " raise " << raise);
        Block block(4);
        Calc21_Block *b = block.b;
        Rectangle_30_60(b, 0.0);
        b->fatigue_simplified = method;
        b->fatigue_raise_on = raise;
        Rows(&b->fatigue_list, {{-120.0, 150.0}, {-40.0, 50.0}});
        Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, 70.0});
        const double *v = b->fatigue_shear_values;
        if (raise) {
            EXPECT_NEAR(v[0], a_sw, 1e-9);
            EXPECT_NEAR(a_sw, 18.2527, 1e-4);
            EXPECT_NEAR(v[10], 105.0, 1e-9);
            EXPECT_NEAR(v[11], 35.0, 1e-9);
            EXPECT_EQ(v[20], 0.0); // no V_Rd,c: the struts are checked
            EXPECT_GT(v[5], 0.0);
            EXPECT_LT(v[5], 1.0);
        } else {
            EXPECT_EQ(v[0], 0.0);
            EXPECT_NEAR(v[22], 150.0 / 64.197, 1e-4);
            EXPECT_GT(v[5], 1.0);
        }
    }
}

TEST(Check21_Fatigue_Shear, LinksAndStrutsWithTheRaise)
{
    // Links a_sw = 5 cm2/m, strut angle 45 deg (tan theta_fat 1), V_z 200
    // and 100 kN: sigma_sw = 1000 V / (a_sw z cot theta_fat) = 808.08 and
    // 404.04 N/mm2, range 404.04. A permissible range of 404.04 / 1.3
    // raises a_sw,fat to 1.3 x 5 = 6.5 cm2/m and scales the stresses by
    // 1 / 1.3: 621.60 and 310.80.
    // Struts (EN 1992-1-1, 6.8.7 (2)): sigma_cd = V / V_Rd,max nu f_cd with
    // V_Rd,max = b z nu_1 f_cd / (cot + tan) and nu_1 = nu (recommended):
    // sigma_cd = 2 V / (b z) = 400 / 1485 = 2.6936 and 1.3468 N/mm2; with
    // nu f_cd,fat = 0.528 x 14.96 = 7.8989: E = 0.34101, limit = 0.5 + 0.45
    // x 1.3468 / 7.8989 = 0.57673, utilisation 0.59128.
    Block block(4);
    Calc21_Block *b = block.b;
    Rectangle_30_60(b, 5.0);
    b->shear_on = 1;
    b->strut_angle = 45.0;
    Rows(&b->fatigue_list, {{-120.0, 200.0}, {-40.0, 100.0}});
    const double range = 1000.0 * 100.0 / (5.0 * 49.5);
    Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, range / 1.3});
    const double *v = b->fatigue_shear_values;
    EXPECT_NEAR(v[0], 6.5, 1e-9);
    EXPECT_NEAR(v[10], 808.0808 / 1.3, 1e-3);
    EXPECT_NEAR(v[11], 404.0404 / 1.3, 1e-3);
    EXPECT_EQ(v[8], 0.0); // no V_y: the y range stays at 0
    EXPECT_EQ(v[9], 0.0);
    EXPECT_NEAR(v[18], 1.3468, 1e-4);
    EXPECT_NEAR(v[19], 2.6936, 1e-4);
    EXPECT_NEAR(v[22], 0.34101, 1e-5);
    EXPECT_NEAR(v[23], 0.57673, 1e-5);
    EXPECT_NEAR(v[5], 0.59128, 1e-5);

    // A combination without shear still counts with 0: range 808.08, and
    // without raising the stresses stay.
    b->fatigue_raise_on = 0;
    Calc21_Free_List(&b->fatigue_list);
    Rows(&b->fatigue_list, {{-120.0, 200.0}, {-40.0, 0.0}});
    Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, range / 1.3});
    EXPECT_NEAR(v[0], 5.0, 1e-12);
    EXPECT_NEAR(v[10], 808.0808, 1e-3);
    EXPECT_EQ(v[11], 0.0);
    EXPECT_EQ(v[18], 0.0);

    // Failure marks: a failed bending check or link design before, a
    // polygon without its equivalent section.
    Check21_Fatigue_Shear(b, &b->fatigue_list, false, -4.0, {1.0, 1.5, 1.15, FCD_FAT, range});
    EXPECT_EQ(v[0], -1.0);
    b->total_links_envelope = -1.0;
    Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, range});
    EXPECT_EQ(v[0], -1.0);
    b->total_links_envelope = 5.0;
    b->section_kind = 4;
    Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, range});
    EXPECT_EQ(v[0], -1.0);
    b->section_kind = 0;
}

TEST(Check21_Fatigue_Shear, MemberWithoutLinks)
{
    // No A_sl, N = 0: V_Rd,c = v_min b d (EN 1992-1-1, (6.3N)) with k = 1 +
    // sqrt(200 / 550) = 1.60302: v_min = 0.035 k^1.5 sqrt(30) = 0.389075
    // N/mm2, V_Rd,c = 0.389075 x 300 x 550 = 64.197 kN for both. V_z = 30
    // and -10 kN, opposite signs (6.79): E = 30 / 64.197 = 0.46731, limit =
    // 0.5 - 10 / 64.197 = 0.34423, utilisation 1.35756.
    // A check without raising: the member keeps going without links.
    Block block(4);
    Calc21_Block *b = block.b;
    Rectangle_30_60(b, 0.0);
    b->fatigue_raise_on = 0;
    Rows(&b->fatigue_list, {{-120.0, 30.0}, {-40.0, -10.0}});
    Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, 100.0});
    const double *v = b->fatigue_shear_values;
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[10], 0.0);
    EXPECT_NEAR(v[18], -10.0, 1e-12);
    EXPECT_NEAR(v[19], 30.0, 1e-12);
    EXPECT_NEAR(v[20], 64.197, 2e-3);
    EXPECT_NEAR(v[21], 64.197, 2e-3);
    EXPECT_NEAR(v[22], 0.46731, 2e-5);
    EXPECT_NEAR(v[23], 0.34423, 2e-5);
    EXPECT_NEAR(v[5], 1.35756, 1e-4);
    EXPECT_NEAR(v[2], 30.0, 1e-12); // the governing direction z

    // Same signs (6.78): V_z = 57.8 and 57.15 kN, E = 57.8 / 64.197 =
    // 0.90036, limit = 0.5 + 0.45 x 57.15 / 64.197 = 0.90061 above the cap
    // 0.9 (f_ck 30): E against 0.9, 1.0004 > 1, not satisfied. V_z constant
    // 50 kN: E = 0.77886 against 0.5 + 0.45 x 0.77886 = 0.85049, 0.91578.
    // Both methods check it alike; checked without raising, as above (a
    // design would give it links).
    const struct {
        double v_1, v_2, e, limit, u;
    } cases[] = {
        {57.8, 57.15, 0.90036, 0.90061, 0.90036 / 0.9},
        {50.0, 50.0, 0.77886, 0.85049, 0.91578},
    };
    for (const auto &c : cases) {
        for (int method : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.v_2 << " method " << method);
            Block same(4);
            Rectangle_30_60(same.b, 0.0);
            same.b->fatigue_raise_on = 0;
            same.b->fatigue_simplified = method;
            Rows(&same.b->fatigue_list, {{-120.0, c.v_1}, {-40.0, c.v_2}});
            Check21_Fatigue_Shear(same.b, &same.b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, 100.0});
            const double *w = same.b->fatigue_shear_values;
            EXPECT_NEAR(w[22], c.e, 5e-5);
            EXPECT_NEAR(w[23], c.limit, 5e-5);
            EXPECT_NEAR(w[5], c.u, 1e-4);
        }
    }
}

TEST(Check21_Fatigue_Shear, LinkRangeTakesTheFactorOnTheRange)
{
    // Links a_sw = 5 cm2/m, strut angle 45 deg (z cot theta_fat = z = 49.5
    // cm), V_z = 24.75 and 14.85 kN: sigma_sw = 1000 V / (a_sw z) = 100 and
    // 60 N/mm2. With the damage-equivalent ranges of an annex's gamma_F,fat
    // = 1.5 the range of EN 1992-1-1, (6.71) is 1.5 x (100 - 60) = 60
    // N/mm2, the stresses shown 150 and 90. Raised against a limit of 48
    // N/mm2: 5 x 60/48 = 6.25 cm2/m.
    for (int raise : {0, 1}) {
        SCOPED_TRACE(raise);
        Block block(4);
        Calc21_Block *b = block.b;
        Rectangle_30_60(b, 5.0);
        b->fatigue_simplified = 0;
        b->fatigue_raise_on = raise;
        b->shear_on = 1;
        b->strut_angle = 45.0;
        Rows(&b->fatigue_list, {{-120.0, 24.75}, {-40.0, 14.85}});
        Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.5, 1.5, 1.15, FCD_FAT, 48.0});
        const double *v = b->fatigue_shear_values;
        const double r = raise ? 60.0 / 48.0 : 1.0;
        EXPECT_NEAR(v[0], 5.0 * r, 1e-9);
        EXPECT_NEAR(v[10], 150.0 / r, 1e-9);
        EXPECT_NEAR(v[11], 90.0 / r, 1e-9);
    }
}

TEST(Check21_Fatigue_Shear, ShearForceChangingSignTakesLinksAndStrutsFromZero)
{
    // A shear force that changes sign (EN 1992-1-1, 6.8.2, (6.71), (6.77)):
    // the links of either sign pass through 0 between the two, the range is
    // the largest stress against 0; the struts of one sign are unloaded
    // under the other, sigma_cd,min = 0. Each direction on its own: V_z 200
    // / -100 kN changes sign, V_y 100 / 50 kN does not.
    // Links 5 cm2/m, strut angle 45 deg (cot theta_fat 1): z: z = 0.9 x 55
    // = 49.5 cm, sigma_sw = 1000 V/(5 z) = 808.08 / 404.04 N/mm2, range
    // 808.08 from 0 (404.04 were it of one sign); struts sigma_cd = 2 V/(b
    // z) = 2.6936 / 1.3468 N/mm2, E = 2.6936/7.8989 = 0.34101 against 0.5,
    // U = 0.68202. y (b and h exchanged, d = 30 - 5 = 25 cm, z = 22.5 cm):
    // sigma_sw = 1000 V/(5 x 22.5) = 888.89 / 444.44, range 444.44 of one
    // sign; sigma_cd = 2 V/(60 x 22.5) = 1.4815 / 0.7407, E = 0.18755 against
    // 0.5 + 0.45 x 0.09378 = 0.54220, U = 0.34591.
    Block block(4);
    Calc21_Block *b = block.b;
    Rectangle_30_60(b, 5.0);
    b->shear_on = 1;
    b->strut_angle = 45.0;
    b->fatigue_raise_on = 0;
    Rows_Nv(&b->fatigue_list, {{0.0, -120.0, 200.0, 100.0}, {0.0, -40.0, -100.0, 50.0}});
    Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, 1000.0});
    const double *v = b->fatigue_shear_values;
    EXPECT_EQ(b->fatigue_shear_reversal[0], 1);
    EXPECT_EQ(b->fatigue_shear_reversal[1], 0);
    EXPECT_NEAR(v[10], 808.0808, 1e-3);
    EXPECT_EQ(v[11], 0.0);
    EXPECT_NEAR(v[8], 888.8889, 1e-3);
    EXPECT_NEAR(v[9], 444.4444, 1e-3);
    EXPECT_EQ(v[18], 0.0);
    EXPECT_NEAR(v[19], 2.6936, 1e-4);
    EXPECT_NEAR(v[22], 0.34101, 1e-5);
    EXPECT_NEAR(v[23], 0.5, 1e-12);
    EXPECT_NEAR(v[12], 0.7407, 1e-4);
    EXPECT_NEAR(v[13], 1.4815, 1e-4);
    EXPECT_NEAR(v[16], 0.18755, 1e-5);
    EXPECT_NEAR(v[17], 0.54220, 1e-5);
    EXPECT_NEAR(v[5], 0.68202, 1e-5); // z governs

    // A design raises the links by the larger range, z's 808.08 from 0,
    // against 70 N/mm2: 5 x 808.08/70 = 57.72 cm2/m.
    b->fatigue_raise_on = 1;
    Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, 70.0});
    EXPECT_NEAR(v[0], 5.0 * 808.0808 / 70.0, 1e-3);
    EXPECT_NEAR(v[10] - v[11], 70.0, 1e-9);
}

TEST(Check21_Fatigue_Shear, UnlinkedMemberUnderAReversalGetsLinksForTheRangeFromZero)
{
    // V_z 60 / -45 kN without links, V_Rd,c = 64.198 kN (v_min, no A_sl):
    // (6.79) 60/64.198 = 0.93461 against 0.5 - 45/64.198 = -0.20096: no
    // shear force holds. The design gives links for the range 0 ... 60 kN
    // (cot theta 2.5, cot theta_fat sqrt(2.5)): 1000 x 60/(49.5 x 1.581139 x
    // 70) = 10.9516 cm2/m (the range |60| - |45| would give 2.7379), and
    // keeps what the member failed by.
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        Block block(4);
        Calc21_Block *b = block.b;
        Rectangle_30_60(b, 0.0);
        b->fatigue_simplified = method;
        Rows(&b->fatigue_list, {{-60.0, 60.0}, {-40.0, -45.0}});
        Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, 70.0});
        EXPECT_NEAR(b->fatigue_shear_values[0], 10.9516, 1e-4);
        EXPECT_EQ(b->fatigue_unlinked.equation, 79);
        EXPECT_EQ(b->fatigue_unlinked.direction, 0);
        EXPECT_NEAR(b->fatigue_unlinked.e, 0.93461, 2e-5);
        EXPECT_NEAR(b->fatigue_unlinked.limit, -0.20096, 2e-5);
        EXPECT_EQ(b->fatigue_unlinked.utilisation, -1.0);
        // The struts of the links designed, from 0.
        EXPECT_EQ(b->fatigue_shear_values[18], 0.0);
        EXPECT_NEAR(b->fatigue_shear_values[23], 0.5, 1e-12);
    }
}

TEST(Check21_Fatigue_Shear, MemberWithoutConcreteResistanceFailsItsCheck)
{
    // A member without links whose concrete has no shear resistance (EN
    // 1992-1-1, (6.2.b) without A_sl: V_Rd,c = (v_min + k_1 sigma_cp) b d,
    // N = 600 kN tension: sigma_cp = -600/1800 x 10 = -3.333 N/mm2, k_1
    // sigma_cp = -0.5 against v_min = 0.3891 N/mm2: V_Rd,c = 0) cannot hold
    // its check of 6.8.7 (4), under either method: U = -1. So too where only
    // the smaller force's row is under that tension: its resistance is
    // missing, not borrowed from the other row (64.197 kN). A design gives
    // the member links and keeps why (E = -1: no V_Rd,c).
    const struct {
        double n_1, n_2, v_2;
    } cases[] = {{600.0, 600.0, 50.0}, {600.0, 600.0, -50.0}, {0.0, 600.0, 50.0}};
    for (int method : {0, 1}) {
        for (const auto &c : cases) {
            for (int raise : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "method " << method << " N " << c.n_1 << " / " << c.n_2
                                                << " V 150 / " << c.v_2 << " raise " << raise);
                Block block(4);
                Calc21_Block *b = block.b;
                Rectangle_30_60(b, 0.0);
                b->fatigue_simplified = method;
                b->fatigue_raise_on = raise;
                Rows_Nv(&b->fatigue_list, {{c.n_1, -120.0, 150.0, 0.0}, {c.n_2, -40.0, c.v_2, 0.0}});
                Check21_Fatigue_Shear(b, &b->fatigue_list, false, 0.0, {1.0, 1.5, 1.15, FCD_FAT, 70.0});
                const double *v = b->fatigue_shear_values;
                if (!raise) {
                    EXPECT_EQ(v[0], 0.0);
                    EXPECT_EQ(v[5], -1.0);
                    EXPECT_EQ(b->fatigue_unlinked.equation, 0);
                } else {
                    EXPECT_GT(v[0], 0.001);
                    EXPECT_EQ(b->fatigue_unlinked.equation, c.v_2 < 0.0 ? 79 : 78);
                    EXPECT_EQ(b->fatigue_unlinked.e, -1.0);
                }
            }
        }
    }
}
