// masonry_old_block_test.cpp - the masonry block of the older programs'
// files: a round trip (write, read, write: the same bytes), the derived
// values formed again on reading (DIN 1053-100, Tab. 4 without an annex),
// and blocks that are refused without touching the caller's record (also
// factors and strengths below 0, and factors whose gamma_M or f_d is no
// finite positive design value).
#include <gtest/gtest.h>

#include <string>

#include "beton/bemessung/masonry_old_block.h"
#include "tests/beton_bemessung/old_files_fixture.h"

namespace {

class Masonry_Old_Block : public Old_Files_Test {
protected:
    void SetUp() override
    {
        Old_Files_Test::SetUp();
        // Without an annex: the DIN 1053-100 tables (mode A).
        MASONRY_ANNEX = nullptr;
        MASONRY_NATIONAL = 0;
    }

    static std::string Written(const Masonry_Record &r)
    {
        FILE *f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(Masonry_Write_Block(f, &r), 0);
        std::string text = Stream_Text(f);
        std::fclose(f);
        return text;
    }
    static int Read(const std::string &text, Masonry_Record *r)
    {
        FILE *f = Text_Stream(text);
        const int result = Masonry_Read_Block(f, r);
        std::fclose(f);
        return result;
    }
};

TEST_F(Masonry_Old_Block, RoundTripGivesTheSameBytesAndDerivesTheStrengthAgain)
{
    // Class 12, mortar group III, clay units: f_k = 5.6 MN/m2 after
    // DIN 1053-100, Tab. 4; E_M = 1100 f_k = 6160 MN/m2.
    Masonry_Record r;
    Masonry_Set_Defaults(&r);
    r.strength_class = 5;
    r.mortar = 3;
    ASSERT_EQ(Masonry_Strength(&r), 0);
    const std::string first = Written(r);

    Masonry_Record back;
    Masonry_Set_Defaults(&back);
    ASSERT_EQ(Read(first, &back), 0);
    EXPECT_EQ(back.strength_class, 5);
    EXPECT_EQ(back.mortar, 3);
    EXPECT_NEAR(back.f_k, 5.6, 1e-12);
    EXPECT_NEAR(back.e_m, 6160.0, 1e-9);
    EXPECT_STREQ(back.class_name, "12");
    EXPECT_STREQ(back.mortar_name, "III");
    EXPECT_EQ(Written(back), first);
}

TEST_F(Masonry_Old_Block, UserValuesReadBackUnchanged)
{
    Masonry_Record r;
    Masonry_Set_Defaults(&r);
    r.user_values = 1;
    r.f_k = 4.123456789012345;
    r.e_m = 4535.8;
    r.f_bk = 12.5;
    r.strength_class = 4;
    r.mortar = 1;
    ASSERT_EQ(Masonry_Strength(&r), 0);
    const std::string first = Written(r);
    Masonry_Record back;
    Masonry_Set_Defaults(&back);
    ASSERT_EQ(Read(first, &back), 0);
    EXPECT_EQ(back.user_values, 1);
    EXPECT_EQ(back.f_k, r.f_k);
    EXPECT_EQ(back.e_m, r.e_m);
    EXPECT_EQ(Written(back), first);
}

// gamma_M0 as stored: 1.0, the smallest partial factor (serviceability,
// EN 1996-1-1, 2.4.4), is taken; 0 asks for the default 1.5 without an annex.
// Class 12, mortar group III, clay units, k0 = 1, eta = 1: f_k = 5.6 MN/m2
// (DIN 1053-100, Tab. 4), f_d = eta f_k / (k0 gamma_M0) = 5.6 / 1.0 = 5.6
// and 5.6 / 1.5 = 3.733 MN/m2.
TEST_F(Masonry_Old_Block, PartialFactorOfOneOrTheDefault)
{
    const struct {
        const char *text;
        double gamma_m0, f_d;
    } cases[] = {
        {" 0\n 5 3\n 1 1 5.6 1 6160 12 0.4 0.22\n 0\n", 1.0, 5.6},
        {" 0\n 5 3\n 1 0 5.6 1 6160 12 0.4 0.22\n 0\n", 1.5, 5.6 / 1.5},
    };
    for (const auto &c : cases) {
        Masonry_Record r;
        Masonry_Set_Defaults(&r);
        ASSERT_EQ(Read(c.text, &r), 0) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_m0, c.gamma_m0);
        EXPECT_NEAR(r.f_d, c.f_d, 1e-12);
    }
}

TEST_F(Masonry_Old_Block, RefusedBlocksLeaveTheRecordAsItWas)
{
    const struct {
        const char *text;
        const char *what;
    } cases[] = {
        {"", "missing block"},
        {" 0\n 5 3\n 1 1.5 5.6", "cut short in the reals"},
        {" 1\n 5 3\n 1 1.5 5.6 1 6160 12 0.4 0.22\n 0\n", "newer version"},
        {" 0\n 12 3\n 1 1.5 5.6 1 6160 12 0.4 0.22\n 0\n", "unknown strength class"},
        {" 0\n 5 9\n 1 1.5 5.6 1 6160 12 0.4 0.22\n 0\n", "unknown mortar group"},
        {" 0\n 5 3\n 1 1.5 nan 1 6160 12 0.4 0.22\n 0\n", "not a number"},
        {" 0\n 5 3\n 1 1.5 0 1 0 12 0.4 0.22\n 1\n", "user values without f_k"},
        {" 0\n 5 3\n 1e200 1e200 5.6 1 6160 12 0.4 0.22\n 0\n", "gamma_M = k0 gamma_M0 infinite, f_d 0"},
        {" 0\n 5 3\n 1 1e309 5.6 1 6160 12 0.4 0.22\n 0\n", "gamma_M0 beyond the double range"},
        {" 0\n 5 3\n -1 1.5 5.6 1 6160 12 0.4 0.22\n 0\n", "negative k0"},
        {" 0\n 5 3\n 1 -1.5 5.6 1 6160 12 0.4 0.22\n 0\n", "negative gamma_M0"},
        {" 0\n 5 3\n 1 1e-300 5.6 1 6160 12 0.4 0.22\n 0\n", "gamma_M0 1e-300 (f_d would be 5.6e300)"},
        {" 0\n 5 3\n 1 0.99 5.6 1 6160 12 0.4 0.22\n 0\n", "gamma_M0 below 1.0"},
        {" 0\n 5 3\n 1 1.5 5.6 -1 6160 12 0.4 0.22\n 0\n", "negative eta"},
        {" 0\n 5 3\n 1 1.5 5.6 1 6160 12 -0.4 0.22\n 0\n", "negative f_bt"},
        {" 0\n 5 3\n 1 1.5 5.6 1 6160 12 0.4 -0.22\n 0\n", "negative f_vk0"},
        {" 0\n 5 3\n 1 1.5 1e300 1e300 6160 12 0.4 0.22\n 1\n", "user values: f_d = eta f_k / gamma_M infinite"},
    };
    for (const auto &c : cases) {
        Masonry_Record r;
        Masonry_Set_Defaults(&r);
        r.strength_class = 2;
        r.mortar = 1;
        r.f_k = 7.0;
        EXPECT_EQ(Read(c.text, &r), 1) << c.what;
        EXPECT_EQ(r.strength_class, 2) << c.what;
        EXPECT_EQ(r.mortar, 1) << c.what;
        EXPECT_EQ(r.f_k, 7.0) << c.what;
    }
    EXPECT_EQ(Masonry_Read_Block(nullptr, nullptr), 1);
    EXPECT_EQ(Masonry_Write_Block(nullptr, nullptr), 1);
}

} // namespace
