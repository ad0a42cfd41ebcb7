// The output-control record: defaults, copy and comparison, and its block
// in the input file (exact bytes, round trips, old and refused versions,
// damaged blocks, remarks with carriage returns, the committed example).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "beton_ec2/ec2_oliprops.h"
#include "beton_ec2/input_token_reader.h"
#include "tests/beton_ec2/control_record.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "platform/log.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/input_refusal.h"
#include "tests/support/nad_test_env.h"

namespace {

std::string Block_Of(Output_Control &c)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Output_Control(f, &c), 0);
    std::string text = Stream_Text(f);
    std::fclose(f);
    return text;
}

// Reads a block from text; `rest` receives what the reader left unread.
int Read_Block(const std::string &text, Output_Control &c, std::string *rest = nullptr)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    int result = Read_Output_Control(f, &c);
    if (rest) {
        rest->clear();
        int ch;
        while ((ch = std::fgetc(f)) != EOF)
            rest->push_back(static_cast<char>(ch));
    }
    std::fclose(f);
    return result;
}

int Messages()
{
    int n = 0;
    for (const std::string &line : Platform_Log_Lines())
        n += line.rfind("message:", 0) == 0 ? 1 : 0;
    return n;
}

class OutputControl : public ::testing::Test {
  protected:
    void SetUp() override
    {
        REFRESH_MODE = 0;
        Platform_Log_Clear();
    }
    void TearDown() override { REFRESH_MODE = 0; }
};

const std::string DEFAULT_BLOCK = " 0\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1\n 0\n";
} // namespace

TEST_F(OutputControl, DefaultsFieldByField)
{
    Control c;
    c.drawings = c.extra_information = c.material_factors = c.input_parameters = 7;
    c.annex_parameters = c.regulations = c.unnamed_switch = c.intermediate_results = 7;
    c.sketches = c.detail_level = c.detailed_combination = c.no_section_numbers = c.last_switch = 7;
    c.drawing_scale = 7.0;
    c.Remarks("alt");
    Output_Control_Defaults(&c);
    struct Expect {
        const char *name;
        int value, expected;
    } fields[] = {
        {"Grafik", c.drawings, 1},
        {"zusätzliche Informationen", c.extra_information, 0},
        {"Materialsicherheitsbeiwerte", c.material_factors, 1},
        {"Eingabeparameter", c.input_parameters, 1},
        {"Parameter des nationalen Anhangs", c.annex_parameters, 0},
        {"Vorschriften", c.regulations, 1},
        {"reserved switch A", c.unnamed_switch, 1},
        {"Zwischenergebnisse", c.intermediate_results, 1},
        {"Erläuterungsskizzen", c.sketches, 1},
        {"detail level", c.detail_level, 3},
        {"detailed combination", c.detailed_combination, 1},
        {"Abschnittsnummerierung unterdrücken", c.no_section_numbers, 0},
        {"reserved switch B", c.last_switch, 1},
    };
    for (const Expect &f : fields)
        EXPECT_EQ(f.value, f.expected) << f.name;
    EXPECT_EQ(c.drawing_scale, 0.0);
    EXPECT_EQ(c.remarks, nullptr);
    EXPECT_EQ(Block_Of(c), DEFAULT_BLOCK);
}

TEST_F(OutputControl, CopyAndCompare)
{
    Control source, target;
    source.detail_level = 5;
    source.detailed_combination = -4;
    source.drawing_scale = 25.0;
    source.Remarks("Vorbemerkung");
    target.Remarks("wird ersetzt");
    Output_Control_Copy(&source, &target);
    EXPECT_EQ(Output_Control_Equal(&source, &target), 1);
    ASSERT_NE(target.remarks, nullptr);
    EXPECT_NE(target.remarks, source.remarks); // its own copy
    EXPECT_STREQ(target.remarks, "Vorbemerkung");

    // An empty source text leaves the target without remarks.
    source.Remarks("");
    Output_Control_Copy(&source, &target);
    EXPECT_EQ(target.remarks, nullptr);
    EXPECT_EQ(Output_Control_Equal(&source, &target), 1); // empty and absent count alike

    // Every field takes part in the comparison.
    target.last_switch = 0;
    EXPECT_EQ(Output_Control_Equal(&source, &target), 0);
    Output_Control_Copy(&source, &target);
    target.drawing_scale = 25.5;
    EXPECT_EQ(Output_Control_Equal(&source, &target), 0);
    Output_Control_Copy(&source, &target);
    target.Remarks("x");
    EXPECT_EQ(Output_Control_Equal(&source, &target), 0);
    EXPECT_EQ(Output_Control_Equal(&source, nullptr), 0);
    Output_Control_Copy(&source, &source); // one record: nothing happens
    EXPECT_EQ(source.detail_level, 5);
}

TEST_F(OutputControl, WriterBytesAndItsFailures)
{
    Control c;
    c.Remarks("a b");
    EXPECT_EQ(Block_Of(c), " 0\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1\n 3 a~b\n");
    EXPECT_STREQ(c.remarks, "a b"); // the text in memory keeps its blanks

    c.detail_level = 5;
    c.drawing_scale = 12.5;
    c.detailed_combination = -3;
    c.Remarks("Zeile 1\nZeile 2");
    EXPECT_EQ(Block_Of(c), " 0\n 1 0 1 1 5 12.500000 0 1 1 1 1 -3 0 1\n 15 Zeile~1\nZeile~2\n");

    EXPECT_EQ(Write_Output_Control(nullptr, &c), 1);
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Output_Control(f, nullptr), 1);
    // Remarks longer than the reader accepts are not written.
    std::string huge(REMARKS_MAX_LENGTH + 1, 'x');
    c.Remarks(huge.c_str());
    EXPECT_EQ(Write_Output_Control(f, &c), 1);
    std::fclose(f);
    c.Remarks(std::string(REMARKS_MAX_LENGTH, 'y').c_str());
    Control back;
    ASSERT_EQ(Read_Block(Block_Of(c), back), 0);
    EXPECT_EQ(Output_Control_Equal(&c, &back), 1);
}

TEST_F(OutputControl, RoundTripKeepsEverySetting)
{
    Control source, target;
    source.drawings = 0;
    source.extra_information = 1;
    source.material_factors = 0;
    source.input_parameters = 0;
    source.annex_parameters = 1;
    source.regulations = 0;
    source.unnamed_switch = 0;
    source.intermediate_results = 0;
    source.sketches = 0;
    source.detail_level = 4;
    source.detailed_combination = 0;
    source.no_section_numbers = 1;
    source.last_switch = 0;
    source.drawing_scale = 33.25;
    source.Remarks("Position 12:\n  Unterzug über Achse B\n#NEWPAGE bleibt Text\n");
    std::string rest;
    ASSERT_EQ(Read_Block(Block_Of(source) + " 6\n", target, &rest), 0);
    EXPECT_EQ(Output_Control_Equal(&source, &target), 1);
    EXPECT_EQ(rest, "\n 6\n"); // the next block stays where it was

    // A tilde of the user's own comes back as a blank.
    source.Remarks("x~y");
    ASSERT_EQ(Read_Block(Block_Of(source), target), 0);
    EXPECT_STREQ(target.remarks, "x y");
}

// A block whose remarks hold carriage returns: reading, writing and reading
// again give the same text byte for byte, and the block after it still
// reads. Before, the reader took a CR LF pair for one character while the
// writer counted both, so each pair swallowed one byte of the next block.
TEST_F(OutputControl, RemarksWithCarriageReturnsStayInStep)
{
    const std::string block = " 0\n 1 0 1 1 3 0 0 1 1 1 1 1 0 1 10 a\r\r\nb\r\r\nc\r\r\nd\n";
    const std::string next = " 6\n 1 2\n";
    Control first, second;
    std::string rest;
    ASSERT_EQ(Read_Block(block + next, first, &rest), 0);
    ASSERT_NE(first.remarks, nullptr);
    EXPECT_EQ(rest, "\n" + next);

    std::string written = Block_Of(first);
    ASSERT_EQ(Read_Block(written + next, second, &rest), 0);
    ASSERT_NE(second.remarks, nullptr);
    EXPECT_EQ(std::string(second.remarks), std::string(first.remarks));
    EXPECT_EQ(rest, "\n" + next);
    EXPECT_EQ(Block_Of(second), written);
    EXPECT_EQ(std::string(first.remarks), "a\nb\nc\nd");

    // Remarks that carry CR LF pairs in memory (pasted from elsewhere) are
    // written so that the reader finds the next block where it is.
    Control pasted, back;
    pasted.Remarks("a\r\nb\r\nc\r\nd\r");
    ASSERT_EQ(Read_Block(Block_Of(pasted) + next, back, &rest), 0);
    EXPECT_STREQ(back.remarks, "a\nb\nc\nd");
    EXPECT_EQ(rest, "\n" + next);
    // A lone carriage return inside a line is kept.
    pasted.Remarks("a\rb");
    ASSERT_EQ(Read_Block(Block_Of(pasted), back), 0);
    EXPECT_STREQ(back.remarks, "a\rb");
}

TEST_F(OutputControl, BlockVersions)
{
    struct Case {
        const char *version;
        int result;
    } cases[] = {{" 0", 0}, {" -3", 0}, {" 10000", 0}, {" 1", 1}, {" 9998", 1}};
    for (const Case &k : cases) {
        Platform_Log_Clear();
        Control c;
        c.detail_level = 9;
        std::string block = std::string(k.version) + DEFAULT_BLOCK.substr(2);
        EXPECT_EQ(Read_Block(block, c), k.result) << k.version;
        EXPECT_EQ(c.detail_level, k.result == 0 ? 3 : 9) << k.version;
        EXPECT_EQ(Messages(), k.result) << k.version; // the refusal shows its message
    }
    // Refresh mode refuses silently.
    REFRESH_MODE = 1;
    Platform_Log_Clear();
    Control c;
    EXPECT_EQ(Read_Block(" 1\n 1 0 1 1 3 0 0 1 1 1 1 1 0 1\n 0\n", c), 1);
    EXPECT_EQ(Messages(), 0);
}

TEST_F(OutputControl, DamagedBlocksFail)
{
    const std::vector<std::string> damaged = {
        "",
        " 0\n 1 0 1 1 3 x 0 1 1 1 1 1 0 1\n 0\n",          // garbled scale
        " 0\n 1 0 1 1 3 0 0 1\n",                          // nine values short
        " 0\n 1 0 1 1 3 0 0 1 1 1 1 1 0\n",                // the last switch missing
        " 0\n 1 0 1 1 3 0 0 1 1 1 1 1 0 1\n",              // no remarks length
        " 0\n 1 0 1 1 3 0 0 1 1 1 1 1 0 1\n 10 kurz\n",    // text shorter than its length
        " 0\n 1 0 1 1 3 0 0 1 1 1 1 1 0 1\n 65537 abc\n",  // above the cap
        " 0\n 1 0 1 1 3 0 0 1 1 1 1 1 0 1\n 2147483647 abc\n",
        " 0\n 1 0 1 1 3 0 0 1 1 1 1 1 0 1\n 5",            // no text at all
    };
    for (const std::string &text : damaged) {
        Control c;
        c.Remarks("alt");
        EXPECT_EQ(Read_Block(text, c), 1) << text;
        EXPECT_STREQ(c.remarks, "alt") << text; // the remarks change only on success
    }
    Control c;
    EXPECT_EQ(Read_Output_Control(nullptr, &c), 1);
}

// Each setting is refused outside its row of the input file's ranges, with
// its place, name and range; the ends of a range and any value of a
// reserved switch or of the detailed combination are kept.
TEST_F(OutputControl, SettingsOutsideTheirRowsAreRefused)
{
    const struct Case {
        int field;           // 1-based place in the settings line
        const char *token;   // put there
        const char *refusal; // "" accepted
    } cases[] = {
        {1, "2", "line 2, field 1 (drawings): 2 is outside 0 to 1"},
        {4, "-1", "line 2, field 4 (input_parameters): -1 is outside 0 to 1"},
        {5, "6", "line 2, field 5 (detail_level): 6 is outside 0 to 5"},
        {5, "5", ""},
        {6, "1000001", "line 2, field 6 (drawing_scale): 1000001 is outside -1e+06 to 1e+06"},
        {6, "-1000000", ""},
        {8, "3", "line 2, field 8 (regulations): 3 is outside 0 to 1"},
        {13, "2", "line 2, field 13 (no_section_numbers): 2 is outside 0 to 1"},
        {9, "-7", ""},
        {12, "-2147483647", ""},
        {14, "99", ""},
    };
    for (const Case &k : cases) {
        Input_Refusal_Clear();
        std::vector<std::string> settings = {"1", "0", "1", "1", "3", "0", "0", "1", "1", "1", "1", "1", "0", "1"};
        settings[static_cast<size_t>(k.field - 1)] = k.token;
        std::string block = " 0\n";
        for (const std::string &value : settings)
            block += " " + value;
        block += "\n 0\n";
        Control c;
        EXPECT_EQ(Read_Block(block, c), k.refusal[0] ? 1 : 0) << block;
        EXPECT_EQ(Input_Refusal(), k.refusal) << block;
    }
}

TEST_F(OutputControl, MissingRemarksKeepTheOldText)
{
    Control c;
    c.Remarks("bleibt");
    EXPECT_EQ(Read_Block(" 0\n 1 0 1 1 3 0 0 1 1 1 1 1 0 1\n 0\n", c), 0);
    EXPECT_STREQ(c.remarks, "bleibt");
    EXPECT_EQ(Read_Block(" 0\n 1 0 1 1 3 0 0 1 1 1 1 1 0 1\n -5\n", c), 0);
    EXPECT_STREQ(c.remarks, "bleibt");
}

// The committed example position: its output-control block reads as the
// defaults and is written back byte for byte; a damaged block makes the
// whole input file a read error.
class ExampleFile : public Nad_Env {};

TEST_F(ExampleFile, OutputControlBlockReadsAndWritesBack)
{
    const char *path = K7_TEST_SOURCE_DIR "/../../examples/rechteck/R001_01.INP";
    FILE *f = std::fopen(path, "r");
    ASSERT_NE(f, nullptr);
    std::string file = Stream_Text(f);
    std::rewind(f);
    Model_Ptr m = New_Model();
    ASSERT_EQ(Model_Read(f, m.get()), 0);
    std::fclose(f);

    Control defaults;
    EXPECT_EQ(Output_Control_Equal(&m->output_control, &defaults), 1);
    std::string block = Block_Of(m->output_control);
    size_t at = file.find("\n" + block);
    ASSERT_NE(at, std::string::npos) << block;

    std::string damaged = file;
    damaged.replace(at + 1, block.size(), " 0\n 1 0 1 1 3 0.000000 0 1 1 1 Grafik\n 0\n");
    FILE *d = Stream_With(damaged);
    Model_Ptr target = New_Model();
    EXPECT_EQ(Model_Read(d, target.get()), 1);
    std::fclose(d);
    MEM_FREE(target->output_control.remarks);
    target->output_control.remarks = nullptr;
    MEM_FREE(m->output_control.remarks);
    m->output_control.remarks = nullptr;
}
