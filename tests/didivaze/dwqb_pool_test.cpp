// Tests of the pool of wall stiffness records: the corrected shear shares
// form the unit matrix, a second build reuses the block, arc walls get one
// sub-record per pi/8 of opening, sorting by id with extreme ids, and the
// release of a too-small pool when the new allocation fails.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_pool.h"
#include "tests/didivaze/dwqb_fixture.h"
#include "tests/didivaze/dwqb_sections.h"

namespace {

class Pool_Test : public Dwqb_Test {
protected:
    void TearDown() override
    {
        Dwqb_Free_Pool(pool);
        pool = nullptr;
        Dwqb_Test::TearDown();
    }
    void Calculate()
    {
        DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
        ASSERT_EQ(Dwqb_Calculate(), 0);
    }
    // The four shares summed over the leaf records: y on y, z on y, y on z,
    // z on z.
    void Expect_Unit_Shares()
    {
        EXPECT_NEAR(pool->sums[0], 1.0, 1e-5);
        EXPECT_NEAR(pool->sums[1], 0.0, 1e-5);
        EXPECT_NEAR(pool->sums[4], 0.0, 1e-5);
        EXPECT_NEAR(pool->sums[5], 1.0, 1e-5);
    }
    Dwqb_Stiffness_Pool *pool = nullptr;
};

TEST_F(Pool_Test, SharesFormTheUnitMatrixAndTheBlockIsReused)
{
    Build_Rolled_I(30.0, 15.0, 0.71, 1.07, 1.5);
    Calculate();
    ASSERT_EQ(Dwqb_Build_Pool(&pool, 0), 1);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->count, 5);
    EXPECT_EQ(pool->capacity, 5);
    Expect_Unit_Shares();
    // Each record weighs its wall's outline area; the five add up to the
    // whole outline area.
    double W = 0.0;
    for (int i = 0; i < pool->count; ++i)
        W += pool->records[i].d[12];
    EXPECT_NEAR(W, DWQB_MODEL.values.A, 1e-9 * W);
    // An open section: the walls' torsion shares add up to 1, and each
    // record's mean thickness is its outline area over its length.
    double IT_share = 0.0;
    for (int i = 0; i < pool->count; ++i) {
        IT_share += pool->records[i].d[9];
        EXPECT_NEAR(pool->records[i].d[17], pool->records[i].d[12] / pool->records[i].d[18], 1e-12);
    }
    EXPECT_NEAR(IT_share, 1.0, 1e-12);
    Dwqb_Stiffness_Pool *first = pool;
    double shares[5][4];
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 4; ++k)
            shares[i][k] = pool->records[i].d[3 + k];
    ASSERT_EQ(Dwqb_Build_Pool(&pool, 3), 1);
    EXPECT_EQ(pool, first);
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(pool->records[i].d[3 + k], shares[i][k], 1e-12);
    // A larger minimum capacity takes a new block.
    ASSERT_EQ(Dwqb_Build_Pool(&pool, 12), 1);
    EXPECT_EQ(pool->capacity, 12);
    EXPECT_EQ(pool->count, 5);
    Expect_Unit_Shares();
}

// A half circle of radius 5 (chord 10, rise 5, half opening pi/2) drawn in
// several pieces: floor(pi/2 16/pi + 0.5) = 8 sub-records, whose shares
// count instead of the wall's.
TEST_F(Pool_Test, ArcWallGetsEightPieces)
{
    Dwqb_Add_Node(1, -5.0, 0.0);
    Dwqb_Add_Node(2, 5.0, 0.0);
    Dwqb_Add_Node(3, 5.0, -6.0);
    Dwqb_Line_Input half = Wall_Input(0.8, 0.8, 5.0);
    Dwqb_Add_Line(1, 0, 1, 2, &half);
    Dwqb_Add_Simple_Line(2, 2, 3, 0.8);
    Calculate();
    ASSERT_EQ(Dwqb_Build_Pool(&pool, 0), 1);
    ASSERT_EQ(pool->count, 2);
    const Dwqb_Line_Stiffness_Record *arc = pool->records[0].id == 1 ? &pool->records[0] : &pool->records[1];
    const Dwqb_Line_Stiffness_Record *straight = arc == &pool->records[0] ? &pool->records[1] : &pool->records[0];
    ASSERT_NE(arc->pieces, nullptr);
    EXPECT_EQ(arc->pieces->count, 8);
    EXPECT_EQ(straight->pieces, nullptr);
    // The pieces share the wall's area and length evenly.
    for (int j = 0; j < 8; ++j) {
        EXPECT_NEAR(arc->pieces->first[j].d[12], arc->d[12] / 8.0, 1e-12);
        EXPECT_NEAR(arc->pieces->first[j].d[18], 5.0 * M_PI / 8.0, 1e-9);
    }
    Expect_Unit_Shares();
    // Refreshing the pool gives back the pieces of the last filling.
    ASSERT_EQ(Dwqb_Build_Pool(&pool, 0), 1);
    Expect_Unit_Shares();
}

TEST_F(Pool_Test, SortWithExtremeIds)
{
    Build_Channel(20.0, 8.0, 1.0, 1.0);
    Calculate();
    ASSERT_EQ(Dwqb_Build_Pool(&pool, 0), 1);
    ASSERT_EQ(pool->count, 3);
    pool->records[0].id = INT_MAX;
    pool->records[1].id = INT_MIN + 1;
    pool->records[2].id = 0;
    EXPECT_EQ(Dwqb_Sort_Pool(pool), 3);
    EXPECT_EQ(pool->records[0].id, INT_MIN + 1);
    EXPECT_EQ(pool->records[1].id, 0);
    EXPECT_EQ(pool->records[2].id, INT_MAX);
    // One record: nothing to sort.
    pool->count = 1;
    EXPECT_EQ(Dwqb_Sort_Pool(pool), 1);
    EXPECT_EQ(pool->records[0].id, INT_MIN + 1);
    EXPECT_EQ(Dwqb_Sort_Pool(nullptr), 0);
}

TEST_F(Pool_Test, FailedAllocationLeavesNoPool)
{
    EXPECT_EQ(Dwqb_Build_Pool(nullptr, 0), 0);
    Build_Channel(20.0, 8.0, 1.0, 1.0);
    Calculate();
    ASSERT_EQ(Dwqb_Build_Pool(&pool, 0), 1);
    // The too-small pool is released before the new block fails.
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Dwqb_Build_Pool(&pool, 40), 0);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(pool, nullptr);
    ASSERT_EQ(Dwqb_Build_Pool(&pool, 0), 1);
    EXPECT_EQ(pool->count, 3);
}

} // namespace
