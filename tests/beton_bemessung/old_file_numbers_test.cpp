// old_file_numbers_test.cpp - numbers of the older programs' files: what
// formatted input would take and what is refused (non-finite values,
// hexadecimal reals, integers beyond the int range), where the stream stands
// afterwards, and counts that the rest of a file cannot hold.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "beton/bemessung/old_file_numbers.h"
#include "tests/support/nad_test_env.h"

namespace {

// The text after the number, as the next read would see it.
std::string Rest(FILE *f)
{
    std::string rest;
    for (int c; (c = std::fgetc(f)) != EOF;)
        rest += static_cast<char>(c);
    return rest;
}

} // namespace

TEST(Old_File_Numbers, IntegersAndReals)
{
    struct Case {
        const char *text;
        bool real;
        bool ok;
        double value;
        const char *rest;
    } cases[] = {
        {" \r\n\t 42 x", false, true, 42, " x"},
        {"+7", false, true, 7, ""},
        {"-2147483648", false, true, INT_MIN, ""},
        {"2147483648", false, false, 0, ""},
        {"99999999999999999999", false, false, 0, ""},
        {"12abc", false, true, 12, "abc"},
        {"1.5", false, true, 1, ".5"},
        {"-x", false, false, 0, "x"},
        {"0x10", false, true, 0, "x10"},
        {"-.5e1 ", true, true, -5, " "},
        {"3.", true, true, 3, ""},
        {"1e-3,", true, true, 0.001, ","},
        {"2300", true, true, 2300, ""},
        {"nan", true, false, 0, "nan"},
        {"inf", true, false, 0, "inf"},
        {"1e999", true, false, 0, ""},
        {"0x1p3", true, true, 0, "x1p3"},
        {"1e+", true, false, 0, ""},
        {".", true, false, 0, ""},
        {"", true, false, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        FILE *f = Text_Stream(c.text);
        if (c.real) {
            double value = -99.0;
            EXPECT_EQ(Old_Read_Real(f, &value), c.ok);
            EXPECT_EQ(value, c.ok ? c.value : -99.0);
        } else {
            int value = -99;
            EXPECT_EQ(Old_Read_Int(f, &value), c.ok);
            EXPECT_EQ(value, c.ok ? static_cast<int>(c.value) : -99);
        }
        EXPECT_EQ(Rest(f), c.rest);
        std::fclose(f);
    }
}

// A count may not exceed the rest of the file divided by the bytes of a
// row: " 3\n" and 24 more bytes hold 3 rows of 8 bytes, not 4.
TEST(Old_File_Numbers, CountsTheRestOfTheFileCanHold)
{
    const std::string rows(24, ' ');
    struct Case {
        std::string text;
        bool ok;
    } cases[] = {{" 3\n" + rows, true}, {" 4\n" + rows, false}, {" 0", true}, {" -1\n" + rows, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        FILE *f = Text_Stream(c.text);
        int n = -5;
        EXPECT_EQ(Old_Read_Count(f, &n, 8), c.ok);
        std::fclose(f);
    }
}
