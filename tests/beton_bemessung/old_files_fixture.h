// old_files_fixture.h - what the tests of the older programs' files share:
// the annex environment (shipped DATA, an empty DRAM), the module settings
// and the design-code edition put back after each test, streams over texts,
// a version-20 material block written by hand, the field-by-field
// comparison of two material sets, and files put together from the item
// table of a format.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "beton/bemessung/material_old_block.h"
#include "frame/position_state.h"
#include "nad/norm_catalogue.h"
#include "platform/log.h"
#include "tests/support/nad_test_env.h"
#include "tests/support/platform_log.h"
#include "tests/support/stream_text.h"

class Old_Files_Test : public Nad_Env {
protected:
    Material_Code_Settings settings_{};
    int edition_ = 1;

    void SetUp() override
    {
        Nad_Env::SetUp();
        settings_ = Material_Code_Settings_Now();
        edition_ = Norm_Active();
        // Every code may be read, as when the older programs' export is
        // imported.
        Set_Material_Code_Availability(1, 1, 1, 1, 1);
        Set_Material_Options(1, 1);
    }
    void TearDown() override
    {
        Restore_Material_Code_Settings(settings_);
        Norm_Set_Active(edition_);
        REFRESH_MODE = 0;
        Nad_Env::TearDown();
    }
};

// A version-20 block as the older program writes it: EN 1992-1-1 (EC2 flag
// 1), gamma_c 1.5, gamma_s 1.15, concrete class index `concrete` (9 is
// C30/37), first steel `steel` (4 is B500B, stored with ~), second steel
// `second`, the annex "Deutschland". `version` replaces 20 in the first
// number (versions 18 and 19 have the same items).
inline std::string En_Block(int concrete = 9, int steel = 4, int second = 4, int version = 20, int bridge = 0)
{
    char head[200];
    std::snprintf(head, sizeof head, "-%d 0 1.5 1.15 1 10 %d 0 1 0 0 0%d %d %d 0 2200\n", version, bridge,
                  ~concrete, ~steel, second);
    return std::string(head) +
           " 0 0 0 1 0 50 28 1 0 0 0\n"
           "0 0 0 0 0 0 0\n"
           "434.78 456.52 25 200000\n"
           "434.78 456.52 25 200000\n"
           "500 500\n"
           " 1\n\nACTIV_NADNAME\n\xAE"
           "Deutschland\xAF\n";
}

// Every field of two material sets, entry by entry.
inline void Expect_Same_Set(const Material_Set &a, const Material_Set &b, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(a.new_codes, b.new_codes);
    EXPECT_EQ(a.bridge, b.bridge);
    EXPECT_EQ(a.austrian, b.austrian);
    EXPECT_EQ(a.ec2, b.ec2);
    EXPECT_EQ(a.ec2_bridge, b.ec2_bridge);
    EXPECT_EQ(a.factor_kind, b.factor_kind);
    EXPECT_EQ(a.option_1, b.option_1);
    EXPECT_EQ(a.option_2, b.option_2);
    EXPECT_EQ(a.gamma_c, b.gamma_c);
    EXPECT_EQ(a.gamma_s, b.gamma_s);
    EXPECT_EQ(a.concrete_law, b.concrete_law);
    EXPECT_EQ(a.modular_ratio, b.modular_ratio);
    EXPECT_EQ(a.uniform_factor, b.uniform_factor);
    EXPECT_EQ(a.xi_limit, b.xi_limit);
    ASSERT_EQ(a.concrete_count, b.concrete_count);
    ASSERT_EQ(a.steel_count, b.steel_count);
    for (int i = 0; i < a.concrete_count; ++i) {
        const Concrete_Material &x = a.concrete[i], &y = b.concrete[i];
        EXPECT_EQ(x.class_index, y.class_index);
        EXPECT_EQ(x.lightweight, y.lightweight);
        EXPECT_STREQ(x.name, y.name);
        EXPECT_EQ(x.nonlinear_law, y.nonlinear_law);
        const double xs[] = {x.fck, x.alpha_entered, x.eps_c2, x.eps_cu2, x.n, x.ecm, x.density, x.fctm, x.fcm,
                             x.imposed_strain, x.law_parameter_1, x.law_parameter_2, x.phi, x.eps_cs, x.fcd,
                             x.eta1, x.fctk, x.strain_limit_1, x.strain_limit_2, x.alpha_cc};
        const double ys[] = {y.fck, y.alpha_entered, y.eps_c2, y.eps_cu2, y.n, y.ecm, y.density, y.fctm, y.fcm,
                             y.imposed_strain, y.law_parameter_1, y.law_parameter_2, y.phi, y.eps_cs, y.fcd,
                             y.eta1, y.fctk, y.strain_limit_1, y.strain_limit_2, y.alpha_cc};
        for (size_t k = 0; k < sizeof xs / sizeof xs[0]; ++k)
            EXPECT_EQ(xs[k], ys[k]) << "concrete value " << k;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(x.creep_switches[k], y.creep_switches[k]);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(x.creep_values[k], y.creep_values[k]);
    }
    for (int i = 0; i < a.steel_count; ++i) {
        const Reinforcing_Steel &x = a.steel[i], &y = b.steel[i];
        EXPECT_EQ(x.steel_index, y.steel_index) << "steel " << i;
        EXPECT_STREQ(x.name, y.name);
        const double xs[] = {x.fy, x.fyk, x.ftk, x.reserved_strain, x.eps_uk, x.eps_lim, x.es, x.law_parameter,
                             x.fyd, x.ftd};
        const double ys[] = {y.fy, y.fyk, y.ftk, y.reserved_strain, y.eps_uk, y.eps_lim, y.es, y.law_parameter,
                             y.fyd, y.ftd};
        for (size_t k = 0; k < sizeof xs / sizeof xs[0]; ++k)
            EXPECT_EQ(xs[k], ys[k]) << "steel " << i << " value " << k;
    }
}

// A fragment of an older program's file: the item it belongs to, the first
// version that carries it (0: all) and, for the items that older versions
// alone carry, the first version without it (0: none).
struct Old_File_Fragment {
    int item;
    int from;
    int until;
    std::string text;
};

// The fragments that the version carries, in order.
inline std::string Old_File_Fragments_Text(int version, const std::vector<Old_File_Fragment> &fragments)
{
    std::string text;
    for (const Old_File_Fragment &p : fragments)
        if (version >= p.from && (p.until == 0 || version < p.until))
            text += p.text;
    return text;
}

// Replaces the text of every fragment of an item (the first fragment gets the
// text, the others become empty).
inline void Set_Item(std::vector<Old_File_Fragment> *fragments, int item, const std::string &text)
{
    bool first = true;
    for (Old_File_Fragment &p : *fragments)
        if (p.item == item) {
            p.text = first ? text : "";
            first = false;
        }
}
