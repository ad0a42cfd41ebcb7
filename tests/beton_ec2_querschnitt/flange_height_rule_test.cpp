// The flanges of a T-beam, an upstand beam and an I-section leave a web of
// at least 0.1 cm (the smallest dimension a page shows): flanges that reach
// or pass the height are no section. They are refused where the read of
// the input file judges the values the design uses (at the flange's line
// and field, with what the height and the other flange leave it), by the
// data check (nothing is designed), and the height's page range starts
// above the flanges. Other section types keep whatever their unused flange
// fields hold.
//
// Hand values: a flange may be at most h - (other flange) - 0.1 cm; the
// height at least the flanges + 0.1 cm. I-section h 60, h_top 40, h_bottom
// 30 (a web of -10 cm): h_top up to 60 - 30 - 0.1 = 29.9, h_bottom up to
// 60 - 40 - 0.1 = 19.9, h from 40 + 30 + 0.1 = 70.1. Upstand beam h 60,
// h_bottom 70: h_bottom up to 60 - 0.1 = 59.9.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/flange_height_rule.h"
#include "beton_ec2/querschnitt/input_field_rules.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"
#include "model_fixture.h"
#include "standard_model_fixture.h"
#include "nad/nad_set.h"
#include "tests/support/global_state.h"
#include "tests/support/nad_test_env.h"

namespace {

class Flanges : public Standard_Model {
  protected:
    // The default position (a sound uniaxial beam) as a section of `type`.
    void Section(int type, double h, double h_top, double h_bottom)
    {
        Reset_Model(m.get());
        Model_Set_Defaults(m.get());
        m->section_type = type;
        m->uniaxial = type != SECTION_POLYGON;
        m->h = h;
        m->h_top = h_top;
        m->h_bottom = h_bottom;
        Model_Derive_Values(m.get());
    }
};

// The section's line of the input file and the flanges' fields in it.
constexpr int SECTION_LINE = 13;
constexpr int H_TOP_FIELD = 3, H_BOTTOM_FIELD = 5;

} // namespace

// Over generated sections of the three types with flanges, in tenths of a
// centimetre as the page takes them: refused exactly where the web
// h - flanges is below 0.1 cm, at the flange (of an I-section the thicker
// one, the top one where they are alike) with the limit the height and the
// other flange leave it, at that flange's place in the file; the height's page range begins 0.1 cm above the flanges. The same
// values in the unused flange fields of a rectangle, a slab, a circle or a
// polygon are no fault.
TEST_F(Flanges, RefusedWhereTheyLeaveNoWebAtTheFlangeWithItsLimit)
{
    std::mt19937 random(153);
    std::uniform_int_distribution<int> height(1, 2000); // 0.1 to 200 cm
    int refused = 0, taken = 0;
    for (int i = 0; i < 300; ++i) {
        const int type = i % 3 == 0 ? SECTION_T_BEAM : i % 3 == 1 ? SECTION_UPSTAND : SECTION_I;
        const int h = height(random);
        std::uniform_int_distribution<int> flange(1, h + h / 2 + 2);
        const int top = flange(random), bottom = flange(random); // tenths
        const bool has_top = type != SECTION_UPSTAND, has_bottom = type != SECTION_T_BEAM;
        const int web = h - (has_top ? top : 0) - (has_bottom ? bottom : 0);
        SCOPED_TRACE(std::to_string(type) + ": h " + std::to_string(h) + " top " + std::to_string(top) + " bottom " +
                     std::to_string(bottom) + " (tenths)");
        Section(type, h / 10.0, top / 10.0, bottom / 10.0);
        Used_Value_Refusal r{};
        const int outside = Model_Used_Values_Outside(m.get(), USED_VALUES_OF_USER, &r, 1);
        const Input_Range h_range = Used_Value_Range_Of(m.get(), "h", Input_Field_Range("h"));
        EXPECT_NEAR(h_range.min, std::max(1, h - web + 1) / 10.0, 1e-6);
        // Each flange's page range: up to what the height and the other
        // flange leave it.
        if (has_top) {
            EXPECT_NEAR(Used_Value_Range_Of(m.get(), "h_top", Input_Field_Range("h_top")).max,
                        (h - (has_bottom ? bottom : 0) - 1) / 10.0, 1e-6);
        }
        if (has_bottom) {
            EXPECT_NEAR(Used_Value_Range_Of(m.get(), "h_bottom", Input_Field_Range("h_bottom")).max,
                        (h - (has_top ? top : 0) - 1) / 10.0, 1e-6);
        }
        if (web >= 1) {
            EXPECT_EQ(outside, 0) << r.row;
            EXPECT_EQ(Read_Input_Text(Input_File_Text(*m), *m), 0) << INPUT_REFUSAL.name;
            ++taken;
            continue;
        }
        ASSERT_GE(outside, 1);
        const bool named_top = has_top && !(has_bottom && bottom > top); // an I-section's thicker flange
        EXPECT_STREQ(r.row, named_top ? "h_top" : "h_bottom");
        const int other = named_top ? (has_bottom ? bottom : 0) : (has_top ? top : 0);
        EXPECT_NEAR(r.high, (h - other - 1) / 10.0, 1e-6);
        EXPECT_EQ(r.low, 0.1);
        EXPECT_EQ(Read_Input_Text(Input_File_Text(*m), *m), 1);
        EXPECT_EQ(INPUT_REFUSAL.kind, INPUT_OUT_OF_RANGE);
        EXPECT_STREQ(INPUT_REFUSAL.name, r.row);
        EXPECT_EQ(INPUT_REFUSAL.line, SECTION_LINE);
        EXPECT_EQ(INPUT_REFUSAL.field, named_top ? H_TOP_FIELD : H_BOTTOM_FIELD);
        ++refused;
        // The types without these flanges keep the fields as they are.
        for (int other_type : {SECTION_RECTANGLE, SECTION_SLAB, SECTION_CIRCLE, SECTION_POLYGON}) {
            Section(other_type, h / 10.0, top / 10.0, bottom / 10.0);
            if (other_type == SECTION_CIRCLE)
                m->r_outer = 30.0;
            EXPECT_EQ(Model_Used_Values_Outside(m.get(), USED_VALUES_OF_USER, nullptr, 0), 0) << other_type;
        }
    }
    EXPECT_GT(refused, 50);
    EXPECT_GT(taken, 50);
}

// The figures of the two sections that were designed: the words of a save
// or an import, and the data check, which designs nothing.
TEST_F(Flanges, TheIAndTheUpstandBeamOfNoWebAreNamedAndNotDesigned)
{
    const struct {
        const char *name;
        int type;
        double h, h_top, h_bottom;
        const char *words;
        int field;
    } cases[] = {
        {"I h 60, flanges 40 and 30", SECTION_I, 60.0, 40.0, 30.0,
         "Plattendicke (oben): 40 cm liegt nicht zwischen 0.1 und 29.9 cm", H_TOP_FIELD},
        {"upstand h 60, flange 70", SECTION_UPSTAND, 60.0, 20.0, 70.0,
         "Plattendicke (unten): 70 cm liegt nicht zwischen 0.1 und 59.9 cm", H_BOTTOM_FIELD},
        {"T-beam whose flange is the height", SECTION_T_BEAM, 60.0, 60.0, 30.0,
         "Plattendicke (oben): 60 cm liegt nicht zwischen 0.1 und 59.9 cm", H_TOP_FIELD},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Section(c.type, c.h, c.h_top, c.h_bottom);
        char words[256];
        const auto label = [](const char *row) -> const char * {
            return std::strcmp(row, "h_top") == 0 ? "Plattendicke (oben)" : "Plattendicke (unten)";
        };
        EXPECT_EQ(Model_Value_Read_Would_Refuse(m.get(), words, sizeof words, label), 1);
        EXPECT_STREQ(words, c.words);
        // The page's range of the height: from the flanges and the web.
        const Input_Range h_range = Used_Value_Range_Of(m.get(), "h", Input_Field_Range("h"));
        EXPECT_NEAR(h_range.min, Section_Flanges_Height(*m) + 0.1, 1e-6);
        // Read: refused at the flange's place.
        EXPECT_EQ(Read_Input_Text(Input_File_Text(*m), *m), 1);
        EXPECT_EQ(INPUT_REFUSAL.line, SECTION_LINE);
        EXPECT_EQ(INPUT_REFUSAL.field, c.field);
        // Reached otherwise (the section type chosen over old flanges):
        // the data check refuses and nothing is designed.
        Section(c.type, c.h, c.h_top, c.h_bottom);
        EXPECT_NE(Model_Check_Data(m.get(), nullptr, 0), 0);
        Run_Position_Calculation(m.get(), nullptr, 0);
        EXPECT_EQ(m->error_flags[RUN_INPUT_FAILED], 1);
        for (int t = 0; t < LOAD_TABLE_COUNT; ++t)
            EXPECT_EQ(m->results_present[t], 0) << t;
    }
    // A web of exactly 0.1 cm is a section (also where the difference of
    // the doubles falls below 0.1: 70.3 - 20.1 - 0.1 = 50.099999999999994).
    Section(SECTION_I, 70.3, 20.1, 50.1);
    EXPECT_EQ(Model_Used_Values_Outside(m.get(), USED_VALUES_OF_USER, nullptr, 0), 0);
    EXPECT_EQ(Read_Input_Text(Input_File_Text(*m), *m), 0) << INPUT_REFUSAL.name;
}
