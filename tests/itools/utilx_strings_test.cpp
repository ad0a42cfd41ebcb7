// Trailing blanks cut in place, padded copies and version texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "itools/utilx_strings.h"
#include "itools/version_text.h"

TEST(Utilx_Strings, TrimmingAndPaddedCopies)
{
    struct Case {
        const char *text, *trimmed;
        int index;
    } cases[] = {
        {"ab  ", "ab", 1},
        {"ab \n ", "ab\n", 1}, // the line feed stays in place
        {"   ", "", -1},
        {"", "", -1},
        {"x", "x", 0},
    };
    for (const Case &c : cases) {
        char buffer[16];
        std::strcpy(buffer, c.text);
        EXPECT_EQ(Trim_Trailing_Blanks(buffer), c.index) << c.text;
        std::string kept;
        for (size_t i = 0; i < std::strlen(c.text); ++i)
            if (buffer[i])
                kept += buffer[i];
        EXPECT_EQ(kept, c.trimmed) << c.text;
    }
    EXPECT_EQ(Trim_Trailing_Blanks(nullptr), -1);

    // len 4 and six characters: three characters and a zero byte.
    char padded[6];
    std::memset(padded, 'x', sizeof padded);
    Copy_String_Padded(padded, "abcdef", 4);
    EXPECT_EQ(std::string(padded, 5), std::string("abc\0x", 5));
    Copy_String_Padded(padded, "a", 4);
    EXPECT_EQ(std::string(padded, 5), std::string("a\0\0\0x", 5));
    Copy_String_Padded(padded, "q", 0); // nothing changes
    EXPECT_EQ(padded[0], 'a');

    char blanks[8];
    Copy_String_Blank_Padded(blanks, "ab", 5);
    EXPECT_STREQ(blanks, "ab   ");
    Copy_String_Blank_Padded(blanks, "abcdefg", 5);
    EXPECT_STREQ(blanks, "abcde");
}

TEST(Version_Text, PartsAndComparison)
{
    struct Case {
        const char *text;
        int first, second;
        const char *suffix;
    } cases[] = {
        {"Version 3/2021", 3, 2021, "???"},
        {"K7 Version 12/2020/beta", 12, 2020, "bet"}, // the scan takes four, three are kept
        {"Version 5.2024.a", 5, 2024, "a"},
        {"Version", 0, 0, "???"},
        {nullptr, 0, 0, "???"},
    };
    for (const Case &c : cases) {
        int first = -1, second = -1;
        char suffix[4] = {'z', 'z', 'z', 'z'};
        Parse_Version_Text(c.text, &first, &second, suffix);
        EXPECT_EQ(first, c.first) << (c.text ? c.text : "null");
        EXPECT_EQ(second, c.second);
        EXPECT_STREQ(suffix, c.suffix);
        EXPECT_EQ(suffix[3], 0);
    }
    EXPECT_EQ(Compare_Version_Texts("Version 3/2021", "Version 12/2020"), 1);
    EXPECT_EQ(Compare_Version_Texts("Version 3/2021", "Version 4/2021"), -1);
    EXPECT_EQ(Compare_Version_Texts("V 3/2021/b", "V 3/2021/a"), 1);
    EXPECT_EQ(Compare_Version_Texts("V 3/2021", "V 3/2021"), 0);
}
