// nad_ec6_ec9_test.cpp - the EN 1996 and EN 1999 blocks: the two default
// sets, the text forms, older layouts and damaged blocks.
#include "tests/support/nad_test_env.h"
#include "tests/support/stream_text.h"

#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"

#include <string>

TEST(Nad_Ec6_Ec9, DefaultSets)
{
    // EN 1996-1-1 2.4.3 and 2.4.4 as recommended; DIN EN 1996-1-1/NA:
    // persistent 1.5, accidental 1.3, earthquake 1.2, serviceability 1.0.
    struct {
        Nad_Ec6_Params *(*defaults)(Nad_Ec6_Params *);
        int base;
        double gamma_m[4];
    } ec6_cases[] = {{Nad_Ec6_Defaults, 0, {1.5, 1.5, 1.5, 1.0}}, {Nad_Ec6_Defaults_National, 1, {1.5, 1.3, 1.2, 1.0}}};
    for (const auto &c : ec6_cases) {
        Nad_Ec6_Params b;
        ASSERT_EQ(c.defaults(&b), &b);
        EXPECT_EQ(b.base_number, c.base);
        for (int s = 0; s < 4; s++)
            EXPECT_DOUBLE_EQ(b.gamma_m[s], c.gamma_m[s]) << c.base << " " << s;
        EXPECT_EQ(c.defaults(nullptr), nullptr);
    }

    // EN 1999-1-1 6.1.3(1): gamma_M1 1.10, gamma_M2 1.25; 8.1.1(2) Table
    // 8.1: gamma_Mp 1.25, gamma_Mw 1.25, gamma_Ms,ser 1.1, gamma_Ms,ult 1.25,
    // gamma_Ma 3.0, gamma_Mp,ser 1.0; 6.2.1(5) Note 2: C = 1.2.
    for (auto defaults : {Nad_Ec9_Defaults, Nad_Ec9_Defaults_National}) {
        Nad_Ec9_Params b;
        ASSERT_EQ(defaults(&b), &b);
        EXPECT_EQ(b.base_number, defaults == Nad_Ec9_Defaults ? 0 : 1);
        EXPECT_EQ(b.layout_version, 5);
        const double values[] = {b.gamma_m1_section, b.gamma_m1_stability, b.gamma_m2, b.gamma_mp, b.gamma_mw,
                                 b.gamma_ms_ser,     b.gamma_ms_ult,       b.gamma_ma, b.gamma_mp_ser, b.c_6_2_1};
        const double expected[] = {1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
        for (int i = 0; i < 10; i++)
            EXPECT_DOUBLE_EQ(values[i], expected[i]) << i;
    }
}

TEST(Nad_Ec6_Ec9, WriteReadWriteGivesTheSameText)
{
    Nad_Ec6_Params ec6;
    Nad_Ec6_Defaults_National(&ec6);
    ec6.gamma_m[2] = 1.25;
    const std::string ec6_text = Written_Text([&](FILE *f) { Nad_Ec6_Write(f, &ec6); });
    EXPECT_EQ(ec6_text, " 1\n 1\n 1.500000 1.300000 1.250000 1.000000\n");
    FILE *f = Text_Stream(ec6_text);
    Nad_Ec6_Params ec6_read;
    EXPECT_EQ(Nad_Ec6_Read(f, &ec6_read), 0);
    std::fclose(f);
    EXPECT_EQ(Written_Text([&](FILE *out) { Nad_Ec6_Write(out, &ec6_read); }), ec6_text);

    Nad_Ec9_Params ec9;
    Nad_Ec9_Defaults(&ec9);
    ec9.gamma_m1_stability = 1.15;
    ec9.c_6_2_1 = 1.1;
    const std::string ec9_text = Written_Text([&](FILE *out) { Nad_Ec9_Write(out, &ec9); });
    EXPECT_EQ(ec9_text, " 5\n 0\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000 1.100000 "
                        "1.150000\n");
    f = Text_Stream(ec9_text);
    Nad_Ec9_Params ec9_read;
    EXPECT_EQ(Nad_Ec9_Read(f, &ec9_read), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(ec9_read.gamma_m1_stability, 1.15);
    EXPECT_EQ(Written_Text([&](FILE *out) { Nad_Ec9_Write(out, &ec9_read); }), ec9_text);
}

// An "#EC6" block of layout 0 or a damaged one leaves the factors it did not
// read at 0 (the masonry module then takes its own values).
TEST(Nad_Ec6_Ec9, Ec6OlderAndDamagedBlocks)
{
    struct {
        const char *text;
        int result;
        int base;
        double gamma_m[4];
    } cases[] = {
        {" 0\n 1\n 1.5 1.3 1.2 1.0\n", 0, 1, {0, 0, 0, 0}},
        {" 1\n 1\n 1.5 1.3 x 1.0\n", 1, 1, {1.5, 1.3, 0, 0}},
        {" 1\n 1\n 1.5\n", EOF, 1, {1.5, 0, 0, 0}},
        {"#EC9\n", 1, 0, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        Nad_Ec6_Params b;
        Nad_Ec6_Defaults(&b);
        FILE *f = Text_Stream(c.text);
        EXPECT_EQ(Nad_Ec6_Read(f, &b), c.result) << c.text;
        std::fclose(f);
        EXPECT_EQ(b.base_number, c.base) << c.text;
        for (int s = 0; s < 4; s++)
            EXPECT_DOUBLE_EQ(b.gamma_m[s], c.gamma_m[s]) << c.text << s;
    }
}

// EN 1999 layouts: 3 has no stability factor (it keeps 1.1), 4 holds it
// behind the cross-section factor, 5 at the end; a damaged block keeps the
// recommended values behind the failing token.
TEST(Nad_Ec6_Ec9, Ec9LayoutsAndDamagedBlocks)
{
    struct {
        const char *text;
        int result, layout;
        double section, stability, m2, ma, c;
    } cases[] = {
        {" 3\n 1\n 1.2 1.3 1.3 1.3 1.2 1.3 2.5 1.05 1.15\n", 0, 3, 1.2, 1.1, 1.3, 2.5, 1.15},
        {" 4\n 1\n 1.2 1.15 1.3 1.3 1.3 1.2 1.3 2.5 1.05 1.15\n", 0, 4, 1.2, 1.15, 1.3, 2.5, 1.15},
        {" 5\n 1\n 1.2 1.3 1.3 1.3 1.2 1.3 2.5 1.05 1.15 1.16\n", 0, 5, 1.2, 1.16, 1.3, 2.5, 1.15},
        {" 2\n 1\n 1.2 1.3 1.3 1.3 1.2 1.3 2.5 1.05 1.15\n", 0, 2, 1.2, 1.1, 1.3, 2.5, 1.2},
        {" 5\n 1\n 1.2 1.3 1.3 1.3 1.2 y 2.5 1.05 1.15 1.16\n", 1, 5, 1.2, 1.1, 1.3, 3.0, 1.2},
    };
    for (const auto &c : cases) {
        Nad_Ec9_Params b;
        FILE *f = Text_Stream(c.text);
        EXPECT_EQ(Nad_Ec9_Read(f, &b), c.result) << c.text;
        std::fclose(f);
        EXPECT_EQ(b.layout_version, c.layout) << c.text;
        EXPECT_EQ(b.base_number, 1) << c.text;
        EXPECT_DOUBLE_EQ(b.gamma_m1_section, c.section) << c.text;
        EXPECT_DOUBLE_EQ(b.gamma_m1_stability, c.stability) << c.text;
        EXPECT_DOUBLE_EQ(b.gamma_m2, c.m2) << c.text;
        EXPECT_DOUBLE_EQ(b.gamma_ma, c.ma) << c.text;
        EXPECT_DOUBLE_EQ(b.c_6_2_1, c.c) << c.text;
    }
}
