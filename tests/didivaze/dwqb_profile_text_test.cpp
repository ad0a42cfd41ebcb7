// Profiles of the sibling cross-section program K7-VANT read from their
// profile text: plain and extended wall lines, the given-value line, the
// name line and the errors of a text.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "didivaze/dwqb_profile_text.h"
#include "tests/didivaze/dwqb_loader_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// A channel with its web on y = 0 from z = -10 to 10 and flanges 7.5 long
// towards -y. Extended lines: tapered flanges (0.9 at the tip, 1.1 at the
// web) with fillets of 0.5 inside at the web and an end angle of 0.05 at
// the tip; a web bulging inwards by 0.2. Given values: flags 0x4 | 0x8 |
// 0x20 = 44, I_T 12.5, I_w 500, I_w,c 600, shear centre (-2.5, 0), I_w,M
// 700, no sectorial products.
const char *CHANNEL_TEXT = "KANAL1\n"
                           " 7 1\n"
                           "'Kanal mit Anlauf und Ausrundung' Rest\n"
                           " 4\n"
                           " 1 -7.5 -10\n"
                           " 2 0 -10\n"
                           " 3 0 10\n"
                           " 4 -7.5 10\n"
                           " 3\n"
                           " 1 1 2 1.0\n"
                           " 2 2 3 0.8\n"
                           " 3 3 4 1.0\n"
                           " 3\n"
                           " 0 0 0 0 0.9 1.1 0 0 0 0.5 0 0.05 0\n"
                           " 0 0 0 0 0.8 0.8 0.2 0.5 0 0.5 0 0 0\n"
                           " 0 0 0 0 1.1 0.9 0 0.5 0 0 0 0 0.05\n"
                           " %d 12.5 500 600 -2.5 0 700 0 0\n";

// The same channel with a header of one number: its extended lines stand in
// the text but are not read.
const char *PLAIN_TEXT = "KANAL2\n"
                         " 8\n"
                         "'Kanal ohne Zusatz'\n"
                         " 4\n"
                         " 1 -7.5 -10\n"
                         " 2 0 -10\n"
                         " 3 0 10\n"
                         " 4 -7.5 10\n"
                         " 3\n"
                         " 1 1 2 1.0\n"
                         " 2 2 3 0.8\n"
                         " 3 3 4 1.0\n"
                         " 3\n"
                         " 0 0 0 0 0.9 1.1 0 0 0 0.5 0 0.05 0\n";

const char *BAD_NODE_TEXT = "FALSCH\n"
                            " 1 0\n"
                            "kein Name\n"
                            " 2\n"
                            " 1 0 0\n"
                            " 2 0 10\n"
                            " 1\n"
                            " 1 1 9 1.0\n";

std::string Many_Nodes_Text(int n)
{
    std::string text = "VIEL\n 1 0\n'Viele'\n " + std::to_string(n) + "\n";
    for (int i = 1; i <= n; ++i)
        text += " " + std::to_string(i) + " " + std::to_string(i) + " 0\n";
    text += " " + std::to_string(n - 1) + "\n";
    for (int i = 1; i < n; ++i)
        text += " " + std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + " 0.1\n";
    return text;
}

std::string Format(const char *format, int flags)
{
    char text[1024];
    std::snprintf(text, sizeof text, format, flags);
    return text;
}

class Dwqb_Profile_Text_Test : public Dwqb_Loader_Test {
  protected:
    Scratch_Dir dir;
    FILE *file = nullptr;
    FILE *messages = nullptr;

    void Open(const std::string &text)
    {
        if (file)
            std::fclose(file);
        Write_File(dir.File("profile.txt"), text);
        file = std::fopen(dir.File("profile.txt").c_str(), "rb");
        ASSERT_NE(file, nullptr);
    }
    std::string Messages()
    {
        std::fflush(messages);
        std::rewind(messages);
        std::string text;
        for (int c; (c = std::fgetc(messages)) != EOF;)
            text += char(c);
        return text;
    }
    void SetUp() override
    {
        Dwqb_Loader_Test::SetUp();
        messages = std::fopen(dir.File("messages.txt").c_str(), "w+b");
        ASSERT_NE(messages, nullptr);
    }
    void TearDown() override
    {
        if (file)
            std::fclose(file);
        std::fclose(messages);
        Dwqb_Loader_Test::TearDown();
    }
    int Load(const char *name)
    {
        Load_Request r(99, 0, name);
        return r.Load(1, nullptr, file, messages);
    }
};

} // namespace

TEST_F(Dwqb_Profile_Text_Test, Extended_Blocks_Set_The_Wall_Inputs_And_Given_Values)
{
    QIMPORT_ENABLED = 1; // the import on and K7-VANT found
    QIMPORT_INSTALLED = 1;
    DWQB_ZIRURI_ENABLED = 1;
    Open(Format(CHANNEL_TEXT, 0x4 | 0x8));
    ASSERT_EQ(Load("KANAL1"), 0);
    const double computed_asymmetry = DWQB_RESULT.slot(85);
    const double computed_Iw = DWQB_RESULT.slot(61);

    Reset_Loader_State();
    QIMPORT_ENABLED = 1; // the import on and K7-VANT found
    QIMPORT_INSTALLED = 1;
    DWQB_ZIRURI_ENABLED = 1;
    Open(Format(CHANNEL_TEXT, 0x4 | 0x8 | 0x20));
    ASSERT_EQ(Load("KANAL1"), 0);
    EXPECT_STREQ(DWQB_MODEL.name, "Kanal mit Anlauf und Ausrun");
    EXPECT_EQ(DWQB_MODEL.ids[0], 7);
    EXPECT_EQ(DWQB_MODEL.ids[1], 0);
    EXPECT_EQ(DWQB_MODEL.ids[2], 0);
    EXPECT_EQ(DWQB_FLAGS, 0x4 | 0x8 | 0x20);

    // The nine numbers of an extended line in file order: t start, t end,
    // rise, four fillet radii, end angles at start and end.
    const Dwqb_Line *flange = Dwqb_Find_Line(1);
    ASSERT_NE(flange, nullptr);
    EXPECT_EQ(flange->input[DWQB_IN_T_A], 0.9);
    EXPECT_EQ(flange->input[DWQB_IN_T_E], 1.1);
    EXPECT_EQ(flange->input[DWQB_IN_ANGLE_A], 0.05);
    EXPECT_EQ(flange->input[DWQB_IN_ANGLE_E], 0.0);
    EXPECT_EQ(flange->input[DWQB_IN_R_END_LEFT], 0.5);
    EXPECT_EQ(flange->input[DWQB_IN_R_START_LEFT], 0.0);
    const Dwqb_Line *top = Dwqb_Find_Line(3);
    EXPECT_EQ(top->input[DWQB_IN_R_START_LEFT], 0.5);
    EXPECT_EQ(top->input[DWQB_IN_ANGLE_E], 0.05);
    EXPECT_EQ(Dwqb_Find_Line(2)->geo.f, 0.2);
    EXPECT_FLOAT_EQ(DWQB_MODEL.wall_t[0], 1.0f) << "the flat arrays keep the wall line's thickness";

    // Given: I_T in field 9; g6, the warping constant about the shear
    // centre, is the one in use (result slot 61), while the warping
    // asymmetry value (slot 85, field 26) stays the computed one.
    EXPECT_EQ(DWQB_MODEL.values.IT, 12.5);
    EXPECT_EQ(DWQB_RESULT.slot(61), 700.0);
    EXPECT_EQ(DWQB_MODEL.values.Iw, 700.0);
    EXPECT_EQ(DWQB_RESULT.slot(60), 600.0);
    EXPECT_EQ(DWQB_MODEL.values.yM, -2.5);
    EXPECT_EQ(DWQB_RESULT.slot(85), computed_asymmetry);
    EXPECT_EQ(DWQB_MODEL.values.warp_asym, computed_asymmetry);
    EXPECT_NE(computed_Iw, 700.0);
    EXPECT_EQ(DWQB_POINT_TABLES.row_count, 3);
    EXPECT_EQ(DWQB_POINT_TABLES.type, 1);
}

TEST_F(Dwqb_Profile_Text_Test, One_Number_Header_Skips_The_Extended_Blocks)
{
    QIMPORT_ENABLED = 1; // the import on and K7-VANT found
    QIMPORT_INSTALLED = 1;
    Open(PLAIN_TEXT);
    ASSERT_EQ(Load("KANAL2"), 0);
    EXPECT_STREQ(DWQB_MODEL.name, "Kanal ohne Zusatz");
    EXPECT_EQ(DWQB_MODEL.ids[0], 8);
    EXPECT_EQ(DWQB_FLAGS, 0);
    const Dwqb_Line *flange = Dwqb_Find_Line(1);
    EXPECT_EQ(flange->input[DWQB_IN_T_A], 1.0);
    EXPECT_EQ(flange->input[DWQB_IN_T_E], 1.0);
    EXPECT_EQ(flange->input[DWQB_IN_R_END_LEFT], 0.0);
    // Centre lines: A = 2 7.5 1.0 + 20 0.8 = 31 (thicknesses read in single
    // precision).
    EXPECT_NEAR(DWQB_MODEL.values.A, 31.0, 1e-6);
}

TEST_F(Dwqb_Profile_Text_Test, Faults_Of_The_Text_End_The_Load_With_99)
{
    Open(Many_Nodes_Text(101));
    EXPECT_EQ(Load("VIEL"), 99);
    EXPECT_EQ(Messages(), " Es sind zuviele Knoten im K7-VANT-Profil vorhanden.\n");
    EXPECT_EQ(DWQB_POINT_TABLES.type, 0);
    // The key stays: the same request fails at once.
    EXPECT_EQ(Load("VIEL"), 1);

    Reset_Loader_State();
    Open(Many_Nodes_Text(100));
    EXPECT_EQ(Load("VIEL"), 0) << "100 nodes fit";
    EXPECT_EQ(DWQB_MODEL.node_count, 100);
    EXPECT_EQ(DWQB_POINT_TABLES.row_count, 99);
    // A straight bar of 99 walls 0.1 thick along y: A = 99 0.1.
    EXPECT_NEAR(DWQB_MODEL.values.A, 9.9, 1e-6);

    Reset_Loader_State();
    Open(BAD_NODE_TEXT);
    EXPECT_EQ(Load("FALSCH"), 99);
    EXPECT_STREQ(DWQB_MODEL.name, " ?????") << "a name line without apostrophes";

    Reset_Loader_State();
    EXPECT_EQ(Load("FALSCH"), 99) << "no file";
    Reset_Loader_State();
    Open(PLAIN_TEXT);
    EXPECT_EQ(Load("NICHTDA"), 99);
    // Cut short after the node lines.
    Reset_Loader_State();
    std::string cut = PLAIN_TEXT;
    Open(cut.substr(0, cut.find(" 3\n")));
    EXPECT_EQ(Load("KANAL2"), 99);
}

TEST_F(Dwqb_Profile_Text_Test, Wall_Count_Above_The_Arrays_Is_Refused)
{
    std::string text = "WAENDE\n 1 0\n'W'\n 2\n 1 0 0\n 2 0 10\n 101\n";
    for (int i = 1; i <= 101; ++i)
        text += " " + std::to_string(i) + " 1 2 1.0\n";
    Open(text);
    EXPECT_EQ(Load("WAENDE"), 99);
    EXPECT_EQ(Messages(), " Es sind zuviele Kanten im K7-VANT-Profil vorhanden.\n");
}

// A number that is no finite number ("nan", "inf", beyond the float range
// of the node and wall lines, beyond the double range of the extended and
// given-value lines) refuses the profile with its message.
TEST_F(Dwqb_Profile_Text_Test, Non_Finite_Numbers_Are_Refused)
{
    const std::string good = Format(CHANNEL_TEXT, 44);
    struct Case {
        const char *what, *from, *to;
    } cases[] = {
        {"node y nan", " 2 0 -10\n", " 2 nan -10\n"},
        {"node z inf", " 2 0 -10\n", " 2 0 -inf\n"},
        {"node y above the float range", " 2 0 -10\n", " 2 3.5e38 -10\n"},
        {"wall thickness nan", " 2 2 3 0.8\n", " 2 2 3 nan\n"},
        {"extended thickness inf", " 0 0 0 0 0.8 0.8 0.2", " 0 0 0 0 inf 0.8 0.2"},
        {"end angle beyond the double range", " 0 0 0 0 1.1 0.9 0 0.5 0 0 0 0 0.05\n",
         " 0 0 0 0 1.1 0.9 0 0.5 0 0 0 0 1e999\n"},
        {"given value nan", " 44 12.5 500", " 44 nan 500"},
        // Finite, but beyond 1e6 cm: the squares of 1e30 leave the double
        // range and the polar moment would be no number.
        {"node y 1e30", " 2 0 -10\n", " 2 1e30 -10\n"},
        {"node z -2e6", " 2 0 -10\n", " 2 0 -2e6\n"},
        {"wall thickness 1e7", " 2 2 3 0.8\n", " 2 2 3 1e7\n"},
        {"fillet radius 1e300", " 0 0 0 0 1.1 0.9 0 0.5 0 0 0 0 0.05\n", " 0 0 0 0 1.1 0.9 0 1e300 0 0 0 0 0.05\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Loader_State();
        QIMPORT_ENABLED = 1; // the import on and K7-VANT found: the extended lines are read
        QIMPORT_INSTALLED = 1;
        std::string text = good;
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), std::strlen(c.from), c.to);
        std::fclose(messages);
        messages = std::fopen(dir.File("messages.txt").c_str(), "w+b");
        Open(text);
        EXPECT_EQ(Load("KANAL1"), 99);
        EXPECT_EQ(Messages(), " Eine Zahl im K7-VANT-Profil ist ungültig oder zu groß.\n");
    }
    Reset_Loader_State();
    QIMPORT_ENABLED = 1;
    QIMPORT_INSTALLED = 1;
    Open(good);
    EXPECT_EQ(Load("KANAL1"), 0);
}
