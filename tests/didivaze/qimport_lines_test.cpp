// Tests of the block readers of an imported object: section values,
// keyword lines and the cursor, the wall model and the line cache with the
// strip queries.
#include <cmath>
#include <string>
#include <vector>

#include "didivaze/profil_line_model.h"
#include "tests/didivaze/qimport_fixture.h"

namespace {

const std::string HEAD = "\nOBJECT\n1 0 1\n\xAE" "Wand                    \xAF\n";

class Qimport_Lines_Test : public Qimport_Test {};

TEST_F(Qimport_Lines_Test, Values_Are_Found_Only_After_The_Values_Line)
{
    const Qimport_Object *o =
        Make_Object(1, "v", HEAD + ".I11 7\n.A__ 1\nVALUES\n.A__ 12.5\n.EY_ x\n.EY_ 3\n.W1- -35.2");
    double v = -1.0;
    EXPECT_EQ(Qimport_Get_Value(o, ".A__", &v), 1);
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_EQ(Qimport_Get_Value(o, ".W1-", &v), 1); // last line without a line feed
    EXPECT_DOUBLE_EQ(v, -35.2);
    v = -1.0;
    EXPECT_EQ(Qimport_Get_Value(o, ".I11", &v), 0); // only before VALUES
    EXPECT_EQ(Qimport_Get_Value(o, ".EY_", &v), 0); // only the first line with the key is tried
    EXPECT_EQ(v, -1.0);
    EXPECT_EQ(Qimport_Get_Value(nullptr, ".A__", &v), 0);
    const Qimport_Object *none = Make_Object(1, "n", HEAD + ".A__ 1\n");
    EXPECT_EQ(Qimport_Get_Value(none, ".A__", &v), 0);

    // A value that is no finite number counts as missing: the sheets never
    // print "e_z = inf mm".
    const Qimport_Object *odd =
        Make_Object(1, "o", HEAD + "VALUES\n.EY_ nan\n.EZ_ inf\n.A__ -INFINITY\n.I11 1e999\n.I22 1e300\n");
    for (const char *key : {".EY_", ".EZ_", ".A__", ".I11"}) {
        v = -1.0;
        EXPECT_EQ(Qimport_Get_Value(odd, key, &v), 0) << key;
        EXPECT_EQ(v, -1.0) << key;
    }
    EXPECT_EQ(Qimport_Get_Value(odd, ".I22", &v), 1); // large section values are values
    EXPECT_EQ(v, 1e300);
}

TEST_F(Qimport_Lines_Test, Keyword_Lines_Counts_And_Cursor)
{
    const Qimport_Object *o = Make_Object(1, "k", "NODES 3\nx\nNODES\nfirst\nsecond\nLINES 2");
    int32_t count = 77;
    // "NODES 3" stands on the block's first line: not a keyword line.
    EXPECT_EQ(Qimport_Find_Block(o, "NODES", &count), 1);
    EXPECT_EQ(count, 77); // no number behind the keyword
    EXPECT_EQ(Qimport_Lines_Left(), 3);
    EXPECT_EQ(std::string(Qimport_Next_Line()).substr(0, 6), "first\n");
    EXPECT_EQ(std::string(Qimport_Next_Line()).substr(0, 7), "second\n");
    EXPECT_STREQ(Qimport_Next_Line(), "LINES 2");
    EXPECT_EQ(Qimport_Next_Line(), nullptr);
    EXPECT_EQ(Qimport_Lines_Left(), 0);
    EXPECT_EQ(Qimport_Find_Block(o, "LINES", &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(QIMPORT_CURSOR, nullptr); // the keyword's line ends the text
    EXPECT_EQ(Qimport_Find_Block(o, "POLYS", &count), 0);
    EXPECT_EQ(Qimport_Find_Block(nullptr, "NODES", &count), 0);
}

// Three walls with the skip flags 0, 1, 0 on nodes 1, 2, 3 (node 2 given
// twice: the later one counts), centroid at (1, 2).
const std::string WALLS = HEAD + "VALUES\n.EY_ 1\n.EZ_ 2\n"
                                 "NODES 4\n1 0 0\n2 99 99\n3 10 20\n2 10 0\n"
                                 "LINES 2\n1 1 2 1\n2 2 3 1\n"
                                 "NEWLINES\n"
                                 "11 1 2 0 0 1 1.5 0 0 0.1 0.2 0.3 0.4 1 30 60 0\n"
                                 "12 2 3 0 0 9 9 0 1 0 0 0 0 1 0 0 0\n"
                                 "13 2 3 0 0 2 2.5 0.7 0 0 0 0 0 1 -10 10 0\n"
                                 " -1\n";

TEST_F(Qimport_Lines_Test, Wall_Model_Takes_Unskipped_Walls_On_Relative_Nodes)
{
    const Qimport_Object *o = Make_Object(1, "w", WALLS);
    Profil_Line_Model *m = Qimport_Line_Model(o);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->node_count, 4);
    ASSERT_EQ(m->wall_count, 2);
    EXPECT_DOUBLE_EQ(m->nodes[3]->y, 9.0);
    EXPECT_DOUBLE_EQ(m->nodes[3]->z, -2.0);
    EXPECT_DOUBLE_EQ(m->nodes[0]->y, -1.0);
    const Profil_Wall &w0 = *m->walls[0];
    EXPECT_EQ(w0.start, 0);
    EXPECT_EQ(w0.end, 3); // the later node 2
    EXPECT_DOUBLE_EQ(w0.t_start, 1.0);
    EXPECT_DOUBLE_EQ(w0.t_end, 1.5);
    EXPECT_DOUBLE_EQ(w0.r_left_start, 0.1);
    EXPECT_DOUBLE_EQ(w0.r_right_start, 0.2);
    EXPECT_DOUBLE_EQ(w0.r_left_end, 0.3);
    EXPECT_DOUBLE_EQ(w0.r_right_end, 0.4);
    EXPECT_DOUBLE_EQ(w0.angle_start, 30.0);
    EXPECT_DOUBLE_EQ(w0.angle_end, 60.0);
    const Profil_Wall &w1 = *m->walls[1]; // wall 13: wall 12 is skipped
    EXPECT_EQ(w1.start, 3);
    EXPECT_EQ(w1.end, 2);
    EXPECT_DOUBLE_EQ(w1.rise, 0.7);
    EXPECT_DOUBLE_EQ(w1.t_end, 2.5);
    EXPECT_DOUBLE_EQ(w1.angle_start, -10.0);
    Profil_Free_Line_Model(m);
}

TEST_F(Qimport_Lines_Test, Wall_Model_Is_Refused_For_Unknown_Nodes_And_Impossible_Counts)
{
    struct Case {
        const char *what;
        std::string block;
    };
    const std::vector<Case> cases = {
        {"unknown node", HEAD + "NODES 2\n1 0 0\n2 1 0\nNEWLINES\n1 1 7 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"},
        {"count beyond the block", HEAD + "NEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\nNODES 2000000000\n1 0 0\n"},
        {"negative count", HEAD + "NEWLINES\n -1\nNODES -5\n"},
        {"no NODES", HEAD + "NEWLINES\n -1\n"},
        {"no NEWLINES", HEAD + "NODES 1\n1 0 0\n"},
        // A number out of its range refuses the model (qimport_record.h):
        // not finite, beyond 1e6, or an integer beyond the int range.
        {"wall radius 1e300", HEAD + "NODES 2\n1 0 0\n2 1 0\nNEWLINES\n1 1 2 0 0 1 1 0 0 1e300 0 0 0 1 0 0 0\n -1\n"},
        {"wall thickness nan", HEAD + "NODES 2\n1 0 0\n2 1 0\nNEWLINES\n1 1 2 0 0 nan 1 0 0 0 0 0 0 1 0 0 0\n -1\n"},
        {"wall angle inf", HEAD + "NODES 2\n1 0 0\n2 1 0\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 -inf 0 0\n -1\n"},
        {"wall node beyond int", HEAD + "NODES 2\n1 0 0\n2 1 0\nNEWLINES\n1 1 4294967298 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"},
        {"node y nan", HEAD + "NODES 2\n1 nan 0\n2 1 0\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"},
        {"node z 1e30", HEAD + "NODES 2\n1 0 1e30\n2 1 0\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Qimport_Line_Model(Make_Object(1, "x", c.block)), nullptr);
    }
    // The end record may carry anything behind its negative identifier.
    Profil_Line_Model *ended =
        Qimport_Line_Model(Make_Object(1, "x", HEAD + "NODES 2\n1 0 0\n2 1 0\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1 nan\n"));
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->wall_count, 1);
    Profil_Free_Line_Model(ended);
    // A list without its end record ends at the end of the text.
    Profil_Line_Model *m =
        Qimport_Line_Model(Make_Object(1, "x", HEAD + "NODES 2\n1 0 0\n2 1 0\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->wall_count, 1);
    Profil_Free_Line_Model(m);
}

TEST_F(Qimport_Lines_Test, Line_Cache_And_Strip_Of_A_Line_Of_Thickness_Two)
{
    // Line (0, 0)-(10, 0) of thickness 2; the centroid is left at 0.
    Qimport_Object *o = Make_Object(1, "s", HEAD + "NODES 2\n1 0 0\n2 10 0\nLINES 1\n7 1 2 2\n");
    ASSERT_EQ(Qimport_Nodes_Lines(o), 1);
    EXPECT_EQ(QIMPORT_NODE_COUNT, 2);
    EXPECT_EQ(QIMPORT_LINE_ELEMENTS[0].id, 7);
    EXPECT_EQ(Qimport_Line_Corner_Count(o, 0), 4);
    EXPECT_EQ(Qimport_Line_Corner_Count(o, 1), 0);

    const double s = 0.7071067811865475;
    const double corner[4][2] = {{0, -1}, {10, -1}, {10, 1}, {0, 1}};
    const double direction[4][2] = {{-s, -s}, {s, -s}, {s, s}, {-s, s}};
    for (int c = 0; c <= 4; ++c) {
        SCOPED_TRACE(c);
        int32_t flag = 0;
        double p[3] = {9, 9, 9}, d[3] = {9, 9, 9};
        ASSERT_EQ(Qimport_Line_Corner(o, 0, c, 0, &flag, p, d), 1);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(p[0], 0.0);
        EXPECT_DOUBLE_EQ(p[1], corner[c % 4][0]);
        EXPECT_DOUBLE_EQ(p[2], corner[c % 4][1]);
        EXPECT_NEAR(d[1], direction[c % 4][0], 1e-15);
        EXPECT_NEAR(d[2], direction[c % 4][1], 1e-15);
    }
    const double normal[5][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int side = 0; side <= 4; ++side) {
        double n[3] = {9, 9, 9};
        ASSERT_EQ(Qimport_Line_Side_Normal(o, 0, side, 0, n), 1);
        EXPECT_EQ(n[0], 0.0);
        EXPECT_DOUBLE_EQ(n[1], normal[side][0]);
        EXPECT_DOUBLE_EQ(n[2], normal[side][1]);
    }
    double n[3] = {9, 9, 9};
    EXPECT_EQ(Qimport_Line_Side_Normal(o, 0, 5, 0, n), 0);
    EXPECT_EQ(Qimport_Line_Side_Normal(o, 1, 0, 0, n), 0);
    EXPECT_EQ(n[1], 9.0);

    // Read once per object: a changed block is not read again.
    o->block[o->length - 3] = '9';
    EXPECT_EQ(Qimport_Nodes_Lines(o), 1);
    EXPECT_DOUBLE_EQ(QIMPORT_LINE_ELEMENTS[0].thickness, 2.0);
    // Deleting the object empties the cache.
    Qimport_Delete_Object(o);
    EXPECT_EQ(QIMPORT_LINES_OBJECT, nullptr);
}

TEST_F(Qimport_Lines_Test, Line_Cache_Fails_As_A_Whole)
{
    struct Case {
        const char *what;
        std::string block;
        int32_t lines;
    };
    const std::vector<Case> cases = {
        {"relative to the centroid, later node",
         HEAD + "VALUES\n.EY_ 5\n.EZ_ 1\nNODES 3\n1 0 0\n2 3 3\n2 10 0\nLINES 1\n1 1 2 1\n", 1},
        {"no lines", HEAD + "NODES 1\n1 0 0\nLINES 0\n", 0},
        {"line on a missing node", HEAD + "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 3 1\n", 0},
        {"node count beyond the block", HEAD + "NODES 50\n1 0 0\nLINES 0\n", 0},
        {"negative line count", HEAD + "NODES 1\n1 0 0\nLINES -2\n", 0},
        {"no LINES", HEAD + "NODES 1\n1 0 0\n", 0},
        {"node y inf", HEAD + "NODES 2\n1 inf 0\n2 10 0\nLINES 1\n1 1 2 1\n", 0},
        {"node z beyond 1e6", HEAD + "NODES 2\n1 0 0\n2 10 -1.5e6\nLINES 1\n1 1 2 1\n", 0},
        {"line thickness nan", HEAD + "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 nan\n", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Qimport_Object *o = Make_Object(1, "x", c.block);
        EXPECT_EQ(Qimport_Nodes_Lines(o), c.lines);
        if (c.lines) {
            EXPECT_DOUBLE_EQ(QIMPORT_LINE_ELEMENTS[0].end->y, 5.0);
            EXPECT_DOUBLE_EQ(QIMPORT_LINE_ELEMENTS[0].end->z, -1.0);
        }
    }
    EXPECT_EQ(QIMPORT_LINES_OBJECT, nullptr);
    EXPECT_EQ(Qimport_Nodes_Lines(nullptr), 0);
}

} // namespace
