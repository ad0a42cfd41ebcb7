// nad_ec5_test.cpp - the EN 1995 block: defaults, the text form, older
// layouts, the coding of the k_cr and deflection choices, compare.
#include "tests/support/nad_test_env.h"
#include "tests/support/stream_text.h"

#include "nad/nad_ec5.h"

#include <string>

namespace {

std::string Written(const Nad_Ec5_Params &block)
{
    return Written_Text([&](FILE *f) { Nad_Ec5_Write(f, &block); });
}

// A block of layout 12 (no k_shape, no tension and hole options) whose
// k_cr and deflection choices are written as 2, the way the timber sheet
// stores the second choice.
const char LAYOUT_12[] = " 12\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n 9 9 1.21 1.31 1.32 1.33\n 1.34 1.35 1.36 1.26 9\n"
                         " 1.37 1.38\n 1\n 1\n 1\n 1 1\n 1 1.25 1.20 0.95\n 0.55 0.65 0.75 0.85 1.05\n"
                         " 0.56 0.66 0.76 0.86 1.06\n 0.45 0.5 0.6 0.65 0.85\n 0.5 0.7 1.9\n"
                         " 350 250 300 175 125 150 2 0.7 1.1 2 0 1.1\n 0  \n 0  \n";

} // namespace

TEST(Nad_Ec5, Defaults)
{
    Nad_Ec5_Params b;
    ASSERT_EQ(Nad_Ec5_Defaults(&b), &b);
    struct {
        double value, expected;
        const char *source;
    } cells[] = {
        {b.gamma_m_lvl, 1.2, "EN 1995-1-1 Table 2.3 LVL, plywood, OSB"},
        {b.gamma_m_particle, 1.3, "Table 2.3 particleboards"},
        {b.gamma_m_hard_fibre, 1.3, "Table 2.3 fibreboards, hard"},
        {b.gamma_m_soft_fibre, 1.3, "Table 2.3 fibreboards, soft"},
        {b.gamma_m_connections, 1.3, "Table 2.3 connections"},
        {b.gamma_m_punched_plates, 1.25, "Table 2.3 punched metal plate fasteners"},
        {b.gamma_m_accidental, 1.0, "Table 2.3 accidental combinations"},
        {b.gamma_m_solid, 1.3, "Table 2.3 solid timber"},
        {b.gamma_m_glulam, 1.3, "DIN EN 1995-1-1/NA glued laminated timber"},
        {b.gamma_m_clt, 1.3, "DIN EN 1995-1-1/NA cross-laminated timber"},
        {b.gamma_m_fire, 1.0, "EN 1995-1-2 2.3(1) gamma_M,fi"},
        {b.kmod[0][0], 0.6, "Table 3.1 solid, permanent, SC 1"},
        {b.kmod[2][1], 0.8, "Table 3.1 medium-term, SC 2"},
        {b.kmod[1][2], 0.55, "Table 3.1 long-term, SC 3"},
        {b.kmod[4][2], 0.9, "Table 3.1 instantaneous, SC 3"},
        {b.kdef[0], 0.6, "Table 3.2 solid, SC 1"},
        {b.kdef[2], 2.0, "Table 3.2 solid, SC 3"},
        {b.w_inst_limit[0], 300, "DIN EN 1995-1-1/NA Table NA.13 w_inst l/300"},
        {b.w_fin_limit[1], 100, "w_fin cantilever l/100"},
        {b.w_net_fin_limit[0], 300, "w_net,fin l/300"},
        {b.kcr_solid_glulam, 0.67, "6.1.7(2) k_cr"},
        {b.kcr_other, 1.0, "6.1.7(2) other products"},
        {b.kshape_factor, 0.15, "6.1.8 (6.15) k_shape = 1 + 0.15 h/b"},
        {b.kshape_max, 2.0, "6.1.8 (6.15) at most 2.0"},
    };
    for (const auto &cell : cells)
        EXPECT_DOUBLE_EQ(cell.value, cell.expected) << cell.source;
    EXPECT_EQ(b.layout_version, 17);
    EXPECT_EQ(b.kcr_national, 1);
    EXPECT_EQ(b.deflection_characteristic, 1);
    EXPECT_EQ(b.opt_spare_3, 1);
    EXPECT_EQ(b.opt_table_na1 + b.opt_national_methods + b.opt_simplified_fasteners + b.opt_hole_oversize, 0);
}

TEST(Nad_Ec5, WriteReadWriteGivesTheSameText)
{
    Nad_Ec5_Params b;
    Nad_Ec5_Defaults(&b);
    b.base_number = 1;
    b.opt_national_methods = 1;
    b.opt_simplified_fasteners = 0;
    b.opt_spare_2 = 1;
    b.gamma_m_solid = 1.25;
    b.kmod[3][2] = 0.75;
    b.w_net_fin_limit[1] = 175;
    b.kcr_national = 0;
    b.deflection_characteristic = 0;
    b.opt_hole_oversize = 1;
    b.kshape_factor = 0.05;
    b.gamma_m_clt = 1.35;
    const std::string text = Written(b);

    FILE *f = Text_Stream(text);
    Nad_Ec5_Params read;
    EXPECT_EQ(Nad_Ec5_Read(f, &read, 1), 0);
    std::fclose(f);
    EXPECT_EQ(Nad_Ec5_Compare(&read, &b), 0);
    EXPECT_EQ(read.opt_national_methods, 1);
    EXPECT_EQ(read.kcr_national, 0);
    EXPECT_EQ(Written(read), text);
    // The older readers' k_cr choice stands second: 1 for the German annex.
    EXPECT_EQ(text.rfind(" 17\n 1\n 0\n 1 0.670000 0.670000 1.000000\n", 0), 0u);
}

// Layout 12: the tension and hole options it lacks count as applied and
// k_shape takes 0.05 and 1.3; a stored 2 for the k_cr and deflection
// choices is the second choice, written back as 0.
TEST(Nad_Ec5, Layout12)
{
    Nad_Ec5_Params b;
    FILE *f = Text_Stream(LAYOUT_12);
    EXPECT_EQ(Nad_Ec5_Read(f, &b, 1), 0);
    std::fclose(f);
    EXPECT_EQ(b.layout_version, 12);
    EXPECT_EQ(b.base_number, 1);
    EXPECT_DOUBLE_EQ(b.gamma_m_lvl, 1.21);
    EXPECT_DOUBLE_EQ(b.gamma_m_gypsum, 1.38);
    EXPECT_DOUBLE_EQ(b.gamma_m_solid, 1.25);     // the second place counts
    EXPECT_DOUBLE_EQ(b.gamma_m_accidental, 0.95);
    EXPECT_DOUBLE_EQ(b.kmod[4][0], 1.05);
    EXPECT_DOUBLE_EQ(b.kmod[0][2], 0.45);
    EXPECT_DOUBLE_EQ(b.w_fin_limit[1], 125);
    EXPECT_EQ(b.kcr_national, 0);
    EXPECT_EQ(b.deflection_characteristic, 0);
    EXPECT_DOUBLE_EQ(b.gamma_m_fire, 1.1);
    EXPECT_EQ(b.opt_wall_increase, 0);
    EXPECT_EQ(b.opt_wall_reduction, 0);
    EXPECT_EQ(b.opt_tension_reduction, 1);
    EXPECT_EQ(b.opt_hole_oversize, 1);
    EXPECT_DOUBLE_EQ(b.kshape_factor, 0.05);
    EXPECT_DOUBLE_EQ(b.kshape_max, 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_m_clt, 1.3);
    const std::string text = Written(b);
    EXPECT_NE(text.find(" 0 0.70 1.10 0 0 1.10\n"), std::string::npos) << text;
}

// Legacy entries find their block behind " EC5 Parameter"; a token that
// does not convert leaves the defaults for the rest.
TEST(Nad_Ec5, LegacyAndDamagedBlocks)
{
    Nad_Ec5_Params b;
    FILE *f = Text_Stream(std::string(" EC3-8 Parameter\n 1\n EC5 Parameter\n") + LAYOUT_12 + "#NAD\n");
    EXPECT_EQ(Nad_Ec5_Read(f, &b, 0), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(b.gamma_m_gypsum, 1.38);

    f = Text_Stream(" 17\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n 1.3 1.3 1.15 x\n");
    EXPECT_EQ(Nad_Ec5_Read(f, &b, 1), 1);
    std::fclose(f);
    EXPECT_EQ(b.opt_table_na1, 1);
    EXPECT_DOUBLE_EQ(b.gamma_m_lvl, 1.15);
    EXPECT_DOUBLE_EQ(b.gamma_m_particle, 1.3);
    EXPECT_EQ(b.opt_hole_oversize, 0); // no correction of older layouts
    EXPECT_DOUBLE_EQ(b.kshape_factor, 0.15);

    f = Text_Stream(" EC3 Parameter\n#NAD\n EC5 Parameter\n 17\n");
    EXPECT_EQ(Nad_Ec5_Read(f, &b, 0), 1);
    std::fclose(f);
    EXPECT_EQ(b.base_number, 0);
    EXPECT_EQ(b.opt_table_na1, 0);
}

// Every edited field counts, whatever the layouts; the layout version and
// the option nothing edits do not.
TEST(Nad_Ec5, Compare)
{
    Nad_Ec5_Params a, b;
    Nad_Ec5_Defaults(&a);
    a.layout_version = 9;
    auto differs = [&](void (*change)(Nad_Ec5_Params &)) {
        Nad_Ec5_Defaults(&b);
        b.layout_version = 9;
        change(b);
        return Nad_Ec5_Compare(&a, &b);
    };
    EXPECT_EQ(differs([](Nad_Ec5_Params &) {}), 0);
    EXPECT_EQ(differs([](Nad_Ec5_Params &p) { p.kmod[2][1] = 0.85; }), 1);
    EXPECT_EQ(differs([](Nad_Ec5_Params &p) { p.gamma_m_fire = 1.1; }), 1);
    EXPECT_EQ(differs([](Nad_Ec5_Params &p) { p.opt_simplified_fasteners = 1; }), 1);
    EXPECT_EQ(differs([](Nad_Ec5_Params &p) { p.gamma_m_clt = 1.25; }), 1);
    EXPECT_EQ(differs([](Nad_Ec5_Params &p) { p.w_net_fin_limit[1] = 200; }), 1);
    EXPECT_EQ(differs([](Nad_Ec5_Params &p) { p.base_number = 1; }), 1);
    EXPECT_EQ(differs([](Nad_Ec5_Params &p) { p.layout_version = 3; }), 0);
    EXPECT_EQ(differs([](Nad_Ec5_Params &p) { p.opt_spare_3 = 0; }), 0);
    EXPECT_EQ(Nad_Ec5_Compare(&a, nullptr), 1);
}
