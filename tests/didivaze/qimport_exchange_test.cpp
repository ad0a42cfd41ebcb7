// Tests of the exchange file with K7-VANT: the two writers, the answer
// reader, the availability switches and the run of the program (played by
// a stand-in script in a temporary ZIRU).
#include <string>
#include <vector>

#include "tests/didivaze/qimport_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/platform_log.h"

namespace {

// Checks what the exchange code leaves on disk and in the object list, mostly by comparing whole
// texts byte for byte. The callbacks and records here describe one small section, two nodes joined
// by one line, which both writers turn into the exchange file and into a new object holding the
// same text. For the run, a shell script takes the program's place and leaves its arguments and
// input in files under ZIRU, which the tests read back afterwards. The object list and the
// switches are process-wide, so the expected counts rely on the fixture resetting them before each
// test.
const double NODE_YZ[2][2] = {{0.0, 0.0}, {10.0, 0.0}};

// Turns the zero-based index into an identifier from 1 and returns 1 for success. The index is not
// checked, so a request using this callback may state two nodes at most.
int32_t Node_Of_Two(int32_t i, int32_t *id, double *y, double *z, void *)
{
    *id = i + 1;
    *y = NODE_YZ[i][0];
    *z = NODE_YZ[i][1];
    return 1;
}

// Ignores the index and gives the same line each time, so it suits requests with a line count of
// 1.
int32_t Line_One_To_Two(int32_t, int32_t *id, int32_t *start, int32_t *end, double *t, void *)
{
    *id = 1;
    *start = 1;
    *end = 2;
    *t = 0.5;
    return 1;
}

// Delivers node 1 and then fails, so the writer meets the error after it has already accepted a
// record.
int32_t Node_Fails_Second(int32_t i, int32_t *id, double *y, double *z, void *user)
{
    return i == 1 ? 0 : Node_Of_Two(i, id, y, z, user);
}

// Sets a value as well as the negative count, so a writer that ignored the sign would show up by a
// 99 in the file.
int32_t Extra_Minus_Three(Qimport_Extra_Values *out, void *)
{
    out->count = -3;
    out->values[0] = 99.0;
    return 1;
}

// The first four characters of the stem "ABCDEFG" followed by the exchange name "XPRT.TMP", both
// set by the fixture.
const char *const EXCHANGE = "ABCDXPRT.TMP";

class Qimport_Exchange_Test : public Qimport_Test {
  protected:
    Qimport_Node_Record nodes[2] = {{1, 0, 0.0, 0.0}, {2, 0, 10.0, 0.0}};
    // The record holds the two angles before the four radii, while the NEWLINES line has the radii
    // first: 0.1 to 0.4, then 1, then 90 and 45. The fourth member is the skip flag, which becomes
    // the ninth number of that line.
    Qimport_Wall_Record walls[1] = {{5, 1, 2, 1, 1.0, 2.0, 0.25, 90.0, 45.0, 0.1, 0.2, 0.3, 0.4}};
    // The count of 12 is larger than the ten values given, so that the limit of ten in the writer
    // takes effect.
    Qimport_Extra_Values extra{12, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};

    // K7-VANT played by a script: records its arguments and the exchange
    // file it was given, then copies ZIRU/answer.txt (when there is one)
    // over the exchange file.
    void Install_Stand_In(bool with_redirize)
    {
        // $2 is the exchange file. It is copied to seen.txt before the answer overwrites it; in
        // the other order the test would see its own answer instead of what was handed over.
        Write_Program("K7-VANT/VANT.EXE", "printf '%s\\n' \"$0\" \"$@\" > \"$ZIRU/args.txt\"\n"
                                          "if [ -f \"$2\" ]; then cp \"$2\" \"$ZIRU/seen.txt\"; fi\n"
                                          "if [ -f \"$ZIRU/answer.txt\" ]; then cp \"$ZIRU/answer.txt\" \"$2\"; fi\n");
        if (with_redirize)
            Write_Program("K7-VANT/Redirize.exe", "exit 0\n");
    }
};

TEST_F(Qimport_Exchange_Test, Export_Writes_Object_Head_Nodes_And_Lines)
{
    // Without a name and with number 0 the head falls back to "QImport" and the pair 1000 1001.
    Qimport_Export_Request r{nullptr, 0, 2, 1, Node_Of_Two, Line_One_To_Two, nullptr};
    Qimport_Object *o = Qimport_Write_Exchange(&r);
    ASSERT_NE(o, nullptr);
    const std::string expected = "\nOBJECT\n1 1000 1001\n\xAEQImport                 \xAF\nNODES 2\n1 0 0\n2 10 0\n"
                                 "\nLINES 1\n1 1 2 0.5\n";
    EXPECT_EQ(Read_File(EXCHANGE), expected);
    EXPECT_EQ(o->type, 1);
    EXPECT_STREQ(o->name, "QImport                 ");
    EXPECT_EQ(o->block, expected);
    // The length counts the terminating zero, which is in the block but not in the file.
    EXPECT_EQ(o->length, static_cast<int32_t>(expected.size() + 1));
    EXPECT_EQ(Qimport_Object_Count(), 1);

    struct Case {
        const char *name;
        int32_t number;
        std::string head;
    };
    setenv("CUROB_BASICNAME", "Desktop", 1);
    // A name of 30 characters is cut after the 24th, the x, and a short one is padded to 24. A
    // positive number n gives the pair n-1 and n, so 7 becomes 6 7, while -4 gives 1000 1001 like
    // 0. The literals are split after \xAE where the name starts with a hex digit, which the
    // escape would otherwise swallow.
    const std::vector<Case> cases = {
        {"abcdefghijklmnopqrstuvwxyz1234", 7, "\nOBJECT\n1 6 7\n\xAE" "abcdefghijklmnopqrstuvwx\xAF\n"},
        {"Rahm1", -4, "\nOBJECT\n1 1000 1001\n\xAERahm1                   \xAF\n"},
        {nullptr, 1, "\nOBJECT\n1 0 1\n\xAE" "Desktop                 \xAF\n"},
    };
    for (const Case &c : cases) {
        r.name = c.name;
        r.number = c.number;
        ASSERT_NE(Qimport_Write_Exchange(&r), nullptr);
        EXPECT_EQ(Read_File(EXCHANGE).substr(0, c.head.size()), c.head);
    }
}

TEST_F(Qimport_Exchange_Test, Export_Refuses_Bad_Requests_Without_Making_An_Object)
{
    const std::vector<Qimport_Export_Request> bad = {
        {"x", 0, 0, 1, Node_Of_Two, Line_One_To_Two, nullptr},
        {"x", 0, 2, 0, Node_Of_Two, Line_One_To_Two, nullptr},
        {"x", 0, 2, 1, nullptr, Line_One_To_Two, nullptr},
        {"x", 0, 2, 1, Node_Of_Two, nullptr, nullptr},
        {"x", 0, 2, 1, Node_Fails_Second, Line_One_To_Two, nullptr},
    };
    for (const Qimport_Export_Request &r : bad)
        EXPECT_EQ(Qimport_Write_Exchange(&r), nullptr);
    // Even the request that fails at its second node leaves nothing in the list.
    EXPECT_EQ(Qimport_Object_Count(), 0);
    EXPECT_EQ(Qimport_Write_Exchange(nullptr), nullptr);
    EXPECT_EQ(Qimport_Export_Section(nullptr), nullptr);
}

TEST_F(Qimport_Exchange_Test, Wall_Export_Writes_Newlines_End_And_At_Most_Ten_Extra_Values)
{
    const Qimport_Section section{"Wand", 0, 2, 1, nodes, walls, &extra};
    Qimport_Object *o = Qimport_Export_Section(&section);
    ASSERT_NE(o, nullptr);
    // Thickness in LINES: (1 + 2) / 2; the skip flag is written as it is.
    const std::string expected = "\nOBJECT\n1 1000 1001\n\xAEWand                    \xAF\nNODES 2\n1 0 0\n2 10 0\n"
                                 "\nLINES 1\n5 1 2 1.5\n"
                                 "\nNEWLINES\n5 1 2 0 0 1 2 0.25 1 0.1 0.2 0.3 0.4 1 90 45 0\n -1\n"
                                 "10 1 2 3 4 5 6 7 8 9 10\n";
    EXPECT_EQ(Read_File(EXCHANGE), expected);
    EXPECT_EQ(o->block, expected);

    // Without extra values no line follows the end line.
    const Qimport_Section plain{"Wand", 0, 2, 1, nodes, walls, nullptr};
    // The null pointer for the extra values is what leaves the last line out.
    ASSERT_NE(Qimport_Export_Section(&plain), nullptr);
    EXPECT_TRUE(Read_File(EXCHANGE).ends_with("1 90 45 0\n -1\n"));

    // A caller's own extra callback with a negative count.
    Qimport_Wall_Export_Request r{"Wand", 0, 2, 1, Qimport_Copy_Node_Record, Qimport_Copy_Wall_Record,
                                  Extra_Minus_Three, const_cast<Qimport_Section *>(&plain)};
    ASSERT_NE(Qimport_Write_Exchange_Newlines(&r), nullptr);
    EXPECT_TRUE(Read_File(EXCHANGE).ends_with("1 90 45 0\n -1\n-3\n"));

    // A wall index beyond the section fails the export.
    r.line_count = 2;
    // The section behind the callbacks still holds one wall, so index 1 is refused although the
    // request asks for it.
    EXPECT_EQ(Qimport_Write_Exchange_Newlines(&r), nullptr);
    // One object for each of the three successful exports; the failed one adds none.
    EXPECT_EQ(Qimport_Object_Count(), 3);
}

TEST_F(Qimport_Exchange_Test, Answer_Reader_Needs_Object_Numbers_And_A_Name_Of_24)
{
    // Starts with old contents, so that a reader which merely left the object alone would be
    // noticed.
    Qimport_Object *o = Make_Object(1, "alt", "alt");
    struct Case {
        const char *what;
        std::string file;
        int type;
    };
    const std::string name = "\xAE" "Querschnitt 1           \xAF";
    const std::vector<Case> cases = {
        {"complete", "\nOBJECT\n2 5 6\n" + name + "\nPOLYS 0\n", 2},
        {"without OBJECT", "\nOBJEKT\n2 5 6\n" + name + "\n", 0},
        {"two numbers", "\nOBJECT\n2 5\n" + name + "\n", 0},
        {"short name", "\nOBJECT\n2 5 6\n\xAEQuerschnitt 1\xAF\n", 0},
    };
    // All cases use the same object. The complete answer comes first and fills it, so the next
    // case also proves that a bad answer clears what was there.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(EXCHANGE, c.file);
        Qimport_Read_Answer(o);
        EXPECT_EQ(o->type, c.type);
        if (c.type) {
            EXPECT_STREQ(o->name, "Querschnitt 1           ");
            EXPECT_EQ(o->block, c.file);
            EXPECT_EQ(o->length, static_cast<int32_t>(c.file.size() + 1));
        } else {
            EXPECT_STREQ(o->name, "");
            EXPECT_EQ(o->block, nullptr);
            EXPECT_EQ(o->length, 0);
        }
    }
    std::remove(EXCHANGE);
    Qimport_Read_Answer(o);
    EXPECT_EQ(o->block, nullptr);
    EXPECT_EQ(Qimport_Object_Count(), 1);
}

TEST_F(Qimport_Exchange_Test, Availability_Needs_Enable_And_Both_Programs)
{
    Install_Stand_In(true);
    EXPECT_EQ(Qimport_Is_Installed(), 1);
    EXPECT_EQ(Qimport_Available(), 0);
    // The start value -1 must survive the call above, otherwise a result found while disabled
    // would stand in the way of Qimport_Enable.
    EXPECT_EQ(QIMPORT_INSTALLED, -1); // not looked for while disabled
    Qimport_Enable();
    EXPECT_EQ(DWQB_ZIRURI_ENABLED, 1);
    EXPECT_EQ(Qimport_Available(), 1);
    std::filesystem::remove(ziru + "/K7-VANT/Redirize.exe");
    // This query looks at the folder again on each call, unlike Qimport_Available, which keeps its
    // first result.
    EXPECT_EQ(Qimport_Is_Installed(), 0);
    EXPECT_EQ(Qimport_Available(), 1); // kept for the process
    unsetenv("ZIRU");
    EXPECT_EQ(Qimport_Is_Installed(), 0);
}

TEST_F(Qimport_Exchange_Test, Run_Hands_Over_Five_Arguments_And_Reads_The_Answer)
{
    // Without Redirize.exe the program can still be run; only the last argument changes, to 0.
    Install_Stand_In(false);
    const std::string block = "\nOBJECT\n1 1000 1001\n\xAEvorher                  \xAF\nNODES 0\n";
    Qimport_Object *o = Make_Object(1, "vorher", block);
    const std::string answer = "\nOBJECT\n1 0 1\n\xAEnachher                 \xAF\nVALUES\n.A__ 3\n";
    Write_File(ziru + "/answer.txt", answer);

    EXPECT_EQ(Qimport_Run_Vant(1, o), o);
    // The script's own path comes first, then the number passed to the run, the exchange file, the
    // caller's name and the availability.
    EXPECT_EQ(Read_File(ziru + "/args.txt"),
              ziru + "/K7-VANT/VANT.EXE\n1\nABCDXPRT.TMP\nK7-DAXI\n0\n");
    EXPECT_EQ(Read_File(ziru + "/seen.txt"), block);
    EXPECT_STREQ(o->name, "nachher                 ");
    EXPECT_EQ(o->block, answer);
    EXPECT_TRUE(Log_Has("notice: "));
    EXPECT_TRUE(Log_Has("notice-end"));

    // Enabled and installed: the fifth argument is 1; a new object is made
    // when none is given.
    Write_Program("K7-VANT/Redirize.exe", "exit 0\n");
    Qimport_Enable();
    Qimport_Set_Caller_Name("K7-ANDERS");
    Qimport_Object *made = Qimport_Run_Vant(3, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Qimport_Object_Count(), 2);
    EXPECT_EQ(made->type, 1);
    EXPECT_EQ(Read_File(ziru + "/args.txt"), ziru + "/K7-VANT/VANT.EXE\n3\nABCDXPRT.TMP\nK7-ANDERS\n1\n");
    // seen.txt may remain from the first run, so it is accepted if it still holds that block. Any
    // other text would mean that a leftover exchange file was handed to the program.
    EXPECT_FALSE(Exists(ziru + "/seen.txt") && Read_File(ziru + "/seen.txt") != block);
}

TEST_F(Qimport_Exchange_Test, Run_Without_Answer_Keeps_The_Object_And_Bad_Answer_Empties_It)
{
    Install_Stand_In(false);
    // Type 2 under mask 1: the block is not handed over, the program finds
    // no exchange file and leaves none.
    Qimport_Object *o = Make_Object(2, "dick", "\nOBJECT\n2 0 1\n\xAE" "dick                    \xAF\n");
    Write_File(EXCHANGE, "stale");
    EXPECT_EQ(Qimport_Run_Vant(1, o), o);
    // The stale file has to go before the start, or it would be taken for the program's answer.
    EXPECT_FALSE(Exists(EXCHANGE));
    EXPECT_FALSE(Exists(ziru + "/seen.txt"));
    EXPECT_EQ(o->type, 2);
    EXPECT_STREQ(o->name, "dick                    ");
    // With neither an object nor an answer nothing is made, so the list stays at one.
    EXPECT_EQ(Qimport_Run_Vant(1, nullptr), nullptr);
    EXPECT_EQ(Qimport_Object_Count(), 1);

    Write_File(ziru + "/answer.txt", "\nkein Objekt\n");
    // An answer that cannot be read empties the object but keeps it in the list, and the caller
    // still gets its pointer back.
    EXPECT_EQ(Qimport_Run_Vant(2, o), o);
    EXPECT_EQ(o->type, 0);
    EXPECT_STREQ(o->name, "");
    EXPECT_EQ(o->block, nullptr);
    EXPECT_EQ(Qimport_Object_Count(), 1);
}

TEST_F(Qimport_Exchange_Test, Missing_Program_Shows_Installation_Error)
{
    Write_File(EXCHANGE, "untouched");
    // A missing program and a missing ZIRU variable end the same way, with one message box each.
    EXPECT_EQ(Qimport_Run_Vant(1, nullptr), nullptr);
    unsetenv("ZIRU");
    EXPECT_EQ(Qimport_Run_Vant(1, nullptr), nullptr);
    const std::vector<std::string> boxes = Message_Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The row of \xDF is 21 long, as wide as the heading above it.
    EXPECT_EQ(boxes[0], "INSTALLATIONSFEHLER ? | " + std::string(21, '\xDF') +
                            " | Das Programm K7-VANT | ist nicht verfügbar.");
    // The program is looked for before the exchange file is touched, so a failed start does not
    // delete it.
    EXPECT_EQ(Read_File(EXCHANGE), "untouched");
    EXPECT_FALSE(Log_Has("spawn:"));
}

} // namespace
