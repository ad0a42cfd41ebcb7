// nad_ec3_test.cpp - the EN 1993 block: recommended values, the text form,
// the older layouts and the legacy entries, compare.
#include "tests/support/nad_test_env.h"
#include "tests/support/stream_text.h"

#include "nad/nad_ec3.h"

#include <string>

namespace {

// Runs Nad_Ec3_Write on a stream and returns what it wrote as a string, so a test can compare
// whole outputs. The block is only borrowed by reference for the call.
std::string Written(const Nad_Ec3_Params &block)
{
    return Written_Text([&](FILE *f) { Nad_Ec3_Write(f, &block); });
}

} // namespace

TEST(Nad_Ec3, DefaultsAreTheRecommendedValues)
{
    Nad_Ec3_Params b;
    // A non-zero start value: the base number 0 expected further down can then only come from
    // Nad_Ec3_Defaults, not from leftover memory.
    b.base_number = 7;
    ASSERT_EQ(Nad_Ec3_Defaults(&b), &b);
    const Nad_Ec3_1_Block &one = b.ec3_1;
    const Nad_Ec3_8_Block &eight = b.ec3_8;
    // The rows copy the values when the table is built, so it has to stand after the
    // Nad_Ec3_Defaults call. The source text is only the failure message that names the clause.
    struct {
        double value, expected;
        const char *source;
    } cells[] = {
        {one.gamma_m[0], 1.0, "EN 1993-1-1 6.1(1) gamma_M0"},
        {one.gamma_m[1], 1.0, "6.1(1) gamma_M1"},
        {one.gamma_m[2], 1.25, "6.1(1) gamma_M2"},
        {one.gamma_m_accidental[0], 1.0, "accidental gamma_M0"},
        {one.gamma_m_accidental[2], 1.25, "accidental gamma_M2"},
        {one.gamma_m_fi, 1.0, "EN 1993-1-2 2.3(1) gamma_M,fi"},
        {one.lambda_lt_0, 0.4, "6.3.2.3(1) lambda_LT,0"},
        {one.beta_lt, 0.75, "6.3.2.3(1) beta"},
        {one.f_factor, 1.0, "6.3.2.3(2) f"},
        {one.kc_value, 1.0, "6.3.2.3(2) k_c"},
        {one.e0_elastic[0], 350, "Table 5.1 a0 elastic"},
        {one.e0_elastic[4], 150, "Table 5.1 d elastic"},
        {one.e0_plastic[0], 300, "Table 5.1 a0 plastic"},
        {one.e0_plastic[4], 100, "Table 5.1 d plastic"},
        {eight.gamma_m3, 1.25, "EN 1993-1-8 Table 2.1 gamma_M3"},
        {eight.gamma_m4, 1.0, "gamma_M4"},
        {eight.gamma_m5, 1.0, "gamma_M5"},
        {eight.gamma_m6_ser, 1.0, "gamma_M6,ser"},
        {eight.gamma_m7, 1.1, "gamma_M7"},
        {eight.gamma_m3_ser, 1.1, "gamma_M3,ser"},
        {eight.eta_shear_buckling, 1.2, "EN 1993-1-5 5.1(2) eta"},
        {eight.gamma_mf[0], 1.0, "EN 1993-1-9 Table 3.1 damage tolerant, low"},
        {eight.gamma_mf[1], 1.15, "safe life, low"},
        {eight.gamma_mf[2], 1.15, "damage tolerant, high"},
        {eight.gamma_mf[3], 1.35, "safe life, high"},
        {eight.gamma_m_ser_crane, 1.0, "EN 1993-6 7.5(1) gamma_M,ser"},
        {eight.spare_ec3_8, 1.1, "anchorage"},
    };
    // EXPECT rather than ASSERT, so one run reports all cells that differ.
    for (const auto &cell : cells)
        EXPECT_DOUBLE_EQ(cell.value, cell.expected) << cell.source;
    EXPECT_EQ(b.base_number, 0);
    EXPECT_EQ(one.ec3_1_layout, 5);
    EXPECT_EQ(one.f_modification_applied, 0);
    EXPECT_EQ(one.f_given, 0);
    EXPECT_EQ(one.kc_from_table, 1);
    EXPECT_EQ(eight.ec3_8_layout, 5);
    EXPECT_EQ(eight.shear_lag_note, 3);
    EXPECT_EQ(Nad_Ec3_Defaults(nullptr), nullptr);
}

TEST(Nad_Ec3, WriteReadWriteGivesTheSameText)
{
    Nad_Ec3_Params b;
    Nad_Ec3_Defaults(&b);
    // Values moved off the recommended ones, e.g. gamma_m[1] from 1.0 to 1.1 and gamma_mf[3] from
    // 1.35 to 1.4. A field lost on the way through the text would fall back to its default and
    // show up in the comparison.
    b.ec3_1.gamma_m[1] = 1.1;
    b.ec3_1.e0_plastic[2] = 600;
    b.ec3_1.kc_from_table = 0;
    b.ec3_8.gamma_mf[3] = 1.4;
    b.ec3_8.shear_lag_note = 2;
    const std::string text = Written(b);
    // rfind with position 0 can match only at the start, so this is a prefix check: heading,
    // layout 5, then the factors with six decimals, the changed 1.1 in second place.
    EXPECT_EQ(text.rfind(" EC3-1 Parameter\n 5 1.000000 1.100000 1.250000", 0), 0u);

    FILE *f = Text_Stream(text);
    Nad_Ec3_Params read;
    EXPECT_EQ(Nad_Ec3_Read(f, &read, 1), 0);
    std::fclose(f);
    EXPECT_EQ(Nad_Ec3_Compare(&read, &b), 0);
    EXPECT_EQ(read.ec3_8.shear_lag_note, 2);
    // Nad_Ec3_Compare ignores layout numbers and tiny differences; comparing the texts also covers
    // the layouts, and the values to the printed decimals.
    EXPECT_EQ(Written(read), text);
}

// An EC3-1 sub-block of layout 2 carries the six factors and the f switch
// only; layout 4 adds the lambda_LT line. A token that does not convert
// ends the block: the rest keeps the recommended values.
TEST(Nad_Ec3, OlderLayoutsAndDamagedSections)
{
    // Row 1 is complete for its layouts, so it gives 0 and gamma_m_fi stays 1.0. Row 2 runs out
    // after 1.3 and gives EOF, yet that 1.3 is kept. Row 3 stops at the x: 1.05 is kept, but
    // gamma_m3 stays 1.25 although 1.3 follows later in the text. Row 4 has no EC3 heading, which
    // gives 1 and plain defaults.
    struct {
        const char *text;
        int result;
        double gamma_m0, gamma_m_fi, lambda, e0_d, gamma_m3;
    } cases[] = {
        {" EC3-1 Parameter\n 2 1.05 1.1 1.2 1 1 1.2 1 \n EC3-8 Parameter\n 1 1.3 1 1 1 1.1 1.1\n", 0, 1.05, 1.0,
         0.4, 150, 1.3},
        {" EC3-1 Parameter\n 4 1.05 1.1 1.2 1 1 1.2 1 1.1\n 0.2 0.75 0 1 1 1\n EC3-8 Parameter\n 5 1.3\n", EOF, 1.05,
         1.1, 0.2, 150, 1.3},
        {" EC3-1 Parameter\n 5 1.05 1.1 x 1 1 1.2 1 1.1\n EC3-8 Parameter\n 5 1.3\n", 1, 1.05, 1.0, 0.4, 150, 1.25},
        {"#EC5\n", 1, 1.0, 1.0, 0.4, 150, 1.25},
    };
    for (const auto &c : cases) {
        Nad_Ec3_Params b;
        Nad_Ec3_Defaults(&b);
        // No row expects 9, so a value left over from before the reading fails the gamma_m_fi
        // check.
        b.ec3_1.gamma_m_fi = 9; // a reading starts from the defaults
        FILE *f = Text_Stream(c.text);
        EXPECT_EQ(Nad_Ec3_Read(f, &b, 1), c.result) << c.text;
        std::fclose(f);
        EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m[0], c.gamma_m0) << c.text;
        EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m_fi, c.gamma_m_fi) << c.text;
        EXPECT_DOUBLE_EQ(b.ec3_1.lambda_lt_0, c.lambda) << c.text;
        EXPECT_DOUBLE_EQ(b.ec3_1.e0_elastic[4], c.e0_d) << c.text;
        EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m3, c.gamma_m3) << c.text;
        EXPECT_DOUBLE_EQ(b.ec3_8.eta_shear_buckling, 1.2) << c.text;
    }
}

// Legacy list entries: " EC3 Parameter" with the base number before the
// two sub-blocks, or the oldest form with only " EC3-8 Parameter", the base
// number, an EC3-1 sub-block and six joint factors.
TEST(Nad_Ec3, LegacyEntries)
{
    Nad_Ec3_Params b;
    // The first 1 is the base number. In the EC3-8 line the leading 2 is the layout, and the 2
    // after the six factors is shear_lag_note.
    FILE *f = Text_Stream(" EC3 Parameter\n 1\n EC3-1 Parameter\n 1 1.1 1.1 1.3 1 1 1.3\n EC3-8 Parameter\n"
                          " 2 1.3 1 1 1 1.1 1.1 2 1.3\n#NAD\n");
    EXPECT_EQ(Nad_Ec3_Read(f, &b, 0), 0);
    std::fclose(f);
    EXPECT_EQ(b.base_number, 1);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m[2], 1.3);
    EXPECT_EQ(b.ec3_8.shear_lag_note, 2);

    // Here the EC3-8 heading is followed by the base number, then by the EC3-1 layout and its six
    // factors. The last line has no layout number and starts directly with gamma_m3 = 1.3.
    f = Text_Stream(" EC3-8 Parameter\n 1\n 1 1.1 1.1 1.3 1 1 1.3\n 1.3 1.05 1.02 1.01 1.2 1.15\n#NAD\n");
    EXPECT_EQ(Nad_Ec3_Read(f, &b, 0), 0);
    std::fclose(f);
    EXPECT_EQ(b.base_number, 1);
    EXPECT_EQ(b.ec3_1.ec3_1_layout, 1);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m[1], 1.1);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m_accidental[2], 1.3);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m3, 1.3);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m5, 1.02);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m3_ser, 1.15);
    // The oldest form carries no gamma_mf, so the recommended 1.35 must remain.
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_mf[3], 1.35);

    // Neither line before the next entry: the defaults.
    f = Text_Stream(" EC5 Parameter\n#NAD\n EC3 Parameter\n 1\n");
    // The search ends at #NAD, so the EC3 entry behind it is not picked up. The block still holds
    // the previous entry here, and the checks below show that it is reset: base number 1 becomes 0
    // and gamma_m3 1.3 becomes 1.25.
    EXPECT_EQ(Nad_Ec3_Read(f, &b, 0), 1);
    std::fclose(f);
    EXPECT_EQ(b.base_number, 0);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_m3, 1.25);
}

TEST(Nad_Ec3, Compare)
{
    Nad_Ec3_Params a, b;
    Nad_Ec3_Defaults(&a);
    Nad_Ec3_Defaults(&b);
    b.ec3_1.ec3_1_layout = 2;
    b.ec3_8.ec3_8_layout = 1;
    EXPECT_EQ(Nad_Ec3_Compare(&a, &b), 0); // layouts only
    b.ec3_8.gamma_mf[2] += 0.00005;
    EXPECT_EQ(Nad_Ec3_Compare(&a, &b), 0);
    // The steps add up to 0.00025, which counts as a difference, while 0.00005 alone did not; the
    // tolerance lies between the two.
    b.ec3_8.gamma_mf[2] += 0.0002;
    EXPECT_EQ(Nad_Ec3_Compare(&a, &b), 1);
    // Back to the defaults before each further change, otherwise the earlier difference would
    // already give 1 and hide the one under test.
    Nad_Ec3_Defaults(&b);
    b.ec3_1.kc_from_table = 0;
    EXPECT_EQ(Nad_Ec3_Compare(&a, &b), 1);
    Nad_Ec3_Defaults(&b);
    Nad_Ec3_Set_Base(&b, 1);
    EXPECT_EQ(Nad_Ec3_Compare(&a, &b), 1);
    // A missing block counts as different.
    EXPECT_EQ(Nad_Ec3_Compare(&a, nullptr), 1);
}
