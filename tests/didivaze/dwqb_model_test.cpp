// The thin-walled line model: building and clearing it, its state codes,
// node references with repeated ids, record reuse and lost records, the flat
// arrays, the read operations, the profile key and the result read before
// any calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "didivaze/dwqb_key.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "tests/didivaze/dwqb_fixture.h"

namespace {

using Dwqb_Model_Test = Dwqb_Test;

// State codes while a model is built: what the additions leave and that only
// Dwqb_Reset (and Dwqb_Init) clears a code.
TEST_F(Dwqb_Model_Test, StateCodesStayUntilReset)
{
    struct Case {
        const char *name;
        int preset;          // a code a calculation left, or 0
        bool wall_first;     // the wall is added before its nodes
        bool missing_end;    // the end node's id names no node
        int expected;
    };
    const Case cases[] = {
        {"sound", 0, false, false, DWQB_STATE_SOUND},
        {"wall_before_its_nodes", 0, true, false, DWQB_STATE_NO_NODE},
        {"end_node_missing", 0, false, true, DWQB_STATE_NO_NODE},
        {"empty_model_code_kept", DWQB_STATE_EMPTY, false, false, DWQB_STATE_EMPTY},
    };
    for (const Case &c : cases) {
        Dwqb_Init();
        DWQB_STATE = c.preset;
        Dwqb_Line *w = nullptr;
        if (c.wall_first)
            w = Dwqb_Add_Simple_Line(1, 1, 2, 0.5);
        Dwqb_Add_Node(1, 0, 0);
        Dwqb_Add_Node(2, 4, 0);
        if (!c.wall_first)
            w = Dwqb_Add_Simple_Line(1, 1, c.missing_end ? 3 : 2, 0.5);
        EXPECT_EQ(DWQB_STATE, c.expected) << c.name;
        ASSERT_NE(w, nullptr);
        if (c.expected == DWQB_STATE_NO_NODE) {
            // The wall stays in the list without geometry.
            EXPECT_EQ(DWQB_LINES.tail, w) << c.name;
            EXPECT_EQ(w->end, nullptr) << c.name;
            EXPECT_EQ(w->geo.L, 0.0) << c.name;
            EXPECT_EQ(w->geo.cos_a, 1.0) << c.name;
            EXPECT_EQ(w->geo.tol, 0.001) << c.name;
        } else {
            EXPECT_DOUBLE_EQ(w->geo.L, 4.0) << c.name;
        }
        Dwqb_Add_Node(3, 0, 1); // later additions do not clear a code
        EXPECT_EQ(DWQB_STATE, c.expected) << c.name;
        Dwqb_Reset();
        EXPECT_EQ(DWQB_STATE, DWQB_STATE_SOUND) << c.name;
    }
}

// Two nodes of id 1: a wall names the later one, and only that node counts
// the wall end (the earlier keeps use count 0, so that the walks do not read
// it as a node with a wall). A wall from node 2 to node 2 counts it twice.
TEST_F(Dwqb_Model_Test, RepeatedNodeIdsReferenceTheLastNode)
{
    Dwqb_Node *first = Dwqb_Add_Node(1, 0, 0);
    Dwqb_Node *second = Dwqb_Add_Node(1, 5, 0);
    Dwqb_Node *other = Dwqb_Add_Node(2, 5, 5);
    Dwqb_Line_Input in = Wall_Input(0.4, 0.6, 0, 0.1, 0.2, 1, 2, 3, 4);
    Dwqb_Line *w = Dwqb_Add_Line(10, 0, 1, 2, &in);
    EXPECT_EQ(w->start, second);
    EXPECT_EQ(w->end, other);
    EXPECT_EQ(first->use_count, 0);
    EXPECT_EQ(second->use_count, 1);
    EXPECT_EQ(other->use_count, 1);
    EXPECT_DOUBLE_EQ(w->geo.L, 5.0); // from (5,0) to (5,5)
    EXPECT_DOUBLE_EQ(w->t_mean, 0.5);
    const double stored[8] = {0.4, 0.6, 0.1, 0.2, 1, 2, 3, 4};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->input[i], stored[i]) << i;
    for (const Dwqb_Outline_Segment &seg : w->outline)
        EXPECT_EQ(seg.flags, DWQB_SEG_EMPTY);
    EXPECT_EQ(w->result, nullptr);

    Dwqb_Line *loop = Dwqb_Add_Simple_Line(11, 2, 2, 0.5);
    EXPECT_EQ(loop->start, other);
    EXPECT_EQ(loop->end, other);
    EXPECT_EQ(other->use_count, 3);
    EXPECT_EQ(loop->geo.L, 0.0);
    EXPECT_EQ(DWQB_STATE, DWQB_STATE_SOUND);

    Dwqb_Line *bare = Dwqb_Add_Line(12, 1, 1, 2, nullptr); // nine zeros
    EXPECT_EQ(bare->flags, 1);
    EXPECT_EQ(bare->t_mean, 0.0);
}

// Cleared records go onto the free lists and are taken again without a new
// allocation (every allocation would fail here); no record is lost or
// handed out twice, which ASan would see.
TEST_F(Dwqb_Model_Test, ResetReusesRecords)
{
    std::vector<const void *> before;
    for (int i = 1; i <= 3; ++i)
        before.push_back(Dwqb_Add_Node(i, i, 0));
    before.push_back(Dwqb_Add_Simple_Line(1, 1, 2, 0.1));
    before.push_back(Dwqb_Add_Simple_Line(2, 2, 3, 0.1));
    Dwqb_Reset();
    EXPECT_EQ(DWQB_NODES.head, nullptr);
    EXPECT_EQ(DWQB_LINES.head, nullptr);
    Mem_Fail_Allocation_After(0);
    std::vector<const void *> after;
    for (int i = 1; i <= 3; ++i)
        after.push_back(Dwqb_Add_Node(10 + i, -i, 1));
    after.push_back(Dwqb_Add_Simple_Line(5, 11, 12, 0.2));
    after.push_back(Dwqb_Add_Simple_Line(6, 12, 13, 0.2));
    Mem_Fail_Allocation_After(-1);
    for (const void *p : after)
        EXPECT_NE(std::find(before.begin(), before.end(), p), before.end());
    EXPECT_EQ(DWQB_STATE, DWQB_STATE_SOUND);
    // The reused records are cleared: the node keeps no use count of before.
    EXPECT_EQ(DWQB_NODES.head->use_count, 1);
    EXPECT_EQ(DWQB_NODES.head->next->use_count, 2);
    EXPECT_EQ(DWQB_LINES.head->next->next, nullptr);
    EXPECT_EQ(DWQB_LINES.tail->prev, DWQB_LINES.head);
}

// A record that cannot be had: the addition answers null, the lists stay as
// they were and the model is marked (code 6) so that it is not calculated.
TEST_F(Dwqb_Model_Test, LostRecordMarksTheModel)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 1, 0);
    Dwqb_Add_Simple_Line(1, 1, 2, 0.1);
    while (DWQB_FREE_NODES) // records left by earlier models
        Dwqb_Add_Node(3, 0, 0);
    while (DWQB_FREE_LINES)
        Dwqb_Add_Simple_Line(2, 1, 2, 0.1);
    ASSERT_EQ(DWQB_STATE, DWQB_STATE_SOUND);
    Dwqb_Node *node_tail = DWQB_NODES.tail;
    Dwqb_Line *line_tail = DWQB_LINES.tail;

    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Dwqb_Add_Node(4, 1, 1), nullptr);
    EXPECT_EQ(DWQB_NODES.tail, node_tail);
    EXPECT_EQ(node_tail->next, nullptr);
    EXPECT_EQ(DWQB_STATE, DWQB_STATE_NO_NODE);

    DWQB_STATE = DWQB_STATE_SOUND;
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Dwqb_Add_Simple_Line(3, 1, 2, 0.1), nullptr);
    EXPECT_EQ(DWQB_LINES.tail, line_tail);
    EXPECT_EQ(line_tail->next, nullptr);
    EXPECT_EQ(DWQB_STATE, DWQB_STATE_NO_NODE);
}

// The flat arrays hold 100 nodes and 100 walls; a longer list is reported
// by the result 1 (a 101st node gets index 100 and no wall is copied).
TEST_F(Dwqb_Model_Test, FlatArraysAndTheirLimit)
{
    for (int i = 0; i < 100; ++i)
        Dwqb_Add_Node(i + 1, 0.1 * i, 1.0 / 3.0);
    for (int i = 0; i < 100; ++i)
        Dwqb_Add_Simple_Line(200 + i, i + 1, (i + 1) % 100 + 1, 0.3);
    EXPECT_EQ(Dwqb_Copy_To_Arrays(), 0);
    EXPECT_EQ(DWQB_MODEL.node_count, 100);
    EXPECT_EQ(DWQB_MODEL.wall_count, 100);
    EXPECT_EQ(DWQB_MODEL.node_ids[99], 100);
    EXPECT_EQ(DWQB_MODEL.node_z[5], static_cast<float>(1.0 / 3.0));
    EXPECT_EQ(DWQB_MODEL.wall_ids[99], 299);
    EXPECT_EQ(DWQB_MODEL.wall_start[99], 99);
    EXPECT_EQ(DWQB_MODEL.wall_end[99], 0);
    EXPECT_EQ(DWQB_MODEL.wall_t[0], 0.3f);

    Dwqb_Add_Simple_Line(300, 1, 2, 0.3); // a 101st wall
    EXPECT_EQ(Dwqb_Copy_To_Arrays(), 1);
    EXPECT_EQ(DWQB_MODEL.wall_count, 100);

    Dwqb_Node *extra = Dwqb_Add_Node(101, 0, 0); // a 101st node
    EXPECT_EQ(Dwqb_Copy_To_Arrays(), 1);
    EXPECT_EQ(extra->index, 100);
    EXPECT_EQ(DWQB_MODEL.node_count, 100);
    EXPECT_EQ(DWQB_MODEL.wall_count, 0);

    // A wall without nodes is copied with the indexes -1.
    Dwqb_Init();
    Dwqb_Add_Simple_Line(1, 5, 6, 0.2);
    EXPECT_EQ(Dwqb_Copy_To_Arrays(), 0);
    EXPECT_EQ(DWQB_MODEL.wall_start[0], -1);
    EXPECT_EQ(DWQB_MODEL.wall_end[0], -1);
}

// The result summing copies the lists into the arrays; when they do not fit
// it says so once. Without the records of a calculation it stops after the
// given area values are in its working copy: given A 10, centroid (1, 2),
// alpha 0.3, I1 100, I2 50 give by the rotation of the principal moments
// Iy = I1 cos2 + I2 sin2 = 95.6334, Iz = 54.3666, Iyz = (I2 - I1) sin cos =
// -14.1161 and about the origin Iy + A zs2 = 135.6334, Iz + A ys2 = 64.3666,
// Iyz + A ys zs = 5.8839.
TEST_F(Dwqb_Model_Test, SumResultsReportsArrayOverflowOnce)
{
    for (int i = 0; i < 101; ++i)
        Dwqb_Add_Node(i, i, 0);
    for (int i = 0; i < 100; ++i)
        Dwqb_Add_Simple_Line(i, i, i + 1, 0.1);
    DWQB_RUN_FLAGS = DWQB_GIVEN_AREA;
    DWQB_GIVEN_VALUES.A = 10;
    DWQB_GIVEN_VALUES.ys = 1;
    DWQB_GIVEN_VALUES.zs = 2;
    DWQB_GIVEN_VALUES.alpha = 0.3;
    DWQB_GIVEN_VALUES.I1 = 100;
    DWQB_GIVEN_VALUES.I2 = 50;
    DWQB_MODEL.cell_count = 3;
    ::testing::internal::CaptureStdout();
    Dwqb_Sum_Results();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count_Of(out, "Dwqb_Sum_Results:"), 1) << out;
    EXPECT_EQ(Count_Of(out, "\n"), 1) << out;
    EXPECT_EQ(DWQB_MODEL.cell_count, 0);
    const double *S = DWQB_SUMMARY_COPY.v;
    EXPECT_NEAR(S[8], 95.6334, 1e-4);
    EXPECT_NEAR(S[9], 54.3666, 1e-4);
    EXPECT_NEAR(S[10], -14.1161, 1e-4);
    EXPECT_NEAR(S[5], 135.6334, 1e-4);
    EXPECT_NEAR(S[6], 64.3666, 1e-4);
    EXPECT_NEAR(S[7], 5.8839, 1e-4);
    EXPECT_EQ(S[3], 10.0);
    EXPECT_EQ(S[4], 20.0);
    EXPECT_EQ(DWQB_MODEL.values.A, 0.0); // no calculation: nothing written

    Dwqb_Init();
    Dwqb_Add_Node(1, 0, 0);
    ::testing::internal::CaptureStdout();
    Dwqb_Sum_Results();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

// Reads by wall id: the cache answers the same wall again and forgets it with
// the model; unknown ids write nothing.
TEST_F(Dwqb_Model_Test, ReadOperationsById)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 1, 0);
    Dwqb_Line *a = Dwqb_Add_Simple_Line(7, 1, 2, 0.1);
    Dwqb_Line *b = Dwqb_Add_Simple_Line(7, 2, 1, 0.1); // same id: the first wins
    a->work[4] = -2.5;
    a->work[5] = 4.0;
    b->work[4] = 99;
    double start = 1, end = 1;
    EXPECT_EQ(Dwqb_Get_Line_Values(7, &start, &end), 1);
    EXPECT_EQ(start, -2.5);
    EXPECT_EQ(end, 4.0);
    start = end = 1;
    EXPECT_EQ(Dwqb_Get_Line_Values(8, &start, &end), 0);
    EXPECT_EQ(start, 1.0);
    EXPECT_EQ(end, 1.0);

    Dwqb_Outline_Segment *first = Dwqb_Get_Line_Outline(7);
    EXPECT_EQ(first, a->outline);
    EXPECT_EQ(Dwqb_Get_Line_Outline(7), first);
    EXPECT_EQ(DWQB_CACHED_LINE, a);
    EXPECT_EQ(Dwqb_Find_Line(9), nullptr); // a failed search keeps the cache
    EXPECT_EQ(DWQB_CACHED_LINE, a);
    Dwqb_Reset();
    EXPECT_EQ(DWQB_CACHED_LINE, nullptr);
    EXPECT_EQ(Dwqb_Get_Line_Outline(7), nullptr);
}

int RELEASES = 0;
void Count_Release(void *data, void *context)
{
    *static_cast<int *>(data) += 1;
    RELEASES += *static_cast<int *>(context);
}

// Dwqb_Init empties the model block but the flat arrays; Dwqb_Reset keeps the
// block and hands attached data to its release once.
TEST_F(Dwqb_Model_Test, InitAndResetOfTheModelBlock)
{
    DWQB_MODEL.values.A = 5;
    DWQB_MODEL.flags = DWQB_GIVEN_AREA;
    DWQB_MODEL.node_ids[0] = 42;
    std::strcpy(DWQB_MODEL.name, "HEB 200");
    Dwqb_Reset();
    EXPECT_EQ(DWQB_MODEL.values.A, 5.0);
    EXPECT_STREQ(DWQB_MODEL.name, "HEB 200");
    Dwqb_Init();
    EXPECT_STREQ(DWQB_MODEL.name, " ");
    EXPECT_EQ(DWQB_MODEL.values.A, 0.0);
    EXPECT_EQ(DWQB_FLAGS, 0);
    EXPECT_EQ(DWQB_MODEL.ids[0], -1);
    EXPECT_EQ(DWQB_MODEL.ids[2], -1);
    EXPECT_EQ(DWQB_MODEL.node_ids[0], 42);

    int data = 0;
    int context = 10;
    Dwqb_User_Release release = {Count_Release, &context};
    RELEASES = 0;
    DWQB_USER_DATA = &data;
    DWQB_USER_RELEASE = &release;
    DWQB_ZIRURI_STATE = 1;
    DWQB_ZIRURI_ENABLED = 1;
    Dwqb_Reset();
    Dwqb_Reset();
    EXPECT_EQ(data, 1);
    EXPECT_EQ(RELEASES, 10);
    EXPECT_EQ(DWQB_USER_DATA, nullptr);
    EXPECT_EQ(DWQB_ZIRURI_STATE, 0);
    EXPECT_EQ(DWQB_ZIRURI_ENABLED, 1);
    DWQB_USER_RELEASE = nullptr;
}

// No calculation yet: the result read zeroes the record and answers 0.
TEST_F(Dwqb_Model_Test, ResultsBeforeAnyCalculation)
{
    EXPECT_EQ(Dwqb_Get_Results(nullptr), 0);
    Dwqb_Result r;
    std::memset(&r, 0x5a, sizeof r);
    EXPECT_EQ(Dwqb_Get_Results(&r), 0);
    EXPECT_EQ(r.part_count, 0);
    EXPECT_EQ(r.cell_count, 0);
    for (int i = 1; i <= 85; ++i)
        EXPECT_EQ(r.slot(i), 0.0) << i;
}

Dwqb_Profile_Key Key(int kind, const char *name, int length = 0, unsigned char *data = nullptr)
{
    Dwqb_Profile_Key k{};
    k.kind = kind;
    std::strncpy(k.name, name, sizeof k.name - 1);
    k.length = length;
    k.capacity = length;
    k.data = data;
    return k;
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// The key compares its data as bytes and then the attached blocks over the
// length; blocks of different lengths differ in the length field first.
TEST_F(Dwqb_Model_Test, ProfileKeyComparison)
{
    unsigned char abc[] = "abc";
    unsigned char abd[] = "abd";
    unsigned char abcd[] = "abcd";
    Dwqb_Profile_Key plain = Key(1, "IPE 300");
    Dwqb_Profile_Key other_kind = Key(2, "IPE 300");
    Dwqb_Profile_Key other_name = Key(1, "IPE 330");
    Dwqb_Profile_Key block_a = Key(1, "IPE 300", 0, abc);
    Dwqb_Profile_Key block_b = Key(1, "IPE 300", 0, abd);
    Dwqb_Profile_Key with_abc = Key(1, "IPE 300", 3, abc);
    Dwqb_Profile_Key with_abd = Key(1, "IPE 300", 3, abd);
    Dwqb_Profile_Key with_abcd = Key(1, "IPE 300", 4, abcd);
    Dwqb_Profile_Key no_block = Key(1, "IPE 300", 3, nullptr);
    struct Case {
        const char *name;
        const Dwqb_Profile_Key *a, *b;
        int sign;
    };
    const Case cases[] = {
        {"both_null", nullptr, nullptr, 0},
        {"null_first", nullptr, &plain, -1},
        {"null_second", &plain, nullptr, 1},
        {"equal", &plain, &plain, 0},
        {"kind", &plain, &other_kind, -1},
        {"name", &other_name, &plain, 1},
        {"length_0_blocks_ignored", &block_a, &block_b, 0},
        {"blocks", &with_abc, &with_abd, -1},
        {"block_lengths_3_and_4", &with_abc, &with_abcd, -1},
        {"null_block_first", &no_block, &with_abc, -1},
        {"null_block_second", &with_abc, &no_block, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Sign(Dwqb_Compare_Key(c.a, c.b)), c.sign) << c.name;
}

// A copy grows the target's block to the length and then compares equal; a
// growth that fails leaves the target's length 0 and its old block usable.
TEST_F(Dwqb_Model_Test, ProfileKeyCopyAndFailedGrowth)
{
    unsigned char data[] = {1, 2, 3, 4, 5};
    Dwqb_Profile_Key src = Key(3, "HEA 200", 5, data);
    src.values[7] = 2.5f;
    src.transform[2] = 0.25;
    Dwqb_Profile_Key dst{};
    EXPECT_EQ(Dwqb_Copy_Key(nullptr, &src), 0);
    EXPECT_EQ(Dwqb_Copy_Key(&dst, nullptr), 0);
    ASSERT_EQ(Dwqb_Copy_Key(&dst, &src), 1);
    EXPECT_EQ(dst.capacity, 5);
    EXPECT_NE(dst.data, data);
    EXPECT_EQ(Dwqb_Compare_Key(&dst, &src), 0);

    unsigned char longer[] = {9, 9, 9, 9, 9, 9, 9, 9};
    Dwqb_Profile_Key big = Key(3, "HEA 200", 8, longer);
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Dwqb_Copy_Key(&dst, &big), 0);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(dst.length, 0);
    EXPECT_EQ(dst.capacity, 5);
    EXPECT_EQ(dst.data[4], 5); // the old block stays valid

    // A shorter block fits into the capacity without growing.
    unsigned char two[] = {7, 8};
    Dwqb_Profile_Key small = Key(3, "X", 2, two);
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Dwqb_Copy_Key(&dst, &small), 1);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(dst.capacity, 5);
    EXPECT_EQ(Dwqb_Compare_Key(&dst, &small), 0);
    Dwqb_Free_Key(&dst);
    EXPECT_EQ(dst.data, nullptr);
    Dwqb_Free_Key(&dst); // nothing left to release
    Dwqb_Free_Key(nullptr);
}

} // namespace
