// The checked reader of the input file: what it takes and refuses, the
// place and words of a refusal, and what it leaves in the stream.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "beton_ec2/input_token_reader.h"
#include "tests/support/input_refusal.h"

namespace {

// A stream holding text (a temporary file: seekable, as the input file is).
FILE *Reader_Stream(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}


std::string Refusal_German()
{
    char text[256];
    Input_Refusal_Message(text, sizeof text);
    return text;
}

} // namespace

// One token each, read as a whole number and as a real with a range of
// -10 to 10: what is stored, or why it is refused.
TEST(InputTokenReader, TokensOfEveryKind)
{
    const Input_Range range = {-10.0, 10.0, nullptr, 0};
    // 450 characters: longer than any number the program writes. Its first
    // 400 digits alone would read as 0. 400 characters are still read whole.
    const std::string edge_seven = std::string(399, '0') + "7";
    const std::string long_one = std::string(449, '0') + "1";
    const std::string long_real = "0." + std::string(447, '0') + "1";
    const std::string long_word = long_one + "x";
    struct Case {
        const char *token;
        int as_int;     // the refusal kind, or INPUT_ACCEPTED
        int int_value;
        int as_real;
        double real_value;
    } cases[] = {
        {"7", INPUT_ACCEPTED, 7, INPUT_ACCEPTED, 7.0},
        {"+7", INPUT_ACCEPTED, 7, INPUT_ACCEPTED, 7.0},
        {"-10", INPUT_ACCEPTED, -10, INPUT_ACCEPTED, -10.0},
        {"0.300000", INPUT_NOT_WHOLE, 0, INPUT_ACCEPTED, 0.3},
        {"1e-400", INPUT_UNDERFLOW, 0, INPUT_UNDERFLOW, 0.0}, // "%lf" would read it as 0
        {"1e-320", INPUT_UNDERFLOW, 0, INPUT_UNDERFLOW, 0.0}, // subnormal: flushed to 0
        {"-1e-310", INPUT_UNDERFLOW, 0, INPUT_UNDERFLOW, 0.0},
        {"2.3e-308", INPUT_NOT_WHOLE, 0, INPUT_ACCEPTED, 2.3e-308}, // the smallest normal double is 2.2e-308
        {"0e-400", INPUT_NOT_WHOLE, 0, INPUT_ACCEPTED, 0.0}, // 0 as it stands
        {"nan", INPUT_NOT_FINITE, 0, INPUT_NOT_FINITE, 0},
        {"-inf", INPUT_NOT_FINITE, 0, INPUT_NOT_FINITE, 0},
        {"infinity", INPUT_NOT_FINITE, 0, INPUT_NOT_FINITE, 0},
        {"1e400", INPUT_NOT_FINITE, 0, INPUT_NOT_FINITE, 0},
        {"99999999999", INPUT_BEYOND_INT, 0, INPUT_OUT_OF_RANGE, 0},
        {"2147483648", INPUT_BEYOND_INT, 0, INPUT_OUT_OF_RANGE, 0},
        {"99999999999999999999999", INPUT_BEYOND_INT, 0, INPUT_OUT_OF_RANGE, 0},
        {"11", INPUT_OUT_OF_RANGE, 0, INPUT_OUT_OF_RANGE, 0},
        {"10.000001", INPUT_NOT_WHOLE, 0, INPUT_OUT_OF_RANGE, 0},
        {"abc", INPUT_NOT_A_NUMBER, 0, INPUT_NOT_A_NUMBER, 0},
        {"12abc", INPUT_NOT_A_NUMBER, 0, INPUT_NOT_A_NUMBER, 0},
        {"0x10", INPUT_NOT_A_NUMBER, 0, INPUT_NOT_A_NUMBER, 0},
        {"+-1", INPUT_NOT_A_NUMBER, 0, INPUT_NOT_A_NUMBER, 0},
        {edge_seven.c_str(), INPUT_ACCEPTED, 7, INPUT_ACCEPTED, 7.0},
        {long_one.c_str(), INPUT_NUMBER_TOO_LONG, 0, INPUT_NUMBER_TOO_LONG, 0},
        {long_real.c_str(), INPUT_NUMBER_TOO_LONG, 0, INPUT_NUMBER_TOO_LONG, 0},
        {long_word.c_str(), INPUT_NUMBER_TOO_LONG, 0, INPUT_NUMBER_TOO_LONG, 0}, // too long comes first
        {"", INPUT_MISSING, 0, INPUT_MISSING, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.token);
        Input_Refusal_Clear(); // a read that is taken leaves the last refusal as it was
        FILE *f = Reader_Stream(std::string(" ") + c.token + " \n");
        int i = -99;
        EXPECT_EQ(Input_Read_Int(f, &i, "whole", range), c.as_int == INPUT_ACCEPTED ? 0 : 1);
        EXPECT_EQ(INPUT_REFUSAL.kind, c.as_int);
        EXPECT_EQ(i, c.as_int == INPUT_ACCEPTED ? c.int_value : -99); // unchanged when refused
        std::rewind(f);
        Input_Refusal_Clear();
        double d = -99.0;
        EXPECT_EQ(Input_Read_Real(f, &d, "real", range), c.as_real == INPUT_ACCEPTED ? 0 : 1);
        EXPECT_EQ(INPUT_REFUSAL.kind, c.as_real);
        EXPECT_EQ(d, c.as_real == INPUT_ACCEPTED ? c.real_value : -99.0);
        std::fclose(f);
        Input_Refusal_Clear();
    }
    // The int range itself is taken without a range.
    FILE *f = Reader_Stream(" 2147483647 -2147483648");
    int big = 0, small = 0;
    EXPECT_EQ(Input_Read_Int(f, &big, "a"), 0);
    EXPECT_EQ(Input_Read_Int(f, &small, "b"), 0);
    EXPECT_EQ(big, INT_MAX);
    EXPECT_EQ(small, INT_MIN);
    std::fclose(f);
}

// A refusal names the line (1-based, counted over LF and CR LF alike), the
// value's number within it, the field and the text, in English and German;
// the stream stays where the read left it.
TEST(InputTokenReader, RefusalNamesItsPlace)
{
    const Input_Range factor = {0.0, 10.0, nullptr, 0};
    FILE *f = Reader_Stream(" 6\r\n 1.5  1.15\n\n   2.0 nan 7\n");
    int version = 0;
    double v[4] = {};
    ASSERT_EQ(Input_Read_Int(f, &version, "version"), 0);
    ASSERT_EQ(Input_Read_Real(f, &v[0], "gamma_c_uls", factor), 0);
    ASSERT_EQ(Input_Read_Real(f, &v[1], "gamma_s_uls", factor), 0);
    ASSERT_EQ(Input_Read_Real(f, &v[2], "gamma_c_sls", factor), 0);
    EXPECT_EQ(Input_Read_Real(f, &v[3], "gamma_s_sls", factor), 1);
    EXPECT_EQ(INPUT_REFUSAL.line, 4);
    EXPECT_EQ(INPUT_REFUSAL.field, 2);
    EXPECT_EQ(Input_Refusal(), "line 4, field 2 (gamma_s_sls): nan is not a finite number");
    EXPECT_EQ(Refusal_German(), "Zeile 4, Wert 2 (gamma_s_sls): nan ist keine endliche Zahl");
    int next = 0;
    EXPECT_EQ(Input_Read_Int(f, &next, "next"), 0); // reading went on after the located token
    EXPECT_EQ(next, 7);
    EXPECT_EQ(Input_Read_Int(f, &next, "last"), 1);
    EXPECT_EQ(Input_Refusal(), "line 5, field 1 (last): value missing (end of file)");
    std::fclose(f);

    // Out of a range, out of a list of codes, too long a word.
    const int codes[] = {4, 21};
    f = Reader_Stream(" 12.5\n 5 abcdefgh\n");
    double d = 0;
    EXPECT_EQ(Input_Read_Real(f, &d, "wk", factor), 1);
    EXPECT_EQ(Input_Refusal(), "line 1, field 1 (wk): 12.5 is outside 0 to 10");
    EXPECT_EQ(Refusal_German(), "Zeile 1, Wert 1 (wk): 12.5 liegt nicht zwischen 0 und 10");
    int code = 0;
    EXPECT_EQ(Input_Read_Int(f, &code, "code", Input_Range{0, 0, codes, 2}), 1);
    EXPECT_EQ(Input_Refusal(), "line 2, field 1 (code): 5 is not one of 4, 21");
    EXPECT_EQ(Refusal_German(), "Zeile 2, Wert 1 (code): 5 ist keiner der Werte 4, 21");
    char word[8];
    EXPECT_EQ(Input_Read_Word(f, word, sizeof word, "load_name"), 1);
    EXPECT_EQ(Input_Refusal(), "line 2, field 2 (load_name): text longer than 7 characters");
    std::fclose(f);

    // A number of 450 digits is named as too long, by its start, not as "no
    // number"; 400 characters are read (TokensOfEveryKind).
    const std::string zeros(40, '0');
    f = Reader_Stream(" " + std::string(449, '0') + "1\n");
    int whole = 0;
    EXPECT_EQ(Input_Read_Int(f, &whole, "bar_count"), 1);
    EXPECT_EQ(Input_Refusal(), "line 1, field 1 (bar_count): \"" + zeros + "...\" is longer than 400 characters");
    EXPECT_EQ(Refusal_German(), "Zeile 1, Wert 1 (bar_count): \"" + zeros + "...\" ist länger als 400 Zeichen");
    std::fclose(f);
    Input_Refusal_Clear();
    EXPECT_EQ(Input_Refusal(), "");
}

// A count or version that its caller refuses after the read is named with
// the token read last; the blank after a token stays in the stream for the
// remarks reader, which takes it itself.
TEST(InputTokenReader, CallerRefusalsAndWhatStaysInTheStream)
{
    FILE *f = Reader_Stream(" 0\n 70000 Text\n");
    int version = -1, length = 0;
    ASSERT_EQ(Input_Read_Int(f, &version, "output_version"), 0);
    ASSERT_EQ(Input_Read_Int(f, &length, "remarks_length"), 0);
    EXPECT_EQ(std::fgetc(f), ' ');
    Input_Refuse_Last(f, "remarks_length", 0, 65536);
    EXPECT_EQ(Input_Refusal(), "line 2, field 1 (remarks_length): 70000 is outside 0 to 65536");
    EXPECT_EQ(std::fgetc(f), 'T'); // the place was found without moving the stream
    while (std::fgetc(f) != EOF) {
    }
    Input_Refuse_Missing(f, "remarks");
    EXPECT_EQ(Input_Refusal(), "line 3, field 1 (remarks): value missing (end of file)");
    std::fclose(f);
    Input_Refusal_Clear();
}

// A value found unusable only after later values were read (a free steel's
// strength, used where the section has that steel) is refused at its own
// token, which the book of places kept, with the text as it stands in the
// file; the stream stays where the reading stopped. A value read while the
// book was closed, or never read (a field an older layout lacks), has no
// place: the refusal names the value as held.
TEST(InputTokenReader, AStoredValueIsRefusedAtItsOwnPlace)
{
    FILE *f = Reader_Stream(" 11\n 0.000000 525.0\n 3\n");
    int index = 0;
    double f_yk = 1.0, f_tk = 1.0, later = 0.0;
    Input_Places_Open();
    ASSERT_EQ(Input_Read_Int(f, &index, "steel_index"), 0);
    ASSERT_EQ(Input_Read_Real(f, &f_yk, "f_yk"), 0);
    ASSERT_EQ(Input_Read_Real(f, &f_tk, "f_tk"), 0);
    Input_Places_Close();
    ASSERT_EQ(Input_Read_Real(f, &later, "later"), 0);
    const long here = std::ftell(f);
    Input_Refuse_Stored(f, &f_yk, "f_yk", Input_Range{0.1, 1.0e4, nullptr, 0});
    EXPECT_EQ(Input_Refusal(), "line 2, field 1 (f_yk): 0.000000 is outside 0.1 to 10000");
    EXPECT_EQ(std::ftell(f), here);
    Input_Refuse_Stored(f, &later, "later", Input_Range{0.0, 1.0, nullptr, 0});
    EXPECT_EQ(INPUT_REFUSAL.line, 0);
    EXPECT_EQ(Input_Refusal(), "at an unknown place (later): 3 is outside 0 to 1");
    // A new book forgets the old one.
    Input_Places_Open();
    Input_Places_Close();
    Input_Refuse_Stored(f, &f_tk, "f_tk", Input_Range{0.1, 1.0e4, nullptr, 0});
    EXPECT_EQ(INPUT_REFUSAL.line, 0);
    EXPECT_EQ(Input_Refusal(), "at an unknown place (f_tk): 525 is outside 0.1 to 10000");
    // Never read: the value the field kept.
    const double kept = 0.0;
    Input_Refuse_Stored(f, &kept, "gamma_c_uls", Input_Range{0.01, 10.0, nullptr, 0});
    EXPECT_EQ(Input_Refusal(), "at an unknown place (gamma_c_uls): 0 is outside 0.01 to 10");
    std::fclose(f);
    Input_Refusal_Clear();
}
