// Winged-edge topology of the wall model: the loops and their class for a
// closed ring, an open I-section, separate parts and a node without wall;
// neighbours of an arc by its tangent; the limit of walls linked at a node.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "didivaze/dwqb_topology.h"
#include "tests/didivaze/dwqb_fixture.h"

namespace {

using Dwqb_Topology_Test = Dwqb_Test;

std::string Run_Topology()
{
    ::testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    return ::testing::internal::GetCapturedStdout();
}

// A closed ring of k walls (a regular polygon): the inner loop is one cell,
// on every wall's left side when the walls run counter-clockwise and on the
// right side when they run clockwise; the other side is the outer outline;
// Euler k + 1 - k - 1 = 0 holds, nothing is printed.
TEST_F(Dwqb_Topology_Test, ClosedRingIsOneCell)
{
    for (int k : {3, 4, 7}) {
        for (int clockwise = 0; clockwise < 2; ++clockwise) {
            Dwqb_Init();
            for (int i = 0; i < k; ++i) {
                double a = (clockwise ? -2.0 : 2.0) * 3.141592653589793 * i / k;
                Dwqb_Add_Node(i + 1, 10 * std::cos(a), 10 * std::sin(a));
            }
            for (int i = 0; i < k; ++i)
                Dwqb_Add_Simple_Line(i + 1, i + 1, (i + 1) % k + 1, 0.5);
            EXPECT_EQ(Run_Topology(), "") << k;
            for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
                uint32_t inner = clockwise ? w->right_state : w->left_state;
                uint32_t outer = clockwise ? w->left_state : w->right_state;
                const uint32_t loop_class = DWQB_WE_CELL | DWQB_WE_OUTER;
                EXPECT_EQ(inner & loop_class, DWQB_WE_CELL) << k << " " << clockwise << " wall " << w->id;
                EXPECT_EQ(outer & loop_class, DWQB_WE_OUTER) << k << " " << clockwise << " wall " << w->id;
                EXPECT_EQ(w->left_outline, DWQB_LINES.head);
                EXPECT_EQ(w->right_outline, DWQB_LINES.head);
                EXPECT_EQ(w->part, DWQB_LINES.head);
                // A node with two walls: the next wall is both neighbours.
                EXPECT_EQ(w->end_cw, w->next ? w->next : DWQB_LINES.head);
                EXPECT_EQ(w->end_ccw, w->end_cw);
            }
        }
    }
}

// I-section of five walls (two flange halves each side of the web): one open
// part, one loop that passes every wall on both sides, no cell; the free
// flange ends keep null links.
TEST_F(Dwqb_Topology_Test, OpenISectionIsOneOuterLoop)
{
    Build_I_Section();
    EXPECT_EQ(Run_Topology(), "");
    const Dwqb_Line *first = DWQB_LINES.head;
    for (const Dwqb_Line *w = first; w; w = w->next) {
        EXPECT_EQ(w->left_state & (DWQB_WE_CELL | DWQB_WE_OUTER), DWQB_WE_OUTER) << w->id;
        EXPECT_EQ(w->right_state & (DWQB_WE_CELL | DWQB_WE_OUTER), DWQB_WE_OUTER) << w->id;
        EXPECT_EQ(w->left_outline, first) << w->id;
        EXPECT_EQ(w->right_outline, first) << w->id;
        EXPECT_EQ(w->part, first) << w->id;
    }
    EXPECT_EQ(first->start_cw, nullptr); // the free end of the top flange
    EXPECT_EQ(first->start_ccw, nullptr);
    // At node 2 the walls leave at 0 (wall 2), pi (wall 1) and 3 pi/2 (web).
    const Dwqb_Line *w2 = first->next;
    const Dwqb_Line *web = DWQB_LINES.tail;
    EXPECT_EQ(first->end_ccw, web);
    EXPECT_EQ(first->end_cw, w2);
    EXPECT_EQ(w2->start_ccw, first);
}

// Two walls without a common node are two parts with an outer loop each
// (4 + 0 - 2 - 2 = 0); a node that no wall uses breaks Euler's check by 1.
TEST_F(Dwqb_Topology_Test, SeparatePartsAndUnusedNode)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 4, 0);
    Dwqb_Add_Node(3, 0, 5);
    Dwqb_Add_Node(4, 4, 5);
    Dwqb_Line *a = Dwqb_Add_Simple_Line(1, 1, 2, 1);
    Dwqb_Line *b = Dwqb_Add_Simple_Line(2, 3, 4, 1);
    EXPECT_EQ(Run_Topology(), "");
    EXPECT_EQ(a->part, a);
    EXPECT_EQ(b->part, b);
    EXPECT_EQ(b->left_outline, b);
    EXPECT_TRUE(a->left_state & DWQB_WE_OUTER);
    EXPECT_TRUE(b->right_state & DWQB_WE_OUTER);

    Dwqb_Add_Node(5, 9, 9);
    EXPECT_EQ(Run_Topology(),
              "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 5 + 0 - 2 - 2 = 1 != 0\n");

    Dwqb_Init(); // nodes only
    Dwqb_Add_Node(1, 0, 0);
    EXPECT_EQ(Run_Topology(),
              "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 1 + 0 - 0 - 0 = 1 != 0\n");
    Dwqb_Init(); // empty: nothing
    EXPECT_EQ(Run_Topology(), "");
}

// Walls leave a node in the direction of their tangent there: a quarter arc
// from (0,0) to (1,1) about (1,0) has its chord at 45 degrees but leaves
// vertically (alpha + h = pi/4 + pi/4). A straight wall at 1.2 rad lies
// between the two directions, so by the tangent it comes before the arc.
TEST_F(Dwqb_Topology_Test, ArcSortsByItsTangent)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Add_Node(3, 1, 1);
    Dwqb_Add_Node(4, 5 * std::cos(1.2), 5 * std::sin(1.2));
    Dwqb_Line *along = Dwqb_Add_Simple_Line(1, 1, 2, 0.1);
    Dwqb_Line_Input quarter = Wall_Input(0.1, 0.1, 1.0 - std::sqrt(0.5));
    Dwqb_Line *arc = Dwqb_Add_Line(2, 0, 1, 3, &quarter);
    Dwqb_Line *steep = Dwqb_Add_Simple_Line(3, 1, 4, 0.1);
    ASSERT_NEAR(arc->geo.rho, 1.0, 1e-12);
    ASSERT_NEAR(arc->geo.h, 3.141592653589793 / 4, 1e-12);
    EXPECT_EQ(Run_Topology(), "");
    EXPECT_EQ(along->start_ccw, steep);
    EXPECT_EQ(steep->start_ccw, arc);
    EXPECT_EQ(arc->start_ccw, along);
    EXPECT_EQ(arc->start_cw, steep);
}

// A node with 101 walls: the first 100 are linked there, the last is not,
// and the node is reported; the rest of the structure is still built.
TEST_F(Dwqb_Topology_Test, MoreThanHundredWallsAtANode)
{
    Dwqb_Add_Node(1000, 0, 0);
    for (int i = 0; i < 101; ++i) {
        double a = 2.0 * 3.141592653589793 * i / 101;
        Dwqb_Add_Node(i + 1, 10 * std::cos(a), 10 * std::sin(a));
        Dwqb_Add_Simple_Line(i + 1, 1000, i + 1, 0.1);
    }
    std::string out = Run_Topology();
    EXPECT_EQ(Count_Of(out, "node 1000 hat 101 Linien"), 1) << out;
    EXPECT_EQ(Count_Of(out, "\n"), 1) << out;
    EXPECT_EQ(DWQB_LINES.tail->start_cw, nullptr);
    EXPECT_EQ(DWQB_LINES.tail->start_ccw, nullptr);
    EXPECT_NE(DWQB_LINES.tail->prev->start_cw, nullptr);
    EXPECT_EQ(DWQB_LINES.tail->part, DWQB_LINES.head);
}

} // namespace
