// nad_ec2_text_test.cpp - the text form of the EN 1992 block: write and read
// back, the older layouts with their corrections, and damaged blocks.
#include "tests/support/nad_test_env.h"
#include "tests/support/text_lines.h"

#include "nad/nad_ec2.h"
#include "nad/nad_ec2_fields.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// A block whose every numeric field differs from the recommended value.
Nad_Ec2_Params Distinct_Block(int base)
{
    Nad_Ec2_Params b;
    Nad_Ec2_Recommended(&b);
    const Ec2_Field *f = Ec2_Fields();
    for (int k = 0; k < Ec2_Field_Count(); k++)
        for (int i = 0; i < f[k].count; i++)
            if (f[k].kind == EC2_DOUBLE)
                Ec2_Field_Set(&b, f[k], i, f[k].recommended[i] + 0.001 * (k + 1) + 0.0001 * i);
    b.k2_mode = 1;
    b.nu_1_mode_bridge = 1;
    b.steel_class_fire = 1;
    b.hsc_class_fire = 3;
    b.spare_option = 2;
    b.base_number = base;
    return b;
}

std::string Written(const Nad_Ec2_Params &b)
{
    FILE *f = std::tmpfile();
    Nad_Ec2_Write(f, &b);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += (char)c;
    std::fclose(f);
    return text;
}

// The block of layout v made from the 30 written lines: the lines a file of
// that layout carries, in its order (layout 19 has gamma_m_fi behind line 11
// and only theta_0 in line 30).
std::string Layout_Text(const Nad_Ec2_Params &b, int v)
{
    static const int from[30] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7,
                                 7, 7, 7, 7, 8, 9, 10, 11, 12, 15, 15, 16, 17, 17, 18};
    std::vector<std::string> lines = Split_Lines(Written(b));
    std::string gamma_m_fi = lines[29].substr(lines[29].rfind(' '));
    lines[29] = lines[29].substr(0, lines[29].rfind(' '));
    // A new string moved in: g++ 12 at -O3 raises a false -Wrestrict inside
    // std::string when a line is replaced by a literal-based text in place.
    lines[7] = std::string(" ") + std::to_string(v);
    std::string text;
    for (int l = 0; l < 30; l++) {
        if (v < from[l])
            break;
        text += lines[l];
        if (l == 10 && v == 19)
            text += gamma_m_fi;
        text += "\n";
    }
    if (v >= 20)
        text += gamma_m_fi + "\n";
    return text;
}

int Read(const std::string &text, Nad_Ec2_Params *b)
{
    FILE *f = Text_Stream(text);
    int result = Nad_Ec2_Read(f, b);
    std::fclose(f);
    return result;
}

} // namespace

// Written and read back: equal under compare, with gamma_m_fi 1.0 and, for
// a base other than 0, k_hsc_section and k_m_hsc 1.0 (EN 1992-1-2 check of
// a read block); spare values come back exactly.
TEST(Nad_Ec2_Text, WriteReadRoundTrip)
{
    for (int base : {0, 3}) {
        Nad_Ec2_Params written = Distinct_Block(base), read;
        ASSERT_EQ(Read(Written(written), &read), 0);
        EXPECT_EQ(read.layout_version, 20);
        written.gamma_m_fi = 1.0;
        if (base != 0) {
            written.k_hsc_section = 1.0;
            written.k_m_hsc = 1.0;
        }
        EXPECT_EQ(Nad_Ec2_Compare(&written, &read), 0);
        EXPECT_NEAR(read.spare_value_2, written.spare_value_2, 1e-6);
        EXPECT_NEAR(read.spare_value_3, written.spare_value_3, 1e-6);
        EXPECT_EQ(read.base_number, base);
        EXPECT_EQ(read.hsc_class_fire, 3);
    }
}

TEST(Nad_Ec2_Text, WrittenForm)
{
    Nad_Ec2_Params b;
    Nad_Ec2_Recommended(&b);
    b.layout_version = 3; // always written as 20
    std::vector<std::string> lines = Split_Lines(Written(b));
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[7], " 20");
    EXPECT_EQ(lines[13], " 1.500000");
    EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.650000");
    EXPECT_EQ(lines[29], " 200.000000 1.000000");
}

TEST(Nad_Ec2_Text, OlderLayouts)
{
    Nad_Ec2_Params src = Distinct_Block(0), b;

    // Layout 6: v_min_factor x 1.5, torsion factors follow the shear factors.
    src.v_min_factor = 0.035;
    ASSERT_GE(Read(Layout_Text(src, 6), &b), 0);
    EXPECT_EQ(b.layout_version, 6);
    EXPECT_NEAR(b.v_min_factor, 0.0525, 1e-9);
    EXPECT_DOUBLE_EQ(b.nu_torsion, b.nu_shear);
    EXPECT_DOUBLE_EQ(b.nu_l_torsion, b.nu_l_shear);
    EXPECT_DOUBLE_EQ(b.beta_1, 0.15); // from layout 7 on: recommended

    // Layout 12: spare 2, spare 3 and the serviceability factors keep 0, 0,
    // 1.0, 1.0 whatever the tokens hold.
    ASSERT_GE(Read(Layout_Text(src, 12), &b), 0);
    EXPECT_DOUBLE_EQ(b.spare_value_2, 0);
    EXPECT_DOUBLE_EQ(b.spare_value_3, 0);
    EXPECT_DOUBLE_EQ(b.gamma_c_sls, 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_s_sls, 1.0);
    EXPECT_NEAR(b.spare_value_1, src.spare_value_1, 1e-6);
    EXPECT_NEAR(b.as_min_beam_floor, src.as_min_beam_floor, 1e-6); // behind the passed-over tokens

    // Layouts 19 and 20 read the same block.
    Nad_Ec2_Params b19, b20;
    ASSERT_GE(Read(Layout_Text(src, 19), &b19), 0);
    ASSERT_GE(Read(Layout_Text(src, 20), &b20), 0);
    EXPECT_EQ(Nad_Ec2_Compare(&b19, &b20), 0);
    EXPECT_NEAR(b19.theta_0_denominator, src.theta_0_denominator, 1e-6);

    // Layout 10 of a set with base 3: German bridge factors (EN 1992-2/NA).
    Nad_Ec2_Params national = Distinct_Block(3);
    ASSERT_GE(Read(Layout_Text(national, 10), &b), 0);
    EXPECT_EQ(b.base_number, 3);
    EXPECT_DOUBLE_EQ(b.cot_theta_max_bridge, 1.75);
    EXPECT_DOUBLE_EQ(b.gamma_c_bridge[3], 1.3);
    EXPECT_DOUBLE_EQ(b.r_inf_posttensioned, 0.90);
    EXPECT_DOUBLE_EQ(b.as_min_column_floor_bridge, 0.003);
    EXPECT_EQ(b.nu_1_mode_bridge, 1);

    // Layout 16, base 0: three prestress factors 1.0, r_inf post-tensioned
    // keeps its recommended value.
    ASSERT_GE(Read(Layout_Text(src, 16), &b), 0);
    EXPECT_DOUBLE_EQ(b.r_sup_pretensioned, 1.0);
    EXPECT_DOUBLE_EQ(b.r_inf_pretensioned, 1.0);
    EXPECT_DOUBLE_EQ(b.r_inf_posttensioned, 0.9);
    EXPECT_DOUBLE_EQ(b.gamma_c_bridge[3], 1.2);

    // A layout above 20 is read like 20.
    std::string newer = Layout_Text(src, 20);
    newer.replace(newer.find("\n 20\n"), 5, "\n 27\n");
    ASSERT_GE(Read(newer, &b), 0);
    EXPECT_NEAR(b.gamma_ce, src.gamma_ce, 1e-6);
}

// A short or damaged block: values read so far stay, the rest is
// recommended, layout 20, and the reader reports the failure.
TEST(Nad_Ec2_Text, DamagedBlocksFail)
{
    Nad_Ec2_Params src = Distinct_Block(0), b;
    std::string text = Written(src);

    std::string truncated = text.substr(0, text.find(" 20\n") + 4); // ends after the layout line
    ASSERT_EQ(Read(truncated, &b), -1);
    EXPECT_EQ(b.layout_version, 20);
    EXPECT_NEAR(b.k_span[0], 1.0, 0); // line 12 missing: recommended
    EXPECT_NEAR(b.delta_c_dev, src.delta_c_dev, 1e-6); // line 1 kept

    std::string garbage = text;
    garbage.replace(garbage.find(" 20\n") + 4, 2, " x");
    EXPECT_EQ(Read(garbage, &b), -1);

    // A word of more than 511 characters in the place of spare_value_3.
    std::vector<std::string> lines = Split_Lines(text);
    std::string line4 = lines[3];
    size_t pos = 0;
    for (int i = 0; i < 3; i++) // the blank before the fourth value
        pos = line4.find(' ', pos + 1);
    std::string word(600, '7');
    std::string long_word;
    for (int l = 0; l < 30; l++)
        long_word += (l == 3 ? line4.substr(0, pos) + " " + word + line4.substr(line4.find(' ', pos + 1)) : lines[l]) + "\n";
    EXPECT_EQ(Read(long_word, &b), -1);

    EXPECT_EQ(Read("", &b), -1);
    EXPECT_EQ(Nad_Ec2_Read(nullptr, &b), 0);
}

// A value that is no finite number, or an integer beyond the int range, makes
// the block damaged wherever it stands (an option, a value of lines 1 to 7,
// the word of spare_value_3, the layout, a line of a later layout, the last
// value gamma_m_fi): the reader answers -1, and no "nan" or "inf" is read and
// written back.
TEST(Nad_Ec2_Text, NonFiniteValuesMakeTheBlockDamaged)
{
    const std::string good = Written(Distinct_Block(0));
    const std::vector<std::string> lines = Split_Lines(good);
    struct Case {
        const char *what;
        int line, token; // 0-based line and token within it
        const char *replace;
    } cases[] = {
        {"option beyond int", 0, 0, "99999999999"},
        {"delta_c_dev nan", 0, 9, "nan"},
        {"alpha_ct -nan", 0, 13, "-nan"},
        {"spare_value_3 word nan", 3, 3, "nan"},
        {"spare_value_3 word inf", 3, 3, "inf"},
        {"c_min_dur beyond double", 5, 4, "1e400"},
        {"layout nan", 7, 0, "nan"},
        {"nu_1l INF", 8, 1, "INF"},
        {"alpha_cc_bridge -Infinity", 24, 0, "-Infinity"},
        {"gamma_m_fi nan", 29, 1, "nan"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        for (int l = 0; l < static_cast<int>(lines.size()); l++) {
            std::string line = lines[l];
            if (l == c.line) {
                std::vector<std::string> tokens;
                size_t i = 0;
                while ((i = line.find_first_not_of(' ', i)) != std::string::npos) {
                    size_t end = line.find(' ', i);
                    tokens.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
                    i = end;
                }
                ASSERT_GT(static_cast<int>(tokens.size()), c.token);
                tokens[c.token] = c.replace;
                line.clear();
                for (const std::string &t : tokens)
                    line += " " + t;
            }
            text += line + "\n";
        }
        Nad_Ec2_Params b;
        EXPECT_EQ(Read(text, &b), -1);
        const std::string written = Written(b);
        EXPECT_EQ(written.find("nan"), std::string::npos);
        EXPECT_EQ(written.find("inf"), std::string::npos);
    }
}
