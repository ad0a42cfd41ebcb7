// Every number of the examples' input files, made "nan" one at a time, is
// refused by the reader at its own line and place within the line: no value
// of the file escapes the checked reader. The examples as shipped read
// without a refusal.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/command_line.h"
#include "frame/position_path.h"
#include "nad/nad_input_block.h"
#include "tests/support/nad_test_env.h"
#include "tests/support/scratch_dir.h"
#include "tests/beton_ec2_querschnitt/example_position_fixture.h"

namespace {

const char *const REFUSAL_EXAMPLES = K7_TEST_SOURCE_DIR "/../../examples/";

class Example_Values : public Example_Position {};

// A number token of the model part (load names are words of '~' and
// letters; they are no numbers).
bool Is_Number(const std::string &token)
{
    if (token.empty() || token.find('~') != std::string::npos)
        return false;
    char *end = nullptr;
    std::strtod(token.c_str(), &end);
    return *end == '\0';
}

struct Token_Place {
    size_t at, length;
    int line, field;
};

// The number tokens of the model part: the lines before the annex block.
std::vector<Token_Place> Number_Tokens(const std::string &text)
{
    std::vector<Token_Place> places;
    size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(start, 6, "ACTIV_") == 0)
            break;
        size_t at = start;
        for (int field = 1;; ++field) {
            at = text.find_first_not_of(" \t\r", at);
            if (at == std::string::npos || at >= end)
                break;
            size_t stop = std::min(text.find_first_of(" \t\r\n", at), text.size());
            if (Is_Number(text.substr(at, stop - at)))
                places.push_back({at, stop - at, line, field});
            at = stop;
        }
        start = end + 1;
    }
    return places;
}

} // namespace

TEST_F(Example_Values, EveryNumberMadeNanIsRefusedAtItsPlace)
{
    for (const char *example : {"rechteck_nachweise", "rechteck_brand", "polygon_l", "rechteck_zweiachsig_nachweise"}) {
        SCOPED_TRACE(example);
        const std::string text = Read_File(std::string(REFUSAL_EXAMPLES) + example + "/R001_01.INP");
        Model_Ptr m = New_Model();
        ASSERT_EQ(Read_Input_Text(text, *m), 0);
        EXPECT_EQ(INPUT_REFUSAL.kind, INPUT_ACCEPTED);
        const std::vector<Token_Place> places = Number_Tokens(text);
        ASSERT_GT(places.size(), 2000u);
        int escaped = 0;
        for (const Token_Place &p : places) {
            std::string spoiled = text.substr(0, p.at) + "nan" + text.substr(p.at + p.length);
            int result = Read_Input_Text(spoiled, *m);
            bool named = INPUT_REFUSAL.line == p.line && INPUT_REFUSAL.field == p.field;
            if ((result != 1 || !named) && ++escaped <= 5)
                ADD_FAILURE() << "line " << p.line << " field " << p.field << ": result " << result << ", refused at line "
                              << INPUT_REFUSAL.line << " field " << INPUT_REFUSAL.field;
        }
        EXPECT_EQ(escaped, 0);
    }
}
