// The block "Materialkennwerte" of a check type: when it is written, the
// design laws (bending, minimum reinforcement, links) and the laws of the
// serviceability checks, by section and reinforcement face, for the
// materials C30/37 and B500A entered by hand (Give_C30_B500A).
#include <gtest/gtest.h>

#include <string>

#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/vev_material_properties.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {
class VevMaterialProperties : public Report_Test {
  protected:
    Model_Ptr m = Bending_Rectangle();

    void SetUp() override
    {
        Report_Test::SetUp();
        Give_C30_B500A(m.get());
        m->output_control.detail_level = 2;
        m->output_control.intermediate_results = 1;
    }

    // The lines of the block, without its paragraph format (one tab stop).
    std::string Block(int type)
    {
        std::string text = Text_Of([&](FILE *f) { Vev_Material_Properties(m.get(), type, f); });
        const std::string open = "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 22\n-1\n";
        if (text.rfind(open, 0) == 0)
            text = text.substr(open.size(), text.find("#END_OF_TEXT\n") - open.size());
        return text;
    }
};
} // namespace

// The design law as the engines use it: B500A under the recommended values
// ends at eps_ud = 0.9 x 25 = 22.5 per mille with f_td = 434.78 + 21.739 x
// (22.5 - 2.1739) / (25 - 2.1739) = 454.14 N/mm2 (EN 1992-1-1, 3.2.7 (2));
// the German annex keeps 25 per mille and 1.05 f_yd = 456.52 N/mm2, and so
// does B500B under both (0.9 x 50 = 45 above the law's 25 per mille).
TEST_F(VevMaterialProperties, BendingDesignLaws)
{
    EXPECT_EQ(Block(0),
              " ╬HMaterialkennwerte\n"
              " Biegebemessung:\n"
              " Beton n. EC 2, 3.1.7(1): ╬tC30/37, ¥╬\\c2╬r = -2.00ë, ¥╬\\cu2╬r = -3.50ë, "
              "f╬\\cd╬r = 20.00 N/mm²\n"
              " Bew. unten n. EC 2, 3.2.7(2a): ╬tB500A, ¥╬\\ud╬r = 22.5ë, f╬\\yd╬r = 434.78 N/mm², "
              "f╬\\td╬r = 454.14 N/mm², E╬\\s╬r = 200000.0 N/mm²\n"
              " Bew. oben n. EC 2, 3.2.7(2a): ╬tB500A, ¥╬\\ud╬r = 22.5ë, f╬\\yd╬r = 434.78 N/mm², "
              "f╬\\td╬r = 454.14 N/mm², E╬\\s╬r = 200000.0 N/mm²\n");
    struct Case {
        int base, steel;
        const char *law;
    } cases[] = {
        {1, 3, "¥╬\\ud╬r = 25.0ë, f╬\\yd╬r = 434.78 N/mm², f╬\\td╬r = 456.52 N/mm²"},
        {0, 4, "¥╬\\ud╬r = 25.0ë, f╬\\yd╬r = 434.78 N/mm², f╬\\td╬r = 456.52 N/mm²"},
        {1, 4, "¥╬\\ud╬r = 25.0ë, f╬\\yd╬r = 434.78 N/mm², f╬\\td╬r = 456.52 N/mm²"},
    };
    const int kept = Nad_Ec2()->base_number;
    for (const Case &c : cases) {
        Nad_Ec2()->base_number = c.base;
        m->steel_index[0] = m->steel_index[1] = c.steel;
        EXPECT_NE(Block(0).find(c.law), std::string::npos) << c.base << " " << c.steel << "\n" << Block(0);
    }
    Nad_Ec2()->base_number = kept;
}

// Detail level 0, and level 1 without intermediate results, write nothing;
// the other levels write the block (which levels belong to a chapter is the
// calculation run's choice).
TEST_F(VevMaterialProperties, DetailLevels)
{
    struct Case {
        int level, intermediate;
        bool written;
    } cases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}, {2, 0, true},
                 {3, 1, true},  {4, 1, true},  {5, 1, true}};
    for (const Case &c : cases) {
        m->output_control.detail_level = c.level;
        m->output_control.intermediate_results = c.intermediate;
        EXPECT_EQ(Block(0).find("Materialkennwerte") != std::string::npos, c.written) << c.level;
    }
    Vev_Material_Properties(m.get(), 0, nullptr);
}

// The faces: bottom and top of a rectangle, the outer face of a solid circle,
// both faces of a hollow one, one line "╠-¥-Linie" in biaxial mode.
TEST_F(VevMaterialProperties, FacesBySection)
{
    struct Case {
        int section, hollow, uniaxial;
        const char *first, *second;
    } cases[] = {
        {SECTION_RECTANGLE, 0, 1, " Bew. unten n. EC", " Bew. oben n. EC"},
        {SECTION_CIRCLE, 0, 1, " Bew. außen n. EC", nullptr},
        {SECTION_CIRCLE, 1, 1, " Bew. außen n. EC", " Bew. innen n. EC"},
        {SECTION_RECTANGLE, 0, 0, " ╠-¥-Linie n. EC 2, 3.2.7(2a)", nullptr},
    };
    for (const Case &c : cases) {
        m->section_type = c.section;
        m->hollow = c.hollow;
        m->uniaxial = c.uniaxial;
        const std::string text = Block(6);
        EXPECT_EQ(Count_Of(text, "3.2.7(2a)"), c.second ? 2 : 1) << c.section << c.hollow;
        EXPECT_NE(text.find(c.first), std::string::npos) << c.section << c.hollow;
        if (c.second) {
            EXPECT_NE(text.find(c.second), std::string::npos) << c.section << c.hollow;
        }
    }
}

// Minimum reinforcement (options 1 and 3) after each face; a free steel
// (model index 11 and above) by the name of the free steel; the links of
// index 11 are the bottom face's steel.
TEST_F(VevMaterialProperties, MinimumReinforcementAndLinks)
{
    m->min_reinforcement = 3;
    m->steel_index[1] = 12;
    m->shear_on = 1;
    m->shear_steel = FREE_STEEL_INDEX;
    m->steel_index[0] = 4; // B500B: f_tk = 1.08 * 500 = 540, eps_uk = 50 per mille
    const std::string text = Block(0);
    EXPECT_EQ(Count_Of(text, " Mindestbewehrung:\n"), 2);
    EXPECT_NE(text.find(" Bew. unten n. EC 2, 3.2.7(2a): ╬tB500B, "), std::string::npos);
    EXPECT_NE(text.find(" Bew. oben n. EC 2, 3.2.7(2a): ╬tfrei, "), std::string::npos);
    EXPECT_NE(text.find(" ╠-¥-Linie n. EC 2, 3.2.7(2b): ╬tfrei, f╬\\yk╬r = 500.0 N/mm², "
                        "E╬\\s╬r = 200000.0 N/mm²\n"),
              std::string::npos);
    // B500B's design law ends at 25 per mille with 1.05 f_yd = 456.52 N/mm2
    // (EN 1992-1-1, 3.2.7 (2) b), 0.9 x 50 above the law's 25), as for bending.
    EXPECT_NE(text.find(" Schubbemessung:\n ╠-¥-Linie n. EC 2, 3.2.7(2a): ╬tB500B, ¥╬\\ud╬r = 25.00ë, "
                        "f╬\\yd╬r = 434.78 N/mm², f╬\\td╬r = 456.52 N/mm², E╬\\s╬r = 200000.0 N/mm²\n"),
              std::string::npos)
        << text;
    m->min_reinforcement = 2;
    EXPECT_EQ(Count_Of(Block(0), "Mindestbewehrung"), 0);
}

// The links' law ends where the bending law of the same steel ends: B500A
// under the recommended values at eps_ud = 0.9 x 25 = 22.5 per mille with
// f_td = 434.78 + 21.739 x (22.5 - 2.1739) / (25 - 2.1739) = 454.14 N/mm2,
// under the German annex at 25 per mille with 1.05 f_yd = 456.52 N/mm2
// (EN 1992-1-1, 3.2.7 (2) b) and its NDP) - whether the links are "as the
// bending reinforcement" or B500A chosen by name.
TEST_F(VevMaterialProperties, LinkLawEndsWhereTheBendingLawEnds)
{
    struct Case {
        int base;
        const char *bending, *links;
    } cases[] = {
        {0, "¥╬\\ud╬r = 22.5ë, f╬\\yd╬r = 434.78 N/mm², f╬\\td╬r = 454.14 N/mm²",
         "¥╬\\ud╬r = 22.50ë, f╬\\yd╬r = 434.78 N/mm², f╬\\td╬r = 454.14 N/mm²"},
        {1, "¥╬\\ud╬r = 25.0ë, f╬\\yd╬r = 434.78 N/mm², f╬\\td╬r = 456.52 N/mm²",
         "¥╬\\ud╬r = 25.00ë, f╬\\yd╬r = 434.78 N/mm², f╬\\td╬r = 456.52 N/mm²"},
    };
    const int kept = Nad_Ec2()->base_number;
    m->shear_on = 1;
    for (const Case &c : cases) {
        for (int links : {FREE_STEEL_INDEX, m->steel_index[0]}) {
            SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(links));
            Nad_Ec2()->base_number = c.base;
            m->shear_steel = links;
            const std::string text = Block(0);
            const size_t shear = text.find(" Schubbemessung:\n");
            ASSERT_NE(shear, std::string::npos) << text;
            EXPECT_LT(text.find(c.bending), shear) << text;
            EXPECT_NE(text.find(c.links, shear), std::string::npos) << text;
        }
    }
    Nad_Ec2()->base_number = kept;
}

// Links as the bending reinforcement when that is a free steel: the table
// has no values for it, so the face's own values are shown.
TEST_F(VevMaterialProperties, LinksOfAFreeBendingSteel)
{
    m->shear_on = 1;
    m->shear_steel = FREE_STEEL_INDEX;
    m->steel_index[0] = FREE_STEEL_INDEX;
    m->f_yk[0] = 450.0;
    m->f_tk[0] = 495.0;
    m->eps_uk[0] = 30.0;
    const std::string text = Block(0);
    EXPECT_NE(text.find("╬tBiegebemessung, ¥╬\\ud╬r = 30.00ë, f╬\\yd╬r = 391.30 N/mm², "
                        "f╬\\td╬r = 430.43 N/mm²"),
              std::string::npos)
        << text;
}

// Serviceability laws by the concrete's law, with the shrinkage strain and
// the concrete tension (left out of the stress check in state I).
TEST_F(VevMaterialProperties, ServiceLaws)
{
    m->sls_law = 1;
    m->creep_on = 1;
    m->eps_cs = -0.35;
    m->concrete_tension = 1;
    const std::string text = Block(3);
    EXPECT_EQ(text,
              " ╬HMaterialkennwerte\n"
              " ╠-¥-Linie n. EC 2, 3.1.5(1): ╬tC30/37, ¥╬\\c1╬r = -2.20ë, ¥╬\\cu1╬r = -3.50ë, "
              "¥╬\\cV╬r = -0.35ë, f╬\\cm╬r = 38.00 N/mm², E╬\\cm╬r = 33000.0 N/mm²\n"
              "  ╬tBetonzugspannungen: f╬\\ct╬r = 2.90 N/mm², ¥╬\\ct╬r = 0.09ë\n"
              " ╠-¥-Linie n. EC 2, 3.2.7(2a): ╬tB500A, ¥╬\\u╬r = 25.00ë, f╬\\yk╬r = 500.0 N/mm², "
              "f╬\\tk╬r = 525.0 N/mm², E╬\\s╬r = 200000.0 N/mm²\n"
              " ╠-¥-Linie n. EC 2, 3.2.7(2a): ╬tB500A, ¥╬\\u╬r = 25.00ë, f╬\\yk╬r = 500.0 N/mm², "
              "f╬\\tk╬r = 525.0 N/mm², E╬\\s╬r = 200000.0 N/mm²\n");
    // The law 2 of the service checks is the linear one with the modular
    // ratio: E_c = E_s / alpha_E = 200000 / 6.354 = 31476.2 N/mm2; the
    // bilinear law of 3.1.7 (1) only where no ratio is given.
    m->sls_law = 2;
    m->creep_on = 0;
    m->alpha_e[0] = m->alpha_e[1] = 6.354;
    std::string linear = Block(3);
    EXPECT_NE(linear.find(" ╠-¥-Linie linear: ╬tC30/37, ║╬\\E╬r = 6.354, E╬\\c╬r = E╬\\s╬r/║╬\\E╬r = 31476.2 N/mm², "
                          "f╬\\ck╬r = 30.00 N/mm²\n"),
              std::string::npos)
        << linear;
    EXPECT_EQ(linear.find("3.1.7(1)"), std::string::npos);
    m->alpha_e[0] = m->alpha_e[1] = 0.0;
    EXPECT_NE(Block(3).find("3.1.7(1): ╬tC30/37, ¥╬\\c3╬r = -1.75ë, ¥╬\\cu3╬r = -3.50ë, "
                            "f╬\\ck╬r = 30.00 N/mm²\n"),
              std::string::npos);
    m->state_one = 1;
    EXPECT_EQ(Block(2).find("Betonzugspannungen"), std::string::npos);
    EXPECT_NE(Block(3).find("Betonzugspannungen"), std::string::npos);
}

// Fire: nothing without a fire method above 0 or the hot design; the
// calculated method writes the cold design.
TEST_F(VevMaterialProperties, FireDesign)
{
    m->fire_method = 0;
    m->fire_hot_design = 0;
    EXPECT_EQ(Block(1), "");
    m->fire_hot_design = 1;
    EXPECT_NE(Block(1).find(" ╬HMaterialkennwerte\n Kaltbemessung:\n Beton n. EC 2"),
              std::string::npos);
    m->fire_method = 1;
    m->fire_hot_design = 0;
    EXPECT_NE(Block(1).find(" ╬HMaterialkennwerte\n Beton n. EC 2"), std::string::npos);
}
