// German number lists with runs, numbers in words and small counts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "itools/number_words.h"

TEST(Number_Words, Lists)
{
    struct Case {
        std::vector<int> values;
        const char *text;
    } cases[] = {
        {{1, 2, 3, 4, 7, 9}, "1 bis 4, 7 und 9"},
        {{1, 2, 3}, "1 bis 2 und 3"}, // a run never takes in the last value
        {{5, 6, 7, 8}, "5 bis 7 und 8"},
        {{1, 2}, "1 und 2"},
        {{2}, "2"},
        {{3, 1, 2}, "3, 1 und 2"},
        {{-3, -2, -1, 5, 6, 9}, "-3 bis -1, 5 bis 6 und 9"},
        {{INT_MAX, INT_MIN, 4}, "2147483647, -2147483648 und 4"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Format_Number_List(int(c.values.size()), c.values.data()), c.text);
    EXPECT_STREQ(Format_Number_List(0, nullptr), "");

    // 1000 values of the largest magnitude: 1000 numbers of 11 characters,
    // 998 separators ", " and one " und ".
    std::vector<int> many(1000, INT_MIN);
    std::string text = Format_Number_List(1000, many.data());
    EXPECT_EQ(text.size(), 1000u * 11 + 998 * 2 + 5);
    EXPECT_EQ(text.substr(text.size() - 27), "-2147483648 und -2147483648");
}

TEST(Number_Words, Words)
{
    struct Case {
        uint64_t n;
        const char *text;
    } cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {16, "Sechzehn"},
        {21, "Einundzwanzig"},
        {30, "Dreissig"},
        {99, "Neunundneunzig"},
        {100, "Einhundert"},
        {101, "Einhunderteins"},
        {1001, "Eintausendeins"},
        {1234, "Eintausendzweihundertvierunddreissig"},
        {21000, "Einundzwanzigtausend"},
        {2000000, "Zweimillionen"},
        {1000000, "Einemillion"},
        {1000001, "Einemillioneins"},
        {1000000000, "Einemilliarde"},
        {4294967285ull, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausendzweihundertfünfundachtzig"},
        {4294967286ull, "Zahl zu gross"},
        {static_cast<uint64_t>(-1), "Zahl zu gross"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Format_Number_Words(c.n), c.text) << c.n;

    EXPECT_STREQ(Number_Word_Small(1, 0), "ein");
    EXPECT_STREQ(Number_Word_Small(20, 0), "-Fehler-");
    EXPECT_STREQ(Number_Word_Tens(10), "-Fehler-");
    EXPECT_STREQ(Format_Count_Word(0), "keiner");
    EXPECT_STREQ(Format_Count_Word(5), "fünf");
    EXPECT_STREQ(Format_Count_Word(12), "12");
    EXPECT_STREQ(Format_Count_Word(-1), "-1");
}
