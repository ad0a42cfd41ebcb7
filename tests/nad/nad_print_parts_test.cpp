// nad_print_parts_test.cpp - the print drivers of the annex parts: the rule
// counters, EN 1990 before the rest, the order EN 1992, EN 1993, EN 1995,
// EN 1999 without EN 1996.
#include "tests/support/nad_sheet_env.h"

#include "nad/nad_ec9_edit.h"
#include "nad/nad_print_parts.h"

#include <string>

class Nad_Print_Parts_Test : public Nad_Registry_Env {};

TEST_F(Nad_Print_Parts_Test, RuleCounters)
{
    EXPECT_EQ(Nad_Ec0_Rows_Shown(), 4);
    EXPECT_EQ(Nad_Ec2_Rows_Shown(), 16);
    EXPECT_EQ(Nad_Ec3_Rows_Shown(), 4);
    EXPECT_EQ(Nad_Ec5_Rows_Shown(), 4);
    EXPECT_EQ(Nad_Ec6_Rows_Shown(), 0);
    EXPECT_EQ(Nad_Ec9_Rows_Shown(), 2);
}

TEST_F(Nad_Print_Parts_Test, LoadFactorsAlwaysPrinted)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    int result = -1;
    const std::string text = Captured_Print(Nad_Print_Ec0_If_Shown, &result);
    EXPECT_TRUE(Has(text, " Lastfaktoren (Hochbau) des nationalen Anhangs\n"));
    EXPECT_TRUE(Has(text, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"));
    EXPECT_EQ(result, 0); // the EN 1990 print's own result
    EXPECT_EQ(Nad_Print_Ec0_If_Shown(nullptr), 0);
}

// The parts in their order, each beginning after the one before ends; no
// EN 1996 table; the result is the EN 1999 print's.
TEST_F(Nad_Print_Parts_Test, PartsInOrder)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    int result = -1;
    const std::string text = Captured_Print(Nad_Print_Parts, &result);
    Keep_List("nad_annex_print", Captured_Print(Nad_Print_Ec0_If_Shown) + text); // for k7-vevrender
    const size_t ec2 = text.find(" 2.4.2.4(1) "), ec3 = text.find(" 5.3.2(3)b) "),
                 ec5 = text.find(" Ausgewählte Nachweisparameter des nationalen Anhangs\n"),
                 ec9 = text.find(" 6.1.3(1)     ");
    ASSERT_NE(ec2, std::string::npos);
    ASSERT_NE(ec3, std::string::npos);
    ASSERT_NE(ec5, std::string::npos);
    ASSERT_NE(ec9, std::string::npos);
    EXPECT_LT(ec2, ec3);
    EXPECT_LT(ec3, ec5);
    EXPECT_LT(ec5, ec9);
    EXPECT_FALSE(Has(text, " 2.4.3 "));
    EXPECT_FALSE(Has(text, "Lastfaktoren"));
    EXPECT_EQ(result, 13); // "#END_OF_TEXT\n" of the EN 1999 table
    EXPECT_EQ(text.substr(text.size() - 14), "\n#END_OF_TEXT\n");
    EXPECT_EQ(Nad_Print_Parts(nullptr), 0);
}
