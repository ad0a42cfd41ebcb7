// Tests of the building blocks of the thin-walled calculation: the cell
// finder and its walks, the cell-system solver, the cell buffer, the wall
// utilities, the moment guard and the result item tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "didivaze/dwqb_cell_solve.h"
#include "didivaze/dwqb_cell_walk.h"
#include "didivaze/dwqb_cells.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_line_values.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_wall_utils.h"
#include "tests/didivaze/dwqb_fixture.h"
#include "tests/didivaze/dwqb_sections.h"

namespace {

using Cells_Test = Dwqb_Test;

TEST(Dwqb_Wall_Utils, RectangleMoments)
{
    // Twelve times the moments of a 2 x 0.2 rectangle: about its own axis
    // 12 b h3 / 12 = 0.016, along it 12 h b3 / 3 = 6.4; moved to (1..3, 1):
    // 12 (I + A d2).
    struct Case {
        double y1, y2, z1, z2, Jz, Jy, Jyz;
    };
    const Case cases[] = {{0, 2, 0, 0, 0.016, 6.4, 0.0},
                          {1, 3, 1, 1, 4.816, 20.8, 9.6},
                          {3, 1, 1, 1, 4.816, 20.8, 9.6},
                          {1, 1, 1, 1, 0.0, 0.0, 0.0}};
    for (const Case &c : cases) {
        double Jz, Jy, Jyz;
        _Rectangle_Moments(&Jz, &Jy, &Jyz, c.y1, c.y2, c.z1, c.z2, 0.2);
        EXPECT_NEAR(Jz, c.Jz, 1e-12);
        EXPECT_NEAR(Jy, c.Jy, 1e-12);
        EXPECT_NEAR(Jyz, c.Jyz, 1e-12);
    }
}

TEST(Dwqb_Wall_Utils, InterpolateHitsItsSixPoints)
{
    const double d[4] = {0.3, -0.7, 1.1, 0.5};
    const double a = 2.0, b = -4.0;
    auto line = [&](double s) { return ((1 - s) * a + (1 + s) * b) / 2; };
    EXPECT_NEAR(Dwqb_Wall_Interpolate(d, a, b, -1.0), a, 1e-14);
    EXPECT_NEAR(Dwqb_Wall_Interpolate(d, a, b, 1.0), b, 1e-14);
    const double s[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(Dwqb_Wall_Interpolate(d, a, b, s[k]), line(s[k]) + d[k], 1e-12);
}

TEST(Dwqb_Cell_Solve, TwoCellsAndADroppedCell)
{
    // Box of two cells 12 + 8 wide, 10 high: flexibility [[44, -10], [-10,
    // 36]], twice the areas (240, 160): psi = (10240, 9440) / 1484.
    double F[4] = {44, -10, -10, 36};
    double b1[2] = {240, 160}, b2[2] = {1, 0}, b3[2] = {0, 1};
    Dwqb_Solve_Cell_System(F, b1, b2, b3, 2, 3);
    EXPECT_NEAR(b1[0], 10240.0 / 1484.0, 1e-12);
    EXPECT_NEAR(b1[1], 9440.0 / 1484.0, 1e-12);
    EXPECT_NEAR(b2[0], 36.0 / 1484.0, 1e-14); // the inverse's columns
    EXPECT_NEAR(b3[1], 44.0 / 1484.0, 1e-14);
    // Mode 1 leaves the second and third right-hand sides alone.
    double G[4] = {2, 0, 0, 4};
    double c1[2] = {2, 8}, c2[2] = {7, 7};
    Dwqb_Solve_Cell_System(G, c1, c2, nullptr, 2, 1);
    EXPECT_EQ(c1[0], 1.0);
    EXPECT_EQ(c1[1], 2.0);
    EXPECT_EQ(c2[0], 7.0);
    // A zero diagonal in row 2: that cell drops out with 0, the others solve
    // [[4, 1], [1, 3]] x = (9, 5) -> (2, 1).
    double H[9] = {4, 5, 1, 5, 0, 5, 1, 5, 3};
    double r[3] = {9, 6, 5};
    Dwqb_Solve_Cells(H, r, 3);
    EXPECT_NEAR(r[0], 2.0, 1e-14);
    EXPECT_EQ(r[1], 0.0);
    EXPECT_NEAR(r[2], 1.0, 1e-14);
}

TEST(Dwqb_Regularise, ProductAndNegligibleEigenvalue)
{
    // Sound matrix: 1 / det.
    double a = 4, b = 3, m = 1, k;
    EXPECT_EQ(Dwqb_Regularise_Moments(&a, &b, &m, &k), 1);
    EXPECT_NEAR(k, 1.0 / 11.0, 1e-15);
    EXPECT_EQ(a, 4.0);
    // Negative product (a negative area): still the reciprocal.
    a = 4;
    b = -3;
    m = 0;
    EXPECT_EQ(Dwqb_Regularise_Moments(&a, &b, &m, &k), 1);
    EXPECT_NEAR(k, -1.0 / 12.0, 1e-15);
    // A line along y: eigenvalues 5 and 0; the 0 becomes 5e-6.
    a = 0;
    b = 5;
    m = 0;
    EXPECT_EQ(Dwqb_Regularise_Moments(&a, &b, &m, &k), 0);
    EXPECT_NEAR(k, 1.0 / (5.0 * 5e-6), 1e-6);
    EXPECT_NEAR(a * b - m * m, 5.0 * 5e-6, 1e-15);
}

TEST_F(Cells_Test, BoxGivesOneChainInCycleOrder)
{
    Build_Tube(20.0, 10.0, 1.0, 1.0);
    Dwqb_Find_Cells();
    ASSERT_EQ(DWQB_MODEL.cell_count, 1);
    ASSERT_EQ(DWQB_LAST_CELL, 0);
    int edges = 0;
    std::vector<int> walls;
    const Dwqb_Cell_Edge *first = DWQB_CELLS[0], *last = nullptr;
    for (const Dwqb_Cell_Edge *e = first; e; e = e->next, ++edges) {
        if (last) {
            EXPECT_EQ(last->to, e->from);
        }
        ASSERT_NE(e->wall, nullptr);
        walls.push_back(e->wall->id);
        last = e;
    }
    EXPECT_EQ(edges, 4);
    EXPECT_EQ(last->to, first->from);
    std::sort(walls.begin(), walls.end());
    EXPECT_EQ(walls, (std::vector<int>{1, 2, 3, 4}));
    Dwqb_Release_Cells();
    EXPECT_EQ(DWQB_LAST_CELL, -1);
}

TEST_F(Cells_Test, OpenDoubledAndSeparatedModels)
{
    Build_Channel(20.0, 8.0, 1.0, 1.0);
    Dwqb_Find_Cells();
    EXPECT_EQ(DWQB_MODEL.cell_count, 0);
    EXPECT_EQ(DWQB_LAST_CELL, -1);

    // Two walls on the same two nodes: a cell of two edges, both with the
    // first wall of the list.
    Dwqb_Init();
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Add_Simple_Line(1, 1, 2, 1);
    Dwqb_Add_Simple_Line(2, 2, 1, 1);
    Dwqb_Find_Cells();
    ASSERT_EQ(DWQB_MODEL.cell_count, 1);
    EXPECT_EQ(DWQB_CELLS[0]->wall->id, 1);
    EXPECT_EQ(DWQB_CELLS[0]->next->wall->id, 1);
    EXPECT_EQ(DWQB_CELLS[0]->next->next, nullptr);
    Dwqb_Release_Cells();

    Dwqb_Init();
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Add_Node(3, 0, 5);
    Dwqb_Add_Node(4, 10, 5);
    Dwqb_Add_Simple_Line(1, 1, 2, 1);
    Dwqb_Add_Simple_Line(2, 3, 4, 1);
    Dwqb_Find_Cells();
    EXPECT_EQ(DWQB_MODEL.cell_count, -1);
}

TEST_F(Cells_Test, SharedWallsRunOppositeWays)
{
    Build_Two_Cells(12.0, 8.0, 10.0, 1.0);
    Dwqb_Find_Cells();
    ASSERT_EQ(DWQB_MODEL.cell_count, 2);
    // Without a filter: every wall of cell 0 with its direction.
    DWQB_CELL_CURSOR = DWQB_CELLS[0];
    DWQB_CELL_FILTER = -1;
    int sign, count = 0;
    while (DWQB_CELL_CURSOR) {
        const Dwqb_Line *w = _Next_Cell_Wall(&sign);
        ASSERT_NE(w, nullptr);
        ++count;
    }
    EXPECT_EQ(count, 4);
    // Filtered: only the shared middle web (wall 6), run opposite ways by two
    // cells in one turning sense.
    DWQB_CELL_CURSOR = DWQB_CELLS[0];
    DWQB_CELL_FILTER = 1;
    const Dwqb_Line *w = _Next_Cell_Wall(&sign);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->id, 6);
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(_Next_Cell_Wall(&sign), nullptr);
    DWQB_CELL_FILTER = -1;
    Dwqb_Release_Cells();
}

TEST_F(Cells_Test, FlowWalkEndsWithoutFreeEndsOrCuts)
{
    Build_Tube(20.0, 10.0, 1.0, 1.0);
    Dwqb_Find_Cells();
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next)
        n->index = 2;
    for (int k = 0; k < DWQB_TREE_USED; ++k)
        DWQB_TREE[k].walk_count = 1;
    Dwqb_Line *wall = reinterpret_cast<Dwqb_Line *>(1);
    EXPECT_EQ(_Next_Flow_Node(&wall), nullptr);
    EXPECT_EQ(wall, nullptr);
    Dwqb_Release_Cells();
}

TEST_F(Cells_Test, CellBufferGrowsByElevenCells)
{
    Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    int start = B.capacity;
    B.count = 0;
    ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x10000u), 1);
    if (start == 0) {
        EXPECT_EQ(B.capacity, 11);
    }
    for (int i = 1; i < 11; ++i)
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x10000u + i), 1);
    EXPECT_EQ(B.capacity, start > 11 ? start : 11);
    ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x10000u + 11), 1);
    if (start <= 11) {
        EXPECT_EQ(B.capacity, 22);
    }
    EXPECT_EQ(B.count, 12);
    EXPECT_EQ(B.doubles, 12 * 12 + 3 * 12);
    EXPECT_EQ(B.entries[11].state, 0x10000u + 11);
    // A failed growth keeps the buffer and reports 0.
    B.count = B.capacity;
    Mem_Fail_Allocation_After(0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Speicherfehler"), std::string::npos);
    EXPECT_EQ(B.count, B.capacity);
    B.count = 0;
}

// A small tree: one part of an ordinary wall and a shear wall, and a second
// part without children.
struct Item_Tree {
    Dwqb_Result_Item whole{}, part{}, empty{}, wall{}, shear{};
    Dwqb_Result_Item *parts[2] = {&part, &empty};
    Dwqb_Result_Item *walls[2] = {&wall, &shear};
    Dwqb_Shear_Pair pairs[2] = {};
    Item_Tree()
    {
        whole.type = part.type = empty.type = DWQB_ITEM_GROUP;
        whole.count = 2;
        whole.children = parts;
        part.count = 2;
        part.children = walls;
        part.pairs = pairs;
        part.pair_count = 2;
        wall.type = DWQB_ITEM_WALL;
        shear.type = DWQB_ITEM_SHEAR_WALL;
        wall.count = shear.count = 1;
        for (int k = 0; k < DWQB_ITEM_SUMS; ++k) {
            wall.v[k] = 1.0 + k;
            shear.v[k] = 100.0 + k;
        }
        wall.v[DWQB_IV_Y_MIN] = -2.0;
        shear.v[DWQB_IV_Y_MIN] = -50.0;
    }
};

struct Visit_Log {
    int members = 0, pairs = 0, stop_at_member = 0;
};

int Log_Member(void *, int, void *data)
{
    auto *log = static_cast<Visit_Log *>(data);
    return ++log->members != log->stop_at_member;
}

int Log_Pair(Dwqb_Shear_Pair *, void *data)
{
    ++static_cast<Visit_Log *>(data)->pairs;
    return 1;
}

TEST_F(Cells_Test, ItemTreeVisitsStopAtTheFirstZero)
{
    Item_Tree tree;
    DWQB_WHOLE_ITEM = &tree.whole;
    Dwqb_Item_Visitor none{};
    EXPECT_EQ(Dwqb_Visit_Model(&none), 1);
    Visit_Log log;
    Dwqb_Item_Visitor V{};
    V.member = Log_Member;
    V.pair = Log_Pair;
    V.member_data = V.pair_data = &log;
    EXPECT_EQ(Dwqb_Visit_Model(&V), 1);
    EXPECT_EQ(log.members, 2);
    EXPECT_EQ(log.pairs, 2);
    log = Visit_Log{};
    log.stop_at_member = 2;
    EXPECT_EQ(Dwqb_Visit_Model(&V), 0);
    EXPECT_EQ(log.pairs, 0);
    // A wall item among the parts fails a visit with group callbacks.
    tree.parts[1] = &tree.wall;
    log = Visit_Log{};
    EXPECT_EQ(Dwqb_Visit_Model(&V), 0);
    EXPECT_EQ(Dwqb_Visit_Group(&tree.wall, &V), 0);
    DWQB_WHOLE_ITEM = nullptr;
}

TEST_F(Cells_Test, SumsSkipTheShearWallsOutline)
{
    Item_Tree tree;
    Dwqb_Sum_Items(&tree.whole);
    for (int k : {0, 9})
        EXPECT_EQ(tree.whole.v[k], tree.wall.v[k]);
    EXPECT_EQ(tree.whole.v[DWQB_IV_Y_MIN], -2.0);
    for (int k : {18, 27, 45, 47, 48, 49})
        EXPECT_EQ(tree.whole.v[k], tree.wall.v[k] + tree.shear.v[k]);
    EXPECT_EQ(tree.whole.v[46], 0.0);
    for (int k = 0; k < DWQB_ITEM_SUMS; ++k)
        EXPECT_EQ(tree.empty.v[k], 0.0);
    // Warping sums add on without clearing.
    tree.whole.v[28] = 1.0;
    Dwqb_Sum_Item_Warping(&tree.whole);
    EXPECT_EQ(tree.whole.v[28], 1.0 + 29.0 + 128.0);
}

} // namespace
