// plate_transfer_test.cpp - plate, wall and shell forces onto two
// reinforcement directions (orthogonal and one skew net at 0 and 60
// degrees), and the transfer of plate combinations into design rows.
//
// Hand values of the skew net alpha = 0, beta = 60 degrees, worked from
// the rules (ca = 1, sa = 0, cb = 1/2, sb = sqrt(3)/2, k = 1/sin^2 60 = 4/3):
//  moments (40, 30, 10): P = x sa - ca xy = -10, Q = ca y - xy sa = 30,
//    t = (cb Q + sb P) k = 8.452995, x1 = ((y cb - sb xy) cb
//    + (x sb - xy cb) sb) k = 38.452995, x2 = (Q ca + P sa) k = 40;
//  forces (100, -40, 20): P = -20, Q = -40, t = -49.760677,
//    x1 = 63.572656, x2 = -53.333333.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "frame/mem_alloc.h"
#include "stbnch/calc_15_transfer.h"
#include "stbnch/plate_transform.h"

namespace {

constexpr double M1 = 38.452995, M2 = 40.0, TM = 8.452995;  // moments (40, 30, 10)
constexpr double N1 = 63.572656, N2 = -53.333333, TN = 49.760677; // forces (100, -40, 20)

void Expect_Values(const double *got, const double *want, int n, double tolerance)
{
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(got[i], want[i], tolerance) << "result " << i + 1;
}

} // namespace

TEST(PlateTransform, DirectionMatrixOfOrthogonalAndSkewNets)
{
    double c[9];
    // Orthogonal along x and y: x1 = x, x2 = y, t = xy.
    ASSERT_EQ(Transform_Direction_Matrix(0.0, std::numbers::pi / 2, c), 0);
    double x1, x2, t;
    Apply_Direction_Matrix(c, 12.0, -5.0, -3.0, &x1, &x2, &t);
    EXPECT_NEAR(x1, 12.0, 1e-12);
    EXPECT_NEAR(x2, -5.0, 1e-12);
    EXPECT_NEAR(t, 3.0, 1e-12); // magnitude
    // Skew net 0 / 60 degrees gives the same values as the skew-net rule.
    ASSERT_EQ(Transform_Direction_Matrix(0.0, std::numbers::pi / 3, c), 0);
    Apply_Direction_Matrix(c, 40.0, 30.0, 10.0, &x1, &x2, &t);
    EXPECT_NEAR(x1, M1, 1e-6);
    EXPECT_NEAR(x2, M2, 1e-6);
    EXPECT_NEAR(t, TM, 1e-6);
    // Parallel directions: -1 and no coefficients.
    EXPECT_EQ(Transform_Direction_Matrix(0.3, 0.3 + 1e-8, c), -1);
    for (double v : c)
        EXPECT_EQ(v, 0.0);
}

TEST(PlateTransform, OrthogonalRuleWallAndPlate)
{
    double r[6];
    // Wall (100, -20, 30): x1 = 100, x2 = -20, T = 30: r1 = 130, r2 = 10,
    // concrete S - (x1 + x2 + 2T) = 80 - 140 = -60.
    ASSERT_EQ(Transform_Forces_Orthogonal_Rule(100, -20, 30, 0, 90, r, 0), 0);
    const double wall[6] = {130, 10, 130, 10, -60, -60};
    Expect_Values(r, wall, 6, 1e-9);
    // Plate (20, -50, 10): x2 + T = -40 < 0 gives p2 = 0 and
    // p1 = x1 - t^2/x2 = 20 + 2 = 22; T - x1 = -10 < 0 gives q1 = 0 and
    // q2 = t^2/x1 - x2 = 5 + 50 = 55; concrete S - 22 = -52, -(S + 55) = -25.
    ASSERT_EQ(Transform_Forces_Orthogonal_Rule(20, -50, 10, 0, 90, r, 1), 0);
    const double plate[6] = {22, 0, 0, 55, -52, -25};
    Expect_Values(r, plate, 6, 1e-9);
}

TEST(PlateTransform, SkewNetPlateWallAndParallelDirections)
{
    double r[6];
    // Plate moments (40, 30, 10): w = x2 = 40 (larger), u = x1; face +:
    // u + T, w + T; face -: w > T, so w's direction 0 and u's
    // max(0, t^2/w - u) = 0. Concrete S - (face +) = 70 - 95.358985 and
    // -S - (face -) = -70.
    ASSERT_EQ(Transform_Forces_Skew_Net(40, 30, 10, 0, 60, r, 1), 0);
    const double plate[6] = {M1 + TM, M2 + TM, 0, 0, -25.358984, -70};
    Expect_Values(r, plate, 6, 2e-6);
    // Negative moments: signs reversed for the rules, faces exchanged.
    ASSERT_EQ(Transform_Forces_Skew_Net(-40, -30, -10, 0, 60, r, 1), 0);
    const double hogging[6] = {0, 0, M1 + TM, M2 + TM, -70, 70 - 95.358984};
    Expect_Values(r, hogging, 6, 2e-6);

    // Wall forces (100, -40, 20): r1 = x1 + T = 113.33 >= 0, r2 = x2 + T =
    // -3.57 < 0: direction 1 takes t^2/|x2| + x1 = 46.4273 + 63.5727 = 110;
    // the concrete keeps (100 - 110, -40, 20) with principal values 0 and
    // -50; direction 2 takes its concrete value lowered to -50.
    ASSERT_EQ(Transform_Forces_Skew_Net(100, -40, 20, 0, 60, r, 0), 0);
    const double wall[6] = {110, -50, 110, -50, -50, -50};
    Expect_Values(r, wall, 6, 1e-6);
    // Both directions in tension: (x1 + T, x2 + T), concrete S - r1 - r2.
    ASSERT_EQ(Transform_Forces_Skew_Net(100, 50, 0, 0, 90, r, 0), 0);
    const double tension[6] = {100, 50, 100, 50, 0, 0};
    Expect_Values(r, tension, 6, 1e-9);

    // Nearly parallel directions (beta below 0.001 degrees) are refused.
    EXPECT_EQ(Transform_Forces_Skew_Net(40, 30, 10, 10, 0.0005, r, 1), -1);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(Transform_Forces_Orthogonal_Rule(40, 30, 10, 10, 180.0, r, 1), -1);
}

TEST(PlateTransform, ThuerlimannSkewNet)
{
    double r[16];
    ASSERT_EQ(Transform_Forces_Thuerlimann(100, -40, 20, 40, 30, 10, 0, 60, r), 0);
    const double want[16] = {N1 + TN, N1 - TN, M1 + TM, N2 + TN, N2 - TN, M2 + TM,
                             N1 + TN, N1 - TN, TM - M1, N2 + TN, N2 - TN, TM - M2,
                             60 - (N1 + N2 + 2 * TN), 70 - (M1 + M2 + 2 * TM),
                             60 + 2 * TN - (N1 + N2), (M1 + M2 - 2 * TM) - 70};
    Expect_Values(r, want, 16, 2e-6);
    double s[8];
    Orthogonal_Sums(1, 2, 3, 4, 5, 6, s);
    const double sums[8] = {4, -2, 10, -2, 5, -1, 11, -1};
    Expect_Values(s, sums, 8, 0.0);
}

namespace {

class PlateTransfer : public ::testing::Test {
protected:
    std::unique_ptr<Calc15_Block> block{new Calc15_Block()};
    Calc15_Check_List list{};

    void SetUp() override { Calc15_Init_Block(block.get()); }
    void TearDown() override
    {
        Calc15_Free_List(&list);
        Calc15_Free_Results(&block->results);
    }
    Calc15_Plate_Row &Plates(int n)
    {
        EXPECT_EQ(Calc15_Alloc_Plate_Rows(&list.plate_rows, n), -1);
        list.plate_count = n;
        return list.plate_rows[0];
    }
    void Expect_Row(int i, double n_1, double m_1, double v, double alpha, double beta)
    {
        SCOPED_TRACE(i);
        const Calc15_Combination_Row &row = list.rows[i];
        EXPECT_NEAR(row.n_1, n_1, 2e-6);
        EXPECT_NEAR(row.m_1, m_1, 2e-6);
        EXPECT_NEAR(row.v, v, 1e-9);
        EXPECT_DOUBLE_EQ(row.n_2, alpha);
        EXPECT_DOUBLE_EQ(row.m_2, beta);
        EXPECT_EQ(row.factor_2, 0.0);
        EXPECT_EQ(row.t, 0.0);
    }
};

} // namespace

TEST_F(PlateTransfer, ListWithoutPlateRowsOrOfAStandardSectionStaysAsItIs)
{
    block->section_kind = 5;
    ASSERT_EQ(Calc15_Alloc_Combinations(&list.rows, 2), -1);
    list.count = 2;
    list.rows[1].m_1 = 7.0;
    Calc15_Combination_Row *rows = list.rows;
    EXPECT_EQ(Calc15_Transfer_Input(block.get(), &list, 4, 0), 0);
    EXPECT_EQ(list.rows, rows);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.rows[1].m_1, 7.0);

    block->section_kind = 0;
    Plates(1).m_x = 50.0;
    EXPECT_EQ(Calc15_Transfer_Input(block.get(), &list, 1, 0), 0);
    EXPECT_EQ(list.rows, rows);
    EXPECT_EQ(block->results, nullptr);
}

TEST_F(PlateTransfer, WallTakesTheSecondTriple)
{
    block->section_kind = 6;
    block->transform_method = 1;
    block->rebar_angle_1 = 0.0;
    block->rebar_angle_2 = 45.0; // the orthogonal rule works at 90 degrees
    Calc15_Plate_Row &p = Plates(1);
    p.factor = 1.35;
    p.m_x = 100.0;
    EXPECT_EQ(Calc15_Transfer_Input(block.get(), &list, 2, 1), 1);
    ASSERT_EQ(list.count, 2);
    Expect_Row(0, 100.0, 0.0, 0.0, 0.0, 90.0);
    Expect_Row(1, 0.0, 0.0, 0.0, 0.0, 90.0);
    EXPECT_EQ(list.rows[0].factor_1, 1.35);
    EXPECT_EQ(block->results, nullptr); // mode 1 makes no result rows
    // Principal values written back; the smallest of them and the concrete.
    EXPECT_DOUBLE_EQ(p.m_1p, 100.0);
    EXPECT_DOUBLE_EQ(p.m_2p, 0.0);
    EXPECT_DOUBLE_EQ(p.min_value_1, 0.0);
}

TEST_F(PlateTransfer, PlateInBendingOnASkewNetWithShear)
{
    block->section_kind = 5;
    block->transform_method = 0;
    block->rebar_angle_1 = 0.0;
    block->rebar_angle_2 = 60.0;
    Calc15_Plate_Row &p = Plates(1);
    p.factor = 1.0;
    p.factor_v = 1.0;
    p.m_x = 40.0, p.m_y = 30.0, p.m_xy = 10.0;
    p.v_x = 50.0; // along direction 1: phi_1 = 0, direction 2 gets none
    ASSERT_EQ(Calc15_Transfer_Input(block.get(), &list, 4, 0), 1);
    ASSERT_EQ(list.count, 4);
    // Face - of both directions carries nothing, so those rows lose the shear.
    Expect_Row(0, 0.0, M1 + TM, 50.0, 0.0, 60.0);
    Expect_Row(1, 0.0, 0.0, 0.0, 0.0, 60.0);
    Expect_Row(2, 0.0, M2 + TM, 0.0, 0.0, 60.0);
    Expect_Row(3, 0.0, 0.0, 0.0, 0.0, 60.0);
    EXPECT_EQ(list.rows[0].factor_v, 1.0);
    // Principal moments: 35 +- sqrt(5^2 + 10^2), at 0.5 atan2(10, 5).
    EXPECT_NEAR(p.m_1p, 35.0 + std::sqrt(125.0), 1e-12);
    EXPECT_NEAR(p.m_2p, 35.0 - std::sqrt(125.0), 1e-12);
    EXPECT_NEAR(p.m_angle, 0.5 * std::atan2(10.0, 5.0) * 180.0 / std::numbers::pi, 1e-12);
    EXPECT_DOUBLE_EQ(p.v_0, 50.0);
    EXPECT_DOUBLE_EQ(p.v_angle, 0.0);
    EXPECT_EQ(p.min_value_1, 0.0);
    EXPECT_NEAR(p.min_value_2, -70.0, 1e-9);
    ASSERT_NE(block->results, nullptr); // mode 0: one result row per row
    EXPECT_EQ(block->results[3].shear.interaction_ratios[2], -1.0);
}

TEST_F(PlateTransfer, ShellAfterThuerlimannGivesEightRowsPerCombination)
{
    block->section_kind = 7;
    block->transform_method = 2;
    block->rebar_angle_2 = 60.0;
    Calc15_Plate_Row &p = Plates(1);
    p.factor = 1.0;
    p.n_x = 100.0, p.n_y = -40.0, p.n_xy = 20.0;
    p.m_x = 40.0, p.m_y = 30.0, p.m_xy = 10.0;
    p.factor_v = 1.0;
    p.v_y = 80.0;
    ASSERT_EQ(Calc15_Transfer_Input(block.get(), &list, 8, 1), 1);
    ASSERT_EQ(list.count, 8);
    // Face - moments enter as M - T (a top-face moment is negative).
    Expect_Row(0, N1 + TN, M1 + TM, 0.0, 0.0, 60.0);
    Expect_Row(1, N1 - TN, M1 + TM, 0.0, 0.0, 60.0);
    Expect_Row(2, N1 + TN, M1 - TM, 0.0, 0.0, 60.0);
    Expect_Row(3, N1 - TN, M1 - TM, 0.0, 0.0, 60.0);
    Expect_Row(4, N2 + TN, M2 + TM, 0.0, 0.0, 60.0);
    Expect_Row(5, N2 - TN, M2 + TM, 0.0, 0.0, 60.0);
    Expect_Row(6, N2 + TN, M2 - TM, 0.0, 0.0, 60.0);
    Expect_Row(7, N2 - TN, M2 - TM, 0.0, 0.0, 60.0);
    EXPECT_EQ(list.rows[0].factor_v, 0.0); // mode 1 carries no shear
    EXPECT_NEAR(p.min_value_1, 60 - (N1 + N2 + 2 * TN), 2e-6);
    EXPECT_NEAR(p.min_value_2, 70 - (M1 + M2 + 2 * TM), 2e-6);
}

TEST_F(PlateTransfer, DirectionsFromPointsAndShearOnlyCombinations)
{
    // Equal points: alpha 0 and beta 90. Shear only: the rows keep it, the
    // first half direction 1's share and the second half direction 2's.
    block->section_kind = 5;
    block->transform_method = 0;
    block->direction_input = 1;
    block->direction_points[0] = block->direction_points[2] = 3.0;
    block->direction_points[1] = block->direction_points[3] = 4.0;
    block->rebar_angle_1 = 25.0;
    Calc15_Plate_Row &p = Plates(1);
    p.factor_v = 1.0;
    p.v_x = 30.0;
    p.v_y = 40.0; // v_0 = 50 at 53.13 degrees
    ASSERT_EQ(Calc15_Transfer_Input(block.get(), &list, 4, 2), 1);
    // Orthogonal directions: v_1 = v_0 cos(angle) = 30, v_2 = v_0 sin = 40.
    for (int i = 0; i < 4; ++i)
        Expect_Row(i, 0.0, 0.0, i < 2 ? 30.0 : 40.0, 0.0, 90.0);
    EXPECT_EQ(block->results, nullptr); // mode 2 makes no result rows
}

TEST_F(PlateTransfer, PrincipalInputWithoutTransformation)
{
    // force_input 1: the second triple holds m_1p = 100, m_2p = 0 at 90
    // degrees, i.e. m_y = 100; transform_method 3 takes the components.
    block->section_kind = 6;
    block->force_input = 1;
    block->transform_method = 3;
    Calc15_Plate_Row &p = Plates(2);
    p.factor = 1.0;
    p.m_x = 100.0, p.m_y = 0.0, p.m_xy = 90.0;
    ASSERT_EQ(Calc15_Transfer_Input(block.get(), &list, 2, 1), 1);
    ASSERT_EQ(list.count, 4);
    Expect_Row(0, 0.0, 0.0, 0.0, 0.0, 0.0); // m_x of about 1e-14 becomes 0
    Expect_Row(1, 100.0, 0.0, 0.0, 0.0, 0.0);
    Expect_Row(2, 0.0, 0.0, 0.0, 0.0, 0.0); // second combination: empty
    EXPECT_DOUBLE_EQ(p.m_1p, 100.0);
    EXPECT_DOUBLE_EQ(p.m_angle, 90.0);
}

TEST_F(PlateTransfer, UnusableDataLeavesTheListUntouched)
{
    block->section_kind = 5;
    block->transform_method = 0;
    block->rebar_angle_2 = 0.0005; // nearly parallel directions
    Plates(1).m_x = 40.0;
    EXPECT_EQ(Calc15_Transfer_Input(block.get(), &list, 4, 0), -1);
    EXPECT_EQ(list.rows, nullptr);
    EXPECT_EQ(list.count, 0);
    block->rebar_angle_2 = 90.0;
    EXPECT_EQ(Calc15_Transfer_Input(block.get(), &list, 2, 0), -1); // kind 5 makes 4 rows
    EXPECT_EQ(list.rows, nullptr);
    EXPECT_EQ(Calc15_Transfer_Input(block.get(), &list, 4, 0), 1);
}
